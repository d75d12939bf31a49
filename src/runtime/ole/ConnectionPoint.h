// The sinks that listen to one outgoing interface.
#pragma once

#include <vector>

#include "runtime/Error.h"
#include "runtime/Handles.h"
#include "runtime/Ref.h"

namespace veyra {

// Has an identity of its own, but lives exactly as long as its container.
class ConnectionPoint : public IConnectionPoint, Pinned {
public:
    // A sink that lacks the outgoing interface may offer `baseId` in its place.
    ConnectionPoint(IConnectionPointContainer& container, REFIID outgoingId, REFIID baseId)
        : m_Container(container), m_OutgoingId(outgoingId), m_BaseId(baseId) {}

    bool HasSinks() const { return !m_Connections.empty(); }

    // Calls the sinks that are connected now and still are when their turn comes, whatever the others do.
    template <class Sink, class Call>
    void ForEachSink(Call&& call) {
        if (!HasSinks()) return;
        const Ref keepAlive(this);
        const DWORD newest = m_LastCookie;
        for (Connection next = After(0); next.sink && next.cookie <= newest; next = After(next.cookie)) {
            Guarded([&] { call(*static_cast<Sink*>(next.sink.Get())); });
        }
    }

    STDMETHODIMP QueryInterface(REFIID iid, void** result) override;
    STDMETHODIMP_(ULONG) AddRef() override { return m_Container.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return m_Container.Release(); }

    STDMETHODIMP GetConnectionInterface(IID* result) override;
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** result) override;
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumConnections(IEnumConnections** result) override;

private:
    struct Connection {
        DWORD cookie = 0;
        Ref<IUnknown> sink;
    };

    Connection After(DWORD cookie) const;

    IConnectionPointContainer& m_Container;
    IID m_OutgoingId;
    IID m_BaseId;
    std::vector<Connection> m_Connections;  // By rising cookie.
    DWORD m_LastCookie = 0;
};

}  // namespace veyra
