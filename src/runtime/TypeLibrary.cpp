/*
 * Builds tables for late binding out of the type library embedded in the module. Own constructs
 * the one instance, whose constructor walks Types and passes each dual interface to Describe;
 * there Note records every unrestricted function and Classify sorts its value type. The results
 * are keyed by DISPID and by upper-case name, and Interface later finds them by IID. Failed COM
 * calls go through Check.
 */
#include "runtime/TypeLibrary.h"

#include <algorithm>

#include "runtime/Error.h"
#include "runtime/Handles.h"
#include "runtime/Module.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

// The GUID of OLE_COLOR in the standard type library.
constexpr GUID kColorType{0x66504301, 0xBE0F, 0x101A, {0x8B, 0xBB, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}};

// Looks through one pointer level only, and only for a long: `long*` gives kLongByRef, while a
// pointer to anything else gives kOther.
MemberFacts::Value Classify(ITypeInfo& owner, const TYPEDESC& type) {
    using enum MemberFacts::Value;
    if (type.vt == VT_VARIANT) return kVariant;
    if (type.vt == VT_PTR && type.lptdesc->vt == VT_I4) return kLongByRef;
    if (type.vt != VT_USERDEFINED) return kOther;
    ComPtr<ITypeInfo> named;
    // An hreftype has meaning only within the type info it came from, so `owner` must be the one
    // that supplied the function.
    Check(owner.GetRefTypeInfo(type.hreftype, named.GetAddressOf()));
    return AttributesOf(named)->guid == kColorType ? kColor : kOther;
}

// A setter follows its getter in the interface, and so has the last word on the value.
void Note(ITypeInfo& owner, const FUNCDESC& function, MemberFacts& member) {
    // For a property with one index, the getter has 1 parameter and the setter 2. Both record 1,
    // and the setter's new value is then found at position 1, just behind the index.
    const bool isSetter = (function.invkind & (INVOKE_PROPERTYPUT | INVOKE_PROPERTYPUTREF)) != 0;
    member.accessors |= function.invkind;
    member.parameters = function.cParams - (isSetter ? 1 : 0);
    const ELEMDESC& value = isSetter ? function.lprgelemdescParam[member.parameters] : function.elemdescFunc;
    member.value = Classify(owner, value.tdesc);
}

DualInterface Describe(const ComPtr<ITypeInfo>& type, const TYPEATTR& attributes) {
    DualInterface dual{attributes.guid, type, {}, {}};
    for (UINT index = 0; index < attributes.cFuncs; ++index) {
        const FunctionDescription function = FunctionOf(type, index);
        // The restricted ones are those of IUnknown and IDispatch.
        if (function->wFuncFlags & FUNCFLAG_FRESTRICTED) continue;
        // The first accessor creates the entry, and later ones with the same DISPID add their bits
        // to it.
        Note(*type.Get(), *function, dual.members[function->memid]);
        dual.idsByUpperCaseName[UpperCase(NameOf(type, function->memid))] = function->memid;
    }
    return dual;
}

}  // namespace

TypeAttributes AttributesOf(const ComPtr<ITypeInfo>& type) {
    TYPEATTR* attributes = nullptr;
    Check(type->GetTypeAttr(&attributes));
    // The deleter's copy of the ComPtr keeps the type info alive, because the attributes must be
    // released through the same object.
    return {attributes, [type](TYPEATTR* done) { type->ReleaseTypeAttr(done); }};
}

FunctionDescription FunctionOf(const ComPtr<ITypeInfo>& type, UINT index) {
    FUNCDESC* function = nullptr;
    Check(type->GetFuncDesc(index, &function));
    return {function, [type](FUNCDESC* done) { type->ReleaseFuncDesc(done); }};
}

std::wstring NameOf(const ComPtr<ITypeInfo>& type, MEMBERID member) {
    BSTR name = nullptr;
    Check(type->GetDocumentation(member, &name, nullptr, nullptr, nullptr));
    // The temporary Bstr lasts until the end of the statement, so the text is copied while it
    // still exists.
    return std::wstring(View(Bstr(name)));
}

TypeLibrary::TypeLibrary() {
    Check(LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, m_Library.GetAddressOf()));
    for (const ComPtr<ITypeInfo>& type : Types()) {
        const TypeAttributes attributes = AttributesOf(type);
        if (attributes->wTypeFlags & TYPEFLAG_FDUAL) m_Interfaces.push_back(Describe(type, *attributes));
    }
}

const TypeLibrary& TypeLibrary::Own() {
    // Built on the first call, under the language's lock for local statics. If the constructor
    // throws, the next call tries again.
    static const TypeLibrary library;
    return library;
}

const DualInterface& TypeLibrary::Interface(REFIID id) const {
    const auto found = std::ranges::find(m_Interfaces, id, &DualInterface::id);
    if (found == m_Interfaces.end()) throw AutomationError::FromResult(TYPE_E_ELEMENTNOTFOUND);
    // The reference stays valid because the static library keeps its vector unchanged after
    // construction.
    return *found;
}

std::shared_ptr<const TLIBATTR> TypeLibrary::Attributes() const {
    TLIBATTR* attributes = nullptr;
    Check(m_Library->GetLibAttr(&attributes));
    return {attributes, [library = m_Library](TLIBATTR* done) { library->ReleaseTLibAttr(done); }};
}

std::vector<ComPtr<ITypeInfo>> TypeLibrary::Types() const {
    std::vector<ComPtr<ITypeInfo>> types(m_Library->GetTypeInfoCount());
    for (UINT index = 0; index < types.size(); ++index) {
        Check(m_Library->GetTypeInfo(index, types[index].GetAddressOf()));
    }
    return types;
}

}  // namespace veyra
