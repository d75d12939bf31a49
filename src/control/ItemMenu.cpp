#include "control/ItemMenu.h"

#include "control/VeyraUI.h"
#include "items/ItemActions.h"
#include "platform/Environment.h"
#include "platform/Windows.h"
#include "runtime/Numbers.h"

namespace veyra {
namespace {

constexpr UINT kSoonMs = 1;
constexpr UINT kJustClosedMs = 50;
// The system nests menus no deeper than this.
constexpr int kMaxMenuDepth = 25;
// Ends a run as a command does, though no entry has it.
constexpr UINT kNoEntryCommand = 1;

class MenuBuilder {
public:
    MenuBuilder(PopupMenu& entries, bool shortMode) : m_Entries(entries), m_ShortMode(shortMode) {}

    // True when entries were left out for the expand entry to bring.
    bool AppendItemsToMenu(HMENU menu, const VeyraItems& items, int depth = 1) {
        bool hidden = false;
        bool groupAlwaysShows = items.Count() > 0 && items.At(1)->Visibility() == viVisible;
        for (VeyraItem& item : items.All()) {
            if (item.Visibility() == viHide) continue;
            const bool alwaysShows = item.Visibility() == viVisible;
            item.Layout().SetMenuKeyHot(true);
            if (m_ShortMode && !alwaysShows) {
                hidden = true;
                continue;
            }
            if (!m_ShortMode && std::exchange(groupAlwaysShows, alwaysShows) != alwaysShows) {
                m_Entries.AppendSpecial(menu, alwaysShows ? kHighlightLineId : kShadowLineId);
            }
            Append(menu, item, depth);
        }
        if (hidden) m_Entries.AppendSpecial(menu, kExpandEntryId);
        return hidden;
    }

private:
    void Append(HMENU menu, VeyraItem& item, int depth) {
        const Held<MenuEntry> entry(item, item);
        const UINT align = item.Alignment() == alRightJustify ? MFT_RIGHTORDER | MFT_RIGHTJUSTIFY : 0;
        if (item.Traits().opensPopup && item.HasSubItems() && item.Enabled() && depth < kMaxMenuDepth) {
            Menu subMenu(CreatePopupMenu());
            AppendItemsToMenu(subMenu, item.SubItems(), depth + 1);
            m_Entries.AppendSubMenu(menu, std::move(subMenu), entry, align);
        } else if (item.IsSelectable()) {
            m_Entries.AppendItem(menu, entry, align | (item.Enabled() ? 0 : MF_GRAYED | MF_DISABLED));
        } else {
            m_Entries.AppendItem(menu, entry, align | MF_SEPARATOR);
        }
    }

    PopupMenu& m_Entries;
    bool m_ShortMode;
};

UINT AnimationFlags(bool animate) {
    switch (GetOSVersion()) {
        case OSVersion::Windows95:
        case OSVersion::WindowsNT4: return 0;
        case OSVersion::Windows98: return TPM_VERPOSANIMATION;
        default: return animate ? TPM_VERPOSANIMATION : TPM_NOANIMATION;
    }
}

Ref<VeyraItem> ItemOf(const Held<MenuEntry>& entry) {
    return static_cast<VeyraItem*>(entry.Get());
}

}  // namespace

// Gives the control the thread's mouse and keys, in menu-bar mode, for a scope.
class ItemMenu::Ownership : veyra::Pinned {
public:
    Ownership(ItemMenu& menu, VeyraItem& item) : m_Menu(menu) {
        menu.m_Control.Module().SetMenuOwnerControl(menu.m_Control.Host().Link());
        menu.m_MenuItem = &item;
        menu.m_MenuBarMode = true;
    }
    ~Ownership() {
        m_Menu.m_MenuItem = nullptr;
        m_Menu.m_Control.Module().SetMenuOwnerControl({});
        m_Menu.m_hMenu.Reset();
    }

private:
    ItemMenu& m_Menu;
};

void ItemMenu::ShowItemMenu(VeyraItem& item, Point corner) {
    m_Control.Host().AttachIfPending();
    // The thread has one registry of entries, and so one menu at a time.
    if (m_MenuOpen || m_Control.Module().Menus().IsTracked()) return;
    const Ref keepAlive(&item);
    if (corner == Point{}) item.SetDroppedDown(true);
    m_Control.Refresh();
    m_PrevPopupItemIndex = std::exchange(m_PopupItemIndex, 0);

    Ref<VeyraItem> subject;
    if (!std::exchange(m_MenuCommandDone, false)) {
        const bool asked = std::exchange(m_SkipBeforeDropDown, false);
        subject = asked ? keepAlive : m_Control.Events().Ask(EventId::BeforeDropDown, item);
    }
    if (subject && !m_MenuOpen) {
        Guarded([&] { Open(*subject, corner); });
    } else {
        EndRun();
    }
    item.SetDroppedDown(false);
    // The repaint opens the menu that has been queued meanwhile.
    if (subject) m_Control.Site().RefreshParent();
}

void ItemMenu::Open(VeyraItem& item, Point corner) {
    const ScopedValue open(m_MenuOpen, true);
    if (!item.HasSubItems()) return LetHostDropDown(item);
    // The release goes to the menu, so the control would never see this press end.
    m_Control.Mouse().ForgetPress();
    Finish(item, Track(item, corner));
}

void ItemMenu::LetHostDropDown(VeyraItem& item) {
    {
        const Ownership ownership(*this, item);
        m_Control.Events().Raise(EventId::DropDown, item);
    }
    if (m_PopupItemIndex == 0) EndRun();
}

// The command that the user chose, or 0.
UINT ItemMenu::Track(VeyraItem& item, Point corner) {
    PopupMenu& entries = m_Control.Module().Menus();
    // The press that closed a menu comes round to its item: it brings the entries left out, or leaves it closed.
    const bool pressedAgain = entries.JustClosed() && m_MenuShortMode;
    if (pressedAgain && !m_MenuHasHidden) {
        const Ownership ownership(*this, item);
        SendMessageA(m_Control.Host().GetTopLevelWindow(), WM_LBUTTONUP, 0, 0);
        return kNoEntryCommand;
    }
    if (pressedAgain) m_MenuShortMode = false;

    const bool animate = !m_MenuBarMode && m_MenuShortMode;
    const Ownership ownership(*this, item);
    m_hMenu.Reset(CreatePopupMenu());
    m_MenuHasHidden = MenuBuilder(entries, m_MenuShortMode).AppendItemsToMenu(m_hMenu, item.SubItems());
    return TrackNextTo(item, corner, animate);
}

UINT ItemMenu::TrackNextTo(VeyraItem& item, Point corner, bool animate) const {
    const HWND host = m_Control.Site().ContainerWindow();
    const Point origin = EstimateClientOrigin(host) + m_Control.Site().Origin();
    const Rect anchor = item.Layout().GetContentRect().Offset(origin);
    const Point beside = m_Control.Settings().IsVertical() ? Point{anchor.right, anchor.top} : anchor.BottomLeft();
    Point at = corner == Point{} ? beside : corner + origin;
    at = {std::max(at.x, 0), std::max(at.y, 0)};

    UINT flags = AnimationFlags(animate) | TPM_VERTICAL | TPM_NONOTIFY | TPM_RETURNCMD;
    if (item.Alignment() == alRightJustify) {
        flags |= TPM_RIGHTALIGN;
        at.x += item.Layout().GetWidthPixels();
    }
    TPMPARAMS exclusion{sizeof exclusion, anchor};
    return static_cast<UINT>(TrackPopupMenuEx(m_hMenu, flags, at.x, at.y, host, &exclusion));
}

void ItemMenu::Finish(VeyraItem& item, UINT command) {
    ModuleState& module = m_Control.Module();
    // A handler may open another control's menu, whose entries need the registry.
    const auto chosen = ItemOf(module.Menus().MenuItemFromId(command));
    module.Menus().ClearMenuItems();
    module.Timers().Stop(SlotTimerId::stMenuExpand);
    m_PrevPopupItemIndex = 0;
    if (m_PopupItemIndex == 0) {
        EndRun();
        // Without a control attached, nobody would stop the timer.
        module.Menus().SetJustClosed(IsAnyControlAttached());
        if (IsAnyControlAttached()) module.Timers().Start(SlotTimerId::stMenuClosed, kJustClosedMs);
    }

    const bool reopen = std::exchange(m_MenuReopen, false);
    if (command >= 1 && command < kMenuItemIdLimit) {
        module.Timers().Stop(SlotTimerId::stOpenPopup);
        m_MenuCommandDone = true;
        if (chosen) {
            ActivateItem(*chosen);
            m_Control.Selector().ClickItem(*chosen);
        }
    } else if (reopen || command == kExpandEntryId) {
        m_PopupItemIndex = item.Index();
        m_MenuShortMode = false;
        m_SkipBeforeDropDown = true;
    }
    if (m_PopupItemIndex != 0) return;
    m_MenuCommandDone = false;
    m_Control.Events().Raise(EventId::AfterDropDown, item);
}

void ItemMenu::EndRun() {
    m_MenuBarMode = false;
    m_MenuShortMode = true;
}

void ItemMenu::ShowItemMenuAt(VeyraItem& item, float x, float y) {
    if (m_MenuOpen) Cancel();
    const float top = m_Control.Site().ScaleY(y, Unit::ContainerPosition, Unit::Pixels);
    const Point corner{ClampLength(m_Control.ToPixels(x, Unit::ContainerPosition)), ClampLength(Round(top))};
    ShowItemMenu(item, corner);
    if (m_PopupItemIndex > 0) ShowItemMenu(item, corner);
}

void ItemMenu::Cancel() {
    if (!m_MenuOpen) return;
    SendMessageA(m_Control.Host().GetHostWindow(), WM_CANCELMODE, 0, 0);
    // A host that is a child window, or has its own idea of that message, leaves the menu open.
    if (m_hMenu) EndMenu();
}

void ItemMenu::OpenSoon(const VeyraItem& item) {
    if (m_MenuItem == &item) return;  // Its shortcut repeats while the key is held.
    m_PopupItemIndex = item.Index();
    OpenQueuedSoon();
}

void ItemMenu::OpenQueuedSoon() {
    if (m_PopupItemIndex == 0 || m_MenuOpen || !m_Control.Host().IsAttached()) return;
    m_Control.Module().Timers().Start(SlotTimerId::stOpenPopup, kSoonMs, m_Control.Host().Link());
}

void ItemMenu::OpenQueued() {
    if (m_PopupItemIndex == 0 || m_MenuOpen) return;
    if (const auto item = m_Control.ItemAt(m_PopupItemIndex)) return ShowItemMenu(*item);
    m_PopupItemIndex = 0;
    m_MenuCommandDone = m_SkipBeforeDropDown = false;
    EndRun();
}

void ItemMenu::ArrowPressed(int index) {
    if (index != m_PrevPopupItemIndex) m_PopupItemIndex = index;
}

void ItemMenu::FollowHotItem(const VeyraItem& item) {
    if (!m_MenuBarMode || item.IsSubItem() || !item.Traits().opensPopup || m_MenuItem == &item) return;
    m_PopupItemIndex = item.Index();
    Cancel();
    m_Control.Refresh();
}

bool ItemMenu::MoveAlongBar(int key) {
    if (key != VK_LEFT && key != VK_RIGHT) return false;
    const HighlightedEntry highlighted = m_Control.Module().Menus().FindHighlightedMenuItem(m_hMenu);
    if (const auto entry = ItemOf(highlighted.entry)) {
        if (key == VK_LEFT ? highlighted.menu != m_hMenu : entry->HasSubItems()) return false;
    }
    const int current = m_MenuItem ? m_MenuItem->Index() : m_PopupItemIndex;
    const auto next = m_Control.FindOtherItem(current, key == VK_LEFT ? -1 : 1,
                                              [](const VeyraItem& item) { return item.Traits().opensPopup; });
    if (next) m_Control.Hot().SetHotItem(next);
    return true;
}

bool ItemMenu::IsCommandHighlighted() const {
    const auto entry = ItemOf(m_Control.Module().Menus().FindHighlightedMenuItem(m_hMenu).entry);
    return entry && !entry->HasSubItems();
}

void ItemMenu::OnEntryHighlighted(VeyraItem* entry) {
    m_Control.Hot().SetHotItem(entry);
    const auto hot = m_Control.Hot().HotItem();
    if (!hot || !hot->HasSubItems()) return;
    for (VeyraItem& subItem : hot->SubItems().All()) subItem.Layout().SetMenuKeyHot(true);
}

void ItemMenu::ReopenExtended() {
    m_MenuReopen = m_MenuOpen;
    Cancel();
}

}  // namespace veyra
