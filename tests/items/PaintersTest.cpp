// The telling pixels of each family.
#include "items/PaintedItem.h"
#include "items/VeyraItems.h"
#include "platform/ModuleState.h"
#include "platform/Text.h"

namespace veyra {
namespace {

using ToolButtons = PaintedItem;
using Separators = PaintedItem;
using MenuRows = PaintedItem;
using ViewBarButtons = PaintedItem;
using Panels = PaintedItem;
using ProgressBars = PaintedItem;
using ColorEntries = PaintedItem;
using Choices = PaintedItem;
using ListRows = PaintedItem;
using Fields = PaintedItem;
using PropertyRows = PaintedItem;
using Tabs = PaintedItem;
using GroupHeaders = PaintedItem;
using Labels = PaintedItem;

constexpr Rect ImageAt(int x, int y) {
    return Rect::At({x, y}, {16, 16});
}

TEST_F(ToolButtons, RiseUnderTheMouseAndSinkWhenPressedOrChecked) {
    Put("Orientation", orHorizontal);
    VeyraItem& button = New(ToolCheck, L"Text", 1);
    constexpr Rect kFace{0, 4, 65, 26};
    const auto expectLook = [&](ItemState state, const char* corners, int shift) {
        Draw(button, state);
        EXPECT_EQ(Corners(kFace), corners);
        EXPECT_EQ(canvas.BoundsOf(kPicture), ImageAt(3, 7).Offset(shift, shift));
        EXPECT_EQ(canvas.BoundsOf(kInk), InkOf(L"Text", kFace.DropLeft(21).Offset(shift, shift)));
    };
    expectLook(kAtRest, "..", 0);
    expectLook(kHot, "ws", 0);
    expectLook(kPressed, "sw", 1);
    button.SetChecked(true);
    expectLook(kAtRest, "sw", 1);
    EXPECT_THAT(canvas.Sketch({60, 6, 64, 8}), ElementsAre("w.w.", ".w.w"));
    expectLook(kHot, "sw", 1);
    EXPECT_THAT(canvas.Sketch({60, 6, 64, 8}), ElementsAre("....", "...."));
}

TEST_F(ToolButtons, AlignImageAndCaptionInAnExplicitWidth) {
    Put("Orientation", orHorizontal);
    const struct {
        int kind, alignment;
        Rect image, text;
        TextFlags flags;
    } cases[]{
        {ToolDefault, alLeftJustify, ImageAt(3, 7), {21, 4, 120, 26}, 0},
        {ToolDefault, alCenter, ImageAt(29, 7), {47, 4, 120, 26}, 0},
        {ToolDefault, alRightJustify, ImageAt(100, 7), {0, 4, 99, 26}, tfRight},
        {ToolMixed, alRightJustify, ImageAt(100, 7), {0, 4, 86, 26}, tfRight},
        {ToolBelowDefault, alCenter, ImageAt(52, 4), {0, 9, 120, 30}, tfCenter},
        {ToolBelowDropDown, alCenter, ImageAt(48, 4), {0, 9, 120, 30}, tfCenter},
        {ToolBelowMixed, alCenter, ImageAt(52, 4), {0, 9, 107, 30}, tfCenter},
    };
    for (const auto& [kind, alignment, image, text, flags] : cases) {
        VeyraItem& button = New(kind, L"Text", 1);
        button.SetAlignment(alignment);
        button.Layout().SetWidthPixels(120);
        Draw(button);
        EXPECT_EQ(canvas.BoundsOf(kPicture).TopLeft(), image.TopLeft()) << button.Index();
        EXPECT_EQ(canvas.BoundsOf(kInk).left, InkOf(L"Text", text, flags).left) << button.Index();
    }
}

TEST_F(ToolButtons, ASplitButtonSinksItsBodyOnlyWhenPressedThere) {
    Put("Orientation", orHorizontal);
    VeyraItem& button = New(ToolMixed, L"", 1);
    constexpr Rect kBody{0, 4, 23, 26}, kArrow{23, 4, 36, 26};
    Draw(button, kHot);
    EXPECT_EQ(button.Layout().GetButtonRect(), kArrow);
    EXPECT_EQ(Corners(kBody) + Corners(kArrow), "wsws");
    EXPECT_EQ(canvas.BoundsOf(kBlack), (Rect{27, 14, 32, 17}));

    button.Layout().HitTestItemPart({30, 15});
    Draw(button, kPressed);
    EXPECT_EQ(Corners(kBody) + Corners(kArrow), "wssw");
    EXPECT_TRUE(button.Layout().IsArrowHot());

    button.Layout().HitTestItemPart({10, 15});
    Draw(button, kPressed);
    EXPECT_EQ(Corners(kBody), "sw");
    EXPECT_FALSE(button.Layout().IsArrowHot());

    button.SetDroppedDown(true);
    Draw(button, {});
    EXPECT_EQ(Corners(kBody) + Corners(kArrow), "wssw");
}

TEST_F(ToolButtons, ThoseWithAMenuFadeInAnInactiveWindow) {
    VeyraItem& button = New(ToolDropDown);
    button.SetColor(&ItemColors::fore, kButtonText);
    Draw(button);
    const Rect captionAndArrow = canvas.BoundsOf(kButtonText);
    EXPECT_EQ(captionAndArrow.right, button.Layout().GetContentRect().right - 4);
    Draw(button, {});
    EXPECT_EQ(canvas.BoundsOf(kButtonShadow), captionAndArrow);
    EXPECT_EQ(canvas.BoundsOf(kButtonText), Rect{});
}

TEST_F(Separators, LieAcrossTheFlow) {
    VeyraItem& line = New(ToolSeparator, L"");
    Draw(line);
    EXPECT_THAT(canvas.Sketch({2, 0, 5, 3}), ElementsAre(".ss", ".ww", "..."));
    line.SetVisibility(viOnlyInExtendMode);
    Draw(line);
    EXPECT_EQ(canvas.At({100, 7}), RGB(234, 232, 228));

    Put("Orientation", orHorizontal);
    Draw(New(ToolSeparator, L""));
    EXPECT_EQ(canvas.Inked(), (Rect{2, 0, 4, 30}));
    EXPECT_THAT(canvas.Sketch({2, 9, 4, 10}), ElementsAre("sw"));
}

TEST_F(Separators, CarryASmallCaptionInAGapOrOnABar) {
    Draw(New(ToolSeparator));
    EXPECT_EQ(canvas.BoundsOf(kButtonShadow), (Rect{0, 8, 200, 9}));
    EXPECT_EQ(canvas.BoundsOf(kInk), InkOf(L"Text", {0, 0, 200, 15}, tfSmall | tfCenter));
    EXPECT_EQ(canvas.At({canvas.BoundsOf(kInk).left - 1, 8}), COLORREF{Canvas::kPaper});
    Draw(New(MenuSeparatorBar));
    EXPECT_EQ(canvas.BoundsOf(kInactiveCaption), (Rect{2, 0, 198, 15}));
}

TEST_F(MenuRows, TheHighlightSparesTheColumnUnlessTheRowIsFull) {
    const std::tuple<int, int, Variant, Rect> cases[]{{MenuDefault, alLeftJustify, {}, {0, 0, 200, 19}},
                                                      {MenuDefault, alLeftJustify, 1, {20, 0, 220, 19}},
                                                      {MenuDefault, alRightJustify, 1, {0, 0, 180, 19}},
                                                      {MenuFullRow, alLeftJustify, 1, {0, 0, 200, 19}}};
    for (const auto& [kind, alignment, image, highlight] : cases) {
        VeyraItem& entry = New(kind, L"Text", image);
        entry.SetAlignment(alignment);
        Draw(entry, kHot);
        EXPECT_EQ(canvas.BoundsOf(kHighlight), highlight) << entry.Index();
    }
    EXPECT_EQ(canvas.BoundsOf(kPicture), ImageAt(1, 1));
}

TEST_F(MenuRows, ACheckedOneHasASunkenColumnWithAMarkOrItsImage) {
    VeyraItem& entry = New(MenuCheck);
    entry.SetChecked(true);
    Draw(entry);
    EXPECT_EQ(Corners({0, 0, 19, 19}), "sw");
    EXPECT_EQ(canvas.BoundsOf(kButtonText), (Rect{6, 7, 13, 13}));
    entry.SetImage(&ItemImages::normal, 1);
    Draw(entry);
    EXPECT_EQ(canvas.BoundsOf(kPicture), ImageAt(1, 1));
    EXPECT_EQ(canvas.BoundsOf(kButtonText), Rect{});
}

TEST_F(MenuRows, TheShortcutIsTheTextAfterATabOrElseTheItemsOwn) {
    VeyraItem& entry = New(MenuDefault, L"Open");
    entry.SetShortcut(L"F5");
    const auto expectTexts = [&](std::wstring_view shortcut) {
        Draw(entry);
        EXPECT_EQ(canvas.BoundsOf(kInk).left, InkOf(L"Open", {22, 0, 200, 19}).left);
        EXPECT_EQ(canvas.BoundsOf(kInk).right, InkOf(shortcut, {0, 0, 184, 19}, tfRight).right);
    };
    expectTexts(L"F5");
    entry.SetCaption(L"Open\tx    ");
    expectTexts(L"x    ");
}

TEST_F(MenuRows, ADisabledOneIsPaintedOnceAndThenFollowsOnlyTheKeyboard) {
    VeyraItem& entry = New(MenuDefault);
    entry.SetEnabled(false);
    entry.Layout().SetMenuKeyHot(true);
    Draw(entry, kHot);
    EXPECT_EQ(canvas.BoundsOf(kHighlight), Rect{});
    EXPECT_EQ(canvas.BoundsOf(kButtonHighlight), InkOf(L"Text", {23, 1, 200, 20}));
    EXPECT_TRUE(Draw(entry, kHot));
    EXPECT_EQ(canvas.Inked(), Rect{});

    HoldKey(VK_DOWN);
    Draw(entry, kHot);
    ReleaseKey(VK_DOWN);
    EXPECT_EQ(canvas.BoundsOf(kHighlight), (Rect{0, 0, 200, 19}));
    EXPECT_EQ(canvas.BoundsOf(kGrayText), InkOf(L"Text", {22, 0, 200, 19}));
    EXPECT_EQ(canvas.BoundsOf(kButtonHighlight), Rect{});
}

TEST_F(ViewBarButtons, FrameOnlyTheirImage) {
    const struct {
        int kind;
        Rect box, text;
    } cases[]{{ViewBarCheck, {90, 4, 110, 24}, {80, 26, 120, 41}},
              {ViewBarSmallCheck, {0, 4, 20, 24}, {22, 4, 62, 24}}};
    for (const auto& [kind, box, text] : cases) {
        VeyraItem& button = New(kind, L"Text", 1);
        Draw(button, kHot);
        EXPECT_EQ(Corners(box), "ws") << kind;
        EXPECT_EQ(canvas.BoundsOf(kPicture), box.Inset(2)) << kind;
        EXPECT_EQ(canvas.BoundsOf(kInk), InkOf(L"Text", text)) << kind;
        button.SetChecked(true);
        Draw(button, kHot);
        EXPECT_EQ(Corners(box), "sw") << kind;
    }
}

TEST_F(Panels, AreSunkenExceptForTheDescription) {
    Draw(New(PanelText, L"Text", 1));
    EXPECT_EQ(Corners({1, 0, 63, 20}), "sw");
    EXPECT_EQ(canvas.BoundsOf(kPicture), ImageAt(3, 2));
    EXPECT_EQ(canvas.BoundsOf(kInk), InkOf(L"Text", {20, 2, 62, 18}));

    SetStatusDescription(L"Hint");
    VeyraItem& description = New(PanelDescription);
    Draw(description);
    EXPECT_EQ(description.Caption(), L"Hint");
    EXPECT_EQ(canvas.Inked(), InkOf(L"Hint", {2, 2, 44, 16}));
}

TEST_F(Panels, ReadTheirKeyAndTheClockAsTheyArePainted) {
    VeyraItem& caps = New(PanelCaps);
    for (int press = 0; press < 2; ++press) {
        PressKey(VK_CAPITAL);
        Draw(caps);
        EXPECT_EQ(caps.Enabled(), (GetKeyState(VK_CAPITAL) & 1) != 0);
    }
    VeyraItem& date = New(PanelDate);
    date.SetValue(L"yyyy");
    Draw(date);
    SYSTEMTIME now;
    GetLocalTime(&now);
    EXPECT_EQ(date.Caption(), std::to_wstring(now.wYear));
}

TEST_F(Panels, FinishTheirPaintWhenAHandlerEndsTheControl) {
    VeyraItem& panel = New(PanelScrl);
    panel.SetEnabled((GetKeyState(VK_SCROLL) & 1) == 0);
    On("Change", [this](const Event&) {
        RootItems().Call("Clear");
        RemoveControl();
    });
    EXPECT_TRUE(Draw(panel));
    EXPECT_FALSE(Control());
    EXPECT_NE(canvas.BoundsOf(kButtonShadow), Rect{});
}

TEST_F(ProgressBars, FillTheirShareAndNeverMore) {
    const struct {
        int kind;
        const wchar_t* value;
        Rect done, left;
        const wchar_t* valueAfterwards;
    } cases[]{
        {ProgressSmooth, L"25", {0, 2, 25, 16}, {25, 2, 100, 16}, L"25"},
        {ProgressSmooth, L"150", {0, 2, 100, 16}, {}, L"100"},
        {ProgressSmooth, L"-40", {}, {0, 2, 100, 16}, L"-40"},
        {Progress, L"25", {0, 2, 31, 16}, {33, 2, 100, 16}, L"25"},
        {Progress, L"22", {0, 2, 20, 16}, {22, 2, 100, 16}, L"22"},
        {PanelProgressSmooth, L"50", {3, 2, 49, 16}, {49, 2, 96, 16}, L"50"},
    };
    for (const auto& [kind, value, done, left, valueAfterwards] : cases) {
        VeyraItem& bar = New(kind, L"");
        bar.Layout().SetWidthPixels(100);
        bar.SetColor(&ItemColors::valueBack, kGround);
        bar.SetValue(value);
        Draw(bar);
        EXPECT_EQ(canvas.BoundsOf(kInk), done) << bar.Index();
        EXPECT_EQ(canvas.BoundsOf(kGround), left) << bar.Index();
        EXPECT_EQ(bar.Value(), valueAfterwards);
    }
}

TEST_F(ProgressBars, BeginAfterImageAndCaptionAndKeepTheirBlocksUnderAClip) {
    VeyraItem& bar = New(Progress, L"Text", 1);
    bar.SetColor(&ItemColors::valueBack, kGround);
    Draw(bar);
    EXPECT_EQ(canvas.BoundsOf(kPicture), ImageAt(0, 1));
    EXPECT_EQ(canvas.BoundsOf(kGround), (Rect{59, 2, 167, 16}));
    IntersectClipRect(canvas, 75, 0, 85, 20);
    Draw(bar);
    EXPECT_THAT(canvas.Sketch({74, 9, 86, 10}), ElementsAre(".????..????."));
}

TEST_F(ColorEntries, ShowTheirValueInASwatch) {
    const std::tuple<int, Rect, Rect, Rect> cases[]{{ColorListItem, {2, 3, 11, 13}, {14, 0, 200, 16}, {0, 0, 200, 16}},
                                                    {ColorOLE, {6, 6, 18, 20}, {28, 0, 200, 26}, {26, 2, 198, 24}}};
    for (const auto& [kind, swatch, text, focus] : cases) {
        VeyraItem& entry = New(kind);
        entry.SetValue(kGround);
        Draw(entry);
        EXPECT_EQ(canvas.BoundsOf(kGround), swatch) << kind;
        EXPECT_EQ(canvas.BoundsOf(kInk), InkOf(L"Text", text)) << kind;
        Draw(entry, kFocused);
        EXPECT_TRUE(IsDotted(focus)) << kind;
        EXPECT_EQ(canvas.At({190, 8}), RgbOf(kHighlight)) << kind;
    }
}

TEST_F(Choices, PlaceGlyphImageAndTextByTheirForm) {
    const struct {
        int kind;
        Point glyph;
        int image, textAfterImage, textAlone;
    } cases[]{{CheckFlat, {0, 3}, 15, 35, 17},
              {CheckListItemFlat, {3, 3}, 18, 36, 20},
              {CheckFlatFullRow, {2, 2}, 15, 35, 17}};
    for (const auto& [kind, glyph, image, textAfterImage, textAlone] : cases) {
        Draw(New(kind, L"Text\thidden", 1));
        EXPECT_EQ(canvas.Inked().left, glyph.x) << kind;
        EXPECT_EQ(canvas.BoundsOf(kPicture), ImageAt(image, 1)) << kind;
        EXPECT_EQ(canvas.BoundsOf(kInk), InkOf(L"Text", {textAfterImage, 0, 200, 18})) << kind;
        Draw(New(kind));
        EXPECT_EQ(canvas.Inked().TopLeft(), glyph) << kind;
        EXPECT_EQ(canvas.BoundsOf(kInk), InkOf(L"Text", {textAlone, 0, 200, 17})) << kind;
    }
}

TEST_F(Choices, HaveTheSystemsGlyphForTheirState) {
    const auto expectGlyph = [&](VeyraItem& item, ItemState state, UINT glyph) {
        constexpr Rect kBox{0, 3, 13, 16};
        Draw(item, state);
        const Canvas expected(canvas.Bounds().Extent());
        RECT box = kBox;
        DrawFrameControl(expected, &box, DFC_BUTTON, glyph);
        EXPECT_EQ(canvas.Sketch(kBox), expected.Sketch(kBox)) << glyph;
    };
    VeyraItem& check = New(CheckDefault);
    expectGlyph(check, kPressed, DFCS_BUTTONCHECK | DFCS_PUSHED);
    check.SetValue(2);
    expectGlyph(check, kAtRest, DFCS_BUTTON3STATE | (check.Checked() ? DFCS_CHECKED : 0));
    VeyraItem& option = New(OptionFlat);
    option.SetChecked(true);
    option.SetEnabled(false);
    expectGlyph(option, kAtRest, DFCS_BUTTONRADIO | DFCS_FLAT | DFCS_CHECKED | DFCS_INACTIVE);
}

TEST_F(Choices, ShowTheFocusRoundTheTextOrTheRow) {
    Draw(New(CheckListItemDefault), kFocused);
    EXPECT_EQ(canvas.BoundsOf(kHighlight), (Rect{19, 0, 62, 17}));
    EXPECT_TRUE(IsDotted({19, 0, 62, 17}));

    Put("ShowFocusRect", false);
    Draw(New(CheckDefault), kFocused);
    EXPECT_TRUE(IsDotted({16, 1, 58, 17}));
    Draw(New(OptionFlatFullRow), kFocused);
    EXPECT_TRUE(IsDotted({0, 0, 200, 17}));
}

TEST_F(ListRows, MarkTheirTextOrTheWholeRow) {
    VeyraItem& row = New(ListItemDefault, L"Text", 1);
    Draw(row);
    EXPECT_EQ(canvas.BoundsOf(kPicture), ImageAt(2, 0));
    EXPECT_EQ(canvas.BoundsOf(kInk), InkOf(L"Text", {20, 0, 62, 16}));
    Draw(row, kSelected);
    EXPECT_THAT(canvas.Sketch({18, 0, 63, 1}), ElementsAre('.' + std::string(43, '?') + '.'));
    EXPECT_FALSE(canvas.At({2, 0}) == kPicture && canvas.At({3, 0}) == kPicture) << "the image is blended";
    EXPECT_FALSE(IsDotted({19, 0, 62, 16}));

    VeyraItem& fullRow = New(ListItemFullRow, L"Text", 1);
    Draw(fullRow, kFocused);
    EXPECT_EQ(canvas.BoundsOf(kPicture), ImageAt(2, 1));
    EXPECT_TRUE(IsDotted({0, 0, 200, 18}));
    Put("ShowFocusRect", false);
    Draw(fullRow, kFocused);
    EXPECT_FALSE(IsDotted({0, 0, 200, 18}));
}

TEST_F(ListRows, TheBarOfALargeFontIsOneLineHigh) {
    SetLineHeight(16);
    VeyraItem& row = New(ListItemDefault);
    row.Layout().SetHeightPixels(40);
    Draw(row, kSelected);
    EXPECT_EQ(canvas.BoundsOf(kHighlight), (Rect{3, 11, 44, 29}));
}

TEST_F(Fields, PlaceTheirPartsByKind) {
    const int button = GetSystemMetrics(SM_CXVSCROLL);
    const struct {
        int kind;
        Rect edit, opener, anchor;
    } cases[]{
        {EditFlat, {84, 4, 194, 18}, {}, {}},
        {Edit3D, {85, 4, 193, 18}, {}, {}},
        {EditBrowseFlat, {84, 4, 195 - button, 18}, {82, 3, 196, 18}, {}},
        {EditBrowse3D, {85, 4, 193 - button, 18}, {83, 3, 195, 18}, {}},
        {ComboFlat, {}, {82, 3, 196, 18}, {80, 0, 198, 20}},
        {Combo3D, {}, {83, 3, 195, 18}, {81, 1, 197, 20}},
        {ComboEdit3D, {85, 4, 193 - button, 18}, {83, 3, 195, 18}, {81, 1, 197, 20}},
        {ListItemCombo, {}, {}, {82, -1, 200, 19}},
        {ListItemEdit, {86, 2, 196, 17}, {}, {}},
        {ListItemComboEdit, {86, 2, 196 - button, 17}, {84, 1, 198, 17}, {82, -2, 200, 19}},
        {ListItemLabel, {}, {}, {}},
        {ListItemBrowse, {}, {}, {}},
    };
    for (const auto& [kind, edit, opener, anchor] : cases) {
        VeyraItem& field = New(kind, L"Name\t");
        Draw(field);
        EXPECT_EQ(field.Layout().GetEditRect(), edit) << kind;
        EXPECT_EQ(field.Layout().GetButtonRect(), opener) << kind;
        EXPECT_EQ(field.Layout().GetDropAnchorRect(), anchor) << kind;
        field.SetEnabled(false);
        Draw(field);
        EXPECT_EQ(field.Layout().GetEditRect(), Rect{}) << kind;
    }
}

TEST_F(Fields, TheValueBeginsAfterImageAndCaption) {
    const auto frameLeft = [&](std::wstring_view caption, const Variant& image) {
        VeyraItem& field = New(Combo3D, caption, image);
        Draw(field);
        return field.Layout().GetDropAnchorRect().left;
    };
    EXPECT_EQ(frameLeft(L"", {}), 1);
    EXPECT_EQ(frameLeft(L"Text", {}), 46);
    EXPECT_EQ(frameLeft(L"Text", 1), 64);
    EXPECT_EQ(canvas.BoundsOf(kPicture), ImageAt(0, 2));
    EXPECT_EQ(canvas.BoundsOf(kInk), InkOf(L"Text", {19, 0, 200, 21}));
}

TEST_F(Fields, ShowTheValueAsTheirEditWould) {
    const std::tuple<int, const wchar_t*, TextFlags> cases[]{{Edit3D, L"a&b", 0},
                                                             {EditPassword3D, L"***", 0},
                                                             {EditRightAlign3D, L"a&b", tfRight},
                                                             {EditMultiLine3D, L"a&b", tfMultiLine}};
    for (const auto& [kind, shown, flags] : cases) {
        VeyraItem& field = New(kind, L"");
        field.SetValue(L"a&b");
        Draw(field);
        EXPECT_EQ(canvas.BoundsOf(kInk), InkOf(shown, {5, 3, 193, 18}, flags | tfNoPrefix)) << kind;
    }
}

TEST_F(Fields, AFlatComboRisesUnderTheMouseAndSinksWhileOpen) {
    VeyraItem& combo = New(ComboFlat, L"");
    constexpr Rect kFrame{0, 1, 198, 20};
    const Rect button = kFrame.Inset(2).TakeRight(GetSystemMetrics(SM_CXVSCROLL) - 2);
    const auto look = [&](ItemState state) {
        Draw(combo, state);
        return Corners(kFrame) + ' ' + Corners(button);
    };
    EXPECT_EQ(look(kAtRest), ".. ww");
    EXPECT_EQ(look(kHot), "sw ws");
    EXPECT_EQ(look({.focused = true, .selected = true}), "sw ws");
    combo.SetDroppedDown(true);
    EXPECT_EQ(look(kAtRest), "sw sw");
}

TEST_F(Fields, AListRowShowsItsFrameAndButtonOnlyInUse) {
    VeyraItem& row = New(ListItemBrowse, L"Name\t");
    Draw(row, kSelected);
    EXPECT_EQ(canvas.Inked(), (Rect{3, 1, 46, 17}));
    Draw(row, kFocused);
    EXPECT_EQ(row.Layout().GetButtonRect(), (Rect{198 - GetSystemMetrics(SM_CXVSCROLL), 1, 198, 17}));
    EXPECT_EQ(canvas.Inked().right, 200);
    EXPECT_THAT(VisibleWindows(L"Edit"), IsEmpty());
}

TEST_F(Fields, AListOnlyComboShowsThePictureOfItsEntry) {
    VeyraItem& combo = New(Combo3D, L"");
    combo.SubItems().AddItem({.caption = L"Colour", .kind = ColorListItem})->SetValue(kGround);
    combo.SubItems().AddItem({.caption = L"Image", .kind = ListItemDefault, .image = 1});
    combo.SetValue(L"Colour");
    Draw(combo);
    EXPECT_EQ(canvas.BoundsOf(kGround), (Rect{6, 5, 15, 15}));
    EXPECT_EQ(canvas.BoundsOf(kInk), InkOf(L"Colour", {19, 3, 170, 18}));
    combo.SetValue(L"Image");
    Draw(combo, kFocused);
    EXPECT_EQ(canvas.BoundsOf(kPicture), ImageAt(6, 3));
    EXPECT_EQ(canvas.BoundsOf(kHighlight), (Rect{4, 4, 194 - GetSystemMetrics(SM_CXVSCROLL), 17}));
}

TEST_F(Fields, PlaceTheControlsThatTheyHost) {
    const Ref<TextBox> box = Host().AddTextBox(L"Box", {300, 0, 340, 20});
    MakePlain();
    Put("Redraw", true);
    const std::pair<int, Rect> places[]{{MiscObject, {81, 1, 240, 60}},
                                        {MiscObjectFlat, {84, 4, 236, 57}},
                                        {PropertyObject, {83, 0, 238, 59}},
                                        {GroupHeaderObject, {0, 18, 240, 200}}};
    for (const auto& [kind, place] : places) {
        RootItems().Call("Clear");
        Add("Name\t", kind).Put("Height", 60).Put("Value", "Box");
        Paint();
        EXPECT_EQ(box->Bounds(), place.Offset(kBounds.TopLeft())) << kind;
    }
}

TEST_F(PropertyRows, HaveANameAValueAndAGrid) {
    VeyraItem& row = New(PropertyLabel, L"Name\thidden");
    row.SetColor(&ItemColors::valueBack, kGround);
    Draw(row, kSelected);
    EXPECT_EQ(canvas.BoundsOf(kHighlight), (Rect{17, 0, 80, 15}));
    EXPECT_EQ(canvas.BoundsOf(kHighlightText), InkOf(L"Name", {18, 0, 78, 16}));
    EXPECT_EQ(canvas.BoundsOf(kGround), (Rect{81, 0, 200, 15}));
    EXPECT_EQ(canvas.BoundsOf(kButtonFace), (Rect{16, 0, 200, 16}));
}

TEST_F(PropertyRows, AGroupLeavesAColumnForItsExpandBox) {
    VeyraItem& group = New(PropertyGroup);
    New(PropertyEdit);
    Draw(group);
    Draw(group);
    EXPECT_EQ(group.Layout().GetPlusMinusRect(), (Rect{0, 0, 16, 16}));
    EXPECT_EQ(group.Layout().GetContentRect(), (Rect{16, 0, 200, 16}));
}

TEST_F(PropertyRows, GetTheirButtonWhenSelected) {
    constexpr Rect kButton{183, -1, 200, 16}, kEdit{84, 1, 198, 15};
    const std::tuple<int, Rect, Rect> cases[]{
        {PropertyLabel, {}, {}},      {PropertyColor, kButton, {}},  {PropertyBrowse, kButton, {}},
        {PropertyCombo, kButton, {}}, {PropertyPassword, {}, kEdit}, {PropertyComboEdit, kButton, kEdit.DropRight(15)}};
    for (const auto& [kind, button, edit] : cases) {
        VeyraItem& row = New(kind);
        Draw(row);
        EXPECT_EQ(row.Layout().GetButtonRect(), Rect{}) << kind;
        Draw(row, kSelected);
        EXPECT_EQ(row.Layout().GetButtonRect(), button) << kind;
        EXPECT_EQ(row.Layout().GetEditRect(), edit) << kind;
    }
}

TEST_F(PropertyRows, AColourIsWrittenAsAConstant) {
    VeyraItem& row = New(PropertyColor, L"");
    for (const auto& [color, text] : {std::pair{kGround, L"&H0080C0FF&"}, {kHighlight, L"&H8000000D&"}}) {
        row.SetValue(color);
        Draw(row);
        EXPECT_EQ(canvas.BoundsOf(color), (Rect{83, 2, 93, 13}));
        EXPECT_EQ(canvas.BoundsOf(kInk), InkOf(text, {98, 0, 198, 16}, tfNoPrefix));
    }
}

TEST_F(Tabs, TheSelectedOneOpensTheBorderLine) {
    Put("BorderColor", kBlack);
    const struct {
        int orientation, kind;
        Rect line, inside;
    } cases[]{
        {orHorizontal, TabFlat, {0, 29, 69, 30}, {8, 8, 66, 30}},
        {orHorizontal, TabFlatInvert, {0, 0, 69, 1}, {8, 0, 66, 22}},
        {orVertical, TabFlat, {199, 0, 200, 41}, {8, 10, 200, 38}},
        {orVertical, TabFlatInvert, {0, 0, 1, 41}, {0, 10, 192, 38}},
    };
    for (const auto& [orientation, kind, line, inside] : cases) {
        RootItems().Call("Clear");
        Put("Orientation", orientation);
        VeyraItem& tab = New(kind);
        Draw(tab);
        EXPECT_EQ(canvas.BoundsOf(kBlack), line) << kind;
        tab.SetChecked(true);
        Draw(tab);
        EXPECT_EQ(canvas.BoundsOf(kWindowBack), inside) << kind;
    }
}

TEST_F(Tabs, ADisabledOneIsGreyWithoutEmboss) {
    Put("BorderColor", kBlack).Put("Orientation", orHorizontal);
    VeyraItem& tab = New(TabFlat, L"Text", 1);
    Draw(tab);
    EXPECT_EQ(canvas.BoundsOf(kPicture), ImageAt(18, 10));
    tab.SetImage(&ItemImages::disabled, 4);
    tab.SetEnabled(false);
    Draw(tab);
    EXPECT_EQ(canvas.BoundsOf(kGrayText), InkOf(L"Text", {39, 7, 91, 30}));
    EXPECT_EQ(canvas.BoundsOf(kButtonHighlight), Rect{});
}

TEST_F(GroupHeaders, AToolboxHeaderIsFramedByItsStateAndPointsByItsChildren) {
    VeyraItem& header = New(GroupToolbox, L"");
    const auto corners = [&](ItemState state) {
        Draw(header, state);
        return Corners({0, 0, 200, 17});
    };
    EXPECT_EQ(corners(kAtRest), "fs");
    EXPECT_EQ(corners(kHot), "w?");
    EXPECT_EQ(corners(kPressed), "?w");
    EXPECT_EQ(canvas.BoundsOf(kInk), (Rect{190, 4, 195, 12}));
    header.SetExpanded(false);
    Draw(header);
    EXPECT_EQ(canvas.BoundsOf(kInk), (Rect{189, 6, 197, 11}));
}

TEST_F(GroupHeaders, AnObjectHeaderAlignsImageAndCaptionAlongItsStrip) {
    const struct {
        int orientation, alignment;
        Rect image, text;
    } cases[]{
        {orVertical, alLeftJustify, ImageAt(2, 2), {21, 2, 196, 17}},
        {orVertical, alRightJustify, ImageAt(179, 2), {2, 2, 177, 17}},
        {orVertical, alCenter, ImageAt(69, 2), {88, 2, 128, 17}},
        {orHorizontal, alLeftJustify, ImageAt(1, 99), {2, 2, 18, 96}},
        {orHorizontal, alRightJustify, ImageAt(1, 1), {2, 21, 18, 115}},
        {orHorizontal, alCenter, ImageAt(1, 72), {2, 26, 18, 69}},
    };
    for (const auto& [orientation, alignment, image, text] : cases) {
        Put("Orientation", orientation);
        VeyraItem& header = New(GroupHeaderObject, L"Text", 1);
        header.SetAlignment(alignment);
        canvas.Clear();
        const Rect strip = Place(header, 120);
        DrawItem(header, canvas, kAtRest);
        const TextFlags flags =
            AlignmentFlag(alignment) | FlagIf(orientation == orHorizontal, tfVertical90) | tfEllipsis;
        EXPECT_EQ(Corners(strip), "w?") << header.Index();
        EXPECT_EQ(canvas.BoundsOf(kPicture), image) << header.Index();
        EXPECT_EQ(canvas.BoundsOf(kInk), InkOf(L"Text", text, flags)) << header.Index();
    }
}

TEST_F(Labels, GrowToTheirWrappedTextAfterOneIncompletePaint) {
    const std::wstring text = L"A sentence that is a good deal too long for one line of this row.";
    VeyraItem& label = New(MiscLabel, text, 1);
    EXPECT_FALSE(Draw(label));
    EXPECT_TRUE(Draw(label));
    const int height = MeasureTextHeight(canvas, text, {18, 0, 200, 0}) + 2;
    EXPECT_GT(height, 2 * MeasureText(canvas, text).height);
    EXPECT_EQ(label.Layout().GetContentRect(), (Rect{18, 0, 200, height}));
    EXPECT_EQ(canvas.BoundsOf(kPicture), ImageAt(0, 0));
    EXPECT_EQ(canvas.BoundsOf(kInk), InkOf(text, {18, 0, 200, height}, tfMultiLine));
}

TEST_F(Labels, ALinkIsUnderlinedAndTurnsBlue) {
    Draw(New(MiscInternetURL), kHot);
    EXPECT_EQ(canvas.BoundsOf(kBlue), InkOf(L"Text", {80, 0, 120, 13}, tfUnderline | tfEllipsis));
}

}  // namespace
}  // namespace veyra
