// What the planner plans.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace veyra::gallery {

// Texts by the name of their field, which is also the key of the items that show it.
using Plant = std::map<std::wstring, std::wstring>;

struct Family {
    const wchar_t* name;
    const wchar_t* image;
    std::vector<Plant> plants;
};

std::vector<Family> SampleGarden();
Plant Seedling();

}  // namespace veyra::gallery
