#include "control/KeyboardInput.h"

#include "control/VeyraUI.h"
#include "items/ItemActions.h"
#include "runtime/Keys.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

bool IsCaretKey(int key) {
    return key >= VK_PRIOR && key <= VK_DOWN;
}

// 0 for a key that is neither a letter nor a digit.
wchar_t CharacterOf(int key) {
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return static_cast<wchar_t>(L'0' + key - VK_NUMPAD0);
    return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9') ? static_cast<wchar_t>(key) : L'\0';
}

// Whether the caret has another line to go to with a vertical key.
bool StaysInEdit(HWND edit, int key) {
    const LRESULT lines = SendMessageW(edit, EM_GETLINECOUNT, 0, 0);
    const LRESULT line = SendMessageW(edit, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0);
    return lines > 1 && !(key == VK_UP && line == 0) && !(key == VK_DOWN && line == lines - 1);
}

}  // namespace

bool KeyboardInput::HandleShortcutKey(std::wstring_view keyText) {
    if (m_Control.IsDesignMode() || !m_Control.Settings().enabled) return false;
    ItemSelector& selector = m_Control.Selector();
    const Ref<VeyraItem> item = m_Control.Items()->FindByShortcut(keyText);
    const auto silence = selector.SilenceClick();
    if (!item) {
        const auto anchor = m_Control.ItemAt(selector.AnchorIndex());
        return anchor && m_Control.Focus().HasFocus() && HandleDropDownKey(*anchor, keyText);
    }

    m_Control.Hosted().ForgetLastActive();
    if (item->Traits().opensPopup) {
        m_Control.Menus().OpenSoon(*item);
        m_Control.Menus().ShowItemMenu(*item);
        return true;
    }
    if (item->Traits().hasValuePart) m_Control.Focus().FocusControl();
    if (!FocusItem(*item)) selector.ClickAndFocus(*item);
    return true;
}

bool KeyboardInput::HandleNavigationKey(int key, short shift) {
    ControlFocus& focus = m_Control.Focus();
    if (!focus.IsWithin() && !m_Control.Menus().InMenuBarMode()) return false;
    if (!focus.IsWindowActive() || m_Control.IsDesignMode()) return false;
    m_Control.Mouse().FinishStalePress();

    const bool plain = (shift & (kCtrlKey | kAltKey)) == 0;
    if (plain && focus.HasHostedFocus() && m_Control.Settings().IsVertical() && (key == VK_UP || key == VK_DOWN)) {
        if (key == VK_UP) shift = kShiftKey;
        key = VK_TAB;
    }
    const bool editing = m_Control.Edit().IsFocused();
    if (editing && m_Control.Edit().IsImeComposing() && (key == VK_TAB || key == VK_RETURN || IsCaretKey(key))) {
        return false;
    }
    if (plain && (key == VK_TAB || (key == VK_RETURN && editing))) return MoveToTabStop(shift == kShiftKey);

    if (m_Control.DropDowns().IsOpen()) return m_Control.DropDowns().ForwardKey(key, shift);
    if (const auto consumed = editing ? HandleEditKey(key, shift) : std::nullopt) return *consumed;
    if (focus.HasHostedFocus()) return false;
    if (m_Control.Menus().InMenuBarMode() && !m_Control.Menus().MoveAlongBar(key)) return false;
    return m_Control.IsVisible() && m_Control.Settings().enabled && focus.IsWithin() && HandleListKey(key, shift);
}

bool KeyboardInput::MoveToTabStop(bool backwards) {
    const int from = m_Control.Selector().SelectedIndex() + (backwards ? -1 : 1);
    if (!m_Control.Focus().SelectTabStop(from, backwards)) return false;
    // Only a paint moves the edit, and keys that have been typed ahead would come before it.
    if (const HWND host = m_Control.Host().GetHostWindow()) UpdateWindow(host);
    return true;
}

std::optional<bool> KeyboardInput::HandleEditKey(int key, short shift) {
    if (key == VK_ESCAPE) {
        if (shift != 0 || !HostAccepts(key)) return false;
        m_Control.Edit().EndEdit();
        return true;
    }
    if (!IsCaretKey(key)) return false;

    const HWND edit = m_Control.Edit().GetEditWindow();
    const bool alongLine = key == VK_HOME || key == VK_END || key == VK_LEFT || key == VK_RIGHT;
    if (!alongLine && m_Control.Settings().orientation != orHorizontal && !StaysInEdit(edit, key)) return std::nullopt;
    SendMessageW(edit, WM_KEYDOWN, key, 0);
    return true;
}

bool KeyboardInput::HandleListKey(int key, short shift) {
    const auto item = m_Control.Selector().SelectedItem();
    if (!item) {
        SelectFirstOrLast(key);
        return false;
    }
    // While the mouse holds an item, the keys do not take the selection away from under it.
    const bool held = m_Control.Mouse().IsItemPressed();
    switch (key) {
        case VK_RETURN:
        case VK_SPACE: return Activate(*item, key);
        case VK_ADD: return ExpandOrCollapse(*item, true);
        case VK_SUBTRACT: return ExpandOrCollapse(*item, false);
        case VK_HOME:
        case VK_END:
        case VK_PRIOR:
        case VK_NEXT:
            if (!held) MoveByPage(key);
            return true;
        case VK_UP:
        case VK_LEFT:
            if (!held && !veyra::HandleListKey(*item, key)) MoveBack(*item, key);
            return true;
        case VK_DOWN:
        case VK_RIGHT:
            if (!veyra::HandleListKey(*item, key) && !held) MoveOn(*item, key);
            return true;
        default: return shift == 0 && CharacterOf(key) != 0 && !SearchFirstLetter(CharacterOf(key));
    }
}

void KeyboardInput::SelectFirstOrLast(int key) {
    if (key == VK_DOWN) return MoveSelection(1);
    if (key != VK_UP) return;
    if (const auto last = m_Control.FindItem(m_Control.ItemCount(), 1, -1, &VeyraItem::IsSelectable)) {
        last->SetSelected(true);
    }
}

bool KeyboardInput::Activate(VeyraItem& item, int key) {
    if (item.Traits().isCheckable) {
        m_Control.Selector().ClickItem(item);
    } else if (item.ItemType() == GroupToolbox) {
        m_Control.Selector().ToggleExpanded(item);
    } else if (item.ItemType() == ListItemBrowse) {
        m_Control.DropDowns().ShowDropDown(item);
    } else if (item.Is(kEditKinds)) {
        if (HostAccepts(key)) m_Control.Edit().TakeFocus();
    } else {
        return false;
    }
    return true;
}

void KeyboardInput::MoveByPage(int key) {
    Paging& pages = m_Control.Pages();
    ItemSelector& selector = m_Control.Selector();
    const auto pageStep = [&] { return std::max(pages.PageCount() - 1, 1); };
    if (key == VK_HOME) {
        MoveSelection(-selector.SelectedIndex());
        pages.SetTopIndex(1);
    } else if (key == VK_END) {
        MoveSelection(m_Control.ItemCount() - selector.SelectedIndex());
        pages.SetTopIndex(m_Control.ItemCount());
    } else if (key == VK_NEXT) {
        if (selector.SelectedIndex() != pages.TopIndex()) pages.SetTopIndex(selector.SelectedIndex());
        MoveSelection(pageStep());
    } else {
        if (selector.SelectedIndex() == pages.PageEnd()) {
            selector.SetSelectedIndex(pages.TopIndex());
            selector.SetAnchorIndex(pages.TopIndex());
        }
        MoveSelection(-pageStep());
        if (selector.SelectedIndex() < pages.TopIndex()) pages.SetTopIndex(selector.SelectedIndex());
    }
}

// Up goes to the previous item; Left collapses, or else goes to the parent.
void KeyboardInput::MoveBack(VeyraItem& item, int key) {
    if (key == VK_UP) {
        MoveSelection(-1);
    } else if (!ExpandOrCollapse(item, false) && (item.HasChildren() || item.Indent() > 0)) {
        const auto isParent = [&](const VeyraItem& other) { return other.IsShown() && other.Indent() < item.Indent(); };
        if (const auto parent = m_Control.FindItem(item.Index() - 1, 1, -1, isParent)) parent->SetSelected(true);
    }
    Paging& pages = m_Control.Pages();
    const ItemSelector& selector = m_Control.Selector();
    if (selector.SelectedIndex() < pages.TopIndex()) pages.SetTopIndex(selector.SelectedIndex());
    pages.EnsureIndexVisible(selector.SelectedIndex());
}

// Right expands, or else does as Down does.
void KeyboardInput::MoveOn(VeyraItem& item, int key) {
    if (key == VK_DOWN || !ExpandOrCollapse(item, true)) MoveSelection(1);
    m_Control.Pages().EnsureIndexVisible(m_Control.Selector().SelectedIndex());
}

bool KeyboardInput::ExpandOrCollapse(VeyraItem& item, bool expand) {
    if (!item.HasChildren() || item.Expanded() == expand) return false;
    m_Control.Selector().ToggleExpanded(item);
    return true;
}

bool KeyboardInput::SearchFirstLetter(wchar_t letter) {
    const auto found = m_Control.FindOtherItem(m_Control.Selector().SelectedIndex(), 1, [&](const VeyraItem& item) {
        return item.Enabled() && item.IsShown() && UpperCase(item.Caption().substr(0, 1)).starts_with(letter);
    });
    if (!found) return false;
    found->SetSelected(true);
    m_Control.Selector().ClickItem(*found);
    return true;
}

// Goes on in the same direction to a selectable item, or else as far as there is one.
void KeyboardInput::MoveSelection(int delta) {
    const int count = m_Control.ItemCount();
    const int selected = m_Control.Selector().SelectedIndex();
    const int target = std::min(std::max(selected + delta, 1), count);
    const int step = delta > 0 ? 1 : -1;
    const int end = delta > 0 ? count : 1;
    auto item = m_Control.FindItem(target, end, step, &VeyraItem::IsSelectable);
    if (!item) item = m_Control.FindItem(end, selected, -step, &VeyraItem::IsSelectable);
    if (item) item->SetSelected(true);
}

bool KeyboardInput::HostAccepts(int key) {
    auto keyAscii = static_cast<short>(key);
    m_Control.Events().RaiseKeyPress(keyAscii);
    return keyAscii == key;
}

}  // namespace veyra
