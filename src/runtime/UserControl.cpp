/*
 * Answers a container's questions about the control's class, property pages and events, and passes
 * requests for other interfaces on to the parts. The description given at construction supplies
 * the class, event and page ids, while the two connection points live in the shared ControlParts.
 */
#include "runtime/UserControl.h"

#include <algorithm>

#include "runtime/ComResult.h"
#include "runtime/Dispatch.h"
#include "runtime/ole/ControlParts.h"
#include "runtime/ole/Enumerator.h"

namespace veyra {

UserControl::UserControl(ControlDescription description)
    : m_Parts(std::make_unique<ControlParts>(*static_cast<IConnectionPointContainer*>(this),
                                             static_cast<LifeCycle&>(*this), std::move(description))),
      m_Site(*m_Parts) {}

// Defined here because the header only declares ControlParts, and unique_ptr needs the complete
// type to delete it.
UserControl::~UserControl() = default;

EventSource& UserControl::Sinks() {
    return m_Parts->events;
}

void UserControl::FinalRelease() {
    // The terminate notification comes first, while the parts and the site still exist.
    m_Parts->Notify(&LifeCycle::UserControl_Terminate);
    m_Parts->focus.Forget();
}

void* UserControl::FindInterface(REFIID iid) {
    // The first match wins, so the control's own interfaces take precedence over those of its
    // parts.
    for (void* found : {Implements::FindInterface(iid), m_Parts->object.Find(iid), m_Parts->inPlace.Find(iid),
                        m_Parts->view.Find(iid), m_Parts->persistence.Find(iid)}) {
        if (found) return found;
    }
    return nullptr;
}

STDMETHODIMP UserControl::GetClassInfo(ITypeInfo** result) {
    return ComResult(result, [&] {
        ComPtr<ITypeInfo> description = TypeInfoOf(m_Parts->description.classId);
        if (!description) Check(TYPE_E_CANTLOADLIBRARY);
        return description;
    });
}

STDMETHODIMP UserControl::GetGUID(DWORD kind, GUID* result) {
    if (!result) return E_POINTER;
    const bool known = kind == GUIDKIND_DEFAULT_SOURCE_DISP_IID;
    *result = known ? m_Parts->description.eventsId : GUID_NULL;
    // Any other kind fails, with the result already set to GUID_NULL.
    return known ? S_OK : E_INVALIDARG;
}

STDMETHODIMP UserControl::GetPages(CAUUID* pages) {
    if (!pages) return E_POINTER;
    const std::vector<CLSID>& ids = m_Parts->description.propertyPages;
    *pages = {0, static_cast<GUID*>(CoTaskMemAlloc(ids.size() * sizeof(GUID)))};
    if (!pages->pElems) return E_OUTOFMEMORY;
    // The count stays 0 until the allocation has succeeded, so a failure never leaves a count
    // beside a null pointer. The caller frees the array with CoTaskMemFree.
    pages->cElems = static_cast<ULONG>(ids.size());
    std::ranges::copy(ids, pages->pElems);
    return S_OK;
}

STDMETHODIMP UserControl::EnumConnectionPoints(IEnumConnectionPoints** result) {
    return ComResult(result, [&] {
        // Each Detach hands the caller a counted pointer, which the caller must release.
        return Enumerate<IEnumConnectionPoints, IConnectionPoint*>(
            std::vector<Ref<IConnectionPoint>>{&m_Parts->events, &m_Parts->propertySinks},
            [](Ref<IConnectionPoint> point) { return point.Detach(); });
    });
}

STDMETHODIMP UserControl::FindConnectionPoint(REFIID iid, IConnectionPoint** result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    if (iid == IID_IPropertyNotifySink) return ComGet(result, Ref(&m_Parts->propertySinks));
    if (iid == m_Parts->description.eventsId) return ComGet(result, Ref(&m_Parts->events));
    return CONNECT_E_NOCONNECTION;
}

}  // namespace veyra
