// Objects in order, at positions from 1, each with an optional key that is unique without regard to letter case.
// Finding by key or position, asking for a position, and adding or removing at either end take constant time.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>

#include "runtime/ComObject.h"
#include "runtime/Handles.h"
#include "runtime/NameIndex.h"
#include "runtime/Variant.h"

namespace veyra {

// The number whose plain decimal form the text is: "3" and "-1" have one, "03", "+3" and "3.0" have none.
std::optional<int> PositionInText(std::wstring_view text);

// The position that a number rounds to; 0 for a value that is no number.
int PositionInNumber(const Variant& value);

class KeyedStore;

// The base of an element: derive from Dispatch<Interface, KeyedEntry>.
class KeyedEntry : public ComRoot {
public:
    // Stays when the entry leaves its collection.
    const std::wstring& Key() const { return m_Key; }
    // 0 outside a collection.
    int Index() const;

protected:
    // The object whose collection holds the entry; null outside a collection.
    ComRoot* Holder() const;
    // An empty key is none. False, and no change, when the collection holds the key in any case, even for this entry.
    [[nodiscard]] bool TrySetKey(std::wstring_view key);

private:
    friend class KeyedStore;

    std::wstring m_Key;
    KeyedStore* m_Store = nullptr;
    std::int64_t m_Ticket = 0;
};

// What a KeyedCollection does whatever the class of its elements.
class KeyedStore : Pinned {
public:
    // The holder is the object that has this collection as a member.
    explicit KeyedStore(ComRoot& holder) : m_Holder(holder) {}
    ~KeyedStore() { Clear(); }

    int Count() const { return static_cast<int>(m_Entries.size()); }
    // Both positions lie within 1..Count.
    void Move(int from, int to);
    // The positions from `first` on get the entries of `order`, which lists those very positions.
    void Rearrange(int first, std::span<const int> order);
    // The entries end after the collection is empty, and without recursion where they hold collections themselves.
    void Clear();
    // An IEnumVARIANT over the present entries. It passes over those that have left by the time it reaches them.
    ComPtr<IUnknown> NewEnum() const;

protected:
    const std::deque<Ref<KeyedEntry>>& Entries() const { return m_Entries; }
    KeyedEntry* At(int position) const;
    KeyedEntry* Find(std::wstring_view key) const;
    void Insert(KeyedEntry& entry, std::wstring_view key, int position);
    Ref<KeyedEntry> Remove(int position);

private:
    friend class KeyedEntry;
    class Enumerator;

    int PositionOf(const KeyedEntry& entry);
    bool Rekey(KeyedEntry& entry, std::wstring_view key);
    // An empty key is never listed. False when the key is taken.
    bool ListKey(KeyedEntry& entry, std::wstring_view key);
    void UnlistKey(const KeyedEntry& entry);
    void Link(Ref<KeyedEntry> entry, int position);
    Ref<KeyedEntry> Unlink(int position);

    ComRoot& m_Holder;
    std::deque<Ref<KeyedEntry>> m_Entries;
    NameIndex<KeyedEntry> m_ByUpperKey;
    // An entry's position is its ticket less this base, so a change at the front renumbers nothing. A change in the
    // middle leaves the tickets after the first `m_Numbered` to be put right when they are asked for.
    std::int64_t m_TicketBase = 0;
    int m_Numbered = 0;
};

template <class T>
class KeyedCollection : public KeyedStore {
public:
    using KeyedStore::KeyedStore;

    // Null when there is none.
    T* At(int position) const { return static_cast<T*>(KeyedStore::At(position)); }
    T* Find(std::wstring_view key) const { return static_cast<T*>(KeyedStore::Find(key)); }
    // Any text is a key, and anything else a position.
    T* Entry(const Variant& keyOrIndex) const {
        return keyOrIndex.IsText() ? Find(keyOrIndex.ToText()) : At(PositionInNumber(keyOrIndex));
    }

    // A position outside 1..Count means the end. Throws, and inserts nothing, when the key is taken.
    void Insert(T& entry, std::wstring_view key = {}, int position = 0) { KeyedStore::Insert(entry, key, position); }
    // The end of an entry may run a client's code, so the caller decides when it comes. Null when there is none.
    Ref<T> Remove(int position) { return Ref<T>::Adopt(static_cast<T*>(KeyedStore::Remove(position).Detach())); }

    // A range of T&, for a walk that does not change the collection.
    auto All() const {
        return std::views::transform(Entries(),
                                     [](const Ref<KeyedEntry>& entry) -> T& { return static_cast<T&>(*entry); });
    }
};

}  // namespace veyra
