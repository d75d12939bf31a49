/*
 * Checks a scroll bar as plain layout numbers, as painted pixels, and as steps made by the mouse
 * and by repeats over time. A small owner closes the circle: it accepts the values the bar
 * proposes and records steps, margins and requests to repaint. The fixture runs its tests for both
 * orientations by giving places as a distance along and across the bar. The bar sits away from the
 * canvas corner, so mouse calls use points relative to the bar, while hit tests and pixels use
 * canvas points.
 */
#include "platform/ScrollBar.h"

#include <gmock/gmock.h>

#include <set>

#include "host/MessagePump.h"
#include "platform/Drawing.h"
#include "runtime/Keys.h"
#include "support/Canvas.h"
#include "support/Input.h"

namespace veyra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The two offsets differ and are not zero, so mixing up the axes or forgetting the corner changes
// the result.
constexpr Point kCorner{30, 20};
constexpr int kLength = 200;

// In the first case a thumb of 15 leaves 166 - 15 = 151 to travel; half of that is 75.5, expected
// as 76. The value beyond the maximum stops at 151, where the thumb touches the end. A track of 8
// could hold only the shortest thumb and nothing to travel, so there is none.
TEST(ScrollBarLayout, SizesAndPlacesTheThumb) {
    const struct {
        ScrollRange range;
        int track;
        std::optional<std::pair<int, int>> positionAndLength;
    } cases[] = {
        {{50, 100, 10}, 166, {{76, 15}}},                  // 75.5 goes to the even neighbour.
        {{0, 100000, 10}, 166, {{0, 8}}},                  // Never less than half a button.
        {{500, 100, 10}, 166, {{151, 15}}},                // A value that the maximum has left behind.
        {{1'000'000'000, INT_MAX, 600}, 566, {{260, 8}}},  // No overflow.
        {{0, 1, INT_MAX}, 166, {}},                        // It would fill the track.
        {{0, 100, -100}, 166, {{0, 8}}},                   // An owner that is smaller than its margins.
        {{0, 100, 10}, 8, {}},
        {{0, 100, 10}, -34, {}},
    };
    for (const auto& test : cases) {
        const auto thumb = PlaceThumb(test.range, test.track, 17);
        // Turned into an optional pair, so a missing thumb compares equal to an empty expectation.
        EXPECT_EQ(thumb ? std::optional(std::pair(thumb->position, thumb->length)) : std::nullopt,
                  test.positionAndLength)
            << "case " << &test - cases;
    }
}

TEST(ScrollBarLayout, ArrowsShareABarThatIsTooShortAndALoneOneTakesItAll) {
    const Axis horizontal(false);
    // Two arrows of 17 do not fit into 21, so each gets 11 and they overlap in the pixel column at
    // 10. Nothing is left for a track.
    const ScrollParts shared = ArrangeTrackBar(horizontal, {21, 16}, 17, {});
    EXPECT_EQ(shared.firstArrow, (Rect{0, 0, 11, 16}));
    EXPECT_EQ(shared.secondArrow, (Rect{10, 0, 21, 16}));
    EXPECT_TRUE(shared.track.IsEmpty());

    // Without its partner the arrow is cut to the 12 pixels there are, not to half of them.
    const ScrollParts lone = ArrangeButtonBar(horizontal, {12, 16}, 17, {.first = false});
    EXPECT_TRUE(lone.firstArrow.IsEmpty());
    EXPECT_EQ(lone.secondArrow, (Rect{0, 0, 12, 16}));
}

// Takes every value that the bar proposes.
class Owner : public ComObject<IUnknown>, public ScrollBarOwner {
public:
    explicit Owner(OrientationConstants orientation) : bar(orientation, m_Link.Link()) {}

    void Refresh() override { dirty = true; }
    void CalcMargins() override { margins = {bar.DeltaMin(), bar.DeltaMax()}; }
    int DoChange(int smallSteps, int largeSteps, int newValue) override {
        // Stored before the hook runs, so a step counts even if the hook ends the press or lets go
        // of the owner.
        steps.emplace_back(smallSteps, largeSteps);
        if (onChange) onChange();
        return newValue;
    }
    // Dragging arrives here and not in DoChange, so it leaves nothing in steps, and the owner sets
    // the value itself.
    void ThumbsChange(const ScrollBar&, int value) override { bar.SetScrollValue(value); }

private:
    // Must come before bar, which takes the link in the constructor and is destroyed before it.
    WeakSource<ScrollBarOwner> m_Link{*this, *this};

public:
    ScrollBar bar;
    bool dirty = false;
    std::pair<int, int> margins;
    std::vector<std::pair<int, int>> steps;
    std::function<void()> onChange;
};

class ScrollBarTest : public testing::TestWithParam<OrientationConstants> {
protected:
    ScrollBarTest() {
        Bar().SetBounds(Slice(0, kLength));
        Settle();
    }

    ScrollBar& Bar() { return m_Owner->bar; }
    // Measured from the start of the bar. Canvas points need kCorner added.
    Point At(int along, int across = 5) const {
        return m_Axis.IsVertical() ? Point{across, along} : Point{along, across};
    }
    Rect Slice(int start, int end) const { return m_Axis.Slice({m_Button, m_Button}, start, end).Offset(kCorner); }
    COLORREF ColorAt(int along, int across) const { return m_Canvas.At(kCorner + At(along, across)); }

    // Paints until the bar asks for no more.
    void Settle() {
        // Paints at least once and gives up after four rounds. The flag is cleared before
        // painting, so a request made during the paint leads to another round.
        for (int paints = 0; paints == 0 || m_Owner->dirty; ++paints) {
            ASSERT_LT(paints, 4);
            m_Owner->dirty = false;
            m_Canvas.Clear();
            Bar().PaintBar(m_Canvas);
        }
    }
    void Show(int style, int value) {
        Bar().SetScrollBarStyle(style);
        Bar().SetScrollValue(value);
        Settle();
    }
    void Click(int along) {
        Bar().BarMouseDown(kLeftButton, At(along));
        Bar().BarMouseUp(At(along));
    }

    const Axis m_Axis{GetParam() == orVertical};
    // Taken from the system, so expectations are built from it rather than from fixed pixel
    // numbers.
    const int m_Button = GetSystemMetrics(SM_CYVSCROLL);
    Ref<Owner> m_Owner = Make<Owner>(GetParam());
    Canvas m_Canvas{{260, 260}};
};

TEST_P(ScrollBarTest, EachStyleComesToRestAndTakesItsOwnKindOfRoom) {
    // Runs through the styles on one bar without a reset, so anything left over from the style
    // before would show.
    for (int style = sbPagerAuto; style >= sbNone; --style) {
        SCOPED_TRACE(style);
        Show(style, 50);
        // Pager buttons are 3 pixels smaller than arrows and are taken from the owner's margins; a
        // track takes a full button of room instead.
        const int pagerButton = style >= sbPager3D ? m_Button - 3 : 0;
        const bool hasTrack = style >= sbNormal && style <= sbFlatInvert;
        EXPECT_THAT(m_Owner->margins, Pair(pagerButton, pagerButton));
        EXPECT_EQ(Bar().SizeUsed(), hasTrack ? m_Button : 0);
        EXPECT_EQ(m_Canvas.Inked(), style == sbNone ? Rect() : Slice(0, kLength));
        // Takes a canvas point and returns it relative to the bar, or nothing outside the bar's
        // live parts.
        EXPECT_EQ(Bar().PointInObject(kCorner + At(3)), style == sbNone ? std::nullopt : std::optional(At(3)));
        EXPECT_EQ(Bar().PointInObject(kCorner + At(100)).has_value(), hasTrack);
    }
}

TEST_P(ScrollBarTest, ButtonsShowOnlyWhereThereIsMoreToSee) {
    const int button = m_Button - 3;
    // At value 0 there is nothing before the start, so only the end button is drawn, makes a
    // margin and can be hit.
    Show(sbPagerFlat, 0);
    EXPECT_EQ(m_Canvas.Inked(), Slice(kLength - button, kLength));
    EXPECT_THAT(m_Owner->margins, Pair(0, button));
    EXPECT_FALSE(Bar().PointInObject(kCorner));

    // One step leaves 0, so the first button is needed too, and its margin must be there at once.
    Click(kLength - 3);
    EXPECT_THAT(m_Owner->margins, Pair(button, button)) << "before the next paint";

    Show(sbPagerFlat, 100);
    EXPECT_EQ(m_Canvas.Inked(), Slice(0, button));

    // Leaves out the end button of a bar without a track; a normal bar keeps its full length.
    Bar().SetHideEndButton(true);
    Show(sbButtonOnly, 50);
    EXPECT_EQ(m_Canvas.Inked(), Slice(0, m_Button));
    Show(sbNormal, 50);
    EXPECT_EQ(m_Canvas.Inked(), Slice(0, kLength));
}

TEST_P(ScrollBarTest, APagerThatIsHiddenOrLosesItsStyleGivesItsMarginsBack) {
    Show(sbPager3D, 50);
    Bar().SetVisible(false);
    // Checked without a paint: hiding the bar must itself make the owner work out its margins
    // again.
    EXPECT_THAT(m_Owner->margins, Pair(0, 0));
    Bar().SetVisible(true);
    Settle();
    Bar().SetScrollBarStyle(sbNone);
    EXPECT_THAT(m_Owner->margins, Pair(0, 0));
}

TEST_P(ScrollBarTest, ABarOfFourPixelsShowsAndTakesNothing) {
    // Too short to be of use, so the bar neither draws nor catches the mouse.
    Bar().SetBounds(Slice(0, 4));
    Settle();
    EXPECT_TRUE(m_Canvas.Inked().IsEmpty());
    EXPECT_FALSE(Bar().PointInObject(kCorner));
}

TEST_P(ScrollBarTest, ArrowsAndPagesStepEvenWithoutAPaintBetween) {
    // The places are the first pixel of the last arrow, two pages forward, the first pixel that
    // pages back, and the last pixel of the first arrow. The value goes 1, 11, 21, 11, 10, which
    // needs the thumb's place to be current without a paint.
    for (const int along : {kLength - m_Button, 150, 150, m_Button + 1, m_Button}) Click(along);
    // The right button adds no step.
    Bar().BarMouseDown(kRightButton, At(150));
    EXPECT_THAT(m_Owner->steps, ElementsAre(Pair(1, 0), Pair(0, 1), Pair(0, 1), Pair(0, -1), Pair(-1, 0)));
    EXPECT_EQ(Bar().ScrollValue(), 10);
}

TEST_P(ScrollBarTest, AHeldArrowRepeatsOnlyWhileTheMouseIsOnIt) {
    const DWORD start = GetTickCount();
    Bar().BarMouseDown(kLeftButton, At(kLength - 3));
    ASSERT_TRUE(WaitUntil([&] { return m_Owner->steps.size() >= 2; }));
    // The first step comes with the press itself, and the second only after the longer first
    // delay.
    EXPECT_GE(GetTickCount() - start, 350U);

    Bar().BarMouseMove(kLeftButton, At(100));
    // The canvas corner lies outside the bar, and still belongs to it during a press.
    EXPECT_TRUE(Bar().PointInObject({0, 0})) << "the press keeps the mouse";
    m_Owner->steps.clear();
    PumpFor(std::chrono::milliseconds(150));
    EXPECT_THAT(m_Owner->steps, IsEmpty());

    Bar().BarMouseMove(kLeftButton, At(kLength - 3));
    EXPECT_TRUE(WaitUntil([&] { return m_Owner->steps.size() >= 2; }));
}

TEST_P(ScrollBarTest, AHeldPageStopsWhenTheThumbReachesTheMouse) {
    // With a button of 17 the thumb is 15 long. At value 20 it covers about 30 to 45 of the track,
    // at 30 about 45 to 60, which includes 52, so paging ends there.
    Bar().BarMouseDown(kLeftButton, At(m_Button + 52));
    ASSERT_TRUE(WaitUntil([&] { return Bar().ScrollValue() >= 30; }));
    // Time enough for further repeats, which must not come.
    PumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(Bar().ScrollValue(), 30);
}

TEST_P(ScrollBarTest, ADraggedThumbSnapsBackWhenTheMouseStrays) {
    Bar().SetMax(2'000'000'000);
    Settle();
    // So large a maximum gives the shortest thumb, half a button. With a button of 17 the travel
    // is 200 - 34 - 8 = 158.
    const int travel = kLength - 2 * m_Button - m_Button / 2;
    const int grip = m_Button + 3;
    const auto dragTo = [&](Point point, short buttons = kLeftButton) {
        Bar().BarMouseMove(buttons, point);
        return Bar().ScrollValue();
    };
    Bar().BarMouseDown(kLeftButton, At(grip));
    // Straying up to three buttons across keeps the drag. 40 pixels of 158 give 506329113, and the
    // product is worked out in 64 bits because it exceeds an int.
    EXPECT_EQ(dragTo(At(grip + 40, 3 * m_Button)), 2'000'000'000LL * 40 / travel);
    // One pixel further across, the value falls back to where the drag began.
    EXPECT_EQ(dragTo(At(grip + 40, 3 * m_Button + 1)), 0);
    // Beyond the end the value stops at the maximum.
    EXPECT_EQ(dragTo(At(kLength + 5)), 2'000'000'000);

    // A move without buttons ends the press but keeps the value, and the bar no longer holds the
    // mouse.
    EXPECT_EQ(dragTo(At(grip), 0), 2'000'000'000) << "the button came up elsewhere";
    EXPECT_FALSE(Bar().PointInObject({0, 0}));
}

TEST_P(ScrollBarTest, HoveringScrollsAnAutomaticPagerUntilTheMouseLeaves) {
    Show(sbPagerAuto, 50);
    // No button is down: entering the arrow steps once immediately, and the repeats follow.
    Bar().BarMouseMove(0, At(3));
    EXPECT_EQ(Bar().ScrollValue(), 49);
    ASSERT_TRUE(WaitUntil([&] { return Bar().ScrollValue() < 48; }));
    Bar().BarMouseLeave();
    m_Owner->steps.clear();
    PumpFor(std::chrono::milliseconds(150));
    EXPECT_THAT(m_Owner->steps, IsEmpty());
}

TEST_P(ScrollBarTest, AHandlerMayEndThePressOrReleaseTheOwner) {
    // Ends the press from within its first step. That step still takes effect, but no repeat may
    // follow in the half second below.
    m_Owner->onChange = [&] { Bar().BarMouseUp({}); };
    Bar().BarMouseDown(kLeftButton, At(kLength - 3));
    PumpFor(std::chrono::milliseconds(500));
    EXPECT_EQ(Bar().ScrollValue(), 1);

    m_Owner->onChange = nullptr;
    // The first step passes without a hook, so the one set below runs in a repeat.
    Bar().BarMouseDown(kLeftButton, At(kLength - 3));
    const long objects = ModuleLock::Count();
    m_Owner->onChange = [&] {
        // Drops the fixture's reference while the bar is still working. The object count must stay
        // the same until the tick is over and fall afterwards.
        m_Owner = nullptr;
        EXPECT_EQ(ModuleLock::Count(), objects) << "it must outlive the tick";
    };
    EXPECT_TRUE(WaitUntil([&] { return ModuleLock::Count() < objects; }));
}

TEST_P(ScrollBarTest, AnArrowShowsWhetherItIsHotOrPressed) {
    // The first pixel of the arrow's frame, and one of its face.
    using Look = std::pair<OleColor, OleColor>;
    const struct {
        int style;
        Look resting, hot, pressed;
    } cases[] = {
        {sbFlatTrack3D, {kButtonShadow, kButtonFace}, {kButtonHighlight, kButtonFace}, {kButtonHighlight, kButtonFace}},
        {sbFlatInvert, {kButtonShadow, kButtonFace}, {kButtonShadow, kButtonShadow}, {kButtonShadow, kBlack}},
        {sbPagerFlat, {kButtonFace, kButtonFace}, {kButtonHighlight, kButtonFace}, {kButtonShadow, kButtonFace}},
    };
    for (const auto& test : cases) {
        const auto expectLook = [&](Look look) {
            Settle();
            EXPECT_EQ(ColorAt(0, 0), TranslateColor(look.first)) << test.style;
            EXPECT_EQ(ColorAt(2, 2), TranslateColor(look.second)) << test.style;
        };
        Show(test.style, 50);
        Bar().BarMouseMove(0, At(3));
        expectLook(test.hot);
        Bar().BarMouseDown(kLeftButton, At(3));
        expectLook(test.pressed);
        // Leaving brings back the resting look even though the button was not released.
        Bar().BarMouseLeave();
        expectLook(test.resting);
    }
}

TEST_P(ScrollBarTest, TheTrackIsDitheredAPressedPageInvertedAndADisabledBarHasNoThumb) {
    // Two neighbouring pixels as a set: a dithered track gives both colours, a solid thumb only
    // one.
    const auto trackAt = [&](int along) { return std::set{ColorAt(along, 5), ColorAt(along, 6)}; };
    const COLORREF face = TranslateColor(kButtonFace);
    const std::set<COLORREF> dithered{face, kWhite};
    EXPECT_EQ(trackAt(150), dithered);
    EXPECT_EQ(trackAt(m_Button + 5), std::set{face});

    // The press also pages to 10, which moves the thumb about 15 pixels on, so the place near the
    // arrow now shows track.
    Bar().BarMouseDown(kLeftButton, At(150));
    Settle();
    // Inverting is an exclusive or with white, which turns the white pixels black.
    EXPECT_EQ(trackAt(150), (std::set<COLORREF>{face ^ kWhite, kBlack}));
    EXPECT_EQ(trackAt(m_Button + 5), dithered);
    Bar().BarMouseUp(At(150));

    // At value 0 the thumb would cover this place, so seeing the dither there means that it is not
    // drawn.
    Bar().SetEnabled(false);
    Show(sbNormal, 0);
    EXPECT_EQ(trackAt(m_Button + 5), dithered);
}

// Puts the orientation into the test name in place of an index.
INSTANTIATE_TEST_SUITE_P(Both, ScrollBarTest, testing::Values(orVertical, orHorizontal),
                         [](const auto& info) { return info.param == orVertical ? "Vertical" : "Horizontal"; });

}  // namespace
}  // namespace veyra
