/*
 * Drives the drop-down lists of combo items with mouse and keys and reads the result from windows,
 * pixels and events. The fixture's control holds a combo with three fruits. A test opens a list by
 * ClickButton or OpenByKey, finds its window through PopupBox, acts on it in screen coordinates
 * and compares the events. An opened list raises BeforeDropDown and CustomDropDown, then Change if
 * a value was taken, and AfterDropDown when it closes. The second fixture answers CustomDropDown
 * with a window of the host, which then takes the place of the built-in list.
 */
#include "Popups.h"
#include "platform/Environment.h"
#include "runtime/Pictures.h"
#include "runtime/Screen.h"

namespace veyra {
namespace {

const Lines kFruit{"Apple", "Cherry", "Pear"};

class DropDown : public ControlTest {
protected:
    DropDown() {
        MakePlain();
        Settle();
    }

    // Aims at the middle of the last 12 pixels of the button area, 6 from its right edge.
    void ClickButton(const Item& item) const { Click(Middle(LayoutOf(item).GetButtonRect().TakeRight(12))); }
    void OpenByKey(const Item& item) {
        GiveFocus();
        item.Put("Selected", true);
        Settle();
        // Selecting the item raises events of its own. They are dropped so that a test's list
        // begins with what F4 causes.
        ForgetEvents();
        PressKey(VK_F4);
    }
    // The layout is relative to the control, so the rectangle is moved by the screen position of
    // the control's origin.
    Rect AnchorOf(const Item& item) const { return LayoutOf(item).GetDropAnchorRect().Offset(ToScreen({})); }
    // The row of the list that is painted as selected, or 0.
    static int SelectedRow(int rowsInView) {
        // Looks for the highlight colour at one point of each row in view. The result is a place
        // in the view, not the number of the entry: in a scrolled list, row 1 may be entry 10.
        for (int row = 1; row <= rowsInView; ++row) {
            const Point point = ListRowPoint(row, rowsInView) - OnScreen(PopupBox()).TopLeft();
            if (PixelOf(PopupBox(), point) == RgbOf(kHighlight)) return row;
        }
        return 0;
    }
    // The texts are the numbers 1 to count, so a chosen value tells its own position.
    Item AddNumbers(int count) const {
        Lines entries;
        for (int number = 1; number <= count; ++number) entries.push_back(std::to_string(number));
        return AddCombo(*this, "Number", ComboFlat, entries);
    }

    // A member is initialised before the constructor's body runs, so MakePlain and Settle already
    // find the combo in place.
    const Item m_Combo = AddCombo(*this, "Fruit", Combo3D, kFruit);
};

TEST_F(DropDown, AnEntryIsChosenByMouse) {
    ClickButton(m_Combo);
    ASSERT_TRUE(PopupBox());
    // The list opens before MouseDown is raised, so a handler of that event already finds it open.
    EXPECT_THAT(Events(),
                ElementsAre("BeforeDropDown Fruit", "CustomDropDown Fruit", "MouseDown", "Click Fruit", "MouseUp"));
    EXPECT_EQ(OnScreen(PopupBox()).TopLeft(), AnchorOf(m_Combo).BottomLeft());
    EXPECT_EQ(OnScreen(PopupBox()).Width(), AnchorOf(m_Combo).Width());
    EXPECT_EQ(PixelOf(PopupBox(), {0, 0}), RgbOf(kButtonText));
    // The combo has no value yet, so no row is marked until the mouse moves over one.
    EXPECT_EQ(SelectedRow(3), 0);

    ForgetEvents();
    MoveMouseTo(ListRowPoint(2, 3));
    EXPECT_EQ(SelectedRow(3), 2);
    ClickAt(ListRowPoint(3, 3));
    EXPECT_THAT(Events(), ElementsAre("Change Fruit Value", "AfterDropDown Fruit"));
    EXPECT_EQ(m_Combo.Text("Value"), "Pear");
    EXPECT_FALSE(PopupBox());
    // The host's form must be the active window once the list has closed.
    EXPECT_EQ(GetForegroundWindow(), Host().Handle());
}

TEST_F(DropDown, AnEntryIsChosenByF4DownAndEnter) {
    m_Combo.Put("Value", "Apple");
    OpenByKey(m_Combo);
    EXPECT_EQ(SelectedRow(3), 1);
    PressKey(VK_DOWN);
    EXPECT_EQ(SelectedRow(3), 2);
    PressKey(VK_RETURN);
    EXPECT_THAT(TakeEvents(*this), ElementsAre("BeforeDropDown Fruit", "CustomDropDown Fruit", "Change Fruit Value",
                                               "AfterDropDown Fruit"));
    EXPECT_EQ(m_Combo.Text("Value"), "Cherry");
    EXPECT_FALSE(PopupBox());
}

TEST_F(DropDown, EscapeKeepsTheEntryThatALetterHasSelected) {
    m_Combo.Put("Value", "Apple");
    OpenByKey(m_Combo);
    // The letter sets the value at once. Escape only closes the list and does not take the choice
    // back.
    PressKey('P');
    ASSERT_TRUE(PopupBox());
    PressKey(VK_ESCAPE);
    EXPECT_FALSE(PopupBox());
    EXPECT_EQ(m_Combo.Text("Value"), "Pear");
}

TEST_F(DropDown, AnEditableComboTakesTheEntryIntoItsEditAndGoesOn) {
    const Item editable = AddCombo(*this, "Other", ComboEdit3D, kFruit);
    OpenByKey(editable);
    ClickAt(ListRowPoint(2, 3));
    EXPECT_EQ(TextOf(FocusedEdit()), "Cherry");
    // End puts the caret behind the text, so that the typed character is appended to it.
    PressKey(VK_END);
    Type(L"!");
    EXPECT_EQ(editable.Text("Value"), "Cherry!");
    // There are two changes: one for the chosen entry, and one for the character typed after the
    // list had closed.
    EXPECT_THAT(TakeEvents(*this), ElementsAre("BeforeDropDown Other", "CustomDropDown Other", "Change Other Value",
                                               "AfterDropDown Other", "Change Other Value"));
}

TEST_F(DropDown, EachWayOfLeavingClosesTheListOnce) {
    const auto textBox = Host().AddTextBox(L"Text1", Rect::At({300, 16}, {100, 20}));
    const auto otherForm = Make<Form>(FormOptions{.client = Rect::At({760, 60}, {100, 100})});
    // Hiding the control has to stay last, because the loop shows the form again but not the
    // control.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"F4", [] { PressKey(VK_F4); }},
        {"Alt+Up", [] { PressKey(VK_UP, kAltKey); }},
        {"its button", [&] { ClickButton(m_Combo); }},
        {"the right button",
         [&] {
             Click(Point{5, 150}, kRightButton);
         }},
        {"a click beside the control",
         [&] {
             Click(Point{300, 300});
         }},
        {"another control", [&] { textBox->SetFocus(); }},
        {"the request", [&] { SendMessageW(Host().Handle(), Messages().hideCombo, 0, 0); }},
        {"a move of the form", [&] { Host().Move(Host().Bounds().Offset(3, 0)); }},
        {"another form", [&] { otherForm->Show(); }},
        {"hiding the control", [&] { Extender().SetVisible(false); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        Host().Show();
        OpenByKey(m_Combo);
        ASSERT_TRUE(PopupBox());
        leave();
        // Some of these ways may close the list only after further messages, so the test waits
        // instead of looking at once.
        EXPECT_TRUE(WaitUntil([] { return !PopupBox(); }));
        // Leaving is not choosing, so no Change may appear. A list closed twice over would show as
        // a second AfterDropDown.
        EXPECT_THAT(Events({"BeforeDropDown", "AfterDropDown", "Change"}),
                    ElementsAre("BeforeDropDown Fruit", "AfterDropDown Fruit"));
    }
}

TEST_F(DropDown, ALongListShowsEightRowsFromItsValueAndScrollsWithTheWheel) {
    const Item numbers = AddNumbers(30).Put("Value", "10");
    OpenByKey(numbers);
    // The list opens with its value on top, so 10 to 17 are in view.
    EXPECT_EQ(SelectedRow(8), 1);
    MoveMouse(numbers);
    // The pointer is over the item and not the list, yet the list scrolls. One notch moves it
    // three rows to 13 to 20, so row 8 is 20.
    TurnWheel(-1);
    ClickAt(ListRowPoint(8, 8));
    EXPECT_EQ(numbers.Text("Value"), "20");

    numbers.Put("Value", "30");
    OpenByKey(numbers);
    // The last entry cannot come to the top without leaving empty rows, so the view stops at 23 to
    // 30 and the value is in row 8.
    EXPECT_EQ(SelectedRow(8), 8);
    // The top right corner is the scroll bar's upper arrow. One click moves the view to 22 to 29,
    // so row 1 is 22.
    ClickAt(Middle(OnScreen(PopupBox()).TakeRight(16).TakeTop(16)));
    ClickAt(ListRowPoint(1, 8));
    EXPECT_EQ(numbers.Text("Value"), "22");
}

TEST_F(DropDown, TheListFitsItsEntriesAndTheScreen) {
    const Item combo = Add("Sized", ComboFlat);
    AddSubItem(combo, std::string(200, 'w'), ListItemFullRow).Put("Height", 40);
    AddSubItem(combo, "Hidden", ListItemFullRow).Put("Visibility", viHide);
    AddSubItem(combo, "Low", ListItemFullRow).Put("Height", 30);
    const Rect form = Host().Bounds();
    // Leaves only 20 pixels between the combo and the lower edge of the screen, so the list has to
    // open upwards.
    Host().Move(form.Offset(0, ScreenHeight() - 20 - AnchorOf(combo).bottom));
    OpenByKey(combo);
    const Rect anchor = AnchorOf(combo);
    // The height is 40 + 30 for the two visible entries and 2 for the border, 72 in all; the
    // hidden entry takes no room. The long text would need more width, but the list stops at twice
    // that of its anchor.
    EXPECT_EQ(OnScreen(PopupBox()), Rect::At({anchor.left, anchor.top - 72}, {2 * anchor.Width(), 72}));
    EXPECT_EQ(PixelOf(PopupBox(), {0, 0}), RgbOf(kButtonShadow));
}

TEST_F(DropDown, TheEntriesShowTheOwnersImages) {
    constexpr COLORREF kGreen = RGB(0, 255, 0);
    // 16 by 16 makes 256 pixels. Green is the middle byte, so the number means the same colour
    // whichever end red is on.
    const auto picture = Pixels{{16, 16}, std::vector<std::uint32_t>(256, kGreen), {}}.ToPicture();
    Control().Object("ListImages").Call("Add", {0, L"green", picture.Get()});
    const Item combo = Add("Colour", ComboFlat);
    AddSubItem(combo, "Green", ListItemDefault).Put("Image", "green");
    OpenByKey(combo);
    // The list is a window of its own, yet it must find the key "green" among the images of the
    // control that the combo belongs to.
    EXPECT_EQ(PixelOf(PopupBox(), {10, 9}), kGreen);
}

TEST_F(DropDown, ACancelledListAndAnObjectWithoutAWindowOpenNothing) {
    On("BeforeDropDown", [](const Event& event) { event.Set(L"Cancel", true); });
    OpenByKey(m_Combo);
    // A cancelled list does not get as far as CustomDropDown, nor does it raise AfterDropDown.
    EXPECT_THAT(TakeEvents(*this), ElementsAre("BeforeDropDown Fruit"));

    On("BeforeDropDown", {});
    // An item is an object without a window, so there is nothing to show. The built-in list does
    // not step in for it either.
    On("CustomDropDown", [&](const Event& event) { event.Set(L"DropDownObject", m_Combo); });
    PressKey(VK_F4);
    EXPECT_THAT(TakeEvents(*this), ElementsAre("BeforeDropDown Fruit", "CustomDropDown Fruit"));
    EXPECT_FALSE(PopupBox());
}

TEST_F(DropDown, ABrowseButtonRaisesBrowseAndNothingDrops) {
    const Item path = Add("Path", PropertyBrowse);
    OpenByKey(path);
    EXPECT_THAT(TakeEvents(*this), ElementsAre("Browse Path"));
    ClickButton(path);
    // The button reacts on the press, so Browse comes before MouseDown, just as a list opens
    // before it.
    EXPECT_THAT(Events(), ElementsAre("Browse Path", "MouseDown", "Click Path", "MouseUp"));
    EXPECT_FALSE(PopupBox());
}

TEST_F(DropDown, TheChangeHandlerMayRemoveTheControl) {
    // The control goes away inside an event that its own open list has caused, so the code after
    // the event must not rely on either of them.
    On("Change", [&](const Event&) { RemoveControl(); });
    OpenByKey(m_Combo);
    ClickAt(ListRowPoint(1, 3));
    EXPECT_THAT(ThreadWindows(L"VeyraPictureBox"), IsEmpty());
}

// Else it would outlive a container that lets go of the control without closing it.
TEST_F(DropDown, AnOpenListHoldsNoReferenceToItsControl) {
    const auto references = [&] {
        Control().Pointer()->AddRef();
        // Release returns the count that remains, so the pair reads it without changing it.
        return Control().Pointer()->Release();
    };
    const ULONG before = references();
    OpenByKey(m_Combo);
    ASSERT_TRUE(PopupBox());
    EXPECT_EQ(references(), before);
}

TEST_F(DropDown, AHundredListsLeaveNothingBehind) {
    ExpectNothingLeftBy([&] {
        OpenByKey(m_Combo);
        ClickAt(ListRowPoint(1, 3));
        // OpenByKey forgets earlier events, so the single AfterDropDown belongs to this run and
        // shows that its list was really closed.
        EXPECT_THAT(Events({"AfterDropDown"}), ElementsAre("AfterDropDown Fruit"));
    });
}

// Here the host supplies a form of its own for each drop-down. The inherited combo and helpers are
// used as they are.
class CustomDropDown : public DropDown {
protected:
    CustomDropDown() {
        m_Picker->OnClose([this] { ++m_Closings; });
        Offer(m_Picker->Object());
    }
    ~CustomDropDown() override { m_Picker->Unload(); }

    // The handler keeps a bare pointer and no reference, so the object must live for as long as
    // lists are opened. A later call replaces the object offered before.
    void Offer(IDispatch* object) {
        On("CustomDropDown", [=](const Event& event) { event.Set(L"DropDownObject", object); });
    }
    bool IsPickerShown() const { return IsWindowVisible(m_Picker->Handle()); }

    const Ref<Form> m_Picker = Make<Form>(
        FormOptions{.client = Rect::At({800, 600}, {120, 80}), .window = {WS_POPUP, 0, nullptr, L"VeyraForm"}});
    int m_Closings = 0;
};

TEST_F(CustomDropDown, TheHostsWindowShowsUnderTheItemAndTakesTheKeysUntilItIsLeft) {
    const auto text = m_Picker->AddTextBox(L"Text1", Rect::At({}, {100, 20}));
    // The window can be left from within, by hiding itself, or from outside, by a click elsewhere.
    const std::function<void()> ways[] = {[&] { m_Picker->Hide(); }, [&] { Click(Point{300, 300}); }};
    for (const auto& leave : ways) {
        ClickButton(m_Combo);
        ASSERT_TRUE(IsPickerShown());
        // The form is moved under the combo but keeps its own size of 120 by 80, unlike the
        // built-in list, which takes its width from the anchor.
        EXPECT_EQ(m_Picker->Bounds(), Rect::At(AnchorOf(m_Combo).BottomLeft(), {120, 80}));
        // The point lies inside the text box of 100 by 20, which so gets the focus and the letter.
        ClickAt(m_Picker->Bounds().TopLeft() + Point{90, 10});
        Type(L"p");
        EXPECT_THAT(TakeEvents(*this), ElementsAre("BeforeDropDown Fruit", "CustomDropDown Fruit", "Click Fruit"));

        leave();
        EXPECT_TRUE(WaitUntil([&] { return !Events().empty(); }));
        EXPECT_THAT(TakeEvents(*this), ElementsAre("AfterDropDown Fruit"));
        EXPECT_FALSE(IsPickerShown());
    }
    // One letter from each of the two rounds: the form and its text survive being closed and are
    // used again.
    EXPECT_EQ(text->Text(), L"pp");
    EXPECT_EQ(m_Closings, 2);
}

TEST_F(CustomDropDown, AWindowThatStaysHiddenIsMovedAndShownModally) {
    // A child of the hidden picker cannot become visible, whatever is done to the child itself.
    // That leads to the other way of showing, by the object's own methods.
    const auto child = Make<PictureBox>(WindowStyle{WS_CHILD, 0, m_Picker->Handle()});
    const auto form = Make<ScriptObject>();
    std::vector<int> arguments;
    const auto record = [&](const std::vector<Variant>& values) {
        for (const Variant& value : values) arguments.push_back(value.ToLong());
    };
    // The control learns the window from this variable, as it would from a form's property of that
    // name.
    form->AddVariable(L"hWnd", HandleToLong(child->Handle()));
    form->AddMethod(L"Move", record);
    form->AddMethod(L"Show", record);
    Offer(form.Get());
    OpenByKey(m_Combo);
    EXPECT_TRUE(WaitUntil([&] { return !Events({"AfterDropDown"}).empty(); }));
    const Point corner = AnchorOf(m_Combo).BottomLeft();
    // Move comes first, with the corner in twips, and then Show with 1, the value for a modal
    // form. Show returns at once here, so AfterDropDown follows without anybody closing a window.
    EXPECT_THAT(arguments, ElementsAre(corner.x * TwipsPerPixelX(), corner.y * TwipsPerPixelY(), 1));
    EXPECT_THAT(TakeEvents(*this), ElementsAre("BeforeDropDown Fruit", "CustomDropDown Fruit", "AfterDropDown Fruit"));
}

TEST_F(CustomDropDown, ItsItemMayBeGoneWhenItCloses) {
    OpenByKey(AddCombo(*this, "Doomed", ComboFlat, {}));
    ASSERT_TRUE(IsPickerShown());
    // Removes the item while its window is still open. AfterDropDown must nevertheless name it, so
    // the open drop-down has to keep the item alive.
    RootItems().Call("Clear");
    m_Picker->Unload();
    EXPECT_TRUE(WaitUntil([&] { return !Events({"AfterDropDown"}).empty(); }));
    EXPECT_THAT(TakeEvents(*this),
                ElementsAre("BeforeDropDown Doomed", "CustomDropDown Doomed", "AfterDropDown Doomed"));
}

}  // namespace
}  // namespace veyra
