#include "platform/Timer.h"

#include <algorithm>

#include "runtime/Error.h"

namespace veyra {
namespace {

// The running timers of this thread, linked through themselves.
thread_local cTimer* g_Timers = nullptr;

}  // namespace

void cTimer::SetInterval(int interval) {
    m_Interval = std::max(interval, 1);
}

void cTimer::StartTimer() {
    m_FirstPending = m_FirstInterval != 0;
    Arm(m_FirstPending ? m_FirstInterval : m_Interval);
}

void cTimer::StopTimer() {
    if (!IsRunning()) return;
    m_TimerID.Reset();
    for (cTimer** link = &g_Timers; *link; link = &(*link)->m_Next) {
        if (*link == this) {
            *link = m_Next;
            return;
        }
    }
}

void cTimer::Arm(int delay) {
    StopTimer();
    m_TimerID.Reset(SetTimer(nullptr, 0, static_cast<UINT>(delay), TimerProc));
    if (IsRunning()) m_Next = std::exchange(g_Timers, this);
}

void CALLBACK cTimer::TimerProc(HWND, UINT, UINT_PTR id, DWORD) {
    for (cTimer* timer = g_Timers; timer; timer = timer->m_Next) {
        if (timer->m_TimerID == id) {
            Guarded([timer] { timer->FireTimer(); });
            return;
        }
    }
    KillTimer(nullptr, id);
}

void cTimer::FireTimer() {
    if (std::exchange(m_FirstPending, false)) Arm(m_Interval);
    // A copy, because the handler may destroy this timer.
    const std::function<void()> onTime = m_OnTime;
    onTime();
}

}  // namespace veyra
