// Listening to another object's events.
#pragma once

#include <functional>
#include <span>

#include "runtime/Handles.h"

namespace veyra {

// Stays connected while it lives. Its handler may end it.
class EventSink : Pinned {
public:
    // The arguments stand in the order of their declaration; those passed by reference can be written through.
    using Handler = std::function<void(DISPID event, std::span<const VARIANT> arguments)>;

    // Throws when the source has no such events.
    EventSink(IUnknown* source, REFIID eventsId, Handler handler);
    ~EventSink();

private:
    ComPtr<IConnectionPoint> m_Point;
    DWORD m_Cookie = 0;
};

}  // namespace veyra
