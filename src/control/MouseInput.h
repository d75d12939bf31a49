// The mouse, as the router hands it over. The control never captures it.
#pragma once

#include "control/Collaborator.h"
#include "control/ControlEvents.h"
#include "platform/AttachedControl.h"
#include "platform/ScrollBar.h"

namespace veyra {

class MouseInput : Collaborator {
public:
    using Collaborator::Collaborator;

    // True when the message is consumed.
    bool HandleMouseMessage(const MouseMessage& mouse);
    void HandleMouseWheel(WPARAM wheel);

    // These take a point of the host window.
    bool PtInClientRect(Point point) const;
    EventPoint ToEventPoint(Point point) const;

    // The left button went down on the items, and no release has been seen yet.
    bool IsItemPressed() const { return m_ItemPressed; }
    void ForgetPress() { m_ItemPressed = false; }
    // Lets a press whose release went unseen end where the cursor is.
    void FinishStalePress() const;

private:
    // What lies under a point: a scroll bar, the item area or neither.
    struct Zone {
        ScrollBar* bar = nullptr;
        bool items = false;
    };

    bool IgnoreWhileDisabled(const MouseMessage& mouse);
    void Serve(const MouseMessage& mouse);
    void OnHover();
    void OnMove(short buttons, Point point);
    void OnLeftDown(short button, Point point);
    void OnButtonUp(short button, Point point);
    void OnDoubleClick();
    void OnOutside(UINT message);

    void PressItems(Point point, bool closedOwnList);
    void PressEditArea(VeyraItem& item);
    void PressItemAt(Point point);
    void HitTestZone(Point point);
    Point OnBar(Point point);

    Zone m_MouseZone;                      // Of the last move or press, which is where a release belongs.
    ScrollBar* m_BarUnderMouse = nullptr;  // The one that took the last message.
    bool m_ItemPressed = false;
};

}  // namespace veyra
