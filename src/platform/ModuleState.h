// What the controls of one thread share. It lives on the heap for as long as one of them, or a message on its way to
// them, holds it.
#pragma once

#include <memory>
#include <string>

#include "platform/Environment.h"
#include "platform/HostWindows.h"
#include "platform/HoverPoll.h"
#include "platform/MouseRouter.h"
#include "platform/PopupMenu.h"
#include "platform/Roles.h"
#include "platform/SlotTimers.h"

namespace veyra {

class ModuleState : public Roles, public std::enable_shared_from_this<ModuleState>, Pinned {
public:
    using Handle = std::shared_ptr<ModuleState>;

    // The calling thread's state, made and started up if there is none.
    static Handle Acquire();
    // Null while the thread has no control.
    static Handle Current();
    ~ModuleState();

    SlotTimers& Timers() { return m_Timers; }
    HoverPoll& Hover() { return m_Hover; }
    PopupMenu& Menus() { return m_Menus; }
    HostWindows& Hosts() { return m_Hosts; }
    MouseRouter& Mouse() { return m_Mouse; }

    // When the last control has detached: stops the timers and forgets the menu entries and the roles.
    void ReleaseModuleState();

private:
    friend std::wstring GetStatusDescription();
    friend void SetStatusDescription(const std::wstring& text);

    ModuleState() = default;

    ModuleLock m_ModuleLock;
    SlotTimers m_Timers;
    HoverPoll m_Hover{m_Timers};
    PopupMenu m_Menus{*this, m_Timers};
    HostWindows m_Hosts;
    MouseRouter m_Mouse{*this, m_Hosts};
    std::wstring m_StatusDescription;
};

// These also serve items, which may outlive the last control.

// The description of the item under the mouse. Setting another repaints the description panels of every control.
std::wstring GetStatusDescription();
void SetStatusDescription(const std::wstring& text);

// The last key typed in a menu, in upper case, if it matched an entry; otherwise 0.
wchar_t MenuCharCode();

bool IsAnyControlAttached();

// Whether the foreground window is the custom drop-down of a control on this host.
bool IsForegroundHostPopup(HWND host);

}  // namespace veyra
