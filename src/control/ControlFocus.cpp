/*
 * Follows the keyboard focus and hands it to an item when it arrives. GotFocus first records the
 * state through SetFocused, then either picks a Tab stop or selects the current item again. Losing
 * the focus closes drop-downs and ends an edit.
 */
#include "control/ControlFocus.h"

#include "control/VeyraUI.h"
#include "runtime/Keys.h"

namespace veyra {

void ControlFocus::SetFocused(bool focused) {
    if (std::exchange(m_HasFocus, focused) != focused) m_Control.Refresh();
    if (focused) {
        m_WindowActive = true;
        m_Control.Module().SetFocusControl(m_Control.Host().Link());
    } else {
        // Has to be read before the two calls below, which can close what it asks about.
        const bool hadPopup = m_Control.DropDowns().IsOpen() || m_Control.Edit().GetEditWindow();
        m_Control.DropDowns().AbandonUnlessInForeground();
        m_Control.Edit().EndEdit();
        if (hadPopup) m_Control.Refresh();
    }
    m_HostedFocus = false;
}

void ControlFocus::GotFocus() {
    SetFocused(true);
    if (IsKeyDown(VK_TAB)) return ArriveByTab();
    // Selecting it again passes the focus on to its edit or its hosted control.
    const auto item = m_Control.Selector().SelectedItem();
    if (item && !item->IsDroppedDown()) item->SetSelected(true);
}

// Tabbing out of a hosted control arrives here too, and goes on beside the item that shows it.
void ControlFocus::ArriveByTab() {
    const bool backwards = IsKeyDown(VK_SHIFT);
    // With five items and no hosted control left before (0), Tab searches from 1 and Shift+Tab
    // from 5. After a hosted control at position 3 they search from 4 and from 2.
    const int beside = m_Control.Hosted().LastActivePosition();
    if (backwards) {
        SelectTabStop(beside != 0 ? beside - 1 : m_Control.ItemCount(), true);
    } else {
        SelectTabStop(beside + 1, false);
    }
    // The position serves one arrival only; the next starts from an end again.
    m_Control.Hosted().ForgetLastActive();
}

bool ControlFocus::SelectTabStop(int from, bool backwards) {
    const auto stop =
        m_Control.FindItem(from, backwards ? 1 : m_Control.ItemCount(), backwards ? -1 : 1, &VeyraItem::IsTabStop);
    if (stop) stop->SetSelected(true);
    return static_cast<bool>(stop);
}

void ControlFocus::FocusControl() {
    if (!m_HasFocus) m_Control.Site().SetFocus();
}

void ControlFocus::CheckWindowActive() {
    const HWND foreground = GetForegroundWindow();
    // The foreground window is a top-level one, so the search climbs from the container's window
    // through its parents.
    for (HWND window = m_Control.Site().ContainerWindow(); window; window = GetParent(window)) {
        if (window == foreground) m_WindowActive = true;
    }
}

}  // namespace veyra
