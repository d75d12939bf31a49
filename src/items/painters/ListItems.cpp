// The plain rows of a list or an outline.
#include "items/painters/ItemPaint.h"
#include "items/painters/Painters.h"

namespace veyra {
namespace {

constexpr int kImageLead = 2;
constexpr int kTextLead = 3;

}  // namespace

void PaintListItem(ItemPaint& paint) {
    const bool imageShown = paint.item.IsImageShown(), fullRow = paint.traits.fullRow;
    const Rect text = paint.ListBar(paint.content.DropLeft((imageShown ? paint.imageSize.width : 0) + kTextLead));
    const Rect bar = fullRow ? paint.cell : text;
    paint.Fill(bar, paint.back);
    paint.FocusRect(bar);
    paint.Label(paint.layout.GetDisplayText(), text.DropLeft(1));

    if (!imageShown) return;
    // Outside the bar, the image needs a sign of selection of its own.
    const bool blended = !fullRow && paint.selected && paint.image != paint.item.Images().selected;
    paint.Image(paint.content.DropLeft(kImageLead).TakeLeft(paint.imageSize.width), blended);
}

}  // namespace veyra
