// Menu entries: a column for the check mark or the image, the text, and the shortcut at the far end.
#include <string>
#include <string_view>

#include "items/painters/ItemPaint.h"
#include "items/painters/Painters.h"
#include "platform/Glyphs.h"
#include "platform/ModuleState.h"

namespace veyra {
namespace {

constexpr int kColumnPadding = 3;
constexpr int kHighlightGap = 4;  // These two are beyond the width of an image.
constexpr int kTextGap = 6;
constexpr int kShortcutMargin = 16;

bool IsKeyboardInMenu() {
    for (const int key : {int{MenuCharCode()}, VK_UP, VK_DOWN, VK_RIGHT}) {
        if (GetAsyncKeyState(key) != 0) return true;
    }
    return false;
}

// A right-aligned row has its column at the right.
bool IsMirrored(const ItemPaint& paint) {
    return paint.item.Alignment() == alRightJustify;
}

// The cell, moved clear of the column. What then juts out at the right is left to the clip of the menu or the list.
Rect BesideColumn(const ItemPaint& paint, int gap) {
    const int width = paint.imageSize.width + gap;
    return IsMirrored(paint) ? paint.cell.DropRight(width) : paint.cell.Offset(width, 0);
}

Rect ImageBox(const ItemPaint& paint) {
    const Rect inside = paint.content.Inset(1, 0);
    return IsMirrored(paint) ? inside.TakeRight(paint.imageSize.width) : inside.TakeLeft(paint.imageSize.width);
}

void PaintColumn(const ItemPaint& paint, bool responds) {
    const int width = paint.imageSize.width + kColumnPadding;
    const Rect column = IsMirrored(paint) ? paint.content.TakeRight(width) : paint.content.TakeLeft(width);
    if (!paint.item.Checked()) {
        paint.Image(ImageBox(paint).DropLeft(IsMirrored(paint) ? -2 : 0));
        if (paint.hot && responds) paint.Edge(column, paint.hotEdge);
        return;
    }
    if (!paint.hot) FillRectDithered(paint.dc, column.DropTop(1), kButtonHighlight);
    paint.Edge(column, paint.pressedEdge);
    if (paint.item.HasImage()) {
        paint.Image(ImageBox(paint));
    } else {
        DrawCheckGlyph(paint.dc, column, paint.item.Enabled());
    }
}

// An entry that does not respond gets no highlight.
void PaintGround(const ItemPaint& paint, bool responds) {
    paint.Fill(paint.cell, paint.extendedOnly ? kBlend : paint.item.Colors().back);

    const bool marked = paint.item.HasImage() || paint.item.Checked();
    const bool hasColumn = marked && paint.kind != MenuFullRow;
    if (hasColumn) PaintColumn(paint, responds);
    if (responds) {
        const Rect bar = hasColumn ? BesideColumn(paint, kHighlightGap) : paint.cell;
        paint.Fill(bar, !paint.hot && paint.extendedOnly && paint.back == kMenuBack ? kBlend : paint.back);
    }
    if (marked && !hasColumn) paint.Image(ImageBox(paint));
}

void PaintTexts(const ItemPaint& paint) {
    const std::wstring_view caption = paint.item.Caption();
    const size_t tab = caption.find(L'\t');
    const std::wstring_view name = caption.substr(0, tab);
    const std::wstring_view shortcut = tab == caption.npos ? paint.item.Shortcut() : caption.substr(tab + 1);

    const int indent = paint.metrics.IndentWidth();
    const Rect text = BesideColumn(paint, kTextGap);
    if (IsMirrored(paint)) {
        paint.Text(name, text.Inset(indent, 0), tfRight);
        paint.Text(shortcut, paint.cell.DropLeft(kShortcutMargin));
    } else {
        paint.Text(name, text.DropLeft(2 * indent));
        paint.Text(shortcut, paint.cell.DropRight(kShortcutMargin), tfRight);
    }
}

}  // namespace

void PaintMenuRow(ItemPaint& paint) {
    // A disabled entry follows the keyboard but not the mouse: once painted, it keeps its picture.
    const bool byKeyboard = paint.kind == MenuFullRow || IsKeyboardInMenu();
    const bool responds = paint.item.Enabled() || byKeyboard;
    if (!responds && !paint.layout.IsMenuKeyHot()) return;
    paint.layout.SetMenuKeyHot(byKeyboard);

    PaintGround(paint, responds);
    if (paint.hot && byKeyboard) {
        // An emboss would not show on the highlight.
        paint.style &= ~tfEmbossed;
        if (!paint.item.Enabled()) paint.fore = kGrayText;
    }
    PaintTexts(paint);
}

}  // namespace veyra
