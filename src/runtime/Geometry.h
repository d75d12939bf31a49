// Points, sizes and rectangles in whole pixels, as values.
#pragma once

#include <algorithm>

#include "runtime/Numbers.h"
#include "runtime/Win32.h"

namespace veyra {

struct Point {
    int x = 0;
    int y = 0;

    static constexpr Point From(const POINT& point) { return {point.x, point.y}; }
    constexpr operator POINT() const { return {x, y}; }

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const Size&) const = default;
};

// A distance from each side of a rectangle.
struct Margins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr Margins operator+(const Margins& other) const {
        return {left + other.left, top + other.top, right + other.right, bottom + other.bottom};
    }
    constexpr bool operator==(const Margins&) const = default;
};

// The right and bottom edges are exclusive. Every operation gives a new rectangle.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect From(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }
    static constexpr Rect At(Point corner, Size size) {
        return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    }
    constexpr operator RECT() const { return {left, top, right, bottom}; }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr Size Extent() const { return {Width(), Height()}; }
    constexpr Point TopLeft() const { return {left, top}; }
    constexpr Point BottomLeft() const { return {left, bottom}; }
    constexpr bool IsEmpty() const { return left >= right || top >= bottom; }

    constexpr bool Contains(Point point) const {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }
    // As Contains, with the right and bottom edge lines counting as inside.
    constexpr bool Touches(Point point) const { return Extend(1, 1).Contains(point); }

    constexpr Rect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    constexpr Rect Offset(Point by) const { return Offset(by.x, by.y); }
    // Moves the right and bottom edges only.
    constexpr Rect Extend(int dx, int dy) const { return {left, top, right + dx, bottom + dy}; }

    constexpr Rect Inset(const Margins& by) const {
        return {left + by.left, top + by.top, right - by.right, bottom - by.bottom};
    }
    constexpr Rect Inset(int dx, int dy) const { return Inset(Margins{dx, dy, dx, dy}); }
    constexpr Rect Inset(int by) const { return Inset(by, by); }

    // The strip of that thickness along one side.
    constexpr Rect TakeLeft(int width) const { return {left, top, left + width, bottom}; }
    constexpr Rect TakeRight(int width) const { return {right - width, top, right, bottom}; }
    constexpr Rect TakeTop(int height) const { return {left, top, right, top + height}; }
    constexpr Rect TakeBottom(int height) const { return {left, bottom - height, right, bottom}; }

    // What remains without such a strip.
    constexpr Rect DropLeft(int width) const { return {left + width, top, right, bottom}; }
    constexpr Rect DropRight(int width) const { return {left, top, right - width, bottom}; }
    constexpr Rect DropTop(int height) const { return {left, top + height, right, bottom}; }
    constexpr Rect DropBottom(int height) const { return {left, top, right, bottom - height}; }

    // A box of that size in the middle; an odd pixel is left over at the right and at the bottom.
    constexpr Rect CenterBox(Size size) const {
        return At({left + FloorHalf(Width() - size.width), top + FloorHalf(Height() - size.height)}, size);
    }

    constexpr Rect Intersect(const Rect& other) const {
        const Rect common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                          std::min(bottom, other.bottom)};
        return common.IsEmpty() ? Rect{} : common;
    }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace veyra
