// How a value leaves through the result parameter of a COM method.
#pragma once

#include <type_traits>

#include "runtime/Error.h"
#include "runtime/Ref.h"
#include "runtime/Strings.h"
#include "runtime/Variant.h"

namespace veyra {
namespace detail {

template <class T>
concept Number = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template <Number Result, Number Value>
void Store(Result& result, Value value) {
    if constexpr (std::is_same_v<Value, bool>) {
        result = value ? VARIANT_TRUE : VARIANT_FALSE;
    } else {
        result = static_cast<Result>(value);
    }
}

inline void Store(BSTR& result, std::wstring_view text) {
    result = AllocateBstr(text);
}

inline void Store(VARIANT& result, Variant value) {
    result = value.Detach();
}

template <class Interface, class Object>
void Store(Interface*& result, Ref<Object> object) {
    result = object.Detach();
}

template <class Interface>
void Store(Interface*& result, ComPtr<Interface> object) {
    result = object.Detach();
}

}  // namespace detail

// Runs the body of a COM method and hands its value to the caller.
template <class Result, class Body>
HRESULT ComResult(Result* result, Body&& body) noexcept {
    if (!result) return E_POINTER;
    *result = Result{};
    return ComCall([&] { detail::Store(*result, body()); });
}

// A getter that only reads a field.
template <class Result, class Value>
HRESULT ComGet(Result* result, const Value& value) noexcept {
    return ComResult(result, [&]() -> const Value& { return value; });
}

// The answer of a method that has nothing to hand out.
template <class Result>
HRESULT NotImplemented(Result* result) {
    if (result) *result = Result{};
    return E_NOTIMPL;
}

}  // namespace veyra
