// The three ways in which the control comes by a GDI font. A failure gives an empty one.
#pragma once

#include "platform/TextFlags.h"
#include "runtime/Handles.h"

namespace veyra {

// The font of the device context, with the styles and the rotation that the flags name.
GdiFont CreateDerivedFont(HDC dc, TextFlags flags);

// The system's menu, status or message font, by one of the FontSourceConstants; else the font mapper's default.
GdiFont CreateSystemFont(int source, bool bold = false);

// What cannot be read, as from no font at all, is left to the font mapper.
GdiFont CreateFontFromStdFont(IFont* font, bool forceBold = false);

}  // namespace veyra
