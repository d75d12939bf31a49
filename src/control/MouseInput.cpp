/*
 * Turns mouse messages into hot tracking, selection, clicks, drop-downs, scroll bar input and
 * control events. HandleMouseMessage filters by visibility, enabled state and menu mode, then
 * hands the message to Serve while the mouse is inside or a bar took the previous one, and to
 * OnOutside when it is not inside. A press, or a move without a pressed item, stores what lies
 * under it in m_MouseZone, and a release is dispatched by that stored zone. m_ItemPressed spans
 * the time from a press on the items to its release. Points arrive relative to the host window and
 * lose the site's origin before items or bars see them.
 */
#include "control/MouseInput.h"

#include "control/VeyraUI.h"
#include "items/ItemActions.h"
#include "platform/Environment.h"
#include "platform/Windows.h"
#include "runtime/Keys.h"
#include "runtime/Numbers.h"

namespace veyra {
namespace {

LPARAM CursorIn(HWND window) {
    return PackPoint(ToClient(window, CursorPosition()));
}

}  // namespace

bool MouseInput::PtInClientRect(Point point) const {
    return m_Control.Metrics().ClientRect().Touches(point - m_Control.Site().Origin());
}

// The result is in the container's units and rounded to whole ones, although its fields are
// floats.
EventPoint MouseInput::ToEventPoint(Point point) const {
    const ControlSite& site = m_Control.Site();
    const Point local = point - site.Origin();
    const float x = site.ScaleX(static_cast<float>(local.x), Unit::Pixels, Unit::ContainerPosition);
    const float y = site.ScaleY(static_cast<float>(local.y), Unit::Pixels, Unit::ContainerPosition);
    return {static_cast<float>(Round(x)), static_cast<float>(Round(y))};
}

bool MouseInput::HandleMouseMessage(const MouseMessage& mouse) {
    // In design mode the control reacts, but the design environment needs the mouse as well.
    const bool runTime = !m_Control.IsDesignMode();
    if (runTime && !m_Control.IsVisible()) {
        m_Control.Host().GiveUpHot();
        return false;
    }
    m_Control.Tips().FollowMouse(mouse);
    // IgnoreWhileDisabled stands first in the condition because it also gives up the hot state,
    // which has to happen in design mode too.
    if (!m_Control.Settings().enabled) return IgnoreWhileDisabled(mouse) && runTime;

    if (m_Control.Menus().InMenuBarMode()) {
        m_ItemPressed = false;
        if (m_Control.Menus().IsCommandHighlighted()) return runTime;
    }
    // Without capture, a release outside the control can go unseen. A move with no button down
    // shows that the press is over, so it must not be dragged on.
    if (mouse.message == WM_MOUSEMOVE && mouse.button == 0) m_ItemPressed = false;
    if (mouse.message == WM_MOUSEWHEEL) {
        // With no list open, the wheel scrolls only a focused control, but the message counts as
        // consumed either way.
        if (!m_Control.DropDowns().IsOpen()) {
            if (m_Control.Focus().HasFocus()) HandleMouseWheel(mouse.wheel);
            return true;
        }
        m_Control.DropDowns().ForwardWheel(mouse.wheel);
    }

    const bool left = mouse.point == MouseMessage::kOutside;
    const bool inside = !left && PtInClientRect(mouse.point);

    const auto silence = m_Control.Selector().SilenceClick();
    // Serve resets m_BarUnderMouse, so the bar that took the previous message is kept here. It is
    // served even when the mouse is outside, which lets a thumb drag continue beyond the control,
    // and it is told of the leave once another zone takes over.
    ScrollBar* const servedBar = m_BarUnderMouse;
    if (inside || servedBar) Serve(mouse);
    if (!inside) OnOutside(mouse.message);
    if (servedBar && servedBar != m_BarUnderMouse) servedBar->BarMouseLeave();
    return (inside || servedBar) && runTime;
}

// True when the mouse is over the control.
bool MouseInput::IgnoreWhileDisabled(const MouseMessage& mouse) {
    // Windows gives the wheel's point in screen coordinates, while the other mouse messages use
    // client coordinates.
    const bool onScreen = mouse.message == WM_MOUSEWHEEL;
    const Point point = onScreen ? ToClient(m_Control.Host().GetHostWindow(), mouse.point) : mouse.point;
    if (point != MouseMessage::kOutside && PtInClientRect(point)) return true;
    m_Control.Host().GiveUpHot();
    return false;
}

void MouseInput::Serve(const MouseMessage& mouse) {
    // Returning before m_BarUnderMouse is cleared keeps a hover over a bar from counting as
    // leaving it.
    if (mouse.message == WM_MOUSEHOVER) return OnHover();

    const bool left = mouse.point == MouseMessage::kOutside;
    // The marker for a mouse that has left is no position, so it is passed on unshifted.
    const Point point = left ? mouse.point : mouse.point - m_Control.Site().Origin();
    const EventPoint where = left ? EventPoint{} : ToEventPoint(mouse.point);
    const auto raise = [&](EventId event) { m_Control.Events().RaiseMouse(event, mouse.button, mouse.shift, where); };
    m_BarUnderMouse = nullptr;
    switch (mouse.message) {
        // The control's own state changes first, so a handler of the event sees the result of the
        // move or press.
        case WM_MOUSEMOVE: OnMove(mouse.button, point); return raise(EventId::MouseMove);
        case WM_LBUTTONDOWN: OnLeftDown(mouse.button, point); return raise(EventId::MouseDown);
        case WM_RBUTTONDOWN: m_Control.DropDowns().CloseDropDown(); return raise(EventId::MouseDown);
        case WM_LBUTTONUP:
        case WM_RBUTTONUP: OnButtonUp(mouse.button, point); return raise(EventId::MouseUp);
        case WM_MBUTTONDOWN: return raise(EventId::MouseDown);
        case WM_MBUTTONUP: return raise(EventId::MouseUp);
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK: return OnDoubleClick();
        default: return;
    }
}

// Resting on an item with HotTrackSelect selects and clicks it, once.
void MouseInput::OnHover() {
    HotTracker& hot = m_Control.Hot();
    const auto item = hot.HotItem();
    if (!item || !item->Enabled() || !item->HotTrackSelect()) return;
    // The pending hover is taken after the tests of the item, so an item that fails them does not
    // use it up.
    if (!hot.TakeHoverPending() || hot.HotParts().plusMinus) return;

    if (item->IsSelectable()) {
        item->SetSelected(true);
        m_Control.Focus().SetFocused(true);
    }
    if (!item->Traits().opensPopup) return m_Control.Selector().ClickAndFocus(*item);
    const HWND host = m_Control.Host().GetHostWindow();
    // A popup opens by the same path as a real press. Posting lets this hover finish first, and an
    // item that is already dropped down is left alone because the press would close it.
    if (host && !item->IsDroppedDown()) PostMessageA(host, WM_LBUTTONDOWN, 0, CursorIn(host));
}

void MouseInput::OnMove(short buttons, Point point) {
    // While an item is pressed there is no new hit test, so m_MouseZone stays that of the press.
    // The press follows the mouse only with the left button alone.
    if (m_ItemPressed) {
        if (buttons == kLeftButton) PressItemAt(point);
        return;
    }
    HitTestZone(point);
    if (m_MouseZone.items) {
        if (m_Control.Hot().UpdateHotItem(point)) m_Control.Refresh();
        return;
    }
    m_Control.Hot().LeaveItems();
    m_BarUnderMouse = m_MouseZone.bar;
    if (ScrollBar* const bar = m_BarUnderMouse) bar->BarMouseMove(buttons, OnBar(point));
}

void MouseInput::OnLeftDown(short button, Point point) {
    const auto hotItem = m_Control.Hot().HotItem();
    // Must be asked before the list is closed. PressItems needs the answer so that a press on the
    // drop button of an open list closes it instead of opening it again at once.
    const bool closedOwnList = hotItem && m_Control.DropDowns().IsOpenFor(*hotItem);
    m_Control.DropDowns().CloseDropDown();
    HitTestZone(point);
    if (m_MouseZone.items) return PressItems(point, closedOwnList);
    m_BarUnderMouse = m_MouseZone.bar;
    if (ScrollBar* const bar = m_BarUnderMouse) bar->BarMouseDown(button, OnBar(point));
}

void MouseInput::PressItems(Point point, bool closedOwnList) {
    m_ItemPressed = true;
    m_Control.Menus().BeginPress();
    const auto item = m_Control.Hot().HotItem();
    // The branches below dereference the item on the strength of a part that is set, so parts are
    // read only when there is a hot item.
    const HotTracker::Parts parts = item ? m_Control.Hot().HotParts() : HotTracker::Parts{};
    if (parts.editArea) return PressEditArea(*item);
    if (parts.plusMinus) {
        if (item->Enabled()) m_Control.Selector().ToggleExpanded(*item);
        return;
    }
    if (parts.dropButton && item->IsDroppedDown()) {
        m_Control.DropDowns().CloseDropDown();
    } else if (parts.dropButton && !closedOwnList) {
        item->SetSelected(true);
        m_Control.DropDowns().ShowDropDown(*item);
    }
    PressItemAt(point);

    // The paint of the pressed item would queue its menu, but a tap may be over before there is one.
    const int index = m_Control.Hot().HotIndex();
    const auto pressed = m_Control.ItemAt(index);
    if (pressed && pressed->Enabled() && pressed->Traits().opensPopup && pressed->Layout().GetButtonRect().IsEmpty()) {
        m_Control.Menus().ArrowPressed(index);
    }
}

void MouseInput::PressEditArea(VeyraItem& item) {
    ItemSelector& selector = m_Control.Selector();
    selector.SetAnchorIndex(item.Index());
    if (item.Traits().hasValuePart) selector.SetSelectedIndex(item.Index());
    m_Control.Focus().FocusControl();
    m_Control.Edit().ShowEditWindow(item, item.Layout().GetEditRect());
    // The edit gets the press as well, so that the caret lands under the mouse.
    if (const HWND edit = m_Control.Edit().GetEditWindow()) SendMessageW(edit, WM_LBUTTONDOWN, 0, CursorIn(edit));
}

// Runs for the press, for each left drag and for the left release. A new item moves the anchor;
// one with a value part is also selected at once, while the others wait for the click.
void MouseInput::PressItemAt(Point point) {
    ItemSelector& selector = m_Control.Selector();
    const int index = m_Control.Hot().TrackPress(point);
    if (index == HotTracker::kHitNothing) return;
    if (const auto item = m_Control.ItemAt(index); item && index != selector.SelectedIndex()) {
        selector.SetAnchorIndex(index);
        if (item->Traits().hasValuePart) return selector.SetSelectedIndex(index);
    }
    m_Control.Refresh();
}

void MouseInput::OnButtonUp(short button, Point point) {
    // Serve has cleared the bar, so it is taken from the stored zone: a bar that was pressed gets
    // its release wherever the mouse is by now.
    m_BarUnderMouse = m_MouseZone.bar;
    if (ScrollBar* const bar = m_BarUnderMouse) {
        bar->BarMouseUp(OnBar(point));
    } else if (m_MouseZone.items && std::exchange(m_ItemPressed, false)) {
        if (button == kLeftButton) PressItemAt(point);
        const auto item = m_Control.Hot().HotItem();
        // Read before ActivateItem runs, so that the answer belongs to this release whatever the
        // activation changes.
        const bool clickable = m_Control.Hot().HotParts().clickable;
        if (item && !ActivateItem(*item) && clickable) m_Control.Selector().ClickAndFocus(*item);
    }
    m_Control.Refresh();
}

void MouseInput::OnDoubleClick() {
    // The second press of a double click arrives as this message and does not set m_ItemPressed,
    // so the release after it makes no further click.
    const auto item = m_Control.Hot().HotItem();
    if (item && item->Enabled() && !ActivateValue(*item)) m_Control.Events().Raise(EventId::DblClick);
}

void MouseInput::OnOutside(UINT message) {
    m_Control.Hot().LeaveControl();
    // A release outside cancels the press without a click.
    if (message == WM_LBUTTONUP || message == WM_RBUTTONUP) {
        m_ItemPressed = false;
        m_Control.DropDowns().CloseDropDown();
    }
    m_Control.Host().GiveUpHot();
}

// A bar that is pressed or dragged claims every point.
void MouseInput::HitTestZone(Point point) {
    Paging& pages = m_Control.Pages();
    // The bars are placed over the item area, so they have to be tested before it. Each result
    // replaces the whole zone, so a bar and the items are never both set.
    for (ScrollBar* bar : {&pages.ScrollBarV(), &pages.ScrollBarH()}) {
        if (!bar->PointInObject(point)) continue;
        m_MouseZone = {.bar = bar};
        return;
    }
    m_MouseZone = {.items = m_Control.Metrics().ItemAreaRect().Touches(point)};
}

// Needs m_BarUnderMouse to be set. A point off the bar becomes the zero point.
Point MouseInput::OnBar(Point point) {
    return m_BarUnderMouse->PointInObject(point).value_or(Point{});
}

void MouseInput::HandleMouseWheel(WPARAM wheel) {
    // Unsigned, the system's "a page a notch" is more lines than any page has.
    const double linesPerNotch = static_cast<UINT>(WheelScrollLines());
    const int delta = static_cast<std::int32_t>(wheel) / 0x10000;
    // One notch away from the user is +120: at 3 lines a notch that gives -3, three shown items
    // back. A fine step of 40 gives -1.
    m_Control.Pages().ScrollLines(Round(-delta * linesPerNotch / WHEEL_DELTA));
}

void MouseInput::FinishStalePress() const {
    // With both buttons up, a press that is still on record has missed its release. The message is
    // sent, not posted, so it has been handled on return.
    if (!m_ItemPressed || IsKeyDown(VK_LBUTTON) || IsKeyDown(VK_RBUTTON)) return;
    const HWND host = m_Control.Host().GetHostWindow();
    SendMessageA(host, WM_LBUTTONUP, 0, CursorIn(host));
}

}  // namespace veyra
