// The properties of an object, as its type library lists them, so that a test cannot forget one.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/Client.h"

namespace veyra {

struct Property {
    std::string name;
    bool writable = false;
};

// Those that take no argument and hold no object.
std::vector<Property> ListProperties(IDispatch* object);

// By name: each property as its variant type and its text.
using Description = std::map<std::string, std::string>;
Description Describe(IDispatch* object, const std::set<std::string>& without = {});
// The whole tree, with names such as "2/1/Caption". Positions and automatic sizes follow the last paint, and are left
// out.
Description DescribeTree(const Items& items);

}  // namespace veyra
