/*
 * Works out an item's size and the rectangles of its parts, and tells which part a point lies in.
 * Sizes come from an explicit value or from ItemMetrics, which in turn reads the cell, flow and
 * text width kept here. SetCellRect arranges the parts at once, while a changed size sets m_Dirty
 * and leaves the work to BeginPaint. Painters then store the rectangles of what they draw, and hit
 * tests use these until the next paint.
 */
#include "items/ItemLayout.h"

#include <algorithm>
#include <utility>

#include "items/ItemMetrics.h"
#include "items/KindShapes.h"
#include "items/VeyraItem.h"
#include "platform/Text.h"

namespace veyra {
namespace {

constexpr KindSet kVerticalSubItems{ToolSeparator, kMenuKinds};
constexpr KindSet kNameBeforeTab{kCheckFamily, kListFamily, kPropertyFamily};
constexpr KindSet kShortBodies{kFlatFieldKinds, EditBrowse3D};
constexpr KindSet kDropDownLists{ListItemCombo, ListItemComboEdit, PropertyCombo, PropertyComboEdit, kComboBoxKinds};

constexpr std::wstring_view kShortcutGap = L"       ";
constexpr wchar_t kHiddenMark = L'\1';

// What an item's content has round its body.
constexpr int kShortBodyGap = 3;
constexpr int kTabGap = 2;
// The column value matches the 7 pixels that ItemMetrics adds to the first tab's height. With a
// face of 16 the first is 7 + 16 + 18 = 41 high and the others 34; less 9 + 2 and 2 + 2, each body
// is 30.
constexpr Point kFirstTabGap{7, 9};  // In a row, and in a column.
constexpr int kViewBarGap = 4;
constexpr int kLargeViewBarFoot = 6;

int ClampSize(int pixels) {
    return std::clamp(pixels, 0, kMaxLength);
}

bool HasVerticalOwner(const VeyraItem& item) {
    const Held<ItemOwner> owner = item.Owner();
    return owner && owner->Settings().IsVertical();
}

// A negative indent moves nothing, but lets the item be wider than its cell.
Rect PlaceInColumn(const Rect& cell, int width, int alignment, int indent) {
    // In a cell of 100, an indent of 16 cuts a width of 95 to 84 and shifts it by 16, so it still
    // ends within the cell. An indent of -20 raises the limit to 120.
    const int fitted = std::min(width, cell.Width() - indent), shift = std::max(indent, 0);
    switch (alignment) {
        case alLeftJustify: return cell.TakeLeft(fitted).Offset(shift, 0);
        case alRightJustify: return cell.TakeRight(fitted).Offset(-shift, 0);
        case alCenter:
            return cell.DropLeft(CenteredOffset(cell.Width(), width)).TakeLeft(std::min(width, cell.Width()));
        default: return cell;
    }
}

// Only the height is cut; the width stays the cell's. A TabFlat 23 high in a cell of 30 leaves 7
// pixels free above it.
Rect PlaceInRow(const Rect& cell, int height, VerticalAlignment alignment) {
    const int fitted = std::min(height, cell.Height());
    switch (alignment) {
        case VerticalAlignment::Top: return cell.TakeTop(fitted);
        case VerticalAlignment::Bottom: return cell.TakeBottom(fitted);
        default: return cell.DropTop(CenteredOffset(cell.Height(), height)).TakeTop(fitted);
    }
}

Rect BodyOf(const VeyraItem& item, const ItemMetrics& metrics, const Rect& content) {
    if (item.Is(kShortBodies)) return content.DropRight(kShortBodyGap);
    if (item.Is(kTabKinds)) {
        const Point lead = item.Index() == 1 ? kFirstTabGap : Point{kTabGap, kTabGap};
        return item.Layout().IsVerticalFlow() ? content.Inset({0, lead.y, 0, kTabGap})
                                              : content.Inset({lead.x, 0, kTabGap, 0});
    }
    // Only the header strip is body; a hit on the rest of the content counts as ItemPart::Content.
    if (item.ItemType() == GroupHeaderObject) {
        return metrics.Orientation() == orVertical ? content.TakeTop(metrics.HeaderStrip(true))
                                                   : content.TakeLeft(metrics.HeaderStrip(false));
    }
    const int side = metrics.Orientation() == orHorizontal ? kViewBarGap : 0;
    if (item.Is(kLargeViewBarKinds)) return content.Inset({side, kViewBarGap, side, kLargeViewBarFoot});
    if (item.Is(kSmallViewBarKinds)) return content.Inset(side, kViewBarGap);
    return content;
}

}  // namespace

int ItemLayout::GetHeightPixels() const {
    // A negative height switches the automatic size off in SetHeightPixels, yet fails this test,
    // so the natural height still holds.
    if (m_HeightPx > 0 && !m_AutoHeight) return ClampSize(m_HeightPx);
    const ItemMetrics metrics(m_Item);
    const int height = ClampSize(metrics.NaturalHeight());
    // A list grows with its items; a row cuts them to its own height.
    const bool inRow = !m_CellRect.IsEmpty() && metrics.Orientation() != orVertical;
    return inRow ? std::min(height, m_CellRect.Height()) : height;
}

int ItemLayout::GetWidthPixels() const {
    return m_WidthPx > 0 && !m_AutoWidth ? ClampSize(m_WidthPx) : CalcNaturalWidth();
}

void ItemLayout::SetHeightPixels(int height) {
    if (std::exchange(m_HeightPx, height) == height) return;
    m_AutoHeight = height == 0;
    SizeChanged();
    m_Item.RequestLayout();
}

void ItemLayout::SetWidthPixels(int width) {
    if (std::exchange(m_WidthPx, width) == width) return;
    // Needed although SetAutoWidth does the same: from 50 to 80 the automatic flag is already off,
    // and SetAutoWidth returns at once.
    SizeChanged();
    SetAutoWidth(width == 0);
    m_Item.NotifyChanged();
}

void ItemLayout::SetAutoHeight(bool automatic) {
    if (std::exchange(m_AutoHeight, automatic) == automatic) return;
    SizeChanged();
    m_Item.RequestLayout();
}

void ItemLayout::SetAutoWidth(bool automatic) {
    if (std::exchange(m_AutoWidth, automatic) == automatic) return;
    SizeChanged();
    m_Item.RequestLayout();
}

int ItemLayout::CalcNaturalWidth() const {
    return ClampSize(ItemMetrics(m_Item).NaturalWidth());
}

bool ItemLayout::IsVerticalFlow() const {
    return m_Item.IsSubItem() ? m_Item.Is(kVerticalSubItems) : HasVerticalOwner(m_Item);
}

std::wstring ItemLayout::GetDisplayText() const {
    std::wstring text = m_Item.Caption();
    const size_t tab = text.find(L'\t');
    if (tab == text.npos) {
        if (m_Item.Is(kMenuFamily) && !m_Item.Shortcut().empty()) text.append(kShortcutGap).append(m_Item.Shortcut());
    } else if (m_Item.Is(kNameBeforeTab)) {
        text.erase(tab);
    } else {
        text.append(kShortcutGap);
    }
    // Comes last, since removing the first character sooner would shift the tab position found
    // above.
    if (text.starts_with(kHiddenMark)) text.erase(0, 1);
    return text;
}

int ItemLayout::GetTextWidth() const {
    // Zero doubles as the sign for not measured. Without an owner there is no font, so it stays
    // zero and a later call tries again.
    if (m_TextWidth != 0 || m_Item.Caption().empty()) return m_TextWidth;
    if (const Held<ItemOwner> owner = m_Item.Owner()) {
        // Destructors run in reverse order, so the selection ends before the DC and the font go.
        // GDI wants no font deleted while it is selected.
        const GdiFont font = owner->CreateTextFont();
        const MemoryDC dc(CreateCompatibleDC(nullptr));
        const Selection selected(dc, font);
        m_TextWidth = ClampSize(MeasureTextWidth(dc, GetDisplayText(), m_Item.Fonts().bold, m_Item.Fonts().italic));
    }
    return m_TextWidth;
}

void ItemLayout::SetTextWidth(int width) {
    m_TextWidthDirty = false;
    m_Dirty = true;
    if (std::exchange(m_TextWidth, ClampSize(width)) != width) m_Item.LengthChanged();
}

void ItemLayout::ClearTextWidth() {
    if (std::exchange(m_TextWidth, 0) != 0) m_Item.LengthChanged();
}

void ItemLayout::SetCellRect(const Rect& cell) {
    const auto length = [this] { return HasVerticalOwner(m_Item) ? GetHeightPixels() : GetWidthPixels(); };
    // Some kinds take their size from their cell.
    const bool resized = cell.Extent() != m_CellRect.Extent();
    // Has to be read before the new cell is stored, because natural sizes depend on the cell. In a
    // horizontal owner, a property row of automatic width grows from 100 to 150 with its cell, and
    // LengthChanged must follow.
    const int before = resized ? length() : 0;
    m_CellRect = cell;
    if (resized && length() != before) m_Item.LengthChanged();
    ArrangeItemRects();
}

ItemPart ItemLayout::HitTestItemPart(Point point) {
    const ItemPart part = PartAt(point);
    if (part != ItemPart::None && part != ItemPart::Cell) m_Hit = point;
    return part;
}

// BeginPaint does not clear this rectangle, so the kind test stops one left from an earlier kind
// from being handed out.
Rect ItemLayout::GetDropAnchorRect() const {
    return m_Item.Is(kDropDownLists) ? m_DropAnchorRect : Rect{};
}

void ItemLayout::BeginPaint() {
    m_ArrowHot = m_Item.Traits().opensPopup;
    if (m_Dirty) ArrangeItemRects();
    // Follows the arranging, which gives a box to an indented item whether or not it has children.
    if (!m_Item.HasChildren()) m_PlusMinusRect = {};
    m_EditRect = m_ButtonRect = m_TextRect = {};
}

bool ItemLayout::SetDrawnFontStyle(TextFlags style) {
    // A full row is as wide in any style.
    const TextFlags widening = FlagIf(!m_Item.Traits().fullRow, tfBold | tfItalic);
    // Bits outside the mask are neither compared nor recorded. Bold with underline, new on a full
    // row, stores the underline alone and returns false; on another kind with a caption it stores
    // both and makes the text width stale.
    const TextFlags changes = (style ^ m_DrawnStyle) & (widening | tfUnderline);
    m_DrawnStyle ^= changes;
    if (!(changes & widening) || m_Item.Caption().empty()) return false;
    m_TextWidthDirty = true;
    return true;
}

bool ItemLayout::SetLabelHeight(int height) {
    height = ClampSize(height);
    if (std::exchange(m_TextHeightPx, height) == height) return false;
    m_Item.LengthChanged();
    return true;
}

void ItemLayout::SizeChanged() {
    m_Dirty = true;
    m_Item.LengthChanged();
}

void ItemLayout::ArrangeItemRects() {
    const ItemMetrics metrics(m_Item);
    m_ContentRect = IsVerticalFlow()
                        ? PlaceInColumn(m_CellRect, GetWidthPixels(), m_Item.Alignment(), metrics.IndentWidth())
                        : PlaceInRow(m_CellRect, GetHeightPixels(), m_Item.Traits().verticalAlignment);
    m_BodyRect = BodyOf(m_Item, metrics, m_ContentRect);
    const int step = metrics.IndentStep();
    // The box is the step just left of the content: with a step of 16 and an indent of 2,
    // left-aligned content starts at 32 and the box spans 16 to 32.
    m_PlusMinusRect = m_Item.Indent() != 0 ? m_ContentRect.TakeLeft(step).Offset(-step, 0) : Rect{};
    m_Dirty = false;
}

ItemPart ItemLayout::PartAt(Point point) const {
    const auto hits = [point](const Rect& part) { return !part.IsEmpty() && part.Touches(point); };
    if (!m_CellRect.Touches(point)) return ItemPart::None;
    // Stands before the Enabled test, so the box of a disabled item can still be hit.
    if (hits(m_PlusMinusRect)) return ItemPart::PlusMinus;
    if (m_Item.Enabled()) {
        // Tested before the body, which would otherwise claim the points they have in common.
        if (hits(m_EditRect)) return ItemPart::Edit;
        if (hits(m_ButtonRect)) return ItemPart::Button;
        if (m_BodyRect.Touches(point) || m_Item.Traits().fullRow) return ItemPart::Body;
    }
    return m_ContentRect.Touches(point) ? ItemPart::Content : ItemPart::Cell;
}

}  // namespace veyra
