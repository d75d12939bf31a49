#include "support/Render.h"

namespace veyra {
namespace {

constexpr OleColor kArea = 0x00FFFF;
constexpr OleColor kInk = 0x0000FF;
constexpr OleColor kLine = 0x008000;
constexpr Rect kClient = Rect::At({}, TestControl::kBounds.Extent());

class FrameTest : public ControlTest {
protected:
    FrameTest() { Put("ForeColor", kInk).Put("BorderColor", kLine).Put("Caption", "H"); }

    Rect BoundsOf(OleColor color) const { return Render(*this).BoundsOf(color); }
    // Shows as the cell of an item that overflows it.
    Rect ItemArea() const {
        if (RootItems().Long("Count") == 0) Add("", MiscLabel).Put("Height", 1000).Put("AreaBackColor", kArea);
        return BoundsOf(kArea);
    }
    int TextHeight() const {
        Put("BorderStyle", bsNone).Put("CaptionStyle", csAbove);
        return ItemArea().top - 3;
    }
};

TEST_F(FrameTest, EachBorderHasItsWidthAndItsFourLines) {
    const struct {
        int style;
        int width;
        std::array<OleColor, 4> lines;  // From the top or left to the bottom or right.
    } cases[] = {
        {bsNone, 0, {kArea, kArea, kArea, kArea}},
        {bsSingleLine, 1, {kLine, kArea, kArea, kLine}},
        {bsDoubleLine, 2, {kLine, kLine, kLine, kLine}},
        {bsSunken, 2, {kButtonShadow, kDarkShadow, kButtonLight, kButtonHighlight}},
        {bsRaised, 1, {kButtonHighlight, kArea, kArea, kButtonShadow}},
        {bsEtched, 2, {kButtonShadow, kButtonHighlight, kButtonShadow, kButtonHighlight}},
        {bsBump, 2, {kButtonHighlight, kButtonShadow, kButtonHighlight, kButtonShadow}},
    };
    Put("CaptionStyle", csNone);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.style);
        Put("BorderStyle", test.style);
        EXPECT_EQ(ItemArea(), kClient.Inset(test.width));
        for (int line = 0; line < 4; ++line) {
            const auto across = [&](int length) { return line < 2 ? line : length - 4 + line; };
            EXPECT_EQ(Pixel({across(kClient.right), 100}), RgbOf(test.lines[line]));
            EXPECT_EQ(Pixel({100, across(kClient.bottom)}), RgbOf(test.lines[line]));
        }
    }
    EXPECT_TRUE(BoundsOf(kInk).IsEmpty()) << "no caption without a style";
}

TEST_F(FrameTest, EdgesAndSpacesAddUpOnEachSide) {
    Put("CaptionStyle", csNone).Put("EdgeStyle", edLeft | edBottom);
    Put("InnerSpaceLeft", 1).Put("InnerSpaceTop", 2).Put("InnerSpaceRight", 3).Put("InnerSpaceBottom", 4);
    Put("OuterSpaceLeft", 10).Put("OuterSpaceTop", 20).Put("OuterSpaceRight", 30).Put("OuterSpaceBottom", 40);
    EXPECT_EQ(ItemArea(), kClient.Inset({13, 22, 33, 46}));
    EXPECT_EQ(BoundsOf(kLine), kClient.Inset({10, 20, 30, 40}));
    EXPECT_EQ(Render(*this).Inked(), kClient.Inset({10, 20, 30, 40}));
    EXPECT_EQ(Pixel({100, 20}), RgbOf(kWindowBack));
}

TEST_F(FrameTest, EachCaptionTakesItsRoomAndPlacesItsTextInAnyFont) {
    for (const int points : {8, 20}) {
        Control().Object("Font").Put("Size", points);
        const int height = TextHeight();
        const struct {
            int style;
            int room;
            int borderTop;
            int textInset;
        } cases[] = {
            {csAbove, height + 3, height + 3, 0},
            {csFrame, height + 1, height / 2, 9},
            {csFlat, std::max(22, height + 8), 0, 13},
            {csHeader, std::max(18, height + 4), 0, 2 + 6},
        };
        Put("BorderStyle", bsDoubleLine).Put("CaptionAlignment", alLeftJustify);
        const int bearing = BoundsOf(kInk).left;
        for (const auto& test : cases) {
            SCOPED_TRACE(testing::Message() << "style " << test.style << " in " << points << " points");
            Put("CaptionStyle", test.style).Put("CaptionAlignment", alLeftJustify);
            EXPECT_EQ(ItemArea().top, 2 + test.room);
            EXPECT_EQ(BoundsOf(kLine), kClient.DropTop(test.borderTop));
            EXPECT_EQ(BoundsOf(kInk).left, test.textInset + bearing);
            EXPECT_LE(BoundsOf(kInk).bottom, 2 + test.room);
            Put("CaptionAlignment", alRightJustify);
            EXPECT_NEAR(BoundsOf(kInk).right, kClient.right - test.textInset - bearing, 2);
        }
    }
}

TEST_F(FrameTest, CaptionBarsHaveTheirOwnEdges) {
    const auto column = [&](int x, int top) { return std::pair(Pixel({x, top}), Pixel({x, top + 1})); };
    Put("CaptionStyle", csFlat);
    EXPECT_EQ(column(200, 22), std::pair(RgbOf(kButtonShadow), RgbOf(kButtonHighlight)));
    Put("CaptionStyle", csHeader);
    EXPECT_EQ(column(200, 2), std::pair(RgbOf(kButtonHighlight), RgbOf(kButtonLight)));
    EXPECT_EQ(column(200, 18), std::pair(RgbOf(kButtonShadow), RgbOf(kDarkShadow)));
    EXPECT_EQ(Pixel({237, 10}), RgbOf(kDarkShadow));

    Put("Enabled", false);
    EXPECT_TRUE(BoundsOf(kInk).IsEmpty()) << "embossed instead";
}

TEST_F(FrameTest, AFrameLeavesAGapForItsCaption) {
    const int y = TextHeight() / 2;
    const auto lineAt = [&](int x) { return Pixel({x, y}) == RgbOf(kLine); };
    Put("CaptionStyle", csFrame).Put("BorderStyle", bsSingleLine);
    for (const auto& [alignment, gap] : {std::pair(alLeftJustify, 12), {alCenter, 120}, {alRightJustify, 228}}) {
        Put("CaptionAlignment", alignment);
        for (const int x : {12, 120, 228}) EXPECT_EQ(lineAt(x), x != gap) << alignment << " at " << x;
    }
    Put("Caption", "");
    EXPECT_TRUE(lineAt(228));
}

TEST_F(FrameTest, AFrameIsJoinedToTheFirstTab) {
    const int y = TextHeight() - 1;
    Put("CaptionStyle", csFrame);
    const Item tab = RootItems().Object<_VeyraItem>("Item", {1});
    for (const auto& [kind, x] : {std::pair(TabFlat, kClient.right - 1), {TabFlatInvert, 0}}) {
        EXPECT_NE(Pixel({x, y}), RgbOf(kButtonShadow));
        tab.Put("ItemType", kind);
        EXPECT_EQ(Pixel({x, y}), RgbOf(kButtonShadow));
    }
}

TEST_F(FrameTest, TheLineBesideTabsAndPropertiesRunsOnToTheEnd) {
    MakePlain();
    const Item last = Add("A", TabFlat);
    const struct {
        int orientation;
        int kind;
        Point onLine;
    } cases[] = {{orVertical, TabFlat, {239, 190}},
                 {orVertical, TabFlatInvert, {0, 190}},
                 {orHorizontal, TabFlat, {230, 199}},
                 {orHorizontal, TabFlatInvert, {230, 0}}};
    for (const auto& test : cases) {
        Put("Orientation", test.orientation);
        last.Put("ItemType", test.kind);
        EXPECT_EQ(Pixel(test.onLine), RgbOf(kLine)) << test.orientation << ' ' << test.kind;
    }
    Put("Orientation", orVertical);
    last.Put("ItemType", PropertyLabel).Put("Indent", 1);
    EXPECT_EQ(BoundsOf(kButtonFace).bottom, kClient.bottom);
    Add("Not a property");
    EXPECT_EQ(BoundsOf(kButtonFace).bottom, RectOf(last).bottom);
}

class TwipsFrameTest : public ControlTest {
protected:
    TwipsFrameTest() : ControlTest({.scaleMode = ScaleMode::Twips}) {}
};

TEST_F(TwipsFrameTest, TabPosIsAShareOfTheWidthOrALengthInTheContainersUnits) {
    MakePlain();
    Add("", PropertyLabel).Put("Indent", 0);
    Extender().Move(Rect::At(kBounds.TopLeft(), {201, 100}));
    const std::pair<Variant, int> cases[] = {{L"50%", 100}, {L"24.6% or so", 50}, {1440, 96},
                                             {L"300", 20},  {L"-10%", 0},         {L"none", 0}};
    for (const auto& [tabPos, x] : cases) {
        Put("TabPos", tabPos);
        EXPECT_EQ(Render(*this).Sketch({0, 2, 201, 3}).front().find('f'), x) << testing::PrintToString(tabPos);
    }
}

}  // namespace
}  // namespace veyra
