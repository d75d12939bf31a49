// What each control of the garden planner looks like and holds. Between them they use every kind of item.
#pragma once

#include <vector>

#include "gallery/Panel.h"

namespace veyra::gallery {

// In Tab order, and those that lie on another after it. An item's key names its command or its field of a plant.
std::vector<Design> MainWindowDesigns();
Design PaletteDesign();

}  // namespace veyra::gallery
