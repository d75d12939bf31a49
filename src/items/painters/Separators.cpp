// The etched lines and the bars between the entries of a toolbar, a list or a menu.
#include "items/painters/ItemPaint.h"
#include "items/painters/Painters.h"

namespace veyra {
namespace {

constexpr int kRuleThickness = 2;
constexpr int kRuleLead = 3;
constexpr int kBarInset = 2;

void PaintRule(const ItemPaint& paint, const Rect& rule, UINT sides) {
    if (paint.kind == MenuSeparatorBar) {
        paint.Fill(rule, kInactiveCaption);
    } else {
        paint.Edge(rule, paint.pressedEdge, sides);
    }
}

void PaintHeading(const ItemPaint& paint) {
    const std::wstring& caption = paint.item.Caption();
    const TextFlags flags = paint.style | tfSmall;
    if (paint.kind == MenuSeparatorBar) {
        paint.Fill(paint.content.Inset(kBarInset, 0), kInactiveCaption);
    } else {
        const Rect rule = paint.content.Offset(0, RoundHalf(paint.content.Height()));
        DrawGroupFrame(paint.dc, rule, kEtchedFrame, edTop, {caption, alCenter, flags});
    }
    DrawItemText(paint.dc, caption, paint.content, paint.item.Colors().fore, flags | tfEllipsis | tfCenter);
}

}  // namespace

void PaintSeparator(ItemPaint& paint) {
    if (paint.extendedOnly) {
        paint.Fill(paint.cell, kBlend);
    } else {
        paint.Fill(paint.content, paint.item.Colors().back);
    }

    if (!paint.vertical && !paint.item.IsSubItem()) {
        PaintRule(paint, paint.content.Inset(kBarInset, 0), BF_LEFT | BF_RIGHT);
    } else if (paint.item.Caption().empty()) {
        PaintRule(paint, paint.content.Offset(kRuleLead, 0).TakeTop(kRuleThickness), BF_TOP | BF_BOTTOM);
    } else {
        PaintHeading(paint);
    }
}

}  // namespace veyra
