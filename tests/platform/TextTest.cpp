/*
 * Draws and measures text on a test canvas and judges the result by its pixels. Where a picture is
 * expected, the same function draws it again with simpler flags, so a special case is held against
 * the plain one. The drawing call itself answers whether the text was shown whole. The font tests
 * read back the description of the font they are given instead.
 */
#include "platform/Text.h"

#include <gmock/gmock.h>

#include "platform/Fonts.h"
#include "support/Canvas.h"

namespace veyra {
namespace {

class Text : public testing::Test {
protected:
    static constexpr Size kSize{200, 100};

    int Width(std::wstring_view text) { return MeasureText(canvas, text).width; }
    // Lines start at x 10, which leaves room to see ink or background that goes beyond the left
    // edge.
    static Rect Line(int width) { return Rect::At({10, 10}, {width, 20}); }
    // Whether the canvas shows this text and nothing else. Clears it.
    bool Shows(std::wstring_view text, OleColor color = kBlack) {
        const Canvas expected(kSize);
        // The line is wider than the texts tested here, and tfNoPrefix keeps an ampersand literal,
        // so nothing is shortened or underlined in the expected picture.
        DrawItemText(expected, text, Line(180), color, tfNoPrefix);
        // A blank canvas is refused first; otherwise two empty pictures would count as a match.
        const bool same = canvas.Inked() != Rect{} && canvas.SamePictureAs(expected);
        canvas.Clear();
        return same;
    }

    Canvas canvas{kSize};
};

using Fonts = Text;

LOGFONTW Describe(const GdiFont& font) {
    LOGFONTW description{};
    GetObjectW(font, sizeof description, &description);
    return description;
}

TEST_F(Text, NothingToDrawCountsAsWhole) {
    // The result means "nothing was left out", so an empty text and a line without width both give
    // true.
    EXPECT_TRUE(DrawItemText(canvas, L"", Line(50), kBlack, tfEllipsis, kWhite));
    EXPECT_TRUE(DrawItemText(canvas, L"Text", Line(0), kBlack, tfEllipsis, kWhite));
    EXPECT_EQ(canvas.Inked(), Rect{});
}

TEST_F(Text, GetsAnEllipsisOnlyWhenItDoesNotFit) {
    constexpr auto kText = L"Hollow Oak Lane";
    // A line of exactly the measured width is enough; the ellipsis starts one step below that.
    EXPECT_TRUE(DrawItemText(canvas, kText, Line(Width(kText)), kBlack, tfEllipsis));
    EXPECT_TRUE(Shows(kText));
    EXPECT_FALSE(DrawItemText(canvas, kText, Line(Width(L"Hollow O...") + 1), kBlack, tfEllipsis));
    EXPECT_TRUE(Shows(L"Hollow O..."));
    // The emboss needs a pixel of its own; a literal text is clipped instead.
    EXPECT_FALSE(DrawItemText(canvas, kText, Line(Width(kText)), kBlack, tfEllipsis | tfEmbossed));
    EXPECT_TRUE(DrawItemText(canvas, kText, Line(20), kBlack, tfEllipsis | tfNoPrefix));
}

TEST_F(Text, LosesTheDotsWhenEvenTheyDoNotFit) {
    // "H..." is wider than this line, so the dots are given up and the letter that fits is kept.
    EXPECT_FALSE(DrawItemText(canvas, L"Hollow", Line(Width(L"H") + 1), kBlack, tfEllipsis));
    EXPECT_TRUE(Shows(L"H"));
}

TEST_F(Text, IsCutAtAWholeCharacterUnlessItIsLong) {
    const Rect line = Line(Width(L"WWW") + 3);
    // Three letters fit and the three spare pixels are left empty. From 100 characters on, the
    // text is clipped at the edge of the line instead, so ink reaches the last pixel and the text
    // counts as whole.
    EXPECT_FALSE(DrawItemText(canvas, std::wstring(99, L'W'), line, kBlack, tfCutNoEllipsis));
    EXPECT_TRUE(Shows(L"WWW"));
    EXPECT_TRUE(DrawItemText(canvas, std::wstring(100, L'W'), line, kBlack, tfCutNoEllipsis));
    EXPECT_EQ(canvas.Inked().right, line.right);
}

TEST_F(Text, APasswordIsMaskedBeforeItIsMeasured) {
    // A W is wider than an asterisk, so measuring the real text would find it too long for this
    // line and cut it.
    EXPECT_TRUE(DrawItemText(canvas, L"WWW", Line(Width(L"***")), kBlack, tfPassword | tfCutNoEllipsis));
    EXPECT_TRUE(Shows(L"***"));
}

TEST_F(Text, DisabledIsEmbossedOrGrey) {
    DrawItemText(canvas, L"Off", Line(50), kBlue, tfEmbossed);
    const Canvas expected(kSize);
    // The highlight lies one pixel down and to the right and has to be drawn first, because the
    // shadow-coloured text covers it where they overlap.
    DrawItemText(expected, L"Off", Line(50).Offset(1, 1), kButtonHighlight, 0);
    DrawItemText(expected, L"Off", Line(50), kButtonShadow, 0);
    EXPECT_TRUE(canvas.SamePictureAs(expected));

    canvas.Clear();
    // tfGrayDisabled only changes how an embossed text looks. Without tfEmbossed the text keeps
    // the colour it was given.
    DrawItemText(canvas, L"Off", Line(50), kBlue, tfEmbossed | tfGrayDisabled);
    EXPECT_TRUE(Shows(L"Off", kGrayText));
    DrawItemText(canvas, L"Off", Line(50), kBlue, tfGrayDisabled);
    EXPECT_TRUE(Shows(L"Off", kBlue));
}

TEST_F(Text, TheBackgroundHugsTheText) {
    const int width = Width(L"Back");
    const auto background = [&](const Rect& rect, TextFlags flags) {
        canvas.Clear();
        DrawItemText(canvas, L"Back", rect, kBlack, flags, kWhite);
        return canvas.BoundsOf(kWhite);
    };
    EXPECT_EQ(background(Line(100), tfRight), Line(width).Inset(-2, 0));
    // Of the 21 spare pixels 10 go to the left, as the half is rounded down. The background then
    // reaches two pixels beyond the text on both sides.
    EXPECT_EQ(background(Line(width + 21), tfCenter), Line(width).Inset(-2, 0).Offset(10, 0));
    // Without an alignment flag the margin is added at the left alone, even though that lies
    // outside the given rectangle.
    EXPECT_EQ(background(Line(width), 0), Line(width).DropLeft(-2));
}

TEST_F(Text, RotatedRunsUpFromTheBottomTheTopOrTheMiddle) {
    constexpr Rect kStrip{10, 0, 24, 100};
    const int length = MeasureText(canvas, L"Upwards").width;
    // The second value is where the text begins, counted from the top. Text runs upwards, so it
    // begins at the bottom edge, at its own length when it ends at the top, or half its length
    // below the middle.
    for (const auto& [flags, start] : {std::pair{0u, 100}, {tfRight, length}, {tfCenter, 50 + length / 2}}) {
        canvas.Clear();
        EXPECT_TRUE(DrawItemText(canvas, L"Upwards", kStrip, kBlack, tfVertical90 | tfEllipsis | flags));
        const Rect ink = canvas.Inked();
        EXPECT_EQ(ink.Intersect(kStrip), ink);
        // Ink does not fill the measured length exactly, since glyphs have blank margins; hence
        // the tolerance.
        EXPECT_NEAR(ink.bottom, start, 4);
        EXPECT_NEAR(ink.Height(), length, 4);
        EXPECT_TRUE(DrawItemText(canvas, L"Upwards", kStrip, kBlack, tfVertical90 | tfEllipsis | tfEmbossed | flags));
    }
}

TEST_F(Text, MeasuresLinesAndStyles) {
    const Size plain = MeasureText(canvas, L"one two");
    EXPECT_EQ(MeasureText(canvas, L""), Size{});
    EXPECT_EQ(MeasureTextWidth(canvas, L"", true, true), 0);
    // The widest line decides and the ampersand takes no width, so the second, shorter line
    // changes nothing.
    EXPECT_EQ(MeasureTextWidth(canvas, L"&one two\none", false, false), plain.width);
    EXPECT_GT(MeasureTextWidth(canvas, L"one two", true, false), plain.width);
    EXPECT_LT(MeasureText(canvas, L"one two", tfSmall).height, plain.height);
    // One pixel too few makes the text wrap into two lines. An empty text gets the height of the
    // rectangle instead of zero.
    EXPECT_EQ(MeasureTextHeight(canvas, L"one two", Line(plain.width - 1)), 2 * plain.height);
    EXPECT_EQ(MeasureTextHeight(canvas, L"", Line(5)), Line(5).Height());
    for (const auto* text : {L"a", L"ab", L"abc", L"abci"}) {
        // Odd widths are rounded up: 7 becomes 8, while 6 stays 6.
        EXPECT_EQ(MeasureText(canvas, text, tfEvenWidth).width, (Width(text) + 1) / 2 * 2);
    }
}

TEST_F(Text, GivesTheDeviceContextBackAndKeepsNoFont) {
    SetTextColor(canvas, kMagenta);
    const auto draw = [&] {
        DrawItemText(canvas, L"Too long for its line", Line(30), kBlue, tfBold | tfEmbossed | tfEllipsis, kWhite);
    };
    // The first call may create objects that are kept for later, so counting starts after it. A
    // leak would then show as growth in the second call.
    draw();
    const int objects = CountGdiObjects();
    draw();
    EXPECT_EQ(CountGdiObjects(), objects);
    EXPECT_EQ(GetCurrentObject(canvas, OBJ_FONT), GetStockObject(DEFAULT_GUI_FONT));
    EXPECT_EQ(GetTextColor(canvas), COLORREF{kMagenta});
}

TEST_F(Fonts, DeriveFromTheSelectedOne) {
    LOGFONTW base{};
    base.lfHeight = -12;
    base.lfCharSet = OEM_CHARSET;
    const GdiFont font(CreateFontIndirectW(&base));
    // Declared after the font, so the selection ends before the font is destroyed.
    const Selection selected(canvas, font);

    const LOGFONTW styled = Describe(CreateDerivedFont(canvas, tfBold | tfItalic | tfUnderline | tfSmall));
    EXPECT_EQ(std::tuple(styled.lfWeight, styled.lfItalic, styled.lfUnderline, styled.lfHeight, styled.lfCharSet),
              std::tuple(FW_BOLD, TRUE, TRUE, -10, OEM_CHARSET));
    // With both directions set, 270 degrees wins, written as 2700 because GDI counts in tenths of
    // a degree. Rotation also asks for a TrueType font and replaces the character set taken from
    // the base font.
    const LOGFONTW rotated = Describe(CreateDerivedFont(canvas, tfVertical90 | tfVertical270));
    EXPECT_EQ(std::tuple(rotated.lfEscapement, rotated.lfOutPrecision, rotated.lfCharSet),
              std::tuple(2700, OUT_TT_ONLY_PRECIS, ANSI_CHARSET));
}

TEST_F(Fonts, ComeFromAnOleFontOrTheSystem) {
    std::wstring name = L"Tahoma";
    FONTDESC description{sizeof description, name.data(), {}, FW_NORMAL, GREEK_CHARSET, TRUE, FALSE, TRUE};
    // A currency value is scaled by 10,000, so this is 8.5 points. The fraction is dropped before
    // the height is computed: 8 points at 96 dpi give -11.
    description.cySize.int64 = 85000;
    ComPtr<IFont> source;
    ASSERT_HRESULT_SUCCEEDED(OleCreateFontIndirect(&description, IID_PPV_ARGS(&source)));

    // The second argument makes the font bold although its source has normal weight.
    const LOGFONTW font = Describe(CreateFontFromStdFont(source.Get(), true));
    EXPECT_EQ(font.lfFaceName, name);
    EXPECT_EQ(font.lfHeight, -MulDiv(8, GetDeviceCaps(ScreenDC(), LOGPIXELSY), 72));
    EXPECT_EQ(std::tuple(font.lfWeight, font.lfItalic, font.lfUnderline, font.lfStrikeOut, font.lfCharSet),
              std::tuple(FW_BOLD, TRUE, FALSE, TRUE, GREEK_CHARSET));

    EXPECT_NE(CreateFontFromStdFont(nullptr).Get(), nullptr);
    EXPECT_NE(Describe(CreateSystemFont(fsUseSystemMenuFont)).lfHeight, 0);
    EXPECT_EQ(Describe(CreateSystemFont(fsUseControlFont)).lfHeight, 0);
}

}  // namespace
}  // namespace veyra
