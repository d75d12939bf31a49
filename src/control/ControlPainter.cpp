#include "control/ControlPainter.h"

#include <vector>

#include "control/Caption.h"
#include "control/TreeLines.h"
#include "control/VeyraUI.h"
#include "items/ItemPainter.h"
#include "platform/Drawing.h"
#include "platform/Fonts.h"
#include "platform/Text.h"
#include "runtime/Numbers.h"

namespace veyra {
namespace {

constexpr int kRequestFlood = 256;

// Confines drawing to a rectangle for a scope.
class ClipScope : SavedDC {
public:
    ClipScope(HDC dc, const Rect& rect) : SavedDC(dc) {
        const Rect clip = rect.IsEmpty() ? Rect{} : rect;
        IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    }
};

}  // namespace

void ControlPainter::SetRedraw(bool redraw) {
    if (std::exchange(m_Redraw, redraw) || !redraw) return;
    Refresh();
    m_Control.Pages().ReapplyTopIndex();
}

void ControlPainter::Refresh() {
    if (!m_Redraw || IsRequestRedundant() || m_Control.Host().IsHidden()) return;
    m_UnansweredRequests = std::min(m_UnansweredRequests + 1, kRequestFlood);
    m_LastRequestTick = GetTickCount();
    m_Control.Site().Refresh();
}

// A host that fills a long list makes a flood of requests with no paint between. One a clock tick says as much.
bool ControlPainter::IsRequestRedundant() const {
    return m_UnansweredRequests == kRequestFlood && GetTickCount() == m_LastRequestTick;
}

void ControlPainter::Paint(HDC dc) {
    m_UnansweredRequests = 0;
    if (!m_Redraw || PaintControl(dc)) return;
    // Only an opaque background can cover the first attempt.
    if (m_Control.Settings().backStyle == bkOpaque) {
        PaintControl(dc);
    } else {
        Refresh();
    }
}

bool ControlPainter::PaintControl(HDC dc) {
    const LayoutMetrics& metrics = m_Control.Metrics();
    const int fontSource = m_Control.Settings().fontSource;
    const GdiFont systemFont = fontSource == fsUseControlFont ? GdiFont() : CreateSystemFont(fontSource);
    const SavedDC saved(dc);
    if (systemFont) SelectObject(dc, systemFont);
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    SetBkMode(dc, TRANSPARENT);

    CatchUp(dc);
    PaintBackground(dc);

    m_Control.Edit().BeginPaint();
    m_Control.Tips().BeginPaint();
    m_Control.Hosted().BeginPaint();
    const bool complete = PaintItems(dc);
    m_Control.Tips().RemoveUnusedToolTipTools();
    m_Control.Edit().EndUnlessPlaced();
    m_Control.Hosted().PlaceOrPark();

    const ClipScope frame(dc, metrics.FrameRect());
    m_Control.Pages().PaintBars(dc);
    DrawCaption(m_Control, dc);
    return complete;
}

// Does the work that the changes since the last paint have left.
void ControlPainter::CatchUp(HDC dc) {
    Paging& pages = m_Control.Pages();
    if (std::exchange(m_ItemsDirty, false) || m_FontDirty) {
        MeasureItems(dc, std::exchange(m_FontDirty, false));
        pages.ReapplyTopIndex();
    }
    if (std::exchange(m_LayoutDirty, false)) pages.ReapplyTopIndex();
    m_Control.Metrics().SetTextHeight(MeasureLineHeight(dc));
    pages.CatchUp();
}

// Forcing reaches the root items only.
void ControlPainter::MeasureItems(HDC dc, bool force) {
    std::vector<Ref<VeyraItems>> pending{m_Control.Items()};
    for (; !pending.empty(); force = false) {
        const Ref<VeyraItems> items = std::move(pending.back());
        pending.pop_back();
        for (VeyraItem& item : items->All()) {
            if (force || item.Layout().IsTextWidthDirty()) MeasureItem(dc, item);
            if (item.HasSubItems()) pending.emplace_back(&item.SubItems());
        }
    }
}

void ControlPainter::MeasureItem(HDC dc, VeyraItem& item) const {
    const auto selectedItem = m_Control.Selector().SelectedItem();
    const bool selected = selectedItem ? selectedItem == &item : item.IsPressedLook();
    const TextFlags style = FontStyleOf(item, m_Control.Hot().HotItem() == &item, selected);
    item.Layout().SetTextWidth(MeasureTextWidth(dc, item.Layout().GetDisplayText(), style & tfBold, style & tfItalic));
}

void ControlPainter::PaintBackground(HDC dc) const {
    const ControlSettings& settings = m_Control.Settings();
    const Rect background = m_Control.Metrics().BackgroundRect();
    if (settings.backStyle == bkOpaque) FillRectColor(dc, background, settings.backColor);
    if (settings.backStyle == bkSemiTransparent) FillRectDithered(dc, background, settings.backColor);
}

bool ControlPainter::PaintItems(HDC dc) {
    const Paging& pages = m_Control.Pages();
    const bool vertical = m_Control.Settings().IsVertical();
    const bool treeLines = m_Control.Settings().showTreeLines;
    Rect remaining = m_Control.Metrics().ItemAreaRect().Inset(pages.BarStrips());
    const ClipScope itemArea(dc, remaining);
    ShareFreeSpace();

    TreeLines lines(dc, m_Control.IndentPixels());
    Ref<VeyraItem> lastDrawn;
    bool complete = true;
    pages.ForEachInView([&](VeyraItem& item, int index) {
        const ItemLayout& layout = item.Layout();
        const auto length = [&] { return vertical ? layout.GetHeightPixels() : layout.GetWidthPixels(); };
        complete &= PaintItem(dc, item, index, vertical ? remaining.TakeTop(length()) : remaining.TakeLeft(length()));
        int& edge = vertical ? remaining.top : remaining.left;
        edge = ClampLength(edge + length());
        if (treeLines) lines.Connect(item.Indent(), layout.GetBodyRect(), index == 1);
        lastDrawn = &item;
        return true;
    });
    ContinueTreeLines(lines);
    pages.ForEachInView([dc](VeyraItem& item, int) {
        DrawPlusMinus(item, dc);
        return true;
    });
    m_Control.Panels().DrawSizeGrip(dc);
    if (lastDrawn) DrawClosingLine(dc, *lastDrawn);
    return complete;
}

bool ControlPainter::PaintItem(HDC dc, VeyraItem& item, int index, const Rect& cell) {
    const HotTracker& hot = m_Control.Hot();
    const bool active = m_Control.Focus().IsWindowActive();
    item.Layout().SetCellRect(cell);
    const bool hotArea = index == hot.HotAreaIndex() && active && item.Colors().hotAreaBack != kNoColor;
    FillRectColor(dc, cell, hotArea ? item.Colors().hotAreaBack : item.Colors().areaBack);
    if (!item.ToolTipText().empty()) m_Control.Tips().UpdateToolTipTool(index, item.Layout().GetBodyRect());
    if (!item.Enabled()) return DrawItem(item, dc, {});

    const bool isHot = index == hot.HotIndex();
    const bool pressed = isHot && m_Control.Mouse().IsItemPressed();
    const bool arrowPressed = pressed && item.Traits().opensPopup && item.Layout().IsArrowHot();
    const ItemState state{
        .hot = isHot,
        .focused = active && (m_Control.Focus().IsWithin() || m_Control.Edit().IsFocused()),
        .selected = arrowPressed || index == m_Control.Selector().SelectedIndex(),
        .pressed = pressed || (isHot && m_Control.Menus().InMenuBarMode() && item.Traits().opensPopup),
        .active = active,
    };
    const bool complete = DrawItem(item, dc, state);
    // Only the painter knows which half of a split button the press is on.
    if (arrowPressed && item.Layout().IsArrowHot()) m_Control.Menus().ArrowPressed(index);
    return complete;
}

void ControlPainter::ShareFreeSpace() {
    const Ref<VeyraItems> items = m_Control.Items();
    const int springs = items->GetSpringCount();
    if (springs <= 0) return;
    const Paging& pages = m_Control.Pages();
    const bool everythingFits = pages.PageCount() >= items->Count();
    const bool horizontal = m_Control.Settings().orientation == orHorizontal;
    const int share = Round(static_cast<double>(pages.FreeSpace()) / springs);

    std::int64_t remaining = pages.FreeSpace();
    for (int i = 1, handled = 0; i <= items->Count() && handled < springs; ++i) {
        const Ref<VeyraItem> item = items->At(i);
        if (!item->IsSpring() || item->Visibility() == viHide) continue;
        ItemLayout& layout = item->Layout();
        const std::int64_t length = ++handled < springs ? share : remaining;
        if (!everythingFits) {
            layout.SetWidthPixels(0);
        } else if (std::in_range<short>(length)) {
            horizontal ? layout.SetWidthPixels(Saturate(length)) : layout.SetHeightPixels(Saturate(length));
        }
        remaining -= horizontal ? layout.GetWidthPixels() : layout.GetHeightPixels();
    }
}

void ControlPainter::ContinueTreeLines(TreeLines& lines) const {
    const Paging& pages = m_Control.Pages();
    const Margins& margins = m_Control.Metrics().ItemMargins();
    for (int i = pages.PageEnd(); lines.HasOpenLevels() && (i = pages.NextShown(i + 1)) != 0;) {
        lines.ContinueTo(m_Control.ItemAt(i)->Indent(), margins.left, margins.top + pages.PageHeight());
    }
}

// The line beside tabs and property rows runs on from the last of them to the end of the control.
void ControlPainter::DrawClosingLine(HDC dc, const VeyraItem& lastDrawn) const {
    const auto last = m_Control.ItemAt(m_Control.ItemCount());
    if (!last || m_Control.Pages().PageEnd() - 1 != m_Control.ItemCount()) return;
    const Rect& client = m_Control.Metrics().ClientRect();
    const ControlSettings& settings = m_Control.Settings();

    if (last->Is(kPropertyKinds)) {
        const Rect& row = lastDrawn.Layout().GetContentRect();
        DrawLine(dc, row.BottomLeft(), {row.left, client.bottom}, kButtonFace);
    } else if (last->Is(kTabKinds)) {
        const Rect& tab = last->Layout().GetContentRect();
        const Point side = last->ItemType() == TabFlat ? Point{client.right - 1, client.bottom - 1} : client.TopLeft();
        if (settings.IsVertical()) {
            DrawLine(dc, {side.x, tab.bottom}, {side.x, client.bottom}, settings.borderColor);
        } else {
            DrawLine(dc, {tab.right, side.y}, {client.right, side.y}, settings.borderColor);
        }
    }
}

}  // namespace veyra
