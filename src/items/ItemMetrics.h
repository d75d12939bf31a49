// The size that an item would like, from its kind, its texts and the metrics of its control.
#pragma once

#include "items/ItemKinds.h"
#include "items/ItemOwner.h"

namespace veyra {

inline constexpr int kSplitArrowWidth = 13;
inline constexpr Size kChoiceGlyph{13, 13};

// Lives for one calculation. Without a control, its metrics read 0.
class ItemMetrics {
public:
    explicit ItemMetrics(const VeyraItem& item);

    // Either may be negative or beyond kMaxLength.
    int NaturalHeight() const;
    int NaturalWidth() const;

    int Orientation() const { return m_Owner ? m_Owner->Settings().orientation : 0; }
    Size ImageSize() const { return m_Image; }
    int LineHeight() const { return m_Owner ? m_Owner->GetTextHeight() : 0; }
    int IndentStep() const { return m_Owner ? m_Owner->GetIndentPixels() : 0; }
    // That of all the item's levels.
    int IndentWidth() const;
    // That of all the caption's lines.
    int CaptionHeight() const;
    int BoxFieldHeight() const;
    int ToolImageWidth() const;
    // The thickness of a group header, which lies across the flow.
    int HeaderStrip(bool vertical) const;

private:
    int ToolButtonHeight() const;
    int PanelHeight() const;
    int ListRowHeight(int textMargin, int imageMargin) const;
    int TabHeight() const;

    int ToolButtonWidth() const;
    int ToolArrowWidth() const;
    int ViewBarWidth() const;
    int ChoiceWidth() const;
    int TabWidth() const;

    bool HasCaption() const;
    // A height, raised to fit the image with that margin if there is one.
    int FitImage(int height, int margin) const;
    // What these add to a width, gap included, or 0 when they are absent.
    int ImageWidth(int gap) const;
    int CaptionWidth(int gap) const;
    int FirstTabLead() const;

    const VeyraItem& m_Item;
    Held<ItemOwner> m_Owner;
    Size m_Image;
    Size m_Cell;
    bool m_Vertical;
};

// Where a length begins when it is centred in its room, or 0 when it does not fit. In a room of odd size the spare
// pixel goes before it.
constexpr int CenteredOffset(int room, int length) {
    return std::max(FloorHalf(room - length + (room & 1)), 0);
}

}  // namespace veyra
