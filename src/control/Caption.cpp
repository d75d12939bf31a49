/*
 * Draws the control's caption and its border. CaptionRoom tells how much height a style takes, and
 * PrepareCaption places its parts by the same figure, so the two must change together. DrawCaption
 * works from the bottom up: first the bar or the line that joins the tabs, then the text, and last
 * the frame, which spares a gap for the caption in the csFrame style.
 */
#include "control/Caption.h"

#include "control/VeyraUI.h"
#include "platform/Drawing.h"
#include "platform/Text.h"
#include "runtime/Numbers.h"

namespace veyra {
namespace {

constexpr int kLeastFlatBar = 22;
constexpr int kLeastHeaderBar = 18;
constexpr int kFrameTextInset = 9;
constexpr int kFlatTextInset = 13;
constexpr int kHeaderTextInset = 6;

FrameColors BorderColors(int style, OleColor color) {
    switch (style) {
        case bsSingleLine: return {color, kNoColor, kNoColor, color};
        case bsDoubleLine: return {color, color, color, color};
        case bsSunken: return {kButtonShadow, kDarkShadow, kButtonLight, kButtonHighlight};
        case bsRaised: return {kButtonHighlight, kNoColor, kNoColor, kButtonShadow};
        case bsEtched: return kEtchedFrame;
        case bsBump: return {kButtonHighlight, kButtonShadow, kButtonHighlight, kButtonShadow};
        default: return {};
    }
}

// The tabs' own line continues up to the frame.
void JoinFrameToTabs(VeyraUI& control, HDC dc, const Rect& frame) {
    const auto first = control.ItemAt(control.Pages().TopIndex());
    if (!first || !first->Is(kTabKinds)) return;
    // The right edge of a rectangle lies just outside it, so with a right of 200 the line is drawn
    // at 199.
    const int x = first->ItemType() == TabFlat ? frame.right - 1 : frame.left;
    DrawLine(dc, {x, frame.top}, {x, first->Layout().GetContentRect().top}, kButtonShadow);
}

void DrawBar(HDC dc, const Rect& bar, const FrameColors& colors, int sides) {
    FillRectColor(dc, bar, kButtonFace);
    DrawGroupFrame(dc, bar, colors, sides);
}

struct CaptionPlaces {
    Rect text;
    Rect frame;
    FrameGap gap = {};
};

// Draws what lies under the text in the control's caption style.
CaptionPlaces PrepareCaption(VeyraUI& control, HDC dc) {
    const ControlSettings& settings = control.Settings();
    const int textHeight = control.Metrics().GetTextHeight();
    const int room = CaptionRoom(settings.captionStyle, textHeight);
    const Rect outer = control.Metrics().FrameRect(), line = outer.TakeTop(textHeight);
    const Margins border = control.Metrics().BorderMargins();
    switch (settings.captionStyle) {
        case csAbove: return {line, outer.DropTop(room)};
        case csFrame: {
            // The frame starts half a text height down, so its top edge runs through the middle of
            // the caption: 7 pixels down for a height of 14. The gap returned below carries the
            // caption and its alignment for that edge.
            const Rect frame = outer.DropTop(FloorHalf(textHeight));
            JoinFrameToTabs(control, dc, frame);
            return {line.Inset(kFrameTextInset, 0), frame, {settings.caption, settings.captionAlignment}};
        }
        // At a text height of 13 room and bar are both 22. At 20 the room is 28 and the bar 27.
        case csFlat: {
            // A bar that has grown with the font leaves the last pixel of its room free.
            const Rect bar = outer.DropTop(border.top).TakeTop(std::max(kLeastFlatBar, room - 1));
            DrawBar(dc, bar, kEtchedFrame, edBottom);
            return {bar.Inset(kFlatTextInset, 0), outer};
        }
        // The bar lies inside the border on all sides, whereas the flat bar above only starts
        // below the top border. Both return the whole outer rectangle as the frame.
        case csHeader: {
            const Rect bar = outer.Inset(border).TakeTop(room);
            DrawBar(dc, bar, kRaisedFrame, edAll);
            return {bar.Inset(kHeaderTextInset, 0), outer};
        }
        default: return {{}, outer};
    }
}

}  // namespace

// The least heights of the two bars hold up to a text height of 14, where 14 + 8 = 22 and 14 + 4 =
// 18; beyond that the bars grow with the font. A style not listed takes no room, and
// PrepareCaption gives it an empty text rectangle.
int CaptionRoom(int style, int textHeight) {
    switch (style) {
        case csAbove: return textHeight + 3;
        case csFrame: return textHeight + 1;
        case csFlat: return std::max(kLeastFlatBar, textHeight + 8);
        case csHeader: return std::max(kLeastHeaderBar, textHeight + 4);
        default: return 0;
    }
}

void DrawCaption(VeyraUI& control, HDC dc) {
    const ControlSettings& settings = control.Settings();
    const auto [text, frame, gap] = PrepareCaption(control, dc);
    DrawItemText(dc, settings.caption, text, settings.foreColor,
                 tfEllipsis | FlagIf(!settings.enabled, tfEmbossed) | AlignmentFlag(settings.captionAlignment));
    DrawGroupFrame(dc, frame, BorderColors(settings.borderStyle, settings.borderColor), settings.edgeStyle, gap);
}

}  // namespace veyra
