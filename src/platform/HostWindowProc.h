// Sorts the messages of a host window among its controls. What they do not take goes on to the host.
#pragma once

#include "platform/Subclass.h"

namespace veyra {

std::shared_ptr<WindowProcedure> MakeHostWindowProc();

}  // namespace veyra
