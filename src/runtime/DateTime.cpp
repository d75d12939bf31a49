#include "runtime/DateTime.h"

#include <optional>

#include "runtime/Handles.h"
#include "runtime/Strings.h"
#include "runtime/Variant.h"

namespace veyra {
namespace {

constexpr int kSunday = 1;
constexpr int kWeekOfJanuaryFirst = 1;

// VarFormat may build its result in a buffer of 256 characters without checking that it fits.
constexpr std::size_t kMaxFormattedLength = 240;

// The most that one letter of a pattern can add to the result, in any language.
std::size_t LongestExpansion(wchar_t letter) {
    switch (letter) {
        case L'C': return 48;  // Date and time together.
        case L'D':
        case L'M':
        case L'T': return 10;  // A run of these stands for a name, the long date or the long time.
        case L'Y': return 3;
        default: return 2;
    }
}

bool ResultFits(std::wstring_view pattern) {
    if (pattern.size() > kMaxFormattedLength) return false;
    std::size_t length = 0;
    bool quoted = false;
    bool escaped = false;
    for (const wchar_t letter : UpperCase(pattern)) {
        length += quoted || escaped ? 1 : LongestExpansion(letter);
        if (letter == L'"' && !escaped) quoted = !quoted;
        escaped = letter == L'\\' && !escaped && !quoted;
    }
    return length <= kMaxFormattedLength;
}

Variant Now() {
    SYSTEMTIME time{};
    GetLocalTime(&time);
    Variant now;
    now.vt = VT_DATE;
    SystemTimeToVariantTime(&time, &now.date);
    return now;
}

std::optional<std::wstring> FormatNow(std::wstring_view pattern) {
    if (pattern.empty() || !ResultFits(pattern)) return std::nullopt;
    Variant now = Now();
    std::wstring terminated(pattern);
    BSTR formatted = nullptr;
    if (FAILED(VarFormat(&now, terminated.data(), kSunday, kWeekOfJanuaryFirst, 0, &formatted))) return std::nullopt;
    return std::wstring(View(Bstr(formatted)));
}

std::wstring CurrentText(std::wstring_view pattern, ULONG plainPart) {
    if (auto formatted = FormatNow(pattern)) return *std::move(formatted);
    BSTR plain = nullptr;
    VarBstrFromDate(Now().date, LOCALE_USER_DEFAULT, plainPart, &plain);
    return std::wstring(View(Bstr(plain)));
}

}  // namespace

std::wstring CurrentTimeText(std::wstring_view pattern) {
    return CurrentText(pattern, VAR_TIMEVALUEONLY);
}

std::wstring CurrentDateText(std::wstring_view pattern) {
    return CurrentText(pattern, VAR_DATEVALUEONLY);
}

}  // namespace veyra
