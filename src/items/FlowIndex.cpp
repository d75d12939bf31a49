#include "items/FlowIndex.h"

#include <algorithm>
#include <functional>

#include "items/VeyraItem.h"

namespace veyra {

// The number of entries before the first for which the condition holds. It has to hold for all later ones too; no
// length is negative, so that is so for any "this sum exceeds".
template <class Condition>
std::size_t FlowIndex::CountUntil(Condition holds) {
    ResolveDoubts();
    while (m_Measured < m_Items.Count() && (m_Entries.empty() || !holds(m_Entries.back()))) {
        if (const auto entry = Measure(m_Measured + 1, SumOfFirst(m_Entries.size()))) m_Entries.push_back(*entry);
        ++m_Measured;
    }
    return std::ranges::partition_point(m_Entries, std::not_fn(holds)) - m_Entries.begin();
}

std::int64_t FlowIndex::ExtentBefore(int position) {
    return SumOfFirst(CountUntil([=](const Entry& entry) { return entry.position >= position; })).extents;
}

std::int64_t FlowIndex::TotalLength() {
    return Total().lengths;
}

std::optional<int> FlowIndex::FirstOverflowing(int from, int length) {
    const std::int64_t limit = ExtentBefore(from) + length;
    return PositionAfter(
        CountUntil([=](const Entry& entry) { return entry.position >= from && entry.extents > limit; }));
}

std::optional<int> FlowIndex::LastOverflowing(int length) {
    const Entry total = Total();
    if (total.position == 0 || total.extents <= length) return std::nullopt;
    // What follows the item that is sought still fits; of a negative length, not even the last item does.
    const std::int64_t surplus = total.extents - length;
    return PositionAfter(CountUntil([=](const Entry& entry) { return entry.extents >= surplus; }))
        .value_or(total.position);
}

std::optional<int> FlowIndex::PositionAt(std::int64_t offset) {
    return PositionAfter(CountUntil([=](const Entry& entry) { return entry.lengths > offset; }));
}

int FlowIndex::NextShown(int from) {
    return PositionAfter(CountUntil([=](const Entry& entry) { return entry.position >= from; })).value_or(0);
}

void FlowIndex::MeasureUnder(const Conditions& conditions) {
    if (std::exchange(m_Conditions, conditions) != conditions) ForgetFrom(1);
}

void FlowIndex::ForgetFrom(int position) {
    if (position > m_Measured) return;
    m_Entries.resize(CountBefore(position));
    m_Measured = position - 1;
}

void FlowIndex::Doubt(int position) {
    if (position > m_Measured) return;
    m_FirstDoubted = std::min(m_FirstDoubted, position);
    m_LastDoubted = std::max(m_LastDoubted, position);
}

std::optional<FlowIndex::Entry> FlowIndex::Measure(int position, Entry previous) const {
    const VeyraItem& item = *m_Items.At(position);
    if (!item.IsShown()) return std::nullopt;
    const int length = m_Conditions.vertical ? item.Layout().GetHeightPixels() : item.Layout().GetWidthPixels();
    return Entry{position, previous.extents + (item.IsSpring() ? 0 : length), previous.lengths + length};
}

void FlowIndex::ResolveDoubts() {
    if (m_LastDoubted == 0) return;
    const int first = std::exchange(m_FirstDoubted, INT32_MAX);
    const int last = std::exchange(m_LastDoubted, 0);
    std::size_t count = CountBefore(first);
    for (int position = first; position <= std::min(last, m_Measured); ++position) {
        const auto known = PositionAfter(count) == position ? std::optional(m_Entries[count]) : std::nullopt;
        if (Measure(position, SumOfFirst(count)) != known) return ForgetFrom(position);
        if (known) ++count;
    }
}

std::size_t FlowIndex::CountBefore(int position) const {
    return std::ranges::lower_bound(m_Entries, position, {}, &Entry::position) - m_Entries.begin();
}

FlowIndex::Entry FlowIndex::SumOfFirst(std::size_t count) const {
    return count == 0 ? Entry{} : m_Entries[count - 1];
}

FlowIndex::Entry FlowIndex::Total() {
    return SumOfFirst(CountUntil([](const Entry&) { return false; }));
}

std::optional<int> FlowIndex::PositionAfter(std::size_t count) const {
    return count < m_Entries.size() ? std::optional(m_Entries[count].position) : std::nullopt;
}

}  // namespace veyra
