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

private:
    class EditWindowProc;

    std::shared_ptr<EditWindowProc> m_Procedure;
    Subclass m_Subclass;
};

}  // namespace veyra
