// A scroll bar without a window: its owner places it, paints it and hands it the mouse.
#pragma once

#include <optional>

#include "platform/ScrollBarLayout.h"
#include "platform/ScrollBarPainter.h"
#include "platform/Timer.h"
#include "runtime/Weak.h"

namespace veyra {

class ScrollBar;

class ScrollBarOwner {
public:
    virtual void Refresh() = 0;
    // DeltaMin or DeltaMax has changed.
    virtual void CalcMargins() = 0;
    // An arrow or a page was pressed. Returns the value that the bar is to take in place of the one it proposes.
    virtual int DoChange(int smallSteps, int largeSteps, int newValue) = 0;
    // The thumb is dragged to this value. It moves only when the owner sets ScrollValue.
    virtual void ThumbsChange(const ScrollBar& bar, int value) = 0;

protected:
    ~ScrollBarOwner() = default;
};

// Values run from 0 to Max, an arrow steps by 1. The owner must stay alive during a call; for its own timer the bar
// sees to that.
class ScrollBar : Pinned {
public:
    ScrollBar(OrientationConstants orientation, Weak<ScrollBarOwner> owner);

    bool IsVertical() const { return m_Axis.IsVertical(); }
    bool Visible() const { return m_Visible; }
    void SetVisible(bool visible);
    void SetEnabled(bool enabled);
    void SetScrollBarStyle(int style);
    // In the styles that have only buttons, hides the second one.
    void SetHideEndButton(bool hide) { m_HideEndButton = hide; }

    int Max() const { return m_Range.max; }
    // Ignores a maximum that is not positive.
    void SetMax(int max);
    void SetLargeChange(int step);
    int ScrollValue() const { return m_Range.value; }
    void SetScrollValue(int value);

    // In the owner's pixels.
    void SetBounds(const Rect& bounds);
    int GetThickness() const;
    // The thickness of the strip that the bar takes from the items; buttons and pagers take none.
    int SizeUsed() const;
    // The lengths of a pager's first and second button, which the owner keeps free as margins.
    int DeltaMin() const { return m_DeltaMin; }
    int DeltaMax() const { return m_DeltaMax; }
    void SetDeltaMin(int length) { SetDelta(m_DeltaMin, length); }

    void PaintBar(HDC dc);

    // For a point of the owner that is the bar's to handle: that point relative to the bar, as the rest take it.
    std::optional<Point> PointInObject(Point point) const;
    void BarMouseDown(short button, Point point);
    void BarMouseMove(short buttons, Point point);
    void BarMouseUp(Point point);
    void BarMouseLeave();

private:
    struct Drag {
        Point start;
        int thumbPos = 0;
    };

    void RefreshOwner() const;
    void SetDelta(int& delta, int length);
    void SetPagerButtons(int first, int second);
    bool IsShown() const { return m_Visible && m_Style != sbNone; }
    int ButtonLength() const { return m_Axis.Along(m_ButtonSize); }
    int TrackLength() const;
    bool CheckButtonMetrics();
    void UpdateButtonStates();
    void CalcThumb();
    bool ArrangeParts();

    ScrollPart HitTestPart(Point point) const;
    bool TrackMouse(Point point);
    bool TrackDrag(Drag drag, Point point);
    void TrackPress(Point point);
    bool TrackHover(Point point);
    void RepeatPress();
    void Step(ScrollPart part);
    void ScrollBy(int smallSteps, int largeSteps);

    const Axis m_Axis;
    const Weak<ScrollBarOwner> m_Owner;
    int m_Style = sbNormal;
    bool m_Visible = true;
    bool m_Enabled = true;
    bool m_HideEndButton = false;
    ScrollRange m_Range;

    Rect m_Bounds;
    Size m_ButtonSize;
    ScrollArrows m_Arrows;
    std::optional<ScrollThumb> m_Thumb;
    ScrollParts m_Parts;  // As last arranged, relative to the bar.
    int m_DeltaMin = 0;
    int m_DeltaMax = 0;

    Point m_Mouse;
    bool m_MouseDown = false;
    ScrollPart m_PressedPart = ScrollPart::None;
    ScrollPart m_HotPart = ScrollPart::None;
    ScrollPartSet m_PressedLooks;
    std::optional<Drag> m_Drag;
    cTimer m_Timer;
};

}  // namespace veyra
