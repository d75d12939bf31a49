#include "control/DropDownList.h"

#include "control/VeyraUI.h"
#include "control/frmTemplate.h"
#include "platform/Environment.h"
#include "platform/Windows.h"
#include "runtime/Keys.h"
#include "runtime/Screen.h"

namespace veyra {
namespace {

constexpr KindSet kBrowseKinds{ListItemBrowse,     ListItemEditBrowse, PropertyColor, PropertyBrowse,
                               PropertyEditBrowse, EditBrowseFlat,     EditBrowse3D};
constexpr UINT kWatchMs = 10;
constexpr short kShowModal = 1;

struct ModifierBit {
    short modifier;
    LPARAM bit;
};
constexpr ModifierBit kModifierBits[] = {{kShiftKey, 0x1}, {kAltKey, 0x10}, {kCtrlKey, 0x100}};

LPARAM PackModifiers(short shift) {
    LPARAM packed = 0;
    for (const auto& [modifier, bit] : kModifierBits) packed |= (shift & modifier) != 0 ? bit : 0;
    return packed;
}

// Bounded, since a window may ask for its next paint during each.
void RunPendingMessages() {
    constexpr int kMostMessages = 1000;
    MSG message;
    for (int i = 0; i < kMostMessages && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
        if (message.message == WM_QUIT) return PostQuitMessage(static_cast<int>(message.wParam));
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// The taskbar keeps the tab that was selected before a topmost window appeared.
class TaskbarTabKeeper : Pinned {
public:
    TaskbarTabKeeper() {
        const HWND taskbar = FindWindowA("Shell_TrayWnd", nullptr);
        if (taskbar) EnumChildWindows(taskbar, FindTabControlProc, reinterpret_cast<LPARAM>(&m_Tabs));
        if (m_Tabs) m_Selected = SendMessageA(m_Tabs, TCM_GETCURSEL, 0, 0);
    }
    ~TaskbarTabKeeper() {
        if (m_Tabs) SendMessageA(m_Tabs, TCM_SETCURSEL, m_Selected, 0);
    }

private:
    static BOOL CALLBACK FindTabControlProc(HWND window, LPARAM found) {
        bool isTabs = false;
        Guarded([&] { isTabs = GetWindowClassName(window) == L"SysTabControl32"; });
        if (isTabs) *reinterpret_cast<HWND*>(found) = window;
        return !isTabs;
    }

    HWND m_Tabs = nullptr;
    LRESULT m_Selected = 0;
};

}  // namespace

short UnpackModifiers(LPARAM lParam) {
    int shift = 0;
    for (const auto& [modifier, bit] : kModifierBits) shift |= (lParam & bit) != 0 ? modifier : 0;
    return static_cast<short>(shift);
}

DropDownList::DropDownList(VeyraUI& control) : Collaborator(control) {}

DropDownList::~DropDownList() = default;

void DropDownList::ShowDropDown(VeyraItem& item) {
    if (item.Is(kBrowseKinds)) return Browse(item);
    if (item.Traits().toolArrow) return m_Control.Menus().OpenSoon(item);
    if (IsOpen()) return;
    const auto subject = m_Control.Events().Ask(EventId::BeforeDropDown, item);
    if (!subject) return;

    if (const auto other = m_Control.Module().GetDropDownControl()) other->CloseDropDown();
    subject->SetSelected(true);
    const LateBound custom = m_Control.Events().RaiseCustomDropDown(*subject);
    // The handlers may have opened a drop-down themselves, or taken the control off its window.
    if (IsOpen() || !m_Control.Host().IsAttached()) return;
    if (custom) {
        ShowCustom(*subject, custom);
    } else {
        ShowDefault(*subject);
    }
}

void DropDownList::Browse(VeyraItem& item) {
    const Ref keepAlive(&item);
    item.SetDroppedDown(true);
    m_Control.Events().Raise(EventId::Browse, item);
    item.SetDroppedDown(false);
}

void DropDownList::ShowCustom(VeyraItem& item, const LateBound& custom) {
    const HWND window = custom.TryHandle<HWND>(L"hWnd").value_or(nullptr);
    if (!window) return;
    m_hCustomDropDown = window;
    m_Item = &item;

    const Point corner = AnchorOnScreen(item).BottomLeft();
    {
        const TaskbarTabKeeper taskbar;
        m_DropDownPlacing = true;
        SetWindowPos(window, HWND_TOPMOST, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
        m_DropDownPlacing = false;
        RunPendingMessages();
    }
    // Some forms show themselves only on request.
    if (IsOpenFor(item) && !IsWindowVisible(window)) {
        item.SetDroppedDown(true);
        custom.TryCall(L"Move", {static_cast<float>(corner.x) * TwipsPerPixelX(),
                                 static_cast<float>(corner.y) * TwipsPerPixelY()});
        custom.TryCall(L"Show", {kShowModal});
        item.SetDroppedDown(false);
    }
    if (IsOpenFor(item)) StartWatch(item);
}

void DropDownList::ShowDefault(VeyraItem& item) {
    const auto form = Make<frmTemplate>(m_Control, item);
    m_DropDownForm = form;
    m_Item = &item;
    form->Show(AnchorOnScreen(item));
    if (IsOpenFor(item)) StartWatch(item);
}

void DropDownList::StartWatch(VeyraItem& item) {
    const Weak<AttachedControl>& link = m_Control.Host().Link();
    m_Control.Module().SetDropDownControl(link);
    m_DropForeground = GetForegroundWindow();
    m_DropScreen = ToScreen(m_Control.Host().GetHostWindow(), {});
    m_Control.Module().Timers().Start(SlotTimerId::stDropDownWatch, kWatchMs, link);
    item.SetDroppedDown(true);
}

Rect DropDownList::AnchorOnScreen(const VeyraItem& item) const {
    const Point origin = ToScreen(m_Control.Host().GetHostWindow(), m_Control.Site().Origin());
    return item.Layout().GetDropAnchorRect().Offset(origin);
}

void DropDownList::Watch() {
    const HWND host = m_Control.Host().GetHostWindow();
    const bool customGone = m_hCustomDropDown && !(IsWindowVisible(m_hCustomDropDown) && IsForegroundHostPopup(host));
    if (GetForegroundWindow() != m_DropForeground) return Abandon();
    if (customGone || ToScreen(host, {}) != m_DropScreen) CloseDropDown();
}

void DropDownList::CloseDropDown() {
    const bool wasDefault = static_cast<bool>(m_DropDownForm);
    Abandon();
    if (wasDefault) m_Control.Focus().FocusControl();
}

void DropDownList::AbandonUnlessInForeground() {
    if (!IsForegroundHostPopup(m_Control.Host().GetHostWindow())) Abandon();
}

// Everything is forgotten first: hiding a window and raising the event both come back here.
void DropDownList::Abandon() {
    const Ref<VeyraItem> item = std::exchange(m_Item, nullptr);
    if (!item) return;
    const Ref<frmTemplate> form = std::exchange(m_DropDownForm, nullptr);
    const HWND custom = std::exchange(m_hCustomDropDown, nullptr);
    ModuleState& module = m_Control.Module();
    if (module.GetDropDownControl().Get() == &m_Control.Host()) {
        module.Timers().Stop(SlotTimerId::stDropDownWatch);
        module.SetDropDownControl({});
    }

    if (form) {
        item->SetDroppedDown(false);
        form->Unload();
    } else {
        ShowWindow(custom, SW_HIDE);
        SendMessageA(custom, WM_CLOSE, 0, 0);
        SendMessageA(m_Control.Host().GetTopLevelWindow(), WM_NCPAINT, 1, 0);
    }
    m_Control.Events().Raise(EventId::AfterDropDown, *item);
    if (!IsOpenFor(*item)) item->SetDroppedDown(false);
}

bool DropDownList::ForwardKey(int key, short shift) {
    const Ref<frmTemplate> form = m_DropDownForm;
    if (form) form->SendKey(key, PackModifiers(shift));
    return static_cast<bool>(form);
}

void DropDownList::ForwardWheel(WPARAM wheel) {
    if (const Ref<frmTemplate> form = m_DropDownForm) SendMessageA(form->Handle(), Messages().doMouseWheel, wheel, 0);
}

}  // namespace veyra
