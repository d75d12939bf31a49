#include "runtime/EventSource.h"

#include <algorithm>
#include <vector>

#include "runtime/Variant.h"

namespace veyra {

void EventSource::Raise(DISPID event, std::span<VARIANT> arguments) {
    if (m_Freezes > 0) return;
    ForEachSink<IDispatch>([&](IDispatch& sink) {
        std::vector<VARIANT> lastFirst(arguments.rbegin(), arguments.rend());
        DISPPARAMS parameters{lastFirst.data(), nullptr, static_cast<UINT>(lastFirst.size()), 0};
        Variant unused;
        sink.Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, &unused, nullptr, nullptr);
    });
}

void EventSource::Freeze(bool freeze) {
    m_Freezes = std::max(m_Freezes + (freeze ? 1 : -1), 0);
}

}  // namespace veyra
