// The two orders of a sorted collection. They differ for captions that differ in letter case, and hosts rely on both.
#pragma once

#include <string_view>
#include <vector>

namespace veyra {

class VeyraItems;

// Where a new item goes among at least one, without regard to case. 0 means the end.
int FindSortedPosition(const VeyraItems& items, std::wstring_view caption);

// The positions from `first` to `last` in the order of their captions, by code unit.
std::vector<int> PositionsByCaption(const VeyraItems& items, int first, int last);

}  // namespace veyra
