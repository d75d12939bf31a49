// Editing, lists and menus in containers that do not behave as the example form does.
#include "Popups.h"
#include "host/Screenshot.h"

namespace veyra {
namespace {

// Each value is one way for a container to differ. The fixture's parameter carries it, and
// FollowHabit receives it again as the subclass id. FollowHabit acts on five of the values: Usual
// passes through unchanged, and ChildWindow is brought about by the fixture, which puts the
// controls on a nested form.
enum class Habit {
    Usual,
    ChildWindow,
    TellsNothingOfTheFocus,
    TellsNotWhereTheFocusGoes,
    DeactivatesWhenTheFocusGoes,
    MakesNoHitTests,
    PaintsOverItsChildren,
};
// Looked up by a test's position in the testing::Values list, not by the value of the enumerator.
// The two lists must therefore keep the same order and length, or the tests run under the wrong
// names or read past the end.
constexpr const char* kHabitNames[] = {
    "Usual",
    "ChildWindow",
    "TellsNothingOfTheFocus",
    "TellsNotWhereTheFocusGoes",
    "DeactivatesWhenTheFocusGoes",
    "MakesNoHitTests",
    "PaintsOverItsChildren",
};

// Paints the whole form through one device context, windowless controls included. Call it from
// within FollowHabit: DefSubclassProc hands the message to the next handler of the subclass chain
// that is running at the time.
void PaintDirectly(Form& form) {
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(form.Handle(), &paint);
    DefSubclassProc(form.Handle(), WM_PAINT, 0, 0);  // Finds nothing to paint, but learns that the paint has come.
    FillRect(dc, &paint.rcPaint, GetSysColorBrush(COLOR_BTNFACE));
    for (const auto& control : form.Controls()) {
        // Objects without IViewObject are left out. The null bounds tell a windowless object that
        // is active in place to draw in the rectangle it already holds, so no position is worked
        // out here.
        const auto view = Query<IViewObject>(control->Object().Get());
        if (view) view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, nullptr, nullptr, nullptr, 0);
    }
    EndPaint(form.Handle(), &paint);
}

// Runs ahead of the form's own window procedure. The subclass id carries the habit and the
// reference data carries the form, so the form must outlive the subclass.
LRESULT CALLBACK FollowHabit(HWND window, UINT id, WPARAM wParam, LPARAM lParam, UINT_PTR habitId, DWORD_PTR form) {
    const auto habit = static_cast<Habit>(habitId);
    const bool ofFocus = id == WM_SETFOCUS || id == WM_KILLFOCUS;
    const bool ofMouse = id == WM_SETCURSOR || IsClientMouseMessage(id);
    if ((habit == Habit::TellsNothingOfTheFocus && ofFocus) || (habit == Habit::MakesNoHitTests && ofMouse)) {
        // Going straight to DefWindowProcW skips every handler behind this one, so the form cannot
        // pass the message on to its controls.
        return DefWindowProcW(window, id, wParam, lParam);
    }
    // wParam of these two messages names the other window, the one that gains or loses the focus.
    // With zero in its place, the form still learns of the change but cannot tell where the focus
    // went.
    if (habit == Habit::TellsNotWhereTheFocusGoes && ofFocus) return DefSubclassProc(window, id, 0, 0);
    if (habit == Habit::DeactivatesWhenTheFocusGoes && id == WM_KILLFOCUS) {
        // The control is deactivated in place of being told that the focus has gone. The message
        // ends here, since passing it on would give the form a chance to report the loss as well.
        if (const auto active = reinterpret_cast<Form*>(form)->ActiveControl()) active->Deactivate();
        return 0;
    }
    if (habit == Habit::PaintsOverItsChildren && id == WM_PAINT) {
        PaintDirectly(*reinterpret_cast<Form*>(form));
        return 0;
    }
    return DefSubclassProc(window, id, wParam, lParam);
}

class OtherContainer : public testing::TestWithParam<Habit> {
protected:
    OtherContainer() {
        const HWND window = m_Form.Handle();
        if (GetParam() == Habit::PaintsOverItsChildren) {
            // Without this style the form's painting is no longer clipped around its child
            // windows, so PaintDirectly can paint over an edit that is open there.
            SetWindowLongW(window, GWL_STYLE, GetWindowLongW(window, GWL_STYLE) & ~WS_CLIPCHILDREN);
        }
        SetWindowSubclass(window, FollowHabit, static_cast<UINT_PTR>(GetParam()), reinterpret_cast<DWORD_PTR>(&m_Form));
        m_Grid.MakePlain();
        m_Bar.MakePlain();
        m_Bar.Put("Orientation", orHorizontal);
        AddSubItem(m_File, "&New");
        AddSubItem(m_Help, "&About");
        // What the setup set going is finished and its grid events dropped, so a test that reads
        // the grid's events finds its own.
        Settle();
        m_Grid.ForgetEvents();
    }

    // The client edge puts the corner of the child window apart from the corner of its client
    // area, so a mix-up of the two shifts every position. The 560 by 400 client area holds
    // everything the fixture places, the widest being the bar, which ends at x = 500.
    static std::unique_ptr<TestForm> MakeChildOf(const Form& parent) {
        const WindowStyle child{WS_CHILD, WS_EX_CLIENTEDGE, parent.Handle(), L"VeyraForm"};
        return std::make_unique<TestForm>(FormOptions{.client = Rect::At({30, 40}, {560, 400}), .window = child});
    }
    void ClickValue(const Item& item) const { m_Grid.Click(Middle(LayoutOf(item).GetEditRect())); }

    // The members are built in this order and destroyed in reverse. m_Form refers into m_Child or
    // m_Top, and everything below it needs m_Form, so the forms must stay at the head of the list.
    // The child form also goes before its parent.
    const TestForm m_Top;
    const std::unique_ptr<TestForm> m_Child = GetParam() == Habit::ChildWindow ? MakeChildOf(m_Top.Host()) : nullptr;
    Form& m_Form = m_Child ? m_Child->Host() : m_Top.Host();
    TestControl m_Grid{m_Form, L"Grid"};
    const Ref<TextBox> m_Neighbour = m_Form.AddTextBox(L"Text1", Rect::At({300, 100}, {100, 20}));
    // It gets an empty rectangle because it has no place of its own: m_Notes names it in its
    // Value, and what is typed in that item ends up in this box.
    const Ref<TextBox> m_Hosted = m_Form.AddTextBox(L"Text2", {});
    TestControl m_Bar{m_Form, L"Bar", Rect::At({300, 16}, {200, 24})};

    // An OLE colour keeps red in its low byte, so 0x00FFFF is full red and full green: the yellow
    // that a test later reads as RGB(255, 255, 0).
    const Item m_Name = m_Grid.Add("Name", PropertyEdit).Put("ValueSelectedBackColor", 0x00FFFF);
    const Item m_City = m_Grid.Add("City", PropertyEdit);
    const Item m_Notes = m_Grid.Add("Notes", PropertyObject).Put("Value", "Text2");
    const Item m_Fruit = AddCombo(m_Grid, "Fruit", PropertyCombo, {"Apple", "Cherry", "Pear"});
    const Item m_File = m_Bar.Add("&File", ToolMenu);
    const Item m_Help = m_Bar.Add("&Help", ToolMenu);
};

TEST_P(OtherContainer, AGridIsFilledInByKeys) {
    ClickValue(m_Name);
    Type(L"Я");
    // The paint comes before the look at the pixel, so a container that paints over its children
    // has had its chance to cover the edit.
    m_Grid.Paint();
    EXPECT_EQ(PixelOf(FocusedEdit(), {50, 5}), RGB(255, 255, 0));
    // The first tab moves from Name to City, b is City's value, and the second tab moves on to
    // Notes, where the hosted text box takes the c.
    Type(L"\tb\t");
    LetTimersExpire();
    Type(L"c\t");
    for (const int key : {VK_F4, VK_DOWN, VK_RETURN}) PressKey(key);
    EXPECT_EQ(m_Name.Text("Value") + m_City.Text("Value") + Narrow(m_Hosted->Text()) + m_Fruit.Text("Value"),
              "ЯbcApple");
    // The item that is entered reports its Click before the one that is left reports AfterEdit.
    // The c raises no Change, since it goes into the text box and not into a value of the grid.
    EXPECT_THAT(TakeEvents(m_Grid), ElementsAre("BeforeEdit Name", "Click Name", "Change Name Value", "Click City",
                                                "AfterEdit Name", "BeforeEdit City", "Change City Value", "Click Notes",
                                                "AfterEdit City", "Click Fruit", "BeforeDropDown Fruit",
                                                "CustomDropDown Fruit", "Change Fruit Value", "AfterDropDown Fruit"));
}

TEST_P(OtherContainer, AnEditEndsWhenTheUserGoesElsewhereAndLeavesTheKeysAlone) {
    const auto otherForm = Make<Form>(FormOptions{.client = Rect::At({760, 60}, {100, 100})});
    ClickValue(m_Name);
    // One edit is ended by a click on a neighbour in the same form, the next by another form that
    // comes to the front. Neither may change a value: the letters ab belong to the neighbour.
    ClickAt(Middle(OnScreen(m_Neighbour->Handle())));
    Type(L"ab");
    EXPECT_EQ(m_Neighbour->Text(), L"ab");
    ClickValue(m_City);
    otherForm->Show();
    Settle();
    EXPECT_EQ(GetForegroundWindow(), otherForm->Handle());
    EXPECT_THAT(TakeEvents(m_Grid), ElementsAre("BeforeEdit Name", "Click Name", "AfterEdit Name", "BeforeEdit City",
                                                "Click City", "AfterEdit City"));
    // After the other form has been in front, a click must bring the edit back with the keys going
    // to it.
    ClickValue(m_City);
    Type(L"c");
    EXPECT_EQ(m_City.Text("Value"), "c");
}

TEST_P(OtherContainer, AListIsUsedByMouse) {
    m_Grid.Click(m_Fruit);
    // The item is clicked first and its button second, which is why Click Fruit is expected twice,
    // once on either side of the list's opening. The second of three rows is Cherry.
    m_Grid.Click(Middle(LayoutOf(m_Fruit).GetButtonRect()));
    ASSERT_TRUE(PopupBox());
    EXPECT_EQ(OnScreen(PopupBox()).TopLeft(), m_Grid.ToScreen(LayoutOf(m_Fruit).GetDropAnchorRect().BottomLeft()));
    ClickAt(ListRowPoint(2, 3));
    EXPECT_THAT(TakeEvents(m_Grid), ElementsAre("Click Fruit", "BeforeDropDown Fruit", "CustomDropDown Fruit",
                                                "Click Fruit", "Change Fruit Value", "AfterDropDown Fruit"));
    EXPECT_EQ(m_Fruit.Text("Value"), "Cherry");
}

TEST_P(OtherContainer, AnEditGoesOnAfterAWindowOfTheHostsHasDroppedDown) {
    const auto picker = Make<Form>(FormOptions{.window = {WS_POPUP, 0, nullptr, L"VeyraForm"}});
    // The handler offers a window of the host's own in place of a list. The item becomes a
    // PropertyComboEdit so that it has both an edit and something to drop down.
    m_Grid.On("CustomDropDown", [&](const Event& event) { event.Set(L"DropDownObject", picker->Object()); });
    m_Name.Put("ItemType", PropertyComboEdit);
    ClickValue(m_Name);
    PressKey(VK_F4);
    // The picker must keep the focus through a repaint of the grid, although an edit is under way
    // there.
    m_Grid.Paint();
    EXPECT_EQ(GetFocus(), picker->Handle());
    picker->Hide();
    // AfterDropDown is waited for, as it need not have come by the time Hide returns. The key
    // typed next must reach the edit again.
    ASSERT_TRUE(WaitUntil([&] { return m_Grid.Events({"AfterDropDown"}).size() == 1; }));
    Type(L"a");
    EXPECT_EQ(m_Name.Text("Value"), "a");
}

TEST_P(OtherContainer, TheMenuBarWorksInTheMiddleOfAnEdit) {
    ClickValue(m_Name);
    m_Grid.ForgetEvents();
    // The steps are laid down before the button is pressed, and each waits for the menu it names.
    // The mouse moves from File to Help with the menu open, the right arrow goes on from Help, the
    // last entry, round to File, and N picks New.
    When(MenuShows({"&New"}), [] { ReleaseButton(); });
    Then([&] { m_Bar.MoveMouse(m_Help); });
    When(MenuShows({"&About"}), [&] {
        EXPECT_EQ(OnScreen(MenuWindow()).TopLeft(), m_Bar.ToScreen(LayoutOf(m_Help).GetContentRect().BottomLeft()));
        PressKey(VK_RIGHT);
    });
    When(MenuShows({"&New"}), [] { PressKey('N'); });
    m_Bar.MoveMouse(m_File);
    PressButton();
    ASSERT_TRUE(FinishSteps());
    // Moving between menus raises BeforeDropDown for each one entered, but AfterDropDown comes
    // once, for the menu where it all ends.
    EXPECT_THAT(TakeEvents(m_Bar), ElementsAre("BeforeDropDown &File", "BeforeDropDown &Help", "BeforeDropDown &File",
                                               "Click &New", "AfterDropDown &File"));
    Type(L"a");
    // Change alone, without AfterEdit or a new BeforeEdit, shows that the same edit was open all
    // along.
    EXPECT_THAT(TakeEvents(m_Grid), ElementsAre("Change Name Value"));
}

// The five tests above run under each of the seven habits, which makes 35 runs.
INSTANTIATE_TEST_SUITE_P(, OtherContainer,
                         testing::Values(Habit::Usual, Habit::ChildWindow, Habit::TellsNothingOfTheFocus,
                                         Habit::TellsNotWhereTheFocusGoes, Habit::DeactivatesWhenTheFocusGoes,
                                         Habit::MakesNoHitTests, Habit::PaintsOverItsChildren),
                         [](const auto& info) { return kHabitNames[info.index]; });

// No extender, no names, no neighbours; it grants the focus or not, and says no more about it.
class BareSite final : public ClientSite {
public:
    BareSite(Form& form, IUnknown* control, bool grantsFocus)
        : ClientSite(form.Link(), control, TestControl::kBounds), m_GrantsFocus(grantsFocus) {}

    // Answers without moving the focus and without looking at whether it is asked for or given up.
    STDMETHODIMP SetFocus(BOOL) override { return m_GrantsFocus ? S_OK : E_NOTIMPL; }

private:
    bool m_GrantsFocus;
};

TEST(BareContainer, EditsListsAndMenusNeedNoExtender) {
    for (const bool grantsFocus : {true, false}) {
        SCOPED_TRACE(grantsFocus);
        const TestForm form;
        const auto neighbour = form.Host().AddTextBox(L"Text1", Rect::At({300, 100}, {100, 20}));
        const Client<_VeyraUI> control(CreateControl().Get());
        form.Host().Add(Make<BareSite>(form.Host(), control.Pointer(), grantsFocus), nullptr);
        const auto items = control.Object<_VeyraItems>("VeyraItems");
        const Item name = AddTo(items, "Name", Edit3D);
        const Item fruit = AddTo(items, "Fruit", Combo3D);
        AddSubItem(fruit, "Pear", ListItemFullRow);
        const Item view = AddTo(items, "View", ToolMenu);
        // This entry stays out of the menu at first. The menu shows "more" in its place, and
        // resting the mouse there brings up Grid.
        const Item grid = AddSubItem(view, "Grid", MenuCheck).Put("Visibility", viOnlyInExtendMode);
        // No TestControl wraps this control, so its position on the screen is worked out here and
        // added to each rectangle, which counts from the control's corner.
        const Point origin = ClientOnScreen(form.Host().Handle()).TopLeft() + TestControl::kBounds.TopLeft();

        ClickAt(origin + Middle(LayoutOf(name).GetEditRect()));
        Type(L"ab");
        EXPECT_EQ(name.Text("Value"), "ab");
        neighbour->SetFocus();
        Settle();
        // The neighbour's window must be the one EDIT left on the thread, so the control has put
        // away its own.
        EXPECT_THAT(ThreadWindows(L"EDIT"), ElementsAre(neighbour->Handle()));

        ClickAt(origin + Middle(LayoutOf(fruit).GetButtonRect()));
        ClickAt(ListRowPoint(1, 1));
        EXPECT_EQ(fruit.Text("Value"), "Pear");

        When(MenuShows({"more"}), [] { ReleaseButton(); });
        Then([] { MoveMouseTo(MenuEntryPoint(0)); });
        When(MenuShows({"Grid"}), [] { PressKey('G'); });
        MoveMouseTo(origin + Middle(LayoutOf(view).GetBodyRect()));
        PressButton();
        ASSERT_TRUE(FinishSteps());
        EXPECT_TRUE(grid.Flag("Checked"));
    }
}

}  // namespace
}  // namespace veyra
