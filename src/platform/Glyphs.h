// The small fixed pictures: arrows, the check mark, the expand box and the buttons of a value.
#pragma once

#include "runtime/Color.h"
#include "runtime/Geometry.h"

namespace veyra {

// In the order of DFCS_SCROLLUP to DFCS_SCROLLRIGHT.
enum class Direction { Up, Down, Left, Right };

// A solid triangle that grows with the rectangle.
void DrawArrowGlyph(HDC dc, const Rect& rect, OleColor color, Direction direction);
void DrawSmallDropArrow(HDC dc, const Rect& rect, OleColor color);
// A double arrowhead, to the right or else down. kNoColor means the menu's text colour.
void DrawChevron(HDC dc, const Rect& rect, Direction direction, OleColor color = kNoColor);
void DrawCheckGlyph(HDC dc, const Rect& rect, bool enabled);
// The style is one of the PlusMinusStyleConstants.
void DrawPlusMinusBox(HDC dc, const Rect& rect, bool plus, int style);

enum class EditButton { Browse, FlatBrowse, Combo, FlatCombo };

// The state is a set of DFCS_INACTIVE, DFCS_PUSHED and DFCS_FLAT.
void DrawEditButton(HDC dc, const Rect& rect, EditButton kind, UINT state = 0);

}  // namespace veyra
