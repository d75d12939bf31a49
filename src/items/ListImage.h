// One image of a ListImages collection. Its pixels are in the collection's image list.
#pragma once

#include <string_view>

#include "items/ItemOwner.h"
#include "runtime/Dispatch.h"
#include "runtime/KeyedCollection.h"

namespace veyra {

class ListImage : public Dispatch<_ListImage, KeyedEntry> {
public:
    explicit ListImage(Weak<ItemOwner> owner) : m_Owner(std::move(owner)) {}

    // A key that is taken is reported through the owner's error routine, which may throw.
    void SetKey(std::wstring_view key);
    const Variant& Tag() const { return m_Tag; }
    void SetTag(Variant tag) { m_Tag = std::move(tag); }

    STDMETHODIMP get_Tag(VARIANT* result) override;
    STDMETHODIMP put_Tag(VARIANT value) override;
    STDMETHODIMP putref_Tag(VARIANT value) override;
    STDMETHODIMP get_Index(LONG* result) override;
    STDMETHODIMP get_Key(BSTR* result) override;
    STDMETHODIMP put_Key(BSTR value) override;
    STDMETHODIMP get_Picture(IPictureDisp** result) override;

private:
    const Weak<ItemOwner> m_Owner;
    Variant m_Tag;
};

}  // namespace veyra
