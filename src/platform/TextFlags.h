// How a text is styled, placed and shortened.
#pragma once

namespace veyra {

using TextFlags = unsigned;

// These derive a font from the one in the device context.
inline constexpr TextFlags tfUnderline = 0x1;
inline constexpr TextFlags tfBold = 0x4;
inline constexpr TextFlags tfItalic = 0x4000;
inline constexpr TextFlags tfSmall = 0x1000;
inline constexpr TextFlags tfVertical90 = 0x200;  // Reads upwards; tfRight then means the top.
inline constexpr TextFlags tfVertical270 = 0x400;

inline constexpr TextFlags tfRight = 0x2;
inline constexpr TextFlags tfCenter = 0x8;
inline constexpr TextFlags tfVCenter = 0x800;
inline constexpr TextFlags tfMultiLine = 0x20;  // Wraps at words and is never shortened.
inline constexpr TextFlags tfEvenWidth = 0x80;  // Rounds a measured width up to an even number.

inline constexpr TextFlags tfEllipsis = 0x40;  // Has no effect together with tfNoPrefix.
inline constexpr TextFlags tfCutNoEllipsis = 0x8000;
inline constexpr TextFlags tfNoPrefix = 0x2000;  // "&" is a character like any other.
inline constexpr TextFlags tfPassword = 0x20000;

inline constexpr TextFlags tfFocusRect = 0x10;
inline constexpr TextFlags tfEmbossed = 0x100;
inline constexpr TextFlags tfGrayDisabled = 0x10000;  // Turns tfEmbossed into plain grey text.

constexpr TextFlags FlagIf(bool condition, TextFlags flags) {
    return condition ? flags : 0;
}

}  // namespace veyra
