/*
 * Tests two kinds of tip: the system's tooltip, which shows an item's ToolTipText, and the track
 * tip, which lies over a caption that does not fit. ToolTipOver first takes the mouse away and
 * waits for the old tooltip to go, then moves to the item and returns the text that appears. Tools
 * looks inside the tooltip window to see which items are registered. The last test alternates both
 * kinds and counts what is left over.
 */
#include "Popups.h"

namespace veyra {
namespace {

constexpr char kLongCaption[] = "A caption that is far too long for the control in which it stands";

class Tips : public ControlTest {
protected:
    Tips() { MakePlain(); }

    static HWND ShownToolTip() {
        const std::vector<HWND> tips = VisibleWindows(TOOLTIPS_CLASSW);
        return tips.empty() ? nullptr : tips.front();
    }
    // The tooltip stays down after a click or a while, until the mouse has been elsewhere.
    static std::string ToolTipOver(const TestControl& control, const Item& item) {
        ResetInput();
        EXPECT_TRUE(WaitUntil([] { return !ShownToolTip(); }));
        control.MoveMouse(item);
        // The words stand in for a missing tip, so a failed comparison says what happened.
        return WaitUntil(ShownToolTip) ? TextOf(ShownToolTip()) : "no tooltip";
    }
    // Returns the ids of the registered tools in rising order; in these tests they equal the
    // items' indexes. Without a tooltip window the at() below throws.
    static std::vector<int> Tools() {
        Settle();
        const HWND tip = ThreadWindows(TOOLTIPS_CLASSW).at(0);
        std::vector<int> ids;
        TOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V1_SIZE;
        // The number of ids found so far is also the next index to ask for, and the message
        // returns 0 past the last tool. The text pointer is cleared each time, because a pointer
        // that is not null would be taken as a buffer to copy the text into.
        for (; SendMessageW(tip, TTM_ENUMTOOLSW, ids.size(), reinterpret_cast<LPARAM>(&tool));
             tool.lpszText = nullptr) {
            ids.push_back(static_cast<int>(tool.uId));
        }
        std::ranges::sort(ids);
        return ids;
    }
    // Stays within the item's first 60 pixels, so the point does not depend on how wide the item
    // is.
    void PointAt(const Item& item) const { MoveMouse(Middle(RectOf(item).TakeLeft(60))); }
};

TEST_F(Tips, AToolTipShowsTheCurrentTextUpToItsLimit) {
    const Item first = Add("First", ListItemFullRow).Put("ToolTipText", "Привет");
    const Item second = Add(kLongCaption, ListItemFullRow).Put("ToolTipText", "old");
    EXPECT_EQ(ToolTipOver(*this, first), "Привет");
    // Changed after the item was added, so the tip has to fetch the text when it shows. Of the 100
    // letters 79 remain, which with the closing null fill 80 characters.
    second.Put("ToolTipText", std::string(100, 'i'));
    EXPECT_EQ(ToolTipOver(*this, second), std::string(79, 'i'));
    EXPECT_FALSE(PopupBox());
}

TEST_F(Tips, TwoControlsOnAFormEachShowTheirOwn) {
    TestControl other(Host(), L"Veyra2", Rect::At({300, 16}, {200, 100}));
    const Item mine = Add("Mine").Put("ToolTipText", "left");
    const Item theirs = other.Add("Theirs").Put("ToolTipText", "right");
    EXPECT_EQ(ToolTipOver(*this, mine), "left");
    EXPECT_EQ(ToolTipOver(other, theirs), "right");
    other.RemoveControl();
    EXPECT_EQ(ToolTipOver(*this, mine), "left");
}

TEST_F(Tips, OnlyItemsInViewHaveTools) {
    // Rows 1, 9, 17, 25 and 33 have a tip. From row 1 the view reaches 9 but not 17; from row 8 it
    // reaches 17 and has left 1 behind.
    for (int row = 1; row <= 40; ++row) Add("Row").Put("Height", 20).Put("ToolTipText", row % 8 == 1 ? "tip" : "");
    EXPECT_THAT(Tools(), ElementsAre(1, 9));
    Put("TopIndex", 8);
    EXPECT_THAT(Tools(), ElementsAre(9, 17));
    Extender().SetVisible(false);
    // Hiding the control destroys the tooltip window, and showing it again has to register the
    // tools in view once more.
    EXPECT_THAT(ThreadWindows(TOOLTIPS_CLASSW), IsEmpty());
    Extender().SetVisible(true);
    Put("TopIndex", 1);
    EXPECT_THAT(Tools(), ElementsAre(1, 9));
}

TEST_F(Tips, ATrackTipCoversAShortenedCaptionAndPassesTheMouseOn) {
    const Item fits = Add("Short", ListItemFullRow);
    const Item cut = Add(kLongCaption).Put("Bold", true);
    PointAt(fits);
    EXPECT_FALSE(PopupBox());
    PointAt(cut);
    ASSERT_TRUE(PopupBox());
    const Rect tip = OnScreen(PopupBox());
    const Rect caption = LayoutOf(cut).GetTextRect().Offset(ToScreen({}));
    // The tip starts two pixels left of the caption, so that its text covers the item's. Its right
    // edge is taken from the tip itself and proves nothing here; the width is checked next.
    EXPECT_EQ(tip, (Rect{caption.left - 2, caption.top, tip.right, caption.bottom}));
    EXPECT_GT(tip.Width(), kBounds.Width());
    EXPECT_EQ(PixelOf(PopupBox(), {0, 0}), RGB(0, 0, 0));
    EXPECT_EQ(PixelOf(PopupBox(), {1, 1}), RgbOf(kInfoBack));

    ForgetEvents();
    // The clicks land on the tip's window but must arrive at the item below, without the form
    // losing its activation. The right button gives no Click.
    ClickAt(Middle(tip.TakeLeft(100)));
    ClickAt(Middle(tip.TakeLeft(100)), kRightButton);
    EXPECT_THAT(Events(),
                ElementsAre("MouseDown", std::string("Click ") + kLongCaption, "MouseUp", "MouseDown", "MouseUp"));
    EXPECT_EQ(SelectedItem(), cut);
    EXPECT_EQ(GetForegroundWindow(), Host().Handle());
}

TEST_F(Tips, ATrackTipGoesWithTheMouseAndWithTheActivation) {
    const Item cut = Add(kLongCaption, ListItemFullRow);
    const auto otherForm = Make<Form>(FormOptions{.client = Rect::At({760, 60}, {100, 100})});
    const std::function<void()> ways[] = {
        [] { MoveMouseTo(Middle(OnScreen(PopupBox()).TakeRight(10))); },
        ResetInput,
        [&] { otherForm->Show(); },
    };
    for (const auto& leave : ways) {
        PointAt(cut);
        ASSERT_TRUE(PopupBox());
        leave();
        EXPECT_TRUE(WaitUntil([] { return !PopupBox(); }));
    }
}

TEST_F(Tips, AHundredOfEachLeaveNothingBehind) {
    const Item tipped = Add("Tipped", ListItemFullRow).Put("ToolTipText", "tip");
    const Item cut = Add(kLongCaption, ListItemFullRow);
    ExpectNothingLeftBy([&] {
        Extender().SetVisible(true);
        PointAt(cut);
        EXPECT_TRUE(PopupBox());
        // Cuts the wait to a millisecond for the hundred rounds. It is set again in each round,
        // because hiding the control takes the tooltip window with it.
        SendMessageW(ThreadWindows(TOOLTIPS_CLASSW).at(0), TTM_SETDELAYTIME, TTDT_INITIAL, 1);
        PointAt(tipped);
        EXPECT_TRUE(WaitUntil(ShownToolTip));
        Extender().SetVisible(false);
    });
}

}  // namespace
}  // namespace veyra
