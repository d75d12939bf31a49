/*
 * Checks the geometry an item's layout reports: natural and explicit sizes, the text to show, the
 * content and body rectangles inside a cell, and the part that a point hits. The tests make items
 * with New, usually give them a cell, and compare pixel numbers. The cell comes before the
 * question, because a list cell stretches some kinds in width and a row cell stretches some in
 * height. Orientation belongs to the control, so the tests about rows put it before they measure.
 */
#include "items/ItemLayout.h"

#include "items/PaintedItem.h"

namespace veyra {
namespace {

using Measuring = PaintedItem;
using Arranging = PaintedItem;
using HitTesting = PaintedItem;

// The cell goes in first since both lengths may depend on it, and it stays set on the item
// afterwards. A ToolSeparator is 200 wide in a list cell of that width, and 30 high in a row cell
// of that height.
Size SizeIn(VeyraItem& item, const Rect& cell) {
    item.Layout().SetCellRect(cell);
    return {item.Layout().GetWidthPixels(), item.Layout().GetHeightPixels()};
}

// One row of a table: a kind and the sizes expected for three contents. The kind is a plain int,
// so that a number such as 150, which measures zero throughout, fits in as well.
struct Sizes {
    int kind;
    Size captionOnly;
    Size imageOnly;
    Size both;
};

class NaturalSize : public PaintedItem {
protected:
    // Makes three new items for each row of the table, so no measurement kept by one content can
    // leak into the next. The kind is printed on failure because the rows share these lines.
    void Expect(const Rect& cell, std::initializer_list<Sizes> table) {
        New(ListItemDefault);  // The first tab is larger.
        for (const auto& [kind, captionOnly, imageOnly, both] : table) {
            EXPECT_EQ(SizeIn(New(kind), cell), captionOnly) << kind;
            EXPECT_EQ(SizeIn(New(kind, L"", 1), cell), imageOnly) << kind;
            EXPECT_EQ(SizeIn(New(kind, L"Text", 1), cell), both) << kind;
        }
    }
};

TEST_F(NaturalSize, InAList) {
    // The cell is far lower than the items, which shows that heights come from the content:
    // ToolDefault stays 22 high in a cell of 5. MiscSpringPlacerHolder does take the 5. Kinds that
    // fill the line report 200 whatever they contain.
    Expect({0, 0, 200, 5},
           {
               {ToolDefault, {50, 22}, {23, 22}, {65, 22}},        {ToolDropDown, {57, 22}, {30, 22}, {72, 22}},
               {ToolMixed, {63, 22}, {36, 22}, {78, 22}},          {ToolSeparator, {200, 15}, {200, 8}, {200, 15}},
               {ToolPlaceholder, {200, 24}, {200, 24}, {200, 24}}, {ToolBelowCheck, {200, 41}, {200, 24}, {200, 41}},
               {MenuPopup, {72, 19}, {32, 19}, {72, 19}},          {MenuSeparator, {176, 15}, {176, 8}, {176, 15}},
               {PanelText, {46, 18}, {24, 20}, {64, 20}},          {PanelProgress, {157, 18}, {132, 20}, {174, 20}},
               {ViewBarCheck, {40, 45}, {20, 32}, {40, 45}},       {ViewBarSmallCheck, {42, 28}, {20, 28}, {62, 28}},
               {CheckFlat, {59, 17}, {37, 18}, {77, 18}},          {OptionListItemFlat, {62, 17}, {38, 18}, {78, 18}},
               {OptionFlatFullRow, {57, 17}, {35, 18}, {75, 18}},  {ProgressSmooth, {152, 18}, {127, 18}, {169, 18}},
               {ColorListItem, {200, 16}, {200, 16}, {200, 16}},   {ColorOLE, {200, 26}, {200, 26}, {200, 26}},
               {ListItemDefault, {44, 16}, {22, 16}, {62, 16}},    {ListItemFullRow, {200, 16}, {200, 18}, {200, 18}},
               {ListItemBrowse, {200, 18}, {200, 18}, {200, 18}},  {TabFlat, {193, 34}, {193, 34}, {193, 34}},
               {MiscLabel, {200, 2}, {200, 2}, {200, 2}},          {MiscInternetURL, {40, 13}, {0, 13}, {40, 13}},
               {MiscSpringPlacerHolder, {0, 5}, {0, 5}, {0, 5}},   {PropertyEdit, {200, 16}, {200, 17}, {200, 17}},
               {GroupToolbox, {200, 17}, {200, 18}, {200, 18}},    {GroupHeaderObject, {200, 18}, {200, 20}, {200, 20}},
               {Combo3D, {200, 21}, {200, 21}, {200, 21}},         {150, {0, 0}, {0, 0}, {0, 0}},
           });
}

TEST_F(NaturalSize, InARowWhichCutsWhatIsTaller) {
    Put("Orientation", orHorizontal);
    // Here the cell is narrow and 30 high. ToolSeparator and GroupHeaderObject take the full 30,
    // ColorListItem keeps its 16, and ListItemFullRow shrinks from the 200 it has in a list to the
    // 44 of its caption.
    Expect({0, 0, 10, 30}, {
                               {ToolSeparator, {6, 30}, {6, 30}, {6, 30}},
                               {ToolPlaceholder, {100, 30}, {100, 30}, {100, 30}},
                               {ToolBelowDropDown, {55, 30}, {31, 24}, {55, 30}},
                               {ToolBelowMixed, {61, 30}, {37, 24}, {61, 30}},
                               {MenuSeparator, {0, 30}, {0, 30}, {0, 30}},
                               {PanelSizeGripPlaceHolder, {15, 30}, {15, 30}, {15, 30}},
                               {ViewBarDefault, {48, 30}, {28, 30}, {48, 30}},
                               {ColorListItem, {56, 16}, {16, 16}, {56, 16}},
                               {ColorOLE, {66, 26}, {26, 26}, {66, 26}},
                               {ListItemFullRow, {44, 16}, {22, 18}, {62, 18}},
                               {TabFlatInvert, {62, 23}, {42, 23}, {86, 23}},
                               {GroupHeaderObject, {18, 30}, {20, 30}, {20, 30}},
                               {EditFlat, {140, 21}, {100, 21}, {140, 21}},
                           });
}

TEST_F(Measuring, HeightsFollowALargeFontAndEveryLineOfTheCaption) {
    SetLineHeight(25);
    // Two lines of 25 need 50 pixels, so TabFlat and the two view bar kinds make room for both:
    // ViewBarDefault has 50 + 32 = 82. The other heights, such as 29 for PanelText, have room for
    // one line.
    const std::pair<int, int> heights[]{{TabFlat, 75},      {ToolDefault, 31},     {MenuDefault, 29},
                                        {PanelText, 29},    {ViewBarDefault, 82},  {ViewBarSmallDefault, 62},
                                        {CheckDefault, 27}, {ListItemDefault, 28}, {ListItemEdit, 30},
                                        {ColorOLE, 28},     {PropertyLabel, 27},   {GroupHeaderObject, 29}};
    for (const auto& [kind, height] : heights) {
        EXPECT_EQ(New(kind, L"Two\nlines", 1).Layout().GetHeightPixels(), height) << kind;
    }
}

TEST_F(Measuring, SmallImagesMakeSmallButtonsAndANegativeOneTakesNoWidth) {
    // An image number of -1 still counts for the height, 18 instead of the 16 of a bare caption,
    // but the width stays at the 44 of the caption alone.
    EXPECT_EQ(SizeIn(New(ListItemFullRow, L"Text", -1), {}).height, 18);
    EXPECT_EQ(SizeIn(New(ListItemDefault, L"Text", -1), {}).width, 44);
    Control().Object("ListImages").Call("Clear");
    Put("ImageWidth", 14).Put("ImageHeight", 14);
    // Image 1 is gone after Clear, yet the button keeps room for it from ImageWidth and
    // ImageHeight: 14 + 4 = 18 each way.
    EXPECT_EQ(SizeIn(New(ToolDefault, L"", 1), {}), (Size{18, 18}));
}

TEST_F(Measuring, AnExplicitSizeHoldsUntilItIsAutomaticAgain) {
    Put("Orientation", orHorizontal);
    VeyraItem& button = New(ToolDefault);
    ItemLayout& layout = button.Layout();
    // Sets the cell anew before each reading. Its height of 25 lies between the natural 22 and the
    // explicit 30, so the result tells which of the two applied.
    const auto size = [&] { return SizeIn(button, {0, 0, 10, 25}); };
    layout.SetWidthPixels(90);
    layout.SetHeightPixels(30);
    EXPECT_EQ(size(), (Size{90, 30}));
    layout.SetAutoHeight(true);
    // A width of 0 means automatic, so the natural 50 returns.
    layout.SetWidthPixels(0);
    EXPECT_EQ(size(), (Size{50, 22}));
    // The explicit height outlives the automatic spell: switching back brings the 30 from above. A
    // negative width counts as automatic, just like 0.
    layout.SetAutoHeight(false);
    layout.SetWidthPixels(-5);
    EXPECT_EQ(size(), (Size{50, 30}));
    // Lengths are cut to kMaxLength on the way in, which keeps later sums of coordinates within
    // range.
    layout.SetWidthPixels(INT_MAX);
    EXPECT_EQ(layout.GetWidthPixels(), kMaxLength);
}

TEST_F(Measuring, TheDisplayTextDependsOnKindAndTab) {
    // A list item drops the tab and what follows, while a menu entry keeps both and gets a run of
    // spaces after them. A leading \1 is not shown.
    EXPECT_EQ(New(ListItemDefault, L"Name\tF2").Layout().GetDisplayText(), L"Name");
    EXPECT_EQ(New(MenuDefault, L"Name\tF2").Layout().GetDisplayText(), L"Name\tF2       ");
    EXPECT_EQ(New(ToolDefault, L"\1Name").Layout().GetDisplayText(), L"Name");
    VeyraItem& entry = New(MenuDefault, L"Open");
    entry.SetShortcut(L"Ctrl+O");
    // Without a tab in the caption, the shortcut is joined on behind the same kind of run of
    // spaces.
    EXPECT_EQ(entry.Layout().GetDisplayText(), L"Open       Ctrl+O");
}

TEST_F(Measuring, ATextIsMeasuredOnceAndThenLeftToThePaint) {
    const Item item = Add("Short");
    const int width = item.Long("Width");
    EXPECT_GT(width, 4);
    item.Put("Caption", "A good deal longer");
    // The stored width still belongs to the old caption. Only the paint below measures the longer
    // one, so a caller that reads Width in between gets the earlier number.
    EXPECT_EQ(item.Long("Width"), width);
    Put("Redraw", true);
    Paint();
    EXPECT_GT(item.Long("Width"), width);
}

TEST_F(Measuring, AnItemThatOutlivesItsControlHasNoMetrics) {
    // The reference keeps the item alive once the control is gone. It must still answer with a
    // size, and drawing must report completion without leaving any ink.
    const Ref entry(&New(MenuDefault, L"Text", 1));
    RemoveControl();
    EXPECT_EQ(SizeIn(*entry, {}), (Size{56, 19}));
    EXPECT_TRUE(Draw(*entry));
    EXPECT_EQ(canvas.Inked(), Rect{});
}

TEST_F(Arranging, ContentFollowsAlignmentAndIndentInAList) {
    // One indent step is 16 pixels, so indent 2 starts at 32 on the left, or ends at 200 - 32 =
    // 168 on the right. Content is cut at the cell: 32 + 190 ends at 200, not 222. Centring
    // ignores the indent; 31 in 100 starts at 34, and 30 in 101 at 36. An alignment of 7 matches
    // none of the named ones and gets the whole cell.
    const struct {
        int alignment, indent, width, cellWidth, left, right;
    } cases[]{
        {alLeftJustify, 2, 50, 200, 32, 82},    {alLeftJustify, 0, 300, 200, 0, 200},
        {alLeftJustify, 2, 190, 200, 32, 200},  {alLeftJustify, -2, 300, 200, 0, 232},
        {alRightJustify, 2, 50, 200, 118, 168}, {alRightJustify, 2, 190, 200, 0, 168},
        {alCenter, 2, 31, 100, 34, 65},         {alCenter, 0, 30, 101, 36, 66},
        {alCenter, 0, 300, 100, 0, 100},        {7, 2, 50, 200, 0, 200},
    };
    for (const auto& [alignment, indent, width, cellWidth, left, right] : cases) {
        VeyraItem& item = New(ListItemDefault);
        item.SetAlignment(alignment);
        item.SetIndent(indent);
        item.Layout().SetWidthPixels(width);
        item.Layout().SetCellRect({0, 10, cellWidth, 26});
        EXPECT_EQ(item.Layout().GetContentRect(), (Rect{left, 10, right, 26})) << item.Index();
        // The expand box is the 16 pixels directly left of the content, even where that lies
        // outside the cell, as with indent -2. Without an indent it is empty.
        EXPECT_EQ(item.Layout().GetPlusMinusRect(), (indent ? Rect{left - 16, 10, left, 26} : Rect{})) << item.Index();
    }
}

TEST_F(Arranging, BodiesInAList) {
    // TabFlat keeps 7 pixels free on the left and TabFlatInvert on the right, both with a body 193
    // wide. ViewBarDefault is centred, from 80 to 120, whereas ViewBarSmallDefault starts at the
    // edge.
    const std::pair<int, Rect> bodies[]{
        {TabFlat, {7, 9, 200, 39}},
        {TabFlatInvert, {0, 2, 193, 32}},
        {ViewBarDefault, {80, 4, 120, 39}},
        {ViewBarSmallDefault, {0, 4, 42, 24}},
        {GroupHeaderObject, {0, 0, 200, 18}},
        {EditFlat, {0, 0, 197, 21}},
        {Edit3D, {0, 0, 200, 21}},
        {EditBrowse3D, {0, 0, 197, 21}},
    };
    for (const auto& [kind, body] : bodies) {
        VeyraItem& item = New(kind);
        Place(item);
        EXPECT_EQ(item.Layout().GetBodyRect(), body) << kind;
    }
}

TEST_F(Arranging, BodiesInARow) {
    Put("Orientation", orHorizontal);
    const std::pair<int, Rect> bodies[]{
        {TabFlat, {7, 7, 67, 31}},        {TabFlatInvert, {2, 0, 60, 24}},     {ToolDefault, {0, 5, 50, 27}},
        {ViewBarDefault, {4, 4, 44, 25}}, {GroupHeaderObject, {0, 0, 18, 31}},
    };
    for (const auto& [kind, body] : bodies) {
        VeyraItem& item = New(kind);
        // An odd height shows where the spare pixel goes: ToolDefault is 22 high, which leaves 9,
        // of which 5 are above it and 4 below.
        Place(item, 31);
        EXPECT_EQ(item.Layout().GetBodyRect(), body) << kind;
    }
}

TEST_F(HitTesting, FindsEachPartWithItsFarEdges) {
    VeyraItem& row = New(ComboEditFlat, L"Name\t");
    row.SetIndent(1);
    // An item with a deeper indent below makes the row a parent, without which it would have no
    // expand box.
    New(ListItemDefault).SetIndent(2);
    row.Layout().SetWidthPixels(164);
    Draw(row);
    const auto parts = [&] {
        std::vector<ItemPart> found;
        // Indent 1 and width 164 put the content from 16 to 180 in a cell ending at 200. Far edges
        // count as inside: 16 is still the box, 180 still content and 200 still cell.
        for (const int x : {16, 17, 100, 170, 180, 181, 200, 201})
            found.push_back(row.Layout().HitTestItemPart({x, 10}));
        return found;
    };
    using enum ItemPart;
    EXPECT_THAT(parts(), ElementsAre(PlusMinus, Body, Edit, Button, Content, Cell, Cell, None));
    // The scan went on to 201, but hits on the bare cell or on nothing leave the stored point
    // alone, so 180 remains.
    EXPECT_EQ(row.Layout().GetHitPoint(), (Point{180, 10}));
    row.SetEnabled(false);
    // Disabling turns body, edit and button into mere content, while the expand box still answers.
    EXPECT_THAT(parts(), ElementsAre(PlusMinus, Content, Content, Content, Content, Cell, Cell, None));
}

TEST_F(HitTesting, AFullRowIsAllBodyAndAChildlessOneHasNoExpandBox) {
    VeyraItem& row = New(CheckDefaultFullRow);
    row.SetIndent(1);
    Draw(row);
    // With a child below, x = 8 would lie in the expand box of indent 1.
    EXPECT_EQ(row.Layout().HitTestItemPart({8, 8}), ItemPart::Body);
    EXPECT_EQ(row.Layout().HitTestItemPart({199, 8}), ItemPart::Body);
}

}  // namespace
}  // namespace veyra
