#include "platform/Windows.h"

#include <array>

#include "platform/Environment.h"
#include "runtime/Handles.h"
#include "runtime/Numbers.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

constexpr int kWordRange = 0x10000;

template <class Char>
std::basic_string<Char> FetchText(HWND window, size_t length, decltype(&SendMessageW) send) {
    std::basic_string<Char> text(length + 1, Char{});
    send(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::min(text.find(Char{}), length));
    return text;
}

}  // namespace

DWORD GetWindowStyle(HWND window) {
    return (UsesUnicodeAPI() ? GetWindowLongW : GetWindowLongA)(window, GWL_STYLE);
}

void SetWindowStyle(HWND window, DWORD style) {
    (UsesUnicodeAPI() ? SetWindowLongW : SetWindowLongA)(window, GWL_STYLE, static_cast<LONG>(style));
}

std::wstring GetWindowClassName(HWND window) {
    std::array<char, 255> name{};
    GetClassNameA(window, name.data(), name.size());
    return FromAnsi(name.data());
}

std::wstring ReadWindowText(HWND window) {
    // A text has at least as many bytes in the code page as it has characters.
    const LRESULT length = SendMessageA(window, WM_GETTEXTLENGTH, 0, 0);
    if (length < 1) return {};
    return UsesUnicodeAPI() ? FetchText<wchar_t>(window, length, SendMessageW)
                            : FromAnsi(FetchText<char>(window, length, SendMessageA));
}

void WriteWindowText(HWND window, const std::wstring& text) {
    if (UsesUnicodeAPI()) {
        SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    } else {
        SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(ToAnsi(text).c_str()));
    }
}

HWND TopLevelWindowOf(HWND window) {
    while (window && (GetWindowStyle(window) & WS_CHILD)) window = GetParent(window);
    return window;
}

int GetScreenBitsPerPixel() {
    return GetDeviceCaps(ScreenDC(), BITSPIXEL);
}

Point CursorPosition() {
    POINT cursor{};
    GetCursorPos(&cursor);
    return Point::From(cursor);
}

Rect WindowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return Rect::From(rect);
}

Rect ClientRect(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    return Rect::From(rect);
}

Point ToScreen(HWND window, Point client) {
    POINT point = client;
    ClientToScreen(window, &point);
    return Point::From(point);
}

Point ToClient(HWND window, Point screen) {
    POINT point = screen;
    ScreenToClient(window, &point);
    return Point::From(point);
}

Point EstimateClientOrigin(HWND window) {
    const Rect frame = WindowRect(window);
    const Size client = ClientRect(window).Extent();
    const int border = RoundHalf(frame.Width() - client.width);
    return {frame.left + border, frame.bottom - client.height - border};
}

Point GetCursorClientPos(HWND window) {
    return CursorPosition() - EstimateClientOrigin(window);
}

LPARAM PackPoint(Point point) {
    return static_cast<std::int32_t>(point.x + std::int64_t{point.y} * kWordRange);
}

Point UnpackPoint(LPARAM lParam) {
    const auto packed = static_cast<std::int32_t>(lParam);
    return {packed % kWordRange, packed / kWordRange};
}

}  // namespace veyra
