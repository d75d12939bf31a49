#include "platform/MouseRouter.h"

#include "platform/Windows.h"
#include "runtime/Keys.h"

namespace veyra {
namespace {

short ButtonOf(UINT message) {
    if (message >= WM_LBUTTONDOWN && message <= WM_LBUTTONDBLCLK) return kLeftButton;
    if (message >= WM_RBUTTONDOWN && message <= WM_RBUTTONDBLCLK) return kRightButton;
    if (message >= WM_MBUTTONDOWN && message <= WM_MBUTTONDBLCLK) return kMiddleButton;
    return ButtonState();
}

}  // namespace

bool MouseRouter::RouteMouseMessage(HWND host, UINT message, Point point) {
    if (!m_Hosts.Contains(host)) return false;
    if (message == WM_MOUSEMOVE && host == m_RoutedHost && point == m_RoutedPoint) return false;

    const bool consumed = Deliver(host, {message, ButtonOf(message), ShiftState(), point});
    m_RoutedHost = host;
    m_RoutedPoint = message == WM_MOUSEMOVE || message == WM_MOUSEHOVER ? point : MouseMessage::kOutside;
    return consumed;
}

void MouseRouter::TrackMenuIdleMouse(HWND host) {
    const Point cursor = GetCursorClientPos(host);
    if (std::exchange(m_IdlePoint, cursor) != cursor) RouteMouseMessage(host, WM_MOUSEMOVE, cursor);
}

void MouseRouter::CheckHotControlLeft(HWND host) const {
    const auto hot = HotControlOn(host);
    if (!hot) return;
    const Point cursor = ToClient(host, CursorPosition());
    const HWND window = ChildWindowFromPointEx(host, cursor, CWP_SKIPINVISIBLE);
    if (!hot->IsOwnWindow(window) || !hot->PtInClientRect(cursor)) hot->HandleMouseMessage({WM_MOUSELEAVE});
}

// A point in one window means nothing to a control in another.
Held<AttachedControl> MouseRouter::HotControlOn(HWND host) const {
    const auto hot = m_Roles.GetHotControl();
    return hot && hot->GetHostWindow() == host ? hot : Held<AttachedControl>();
}

bool MouseRouter::Deliver(HWND host, const MouseMessage& mouse) const {
    const auto menuOwner = m_Roles.GetMenuOwnerControl();
    const auto first = menuOwner ? menuOwner : HotControlOn(host);

    bool consumed = false;
    MouseMessage forOthers = mouse;
    if (first) {
        Guarded([&] { consumed = first->HandleMouseMessage(mouse); });
        const bool seenThrough = !menuOwner && m_Roles.GetHotControl() && first->IsTransparent();
        if (!seenThrough) forOthers.point = MouseMessage::kOutside;
    }
    m_Hosts.ForEachControl(host, [&](AttachedControl& control) {
        if (&control != first.Get()) control.HandleMouseMessage(forOthers);
    });
    return consumed;
}

}  // namespace veyra
