// Where the parts of a scroll bar lie. Everything here is relative to the bar's own corner.
#pragma once

#include <optional>

#include "runtime/Geometry.h"

namespace veyra {

// Lets one piece of geometry serve both orientations.
class Axis {
public:
    explicit constexpr Axis(bool vertical) : m_Vertical(vertical) {}

    constexpr bool IsVertical() const { return m_Vertical; }
    constexpr int Along(Point point) const { return m_Vertical ? point.y : point.x; }
    constexpr int Along(Size size) const { return m_Vertical ? size.height : size.width; }
    constexpr int Across(Size size) const { return m_Vertical ? size.width : size.height; }
    constexpr int Start(const Rect& rect) const { return m_Vertical ? rect.top : rect.left; }
    constexpr int End(const Rect& rect) const { return m_Vertical ? rect.bottom : rect.right; }
    // A stretch of a bar, in its full thickness.
    constexpr Rect Slice(Size bar, int start, int end) const {
        return m_Vertical ? Rect{0, start, bar.width, end} : Rect{start, 0, end, bar.height};
    }

private:
    bool m_Vertical;
};

constexpr bool HasTrack(int style) {
    return style >= sbNormal && style <= sbFlatInvert;
}

constexpr bool HasOnlyButtons(int style) {
    return style >= sbButtonOnly && style <= sbPagerAuto;
}

constexpr bool IsPager(int style) {
    return style >= sbPager3D && style <= sbPagerAuto;
}

enum class ScrollPart { None, FirstArrow, SecondArrow, PageBefore, PageAfter, Thumb };

struct ScrollRange {
    int value = 0;
    int max = 100;
    int page = 10;
};

// Which arrows respond.
struct ScrollArrows {
    bool first = true;
    bool second = true;

    bool operator==(const ScrollArrows&) const = default;
};

struct ScrollThumb {
    int position = 0;  // From the end of the first arrow.
    int length = 0;
};

struct ScrollParts {
    Rect firstArrow;
    Rect secondArrow;
    Rect track;
    Rect pageBefore;
    Rect pageAfter;
    Rect thumb;
};

// The size of an arrow button by the system's present metrics.
Size ScrollButtonSize(Axis axis, int style);

// Nothing when the track has no room for a thumb that can move.
std::optional<ScrollThumb> PlaceThumb(const ScrollRange& range, int trackLength, int buttonLength);

ScrollParts ArrangeTrackBar(Axis axis, Size bar, int buttonLength, const std::optional<ScrollThumb>& thumb);
// Only the arrows that respond are shown.
ScrollParts ArrangeButtonBar(Axis axis, Size bar, int buttonLength, ScrollArrows arrows);

// The part at a distance along the bar.
ScrollPart PartAt(Axis axis, const ScrollParts& parts, int position);

}  // namespace veyra
