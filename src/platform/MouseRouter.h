// Decides which controls of a host window hear of a mouse message, and which are told that the mouse is elsewhere.
#pragma once

#include "platform/HostWindows.h"
#include "platform/Roles.h"

namespace veyra {

class MouseRouter : Pinned {
public:
    MouseRouter(const Roles& roles, const HostWindows& hosts) : m_Roles(roles), m_Hosts(hosts) {}

    // True when the menu owner or the hot control has consumed the message.
    bool RouteMouseMessage(HWND host, UINT message, Point point);
    // A tracked menu keeps the mouse to itself, but its owner has to follow it along the menu bar.
    void TrackMenuIdleMouse(HWND host);
    // A window that lies over the hot control takes the mouse without the host hearing a move.
    void CheckHotControlLeft(HWND host) const;

private:
    Held<AttachedControl> HotControlOn(HWND host) const;
    bool Deliver(HWND host, const MouseMessage& mouse) const;

    const Roles& m_Roles;
    const HostWindows& m_Hosts;
    HWND m_RoutedHost = nullptr;
    Point m_RoutedPoint;
    Point m_IdlePoint;
};

}  // namespace veyra
