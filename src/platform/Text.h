// Every text of the control is drawn and measured here, in the font of the device context or one derived from it.
#pragma once

#include <string_view>

#include "platform/TextFlags.h"
#include "runtime/Color.h"
#include "runtime/Geometry.h"

namespace veyra {

// Room enough for a text that should not wrap.
inline constexpr Rect kMeasureBounds{0, 0, 10000, 10000};

// tfRight, tfCenter or nothing, for one of the AlignmentConstants.
constexpr TextFlags AlignmentFlag(int alignment) {
    return FlagIf(alignment == alRightJustify, tfRight) | FlagIf(alignment == alCenter, tfCenter);
}

// False when the text had to be shortened. The background mode is the caller's affair.
bool DrawItemText(HDC dc, std::wstring_view text, const Rect& rect, OleColor color, TextFlags flags,
                  OleColor backColor = kNoColor);

// As a single line.
Size MeasureText(HDC dc, std::wstring_view text, TextFlags flags = 0);
// Wrapped in the rectangle's width. An empty text is as high as the rectangle.
int MeasureTextHeight(HDC dc, std::wstring_view text, const Rect& rect = kMeasureBounds, TextFlags flags = 0);
// That of the widest line.
int MeasureTextWidth(HDC dc, std::wstring_view text, bool bold, bool italic);

}  // namespace veyra
