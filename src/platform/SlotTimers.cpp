#include "platform/SlotTimers.h"

#include "platform/ModuleState.h"

namespace veyra {
namespace {

bool Repeats(SlotTimerId slot) {
    return slot == SlotTimerId::stHoverPoll || slot == SlotTimerId::stDropDownWatch;
}

void Expire(ModuleState& state, SlotTimerId slot, const Held<AttachedControl>& owner) {
    if (slot == SlotTimerId::stHoverPoll) {
        state.Hover().Poll();
    } else if (slot == SlotTimerId::stMenuClosed) {
        state.Menus().SetJustClosed(false);
    } else if (owner) {
        owner->HandleSlotTimer(slot);
    }
}

}  // namespace

void SlotTimers::Start(SlotTimerId slot, UINT milliseconds, Weak<AttachedControl> owner) {
    Stop(slot);
    At(slot) = {slot, ThreadTimer(SetTimer(nullptr, 0, milliseconds, SlotTimerProc)), std::move(owner)};
}

void SlotTimers::Stop(SlotTimerId slot) {
    At(slot).timer.Reset();
}

void SlotTimers::StopOwnerTimers(const Weak<AttachedControl>& owner) {
    for (Slot& slot : m_Slots) {
        if (slot.owner == owner) slot.timer.Reset();
    }
}

void SlotTimers::StopAll() {
    for (Slot& slot : m_Slots) slot.timer.Reset();
}

SlotTimers::Slot& SlotTimers::At(SlotTimerId slot) {
    return m_Slots[static_cast<size_t>(slot) - 1];
}

void CALLBACK SlotTimers::SlotTimerProc(HWND /*window*/, UINT /*message*/, UINT_PTR timer, DWORD /*time*/) {
    if (const auto state = ModuleState::Current()) {
        for (Slot& slot : state->Timers().m_Slots) {
            if (slot.timer.Get() != timer) continue;
            if (!Repeats(slot.id)) slot.timer.Reset();
            Guarded([&] { Expire(*state, slot.id, slot.owner.Lock()); });
            return;
        }
    }
    KillTimer(nullptr, timer);
}

}  // namespace veyra
