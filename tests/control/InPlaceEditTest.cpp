#include "Popups.h"

namespace veyra {
namespace {

class Editing : public ControlTest {
protected:
    Editing() {
        MakePlain();
        Settle();
        ForgetEvents();
    }

    void Edit(const Item& item) {
        Settle();
        item.Put("Selected", true);
        Settle();
        ASSERT_TRUE(FocusedEdit());
        ForgetEvents();
    }
    static std::pair<int, int> Selection() {
        const auto range = static_cast<DWORD>(SendMessageW(FocusedEdit(), EM_GETSEL, 0, 0));
        return {LOWORD(range), HIWORD(range)};
    }
    static DWORD Style() { return GetWindowLongW(FocusedEdit(), GWL_STYLE); }
    Rect EditRectOf(const Item& item) const { return LayoutOf(item).GetEditRect().Offset(ToScreen({})); }

    const Ref<TextBox> m_Neighbour = Host().AddTextBox(L"Text1", Rect::At({300, 16}, {100, 20}));
    const Item m_Group = Add("Person", PropertyGroup);
    const Item m_Name = Add("Name", PropertyEdit);
    const Item m_Label = Add("Id", PropertyLabel);
    const Item m_City = Add("City", PropertyEdit).Put("Value", "Rome");
};

TEST_F(Editing, AGridIsFilledInWithTabAndTyping) {
    const Item secret = Add("Secret", PropertyPassword);
    On("BeforeEdit", [](const Event& event) { event.Set(L"SelLength", -1); });
    m_Neighbour->SetFocus();
    PressKey(VK_TAB);
    EXPECT_EQ(OnScreen(FocusedEdit()), EditRectOf(m_Name));
    Type(L"Яω\t東京\r#");
    EXPECT_EQ(OnScreen(FocusedEdit()), EditRectOf(secret));
    PressKey(VK_TAB);

    EXPECT_EQ(GetFocus(), m_Neighbour->Handle());
    EXPECT_THAT(ThreadWindows(L"EDIT"), ElementsAre(m_Neighbour->Handle()));
    EXPECT_EQ(m_Name.Text("Value") + m_City.Text("Value") + secret.Text("Value"), "Яω東京#");
    EXPECT_THAT(
        TakeEvents(*this),
        ElementsAre("Click Name", "BeforeEdit Name", "Change Name Value", "Change Name Value", "Click City",
                    "AfterEdit Name", "BeforeEdit City", "Change City Value", "Change City Value", "Click Secret",
                    "AfterEdit City", "BeforeEdit Secret", "Change Secret Value", "AfterEdit Secret"));
}

TEST_F(Editing, WhatIsTypedAheadOfATabGoesToTheNextRow) {
    Edit(m_Name);
    Then([] { Type(L"ab\tcd"); });
    ASSERT_TRUE(FinishSteps());
    EXPECT_EQ(m_Name.Text("Value"), "ab");
    EXPECT_EQ(m_City.Text("Value"), "cdRome");
}

TEST_F(Editing, AClickOnTheValuePutsTheCaretUnderTheMouse) {
    Click(Middle(LayoutOf(m_City).GetEditRect().TakeRight(10)));
    EXPECT_EQ(Selection(), std::pair(4, 4));
    Type(L"o");
    EXPECT_EQ(m_City.Text("Value"), "Romeo");
    EXPECT_THAT(Events(), ElementsAre("BeforeEdit City", "MouseDown", "Click City", "MouseUp", "KeyDown", "KeyPress",
                                      "Change City Value", "KeyUp"));
}

TEST_F(Editing, AClickOnARowsNameLetsTheUserTypeEachTime) {
    for (const Item& row : {m_Name, m_City, m_Name}) {
        Click(Middle(LayoutOf(row).GetContentRect().TakeLeft(60)));
        Type(L"x");
    }
    EXPECT_EQ(m_Name.Text("Value"), "xx");
    EXPECT_EQ(m_City.Text("Value"), "xRome");
}

TEST_F(Editing, EachKindGetsItsStyleAlsoInTheMiddleOfAnEdit) {
    constexpr DWORD kOfInterest = ES_PASSWORD | ES_MULTILINE | ES_RIGHT | ES_CENTER | ES_READONLY | WS_BORDER;
    const std::pair<int, DWORD> kinds[] = {
        {PropertyPassword, ES_PASSWORD},   {PropertyEdit, 0},  {PropertyRightAlign, ES_RIGHT},
        {PropertyMultiLine, ES_MULTILINE}, {ListItemEdit, 0U}, {EditPassword3D, ES_PASSWORD},
    };
    Edit(m_City);
    for (const auto& [kind, style] : kinds) {
        m_City.Put("ItemType", kind);
        Settle();
        EXPECT_EQ(TextOf(FocusedEdit()), "Rome") << kind;
        EXPECT_EQ(Style() & kOfInterest, style) << kind;
    }
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(Editing, EachChangeOfBoldMakesANewEditWithTheFontOfTheFirst) {
    On("BeforeEdit", [](const Event& event) { event.Set(L"SelLength", -1); });
    Edit(m_City);
    const auto font = SendMessageW(FocusedEdit(), WM_GETFONT, 0, 0);
    for (const bool bold : {true, false}) {
        const HWND before = FocusedEdit();
        m_City.Put("Bold", bold);
        Settle();
        EXPECT_NE(FocusedEdit(), before) << bold;
        EXPECT_EQ(TextOf(FocusedEdit()), "Rome") << bold;
        EXPECT_EQ(Selection(), std::pair(0, 0)) << bold;
        EXPECT_EQ(SendMessageW(FocusedEdit(), WM_GETFONT, 0, 0), font) << bold;
    }
    EXPECT_THAT(TakeEvents(*this), IsEmpty());
}

TEST_F(Editing, TheHostSelectsLimitsAndLocks) {
    On("BeforeEdit", [](const Event& event) {
        event.Set(L"SelStart", 1);
        event.Set(L"SelLength", 2);
        event.Set(L"MaxLength", 5);
    });
    Edit(m_City);
    EXPECT_EQ(Selection(), std::pair(1, 3));
    Type(L"12345");
    EXPECT_EQ(m_City.Text("Value"), "R123e");

    On("BeforeEdit", [](const Event& event) { event.Set(L"Locked", true); });
    m_Name.Put("ValueSelectedBackColor", 0x00FFFF);
    Edit(m_Name);
    Type(L"no");
    EXPECT_THAT(TakeEvents(*this), IsEmpty());
    EXPECT_EQ(PixelOf(FocusedEdit(), {50, 5}), RGB(255, 255, 0));
}

TEST_F(Editing, AMultiLineEditKeepsTheArrowsUpToItsLastLine) {
    m_Name.Put("ItemType", PropertyMultiLine).Put("Height", 48).Put("Value", "one\r\ntwo");
    Edit(m_Name);
    PressKey(VK_DOWN);
    Type(L"2");
    EXPECT_EQ(m_Name.Text("Value"), "one\r\n2two");
    PressKey(VK_DOWN);
    EXPECT_THAT(TakeEvents(*this), ElementsAre("Change Name Value", "Click Id", "AfterEdit Name"));
}

TEST_F(Editing, TheHostMayReplaceAndSwallowKeysAndWriteTheValue) {
    On("KeyPress", [](const Event& event) {
        const int key = event.Get(L"KeyAscii").ToLong();
        event.Set(L"KeyAscii", key == 'a' ? 'A' : 0);
    });
    Edit(m_Name);
    Type(L"aba");
    PressKey(VK_ESCAPE);
    EXPECT_EQ(m_Name.Text("Value"), "AA");
    m_Name.Put("Value", "Ζωή");
    Settle();
    EXPECT_EQ(TextOf(FocusedEdit()), "Ζωή");
    EXPECT_THAT(TakeEvents(*this), ElementsAre("Change Name Value", "Change Name Value", "Change Name Value"));
}

TEST_F(Editing, CancelRestoresTheValueOfTheItemThatWasEdited) {
    On("AfterEdit", [&](const Event& event) {
        event.Set(L"Cancel", true);
        m_Neighbour->SetFocus();
    });
    Edit(m_City);
    RootItems().Call("Remove", {2});
    Add("Late", PropertyEdit).Put("Value", "mine").Put("Selected", true);
    ForgetEvents();
    // No paint has told the edit yet that it is over.
    SendMessageW(FocusedEdit(), WM_CHAR, 'x', 0);
    EXPECT_EQ(m_City.Text("Value"), "xRome");
    Settle();
    EXPECT_EQ(m_City.Text("Value"), "Rome");
    EXPECT_EQ(SelectedItem().Text("Value"), "mine");
    EXPECT_EQ(GetFocus(), m_Neighbour->Handle());
    EXPECT_THAT(TakeEvents(*this), ElementsAre("Change City Value", "AfterEdit City", "Change City Value"));
}

TEST_F(Editing, CancelPutsBackTheValueFromBeforeTheEdit) {
    bool first = true;
    On("BeforeEdit", [&](const Event&) {
        if (std::exchange(first, false)) m_City.Put("Value", "Paris");
    });
    On("AfterEdit", [](const Event& event) { event.Set(L"Cancel", true); });
    Edit(m_City);
    EXPECT_EQ(TextOf(FocusedEdit()), "Paris");
    Type(L"x");
    PressKey(VK_ESCAPE);
    EXPECT_EQ(m_City.Text("Value"), "Rome");
}

TEST_F(Editing, TheHostMaySendTheUserBackToTheRow) {
    Edit(m_Name);
    On("AfterEdit", [&](const Event&) { m_Name.Put("Selected", true); });
    Type(L"\tx");
    EXPECT_THAT(TakeEvents(*this),
                ElementsAre("Click City", "AfterEdit Name", "Click Name", "BeforeEdit Name", "Change Name Value"));
}

TEST_F(Editing, EscapeEndsTheEditAndEnterReturnsToIt) {
    Edit(m_City);
    PressKey(VK_ESCAPE);
    EXPECT_EQ(GetFocus(), Host().Handle());
    PressKey(VK_RETURN);
    EXPECT_TRUE(FocusedEdit());
    EXPECT_THAT(Events({"KeyPress", "BeforeEdit", "AfterEdit"}),
                ElementsAre("KeyPress", "AfterEdit City", "BeforeEdit City", "KeyPress"));
}

TEST_F(Editing, TheEditFollowsItsRowAndEndsWhenThatLeavesThePage) {
    for (int row = 0; row < 30; ++row) Add("Filler", PropertyLabel);
    Edit(m_City);
    const Rect before = OnScreen(FocusedEdit());
    Put("TopIndex", 3);
    Settle();
    EXPECT_EQ(OnScreen(FocusedEdit()), EditRectOf(m_City));
    EXPECT_LT(OnScreen(FocusedEdit()).top, before.top);
    MoveMouse(Point{40, 150});
    TurnWheel(-1);
    EXPECT_THAT(TakeEvents(*this), ElementsAre("Scroll", "Scroll", "AfterEdit City"));
    EXPECT_FALSE(FocusedEdit());
}

TEST_F(Editing, TheHostMayForbidTheContextMenu) {
    On("BeforeContextMenu", [](const Event& event) { event.Set(L"Cancel", true); });
    Edit(m_City);
    const Point point = Middle(LayoutOf(m_City).GetEditRect());
    Click(point, kRightButton);
    EXPECT_THAT(EventsInFull({"BeforeContextMenu"}), ElementsAre("BeforeContextMenu City " + std::to_string(point.x) +
                                                                 " " + std::to_string(point.y) + " False"));
}

TEST_F(Editing, TheKeysOfTheContextMenuAreItsOwn) {
    Edit(m_Name);
    When(IsMenuOpen, [] { PressKey(VK_DOWN); });
    Then([] { PressKey(VK_ESCAPE); });
    When(IsMenuClosed, [] {});
    Click(Middle(LayoutOf(m_Name).GetEditRect()), kRightButton);
    ASSERT_TRUE(FinishSteps());
    EXPECT_THAT(TakeEvents(*this), ElementsAre("BeforeContextMenu Name"));
    PressKey(VK_DOWN);
    EXPECT_EQ(SelectedItem(), m_Label);
}

TEST_F(Editing, AnyHandlerMayRemoveTheControl) {
    for (const char* event : {"BeforeEdit", "KeyDown", "KeyPress", "Change", "AfterEdit"}) {
        TestControl doomed(Host(), L"Doomed", Rect::At({300, 100}, {200, 60}));
        const Point value = Middle(LayoutOf(doomed.Add("Row", PropertyEdit)).GetEditRect());
        doomed.On(event, [&](const Event&) { doomed.RemoveControl(); });
        doomed.Click(value);
        Type(L"a");
        PressKey(VK_ESCAPE);
        EXPECT_FALSE(doomed.Control()) << event;
        EXPECT_THAT(ThreadWindows(L"EDIT"), ElementsAre(m_Neighbour->Handle())) << event;
    }
}

TEST_F(Editing, AHundredEditsLeaveNothingBehind) {
    ExpectNothingLeftBy([&] {
        Edit(m_City);
        m_Neighbour->SetFocus();
        EXPECT_THAT(Events(), ElementsAre("AfterEdit City"));
    });
}

}  // namespace
}  // namespace veyra
