/*
 * Checks how a collection adds, finds, removes, sorts and enumerates its items, and holds the
 * results it remembers to plain walks over the same items. The first tests use short lists written
 * by hand and compare captions, keys, errors and events. One test builds a very deep chain of
 * collections without a control. The random tests at the end make one change per step, then put a
 * question to the collection or its flow index and work out the same answer item by item.
 */
#include "items/VeyraItems.h"

#include <random>

#include "support/ControlTest.h"

namespace veyra {
namespace {

class ItemCollection : public ControlTest {
protected:
    // Leaves out the kind, so the collection chooses it.
    Item AddAt(int index, std::string_view caption) {
        return Item(m_Items.Call("Add", {index, L"", Wide(caption)}).Object());
    }
    void AddAll(std::initializer_list<const char*> captions) {
        for (const char* caption : captions) Add(caption, ListItemDefault);
    }
    // "" when nothing is found.
    std::string Find(const Variant& keyOrIndex) {
        const Item item = m_Items.Object<_VeyraItem>("Item", {keyOrIndex});
        // Holds Exists to the answer of Item, so each lookup in the tests checks both.
        EXPECT_EQ(m_Items.Call("Exists", {keyOrIndex}).ToBoolean(), static_cast<bool>(item));
        return item ? item.Text("Caption") : "";
    }
    std::string FindByShortcut(std::wstring_view text) {
        // Callers pass the shortcut in capitals, such as "CTRL+X", although items are given
        // "Ctrl+X".
        const VeyraItem* item = ImplementationOf<VeyraItems>(m_Items.Pointer())->FindByShortcut(text);
        return item ? Narrow(item->Caption()) : "";
    }

    const Items m_Items = RootItems();
};

TEST_F(ItemCollection, AnIndexOutsideTheCollectionMeansItsEnd) {
    // 7 and -1 lie outside and append. The last index, 5, is inside a collection of five, so "f"
    // goes in front of "c" instead of behind it.
    for (const auto& [index, caption] : {std::pair{1, "a"}, {7, "b"}, {-1, "c"}, {2, "d"}, {1, "e"}, {5, "f"}})
        AddAt(index, caption);
    EXPECT_THAT(Captions(m_Items), ElementsAre("e", "a", "d", "b", "f", "c"));
    // NewItem is the item added last, not the one at the last position.
    EXPECT_EQ(Control().Object("NewItem").Text("Caption"), "f");
}

TEST_F(ItemCollection, ANewItemHasTheKindOfTheLastAndItsDefaults) {
    const Item bare(m_Items.Call("Add").Object());
    EXPECT_EQ(bare.Long("ItemType"), 0);
    EXPECT_EQ(bare.Long("BackColor"), kBlack);
    EXPECT_TRUE(bare.Get("Image").IsEmpty());

    // Next is added without a kind and takes PropertyEdit from Row before it. It also starts with
    // indent 1, below the group.
    const Item group = Add("Group", PropertyGroup), row = Add("Row", PropertyEdit), next = AddAt(0, "Next");
    EXPECT_TRUE(group.Flag("Bold") && group.Flag("HasChildren"));
    EXPECT_EQ(std::pair(group.Long("Indent"), next.Long("Indent")), std::pair(0, 1));
    EXPECT_EQ(next.Long("ItemType"), PropertyEdit);
    // A header added behind other items starts collapsed, while one added to an empty collection
    // starts expanded.
    EXPECT_FALSE(Add("Later header", GroupHeaderObject).Flag("Expanded"));
    EXPECT_TRUE(AddSubItem(row, "First header", GroupHeaderObject).Flag("Expanded"));
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(ItemCollection, ATakenKeyAddsNothing) {
    Add("First", ListItemDefault, "k");
    EXPECT_EQ(ErrorThrownBy([&] { Add("Second", ListItemDefault, "K"); }), 457);
    // From here on a refused key raises the Error event and Add returns no item, where it threw
    // 457 before.
    Put("EventOnError", true);
    EXPECT_FALSE(Add("Third", ListItemDefault, "k"));
    EXPECT_THAT(EventsInFull({"Error"}), ElementsAre(testing::StartsWith("Error 457 VeyraUI This key")));
    EXPECT_THAT(Captions(m_Items), ElementsAre("First"));
    EXPECT_EQ(Find(L"K"), "First");
}

TEST_F(ItemCollection, OnlyRootItemsPushTheSelectionOn) {
    const Item first = Add("First"), selected = Add("Selected").Put("Selected", true);
    Add("Last");
    // Selected stands at position 2, so this insert pushes it to 3, and the one at 4 goes behind
    // it.
    AddAt(2, "Before");
    AddAt(4, "After");
    EXPECT_EQ(SelectedItem(), selected);

    ForgetEvents();
    // These go in at position 1 of another collection. If they counted for the root selection, it
    // would move on three places.
    for (int count = 0; count < 3; ++count) first.Object("SubItems").Call("Add", {1, L"", L"Below", PropertyEdit});
    // Collapsing among sub-items must not move the root selection either.
    first.Object("SubItems").Object("Item", {1}).Put("Indent", 0).Put("Expanded", false);
    EXPECT_EQ(SelectedItem(), selected);
    EXPECT_THAT(Events({"Click"}), IsEmpty());

    m_Items.Call("Remove", {1});
    // Removing First leaves Before, Selected, After and Last. The selection stays at position 3
    // and so falls on After.
    EXPECT_EQ(SelectedItem().Text("Caption"), "After");
}

TEST_F(ItemCollection, ATextIsAPositionOrAKeyAnywhereBelow) {
    const Item first = Add("First", MenuPopup, "02"), second = Add("Second", MenuPopup, "5");
    AddSubItem(AddSubItem(first, "Middle", MenuPopup, "own"), "Deep", MenuDefault, "twice");
    AddSubItem(second, "Shallow", MenuDefault, "twice");
    const Item third = Add("Third", MenuPopup, "own");

    // Numbers are positions and are rounded, so 2.6 finds the third item. Text may be a position
    // or a key: "2" is a position, but "02" is found as a key. A key at the root goes before the
    // same key deeper down, as with "OWN". Below that, the first branch is searched to its end
    // before the second, so "TWICE" finds Deep although Shallow is nearer to the root.
    const std::pair<Variant, const char*> cases[] = {
        {2, "Second"},     {2.6, "Third"},     {L"2", "Second"}, {L"02", "First"}, {L"5", "Second"},
        {L"OWN", "Third"}, {L"TWICE", "Deep"}, {0, ""},          {4, ""},          {1e20, ""},
        {L"", ""},         {L"-1", ""},        {L"nobody", ""},  {{}, ""},         {true, ""},
    };
    for (const auto& [keyOrIndex, caption] : cases) EXPECT_EQ(Find(keyOrIndex), caption) << Narrow(keyOrIndex.ToText());

    for (const char* caption : {"1st", "2nd", "3rd", "4th", "5th"}) AddSubItem(third, caption);
    // Third now has a fifth sub-item, and that position goes before the key "5" of Second, which
    // the same text found above.
    EXPECT_EQ(Find(L"5"), "5th");
}

TEST_F(ItemCollection, RemoveKnowsOnlyItsOwnKeysAndPositions) {
    const Item parent = Add("Parent"), child = Add("Child", ListItemDefault, "1").Put("Indent", 1);
    AddSubItem(parent, "Below", MenuDefault, "below");
    // Unlike a lookup, Remove does not reach into sub-items and does not read text as a position.
    // Unknown values are ignored without an error.
    for (const Variant& unknown : {Variant(L"below"), Variant(L"2"), Variant(0), Variant(3), Variant()})
        m_Items.Call("Remove", {unknown});
    EXPECT_THAT(Captions(m_Items), ElementsAre("Parent", "Child"));

    // Removes Child by its key "1", not Parent at position 1.
    m_Items.Call("Remove", {L"1"});
    EXPECT_THAT(Captions(m_Items), ElementsAre("Parent"));
    // HasChildren goes by the indents in this collection: Parent still has the sub-item Below.
    EXPECT_FALSE(parent.Flag("HasChildren"));
    EXPECT_EQ(child.Text("Key"), "1");
}

TEST_F(ItemCollection, ForEachMayRemoveAsItGoes) {
    AddAll({"a", "b", "c"});
    ComPtr<IUnknown> unknown;
    ASSERT_EQ(m_Items->NewEnum(&unknown), S_OK);
    const auto enumerator = Query<IEnumVARIANT>(unknown.Get());
    std::string seen;
    // Next overwrites the Variant without releasing what it holds, so it is emptied before each
    // further call.
    for (Variant next; enumerator->Next(1, &next, nullptr) == S_OK; next = {}) {
        seen += Item(next.Object()).Text("Caption");
        // Had the enumerator counted positions in the shrinking collection, it would go from "a"
        // to position 2, by then "c", and miss "b".
        m_Items.Call("Remove", {1});
    }
    EXPECT_EQ(seen, "abc");
}

TEST_F(ItemCollection, ASortedControlPlacesNewItemsWithoutRegardToCase) {
    Put("Sorted", true);
    // Each item is added at position 1, but the sorted order decides where it goes.
    for (const char* caption : {"Cherry", "Apple", "Banana", "Aardvark", "CHERRY", "cherry"}) AddAt(1, caption);
    EXPECT_THAT(Captions(m_Items), ElementsAre("Aardvark", "Apple", "Banana", "CHERRY", "Cherry", "cherry"));

    m_Items.Object("Item", {2}).Put("Caption", "apple");
    EXPECT_THAT(Captions(m_Items), ElementsAre("Aardvark", "Banana", "CHERRY", "Cherry", "apple", "cherry"));
    // Only the renamed item reports its new Index, although the items it passes shift as well.
    EXPECT_THAT(Events(), ElementsAre("Change apple Index"));
}

TEST_F(ItemCollection, SortTakesARangeByPositionOrKey) {
    AddAll({"z", "b", "B", "a"});
    Add("A", ListItemDefault, "last");
    // A range end that names no item is an error, unlike an unknown key given to Remove.
    EXPECT_EQ(ErrorThrownBy([&] { m_Items.Call("Sort", {1, L"nobody"}); }), 91);
    m_Items.Call("Sort", {4, 2});
    // Both ends belong to the range, so "b", "B", "a" at 2 to 4 become "B", "a", "b". Unlike the
    // placing of new items above, Sort puts capitals before small letters.
    m_Items.Call("Sort", {2, 4});
    EXPECT_THAT(Captions(m_Items), ElementsAre("z", "B", "a", "b", "A"));
    // A missing start means the first position, and the key "last" stands for position 5, so
    // everything is sorted.
    m_Items.Call("Sort", {Variant::Missing(), L"last"});
    EXPECT_THAT(Captions(m_Items), ElementsAre("A", "B", "a", "b", "z"));
    EXPECT_EQ(m_Items.Object("Item", {L"last"}).Long("Index"), 1);
}

TEST_F(ItemCollection, EqualCaptionsAreSortedIntoAFixedOrder) {
    for (const char* key : {"a", "b", "c", "d", "e"}) Add("Same", ListItemDefault, key);
    m_Items.Call("Sort");
    std::string keys;
    for (int position = 1; position <= 5; ++position) keys += m_Items.Object("Item", {position}).Text("Key");
    // The sort is not stable: items added as "abcde" come out as "decab". Another algorithm would
    // change what clients see, and this test would show it.
    EXPECT_EQ(keys, "decab");
}

TEST_F(ItemCollection, AShortcutIsSoughtLevelByLevel) {
    const Item file = Add("&File", ToolMenu), edit = Add("&Edit", ToolMenu).Put("Shortcut", "F9");
    const Item deep = AddSubItem(AddSubItem(file, "&Recent", MenuPopup), "Deep").Put("Shortcut", "Ctrl+X");
    AddSubItem(file, "Shadowed").Put("Shortcut", "F9");
    AddSubItem(edit, "Cut").Put("Shortcut", "Ctrl+X");

    // The marked letter in a caption works as a shortcut with ALT for File. Edit, which has its
    // own shortcut F9, does not answer to its letter, nor does the sub-item Recent.
    EXPECT_EQ(FindByShortcut(L"ALT+F"), "&File");
    EXPECT_EQ(FindByShortcut(L"ALT+E") + FindByShortcut(L"ALT+R"), "");
    EXPECT_EQ(FindByShortcut(L"F9"), "&Edit");
    // A whole level is searched before any branch below it, hence Edit for F9. Then the branches
    // follow one after the other, so Deep, two levels below File, comes before Cut, one level
    // below Edit.
    EXPECT_EQ(FindByShortcut(L"CTRL+X"), "Deep");
    deep.Put("Visibility", viHide);
    EXPECT_EQ(FindByShortcut(L"CTRL+X"), "Cut");
    // A disabled parent shuts off its whole branch, so Cut is no longer found.
    edit.Put("Enabled", false);
    EXPECT_EQ(FindByShortcut(L"CTRL+X"), "");
}

TEST(DeepItems, AChainOfSubItemsNeedsNoStack) {
    const long objects = ModuleLock::Count();
    Ref items = Make<VeyraItems>(Weak<ItemOwner>());
    VeyraItem* bottom = items->AddItem({}).Get();
    // The pointer owns nothing. Each item is kept alive by the collection above it, and the whole
    // chain hangs on the one reference in `items`. A lookup or destructor that called itself for
    // each level would need 30000 nested calls.
    for (int level = 0; level < 30000; ++level) bottom = bottom->SubItems().AddItem({}).Get();
    bottom->SetKey(L"bottom");
    bottom->SetShortcut(L"F2");

    EXPECT_EQ(items->Find(L"BOTTOM"), bottom);
    EXPECT_EQ(items->FindByShortcut(L"F2"), bottom);
    // Releases the whole chain, so `bottom` must not be used after this.
    items = nullptr;
    EXPECT_EQ(ModuleLock::Count(), objects);
}

// The collection remembers what a walk would find. These hold it to the walk.
class ItemBookkeeping : public ControlTest {
protected:
    // Gives 0 to limit - 1, so the limit must be above 0.
    int Below(int limit) { return static_cast<int>(m_Random() % limit); }
    // Picks the last position at least one time in three, and needs a collection that is not
    // empty.
    int AnyPosition() { return Below(3) == 0 ? m_Items->Count() : 1 + Below(m_Items->Count()); }

    // True when the change is one that recomputes what is collapsed.
    bool ChangeSomething() {
        constexpr int kKinds[] = {ListItemDefault,  TabFlat,        PanelSpring, GroupHeaderObject,
                                  ToolBelowDefault, ViewBarDefault, 150};
        const int kind = kKinds[Below(std::size(kKinds))];
        const std::wstring caption = std::wstring(Below(4), L'W') + std::wstring(Below(2), L'\n');
        // An empty collection always grows here, which keeps AnyPosition valid below. With 10
        // items, 20 of the 30 possible draws add another, and with 30 or more none does.
        if (m_Items->Count() <= Below(30)) {
            m_Items->AddItem({.index = Below(m_Items->Count() + 1), .caption = caption, .kind = kind});
            return false;
        }
        // Holds the item, because some of the changes remove it from the collection while it is
        // still in use here.
        const Ref item(m_Items->At(AnyPosition()));
        const int indent = item->Indent(), index = item->Index();
        switch (Below(16)) {
            case 0: m_Items->Remove(Variant(index)); break;
            case 1: item->SetItemType(kind); break;
            case 2: item->SetCaption(caption); break;
            case 3: item->SetVisibility(Below(3)); break;
            case 4: item->SetImage(&ItemImages::normal, Below(3) - 1); break;
            case 5: item->Layout().SetHeightPixels(Below(3) * 15); break;
            case 6: item->Layout().SetWidthPixels(Below(3) * 15); break;
            case 7: item->SetParentItem(m_Items->At(AnyPosition())); break;
            case 8: m_Items->Sort(Variant(AnyPosition()), Variant(AnyPosition())); break;
            case 9: ChangeControl(); break;
            case 10: item->SetIndex(AnyPosition()); break;
            case 11:
            case 12: item->SetExpanded(!item->Expanded()); return true;
            // Draws 13 to 15 set an indent from -1 to 3. Setting the same indent again recomputes
            // nothing, so only a real change counts.
            default: item->SetIndent(Below(5) - 1); return item->Indent() != indent;
        }
        return false;
    }

    void ChangeControl() {
        switch (Below(8)) {
            case 0: Put("Orientation", 1 + Below(2)); break;
            case 1: Put("ImageHeight", Below(40)).Put("ImageWidth", Below(40)); break;
            case 2: Control().Object("Font").Put("Size", 8 + Below(8)); break;
            // Clears in one of ten of these draws, which is one call in 80.
            case 3: Below(10) == 0 ? m_Items->Clear() : S_OK; break;
            default: Paint();
        }
    }

    // The first shown position, going by `step`, at which the sum exceeds the limit.
    std::optional<int> Walk(bool vertical, bool springs, int from, int step, std::int64_t limit,
                            std::int64_t* sum = nullptr, int end = 0) {
        // Hidden items are passed over. A spring adds nothing when `springs` is false, but it can
        // still be the position returned. Lengths of 10, 15 and 20 with limit 25 give 10, 25 and
        // 45, so the third position is returned: reaching the limit is not enough. `sum` is
        // written only once a shown item is met, so callers set it to 0 first.
        std::int64_t total = 0;
        // `end` itself is not visited. Going backwards, the default 0 stops the walk, and going
        // forwards it ends when At finds no item.
        for (int position = from; position != end && m_Items->At(position); position += step) {
            const VeyraItem& item = *m_Items->At(position);
            if (!item.IsShown()) continue;
            if (springs || !item.IsSpring())
                total += vertical ? item.Layout().GetHeightPixels() : item.Layout().GetWidthPixels();
            if (sum) *sum = total;
            if (total > limit) return position;
        }
        return std::nullopt;
    }

    const Ref<VeyraItems> m_Items = ImplementationOf<VeyraItems>(RootItems().Pointer());
    // The fixed seed repeats the same run, so a failing step can be reached again by its number.
    std::mt19937 m_Random{7};
};

TEST_F(ItemBookkeeping, ParentsSpringsAndHiddenBranchesAreThoseOfAWalk) {
    for (int step = 0; step < 5000; ++step) {
        const bool collapsesAnew = ChangeSomething();
        int springs = 0;
        // Holds the indent of the outermost collapsed item whose branch the walk is in.
        std::optional<int> hidingBelow;
        for (const VeyraItem& item : m_Items->All()) {
            // Springs inside a collapsed branch count as well; only those hidden by their own
            // Visibility do not.
            springs += item.IsSpring() && item.Visibility() != viHide;
            // Comes before the check for a new collapsed item, so that an item at the same level
            // first ends the old branch and can then start its own. After one collapsed at 1,
            // indents 2 and 3 are hidden and the next 1 is shown.
            if (hidingBelow && item.Indent() <= *hidingBelow) hidingBelow.reset();
            if (collapsesAnew) {
                ASSERT_EQ(item.IsShown(), !hidingBelow && item.Visibility() != viHide) << "step " << step;
            }
            // A collapsed item inside a hidden branch must not replace the outer indent, or the
            // branch would seem to end too early.
            if (!hidingBelow && !item.Expanded()) hidingBelow = item.Indent();
        }
        ASSERT_EQ(m_Items->GetSpringCount(), springs) << "step " << step;

        if (m_Items->Count() == 0) continue;
        const int child = AnyPosition();
        // Goes back to the nearest item with a smaller indent, and 0 means that there is no
        // parent.
        int parent = child - 1;
        while (parent > 0 && m_Items->At(parent)->Indent() >= m_Items->At(child)->Indent()) --parent;
        ASSERT_EQ(m_Items->FindParentIndex(child), parent) << "step " << step;
    }
}

TEST_F(ItemBookkeeping, TheFlowAnswersAsAWalkDoes) {
    for (int step = 0; step < 10000; ++step) {
        SCOPED_TRACE(step);
        ChangeSomething();
        // Asks along the control's own orientation, except in one step of 50, which takes the
        // other direction.
        const bool vertical = (Control().Long("Orientation") == orVertical) != (Below(50) == 0);
        FlowIndex& flow = m_Items->Flow(vertical);
        // Reaches one past the last item, so questions from beyond the end are asked too.
        const int from = 1 + Below(m_Items->Count() + 1);
        // Half of the lengths run from 0 to 399, the others from -10 to 29, which brings in
        // negative and very short ones.
        const int length = Below(2) == 0 ? Below(400) : Below(40) - 10;
        std::int64_t sum = 0;
        // One question a step, so that the index is often only partly built.
        switch (Below(7)) {
            case 0: ASSERT_EQ(flow.FirstOverflowing(from, length), Walk(vertical, false, from, +1, length)); break;
            case 1: ASSERT_EQ(flow.LastOverflowing(length), Walk(vertical, false, m_Items->Count(), -1, length)); break;
            case 2: ASSERT_EQ(flow.PositionAt(length), Walk(vertical, true, 1, +1, length)); break;
            // Lengths are not negative, so the first shown item already exceeds the limit of -1,
            // even with length 0. The flow answers 0 when nothing more is shown.
            case 3: ASSERT_EQ(flow.NextShown(from), Walk(vertical, true, from, +1, -1).value_or(0)); break;
            case 4:
                // No sum exceeds this limit, so the walk runs up to `from`, which is not counted
                // itself.
                Walk(vertical, false, 1, +1, INT64_MAX, &sum, from);
                ASSERT_EQ(flow.ExtentBefore(from), sum);
                break;
            case 5:
                Walk(vertical, true, 1, +1, INT64_MAX, &sum);
                ASSERT_EQ(flow.TotalLength(), sum);
                break;
        }
    }
}

}  // namespace
}  // namespace veyra
