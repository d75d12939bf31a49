// Sees every key that goes down in the thread, and offers it to the controls before its window gets it.
#pragma once

#include "platform/PublishedProperty.h"

namespace veyra {

class KeyboardHook : Pinned {
public:
    // Does nothing once it has succeeded.
    void Install();

private:
    Hook m_Hook;
    PublishedProperty m_Published{"K"};
};

}  // namespace veyra
