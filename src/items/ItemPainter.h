// An item paints itself into the cell that it was given. The caller selects the font and a transparent background.
#pragma once

#include "platform/TextFlags.h"
#include "runtime/Win32.h"

namespace veyra {

class VeyraItem;

struct ItemState {
    bool hot = false;      // Under the mouse, or the highlighted entry of a menu.
    bool focused = false;  // The control, its in-place edit or a hosted control has the focus.
    bool selected = false;
    bool pressed = false;
    bool active = false;  // The control's window is the active one.
};

// A set of tfBold, tfItalic and tfUnderline.
TextFlags FontStyleOf(const VeyraItem& item, bool hot, bool selected);

// False when the item's text metrics changed meanwhile, so that it has to be measured and painted again.
// May raise events. No failure leaves it.
bool DrawItem(VeyraItem& item, HDC dc, ItemState state) noexcept;

void DrawPlusMinus(VeyraItem& item, HDC dc);

}  // namespace veyra
