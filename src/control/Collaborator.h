#pragma once

#include "runtime/Handles.h"

namespace veyra {

class VeyraUI;

// A member of the control that keeps one of its concerns. Whoever calls into the control from outside holds a
// reference to it, so a collaborator outlives every event that it raises.
class Collaborator : Pinned {
public:
    explicit Collaborator(VeyraUI& control) : m_Control(control) {}

protected:
    ~Collaborator() = default;

    VeyraUI& m_Control;
};

}  // namespace veyra
