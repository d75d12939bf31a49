#include "runtime/EventSink.h"

#include <utility>

#include "runtime/BareDispatch.h"
#include "runtime/Error.h"

namespace veyra {
namespace {

class Receiver final : public BareDispatch {
public:
    Receiver(REFIID eventsId, EventSink::Handler handler) : m_EventsId(eventsId), m_Handler(std::move(handler)) {}

private:
    void* FindInterface(REFIID iid) override {
        return BareDispatch::FindInterface(iid == m_EventsId ? IID_IDispatch : iid);
    }
    HRESULT OnInvoke(DISPID event, WORD, std::span<const VARIANT> arguments, Variant&) override {
        m_Handler(event, arguments);
        return S_OK;
    }

    IID m_EventsId;
    EventSink::Handler m_Handler;
};

}  // namespace

EventSink::EventSink(IUnknown* source, REFIID eventsId, Handler handler) {
    const auto points = Query<IConnectionPointContainer>(source);
    Check(points ? points->FindConnectionPoint(eventsId, m_Point.GetAddressOf()) : E_NOINTERFACE);
    Check(m_Point->Advise(Make<Receiver>(eventsId, std::move(handler)).Get(), &m_Cookie));
}

EventSink::~EventSink() {
    m_Point->Unadvise(m_Cookie);
}

}  // namespace veyra
