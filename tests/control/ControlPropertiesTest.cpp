/*
 * Checks the control's properties through its COM interface, as a container or a script uses them:
 * ranges, repaint requests, links to other objects, units, error reports, and the states before
 * and after its life in a container. Put, Add, Paint and Events act on the control that the
 * fixture hosts. A test that needs a second one places a TestControl on the same host at
 * kSecondBounds. Refusals are read in two ways: ErrorThrownBy takes the number that the client
 * wrapper throws, and ErrorOf takes the full report behind the HRESULT of a direct call.
 */
#include "host/ScriptObject.h"
#include "runtime/Pictures.h"
#include "support/ControlTest.h"
#include "support/Properties.h"

namespace veyra {
namespace {

constexpr Rect kSecondBounds = Rect::At({300, 16}, {100, 100});

// The side also becomes the image size of the list: a 24-pixel image makes a borrower's ImageWidth
// read 24 further down.
void AddImage(const Client<_VeyraUI>& control, int side) {
    control.Object("ListImages").Call("Add", {0, L"", PictureFromBitmap(CreateTrueColorBitmap({side, side})).Get()});
}

class ControlProperties : public ControlTest {};

TEST_F(ControlProperties, EachEnumerationTakesItsRangeAndNothingElse) {
    const struct {
        const char* name;
        int first;
        int last;
    } ranges[] = {
        {"BackStyle", 0, 2},      {"BorderStyle", 0, 6}, {"CaptionAlignment", 0, 2},
        {"CaptionStyle", 0, 4},   {"EdgeStyle", 0, 15},  {"Orientation", 1, 2},
        {"ScrollBarStyle", 0, 8}, {"FontSource", 0, 3},  {"PlusMinusStyle", 0, 2},
    };
    for (const auto& range : ranges) {
        SCOPED_TRACE(range.name);
        // Puts both ends and then the two values just outside. For BackStyle, 0 and 2 are kept
        // while -1 and 3 give error 380.
        for (const int value : {range.first, range.last}) EXPECT_EQ(Put(range.name, value).Long(range.name), value);
        for (const int value : {range.first - 1, range.last + 1})
            EXPECT_EQ(ErrorThrownBy([&] { Put(range.name, value); }), 380);
        // The last value accepted was the upper end, so finding it here shows that the refused
        // ones changed nothing.
        EXPECT_EQ(Control().Long(range.name), range.last);
    }
    for (const char* name : {"IndentSize", "ImageWidth", "ImageHeight"})
        EXPECT_EQ(ErrorThrownBy([&] { Put(name, -1); }), 380) << name;
}

TEST_F(ControlProperties, AChangeAsksForARepaintTouchesNoOtherAndTheSameValueDoesNothing) {
    // No repaint request is expected here from a change of these three, so the loop leaves them
    // out.
    const std::set<std::string> silent{"EventOnError", "Redraw", "TopIndex"};
    for (const Property& property : ListProperties(Control().Pointer())) {
        if (!property.writable || silent.contains(property.name)) continue;
        SCOPED_TRACE(property.name);
        // Painting first settles what the previous property asked for, and the description is
        // taken only after it.
        Paint();
        Description expected = Describe(Control().Pointer());
        const Variant old = Control().Get(property.name);
        const int requests = RepaintRequests();
        Put(property.name, old);
        EXPECT_EQ(RepaintRequests(), requests);

        // The new value has to differ from the old one and still be valid. A Boolean is flipped, 1
        // becomes 2, and anything else becomes 1. Both numbers lie in each range of the test
        // above, even in that of Orientation, which is only 1 to 2.
        Put(property.name, old.vt == VT_BOOL ? Variant(!old.ToBoolean()) : Variant(old == 1 ? 2 : 1));
        EXPECT_GT(RepaintRequests(), requests);
        const Description actual = Describe(Control().Pointer());
        // The exchange puts the new value into the expected description and returns the old one,
        // which must differ. The comparison after it then fails if any other property has moved
        // along.
        EXPECT_NE(std::exchange(expected[property.name], actual.at(property.name)), actual.at(property.name));
        EXPECT_EQ(actual, expected);
    }
}

TEST_F(ControlProperties, NothingIsRepaintedForAHiddenCaptionOrWhileRedrawIsOff) {
    Put("CaptionStyle", csNone);
    Paint();
    const int requests = RepaintRequests();
    // Three changes that must stay quiet: the caption is hidden, and the colour and the row come
    // while Redraw is off.
    Put("Caption", "Unseen").Put("Redraw", false).Put("BackColor", 1);
    Add("Row");
    EXPECT_EQ(RepaintRequests(), requests);
    // Turning Redraw on has to make up for the requests that were held back, or the new colour and
    // row would stay unseen.
    Put("Redraw", true);
    EXPECT_GT(RepaintRequests(), requests);
    EXPECT_EQ(Control().Long("TopIndex"), 1);
}

TEST_F(ControlProperties, SortedOrdersTheRootItemsOnce) {
    Add("b");
    Add("a");
    // Switching the property on sorts "b", "a" into "a", "b", and switching it off does not
    // restore the old order. The later "A" goes to the end, since sorting is over.
    Put("Sorted", true).Put("Sorted", false);
    Add("A");
    EXPECT_THAT(Captions(RootItems()), ElementsAre("a", "b", "A"));
}

TEST_F(ControlProperties, SelectedItemIsSetByPositionAndClearedByNothing) {
    const Item first = Add("First"), second = Add("Second");
    Control()->putref_SelectedItem(second.Pointer());
    EXPECT_EQ(SelectedItem(), second);
    // Only the position of the given item counts. "Below" is the first among its siblings, so the
    // first root item gets selected, not the sub-item.
    Control()->putref_SelectedItem(AddSubItem(second, "Below").Pointer());
    EXPECT_EQ(SelectedItem(), first);
    Control()->putref_SelectedItem(nullptr);
    EXPECT_FALSE(SelectedItem());
    // Selecting raises a click for each of the two items, while clearing the selection raises
    // nothing.
    EXPECT_THAT(Events(), ElementsAre("Click Second", "Click First"));
}

TEST_F(ControlProperties, AnItemIsVisibleUpToTheOneThatIsCutOff) {
    MakePlain();
    for (int row = 1; row <= 9; ++row) Add("Row", ListItemDefault, "row" + std::to_string(row)).Put("Height", 60);
    Paint();
    Put("TopIndex", 2);
    std::string visible;
    // With row 2 on top, row 1 has scrolled out and row 6 lies too far down, while 2 and "row5"
    // count as visible. An unknown key and the index 0 answer False instead of raising an error.
    for (const Variant& item : std::initializer_list<Variant>{1, 2, L"row5", 6, L"nobody", 0}) {
        visible += Control().Call("ItemIsVisible", {item}).ToBoolean() ? '+' : '-';
    }
    EXPECT_EQ(visible, "-++---");
}

TEST_F(ControlProperties, TheImageSizeIsFixedWhileThereAreImages) {
    AddImage(Control(), 16);
    // Setting the size that is already in force is no change, so it succeeds even while there are
    // images.
    EXPECT_EQ(Control()->put_ImageWidth(16), S_OK);
    // A negative height would be error 380 on an empty list. Here the read-only error comes first,
    // so the presence of images is checked before the range.
    const ErrorReport error = ErrorOf(Control()->put_ImageHeight(-1));
    EXPECT_EQ(error.number, 30004);
    EXPECT_EQ(error.description, "Property is read-only if ListImages contains images");
    EXPECT_EQ(Control().Long("ImageHeight"), 16);
}

TEST_F(ControlProperties, AnExternalImageListLendsItsHandleAndSize) {
    const TestControl lender(Host(), L"Lender", kSecondBounds);
    AddImage(lender.Control(), 24);
    ASSERT_EQ(Control()->putref_ExternalImageList(lender.Control().Pointer()), S_OK);
    EXPECT_EQ(Control().Get("hImageList"), lender.Control().Get("hImageList"));
    // The put succeeds but does not show, because the lender's size of 24 goes first. The 8 is
    // kept and comes to light at the end of the test, when the link is removed.
    EXPECT_EQ(Put("ImageWidth", 8).Long("ImageWidth"), 24);

    // A script object without an hImageList property cannot lend anything. Its refusal must leave
    // the existing link to the lender in place.
    const ErrorReport error = ErrorOf(Control()->putref_ExternalImageList(Make<ScriptObject>().Get()));
    EXPECT_EQ(error.number, 30005);
    EXPECT_EQ(error.description, "Object is not a valid type");
    EXPECT_EQ(Control().Object<_VeyraUI>("ExternalImageList"), lender.Control());

    EXPECT_EQ(Control()->putref_ExternalImageList(nullptr), S_OK);
    EXPECT_EQ(Control().Long("ImageWidth"), 8);
}

TEST_F(ControlProperties, AnExternalImageListThatLeadsBackIsRefused) {
    const TestControl other(Host(), L"Other", kSecondBounds);
    ASSERT_EQ(other.Control()->putref_ExternalImageList(Control().Pointer()), S_OK);
    const Ref wrapper = Make<ScriptObject>();
    // This object is no control, yet its handle is the control's own, so the loop cannot be found
    // by comparing object types or identities alone.
    wrapper->AddProperty(L"hImageList", [&] { return Control().Get("hImageList"); });

    // Three loops of growing length: the control itself, a control that already borrows from it,
    // and a foreign object that passes its handle on.
    for (IDispatch* loop :
         std::initializer_list<IDispatch*>{Control().Pointer(), other.Control().Pointer(), wrapper.Get()}) {
        EXPECT_EQ(ErrorOf(Control()->putref_ExternalImageList(loop)).number, 30005);
        EXPECT_FALSE(Control().Object("ExternalImageList"));
    }
}

TEST_F(ControlProperties, AFontIsCopiedIntoTheControlsOwnUntilAnAttributeFails) {
    const Item row = Add("Row");
    const int height = RectOf(row).Height();
    const auto own = Control().Object<IFontDisp>("Font");
    const TestControl other(Host(), L"Other", kSecondBounds);
    const auto large = other.Control().Object<IFontDisp>("Font").Put("Size", 24).Put("Underline", true);
    // Changing the other control's font must not reach this one, so the two may not share a font
    // object.
    EXPECT_FALSE(own.Flag("Underline"));

    ASSERT_EQ(Control()->putref_Font(large.Pointer()), S_OK);
    // The font object stays the same and only its attributes are replaced, so a client that holds
    // it sees the change.
    EXPECT_EQ(Control().Object<IFontDisp>("Font"), own);
    EXPECT_TRUE(own.Flag("Underline"));
    // The row has to be measured again with the larger font, without any further call.
    EXPECT_GT(RectOf(row).Height(), 2 * height);
    EXPECT_EQ(ErrorOf(Control()->putref_Font(nullptr)).number, 380);
}

TEST_F(ControlProperties, AnotherControlsItemsKeepTheirOwner) {
    TestControl other(Host(), L"Other", kSecondBounds);
    const Item theirs = other.Add("Theirs");
    // Both controls now show one collection, but its items go on reporting to the control that
    // they were made in.
    ASSERT_EQ(Control()->putref_VeyraItems(other.RootItems().Pointer()), S_OK);
    EXPECT_EQ(RootItems(), other.RootItems());
    theirs.Put("Enabled", false);
    EXPECT_THAT(other.Events(), ElementsAre("Change Theirs Enabled"));
    EXPECT_THAT(Events(), IsEmpty());

    // The owner's end empties the shared collection. It must still work here afterwards, so the
    // new row stands alone in it.
    other.RemoveControl();
    Add("Without an owner");
    Paint();
    EXPECT_THAT(Captions(RootItems()), ElementsAre("Without an owner"));
}

class ControlPropertiesInTwips : public ControlTest {
protected:
    // The host measures in twips. The numbers below assume 15 of them to a pixel.
    ControlPropertiesInTwips() : ControlTest({.scaleMode = ScaleMode::Twips}) {}
};

TEST_F(ControlPropertiesInTwips, LengthsAreKeptInWholePixels) {
    LONG space = 155;
    ASSERT_EQ(Control()->put_InnerSpaceTop(&space), S_OK);
    // The setter writes the pixels back into its argument: 155 / 15 is 10 whole pixels, which read
    // back as 150 twips.
    EXPECT_EQ(space, 10);
    EXPECT_EQ(Control().Long("InnerSpaceTop"), 150);
    EXPECT_EQ(Put("OuterSpaceRight", -30).Long("OuterSpaceRight"), -30);
    // The range is checked after the conversion: -7 twips round to 0 pixels and pass, while -15
    // make -1 pixel and are refused.
    EXPECT_EQ(Put("IndentSize", -7).Long("IndentSize"), 0);
    EXPECT_EQ(ErrorThrownBy([&] { Put("IndentSize", -15); }), 380);

    const Item row = Add("Row");
    const int natural = row.Long("Width");
    // 905 twips are cut to 60 pixels, or 900. A width of 7 comes to 0 pixels, which stands for the
    // natural width.
    EXPECT_EQ(row.Put("Width", 905).Long("Width"), 900);
    EXPECT_EQ(row.Put("Width", 7).Long("Width"), natural);
}

class ErrorReporting : public ControlTest {
protected:
    // One past the last border style, 6. It calls the interface directly, so a failure comes back
    // as an HRESULT.
    HRESULT Offend() const { return Control()->put_BorderStyle(static_cast<BorderStyleConstants>(7)); }
};

TEST_F(ErrorReporting, FailsTheCallWithAnErrorObject) {
    const ErrorReport error = ErrorOf(Offend());
    EXPECT_EQ(error.number, 380);
    EXPECT_EQ(error.description, "Invalid property value");
    EXPECT_THAT(error.source, testing::EndsWith(".VeyraUI"));
    EXPECT_EQ(error.helpFile, "VeyraUI.chm");
    EXPECT_EQ(error.helpContext, 380U);
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(ErrorReporting, RaisesTheEventInsteadWhenAsked) {
    Put("EventOnError", true);
    // With the event switched on, the call itself reports success. A caller can tell only from the
    // event, or from the unchanged style, that the value was refused.
    EXPECT_EQ(Offend(), S_OK);
    Control().Object("ListImages").Get("Item", {L"key"});
    EXPECT_THAT(EventsInFull({"Error"}),
                ElementsAre("Error 380 VeyraUI Invalid property value",
                            "Error 30003 VeyraUI Element \"key\" not found in Veyra1.ListImages"));
    EXPECT_EQ(Control().Long("BorderStyle"), bsDoubleLine);
}

TEST_F(ErrorReporting, IsSilentInDesignMode) {
    // The mode is set before the second control is created, so that control is in design mode from
    // the start.
    Host().SetUserMode(false);
    TestControl designed(Host(), L"Designed", kSecondBounds);
    // Runs twice, so the second round also adds a row under a key that is already taken. That row
    // is dropped as silently as the bad border style.
    for (const bool eventOnError : {false, true}) {
        designed.Put("EventOnError", eventOnError).Put("BorderStyle", 7);
        designed.Add("Row", ListItemDefault, "key");
    }
    EXPECT_EQ(designed.Control().Long("BorderStyle"), bsDoubleLine);
    EXPECT_THAT(Captions(designed.RootItems()), ElementsAre("Row"));
    EXPECT_THAT(designed.Events(), IsEmpty());
}

TEST_F(ErrorReporting, AnEventHasItsOwnExceptionFilterOnlyWhileItLasts) {
    // Windows has no call that only reads the filter, so it is replaced for a moment and put back.
    const auto current = [] {
        const auto filter = SetUnhandledExceptionFilter(nullptr);
        SetUnhandledExceptionFilter(filter);
        return filter;
    };
    const auto hosts = current();
    auto during = hosts;
    On("Error", [&](const Event&) { during = current(); });
    Put("EventOnError", true);
    Offend();
    EXPECT_NE(during, hosts);
    // The host's filter must be in force again once the event is over, or its own crash handling
    // would be lost.
    EXPECT_EQ(current(), hosts);
}

class ControlLife : public ControlTest {};

TEST_F(ControlLife, ANewInstanceHasItsDefaults) {
    const std::pair<const char*, Variant> defaults[] = {
        {"Caption", L"Veyra1"},     {"BackStyle", 1},           {"BorderStyle", 2},
        {"CaptionStyle", 3},        {"EdgeStyle", 15},          {"Orientation", 2},
        {"ScrollBarStyle", 1},      {"IndentSize", 16},         {"TabPos", L"50%"},
        {"Enabled", true},          {"ShowTreeLines", true},    {"ShowFocusRect", true},
        {"Redraw", true},           {"Sorted", false},          {"EventOnError", false},
        {"BackColor", kWindowBack}, {"ForeColor", kWindowText}, {"BorderColor", kWorkspace},
    };
    for (const auto& [name, value] : defaults) EXPECT_EQ(Control().Get(name), value) << name;
}

TEST_F(ControlLife, AnInstanceSavedWithoutATemplateHasNoneOfThem) {
    // The property bag is empty, so this control is loaded rather than made new. The properties
    // below read zero instead of their defaults, such as 16 for IndentSize.
    const TestControl bare(Host(), L"Bare", kSecondBounds, Make<MemoryBag>().Get());
    bare.Add("Row");
    // Painting must cope with such values: an Orientation of 0 lies outside the range that a put
    // accepts.
    Paint();
    EXPECT_FALSE(bare.Control().Flag("Enabled"));
    for (const char* name : {"Orientation", "BackColor", "BorderStyle", "IndentSize"})
        EXPECT_EQ(bare.Control().Long(name), 0) << name;
    EXPECT_EQ(bare.Control().Long("ScrollBarStyle"), sbNormal);
}

TEST_F(ControlLife, AControlTakesEveryCallBeforeItHasASiteAndAfter) {
    // One control has had no container yet, and the other loses its container in the next line.
    const Client<_VeyraUI> unsited(CreateControl().Get()), closed = Control();
    RemoveControl();
    for (const Client<_VeyraUI>& control : {unsited, closed}) {
        AddTo(control.Object<_VeyraItems>("VeyraItems"), "Row", ListItemEdit).Put("Selected", true);
        for (const Property& property : ListProperties(control.Pointer())) {
            if (!property.writable) continue;
            EXPECT_NO_THROW(control.Put(property.name, 1)) << property.name;
        }
        EXPECT_EQ(control->Refresh(), S_OK);
        // The puts must not only pass but take effect: the 1 given to each writable property is
        // now the caption.
        EXPECT_EQ(control.Text("Caption"), "1");
    }
}

TEST_F(ControlLife, ItsEndEmptiesTheCollectionsAndLeavesNoObjectOrWindow) {
    const long objects = ModuleLock::Count();
    const auto windows = ThreadWindows();
    {
        // The inner scope ends the test's own references, which would otherwise be counted as left
        // over.
        TestControl other(Host(), L"Other", kSecondBounds);
        AddImage(other.Control(), 16);
        other.Add("Edit", ListItemEdit).Put("ToolTipText", "Tip").Put("Selected", true);
        other.MoveMouse(other.Add("Clock", PanelTime));
        const auto images = other.Control().Object("ListImages");
        const Items items = other.RootItems();
        other.RemoveControl();
        // Both collections are still referenced here, so they must have been emptied by the
        // control's end and not by their own.
        EXPECT_EQ(images.Long("Count") + items.Long("Count"), 0);
    }
    Settle();
    EXPECT_EQ(ModuleLock::Count(), objects);
    // A subset is enough: windows that were there before may have gone, but no new one may remain.
    EXPECT_THAT(ThreadWindows(), testing::IsSubsetOf(windows));
}

}  // namespace
}  // namespace veyra
