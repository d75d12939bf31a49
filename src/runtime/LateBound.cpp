/*
 * Reaches the members of an object at run time through IDispatch. Each access to a member goes
 * through Invoke, which returns the object's failures in an Outcome instead of throwing them. Get,
 * Put and Call turn a failed Outcome into an exception, while the other readers turn it into an
 * empty answer. TypeName goes by the object's type description instead.
 */
#include "runtime/LateBound.h"

#include <iterator>
#include <vector>

#include "runtime/ComObject.h"
#include "runtime/Error.h"
#include "runtime/Handles.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

// A caller cannot tell a property from a method that returns a value, so a read lets the object
// treat the member as either.
constexpr WORD kRead = DISPATCH_PROPERTYGET | DISPATCH_METHOD;

// The class description is asked for first, as it bears the class's own name; that of the dispatch
// interface is the fallback.
ComPtr<ITypeInfo> DescriptionOf(IDispatch* object) {
    ComPtr<ITypeInfo> description;
    if (const auto provider = Query<IProvideClassInfo>(object)) provider->GetClassInfo(description.GetAddressOf());
    if (!description && object) object->GetTypeInfo(0, LOCALE_USER_DEFAULT, description.GetAddressOf());
    return description;
}

}  // namespace

struct LateBound::Outcome {
    HRESULT result = S_OK;
    Variant value = {};
    std::wstring description = {};

    Variant ValueOrThrow() && {
        if (FAILED(result)) throw AutomationError::FromResult(result, std::move(description));
        return std::move(value);
    }

    // Some objects fill in the details only on request, so that call comes first. The three
    // strings are ours to free, though only the description is used. wCode wins over scode: 1004
    // gives 0x800A03EC. With neither, DISP_E_EXCEPTION stays.
    void TakeException(EXCEPINFO& exception) {
        if (exception.pfnDeferredFillIn) exception.pfnDeferredFillIn(&exception);
        const Bstr texts[] = {Bstr(exception.bstrDescription), Bstr(exception.bstrSource),
                              Bstr(exception.bstrHelpFile)};
        description = View(texts[0]);
        if (FAILED(exception.scode)) result = exception.scode;
        if (exception.wCode != 0) result = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, exception.wCode);
    }
};

// An object without IDispatch leaves this empty, as if none had been given.
LateBound::LateBound(IUnknown* object) : m_Object(Query<IDispatch>(object)) {}

LateBound LateBound::Create(const wchar_t* progId) {
    CLSID id;
    LateBound created;
    if (FAILED(CLSIDFromProgID(progId, &id)) ||
        FAILED(CoCreateInstance(id, nullptr, CLSCTX_SERVER, IID_PPV_ARGS(created.m_Object.GetAddressOf())))) {
        throw AutomationError(kErrCannotCreateObject);
    }
    return created;
}

LateBound::Outcome LateBound::Invoke(Member member, WORD flags, Arguments arguments) const {
    // The call may make our caller let go of this very object.
    const ComPtr<IDispatch> object = m_Object;
    if (!object) return {AutomationError(kErrObjectNotSet, {}).Result()};
    auto* name = const_cast<wchar_t*>(member.name);
    if (name && FAILED(object->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &member.id))) {
        return {DISP_E_MEMBERNOTFOUND};
    }

    // IDispatch takes arguments last first: a, b, c go as c, b, a. These are plain copies of what
    // `arguments` still owns, so nothing here clears them.
    std::vector<VARIANT> lastFirst(std::rbegin(arguments), std::rend(arguments));
    DISPID newValue = DISPID_PROPERTYPUT;
    // A put must pass its new value as the named argument DISPID_PROPERTYPUT, and it asks for no
    // result.
    const bool isPut = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
    DISPPARAMS parameters{lastFirst.data(), isPut ? &newValue : nullptr, static_cast<UINT>(lastFirst.size()), isPut};
    EXCEPINFO exception{};
    Outcome outcome;
    outcome.result = object->Invoke(member.id, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters,
                                    isPut ? nullptr : &outcome.value, &exception, nullptr);
    if (outcome.result == DISP_E_EXCEPTION) outcome.TakeException(exception);
    return outcome;
}

Variant LateBound::Get(Member member, Arguments arguments) const {
    return Invoke(member, kRead, arguments).ValueOrThrow();
}

void LateBound::Put(Member member, const Variant& value) const {
    Outcome outcome = Invoke(member, value.IsObject() ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT, {value});
    // Some object properties are only ever assigned by value.
    if (value.IsObject() && outcome.result == DISP_E_MEMBERNOTFOUND) {
        outcome = Invoke(member, DISPATCH_PROPERTYPUT, {value});
    }
    std::move(outcome).ValueOrThrow();
}

Variant LateBound::Call(Member member, Arguments arguments) const {
    return Invoke(member, DISPATCH_METHOD, arguments).ValueOrThrow();
}

// The value is converted in place, so a number given as text can still pass; one that cannot be
// converted counts as absent.
std::optional<Variant> LateBound::TryGet(Member member, VARTYPE type, Arguments arguments) const {
    Outcome outcome = Invoke(member, kRead, arguments);
    if (FAILED(outcome.result) || FAILED(VariantChangeType(&outcome.value, &outcome.value, 0, type))) return {};
    return std::move(outcome.value);
}

std::optional<int> LateBound::TryLong(Member member) const {
    const auto value = TryGet(member, VT_I4);
    return value ? std::optional<int>(value->lVal) : std::nullopt;
}

std::optional<bool> LateBound::TryBoolean(Member member) const {
    const auto value = TryGet(member, VT_BOOL);
    return value ? std::optional(value->boolVal != VARIANT_FALSE) : std::nullopt;
}

std::wstring LateBound::TextOrEmpty(Member member) const {
    return Invoke(member, kRead, {}).value.TextOrEmpty();
}

// A missing object gives an empty LateBound, on which the next such call again finds nothing, so a
// chain of these needs only one check at its end.
LateBound LateBound::ObjectOrNothing(Member member, Arguments arguments) const {
    return LateBound(Invoke(member, kRead, arguments).value.Object());
}

bool LateBound::TryPut(Member member, const Variant& value) const {
    return Guarded([&] { Put(member, value); });
}

bool LateBound::TryCall(Member member, Arguments arguments) const {
    return SUCCEEDED(Invoke(member, DISPATCH_METHOD, arguments).result);
}

std::wstring LateBound::TypeName() const {
    const ComPtr<ITypeInfo> description = DescriptionOf(m_Object.Get());
    BSTR name = nullptr;
    // MEMBERID_NIL asks for the name of the type itself, not of a member.
    if (!description || FAILED(description->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr)))
        return {};
    const Bstr owned(name);
    const std::wstring_view text = View(owned);
    return std::wstring(text.starts_with(L'_') ? text.substr(1) : text);  // A default interface is "_" and its class.
}

}  // namespace veyra
