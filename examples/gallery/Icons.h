// The gallery's images, drawn from a few shapes each.
#pragma once

#include "runtime/LateBound.h"

namespace veyra::gallery {

inline constexpr int kSmallIcon = 16;
inline constexpr int kLargeIcon = 32;

// Adds every image, under its name, to a ListImages collection.
void AddIcons(const LateBound& images, int size);

}  // namespace veyra::gallery
