#include "platform/ScrollBarLayout.h"

#include <algorithm>

#include "runtime/Numbers.h"

namespace veyra {
namespace {

// A pager button is a little shorter than an arrow, and so thick that it spans any control.
constexpr int kPagerShortening = 3;
constexpr int kPagerThickness = 2000;

// Two arrows that do not fit share the bar, and may overlap by a pixel.
ScrollParts PlaceBothArrows(Axis axis, Size bar, int buttonLength) {
    const int length = axis.Along(bar);
    const bool fit = length >= 2 * buttonLength;
    ScrollParts parts;
    parts.firstArrow = axis.Slice(bar, 0, fit ? buttonLength : (length + 1) / 2);
    parts.secondArrow = axis.Slice(bar, length - (fit ? buttonLength : length / 2 + 1), length);
    return parts;
}

}  // namespace

Size ScrollButtonSize(Axis axis, int style) {
    const int arrowHeight = GetSystemMetrics(SM_CYVSCROLL);
    if (!IsPager(style)) return {GetSystemMetrics(SM_CXVSCROLL), arrowHeight};
    const int length = arrowHeight - kPagerShortening;
    return axis.IsVertical() ? Size{kPagerThickness, length} : Size{length, kPagerThickness};
}

std::optional<ScrollThumb> PlaceThumb(const ScrollRange& range, int trackLength, int buttonLength) {
    const double track = trackLength;
    if (track < buttonLength / 2.0) return std::nullopt;

    const double content = static_cast<double>(range.max) + range.page;
    const int length = std::max(content > 0 ? Round(range.page * track / content) : 0, buttonLength / 2);
    if (length >= trackLength) return std::nullopt;

    const int travel = trackLength - length;
    return ScrollThumb{std::min(Round(static_cast<double>(travel) * range.value / range.max), travel), length};
}

ScrollParts ArrangeTrackBar(Axis axis, Size bar, int buttonLength, const std::optional<ScrollThumb>& thumb) {
    ScrollParts parts = PlaceBothArrows(axis, bar, buttonLength);
    const int trackEnd = axis.Along(bar) - buttonLength;
    parts.track = axis.Slice(bar, buttonLength, trackEnd);
    if (thumb) {
        const int thumbStart = buttonLength + thumb->position;
        const int thumbEnd = thumbStart + thumb->length;
        parts.pageBefore = axis.Slice(bar, buttonLength, thumbStart);
        parts.thumb = axis.Slice(bar, thumbStart, thumbEnd);
        parts.pageAfter = axis.Slice(bar, thumbEnd, trackEnd);
    }
    return parts;
}

ScrollParts ArrangeButtonBar(Axis axis, Size bar, int buttonLength, ScrollArrows arrows) {
    if (arrows.first && arrows.second) return PlaceBothArrows(axis, bar, buttonLength);
    const int length = axis.Along(bar);
    const int alone = std::min(buttonLength, length);
    ScrollParts parts;
    if (arrows.first) parts.firstArrow = axis.Slice(bar, 0, alone);
    if (arrows.second) parts.secondArrow = axis.Slice(bar, length - alone, length);
    return parts;
}

ScrollPart PartAt(Axis axis, const ScrollParts& parts, int position) {
    if (!parts.firstArrow.IsEmpty() && position <= axis.End(parts.firstArrow)) return ScrollPart::FirstArrow;
    if (!parts.secondArrow.IsEmpty() && position >= axis.Start(parts.secondArrow)) return ScrollPart::SecondArrow;
    if (parts.thumb.IsEmpty()) return ScrollPart::None;
    if (position < axis.Start(parts.thumb)) return ScrollPart::PageBefore;
    return position > axis.End(parts.thumb) ? ScrollPart::PageAfter : ScrollPart::Thumb;
}

}  // namespace veyra
