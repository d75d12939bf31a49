// The properties that a control has saved, kept in memory.
#pragma once

#include <map>
#include <string>

#include "runtime/ComObject.h"
#include "runtime/ComResult.h"

namespace veyra {

class MemoryBag final : public ComObject<IPropertyBag> {
public:
    // Throws when the control cannot save.
    static Ref<MemoryBag> SavedFrom(IUnknown* control) {
        auto bag = Make<MemoryBag>();
        const auto state = Query<IPersistPropertyBag>(control);
        Check(state ? state->Save(bag.Get(), TRUE, TRUE) : E_NOINTERFACE);
        return bag;
    }

    std::map<std::wstring, Variant>& Values() { return m_Values; }

    STDMETHODIMP Read(LPCOLESTR name, VARIANT* value, IErrorLog*) override {
        const auto found = m_Values.find(name);
        return found == m_Values.end() ? E_INVALIDARG : ComGet(value, found->second);
    }
    STDMETHODIMP Write(LPCOLESTR name, VARIANT* value) override {
        return ComCall([&] { m_Values[name] = Variant(*value); });
    }

private:
    std::map<std::wstring, Variant> m_Values;
};

}  // namespace veyra
