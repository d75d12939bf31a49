/*
 * Presses keys on a plain list and checks what they select, which events they raise and which
 * control hears them. Most tests add rows, focus the list and compare the events that Press
 * returns, or the selected caption, with what is expected. The presses of a test build on each
 * other, since each starts from the selection and the expanded state that the last one left. Later
 * tests add a text box, a second control or another form to see where keys and shortcuts go.
 */
#include "InputTest.h"
#include "platform/Environment.h"

namespace veyra {
namespace {

class Keyboard : public InputTest {
protected:
    // What a key sets off, without the KeyUp that always follows.
    Texts Press(int key, short modifiers = 0) {
        // Earlier events are dropped, so the result belongs to this key alone. An empty result
        // means that there was not even a KeyDown: the list kept the key to itself, or never got
        // it.
        ForgetEvents();
        PressKey(key, modifiers);
        Texts events = Heard();
        std::erase(events, "KeyUp");
        return events;
    }
    void FocusOn(const Item& item) {
        GiveFocus();
        item.Put("Selected", true);
        Settle();
    }
};

// The second number is the state of the modifiers, with 1 for Shift. It is back to 0 when Shift
// itself, key 16, goes up last.
TEST_F(Keyboard, KeysThatTheListDoesNotTakeAreReportedInOrder) {
    GiveFocus();
    PressKey('A', kShiftKey);
    EXPECT_THAT(EventsInFull({"KeyDown", "KeyPress", "KeyUp"}),
                ElementsAre("KeyDown 16 1", "KeyDown 65 1", "KeyPress 65", "KeyUp 65 1", "KeyUp 16 0"));
}

// The label before the rows and the disabled row after them cannot be selected, so the ends are 1
// and 3. The first Down comes before the list has the focus and does nothing. Deselecting row 1
// lets Up start from no selection too.
TEST_F(Keyboard, WithoutASelectionDownTakesTheFirstRowAndUpTheLast) {
    AddRow("Label", MiscLabel);
    AddRows(3);
    AddRow("Off").Put("Enabled", false);
    EXPECT_THAT(Press(VK_DOWN), IsEmpty());
    GiveFocus();
    EXPECT_THAT(Press(VK_END), ElementsAre("KeyDown"));
    EXPECT_THAT(Press(VK_DOWN), ElementsAre("Click 1", "KeyDown"));
    SelectedItem().Put("Selected", false);
    EXPECT_THAT(Press(VK_UP), ElementsAre("Click 3", "KeyDown"));
}

// With 2 and 5 disabled and 3 hidden, just 1 and 4 remain. Right acts like Down here, as there is
// nothing to expand.
TEST_F(Keyboard, ArrowsSkipWhatCannotBeSelectedAndStopAtTheEnds) {
    AddRows(5);
    Row(2).Put("Enabled", false);
    Row(3).Put("Visibility", viHide);
    Row(5).Put("Enabled", false);
    FocusOn(Row(1));
    EXPECT_THAT(Press(VK_UP), IsEmpty());
    EXPECT_THAT(Press(VK_DOWN), ElementsAre("Click 4"));
    EXPECT_THAT(Press(VK_DOWN), IsEmpty());
    EXPECT_THAT(Press(VK_HOME), ElementsAre("Click 1"));
    EXPECT_THAT(Press(VK_RIGHT), ElementsAre("Click 4"));
}

TEST_F(Keyboard, PageKeysMoveByAPageLessARow) {
    AddRows(50);
    FocusOn(Row(3));
    struct Step {
        int key;
        const char* selected;
        int top;
    };
    // A page of ten rows less one is a step of 9: from 3 to 12, with 3 to 12 in view. Down to 13
    // scrolls by one, and page up from there reaches 4, which is already the top. End shows 41 to
    // 50.
    constexpr Step kSteps[] = {{VK_NEXT, "12", 3}, {VK_DOWN, "13", 4},   {VK_PRIOR, "4", 4},   {VK_UP, "3", 3},
                               {VK_END, "50", 41}, {VK_PRIOR, "41", 41}, {VK_PRIOR, "32", 32}, {VK_HOME, "1", 1}};
    for (const Step& step : kSteps) {
        PressKey(step.key);
        EXPECT_EQ(Selected(), step.selected);
        EXPECT_EQ(TopIndex(), step.top) << "at " << step.selected;
    }
}

// Left goes from a child to its parent, then collapses it, then does nothing. Right expands first
// and only then goes to the child. Plus on a row without children is reported to the host instead.
TEST_F(Keyboard, LeftAndRightWalkAnOutline) {
    const Item fruit = AddRow("Fruit"), pear = AddRow("Pear", ListItemFullRow, 1);
    fruit.Put("Expanded", true);
    FocusOn(pear);
    const Texts collapse{"BeforeCollapse Fruit", "Collapse Fruit"}, expand{"BeforeExpand Fruit", "Expand Fruit"};
    EXPECT_THAT(Press(VK_ADD), ElementsAre("KeyDown", "KeyPress"));
    EXPECT_THAT(Press(VK_LEFT), ElementsAre("Click Fruit"));
    EXPECT_EQ(Press(VK_LEFT), collapse);
    EXPECT_THAT(Press(VK_LEFT), IsEmpty());
    EXPECT_EQ(Press(VK_RIGHT), expand);
    EXPECT_EQ(Press(VK_SUBTRACT), collapse);
    EXPECT_EQ(Press(VK_ADD), expand);
    EXPECT_THAT(Press(VK_RIGHT), ElementsAre("Click Pear"));
}

TEST_F(Keyboard, SpaceAndEnterActOnTheKindsThatHaveAnAction) {
    const Item check = AddRow("Check", CheckListItemFlat), browse = AddRow("File", ListItemBrowse), row = AddRow("Row");
    FocusOn(check);
    EXPECT_THAT(Press(VK_SPACE), ElementsAre("Change Check Checked", "Click Check"));
    FocusOn(browse);
    EXPECT_THAT(Press(VK_RETURN), ElementsAre("Browse File"));
    EXPECT_THAT(Press(VK_F4), ElementsAre("Browse File"));
    FocusOn(row);
    EXPECT_THAT(Press(VK_SPACE), ElementsAre("KeyDown", "KeyPress"));
}

TEST_F(Keyboard, ALetterFindsTheNextRowThatBeginsWithIt) {
    for (const char* caption : {"banana", "Apple", "Berry", "Bean", "7 up"}) AddRow(caption);
    Row(3).Put("Enabled", false);
    FocusOn(Row(2));
    // The search starts below Apple, passes over the disabled Berry and finds Bean; the next B
    // goes round the end to banana. Case does not matter, for the key is pressed without Shift.
    EXPECT_THAT(Press('B'), ElementsAre("Click Bean", "Click Bean", "KeyDown", "KeyPress"));
    PressKey('B');
    EXPECT_EQ(Selected(), "banana");
    EXPECT_THAT(Press('Z'), IsEmpty());
    // With Ctrl the letter is no search, or Apple would be selected.
    PressKey('A', kCtrlKey);
    EXPECT_EQ(Selected(), "banana");
    PressKey(VK_NUMPAD7);
    EXPECT_EQ(Selected(), "7 up");
}

TEST_F(Keyboard, KeysDoNotMoveTheSelectionFromUnderThePressedMouse) {
    AddRows(5);
    GiveFocus();
    MoveMouse(Row(3));
    PressButton();
    for (const int key : {VK_DOWN, VK_UP, VK_END, VK_PRIOR}) EXPECT_THAT(Press(key), IsEmpty());

    // The release goes unseen, and the next key makes up for it.
    MoveMouseTo(OnScreen(Host().AddTextBox(L"Text1", kBeside)->Handle()).TopLeft() + Point{10, 10});
    ReleaseButton();
    // The press had selected row 3, so the first key after the unseen release goes on to 4.
    EXPECT_THAT(Press(VK_DOWN), ElementsAre("Click 4"));
}

TEST_F(Keyboard, TabArrivesAtAStopWalksTheStopsAndLeaves) {
    const auto before = Host().AddTextBox(L"Text1", kBeside.TakeTop(20));
    AddRow("Plain");
    for (const char* caption : {"A", "B", "C"}) AddRow(caption, CheckDefault);
    AddRow("Last");
    Row(3).Put("Enabled", false);
    before->SetFocus();
    Settle();

    const auto tab = [&](short modifiers) {
        PressKey(VK_TAB, modifiers);
        return GetFocus() == before->Handle() ? "the text box" : Selected();
    };
    // The check items are the stops. B is disabled, so Tab goes from A to C and then out, and
    // Shift+Tab takes the same way back.
    for (const char* expected : {"A", "C", "the text box"}) EXPECT_EQ(tab(0), expected);
    for (const char* expected : {"C", "A", "the text box"}) EXPECT_EQ(tab(kShiftKey), expected);
    PressKey(VK_DOWN);
    EXPECT_EQ(Selected(), "A");
}

TEST_F(Keyboard, AClickedRowTakesTheKeysFromAnotherControl) {
    TestControl other(Host(), L"Veyra2", kBeside);
    other.Add("Theirs", ListItemFullRow);
    other.GiveFocus();
    AddRows(3);
    Click(Row(1));
    EXPECT_THAT(Press(VK_DOWN), ElementsAre("Click 2"));
    EXPECT_THAT(other.Events(), IsEmpty());
}

TEST_F(Keyboard, AShortcutClicksOnceInEveryControlOfTheFormWhereverTheFocusIs) {
    TestControl other(Host(), L"Veyra2", kBeside);
    const auto box = Host().AddTextBox(L"Text1", kBeside.Offset(0, 220).TakeTop(20));
    AddRow("Bold", ToolCheck).Put("Shortcut", "shift + b");
    AddSubItem(other.Add("Format", MenuPopup), "Heavy").Put("Shortcut", "Shift+B");
    AddRow("&Open", ToolDefault);
    box->SetFocus();
    Settle();

    // The two spellings of the shortcut mean the same keys. The text box has the focus but must
    // not get the letter: after the plain B below it holds just "b".
    EXPECT_THAT(Press('B', kShiftKey), ElementsAre("Change Bold Checked", "Click Bold"));
    EXPECT_THAT(other.Events(), ElementsAre("Click Heavy"));
    PressKey('B');
    EXPECT_EQ(box->Text(), L"b");
    EXPECT_THAT(Press('O', kAltKey), ElementsAre("Click &Open"));
}

TEST_F(Keyboard, ShortcutsAndKeysNeedAnEnabledControlInTheForegroundForm) {
    AddRows(2);
    Row(2).Put("Shortcut", "F5");
    FocusOn(Row(1));
    {
        // The second form is in front until the end of this block, so the list must ignore the
        // keys although it had the focus before.
        const TestForm second({.client = Rect::At({400, 560}, {400, 300})});
        for (const int key : {VK_F5, VK_DOWN}) EXPECT_THAT(Press(key), IsEmpty());
    }
    Host().Show();
    GiveFocus();
    Put("Enabled", false);
    for (const int key : {VK_F5, VK_DOWN}) PressKey(key);
    EXPECT_EQ(Selected(), "1");
    Put("Enabled", true);
    EXPECT_THAT(Press(VK_F5), ElementsAre("Click 2"));
}

TEST_F(Keyboard, AShortcutHandlerMayRemoveTheControlsThatWouldBeAskedNext) {
    TestControl other(Host(), L"Veyra2", kBeside);
    other.Add("Theirs", ToolDefault).Put("Shortcut", "F5");
    AddRow("Mine", ToolDefault).Put("Shortcut", "F5");
    Settle();
    // The fixture's control is asked first. Its handler removes both controls while the key is
    // still being handled, so the other must not be asked any more.
    On("Click", [&](const Event&) {
        other.RemoveControl();
        RemoveControl();
    });
    EXPECT_THAT(Press(VK_F5), ElementsAre("Click Mine"));
    EXPECT_THAT(other.Events(), IsEmpty());
}

TEST_F(Keyboard, RegisteredMessagesDriveAListThatHasNoFocus) {
    AddRows(50);
    Row(1).Put("Selected", true);
    ForgetEvents();
    // The messages go to the host's window, with the key in WPARAM; 40 is VK_DOWN. One notch of
    // the wheel then scrolls three rows, from 1 to 4.
    SendMessageW(Host().Handle(), Messages().doKeyPressed, VK_DOWN, 0);
    EXPECT_THAT(EventsInFull({"Click", "KeyPress"}), ElementsAre("Click 2", "KeyPress 40"));
    SendMessageW(Host().Handle(), Messages().doMouseWheel, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    EXPECT_EQ(TopIndex(), 4);
}

TEST_F(Keyboard, OutsidersMayAskAboutLivingItemsOnly) {
    const auto ask = [&](WPARAM question, const void* address) {
        return SendMessageW(Host().Handle(), Messages().veyraItem, question, reinterpret_cast<LPARAM>(address));
    };
    // A bare address, which does not keep the item alive. After RemoveControl it must be looked up
    // among living items and not followed. The new control is there so that someone still answers.
    const void* const address = AddRow("Fixed height").Pointer();
    EXPECT_EQ(ask(1, address), 1);
    EXPECT_EQ(ask(2, address), 0);
    EXPECT_EQ(ask(3, address), 0);
    EXPECT_EQ(ask(1, Control().Pointer()), 0);
    RemoveControl();
    const TestControl other(Host(), L"Veyra2");
    other.Paint();
    EXPECT_EQ(ask(1, address), 0);
}

}  // namespace
}  // namespace veyra
