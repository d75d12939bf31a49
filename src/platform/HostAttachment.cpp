#include "platform/HostAttachment.h"

namespace veyra {

HostAttachment::HostAttachment(HWND host, const Weak<AttachedControl>& control)
    : m_State(ModuleState::Acquire()), m_Host(host), m_Control(control) {
    m_State->Hosts().Add(m_Host, m_Control);
}

HostAttachment::~HostAttachment() {
    HostWindows& hosts = m_State->Hosts();
    hosts.Remove(m_Host, m_Control);
    m_State->Timers().StopOwnerTimers(m_Control);
    if (!hosts.Contains(m_Host)) m_State->Hover().Forget(m_Host);
    if (hosts.IsEmpty()) m_State->ReleaseModuleState();
}

}  // namespace veyra
