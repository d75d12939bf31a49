// The rows of a property grid: the name up to the control's tab position, and the value beyond it.
#include <array>
#include <cwchar>
#include <string>

#include "items/painters/ItemPaint.h"
#include "items/painters/Painters.h"
#include "platform/Glyphs.h"

namespace veyra {
namespace {

constexpr KindSet kComboProperties{PropertyCombo, PropertyComboEdit};

constexpr OleColor kGridColor = kButtonFace;
constexpr int kTextMargin = 2;
constexpr int kSwatchWidth = 12;
constexpr int kSwatchRoom = 16;

// A group leaves a column for its expand box, which lines it up with its indented rows. Gives the row without it.
Rect ArrangeRow(const ItemPaint& paint) {
    Rect row = paint.content;
    if (paint.kind == PropertyGroup) {
        const int column = paint.metrics.IndentStep();
        if (paint.item.HasChildren()) paint.layout.SetPlusMinusRect(row.TakeLeft(column));
        row = row.DropLeft(column);
    } else if (paint.item.Indent() == 0) {
        row = row.DropLeft(-1);  // Puts the left grid line out of sight.
    }
    paint.layout.SetContentRect(row);
    return row;
}

void PaintName(const ItemPaint& paint, const Rect& name) {
    paint.Fill(name, paint.back);
    const Rect text = paint.LeadingImage(name.DropLeft(1), 0).Inset({kTextMargin - 1, 0, kTextMargin, 0});
    paint.Text(paint.layout.GetDisplayText(), text);
}

void PaintGrid(const ItemPaint& paint, const Rect& row, int split) {
    const Stroke grid(paint.dc, kGridColor);
    grid.Draw({{split, row.top}, {split, row.bottom}});
    grid.Draw({row.TopLeft(), {row.left, row.bottom - 1}, {row.right, row.bottom - 1}});
}

// Square, and covering the grid line above it.
void PaintButton(const ItemPaint& paint, const Rect& row) {
    const Rect button = row.TakeRight(row.Height() + 1).DropTop(-1);
    paint.layout.SetButtonRect(button);
    DrawEditButton(paint.dc, button, paint.Is(kComboProperties) ? EditButton::Combo : EditButton::Browse,
                   paint.ButtonState());
}

// As a script writes it.
std::wstring ColorConstant(OleColor color) {
    std::array<wchar_t, sizeof "&H00000000&"> text{};
    std::swprintf(text.data(), text.size(), L"&H%08X&", static_cast<unsigned>(color));
    return text.data();
}

void PaintColorValue(const ItemPaint& paint, const Rect& value) {
    const std::optional<OleColor> color = ColorOf(paint.item.Value());
    if (color) paint.Value(ColorConstant(*color), value.DropLeft(kSwatchRoom), paint.item.Colors().valueFore);
    paint.Swatch(value.TakeLeft(kSwatchWidth).Inset({0, 1, 0, 2}), color);
}

void PaintEditableValue(const ItemPaint& paint, const Rect& value, bool hasButton) {
    const auto placeEdit = [&](int buttonWidth) {
        const Rect edit = value.Inset({kTextMargin, 1, hasButton ? buttonWidth : 0, 1});
        paint.layout.SetEditRect(edit);
        return edit;
    };
    if (paint.focused && !paint.disabled) {
        paint.Fill(value.Offset(1, 0).Extend(3, -1), paint.valueBack);
        paint.ShowEdit(placeEdit(value.Height()));
        return;
    }
    Rect text = value.Inset({kTextMargin, 0, 1, 0});
    if (!paint.traits.multiLine) text = text.TakeTop(paint.metrics.LineHeight() + 2);
    paint.Value(paint.item.Value(), text, paint.item.Colors().valueFore, paint.EditFlags());
    if (!paint.disabled) placeEdit(text.Height());
}

void PaintValue(const ItemPaint& paint, const Rect& value, bool hasButton) {
    if (paint.Is(kEditPropertyKinds)) return PaintEditableValue(paint, value, hasButton);
    if (paint.kind == PropertyColor) return PaintColorValue(paint, value);
    if (paint.kind == PropertyObject) return paint.PlaceHostedControl(value.Inset({1, 0, 0, 1}));
    DrawItemText(paint.dc, paint.item.Value(), value.DropLeft(kTextMargin), paint.item.Colors().valueFore, paint.style);
}

bool ShowsButton(const ItemPaint& paint) {
    if (!paint.selected || (paint.disabled && paint.Is(kEditPropertyKinds))) return false;
    return paint.traits.hasButton || paint.kind == PropertyColor;
}

}  // namespace

void PaintPropertyRow(ItemPaint& paint) {
    const Rect row = ArrangeRow(paint);
    const int split = paint.owner.GetTabPosPixels();
    const Rect name = row.TakeLeft(split - row.left), value = row.DropLeft(name.Width());
    PaintName(paint, name);
    PaintGrid(paint, row, split);

    paint.layout.SetDropAnchorRect(value);
    paint.Fill(value.Inset({1, 0, 0, 1}), paint.valueBack);
    const bool hasButton = ShowsButton(paint);
    PaintValue(paint, value.Inset(kTextMargin, 0), hasButton);
    if (hasButton) PaintButton(paint, row);
}

}  // namespace veyra
