/*
 * Calls the functions behind clicks and keys directly on items, without real input, and checks
 * three things: whether the call reports the action as handled, what it changed, and which events
 * it raised. Items are made through the public interface, as a host would, and Inside leads from
 * there to the object that the functions work on.
 */
#include "items/ItemActions.h"

#include "items/VeyraItem.h"
#include "support/ControlTest.h"

namespace veyra {
namespace {

class ItemActions : public ControlTest {
protected:
    static VeyraItem& Inside(const Item& item) { return *ImplementationOf<VeyraItem>(item.Pointer()); }
};

TEST_F(ItemActions, AListStepsRoundItsUsableEntries) {
    const Item combo = Add("Size", ListItemCombo);
    AddSubItem(combo, "a");
    AddSubItem(combo, "disabled").Put("Enabled", false);
    AddSubItem(combo, "b");
    AddSubItem(combo, "c");
    AddSubItem(combo, "hidden").Put("Visibility", viHide);

    std::string values;
    // From no value, left goes to the last usable entry, c. Right wraps round to a, and right
    // again skips the disabled entry to b. Left returns to a, and left once more wraps to c past
    // the hidden entry: together cabac.
    for (const int key : {VK_LEFT, VK_RIGHT, VK_RIGHT, VK_LEFT, VK_LEFT}) {
        EXPECT_TRUE(HandleListKey(Inside(combo), key));
        values += combo.Text("Value");
    }
    EXPECT_EQ(values, "cabac");
    // Activating the value steps forward like the right key, so c wraps to a.
    EXPECT_TRUE(ActivateValue(Inside(combo)));
    EXPECT_EQ(combo.Text("Value"), "a");

    // The key counts as handled even when there is no entry to step to.
    EXPECT_TRUE(HandleListKey(Inside(Add("Empty", ComboFlat)), VK_LEFT));
    EXPECT_FALSE(HandleListKey(Inside(combo), VK_UP));
    Put("Orientation", orHorizontal);
    EXPECT_FALSE(HandleListKey(Inside(combo), VK_LEFT));
}

TEST_F(ItemActions, AToolboxGroupHandlesAClickAndAnyParentADoubleClick) {
    const Item group = Add("Group", GroupToolbox), color = Add("Colour", PropertyColor);
    // The group is open at first, so this call closes it and the next opens it again, as the order
    // of the events shows.
    EXPECT_TRUE(ActivateItem(Inside(group)));
    EXPECT_TRUE(ActivateValue(Inside(group)));
    EXPECT_FALSE(ActivateItem(Inside(color)));
    EXPECT_FALSE(ActivateValue(Inside(color)));
    EXPECT_THAT(Events(), ElementsAre("BeforeCollapse Group", "Collapse Group", "BeforeExpand Group", "Expand Group",
                                      "Browse Colour"));
}

TEST_F(ItemActions, DropDownKeysAreTakenWithOrWithoutAButton) {
    const Item plain = Add("Plain"), browse = Add("File", ListItemBrowse);
    // F4 is taken though the item has nothing to open. It raises no event, so the list below holds
    // only Browse.
    EXPECT_TRUE(HandleDropDownKey(Inside(plain), L"F4"));
    EXPECT_FALSE(HandleDropDownKey(Inside(browse), L"F5"));
    EXPECT_TRUE(HandleDropDownKey(Inside(browse), L"ALT+DOWN"));
    EXPECT_THAT(Events(), ElementsAre("Browse File"));
}

TEST_F(ItemActions, ALabelPassesItsAccessKeyOn) {
    const Item label = Add("&Name", ToolLabel);
    // A second label stands between the first and the edit added later. It cannot take the focus
    // either, so the search has to pass over it.
    Add("More", ToolLabel);
    EXPECT_FALSE(FocusItem(Inside(label)));
    EXPECT_FALSE(SelectedItem());

    const Item edit = Add("", EditFlat);
    FocusItem(Inside(label));
    EXPECT_EQ(SelectedItem(), edit);
    // The edit window may come up later, hence the wait. The comparison also demands that it is
    // the only one visible.
    EXPECT_TRUE(WaitUntil([] { return VisibleWindows(L"Edit") == std::vector{GetFocus()}; }));
}

TEST_F(ItemActions, AHostedControlGetsTheFocusUntilItsItemIsHidden) {
    const Ref box = Host().AddTextBox(L"Text1", Rect::At({300, 20}, {80, 20}));
    // The value names the text box in another case than its own name, and still finds it.
    const Item item = Add("", MiscObject).Put("Value", "text1");
    Paint();
    EXPECT_TRUE(FocusItem(Inside(item)));
    EXPECT_EQ(GetFocus(), box->Handle());

    item.Put("Visibility", viOnlyInExtendMode);
    // The hosted box follows its item's visibility when the control paints, so each change needs a
    // paint before it is checked.
    Paint();
    EXPECT_FALSE(box->IsVisible());
    item.Put("Visibility", viVisible);
    Paint();
    EXPECT_TRUE(box->IsVisible());
}

TEST_F(ItemActions, OnlyABareMailAddressGetsAScheme) {
    const Item link = Add("ann@example.org", MiscInternetURL);
    EXPECT_EQ(LinkTarget(Inside(link)), L"mailto:ann@example.org");
    // The first has a scheme in mixed case, the second an @ within a full address, the third no @
    // at all. Each must come back unchanged.
    for (const char* target : {"MailTo:bob@example.org", "https://example.org/@bob", "example.org"}) {
        EXPECT_EQ(Narrow(LinkTarget(Inside(link.Put("Value", target)))), target);
    }
}

}  // namespace
}  // namespace veyra
