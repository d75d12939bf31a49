// OLE colours: RGB from 0 up, the system's colours from 0x80000000 up, and -1 for "not set".
#pragma once

#include <cstdint>

#include "runtime/Win32.h"

namespace veyra {

using OleColor = std::int32_t;

constexpr OleColor SystemColor(int index) {
    return INT32_MIN + index;
}

inline constexpr OleColor kNoColor = -1;
inline constexpr OleColor kBlack = 0x000000;
inline constexpr OleColor kWhite = 0xFFFFFF;
inline constexpr OleColor kBlue = 0xFF0000;
inline constexpr OleColor kMagenta = 0xFF00FF;

inline constexpr OleColor kScrollChannel = SystemColor(COLOR_SCROLLBAR);
inline constexpr OleColor kInactiveCaption = SystemColor(COLOR_INACTIVECAPTION);
inline constexpr OleColor kMenuBack = SystemColor(COLOR_MENU);
inline constexpr OleColor kWindowBack = SystemColor(COLOR_WINDOW);
inline constexpr OleColor kMenuText = SystemColor(COLOR_MENUTEXT);
inline constexpr OleColor kWindowText = SystemColor(COLOR_WINDOWTEXT);
inline constexpr OleColor kWorkspace = SystemColor(COLOR_APPWORKSPACE);
inline constexpr OleColor kHighlight = SystemColor(COLOR_HIGHLIGHT);
inline constexpr OleColor kHighlightText = SystemColor(COLOR_HIGHLIGHTTEXT);
inline constexpr OleColor kButtonFace = SystemColor(COLOR_BTNFACE);
inline constexpr OleColor kButtonShadow = SystemColor(COLOR_BTNSHADOW);
inline constexpr OleColor kGrayText = SystemColor(COLOR_GRAYTEXT);
inline constexpr OleColor kButtonText = SystemColor(COLOR_BTNTEXT);
inline constexpr OleColor kButtonHighlight = SystemColor(COLOR_BTNHIGHLIGHT);
inline constexpr OleColor kDarkShadow = SystemColor(COLOR_3DDKSHADOW);
inline constexpr OleColor kButtonLight = SystemColor(COLOR_3DLIGHT);
inline constexpr OleColor kInfoText = SystemColor(COLOR_INFOTEXT);
inline constexpr OleColor kInfoBack = SystemColor(COLOR_INFOBK);
// Halfway between button face and button highlight.
inline constexpr OleColor kBlend = SystemColor(0x100);

}  // namespace veyra
