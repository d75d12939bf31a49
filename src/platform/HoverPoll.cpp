#include "platform/HoverPoll.h"

#include "platform/Windows.h"

namespace veyra {
namespace {

constexpr UINT kPollInterval = 20;
constexpr UINT kDefaultHoverTime = 400;

UINT HoverTime() {
    UINT milliseconds = 0;
    return SystemParametersInfoA(SPI_GETMOUSEHOVERTIME, 0, &milliseconds, 0) ? milliseconds : kDefaultHoverTime;
}

void PostLeave(HWND host) {
    if (IsWindow(host)) PostMessageW(host, WM_MOUSELEAVE, 0, 0);
}

}  // namespace

// Each message pushes the poll back, so that it runs only while the mouse rests or after it has gone.
void HoverPoll::MouseInClientArea(HWND host, UINT message) {
    if (message != WM_MOUSEHOVER) m_HoverSent = false;
    LeaveOtherHost(host);
    m_Host = host;
    m_Timers.Start(SlotTimerId::stHoverPoll, kPollInterval);
}

void HoverPoll::MouseOnFrame(HWND host) {
    LeaveOtherHost(host);
    Forget(m_Host);
}

void HoverPoll::Forget(HWND host) {
    if (host != m_Host) return;
    m_Host = nullptr;
    m_HoverSent = false;
    m_Timers.Stop(SlotTimerId::stHoverPoll);
}

void HoverPoll::Poll() {
    const Point cursor = CursorPosition();
    TimeRest(cursor);
    if (!IsInside(cursor)) {
        PostLeave(m_Host);
    } else if (m_RestingSince && GetTickCount() - *m_RestingSince > HoverTime()) {
        PostMessageW(m_Host, WM_MOUSEHOVER, 0, PackPoint(ToClient(m_Host, cursor)));
        m_RestingSince.reset();
        m_HoverSent = true;
    }
}

void HoverPoll::LeaveOtherHost(HWND host) {
    if (m_Host != host) PostLeave(m_Host);
}

void HoverPoll::TimeRest(Point cursor) {
    if (std::exchange(m_PolledPoint, cursor) != cursor) {
        m_RestingSince.reset();
    } else if (!m_RestingSince && !m_HoverSent) {
        m_RestingSince = GetTickCount();
    }
}

bool HoverPoll::IsInside(Point cursor) const {
    const HWND window = WindowFromPoint(cursor);
    return window && (window == m_Host || window == m_TrackTip || GetParent(window) == m_Host);
}

}  // namespace veyra
