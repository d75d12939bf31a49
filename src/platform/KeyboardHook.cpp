#include "platform/KeyboardHook.h"

#include <optional>

#include "platform/ModuleState.h"
#include "platform/Shortcuts.h"
#include "runtime/Keys.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

constexpr std::pair<int, PanelFeature> kLockKeys[] = {
    {VK_NUMLOCK, PanelFeature::NumLock},
    {VK_CAPITAL, PanelFeature::CapsLock},
    {VK_INSERT, PanelFeature::Insert},
    {VK_SCROLL, PanelFeature::ScrollLock},
};

// One key going down. Each offer answers whether the key was taken.
class KeyStroke {
public:
    KeyStroke(ModuleState& state, int key) : m_State(state), m_Key(key) {}

    bool Offer() const {
        for (const auto& [key, panel] : kLockKeys) {
            if (key == m_Key) m_State.Hosts().NotifyAllControls(panel);
        }
        const std::wstring text = UpperCase(ShortcutText(m_Key, m_Shift));
        return (!text.empty() && (OfferAsDropDownKey(text) || OfferAsShortcut(text))) || OfferAsNavigationKey();
    }

private:
    bool OfferAsDropDownKey(const std::wstring& text) const {
        bool taken = false;
        if (const auto control = ForegroundFocusControl()) Guarded([&] { taken = control->HandleDropDownKey(text); });
        return taken;
    }

    // Every control in the foreground is asked, also after one has taken the key.
    bool OfferAsShortcut(const std::wstring& text) const {
        bool taken = false;
        for (const HWND host : m_State.Hosts().Windows()) {
            m_State.Hosts().ForEachControl(host, [&](AttachedControl& control) {
                if (IsInForeground(host) && control.HandleShortcutKey(text)) taken = true;
            });
        }
        return taken;
    }

    bool OfferAsNavigationKey() const {
        auto control = m_State.GetDropDownControl();
        if (!control) control = m_State.GetMenuOwnerControl();
        if (!control) control = ForegroundFocusControl();
        return control && control->HandleNavigationKey(m_Key, m_Shift);
    }

    Held<AttachedControl> ForegroundFocusControl() const {
        const auto control = m_State.GetFocusControl();
        return control && control->GetTopLevelWindow() == m_Foreground ? control : Held<AttachedControl>();
    }

    bool IsInForeground(HWND window) const {
        while (window && window != m_Foreground) window = GetParent(window);
        return window != nullptr;
    }

    ModuleState& m_State;
    int m_Key;
    short m_Shift = ShiftState();
    HWND m_Foreground = GetForegroundWindow();
};

bool IsKeyStroke(int code, WPARAM key, LPARAM flags) {
    const bool goesDown = static_cast<std::int32_t>(flags) > 0;
    return code == HC_ACTION && goesDown && key != VK_SHIFT && key != VK_CONTROL && key != VK_MENU;
}

// Wine leaves a key in the queue until the hook returns, where a menu or a handler's dialog finds it a second time.
thread_local std::optional<std::pair<WPARAM, LPARAM>> g_KeyOnOffer;

bool TakeKey(ModuleState& state, int code, WPARAM key, LPARAM flags) {
    const std::optional stroke = std::pair(key, flags);
    if (std::exchange(g_KeyOnOffer, std::nullopt) == stroke) return true;
    if (code == HC_NOREMOVE) state.Menus().NoteKeyPeeked();
    if (!IsKeyStroke(code, key, flags) || state.Hosts().InMenuLoop() || state.Menus().HasUsedKey()) return false;
    const ScopedValue onOffer(g_KeyOnOffer, stroke);
    return KeyStroke(state, static_cast<int>(key)).Offer();
}

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM key, LPARAM flags) {
    bool taken = false;
    if (const auto state = ModuleState::Current(); state && code >= 0) {
        Guarded([&] { taken = TakeKey(*state, code, key, flags); });
    }
    return taken ? 1 : CallNextHookEx(nullptr, code, key, flags);
}

}  // namespace

void KeyboardHook::Install() {
    if (m_Hook) return;
    m_Hook.Reset(SetWindowsHookExA(WH_KEYBOARD, KeyboardHookProc, nullptr, GetCurrentThreadId()));
    m_Published.Set(m_Hook.Get());
}

}  // namespace veyra
