#include "runtime/Screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/Error.h"
#include "runtime/Handles.h"
#include "runtime/Numbers.h"

namespace veyra {
namespace {

thread_local HCURSOR g_ScreenPointer = nullptr;

}  // namespace

Size PixelsPerInch() {
    // The system's resolution is fixed for the life of a process.
    static const Size resolution{std::max(GetDeviceCaps(ScreenDC(), LOGPIXELSX), 1),
                                 std::max(GetDeviceCaps(ScreenDC(), LOGPIXELSY), 1)};
    return resolution;
}

float TwipsPerPixelX() {
    return static_cast<float>(kTwipsPerInch) / static_cast<float>(PixelsPerInch().width);
}

float TwipsPerPixelY() {
    return static_cast<float>(kTwipsPerInch) / static_cast<float>(PixelsPerInch().height);
}

SIZEL ToHimetric(Size pixels) {
    const auto convert = [](double length, int resolution) { return Round(length * kHimetricPerInch / resolution); };
    return {convert(pixels.width, PixelsPerInch().width), convert(pixels.height, PixelsPerInch().height)};
}

Size FromHimetric(SIZEL extent) {
    const auto convert = [](double length, int resolution) {
        return ClampLength(Round(std::abs(length) * resolution / kHimetricPerInch));
    };
    return {convert(extent.cx, PixelsPerInch().width), convert(extent.cy, PixelsPerInch().height)};
}

ComPtr<IFont> CreateGuiFont() {
    constexpr int kCurrencyPointsPerInch = 72 * 10000;
    LOGFONTW system{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof system, &system);
    FONTDESC description{};
    description.cbSizeofstruct = sizeof description;
    description.lpstrName = system.lfFaceName;
    description.cySize.int64 = MulDiv(std::abs(system.lfHeight), kCurrencyPointsPerInch, PixelsPerInch().height);
    description.sWeight = FW_NORMAL;
    description.sCharset = system.lfCharSet;
    ComPtr<IFont> font;
    Check(OleCreateFontIndirect(&description, IID_PPV_ARGS(font.GetAddressOf())));
    return font;
}

int ScreenHeight() {
    return GetSystemMetrics(SM_CYSCREEN);
}

void SetScreenPointer(HCURSOR pointer) {
    const HCURSOR previous = std::exchange(g_ScreenPointer, pointer);
    if (pointer) {
        SetCursor(pointer);
    } else if (previous && GetCursor() == previous) {  // Or another window has chosen its own meanwhile.
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    }
}

HCURSOR ScreenPointer() {
    return g_ScreenPointer;
}

}  // namespace veyra
