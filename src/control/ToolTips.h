// The standard tooltip, with a tool for each root item in view that has a ToolTipText.
#pragma once

#include <optional>
#include <set>

#include "control/Collaborator.h"
#include "platform/AttachedControl.h"
#include "runtime/Geometry.h"

namespace veyra {

class ToolTips : Collaborator {
public:
    using Collaborator::Collaborator;

    // A tool lasts while each paint updates it. Its id is the item's position, its rectangle in the control's pixels.
    void BeginPaint() { m_Unused = m_Tools; }
    void UpdateToolTipTool(int id, const Rect& body);
    void RemoveUnusedToolTipTools();

    // Tells the tooltip of the mouse, and hides the tip when the mouse has left the control.
    void FollowMouse(const MouseMessage& mouse) const;
    void Destroy();

    std::optional<LRESULT> AnswerNotifyFormat(HWND from, LPARAM command) const;
    void AnswerNotification(NMHDR& header) const;

private:
    void CreateToolTipWindow();
    void SendTool(UINT message, int id, const Rect& rect = {}) const;

    Window m_hToolTip;
    std::set<int> m_Tools;
    std::set<int> m_Unused;
};

}  // namespace veyra
