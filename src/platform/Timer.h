// A repeating timer of the thread, without a window.
#pragma once

#include <functional>

#include "runtime/Handles.h"

namespace veyra {

// The handler may start, stop or destroy any timer, its own included. A failure in it goes no further.
class cTimer : Pinned {  // NOLINT(readability-identifier-naming)
public:
    explicit cTimer(std::function<void()> onTime) : m_OnTime(std::move(onTime)) {}
    ~cTimer() { StopTimer(); }

    // In milliseconds, from the next start on. A first interval of 0 makes the first tick like any other.
    void SetInterval(int interval);
    void SetFirstInterval(int interval) { m_FirstInterval = interval; }

    // A running timer starts afresh.
    void StartTimer();
    void StopTimer();
    bool IsRunning() const { return m_TimerID != 0; }

private:
    static void CALLBACK TimerProc(HWND window, UINT message, UINT_PTR id, DWORD time);
    void Arm(int delay);
    void FireTimer();

    std::function<void()> m_OnTime;
    int m_Interval = 1000;
    int m_FirstInterval = 0;
    bool m_FirstPending = false;
    ThreadTimer m_TimerID;
    cTimer* m_Next = nullptr;  // Among the thread's running timers.
};

}  // namespace veyra
