#include "platform/Drawing.h"

#include <gmock/gmock.h>

#include "platform/Glyphs.h"
#include "platform/Text.h"
#include "support/Canvas.h"

namespace veyra {
namespace {

using testing::ElementsAre;

class Drawing : public testing::Test {
protected:
    Canvas canvas{{120, 40}};
};

using Glyphs = Drawing;

TEST_F(Drawing, TranslatesEveryFormOfColour) {
    EXPECT_EQ(TranslateColor(0x123456), 0x123456u);
    EXPECT_EQ(TranslateColor(kButtonFace), RGB(212, 208, 200));
    EXPECT_EQ(TranslateColor(kBlend) & kWhite, RGB(234, 232, 228));
    EXPECT_EQ(TranslateColor(kBlend + 1), 0u);
    EXPECT_EQ(TranslateColor(kNoColor), 0u);
}

TEST_F(Drawing, NoColourDrawsNothingButABlackRectangle) {
    FillRectColor(canvas, {0, 0, 9, 9}, kNoColor);
    FillRectDithered(canvas, {0, 0, 9, 9}, kNoColor);
    DrawLine(canvas, {0, 0}, {9, 0}, kNoColor);
    DrawDottedLine(canvas, {0, 0}, {9, 0}, kNoColor);
    EXPECT_EQ(canvas.Inked(), Rect{});

    DrawRectangle(canvas, {1, 1, 5, 4}, kNoColor);
    EXPECT_THAT(canvas.Sketch(), ElementsAre("####", "#..#", "####"));
}

TEST_F(Drawing, AnInvertedRectangleIsEmpty) {
    const Rect inverted{30, 2, 10, 20};
    FillRectColor(canvas, inverted, kBlack);
    FillRectDithered(canvas, inverted, kBlack);
    DrawRectangle(canvas, inverted, kBlack);
    DrawEdgeRect(canvas, inverted, EDGE_RAISED);
    DrawGroupFrame(canvas, inverted, kEtchedFrame, edAll);
    DrawArrowGlyph(canvas, inverted, kBlack, Direction::Up);
    DrawChevron(canvas, inverted, Direction::Down);
    DrawCheckGlyph(canvas, inverted, true);
    DrawEditButton(canvas, inverted, EditButton::Combo);
    EXPECT_EQ(canvas.Inked(), Rect{});
}

TEST_F(Drawing, DotsLieOnOddPixelsWhereverTheLineStarts) {
    DrawDottedLine(canvas, {0, 0}, {6, 0}, kBlack);
    DrawDottedLine(canvas, {1, 2}, {5, 2}, kBlack);
    DrawDottedLine(canvas, {8, -3}, {8, 3}, kBlack);
    EXPECT_THAT(canvas.Sketch({0, 0, 9, 5}),
                ElementsAre(".#.#.#...", "........#", ".#.#.#...", "........#", "........."));
}

TEST_F(Drawing, DitheringIsAnchoredAtItsCornerWhateverIsClipped) {
    FillRectDithered(canvas, {1, 0, 4, 2}, kBlack);
    EXPECT_THAT(canvas.Sketch(), ElementsAre("#.#", ".#."));

    canvas.Clear();
    IntersectClipRect(canvas, 3, 2, 5, 6);
    FillRectDithered(canvas, {-kMaxLength, -kMaxLength, kMaxLength, kMaxLength}, kBlack);
    EXPECT_THAT(canvas.Sketch(), ElementsAre(".#", "#.", ".#", "#."));
}

TEST_F(Drawing, EndlessPatternsCostOnlyWhatIsVisible) {
    // Unbounded, this would outlast the watchdog.
    for (int row = 0; row < 1000; ++row) {
        DrawDottedLine(canvas, {-kMaxLength, 0}, {kMaxLength, 0}, kBlack);
        FillRectDithered(canvas, {-kMaxLength, 2, kMaxLength, 3}, kBlack);
    }
    EXPECT_EQ(canvas.Inked(), (Rect{0, 0, 120, 3}));
}

TEST_F(Drawing, FrameSidesMeetAtTheCorners) {
    constexpr FrameColors kColors{kWhite, kButtonFace, kButtonShadow, kBlack};
    DrawGroupFrame(canvas, {2, 2, 8, 7}, kColors, edAll);
    EXPECT_THAT(canvas.Sketch(), ElementsAre("wwwww#", "wfffs#", "wf..s#", "wssss#", "######"));

    canvas.Clear();
    DrawGroupFrame(canvas, {2, 2, 8, 7}, kColors, edLeft | edBottom);
    EXPECT_THAT(canvas.Sketch(), ElementsAre("wf....", "wf....", "wf....", "wsssss", "######"));
}

TEST_F(Drawing, FrameLeavesAGapForItsCaption) {
    const int width = MeasureText(canvas, L"Group").width;
    const auto gap = [&](std::wstring_view caption, int alignment) {
        canvas.Clear();
        DrawGroupFrame(canvas, canvas.Bounds(), kEtchedFrame, edTop, {caption, alignment});
        const std::string top = canvas.Sketch({0, 0, 120, 1}).front();
        return std::pair<int, int>(top.find('.'), top.rfind('.') + 1);
    };
    EXPECT_EQ(gap(L"Group", alLeftJustify), std::pair(7, 11 + width));
    EXPECT_EQ(gap(L"Group", alRightJustify), std::pair(109 - width, 113));
    EXPECT_EQ(gap(L"Group", alCenter), std::pair((120 - width) / 2 - 2, (120 - width) / 2 + width + 2));
    EXPECT_EQ(gap(std::wstring(60, L'W'), alCenter), std::pair(7, 113));
}

TEST_F(Glyphs, ArrowsHaveTheirShapeAndPlace) {
    const struct {
        Direction direction;
        Point corner;
        std::vector<std::string> shape;
    } arrows[]{
        {Direction::Up, {6, 6}, {"...#...", "..###..", ".#####.", "#######"}},
        {Direction::Down, {6, 7}, {"#######", ".#####.", "..###..", "...#..."}},
        {Direction::Left, {7, 4}, {"...#", "..##", ".###", "####", ".###", "..##", "...#"}},
        {Direction::Right, {8, 4}, {"#...", "##..", "###.", "####", "###.", "##..", "#..."}},
    };
    for (const auto& arrow : arrows) {
        canvas.Clear();
        DrawArrowGlyph(canvas, {0, 0, 21, 16}, kBlack, arrow.direction);
        EXPECT_EQ(canvas.Inked().TopLeft(), arrow.corner);
        EXPECT_EQ(canvas.Sketch(), arrow.shape);
    }
}

TEST_F(Glyphs, AnArrowGrowsWithItsRectangle) {
    for (const auto& [side, base] : {std::pair{5, 0}, {6, 1}, {13, 5}, {20, 9}, {22, 11}, {40, 21}}) {
        canvas.Clear();
        DrawArrowGlyph(canvas, {0, 0, side, side}, kBlack, Direction::Up);
        EXPECT_EQ(canvas.Inked().Width(), base) << side;
    }
}

TEST_F(Glyphs, DropArrowAndChevrons) {
    DrawSmallDropArrow(canvas, {0, 0, 13, 22}, kBlack);
    EXPECT_THAT(canvas.Sketch({4, 10, 9, 13}), ElementsAre("#####", ".###.", "..#.."));

    DrawChevron(canvas, {20, 0, 34, 17}, Direction::Down);
    EXPECT_THAT(canvas.Sketch({24, 4, 29, 12}),
                ElementsAre("#...#", "##.##", ".###.", "..#..", "#...#", "##.##", ".###.", "..#.."));

    DrawChevron(canvas, {40, 0, 54, 17}, Direction::Right);
    EXPECT_THAT(canvas.Sketch({43, 6, 51, 11}),
                ElementsAre("##..##..", ".##..##.", "..##..##", ".##..##.", "##..##.."));
}

TEST_F(Glyphs, CheckMarkIsRaisedOrEngraved) {
    DrawCheckGlyph(canvas, {0, 0, 19, 19}, true);
    EXPECT_THAT(canvas.Sketch({5, 6, 14, 14}), ElementsAre(".......s.", "......s#w", ".s...s##w", "w#s.s##w.",
                                                           "w##s##w..", ".w###w...", "..w#w....", "...w....."));
    canvas.Clear();
    DrawCheckGlyph(canvas, {0, 0, 19, 19}, false);
    EXPECT_THAT(canvas.Sketch({6, 7, 14, 14}),
                ElementsAre("......s.", ".....ssw", "s...ssww", "ss.ssww.", ".sssww..", "..sww...", "...w...."));
}

TEST_F(Glyphs, PlusMinusBoxIsCentredWithHalvesToEven) {
    DrawPlusMinusBox(canvas, {0, 0, 16, 17}, true, pmButtonFlat);
    EXPECT_EQ(canvas.Inked(), (Rect{4, 4, 13, 13}));
    EXPECT_THAT(canvas.Sketch({4, 4, 13, 9}),
                ElementsAre("sssssssss", "swwwwwwws", "swww#wwws", "swww#wwws", "sw#####ws"));

    canvas.Clear();
    DrawPlusMinusBox(canvas, {0, 0, 19, 19}, false, pmButton3D);
    EXPECT_EQ(canvas.Inked(), (Rect{6, 5, 17, 16}));
    EXPECT_EQ(canvas.BoundsOf(kWindowText), (Rect{9, 10, 14, 11}));
}

TEST_F(Glyphs, OnlyAFramedBrowseButtonGivesWayWhenPushed) {
    const auto dots = [&](EditButton kind, UINT state) {
        DrawEditButton(canvas, {0, 0, 16, 16}, kind, state);
        return canvas.BoundsOf(kButtonText);
    };
    constexpr Rect kAtRest{4, 10, 12, 12};
    EXPECT_EQ(dots(EditButton::Browse, 0), kAtRest);
    EXPECT_THAT(canvas.Sketch(kAtRest), ElementsAre("##f##f##", "##f##f##"));
    EXPECT_EQ(dots(EditButton::Browse, DFCS_PUSHED), kAtRest.Offset(1, 1));
    EXPECT_EQ(canvas.BoundsOf(kButtonShadow), (Rect{0, 0, 16, 16}));
    EXPECT_EQ(dots(EditButton::FlatBrowse, DFCS_PUSHED), kAtRest);
    EXPECT_EQ(canvas.BoundsOf(kButtonShadow), Rect{});
}

}  // namespace
}  // namespace veyra
