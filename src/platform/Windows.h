// Small questions to windows, the screen and the cursor.
#pragma once

#include <string>

#include "runtime/Geometry.h"

namespace veyra {

DWORD GetWindowStyle(HWND window);
void SetWindowStyle(HWND window, DWORD style);

std::wstring GetWindowClassName(HWND window);
std::wstring ReadWindowText(HWND window);
void WriteWindowText(HWND window, const std::wstring& text);

// The first of the window and its ancestors that is no child window; null when there is none.
HWND TopLevelWindowOf(HWND window);

int GetScreenBitsPerPixel();

// On the screen.
Point CursorPosition();
Rect WindowRect(HWND window);

Rect ClientRect(HWND window);
Point ToScreen(HWND window, Point client);
Point ToClient(HWND window, Point screen);

// Where the client area begins on the screen, given equal borders to its left, to its right and below it.
Point EstimateClientOrigin(HWND window);
// The cursor, measured from that origin.
Point GetCursorClientPos(HWND window);

// The point of a mouse message: the remainder and the quotient of a signed division by 65536.
LPARAM PackPoint(Point point);
Point UnpackPoint(LPARAM lParam);

}  // namespace veyra
