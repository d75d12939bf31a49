// What a test can see from outside: windows, pixels, handles and errors.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Color.h"
#include "runtime/Geometry.h"
#include "runtime/Variant.h"

namespace veyra {

// Tests spell texts in UTF-8.
std::string Narrow(std::wstring_view text);
std::wstring Wide(std::string_view text);

// The windows of this thread, children included, of one class or of all.
std::vector<HWND> ThreadWindows(std::wstring_view className = {});
std::vector<HWND> VisibleWindows(std::wstring_view className = {});
Rect OnScreen(HWND window);

// As last painted, in the window's client area.
COLORREF PixelOf(HWND window, Point point);
COLORREF RgbOf(OleColor color);
int CountGdiObjects();

// A PNG of a part of the screen in the current folder, to be looked at.
void SavePicture(std::string_view fileName, const Rect& onScreen, int zoom = 1);

struct ErrorReport {
    int number = 0;
    std::string source;
    std::string description;
    std::string helpFile;
    DWORD helpContext = 0;
};

// The error of the early-bound call that has just given this result; number 0 for a success.
ErrorReport ErrorOf(HRESULT result);
// The number of the automation error that a late-bound call throws; 0 when it throws none.
int ErrorThrownBy(const std::function<void()>& call);

void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(const Variant& value, std::ostream* out);

}  // namespace veyra
