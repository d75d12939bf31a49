/*
 * Writes the platform layer's callbacks into a journal as lines of text, and builds the host
 * windows whose messages set those callbacks off. Most handlers only word their line and hand it
 * to Note, which stores it, runs a one-shot hook and works out the answer. The fixture's window
 * procedure counts what arrives, so a test can compare what the controls heard with what the host
 * still got.
 */
#include "Probe.h"

#include <map>

#include "runtime/Strings.h"

namespace veyra {
namespace {

using std::to_string;

// Counted by message number alone, so hosts on one thread share an entry. ReachesHost looks only
// at the increase and needs no reset.
thread_local std::map<UINT, int> g_SeenByHosts;

std::string MouseMessageName(UINT message) {
    switch (message) {
        case WM_MOUSEMOVE: return "Move";
        case WM_NCMOUSEMOVE: return "FrameMove";
        case WM_MOUSEHOVER: return "Hover";
        case WM_MOUSELEAVE: return "Leave";
        case WM_MOUSEWHEEL: return "Wheel";
        default: return "Button";
    }
}

}  // namespace

void Probe::Attach(HWND host) {
    m_Host = host;
    // An earlier attachment is destroyed before the new one is built, so a probe can be attached
    // again.
    m_Attachment.emplace(host, Link());
}

bool Probe::Note(const std::string& what) {
    m_Journal.push_back(m_Name + " " + what);
    // The hook is taken out before it runs, so a nested Note cannot run it twice. If it throws,
    // the line is already in the journal.
    if (const auto action = std::exchange(onCall, nullptr)) action();
    // The prefix is compared without the probe's name. An empty one matches every line, an absent
    // one none.
    return takes && what.starts_with(*takes);
}

void Probe::HostDestroyed() {
    Note("HostDestroyed");
    Detach();
}

bool Probe::HandleMouseMessage(const MouseMessage& mouse) {
    // Without a button the name stands alone, as in "Move 5,6"; button 4 gives "Button4 5,6".
    const std::string button = mouse.button != 0 ? to_string(mouse.button) : "";
    return Note(MouseMessageName(mouse.message) + button + " " + to_string(mouse.point.x) + "," +
                to_string(mouse.point.y));
}

bool Probe::HandleDropDownKey(std::wstring_view keyText) {
    return Note("DropDownKey " + ToAnsi(keyText));
}

bool Probe::HandleShortcutKey(std::wstring_view keyText) {
    return Note("Shortcut " + ToAnsi(keyText));
}

bool Probe::HandleNavigationKey(int key, short shift) {
    return Note("Navigation " + to_string(key) + " " + to_string(shift));
}

std::optional<LRESULT> Probe::HandleHostMessage(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return Note("HostMessage") ? std::optional(kAnswer) : std::nullopt;
}

LRESULT Probe::HandleEditNotification(UINT /*message*/, WPARAM /*wParam*/) {
    Note("EditNotification");
    return kAnswer;
}

void Probe::HandleSlotTimer(SlotTimerId slot) {
    Note("Timer " + to_string(static_cast<int>(slot)));
}

void Probe::NotifyStatusPanels(PanelFeature feature) {
    Note("Panels " + to_string(static_cast<int>(feature)));
}

void Probe::EditKeyDown(short& keyCode, short /*shift*/) {
    Note("KeyDown " + to_string(keyCode));
    // Changed after the note, so the journal keeps the original key. A replacement of 0 counts as
    // a value and is passed on.
    keyCode = replacementKey.value_or(keyCode);
}

void Probe::EditKeyUp(short& keyCode, short /*shift*/) {
    Note("KeyUp " + to_string(keyCode));
}

void Probe::EditKeyPress(short& keyAscii) {
    Note("KeyPress " + to_string(keyAscii));
    keyAscii = replacementKey.value_or(keyAscii);
}

void Probe::MenuEntryHighlighted(MenuEntry* entry) {
    Note("Highlighted " + (entry ? ToAnsi(entry->Caption()) : "nothing"));
}

ProbeTest::ProbeTest() {
    WNDCLASSW wide{};
    wide.lpfnWndProc = HostProc;
    wide.lpszClassName = L"WideHost";
    wide.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    RegisterClassW(&wide);

    WNDCLASSA ansi{};
    ansi.lpfnWndProc = HostProc;
    ansi.lpszClassName = "AnsiHost";
    RegisterClassA(&ansi);

    ResetInput();
}

ProbeTest::~ProbeTest() {
    // Members of a derived fixture are already gone here, while m_State is held until this body
    // ends.
    m_Hosts.clear();
    Settle();
}

HWND ProbeTest::NewHost(bool wide) {
    // Hosts start at 50, 300, 550 and so on; being 200 wide, they leave gaps of 50 and do not
    // overlap.
    const int left = 50 + 250 * static_cast<int>(m_Hosts.size());
    const HWND host = m_Hosts.emplace_back(CreateWindowW(wide ? L"WideHost" : L"AnsiHost", L"", WS_POPUP | WS_VISIBLE,
                                                         left, 50, 200, 200, nullptr, nullptr, nullptr, nullptr));
    Settle();
    return host;
}

Ref<Probe> ProbeTest::NewProbe(const std::string& name, HWND host) {
    auto probe = Make<Probe>(name, m_Journal);
    probe->Attach(host);
    return probe;
}

bool ProbeTest::ReachesHost(HWND host, UINT message, WPARAM wParam, LPARAM lParam) {
    const int before = g_SeenByHosts[message];
    SendMessageW(host, message, wParam, lParam);
    return g_SeenByHosts[message] > before;
}

LRESULT CALLBACK ProbeTest::HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ++g_SeenByHosts[message];
    // The default procedure has to match the window's character set, or text in messages would be
    // misread.
    return (IsWindowUnicode(window) ? DefWindowProcW : DefWindowProcA)(window, message, wParam, lParam);
}

}  // namespace veyra
