// What the runtime tells a control.
#pragma once

#include "runtime/Geometry.h"
#include "runtime/Variant.h"

namespace veyra {

// The control is kept alive during each of these calls, and an exception goes no further.
class LifeCycle {
public:
    virtual void UserControl_InitProperties() = 0;
    // No bytes when the container has saved none.
    virtual void UserControl_ReadProperties(const Bytes& templateBytes) = 0;
    // An exception fails the save.
    virtual Bytes UserControl_WriteProperties() = 0;
    // After the site was set, cleared or closed, after in-place activation, and after a change of the user mode.
    virtual void UserControl_SiteChanged() = 0;
    virtual void UserControl_Hide() = 0;
    virtual void UserControl_Terminate() = 0;

    virtual void UserControl_Resize() = 0;
    // The origin is the control's corner, the clip its rectangle, the font its drawing font.
    virtual void UserControl_Paint(HDC dc) = 0;
    // Gives a HITRESULT. Asked only for points within the control.
    virtual int UserControl_HitTest(Point inControl) = 0;

    virtual void UserControl_GotFocus() = 0;
    virtual void UserControl_LostFocus() = 0;
    virtual void UserControl_KeyDown(short& keyCode, short shift) = 0;
    virtual void UserControl_KeyUp(short& keyCode, short shift) = 0;
    virtual void UserControl_KeyPress(short& keyAscii) = 0;

    // The focus that goes to such a window has not left the control.
    virtual bool IsEditWindow(HWND window) const = 0;
    virtual bool IsFocusEnteringEdit() const { return false; }

protected:
    ~LifeCycle() = default;
};

}  // namespace veyra
