#include "platform/Shortcuts.h"

#include <algorithm>
#include <span>

#include "runtime/Keys.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

// A name may be typed in any case and with or without its blanks; some have a second spelling.
struct Name {
    int code;
    std::wstring_view text;
    std::wstring_view alias = {};
};

// In the order that they have in a shortcut.
constexpr Name kModifiers[] = {{kAltKey, L"Alt"}, {kCtrlKey, L"Ctrl", L"CONTROL"}, {kShiftKey, L"Shift", L"SHFT"}};

// Stands in for "NUM+" while a text is split at its plus signs.
constexpr std::wstring_view kNumPlus = L"NUM#";

constexpr Name kKeys[] = {
    {VK_BACK, L"Backspace"},
    {VK_TAB, L"Tab"},
    {VK_CLEAR, L"Clear"},
    {VK_RETURN, L"Return", L"ENTER"},
    {VK_PAUSE, L"Pause"},
    {VK_ESCAPE, L"Esc"},
    {VK_SPACE, L"Space"},
    {VK_PRIOR, L"Page Up", L"PGUP"},
    {VK_NEXT, L"Page Down", L"PGDN"},
    {VK_END, L"End"},
    {VK_HOME, L"Home"},
    {VK_LEFT, L"Left", L"LEFTARROW"},
    {VK_UP, L"Up", L"UPARROW"},
    {VK_RIGHT, L"Right", L"RIGHTARROW"},
    {VK_DOWN, L"Down", L"DOWNARROW"},
    {VK_INSERT, L"Insert"},
    {VK_DELETE, L"Del"},
    {VK_MULTIPLY, L"Num *"},
    {VK_ADD, L"Num +", kNumPlus},
    {VK_SUBTRACT, L"Num -"},
    {VK_DECIMAL, L"Num ."},
    {VK_DIVIDE, L"Num /"},
};

std::wstring Spelling(std::wstring_view text) {
    std::wstring spelling = UpperCase(text);
    std::erase(spelling, L' ');
    return spelling;
}

const Name* FindSpelling(std::span<const Name> names, std::wstring_view part) {
    const auto found = std::ranges::find_if(
        names, [&](const Name& name) { return part == name.alias || part == Spelling(name.text); });
    return found == names.end() ? nullptr : &*found;
}

std::wstring NumpadDigit(wchar_t digit) {
    return std::wstring(L"Num ") + digit;
}

// Empty for a key that is known by its character only.
std::wstring NameOfKey(int key) {
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return NumpadDigit(static_cast<wchar_t>(L'0' + key - VK_NUMPAD0));
    if (key >= VK_F1 && key <= VK_F16) return L"F" + std::to_wstring(key - VK_F1 + 1);
    const auto* found = std::ranges::find(kKeys, key, &Name::code);
    return found == std::end(kKeys) ? std::wstring() : std::wstring(found->text);
}

// Empty when the part spells no name. The ranges are those of texts, and the one of "F1" to "F9" holds "F10" too.
std::wstring NameOfSpelling(std::wstring_view part) {
    if (const Name* name = FindSpelling(kKeys, part)) return std::wstring(name->text);
    if (part >= L"F1" && part <= L"F9") return std::wstring(part);
    if (part >= L"NUM0" && part <= L"NUM9") return NumpadDigit(part.back());
    return {};
}

std::wstring WithModifiers(int shift, const std::wstring& key) {
    std::wstring text;
    for (const Name& modifier : kModifiers) {
        if (shift & modifier.code) text.append(modifier.text).append(L"+");
    }
    return text + key;
}

}  // namespace

std::wstring NormalizeShortcut(std::wstring_view text) {
    std::wstring typed = Spelling(text);
    if (const size_t at = typed.find(L"NUM+"); at != std::wstring::npos) typed.replace(at, kNumPlus.size(), kNumPlus);

    int shift = 0;
    std::wstring key;
    for (size_t start = 0, end = 0; start <= typed.size(); start = end + 1) {
        end = std::min(typed.find(L'+', start), typed.size());
        const std::wstring part = typed.substr(start, end - start);
        if (part.empty()) return {};

        if (const Name* modifier = FindSpelling(kModifiers, part)) {
            shift |= modifier->code;
        } else if (std::wstring name = NameOfSpelling(part); !name.empty()) {
            key = std::move(name);
        } else if (part.size() == 1 && key.empty()) {
            key = part;
        } else {
            return {};
        }
    }
    return key.empty() ? key : WithModifiers(shift, key);
}

std::wstring ShortcutText(int key, short shift) {
    if (key == VK_CAPITAL || key == VK_NUMLOCK || key == VK_SCROLL) return {};
    if (const std::wstring name = NameOfKey(key); !name.empty()) return WithModifiers(shift, name);
    return shift == 0 ? std::wstring() : WithModifiers(shift, FromAnsi(std::string(1, static_cast<char>(key))));
}

std::wstring GetAccessKey(std::wstring_view caption) {
    for (size_t after = caption.size(); after > 0; --after) {
        if (caption[after - 1] != L'&') continue;
        if (after == 1 || caption[after - 2] != L'&') return std::wstring(caption.substr(after, 1));
        --after;  // A doubled ampersand stands for itself.
    }
    return {};
}

}  // namespace veyra
