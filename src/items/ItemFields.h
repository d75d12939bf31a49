// The properties of an item that are saved and copied, each under a code of two letters.
#pragma once

#include <span>
#include <string_view>

#include "runtime/Variant.h"

namespace veyra {

class VeyraItem;

struct ItemField {
    std::wstring_view code;
    Variant (*get)(const VeyraItem& item);
    // Throws for a value that does not convert, and for one that the item refuses.
    void (*set)(VeyraItem& item, const Variant& value);
    // What the field is when a bag does not name it.
    Variant (*fallback)(const VeyraItem& item);
};

// These are also read before the item is made, or again after its siblings.
inline constexpr std::wstring_view kCaptionCode = L"CA";
inline constexpr std::wstring_view kCheckedCode = L"CH";
inline constexpr std::wstring_view kImageCode = L"IM";
inline constexpr std::wstring_view kKindCode = L"IT";
inline constexpr std::wstring_view kValueCode = L"VA";

// In the order in which they are read, which is that of the events that a host hears meanwhile.
std::span<const ItemField> FieldsBeforeSubItems();
std::span<const ItemField> FieldsAfterSubItems();

// The code is that of one of the fields.
const ItemField& FieldOf(std::wstring_view code);

}  // namespace veyra
