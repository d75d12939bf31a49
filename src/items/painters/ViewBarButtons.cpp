// Side-bar buttons: only the image is framed.
#include "items/painters/ItemPaint.h"
#include "items/painters/Painters.h"

namespace veyra {
namespace {

constexpr int kBoxPadding = 4;
constexpr int kBoxTop = 4;
constexpr int kCaptionGap = 2;

Size BoxSize(const ItemPaint& paint) {
    return {paint.imageSize.width + kBoxPadding, paint.imageSize.height + kBoxPadding};
}

void PaintImageBox(const ItemPaint& paint, const Rect& box) {
    if (paint.item.Checked() || paint.pressed) {
        paint.Edge(box, paint.pressedEdge);
    } else if (paint.hot) {
        paint.Edge(box, paint.hotEdge);
    }
    if (paint.item.HasImage()) paint.Image(box);
}

Rect WithRoomForEmboss(const ItemPaint& paint, const Rect& text) {
    return text.Extend(paint.disabled ? 1 : 0, 0);
}

}  // namespace

void PaintLargeViewBarButton(ItemPaint& paint) {
    paint.Fill(paint.cell, paint.back);
    const Size size = BoxSize(paint);
    const Point corner = paint.content.TopLeft() + Point{CenteredOffset(paint.content.Width(), size.width), kBoxTop};
    PaintImageBox(paint, Rect::At(corner, size));

    Rect text = paint.content.DropTop(kBoxTop + size.height + kCaptionGap).TakeTop(paint.metrics.CaptionHeight() + 2);
    const int width = paint.layout.GetCachedTextWidth();
    if (text.Width() > width) text = text.DropLeft(RoundHalf(text.Width() - width)).TakeLeft(width);
    paint.Caption(WithRoomForEmboss(paint, text));
}

void PaintSmallViewBarButton(ItemPaint& paint) {
    paint.Fill(paint.cell, paint.back);
    Rect rest = paint.layout.GetBodyRect();
    if (paint.item.HasImage()) {
        const int width = BoxSize(paint).width;
        PaintImageBox(paint, rest.TakeLeft(width));
        rest = rest.DropLeft(width + kCaptionGap);
    }
    paint.Caption(WithRoomForEmboss(paint, rest), tfEllipsis);
}

}  // namespace veyra
