#include "items/PaintedItem.h"

#include "control/VeyraUI.h"
#include "platform/Drawing.h"
#include "platform/Text.h"
#include "runtime/Pictures.h"

namespace veyra {
namespace {

constexpr Size kImage{16, 16};

Picture SolidPicture(OleColor color) {
    Bitmap bitmap(CreateCompatibleBitmap(ScreenDC(), kImage.width, kImage.height));
    {
        const MemoryDC dc(CreateCompatibleDC(nullptr));
        const Selection selected(dc, bitmap);
        FillRectColor(dc, Rect::At({}, kImage), color);
    }
    return PictureFromBitmap(std::move(bitmap));
}

GdiFont CrispFont() {
    LOGFONTW font{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    font.lfQuality = NONANTIALIASED_QUALITY;
    return GdiFont(CreateFontIndirectW(&font));
}

}  // namespace

PaintedItem::PaintedItem() : font(CrispFont()) {
    SelectObject(canvas, font);
    Put("Redraw", false).Put("ImageWidth", kImage.width).Put("ImageHeight", kImage.height).Put("TabPos", 80);
    for (const OleColor color : {kPicture, kHotPicture, kSelectedPicture, kDisabledPicture}) {
        Control().Object("ListImages").Call("Add", {0, L"", SolidPicture(color).Get()});
    }
    SetLineHeight(13);
}

void PaintedItem::SetLineHeight(int height) {
    ImplementationOf<VeyraUI>(Control().Pointer())->Metrics().SetTextHeight(height);
}

VeyraItem& PaintedItem::New(int kind, std::wstring_view caption, const Variant& image) {
    const Item added =
        Add(Narrow(caption), kind).Put("Image", image).Put("ForeColor", kInk).Put("ValueForeColor", kInk);
    VeyraItem& item = *ImplementationOf<VeyraItem>(added.Pointer());
    item.Layout().SetTextWidth(item.Caption().empty() ? 0 : kTextWidth);
    return item;
}

Rect PaintedItem::Place(VeyraItem& item, int stripHeight) {
    ItemLayout& layout = item.Layout();
    layout.SetCellRect(layout.IsVerticalFlow() ? Rect{0, 0, kRowWidth, layout.GetHeightPixels()}
                                               : Rect{0, 0, layout.GetWidthPixels(), stripHeight});
    return layout.GetCellRect();
}

bool PaintedItem::Draw(VeyraItem& item, ItemState state) {
    canvas.Clear();
    Place(item);
    return DrawItem(item, canvas, state);
}

Rect PaintedItem::InkOf(std::wstring_view text, const Rect& rect, TextFlags flags) const {
    const Canvas scratch(canvas.Bounds().Extent());
    const Selection selected(scratch, font);
    DrawItemText(scratch, text, rect, kInk, flags);
    EXPECT_NE(scratch.Inked(), Rect{});
    return scratch.Inked();
}

std::string PaintedItem::Corners(const Rect& box) const {
    return canvas.Sketch(box.TakeLeft(1).TakeTop(1)).front() + canvas.Sketch(box.TakeRight(1).TakeBottom(1)).front();
}

bool PaintedItem::IsDotted(const Rect& rect) const {
    for (int x = rect.left + 1; x < rect.right - 2; ++x) {
        if (canvas.At({x, rect.top}) == canvas.At({x + 1, rect.top})) return false;
    }
    return true;
}

}  // namespace veyra
