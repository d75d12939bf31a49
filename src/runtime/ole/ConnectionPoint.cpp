/*
 * Keeps the sinks of one outgoing interface in a list sorted by cookie. Advise appends under a
 * new, higher cookie and Unadvise erases by cookie. After lets a caller step through by cookie
 * instead of by iterator, so the list may change between two steps.
 */
#include "runtime/ole/ConnectionPoint.h"

#include <algorithm>

#include "runtime/ComResult.h"
#include "runtime/ole/Enumerator.h"

namespace veyra {

STDMETHODIMP ConnectionPoint::QueryInterface(REFIID iid, void** result) {
    if (!result) return E_POINTER;
    *result = detail::Cast<IConnectionPoint>(this, iid);
    if (!*result) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

STDMETHODIMP ConnectionPoint::GetConnectionInterface(IID* result) {
    if (!result) return E_POINTER;
    *result = m_OutgoingId;
    return S_OK;
}

STDMETHODIMP ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** result) {
    return ComGet(result, Ref(&m_Container));
}

STDMETHODIMP ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
    if (cookie) *cookie = 0;
    if (!sink || !cookie) return E_POINTER;
    void* outgoing = nullptr;
    // Tries the exact interface first and then the base one. Either success returns a counted
    // pointer, which Adopt takes over without counting again.
    if (FAILED(sink->QueryInterface(m_OutgoingId, &outgoing)) && FAILED(sink->QueryInterface(m_BaseId, &outgoing))) {
        return CONNECT_E_CANNOTCONNECT;
    }
    return ComResult(cookie, [&] {
        // Cookies start at 1, which leaves 0 for a failed Advise and as the starting point for
        // After.
        m_Connections.push_back({++m_LastCookie, Ref<IUnknown>::Adopt(static_cast<IUnknown*>(outgoing))});
        return m_LastCookie;
    });
}

STDMETHODIMP ConnectionPoint::Unadvise(DWORD cookie) {
    const auto found = std::ranges::find(m_Connections, cookie, &Connection::cookie);
    if (found == m_Connections.end()) return CONNECT_E_NOCONNECTION;
    // The sink's end may bring it back here, so it goes only when the list is whole again.
    const Connection ended = std::move(*found);
    m_Connections.erase(found);
    return S_OK;
}

STDMETHODIMP ConnectionPoint::EnumConnections(IEnumConnections** result) {
    return ComResult(result, [&] {
        return Enumerate<IEnumConnections, CONNECTDATA>(m_Connections, [](Connection connection) {
            // The parameter is a copy, so its detached count belongs to whoever receives the
            // CONNECTDATA.
            return CONNECTDATA{connection.sink.Detach(), connection.cookie};
        });
    });
}

ConnectionPoint::Connection ConnectionPoint::After(DWORD cookie) const {
    // With cookies 1, 3 and 4, After(1) finds 3, and After(4) returns an empty connection whose
    // null sink ends the walk. The returned copy holds the sink even if it disconnects during its
    // call.
    const auto next = std::ranges::upper_bound(m_Connections, cookie, {}, &Connection::cookie);
    return next == m_Connections.end() ? Connection{} : *next;
}

}  // namespace veyra
