#include "platform/Text.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/Drawing.h"
#include "platform/Environment.h"
#include "platform/Fonts.h"
#include "runtime/Numbers.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

constexpr TextFlags kStyles = tfBold | tfItalic | tfUnderline;
constexpr TextFlags kRotations = tfVertical90 | tfVertical270;

constexpr std::wstring_view kEllipsis = L"...";
constexpr size_t kEllipsisRoom = 4;  // What DT_MODIFYSTRING may add to a text.
constexpr size_t kCutLimit = 100;    // A text this long is clipped: seeking what fits of it would take too long.
constexpr int kBackPadding = 2;

// The font that the flags ask for, selected for a scope. Without flags the present one stays.
class StyledFont {
public:
    StyledFont(HDC dc, TextFlags flags)
        : m_Font(flags ? CreateDerivedFont(dc, flags) : GdiFont()), m_Selected(dc, m_Font) {}

private:
    GdiFont m_Font;
    Selection m_Selected;
};

// Gives the rectangle as DrawText leaves it.
Rect DrawTextUnicode(HDC dc, std::wstring_view text, RECT rect, UINT format) {
    if (text.empty()) return Rect::From(rect);
    if (UsesUnicodeAPI()) {
        DrawTextW(dc, text.data(), static_cast<int>(text.size()), &rect, format);
    } else {
        const std::string narrow = ToAnsi(text);
        DrawTextA(dc, narrow.data(), static_cast<int>(narrow.size()), &rect, format);
    }
    return Rect::From(rect);
}

Size Measure(HDC dc, std::wstring_view text, const Rect& bounds, UINT format) {
    return DrawTextUnicode(dc, text, bounds, DT_CALCRECT | format).Extent();
}

// Has either form of DrawText put its ellipsis into a text.
template <class Text, class Draw>
Text Ellipsize(Draw draw, HDC dc, Text text, RECT rect) {
    const int length = static_cast<int>(text.size());
    text.append(kEllipsisRoom, 0);
    draw(dc, text.data(), length, &rect, DT_CALCRECT | DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
    return text.substr(0, text.find(typename Text::value_type{}));
}

// Most texts do, and this is much cheaper than asking DrawText.
bool PlainlyFits(HDC dc, std::wstring_view text, int width) {
    SIZE extent;
    return text.find(L'\0') == text.npos &&
           GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &extent) && extent.cx < width;
}

// The text with an ellipsis at its end; nothing when it fits as it is.
std::optional<std::wstring> WithEllipsis(HDC dc, std::wstring_view text, const Rect& room) {
    if (PlainlyFits(dc, text, room.Width())) return std::nullopt;
    std::wstring shortened = UsesUnicodeAPI() ? Ellipsize(DrawTextW, dc, std::wstring(text), room)
                                              : FromAnsi(Ellipsize(DrawTextA, dc, ToAnsi(text), room));
    if (shortened == text) return std::nullopt;
    return shortened;
}

// The whole text when not even its first character fits.
std::wstring LongestPrefix(HDC dc, std::wstring_view text, const Rect& room) {
    const Rect bounds = room.TakeLeft(kMeasureBounds.Width());
    for (std::wstring_view prefix = text; !prefix.empty(); prefix.remove_suffix(1)) {
        if (Measure(dc, prefix, bounds, DT_WORDBREAK).width <= room.Width()) return std::wstring(prefix);
    }
    return std::wstring(text);
}

bool TakesEllipsis(TextFlags flags) {
    return (flags & (tfEllipsis | tfNoPrefix | tfMultiLine)) == tfEllipsis;
}

// What is drawn in place of a text that does not fit. The area is where it goes, within or beside the rectangle.
std::optional<std::wstring> Shorten(HDC dc, std::wstring_view text, const Rect& rect, const Rect& area,
                                    TextFlags flags) {
    const int emboss = (flags & tfEmbossed) ? 1 : 0;
    std::optional<std::wstring> shortened;
    if (TakesEllipsis(flags)) shortened = WithEllipsis(dc, text, area.DropRight(emboss));
    // Where not even a character and the dots fit, Windows keeps both and Wine only the dots.
    if (shortened == kEllipsis) shortened->insert(0, text.substr(text.starts_with(L'&') ? 1 : 0, 1));
    if (shortened && shortened->size() == 1 + kEllipsis.size() && shortened->ends_with(kEllipsis)) {
        shortened = LongestPrefix(dc, *shortened, rect);
    }
    if (shortened) text = *shortened;
    const bool cuts = (flags & (tfCutNoEllipsis | tfMultiLine)) == tfCutNoEllipsis && text.size() < kCutLimit;
    if (cuts && WithEllipsis(dc, text, rect.DropRight(emboss))) return LongestPrefix(dc, text, rect);
    return shortened;
}

UINT FormatFor(TextFlags flags) {
    const auto when = [flags](TextFlags flag, UINT format) { return (flags & flag) ? format : 0; };
    const UINT common =
        when(tfVCenter, DT_VCENTER) | when(tfNoPrefix, DT_NOPREFIX) | (TakesEllipsis(flags) ? DT_NOCLIP : 0);
    if (flags & tfVertical90) return common | DT_SINGLELINE | DT_BOTTOM;
    const UINT lines = (flags & tfMultiLine) ? DT_WORDBREAK | DT_EDITCONTROL : DT_SINGLELINE | DT_VCENTER;
    return common | lines | when(tfCenter, DT_CENTER) | when(tfRight, DT_RIGHT);
}

// DrawText knows nothing of rotation: it is given the rectangle that the text would fill before it turns about its
// starting point at the bottom.
Rect UnrotatedArea(HDC dc, std::wstring_view text, const Rect& rect, TextFlags flags) {
    const int length = MeasureText(dc, text, flags).width;
    Rect range = rect;
    if ((flags & tfRight) && length < range.Height()) range = range.TakeTop(length);
    if ((flags & tfCenter) && length < range.Height()) {
        range = range.DropTop(RoundHalf(range.Height() - length)).TakeTop(length);
    }
    // A range that was cut to the text has to hold the emboss too.
    const int emboss = (flags & tfEmbossed) && range != rect ? 1 : 0;
    return Rect::At(range.BottomLeft(), {range.Height() + emboss, rect.Width()});
}

// Draws the background and the focus rectangle that hug the text, and gives the text's place in them.
Rect DrawBackRect(HDC dc, std::wstring_view text, const Rect& rect, TextFlags flags, OleColor backColor) {
    const int width = MeasureText(dc, text).width;
    const int offset = (flags & tfCenter) ? FloorHalf(rect.Width() - width) : 0;
    Rect back = rect.DropLeft(offset).TakeLeft(width).Inset(-kBackPadding, 0);
    back.right = std::min(back.right, rect.right);
    FillRectColor(dc, back, backColor);
    if (flags & tfFocusRect) DrawFocusFrame(dc, back);
    return back.DropLeft(kBackPadding);
}

// Gives the area that DrawText is handed.
Rect PrepareArea(HDC dc, std::wstring_view text, const Rect& rect, TextFlags flags, OleColor backColor) {
    if ((flags & tfFocusRect) || backColor != kNoColor) return DrawBackRect(dc, text, rect, flags, backColor);
    if (flags & tfVertical90) return UnrotatedArea(dc, text, rect, flags);
    return (flags & tfMultiLine) ? rect.DropTop(1) : rect;
}

void Write(HDC dc, std::wstring_view text, const Rect& area, OleColor color, TextFlags flags) {
    const auto write = [&](const Rect& place, OleColor ink) {
        const COLORREF previous = SetTextColor(dc, TranslateColor(ink));
        DrawTextUnicode(dc, text, place, FormatFor(flags));
        SetTextColor(dc, previous);
    };
    if (!(flags & tfEmbossed)) return write(area, color);
    if (flags & tfGrayDisabled) return write(area, kGrayText);
    write(area.Offset(1, 1), kButtonHighlight);
    write(area, kButtonShadow);
}

}  // namespace

bool DrawItemText(HDC dc, std::wstring_view text, const Rect& rect, OleColor color, TextFlags flags,
                  OleColor backColor) {
    if (rect.IsEmpty() || text.empty()) return true;
    if (flags & tfPassword) {
        return DrawItemText(dc, std::wstring(text.size(), L'*'), rect, color, flags & ~tfPassword, backColor);
    }
    const StyledFont font(dc, flags & (kStyles | kRotations | tfSmall));
    const Rect area = PrepareArea(dc, text, rect, flags, backColor);
    const std::optional<std::wstring> shortened = Shorten(dc, text, rect, area, flags);
    Write(dc, shortened ? *shortened : text, area, color, flags);
    return !shortened;
}

Size MeasureText(HDC dc, std::wstring_view text, TextFlags flags) {
    if (text.empty()) return {};
    const StyledFont font(dc, flags & (kStyles | tfSmall));
    Size extent = Measure(dc, text, kMeasureBounds, DT_SINGLELINE);
    if (flags & tfEvenWidth) extent.width += extent.width & 1;
    return extent;
}

int MeasureTextHeight(HDC dc, std::wstring_view text, const Rect& rect, TextFlags flags) {
    const StyledFont font(dc, flags & (kStyles | kRotations));
    return Measure(dc, text, rect, DT_WORDBREAK).height;
}

int MeasureTextWidth(HDC dc, std::wstring_view text, bool bold, bool italic) {
    if (text.empty()) return 0;
    const StyledFont font(dc, FlagIf(bold, tfBold) | FlagIf(italic, tfItalic));
    return Measure(dc, text, kMeasureBounds, DT_WORDBREAK).width;
}

}  // namespace veyra
