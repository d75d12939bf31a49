// While this lives, a control gets the input of its host window and the keys of its thread.
#pragma once

#include "platform/ModuleState.h"

namespace veyra {

class HostAttachment : Pinned {
public:
    HostAttachment(HWND host, const Weak<AttachedControl>& control);
    // Stops the control's slot timers too. The last attachment of a thread releases the module state.
    ~HostAttachment();

private:
    ModuleState::Handle m_State;
    HWND m_Host;
    Weak<AttachedControl> m_Control;
};

}  // namespace veyra
