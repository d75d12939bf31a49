#pragma once

#include "runtime/Win32.h"

namespace veyra {

class VeyraUI;

// The height that a caption in this style takes from the items.
int CaptionRoom(int style, int textHeight);

// Draws the control's caption in its style, and then the border.
void DrawCaption(VeyraUI& control, HDC dc);

}  // namespace veyra
