// Text on its own: the label that wraps, and the link.
#include "items/painters/ItemPaint.h"
#include "items/painters/Painters.h"

namespace veyra {
namespace {

constexpr int kImageGap = 2;

// The same image in every state. Gives what remains for the text.
Rect PaintLabelImage(const ItemPaint& paint) {
    const Variant image = paint.item.Images().normal;
    paint.owner.DrawListImage(paint.dc, Rect::At(paint.content.TopLeft(), paint.imageSize), image,
                              paint.item.Enabled() ? ImageLook::Normal : ImageLook::Greyed);
    return paint.content.DropLeft(paint.imageSize.width + kImageGap);
}

}  // namespace

void PaintLabel(ItemPaint& paint) {
    const Rect text = paint.item.HasImage() ? PaintLabelImage(paint) : paint.content;
    paint.layout.SetContentRect(text);
    if (paint.item.Caption().empty()) return;
    paint.Caption(text, tfMultiLine);
    const int height = MeasureTextHeight(paint.dc, paint.item.Caption(), text, paint.style);
    if (paint.layout.SetLabelHeight(height)) paint.metricsChanged = true;
}

void PaintLink(ItemPaint& paint) {
    paint.Caption(paint.content);
}

}  // namespace veyra
