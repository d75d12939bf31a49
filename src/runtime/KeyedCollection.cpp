/*
 * Keeps entries in order in a deque and lists their keys in an index of upper-case names. An
 * entry's m_Store says whether it is in a collection: Insert sets it last, Remove and Clear null
 * it, and Index, Holder, TrySetKey and the enumerator go by it. Positions come from tickets, which
 * changes may leave out of date until PositionOf puts them right.
 */
#include "runtime/KeyedCollection.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "runtime/ComResult.h"
#include "runtime/Numbers.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

// The entries that the thread's outermost Clear has yet to release.
thread_local std::deque<Ref<KeyedEntry>>* g_Leaving = nullptr;

// An entry that ends may clear a collection of its own. That nested call only hands its entries to
// the outermost loop, so the stack does not deepen with the nesting.
void ReleaseFromLastToFirst(std::deque<Ref<KeyedEntry>>& entries) {
    if (g_Leaving) {
        std::ranges::move(entries, std::back_inserter(*g_Leaving));
        return;
    }
    g_Leaving = &entries;
    while (!entries.empty()) {
        // The end of this one may add to the entries.
        const Ref<KeyedEntry> last = std::move(entries.back());
        entries.pop_back();
    }
    g_Leaving = nullptr;
}

}  // namespace

// Only text that survives the round trip counts: "03" gives 3, which prints as "3" and differs,
// and "99999999999" saturates to 2147483647 and differs too.
std::optional<int> PositionInText(std::wstring_view text) {
    if (text.find_first_not_of(L"-0123456789") != std::wstring_view::npos) return std::nullopt;
    const int number = Round(Val(text));
    return std::to_wstring(number) == text ? std::optional(number) : std::nullopt;
}

int PositionInNumber(const Variant& value) {
    int position = 0;
    Guarded([&] { position = value.ToLong(); });
    return position;
}

int KeyedEntry::Index() const {
    return m_Store ? m_Store->PositionOf(*this) : 0;
}

ComRoot* KeyedEntry::Holder() const {
    return m_Store ? &m_Store->m_Holder : nullptr;
}

bool KeyedEntry::TrySetKey(std::wstring_view key) {
    if (m_Store) return m_Store->Rekey(*this, key);
    m_Key = key;
    return true;
}

// Walks a snapshot whose references keep the entries alive, so the collection may change during
// the walk. Clones share the snapshot but keep their own place.
class KeyedStore::Enumerator final : public ComObject<IEnumVARIANT> {
public:
    using Snapshot = std::vector<Ref<KeyedEntry>>;

    Enumerator(std::shared_ptr<const Snapshot> entries, std::size_t next)
        : m_Entries(std::move(entries)), m_Next(next) {}

    // With three entries left and five wanted, the first three values are filled, the fourth is
    // set empty, `fetched` is 3 and the result is S_FALSE.
    STDMETHODIMP Next(ULONG wanted, VARIANT* values, ULONG* fetched) override {
        if (fetched) *fetched = 0;
        if (!values && wanted > 0) return E_POINTER;
        for (ULONG count = 0; count < wanted; ++count) {
            VARIANT& value = values[count];
            VariantInit(&value);
            KeyedEntry* entry = Advance();
            if (!entry) return S_FALSE;
            value.vt = VT_DISPATCH;
            entry->HandOut(IID_IDispatch, reinterpret_cast<void**>(&value.pdispVal));
            if (fetched) ++*fetched;
        }
        return S_OK;
    }

    STDMETHODIMP Skip(ULONG count) override {
        for (; count > 0; --count) {
            if (!Advance()) return S_FALSE;
        }
        return S_OK;
    }

    STDMETHODIMP Reset() override {
        m_Next = 0;
        return S_OK;
    }

    STDMETHODIMP Clone(IEnumVARIANT** result) override {
        return ComResult(result, [&] { return Make<Enumerator>(m_Entries, m_Next); });
    }

private:
    KeyedEntry* Advance() {
        while (m_Next < m_Entries->size()) {
            KeyedEntry& entry = *(*m_Entries)[m_Next++];
            if (entry.Holder()) return &entry;
        }
        return nullptr;
    }

    std::shared_ptr<const Snapshot> m_Entries;
    std::size_t m_Next;
};

ComPtr<IUnknown> KeyedStore::NewEnum() const {
    const auto snapshot = std::make_shared<Enumerator::Snapshot>(m_Entries.begin(), m_Entries.end());
    return Query<IUnknown>(Make<Enumerator>(snapshot, 0).Get());
}

KeyedEntry* KeyedStore::At(int position) const {
    return position >= 1 && position <= Count() ? m_Entries[position - 1].Get() : nullptr;
}

KeyedEntry* KeyedStore::Find(std::wstring_view key) const {
    const std::wstring upperKey = UpperCase(key);
    return m_ByUpperKey.Find(
        upperKey, [&](const KeyedEntry& entry) { return entry.m_Key == key || UpperCase(entry.m_Key) == upperKey; });
}

bool KeyedStore::ListKey(KeyedEntry& entry, std::wstring_view key) {
    if (key.empty()) return true;
    if (Find(key)) return false;
    m_ByUpperKey.Add(UpperCase(key), entry);
    return true;
}

// Call this while m_Key is still the listed key. NameIndex::Remove searches until it meets the
// entry, so one that is not listed, such as one with an empty key, must not reach it.
void KeyedStore::UnlistKey(const KeyedEntry& entry) {
    if (!entry.m_Key.empty()) m_ByUpperKey.Remove(UpperCase(entry.m_Key), entry);
}

// The entry must be in no collection yet, as it has room for one store and one ticket. Position 0
// or 9 among three entries becomes 4.
void KeyedStore::Insert(KeyedEntry& entry, std::wstring_view key, int position) {
    entry.m_Key = key;
    if (!ListKey(entry, key)) throw AutomationError(kErrDuplicateKey);
    try {
        Link(&entry, At(position) ? position : Count() + 1);
    } catch (...) {
        // The deque may fail to grow, and the index must not keep an entry that was never linked.
        UnlistKey(entry);
        throw;
    }
    entry.m_Store = this;
}

Ref<KeyedEntry> KeyedStore::Remove(int position) {
    KeyedEntry* entry = At(position);
    if (!entry) return nullptr;
    UnlistKey(*entry);
    entry->m_Store = nullptr;
    return Unlink(position);
}

void KeyedStore::Move(int from, int to) {
    const auto at = [this](int position) { return m_Entries.begin() + (position - 1); };
    const auto [first, last] = std::minmax(from, to);
    // From 2 to 5, the entries at 3, 4 and 5 step forward and the old 2 comes last; from 5 to 2,
    // the old 5 comes first. Only this span needs new tickets.
    std::rotate(at(first), at(from < to ? first + 1 : last), at(last + 1));
    for (int position = first; position <= last; ++position) At(position)->m_Ticket = m_TicketBase + position;
}

void KeyedStore::Rearrange(int first, std::span<const int> order) {
    std::vector<Ref<KeyedEntry>> arranged;
    arranged.reserve(order.size());
    for (const int position : order) arranged.push_back(std::move(m_Entries[position - 1]));
    std::ranges::move(arranged, m_Entries.begin() + (first - 1));
    m_Numbered = std::min(m_Numbered, first - 1);
}

void KeyedStore::Clear() {
    if (m_Entries.empty()) return;
    std::deque<Ref<KeyedEntry>> leaving;
    leaving.swap(m_Entries);
    m_ByUpperKey = {};
    m_Numbered = 0;
    // All are marked as gone before the first one ends, so code run by its end finds none of them
    // still held.
    for (const Ref<KeyedEntry>& entry : leaving) entry->m_Store = nullptr;
    ReleaseFromLastToFirst(leaving);
}

// A ticket is believed only if the entry stands where it points; otherwise numbering goes on from
// m_Numbered until it does. After X is inserted second among A, B, C, D, D still claims 4, where C
// stands; renumbering B, C and D gives 5.
int KeyedStore::PositionOf(const KeyedEntry& entry) {
    const auto claimed = [&] { return Saturate(entry.m_Ticket - m_TicketBase); };
    while (At(claimed()) != &entry) {
        ++m_Numbered;
        At(m_Numbered)->m_Ticket = m_TicketBase + m_Numbered;
    }
    return claimed();
}

bool KeyedStore::Rekey(KeyedEntry& entry, std::wstring_view key) {
    std::wstring newKey(key);
    if (!ListKey(entry, key)) return false;
    UnlistKey(entry);
    entry.m_Key = std::move(newKey);
    return true;
}

void KeyedStore::Link(Ref<KeyedEntry> entry, int position) {
    const auto linked = m_Entries.insert(m_Entries.begin() + (position - 1), std::move(entry));
    if (position == 1) {
        // Lowering the base moves every entry behind up by one position without touching its
        // ticket.
        --m_TicketBase;
        ++m_Numbered;
    } else if (m_Numbered >= position - 1) {
        m_Numbered = position;
    }
    (*linked)->m_Ticket = m_TicketBase + position;
}

Ref<KeyedEntry> KeyedStore::Unlink(int position) {
    const auto slot = m_Entries.begin() + (position - 1);
    Ref<KeyedEntry> entry = std::move(*slot);
    m_Entries.erase(slot);
    if (position == 1) {
        ++m_TicketBase;
        m_Numbered = std::max(m_Numbered - 1, 0);
    } else {
        // Entries behind the gap keep their old tickets, so only those before it still count as
        // numbered.
        m_Numbered = std::min(m_Numbered, position - 1);
    }
    return entry;
}

}  // namespace veyra
