// Texts are UTF-16 and compare by code unit.
#pragma once

#include <string>
#include <string_view>

#include "runtime/Win32.h"

namespace veyra {

// A null BSTR is an empty text.
inline std::wstring_view View(BSTR text) {
    return text ? std::wstring_view(text, SysStringLen(text)) : std::wstring_view();
}

// A new BSTR for the caller to own.
[[nodiscard]] BSTR AllocateBstr(std::wstring_view text);

// By the system's case mapping.
std::wstring UpperCase(std::wstring_view text);

// The number that a text begins with: decimal, or hexadecimal or octal after "&H" or "&O". 0 when there is none.
double Val(std::wstring_view text);

// In the system's code page.
std::string ToAnsi(std::wstring_view text);
std::wstring FromAnsi(std::string_view text);

}  // namespace veyra
