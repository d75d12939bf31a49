// The IEnum interfaces, written once.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "runtime/ComObject.h"
#include "runtime/ComResult.h"

namespace veyra {

// Walks a list as it was when the walk began. `HandOver` makes of an entry the element that the caller will own.
template <class Interface, class Element, class Entry, class HandOver>
class SnapshotEnumerator final : public ComObject<Interface> {
public:
    using Entries = std::shared_ptr<const std::vector<Entry>>;

    SnapshotEnumerator(Entries entries, std::size_t position) : m_Entries(std::move(entries)), m_Position(position) {}

    STDMETHODIMP Next(ULONG count, Element* elements, ULONG* fetched) override {
        if (fetched) *fetched = 0;
        if (!elements) return E_POINTER;
        const ULONG available = Available(count);
        for (ULONG i = 0; i < available; ++i) elements[i] = HandOver{}((*m_Entries)[m_Position++]);
        if (fetched) *fetched = available;
        return available == count ? S_OK : S_FALSE;
    }
    STDMETHODIMP Skip(ULONG count) override {
        const ULONG available = Available(count);
        m_Position += available;
        return available == count ? S_OK : S_FALSE;
    }
    STDMETHODIMP Reset() override {
        m_Position = 0;
        return S_OK;
    }
    STDMETHODIMP Clone(Interface** result) override {
        return ComResult(result, [&] { return Make<SnapshotEnumerator>(m_Entries, m_Position); });
    }

private:
    ULONG Available(ULONG wanted) const {
        return static_cast<ULONG>(std::min<std::size_t>(wanted, m_Entries->size() - m_Position));
    }

    Entries m_Entries;
    std::size_t m_Position;
};

template <class Interface, class Element, class Entry, class HandOver>
Ref<Interface> Enumerate(std::vector<Entry> entries, HandOver) {
    return Make<SnapshotEnumerator<Interface, Element, Entry, HandOver>>(
        std::make_shared<const std::vector<Entry>>(std::move(entries)), 0);
}

}  // namespace veyra
