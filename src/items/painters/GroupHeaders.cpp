// The headers of groups: that of a toolbox, and the strip before a hosted control.
#include "items/painters/ItemPaint.h"
#include "items/painters/Painters.h"
#include "platform/Glyphs.h"

namespace veyra {
namespace {

constexpr int kToolboxMargin = 5;
constexpr int kChevronRoom = 14;
constexpr int kStripFrame = 2;
constexpr int kImageGap = 3;

void PaintToolboxFrame(const ItemPaint& paint) {
    const Rect& header = paint.content;
    if (!paint.hot && !paint.selected) {
        paint.Frame(header, kButtonShadow);
        paint.Fill(header.TakeTop(1).DropRight(1), kButtonFace);
        return;
    }
    paint.Frame(header, kButtonHighlight);
    if (paint.pressed) {
        paint.Edge(header.Extend(-1, -1), BDR_SUNKENINNER, BF_TOPLEFT);
    } else {
        paint.Edge(header, BDR_RAISEDOUTER, BF_BOTTOMRIGHT);
    }
}

struct StripParts {
    Rect image;
    Rect text;
};

// In a strip along the top.
StripParts ArrangeAcross(const ItemPaint& paint, const Rect& face) {
    const int image = paint.imageSize.width, room = image + kImageGap, text = paint.layout.GetCachedTextWidth();
    const Rect lane = face.DropTop(2);
    switch (paint.item.Alignment()) {
        case alCenter:
            if (const int spare = face.Width() - room - text; spare > 0) {
                const int lead = FloorHalf(spare);
                return {lane.DropLeft(lead).TakeLeft(image), face.DropLeft(lead + room).TakeLeft(text)};
            }
            [[fallthrough]];
        case alLeftJustify: return {lane.TakeLeft(image + 1), face.DropLeft(room)};
        case alRightJustify: return {lane.TakeRight(image + 1), face.DropRight(room)};
        default: return {lane, face};
    }
}

// In a strip along the left, which reads upwards.
StripParts ArrangeUpwards(const ItemPaint& paint, const Rect& face) {
    const Rect lane = face.DropRight(2);
    const auto atBottom = [&](int image) -> StripParts {
        return {lane.TakeBottom(image - 1), face.DropBottom(image + kImageGap)};
    };
    const auto [width, height] = paint.imageSize;
    switch (paint.item.Alignment()) {
        case alLeftJustify: return atBottom(width);
        case alRightJustify: return {lane.TakeTop(width - 1), face.DropTop(width + kImageGap)};
        case alCenter: {
            const int text = paint.layout.GetCachedTextWidth() + kImageGap, spare = face.Height() - height - text;
            if (spare <= 0) return atBottom(height);
            const int lead = spare - FloorHalf(spare);
            return {lane.DropBottom(lead).TakeBottom(height),
                    face.DropBottom(lead + height + kImageGap).TakeBottom(text)};
        }
        default: return {lane, face};
    }
}

void PaintStrip(const ItemPaint& paint, const Rect& strip) {
    paint.Fill(strip, paint.back);
    if (paint.pressed) {
        paint.Edge(strip, BDR_SUNKENOUTER);
    } else {
        DrawGroupFrame(paint.dc, strip, kRaisedFrame, edAll);
    }

    const int shift = paint.pressed ? 1 : 0;
    const Rect inside = strip.Offset(shift, shift).Inset(kStripFrame);
    Rect text = paint.vertical ? inside.Extend(-2, -1) : inside.DropBottom(3);
    if (paint.item.IsImageShown()) {
        const StripParts parts = paint.vertical ? ArrangeAcross(paint, text) : ArrangeUpwards(paint, text);
        paint.Image(parts.image);
        text = parts.text;
    }
    paint.Text(paint.item.Caption(), text,
               AlignmentFlag(paint.item.Alignment()) | FlagIf(!paint.vertical, tfVertical90));
}

}  // namespace

void PaintToolboxHeader(ItemPaint& paint) {
    paint.Fill(paint.content, paint.back);
    PaintToolboxFrame(paint);
    if (paint.disabled) {
        // An emboss would not show on the shadow-coloured ground.
        paint.style &= ~tfEmbossed;
        paint.fore = kButtonFace;
    }
    paint.Caption(paint.LeadingImage(paint.content.Inset(kToolboxMargin, 0), 2));
    const Direction direction = paint.item.Expanded() ? Direction::Down : Direction::Right;
    DrawChevron(paint.dc, paint.content.TakeRight(kChevronRoom), direction, paint.fore);
}

void PaintObjectHeader(ItemPaint& paint) {
    const int thickness = paint.metrics.HeaderStrip(paint.vertical);
    PaintStrip(paint, paint.vertical ? paint.content.TakeTop(thickness) : paint.content.TakeLeft(thickness));
    const Rect rest = paint.vertical ? paint.content.DropTop(thickness) : paint.content.DropLeft(thickness);
    if (!rest.IsEmpty() && paint.item.Expanded()) paint.PlaceHostedControl(rest);
}

}  // namespace veyra
