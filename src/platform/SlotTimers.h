// The short delays and watches that the controls of a thread share. A slot runs one timer at a time.
#pragma once

#include <array>

#include "platform/AttachedControl.h"
#include "runtime/Weak.h"

namespace veyra {

class SlotTimers : Pinned {
public:
    // Starts the slot anew, whoever had it. The owner hears of the expiry through HandleSlotTimer; stMenuClosed and
    // stHoverPoll have no owner.
    void Start(SlotTimerId slot, UINT milliseconds, Weak<AttachedControl> owner = {});
    void Stop(SlotTimerId slot);
    void StopOwnerTimers(const Weak<AttachedControl>& owner);
    void StopAll();

private:
    struct Slot {
        SlotTimerId id{};
        ThreadTimer timer;
        Weak<AttachedControl> owner;
    };

    static void CALLBACK SlotTimerProc(HWND window, UINT message, UINT_PTR timer, DWORD time);
    Slot& At(SlotTimerId slot);

    std::array<Slot, static_cast<size_t>(SlotTimerId::stDropDownWatch)> m_Slots;
};

}  // namespace veyra
