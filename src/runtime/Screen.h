// The screen's measures and font, and the mouse pointer that a thread shows over all its windows.
#pragma once

#include "runtime/Geometry.h"

namespace veyra {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kHimetricPerInch = 2540;

Size PixelsPerInch();
float TwipsPerPixelX();
float TwipsPerPixelY();

// Whole pixels come back from HIMETRIC as they went. The sign of an extent only tells its direction, and is dropped.
SIZEL ToHimetric(Size pixels);
Size FromHimetric(SIZEL extent);

// A new object for the font of the system's dialogs.
ComPtr<IFont> CreateGuiFont();

// In pixels: the whole primary screen, not its work area.
int ScreenHeight();

// Shows the pointer at once. Null stands for none, and brings the arrow back when there was one.
void SetScreenPointer(HCURSOR pointer);
// What a window procedure shows in place of the pointer that its window has chosen; null for none.
HCURSOR ScreenPointer();

}  // namespace veyra
