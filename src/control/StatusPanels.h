// The panels that show something outside the control: the description, the lock keys, the clock; and the size grip.
#pragma once

#include <set>
#include <string>

#include "control/Collaborator.h"
#include "platform/AttachedControl.h"
#include "platform/Timer.h"

namespace veyra {

class StatusPanels : Collaborator {
public:
    explicit StatusPanels(VeyraUI& control);

    // Only a change of an item's kind takes a feature away again; removing the item does not.
    void SetPanelPresent(PanelFeature feature, bool present);
    void NotifyStatusPanels(PanelFeature feature);
    void StopClock() { m_DateTime.StopTimer(); }

    // Whether there is a grip depends on the window, and on the control being aligned to its bottom.
    void UpdateSizeGrip();
    void DrawSizeGrip(HDC dc);
    // The point is in the host window.
    bool HitTestSizeGrip(Point point) const;

private:
    void DateTime_Time();
    template <class Action>
    void ForEachOfKind(int kind, Action action);

    std::set<PanelFeature> m_Present;
    cTimer m_DateTime;
    std::wstring m_LastTime;
    std::wstring m_LastDate;
    bool m_SizeGripVisible = false;
    Rect m_SizeGripRect;
};

}  // namespace veyra
