#include "control/Caption.h"

#include "control/VeyraUI.h"
#include "platform/Drawing.h"
#include "platform/Text.h"
#include "runtime/Numbers.h"

namespace veyra {
namespace {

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
    const int x = first->ItemType() == TabFlat ? frame.right - 1 : frame.left;
    DrawLine(dc, {x, frame.top}, {x, first->Layout().GetContentRect().top}, kButtonShadow);
}

void DrawBar(HDC dc, const Rect& bar, const FrameColors& colors, int sides) {
    FillRectColor(dc, bar, kButtonFace);
    DrawGroupFrame(dc, bar, colors, sides);
}

}  // namespace

void DrawCaption(VeyraUI& control, HDC dc) {
    const ControlSettings& settings = control.Settings();
    const int textHeight = control.Metrics().GetTextHeight();
    const Rect outer = control.Metrics().FrameRect();
    const Margins border = control.Metrics().BorderMargins();

    Rect frame = outer;
    Rect text;
    FrameGap gap;
    switch (settings.captionStyle) {
        case csAbove:
            frame = outer.DropTop(textHeight + 3);
            text = outer.TakeTop(textHeight);
            break;
        case csFrame:
            frame = outer.DropTop(FloorHalf(textHeight));
            text = outer.TakeTop(textHeight).Inset(kFrameTextInset, 0);
            gap = {settings.caption, settings.captionAlignment};
            JoinFrameToTabs(control, dc, frame);
            break;
        case csFlat: {
            const Rect bar = outer.DropTop(border.top).TakeTop(std::max(22, textHeight + 7));
            DrawBar(dc, bar, kEtchedFrame, edBottom);
            text = bar.Inset(kFlatTextInset, 0);
            break;
        }
        case csHeader: {
            const Rect bar = outer.Inset(border).TakeTop(std::max(18, textHeight + 4));
            DrawBar(dc, bar, kRaisedFrame, edAll);
            text = bar.Inset(kHeaderTextInset, 0);
            break;
        }
        default: break;
    }
    DrawItemText(dc, settings.caption, text, settings.foreColor,
                 tfEllipsis | FlagIf(!settings.enabled, tfEmbossed) | AlignmentFlag(settings.captionAlignment));
    DrawGroupFrame(dc, frame, BorderColors(settings.borderStyle, settings.borderColor), settings.edgeStyle, gap);
}

}  // namespace veyra
