// What the router, the keyboard hook, the slot timers and the menus ask of a control.
#pragma once

#include <optional>
#include <string_view>

#include "runtime/Geometry.h"
#include "runtime/Handles.h"

namespace veyra {

class MenuEntry;

struct MouseMessage {
    // The point that tells a control that the mouse is not over it.
    static constexpr Point kOutside{-1, -1};

    UINT message = 0;
    short button = 0;
    short shift = 0;
    Point point = kOutside;  // In the client area of the host window.
    WPARAM wheel = 0;        // The wParam of WM_MOUSEWHEEL.
};

enum class SlotTimerId {
    stMenuExpand = 1,
    stOpenPopup = 2,
    stHoverPoll = 3,
    stFocusSync = 4,
    stMenuClosed = 6,
    stDropDownWatch = 7,
};

// The state outside the control that a status panel shows.
enum class PanelFeature { Description = 1, NumLock, CapsLock, Insert, ScrollLock, Date, Time, SizeGrip };

// Any of these calls may raise events, and a handler may do anything.
class AttachedControl {
public:
    // The address by which outsiders know the control: that of its default interface.
    virtual const void* Address() const = 0;
    virtual HWND GetHostWindow() const = 0;
    virtual HWND GetTopLevelWindow() const = 0;
    virtual HWND GetEditWindow() const = 0;
    virtual HWND GetCustomDropDownWindow() const = 0;
    virtual bool IsOwnWindow(HWND window) const = 0;
    virtual bool IsTransparent() const = 0;
    // The host window is ending: the control has to detach.
    virtual void HostDestroyed() = 0;

    // The mouse. Points are in the client area of the host window; true means consumed.
    virtual bool HandleMouseMessage(const MouseMessage& mouse) = 0;
    virtual bool PtInClientRect(Point point) const = 0;
    virtual bool HitTestSizeGrip(Point point) const = 0;

    // The keyboard hook. Key texts are in upper case; true means consumed.
    virtual bool HandleDropDownKey(std::wstring_view keyText) = 0;  // Offers the key to the selected item.
    virtual bool HandleShortcutKey(std::wstring_view keyText) = 0;
    virtual bool HandleNavigationKey(int key, short shift) = 0;

    // The host window. An answer ends a broadcast.
    virtual std::optional<LRESULT> HandleHostMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    virtual LRESULT HandleEditNotification(UINT message, WPARAM wParam) = 0;
    virtual void HandleSlotTimer(SlotTimerId slot) = 0;
    virtual void NotifyStatusPanels(PanelFeature feature) = 0;
    virtual void CloseDropDown() = 0;

    // The window of the in-place edit.
    virtual void EditKeyDown(short& keyCode, short shift) = 0;
    virtual void EditKeyUp(short& keyCode, short shift) = 0;
    virtual void EditKeyPress(short& keyAscii) = 0;
    virtual void EditClicked() = 0;
    virtual bool EditContextMenu(HWND edit) = 0;  // True keeps the edit's own menu away.
    // After the edit has handled WM_KILLFOCUS. The container cannot tell: it had lost the focus already.
    virtual void EditLostFocus(HWND edit, HWND next) = 0;

    // The pop-up menu that the control tracks. The entry is null when none is highlighted.
    virtual void MenuEntryHighlighted(MenuEntry* entry) = 0;
    virtual GdiFont CreateTextFont() const = 0;

protected:
    ~AttachedControl() = default;
};

}  // namespace veyra
