// A function for each shape of item.
#pragma once

namespace veyra {

struct ItemPaint;

void PaintToolButton(ItemPaint& paint);
void PaintSeparator(ItemPaint& paint);
void PaintMenuRow(ItemPaint& paint);
void PaintLargeViewBarButton(ItemPaint& paint);
void PaintSmallViewBarButton(ItemPaint& paint);
void PaintPanel(ItemPaint& paint);
void PaintProgress(ItemPaint& paint);
void PaintChoice(ItemPaint& paint);
void PaintColorListItem(ItemPaint& paint);
void PaintColorButton(ItemPaint& paint);
void PaintListItem(ItemPaint& paint);
void PaintField(ItemPaint& paint);
void PaintPropertyRow(ItemPaint& paint);
void PaintTab(ItemPaint& paint);
void PaintToolboxHeader(ItemPaint& paint);
void PaintObjectHeader(ItemPaint& paint);
void PaintLabel(ItemPaint& paint);
void PaintLink(ItemPaint& paint);

}  // namespace veyra
