// Named values that keep their types, and their encoding as bytes (docs/template-format.md).
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/NameIndex.h"
#include "runtime/Variant.h"

namespace veyra {

// Names compare by code unit. Finding one takes constant time.
class PropertyBag {
public:
    PropertyBag() = default;
    PropertyBag(PropertyBag&&) = default;
    PropertyBag& operator=(PropertyBag&&) = default;
    ~PropertyBag() = default;

    // Contents begin with a header that tells their whole length, so they need no frame in a stream.
    static constexpr std::size_t kHeaderSize = 8;
    static std::optional<std::size_t> LengthInHeader(std::span<const std::uint8_t> contents);

    // Nothing unless the bytes are exactly one bag's contents.
    static std::optional<PropertyBag> FromContents(std::span<const std::uint8_t> contents);
    // Leaves out the values that have no encoding, such as objects other than fonts and pictures.
    Bytes Contents() const;

    void WriteProperty(std::wstring_view name, Variant value);
    // Stores nothing when the default stands for the value: the same text, Boolean or object, or an equal number.
    void WriteProperty(std::wstring_view name, const Variant& value, const Variant& defaultValue);

    Variant ReadProperty(std::wstring_view name, const Variant& defaultValue = {}) const;
    // Null when the name is absent. The value stays where it is while the bag lives.
    const Variant* Find(std::wstring_view name) const;
    int Count() const { return static_cast<int>(m_Entries.size()); }

private:
    struct Entry {
        std::wstring name;
        Variant value;
    };

    struct NameHash {
        std::size_t operator()(std::wstring_view name) const;
    };

    Entry* FindEntry(std::wstring_view name) const;
    // False when the name was there already.
    bool Store(std::wstring name, Variant value);

    std::deque<Entry> m_Entries;  // As written, so that equal bags give equal bytes.
    NameIndex<Entry, NameHash> m_ByName;
};

}  // namespace veyra
