#include "host/MessagePump.h"

#include "host/Form.h"

namespace veyra {

bool PumpMessages() {
    constexpr int kEndless = 1000;
    MSG message;
    for (int count = 0; count < kEndless; ++count) {
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return true;
        if (Form::PreTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return false;
}

void PumpWhile(const std::function<bool()>& condition) {
    constexpr DWORD kPollMilliseconds = 10;  // Not every condition changes with a message.
    for (PumpMessages(); condition(); PumpMessages()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMilliseconds, QS_ALLINPUT);
    }
}

void PumpFor(std::chrono::milliseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    PumpWhile([end] { return std::chrono::steady_clock::now() < end; });
}

}  // namespace veyra
