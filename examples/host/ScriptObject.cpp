#include "host/ScriptObject.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "runtime/Strings.h"

namespace veyra {

void ScriptObject::AddProperty(std::wstring_view name, Getter getter, Setter setter) {
    m_Members.push_back({UpperCase(name), std::move(getter), std::move(setter), {}});
}

void ScriptObject::AddVariable(std::wstring_view name, const Variant& value) {
    const auto variable = std::make_shared<Variant>(value);
    AddProperty(
        name, [variable] { return *variable; }, [variable](const Variant& given) { *variable = given; });
}

void ScriptObject::AddMethod(std::wstring_view name, Method method) {
    m_Members.push_back({UpperCase(name), {}, {}, std::move(method)});
}

STDMETHODIMP ScriptObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    if (count != 1) return DISP_E_UNKNOWNNAME;
    const auto found = std::ranges::find(m_Members, UpperCase(*names), &Member::upperName);
    if (found == m_Members.end()) return DISP_E_UNKNOWNNAME;
    *ids = static_cast<DISPID>(found - m_Members.begin()) + 1;
    return S_OK;
}

HRESULT ScriptObject::OnInvoke(DISPID id, WORD flags, std::span<const VARIANT> arguments, Variant& result) {
    if (id < 1 || std::cmp_greater(id, m_Members.size())) return DISP_E_MEMBERNOTFOUND;
    const Member member = m_Members[id - 1];
    const std::vector<Variant> values(arguments.begin(), arguments.end());
    if ((flags & DISPATCH_PROPERTYGET) && member.getter) {
        result = member.getter();
    } else if ((flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) && member.setter) {
        member.setter(values.at(0));
    } else if ((flags & DISPATCH_METHOD) && member.method) {
        member.method(values);
    } else {
        return DISP_E_MEMBERNOTFOUND;
    }
    return S_OK;
}

}  // namespace veyra
