// Makes up WM_MOUSEHOVER and WM_MOUSELEAVE for the host window that the mouse was last seen in.
#pragma once

#include <optional>

#include "platform/SlotTimers.h"

namespace veyra {

class HoverPoll : Pinned {
public:
    explicit HoverPoll(SlotTimers& timers) : m_Timers(timers) {}

    // The mouse still counts as in the host while it is over this window. Null when no track tip shows.
    void SetTrackTipWindow(HWND window) { m_TrackTip = window; }

    void MouseInClientArea(HWND host, UINT message);
    void MouseOnFrame(HWND host);
    // Stops the poll if it watches this host.
    void Forget(HWND host);

    void Poll();

private:
    void LeaveOtherHost(HWND host);
    void TimeRest(Point cursor);
    bool IsInside(Point cursor) const;

    SlotTimers& m_Timers;
    HWND m_Host = nullptr;
    HWND m_TrackTip = nullptr;
    Point m_PolledPoint;
    std::optional<DWORD> m_RestingSince;
    bool m_HoverSent = false;
};

}  // namespace veyra
