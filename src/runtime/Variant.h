// Automation values, and how they convert and compare.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Win32.h"

namespace veyra {

using Bytes = std::vector<std::uint8_t>;

// A VARIANT that owns its content.
class Variant : public VARIANT {
public:
    Variant() : VARIANT{} {}
    Variant(bool value);
    Variant(short value);
    Variant(int value);
    Variant(long value) : Variant(static_cast<int>(value)) {}
    Variant(float value);
    Variant(double value);
    Variant(std::wstring_view text);
    Variant(const std::wstring& text) : Variant(std::wstring_view(text)) {}
    Variant(const wchar_t* text) : Variant(std::wstring_view(text)) {}
    Variant(IDispatch* object);
    Variant(const void*) = delete;  // Or any other pointer would pass for a Boolean.
    // Copies the value, also from behind a reference.
    explicit Variant(const VARIANT& value);

    Variant(const Variant& other) : Variant(static_cast<const VARIANT&>(other)) {}
    Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}
    Variant& operator=(Variant other) noexcept;
    ~Variant();

    // An optional argument that the caller left out.
    static Variant Missing();

    [[nodiscard]] VARIANT Detach();

    bool IsEmpty() const { return vt == VT_EMPTY; }
    bool IsMissing() const { return vt == VT_ERROR && scode == DISP_E_PARAMNOTFOUND; }
    bool IsText() const { return vt == VT_BSTR; }
    bool IsObject() const { return vt == VT_DISPATCH || vt == VT_UNKNOWN; }
    // Null for Nothing and for a value that is no object.
    IUnknown* Object() const { return IsObject() ? punkVal : nullptr; }

    // Each of these throws a type mismatch or an overflow when the value has no such form.
    Variant To(VARTYPE type) const;
    std::wstring ToText() const;
    int ToLong() const { return To(VT_I4).lVal; }
    double ToDouble() const { return To(VT_R8).dblVal; }
    bool ToBoolean() const { return To(VT_BOOL).boolVal != VARIANT_FALSE; }

    // The text of the value, or an empty one when it has none.
    std::wstring TextOrEmpty() const;

    // As a script compares: Empty equals 0 and "", a number never equals a text, and texts compare by code unit.
    // An object equals only itself; Null and arrays equal nothing.
    bool operator==(const Variant& other) const;
};

}  // namespace veyra
