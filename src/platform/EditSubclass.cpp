#include "platform/EditSubclass.h"

#include "platform/ModuleState.h"
#include "runtime/Error.h"
#include "runtime/Keys.h"

namespace veyra {
namespace {

// True keeps the message from the edit. A handler may replace the character in it.
bool Intercept(AttachedControl& control, WindowMessage& message) {
    auto code = static_cast<short>(message.wParam);
    switch (message.id) {
        case WM_CONTEXTMENU: return control.EditContextMenu(message.window);
        case WM_KEYDOWN: control.EditKeyDown(code, ShiftState()); return code == 0;
        case WM_KEYUP: control.EditKeyUp(code, ShiftState()); return code == 0;
        case WM_CHAR:
            control.EditKeyPress(code);
            message.wParam = static_cast<wchar_t>(code);
            return code == 0;
        case WM_LBUTTONUP: control.EditClicked(); return false;
        default: return false;
    }
}

// The host window hears nothing of the edit's own menu, whose keys must not pass for the control's.
LRESULT ShowContextMenu(const WindowMessage& message, const PreviousProcedure& previous) {
    const auto state = ModuleState::Current();
    const HWND host = GetParent(message.window);
    if (state) state->Hosts().SetInMenuLoop(host, true);
    const LRESULT result = previous(message);
    if (state) state->Hosts().SetInMenuLoop(host, false);
    return result;
}

}  // namespace

class EditSubclass::EditWindowProc final : public WindowProcedure {
public:
    explicit EditWindowProc(Weak<AttachedControl> owner) : m_Owner(std::move(owner)) {}

    bool IsImeComposing() const { return m_ImeComposing; }

    bool AdoptIfBusy(Window& edit) {
        if (m_Busy) m_Adopted = std::move(edit);
        return m_Busy;
    }

    void WhenIdle(std::function<void()> action) {
        m_Waiting = std::move(action);
        RunWaitingIfIdle();
    }

    LRESULT Handle(const WindowMessage& original, const PreviousProcedure& previous) override {
        WindowMessage message = original;
        if (message.id == WM_IME_STARTCOMPOSITION) m_ImeComposing = true;
        if (message.id == WM_IME_ENDCOMPOSITION) m_ImeComposing = false;

        bool intercepted = false;
        TellOwner([&](AttachedControl& owner) { intercepted = Intercept(owner, message); });
        if (intercepted) return 0;

        const LRESULT result = PassOn(message, previous);
        RunWaitingIfIdle();
        if (message.id == WM_KILLFOCUS) {
            const auto next = reinterpret_cast<HWND>(message.wParam);
            TellOwner([&](AttachedControl& owner) { owner.EditLostFocus(message.window, next); });
        }
        return result;
    }

private:
    LRESULT PassOn(const WindowMessage& message, const PreviousProcedure& previous) {
        const ScopedValue busy(m_Busy, true);
        return message.id == WM_CONTEXTMENU ? ShowContextMenu(message, previous) : previous(message);
    }

    void RunWaitingIfIdle() {
        if (!m_Busy && m_Waiting) Guarded(std::exchange(m_Waiting, nullptr));
    }

    template <class News>
    void TellOwner(News news) const {
        if (const auto owner = m_Owner.Lock()) Guarded([&] { news(*owner); });
    }

    Weak<AttachedControl> m_Owner;
    std::function<void()> m_Waiting;
    Window m_Adopted;  // Each message under way keeps this procedure, and so the window, alive.
    bool m_Busy = false;
    bool m_ImeComposing = false;
};

EditSubclass::EditSubclass(HWND edit, Weak<AttachedControl> owner)
    : m_Procedure(std::make_shared<EditWindowProc>(std::move(owner))),
      m_Subclass(edit, m_Procedure, "T" + DecimalText(edit)) {}

void EditSubclass::WhenIdle(std::function<void()> action) {
    m_Procedure->WhenIdle(std::move(action));
}

bool EditSubclass::AdoptIfBusy(Window& edit) {
    return m_Procedure->AdoptIfBusy(edit);
}

bool EditSubclass::IsImeComposing() const {
    return m_Procedure->IsImeComposing();
}

}  // namespace veyra
