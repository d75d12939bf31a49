// Hears the events of any control, and names them and their arguments from its type library.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "runtime/EventSink.h"
#include "runtime/LateBound.h"

namespace veyra {

// One event, for as long as it is being raised.
class Event {
public:
    Event(ITypeInfo& events, DISPID id, std::span<const VARIANT> arguments);

    const std::wstring& Name() const { return m_Names.front(); }
    // These throw for an argument that the event lacks; Set also for one that is not passed by reference.
    Variant Get(std::wstring_view argument) const { return Variant(Find(argument)); }
    void Set(std::wstring_view argument, const Variant& value) const;
    LateBound Item() const { return LateBound(Get(L"Item").Object()); }

    // The name and every argument, an object by its caption: "MouseDown 1 0 150 30", "BeforeExpand Fruit False".
    std::wstring Text() const;
    // Without buttons, keys, positions and answers: "MouseDown", "BeforeExpand Fruit", "Change Pear Value".
    std::wstring BriefText() const;

private:
    const VARIANT& Find(std::wstring_view argument) const;

    std::vector<std::wstring> m_Names;  // The event's own, then those of its arguments.
    std::span<const VARIANT> m_Arguments;
};

// Stays connected while it lives. Its handler may end it.
class EventListener {
public:
    using Handler = std::function<void(const Event&)>;

    EventListener(IUnknown* control, Handler handler);

private:
    EventListener(IUnknown* control, REFIID eventsId, Handler handler);

    EventSink m_Sink;
};

}  // namespace veyra
