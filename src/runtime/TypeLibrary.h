// The module's own type library, and what late binding needs to know about its members.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/Win32.h"

namespace veyra {

// Descriptions that go back to their type when they end.
using TypeAttributes = std::shared_ptr<const TYPEATTR>;
using FunctionDescription = std::shared_ptr<const FUNCDESC>;
TypeAttributes AttributesOf(const ComPtr<ITypeInfo>& type);
FunctionDescription FunctionOf(const ComPtr<ITypeInfo>& type, UINT index);

// The name of a member, or of the type itself.
std::wstring NameOf(const ComPtr<ITypeInfo>& type, MEMBERID member = MEMBERID_NIL);

// A method, or all the accessors of a property.
struct MemberFacts {
    enum class Value { kOther, kVariant, kColor, kLongByRef };

    WORD accessors = 0;   // DISPATCH_METHOD and its kin.
    UINT parameters = 0;  // Without a property's new value.
    Value value = Value::kOther;
};

struct DualInterface {
    IID id;
    ComPtr<ITypeInfo> description;
    std::unordered_map<DISPID, MemberFacts> members;
    std::unordered_map<std::wstring, DISPID> idsByUpperCaseName;
};

// Read from the module's resources, so it needs no registration. It never changes, and so serves every thread.
class TypeLibrary {
public:
    // These throw when the library, or the interface, is not there.
    static const TypeLibrary& Own();
    const DualInterface& Interface(REFIID id) const;

    ITypeLib* Get() const { return m_Library.Get(); }
    std::shared_ptr<const TLIBATTR> Attributes() const;
    std::vector<ComPtr<ITypeInfo>> Types() const;

private:
    TypeLibrary();

    ComPtr<ITypeLib> m_Library;
    std::vector<DualInterface> m_Interfaces;
};

}  // namespace veyra
