/*
 * Compares the current date and time with patterns instead of fixed values, since both the clock
 * and the regional settings vary. Formats that can be used give their own text, and ones whose
 * result might grow too long fall back to the plain one.
 */
#include "runtime/DateTime.h"

#include <gmock/gmock.h>

#include <regex>

namespace veyra {
namespace {

// The whole text has to match, so extra characters at either end fail.
bool Matches(const std::wstring& text, const wchar_t* pattern) {
    return std::regex_match(text, std::wregex(pattern));
}

constexpr wchar_t kPlainTime[] = LR"(\d+:\d\d:\d\d( [AP]M)?)";

TEST(DateTime, FormatsPlainlyOrByAPattern) {
    EXPECT_PRED2(Matches, CurrentTimeText(), kPlainTime);
    EXPECT_PRED2(Matches, CurrentDateText(), LR"(\d+[-/.]\d+[-/.]\d+)");
    EXPECT_PRED2(Matches, CurrentTimeText(L"yyyy hh:nn"), LR"(2\d{3} \d\d:\d\d)");
    EXPECT_PRED2(Matches, CurrentDateText(L"\"Current date: \"dddd, mmmm dd, yyyy hh:mm:ss AM/PM"),
                 LR"(Current date: \w+day, \w+ \d\d, \d{4} [\d:]{8} [AP]M)");
    // A named format decides what is shown: asked for a date, this gives a time.
    EXPECT_PRED2(Matches, CurrentDateText(L"Short Time"), LR"(\d\d:\d\d)");
}

TEST(DateTime, APatternWhoseResultCouldBeHugeGivesThePlainText) {
    // Length alone is not the measure: 40 characters are refused as well, since the limit concerns
    // what they could expand to.
    for (const std::wstring& pattern : {std::wstring(100000, L'h'), std::wstring(40, L'c'), std::wstring(200, L'd'),
                                        L"hh\"" + std::wstring(250, L'x') + L'"'}) {
        EXPECT_PRED2(Matches, CurrentTimeText(pattern), kPlainTime);
    }
}

}  // namespace
}  // namespace veyra
