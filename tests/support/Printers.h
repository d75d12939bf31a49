// How a failed expectation shows geometry.
#pragma once

#include <ostream>

#include "runtime/Geometry.h"

namespace veyra {

// GoogleTest finds these overloads by the argument's namespace, so they must stay in the namespace
// of the geometry types.
inline void PrintTo(const Point& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << " by " << size.height;
}

// Prints the four edges, not a size: left 1, top 2, right 11, bottom 7 gives {1, 2, 11, 7}.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << '{' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << '}';
}

}  // namespace veyra
