// The control's rectangle, and the margins that border, caption, spaces and pager buttons leave around the items.
#pragma once

#include "control/Collaborator.h"
#include "runtime/Geometry.h"

namespace veyra {

// The height of a line of text in the font of a device context.
int MeasureLineHeight(HDC dc);

class LayoutMetrics : Collaborator {
public:
    using Collaborator::Collaborator;

    const Rect& ClientRect() const { return m_ClientRect; }
    const Margins& ItemMargins() const { return m_Margins; }
    Rect ItemAreaRect() const { return m_ClientRect.Inset(m_Margins); }
    // The part of a rectangle that a window may cover. Negative spaces take the item area beyond the control.
    Rect VisiblePart(const Rect& rect) const { return rect.Intersect(ItemAreaRect()).Intersect(m_ClientRect); }
    // The control less its outer spaces.
    Rect FrameRect() const;
    Rect BackgroundRect() const { return FrameRect().DropTop(m_BorderTop); }
    // The thickness of the border on each side that has one.
    Margins BorderMargins() const;

    void SetClientArea(const Rect& area);
    void CalcMargins();

    int GetTextHeight();
    void SetTextHeight(int height);
    void ForgetTextHeight() { m_TextHeight = 0; }

    int GetTabPosPixels();
    void CalcTabPosPixels();

private:
    Rect m_ClientRect;
    Margins m_Margins;
    int m_BorderTop = 0;
    int m_TextHeight = 0;    // 0 until measured.
    int m_TabPosPixels = 0;  // 0 until computed.
};

}  // namespace veyra
