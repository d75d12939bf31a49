/*
 * Opens the menus of a bar with mouse, keys and method calls, and checks the order of the events
 * and where the menus appear. A test first plans its steps: a When step waits for a condition, a
 * Then step follows the one before it. Press or PopUp then asks for the menu and runs the plan,
 * which therefore has to be complete by that time. The last test does without the fixture and runs
 * on a thread of its own.
 */
#include <thread>

#include "Popups.h"
#include "platform/Windows.h"
#include "support/LiveModeSwitch.h"

namespace veyra {
namespace {

const Lines kFileEntries{"&New", "&Recent", "Line", "&Wrap", "&Print"};
const Lines kRecentEntries{"&Letter", "&Memo"};
const Lines kEditEntries{"Cu&t", "&Copy"};
// Grid shows only in the expanded menu. In the short one "more" stands at position 2, counted from
// 0, and in the full one Grid itself takes that position.
const Lines kShortViewEntries{"Zoom", "Ruler", "more"};
const Lines kFullViewEntries{"Zoom", "-", "Grid", "-", "Ruler"};

class MenuBar : public ControlTest {
protected:
    MenuBar() {
        MakePlain();
        Put("Orientation", orHorizontal).Put("ImageWidth", 16).Put("ImageHeight", 16);
        Extender().Move(Rect::At({24, 16}, {300, 24}));
        AddSubItem(m_File, "&New");
        const Item recent = AddSubItem(m_File, "&Recent", MenuPopup);
        for (const std::string& caption : kRecentEntries) AddSubItem(recent, caption);
        AddSubItem(m_File, "Line", MenuSeparator);
        AddSubItem(m_File, "&Wrap", MenuCheck).Put("Checked", true);
        AddSubItem(m_File, "&Print").Put("Enabled", false);
        AddSubItem(m_File, "Secret").Put("Visibility", viHide);
        for (const std::string& caption : kEditEntries) AddSubItem(m_Edit, caption);
        AddSubItem(m_View, "Zoom");
        AddSubItem(m_View, "Grid").Put("Visibility", viOnlyInExtendMode);
        AddSubItem(m_View, "Ruler");
        Settle();
        ForgetEvents();
    }

    // Returns when the planned steps have closed the menu. The first of them lets go of the button.
    void Press(const Item& item) {
        MoveMouse(item);
        PressButton();
        ASSERT_TRUE(FinishSteps());
        ASSERT_TRUE(WaitUntil(IsMenuClosed));
    }
    // The button has to stay down until the menu shows its entries, so letting go is a planned
    // step and not a line of Press.
    static void WhenOpened(const Lines& entries) {
        When(MenuShows(entries), [] { ReleaseButton(); });
    }
    // Copies the key, since the step runs after this function has returned.
    static void ThenKey(int key) {
        Then([=] { PressKey(key); });
    }
    Rect ContentOnScreen(const Item& item) const { return LayoutOf(item).GetContentRect().Offset(ToScreen({})); }
    void PopUp(const Item& item) const {
        item.Call("PopupMenu");
        ASSERT_TRUE(FinishSteps());
    }

    // Initialised before the constructor's body, in this order, which is also their order on the
    // bar. The arrow key test depends on it, and on Run having no entries.
    const Item m_File = Add("&File", ToolMenu);
    const Item m_Plain = Add("Run", ToolDefault);
    const Item m_Edit = Add("&Edit", ToolMenu);
    const Item m_View = Add("&View", ToolMenu);
};

// Clicking entry 1 opens the nested menu, which is then looked for at level 1. The mouse moves to
// Memo before it clicks there. MouseOver has to be asked for by name, as plain Events() leaves it
// out.
TEST_F(MenuBar, ANestedEntryIsChosenByMouse) {
    WhenOpened(kFileEntries);
    Then([&] {
        EXPECT_EQ(OnScreen(MenuWindow()).TopLeft(), ContentOnScreen(m_File).BottomLeft());
        ClickAt(MenuEntryPoint(1));
    });
    When(MenuShows(kRecentEntries, 1), [] { MoveMouseTo(MenuEntryPoint(1, 1)); });
    Then([] { ClickAt(MenuEntryPoint(1, 1)); });
    Press(m_File);
    EXPECT_THAT(Events(), ElementsAre("MouseDown", "BeforeDropDown &File", "Click &Memo", "AfterDropDown &File"));
    EXPECT_THAT(Events({"MouseOver"}), ElementsAre("MouseOver &File", "MouseOver &Recent", "MouseOver &Memo"));
}

// Alt is let go once the menu is open, so that the other keys come without it. They lead to New,
// to Recent, into its menu, out, in again, from Letter to Memo, and Enter chooses. Left closes
// just the nested menu, so File has a single pair of events.
TEST_F(MenuBar, ANestedEntryIsChosenByKeys) {
    When(MenuShows(kFileEntries), [] { ReleaseKey(VK_MENU); });
    for (const int key : {VK_DOWN, VK_DOWN, VK_RIGHT, VK_LEFT, VK_RIGHT, VK_DOWN, VK_RETURN}) ThenKey(key);
    PressKey('F', kAltKey);
    ASSERT_TRUE(FinishSteps());
    EXPECT_THAT(Events(), ElementsAre("BeforeDropDown &File", "Click &Memo", "AfterDropDown &File"));
}

// P belongs to the disabled Print and must leave the menu open, because W is pressed in that same
// menu.
TEST_F(MenuBar, AnAccessKeyTogglesACheckButPassesOverADisabledEntry) {
    When(IsMenuOpen, [] { PressKey('P'); });
    ThenKey('W');
    PopUp(m_File);
    EXPECT_THAT(Events(),
                ElementsAre("BeforeDropDown &File", "Change &Wrap Checked", "Click &Wrap", "AfterDropDown &File"));
}

// Run has no entries, so the File menu stays open while the mouse is on it; the third step waits
// for the same entries again. Edit then replaces File, and only the last menu gets an
// AfterDropDown.
TEST_F(MenuBar, TheMouseMovesFromOneMenuToTheNext) {
    WhenOpened(kFileEntries);
    Then([&] { MoveMouse(m_Plain); });
    When(MenuShows(kFileEntries), [&] { MoveMouse(m_Edit); });
    When(MenuShows(kEditEntries), [] { ClickAt(MenuEntryPoint(1)); });
    Press(m_File);
    EXPECT_THAT(TakeEvents(*this),
                ElementsAre("BeforeDropDown &File", "BeforeDropDown &Edit", "Click &Copy", "AfterDropDown &Edit"));

    MoveMouse(m_File);
    // A menu that opens after a delay would be missed without this wait.
    LetTimersExpire();
    EXPECT_THAT(Events(), IsEmpty()) << "the bar is still in its mode";
}

// From File, Right passes over Run to Edit, Left returns to File, and the next Left goes round the
// start of the bar to View. The mouse stays on File and must not pull its menu back.
TEST_F(MenuBar, TheArrowKeysGoRoundTheBarWhileTheMouseRestsOnIt) {
    WhenOpened(kFileEntries);
    ThenKey(VK_RIGHT);
    When(MenuShows(kEditEntries), [] { PressKey(VK_LEFT); });
    When(MenuShows(kFileEntries), [] { PressKey(VK_LEFT); });
    When(MenuShows(kShortViewEntries), [] { PressKey(VK_ESCAPE); });
    Press(m_File);
    EXPECT_THAT(TakeEvents(*this), ElementsAre("BeforeDropDown &File", "BeforeDropDown &Edit", "BeforeDropDown &File",
                                               "BeforeDropDown &View", "AfterDropDown &View"));
}

// Resting on "more" expands the menu, after which position 2 is Grid. The second round expects the
// short entries again, so the expansion must not last. Without LetLastMenuPass the next press
// could count as asking again at once, which brings the full menu.
TEST_F(MenuBar, AShortMenuExpandsUnderTheMouseAndIsShortAgainNextTime) {
    for (int round = 0; round < 2; ++round) {
        WhenOpened(kShortViewEntries);
        Then([] { MoveMouseTo(MenuEntryPoint(2)); });
        When(MenuShows(kFullViewEntries), [] { MoveMouseTo(MenuEntryPoint(2)); });
        Then([] { ClickAt(MenuEntryPoint(2)); });
        Press(m_View);
        EXPECT_THAT(TakeEvents(*this), ElementsAre("BeforeDropDown &View", "Click Grid", "AfterDropDown &View"));
        LetLastMenuPass();
    }
}

// With nothing chosen yet, Up goes to the last entry, "more", and Enter expands it. The expansion
// moves the menu nowhere and raises no second BeforeDropDown.
TEST_F(MenuBar, AMenuAtAPointComesBackThereWhenTheKeysExpandIt) {
    const auto expectAtThePoint = [&] { EXPECT_EQ(OnScreen(MenuWindow()).TopLeft(), ToScreen({150, 90})); };
    When(MenuShows(kShortViewEntries), expectAtThePoint);
    ThenKey(VK_UP);
    ThenKey(VK_RETURN);
    When(MenuShows(kFullViewEntries), expectAtThePoint);
    ThenKey(VK_ESCAPE);
    m_View.Call("PopupMenu", {150, 90});
    ASSERT_TRUE(FinishSteps());
    EXPECT_THAT(Events(), ElementsAre("BeforeDropDown &View", "AfterDropDown &View"));
}

TEST_F(MenuBar, AskedForAgainAtOnceAMenuStaysClosedOrBringsWhatItLeftOut) {
    const auto popUpTwice = [](const Item& item) {
        item.Call("PopupMenu");
        item.Call("PopupMenu");
        ASSERT_TRUE(FinishSteps());
    };
    // The short menu left out Grid, so asking again at once brings the full one.
    When(MenuShows(kShortViewEntries), EndMenu);
    When(MenuShows(kFullViewEntries), [] { PressKey('G'); });
    popUpTwice(m_View);
    EXPECT_THAT(TakeEvents(*this), ElementsAre("BeforeDropDown &View", "AfterDropDown &View", "BeforeDropDown &View",
                                               "Click Grid", "AfterDropDown &View"));

    LetLastMenuPass();
    // Edit has nothing left to show, so the second request raises its events without a menu. That
    // is why two requests need only one step.
    When(MenuShows(kEditEntries), EndMenu);
    popUpTwice(m_Edit);
    EXPECT_THAT(TakeEvents(*this), ElementsAre("BeforeDropDown &Edit", "AfterDropDown &Edit", "BeforeDropDown &Edit",
                                               "AfterDropDown &Edit"));

    LetLastMenuPass();
    When(IsMenuOpen, EndMenu);
    PopUp(m_File);
    EXPECT_THAT(Events(), ElementsAre("BeforeDropDown &File", "AfterDropDown &File")) << "the host is asked again";
}

TEST_F(MenuBar, ATapThatIsOverBeforeAnyPaintStillOpensTheMenu) {
    MoveMouse(m_Edit);
    // Sent directly, in the host's client coordinates, the two messages leave no time to fetch a
    // WM_PAINT between them. The step that ends the menu is planned afterwards, which presumes
    // that neither message opens the menu on the spot.
    const LPARAM point = PackPoint(ToClient(Host().Handle(), CursorPosition()));
    SendMessageW(Host().Handle(), WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageW(Host().Handle(), WM_LBUTTONUP, 0, point);
    When(MenuShows(kEditEntries), EndMenu);
    ASSERT_TRUE(FinishSteps());
    EXPECT_THAT(Events({"BeforeDropDown"}), ElementsAre("BeforeDropDown &Edit"));
}

TEST_F(MenuBar, AMenuOpensBesideAVerticalBarAndFlushWithARightJustifiedItem) {
    m_View.Put("Alignment", alRightJustify);
    When(IsMenuOpen, [&] { EXPECT_EQ(OnScreen(MenuWindow()).right, ContentOnScreen(m_View).right); });
    Then(EndMenu);
    Settle();
    PopUp(m_View);

    Put("Orientation", orVertical);
    Extender().Move(kBounds);
    LetLastMenuPass();
    When(IsMenuOpen, [&] {
        const Rect item = ContentOnScreen(m_Edit);
        EXPECT_EQ(OnScreen(MenuWindow()).TopLeft(), (Point{item.right, item.top}));
        EndMenu();
    });
    PopUp(m_Edit);
}

TEST_F(MenuBar, OnlyTheArrowOfASplitButtonOpensItsMenu) {
    m_Plain.Put("ItemType", ToolMixed);
    AddSubItem(m_Plain, "&Debug");
    // The left 10 pixels belong to the button and the right 6 to the arrow. Press would aim at the
    // item as a whole, so the second part moves the mouse itself.
    Click(Middle(RectOf(m_Plain).TakeLeft(10)));
    LetTimersExpire();
    EXPECT_THAT(TakeEvents(*this), ElementsAre("Click Run"));

    WhenOpened({"&Debug"});
    ThenKey('D');
    MoveMouse(Middle(RectOf(m_Plain).TakeRight(6)));
    PressButton();
    ASSERT_TRUE(FinishSteps());
    EXPECT_THAT(TakeEvents(*this), ElementsAre("BeforeDropDown Run", "Click &Debug", "AfterDropDown Run"));
}

// The menu is empty until the handler of BeforeDropDown fills it, so entries have to be looked for
// after that event. The request comes from inside a handler of the visible bar, yet the hidden
// control reports the Click.
TEST_F(MenuBar, AControlThatNeverShowsServesAsAContextMenuFilledOnDemand) {
    TestControl hidden(Host(), L"Veyra2");
    hidden.Extender().SetVisible(false);
    const Item menu = hidden.Add("Context", ToolMenu);
    hidden.On("BeforeDropDown", [&](const Event&) { AddSubItem(menu, "A rather long entry"); });
    On("MouseUp", [&](const Event&) { menu.Call("PopupMenu", {100, 100}); });
    When(MenuShows({"A rather long entry"}), [] {
        EXPECT_GT(OnScreen(MenuWindow()).Width(), 80);
        ClickAt(MenuEntryPoint(0));
    });
    Click(m_Plain, kRightButton);
    ASSERT_TRUE(FinishSteps());
    EXPECT_THAT(hidden.Events(),
                ElementsAre("BeforeDropDown Context", "Click A rather long entry", "AfterDropDown Context"));
}

// With still no entry after BeforeDropDown, DropDown is raised in place of a menu, and no
// AfterDropDown follows.
TEST_F(MenuBar, AnItemWithoutEntriesLeavesTheMenuToTheHost) {
    PopUp(m_Plain);
    EXPECT_THAT(Events(), ElementsAre("BeforeDropDown Run", "DropDown Run"));
}

TEST_F(MenuBar, ACancelledMenuLeavesItsItemAsItWas) {
    const Point edge = LayoutOf(m_File).GetBodyRect().TopLeft() + Point{5, 0};
    const COLORREF atRest = Pixel(edge);
    On("BeforeDropDown", [&](const Event& event) {
        // Paints at once; otherwise the pixel could still show the item as it was before the
        // event.
        UpdateWindow(Host().Handle());
        EXPECT_NE(Pixel(edge), atRest);
        event.Set(L"Cancel", true);
    });
    PopUp(m_File);
    EXPECT_THAT(Events(), ElementsAre("BeforeDropDown &File"));
    EXPECT_EQ(Pixel(edge), atRest);
}

// Cancel becomes false for File and true for Edit. Edit shows no menu to wait for, so the next
// step waits for the second BeforeDropDown. View must then stay closed, and not even File gets an
// AfterDropDown.
TEST_F(MenuBar, ACancelledNeighbourEndsTheRun) {
    On("BeforeDropDown",
       [](const Event& event) { event.Set(L"Cancel", event.Item().TextOrEmpty(L"Caption") == L"&Edit"); });
    WhenOpened(kFileEntries);
    Then([&] { MoveMouse(m_Edit); });
    When([&] { return Events({"BeforeDropDown"}).size() == 2; }, [&] { MoveMouse(m_View); });
    Press(m_File);
    LetTimersExpire();
    EXPECT_THAT(TakeEvents(*this), ElementsAre("BeforeDropDown &File", "BeforeDropDown &Edit"));
}

TEST_F(MenuBar, AnotherControlCannotTakeTheEntriesOfAnOpenMenu) {
    TestControl other(Host(), L"Veyra2", Rect::At({24, 200}, {100, 40}));
    const Item second = other.Add("Second", ToolMenu);
    AddSubItem(second, "Intruder");
    Settle();
    When(IsMenuOpen, [&] { second.Call("PopupMenu"); });
    When(MenuShows(kEditEntries), [] { PressKey('C'); });
    PopUp(m_Edit);
    EXPECT_THAT(Events(), ElementsAre("BeforeDropDown &Edit", "Click &Copy", "AfterDropDown &Edit"));
    EXPECT_THAT(other.Events(), IsEmpty());
}

TEST_F(MenuBar, AShortcutIsCarriedOutOnceThoughItsHandlerRunsAMessageLoop) {
    m_Edit.Object<_VeyraItems>("SubItems").Object("Item", {2}).Put("Shortcut", "F5");
    // Settle runs waiting messages while the Click is still being handled, which would show a
    // shortcut that is carried out twice. The size check keeps such a second Click from nesting
    // further.
    On("Click", [&](const Event&) {
        if (Events().size() == 1) Settle();
    });
    PressKey(VK_F5);
    EXPECT_THAT(Events(), ElementsAre("Click &Copy"));
}

// The items go first and the control later, both under the open menu. The key between them makes
// the menu move among entries whose items have been cleared.
TEST_F(MenuBar, TheItemsAndTheControlMayGoWhileTheMenuIsOpen) {
    When(IsMenuOpen, [&] { RootItems().Call("Clear"); });
    ThenKey(VK_DOWN);
    Then([&] { RemoveControl(); });
    PopUp(m_File);
    EXPECT_FALSE(IsMenuOpen());
}

// Each round chooses Memo once, so 101 clicks mean that the story ran 101 times.
TEST_F(MenuBar, AHundredMenusLeaveNothingBehind) {
    ExpectNothingLeftBy([&] {
        When(IsMenuOpen, [] { PressKey('R'); });
        When(MenuShows(kRecentEntries, 1), [] { PressKey('M'); });
        PopUp(m_File);
        LetLastMenuPass();
    });
    EXPECT_EQ(Events({"Click"}).size(), 101U);
}

// The switch is read by each thread's first control, so this story has a thread of its own.
void OnAThreadWithoutTheLiveMode(const std::function<void()>& story) {
    const LiveModeSwitch live;
    ASSERT_TRUE(live.Set("0"));
    // Joined at once, so what the story refers to outlives the thread. The story's own form and
    // controls are gone before OleUninitialize.
    std::thread([&] {
        OleInitialize(nullptr);
        story();
        OleUninitialize();
    }).join();
}

// Such a control never attaches to its host, which still paints it while the menu is open.
TEST(DesignTime, AMenuOfAControlThatTakesNoInputStaysOpenUntilTheUserClosesIt) {
    OnAThreadWithoutTheLiveMode([] {
        const TestForm designer({.userMode = false});
        TestControl bar(designer.Host(), L"Bar");
        const Item file = bar.Add("&File", ToolMenu);
        for (const std::string& caption : kEditEntries) AddSubItem(file, caption);
        Settle();
        bar.ForgetEvents();

        When(MenuShows(kEditEntries),
             [&] { RedrawWindow(designer.Host().Handle(), nullptr, nullptr, RDW_INVALIDATE); });
        // GetUpdateRect returns zero once nothing is left to paint. The click therefore waits
        // until the host has been painted under the open menu.
        When([&] { return !GetUpdateRect(designer.Host().Handle(), nullptr, FALSE); },
             [] { ClickAt(MenuEntryPoint(1)); });
        file.Call("PopupMenu");
        ASSERT_TRUE(FinishSteps());
        EXPECT_THAT(bar.Events(), ElementsAre("BeforeDropDown &File", "Click &Copy", "AfterDropDown &File"));
    });
}

}  // namespace
}  // namespace veyra
