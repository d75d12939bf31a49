// Shortcut texts such as "Ctrl+Page Down", and the access keys of captions.
#pragma once

#include <string>
#include <string_view>

namespace veyra {

// The canonical form of a typed shortcut; empty when it is not valid.
std::wstring NormalizeShortcut(std::wstring_view text);

// The shortcut that a virtual key makes with these modifiers; empty when it makes none.
std::wstring ShortcutText(int key, short shift);

// The character after the last single ampersand; empty when there is none.
std::wstring GetAccessKey(std::wstring_view caption);

}  // namespace veyra
