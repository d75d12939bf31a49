// The state of the modifier keys and the mouse buttons, as the events report it.
#pragma once

#include "runtime/Win32.h"

namespace veyra {

inline constexpr short kShiftKey = 1;
inline constexpr short kCtrlKey = 2;
inline constexpr short kAltKey = 4;

inline constexpr short kLeftButton = 1;
inline constexpr short kRightButton = 2;
inline constexpr short kMiddleButton = 4;

inline bool IsKeyDown(int key) {
    return GetKeyState(key) < 0;
}

inline short ShiftState() {
    return static_cast<short>((IsKeyDown(VK_SHIFT) ? kShiftKey : 0) | (IsKeyDown(VK_CONTROL) ? kCtrlKey : 0) |
                              (IsKeyDown(VK_MENU) ? kAltKey : 0));
}

inline short ButtonState() {
    return static_cast<short>((IsKeyDown(VK_LBUTTON) ? kLeftButton : 0) | (IsKeyDown(VK_RBUTTON) ? kRightButton : 0) |
                              (IsKeyDown(VK_MBUTTON) ? kMiddleButton : 0));
}

}  // namespace veyra
