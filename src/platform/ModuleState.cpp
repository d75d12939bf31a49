#include "platform/ModuleState.h"

namespace veyra {
namespace {

thread_local ModuleState* g_State = nullptr;

}  // namespace

ModuleState::Handle ModuleState::Acquire() {
    if (Handle state = Current()) return state;
    InitModule();
    Handle state(new ModuleState);
    g_State = state.get();
    return state;
}

ModuleState::Handle ModuleState::Current() {
    return g_State ? g_State->weak_from_this().lock() : nullptr;
}

ModuleState::~ModuleState() {
    if (g_State == this) g_State = nullptr;
}

void ModuleState::ReleaseModuleState() {
    m_Timers.StopAll();
    m_Menus.SetJustClosed(false);
    ClearRoles();
    m_Menus.ClearMenuItems();
}

std::wstring GetStatusDescription() {
    const auto state = ModuleState::Current();
    return state ? state->m_StatusDescription : std::wstring();
}

void SetStatusDescription(const std::wstring& text) {
    const auto state = ModuleState::Current();
    if (!state || state->m_StatusDescription == text) return;
    state->m_StatusDescription = text;
    state->Hosts().NotifyAllControls(PanelFeature::Description);
}

wchar_t MenuCharCode() {
    const auto state = ModuleState::Current();
    return state ? state->Menus().CharCode() : L'\0';
}

bool IsAnyControlAttached() {
    const auto state = ModuleState::Current();
    return state && !state->Hosts().IsEmpty();
}

bool IsForegroundHostPopup(HWND host) {
    const auto state = ModuleState::Current();
    const HWND foreground = GetForegroundWindow();
    return state && foreground && state->Hosts().AnyControl(host, [&](const AttachedControl& control) {
        return control.GetCustomDropDownWindow() == foreground;
    });
}

}  // namespace veyra
