// Lets a control see the keys, clicks and context menu of its in-place EDIT. It may end in the middle of a message.
#pragma once

#include "platform/AttachedControl.h"
#include "platform/Subclass.h"
#include "runtime/Weak.h"

namespace veyra {

class EditSubclass : Pinned {
public:
    EditSubclass(HWND edit, Weak<AttachedControl> owner);

    // An input method is composing text in the edit.
    bool IsImeComposing() const;
    // An EDIT goes on using its memory after it has notified its parent. While it is in the middle of a message, this
    // takes the window over, to destroy it when the message is done, and is true.
    bool AdoptIfBusy(Window& edit);

private:
    class EditWindowProc;

    std::shared_ptr<EditWindowProc> m_Procedure;
    Subclass m_Subclass;
};

}  // namespace veyra
