// The control's tie to its site: embedding, verbs, ambient changes and access keys.
#pragma once

#include <string>
#include <string_view>

#include "runtime/ole/ControlPart.h"

namespace veyra {

class OleObject final : public ControlPart<IOleObject, IOleControl> {
public:
    using ControlPart::ControlPart;

    bool IsEmbedded() const { return m_Site && !m_Closed; }
    // Empty when there is no site, or it lacks the interface.
    template <class Interface = IOleClientSite>
    ComPtr<Interface> Site() const {
        return Query<Interface>(m_Site.Get());
    }
    void SetAccessKeys(std::wstring_view keys);

    STDMETHODIMP SetClientSite(IOleClientSite* site) override;
    STDMETHODIMP GetClientSite(IOleClientSite** result) override;
    STDMETHODIMP Close(DWORD saveOption) override;
    STDMETHODIMP DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND parent, const RECT* position) override;
    STDMETHODIMP EnumVerbs(IEnumOLEVERB** result) override;
    STDMETHODIMP GetUserClassID(CLSID* result) override;
    STDMETHODIMP GetUserType(DWORD, LPOLESTR* result) override;
    STDMETHODIMP GetMiscStatus(DWORD, DWORD* result) override;
    STDMETHODIMP SetExtent(DWORD aspect, SIZEL* extent) override;
    STDMETHODIMP GetExtent(DWORD aspect, SIZEL* extent) override;
    STDMETHODIMP Advise(IAdviseSink* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumAdvise(IEnumSTATDATA** result) override;

    // What only documents and links have.
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** result) override { return NotImplemented(result); }
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject** result) override { return NotImplemented(result); }
    STDMETHODIMP Update() override { return S_OK; }
    STDMETHODIMP IsUpToDate() override { return S_OK; }
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

    STDMETHODIMP GetControlInfo(CONTROLINFO* info) override;
    STDMETHODIMP OnMnemonic(MSG*) override;
    STDMETHODIMP OnAmbientPropertyChange(DISPID property) override;
    STDMETHODIMP FreezeEvents(BOOL freeze) override;

private:
    HRESULT Activate(const RECT* position, bool takeFocus);
    HRESULT ShowProperties(HWND parent);
    IOleAdviseHolder& AdviseHolder();

    ComPtr<IOleClientSite> m_Site;
    ComPtr<IOleAdviseHolder> m_AdviseHolder;
    std::wstring m_AccessKeys;
    Accelerators m_Accelerators;
    bool m_Closed = false;
};

}  // namespace veyra
