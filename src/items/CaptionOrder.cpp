#include "items/CaptionOrder.h"

#include <vector>

#include "items/VeyraItems.h"
#include "runtime/Numbers.h"
#include "runtime/Strings.h"

namespace veyra {

int FindSortedPosition(const VeyraItems& items, std::wstring_view caption) {
    int low = 1;
    int high = items.Count();
    if (caption >= items.At(high)->Caption()) return 0;

    const std::wstring upper = UpperCase(caption);
    const auto compare = [&](int position) { return UpperCase(items.At(position)->Caption()).compare(upper); };
    do {
        const int middle = RoundHalf(low + high);
        const int order = compare(middle);
        if (order == 0 && high - low > 1) return middle;
        (order < 0 ? low : high) = middle;
    } while (high - low > 1);
    return compare(low) >= 0 ? low : low + 1;
}

void SortByCaption(std::span<Ref<VeyraItem>> items) {
    std::vector<std::pair<int, int>> ranges{{0, static_cast<int>(items.size()) - 1}};
    while (!ranges.empty()) {
        const auto [first, last] = ranges.back();
        ranges.pop_back();
        if (first >= last) continue;

        const std::wstring& pivot = items[FloorHalf(first + last)]->Caption();
        int left = first;
        int right = last;
        while (left <= right) {
            while (items[left]->Caption() < pivot && left < last) ++left;
            while (pivot < items[right]->Caption() && right > first) --right;
            if (left <= right) std::swap(items[left++], items[right--]);
        }
        ranges.emplace_back(first, right);
        ranges.emplace_back(left, last);
    }
}

}  // namespace veyra
