// Lets a control see the keys, clicks and context menu of its in-place EDIT. It may end in the middle of a message.
#pragma once

#include <functional>
#include <memory>

#include "platform/AttachedControl.h"
#include "platform/Subclass.h"
#include "runtime/Weak.h"

namespace veyra {

class EditSubclass : Pinned {
public:
    EditSubclass(HWND edit, Weak<AttachedControl> owner);

    // An input method is composing text in the edit.
    bool IsImeComposing() const;

    // An EDIT goes on using its memory after it has notified its parent, so it must not end in the middle of a message.
    // Runs what may lead to that when the message is done, or at once when there is none. Only the last action waits.
    void WhenIdle(std::function<void()> action);
    // During a message, takes the window over to destroy it afterwards, and is true.
    bool AdoptIfBusy(Window& edit);

private:
    class EditWindowProc;

    std::shared_ptr<EditWindowProc> m_Procedure;
    Subclass m_Subclass;
};

}  // namespace veyra
