/*
 * Computes an item's natural height and width from its kind, the font's line height, the owner's
 * image size, the caption and the cell. The constructor reads image size, cell size and flow once,
 * so an object answers for that moment, and ItemLayout makes a new one whenever it measures or
 * arranges. Both natural sizes check single kinds first, then sets of kinds, and give 0 when
 * nothing matches.
 */
#include "items/ItemMetrics.h"

#include <algorithm>
#include <cstdint>

#include "items/KindShapes.h"
#include "items/VeyraItem.h"

namespace veyra {
namespace {

constexpr int kSmallToolImage = 14;  // Up to this size a button without a caption shrinks to its image.
constexpr Size kToolButton{23, 22};
constexpr int kInnerArrowWidth = 7;
constexpr Size kSeparator{6, 8};
constexpr int kMenuSeparatorInset = 24;
constexpr Size kPlaceholder{100, 24};
constexpr int kSizeGripWidth = 15;
constexpr int kPanelProgressWidth = 115;
constexpr Size kProgressBar{110, 18};
constexpr int kColorSwatchRoom = 16;
constexpr int kColorButtonRoom = 26;
constexpr int kFieldValueWidth = 100;
constexpr int kTabPadding = 18;
constexpr int kTabClearance = 7;  // Before the first tab, and between every tab and the far side of the strip.

// The heights that these keep however small the font and the images are.
constexpr int kLeastMenuRow = 19;
constexpr int kLeastChoiceRow = 17;
constexpr int kLeastPropertyRow = 16;
constexpr int kLeastBoxField = 19;
constexpr int kLeastHeaderStrip = 18;
constexpr int kLeastTabFace = 16;

}  // namespace

// The image size is the owner's, not the item's, so it can be above zero for an item without an
// image; sums that must leave it out test the item first. m_Image reads m_Owner, which has to be
// initialised before it.
ItemMetrics::ItemMetrics(const VeyraItem& item)
    : m_Item(item),
      m_Owner(item.Owner()),
      m_Image(m_Owner ? m_Owner->GetImageSize() : Size{}),
      m_Cell(item.Layout().GetCellRect().Extent()),
      m_Vertical(item.Layout().IsVerticalFlow()) {}

int ItemMetrics::NaturalHeight() const {
    const int line = LineHeight();
    // In a row such a kind fills the cell's height; its own height counts when items are stacked.
    const auto alongFlow = [this](int height) { return m_Vertical ? height : m_Cell.height; };
    switch (m_Item.ItemType()) {
        case ToolPlaceholder: return alongFlow(kPlaceholder.height);
        case Progress:
        case ProgressSmooth: return FitImage(kProgressBar.height, 2);
        case ColorListItem: return line + 3;
        case ColorOLE: return std::max(line + 3, kColorButtonRoom);
        case ListItemDefault: return ListRowHeight(2, 0);
        case ListItemFullRow: return ListRowHeight(2, 2);
        // The wrapped height stored by SetLabelHeight; until one is stored, the result is 2.
        case MiscLabel: return m_Item.Layout().GetLabelHeight() + 2;
        case MiscInternetURL: return line;
        case MiscSpringPlacerHolder: return m_Cell.height;
        case GroupHeaderObject: return alongFlow(HeaderStrip(true));
    }
    if (m_Item.Is(kToolBesideKinds)) return ToolButtonHeight();
    // With an image of 16 and a line of 13 this is 41, or 24 without a caption.
    if (m_Item.Is(kToolBelowKinds)) return m_Image.height + (HasCaption() ? line + 12 : 8);
    if (m_Item.Is(kSeparatorKinds)) return alongFlow(std::max(HasCaption() ? line + 2 : 0, kSeparator.height));
    if (m_Item.Is(kMenuRowKinds)) return std::max({line + 4, m_Image.height + 3, kLeastMenuRow});
    if (m_Item.Is(kPanelKinds)) return alongFlow(PanelHeight());
    // Of the 16, BodyOf in ItemLayout takes 4 above and 6 below the body; the other 6 stay inside
    // it.
    if (m_Item.Is(kLargeViewBarKinds)) return m_Image.height + (HasCaption() ? CaptionHeight() : 0) + 16;
    if (m_Item.Is(kSmallViewBarKinds)) return std::max(m_Image.height, HasCaption() ? CaptionHeight() : 0) + 12;
    if (m_Item.Is(kChoiceKinds) || m_Item.ItemType() == GroupToolbox)
        return FitImage(std::max(line + 2, kLeastChoiceRow), 2);
    if (m_Item.Is(kListFieldKinds)) return ListRowHeight(4, 0);
    if (m_Item.Is(kBoxFieldKinds)) return BoxFieldHeight();
    if (m_Item.Is(kPropertyKinds)) return FitImage(std::max(line + 2, kLeastPropertyRow), 1);
    if (m_Item.Is(kTabKinds)) return TabHeight();
    return 0;
}

int ItemMetrics::NaturalWidth() const {
    // These kinds take the width that the control has measured; the others ask for one when there is none.
    const int text = m_Item.Layout().GetCachedTextWidth();
    const auto alongFlow = [this](int width) { return m_Vertical ? m_Cell.width : width; };
    const auto fullRow = [this](int width) { return std::max(width, m_Cell.width); };
    switch (m_Item.ItemType()) {
        case ToolSeparator:
        case MenuSeparatorBar: return alongFlow(kSeparator.width);
        case ToolPlaceholder: return alongFlow(kPlaceholder.width);
        case MenuSeparator: return m_Cell.width - kMenuSeparatorInset;
        case PanelProgress:
        case PanelProgressSmooth: return kPanelProgressWidth + ImageWidth(1) + CaptionWidth(2);
        case PanelSizeGripPlaceHolder: return kSizeGripWidth;
        case Progress:
        case ProgressSmooth: return kProgressBar.width + ImageWidth(1) + CaptionWidth(2);
        case ColorListItem: return fullRow(text + kColorSwatchRoom);
        case ColorOLE: return fullRow(text + kColorButtonRoom);
        case ListItemDefault: return ImageWidth(2) + CaptionWidth(0) + 4;
        case ListItemFullRow: return fullRow(text + (m_Item.HasImage() ? m_Image.width + 6 : 4));
        case MiscLabel:
        case GroupToolbox: return m_Cell.width;
        case MiscInternetURL: return text;
        case GroupHeaderObject: return alongFlow(HeaderStrip(false));
    }
    if (m_Item.Is(kToolBesideKinds)) return ToolButtonWidth() + ToolArrowWidth();
    if (m_Item.Is(kToolBelowKinds)) return alongFlow(std::max(CaptionWidth(0), m_Image.width) + 8) + ToolArrowWidth();
    // The image width counts even for a row without an image, so rows with equal text come out
    // equally wide.
    if (m_Item.Is(kMenuRowKinds)) return m_Item.Layout().GetTextWidth() + m_Image.width + 16;
    if (m_Item.Is(kTextPanelKinds)) return ImageWidth(2) + CaptionWidth(0) + 6;
    // The 8 makes room for the side gaps of 4 + 4 that BodyOf takes off in horizontal orientation.
    if (m_Item.Is(kLargeViewBarKinds) || m_Item.Is(kSmallViewBarKinds)) return ViewBarWidth() + (m_Vertical ? 0 : 8);
    if (m_Item.Is(kChoiceKinds)) return ChoiceWidth();
    if (m_Item.Is(kFieldKinds)) return m_Vertical ? fullRow(text + kFieldValueWidth) : text + kFieldValueWidth;
    if (m_Item.Is(kPropertyKinds)) return m_Cell.width;
    if (m_Item.Is(kTabKinds)) return TabWidth();
    return 0;
}

int ItemMetrics::IndentWidth() const {
    // The product is made in 64 bits, since a large indent could overflow an int before the clamp
    // acts.
    return ClampLength(std::int64_t{m_Item.Indent()} * IndentStep());
}

int ItemMetrics::CaptionHeight() const {
    return ClampLength(std::int64_t{m_Item.CaptionLines()} * LineHeight());
}

int ItemMetrics::BoxFieldHeight() const {
    return FitImage(std::max(LineHeight() + 8, kLeastBoxField), 2);
}

int ItemMetrics::ToolImageWidth() const {
    // Image widths of 14, 16 and 24 give 18, 23 and 31: up to 14 the button hugs the image, above
    // that 23 is the least.
    return m_Image.width <= kSmallToolImage ? m_Image.width + 4 : std::max(kToolButton.width, m_Image.width + 7);
}

// The flag picks the image side that counts for the strip's thickness. BodyOf asks for the same
// value, so the item's size and its body agree.
int ItemMetrics::HeaderStrip(bool vertical) const {
    const int image = vertical ? m_Image.height : m_Image.width;
    return std::max(std::max(LineHeight(), m_Item.HasImage() ? image : 0) + 4, kLeastHeaderStrip);
}

int ItemMetrics::ToolButtonHeight() const {
    // An image of 14 gives 18 and one of 16 gives 22, as the least height is dropped for small
    // images.
    if (!HasCaption()) return std::max(m_Image.height + 4, m_Image.height <= kSmallToolImage ? 0 : kToolButton.height);
    // The owner's image height counts even when the item has no image: with a line of 13 and
    // images of 16, both cases come to 22.
    return std::max({LineHeight() + 6, m_Image.height + 6, m_Item.HasImage() ? kToolButton.height : 0});
}

int ItemMetrics::PanelHeight() const {
    return FitImage(std::max(LineHeight(), m_Item.HasImage() ? 12 : 14), 0) + 4;
}

// Even, so that the dots of the tree lines fall alike in every row.
int ItemMetrics::ListRowHeight(int textMargin, int imageMargin) const {
    const int height = FitImage(std::max(LineHeight() + textMargin, m_Item.HasImage() ? 12 : 10), imageMargin);
    // Adds 1 to an odd height: a line of 13 with a margin of 2 makes 15, so the row is 16.
    return height + (height & 1);
}

int ItemMetrics::TabHeight() const {
    // The 7 pixels stay free above a TabFlat and below a TabFlatInvert, by their vertical
    // alignment in the cell.
    if (!m_Vertical) return m_Cell.height - kTabClearance;
    return FirstTabLead() + std::max({kLeastTabFace, m_Image.height, CaptionHeight()}) + kTabPadding;
}

int ItemMetrics::ToolButtonWidth() const {
    if (!HasCaption()) return ToolImageWidth();
    return m_Item.IsImageShown() ? std::max(kToolButton.width, m_Image.width + 7) + CaptionWidth(2) : CaptionWidth(10);
}

int ItemMetrics::ToolArrowWidth() const {
    if (m_Item.Is(kSplitButtonKinds)) return kSplitArrowWidth;
    return m_Item.Is(kInnerArrowKinds) ? kInnerArrowWidth : 0;
}

int ItemMetrics::ViewBarWidth() const {
    const int box = m_Image.width + 4;
    // Large kinds stack image and text, so the wider one counts: image 32 and text 50 give 50.
    // Small ones add them up: image 16 and text 50 give 20 + 52 = 72.
    if (m_Item.Is(kLargeViewBarKinds)) return std::max(box, CaptionWidth(0));
    return (m_Item.HasImage() ? box : 0) + CaptionWidth(2);
}

int ItemMetrics::ChoiceWidth() const {
    const int width = kChoiceGlyph.width + ImageWidth(2) + CaptionWidth(0);
    // The gaps come to 9 either way: ImageWidth brings 2 along with a shown image, and 7 follow
    // here.
    if (m_Item.Traits().listCheck) return width + (m_Item.IsImageShown() ? 7 : 9);
    return width + (m_Item.Traits().fullRow ? 4 : 6);
}

int ItemMetrics::TabWidth() const {
    if (m_Vertical) return m_Cell.width - kTabClearance;
    return FirstTabLead() + ImageWidth(8) + CaptionWidth(4) + kTabPadding;
}

bool ItemMetrics::HasCaption() const {
    return !m_Item.Caption().empty();
}

int ItemMetrics::FitImage(int height, int margin) const {
    return m_Item.HasImage() ? std::max(height, m_Image.height + margin) : height;
}

int ItemMetrics::ImageWidth(int gap) const {
    return m_Item.IsImageShown() ? m_Image.width + gap : 0;
}

int ItemMetrics::CaptionWidth(int gap) const {
    // GetTextWidth measures when no width is cached, so asking for a size can cost GDI work.
    return HasCaption() ? m_Item.Layout().GetTextWidth() + gap : 0;
}

int ItemMetrics::FirstTabLead() const {
    return m_Item.Index() == 1 ? kTabClearance : 0;
}

}  // namespace veyra
