// Toolbar buttons, with the caption beside the image or below it.
#include "items/KindShapes.h"
#include "items/painters/ItemPaint.h"
#include "items/painters/Painters.h"
#include "platform/Glyphs.h"

namespace veyra {
namespace {

constexpr int kInnerArrowRoom = 14;
constexpr int kArrowBesideImage = 8;
constexpr int kTextMargin = 5;
constexpr int kRowPadding = 8;  // What the image and the caption below it each get beyond their own height.

// What is pressed in gives way by a pixel.
Rect Sunk(const Rect& rect, bool down) {
    return down ? rect.Offset(1, 1) : rect;
}

void PaintSplitArrow(const ItemPaint& paint) {
    const Rect button = paint.content.TakeRight(kSplitArrowWidth);
    paint.layout.SetButtonRect(button);
    const bool down = paint.hot && paint.pressed;
    if (paint.hot) paint.Edge(button, down ? paint.pressedEdge : paint.hotEdge);

    const Rect arrow = Sunk(button, down);
    if (down && !paint.droppedDown && !arrow.Contains(paint.layout.GetHitPoint())) paint.layout.ClearArrowHot();
    DrawSmallDropArrow(paint.dc, arrow, paint.active && !paint.disabled ? kBlack : kButtonShadow);
}

void PaintInnerArrow(const ItemPaint& paint, bool down) {
    const Rect arrow =
        paint.Is(kToolBelowKinds)
            ? paint.content.DropLeft(paint.imageSize.width + 4).TakeTop(paint.imageSize.height + kRowPadding)
            : paint.content.TakeRight(kInnerArrowRoom);
    DrawSmallDropArrow(paint.dc, Sunk(arrow, down), paint.fore);
}

void PaintCheckedFace(const ItemPaint& paint, const Rect& face) {
    if (paint.hot || paint.back != kNoColor) {
        paint.Fill(face, paint.back);
    } else {
        FillRectDithered(paint.dc, face, kButtonHighlight);
    }
    paint.Edge(face, paint.pressedEdge);
}

// How far in the image and the caption begin when they are centred in an explicit width.
int CenteringLead(const ItemPaint& paint) {
    if (paint.layout.GetAutoWidth()) return 0;
    const int used = paint.metrics.ToolImageWidth() + kTextMargin + paint.layout.GetCachedTextWidth();
    return (paint.layout.GetWidthPixels() - used) / 2;
}

// Within the whole button: unlike the caption, the image takes no notice of a split button's arrow.
Rect ImageBox(const ItemPaint& paint) {
    const Rect& button = paint.content;
    if (paint.Is(kToolBelowKinds)) {
        const int arrow = paint.Is(kInnerArrowKinds) ? kArrowBesideImage : 0;
        return button.TakeTop(paint.imageSize.height + kRowPadding).DropRight(arrow);
    }
    const int width = paint.metrics.ToolImageWidth();
    switch (paint.item.Alignment()) {
        case alLeftJustify: return button.TakeLeft(width);
        case alRightJustify: return button.TakeRight(width);
        case alCenter:
            if (!paint.layout.GetAutoWidth() && paint.item.Caption().empty()) return button;
            return button.DropLeft(CenteringLead(paint)).TakeLeft(width);
        default: return button;
    }
}

void PaintCaption(const ItemPaint& paint, const Rect& face, bool sunkText) {
    const auto write = [&](const Rect& rect, TextFlags flags = 0) {
        paint.Text(paint.item.Caption(), Sunk(rect, sunkText), flags | tfVCenter);
    };
    if (paint.Is(kToolBelowKinds)) return write(face.TakeBottom(paint.metrics.LineHeight() + kRowPadding), tfCenter);

    const bool imageShown = paint.item.IsImageShown();
    const int margin = (imageShown ? paint.imageSize.width : 0) + kTextMargin;
    switch (paint.item.Alignment()) {
        case alLeftJustify: return write(face.DropLeft(margin));
        case alRightJustify: return write(face.DropRight(margin), tfRight);
        case alCenter: return imageShown ? write(face.DropLeft(CenteringLead(paint) + margin)) : write(face, tfCenter);
        default: return write(face);
    }
}

}  // namespace

void PaintToolButton(ItemPaint& paint) {
    const bool checked = paint.item.Checked(), split = paint.Is(kSplitButtonKinds);
    if (!checked) paint.Fill(paint.content, paint.back);
    if (split) PaintSplitArrow(paint);

    const Rect face = paint.content.DropRight(split ? kSplitArrowWidth : 0);
    const bool onArrow = split && paint.layout.IsArrowHot();
    const bool down = checked || (paint.pressed && !onArrow);
    if (checked) {
        PaintCheckedFace(paint, face);
    } else if (paint.hot) {
        paint.Edge(face, down ? paint.pressedEdge : paint.hotEdge);
    }

    if (paint.Is(kInnerArrowKinds)) PaintInnerArrow(paint, down);
    if (paint.item.IsImageShown()) paint.Image(Sunk(ImageBox(paint), down));
    PaintCaption(paint, face, down && !onArrow);
}

}  // namespace veyra
