/*
 * Plays the user: sends mouse and keyboard input to the system and lets the program handle it
 * before going on. Direct calls send and then Settle. Steps planned with When and Then run from a
 * timer instead, so they also work while a modal loop, such as that of an open menu, holds the
 * thread. Held keys and buttons are remembered so that ResetInput can release them.
 */
#include "support/Input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <set>

#include "host/MessagePump.h"
#include "runtime/Handles.h"
#include "support/Observe.h"

namespace veyra {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kPatience{5};
constexpr Point kParkingPlace{1200, 20};
constexpr UINT kStepMilliseconds = 30;

struct Step {
    std::function<bool()> condition;
    std::function<void()> action;
};

std::deque<Step> g_Steps;
UINT_PTR g_StepTimer = 0;
// When the front step must have come due. It is set anew after each step, so the patience holds
// for one step and not for the whole queue.
Clock::time_point g_StepDeadline;
// Keeps a timer tick from starting a second step inside the first, and makes Settle do nothing
// during a step.
bool g_InStep = false;

std::set<int> g_HeldKeys;
short g_HeldButtons = 0;
DWORD g_ClickTime = 0;

void Send(INPUT input) {
    SendInput(1, &input, sizeof input);
    Settle();
}

void SendMouse(DWORD flags, int data = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi = {0, 0, static_cast<DWORD>(data), flags, g_ClickTime, 0};
    Send(input);
}

void SendKey(int key, DWORD flags, wchar_t character = 0) {
    // These keys share scan codes with the numeric keypad, and the extended flag tells them apart.
    const bool isExtended = (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE;
    // For a Unicode character this field carries the character itself and the key is 0.
    const auto scan = static_cast<WORD>(character ? character : MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki = {static_cast<WORD>(key), scan, flags | (isExtended ? KEYEVENTF_EXTENDEDKEY : 0), 0, 0};
    Send(input);
}

// The flag for a release is the next bit.
DWORD PressFlag(short button) {
    if (button == kLeftButton) return MOUSEEVENTF_LEFTDOWN;
    return button == kRightButton ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_MIDDLEDOWN;
}

// After a change of focus or a placed cursor the display reports its own keyboard, on which no modifier is down, and
// Wine believes it. Reading a pixel waits for the display, so that the report is in before a modifier goes down.
void CatchUpWithDisplay() {
    Settle();
    GetPixel(ScreenDC(), 0, 0);
    Settle();
}

void DropSteps() {
    g_Steps.clear();
    if (g_StepTimer) KillTimer(nullptr, std::exchange(g_StepTimer, 0));
}

void CALLBACK RunNextStep(HWND, UINT, UINT_PTR, DWORD) {
    if (g_InStep) return;
    // The timer stops at the first tick without a step, so the last step may still plan others.
    if (g_Steps.empty()) return DropSteps();
    const ScopedValue inStep(g_InStep, true);
    if (g_Steps.front().condition()) {
        // Taken off the queue before it runs, because the action may add steps or drop them all.
        const Step step = std::move(g_Steps.front());
        g_Steps.pop_front();
        EXPECT_NO_THROW(step.action());
        g_StepDeadline = Clock::now() + kPatience;
    } else if (Clock::now() > g_StepDeadline) {
        ADD_FAILURE() << "A planned step never came due; " << g_Steps.size() << " remained";
        DropSteps();
        // No step is left to close an open menu, whose loop would otherwise hold the test.
        EndMenu();
    }
}

}  // namespace

void Settle() {
    if (!g_InStep && !PumpMessages()) ADD_FAILURE() << "The messages do not end";
}

bool WaitUntil(const std::function<bool()>& condition) {
    const auto deadline = Clock::now() + kPatience;
    bool holds = false;
    // The condition is asked before the clock, so one that comes true at the last moment still
    // counts.
    PumpWhile([&] { return !(holds = condition()) && Clock::now() < deadline; });
    return holds;
}

void MoveMouseTo(Point point) {
    SetCursorPos(point.x, point.y);
    Settle();
}

// The clicks keep a time of their own, in which they lie far apart.
void PressButton(short button) {
    // With a double-click time of 500 ms each press lies at least 1000 ms after the one before, so
    // separate clicks do not merge.
    g_ClickTime = std::max(g_ClickTime, GetTickCount()) + 2 * GetDoubleClickTime();
    g_HeldButtons |= button;
    SendMouse(PressFlag(button));
}

void ReleaseButton(short button) {
    g_HeldButtons &= ~button;
    // For the left button 0x0002 becomes 0x0004, MOUSEEVENTF_LEFTUP.
    SendMouse(PressFlag(button) << 1);
}

void ClickAt(Point point, short button) {
    MoveMouseTo(point);
    PressButton(button);
    ReleaseButton(button);
}

void DoubleClickAt(Point point) {
    ClickAt(point);
    // Bypasses PressButton so that the time stays that of the first click, which makes the two a
    // double click.
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    ReleaseButton();
}

void TurnWheel(int notches) {
    SendMouse(MOUSEEVENTF_WHEEL, notches * WHEEL_DELTA);
}

void HoldKey(int key) {
    if (key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU) CatchUpWithDisplay();
    g_HeldKeys.insert(key);
    SendKey(key, 0);
}

void ReleaseKey(int key) {
    g_HeldKeys.erase(key);
    SendKey(key, KEYEVENTF_KEYUP);
}

void PressKey(int key, short modifiers) {
    constexpr std::pair<short, int> kModifiers[] = {{kShiftKey, VK_SHIFT}, {kCtrlKey, VK_CONTROL}, {kAltKey, VK_MENU}};
    for (const auto& [flag, modifier] : kModifiers) {
        if (modifiers & flag) HoldKey(modifier);
    }
    HoldKey(key);
    ReleaseKey(key);
    for (const auto& [flag, modifier] : kModifiers) {
        if (modifiers & flag) ReleaseKey(modifier);
    }
}

// By its key where the keyboard has one, so that hooks and key events see it.
void Type(std::wstring_view text) {
    for (const wchar_t character : text) {
        if (const SHORT key = VkKeyScanW(character); character < 0x80 && key != -1) {
            // The low byte is the key and the high byte the shift state, which has to use the same
            // bits as PressKey's modifiers. On a common layout "A" gives key 0x41 with Shift.
            PressKey(LOBYTE(key), HIBYTE(key));
        } else {
            SendKey(0, KEYEVENTF_UNICODE, character);
            SendKey(0, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP, character);
        }
    }
}

void When(std::function<bool()> condition, std::function<void()> step) {
    // A deadline left from an earlier queue would be stale.
    if (g_Steps.empty()) g_StepDeadline = Clock::now() + kPatience;
    g_Steps.push_back({std::move(condition), std::move(step)});
    // Without a window the tick reaches RunNextStep through whichever loop dispatches messages, a
    // menu's included.
    if (!g_StepTimer) g_StepTimer = SetTimer(nullptr, 0, kStepMilliseconds, RunNextStep);
}

void Then(std::function<void()> step) {
    When([] { return true; }, std::move(step));
}

bool FinishSteps() {
    PumpWhile([] { return !g_Steps.empty(); });
    Settle();
    // Covers the whole test so far, not just its steps.
    return !testing::Test::HasFailure();
}

bool IsMenuOpen() {
    // The window class of the system's menus.
    return !VisibleWindows(L"#32768").empty();
}

void ResetInput() {
    // Steps go first, as one could otherwise run while the releases below let messages through.
    DropSteps();
    while (!g_HeldKeys.empty()) ReleaseKey(*g_HeldKeys.begin());
    for (const short button : {kLeftButton, kRightButton, kMiddleButton}) {
        if (g_HeldButtons & button) ReleaseButton(button);
    }
    MoveMouseTo(kParkingPlace);
}

}  // namespace veyra
