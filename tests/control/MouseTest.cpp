/*
 * Moves, clicks and drags the mouse over a list and checks events, selection, scrolling and the
 * pointer. Points are relative to the control, except where a test sends messages to the host
 * itself and adds the control's position. Heard returns the events since the last call, so a test
 * can check one gesture after another. Later tests place a second control or form beside the first
 * and remove controls from inside handlers, and the last one checks that nothing stays behind.
 */
#include "InputTest.h"
#include "host/MessagePump.h"
#include "platform/ModuleState.h"
#include "platform/Windows.h"
#include "runtime/Screen.h"

namespace veyra {
namespace {

using testing::Contains;

const std::set<std::string> kButtonEvents{"MouseDown", "MouseUp"};
const std::set<std::string> kHotEvents{"MouseOver", "MouseOut"};

class Mouse : public InputTest {
protected:
    using InputTest::InputTest;

    // Outside the control but still over its form, so the form sees what happens there.
    static constexpr Point kOffControl{100, 300};

    void Drag(Point from, Point to) const {
        MoveMouse(from);
        PressButton();
        MoveMouse(to);
        ReleaseButton();
    }
    // With the IndentSize of 16 that its test sets, 8 is the middle of the first step.
    Point PlusMinusOf(const Item& item) const { return {8, CenterOf(item).y}; }
    // A point on the vertical scroll bar.
    static Point OnBar(int y) { return {kBounds.Width() - 6, y}; }
};

class MouseInUnits : public Mouse, public testing::WithParamInterface<ScaleMode> {
protected:
    MouseInUnits() : Mouse({.scaleMode = GetParam()}) {}

    static std::string At(Point point) {
        // A pixel is 15 twips here, so the point 10, 25 is reported as 150 375.
        const int units = GetParam() == ScaleMode::Twips ? 15 : 1;
        return " " + std::to_string(point.x * units) + " " + std::to_string(point.y * units);
    }
};

// At y 25 the mouse is on row 2, which spans 20 to 39. The first number of a button event is the
// button, 1 left, 2 right and 4 middle; the second is the keys, 1 Shift and 2 Ctrl. The mouse
// stays where the drag ended, so the later events carry that point.
TEST_P(MouseInUnits, EventsCarryButtonKeysAndThePointWithinTheControl) {
    AddRows(3);
    MoveMouse({10, 25});
    EXPECT_THAT(EventsInFull({"MouseMove", "MouseOver"}), ElementsAre("MouseOver 2", "MouseMove 0 0" + At({10, 25})));

    Drag({10, 25}, {30, 27});
    EXPECT_THAT(EventsInFull({"MouseMove"}), Contains("MouseMove 1 0" + At({30, 27})));
    for (const auto& [key, button] : {std::pair(VK_SHIFT, kRightButton), {VK_CONTROL, kMiddleButton}}) {
        HoldKey(key);
        PressButton(button);
        ReleaseButton(button);
        ReleaseKey(key);
    }
    const std::string end = At({30, 27});
    EXPECT_THAT(EventsInFull({"MouseDown", "MouseUp", "Click"}),
                ElementsAre("MouseDown 1 0" + At({10, 25}), "Click 2", "MouseUp 1 0" + end, "MouseDown 2 1" + end,
                            "MouseUp 2 1" + end, "MouseDown 4 2" + end, "MouseUp 4 2" + end));
}

INSTANTIATE_TEST_SUITE_P(Mouse, MouseInUnits, testing::Values(ScaleMode::Pixels, ScaleMode::Twips),
                         [](const auto& info) { return info.param == ScaleMode::Twips ? "Twips" : "Pixels"; });

TEST_F(Mouse, TheHotItemFollowsTheMouseAndGoesWhenItLeaves) {
    AddRows(2);
    Row(2).Put("Description", "The second");
    MoveMouse(Row(1));
    MoveMouse(Row(2));
    EXPECT_EQ(Control().Object<_VeyraItem>("HotItem"), Row(2));
    EXPECT_EQ(GetStatusDescription(), L"The second");
    // Inside the control but below its two rows, so the hot item goes without the mouse leaving.
    MoveMouse({100, 150});
    EXPECT_EQ(GetStatusDescription(), L"");
    MoveMouse(Row(1));
    MoveMouse(kOffControl);
    EXPECT_THAT(Events(kHotEvents), ElementsAre("MouseOver 1", "MouseOver 2", "MouseOut", "MouseOver 1", "MouseOut"));

    MoveMouse(Row(1));
    ForgetEvents();
    ResetInput();
    EXPECT_TRUE(WaitUntil([&] { return Events(kHotEvents) == Texts{"MouseOut"}; }));
}

// The press selects and the release clicks, so after a drag from 2 to 4 the Click is for 4. The
// right button does neither.
TEST_F(Mouse, ARowIsSelectedAtThePressAndClickedOnceAtTheRelease) {
    AddRows(5);
    MoveMouse(Row(2));
    PressButton();
    EXPECT_EQ(Selected(), "2");
    MoveMouse(Row(4));
    EXPECT_EQ(Selected(), "4");
    EXPECT_THAT(Heard(), ElementsAre("MouseDown"));
    ReleaseButton();
    EXPECT_THAT(Heard(), ElementsAre("Click 4", "MouseUp"));

    Click(Row(1), kRightButton);
    EXPECT_THAT(Heard(), ElementsAre("MouseDown", "MouseUp"));
    EXPECT_EQ(Selected(), "4");
}

TEST_F(Mouse, APressReleasedElsewhereClicksNothing) {
    const Item button = AddRow("Save", ToolDefault);
    Drag(CenterOf(button), kOffControl);
    EXPECT_THAT(Heard(), ElementsAre("MouseDown"));

    // Outside the form the release is not even seen.
    Drag(CenterOf(button), {1000, 700});
    // Coming back with the button up must not deliver the unseen release as a late Click or
    // MouseUp.
    MoveMouse(button);
    EXPECT_THAT(Heard(), ElementsAre("MouseDown"));
    // The opposite case: a release over an item that was not pressed is a MouseUp but no Click.
    Drag(kOffControl, CenterOf(button));
    EXPECT_THAT(Heard(), ElementsAre("MouseUp"));
}

TEST_F(Mouse, DisabledItemsAndLabelsAreNotClicked) {
    for (const Item& item : {AddRow("Off", ToolDefault).Put("Enabled", false), AddRow("Label", ToolLabel),
                             AddRow("Gray", MenuDefault).Put("Enabled", false)}) {
        ForgetEvents();
        Click(item);
        EXPECT_THAT(Events(), ElementsAre("MouseDown", "MouseUp")) << item.Text("Caption");
    }
}

TEST_F(Mouse, AnOptionGroupSpansDeeperItemsAndEndsAtAnyOther) {
    const Item a = AddRow("A", OptionDefaultFullRow), deeper = AddRow("Deeper", OptionDefaultFullRow, 1);
    const Item b = AddRow("B", OptionDefaultFullRow), check = AddRow("Check", CheckDefaultFullRow);
    const Item c = AddRow("C", OptionDefaultFullRow);
    for (const Item& item : {a, deeper, c}) item.Put("Checked", true);
    ForgetEvents();

    // B unchecks A, its neighbour at the same level. Deeper lies between them but is indented and
    // keeps its check, and C is cut off by the check item. A second click on B changes nothing.
    Click(b);
    EXPECT_THAT(Heard(), ElementsAre("MouseDown", "Change B Checked", "Change A Checked", "Click B", "MouseUp"));
    Click(b);
    EXPECT_THAT(Heard(), ElementsAre("MouseDown", "Click B", "MouseUp"));
    for (const Item& item : {deeper, b, c}) EXPECT_TRUE(item.Flag("Checked"));

    for (const bool checked : {true, false}) {
        Click(check);
        EXPECT_EQ(check.Flag("Checked"), checked);
    }
}

TEST_F(Mouse, OpeningAGroupHeaderClosesItsSiblings) {
    const Item first = Add("First", GroupHeaderObject).Put("Expanded", true);
    const Item second = Add("Second", GroupHeaderObject).Put("Expanded", false);
    ForgetEvents();
    Click(second);
    // First closes without a Collapse event of its own.
    EXPECT_THAT(Heard(), ElementsAre("MouseDown", "BeforeExpand Second", "Expand Second", "Click Second", "MouseUp"));
    EXPECT_FALSE(first.Flag("Expanded"));
    EXPECT_TRUE(second.Flag("Expanded"));
}

TEST_F(Mouse, ThePlusMinusBoxTogglesAtThePressUnlessTheHostCancels) {
    Put("IndentSize", 16).Put("PlusMinusStyle", pmButtonFlat);
    const Item parent = AddRow("Fruit", ListItemDefault, 1);
    AddRow("Pear", ListItemDefault, 2);
    parent.Put("Expanded", true);
    MoveMouse(PlusMinusOf(parent));
    ForgetEvents();
    PressButton();
    ReleaseButton();
    // The box acts before MouseDown is reported, and the release adds no Click.
    EXPECT_THAT(Heard(), ElementsAre("BeforeCollapse Fruit", "Collapse Fruit", "MouseDown", "MouseUp"));

    On("BeforeExpand", [](const Event& event) { event.Set(L"Cancel", true); });
    Click(PlusMinusOf(parent));
    EXPECT_THAT(Heard(), ElementsAre("BeforeExpand Fruit", "MouseDown", "MouseUp"));
    EXPECT_FALSE(parent.Flag("Expanded"));
}

// The second press of a double click raises no MouseDown. It gives DblClick on the leaf, collapses
// the parent instead, and over empty space raises nothing, which leaves two MouseUps.
TEST_F(Mouse, ADoubleClickIsReportedUnlessTheItemActsOnIt) {
    const Item parent = AddRow("Fruit"), leaf = AddRow("Pear", ListItemFullRow, 1);
    parent.Put("Expanded", true);
    ForgetEvents();
    DoubleClick(leaf);
    EXPECT_THAT(Heard(), ElementsAre("MouseDown", "Click Pear", "MouseUp", "DblClick", "MouseUp"));
    DoubleClick(parent);
    EXPECT_THAT(Heard(), ElementsAre("MouseDown", "Click Fruit", "MouseUp", "BeforeCollapse Fruit", "Collapse Fruit",
                                     "MouseUp"));
    DoubleClickAt(ToScreen({100, 150}));
    EXPECT_THAT(Heard(), ElementsAre("MouseDown", "MouseUp", "MouseUp"));
}

TEST_F(Mouse, RestingOnAHotTrackItemSelectsAndClicksItOnce) {
    AddRows(2);
    Row(2).Put("HotTrackSelect", true);
    MoveMouse({50, 25});
    ASSERT_TRUE(WaitUntil([&] { return Selected() == "2"; }));
    // Still on row 2, so moving and resting again must not click a second time.
    MoveMouse({60, 25});
    PumpFor(std::chrono::milliseconds(600));
    EXPECT_THAT(Heard(), ElementsAre("Click 2"));
}

TEST_F(Mouse, TheArrowsAndTheChannelOfTheBarScrollByRowsAndPages) {
    AddRows(50);
    // Each press goes on from the last top row. The ends of the bar at 195 and 5 are the arrows
    // and scroll by one row; 170 and 25 lie in the channel below and above the thumb and scroll by
    // a page of ten.
    const std::pair<int, int> kPresses[] = {{195, 2}, {170, 12}, {170, 22}, {5, 21}, {25, 11}};
    for (const auto& [y, top] : kPresses) {
        Click(OnBar(y));
        EXPECT_EQ(TopIndex(), top);
        EXPECT_THAT(Heard(), ElementsAre("Scroll", "MouseDown", "MouseUp"));
    }
    EXPECT_EQ(Selected(), "nothing");
}

TEST_F(Mouse, AHeldArrowRepeatsUntilTheMouseLeavesTheForm) {
    // Far more rows than the test can scroll through, so that the list does not stop merely
    // because it has reached its end.
    AddRows(200);
    MoveMouse(OnBar(195));
    PressButton();
    ASSERT_TRUE(WaitUntil([&] { return TopIndex() >= 4; }));
    MoveMouse({1000, 700});
    // Gives the repeat time to notice that the mouse is gone, before the top row is read for the
    // comparison.
    PumpFor(std::chrono::milliseconds(150));
    const int top = TopIndex();
    PumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(TopIndex(), top);
}

TEST_F(Mouse, ADraggedThumbKeepsTheMouseAndSnapsBackFarFromTheBar) {
    AddRows(50);
    MoveMouse(OnBar(25));
    PressButton();
    // Beside the bar by 20 pixels the drag goes on, while at x 50 the list returns to where the
    // drag began. Dragged to the bottom it shows 41 to 50, so 41 is the last top row. The rows
    // passed on the way must not become hot.
    MoveMouse(OnBar(90) - Point{20, 0});
    EXPECT_THAT(TopIndex(), testing::AllOf(testing::Gt(15), testing::Lt(25)));
    MoveMouse({50, 90});
    EXPECT_EQ(TopIndex(), 1);
    MoveMouse(OnBar(195));
    ReleaseButton();
    MoveMouse(OnBar(60));
    EXPECT_EQ(TopIndex(), 41);
    EXPECT_THAT(Events(kHotEvents), IsEmpty());
}

TEST_F(Mouse, LeavingTheControlEndsADragWhereItWas) {
    AddRows(50);
    MoveMouse(OnBar(25));
    PressButton();
    MoveMouse(OnBar(90));
    const int top = TopIndex();
    // This is 9 pixels beyond the right edge. The button is still down when the mouse comes back,
    // yet the thumb must not follow it again.
    MoveMouse(OnBar(90) + Point{15, 0});
    MoveMouse(OnBar(150));
    EXPECT_GT(top, 1);
    EXPECT_EQ(TopIndex(), top);
}

TEST_F(Mouse, TheWheelScrollsTheFocusedControlWhereverTheMouseIs) {
    AddRows(50);
    MoveMouse(Row(1));
    TurnWheel(-1);
    EXPECT_EQ(TopIndex(), 1);

    GiveFocus();
    MoveMouse(kOffControl);
    // A notch is three rows: 1 to 4, two more to 10, one back to 7. Twenty notches would be 60
    // rows, but a single turn goes no further than a page of ten, to 17.
    const std::pair<int, int> kTurns[] = {{-1, 4}, {-2, 10}, {1, 7}, {-20, 17}};
    for (const auto& [notches, top] : kTurns) {
        TurnWheel(notches);
        EXPECT_EQ(TopIndex(), top);
    }
    EXPECT_THAT(Events(), ElementsAre("Scroll", "Scroll", "Scroll", "Scroll"));
}

TEST_F(Mouse, LinksShowAHandAndEditsAnIBeamUntilTheMouseMovesOn) {
    const Item link = AddRow("Link").Put("HandPointer", true), edit = AddRow("", EditFlat).Put("Width", 200);
    // LoadCursorW returns the same handle for a cursor that is already loaded, so handles can be
    // compared with what GetCursor returns.
    const HCURSOR hand = LoadCursorW(ModuleInstance(), MAKEINTRESOURCEW(kHandCursor));
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW), beam = LoadCursorW(nullptr, IDC_IBEAM);
    const std::pair<Point, HCURSOR> stops[] = {{CenterOf(link), hand},
                                               {CenterOf(edit), beam},
                                               {{100, 150}, arrow},
                                               {CenterOf(link), hand},
                                               {kOffControl, arrow}};
    for (const auto& [point, pointer] : stops) {
        // The second move brings the WM_SETCURSOR with which a host restores its own pointer.
        for (const int dx : {0, 1}) {
            MoveMouse(point + Point{dx, 0});
            EXPECT_EQ(GetCursor(), pointer) << point.y;
        }
    }
    MoveMouse(link);
    RemoveControl();
    EXPECT_EQ(ScreenPointer(), nullptr);
}

TEST_F(Mouse, TheControlThatWasLeftDoesNotTakeAwayItsNeighboursHand) {
    TestControl other(Host(), L"Veyra2", kBeside);
    MakeList(other);
    const Item mine = AddRow("Mine").Put("HandPointer", true);
    const Item theirs = other.Add("Theirs", ListItemFullRow).Put("HandPointer", true);
    const Point myPoint = CenterOf(mine) + kBounds.TopLeft(), theirPoint = other.CenterOf(theirs) + kBeside.TopLeft();
    // The way goes from one control to the other and back, so each of them is once the one that
    // was left. Whichever hears the move last, it must not clear the pointer that its neighbour
    // has just set.
    for (const Point point : {myPoint, theirPoint, theirPoint + Point{1, 0}, myPoint}) {
        // As in a container that makes no hit tests, where the controls hear a move in the order of their arrival.
        ModuleState::Current()->SetHotControl({});
        SendMessageW(Host().Handle(), WM_MOUSEMOVE, 0, PackPoint(point));
        EXPECT_NE(ScreenPointer(), nullptr) << point.x;
    }
    SendMessageW(Host().Handle(), WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(ScreenPointer(), nullptr);
}

// Theirs gets no MouseOut, because the mouse is still on it at the end.
TEST_F(Mouse, EachOfTwoControlsHearsOnlyTheMouseOverItself) {
    TestControl other(Host(), L"Veyra2", kBeside);
    MakeList(other);
    const Item mine = AddRow("Mine"), theirs = other.Add("Theirs", ListItemFullRow);
    Click(mine);
    other.Click(theirs);
    const std::set<std::string> all{"MouseOver", "MouseOut", "MouseDown", "Click", "MouseUp"};
    EXPECT_THAT(Events(all), ElementsAre("MouseOver Mine", "MouseDown", "Click Mine", "MouseUp", "MouseOut"));
    EXPECT_THAT(other.Events(all), ElementsAre("MouseOver Theirs", "MouseDown", "Click Theirs", "MouseUp"));
}

TEST_F(Mouse, AClickInAnotherFormIsNoClickAtTheSamePlaceInOurs) {
    const TestForm second({.client = Rect::At({400, 560}, {400, 300})});
    // The control stands at 150, 16 in the second form, so the point -100, 8 relative to it is 50,
    // 24 there.
    TestControl other(second.Host(), L"Veyra2", kBeside.Offset(-130, 0));
    MakeList(other);
    const Item mine = AddRow("Mine"), theirs = other.Add("Theirs", ListItemFullRow);
    MoveMouse(mine);
    // Beside the other control, and where our own row would be.
    other.Click({-100, 8});
    other.Click(theirs);
    EXPECT_THAT(Events({"MouseOver", "MouseOut", "MouseDown", "Click"}), ElementsAre("MouseOver Mine", "MouseOut"));
    EXPECT_THAT(other.Events(), ElementsAre("MouseDown", "Click Theirs", "MouseUp"));
}

TEST_F(Mouse, ADisabledOrHiddenControlIsDeafAndLeavesTheFormAlive) {
    TestControl other(Host(), L"Veyra2", kBeside);
    MakeList(other);
    const Point mine = CenterOf(AddRow("Mine"));
    const Item theirs = other.Add("Theirs", ListItemFullRow);
    // A message that no control takes goes on to the form. A disabled control still takes the one
    // over it, without raising events, while a hidden one lets it through.
    const auto formHears = [&](Point point) {
        return !ModuleState::Current()->Mouse().RouteMouseMessage(Host().Handle(), WM_MBUTTONUP,
                                                                  point + kBounds.TopLeft());
    };

    Put("Enabled", false);
    Click(mine);
    EXPECT_FALSE(formHears(mine));
    MoveMouse(kOffControl);
    EXPECT_TRUE(formHears(kOffControl));
    other.Click(theirs);
    EXPECT_THAT(other.Events(), ElementsAre("MouseDown", "Click Theirs", "MouseUp"));

    Put("Enabled", true);
    Extender().SetVisible(false);
    Click(mine);
    EXPECT_TRUE(formHears(mine));
    EXPECT_THAT(Events({"MouseMove", "MouseOver", "MouseDown", "Click"}), IsEmpty());
}

// The neighbour goes during the press and the control itself during the Click, so no MouseUp can
// follow. The point is worked out beforehand, while the control is still there.
TEST_F(Mouse, AHandlerMayRemoveItsNeighbourAndItself) {
    TestControl other(Host(), L"Veyra2", kBeside);
    const Point row = CenterOf(AddRow("Close"));
    On("MouseDown", [&](const Event&) { other.RemoveControl(); });
    On("Click", [&](const Event&) { RemoveControl(); });
    Click(row);
    EXPECT_THAT(Events(), ElementsAre("MouseDown", "Click Close"));
    EXPECT_FALSE(IsAnyControlAttached());
}

// With the window gone in the middle of the press, neither Click nor MouseUp may come.
TEST_F(Mouse, AHandlerMayDestroyTheHostWindow) {
    const TestControl other(Host(), L"Veyra2", kBeside);
    const Point row = CenterOf(AddRow("Close"));
    On("MouseDown", [&](const Event&) { DestroyWindow(Host().Handle()); });
    Click(row);
    EXPECT_THAT(Events(), ElementsAre("MouseDown"));
    EXPECT_FALSE(IsAnyControlAttached());
}

// A plain TEST, since the control of a fixture would stay attached and keep the shared state
// alive.
TEST(LastControl, LeavesNoProcedureHookTimerOrPropertyBehind) {
    const TestForm form;
    const HWND host = form.Host().Handle();
    const auto countProperties = [] {
        int count = 0;
        // The new count doubles as the result: it is never zero, so the enumeration goes on to the
        // last property.
        const auto onEach = [](HWND, LPWSTR, HANDLE, ULONG_PTR total)
                                WINAPI { return ++*reinterpret_cast<int*>(total); };
        EnumPropsExW(GetDesktopWindow(), onEach, reinterpret_cast<LPARAM>(&count));
        return count;
    };
    const LONG_PTR procedure = GetWindowLongPtrW(host, GWLP_WNDPROC);
    const int properties = countProperties();
    {
        // The block ends the control's life while the form lives on. The click and the tooltip
        // make the control do some work first, so there is something to clean up.
        TestControl control(form.Host(), L"Veyra1");
        control.Click(control.Add("Row", ListItemFullRow).Put("ToolTipText", "A tooltip must not stay in the chain"));
        EXPECT_NE(GetWindowLongPtrW(host, GWLP_WNDPROC), procedure);
        EXPECT_EQ(countProperties(), properties + 5);
    }
    EXPECT_EQ(GetWindowLongPtrW(host, GWLP_WNDPROC), procedure);
    EXPECT_EQ(countProperties(), properties);
    EXPECT_EQ(ModuleState::Current(), nullptr);

    Settle();
    // A timer of up to 60 milliseconds that was still running would by now be due and show up as
    // WM_TIMER.
    Sleep(60);
    MSG timer;
    EXPECT_FALSE(PeekMessageW(&timer, nullptr, WM_TIMER, WM_TIMER, PM_NOREMOVE));
}

}  // namespace
}  // namespace veyra
