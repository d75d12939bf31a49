#pragma once

#include "runtime/Win32.h"

namespace veyra {

// Until the control next paints. In a file of its own, which keeps the control's header away from those of the host.
void OverrideLineHeight(IUnknown* control, int height);

}  // namespace veyra
