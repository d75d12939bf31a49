#include "items/ItemFields.h"

#include <algorithm>

#include "items/VeyraItem.h"

namespace veyra {
namespace {

// Stored for a colour or an alignment, this too means the kind's own.
constexpr int kUnspecified = -2;

template <auto Value>
Variant Constant(const VeyraItem&) {
    return Value;
}

Variant NoText(const VeyraItem&) {
    return L"";
}

Variant NoValue(const VeyraItem&) {
    return {};
}

template <auto Getter>
Variant Get(const VeyraItem& item) {
    return (item.*Getter)();
}

template <auto Getter, auto Setter>
consteval ItemField Text(std::wstring_view code) {
    return {code, Get<Getter>, [](VeyraItem& item, const Variant& value) { (item.*Setter)(value.ToText()); }, NoText};
}

template <auto Getter, auto Setter, int Fallback>
consteval ItemField Number(std::wstring_view code) {
    return {code, Get<Getter>, [](VeyraItem& item, const Variant& value) { (item.*Setter)(value.ToLong()); },
            Constant<Fallback>};
}

template <auto Getter, auto Setter, bool Fallback>
consteval ItemField Flag(std::wstring_view code) {
    return {code, Get<Getter>, [](VeyraItem& item, const Variant& value) { (item.*Setter)(value.ToBoolean()); },
            Constant<Fallback>};
}

template <auto Getter, auto Setter>
consteval ItemField AutoSize(std::wstring_view code) {
    return {code, [](const VeyraItem& item) -> Variant { return (item.Layout().*Getter)(); },
            [](VeyraItem& item, const Variant& value) { (item.Layout().*Setter)(value.ToBoolean()); }, Constant<true>};
}

template <bool ItemFonts::*Style>
consteval ItemField Font(std::wstring_view code) {
    return {code, [](const VeyraItem& item) -> Variant { return item.Fonts().*Style; },
            [](VeyraItem& item, const Variant& value) { item.SetFontStyle(Style, value.ToBoolean()); },
            Constant<false>};
}

template <Variant ItemImages::*Role>
consteval ItemField Image(std::wstring_view code) {
    return {code, [](const VeyraItem& item) { return item.Images().*Role; },
            [](VeyraItem& item, const Variant& value) { item.SetImage(Role, value); }, NoValue};
}

template <OleColor ItemColors::*Role>
Variant GetColor(const VeyraItem& item) {
    return item.Colors().*Role;
}

template <OleColor ItemColors::*Role, OleColor Fallback>
consteval ItemField Color(std::wstring_view code) {
    return {code, GetColor<Role>, [](VeyraItem& item, const Variant& value) { item.SetColor(Role, value.ToLong()); },
            Constant<Fallback>};
}

template <OleColor ItemColors::*Role>
consteval ItemField KindColor(std::wstring_view code) {
    return {code, GetColor<Role>,
            [](VeyraItem& item, const Variant& value) {
                if (value != kUnspecified) item.SetColor(Role, value.ToLong());
            },
            [](const VeyraItem& item) -> Variant { return DefaultColorsOf(item.ItemType()).*Role; }};
}

consteval ItemField KindAlignment(std::wstring_view code) {
    return {code, Get<&VeyraItem::Alignment>,
            [](VeyraItem& item, const Variant& value) {
                if (value != kUnspecified) item.SetAlignment(value.ToLong());
            },
            [](const VeyraItem& item) -> Variant { return static_cast<int>(DefaultAlignmentOf(item.ItemType())); }};
}

consteval ItemField Tag(std::wstring_view code) {
    return {code, Get<&VeyraItem::Tag>, [](VeyraItem& item, const Variant& value) { item.SetTag(value); }, NoValue};
}

constexpr ItemField kBeforeSubItems[] = {
    Font<&ItemFonts::bold>(L"BO"),
    Text<&VeyraItem::Caption, &VeyraItem::SetCaption>(kCaptionCode),
    Flag<&VeyraItem::Checked, &VeyraItem::SetChecked, false>(kCheckedCode),
    Text<&VeyraItem::Description, &VeyraItem::SetDescription>(L"DE"),
    Image<&ItemImages::disabled>(L"DI"),
    Flag<&VeyraItem::Enabled, &VeyraItem::SetEnabled, true>(L"EN"),
    Flag<&VeyraItem::Expanded, &VeyraItem::SetExpanded, true>(L"EX"),
    Color<&ItemColors::fore, kBlack>(L"FO"),
    Flag<&VeyraItem::HandPointer, &VeyraItem::SetHandPointer, false>(L"HA"),
    Font<&ItemFonts::hotBold>(L"HB"),
    Image<&ItemImages::hot>(L"HI"),
    Font<&ItemFonts::hotItalic>(L"HL"),
    Flag<&VeyraItem::HotTrackSelect, &VeyraItem::SetHotTrackSelect, false>(L"HT"),
    Font<&ItemFonts::hotUnderline>(L"HU"),
    Image<&ItemImages::normal>(kImageCode),
    Number<&VeyraItem::Indent, &VeyraItem::RestoreIndent, 0>(L"IN"),
    Font<&ItemFonts::italic>(L"IA"),
    Number<&VeyraItem::ItemType, &VeyraItem::SetItemType, ToolDefault>(kKindCode),
    Font<&ItemFonts::selectedBold>(L"SB"),
    Image<&ItemImages::selected>(L"SM"),
    Font<&ItemFonts::selectedItalic>(L"SL"),
    Font<&ItemFonts::selectedUnderline>(L"SU"),
    Text<&VeyraItem::Shortcut, &VeyraItem::SetShortcut>(L"SH"),
};

constexpr ItemField kAfterSubItems[] = {
    Tag(L"TA"),
    Text<&VeyraItem::ToolTipText, &VeyraItem::SetToolTipText>(L"TT"),
    Font<&ItemFonts::underline>(L"UN"),
    AutoSize<&ItemLayout::GetAutoHeight, &ItemLayout::SetAutoHeight>(L"UH"),
    AutoSize<&ItemLayout::GetAutoWidth, &ItemLayout::SetAutoWidth>(L"UW"),
    Text<&VeyraItem::Value, &VeyraItem::RestoreValue>(kValueCode),
    Number<&VeyraItem::Visibility, &VeyraItem::SetVisibility, viVisible>(L"VI"),
    KindAlignment(L"AL"),
    KindColor<&ItemColors::back>(L"BK"),
    KindColor<&ItemColors::hotBack>(L"HK"),
    KindColor<&ItemColors::selectedBack>(L"SK"),
    KindColor<&ItemColors::selectedFore>(L"SC"),
    KindColor<&ItemColors::hotFore>(L"HC"),
    KindColor<&ItemColors::valueFore>(L"VC"),
    KindColor<&ItemColors::valueBack>(L"VK"),
    KindColor<&ItemColors::valueSelectedFore>(L"VF"),
    KindColor<&ItemColors::valueSelectedBack>(L"VS"),
    Color<&ItemColors::areaBack, kNoColor>(L"AB"),
    Color<&ItemColors::hotAreaBack, kNoColor>(L"AH"),
};

}  // namespace

std::span<const ItemField> FieldsBeforeSubItems() {
    return kBeforeSubItems;
}

std::span<const ItemField> FieldsAfterSubItems() {
    return kAfterSubItems;
}

const ItemField& FieldOf(std::wstring_view code) {
    const ItemField* field = std::ranges::find(kBeforeSubItems, code, &ItemField::code);
    return field != std::end(kBeforeSubItems) ? *field : *std::ranges::find(kAfterSubItems, code, &ItemField::code);
}

}  // namespace veyra
