/*
 * Checks which item stands at the top of the page after scrolling, resizing, hiding, removing and
 * expanding, and when a scroll bar or pager button shows. Rows of a known size make each expected
 * TopIndex a matter of arithmetic: 30 rows with 10 to a page give 30 - 10 + 1 = 21 as the last
 * top. Requests go in through TopIndex, EnsureVisible or clicks at fixed points, and the answer is
 * read back from TopIndex, from item rectangles or from a corner pixel.
 */
#include "support/ControlTest.h"

namespace veyra {
namespace {

constexpr int kRow = 20;  // Ten of them fill the control exactly.

class PagingTest : public ControlTest {
protected:
    PagingTest() { MakePlain(); }

    void AddRows(int count) {
        // The width matters once the control is horizontal: 240 / 60 gives four rows to a page.
        for (int i = 0; i < count; ++i) Add("Row").Put("Height", kRow).Put("Width", 60);
        Settle();
    }
    Item Row(int index) const { return RootItems().Object<_VeyraItem>("Item", {index}); }
    int Top() const { return Control().Long("TopIndex"); }
    // Returns the top that the control settled on, which differs from the request when that lies
    // outside the range.
    int ScrollTo(int index) const { return Put("TopIndex", index).Long("TopIndex"); }
    // The scroll bar's down arrow is the only thing in that corner.
    bool HasBar() const {
        const Size size = Extender().Bounds().Extent();
        return Pixel({size.width - 1, size.height - 1}) != RgbOf(kWindowBack);
    }
    void Resize(Size size) const { Extender().Move(Rect::At(kBounds.TopLeft(), size)); }
};

TEST_F(PagingTest, TheLastPageIsAlwaysFull) {
    AddRows(10);
    EXPECT_EQ(ScrollTo(5), 1) << "a list that ends on the edge fits";
    EXPECT_FALSE(HasBar());

    AddRows(20);
    EXPECT_TRUE(HasBar());
    // With 30 rows the top ranges from 1 to 21, and requests beyond either end are pulled in, even
    // the extremes of int.
    for (const auto& [requested, top] : {std::pair(7, 7), {0, 1}, {22, 21}, {INT_MIN, 1}, {INT_MAX, 21}}) {
        EXPECT_EQ(ScrollTo(requested), top) << requested;
        EXPECT_EQ(RectOf(Row(top)).top, 0);
    }

    // From 21 on, nine shown rows are left, so the page takes in row 20 to be full again.
    Row(25).Put("Visibility", viHide);
    EXPECT_EQ(Top(), 20) << "a hidden item takes no room";
    // The first item is removed each time, since the rest move up. Five rows remain, which fit, so
    // the top must fall back to 1.
    for (int i = 0; i < 25; ++i) RootItems().Call("Remove", {1});
    EXPECT_FALSE(HasBar());
    EXPECT_EQ(Top(), 1);
}

TEST_F(PagingTest, ScrollIsRaisedWheneverAnotherTopIsAskedFor) {
    AddRows(30);
    ForgetEvents();
    ScrollTo(1);
    Add("One more");
    EXPECT_THAT(Events({"Scroll"}), IsEmpty());
    ScrollTo(1000);
    // The second request raises Scroll as well, although the top does not move: 1000 still differs
    // from the current top.
    ScrollTo(1000);
    EXPECT_THAT(Events({"Scroll"}), ElementsAre("Scroll", "Scroll"));
}

TEST_F(PagingTest, TheBarFollowsTheRoomAtOnce) {
    AddRows(10);
    Resize({240, 150});
    EXPECT_TRUE(HasBar());
    // A height of 150 holds seven whole rows, so the last top is 10 - 7 + 1 = 4. Below, 170 pixels
    // hold eight, which gives 3.
    EXPECT_EQ(ScrollTo(99), 4);
    Resize({240, 200});
    EXPECT_FALSE(HasBar());
    EXPECT_EQ(Top(), 1);

    Put("InnerSpaceTop", 30);
    EXPECT_TRUE(HasBar());
    EXPECT_EQ(ScrollTo(99), 3);
    Put("InnerSpaceTop", 0);
    EXPECT_FALSE(HasBar());
    Put("CaptionStyle", csHeader);
    EXPECT_TRUE(HasBar());
}

TEST_F(PagingTest, ArrowsMoveByShownItemsAndPagesByThePage) {
    AddRows(40);
    Row(2).Put("Visibility", viHide);
    std::vector<int> tops;
    // The points are the down arrow, the track below the thumb twice, the track above it and the
    // up arrow. The first step goes from 1 to 3 because row 2 is hidden. Pages then move by ten,
    // and the last arrow goes from 13 to 12.
    for (const int y : {195, 170, 170, 25, 5}) {
        Click({232, y});
        tops.push_back(Top());
    }
    EXPECT_THAT(tops, ElementsAre(3, 13, 23, 13, 12));
}

TEST_F(PagingTest, DraggingTheThumbShowsTheItemAtItsPosition) {
    AddRows(40);
    MoveMouse({232, 25});
    PressButton();
    // The tops run from 1 to 31, so the middle of the thumb's way is 16. Dragging beyond the end
    // of the track stops at 31.
    MoveMouse({232, 25 + 65});  // A little over half of its way.
    EXPECT_EQ(Top(), 16);
    MoveMouse({232, 199});
    ReleaseButton();
    EXPECT_EQ(Top(), 31);
}

TEST_F(PagingTest, AnItemLongerThanThePageIsPassedOnlyByPages) {
    Add("Tall").Put("Height", 500);
    EXPECT_FALSE(HasBar()) << "a single item has nowhere to go";
    AddRows(12);
    // The arrow leaves the tall item at the top, while a click on the track moves on to the item
    // after it.
    Click({232, 195});
    EXPECT_EQ(Top(), 1);
    Click({232, 170});
    EXPECT_EQ(Top(), 2);
}

TEST_F(PagingTest, EnsureVisibleScrollsNoFurtherThanItMust) {
    AddRows(30);
    const auto topAfterShowing = [&](int index) {
        Row(index).Call("EnsureVisible");
        return Top();
    };
    // Row 10 is already on the first page. Row 15 becomes the last of its page, 15 - 10 + 1 = 6.
    // Row 3 lies above the page and becomes its top, as does row 20 once it is taller than the
    // page.
    EXPECT_EQ(topAfterShowing(10), 1);
    EXPECT_EQ(topAfterShowing(15), 6);
    EXPECT_EQ(topAfterShowing(3), 3);
    Row(20).Put("Height", 500);
    EXPECT_EQ(topAfterShowing(20), 20);

    Put("Orientation", orHorizontal).Put("TopIndex", 1);
    Settle();
    // Four rows fit across, so row 12 is the last of a page that starts at 9.
    EXPECT_EQ(topAfterShowing(12), 9);
}

TEST_F(PagingTest, EnsureVisibleExpandsAncestorsUnlessTheHostRefuses) {
    AddRows(30);
    // Row 22 lies inside row 21, which lies inside row 20, and both are closed. Showing row 22
    // opens them from the inside out, then scrolls to 22 - 10 + 1 = 13. While the host cancels,
    // nothing moves.
    Row(21).Put("Indent", 1).Put("Caption", "Inner");
    Row(22).Put("Indent", 2);
    Row(21).Put("Expanded", false);
    Row(20).Put("Caption", "Outer").Put("Expanded", false);

    On("BeforeExpand", [](const Event& event) { event.Set(L"Cancel", true); });
    Row(22).Call("EnsureVisible");
    EXPECT_EQ(Top(), 1);

    On("BeforeExpand", nullptr);
    ForgetEvents();
    Row(22).Call("EnsureVisible");
    EXPECT_THAT(Events({"Expand"}), ElementsAre("Expand Inner", "Expand Outer"));
    EXPECT_EQ(Top(), 13);
}

TEST_F(PagingTest, APagerKeepsRoomOnlyForTheButtonsThatShow) {
    const int button = GetSystemMetrics(SM_CYVSCROLL) - 3;
    Put("ScrollBarStyle", sbPager3D);
    AddRows(30);
    EXPECT_EQ(RectOf(Row(1)).top, 0);
    Click({100, 195});
    // At the first position row 1 starts at 0, with no room kept for a button above. One step down
    // that button shows, and the page starts below it.
    EXPECT_EQ(RectOf(Row(2)).top, button);

    ScrollTo(99);
    EXPECT_EQ(Pixel({239, 199}), RgbOf(kWindowBack));
    EXPECT_LE(RectOf(Row(30)).bottom, 200);

    RootItems().Call("Clear");
    AddRows(10);
    EXPECT_EQ(RectOf(Row(10)).bottom, 200);
    EXPECT_FALSE(HasBar());
}

TEST_F(PagingTest, TheEndButtonStaysWhenItemsAboveThePageAreHidden) {
    Put("ScrollBarStyle", sbButtonOnly);
    AddRows(30);
    ScrollTo(15);
    // Ten rows above the page disappear, yet the rows from 15 on still overfill it, so the end
    // button must stay and move the top by one.
    for (int i = 2; i < 12; ++i) Row(i).Put("Visibility", viHide);
    Click({232, 195});
    EXPECT_EQ(Top(), 16);
}

TEST_F(PagingTest, EveryStyleComesToRestAtEveryPosition) {
    AddRows(11);
    Add("", MiscSpringPlacerHolder);
    Add("Short").Put("Height", 5).Put("Width", 5);
    for (const int orientation : {orVertical, orHorizontal}) {
        for (int style = sbNone; style <= sbPagerAuto; ++style) {
            Put("Orientation", orientation).Put("ScrollBarStyle", style);
            for (const int top : {1, 2, 99, 3}) {
                ScrollTo(top);
                Settle();
                // A paint that asks for another paint would keep the control repainting for ever,
                // so the count must stand still once things have settled.
                const int requests = RepaintRequests();
                Paint();
                ASSERT_EQ(RepaintRequests(), requests) << orientation << ' ' << style << ' ' << top;
            }
        }
    }
}

TEST_F(PagingTest, SpringsShareTheFreeLengthAndTheLastTakesTheRest) {
    Put("Orientation", orHorizontal);
    const Item first = Add("", PanelSpring);
    const Item fixed = Add("", PanelText).Put("Width", 139);
    Add("", PanelSpring).Put("Visibility", viHide);
    const Item last = Add("", PanelSpring);
    // The free length is 240 - 139 = 101. The hidden spring gets no share, the first takes 50 and
    // the last the remaining 51, so that no pixel is left over.
    EXPECT_EQ(RectOf(first).Width(), 50);
    EXPECT_EQ(RectOf(last).Width(), 51);

    Put("InnerSpaceRight", 21);
    EXPECT_EQ(RectOf(last).right, 219);

    // The fixed item alone is wider than the control, so there is nothing to share.
    fixed.Put("Width", 400);
    EXPECT_LT(RectOf(first).Width(), 40) << "its natural width";
}

}  // namespace
}  // namespace veyra
