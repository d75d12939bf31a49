// Late binding for the dual interfaces, driven by the type library.
#pragma once

#include "runtime/ComObject.h"

namespace veyra {

// The description of a type in our own type library; empty when the library cannot be loaded.
ComPtr<ITypeInfo> TypeInfoOf(REFGUID type);

namespace detail {

HRESULT GetTypeInfo(REFIID type, UINT index, ITypeInfo** result);
HRESULT GetIDsOfNames(REFIID type, LPOLESTR* names, UINT count, DISPID* ids);
HRESULT Invoke(REFIID type, IDispatch* object, DISPID member, WORD flags, DISPPARAMS* arguments, VARIANT* result,
               EXCEPINFO* exception, UINT* badArgument);

}  // namespace detail

template <class Interface, class Base = ComRoot>
class Dispatch : public Implements<Base, Interface, ISupportErrorInfo> {
public:
    using Implements<Base, Interface, ISupportErrorInfo>::Implements;

    // The object as its clients know it.
    Interface* DefaultInterface() { return this; }

    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 1;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** result) override {
        return detail::GetTypeInfo(__uuidof(Interface), index, result);
    }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        return detail::GetIDsOfNames(__uuidof(Interface), names, count, ids);
    }
    STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override {
        return detail::Invoke(__uuidof(Interface), DefaultInterface(), member, flags, arguments, result, exception,
                              badArgument);
    }
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) override { return iid == __uuidof(Interface) ? S_OK : S_FALSE; }
};

}  // namespace veyra
