// Items of the real control, measured and painted one at a time on a canvas, in whatever state a test names.
#pragma once

#include "items/ItemPainter.h"
#include "items/VeyraItem.h"
#include "support/Canvas.h"
#include "support/ControlTest.h"

namespace veyra {

inline constexpr ItemState kAtRest{.active = true};
inline constexpr ItemState kHot{.hot = true, .active = true};
inline constexpr ItemState kPressed{.hot = true, .pressed = true, .active = true};
inline constexpr ItemState kSelected{.selected = true, .active = true};
inline constexpr ItemState kFocused{.focused = true, .selected = true, .active = true};

// The colours of images 1 to 4, and two more that nothing else is drawn in.
inline constexpr OleColor kPicture = 0x0000FF;
inline constexpr OleColor kHotPicture = 0x00FF00;
inline constexpr OleColor kSelectedPicture = 0xFFFF00;
inline constexpr OleColor kDisabledPicture = 0x00FFFF;
inline constexpr OleColor kInk = 0x400080;
inline constexpr OleColor kGround = 0x80C0FF;

// Whatever the font, a line is 13 pixels high and a caption 40 wide. Images are 16 by 16 and the tab position is 80.
class PaintedItem : public ControlTest {
protected:
    static constexpr int kRowWidth = 200;
    static constexpr int kTextWidth = 40;

    PaintedItem();

    void SetLineHeight(int height);
    // A root item whose caption and value are drawn in kInk.
    VeyraItem& New(int kind, std::wstring_view caption = L"Text", const Variant& image = {});
    // At the top left of the canvas: across a row of kRowWidth, or along a strip of that height.
    static Rect Place(VeyraItem& item, int stripHeight = 30);
    // On a clean canvas, in the cell that Place gives.
    bool Draw(VeyraItem& item, ItemState state = kAtRest);

    // The pixels that a text covers when it is drawn in that rectangle.
    Rect InkOf(std::wstring_view text, const Rect& rect, TextFlags flags = 0) const;
    // The symbols of two opposite corners, which tell how a box is framed: "ws" is raised and "sw" sunken.
    std::string Corners(const Rect& box) const;
    // Whether the top of a rectangle alternates between two colours, as that of a focus rectangle does.
    bool IsDotted(const Rect& rect) const;

    GdiFont font;  // Without smoothing, so that a text has one colour.
    Canvas canvas{{260, 140}};
};

}  // namespace veyra
