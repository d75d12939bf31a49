#include "runtime/Strings.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <new>

namespace veyra {
namespace {

// What could belong to a number, without the blanks that may stand anywhere in it.
std::string NumberPrefix(std::wstring_view text) {
    constexpr std::wstring_view kBlanks = L" \t\r\n";
    constexpr std::wstring_view kSymbols = L"0123456789+-.&ABCDEFHOabcdefho";
    std::string prefix;
    for (const wchar_t character : text) {
        if (kBlanks.find(character) != std::wstring_view::npos) continue;
        if (kSymbols.find(character) == std::wstring_view::npos) break;
        prefix += static_cast<char>(character);
    }
    return prefix;
}

// The digits are the bits of a Long, so that a system colour reads as the negative number it is.
double BitsValue(std::string_view digits, int base) {
    std::uint32_t bits = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), bits, base);
    return static_cast<std::int32_t>(bits);
}

}  // namespace

BSTR AllocateBstr(std::wstring_view text) {
    BSTR copy = SysAllocStringLen(text.empty() ? L"" : text.data(), static_cast<UINT>(text.size()));
    if (!copy) throw std::bad_alloc();
    return copy;
}

std::wstring UpperCase(std::wstring_view text) {
    std::wstring upper(text);
    if (std::ranges::all_of(upper, [](wchar_t character) { return character < 0x80; })) {
        for (wchar_t& character : upper) {
            if (character >= L'a' && character <= L'z') character -= L'a' - L'A';
        }
    } else {
        CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
    }
    return upper;
}

double Val(std::wstring_view text) {
    const std::string prefix = NumberPrefix(text);
    std::string_view number = prefix;
    if (number.starts_with("&H") || number.starts_with("&h")) return BitsValue(number.substr(2), 16);
    if (number.starts_with("&O") || number.starts_with("&o")) return BitsValue(number.substr(2), 8);
    if (number.starts_with('+')) number.remove_prefix(1);
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

std::string ToAnsi(std::wstring_view text) {
    const auto convert = [text](char* target, std::size_t room) {
        return WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), target,
                                   static_cast<int>(room), nullptr, nullptr);
    };
    std::string ansi(convert(nullptr, 0), '\0');
    convert(ansi.data(), ansi.size());
    return ansi;
}

std::wstring FromAnsi(std::string_view text) {
    const auto convert = [text](wchar_t* target, std::size_t room) {
        return MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), target,
                                   static_cast<int>(room));
    };
    std::wstring wide(convert(nullptr, 0), L'\0');
    convert(wide.data(), wide.size());
    return wide;
}

}  // namespace veyra
