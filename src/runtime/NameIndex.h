// Finds objects by name in constant time. The standard hash map follows a pointer to memory of its own at each step,
// which made it most of the cost of a long list; here a search reads neighbouring slots of one array.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace veyra {

// Holds neither the objects nor their names.
template <class T, class Hasher = std::hash<std::wstring_view>>
class NameIndex {
public:
    // `isNamed` tells whether an object really has the name. Null when none has.
    template <class Test>
    T* Find(std::wstring_view name, Test isNamed) const {
        if (m_Count == 0) return nullptr;
        const std::size_t hash = Hash(name);
        for (std::size_t at = Wrap(hash); m_Marks[at] != kFree; at = Wrap(at + 1)) {
            const Slot& slot = m_Slots[at];
            if (m_Marks[at] == MarkOf(hash) && slot.hash == hash && isNamed(*slot.object)) return slot.object;
        }
        return nullptr;
    }

    void Add(std::wstring_view name, T& object) {
        if (2 * (m_Count + 1) > m_Slots.size()) Grow();
        Place({Hash(name), &object});
        ++m_Count;
    }

    // The object was added under this name.
    void Remove(std::wstring_view name, const T& object) {
        const std::size_t hash = Hash(name);
        std::size_t at = Wrap(hash);
        while (m_Slots[at].object != &object || m_Slots[at].hash != hash) at = Wrap(at + 1);
        Take(at);
        --m_Count;
        // A search stops at a free slot, so those that had passed this one are placed anew.
        for (at = Wrap(at + 1); m_Marks[at] != kFree; at = Wrap(at + 1)) Place(Take(at));
    }

private:
    struct Slot {
        std::size_t hash = 0;
        T* object = nullptr;
    };
    static constexpr std::size_t kFewestSlots = 8;
    static constexpr std::uint8_t kFree = 0;

    static std::size_t Hash(std::wstring_view name) { return Hasher()(name); }
    static std::uint8_t MarkOf(std::size_t hash) { return static_cast<std::uint8_t>(hash >> 24) | 1; }
    std::size_t Wrap(std::size_t at) const { return at & (m_Slots.size() - 1); }

    void Place(Slot slot) {
        std::size_t at = Wrap(slot.hash);
        while (m_Marks[at] != kFree) at = Wrap(at + 1);
        m_Marks[at] = MarkOf(slot.hash);
        m_Slots[at] = slot;
    }

    Slot Take(std::size_t at) {
        m_Marks[at] = kFree;
        return std::exchange(m_Slots[at], {});
    }

    void Grow() {
        const std::size_t size = std::max(2 * m_Slots.size(), kFewestSlots);
        std::vector<Slot> slots(size);
        m_Marks = std::vector<std::uint8_t>(size, kFree);
        m_Slots.swap(slots);
        for (const Slot& slot : slots) {
            if (slot.object) Place(slot);
        }
    }

    std::vector<Slot> m_Slots;  // A power of two of them, at most half in use.
    // A byte of each slot's hash. Small enough to stay in the cache, and all that the search for an absent name reads.
    std::vector<std::uint8_t> m_Marks;
    std::size_t m_Count = 0;
};

}  // namespace veyra
