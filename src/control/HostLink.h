// The control's attachment to its host window, and the control as the platform sees it from there.
#pragma once

#include <optional>

#include "control/Collaborator.h"
#include "platform/Addressable.h"
#include "platform/AttachedControl.h"
#include "platform/HostAttachment.h"

namespace veyra {

class HostLink final : Collaborator, public AttachedControl {
public:
    explicit HostLink(VeyraUI& control);

    const Weak<AttachedControl>& Link() const { return m_Self.Link(); }
    HWND GetHostWindow() const override { return m_hWndHost; }
    HWND GetTopLevelWindow() const override { return m_hWndTop; }
    bool IsAttached() const { return m_Attachment.has_value(); }
    bool IsHidden() const { return m_hWndHost && !IsWindowVisible(m_hWndHost); }
    // The host window belongs to a forms runtime, whose forms have a MousePointer.
    bool InFormHost() const { return m_InFormHost; }

    // Learns about the container, and whether the next paint or menu is to attach.
    void Prepare(bool attach);
    void AttachIfPending();
    void DetachFromHost();
    // Detaches from, and forgets, a host window that is not the container's any more. True when there was one.
    bool LeaveUnlessOn(HWND containerWindow);
    void Terminate();

    // In a container that makes no hit tests, no control is the hot one and each goes by its own hot item.
    bool IsUnderMouse() const;
    void GiveUpHot();

private:
    // Answers "WM_OXU_VEYRAUI".
    class Listing final : Addressable {
    public:
        explicit Listing(const HostLink& link) : Addressable(Kind::Control, link.Address()), m_Link(link) {}

    private:
        LRESULT AnswerQuestion(WPARAM question) const override;

        const HostLink& m_Link;
    };

    // What the control shows: its menu, its drop-down list, the edit and the tips.
    void CloseOwnWindows();
    std::optional<LRESULT> HandleHostMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void HandleRequest(UINT message, WPARAM wParam, LPARAM lParam);
    void OnActivation(bool active);
    void HandleSlotTimer(SlotTimerId slot) override;
    void HostDestroyed() override { DetachFromHost(); }

    const void* Address() const override;
    HWND GetEditWindow() const override;
    HWND GetCustomDropDownWindow() const override;
    bool IsOwnWindow(HWND window) const override;
    bool IsTransparent() const override;
    bool HandleMouseMessage(const MouseMessage& mouse) override;
    bool PtInClientRect(Point point) const override;
    bool HitTestSizeGrip(Point point) const override;
    bool HandleDropDownKey(std::wstring_view keyText) override;
    bool HandleShortcutKey(std::wstring_view keyText) override;
    bool HandleNavigationKey(int key, short shift) override;
    LRESULT HandleEditNotification(UINT message, WPARAM wParam) override;
    void NotifyStatusPanels(PanelFeature feature) override;
    void CloseDropDown() override;
    void EditKeyDown(short& keyCode, short shift) override;
    void EditKeyUp(short& keyCode, short shift) override;
    void EditKeyPress(short& keyAscii) override;
    void EditClicked() override;
    bool EditContextMenu(HWND edit) override;
    void EditLostFocus(HWND edit, HWND next) override;
    void MenuEntryHighlighted(MenuEntry* entry) override;
    GdiFont CreateTextFont() const override;

    WeakSource<AttachedControl> m_Self;
    Listing m_Listing{*this};
    std::optional<HostAttachment> m_Attachment;
    HWND m_hWndHost = nullptr;
    HWND m_hWndTop = nullptr;
    bool m_AttachPending = false;
    bool m_InFormHost = false;
};

}  // namespace veyra
