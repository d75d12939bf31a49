// IDispatch for an object that has no type information: an event sink, a site's ambient properties.
#pragma once

#include <span>

#include "runtime/ComObject.h"
#include "runtime/Variant.h"

namespace veyra {

class BareDispatch : public ComObject<IDispatch> {
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** result) override;
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
    STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result, EXCEPINFO*,
                        UINT*) override;

protected:
    // The arguments stand in the order of their declaration. The object is kept alive meanwhile.
    virtual HRESULT OnInvoke(DISPID member, WORD flags, std::span<const VARIANT> arguments, Variant& result) = 0;
};

}  // namespace veyra
