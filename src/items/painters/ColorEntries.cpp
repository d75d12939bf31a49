// Entries that show their value as a colour.
#include "items/painters/ItemPaint.h"
#include "items/painters/Painters.h"

namespace veyra {
namespace {

constexpr Size kSwatch{11, 12};
constexpr int kSwatchRoom = 14;
constexpr int kSwatchButtonWidth = 24;
constexpr int kSwatchButtonRoom = 28;

// In the system's colours, whatever the item's own are.
void PaintSelection(ItemPaint& paint) {
    if (!paint.selected) return;
    paint.Fill(paint.content, kHighlight);
    paint.fore = kHighlightText;
}

}  // namespace

void PaintColorListItem(ItemPaint& paint) {
    paint.Fill(paint.cell, paint.back);
    PaintSelection(paint);
    paint.FocusRect(paint.content);
    paint.Swatch(paint.content.DropLeft(1).TakeLeft(kSwatch.width).CenterBox(kSwatch), ColorOf(paint.item.Value()));
    paint.Caption(paint.content.DropLeft(kSwatchRoom));
}

void PaintColorButton(ItemPaint& paint) {
    paint.Fill(paint.content, paint.back);
    PaintSelection(paint);

    const Rect button = paint.content.TakeLeft(kSwatchButtonWidth), well = button.Inset(4);
    paint.Edge(button, EDGE_RAISED, BF_RECT | BF_MIDDLE);
    paint.Edge(well, EDGE_ETCHED);
    paint.Fill(well.Inset(2), ColorOf(paint.item.Value()).value_or(kNoColor));

    paint.FocusRect(paint.content.DropLeft(kSwatchButtonWidth).Inset(2));
    paint.Caption(paint.content.DropLeft(kSwatchButtonRoom));
}

}  // namespace veyra
