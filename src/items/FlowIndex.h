// Running sums of the lengths of a collection's shown items, so that paging does not walk the list.
// Items are measured only as far as a question needs. A spring has a length, but no extent.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/Geometry.h"
#include "runtime/KeyedCollection.h"

namespace veyra {

class VeyraItem;

class FlowIndex {
public:
    // What the lengths depend on besides the items.
    struct Conditions {
        bool vertical = false;
        int orientation = 0;
        int textHeight = 0;
        Size imageSize = {};

        bool operator==(const Conditions&) const = default;
    };

    explicit FlowIndex(const KeyedCollection<VeyraItem>& items) : m_Items(items) {}

    std::int64_t ExtentBefore(int position);
    std::int64_t TotalLength();
    // The first position at which the extents summed from `from` exceed the length.
    std::optional<int> FirstOverflowing(int from, int length);
    // The same, summing backwards from the last item.
    std::optional<int> LastOverflowing(int length);
    // The first position at which the summed lengths exceed the offset.
    std::optional<int> PositionAt(std::int64_t offset);
    // The first shown position from this one on, or 0.
    int NextShown(int from);

    void MeasureUnder(const Conditions& conditions);
    // The items from this position on are no longer where they were.
    void ForgetFrom(int position);
    // This item may have another length. The sums after it are kept if it turns out not to.
    void Doubt(int position);

private:
    // A shown item, with the sums up to and including it.
    struct Entry {
        int position = 0;
        std::int64_t extents = 0;
        std::int64_t lengths = 0;

        bool operator==(const Entry&) const = default;
    };

    std::optional<Entry> Measure(int position, Entry previous) const;
    void ResolveDoubts();
    template <class Condition>
    std::size_t CountUntil(Condition holds);
    std::size_t CountBefore(int position) const;
    Entry SumOfFirst(std::size_t count) const;
    Entry Total();
    std::optional<int> PositionAfter(std::size_t count) const;

    const KeyedCollection<VeyraItem>& m_Items;
    Conditions m_Conditions;
    std::vector<Entry> m_Entries;
    int m_Measured = 0;
    int m_FirstDoubted = INT32_MAX;
    int m_LastDoubted = 0;
};

}  // namespace veyra
