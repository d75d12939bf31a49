/*
 * Creates, copies, converts and compares automation values, leaving all but the simplest cases to
 * the system's VARIANT functions. The type field decides what the destructor frees, so
 * constructors, assignment and Detach keep it in step with the content. To reports a failed
 * conversion as a script error, whereas TextOrEmpty and the comparison absorb it.
 */
#include "runtime/Variant.h"

#include <utility>

#include "runtime/Error.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

HRESULT Convert(const Variant& value, VARTYPE type, Variant& result) {
    // VARIANT_ALPHABOOL makes a Boolean convert to the words True or False instead of -1 or 0. The
    // result must already be initialized, since the system clears it first.
    return VariantChangeTypeEx(&result, const_cast<Variant*>(&value), LOCALE_USER_DEFAULT, VARIANT_ALPHABOOL, type);
}

// The view borrows from the value and must not outlive it.
std::wstring_view TextOf(const Variant& value) {
    return value.IsText() ? View(value.bstrVal) : std::wstring_view();
}

// The commonest values own nothing, and need no call to the system.
bool IsPlain(const VARIANT& value) {
    return value.vt == VT_EMPTY || value.vt == VT_I4 || value.vt == VT_BOOL;
}

bool IsTextual(const Variant& value) {
    return value.IsText() || value.IsEmpty();
}

}  // namespace

Variant::Variant(bool value) : Variant() {
    vt = VT_BOOL;
    boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

Variant::Variant(short value) : Variant() {
    vt = VT_I2;
    iVal = value;
}

Variant::Variant(int value) : Variant() {
    vt = VT_I4;
    lVal = value;
}

Variant::Variant(float value) : Variant() {
    vt = VT_R4;
    fltVal = value;
}

Variant::Variant(double value) : Variant() {
    vt = VT_R8;
    dblVal = value;
}

Variant::Variant(std::wstring_view text) : Variant() {
    // Allocated before vt is set: if this throws, the destructor runs after the delegated
    // constructor and finds an empty value.
    bstrVal = AllocateBstr(text);
    vt = VT_BSTR;
}

Variant::Variant(IDispatch* object) : Variant() {
    vt = VT_DISPATCH;
    pdispVal = object;
    if (object) object->AddRef();
}

Variant::Variant(const VARIANT& value) : Variant() {
    // A reference to a long has VT_BYREF in its type, so it is not plain and gets resolved below.
    if (IsPlain(value)) {
        static_cast<VARIANT&>(*this) = value;
    } else {
        Check(VariantCopyInd(this, const_cast<VARIANT*>(&value)));
    }
}

Variant& Variant::operator=(Variant other) noexcept {
    // `other` is already a copy, so self-assignment works, and it frees the old content as it
    // ends. Swapping as VARIANT avoids calling this operator again.
    std::swap<VARIANT>(*this, other);
    return *this;
}

Variant::~Variant() {
    if (!IsPlain(*this)) VariantClear(this);
}

Variant Variant::Missing() {
    Variant missing;
    missing.vt = VT_ERROR;
    missing.scode = DISP_E_PARAMNOTFOUND;
    return missing;
}

VARIANT Variant::Detach() {
    // What stays behind is VT_EMPTY, so the destructor frees nothing and the caller owns the
    // content.
    return std::exchange<VARIANT>(*this, VARIANT{});
}

Variant Variant::To(VARTYPE type) const {
    if (vt == type) return *this;
    Variant result;
    const HRESULT converted = Convert(*this, type, result);
    // Converting 100000 to VT_I2 reports an overflow, while converting "abc" to VT_R8 reports a
    // type mismatch.
    if (FAILED(converted)) throw AutomationError(converted == DISP_E_OVERFLOW ? kErrOverflow : kErrTypeMismatch);
    return result;
}

std::wstring Variant::ToText() const {
    return std::wstring(IsTextual(*this) ? TextOf(*this) : TextOf(To(VT_BSTR)));
}

std::wstring Variant::TextOrEmpty() const {
    if (IsTextual(*this)) return std::wstring(TextOf(*this));
    Variant text;
    return SUCCEEDED(Convert(*this, VT_BSTR, text)) ? std::wstring(TextOf(text)) : std::wstring();
}

bool Variant::operator==(const Variant& other) const {
    if (IsObject() || other.IsObject()) return IsObject() && other.IsObject() && Object() == other.Object();
    if (IsTextual(*this) && IsTextual(other)) return TextOf(*this) == TextOf(other);
    // Two textual values were settled above, so a text here faces some other type: 5 does not
    // equal "5".
    if (IsText() || other.IsText()) return false;
    if (vt == VT_I4 && other.vt == VT_I4) return lVal == other.lVal;
    if (vt == VT_BOOL && other.vt == VT_BOOL) return boolVal == other.boolVal;
    Variant left;
    Variant right;
    // Mixed types compare as doubles. True becomes -1, so it equals -1 and not 1; Null fails to
    // convert and so equals nothing.
    return SUCCEEDED(Convert(*this, VT_R8, left)) && SUCCEEDED(Convert(other, VT_R8, right)) &&
           left.dblVal == right.dblVal;
}

}  // namespace veyra
