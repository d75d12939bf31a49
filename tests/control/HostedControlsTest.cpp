#include "Popups.h"

namespace veyra {
namespace {

class Hosting : public ControlTest {
protected:
    Hosting() : ControlTest({.scaleMode = ScaleMode::Twips}) { MakePlain(); }

    Ref<TextBox> AddBox(const ControlName& name) const { return Host().AddTextBox(name, kAside); }
    Item AddHost(std::string_view caption, std::string_view name) const {
        return Add(caption, PropertyObject).Put("Value", name);
    }
    // In pixels of the form.
    Rect ValueAreaOf(const Item& item) const {
        const Rect row = LayoutOf(item).GetContentRect();
        return Rect{kBounds.Width() / 2, row.top, row.right, row.bottom}.Offset(kBounds.TopLeft());
    }
    bool IsIn(const Ref<TextBox>& box, const Item& item) const {
        const Rect area = ValueAreaOf(item).Inset(-16, 0);
        return box->IsVisible() && box->Bounds().Width() > 80 && area.Intersect(box->Bounds()) == box->Bounds();
    }
    static bool IsParked(const Ref<TextBox>& box) {
        Settle();
        return !box->IsVisible() && box->Bounds() == Rect{};
    }
    bool WaitForSelection(const Item& item) const {
        return WaitUntil([&] { return SelectedItem() == item; });
    }

    static constexpr Rect kAside = Rect::At({400, 300}, {50, 20});
};

TEST_F(Hosting, ATextBoxFollowsItsRowAsTheListScrolls) {
    const auto box = AddBox(L"Text1");
    box->SetText(L"hosted");
    for (int row = 0; row < 4; ++row) Add("Above", PropertyLabel);
    const Item row = AddHost("Row", "text1");
    for (int below = 0; below < 30; ++below) Add("Below", PropertyLabel);
    GiveFocus();
    EXPECT_TRUE(IsIn(box, row));
    const Rect before = box->Bounds();

    MoveMouse(Point{40, 150});
    TurnWheel(-1);
    EXPECT_EQ(box->Bounds(), before.Offset(0, -3 * LayoutOf(row).GetCellRect().Height()));
    TurnWheel(-1);
    EXPECT_TRUE(IsParked(box));
    TurnWheel(2);
    EXPECT_EQ(box->Bounds(), before);
    EXPECT_TRUE(IsWindowVisible(box->Handle()));
}

TEST_F(Hosting, ANameFindsItsElementOfAnArrayAndNothingElse) {
    const auto first = AddBox({L"Field", 1});
    const auto second = AddBox({L"Field", 2});
    const auto single = AddBox(L"Single");
    const Item row = AddHost("Row", "FIELD(2)");
    for (const char* name : {"Field(3)", "Single(1)", "Nobody", "("}) AddHost("Empty", name);
    EXPECT_TRUE(IsIn(second, row));
    EXPECT_EQ(first->Bounds(), kAside);
    EXPECT_EQ(single->Bounds(), kAside);
}

TEST_F(Hosting, AControlStaysWhileOneOfItsItemsShows) {
    const auto box = AddBox(L"Text1");
    const Item upper = AddHost("Upper", "Text1");
    const Item lower = AddHost("Lower", "Text1");
    lower.Put("Visibility", viHide);
    EXPECT_TRUE(IsIn(box, upper));
    upper.Put("Visibility", viHide);
    EXPECT_TRUE(IsParked(box));
    lower.Put("Visibility", viVisible);
    EXPECT_TRUE(IsIn(box, lower));
}

TEST_F(Hosting, TheSelectionFollowsTheFocusInAndOut) {
    const auto first = AddBox({L"Field", 0});
    const auto second = AddBox({L"Field", 1});
    const auto unrelated = AddBox(L"Other");
    const Item upper = AddHost("Upper", "Field(0)");
    const Item lower = AddHost("Lower", "Field(1)");
    GiveFocus();
    ForgetEvents();

    ClickAt(Middle(OnScreen(second->Handle())));
    ASSERT_TRUE(WaitForSelection(lower));
    Type(L"up");
    EXPECT_EQ(second->Text(), L"up");
    PressKey(VK_UP);
    EXPECT_EQ(GetFocus(), first->Handle());
    LetTimersExpire();
    ClickAt(Middle(OnScreen(unrelated->Handle())));
    EXPECT_TRUE(WaitForSelection({}));
    EXPECT_THAT(Events(), ElementsAre("Click Lower", "Click Upper"));
}

TEST_F(Hosting, AControlThatTheFormHasDroppedIsLeftAlone) {
    const auto box = AddBox(L"Text1");
    const Item row = AddHost("Row", "Text1");
    ASSERT_TRUE(IsIn(box, row));
    Host().RemoveControl(*box);
    box->Move(kAside);
    row.Put("Selected", true);
    Paint();
    EXPECT_EQ(box->Bounds(), kAside);

    const auto successor = AddBox(L"Text1");
    Paint();
    EXPECT_TRUE(IsIn(successor, row));
}

TEST_F(Hosting, AHeaderShowsAnotherInstanceWhileItIsExpanded) {
    TestControl nested(Host(), L"Veyra2", kAside);
    const Item inner = nested.Add("Inner", ListItemFullRow);
    const Item header = Add("Header", GroupHeaderObject).Put("Value", "Veyra2").Put("Expanded", false);
    Settle();
    EXPECT_FALSE(nested.Extender().IsVisible());
    Click(header);
    ASSERT_TRUE(nested.Extender().IsVisible());
    EXPECT_EQ(kBounds.Intersect(nested.Extender().Bounds()), nested.Extender().Bounds());
    nested.Click(inner);
    EXPECT_THAT(TakeEvents(nested), ElementsAre("Click Inner"));
}

}  // namespace
}  // namespace veyra
