/*
 * Turns what the system shows of windows, pixels, GDI handles and COM errors into plain values
 * that a test can compare or print. Windows are gathered by enumeration callbacks into one vector
 * and then filtered by class and visibility. Errors arrive by two paths: ErrorOf reads the
 * thread's COM error object after a failed result, and ErrorThrownBy catches an exception. Texts
 * leave the helpers as UTF-8 through Narrow.
 */
#include "support/Observe.h"

#include <array>

#include "host/Screenshot.h"
#include "runtime/Error.h"
#include "runtime/Handles.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

BOOL CALLBACK Collect(HWND window, LPARAM windows) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

// EnumChildWindows already descends to grandchildren, so the children go to Collect; recursing
// here would list them twice.
BOOL CALLBACK CollectWithChildren(HWND window, LPARAM windows) {
    Collect(window, windows);
    EnumChildWindows(window, Collect, windows);
    return TRUE;
}

// Window class names ignore case, so both sides are put in upper case. When the name cannot be
// read, the buffer stays empty and matches no class asked for by name.
bool IsOfClass(HWND window, std::wstring_view className) {
    std::array<wchar_t, 256> name{};
    GetClassNameW(window, name.data(), name.size());
    return UpperCase(name.data()) == UpperCase(className);
}

// Serves each string getter of IErrorInfo through a member pointer. COM leaves the returned string
// to the caller, so it is wrapped at once.
std::string TextFrom(IErrorInfo& error, HRESULT (STDMETHODCALLTYPE IErrorInfo::*getter)(BSTR*)) {
    BSTR text = nullptr;
    (error.*getter)(&text);
    return Narrow(View(Bstr(text)));
}

}  // namespace

std::string Narrow(std::wstring_view text) {
    // A UTF-16 unit takes at most three bytes in UTF-8; a surrogate pair takes four for its two
    // units. A single "é" reserves 3 bytes and is cut to 2.
    constexpr int kMostBytesPerUnit = 3;
    std::string narrow(text.size() * kMostBytesPerUnit, '\0');
    narrow.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                                      static_cast<int>(narrow.size()), nullptr, nullptr));
    return narrow;
}

std::wstring Wide(std::string_view text) {
    const int length = static_cast<int>(text.size());
    // UTF-8 never has fewer bytes than UTF-16 has units, so one unit per byte is enough before the
    // cut.
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), length));
    return wide;
}

std::vector<HWND> ThreadWindows(std::wstring_view className) {
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), CollectWithChildren, reinterpret_cast<LPARAM>(&windows));
    if (!className.empty()) std::erase_if(windows, [&](HWND window) { return !IsOfClass(window, className); });
    return windows;
}

std::vector<HWND> VisibleWindows(std::wstring_view className) {
    std::vector<HWND> windows = ThreadWindows(className);
    std::erase_if(windows, [](HWND window) { return !IsWindowVisible(window); });
    return windows;
}

Rect OnScreen(HWND window) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    return Rect::From(bounds);
}

COLORREF PixelOf(HWND window, Point point) {
    const HDC dc = GetDC(window);
    // The point is in client coordinates. GetPixel gives CLR_INVALID for one outside the clipping
    // region.
    const COLORREF color = GetPixel(dc, point.x, point.y);
    ReleaseDC(window, dc);
    return color;
}

COLORREF RgbOf(OleColor color) {
    // Stays CLR_INVALID when the translation fails. System colours come back as their current RGB
    // value.
    COLORREF rgb = CLR_INVALID;
    OleTranslateColor(static_cast<OLE_COLOR>(color), nullptr, &rgb);
    return rgb;
}

// GetGuiResources gives 0 under Wine.
int CountGdiObjects() {
    int count = 0;
    // Tries each 16-bit value as a handle; GetObjectType gives 0 for what is no object.
    for (UINT_PTR handle = 1; handle <= 0xFFFF; ++handle)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
    return count;
}

void SavePicture(std::string_view fileName, const Rect& onScreen, int zoom) {
    // What was painted reaches the screen when the thread waits for messages.
    constexpr DWORD kFlushMilliseconds = 100;
    // With no handles and an empty wake mask, nothing cuts the wait short.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kFlushMilliseconds, 0);
    SaveScreenshot(onScreen, Wide(fileName), zoom);
}

ErrorReport ErrorOf(HRESULT result) {
    ErrorReport report;
    if (SUCCEEDED(result)) return report;
    ComPtr<IErrorInfo> error;
    // Fetching the error object also clears it from the thread, so a second call for the same
    // failure would find only the number.
    GetErrorInfo(0, error.GetAddressOf());
    report.number = AutomationError::FromResult(result).Number();
    if (!error) return report;
    report.source = TextFrom(*error.Get(), &IErrorInfo::GetSource);
    report.description = TextFrom(*error.Get(), &IErrorInfo::GetDescription);
    report.helpFile = TextFrom(*error.Get(), &IErrorInfo::GetHelpFile);
    error->GetHelpContext(&report.helpContext);
    return report;
}

int ErrorThrownBy(const std::function<void()>& call) {
    try {
        // Exceptions of other types pass through to the test.
        call();
        return 0;
    } catch (const AutomationError& error) {
        return error.Number();
    }
}

void PrintTo(const Point& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << '{' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << '}';
}

// Shows the type number beside the text, so that the string 5 and the integer 5 look different in
// a failure.
void PrintTo(const Variant& value, std::ostream* out) {
    *out << '"' << Narrow(value.TextOrEmpty()) << "\" of type " << value.vt;
}

}  // namespace veyra
