#include "platform/ScrollBarPainter.h"

#include "platform/Drawing.h"
#include "platform/Glyphs.h"

namespace veyra {
namespace {

struct Arrow {
    Rect rect;
    Direction direction;
    bool enabled;
    bool hot;
    bool pressed;
};

void DrawSystemArrow(HDC dc, const Arrow& arrow, UINT restingState, UINT pressedState) {
    const UINT state = (arrow.pressed ? pressedState : restingState) | (arrow.enabled ? 0 : DFCS_INACTIVE);
    DrawControlFrame(dc, arrow.rect, DFC_SCROLL, static_cast<UINT>(arrow.direction) | state);
}

void DrawDimmedArrow(HDC dc, const Arrow& arrow) {
    FillRectColor(dc, arrow.rect, kButtonFace);
    DrawRectangle(dc, arrow.rect, kButtonHighlight);
    DrawArrowGlyph(dc, arrow.rect, kButtonShadow, arrow.direction);
}

// Flat, and raised under the mouse.
void DrawTrackingFace(HDC dc, const Rect& rect, bool hot) {
    FillRectColor(dc, rect, kButtonFace);
    if (hot) {
        DrawEdgeRect(dc, rect, BDR_RAISEDINNER);
    } else {
        DrawRectangle(dc, rect, kButtonShadow);
    }
}

void DrawTrackingArrow(HDC dc, const Arrow& arrow) {
    if (!arrow.enabled || arrow.pressed) return DrawDimmedArrow(dc, arrow);
    DrawTrackingFace(dc, arrow.rect, arrow.hot);
    DrawArrowGlyph(dc, arrow.rect, kButtonText, arrow.direction);
}

void DrawInvertingArrow(HDC dc, const Arrow& arrow) {
    if (!arrow.enabled) return DrawDimmedArrow(dc, arrow);
    const OleColor resting = arrow.hot ? kButtonShadow : kButtonFace;
    FillRectColor(dc, arrow.rect, arrow.pressed ? kBlack : resting);
    DrawArrowGlyph(dc, arrow.rect, arrow.pressed || arrow.hot ? kWhite : kButtonText, arrow.direction);
    DrawRectangle(dc, arrow.rect, kButtonShadow);
}

// An edge or a frame in the face's colour covers the outline that the system gives a flat arrow.
void DrawFlatPagerArrow(HDC dc, const Arrow& arrow, bool sunken) {
    DrawSystemArrow(dc, arrow, DFCS_FLAT, DFCS_FLAT | DFCS_PUSHED);
    if (sunken || arrow.hot) {
        DrawEdgeRect(dc, arrow.rect, sunken ? BDR_SUNKENOUTER : BDR_RAISEDINNER);
    } else {
        DrawRectangle(dc, arrow.rect, kButtonFace);
    }
}

void DrawArrow(HDC dc, const Arrow& arrow, int style) {
    if (arrow.rect.IsEmpty()) return;
    switch (style) {
        case sbFlatTrack3D: return DrawTrackingArrow(dc, arrow);
        case sbFlatInvert: return DrawInvertingArrow(dc, arrow);
        case sbButton3DOnly: return DrawSystemArrow(dc, arrow, 0, DFCS_PUSHED);
        case sbPagerFlat: return DrawFlatPagerArrow(dc, arrow, arrow.pressed);
        case sbPagerAuto: return DrawFlatPagerArrow(dc, arrow, arrow.hot);
        default: return DrawSystemArrow(dc, arrow, 0, DFCS_PUSHED | DFCS_FLAT);
    }
}

// A channel in the colour of the thumb would hide it, so it is dithered instead.
void DrawTrack(HDC dc, const Rect& rect) {
    const COLORREF channel = TranslateColor(kScrollChannel);
    if (channel != TranslateColor(kButtonFace)) return FillRectColor(dc, rect, kScrollChannel);
    FillRectColor(dc, rect, channel == TranslateColor(kWindowBack) ? kWhite : kWindowBack);
    FillRectDithered(dc, rect, kScrollChannel);
}

void InvertPage(HDC dc, RECT rect) {
    if (!IsRectEmpty(&rect)) InvertRect(dc, &rect);
}

void DrawThumb(HDC dc, const Rect& rect, int style, bool hot) {
    if (rect.IsEmpty()) return;
    if (style == sbNormal) return DrawControlFrame(dc, rect, DFC_BUTTON, DFCS_BUTTONPUSH);
    if (style == sbFlatTrack3D) return DrawTrackingFace(dc, rect, hot);
    FillRectColor(dc, rect, hot ? kButtonShadow : kButtonFace);
    DrawRectangle(dc, rect, kButtonShadow);
}

}  // namespace

void DrawScrollParts(HDC dc, Point corner, const ScrollParts& parts, const ScrollBarLook& look) {
    const Selection framesOnly(dc, GetStockObject(HOLLOW_BRUSH));
    const auto drawArrow = [&](ScrollPart part, const Rect& rect, Direction direction, bool enabled) {
        DrawArrow(dc, {rect.Offset(corner), direction, enabled, look.hot == part, look.pressed.Has(part)}, look.style);
    };
    drawArrow(ScrollPart::FirstArrow, parts.firstArrow, look.vertical ? Direction::Up : Direction::Left,
              look.enabled.first);
    drawArrow(ScrollPart::SecondArrow, parts.secondArrow, look.vertical ? Direction::Down : Direction::Right,
              look.enabled.second);

    DrawTrack(dc, parts.track.Offset(corner));
    if (look.pressed.Has(ScrollPart::PageBefore)) InvertPage(dc, parts.pageBefore.Offset(corner));
    if (look.pressed.Has(ScrollPart::PageAfter)) InvertPage(dc, parts.pageAfter.Offset(corner));
    DrawThumb(dc, parts.thumb.Offset(corner), look.style, look.hot == ScrollPart::Thumb);
}

}  // namespace veyra
