// Nothing paints when it changes: it notes what has to be recomputed and asks the container, whose paint comes here.
#pragma once

#include "control/Collaborator.h"
#include "runtime/Geometry.h"

namespace veyra {

class TreeLines;
class VeyraItem;

class ControlPainter : Collaborator {
public:
    using Collaborator::Collaborator;

    bool Redraw() const { return m_Redraw; }
    void SetRedraw(bool redraw);
    // Turns Redraw off without a word; SetRedraw with the result ends that.
    [[nodiscard]] bool SuspendRedraw() { return std::exchange(m_Redraw, false); }

    void Refresh();
    void MarkItemsDirty() { m_ItemsDirty = true; }
    void MarkFontDirty() { m_FontDirty = true; }
    void MarkLayoutDirty() { m_LayoutDirty = true; }

    void Paint(HDC dc);

private:
    bool IsRequestRedundant() const;

    // These three are false when an item's text metrics changed while it was drawn.
    bool PaintControl(HDC dc);
    bool PaintItems(HDC dc);
    bool PaintItem(HDC dc, VeyraItem& item, int index, const Rect& cell);

    void CatchUp(HDC dc);
    void MeasureItems(HDC dc, bool force);
    void MeasureItem(HDC dc, VeyraItem& item) const;
    void PaintBackground(HDC dc) const;
    void ShareFreeSpace();
    void ContinueTreeLines(TreeLines& lines) const;
    void DrawClosingLine(HDC dc, const VeyraItem& lastDrawn) const;

    bool m_Redraw = true;
    bool m_ItemsDirty = false;
    bool m_FontDirty = false;
    bool m_LayoutDirty = false;
    int m_UnansweredRequests = 0;
    DWORD m_LastRequestTick = 0;
};

}  // namespace veyra
