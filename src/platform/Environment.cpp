#include "platform/Environment.h"

#include <array>
#include <string_view>

#include "runtime/Handles.h"

namespace veyra {
namespace {

constexpr UINT kDefaultWheelScrollLines = 3;
constexpr const char* kSettingsKey = R"(SOFTWARE\Corvanthel\VeyraUI\1.0)";

struct Facts {
    bool known = false;
    OSVersion version = OSVersion::Other;
    bool unicode = false;
    bool wysiwyg = true;
    int wheelScrollLines = kDefaultWheelScrollLines;
    RegisteredMessages messages;
};

thread_local Facts g_Facts;

const Facts& KnownFacts() {
    InitModule();
    return g_Facts;
}

OSVersion Classify(const OSVERSIONINFOA& system) {
    if (system.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS && system.dwMajorVersion == 4) {
        return system.dwMinorVersion == 0 ? OSVersion::Windows95 : OSVersion::Windows98;
    }
    if (system.dwPlatformId != VER_PLATFORM_WIN32_NT) return OSVersion::Other;
    if (system.dwMajorVersion == 4) return OSVersion::WindowsNT4;
    return system.dwMajorVersion == 5 ? OSVersion::WindowsNT5 : OSVersion::Other;
}

// Only the very text "0" turns the live mode off.
bool ReadWysiwygSwitch() {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSettingsKey, 0, KEY_READ, &opened) != ERROR_SUCCESS) return true;
    const RegistryKey key(opened);

    std::array<char, 1024> text{};
    DWORD size = text.size() - 1;
    const LSTATUS status =
        RegQueryValueExA(key, "VeyraWYSIWYG", nullptr, nullptr, reinterpret_cast<BYTE*>(text.data()), &size);
    return status != ERROR_SUCCESS || std::string_view(text.data()) != "0";
}

}  // namespace

void InitModule() {
    if (std::exchange(g_Facts.known, true)) return;

    const INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_BAR_CLASSES};
    if (!InitCommonControlsEx(&classes)) InitCommonControls();

    OSVERSIONINFOA system{};
    system.dwOSVersionInfoSize = sizeof(system);
    GetVersionExA(&system);
    g_Facts.version = Classify(system);
    g_Facts.unicode = system.dwPlatformId == VER_PLATFORM_WIN32_NT;

    g_Facts.messages = {
        .doKeyPressed = RegisterWindowMessageA("WM_OXU_DO_KEYPRESSED"),
        .doMouseWheel = RegisterWindowMessageA("WM_OXU_DO_MOUSEWHEEL"),
        .hideCombo = RegisterWindowMessageA("WM_OXU_HIDE_COMBO"),
        .veyraItem = RegisterWindowMessageA("WM_OXU_VEYRAITEM"),
        .veyraUI = RegisterWindowMessageA("WM_OXU_VEYRAUI"),
    };
    ReadWheelScrollLines();
    g_Facts.wysiwyg = ReadWysiwygSwitch();
}

OSVersion GetOSVersion() {
    return KnownFacts().version;
}

bool UsesUnicodeAPI() {
    return KnownFacts().unicode;
}

bool IsWysiwyg() {
    return KnownFacts().wysiwyg;
}

const RegisteredMessages& Messages() {
    return KnownFacts().messages;
}

int WheelScrollLines() {
    return KnownFacts().wheelScrollLines;
}

void ReadWheelScrollLines() {
    g_Facts.wheelScrollLines = kDefaultWheelScrollLines;
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &g_Facts.wheelScrollLines, 0);
}

}  // namespace veyra
