// A caption with a value beside it: edit boxes, combo boxes, hosted controls, and their likes in a list.
#include <algorithm>
#include <string_view>

#include "items/ItemActions.h"
#include "items/KindShapes.h"
#include "items/VeyraItems.h"
#include "items/painters/ItemPaint.h"
#include "items/painters/Painters.h"
#include "platform/Glyphs.h"

namespace veyra {
namespace {

constexpr KindSet kFlatFrames{kFlatFieldKinds, MiscObject, MiscObjectFlat};
constexpr KindSet kHighAnchors{ListItemComboEdit, EditBrowseFlat, ComboFlat, ComboEditFlat};
constexpr KindSet kBrowseFields{ListItemBrowse, ListItemEditBrowse, EditBrowseFlat, EditBrowse3D};
constexpr KindSet kPictureLenders{ListItemDefault, ListItemFullRow};

constexpr int kCaptionGap = 5;
constexpr int kFrameWidth = 2;
constexpr int kTextMargin = 2;
constexpr int kSwatchWidth = 11;
constexpr int kSwatchRoom = 14;

// A caption that ends in a tab has its value begin at the control's tab position.
bool IsTabbed(const ItemPaint& paint) {
    return paint.item.Caption().ends_with(L'\t');
}

// A flat box shows its frame only while it is in use.
bool IsLit(const ItemPaint& paint) {
    return paint.hot || paint.holdsFocus;
}

// And a list row shows its frame and its button only then.
bool IsOpen(const ItemPaint& paint) {
    return paint.focused || (paint.selected && paint.droppedDown);
}

int ButtonWidth(const ItemPaint& paint) {
    return paint.traits.hasButton ? GetSystemMetrics(SM_CXVSCROLL) : 0;
}

// What a selection covers of the inside of a frame.
Rect SelectionIn(const ItemPaint& paint, const Rect& inside) {
    return inside.Inset(1).DropRight(ButtonWidth(paint));
}

void PaintCaptionBar(const ItemPaint& paint, const Rect& text) {
    if (paint.back == kNoColor) return;
    const Size size{paint.layout.GetCachedTextWidth() + 3, paint.metrics.LineHeight() + 3};
    Rect bar = Rect::At({text.left - 1, RoundHalf(text.top + text.bottom - size.height)}, size);
    if (IsTabbed(paint)) bar.right = std::min(bar.right, paint.owner.GetTabPosPixels() + 1);
    paint.Fill(bar, paint.back);
    paint.FocusRect(bar);
}

void PaintImageAndCaption(const ItemPaint& paint) {
    const bool inList = paint.Is(kListFieldKinds), hasImage = paint.item.HasImage();
    Rect row = paint.content;
    if (IsTabbed(paint)) row.right = paint.owner.GetTabPosPixels();
    // A tall box keeps its caption by its first line.
    const Rect firstLine = row.TakeTop(paint.metrics.BoxFieldHeight());
    if (hasImage) {
        const bool blended = inList && paint.focused && IsBlank(paint.item.Images().selected);
        paint.Image(firstLine.DropLeft(inList ? 2 : 0).TakeLeft(paint.imageSize.width), blended);
    }

    const int lead = (hasImage ? paint.imageSize.width : 0) + kTextMargin;
    const Rect text = (inList ? row.Offset(1, 0) : firstLine).DropLeft(lead).Inset(1, 0);
    if (inList) PaintCaptionBar(paint, text);
    std::wstring_view caption = paint.item.Caption();
    if (IsTabbed(paint)) caption.remove_suffix(1);
    paint.Text(caption, text);
}

// The content from the tab position on, or else without what comes before the value.
Rect AfterCaption(const ItemPaint& paint, int lead) {
    return paint.content.DropLeft(IsTabbed(paint) ? paint.owner.GetTabPosPixels() - paint.content.left : lead);
}

// Gives the area that is left for the value.
Rect PaintCaptionPart(const ItemPaint& paint) {
    if (paint.item.Caption().empty() && !paint.item.HasImage()) return paint.content;
    PaintImageAndCaption(paint);
    const int image = paint.item.HasImage() ? paint.imageSize.width + kTextMargin : 0;
    return AfterCaption(paint, image + paint.layout.GetCachedTextWidth() + kCaptionGap);
}

// Gives the frame's rectangle, whether or not it shows.
Rect PaintFrame(const ItemPaint& paint, const Rect& area) {
    if (paint.Is(kListFieldKinds)) {
        const Rect frame = area.Inset({2, -1, 0, -1});
        if (paint.kind != ListItemLabel && IsOpen(paint)) paint.Edge(frame, EDGE_SUNKEN);
        return frame;
    }
    if (paint.Is(kFlatFrames)) {
        const Rect frame = area.Inset({0, 1, 2, 1});
        if (paint.kind != MiscObject && IsLit(paint)) paint.Edge(frame, paint.pressedEdge);
        return frame;
    }
    const Rect frame = area.Inset({1, 1, 3, 1});
    paint.Edge(frame, EDGE_SUNKEN);
    return frame;
}

void PaintGround(const ItemPaint& paint, const Rect& inside) {
    const OleColor ground = paint.item.Colors().valueBack;
    if (paint.disabled && paint.Is(kFlatFieldKinds)) {
        paint.Fill(inside.Inset(-1), kButtonFace);
        paint.Frame(inside.Inset(-1), paint.valueBack);
    } else if (paint.Is(kListFieldKinds)) {
        if (paint.kind != ListItemLabel && paint.focused) paint.Fill(inside, ground);
    } else if (paint.kind != MiscObject) {
        paint.Fill(inside, ground);
        if (paint.focused && !paint.droppedDown) paint.Fill(SelectionIn(paint, inside), paint.valueBack);
    }
}

void PaintFlatButton(const ItemPaint& paint, const Rect& button) {
    DrawEditButton(paint.dc, button, paint.Is(kBrowseFields) ? EditButton::FlatBrowse : EditButton::FlatCombo);
    if (paint.droppedDown) {
        paint.Frame(button, kButtonFace);
        paint.Edge(button, paint.pressedEdge);
    } else if (IsLit(paint)) {
        paint.Frame(button.DropLeft(-1), kButtonFace);
        paint.Edge(button, paint.hotEdge);
    } else {
        paint.Frame(button, paint.disabled ? kButtonFace : paint.item.Colors().valueBack);
    }
}

// The whole value opens a list; of a browse row, only the button does.
void PaintButton(const ItemPaint& paint, const Rect& inside) {
    const Rect button = inside.TakeRight(std::min(ButtonWidth(paint), inside.Width()));
    const bool inList = paint.Is(kListFieldKinds), browses = paint.Is(kBrowseFields);
    if (inList && paint.kind != ListItemComboEdit && !IsOpen(paint)) return;
    paint.layout.SetButtonRect(inList && browses ? button : inside);

    if (paint.Is(kFlatFieldKinds)) return PaintFlatButton(paint, button.DropLeft(2));
    if (inList && !(paint.selected && (paint.active || paint.droppedDown))) return;
    DrawEditButton(paint.dc, button, browses ? EditButton::Browse : EditButton::Combo,
                   paint.ButtonState() | (paint.disabled ? DFCS_INACTIVE : 0));
}

void PaintValueText(const ItemPaint& paint, const Rect& inside) {
    const std::wstring& value = paint.item.Value();
    const OleColor color = paint.item.Colors().valueFore;
    if (paint.traits.hasButton) {
        const int button = paint.selected || !paint.Is(kListFieldKinds) ? ButtonWidth(paint) : 0;
        paint.Value(value, inside.Inset({kTextMargin, 0, button, 0}), color);
    } else {
        paint.Value(value, inside.Inset(kTextMargin, 0), color, paint.EditFlags() | tfGrayDisabled);
    }
}

void PaintEditableValue(const ItemPaint& paint, const Rect& inside) {
    const Rect edit = inside.Inset({kTextMargin, 1, kTextMargin + ButtonWidth(paint), 0});
    if (paint.focused || !paint.disabled) paint.layout.SetEditRect(edit);
    if (paint.focused) {
        paint.ShowEdit(edit);
    } else {
        PaintValueText(paint, inside);
    }
}

// The image or the colour of the list's entry that the value names. Gives what remains for the text.
Rect PaintEntryPicture(const ItemPaint& paint, const Rect& rect) {
    const int position = FindSubItemByCaption(paint.item, paint.item.Value());
    if (position == 0) return rect;
    const VeyraItem* entry = paint.item.SubItems().At(position);
    if (entry->ItemType() == ColorListItem) {
        paint.Swatch(rect.TakeLeft(kSwatchWidth).Inset({0, 1, 0, 2}), ColorOf(entry->Value()));
        return rect.DropLeft(kSwatchRoom);
    }
    const Variant image = entry->Images().normal;
    if (!entry->Is(kPictureLenders) || IsBlank(image)) return rect;
    const Size box{paint.imageSize.width + 2, paint.imageSize.height};
    paint.owner.DrawListImage(paint.dc, Rect::At(rect.TopLeft(), box), image, ImageLook::Normal);
    return rect.DropLeft(box.width);
}

void PaintChosenValue(const ItemPaint& paint, const Rect& inside) {
    const bool highlighted = paint.focused && !paint.droppedDown;
    if (highlighted) {
        paint.Fill(SelectionIn(paint, inside), paint.valueBack);
        paint.FocusRect(SelectionIn(paint, inside));
    }
    const Rect text = PaintEntryPicture(paint, inside.Inset(kTextMargin, 0).DropRight(ButtonWidth(paint)));
    paint.Value(paint.item.Value(), text, highlighted ? paint.valueFore : paint.item.Colors().valueFore);
}

// Without a frame, a hosted control takes all that the caption leaves.
Rect UnframedPlace(const ItemPaint& paint) {
    const int image = paint.item.HasImage() ? paint.imageSize.width : 0;
    if (paint.item.Caption().empty()) return paint.content.DropLeft(image);
    return AfterCaption(paint, image + paint.layout.GetCachedTextWidth() + kCaptionGap).Inset({1, 1, 0, 0});
}

void PaintValue(const ItemPaint& paint, const Rect& inside) {
    switch (paint.kind) {
        case MiscObject: return paint.PlaceHostedControl(UnframedPlace(paint));
        case MiscObjectFlat: return paint.PlaceHostedControl(inside.Inset({kTextMargin, 1, 0, 0}));
        case ListItemLabel:
        case ListItemBrowse: return PaintValueText(paint, inside);
        default: return paint.traits.listOnly ? PaintChosenValue(paint, inside) : PaintEditableValue(paint, inside);
    }
}

}  // namespace

void PaintField(ItemPaint& paint) {
    const Rect frame = PaintFrame(paint, PaintCaptionPart(paint));
    paint.layout.SetDropAnchorRect(frame.DropTop(paint.Is(kHighAnchors) ? -1 : 0));
    const Rect inside = frame.Inset(kFrameWidth);
    PaintGround(paint, inside);
    if (paint.traits.hasButton) PaintButton(paint, inside);
    // A flat button is narrower, which leaves the value a pixel more.
    PaintValue(paint, inside.Extend(paint.traits.hasButton && paint.Is(kFlatFieldKinds) ? 1 : 0, 0));
}

}  // namespace veyra
