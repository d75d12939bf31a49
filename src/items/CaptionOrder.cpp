#include "items/CaptionOrder.h"

#include <span>

#include "items/VeyraItems.h"
#include "runtime/Numbers.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

struct SortEntry {
    std::wstring_view caption;
    int position;
};

// Not stable, and hosts can tell how it leaves equal captions: no other sort may take its place.
void QuickSort(std::span<SortEntry> entries) {
    std::vector<std::pair<int, int>> ranges{{0, static_cast<int>(entries.size()) - 1}};
    while (!ranges.empty()) {
        const auto [first, last] = ranges.back();
        ranges.pop_back();
        if (first >= last) continue;

        const std::wstring_view pivot = entries[FloorHalf(first + last)].caption;
        int left = first;
        int right = last;
        while (left <= right) {
            while (entries[left].caption < pivot && left < last) ++left;
            while (pivot < entries[right].caption && right > first) --right;
            if (left <= right) std::swap(entries[left++], entries[right--]);
        }
        ranges.emplace_back(first, right);
        ranges.emplace_back(left, last);
    }
}

}  // namespace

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

std::vector<int> PositionsByCaption(const VeyraItems& items, int first, int last) {
    // Side by side the captions of a long list fit the processor's cache, which the items do not.
    std::wstring captions;
    std::vector<std::size_t> starts{0};
    for (int position = first; position <= last; ++position) {
        starts.push_back(captions.append(items.At(position)->Caption()).size());
    }
    std::vector<SortEntry> entries;
    entries.reserve(starts.size());
    for (int i = 0; i <= last - first; ++i) {
        entries.push_back({{captions.data() + starts[i], starts[i + 1] - starts[i]}, first + i});
    }
    QuickSort(entries);

    std::vector<int> positions(entries.size());
    std::ranges::transform(entries, positions.begin(), &SortEntry::position);
    return positions;
}

}  // namespace veyra
