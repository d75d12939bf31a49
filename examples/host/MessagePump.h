// The message loop of a host with forms.
#pragma once

#include <chrono>
#include <functional>

namespace veyra {

// Handles the messages that wait now. False when they would not stop coming.
bool PumpMessages();

// Handles messages for as long as the condition holds.
void PumpWhile(const std::function<bool()>& condition);
void PumpFor(std::chrono::milliseconds duration);

}  // namespace veyra
