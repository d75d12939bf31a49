// How a control's events reach its host.
#pragma once

#include <span>

#include "runtime/ole/ConnectionPoint.h"

namespace veyra {

class EventSource final : public ConnectionPoint {
public:
    EventSource(IConnectionPointContainer& container, REFIID eventsId)
        : ConnectionPoint(container, eventsId, IID_IDispatch) {}

    // The arguments stand in the order of their declaration, and stay the caller's.
    void Raise(DISPID event, std::span<VARIANT> arguments);

    // Freezes nest. An event raised meanwhile is dropped.
    void Freeze(bool freeze);

private:
    int m_Freezes = 0;
};

}  // namespace veyra
