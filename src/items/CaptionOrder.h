// The two orders of a sorted collection. They differ for captions that differ in letter case, and hosts rely on both.
#pragma once

#include <span>
#include <string_view>

#include "runtime/Ref.h"

namespace veyra {

class VeyraItem;
class VeyraItems;

// Where a new item goes among at least one, without regard to case. 0 means the end.
int FindSortedPosition(const VeyraItems& items, std::wstring_view caption);

// By code unit. Equal captions end up where this very quicksort leaves them.
void SortByCaption(std::span<Ref<VeyraItem>> items);

}  // namespace veyra
