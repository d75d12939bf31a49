// Real host windows with stand-ins for controls, which write down what the platform layer tells them.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "platform/HostAttachment.h"
#include "platform/Windows.h"
#include "support/Input.h"

namespace veyra {

using Journal = std::vector<std::string>;

// A control whose answers a test sets through public fields and whose calls end up in the journal.
// It takes part in the platform layer only between Attach and Detach.
class Probe final : public ComObject<IUnknown>, public AttachedControl {
public:
    // The journal is kept by reference and must outlive the probe. Probes of one fixture share it,
    // which puts their lines in one common order.
    Probe(std::string name, Journal& journal) : m_Name(std::move(name)), m_Journal(journal) {}

    const Weak<AttachedControl>& Link() const { return m_Source.Link(); }
    void Attach(HWND host);
    void Detach() { m_Attachment.reset(); }

    // With two bases the object has more than one possible address; the cast settles on the
    // IUnknown one.
    const void* Address() const override { return static_cast<const IUnknown*>(this); }
    HWND GetHostWindow() const override { return m_Host; }
    HWND GetTopLevelWindow() const override { return TopLevelWindowOf(m_Host); }
    HWND GetEditWindow() const override { return edit; }
    HWND GetCustomDropDownWindow() const override { return customDropDown; }
    // The custom drop-down window does not count as the probe's own.
    bool IsOwnWindow(HWND window) const override { return window == m_Host || window == edit; }
    bool IsTransparent() const override { return transparent; }
    void HostDestroyed() override;

    bool HandleMouseMessage(const MouseMessage& mouse) override;
    bool PtInClientRect(Point point) const override { return bounds.Contains(point); }
    bool HitTestSizeGrip(Point point) const override { return sizeGrip.Contains(point); }

    bool HandleDropDownKey(std::wstring_view keyText) override;
    bool HandleShortcutKey(std::wstring_view keyText) override;
    bool HandleNavigationKey(int key, short shift) override;

    std::optional<LRESULT> HandleHostMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT HandleEditNotification(UINT message, WPARAM wParam) override;
    void HandleSlotTimer(SlotTimerId slot) override;
    void NotifyStatusPanels(PanelFeature feature) override;
    // Note's answer is dropped here, so takes has no effect on this call, unlike on
    // EditContextMenu.
    void CloseDropDown() override { Note("CloseDropDown"); }

    void EditKeyDown(short& keyCode, short shift) override;
    void EditKeyUp(short& keyCode, short shift) override;
    void EditKeyPress(short& keyAscii) override;
    void EditClicked() override { Note("EditClicked"); }
    bool EditContextMenu(HWND) override { return Note("EditContextMenu"); }
    void EditLostFocus(HWND, HWND) override { Note("EditLostFocus"); }

    void MenuEntryHighlighted(MenuEntry* entry) override;
    GdiFont CreateTextFont() const override { return {}; }

    // Lets a test tell the probe's answer from the result of default handling.
    static constexpr LRESULT kAnswer = 42;

    // Smaller than the 200 by 200 host, so a point such as 150,150 is on the host but outside the
    // control.
    Rect bounds{0, 0, 100, 100};
    Rect sizeGrip;
    HWND edit = nullptr;
    HWND customDropDown = nullptr;
    bool transparent = false;
    // The probe takes whatever it notes in a line that begins like this.
    std::optional<std::string> takes;
    // Replaces the key in EditKeyDown and EditKeyPress, but not in EditKeyUp. It stays in force
    // until a test changes it.
    std::optional<short> replacementKey;
    // Runs once, inside the next Note. Note still reads takes afterwards, so the hook must not end
    // the probe's life.
    std::function<void()> onCall;

private:
    bool Note(const std::string& what);

    std::string m_Name;
    Journal& m_Journal;
    HWND m_Host = nullptr;
    // Declared before m_Attachment, so the attachment is destroyed first and the link it was given
    // still has its source.
    WeakSource<AttachedControl> m_Source{*this, *this};
    std::optional<HostAttachment> m_Attachment;
};

class ProbeTest : public testing::Test {
protected:
    ProbeTest();
    ~ProbeTest() override;

    // A visible window of 200 by 200 pixels, to the right of the last one.
    HWND NewHost(bool wide = true);
    Ref<Probe> NewProbe(const std::string& name, HWND host);

    // What was written down since the last time.
    Journal Heard() { return std::exchange(m_Journal, {}); }
    // Sends a message, and tells whether the host's own procedure saw it.
    static bool ReachesHost(HWND host, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // A window procedure has no object to work on, which is why its counts live outside the
    // fixture.
    static LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    Journal m_Journal;
    // Declared before m_Hosts, so the state is acquired before there is a window.
    ModuleState::Handle m_State = ModuleState::Acquire();

private:
    std::vector<Window> m_Hosts;
};

}  // namespace veyra
