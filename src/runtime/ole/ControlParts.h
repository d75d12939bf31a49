// The collaborators that together make an object an embedded control.
#pragma once

#include <functional>
#include <utility>

#include "runtime/UserControl.h"
#include "runtime/ole/Focus.h"
#include "runtime/ole/InPlaceObject.h"
#include "runtime/ole/OleObject.h"
#include "runtime/ole/Persistence.h"
#include "runtime/ole/Placement.h"
#include "runtime/ole/ViewObject.h"

namespace veyra {

struct ControlParts : Pinned {
    ControlParts(IConnectionPointContainer& owner, LifeCycle& ownerHandlers, ControlDescription ownerDescription)
        : control(owner), handlers(ownerHandlers), description(std::move(ownerDescription)) {}

    // Any call into the container may make it release the control.
    [[nodiscard]] Ref<IUnknown> KeepAlive() const { return &control; }

    template <class Handler, class... Arguments>
    void Notify(Handler&& handler, Arguments&&... arguments) const {
        const auto keepAlive = KeepAlive();
        Guarded([&] { std::invoke(handler, handlers, std::forward<Arguments>(arguments)...); });
    }

    IConnectionPointContainer& control;
    LifeCycle& handlers;
    const ControlDescription description;

    EventSource events{control, description.eventsId};
    ConnectionPoint propertySinks{control, IID_IPropertyNotifySink, IID_IPropertyNotifySink};
    Placement placement{*this};
    Focus focus{*this};
    OleObject object{*this, control};
    InPlaceObject inPlace{*this, control};
    ViewObject view{*this, control};
    Persistence persistence{*this, control};
};

}  // namespace veyra
