// Interfaces of a control that an object of their own implements, under the control's identity and count.
#pragma once

#include "runtime/ComObject.h"
#include "runtime/ComResult.h"
#include "runtime/Handles.h"

namespace veyra {

struct ControlParts;

template <class... Interfaces>
class ControlPart : public Interfaces..., Pinned {
public:
    ControlPart(ControlParts& parts, IUnknown& control) : m_Parts(parts), m_Control(control) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** result) final { return m_Control.QueryInterface(iid, result); }
    STDMETHODIMP_(ULONG) AddRef() final { return m_Control.AddRef(); }
    STDMETHODIMP_(ULONG) Release() final { return m_Control.Release(); }

    void* Find(REFIID iid) {
        void* found = nullptr;
        static_cast<void>(((found = detail::Cast<Interfaces>(this, iid)) || ...));
        return found;
    }

protected:
    ControlParts& m_Parts;

private:
    IUnknown& m_Control;
};

}  // namespace veyra
