/*
 * Checks that a tree of items survives being written to a property bag and read back, and that one
 * item can take over the data of another. The saving tests write the control's items, have
 * IsItemTreeSound accept the bag, clear the items and read them again, then compare descriptions
 * of the whole tree. Other bags are made by hand to show how refused values and wrong counts are
 * treated. The copying tests use the same descriptions, minus what belongs to an item's place.
 */
#include "items/ItemPersistence.h"

#include "items/VeyraItems.h"
#include "runtime/PropertyBag.h"
#include "support/ControlTest.h"
#include "support/Properties.h"

namespace veyra {
namespace {

class SavedItems : public ControlTest {
protected:
    static PropertyBag BagOf(std::initializer_list<std::pair<const wchar_t*, Variant>> values) {
        PropertyBag bag;
        for (const auto& [name, value] : values) bag.WriteProperty(name, value);
        return bag;
    }
    PropertyBag Written() const {
        PropertyBag bag;
        WriteItemsToBag(*m_Items, bag);
        return bag;
    }
    // Requires a bag that passes the soundness test, then replaces the present items. Events are
    // forgotten after the clearing, so that what Events returns later stems from the reading
    // alone.
    void Read(const PropertyBag& bag, float scaleX = 1, float scaleY = 1) {
        ASSERT_TRUE(IsItemTreeSound(bag));
        m_Items->Clear();
        ForgetEvents();
        ReadItemsFromBag(*m_Items, bag, scaleX, scaleY);
    }
    // The description is taken before writing, because Read clears the items it describes.
    void ExpectToComeBack() {
        const Description before = DescribeTree(RootItems());
        Read(Written());
        EXPECT_THAT(DescribeTree(RootItems()), testing::ContainerEq(before));
    }
    Item At(int position) const { return RootItems().Object<_VeyraItem>("Item", {position}); }

    // The implementation behind the control's root collection, for the functions that take it
    // directly. The tests change the same items through either way in.
    const Ref<VeyraItems> m_Items = ImplementationOf<VeyraItems>(RootItems().Pointer());
};

TEST_F(SavedItems, AreNamedByCodeAndPathWithoutTheirDefaults) {
    const Item menu = Add("Menu", MenuPopup);
    AddSubItem(menu, "First");
    AddSubItem(AddSubItem(menu, "Second").Put("BackColor", 0xFF), "Deep");
    const PropertyBag bag = Written();
    // A name is the path of sub item positions, then a code with the item's own position. Deep is
    // the first item below the second below the first, hence SI1SI2CA1.
    const std::pair<const wchar_t*, Variant> expected[] = {
        {L"LC", 1},        {L"SI1", 2},  {L"SI1LC", 2}, {L"SI1SI2", 1}, {L"SI1SI2CA1", L"Deep"},
        {L"SI1BK2", 0xFF}, {L"IT1", 203}};
    for (const auto& [name, value] : expected) EXPECT_EQ(bag.ReadProperty(name), value) << name;
    // Defaults leave no entry, and neither does an empty branch: First has nothing below it, so
    // SI1SI1 is absent.
    for (const auto* name : {L"BK1", L"AL1", L"IM1", L"KE1", L"EN1", L"TA1", L"SI1SI1"})
        EXPECT_EQ(bag.Find(name), nullptr) << name;
}

TEST_F(SavedItems, OnlyFixedSizesAreReadAndScaled) {
    Add("Fixed").Put("Height", 30).Put("Width", 25);
    const int natural = Add("Automatic").Long("Height");
    Read(Written(), 0.5, 1.25);
    // Width 25 times 0.5 is 12.5 and becomes 12; height 30 times 1.25 is 37.5 and becomes 38. The
    // automatic item ignores the scale and measures itself again.
    EXPECT_EQ(RectOf(At(1)).Extent(), (Size{12, 38}));
    EXPECT_EQ(At(2).Long("Height"), natural);
}

TEST_F(SavedItems, ReadingRaisesTheSettersEvents) {
    Add("Box", CheckDefault).Put("Checked", true).Put("Enabled", false);
    Add("Header", GroupHeaderObject).Put("Expanded", true).Put("Value", "Text1");
    Read(Written());
    // The order shows how the reader proceeds: Checked before Enabled, and Expanded before Value.
    EXPECT_THAT(Events(), ElementsAre("Change Box Checked", "Click Box", "Change Box Checked", "Change Box Enabled",
                                      "BeforeExpand Header", "Expand Header", "Change Header Value"));
}

TEST_F(SavedItems, NoImageComesBackAsItWasGiven) {
    Add("Row").Put("Image", "").Put("HotImage", 0);
    Read(Written());
    // An empty string, a zero and an image that was not set are three different things to the
    // host, so the type has to survive along with the value.
    EXPECT_EQ(At(1).Get("Image").vt, VT_BSTR);
    EXPECT_EQ(At(1).Get("HotImage").vt, VT_I4);
    EXPECT_EQ(At(1).Get("SelectedImage").vt, VT_EMPTY);
}

TEST_F(SavedItems, NestedOptionGroupsKeepTheirChecks) {
    // The deeper indent puts Inner in a group of its own, so both may be checked at once. Reading
    // must not let one check undo the other.
    const Item outer = Add("Outer", OptionDefault), inner = Add("Inner", OptionDefault).Put("Indent", 1);
    outer.Put("Checked", true).Put("Value", "chosen");
    inner.Put("Checked", true);
    ExpectToComeBack();
}

TEST_F(SavedItems, AValueComesBackWhateverItsSetterWouldMakeOfIt) {
    // In each line the value is stored first and the circumstances change afterwards, by a list
    // entry or a new kind. Running the setter on the finished item could give another result than
    // the one saved.
    AddSubItem(Add("Typed before its list", ComboFlat).Put("Value", "pe"), "Pear");
    Add("Was an edit box", EditFlat).Put("Value", "1").Put("ItemType", CheckDefault);
    Add("Checked without a value", ListItemDefault).Put("Checked", true).Put("ItemType", CheckDefault);
    ExpectToComeBack();
}

TEST_F(SavedItems, WhatAddWouldImposeIsUndone) {
    // These items differ from what Add sets up for their kind. Their zeros, blanks and False
    // values therefore have to be saved, or the reader would bring the presets back.
    Add("Lost its kind", MenuDefault).Put("ItemType", 0);
    Add("Not bold", PropertyGroup).Put("Bold", false).Put("ForeColor", kBlack);
    Add("Not indented", PropertyEdit).Put("Indent", 0);
    Add("", PanelCaps).Put("Caption", "");
    Add("Plain link", MiscInternetURL).Put("UnderLine", false).Put("HandPointer", false);
    Add("No kind after another").Put("ItemType", 0).Put("ForeColor", 0xFF);
    ExpectToComeBack();
}

TEST_F(SavedItems, AnOutlineKeepsItsDepthAndItsHiddenBranches) {
    const Item top = Add("Top"), hidden = Add("Hidden"), deep = Add("Deep").Put("Indent", 50);
    Add("Deeper")->putref_ParentItem(deep.Pointer());
    Add("Level with the top").Put("Indent", -1);
    Add("Last");
    // At -2 this item is level with Top's final indent, so Top's collapse stops here, and Last, at
    // 0, falls under this one. That gives "+---+-".
    At(5).Put("Indent", -2).Put("Expanded", false);
    top.Put("Indent", -2).Put("Expanded", false);
    ExpectToComeBack();
    std::string shown;
    for (const VeyraItem& item : m_Items->All()) shown += item.IsShown() ? '+' : '-';
    EXPECT_EQ(shown, "+---+-");
}

TEST_F(SavedItems, WhatIsRefusedIsPassedOver) {
    // Keys ignore case, so K clashes with k and the second item is dropped together with its
    // caption. The third then sits at position 2, which is where the checks below look.
    Read(BagOf({{L"LC", 3},
                {L"KE1", L"k"},
                {L"KE2", L"K"},
                {L"CA2", L"Refused"},
                {L"CA3", L"Kept"},
                {L"SH3", L"Nonsense"},
                {L"IN3", L"text"},
                {L"VI3", 9},
                {L"AL3", -2},
                {L"HF3", 0xFF},
                {L"TT3", L"Tip"}}));
    EXPECT_THAT(Captions(RootItems()), ElementsAre("", "Kept"));
    // Joining both texts checks two things: the shortcut was refused and left empty, and the
    // entries after it were still read.
    EXPECT_EQ(At(2).Text("Shortcut") + At(2).Text("ToolTipText"), "Tip");
    EXPECT_EQ(At(2).Long("Visibility"), viVisible);
    EXPECT_EQ(At(2).Long("Alignment"), alCenter);
    EXPECT_EQ(At(2).Long("HotForeColor"), 0xFF);
}

TEST_F(SavedItems, CountsThatTheBagCannotAccountForAreUnsound) {
    EXPECT_TRUE(IsItemTreeSound({}));
    EXPECT_FALSE(IsItemTreeSound(BagOf({{L"LC", INT32_MAX}})));
    EXPECT_FALSE(IsItemTreeSound(BagOf({{L"LC", -1}})));
    // The count of sub items is stored twice, and here the two disagree, 1 against 2.
    EXPECT_FALSE(IsItemTreeSound(BagOf({{L"LC", 2}, {L"SI1", 1}, {L"SI1LC", 2}})));

    // These have nothing but defaults to their name.
    for (int count = 0; count < 20; ++count) Add("", ToolDefault).Put("ForeColor", kBlack);
    ExpectToComeBack();
}

TEST_F(SavedItems, WriterAndReaderAgreeOnTheDeepestNesting) {
    const Item top = Add("Top");
    Item bottom = top;
    std::wstring path = L"SI1";
    // After the loop, bottom lies kMaxSavedNesting levels below Top, and path names the count of
    // its own sub items. That is the first entry beyond the limit.
    for (int level = 0; level < kMaxSavedNesting; ++level, path += L"SI1") bottom = AddSubItem(bottom, "Below");
    bottom.Put("Key", "bottom");
    PropertyBag bag = Written();
    Read(bag);
    EXPECT_NE(m_Items->Find(L"bottom"), nullptr);

    bag.WriteProperty(path, 1);
    bag.WriteProperty(path + L"LC", 1);
    EXPECT_FALSE(IsItemTreeSound(bag));
    // Read has cleared the control, so top and bottom are the former items, kept alive by these
    // handles. Their tree is now one level too deep; copying it must fail before the target gives
    // up its own branch.
    AddSubItem(bottom, "Too deep");
    EXPECT_FALSE(At(1).Call("GetDataFrom", {top}).ToBoolean());
    EXPECT_NE(m_Items->Find(L"bottom"), nullptr);
}

TEST_F(SavedItems, AHandlerMayClearWhatIsBeingRead) {
    AddSubItem(Add("First", OptionDefault).Put("Checked", true), "Below", MenuCheck).Put("Checked", true);
    Add("Second");
    const PropertyBag bag = Written();
    // Attached after the bag is written, so the clicks raised while building the items clear
    // nothing. While reading, the check of First empties the collection; the rest of that branch
    // must not come back, and reading goes on with Second.
    On("Click", [&](const Event&) { m_Items->Clear(); });
    Read(bag);
    EXPECT_THAT(Captions(RootItems()), ElementsAre("Second"));
}

class CopiedItems : public ControlTest {
protected:
    // Leaves out what differs between any two items by identity or place, so that equal
    // descriptions mean equal data.
    static Description Copyable(const Item& item) { return Describe(item.Pointer(), {"Key", "Index", "Left", "Top"}); }
    static Items Below(const Item& item) { return item.Object<_VeyraItems>("SubItems"); }
};

TEST_F(CopiedItems, GetEverythingButTheKey) {
    const Item source =
        Add("Source", MenuPopup, "source").Put("HotBackColor", 1).Put("Image", "open").Put("Height", 40);
    source->putref_Tag(Variant(Control().Pointer()));
    AddSubItem(AddSubItem(source, "Middle", MenuPopup, "middle"), "Deep");
    // The target starts with settings and a sub item that the source lacks. The comparison below
    // therefore also proves that old values are reset, not just new ones added.
    const Item target = Add("Target", MenuPopup, "target").Put("BackColor", 2).Put("Bold", true).Put("Width", 9);
    AddSubItem(target, "Old");

    EXPECT_TRUE(target.Call("GetDataFrom", {source}).ToBoolean());
    EXPECT_EQ(Copyable(target), Copyable(source));
    EXPECT_EQ(DescribeTree(Below(target)), DescribeTree(Below(source)));
    EXPECT_EQ(target.Text("Key"), "target");
    EXPECT_EQ(target.Object<_VeyraUI>("Tag"), Control());
    EXPECT_FALSE(target.Call("GetDataFrom", {Item()}).ToBoolean());
}

TEST_F(CopiedItems, MayComeFromThemselvesOrFromBelow) {
    const Item top = Add("Top", MenuPopup), middle = AddSubItem(top, "Middle", MenuPopup, "middle");
    AddSubItem(middle, "Deep");
    const Description before = DescribeTree(RootItems());
    EXPECT_TRUE(top.Call("GetDataFrom", {top}).ToBoolean());
    EXPECT_EQ(DescribeTree(RootItems()), before);

    // The source sits in the very branch that the copy replaces, so its data and its own sub items
    // must outlast the removal of that branch.
    EXPECT_TRUE(top.Call("GetDataFrom", {Below(top).Get("Item", {1})}).ToBoolean());
    EXPECT_EQ(top.Text("Caption"), "Middle");
    EXPECT_THAT(Captions(Below(top)), ElementsAre("Deep"));
}

TEST_F(CopiedItems, AListEntryTakesNeitherBackgroundsNorSubItems) {
    const Item source = Add("Entry").Put("HotForeColor", 1).Put("BackColor", 2).Put("Width", 30).Put("Tag", 3);
    AddSubItem(source, "Below");
    const Item target = Add("Entry");
    CopyListEntry(*ImplementationOf<VeyraItem>(source.Pointer()), *ImplementationOf<VeyraItem>(target.Pointer()));
    // Clearing the source's BackColor after the copy makes both sides comparable, and shows that
    // the background is the one difference between them.
    EXPECT_EQ(Copyable(target), Copyable(source.Put("BackColor", kNoColor)));
    EXPECT_THAT(Captions(Below(target)), IsEmpty());
}

}  // namespace
}  // namespace veyra
