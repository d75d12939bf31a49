// Fills, lines and frames in OLE colours. Each leaves the device context as it found it.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/TextFlags.h"
#include "runtime/Color.h"
#include "runtime/Geometry.h"
#include "runtime/Handles.h"

namespace veyra {

// Black for kNoColor and for anything else that names no colour.
COLORREF TranslateColor(OleColor color);

// What the clip box leaves of a rectangle: the bound for anything drawn piece by piece.
Rect VisiblePart(HDC dc, const Rect& rect);

// A pen one pixel wide, selected for a scope.
class Stroke {
public:
    Stroke(HDC dc, OleColor color);
    // Joins the points, leaving out the last pixel.
    void Draw(std::initializer_list<POINT> points) const;

private:
    HDC m_DC;
    Pen m_Pen;
    Selection m_Selected;
};

// These draw nothing for kNoColor.
void FillRectColor(HDC dc, const Rect& rect, OleColor color);
// Every second pixel, starting with the top-left one.
void FillRectDithered(HDC dc, const Rect& rect, OleColor color);
// Without the end point.
void DrawLine(HDC dc, Point from, Point to, OleColor color);
// Downwards or else to the right, end point included. The dots are the pixels whose x + y is odd, so lines join up.
void DrawDottedLine(HDC dc, Point from, Point to, OleColor color);

// Fills the inside with the brush of the device context, which is hollow while the control paints.
void DrawRectangle(HDC dc, const Rect& rect, OleColor color);
void DrawEdgeRect(HDC dc, const Rect& rect, UINT edge, UINT flags = BF_RECT);
void DrawFocusFrame(HDC dc, const Rect& rect);
// DrawFrameControl, with its DFC_ type and DFCS_ state.
void DrawControlFrame(HDC dc, const Rect& rect, UINT type, UINT state);
// The right and bottom edges are inclusive here.
void DrawBitmap(HDC dc, const Rect& rect, HBITMAP bitmap);

// The four lines of a frame two pixels thick; kNoColor leaves one out.
struct FrameColors {
    OleColor outerTopLeft = kNoColor;
    OleColor innerTopLeft = kNoColor;
    OleColor innerBottomRight = kNoColor;
    OleColor outerBottomRight = kNoColor;
};
inline constexpr FrameColors kEtchedFrame{kButtonShadow, kButtonHighlight, kButtonShadow, kButtonHighlight};
inline constexpr FrameColors kRaisedFrame{kButtonHighlight, kButtonLight, kButtonShadow, kDarkShadow};

// The text for which the top of a frame leaves room.
struct FrameGap {
    std::wstring_view caption;
    int alignment = alLeftJustify;
    TextFlags flags = 0;
};

// The sides are a set of EdgeConstants. The caption itself is not drawn.
void DrawGroupFrame(HDC dc, const Rect& rect, const FrameColors& colors, int sides, const FrameGap& gap = {});

}  // namespace veyra
