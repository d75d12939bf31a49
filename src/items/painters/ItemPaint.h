// What one paint of one item works with, settled before anything is drawn, and the strokes that the painters share.
#pragma once

#include <optional>
#include <string_view>

#include "items/ItemMetrics.h"
#include "items/ItemPainter.h"
#include "items/VeyraItem.h"
#include "platform/Drawing.h"
#include "platform/Text.h"

namespace veyra {

struct ItemPaint {
    // Notes the font style in the item, which may leave its text width stale.
    ItemPaint(VeyraItem& paintedItem, ItemOwner& itemOwner, HDC target, ItemState state);

    bool Is(const KindSet& kinds) const { return kinds.Contains(kind); }
    // A line of text with a margin, in the middle of a rectangle's height.
    Rect TextLine(const Rect& rect, int margin) const;
    // The bar that marks a selected list row: its full height, unless the font is large.
    Rect ListBar(const Rect& rect) const;

    void Fill(const Rect& rect, OleColor color) const { FillRectColor(dc, rect, color); }
    void Frame(const Rect& rect, OleColor color) const { DrawRectangle(dc, rect, color); }
    void Edge(const Rect& rect, UINT edge, UINT sides = BF_RECT) const { DrawEdgeRect(dc, rect, edge, sides); }
    // A box of colour in a black frame.
    void Swatch(const Rect& rect, std::optional<OleColor> color) const;
    // Only for the focused look, and only if the control shows such rectangles. True when drawn.
    bool FocusRect(const Rect& rect) const;

    // Centred in the box. Greyed rather than blended when the item is disabled and has no image for that.
    void Image(const Rect& box, bool blended = false) const;
    // The image, if it is shown, at the left of a rectangle. Gives what remains beyond it and the gap.
    Rect LeadingImage(const Rect& rect, int gap) const;

    // In the item's colour and style.
    bool Text(std::wstring_view text, const Rect& rect, TextFlags flags = 0) const;
    // The same, and a shortened text leaves its rectangle for the tooltip that shows it whole.
    void Label(std::wstring_view text, const Rect& rect, TextFlags flags = 0) const;
    void Caption(const Rect& rect, TextFlags flags = 0) const { Label(item.Caption(), rect, flags); }
    // A value is data: "&" marks nothing in it, and it gets no ellipsis.
    void Value(std::wstring_view text, const Rect& rect, OleColor color, TextFlags flags = 0) const;
    // The flags that show the value as its in-place edit would.
    TextFlags EditFlags() const;
    // The DFCS_ state of the button beside a value.
    UINT ButtonState() const { return droppedDown ? DFCS_PUSHED | DFCS_FLAT : 0; }

    // These run code of the host.
    void ShowEdit(const Rect& rect) const;
    void PlaceHostedControl(const Rect& rect) const;

    VeyraItem& item;
    ItemOwner& owner;
    ItemLayout& layout;
    const HDC dc;
    const int kind;
    const ItemTraits traits;
    const ItemMetrics metrics;
    const Rect cell;
    const Rect content;
    const Size imageSize;

    const bool droppedDown;
    const bool hot;
    const bool pressed;
    const bool active;        // The window is.
    const bool selected;      // Or checked, or expanded, where the kind shows that alike.
    const bool holdsFocus;    // Selected in a control that has the focus,
    const bool focused;       // and its window is active too.
    const bool disabled;      // The item or its control.
    const bool vertical;      // The flow is.
    const bool extendedOnly;  // Shown only in the extended mode, on a lighter ground.

    Variant image;
    TextFlags style = 0;
    OleColor back = kNoColor;
    OleColor fore = kNoColor;
    OleColor valueBack = kNoColor;
    OleColor valueFore = kNoColor;
    UINT pressedEdge = BDR_SUNKENOUTER;
    UINT hotEdge = BDR_RAISEDINNER;

    // The item has to be measured and painted again.
    bool metricsChanged = false;

private:
    void ChooseImage();
    void ChooseStyle();
    void ChooseColors();
    void ChooseEdges();
};

// The colour that a value names. Nothing for a number that is too large for one.
std::optional<OleColor> ColorOf(std::wstring_view value);

// Empty or an empty text.
bool IsBlank(const Variant& image);

}  // namespace veyra
