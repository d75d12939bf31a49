#pragma once

namespace veyra {

// The units that a length converts between.
enum class Unit { Pixels = 3, Himetric = 8, ContainerPosition = 9, ContainerSize = 10 };

}  // namespace veyra
