// Puts a procedure in front of a window's own, with the wide calls for a Unicode window and the ANSI calls otherwise.
#pragma once

#include <memory>
#include <string>

#include "platform/PublishedProperty.h"

namespace veyra {

struct WindowMessage {
    HWND window;
    UINT id;
    WPARAM wParam;
    LPARAM lParam;
};

struct PreviousProcedure {
    // Answers 0 when a handler has destroyed the window meanwhile.
    LRESULT operator()(const WindowMessage& message) const;

    WNDPROC procedure = nullptr;
    bool wide = false;
};

// Stays alive until it has answered, also when its subclass ends in the middle of a message.
class WindowProcedure {
public:
    virtual ~WindowProcedure() = default;
    virtual LRESULT Handle(const WindowMessage& message, const PreviousProcedure& previous) = 0;
};

class Subclass : Pinned {
public:
    // The previous procedure is published under the key.
    Subclass(HWND window, std::shared_ptr<WindowProcedure> procedure, const std::string& key);
    // Whoever subclassed the window later still calls us. For them a link stays that only passes messages on and keeps
    // the module loaded, until it is on top again or the window ends.
    ~Subclass();

private:
    HWND m_Window;
    PublishedProperty m_Previous;
};

}  // namespace veyra
