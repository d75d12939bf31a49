// Pictures of what is on the screen.
#pragma once

#include <string>

#include "runtime/Geometry.h"

namespace veyra {

// Saves a part of the screen as a PNG file, each pixel as a square of `zoom`. Throws when it cannot.
void SaveScreenshot(const Rect& onScreen, const std::wstring& path, int zoom = 1);

// A window's client area on the screen.
Rect ClientOnScreen(HWND window);

}  // namespace veyra
