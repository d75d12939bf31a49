/*
 * Holds the tables of traits, default colours and default alignments against plain lists of kind
 * numbers. KindsWhere tries a test on the numbers from 0 to 1699 and writes those that pass as
 * runs, so one comparison of texts finds both a kind that is missing and one that should not be
 * there. When a rule changes on purpose, its list has to change with it.
 */
#include "items/ItemKinds.h"

#include <gtest/gtest.h>

namespace veyra {
namespace {

// The kinds from 0 to 1699 that pass the test, as "100-102 105".
template <class Test>
std::string KindsWhere(Test passes) {
    std::string runs;
    for (int kind = 0; kind < 1700; ++kind) {
        if (!passes(kind)) continue;
        // The inner loop moves the outer counter to the end of the run. Its own bound keeps it
        // from asking about 1700. The number after a run is known to fail, so the step of the
        // outer loop loses nothing by passing it.
        const int first = kind;
        while (kind < 1699 && passes(kind + 1)) ++kind;
        runs += (runs.empty() ? "" : " ") + std::to_string(first) + (kind > first ? "-" + std::to_string(kind) : "");
    }
    return runs;
}

// The tables are built from named sets that many rules share, so this holds each rule against plain numbers.
TEST(ItemKinds, EachTraitBelongsToItsKinds) {
    const struct {
        // A pointer to a member picks the field, so one loop serves traits that differ only by
        // name.
        bool ItemTraits::*trait;
        // The answer whose kinds are listed. It is false where the exceptions make the shorter
        // list, as with canBeHot.
        bool value;
        const char* kinds;
    } cases[] = {
        {&ItemTraits::fullRow, true, "200-299 504-505 604-605 800-801 901"},
        {&ItemTraits::listCheck, true, "502-503 602-603"},
        {&ItemTraits::rightAlign, true, "1208 1404-1405"},
        {&ItemTraits::hotOverSelected, false, "502-505 602-605 900-999"},
        {&ItemTraits::multiLine, true, "1211 1406-1407"},
        {&ItemTraits::password, true, "1207 1402-1403"},
        {&ItemTraits::listOnly, true, "902 1205 1500-1501"},
        {&ItemTraits::hasButton, true, "902 904 906-907 1203 1205-1206 1210 1408-1409 1500-1503"},
        {&ItemTraits::isMenu, true, "200-206"},
        {&ItemTraits::isCheckable, true, "101-102 110-111 201-202 401-402 404-405 500-505 600-605 1000-1001"},
        {&ItemTraits::toolArrow, true, "105-107 112-113"},
        {&ItemTraits::hasValuePart, true, "500-505 600-605 800-801 900-907 1102-1103 1200-1211 1400-1409 1500-1503"},
        {&ItemTraits::takesFocus, true, "500-501 600-601 902-904 906-907 1102-1103 1204-1211 1301 1400-1409 1500-1503"},
        {&ItemTraits::isExclusive, true, "102 111 202 402 405 600-605 1000-1001"},
        {&ItemTraits::pressedWhenChecked, true, "101-102 105 110-112 201-202 401-402 404-405 1000-1001"},
        {&ItemTraits::isTab, true, "1000-1099"},
        {&ItemTraits::plainValue, false, "902-904 906-907 1102-1103 1301 1400-1409 1500-1503"},
        {&ItemTraits::opensPopup, true, "105-107 112-113 203"},
        {&ItemTraits::canBeHot, false, "103-104 108 204-205 1100"},
        {&ItemTraits::flatHot, true, "100-102 105-299 400-499 1103 1300 1400 1402 1404 1406 1408 1500 1502"},
    };
    for (const auto& rule : cases) {
        // The whole text has to match, so the kinds must be listed in rising order, with
        // neighbours joined into one run.
        EXPECT_EQ(KindsWhere([&](int kind) { return TraitsOf(kind).*rule.trait == rule.value; }), rule.kinds);
    }
}

TEST(ItemKinds, EachDefaultBelongsToItsKinds) {
    const struct {
        // One role can have several rows, one for each colour checked. A kind in none of them,
        // such as 700 for fore, has some other colour that is not pinned down here. In the row for
        // back, the gap at 1300-1301 means that these two do have a background.
        OleColor ItemColors::*role;
        OleColor color;
        const char* kinds;
    } cases[] = {
        {&ItemColors::fore, kMenuText, "107 200-299"},
        {&ItemColors::fore, kButtonText, "100-106 108-199 300-399 500-501 600-601 1102-1103 1300-1599"},
        {&ItemColors::fore, kHighlightText, "400-499"},
        {&ItemColors::fore, kWindowText, "502-505 602-605 800-1101 1200-1299"},
        {&ItemColors::back, kNoColor, "0-199 300-1299 1302-1699"},
        {&ItemColors::selectedBack, kHighlight, "502-505 602-605 800-801 900-999 1200-1299"},
        {&ItemColors::selectedBack, kWindowBack, "1000-1001"},
        {&ItemColors::selectedFore, kHighlightText, "502-505 602-605 800-801 900-999 1200-1299"},
        {&ItemColors::selectedFore, kHighlight, "307-308 700-701"},
        {&ItemColors::hotFore, kBlue, "1000-1001 1101"},
        {&ItemColors::valueBack, kNoColor, "307-308 700-701 1200-1299"},
        {&ItemColors::valueSelectedBack, kWindowBack, "903-907 1204 1206-1208 1210-1211 1400-1499 1502-1503"},
        {&ItemColors::valueSelectedBack, kHighlight, "902 1500-1501 1504-1599"},
        {&ItemColors::valueSelectedFore, kWindowText, "1204 1206-1208 1210-1211 1400-1499 1502-1503"},
        {&ItemColors::valueSelectedFore, kHighlightText, "902 1500-1501 1504-1599"},
    };
    for (const auto& rule : cases) {
        EXPECT_EQ(KindsWhere([&](int kind) { return DefaultColorsOf(kind).*rule.role == rule.color; }), rule.kinds);
    }
    // The alignment is the direct result of a function and not a field, so it cannot go into the
    // table above.
    EXPECT_EQ(KindsWhere([](int kind) { return DefaultAlignmentOf(kind) == alCenter; }),
              "100-102 105-107 109-113 204-205 400-402 1101 1301");
}

TEST(ItemKinds, ANumberOutsideEveryFamilyMatchesNoSet) {
    // Both ends of the integer range, the number just below zero and the first one after the last
    // family. They must give plain defaults: no family, no text colour of their own, and still
    // able to be hot.
    for (const int kind : {INT32_MIN, -1, 1600, INT32_MAX}) {
        EXPECT_FALSE(kComboFamily.Contains(kind));
        EXPECT_TRUE(TraitsOf(kind).canBeHot);
        EXPECT_EQ(DefaultColorsOf(kind).fore, kNoColor);
    }
}

}  // namespace
}  // namespace veyra
