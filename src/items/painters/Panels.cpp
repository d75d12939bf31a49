// Status panels, and progress bars in a panel or on their own.
#include <algorithm>

#include "items/painters/ItemPaint.h"
#include "items/painters/Painters.h"
#include "platform/ModuleState.h"
#include "runtime/DateTime.h"
#include "runtime/Error.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

constexpr KindSet kUnframedPanels{PanelDescription, PanelDescriptionSpring};
constexpr KindSet kProgressPanels{PanelProgress, PanelProgressSmooth};
constexpr KindSet kSmoothProgress{PanelProgressSmooth, ProgressSmooth};

constexpr int kPanelPadding = 2;
constexpr int kBlockWidth = 9;
constexpr int kBlockPitch = 11;
constexpr double kFullPercent = 100;

// Gives the panel's rectangle.
Rect PaintGround(const ItemPaint& paint) {
    const Rect panel = paint.content.Inset(1, 0);
    paint.Fill(panel, paint.back);
    if (!paint.Is(kUnframedPanels)) paint.Edge(panel, paint.pressedEdge);
    return panel;
}

bool IsToggledOn(int key) {
    return GetKeyState(key) & 1;
}

// Through the item's properties, so the host hears of each change.
void RefreshContent(VeyraItem& panel) {
    switch (panel.ItemType()) {
        case PanelCaps: return panel.SetEnabled(IsToggledOn(VK_CAPITAL));
        case PanelNum: return panel.SetEnabled(IsToggledOn(VK_NUMLOCK));
        case PanelIns: return panel.SetEnabled(IsToggledOn(VK_INSERT));
        case PanelScrl: return panel.SetEnabled(IsToggledOn(VK_SCROLL));
        case PanelTime: return panel.SetCaption(CurrentTimeText(panel.Value()));
        case PanelDate: return panel.SetCaption(CurrentDateText(panel.Value()));
        case PanelDescription:
        case PanelDescriptionSpring: return panel.SetCaption(GetStatusDescription());
    }
}

// A value beyond the end is brought back to it, in the item too.
double TakePercent(VeyraItem& item) {
    const double percent = Val(item.Value());
    if (percent > kFullPercent) item.StoreValue(L"100");
    return std::clamp(percent, 0.0, kFullPercent);
}

void PaintSmoothBar(const ItemPaint& paint, const Rect& bar, double percent) {
    const int done = static_cast<int>(percent * bar.Width() / kFullPercent);
    paint.Fill(bar.TakeLeft(done), paint.item.Colors().valueFore);
    paint.Fill(bar.DropLeft(done), paint.item.Colors().valueBack);
}

void PaintBlocks(const ItemPaint& paint, const Rect& bar, double percent) {
    const Rect visible = VisiblePart(paint.dc, bar);
    if (visible.IsEmpty()) return;
    const int first = (visible.left - bar.left) / kBlockPitch * kBlockPitch;
    for (int offset = first; bar.left + offset < visible.right; offset += kBlockPitch) {
        const bool done = offset * kFullPercent / bar.Width() < percent;
        paint.Fill(bar.DropLeft(offset).TakeLeft(kBlockWidth).Intersect(bar),
                   done ? paint.item.Colors().valueFore : paint.item.Colors().valueBack);
    }
}

}  // namespace

void PaintPanel(ItemPaint& paint) {
    const Rect panel = PaintGround(paint);
    Rect text = paint.content.Inset(kPanelPadding);
    if (paint.item.IsImageShown()) {
        paint.Image(panel.DropLeft(kPanelPadding).TakeLeft(paint.imageSize.width));
        text = text.DropLeft(paint.imageSize.width + kPanelPadding);
    }
    Guarded([&] { RefreshContent(paint.item); });
    paint.Caption(text, AlignmentFlag(paint.item.Alignment()));
}

void PaintProgress(ItemPaint& paint) {
    const bool inPanel = paint.Is(kProgressPanels);
    Rect bar = inPanel ? PaintGround(paint).Inset(kPanelPadding).DropRight(1) : paint.content.Inset(0, kPanelPadding);
    if (!inPanel && paint.item.IsImageShown()) bar = bar.DropRight(kPanelPadding);
    bar = paint.LeadingImage(bar, 1);
    if (!bar.IsEmpty() && !paint.item.Caption().empty()) {
        paint.Text(paint.item.Caption(), bar);
        bar = bar.DropLeft(paint.layout.GetCachedTextWidth() + kPanelPadding);
    }
    if (bar.IsEmpty()) return;

    const double percent = TakePercent(paint.item);
    if (paint.Is(kSmoothProgress)) {
        PaintSmoothBar(paint, bar, percent);
    } else {
        PaintBlocks(paint, bar, percent);
    }
}

}  // namespace veyra
