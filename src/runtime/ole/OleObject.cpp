#include "runtime/ole/OleObject.h"

#include <shlwapi.h>

#include <vector>

#include "runtime/ComResult.h"
#include "runtime/ole/ControlParts.h"
#include "runtime/ole/Enumerator.h"

namespace veyra {
namespace {

struct MenuVerb {
    LONG verb;
    const wchar_t* name;
};

// Some containers match the character that Alt and a key make, others the key itself.
Accelerators AcceleratorsFor(std::wstring_view keys) {
    std::vector<ACCEL> entries;
    for (wchar_t character : keys) {
        CharLowerBuffW(&character, 1);
        if (const SHORT key = VkKeyScanW(character); key != -1) entries.push_back({FALT | FVIRTKEY, LOBYTE(key), 0});
        entries.push_back({FALT, character, 0});
    }
    if (entries.empty()) return {};
    return Accelerators(CreateAcceleratorTableW(entries.data(), static_cast<int>(entries.size())));
}

}  // namespace

void OleObject::SetAccessKeys(std::wstring_view keys) {
    if (keys == m_AccessKeys) return;
    m_AccessKeys = keys;
    // The container uses the old table until it has heard of the new one.
    const Accelerators old = std::exchange(m_Accelerators, AcceleratorsFor(keys));
    if (const auto site = Site<IOleControlSite>()) site->OnControlInfoChanged();
}

STDMETHODIMP OleObject::SetClientSite(IOleClientSite* site) {
    const auto keepAlive = m_Parts.KeepAlive();
    if (site != m_Site.Get()) m_Parts.inPlace.InPlaceDeactivate();
    const auto previous = std::exchange(m_Site, site);
    m_Closed = false;
    m_Parts.Notify(&LifeCycle::UserControl_SiteChanged);
    return S_OK;
}

STDMETHODIMP OleObject::GetClientSite(IOleClientSite** result) {
    return ComGet(result, m_Site);
}

STDMETHODIMP OleObject::Close(DWORD saveOption) {
    const auto keepAlive = m_Parts.KeepAlive();
    m_Parts.inPlace.InPlaceDeactivate();
    if (std::exchange(m_Closed, true)) return S_OK;
    if (const auto site = m_Site; site && saveOption != OLECLOSE_NOSAVE) site->SaveObject();
    m_Parts.Notify(&LifeCycle::UserControl_SiteChanged);
    if (m_AdviseHolder) m_AdviseHolder->SendOnClose();
    return S_OK;
}

STDMETHODIMP OleObject::DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND parent, const RECT* position) {
    const auto keepAlive = m_Parts.KeepAlive();
    switch (verb) {
        case OLEIVERB_SHOW:
        case OLEIVERB_INPLACEACTIVATE: return Activate(position, false);
        case OLEIVERB_PRIMARY:
        case OLEIVERB_UIACTIVATE: return Activate(position, true);
        case OLEIVERB_HIDE: m_Parts.inPlace.Hide(); return S_OK;
        case OLEIVERB_DISCARDUNDOSTATE: return S_OK;
        case OLEIVERB_PROPERTIES: return ShowProperties(parent);
        default:
            if (verb < 0) return E_NOTIMPL;
            Activate(position, true);
            return OLEOBJ_S_INVALIDVERB;
    }
}

HRESULT OleObject::Activate(const RECT* position, bool takeFocus) {
    if (!m_Site) return E_UNEXPECTED;
    m_Closed = false;
    m_Parts.inPlace.Show(position);
    if (!m_Parts.inPlace.IsActive()) return OLEOBJ_S_CANNOT_DOVERB_NOW;
    if (takeFocus) m_Parts.focus.Take();
    return S_OK;
}

HRESULT OleObject::ShowProperties(HWND parent) {
    if (const auto site = Site<IOleControlSite>(); site && SUCCEEDED(site->ShowPropertyFrame())) return S_OK;
    const ControlDescription& description = m_Parts.description;
    IUnknown* control = &m_Parts.control;
    return OleCreatePropertyFrame(parent ? parent : m_Parts.inPlace.ContainerWindow(), 0, 0, description.userType, 1,
                                  &control, static_cast<ULONG>(description.propertyPages.size()),
                                  const_cast<CLSID*>(description.propertyPages.data()), LOCALE_USER_DEFAULT, 0,
                                  nullptr);
}

STDMETHODIMP OleObject::EnumVerbs(IEnumOLEVERB** result) {
    return ComResult(result, [] {
        const std::vector<MenuVerb> verbs{{OLEIVERB_PROPERTIES, L"&Properties..."}};
        return Enumerate<IEnumOLEVERB, OLEVERB>(verbs, [](const MenuVerb& entry) {
            OLEVERB verb{entry.verb, nullptr, MF_ENABLED, OLEVERBATTRIB_ONCONTAINERMENU};
            SHStrDupW(entry.name, &verb.lpszVerbName);
            return verb;
        });
    });
}

STDMETHODIMP OleObject::GetUserClassID(CLSID* result) {
    return m_Parts.persistence.GetClassID(result);
}

STDMETHODIMP OleObject::GetUserType(DWORD, LPOLESTR* result) {
    return result ? SHStrDupW(m_Parts.description.userType, result) : E_POINTER;
}

STDMETHODIMP OleObject::GetMiscStatus(DWORD, DWORD* result) {
    return ComGet(result, kControlMiscStatus);
}

STDMETHODIMP OleObject::SetExtent(DWORD aspect, SIZEL* extent) {
    if (!extent) return E_POINTER;
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    m_Parts.placement.SetExtent(*extent);
    return S_OK;
}

STDMETHODIMP OleObject::GetExtent(DWORD aspect, SIZEL* extent) {
    return m_Parts.view.GetExtent(aspect, -1, nullptr, extent);
}

IOleAdviseHolder& OleObject::AdviseHolder() {
    if (!m_AdviseHolder) Check(CreateOleAdviseHolder(m_AdviseHolder.GetAddressOf()));
    return *m_AdviseHolder.Get();
}

STDMETHODIMP OleObject::Advise(IAdviseSink* sink, DWORD* cookie) {
    if (!sink || !cookie) return E_POINTER;
    return ComCall([&] { return AdviseHolder().Advise(sink, cookie); });
}

STDMETHODIMP OleObject::Unadvise(DWORD cookie) {
    return m_AdviseHolder ? m_AdviseHolder->Unadvise(cookie) : OLE_E_NOCONNECTION;
}

STDMETHODIMP OleObject::EnumAdvise(IEnumSTATDATA** result) {
    if (!result) return E_POINTER;
    return ComCall([&] { return AdviseHolder().EnumAdvise(result); });
}

STDMETHODIMP OleObject::GetControlInfo(CONTROLINFO* info) {
    if (!info) return E_POINTER;
    const int count = m_Accelerators ? CopyAcceleratorTableW(m_Accelerators, nullptr, 0) : 0;
    *info = {sizeof *info, m_Accelerators, static_cast<USHORT>(count), 0};
    return S_OK;
}

STDMETHODIMP OleObject::OnMnemonic(MSG*) {
    m_Parts.focus.Request();
    return S_OK;
}

STDMETHODIMP OleObject::OnAmbientPropertyChange(DISPID property) {
    if (property == DISPID_AMBIENT_USERMODE || property == DISPID_UNKNOWN) {
        m_Parts.Notify(&LifeCycle::UserControl_SiteChanged);
    }
    return S_OK;
}

STDMETHODIMP OleObject::FreezeEvents(BOOL freeze) {
    m_Parts.events.Freeze(freeze != FALSE);
    return S_OK;
}

}  // namespace veyra
