// Check boxes and option buttons: as on a form, as list entries, or as full rows.
#include <algorithm>

#include "items/painters/ItemPaint.h"
#include "items/painters/Painters.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

constexpr KindSet kFlatChoices{CheckFlat,  CheckListItemFlat,  CheckFlatFullRow,
                               OptionFlat, OptionListItemFlat, OptionFlatFullRow};

constexpr int kGap = 2;
constexpr int kListLead = 3;
constexpr int kFullRowLead = 2;
constexpr double kUndecided = 2;

UINT GlyphState(const ItemPaint& paint) {
    UINT state = paint.Is(kOptionKinds) ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK;
    if (paint.disabled) state |= DFCS_INACTIVE;
    if (Val(paint.item.Value()) == kUndecided) state |= DFCS_BUTTON3STATE;
    if (paint.item.Checked()) state |= DFCS_CHECKED;
    if (paint.pressed) state |= DFCS_PUSHED;
    if (paint.Is(kFlatChoices)) state |= DFCS_FLAT;
    return state;
}

void PaintGlyph(const ItemPaint& paint, const Rect& row) {
    const Rect box = row.TakeLeft(kChoiceGlyph.width).CenterBox(kChoiceGlyph);
    const Rect glyph = paint.traits.fullRow ? box.Offset(kFullRowLead, 0) : box.Offset(0, 1);
    DrawControlFrame(paint.dc, glyph, DFC_BUTTON, GlyphState(paint));
}

// As on a form, this one shows whatever the control's setting.
void PaintFocus(const ItemPaint& paint, const Rect& text) {
    const Rect line = paint.TextLine(text, 3).DropLeft(-1);
    const int width = std::min(line.Width(), paint.layout.GetTextWidth() + 2);
    DrawFocusFrame(paint.dc, paint.traits.fullRow ? paint.cell : line.TakeLeft(width));
}

}  // namespace

void PaintChoice(ItemPaint& paint) {
    const bool inList = paint.traits.listCheck;
    if (paint.traits.fullRow) paint.Fill(paint.cell, paint.back);
    const Rect row = paint.content.DropLeft(inList ? kListLead : 0);
    PaintGlyph(paint, row);

    Rect text = paint.LeadingImage(row.DropLeft(kChoiceGlyph.width + kGap), kGap);
    if (!inList || !paint.item.IsImageShown()) text = text.DropLeft(kGap);
    if (inList) text = paint.ListBar(text);

    bool focusShown = false;
    if (inList && paint.selected) {
        const Rect bar = text.DropLeft(-1);
        paint.Fill(bar, paint.back);
        focusShown = paint.FocusRect(bar);
    }
    paint.Label(paint.layout.GetDisplayText(), text);
    if (paint.focused && !focusShown) PaintFocus(paint, text);
}

}  // namespace veyra
