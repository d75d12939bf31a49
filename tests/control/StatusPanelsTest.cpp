/*
 * Tests the panels of a status bar: the date and time panels that a clock keeps current, the
 * description panel that follows the mouse, and the size grip in the corner. The clock tests pump
 * messages for real time and read the captions. The grip tests go through AlignTo, which makes the
 * bar decide about its grip anew, and IsGripAt, which asks the form's window what lies under a
 * point.
 */
#include "host/MessagePump.h"
#include "runtime/DateTime.h"
#include "support/Input.h"
#include "support/Render.h"

namespace veyra {
namespace {

class StatusBarTest : public ControlTest {
protected:
    StatusBarTest() {
        MakePlain();
        Put("Orientation", orHorizontal);
    }

    // Whether there is a grip is decided when the control is resized.
    void AlignTo(int align) {
        Extender().SetAlign(align);
        // Two different sizes make sure that a resize happens, even when an earlier call already
        // left the bar at 240 by 24. The alignment must be set before, as the decision depends on
        // it.
        Extender().Move(Rect::At(kBounds.TopLeft(), {200, 30}));
        Extender().Move(Rect::At(kBounds.TopLeft(), {240, 24}));
        Settle();
    }
    bool IsGripAt(Point point) const {
        Settle();
        const Point onScreen = ToScreen(point);
        MoveMouseTo(onScreen);
        // The form is asked, not the control: HTBOTTOMRIGHT from the form's window is what lets
        // Windows resize it from there. The message takes screen coordinates.
        return SendMessageW(Host().Handle(), WM_NCHITTEST, 0, MAKELPARAM(onScreen.x, onScreen.y)) == HTBOTTOMRIGHT;
    }
};

TEST_F(StatusBarTest, TheClockAsksForARepaintOnlyWhenItsTextChanges) {
    const Item date = Add("", PanelDate);
    // A year, like the date, stays the same while the requests are counted. The 1400 milliseconds
    // below span more than a full second, so a clock that repainted every second would be noticed.
    const Item time = Add("", PanelTime).Put("Value", "yyyy");
    PumpFor(std::chrono::milliseconds(400));
    EXPECT_EQ(date.Text("Caption"), Narrow(CurrentDateText()));
    EXPECT_EQ(time.Text("Caption"), Narrow(CurrentDateText(L"yyyy")));
    const int requests = RepaintRequests();
    PumpFor(std::chrono::milliseconds(1400));
    EXPECT_EQ(RepaintRequests(), requests);

    time.Put("Value", "ss");
    Settle();
    const std::string second = time.Text("Caption");
    EXPECT_TRUE(WaitUntil([&] { return time.Text("Caption") != second; }));
}

TEST_F(StatusBarTest, AChangeOfTheSystemTimeUpdatesThePanelsAtOnce) {
    Put("Redraw", false);
    // Quoted text in a format is taken literally, so the captions are known without reading the
    // clock. SendMessage returns after the message is handled, hence no waiting.
    const Item date = Add("", PanelDate).Put("Value", "\"today\"");
    const Item time = Add("", PanelTime).Put("Value", "\"now\"");
    SendMessageW(Host().Handle(), WM_TIMECHANGE, 0, 0);
    EXPECT_EQ(date.Text("Caption"), "today");
    EXPECT_EQ(time.Text("Caption"), "now");
}

TEST_F(StatusBarTest, AtDesignTimeTheClockUpdatesOnlyTheDate) {
    const TestForm designer({.userMode = false});
    const TestControl bar(designer.Host(), L"Bar");
    bar.Put("Redraw", false);
    const Item time = bar.Add("", PanelTime).Put("Caption", "stale");
    const Item date = bar.Add("", PanelDate).Put("Caption", "stale");
    // The changed date proves that the clock has run. Only then does an unchanged time mean
    // anything.
    EXPECT_TRUE(WaitUntil([&] { return date.Text("Caption") != "stale"; }));
    EXPECT_EQ(time.Text("Caption"), "stale");
}

TEST_F(StatusBarTest, ADescriptionPanelFollowsTheMouseInAnotherControl) {
    const Item panel = Add("", PanelDescriptionSpring);
    const TestControl toolbar(Host(), L"Toolbar", Rect::At({300, 16}, {100, 100}));
    toolbar.MoveMouse(toolbar.Add("Open", ToolDefault).Put("Description", "Opens a file"));
    EXPECT_TRUE(WaitUntil([&] { return panel.Text("Caption") == "Opens a file"; }));
}

TEST_F(StatusBarTest, TheGripLiesInTheCornerInsideTheOuterSpaces) {
    Add("", PanelSpring);
    Add("", PanelSizeGripPlaceHolder);
    // The bar is 240 by 24, so the spaces put the grip's far edges at 236 and 22. It is 13 pixels
    // square and starts at 223 and 9; the right and bottom edges themselves lie outside.
    Put("OuterSpaceRight", 4).Put("OuterSpaceBottom", 2);
    AlignTo(kAlignBottom);
    EXPECT_THAT(Render(*this).Sketch({223, 19, 236, 22}),
                ElementsAre("fwssfwssfwssf", "wssfwssfwssff", "fffffffffffff"));
    EXPECT_TRUE(IsGripAt({223, 9}));
    EXPECT_TRUE(IsGripAt({235, 21}));
    EXPECT_FALSE(IsGripAt({222, 9}));
    EXPECT_FALSE(IsGripAt({236, 21}));
}

TEST_F(StatusBarTest, OnlyAStatusBarAtTheBottomOfASizableWindowHasAGrip) {
    const Point corner{235, 20};
    const Item placeHolder = Add("", PanelSizeGripPlaceHolder);
    const auto expectGrip = [&](bool grip, int align) {
        AlignTo(align);
        EXPECT_EQ(IsGripAt(corner), grip);
        EXPECT_EQ(placeHolder.Long("Visibility") != viHide, grip);
    };
    expectGrip(false, 0);
    expectGrip(true, kAlignBottom);

    // One item that is no panel is enough to lose the grip. It is removed again by its index, 2,
    // so that the cases below differ in the window style alone.
    Add("Not a panel", ToolDefault);
    EXPECT_FALSE(IsGripAt(corner));
    RootItems().Call("Remove", {2});

    const HWND form = Host().Handle();
    const LONG style = GetWindowLongW(form, GWL_STYLE);
    for (const LONG other : {style | WS_MAXIMIZE, style & ~WS_THICKFRAME}) {
        SetWindowLongW(form, GWL_STYLE, other);
        expectGrip(false, kAlignBottom);
    }
}

}  // namespace
}  // namespace veyra
