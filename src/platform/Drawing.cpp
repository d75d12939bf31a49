#include "platform/Drawing.h"

#include <algorithm>

#include "platform/Text.h"
#include "runtime/Numbers.h"

namespace veyra {
namespace {

constexpr int kGapMargin = 9;   // The least that a frame keeps of its top line on either side of a caption.
constexpr int kGapPadding = 2;  // Between that line and the caption.

bool IsSystemColor(OleColor color) {
    return color < kBlend;
}

int SystemIndex(OleColor color) {
    return color - SystemColor(0);
}

COLORREF MakeColor(int red, int green, int blue) {
    COLORREF color = RGB(red, green, blue);
    OleTranslateColor(color, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), &color);
    return color;
}

COLORREF Mean(COLORREF a, COLORREF b) {
    return MakeColor(RoundHalf(GetRValue(a) + GetRValue(b)), RoundHalf(GetGValue(a) + GetGValue(b)),
                     RoundHalf(GetBValue(a) + GetBValue(b)));
}

void Fill(HDC dc, const RECT& rect, HBRUSH brush) {
    if (brush) FillRect(dc, &rect, brush);
}

// The stretch of a frame's top that stays open.
Rect OpeningFor(HDC dc, const Rect& frame, const FrameGap& gap) {
    const int width = MeasureText(dc, gap.caption, gap.flags).width;
    const Rect room = frame.Inset(kGapMargin, 0);
    Rect text = gap.alignment == alRightJustify ? room.TakeRight(width) : room.TakeLeft(width);
    if (gap.alignment == alCenter) text = text.Offset(FloorHalf(room.Width() - width), 0);
    text.left = std::max(text.left, room.left);
    text.right = std::min(text.right, room.right);
    return text.Inset(-kGapPadding, 0);
}

}  // namespace

COLORREF TranslateColor(OleColor color) {
    if (color >= 0) return color;
    if (IsSystemColor(color)) return GetSysColor(SystemIndex(color));
    return color == kBlend ? Mean(GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNHIGHLIGHT)) : kBlack;
}

Rect VisiblePart(HDC dc, const Rect& rect) {
    RECT box;
    // A metafile has no clip box.
    return rect.Intersect(GetClipBox(dc, &box) == ERROR ? kMeasureBounds : Rect::From(box));
}

Stroke::Stroke(HDC dc, OleColor color)
    : m_DC(dc), m_Pen(CreatePen(PS_SOLID, 1, TranslateColor(color))), m_Selected(dc, m_Pen) {}

void Stroke::Draw(std::initializer_list<POINT> points) const {
    Polyline(m_DC, points.begin(), static_cast<int>(points.size()));
}

void FillRectColor(HDC dc, const Rect& rect, OleColor color) {
    if (rect.IsEmpty() || color == kNoColor) return;
    if (IsSystemColor(color)) {
        Fill(dc, rect, GetSysColorBrush(SystemIndex(color)));
    } else {
        Fill(dc, rect, Brush(CreateSolidBrush(TranslateColor(color))));
    }
}

void FillRectDithered(HDC dc, const Rect& rect, OleColor color) {
    const Rect area = VisiblePart(dc, rect);
    if (area.IsEmpty() || color == kNoColor) return;
    const Stroke stroke(dc, color);
    // A diagonal is the pixels that share x - y. Every second one is drawn, the corner's among them.
    const int lowest = area.left - (area.bottom - 1);
    const int first = lowest + ((lowest - (rect.left - rect.top)) & 1);
    for (int diagonal = first; diagonal < area.right - area.top; diagonal += 2) {
        const int left = std::max(area.left, area.top + diagonal);
        const int right = std::min(area.right, area.bottom + diagonal);
        stroke.Draw({{left, left - diagonal}, {right, right - diagonal}});
    }
}

void DrawLine(HDC dc, Point from, Point to, OleColor color) {
    if (color != kNoColor) Stroke(dc, color).Draw({from, to});
}

void DrawDottedLine(HDC dc, Point from, Point to, OleColor color) {
    if (color == kNoColor) return;
    const bool vertical = from.x == to.x;
    const Rect line = VisiblePart(dc, {from.x, from.y, to.x + 1, (vertical ? to.y : from.y) + 1});
    const COLORREF ink = TranslateColor(color);
    const Point step = vertical ? Point{0, 1} : Point{1, 0};
    for (Point dot = line.TopLeft(); line.Contains(dot); dot = dot + step) {
        if ((dot.x + dot.y) & 1) SetPixelV(dc, dot.x, dot.y, ink);
    }
}

void DrawRectangle(HDC dc, const Rect& rect, OleColor color) {
    if (rect.IsEmpty()) return;
    const Stroke stroke(dc, color);
    Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
}

void DrawEdgeRect(HDC dc, const Rect& rect, UINT edge, UINT flags) {
    RECT bounds = rect;
    if (!rect.IsEmpty()) DrawEdge(dc, &bounds, edge, flags);
}

void DrawFocusFrame(HDC dc, const Rect& rect) {
    const RECT bounds = rect;
    if (!rect.IsEmpty()) DrawFocusRect(dc, &bounds);
}

void DrawControlFrame(HDC dc, const Rect& rect, UINT type, UINT state) {
    RECT bounds = rect;
    DrawFrameControl(dc, &bounds, type, state);
}

void DrawBitmap(HDC dc, const Rect& rect, HBITMAP bitmap) {
    const MemoryDC source(CreateCompatibleDC(dc));
    const Selection selected(source, bitmap);
    BitBlt(dc, rect.left, rect.top, rect.Width() + 1, rect.Height() + 1, source, 0, 0, SRCCOPY);
}

void DrawGroupFrame(HDC dc, const Rect& rect, const FrameColors& colors, int sides, const FrameGap& gap) {
    if (rect.IsEmpty()) return;
    // A side that is drawn takes one pixel off the ends of the outer lines that meet it, and two off the inner ones.
    const auto drawn = [sides](int side) { return (sides & side) ? 1 : 0; };
    const Margins corner{drawn(edLeft), 0, drawn(edRight), drawn(edBottom)};
    const Rect outer = rect.Inset(corner), inner = outer.Inset(corner);
    const auto column = [&](int x, int bottom, OleColor color) { DrawLine(dc, {x, rect.top}, {x, bottom}, color); };
    const auto row = [&](int y, int left, int right, OleColor color) { DrawLine(dc, {left, y}, {right, y}, color); };
    const auto top = [&](int outerLeft, int innerLeft, int outerRight, int innerRight) {
        row(rect.top, outerLeft, outerRight, colors.outerTopLeft);
        row(rect.top + 1, innerLeft, innerRight, colors.innerTopLeft);
    };

    if (sides & edRight) {
        column(rect.right - 1, rect.bottom, colors.outerBottomRight);
        column(rect.right - 2, rect.bottom, colors.innerBottomRight);
    }
    if (sides & edBottom) {
        row(rect.bottom - 1, rect.left, rect.right, colors.outerBottomRight);
        row(rect.bottom - 2, rect.left, outer.right, colors.innerBottomRight);
    }
    if (sides & edLeft) {
        column(rect.left, outer.bottom, colors.outerTopLeft);
        column(rect.left + 1, inner.bottom, colors.innerTopLeft);
    }
    if (!(sides & edTop)) return;
    if (gap.caption.empty()) {
        top(outer.left, inner.left, outer.right, inner.right);
    } else {
        const Rect opening = OpeningFor(dc, rect, gap);
        top(outer.left, inner.left, opening.left, opening.left);
        top(opening.right, opening.right, outer.right, inner.right);
    }
}

}  // namespace veyra
