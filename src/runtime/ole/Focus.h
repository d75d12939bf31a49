// Whether a control has the keyboard focus. Containers tell it in several ways, often in more than one at once;
// the control hears of each arrival and each loss once.
#pragma once

#include "runtime/Handles.h"

namespace veyra {

struct ControlParts;

class Focus : Pinned {
public:
    explicit Focus(ControlParts& parts) : m_Parts(parts) {}
    ~Focus() { Forget(); }

    // The control wants the focus, and the container may refuse.
    void Request();
    // The container has decided, and only needs to hear where the keys go.
    void Take();

    void Arrive();
    void Leave();
    // The container window lost the focus to `next`.
    void MovedTo(HWND next);
    // Ends the focus without telling anybody.
    void Forget();

private:
    enum class Answer { Granted, Refused, AlreadyTold };

    Answer AskContainer();
    bool IsOwnEdit(HWND window) const;
    bool WentElsewhereUnannounced() const;
    void Announce(bool focused);

    ControlParts& m_Parts;
    bool m_Focused = false;
    unsigned m_Changes = 0;
};

}  // namespace veyra
