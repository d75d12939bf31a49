#include "platform/Glyphs.h"

#include <algorithm>
#include <cstdint>

#include "platform/Drawing.h"
#include "runtime/Numbers.h"

namespace veyra {
namespace {

constexpr Size kDownChevron{5, 8};
constexpr Size kRightChevron{8, 5};
constexpr Size kPlusMinusBox{9, 9};
constexpr Size kBrowseDot{2, 2};

Point Middle(const Rect& rect) {
    return {FloorHalf(rect.left + rect.right), FloorHalf(rect.top + rect.bottom)};
}

// The odd number next to 0.63 of the side less 3.6; the lower one on a tie.
int ArrowBase(int side) {
    const std::int64_t hundredths = std::int64_t{63} * side - 360;
    if (hundredths < 0) return 0;
    const int whole = static_cast<int>(hundredths / 100);
    return hundredths % 200 == 0 ? whole - 1 : whole | 1;
}

// Rows that narrow from the base to a tip of one pixel, each a step further on.
void DrawTriangle(HDC dc, OleColor color, Point baseStart, int base, Point step) {
    const Stroke stroke(dc, color);
    const Point along = step.x == 0 ? Point{1, 0} : Point{0, 1};
    Point start = baseStart;
    for (int length = base; length > 0; length -= 2) {
        stroke.Draw({start, start + Point{along.x * length, along.y * length}});
        start = start + along + step;
    }
}

void DrawBrowseDots(HDC dc, const Rect& button) {
    const Rect first = Rect::At({Middle(button).x - 4, button.bottom - 6}, kBrowseDot);
    for (const int shift : {0, 3, 6}) DrawRectangle(dc, first.Offset(shift, 0), kButtonText);
}

void DrawBrowseButton(HDC dc, const Rect& rect, bool framed, bool pushed) {
    FillRectColor(dc, rect, kButtonFace);
    if (framed && pushed) {
        DrawRectangle(dc, rect, kButtonShadow);
        DrawBrowseDots(dc, rect.Offset(1, 1));
        return;
    }
    if (framed) DrawEdgeRect(dc, rect, EDGE_RAISED);
    DrawBrowseDots(dc, rect);
}

}  // namespace

void DrawArrowGlyph(HDC dc, const Rect& rect, OleColor color, Direction direction) {
    if (rect.IsEmpty()) return;
    const int side = std::min(rect.Width(), rect.Height());
    const Point square = rect.CenterBox({side, side}).TopLeft();
    const int base = ArrowBase(side), rows = FloorHalf(base + 1);
    const int across = FloorHalf(side - base), along = FloorHalf(side - rows);
    const auto triangle = [&](Point start, Point step) { DrawTriangle(dc, color, square + start, base, step); };
    switch (direction) {
        case Direction::Up: return triangle({across, along + rows - 1}, {0, -1});
        case Direction::Down: return triangle({across, along + 1}, {0, 1});
        case Direction::Left: return triangle({along + rows - 2, across}, {-1, 0});
        case Direction::Right: return triangle({along, across}, {1, 0});
    }
}

void DrawSmallDropArrow(HDC dc, const Rect& rect, OleColor color) {
    DrawTriangle(dc, color, Middle(rect) - Point{2, 1}, 5, {0, 1});
}

void DrawChevron(HDC dc, const Rect& rect, Direction direction, OleColor color) {
    if (rect.IsEmpty()) return;
    const Stroke stroke(dc, color == kNoColor ? kMenuText : color);
    const bool right = direction == Direction::Right;
    const auto [x, y] = rect.CenterBox(right ? kRightChevron : kDownChevron).TopLeft();
    for (const int d : {0, 1, 4, 5}) {
        if (right) {
            stroke.Draw({{x + d, y}, {x + d + 2, y + 2}, {x + d - 1, y + 5}});
        } else {
            stroke.Draw({{x, y + d}, {x + 2, y + d + 2}, {x + 5, y + d - 1}});
        }
    }
}

void DrawCheckGlyph(HDC dc, const Rect& rect, bool enabled) {
    if (rect.IsEmpty()) return;
    const Point corner{rect.left, Middle(rect).y - 9};
    const auto at = [corner](int x, int y) { return corner + Point{x, y}; };
    Stroke(dc, enabled ? kButtonText : kButtonShadow)
        .Draw({at(6, 9), at(8, 11), at(12, 7), at(12, 8), at(8, 12), at(5, 9)});
    if (enabled) {
        Stroke(dc, kButtonShadow).Draw({at(6, 8), at(8, 10), at(13, 5)});
        Stroke(dc, kButtonHighlight).Draw({at(5, 9), at(5, 10), at(8, 13), at(13, 8), at(13, 6)});
    } else {
        DrawLine(dc, at(9, 12), at(14, 7), kButtonHighlight);
        DrawLine(dc, at(9, 13), at(14, 8), kButtonHighlight);
    }
}

void DrawPlusMinusBox(HDC dc, const Rect& rect, bool plus, int style) {
    const int span = rect.left + rect.right;
    const Point middle{RoundHalf(span) + (span & 1), RoundHalf(rect.top + rect.bottom)};
    const Rect box = Rect::At(middle - Point{4, 4}, kPlusMinusBox);
    if (style == pmButtonFlat) {
        FillRectColor(dc, box, kWindowBack);
        DrawRectangle(dc, box, kButtonShadow);
    } else if (style == pmButton3D) {
        DrawControlFrame(dc, box.Inset(-1), DFC_BUTTON, DFCS_BUTTONPUSH);
    }
    const Stroke sign(dc, kWindowText);
    sign.Draw({middle - Point{2, 0}, middle + Point{3, 0}});
    if (plus) sign.Draw({middle - Point{0, 2}, middle + Point{0, 3}});
}

void DrawEditButton(HDC dc, const Rect& rect, EditButton kind, UINT state) {
    if (rect.Width() <= 0) return;
    switch (kind) {
        case EditButton::Browse:
        case EditButton::FlatBrowse: return DrawBrowseButton(dc, rect, kind == EditButton::Browse, state & DFCS_PUSHED);
        case EditButton::Combo: return DrawControlFrame(dc, rect, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | state);
        case EditButton::FlatCombo: return DrawEditButton(dc, rect, EditButton::Combo, state | DFCS_FLAT);
    }
}

}  // namespace veyra
