// Real input, and waiting for what it sets off. Each action returns when its messages have been handled.
#pragma once

#include <functional>
#include <string_view>

#include "runtime/Geometry.h"
#include "runtime/Keys.h"

namespace veyra {

// Handles the messages that wait. Fails the test when they never end, as when each paint asks for another.
void Settle();
// Handles messages until the condition holds; false when it does not within some seconds.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

// Points are on the screen; buttons and modifiers are those of runtime/Keys.h.
void MoveMouseTo(Point point);
void PressButton(short button = kLeftButton);  // Never counts as a double click.
void ReleaseButton(short button = kLeftButton);
void ClickAt(Point point, short button = kLeftButton);
void DoubleClickAt(Point point);
void TurnWheel(int notches);  // Away from the user when positive.

void HoldKey(int key);
void ReleaseKey(int key);
void PressKey(int key, short modifiers = 0);
void Type(std::wstring_view text);

// A menu or a modal form runs a loop of its own, so what happens inside it is planned beforehand:
//
//     When(IsMenuOpen, [] { PressKey(VK_DOWN); });
//     Then([] { PressKey(VK_RETURN); });
//     Click(fileMenu);
//     ASSERT_TRUE(FinishSteps());
//
// Each step runs once the input of the one before has been handled; within a step, input is only sent. A condition
// that does not come true fails the test, drops the remaining steps and closes any menu.
void When(std::function<bool()> condition, std::function<void()> step);
void Then(std::function<void()> step);
[[nodiscard]] bool FinishSteps();
bool IsMenuOpen();

// Parks the mouse away from the forms, lets go of keys and buttons, and drops planned steps.
void ResetInput();

}  // namespace veyra
