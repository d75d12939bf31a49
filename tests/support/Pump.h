// Runs the thread's message loop on behalf of a test.
#pragma once

#include "runtime/Win32.h"

namespace veyra {

// False when the time, in milliseconds, ran out first.
template <class Condition>
bool PumpUntil(Condition done, DWORD limit = 10000) {
    constexpr DWORD kPollInterval = 5;
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start >= limit) return false;
        MSG message;
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        } else {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollInterval, QS_ALLINPUT);
        }
    }
    return true;
}

// Only for showing that something does not happen.
inline void PumpFor(DWORD milliseconds) {
    PumpUntil([] { return false; }, milliseconds);
}

}  // namespace veyra
