// Whether the keyboard is the control's, and which item gets it when it arrives.
#pragma once

#include "control/Collaborator.h"

namespace veyra {

class ControlFocus : Collaborator {
public:
    using Collaborator::Collaborator;

    bool HasFocus() const { return m_HasFocus; }
    // A control of the host form that one of our items shows has the focus.
    bool HasHostedFocus() const { return m_HostedFocus; }
    bool IsWithin() const { return m_HasFocus || m_HostedFocus; }
    bool IsWindowActive() const { return m_WindowActive; }

    void GotFocus();
    void SetFocused(bool focused);
    // Asks the container for the focus, unless the control has it.
    void FocusControl();

    // These record what was learnt in other ways than from the container, and do nothing else.
    void NoteFocus(bool focused) { m_HasFocus = focused; }
    void NoteHostedFocus(bool focused) { m_HostedFocus = focused; }
    void NoteWindowActive(bool active) { m_WindowActive = active; }
    // Notes that the window is active when it is, and otherwise leaves the state alone.
    void CheckWindowActive();

    // Selects the first Tab stop from that position on, in either direction. False when there is none.
    bool SelectTabStop(int from, bool backwards);

private:
    void ArriveByTab();

    bool m_HasFocus = false;
    bool m_HostedFocus = false;
    bool m_WindowActive = true;
};

}  // namespace veyra
