// The controls of a thread that are served before the others. An empty link gives a role to nobody.
#pragma once

#include "platform/AttachedControl.h"
#include "runtime/Weak.h"

namespace veyra {

class Roles {
public:
    Held<AttachedControl> GetFocusControl() const { return m_Focus.Lock(); }
    Held<AttachedControl> GetHotControl() const { return m_Hot.Lock(); }
    Held<AttachedControl> GetMenuOwnerControl() const { return m_MenuOwner.Lock(); }
    Held<AttachedControl> GetDropDownControl() const { return m_DropDown.Lock(); }

    const Weak<AttachedControl>& FocusLink() const { return m_Focus; }
    const Weak<AttachedControl>& MenuOwnerLink() const { return m_MenuOwner; }

    void SetFocusControl(const Weak<AttachedControl>& control) { m_Focus = control; }
    void SetHotControl(const Weak<AttachedControl>& control) { m_Hot = control; }
    void SetMenuOwnerControl(const Weak<AttachedControl>& control) { m_MenuOwner = control; }
    void SetDropDownControl(const Weak<AttachedControl>& control) { m_DropDown = control; }

    // The control that last gave the mouse pointer a shape.
    Held<AttachedControl> GetPointerOwner() const { return m_PointerOwner.Lock(); }
    void SetPointerOwner(const Weak<AttachedControl>& control) { m_PointerOwner = control; }

    // The container's hit test: the first control that is asked about a point becomes the hot control.
    void NoteHitTest(const Weak<AttachedControl>& control, Point point) {
        if (std::exchange(m_LastHit, point) != point) m_Hot = control;
    }
    // True when the keyboard focus has moved since the last time.
    bool NoteFocusWindow(HWND window) { return std::exchange(m_LastFocusWindow, window) != window; }

protected:
    void ClearRoles() { m_MenuOwner = m_Focus = m_Hot = m_DropDown = {}; }

private:
    Weak<AttachedControl> m_Focus;
    Weak<AttachedControl> m_Hot;
    Weak<AttachedControl> m_MenuOwner;
    Weak<AttachedControl> m_DropDown;
    Weak<AttachedControl> m_PointerOwner;
    Point m_LastHit;
    HWND m_LastFocusWindow = nullptr;
};

}  // namespace veyra
