#include "platform/ScrollBar.h"

#include <algorithm>
#include <cstdint>

#include "runtime/Keys.h"
#include "runtime/Numbers.h"

namespace veyra {
namespace {

constexpr int kRepeatDelay = 400;
constexpr int kRepeatInterval = 70;
// A bar must be larger than this in both directions to show anything.
constexpr int kLargestBlankBar = 4;
// A dragged thumb snaps back when the mouse strays this many buttons from the bar.
constexpr int kSnapBackButtons = 2;

bool HasHotLook(int style) {
    return style == sbFlatTrack3D || style == sbFlatInvert || IsPager(style);
}

}  // namespace

ScrollBar::ScrollBar(OrientationConstants orientation, Weak<ScrollBarOwner> owner)
    : m_Axis(orientation == orVertical),
      m_Owner(std::move(owner)),
      m_ButtonSize(ScrollButtonSize(m_Axis, m_Style)),
      m_Timer([this] { RepeatPress(); }) {
    m_Timer.SetInterval(kRepeatInterval);
}

// Properties

void ScrollBar::SetVisible(bool visible) {
    if (std::exchange(m_Visible, visible) == visible) return;
    if (visible) {
        CalcThumb();
    } else {
        SetPagerButtons(0, 0);  // A hidden bar is not painted, so nothing else would give their room back.
    }
}

void ScrollBar::SetEnabled(bool enabled) {
    if (std::exchange(m_Enabled, enabled) == enabled) return;
    CalcThumb();
    RefreshOwner();
}

void ScrollBar::SetScrollBarStyle(int style) {
    if (std::exchange(m_Style, style) == style) return;
    if (!IsPager(style)) SetPagerButtons(0, 0);
    CalcThumb();
}

void ScrollBar::SetMax(int max) {
    if (max > 0 && std::exchange(m_Range.max, max) != max && m_Visible) CalcThumb();
}

void ScrollBar::SetLargeChange(int step) {
    if (std::exchange(m_Range.page, step) != step && m_Visible) CalcThumb();
}

void ScrollBar::SetScrollValue(int value) {
    const int clamped = std::clamp(value, 0, m_Range.max);
    if (std::exchange(m_Range.value, clamped) == clamped) return;
    CalcThumb();
    RefreshOwner();
}

void ScrollBar::SetBounds(const Rect& bounds) {
    if (std::exchange(m_Bounds, bounds) != bounds && m_Visible) CalcThumb();
}

int ScrollBar::GetThickness() const {
    return m_Style == sbNone ? 0 : m_Axis.Across(m_ButtonSize);
}

int ScrollBar::SizeUsed() const {
    return m_Visible && HasTrack(m_Style) ? GetThickness() : 0;
}

void ScrollBar::RefreshOwner() const {
    if (const auto owner = m_Owner.Lock()) owner->Refresh();
}

void ScrollBar::SetDelta(int& delta, int length) {
    if (std::exchange(delta, length) == length) return;
    if (const auto owner = m_Owner.Lock()) owner->CalcMargins();
    RefreshOwner();
}

void ScrollBar::SetPagerButtons(int first, int second) {
    SetDelta(m_DeltaMin, first);
    SetDelta(m_DeltaMax, second);
}

// Arranging and painting

int ScrollBar::TrackLength() const {
    return m_Axis.Along(m_Bounds.Extent()) - 2 * ButtonLength();
}

// False when the buttons have changed size: the owner must place the bar anew, in the repaint asked for here.
bool ScrollBar::CheckButtonMetrics() {
    const Size size = ScrollButtonSize(m_Axis, m_Style);
    if (std::exchange(m_ButtonSize, size) == size) return true;
    CalcThumb();
    RefreshOwner();
    return false;
}

void ScrollBar::UpdateButtonStates() {
    ScrollArrows arrows{m_Enabled, m_Enabled};
    if (m_Enabled && HasOnlyButtons(m_Style)) {
        // The second button goes when all that is left to see would fit in its place.
        const int remaining = m_Range.max - m_Range.value;
        arrows = {m_Range.value != 0, remaining != 0 && remaining >= m_DeltaMax};
    }
    if (std::exchange(m_Arrows, arrows) != arrows) RefreshOwner();
}

void ScrollBar::CalcThumb() {
    m_Thumb = m_Enabled && HasTrack(m_Style) ? PlaceThumb(m_Range, TrackLength(), ButtonLength()) : std::nullopt;
    UpdateButtonStates();
}

bool ScrollBar::ArrangeParts() {
    m_Parts = {};
    const Size bar = m_Bounds.Extent();
    if (!CheckButtonMetrics() || !IsShown() || std::min(bar.width, bar.height) <= kLargestBlankBar) return false;
    if (HasTrack(m_Style)) {
        m_Parts = ArrangeTrackBar(m_Axis, bar, ButtonLength(), m_Thumb);
        return true;
    }
    UpdateButtonStates();
    m_Parts = ArrangeButtonBar(m_Axis, bar, ButtonLength(), m_Arrows);
    if (m_HideEndButton) m_Parts.secondArrow = {};
    if (IsPager(m_Style)) {
        SetPagerButtons(m_Axis.Along(m_Parts.firstArrow.Extent()), m_Axis.Along(m_Parts.secondArrow.Extent()));
    }
    return true;
}

void ScrollBar::PaintBar(HDC dc) {
    if (!ArrangeParts()) return;
    ScrollBarLook look{m_Style, IsVertical(), m_Arrows, m_HotPart, m_PressedLooks};
    if (!m_MouseDown) {
        look.pressed.Remove(ScrollPart::FirstArrow);
        look.pressed.Remove(ScrollPart::SecondArrow);
    }
    DrawScrollParts(dc, m_Bounds.TopLeft(), m_Parts, look);
}

// The mouse

std::optional<Point> ScrollBar::PointInObject(Point point) const {
    if (!IsShown()) return std::nullopt;
    const Point relative = point - m_Bounds.TopLeft();
    const auto touches = [&](const Rect& part) { return !part.IsEmpty() && part.Touches(relative); };
    const bool captured = m_MouseDown || m_Drag;
    if (captured || touches(m_Parts.firstArrow) || touches(m_Parts.secondArrow) || touches(m_Parts.track)) {
        return relative;
    }
    return std::nullopt;
}

ScrollPart ScrollBar::HitTestPart(Point point) const {
    if (!IsShown() || (!m_Drag && !Rect::At({}, m_Bounds.Extent()).Touches(point))) return ScrollPart::None;
    return PartAt(m_Axis, m_Parts, m_Axis.Along(point));
}

void ScrollBar::BarMouseDown(short button, Point point) {
    m_Mouse = point;
    if (button != kLeftButton) return;
    const ScrollPart part = HitTestPart(point);
    m_MouseDown = true;
    m_PressedPart = part;
    if (part == ScrollPart::None) return;
    if (part == ScrollPart::Thumb) {
        m_HotPart = part;
        m_Drag = Drag{point, m_Thumb ? m_Thumb->position : 0};
        return;
    }
    Step(part);
    if (!m_MouseDown) return;  // The button came up inside a handler's own message loop.
    m_PressedLooks.Add(part);
    m_Timer.SetFirstInterval(kRepeatDelay);
    m_Timer.StartTimer();
    RefreshOwner();
}

void ScrollBar::BarMouseMove(short buttons, Point point) {
    m_Mouse = point;
    if (m_Style == sbPagerAuto) BarMouseDown(kLeftButton, point);
    if ((buttons & kLeftButton) == 0) {
        m_MouseDown = false;
        m_Drag.reset();
    }
    if (TrackMouse(point)) RefreshOwner();
}

void ScrollBar::BarMouseUp(Point point) {
    m_Timer.StopTimer();
    if (m_Style == sbPagerAuto) return;
    m_Mouse = point;
    m_MouseDown = false;
    m_Drag.reset();
    m_PressedLooks = {};
    if (m_HotPart == ScrollPart::Thumb) m_HotPart = ScrollPart::None;
    RefreshOwner();
}

void ScrollBar::BarMouseLeave() {
    m_Timer.StopTimer();
    m_MouseDown = false;
    m_Drag.reset();
    if (TrackHover({-1, -1})) RefreshOwner();
}

// Each tracking step tells whether the bar needs a repaint.
bool ScrollBar::TrackMouse(Point point) {
    if (!m_MouseDown) return TrackHover(point);
    if (m_Drag) return TrackDrag(*m_Drag, point);
    TrackPress(point);
    return true;
}

bool ScrollBar::TrackDrag(Drag drag, Point point) {
    if (!m_Thumb) return false;
    const int travel = TrackLength() - m_Thumb->length;
    if (travel <= 0) return false;
    const Rect reach = Rect::At({}, m_Bounds.Extent())
                           .Inset(-kSnapBackButtons * m_ButtonSize.width, -kSnapBackButtons * m_ButtonSize.height);
    const int moved = reach.Touches(point) ? m_Axis.Along(point - drag.start) : 0;
    const int position = std::clamp(drag.thumbPos + moved, 0, travel);
    if (position == m_Thumb->position) return false;
    if (const auto owner = m_Owner.Lock()) {
        owner->ThumbsChange(*this, static_cast<int>(std::int64_t{position} * m_Range.max / travel));
    }
    return true;
}

// A press repeats only while the mouse stays on the part, and resumes without the first delay.
void ScrollBar::TrackPress(Point point) {
    if (HitTestPart(point) != m_PressedPart) {
        m_Timer.StopTimer();
        m_PressedLooks.Remove(m_PressedPart);
        return;
    }
    m_PressedLooks.Add(m_PressedPart);
    if (m_Timer.IsRunning()) return;
    m_Timer.SetFirstInterval(0);
    m_Timer.StartTimer();
}

bool ScrollBar::TrackHover(Point point) {
    if (!HasHotLook(m_Style)) return false;
    ScrollPart part = HitTestPart(point);
    if (part == ScrollPart::PageBefore || part == ScrollPart::PageAfter) part = ScrollPart::None;
    return std::exchange(m_HotPart, part) != part;
}

void ScrollBar::RepeatPress() {
    // A handler may release the owner, and this bar with it.
    const auto keepAlive = m_Owner.Lock();
    if (keepAlive && HitTestPart(m_Mouse) == m_PressedPart) Step(m_PressedPart);
}

void ScrollBar::Step(ScrollPart part) {
    switch (part) {
        case ScrollPart::FirstArrow: return ScrollBy(-1, 0);
        case ScrollPart::SecondArrow: return ScrollBy(1, 0);
        case ScrollPart::PageBefore: return ScrollBy(0, -1);
        case ScrollPart::PageAfter: return ScrollBy(0, 1);
        default: return;
    }
}

void ScrollBar::ScrollBy(int smallSteps, int largeSteps) {
    const int oldValue = m_Range.value;
    int newValue = Saturate(oldValue + std::int64_t{m_Range.page} * largeSteps + smallSteps);
    if (const auto owner = m_Owner.Lock()) newValue = owner->DoChange(smallSteps, largeSteps, newValue);
    SetScrollValue(newValue);
    // The next repeat may come before the next paint: the thumb has moved, or the first button has come or gone.
    if (HasTrack(m_Style) || oldValue == 0 || newValue == 0) ArrangeParts();
}

}  // namespace veyra
