// Named values that keep their types, and their encoding as bytes (docs/template-format.md).
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/Variant.h"

namespace veyra {

// Names compare by code unit. Finding one takes constant time.
class PropertyBag {
public:
    PropertyBag() = default;
    PropertyBag(PropertyBag&&) = default;
    PropertyBag& operator=(PropertyBag&&) = default;
    ~PropertyBag() = default;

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
    int Count() const { return static_cast<int>(m_Order.size()); }

private:
    struct NameHash : std::hash<std::wstring_view> {
        using is_transparent = void;
    };
    using Values = std::unordered_map<std::wstring, Variant, NameHash, std::equal_to<>>;

    // False when the name was there already.
    bool Store(std::wstring name, Variant value);

    Values m_Values;
    std::vector<const Values::value_type*> m_Order;  // As written, so that equal bags give equal bytes.
};

}  // namespace veyra
