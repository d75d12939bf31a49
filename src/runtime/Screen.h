// The screen's measures, and the mouse pointer that a thread shows over all its windows.
#pragma once

#include "runtime/Win32.h"

namespace veyra {

float TwipsPerPixelX();
float TwipsPerPixelY();

// In pixels: the whole primary screen, not its work area.
int ScreenHeight();

// Shows the pointer at once. Null stands for none, and brings the arrow back when there was one.
void SetScreenPointer(HCURSOR pointer);
// What a window procedure shows in place of the pointer that its window has chosen; null for none.
HCURSOR ScreenPointer();

}  // namespace veyra
