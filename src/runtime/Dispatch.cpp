// ITypeInfo::Invoke makes the calls. What is here bends them to what Basic and script clients expect.
#include "runtime/Dispatch.h"

#include <cstdint>

#include "runtime/Error.h"
#include "runtime/Strings.h"
#include "runtime/TypeLibrary.h"
#include "runtime/Variant.h"

namespace veyra {
namespace {

constexpr WORD kAnyPut = DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF;

// Stores a number in the caller's variable, if the argument refers to one.
void WriteBack(const VARIANT& argument, LONG number) {
    switch (argument.vt) {
        case VT_BYREF | VT_I2: VarI2FromI4(number, argument.piVal); break;
        case VT_BYREF | VT_I4: *argument.plVal = number; break;
        case VT_BYREF | VT_R4: VarR4FromI4(number, argument.pfltVal); break;
        case VT_BYREF | VT_R8: *argument.pdblVal = number; break;
        case VT_BYREF | VT_VARIANT:
            if (argument.pvarVal->vt & VT_BYREF) return WriteBack(*argument.pvarVal, number);
            if (SUCCEEDED(VariantClear(argument.pvarVal))) *argument.pvarVal = Variant(number).Detach();
            break;
        default: break;
    }
}

// One late-bound call on its way to the object.
struct Call {
    ITypeInfo* description;
    IDispatch* object;
    DISPID id;
    const MemberFacts& member;
    WORD flags;
    DISPPARAMS arguments;
    VARIANT* result;
    EXCEPINFO* exception;
    UINT* badArgument;

    HRESULT Run() {
        const bool isPut = (flags & kAnyPut) != 0;
        if (arguments.cArgs > member.parameters + (isPut ? 1 : 0)) return PassToDefaultMember();
        AcceptRelatedAccessor();
        if (!(flags & member.accessors)) return DISP_E_MEMBERNOTFOUND;
        if (!isPut) return Read();
        if (arguments.cArgs == 0) return DISP_E_BADPARAMCOUNT;
        switch (member.value) {
            case MemberFacts::Value::kColor: return PutColor();
            case MemberFacts::Value::kLongByRef: return PutLongByRef();
            default: return Invoke(arguments);
        }
    }

    // Clients differ in how they ask for an indexed property, an enumerator or the assignment of an object.
    void AcceptRelatedAccessor() {
        if (flags & member.accessors) return;
        if (flags & DISPATCH_METHOD)
            flags = DISPATCH_PROPERTYGET;
        else if (flags & DISPATCH_PROPERTYPUT)
            flags = DISPATCH_PROPERTYPUTREF;
        else if (id == DISPID_NEWENUM && (flags & DISPATCH_PROPERTYGET))
            flags = DISPATCH_METHOD;
    }

    // In `item.SubItems(2)` the argument is meant for the object that the property gives.
    HRESULT PassToDefaultMember() {
        if (member.parameters != 0 || !(member.accessors & DISPATCH_PROPERTYGET)) return DISP_E_BADPARAMCOUNT;
        DISPPARAMS none{};
        Variant value;
        const HRESULT read = description->Invoke(object, id, DISPATCH_PROPERTYGET, &none, &value, exception, nullptr);
        if (FAILED(read)) return read;
        if (value.vt != VT_DISPATCH) return DISP_E_BADPARAMCOUNT;
        if (!value.pdispVal) return AutomationError(kErrObjectNotSet).Result();
        return value.pdispVal->Invoke(DISPID_VALUE, IID_NULL, LOCALE_USER_DEFAULT, flags, &arguments, result, exception,
                                      badArgument);
    }

    // Colours and handles read as a signed Long, the only 32-bit integer that scripts know.
    HRESULT Read() {
        const HRESULT outcome = Invoke(arguments);
        const bool isTyped = SUCCEEDED(outcome) && result && member.value != MemberFacts::Value::kVariant;
        if (isTyped && (result->vt == VT_UI4 || result->vt == VT_INT)) result->vt = VT_I4;
        return outcome;
    }

    // A system colour arrives as a negative number or as a large positive one.
    HRESULT PutColor() {
        Variant color;
        if (const HRESULT converted = ConvertNewValue(VT_I8, color); FAILED(converted)) return converted;
        if (color.llVal < INT32_MIN || color.llVal > UINT32_MAX) return DISP_E_OVERFLOW;
        color.ulVal = static_cast<ULONG>(color.llVal);
        color.vt = VT_UI4;
        return Put(color);
    }

    HRESULT PutLongByRef() {
        Variant number;
        if (const HRESULT converted = ConvertNewValue(VT_I4, number); FAILED(converted)) return converted;
        VARIANT reference{};
        reference.vt = VT_BYREF | VT_I4;
        reference.plVal = &number.lVal;
        const HRESULT outcome = Put(reference);
        if (SUCCEEDED(outcome)) WriteBack(arguments.rgvarg[0], number.lVal);
        return outcome;
    }

    HRESULT ConvertNewValue(VARTYPE type, Variant& converted) const {
        const HRESULT outcome = VariantChangeType(&converted, &arguments.rgvarg[0], 0, type);
        if (FAILED(outcome) && badArgument) *badArgument = 0;
        return outcome;
    }

    HRESULT Put(VARIANT value) const {
        DISPPARAMS replaced = arguments;
        replaced.rgvarg = &value;
        return Invoke(replaced);
    }

    HRESULT Invoke(DISPPARAMS given) const {
        return description->Invoke(object, id, flags, &given, result, exception, badArgument);
    }
};

}  // namespace

ComPtr<ITypeInfo> TypeInfoOf(REFGUID type) {
    ComPtr<ITypeInfo> description;
    Guarded([&] { TypeLibrary::Own().Get()->GetTypeInfoOfGuid(type, description.GetAddressOf()); });
    return description;
}

HRESULT detail::GetTypeInfo(REFIID type, UINT index, ITypeInfo** result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    if (index != 0) return DISP_E_BADINDEX;
    return ComCall([&] { return TypeLibrary::Own().Interface(type).description.CopyTo(result); });
}

HRESULT detail::GetIDsOfNames(REFIID type, LPOLESTR* names, UINT count, DISPID* ids) {
    if (count == 0 || !names || !*names || !ids) return E_INVALIDARG;
    return ComCall([&] {
        // A script asks before every call, and the library's own search is linear.
        const DualInterface& dual = TypeLibrary::Own().Interface(type);
        const auto found = dual.idsByUpperCaseName.find(UpperCase(*names));
        if (count > 1 || found == dual.idsByUpperCaseName.end())
            return dual.description->GetIDsOfNames(names, count, ids);
        *ids = found->second;
        return S_OK;
    });
}

HRESULT detail::Invoke(REFIID type, IDispatch* object, DISPID member, WORD flags, DISPPARAMS* arguments,
                       VARIANT* result, EXCEPINFO* exception, UINT* badArgument) {
    if (!arguments || arguments->cNamedArgs > arguments->cArgs) return E_INVALIDARG;
    if (exception) *exception = {};
    // An error object left over from an earlier call would be taken for this one's.
    SetErrorInfo(0, nullptr);
    return ComCall([&] {
        const DualInterface& dual = TypeLibrary::Own().Interface(type);
        const auto found = dual.members.find(member);
        if (found == dual.members.end()) return DISP_E_MEMBERNOTFOUND;
        return Call{
            dual.description.Get(), object, member, found->second, flags, *arguments, result, exception, badArgument}
            .Run();
    });
}

}  // namespace veyra
