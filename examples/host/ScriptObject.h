// An automation object whose members are put together at run time and found by name.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/BareDispatch.h"

namespace veyra {

class ScriptObject : public BareDispatch {
public:
    using Getter = std::function<Variant()>;
    using Setter = std::function<void(const Variant&)>;
    using Method = std::function<void(const std::vector<Variant>& arguments)>;

    // Read-only without a setter.
    void AddProperty(std::wstring_view name, Getter getter, Setter setter = {});
    // A property that only keeps what it is given.
    void AddVariable(std::wstring_view name, const Variant& value);
    void AddMethod(std::wstring_view name, Method method);

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;

private:
    struct Member {
        std::wstring upperName;
        Getter getter;
        Setter setter;
        Method method;
    };

    HRESULT OnInvoke(DISPID id, WORD flags, std::span<const VARIANT> arguments, Variant& result) override;

    std::vector<Member> m_Members;  // Dispatch ids count from 1.
};

}  // namespace veyra
