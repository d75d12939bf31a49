/*
 * Puts items through property writes, moves in the outline and removal, and compares what they
 * then report with literal values or with a description taken beforehand. Tests build items with
 * Add and AddSubItem, write properties by name with Put or by direct interface calls, and read
 * back values, the event log and the count of repaint requests. The log keeps everything since the
 * test began, so tests that only care about later events call ForgetEvents after their set-up.
 * Separate fixtures cover single properties, the outline formed by indents, and items that outlive
 * their collection or control.
 */
#include "items/VeyraItem.h"

#include "support/ControlTest.h"
#include "support/Properties.h"

namespace veyra {
namespace {

class ItemProperties : public ControlTest {};

TEST_F(ItemProperties, EachIsKeptApartFromTheOthers) {
    const Item item = Add("Row");
    // These are neither written nor compared, since a write to another property may change them.
    const std::set<std::string> coupled{"ItemType", "Index", "Left", "Top", "Width", "Height"};
    const std::map<std::string, Variant> special{{"Shortcut", L"Ctrl+K"}, {"Visibility", 2}};
    int written = 0;
    for (const Property& property : ListProperties(item.Pointer())) {
        if (!property.writable || coupled.contains(property.name)) continue;
        // Taken anew in each round, because the values written in earlier rounds stay in the item.
        Description expected = Describe(item.Pointer(), coupled);
        const Variant old = item.Get(property.name);
        // Flags are flipped and other properties get a running number, so a setter that stores
        // into its neighbour's place cannot hide behind an equal value.
        Variant value = old.vt == VT_BOOL ? Variant(!old.ToBoolean()) : Variant(++written);
        if (special.contains(property.name)) value = special.at(property.name);

        item.Put(property.name, value);
        // Compared as text, because a property may hand back another type than it was given: a
        // caption set to 7 comes back as "7".
        EXPECT_EQ(item.Get(property.name).ToText(), value.ToText()) << property.name;
        Description actual = Describe(item.Pointer(), coupled);
        actual.erase(property.name);
        expected.erase(property.name);
        EXPECT_EQ(actual, expected) << property.name;
    }
    // Without this the test would pass if the loop skipped everything. Flags do not count towards
    // the number.
    EXPECT_GT(written, 20);
}

TEST_F(ItemProperties, TheValueThatOneHasSetsOffNothing) {
    // The item gets a key, a mark, an image, a shortcut and a size first, so that the round trip
    // below also writes values other than the defaults.
    const Item item = Add("Option", OptionDefault, "key").Put("Checked", true).Put("Image", 1).Put("Shortcut", "F2");
    item.Put("Width", 50).Put("Height", 20);
    ForgetEvents();
    const int requests = RepaintRequests();
    for (const Property& property : ListProperties(item.Pointer())) {
        if (property.writable) item.Put(property.name, item.Get(property.name));
    }
    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_EQ(RepaintRequests(), requests);
}

TEST_F(ItemProperties, OnlyWhatShowsAtOnceAsksForARepaint) {
    const Item item = Add("Row");
    // The order matters, because the steps share one item. SelectedBold comes before Selected and
    // changes nothing visible, while SelectedItalic comes after it and does. Likewise the first
    // tool tip text asks for a repaint, but replacing "a" by "b" does not.
    const struct {
        const char* name;
        Variant value;
        bool repaints;
    } steps[] = {
        {"HotForeColor", 1, false},     {"BackColor", 1, true},
        {"HotBold", true, false},       {"UnderLine", true, true},
        {"SelectedBold", true, false},  {"Selected", true, true},
        {"SelectedItalic", true, true}, {"ToolTipText", L"a", true},
        {"ToolTipText", L"b", false},   {"Tag", 1, false},
        {"HotImage", 1, true},          {"Description", L"a", false},
    };
    for (const auto& step : steps) {
        // Each step starts from a painted control, and only requests made by its own Put are
        // counted.
        Paint();
        const int requests = RepaintRequests();
        item.Put(step.name, step.value);
        EXPECT_EQ(RepaintRequests() > requests, step.repaints) << step.name;
    }
}

TEST_F(ItemProperties, RefusedValuesAreReportedAndNotStored) {
    Add("Other", ListItemDefault, "taken");
    const Item item = Add("Row", ListItemDefault, "abc").Put("Shortcut", "shift+ctrl+a");
    const Description before = Describe(item.Pointer());
    EXPECT_EQ(item.Text("Shortcut"), "Ctrl+Shift+A");

    // The string belongs to a temporary Variant, which lives until the end of the full expression
    // and so outlasts the call.
    const ErrorReport shortcut = ErrorOf(item->put_Shortcut(Variant(L"Ctrl+Nonsense").bstrVal));
    EXPECT_EQ(shortcut.number, 30006);
    EXPECT_EQ(shortcut.description, "Shortcut is invalid");
    // Keys are compared without regard to case, so "TAKEN" clashes with "taken".
    const ErrorReport key = ErrorOf(item->put_Key(Variant(L"TAKEN").bstrVal));
    EXPECT_EQ(key.number, 457);
    EXPECT_EQ(key.description, "This key is already associated with an element of this collection");
    // The item's own key counts as taken too: it holds "abc" and is refused "ABC".
    EXPECT_EQ(ErrorThrownBy([&] { item.Put("Key", "ABC"); }), 457);
    // With two root items the valid positions are 1 and 2, so 0 and 3 lie just outside.
    EXPECT_EQ(ErrorOf(item->put_Index(0)).number, 380);
    EXPECT_EQ(ErrorOf(item->put_Index(3)).number, 380);

    // These never fail the call.
    EXPECT_EQ(item->put_Visibility(static_cast<VisibilityConstants>(3)), S_OK);
    EXPECT_EQ(item->putref_ParentItem(nullptr), S_OK);
    Put("EventOnError", true);
    // Three refused writes follow the switch to EventOnError: a visibility below the range, the
    // item as its own parent, and its own sub-item as its parent. The log must hold exactly three
    // errors, so the two calls before the switch leave no event.
    item.Put("Visibility", -1);
    EXPECT_EQ(item->putref_ParentItem(item.Pointer()), S_OK);
    EXPECT_EQ(item->putref_ParentItem(AddSubItem(item, "Below").Pointer()), S_OK);
    EXPECT_THAT(EventsInFull({"Error"}),
                testing::AllOf(testing::SizeIs(3), testing::Each("Error 380 VeyraUI Invalid property value")));
    EXPECT_EQ(Describe(item.Pointer()), before);
}

// A number keeps its type instead of becoming text, so 2.5 stays a VT_R8. Objects are stored
// through putref_Tag.
TEST_F(ItemProperties, ATagIsAValueOrAnObject) {
    const Item item = Add("Row").Put("Tag", "");
    EXPECT_TRUE(item.Get("Tag").IsEmpty());
    EXPECT_EQ(item.Put("Tag", 2.5).Get("Tag").vt, VT_R8);
    const Item other = Add("Other");
    ASSERT_EQ(item->putref_Tag(Variant(other.Pointer())), S_OK);
    EXPECT_EQ(item.Object<_VeyraItem>("Tag"), other);
}

TEST_F(ItemProperties, ANegativeImageIsThereButNotShown) {
    const Item item = Add("Row");
    const Ref row = ImplementationOf<VeyraItem>(item.Pointer());
    // True equals -1, but its text is no number below 0.
    const std::tuple<Variant, bool, bool> cases[] = {{-1, true, false}, {true, true, true},   {-1, true, false},
                                                     {0, false, false}, {L"key", true, true}, {L"", false, false},
                                                     {2, true, true},   {{}, false, false}};
    // One item takes all the cases in order, so -1, True and -1 directly replace one another. A
    // setter that took True and -1 for the same value and skipped the write would fail here. 0, an
    // empty string and an empty Variant all mean that there is no image.
    for (const auto& [image, has, shown] : cases) {
        item.Put("Image", image);
        EXPECT_EQ(std::pair(row->HasImage(), row->IsImageShown()), std::pair(has, shown)) << Narrow(image.ToText());
    }
}

TEST_F(ItemProperties, ANewKindResetsTheColoursButKeepsWhatTheOldOneSet) {
    const Item item = Add("Link", MiscInternetURL).Put("ForeColor", 1).Put("AreaBackColor", 2).Put("Value", "a");
    ForgetEvents();
    // The change of kind puts back ForeColor and empties Value, but the area colour 2 survives, as
    // do HandPointer and UnderLine, which the link kind had switched on. None of this raises an
    // event.
    item.Put("ItemType", MiscObject);
    EXPECT_EQ(item.Long("ForeColor"), kButtonText);
    EXPECT_EQ(item.Long("Alignment"), alLeftJustify);
    EXPECT_EQ(item.Long("AreaBackColor"), 2);
    EXPECT_TRUE(item.Flag("HandPointer") && item.Flag("UnderLine"));
    EXPECT_EQ(item.Text("Value"), "");
    EXPECT_THAT(Events(), IsEmpty());
    // PanelCaps writes its own caption, and the next kind leaves that text in place.
    EXPECT_EQ(item.Put("ItemType", PanelCaps).Put("ItemType", PanelText).Text("Caption"), " CAPS ");
}

TEST_F(ItemProperties, CheckingAGroupButtonClicksIt) {
    const Item left = Add("Left", ToolButtonGroup).Put("Checked", true), right = Add("Right", ToolButtonGroup);
    ForgetEvents();
    right.Put("Checked", true);
    // The order is fixed: Right reports its change, Left loses its mark, then Right is clicked and
    // reports its change a second time.
    EXPECT_THAT(Events(),
                ElementsAre("Change Right Checked", "Change Left Checked", "Click Right", "Change Right Checked"));
    EXPECT_EQ(left.Text("Value") + right.Text("Value"), "01");

    left.Put("Enabled", false);
    ForgetEvents();
    // A disabled button is marked without a click, and the other button of the group keeps its
    // mark.
    left.Put("Checked", true);
    EXPECT_THAT(Events(), ElementsAre("Change Left Checked"));
    EXPECT_TRUE(right.Flag("Checked"));
}

TEST_F(ItemProperties, ACheckBoxFollowsItsValueAndAnOptionDoesNot) {
    const Item box = Add("Box", CheckDefault).Put("Value", 1), option = Add("Option", OptionDefault).Put("Value", "1");
    EXPECT_TRUE(box.Flag("Checked"));
    EXPECT_FALSE(option.Flag("Checked"));
    // The empty text is stored although the call fails with 13, and the mark stays as it was.
    EXPECT_EQ(ErrorThrownBy([&] { box.Put("Value", ""); }), 13);
    EXPECT_EQ(box.Text("Value"), "");
    EXPECT_TRUE(box.Flag("Checked"));
    EXPECT_FALSE(box.Put("Value", "false").Flag("Checked"));
    // The mark of the box moves with its value, yet only Value is reported.
    EXPECT_THAT(Events(), ElementsAre("Change Box Value", "Change Option Value", "Change Box Value"));
}

TEST_F(ItemProperties, AListOnlyValueIsCompletedToASubItem) {
    const Item combo = Add("Fruit", ComboFlat);
    for (const char* caption : {"Pear tree", "Pear", "Яблоко"}) AddSubItem(combo, caption);
    // A start of a caption is completed to the first sub-item that fits, in any case and also in
    // Cyrillic. A full match goes before an earlier partial one, so "Pear" is not turned into
    // "Pear tree". Text that fits nothing is stored as given.
    const std::pair<const char*, const char*> cases[] = {
        {"pe", "Pear tree"}, {"Pear", "Pear"}, {"яб", "Яблоко"}, {"Plum", "Plum"}, {"", ""}};
    for (const auto& [given, stored] : cases) EXPECT_EQ(combo.Put("Value", given).Text("Value"), stored);
    EXPECT_EQ(combo.Put("ItemType", ComboEditFlat).Put("Value", "pe").Text("Value"), "pe");
}

TEST_F(ItemProperties, OnlyARootItemIsSelectedAndATabByBeingChecked) {
    const Item root = Add("Root"), below = AddSubItem(root, "Below"), tab = Add("Tab", TabFlat);
    root.Put("Selected", true);
    EXPECT_FALSE(below.Put("Selected", true).Flag("Selected"));
    // Taking the selection from an item that cannot have it must not clear the selection of Root.
    below.Put("Selected", false);
    EXPECT_TRUE(tab.Put("Selected", true).Flag("Checked"));
    EXPECT_EQ(SelectedItem(), root);
    root.Put("Selected", false);
    EXPECT_FALSE(SelectedItem());
}

class ItemOutline : public ControlTest {
protected:
    Item Parent(const Item& item) { return item.Object<_VeyraItem>("ParentItem"); }
    // Reads Index at the time of the call, so the answer stays right after the item has moved.
    bool IsVisible(const Item& item) { return Control().Call("ItemIsVisible", {item.Get("Index")}).ToBoolean(); }
};

TEST_F(ItemOutline, IndentsMakeParentsUpToALimit) {
    const Item top = Add("Top"), child = Add("Child").Put("Indent", 60), sibling = Add("Sibling").Put("Indent", 1);
    EXPECT_EQ(child.Long("Indent"), 50);
    // The parent is the nearest earlier item with a smaller indent. Sibling has 1 and Child 50, so
    // the search passes Child and ends at Top with 0.
    EXPECT_EQ(Parent(sibling), top);
    EXPECT_FALSE(Parent(top));
    EXPECT_TRUE(top.Flag("HasChildren"));
    EXPECT_FALSE(child.Flag("HasChildren"));

    // A new parent gives its own indent plus one, here 50 + 1 = 51. The limit of 50 holds for
    // direct writes to Indent, not for this way.
    sibling->putref_ParentItem(child.Pointer());
    EXPECT_EQ(sibling.Long("Indent"), 51);
    EXPECT_EQ(top.Put("Indent", INT32_MIN).Long("Indent"), INT32_MIN);
    EXPECT_FALSE(Parent(top));
}

TEST_F(ItemOutline, AnItemGoesDirectlyAfterItsNewParentFromEitherSide) {
    const Item a = Add("a"), b = Add("b"), c = Add("c"), d = Add("d");
    // Coming from the front, "a" leaves a gap that shifts "c" from position 3 to 2, so "a" must
    // land at 3 and not at 4. The next move comes from behind, where the parent "b" does not
    // shift.
    a->putref_ParentItem(c.Pointer());
    EXPECT_THAT(Captions(RootItems()), ElementsAre("b", "c", "a", "d"));
    EXPECT_TRUE(c.Flag("HasChildren"));
    a->putref_ParentItem(b.Pointer());
    EXPECT_THAT(Captions(RootItems()), ElementsAre("b", "a", "c", "d"));
    EXPECT_EQ(Parent(a), b);
    EXPECT_FALSE(c.Flag("HasChildren"));
    a->putref_ParentItem(d.Pointer());
    EXPECT_THAT(Captions(RootItems()), ElementsAre("b", "c", "d", "a"));
}

TEST_F(ItemOutline, CollapsingHidesTheBranchAndMovesItsSelectionUp) {
    const Item top = Add("Top"), child = Add("Child").Put("Indent", 1), leaf = Add("Leaf").Put("Indent", 2),
               next = Add("Next");
    leaf.Put("Selected", true);
    ForgetEvents();
    // The host's own store cannot be cancelled.
    On("BeforeCollapse", [](const Event& event) { event.Set(L"Cancel", true); });
    top.Put("Expanded", false);
    // The handler asks to cancel, yet the branch collapses. The click on Top comes from the
    // selection moving up from the hidden Leaf.
    EXPECT_THAT(Events(), ElementsAre("BeforeCollapse Top", "Click Top"));
    EXPECT_FALSE(IsVisible(child) || IsVisible(leaf));
    EXPECT_TRUE(IsVisible(next));

    // Leaf now stands behind Next with indent 2, so it belongs to Next and has left the collapsed
    // branch.
    leaf.Put("Index", 4);
    EXPECT_TRUE(IsVisible(leaf));
    // EnsureVisible opens the collapsed parent again.
    child.Call("EnsureVisible");
    EXPECT_TRUE(top.Flag("Expanded") && IsVisible(child));
}

class ItemLife : public ControlTest {};

TEST_F(ItemLife, ARemovedItemNeverActsOnAnotherEntry) {
    const Item removed = Add("Old", ListItemDefault, "old");
    RootItems().Call("Clear");
    const Item heir = Add("New", ListItemDefault, "new").Put("Selected", true), second = Add("Second");
    const Description before = DescribeTree(RootItems());

    // New now has position 1, which the removed item once held. An item that remembered its old
    // position would read and change New from here on.
    EXPECT_EQ(removed.Long("Index"), 0);
    EXPECT_FALSE(removed.Flag("Selected"));
    removed.Put("Key", "new").Put("Indent", 1).Put("Expanded", false).Put("Selected", true).Put("Selected", false);
    removed.Put("ItemType", OptionDefault).Put("Checked", true).Call("EnsureVisible");
    EXPECT_EQ(ErrorOf(removed->put_Index(2)).number, 380);
    removed->putref_ParentItem(second.Pointer());
    // The link is tried in both directions, since either end could pull the removed item back into
    // the collection.
    second->putref_ParentItem(removed.Pointer());
    EXPECT_EQ(DescribeTree(RootItems()), before);
    EXPECT_EQ(RootItems().Object<_VeyraItem>("Item", {L"new"}), heir);
}

TEST_F(ItemLife, WhatAClientHoldsTakesEveryCallAfterTheControlIsGone) {
    const Items roots = RootItems();
    const Item item = Add("Root", GroupHeaderObject), below = AddSubItem(item, "Below", OptionDefault);
    const auto subItems = item.Object<_VeyraItems>("SubItems");
    RemoveControl();
    // The root collection is emptied with the control, but the sub-items stay with the item that
    // the client still holds.
    EXPECT_EQ(roots.Long("Count"), 0);
    EXPECT_EQ(subItems.Long("Count"), 1);

    for (const Item& held : {item, below}) {
        for (const Property& property : ListProperties(held.Pointer())) {
            if (!property.writable) continue;
            const Variant old = held.Get(property.name);
            // Flags are flipped and everything else is set to 7, including the kind, so the calls
            // below meet items in an unusual state.
            EXPECT_NO_THROW(held.Put(property.name, old.vt == VT_BOOL ? Variant(!old.ToBoolean()) : Variant(7)))
                << property.name;
        }
        EXPECT_EQ(held.Text("Caption"), "7");
        held.Call("PopupMenu");
        held.Call("EnsureVisible");
        EXPECT_EQ(held->putref_ParentItem(item.Pointer()), S_OK);
    }
    EXPECT_TRUE(below.Call("GetDataFrom", {item}).ToBoolean());

    for (const Items& held : {roots, subItems}) {
        AddTo(held, "b", PanelTime, "key");
        AddTo(held, "a");
        EXPECT_EQ(ErrorThrownBy([&] { AddTo(held, "c", ListItemDefault, "KEY"); }), 457);
        held.Call("Sort");
        held.Call("Remove", {L"key"});
        // Only the last caption is compared, because the collection of sub-items also still holds
        // Below, whose caption is now "7".
        EXPECT_EQ(Captions(held).back(), "a");
        held.Call("Clear");
    }
}

TEST_F(ItemLife, RemovedItemsEndWithTheirSubItemsAndTags) {
    // Counted before the first item exists, so whatever is left over at the end was created by
    // this test.
    const long objects = ModuleLock::Count();
    AddSubItem(AddSubItem(Add("Root"), "Below"), "Bottom").Put("Tag", Add("Tagged"));
    RootItems().Call("Clear");
    Add("The newest item is held");
    // The one object above the starting count is the item just added. Adding it made the control
    // let go of the previous newest item, which would otherwise still be counted.
    EXPECT_EQ(ModuleLock::Count(), objects + 1);
}

}  // namespace
}  // namespace veyra
