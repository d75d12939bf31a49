// Flat tabs. The selected one lies over the line that runs along the strip.
#include "items/painters/ItemPaint.h"
#include "items/painters/Painters.h"

namespace veyra {
namespace {

constexpr int kImageRoom = 22;  // These two are beyond the width of an image.
constexpr int kTextLead = 16;

// The line is at the right or the bottom; for an inverted tab, at the left or the top.
Rect BorderLine(const ItemPaint& paint) {
    if (paint.kind == TabFlatInvert) return paint.vertical ? paint.content.TakeLeft(1) : paint.content.TakeTop(1);
    return paint.vertical ? paint.content.TakeRight(1) : paint.content.TakeBottom(1);
}

// A pixel more on the side of the line, which puts that side of the frame beyond it.
Rect SelectedTab(const ItemPaint& paint, const Rect& body) {
    if (paint.kind == TabFlatInvert) return paint.vertical ? body.DropLeft(-1) : body.DropTop(-1);
    return paint.vertical ? body.Extend(1, 0) : body.Extend(0, 1);
}

}  // namespace

void PaintTab(ItemPaint& paint) {
    const OleColor border = paint.owner.Settings().borderColor;
    const Rect body = paint.layout.GetBodyRect();
    if (paint.item.Checked()) {
        const Rect tab = SelectedTab(paint, body);
        paint.Fill(BorderLine(paint), border);
        paint.Fill(tab, paint.back);
        paint.Frame(tab, border);
    } else {
        paint.Fill(body, paint.back);
        paint.Fill(BorderLine(paint), border);
    }
    paint.Image(body.TakeLeft(paint.imageSize.width + kImageRoom));
    paint.Caption(body.DropLeft(paint.imageSize.width + kTextLead), tfGrayDisabled);
}

}  // namespace veyra
