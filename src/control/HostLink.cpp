#include "control/HostLink.h"

#include <array>

#include "control/VeyraUI.h"
#include "items/ItemActions.h"
#include "platform/Environment.h"
#include "platform/Windows.h"

namespace veyra {
namespace {

constexpr std::array<std::wstring_view, 6> kFormClasses = {
    L"ThunderFormDC", L"ThunderForm", L"ThunderPictureBoxDC", L"ThunderPictureBox", L"ThunderFrame", L"ThunderFrameDC"};
constexpr WPARAM kAskEditWindow = 1;

}  // namespace

HostLink::HostLink(VeyraUI& control) : Collaborator(control), m_Self(*this, control) {}

void HostLink::Prepare(bool attach) {
    const std::wstring className = GetWindowClassName(m_Control.Site().ContainerWindow());
    m_InFormHost = std::ranges::find(kFormClasses, className) != kFormClasses.end();
    m_AttachPending = attach;
}

void HostLink::AttachIfPending() {
    if (!std::exchange(m_AttachPending, false) || m_Attachment) return;
    const HWND host = m_Control.Site().ContainerWindow();
    if (!host) return;
    m_hWndHost = host;
    m_hWndTop = TopLevelWindowOf(host);
    m_Attachment.emplace(host, Link());
}

// A control that never attached has nothing to undo, and a paint must not close the menu it shows.
void HostLink::DetachFromHost() {
    if (!m_Attachment) return;
    CloseOwnWindows();
    m_Attachment.reset();
}

void HostLink::CloseOwnWindows() {
    m_Control.Menus().Cancel();
    m_Control.DropDowns().Abandon();
    m_Control.Edit().EndEdit();
    m_Control.Tracker().HideTrackTip();
    m_Control.Tips().Destroy();
}

bool HostLink::LeaveUnlessOn(HWND containerWindow) {
    if (!m_hWndHost || m_hWndHost == containerWindow) return false;
    DetachFromHost();
    m_Control.Hot().Release();
    GiveUpHot();
    if (m_Control.Module().FocusLink().Names(this)) m_Control.Module().SetFocusControl({});
    m_hWndHost = m_hWndTop = nullptr;
    return true;
}

void HostLink::Terminate() {
    Guarded([this] { CloseOwnWindows(); });
    m_Attachment.reset();
    m_Self.Revoke();
}

bool HostLink::IsUnderMouse() const {
    const auto hot = m_Control.Module().GetHotControl();
    return hot ? hot.Get() == this : static_cast<bool>(m_Control.Hot().HotItem());
}

void HostLink::GiveUpHot() {
    if (m_Control.Module().GetHotControl().Get() == this) m_Control.Module().SetHotControl({});
}

LRESULT HostLink::Listing::AnswerQuestion(WPARAM question) const {
    return question == kAskEditWindow ? reinterpret_cast<LRESULT>(m_Link.GetEditWindow()) : 0;
}

std::optional<LRESULT> HostLink::HandleHostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NOTIFYFORMAT: return m_Control.Tips().AnswerNotifyFormat(reinterpret_cast<HWND>(wParam), lParam);
        case WM_NOTIFY:
            if (lParam != 0) m_Control.Tips().AnswerNotification(*reinterpret_cast<NMHDR*>(lParam));
            break;
        case WM_SYSCOLORCHANGE:
        case WM_SETTINGCHANGE:
            m_Control.Edit().SystemColorsChanged();
            m_Control.Painter().MarkFontDirty();
            m_Control.InvalidateLayout();
            break;
        case WM_ACTIVATE:
        case WM_NCACTIVATE: OnActivation(LOWORD(wParam) != WA_INACTIVE); break;
        default: HandleRequest(message, wParam, lParam);
    }
    return std::nullopt;
}

// How a control drives its drop-down list, which is another control on another window.
void HostLink::HandleRequest(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == Messages().hideCombo) {
        CloseDropDown();
    } else if (message == Messages().doMouseWheel) {
        m_Control.Mouse().HandleMouseWheel(wParam);
    } else if (message == Messages().doKeyPressed) {
        auto key = static_cast<short>(wParam);
        m_Control.Focus().NoteFocus(true);
        Guarded([&] { HandleNavigationKey(key, UnpackModifiers(lParam)); });
        m_Control.Events().RaiseKeyPress(key);
    }
}

void HostLink::OnActivation(bool active) {
    if (m_Control.IsDesignMode()) {
        CloseDropDown();
        m_Control.Tracker().HideTrackTip();
        m_Control.Focus().NoteWindowActive(true);
    } else if (!m_Control.DropDowns().IsPlacing()) {
        m_Control.Focus().NoteWindowActive(active);
        m_Control.DropDowns().AbandonUnlessInForeground();
        m_Control.Edit().EndEdit();
        m_Control.Tracker().HideTrackTip();
        m_Control.Refresh();
    }
}

void HostLink::HandleSlotTimer(SlotTimerId slot) {
    switch (slot) {
        case SlotTimerId::stMenuExpand: return m_Control.Menus().ReopenExtended();
        case SlotTimerId::stOpenPopup: return m_Control.Menus().OpenQueued();
        case SlotTimerId::stFocusSync: return m_Control.Hosted().SyncActiveHostedControl();
        case SlotTimerId::stDropDownWatch: return m_Control.DropDowns().Watch();
        default: return;
    }
}

const void* HostLink::Address() const {
    return m_Control.DefaultInterface();
}

HWND HostLink::GetEditWindow() const {
    return m_Control.Edit().GetEditWindow();
}

HWND HostLink::GetCustomDropDownWindow() const {
    return m_Control.DropDowns().CustomWindow();
}

bool HostLink::IsOwnWindow(HWND window) const {
    return window && (window == m_hWndHost || window == GetEditWindow() || m_Control.Hosted().IsPlaced(window));
}

bool HostLink::IsTransparent() const {
    return m_Control.Settings().backStyle == bkTransparent;
}

bool HostLink::HandleMouseMessage(const MouseMessage& mouse) {
    return m_Control.Mouse().HandleMouseMessage(mouse);
}

bool HostLink::PtInClientRect(Point point) const {
    return m_Control.Mouse().PtInClientRect(point);
}

bool HostLink::HitTestSizeGrip(Point point) const {
    return m_Control.Panels().HitTestSizeGrip(point);
}

bool HostLink::HandleDropDownKey(std::wstring_view keyText) {
    const auto item = m_Control.Selector().SelectedItem();
    return item && veyra::HandleDropDownKey(*item, keyText);
}

bool HostLink::HandleShortcutKey(std::wstring_view keyText) {
    return m_Control.Keyboard().HandleShortcutKey(keyText);
}

bool HostLink::HandleNavigationKey(int key, short shift) {
    return m_Control.Keyboard().HandleNavigationKey(key, shift);
}

LRESULT HostLink::HandleEditNotification(UINT message, WPARAM wParam) {
    return m_Control.Edit().HandleEditNotification(message, wParam);
}

void HostLink::NotifyStatusPanels(PanelFeature feature) {
    m_Control.Panels().NotifyStatusPanels(feature);
}

void HostLink::CloseDropDown() {
    m_Control.DropDowns().CloseDropDown();
}

void HostLink::EditKeyDown(short& keyCode, short shift) {
    m_Control.Events().RaiseKey(EventId::KeyDown, keyCode, shift);
}

void HostLink::EditKeyUp(short& keyCode, short shift) {
    m_Control.Events().RaiseKey(EventId::KeyUp, keyCode, shift);
}

void HostLink::EditKeyPress(short& keyAscii) {
    m_Control.Events().RaiseKeyPress(keyAscii);
}

void HostLink::EditClicked() {
    if (const auto item = m_Control.Selector().SelectedItem()) m_Control.Selector().ClickItem(*item);
}

bool HostLink::EditContextMenu(HWND edit) {
    return m_Control.Edit().IsContextMenuCancelled(edit);
}

void HostLink::EditLostFocus(HWND edit, HWND next) {
    m_Control.Edit().OnLostFocus(edit, next);
}

void HostLink::MenuEntryHighlighted(MenuEntry* entry) {
    m_Control.Menus().OnEntryHighlighted(static_cast<VeyraItem*>(entry));
}

GdiFont HostLink::CreateTextFont() const {
    return m_Control.Fonts().CreateTextFont();
}

}  // namespace veyra
