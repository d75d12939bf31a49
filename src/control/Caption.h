#pragma once

#include "runtime/Win32.h"

namespace veyra {

class VeyraUI;

// Draws the control's caption in its style, and then the border.
void DrawCaption(VeyraUI& control, HDC dc);

}  // namespace veyra
