#include "items/painters/ItemPaint.h"

#include <cmath>
#include <string>

#include "runtime/Error.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

constexpr int kTallestSmallLine = 15;
constexpr TextFlags kOtherFlows = tfRight | tfVertical90 | tfMultiLine;

void ReplaceIfSet(OleColor& color, OleColor replacement) {
    if (replacement != kNoColor) color = replacement;
}

bool LookAlike(OleColor a, OleColor b) {
    return TranslateColor(a) == TranslateColor(b);
}

}  // namespace

ItemPaint::ItemPaint(VeyraItem& paintedItem, ItemOwner& itemOwner, HDC target, ItemState state)
    : item(paintedItem),
      owner(itemOwner),
      layout(item.Layout()),
      dc(target),
      kind(item.ItemType()),
      traits(item.Traits()),
      metrics(item),
      cell(layout.GetCellRect()),
      content(layout.GetContentRect()),
      imageSize(metrics.ImageSize()),
      droppedDown(item.IsDroppedDown()),
      hot(state.hot || droppedDown),
      pressed(state.pressed || droppedDown),
      active(state.active),
      selected(state.selected || item.IsPressedLook()),
      holdsFocus(selected && state.focused),
      focused(holdsFocus && active),
      disabled(!owner.Settings().enabled || !item.Enabled()),
      vertical(layout.IsVerticalFlow()),
      extendedOnly(item.Visibility() != viVisible) {
    ChooseImage();
    ChooseStyle();
    ChooseColors();
    ChooseEdges();
}

void ItemPaint::ChooseImage() {
    const ItemImages& images = item.Images();
    const Variant* chosen = &images.normal;
    if (disabled) {
        chosen = &images.disabled;
    } else if (hot || item.Checked()) {
        chosen = &images.hot;
    }
    if (selected && !IsBlank(images.selected) && (focused || traits.plainValue)) chosen = &images.selected;
    image = IsBlank(*chosen) || *chosen == Variant(0) ? images.normal : *chosen;
}

void ItemPaint::ChooseStyle() {
    style = FontStyleOf(item, hot, selected);
    metricsChanged = layout.SetDrawnFontStyle(style);
    if (metricsChanged) owner.InvalidateItems(false);
    style |= FlagIf(disabled, tfEmbossed) | FlagIf(item.Caption().find(L'\n') == std::wstring::npos, tfEllipsis);
}

void ItemPaint::ChooseColors() {
    const ItemColors& colors = item.Colors();
    if (colors.fore == kNoColor) item.StoreForeColor(owner.Settings().foreColor);
    back = colors.back;
    fore = colors.fore;
    valueBack = colors.valueBack;
    valueFore = colors.valueFore;
    if (selected) {
        ReplaceIfSet(back, colors.selectedBack);
        ReplaceIfSet(fore, colors.selectedFore);
        ReplaceIfSet(valueBack, colors.valueSelectedBack);
        ReplaceIfSet(valueFore, colors.valueSelectedFore);
    }
    if (hot && (!selected || traits.hotOverSelected)) {
        ReplaceIfSet(back, colors.hotBack);
        ReplaceIfSet(fore, colors.hotFore);
    }
    // As a menu bar does in a window that is not the active one.
    if (traits.toolArrow && !active && (fore == kMenuText || fore == kButtonText)) fore = kButtonShadow;
}

// The usual edges would vanish on a ground of the shadow's own colour.
void ItemPaint::ChooseEdges() {
    if (!LookAlike(owner.Settings().backColor, kButtonShadow) || LookAlike(item.Colors().hotAreaBack, kButtonFace))
        return;
    pressedEdge = BDR_SUNKENINNER;
    hotEdge = BDR_RAISEDOUTER;
}

Rect ItemPaint::TextLine(const Rect& rect, int margin) const {
    const int line = metrics.LineHeight();
    return rect.DropTop(FloorHalf(rect.Height() - line) - 1).TakeTop(line + margin);
}

Rect ItemPaint::ListBar(const Rect& rect) const {
    return metrics.LineHeight() > kTallestSmallLine ? TextLine(rect, 2) : rect;
}

void ItemPaint::Swatch(const Rect& rect, std::optional<OleColor> color) const {
    Fill(rect, color.value_or(kNoColor));
    Frame(rect, kBlack);
}

bool ItemPaint::FocusRect(const Rect& rect) const {
    if (!focused || !owner.Settings().showFocusRect) return false;
    DrawFocusFrame(dc, rect);
    return true;
}

void ItemPaint::Image(const Rect& box, bool blended) const {
    const bool greyed = disabled && image != item.Images().disabled;
    const ImageLook look = blended ? ImageLook::Blended : ImageLook::Normal;
    owner.DrawListImage(dc, box, image, greyed ? ImageLook::Greyed : look);
}

Rect ItemPaint::LeadingImage(const Rect& rect, int gap) const {
    if (!item.IsImageShown()) return rect;
    Image(rect.TakeLeft(imageSize.width));
    return rect.DropLeft(imageSize.width + gap);
}

bool ItemPaint::Text(std::wstring_view text, const Rect& rect, TextFlags flags) const {
    // Where the rectangle was cut to the caption, the emboss must not cost the caption its last letters.
    const bool tight = (style & tfEmbossed) && rect.Width() == layout.GetCachedTextWidth() && !(flags & kOtherFlows);
    return DrawItemText(dc, text, rect.Extend(tight ? 1 : 0, 0), fore, style | flags);
}

void ItemPaint::Label(std::wstring_view text, const Rect& rect, TextFlags flags) const {
    if (!Text(text, rect, flags)) layout.SetTextRect(rect);
}

void ItemPaint::Value(std::wstring_view text, const Rect& rect, OleColor color, TextFlags flags) const {
    DrawItemText(dc, text, rect, color, style | flags | tfNoPrefix | tfCutNoEllipsis);
}

TextFlags ItemPaint::EditFlags() const {
    return FlagIf(traits.password, tfPassword) | FlagIf(traits.rightAlign, tfRight) |
           FlagIf(traits.multiLine, tfMultiLine);
}

void ItemPaint::ShowEdit(const Rect& rect) const {
    Guarded([&] { owner.ShowEditWindow(item, rect); });
}

void ItemPaint::PlaceHostedControl(const Rect& rect) const {
    // The name is copied, since the host may change the value meanwhile.
    if (item.HasHostedControl()) Guarded([&] { owner.PlaceHostedControl(std::wstring(item.Value()), rect); });
}

std::optional<OleColor> ColorOf(std::wstring_view value) {
    const double number = Val(value);
    const OleColor color = Round(number);
    return std::abs(color - number) < 1 ? std::optional(color) : std::nullopt;
}

bool IsBlank(const Variant& image) {
    return image.IsEmpty() || (image.IsText() && View(image.bstrVal).empty());
}

}  // namespace veyra
