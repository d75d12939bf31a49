/*
 * Checks the texts of keyboard shortcuts from three sides: what a user typed, a virtual key with
 * its modifiers, and the mark in a caption. An empty string stands for "no shortcut" or "no key"
 * in all three, so bad input is told from good by the result alone.
 */
#include "platform/Shortcuts.h"

#include <gtest/gtest.h>

#include "runtime/Keys.h"

namespace veyra {
namespace {

using Case = std::pair<const wchar_t*, const wchar_t*>;

// Case and stray spaces do not matter, and modifiers come out in the order Alt, Ctrl, Shift. A
// named key replaces the key before it, so "Ctrl+Home+End" ends as "Ctrl+End".
TEST(Shortcuts, TypedTextsTakeTheirCanonicalForm) {
    constexpr Case kCases[] = {
        {L" ct rl + page down", L"Ctrl+Page Down"},
        {L"shft+control+alt+a", L"Alt+Ctrl+Shift+A"},
        {L"Ctrl+Num+", L"Ctrl+Num +"},
        {L"num+ + shift", L"Shift+Num +"},
        {L"NUM5", L"Num 5"},
        {L"num/", L"Num /"},
        {L"f12", L"F12"},
        {L"enter", L"Return"},
        {L"Alt+PgUp", L"Alt+Page Up"},
        {L"DownArrow", L"Down"},
        {L"f", L"F"},
        {L"Ctrl+Home+End", L"Ctrl+End"},
        {L"A+Del", L"Del"},
    };
    for (const auto& [typed, canonical] : kCases) EXPECT_EQ(NormalizeShortcut(typed), canonical) << typed;
}

TEST(Shortcuts, InvalidTextsGiveNothing) {
    // Order counts: "A+Del" is accepted as Del, but a letter after another key spoils the text.
    for (const wchar_t* typed : {L"", L" ", L"+", L"Ctrl+", L"+A", L"Ctrl+A+B", L"Del+A", L"Ctrl+Shift", L"Delete"}) {
        EXPECT_EQ(NormalizeShortcut(typed), L"") << typed;
    }
}

TEST(Shortcuts, AKeyMakesAShortcutByItsNameOrWithAModifier) {
    EXPECT_EQ(ShortcutText(VK_F16, 0), L"F16");
    EXPECT_EQ(ShortcutText(VK_NUMPAD7, kShiftKey | kAltKey), L"Alt+Shift+Num 7");
    EXPECT_EQ(ShortcutText('S', kCtrlKey), L"Ctrl+S");
    EXPECT_EQ(ShortcutText('S', 0), L"");
    EXPECT_EQ(ShortcutText(VK_CAPITAL, kCtrlKey), L"");
}

TEST(Shortcuts, EveryNamedKeyCanBeTyped) {
    int named = 0;
    for (int key = 1; key <= 0xFF; ++key) {
        const std::wstring name = ShortcutText(key, 0);
        named += !name.empty();
        // A key without a name gives an empty text, which also comes back unchanged. The count
        // below therefore keeps lost names from passing unnoticed.
        EXPECT_EQ(NormalizeShortcut(name), name);
    }
    EXPECT_EQ(named, 48);
}

// A doubled ampersand is literal and is skipped. One at the very end marks nothing and also
// cancels the earlier mark, as "&End&" shows.
TEST(Shortcuts, TheAccessKeyFollowsTheLastSingleAmpersand) {
    constexpr Case kCases[] = {
        {L"&Add", L"A"}, {L"&One &two", L"t"}, {L"R&&D", L""},  {L"R&&D &yes", L"y"}, {L"&R&&D", L"R"},
        {L"&End&", L""}, {L"&", L""},          {L"Plain", L""}, {L"", L""},
    };
    for (const auto& [caption, key] : kCases) EXPECT_EQ(GetAccessKey(caption), key) << caption;
}

}  // namespace
}  // namespace veyra
