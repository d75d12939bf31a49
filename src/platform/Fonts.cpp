#include "platform/Fonts.h"

#include <cstddef>

#include "runtime/Numbers.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

constexpr double kSmallScale = 0.8;
constexpr double kCurrencyScale = 10000;
constexpr int kPointsPerInch = 72;
constexpr int kQuarterTurn = 900;  // In tenths of a degree.

GdiFont Create(const LOGFONTW& description) {
    return GdiFont(CreateFontIndirectW(&description));
}

// Only an outline font can be rotated.
void Rotate(LOGFONTW& font, int angle) {
    if (font.lfCharSet == OEM_CHARSET) font.lfCharSet = ANSI_CHARSET;
    font.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    font.lfEscapement = angle;
}

template <class Value>
Value Read(IFont& font, HRESULT (STDMETHODCALLTYPE IFont::*getter)(Value*)) {
    Value value{};
    return SUCCEEDED((font.*getter)(&value)) ? value : Value{};
}

LOGFONTW Describe(IFont& font) {
    LOGFONTW description{};
    const Bstr name(Read(font, &IFont::get_Name));
    View(name).copy(description.lfFaceName, LF_FACESIZE - 1);
    const int points = Round(static_cast<double>(Read(font, &IFont::get_Size).int64) / kCurrencyScale);
    description.lfHeight = -MulDiv(points, GetDeviceCaps(ScreenDC(), LOGPIXELSY), kPointsPerInch);
    description.lfWeight = Read(font, &IFont::get_Bold) ? FW_BOLD : FW_NORMAL;
    description.lfItalic = Read(font, &IFont::get_Italic) != FALSE;
    description.lfUnderline = Read(font, &IFont::get_Underline) != FALSE;
    description.lfStrikeOut = Read(font, &IFont::get_Strikethrough) != FALSE;
    description.lfCharSet = static_cast<BYTE>(Read(font, &IFont::get_Charset));
    return description;
}

LOGFONTW DescribeSystemFont(int source) {
    NONCLIENTMETRICSW metrics{};
    // Older systems refuse the structure with its last member, which the fonts do not need.
    metrics.cbSize = offsetof(NONCLIENTMETRICSW, iPaddedBorderWidth);
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
    switch (source) {
        case fsUseSystemMenuFont: return metrics.lfMenuFont;
        case fsUseSystemStatusFont: return metrics.lfStatusFont;
        case fsUseSystemMessageFont: return metrics.lfMessageFont;
        default: return {};
    }
}

}  // namespace

GdiFont CreateDerivedFont(HDC dc, TextFlags flags) {
    LOGFONTW font{};
    GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof font, &font);
    if (flags & tfBold) font.lfWeight = FW_BOLD;
    if (flags & tfUnderline) font.lfUnderline = TRUE;
    if (flags & tfItalic) font.lfItalic = TRUE;
    if (flags & tfVertical90) Rotate(font, kQuarterTurn);
    if (flags & tfVertical270) Rotate(font, 3 * kQuarterTurn);
    if (flags & tfSmall) font.lfHeight = Round(font.lfHeight * kSmallScale);
    return Create(font);
}

GdiFont CreateSystemFont(int source, bool bold) {
    LOGFONTW font = DescribeSystemFont(source);
    if (bold) font.lfWeight = FW_BOLD;
    return Create(font);
}

GdiFont CreateFontFromStdFont(IFont* font, bool forceBold) {
    LOGFONTW description = font ? Describe(*font) : LOGFONTW{};
    if (forceBold) description.lfWeight = FW_BOLD;
    return Create(description);
}

}  // namespace veyra
