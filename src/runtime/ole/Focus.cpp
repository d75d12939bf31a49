#include "runtime/ole/Focus.h"

#include "runtime/ole/ControlParts.h"

namespace veyra {
namespace {

thread_local Focus* g_LastArrival = nullptr;

}  // namespace

void Focus::Request() {
    const auto keepAlive = m_Parts.KeepAlive();
    if (WentElsewhereUnannounced()) Leave();
    if (AskContainer() == Answer::Granted) Arrive();
}

void Focus::Take() {
    const auto keepAlive = m_Parts.KeepAlive();
    if (AskContainer() != Answer::AlreadyTold && m_Parts.inPlace.IsActive()) Arrive();
}

void Focus::Arrive() {
    const auto keepAlive = m_Parts.KeepAlive();
    const unsigned changes = m_Changes;
    m_Parts.inPlace.UIActivate();
    // Not every container tells the control that had the focus.
    const HWND window = m_Parts.inPlace.ContainerWindow();
    if (g_LastArrival && g_LastArrival != this) {
        const auto keepOtherAlive = g_LastArrival->m_Parts.KeepAlive();
        Focus& other = *g_LastArrival;
        if (other.m_Parts.inPlace.ContainerWindow() == window) other.Leave();
    }
    if (m_Focused || m_Changes != changes) return;
    g_LastArrival = this;
    Announce(true);
}

// Some containers take every loss of their window's focus for the control's, without saying where it went.
void Focus::Leave() {
    if (!m_Focused || m_Parts.handlers.IsFocusEnteringEdit()) return;
    Forget();
    Announce(false);
}

void Focus::MovedTo(HWND next) {
    if (!IsOwnEdit(next)) Leave();
}

void Focus::Forget() {
    m_Focused = false;
    if (g_LastArrival == this) g_LastArrival = nullptr;
}

// The focus may come, and even move on, before the container answers.
Focus::Answer Focus::AskContainer() {
    const unsigned changes = m_Changes;
    const auto site = m_Parts.inPlace.Site();
    const bool granted = site && site->SetFocus(TRUE) == S_OK;
    if (m_Changes != changes) return Answer::AlreadyTold;
    return granted && m_Parts.inPlace.IsActive() ? Answer::Granted : Answer::Refused;
}

bool Focus::IsOwnEdit(HWND window) const {
    return window && m_Parts.handlers.IsEditWindow(window);
}

bool Focus::WentElsewhereUnannounced() const {
    const HWND focus = GetFocus();
    return m_Focused && IsChild(m_Parts.inPlace.ContainerWindow(), focus) && !IsOwnEdit(focus);
}

void Focus::Announce(bool focused) {
    const auto keepAlive = m_Parts.KeepAlive();
    m_Focused = focused;
    const unsigned changes = ++m_Changes;
    if (const auto site = m_Parts.object.Site<IOleControlSite>()) site->OnFocus(focused);
    if (m_Changes != changes) return;
    m_Parts.Notify(focused ? &LifeCycle::UserControl_GotFocus : &LifeCycle::UserControl_LostFocus);
}

}  // namespace veyra
