/*
 * Decides which items make up the page and keeps the range, thumb and place of both scroll bars in
 * step with it. Moves by wheel, bar or caller end in SetTopIndex, where FitPage counts the page
 * and may pull the top back, and MoveTop stores the top with its offset along the flow. Positions
 * count from 1, and FlowIndex converts between them and lengths in the current orientation.
 * CatchUp runs before a paint and fits the page again if the items or the room have changed since
 * the last one.
 */
#include "control/Paging.h"

#include "control/VeyraUI.h"
#include "runtime/Numbers.h"

namespace veyra {

// Both bars take a link from m_Self, so it has to stay declared before them.
Paging::Paging(VeyraUI& control)
    : Collaborator(control),
      m_Self(*this, control),
      m_ScrollBarV(orVertical, m_Self.Link()),
      m_ScrollBarH(orHorizontal, m_Self.Link()) {}

FlowIndex& Paging::Flow() const {
    return m_Control.Items()->Flow(m_Control.Settings().IsVertical());
}

Ref<VeyraItem> Paging::ItemAt(int position) const {
    return m_Control.ItemAt(position);
}

int Paging::NextShown(int from) const {
    // The top index is 0 while there are no items, hence the lower limit.
    return Flow().NextShown(std::max(from, 1));
}

void Paging::SetTopIndex(int requested) {
    const bool changed = m_TopIndex > 0 && m_TopIndex != requested;
    // The count may be 0, for which std::clamp would get its limits the wrong way round. This
    // order yields 0 instead.
    const int top = FitPage(std::min(std::max(requested, 1), m_Control.ItemCount()));
    if (top != m_TopIndex) MoveTop(top);
    if (!changed) return;
    m_Control.DropDowns().CloseDropDown();
    m_Control.Events().Raise(EventId::Scroll);
}

void Paging::ReapplyTopIndex() {
    // Skipped only when the control is empty and was so at the last fit. After the last item goes,
    // one more pass is needed to empty the page.
    if (m_PagedAny || m_Control.ItemCount() > 0) SetTopIndex(m_TopIndex);
}

void Paging::CatchUp() {
    const int count = m_Control.ItemCount();
    // A pager's buttons come and go with scrolling, which must not move the page again.
    const Margins pager = m_PageCount < count ? PagerMargins() : Margins();
    // Adding the pager's room back makes the sum independent of its buttons: a length of 200
    // without them and of 188 beside a button of 12 both give 200.
    const Demand demand{count, Flow().ExtentBefore(count + 1),
                        PageLength() + pager.left + pager.top + pager.right + pager.bottom};
    if (std::exchange(m_LastPainted, demand) != demand) {
        ReapplyTopIndex();
        MoveTop(m_TopIndex);  // What lies before the page may have changed, and the thumb's place with it.
    }
    UpdateScrollBars();
    ArrangeScrollBars();
}

int Paging::PageLength() const {
    return Axis(m_Control.Settings().IsVertical()).Along(m_Control.Metrics().ItemAreaRect().Extent());
}

int Paging::PageHeight() const {
    return m_Control.Metrics().ItemAreaRect().Height() - (m_ScrollBarH.Visible() ? m_ScrollBarH.GetThickness() : 0);
}

// Counts the page that begins at `top`, and returns the top to use: the last page is always full.
int Paging::FitPage(int top) {
    const int count = m_Control.ItemCount();
    m_PageCount = count;
    m_PagedAny = count > 0;
    if (count == 0) return 0;

    const int length = PageLength();
    // The page runs up to the first position that does not fit completely. From top 3 with
    // position 8 overflowing, it counts 5.
    if (const auto beyond = Flow().FirstOverflowing(top, length)) {
        m_PageCount = *beyond - top;
        return top;
    }
    // The rest fits, so the page is filled from the end instead. With 10 items of which 5 to 10
    // fit, position 4 is the last to overflow: the count is 6 and the top 5.
    if (const auto before = Flow().LastOverflowing(length)) {
        m_PageCount = count - *before;
        return *before + 1;
    }
    m_FreeSpace = Saturate(length - Flow().ExtentBefore(count + 1));
    return 1;
}

void Paging::MoveTop(int top) {
    m_TopIndex = top;
    m_ScrollPos = top > 1 ? Saturate(Flow().ExtentBefore(top)) : 0;
    if (NextShown(top) != 0) {
        // The range is brought up to date before the value that has to lie within it.
        UpdateScrollBars();
        m_ScrollBarV.SetScrollValue(m_ScrollPos);
        m_ScrollBarH.SetScrollValue(m_ScrollPos);
    }
    // At the start of the flow there is nothing to go back to, so the room at that end is dropped.
    // This may lengthen the page, so the range is computed again.
    if (m_ScrollPos != 0) return;
    m_ScrollBarH.SetDeltaMin(0);
    m_ScrollBarV.SetDeltaMin(0);
    UpdateScrollBars();
}

void Paging::UpdateScrollBars() {
    const bool vertical = m_Control.Settings().IsVertical();
    const int count = m_Control.ItemCount();
    const std::int64_t total = Flow().TotalLength();

    const bool needed = m_PageCount < count && count > 1 && total > PageLength();
    m_ScrollBarV.SetVisible(needed && vertical);
    m_ScrollBarH.SetVisible(needed && !vertical);

    // The bar across the flow never shows, so its range is of no interest.
    ScrollBar& bar = vertical ? m_ScrollBarV : m_ScrollBarH;
    bar.SetLargeChange(PageLength());
    // The largest value is the offset at which the last page begins: a total of 1000 with a page
    // of 300 gives 700.
    bar.SetMax(Saturate(total - PageLength()));
}

void Paging::ArrangeScrollBars() {
    const Rect area = m_Control.Metrics().ItemAreaRect();
    if (ScrollBar& bar = m_ScrollBarH; bar.Visible()) {
        // The bounds reach past the item area by the room of the pager's buttons. An area thinner
        // than the bar narrows the bar instead of pushing it out on the other side.
        bar.SetBounds({area.left - bar.DeltaMin(), std::max(area.bottom - bar.GetThickness(), area.top),
                       area.right + bar.DeltaMax(), area.bottom});
    } else {
        m_ScrollBarV.SetBounds({std::max(area.right - m_ScrollBarV.GetThickness(), area.left),
                                area.top - m_ScrollBarV.DeltaMin(), area.right, area.bottom + m_ScrollBarV.DeltaMax()});
    }
}

void Paging::ApplyBarSettings() {
    for (ScrollBar* bar : {&m_ScrollBarV, &m_ScrollBarH}) {
        bar->SetScrollBarStyle(m_Control.Settings().scrollBarStyle);
        bar->SetEnabled(m_Control.Settings().enabled);
    }
}

void Paging::PaintBars(HDC dc) {
    const bool endInView = NextShown(PageEnd()) == 0;
    for (ScrollBar* bar : {&m_ScrollBarV, &m_ScrollBarH}) {
        if (!bar->Visible()) continue;
        bar->SetHideEndButton(endInView);
        bar->PaintBar(dc);
    }
}

Margins Paging::PagerMargins() const {
    if (m_Control.Settings().IsVertical()) return {0, m_ScrollBarV.DeltaMin(), 0, m_ScrollBarV.DeltaMax()};
    return {m_ScrollBarH.DeltaMin(), 0, m_ScrollBarH.DeltaMax(), 0};
}

void Paging::Refresh() {
    m_Control.Refresh();
}

void Paging::CalcMargins() {
    m_Control.Metrics().CalcMargins();
}

void Paging::ScrollLines(int lines) {
    // Limits the move to a page. With a page count of 0 nothing moves.
    lines = std::clamp(lines, -m_PageCount, m_PageCount);
    if (lines == 0) return;
    const int step = lines < 0 ? -1 : 1;
    int top = m_TopIndex;
    // Hidden items are passed without being counted: two lines down from 3 with 4 hidden leads to
    // 6. At either end the last shown item found becomes the top.
    for (int i = top + step; lines != 0; i += step) {
        const auto item = ItemAt(i);
        if (!item) break;
        if (!item->IsShown()) continue;
        top = i;
        lines -= step;
    }
    SetTopIndex(top);
}

int Paging::DoChange(int smallSteps, int largeSteps, int) {
    if (smallSteps != 0) {
        ScrollLines(smallSteps);
    } else {
        // A page may hold no complete item when the first is larger than the room, and a large
        // step must still move on then.
        SetTopIndex(m_TopIndex + largeSteps * std::max(m_PageCount, 1));
    }
    return m_ScrollPos;
}

void Paging::ThumbsChange(const ScrollBar& bar, int value) {
    // At the end of the range the last item is requested, which FitPage turns into the last full
    // page.
    const auto position = value < bar.Max() ? Flow().PositionAt(value) : std::nullopt;
    if (position != m_TopIndex) SetTopIndex(position.value_or(m_Control.ItemCount()));
}

void Paging::EnsureIndexVisible(int index) {
    if (!ItemAt(index) || !ExpandAncestors(index)) return;
    if (index < m_TopIndex) return SetTopIndex(index);
    if (index < PageEnd()) return;

    // Heights count in either orientation; in a row the widths must fit as well.
    std::int64_t heights = 0;
    std::int64_t widths = 0;
    // Adds up sizes backwards from the item until they exceed the page; the item after the one
    // that overflowed becomes the top. With a height of 100 and items of 30, index 9 takes in 9, 8
    // and 7, overflows at 6 and gives top 7.
    for (int i = index; i >= m_TopIndex; --i) {
        const auto item = ItemAt(i);
        if (!item || !item->IsShown()) continue;
        heights += item->Layout().GetHeightPixels();
        if (!m_Control.Settings().IsVertical()) widths += item->Layout().GetWidthPixels();
        // An item that is taller than the page by itself still has to show.
        if (heights > PageHeight() || widths > PageLength()) return SetTopIndex(std::min(i + 1, index));
    }
}

// From the nearest outward. False when the host keeps one of them collapsed.
bool Paging::ExpandAncestors(int index) {
    if (ItemAt(index)->IsShown()) return true;
    int level = ItemAt(index)->Indent();
    // An ancestor is the nearest earlier item with a smaller indent. For indents 0, 1, 1, 2 and
    // index 4, these are items 3 and 1; item 2 is skipped as a sibling of 3.
    for (int i = index - 1; i >= 1 && level > 0; --i) {
        const auto ancestor = ItemAt(i);
        if (!ancestor || ancestor->Indent() >= level) continue;
        if (!ancestor->Expanded()) m_Control.Selector().ToggleExpanded(*ancestor);
        if (!ancestor->Expanded()) return false;
        level = ancestor->Indent();
    }
    return true;
}

}  // namespace veyra
