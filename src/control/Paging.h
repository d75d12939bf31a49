// Scrolling by whole root items: which of them make up the page, and the two scroll bars that move it.
#pragma once

#include "control/Collaborator.h"
#include "platform/ScrollBar.h"

namespace veyra {

class FlowIndex;
class VeyraItem;

class Paging final : Collaborator, ScrollBarOwner {
public:
    explicit Paging(VeyraUI& control);

    int TopIndex() const { return m_TopIndex; }
    // How many positions, hidden items included, fit completely from TopIndex on.
    int PageCount() const { return m_PageCount; }
    // The position after those, whose item shows in part.
    int PageEnd() const { return m_TopIndex + m_PageCount; }
    int PageHeight() const;
    // What the springs share when everything fits.
    int FreeSpace() const { return m_FreeSpace; }

    void SetTopIndex(int requested);
    // For whenever a size may have changed.
    void ReapplyTopIndex();
    // Before a paint. Many changes only ask for one: a removal, an item's width, a space, the control's size.
    void CatchUp();
    void EnsureIndexVisible(int index);
    // By that many shown items, at most a page.
    void ScrollLines(int lines);

    // Visits the shown items that are at least partly in view, with their positions, until `visit` returns false.
    template <class Visit>
    void ForEachInView(Visit visit) const {
        const int last = PageEnd();
        for (int i = NextShown(m_TopIndex); i != 0 && i <= last; i = NextShown(i + 1)) {
            if (!visit(*ItemAt(i), i)) return;
        }
    }
    // The first position from there on whose item is shown, or 0.
    int NextShown(int from) const;

    ScrollBar& ScrollBarV() { return m_ScrollBarV; }
    ScrollBar& ScrollBarH() { return m_ScrollBarH; }
    void UpdateScrollBars();
    void ArrangeScrollBars();
    void ApplyBarSettings();
    void PaintBars(HDC dc);
    // The room of a pager's buttons at both ends of the flow, and the strips that the other styles take.
    Margins PagerMargins() const;
    Margins BarStrips() const { return {0, 0, m_ScrollBarV.SizeUsed(), m_ScrollBarH.SizeUsed()}; }

private:
    // What the page was fitted to.
    struct Demand {
        int items = 0;
        std::int64_t extent = 0;
        int room = 0;

        bool operator==(const Demand&) const = default;
    };

    void Refresh() override;
    void CalcMargins() override;
    int DoChange(int smallSteps, int largeSteps, int newValue) override;
    void ThumbsChange(const ScrollBar& bar, int value) override;

    FlowIndex& Flow() const;
    Ref<VeyraItem> ItemAt(int position) const;
    int PageLength() const;
    int FitPage(int top);
    void MoveTop(int top);
    bool ExpandAncestors(int index);

    WeakSource<ScrollBarOwner> m_Self;
    ScrollBar m_ScrollBarV;
    ScrollBar m_ScrollBarH;
    Demand m_LastPainted;
    int m_TopIndex = 1;
    int m_PageCount = 0;
    bool m_PagedAny = false;  // Whether there were items when the page was last fitted.
    int m_FreeSpace = 0;
    int m_ScrollPos = 0;
};

}  // namespace veyra
