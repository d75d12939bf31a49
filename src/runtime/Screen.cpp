#include "runtime/Screen.h"

#include <algorithm>
#include <utility>

#include "runtime/Handles.h"

namespace veyra {
namespace {

constexpr float kTwipsPerInch = 1440;

thread_local HCURSOR g_ScreenPointer = nullptr;

float TwipsPerPixel(int resolution) {
    return kTwipsPerInch / static_cast<float>(std::max(GetDeviceCaps(ScreenDC(), resolution), 1));
}

}  // namespace

// The system's resolution is fixed for the life of a process.
float TwipsPerPixelX() {
    static const float twips = TwipsPerPixel(LOGPIXELSX);
    return twips;
}

float TwipsPerPixelY() {
    static const float twips = TwipsPerPixel(LOGPIXELSY);
    return twips;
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
