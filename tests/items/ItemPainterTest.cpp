// What every kind has in common: the choice of image, style and colours, and safety.
#include "items/ItemPainter.h"

#include "items/PaintedItem.h"
#include "platform/Text.h"

namespace veyra {
namespace {

using ItemLook = PaintedItem;

// Holds one item of each kind, with a caption, a tab and an image, for tests that must hold for
// all kinds. The list has plain pointers that own nothing, so the items have to stay in the
// control while a test runs.
class EveryKind : public PaintedItem {
protected:
    EveryKind() {
        // Kinds come in families whose first numbers are 100 apart, starting at ToolDefault, and
        // run without gaps inside a family. The sizes add up to 99; a new kind needs its family
        // raised here and the total in DrawsSomethingUnlessItOnlyTakesRoom.
        constexpr int kFamilySizes[]{14, 7, 13, 6, 6, 6, 2, 2, 8, 2, 5, 12, 2, 10, 4};
        for (int family = ToolDefault; const int size : kFamilySizes) {
            for (int kind = family; kind < family + size; ++kind) items.push_back(&New(kind, L"Text\t", 1));
            family += 100;
        }
    }

    void DrawAll(ItemState state) {
        for (VeyraItem* item : items) {
            Place(*item);
            DrawItem(*item, canvas, state);
            DrawPlusMinus(*item, canvas);
        }
    }

    std::vector<VeyraItem*> items;
};

TEST_F(ItemLook, EachStateHasItsImageOrFallsBackOnTheNormalOne) {
    VeyraItem& row = New(ListItemFullRow, L"", 1);
    // With no caption, the pixel at (9, 9) lies in the image, so its colour alone tells which
    // image was painted.
    const auto shown = [&](ItemState state) {
        Draw(row, state);
        return static_cast<OleColor>(canvas.At({9, 9}));
    };
    // An image number of 0 counts as no hot image, so the normal one shows.
    row.SetImage(&ItemImages::hot, 0);
    EXPECT_EQ(shown(kHot), kPicture);
    row.SetImage(&ItemImages::hot, 2);
    row.SetImage(&ItemImages::selected, 3);
    EXPECT_EQ(shown(kAtRest), kPicture);
    EXPECT_EQ(shown(kHot), kHotPicture);
    // For images, selected goes before hot.
    EXPECT_EQ(shown({.hot = true, .selected = true}), kSelectedPicture);

    // A row with an editor waits for the focus.
    row.SetItemType(ListItemCombo);
    EXPECT_EQ(shown(kSelected), kPicture);
    EXPECT_EQ(shown(kFocused), kSelectedPicture);

    // Disabling the control affects the row even when drawn hot. Without a disabled image the
    // normal one is painted in altered form; image 4 then replaces it.
    Put("Enabled", false);
    EXPECT_NE(shown(kHot), kPicture);
    row.SetImage(&ItemImages::disabled, 4);
    EXPECT_EQ(shown(kHot), kDisabledPicture);
}

TEST_F(ItemLook, HotColoursGoBeforeSelectedOnesExceptInLists) {
    for (const auto& [kind, color] : {std::pair{ListItemFullRow, kHighlight}, {PropertyLabel, kGround}}) {
        VeyraItem& row = New(kind, L"");
        row.SetColor(&ItemColors::hotBack, kGround);
        // Both states are on at once, so the pixel shows which one wins: the highlight in a list
        // row, the hot ground in a PropertyLabel. The empty caption keeps text away from that
        // pixel.
        Draw(row, {.hot = true, .selected = true});
        EXPECT_EQ(canvas.At({50, 5}), RgbOf(color)) << kind;
    }
}

TEST_F(ItemLook, AnUnsetTextColourBecomesThatOfTheControl) {
    Put("ForeColor", kBlue);
    VeyraItem& row = New(ListItemDefault);
    row.SetColor(&ItemColors::fore, kNoColor);
    Draw(row);
    // All ink being blue proves that the caption took the colour of the control. The item itself
    // then reports blue too, no longer kNoColor.
    EXPECT_EQ(canvas.BoundsOf(kBlue), canvas.Inked());
    EXPECT_EQ(row.Colors().fore, kBlue);
}

TEST_F(ItemLook, AStyleThatChangesTheWidthAsksForAnotherPaintOnce) {
    const auto completeness = [&](int kind, bool ItemFonts::*style) {
        VeyraItem& row = New(kind);
        row.SetFontStyle(style, true);
        // Draw returns false when a further paint is needed. The braces run the four draws from
        // left to right, which matters because each result depends on the width left by the draw
        // before: entering hot changes it, a second hot draw finds it settled, and going back
        // changes it again.
        return std::vector{Draw(row, kAtRest), Draw(row, kHot), Draw(row, kHot), Draw(row, kAtRest)};
    };
    EXPECT_THAT(completeness(ListItemDefault, &ItemFonts::hotBold), ElementsAre(true, false, true, false));
    EXPECT_THAT(completeness(ListItemDefault, &ItemFonts::hotItalic), ElementsAre(true, false, true, false));
    // An underline leaves the width alone, and a full row takes its width from the cell, so
    // neither asks for another paint.
    EXPECT_THAT(completeness(ListItemDefault, &ItemFonts::hotUnderline), testing::Each(true));
    EXPECT_THAT(completeness(ListItemFullRow, &ItemFonts::hotBold), testing::Each(true));
}

TEST_F(ItemLook, EdgesDarkenOnAGroundOfShadow) {
    Put("BackColor", kButtonShadow);
    VeyraItem& button = New(ToolDefault);
    Draw(button, kHot);
    EXPECT_EQ(canvas.BoundsOf(kDarkShadow), button.Layout().GetContentRect());
    // A hot background of the item's own replaces the control's BackColor as the ground by which
    // the edges are chosen.
    button.SetColor(&ItemColors::hotAreaBack, kButtonFace);
    Draw(button, kHot);
    EXPECT_EQ(Corners(button.Layout().GetContentRect()), "ws");
}

TEST_F(ItemLook, OnlySomeKindsKeepAShortenedCaptionForTheTooltip) {
    const auto keeps = [&](int kind, std::wstring_view caption) {
        VeyraItem& item = New(kind, caption);
        Draw(item);
        // A text rectangle that is not empty after the draw marks a caption that was cut short.
        return !item.Layout().GetTextRect().IsEmpty();
    };
    const std::wstring wide(60, L'W');
    for (const int kind : {ViewBarDefault, ViewBarSmallDefault, ColorListItem, ColorOLE, PanelText, CheckDefault,
                           ListItemDefault, TabFlat, GroupToolbox, MiscInternetURL}) {
        EXPECT_TRUE(keeps(kind, wide)) << kind;
        EXPECT_FALSE(keeps(kind, L"i")) << kind;
    }
    for (const int kind :
         {MenuSeparator, MenuDefault, ToolDefault, Progress, Edit3D, PropertyLabel, GroupHeaderObject}) {
        EXPECT_FALSE(keeps(kind, wide)) << kind;
    }
    // A line break in the caption rules the tooltip out, however wide the text is.
    EXPECT_FALSE(keeps(ListItemDefault, wide + L"\n"));
}

TEST_F(ItemLook, ACaptionThatFitsStillDoesWhenDisabled) {
    for (const int kind : {ListItemDefault, CheckFlatFullRow, MiscInternetURL, ViewBarDefault}) {
        VeyraItem& item = New(kind, L"Documents");
        // The stored width is exactly that of the text, with no pixel to spare, so a disabled look
        // that asked for more room would count as cut short.
        item.Layout().SetTextWidth(MeasureText(canvas, item.Caption()).width);
        item.SetEnabled(false);
        Draw(item);
        EXPECT_EQ(item.Layout().GetTextRect(), Rect{}) << kind;
    }
}

TEST_F(ItemLook, TheExpandBoxShowsWhatAClickWouldDo) {
    VeyraItem& parent = New(ListItemDefault, L"");
    parent.SetIndent(1);
    New(ListItemDefault).SetIndent(2);
    const auto sign = [&] {
        Draw(parent);
        DrawPlusMinus(parent, canvas);
        return canvas.BoundsOf(kWindowText);
    };
    EXPECT_EQ(sign(), Rect{});
    Put("PlusMinusStyle", pmButtonFlat);
    // Expanded, the sign is a minus of 5 by 1 pixels; collapsed, a plus of 5 by 5. The default
    // style before it draws no sign at all.
    EXPECT_EQ(sign(), (Rect{6, 8, 11, 9}));
    parent.SetExpanded(false);
    EXPECT_EQ(sign(), (Rect{6, 6, 11, 11}));
}

TEST_F(EveryKind, DrawsSomethingUnlessItOnlyTakesRoom) {
    ASSERT_EQ(items.size(), 99u);
    constexpr KindSet kBlank{ToolPlaceholder, PanelSizeGripPlaceHolder, MiscSpringPlacerHolder};
    for (VeyraItem* item : items) {
        Draw(*item);
        // The comparison works both ways: the three blank kinds must leave no ink, and the rest
        // must leave some.
        EXPECT_EQ(canvas.Inked().IsEmpty(), item->Is(kBlank)) << item->ItemType();
    }
}

TEST_F(EveryKind, LooksTheSameWhateverBrushAndColourTheDeviceContextHolds) {
    Canvas other(canvas.Bounds().Extent());
    const Selection crisp(other, font);
    // An unusual brush and text colour are put in place before painting. A painter that relied on
    // what it found would give a different picture, and one that failed to restore them is caught
    // by the two checks at the end.
    SelectObject(other, GetStockObject(BLACK_BRUSH));
    SetTextColor(other, kMagenta);
    for (VeyraItem* item : items) {
        if (item->Is(KindSet::Range(PanelCaps, PanelDate))) continue;  // These change as they are painted.
        // A first hot paint may store a new text width and ask for another, so the second draw
        // provides the settled picture to compare with.
        Draw(*item, kHot);
        Draw(*item, kHot);
        other.Clear();
        Place(*item);
        DrawItem(*item, other, kHot);
        EXPECT_TRUE(other.SamePictureAs(canvas)) << item->ItemType();
    }
    EXPECT_EQ(GetCurrentObject(other, OBJ_BRUSH), GetStockObject(BLACK_BRUSH));
    EXPECT_EQ(GetTextColor(other), COLORREF{kMagenta});
}

// The checked build traps any overflow, and the watchdog any loop as long as a number.
TEST_F(EveryKind, IsSafeToPaintWithAbsurdNumbers) {
    Control().Object("ListImages").Call("Clear");
    Put("PlusMinusStyle", pmButton3D);
    // The first number goes into tab position, indent, image and the item's lengths, the second
    // into image size, indent step and line height, and the text into the value.
    const std::tuple<int, int, const wchar_t*> extremes[]{
        {INT_MAX, INT_MAX, L"1e308"}, {INT_MIN, INT_MAX, L"-1e308"}, {INT_MAX, 1, L"50"}, {1, 0, L"4294967295"}};
    for (const auto& [number, metric, value] : extremes) {
        Put("ImageWidth", metric).Put("ImageHeight", metric).Put("TabPos", number).Put("IndentSize", metric / 2);
        SetLineHeight(ClampLength(metric));
        for (VeyraItem* item : items) {
            item->SetIndent(number);
            item->SetImage(&ItemImages::normal, number);
            item->StoreValue(value);
            item->Layout().SetWidthPixels(number);
            item->Layout().SetHeightPixels(number);
            item->Layout().SetTextWidth(number);
        }
        // Four extremes, two orientations and three states make 24 rounds over 99 items. Getting
        // to the end is the real check; the last line merely confirms that something was painted.
        for (const int orientation : {orVertical, orHorizontal}) {
            Put("Orientation", orientation);
            for (const ItemState state : {kAtRest, kPressed, kSelected}) DrawAll(state);
        }
    }
    EXPECT_NE(canvas.Inked(), Rect{});
}

TEST_F(EveryKind, LeavesNoGdiObjectBehind) {
    for (VeyraItem* item : items) {
        item->SetFontStyle(&ItemFonts::hotBold, true);
        item->SetColor(&ItemColors::back, kGround);
        // Every third item is disabled, so that the disabled look takes part as well.
        item->SetEnabled(item->Index() % 3 != 0);
        // Images all take one road, and a slow one.
        if (item->Index() > 3) item->SetImage(&ItemImages::normal, {});
    }
    const auto repaint = [&](int times) {
        constexpr ItemState kStates[]{kAtRest, kHot, kPressed, kSelected};
        for (int i = 0; i < times; ++i) DrawAll(kStates[i % std::size(kStates)]);
    };
    // One round through the four states lets objects that are made on first use come into being
    // before the count is taken.
    repaint(4);
    const int objects = CountGdiObjects();
    // A thousand rounds paint each state 250 times, so even one object left per round would show
    // clearly in the count.
    repaint(1000);
    EXPECT_EQ(CountGdiObjects(), objects);
}

}  // namespace
}  // namespace veyra
