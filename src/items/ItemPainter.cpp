#include "items/ItemPainter.h"

#include "items/KindShapes.h"
#include "items/painters/ItemPaint.h"
#include "items/painters/Painters.h"
#include "platform/Glyphs.h"
#include "runtime/Error.h"

namespace veyra {
namespace {

// A kind that is not here, such as a placeholder, only takes room.
constexpr struct {
    KindSet kinds;
    void (*paint)(ItemPaint&);
} kPainters[]{
    {KindSet{kToolBesideKinds, kToolBelowKinds}, PaintToolButton},
    {kSeparatorKinds, PaintSeparator},
    {kMenuRowKinds, PaintMenuRow},
    {kLargeViewBarKinds, PaintLargeViewBarButton},
    {kSmallViewBarKinds, PaintSmallViewBarButton},
    {kTextPanelKinds, PaintPanel},
    {kProgressKinds, PaintProgress},
    {kChoiceKinds, PaintChoice},
    {KindSet{ColorListItem}, PaintColorListItem},
    {KindSet{ColorOLE}, PaintColorButton},
    {KindSet{ListItemDefault, ListItemFullRow}, PaintListItem},
    {kFieldKinds, PaintField},
    {kPropertyKinds, PaintPropertyRow},
    {kTabFamily, PaintTab},
    {KindSet{GroupToolbox}, PaintToolboxHeader},
    {KindSet{GroupHeaderObject}, PaintObjectHeader},
    {KindSet{MiscLabel}, PaintLabel},
    {KindSet{MiscInternetURL}, PaintLink},
};

// Frames must not be filled, whatever brush a menu or a container has left in the device context.
Selection SelectHollowBrush(HDC dc) {
    return {dc, GetStockObject(NULL_BRUSH)};
}

}  // namespace

TextFlags FontStyleOf(const VeyraItem& item, bool hot, bool selected) {
    const ItemFonts& fonts = item.Fonts();
    const auto applies = [=](bool always, bool whenHot, bool whenSelected) {
        return always || (hot && whenHot) || (selected && whenSelected);
    };
    return FlagIf(applies(fonts.bold, fonts.hotBold, fonts.selectedBold), tfBold) |
           FlagIf(applies(fonts.italic, fonts.hotItalic, fonts.selectedItalic), tfItalic) |
           FlagIf(applies(fonts.underline, fonts.hotUnderline, fonts.selectedUnderline), tfUnderline);
}

bool DrawItem(VeyraItem& item, HDC dc, ItemState state) noexcept {
    // A handler may remove the item or release the control.
    const Ref keepAlive(&item);
    const Held<ItemOwner> owner = item.Owner();
    if (!owner) return true;

    bool complete = true;
    Guarded([&] {
        const Selection brush = SelectHollowBrush(dc);
        item.Layout().BeginPaint();
        ItemPaint paint(item, *owner, dc, state);
        for (const auto& painter : kPainters) {
            if (paint.Is(painter.kinds)) painter.paint(paint);
        }
        complete = !paint.metricsChanged;
    });
    return complete;
}

void DrawPlusMinus(VeyraItem& item, HDC dc) {
    const Rect& box = item.Layout().GetPlusMinusRect();
    const Held<ItemOwner> owner = item.Owner();
    if (box.IsEmpty() || !owner) return;
    const int style = owner->Settings().plusMinusStyle;
    if (style != pmButtonFlat && style != pmButton3D) return;
    const Selection brush = SelectHollowBrush(dc);
    DrawPlusMinusBox(dc, box, !item.Expanded(), style);
}

}  // namespace veyra
