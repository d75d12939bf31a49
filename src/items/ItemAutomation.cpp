// An item as its clients see it: every member hands over to the plain getter or setter of the same name.
#include <functional>

#include "items/ItemPersistence.h"
#include "items/VeyraItems.h"
#include "runtime/ComResult.h"
#include "runtime/Numbers.h"

namespace veyra {
namespace {

template <class Argument>
const Argument& FromCom(const Argument& argument) {
    return argument;
}

std::wstring_view FromCom(BSTR text) {
    return View(text);
}

Variant FromCom(const VARIANT& value) {
    return Variant(value);
}

// A handler of the setter's events may drop the client's only reference.
template <class Setter, class... Arguments>
HRESULT Put(const Ref<VeyraItem>& item, Setter setter, Arguments... arguments) {
    return ComCall([&] { std::invoke(setter, *item, FromCom(arguments)...); });
}

using Axis = float (ItemOwner::*)(float, Unit, Unit) const;
constexpr Axis kAcross = &ItemOwner::ConvertScaleX;
constexpr Axis kDown = &ItemOwner::ConvertScaleY;

// An item without a control knows only pixels.
int Convert(const VeyraItem& item, Axis axis, float value, Unit from, Unit to) {
    const Held<ItemOwner> owner = item.Owner();
    return Round(owner ? std::invoke(axis, *owner, value, from, to) : value);
}

int FromPixels(const VeyraItem& item, Axis axis, int pixels, Unit to) {
    return Convert(item, axis, static_cast<float>(pixels), Unit::Pixels, to);
}

void SetWidth(VeyraItem& item, float width) {
    item.Layout().SetWidthPixels(Convert(item, kAcross, width, Unit::ContainerSize, Unit::Pixels));
}

void SetHeight(VeyraItem& item, float height) {
    item.Layout().SetHeightPixels(Convert(item, kDown, height, Unit::ContainerSize, Unit::Pixels));
}

}  // namespace

STDMETHODIMP VeyraItem::get_HotForeColor(OLE_COLOR* result) {
    return ComGet(result, m_Colors.hotFore);
}

STDMETHODIMP VeyraItem::put_HotForeColor(OLE_COLOR value) {
    return Put(this, &VeyraItem::SetColor, &ItemColors::hotFore, value);
}

STDMETHODIMP VeyraItem::get_HotBackColor(OLE_COLOR* result) {
    return ComGet(result, m_Colors.hotBack);
}

STDMETHODIMP VeyraItem::put_HotBackColor(OLE_COLOR value) {
    return Put(this, &VeyraItem::SetColor, &ItemColors::hotBack, value);
}

STDMETHODIMP VeyraItem::get_SelectedBackColor(OLE_COLOR* result) {
    return ComGet(result, m_Colors.selectedBack);
}

STDMETHODIMP VeyraItem::put_SelectedBackColor(OLE_COLOR value) {
    return Put(this, &VeyraItem::SetColor, &ItemColors::selectedBack, value);
}

STDMETHODIMP VeyraItem::get_SelectedForeColor(OLE_COLOR* result) {
    return ComGet(result, m_Colors.selectedFore);
}

STDMETHODIMP VeyraItem::put_SelectedForeColor(OLE_COLOR value) {
    return Put(this, &VeyraItem::SetColor, &ItemColors::selectedFore, value);
}

STDMETHODIMP VeyraItem::get_HotBold(VARIANT_BOOL* result) {
    return ComGet(result, m_Fonts.hotBold);
}

STDMETHODIMP VeyraItem::put_HotBold(VARIANT_BOOL value) {
    return Put(this, &VeyraItem::SetFontStyle, &ItemFonts::hotBold, value);
}

STDMETHODIMP VeyraItem::get_HotUnderline(VARIANT_BOOL* result) {
    return ComGet(result, m_Fonts.hotUnderline);
}

STDMETHODIMP VeyraItem::put_HotUnderline(VARIANT_BOOL value) {
    return Put(this, &VeyraItem::SetFontStyle, &ItemFonts::hotUnderline, value);
}

STDMETHODIMP VeyraItem::get_HotItalic(VARIANT_BOOL* result) {
    return ComGet(result, m_Fonts.hotItalic);
}

STDMETHODIMP VeyraItem::put_HotItalic(VARIANT_BOOL value) {
    return Put(this, &VeyraItem::SetFontStyle, &ItemFonts::hotItalic, value);
}

STDMETHODIMP VeyraItem::get_HotTrackSelect(VARIANT_BOOL* result) {
    return ComGet(result, HotTrackSelect());
}

STDMETHODIMP VeyraItem::put_HotTrackSelect(VARIANT_BOOL value) {
    return Put(this, &VeyraItem::SetHotTrackSelect, value);
}

STDMETHODIMP VeyraItem::get_Description(BSTR* result) {
    return ComGet(result, Description());
}

STDMETHODIMP VeyraItem::put_Description(BSTR value) {
    return Put(this, &VeyraItem::SetDescription, value);
}

STDMETHODIMP VeyraItem::get_HandPointer(VARIANT_BOOL* result) {
    return ComGet(result, HandPointer());
}

STDMETHODIMP VeyraItem::put_HandPointer(VARIANT_BOOL value) {
    return Put(this, &VeyraItem::SetHandPointer, value);
}

STDMETHODIMP VeyraItem::get_Value(VARIANT* result) {
    return ComResult(result, [&] { return Variant(m_Value); });
}

STDMETHODIMP VeyraItem::put_Value(VARIANT value) {
    return Put(this, &VeyraItem::SetValue, value);
}

STDMETHODIMP VeyraItem::get_Caption(BSTR* result) {
    return ComGet(result, Caption());
}

STDMETHODIMP VeyraItem::put_Caption(BSTR value) {
    return Put(this, &VeyraItem::SetCaption, value);
}

STDMETHODIMP VeyraItem::get_Checked(VARIANT_BOOL* result) {
    return ComGet(result, Checked());
}

STDMETHODIMP VeyraItem::put_Checked(VARIANT_BOOL value) {
    return Put(this, &VeyraItem::SetChecked, value);
}

STDMETHODIMP VeyraItem::get_Visibility(VisibilityConstants* result) {
    return ComGet(result, Visibility());
}

STDMETHODIMP VeyraItem::put_Visibility(VisibilityConstants value) {
    return Put(this, &VeyraItem::SetVisibility, value);
}

STDMETHODIMP VeyraItem::get_Enabled(VARIANT_BOOL* result) {
    return ComGet(result, Enabled());
}

STDMETHODIMP VeyraItem::put_Enabled(VARIANT_BOOL value) {
    return Put(this, &VeyraItem::SetEnabled, value);
}

STDMETHODIMP VeyraItem::get_HotImage(VARIANT* result) {
    return ComGet(result, m_Images.hot);
}

STDMETHODIMP VeyraItem::put_HotImage(VARIANT value) {
    return Put(this, &VeyraItem::SetImage, &ItemImages::hot, value);
}

STDMETHODIMP VeyraItem::get_SelectedImage(VARIANT* result) {
    return ComGet(result, m_Images.selected);
}

STDMETHODIMP VeyraItem::put_SelectedImage(VARIANT value) {
    return Put(this, &VeyraItem::SetImage, &ItemImages::selected, value);
}

STDMETHODIMP VeyraItem::get_DisabledImage(VARIANT* result) {
    return ComGet(result, m_Images.disabled);
}

STDMETHODIMP VeyraItem::put_DisabledImage(VARIANT value) {
    return Put(this, &VeyraItem::SetImage, &ItemImages::disabled, value);
}

STDMETHODIMP VeyraItem::get_Image(VARIANT* result) {
    return ComGet(result, m_Images.normal);
}

STDMETHODIMP VeyraItem::put_Image(VARIANT value) {
    return Put(this, &VeyraItem::SetImage, &ItemImages::normal, value);
}

STDMETHODIMP VeyraItem::get_ItemType(VeyraItemType* result) {
    return ComGet(result, ItemType());
}

STDMETHODIMP VeyraItem::put_ItemType(VeyraItemType value) {
    return Put(this, &VeyraItem::SetItemType, value);
}

STDMETHODIMP VeyraItem::get_Indent(LONG* result) {
    return ComGet(result, Indent());
}

STDMETHODIMP VeyraItem::put_Indent(LONG value) {
    return Put(this, &VeyraItem::SetIndent, value);
}

STDMETHODIMP VeyraItem::get_Key(BSTR* result) {
    return ComGet(result, Key());
}

STDMETHODIMP VeyraItem::put_Key(BSTR value) {
    return Put(this, &VeyraItem::SetKey, value);
}

STDMETHODIMP VeyraItem::get_Italic(VARIANT_BOOL* result) {
    return ComGet(result, m_Fonts.italic);
}

STDMETHODIMP VeyraItem::put_Italic(VARIANT_BOOL value) {
    return Put(this, &VeyraItem::SetFontStyle, &ItemFonts::italic, value);
}

STDMETHODIMP VeyraItem::get_Bold(VARIANT_BOOL* result) {
    return ComGet(result, m_Fonts.bold);
}

STDMETHODIMP VeyraItem::put_Bold(VARIANT_BOOL value) {
    return Put(this, &VeyraItem::SetFontStyle, &ItemFonts::bold, value);
}

STDMETHODIMP VeyraItem::get_UnderLine(VARIANT_BOOL* result) {
    return ComGet(result, m_Fonts.underline);
}

STDMETHODIMP VeyraItem::put_UnderLine(VARIANT_BOOL value) {
    return Put(this, &VeyraItem::SetFontStyle, &ItemFonts::underline, value);
}

STDMETHODIMP VeyraItem::get_Tag(VARIANT* result) {
    return ComResult(result, [&] { return Tag(); });
}

STDMETHODIMP VeyraItem::put_Tag(VARIANT value) {
    return Put(this, &VeyraItem::SetTag, value);
}

STDMETHODIMP VeyraItem::putref_Tag(VARIANT value) {
    return Put(this, &VeyraItem::SetTag, value);
}

STDMETHODIMP VeyraItem::get_ToolTipText(BSTR* result) {
    if (!result || !ToolTipText().empty()) return ComGet(result, ToolTipText());
    *result = nullptr;
    return S_OK;
}

STDMETHODIMP VeyraItem::put_ToolTipText(BSTR value) {
    return Put(this, &VeyraItem::SetToolTipText, value);
}

STDMETHODIMP VeyraItem::get_BackColor(OLE_COLOR* result) {
    return ComGet(result, m_Colors.back);
}

STDMETHODIMP VeyraItem::put_BackColor(OLE_COLOR value) {
    return Put(this, &VeyraItem::SetColor, &ItemColors::back, value);
}

STDMETHODIMP VeyraItem::get_ForeColor(OLE_COLOR* result) {
    return ComGet(result, m_Colors.fore);
}

STDMETHODIMP VeyraItem::put_ForeColor(OLE_COLOR value) {
    return Put(this, &VeyraItem::SetColor, &ItemColors::fore, value);
}

STDMETHODIMP VeyraItem::get_Alignment(AlignmentConstants* result) {
    return ComGet(result, Alignment());
}

STDMETHODIMP VeyraItem::put_Alignment(AlignmentConstants value) {
    return Put(this, &VeyraItem::SetAlignment, value);
}

STDMETHODIMP VeyraItem::get_Index(LONG* result) {
    return ComGet(result, Index());
}

STDMETHODIMP VeyraItem::put_Index(LONG value) {
    return Put(this, &VeyraItem::SetIndex, value);
}

STDMETHODIMP VeyraItem::get_SubItems(_VeyraItems** result) {
    return ComResult(result, [&] { return Ref(&SubItems()); });
}

STDMETHODIMP VeyraItem::get_Left(float* result) {
    return ComResult(result,
                     [&] { return FromPixels(*this, kAcross, m_Layout.GetCellRect().left, Unit::ContainerPosition); });
}

STDMETHODIMP VeyraItem::get_Top(float* result) {
    return ComResult(result,
                     [&] { return FromPixels(*this, kDown, m_Layout.GetContentRect().top, Unit::ContainerPosition); });
}

STDMETHODIMP VeyraItem::get_Shortcut(BSTR* result) {
    return ComGet(result, Shortcut());
}

STDMETHODIMP VeyraItem::put_Shortcut(BSTR value) {
    return Put(this, &VeyraItem::SetShortcut, value);
}

STDMETHODIMP VeyraItem::get_Expanded(VARIANT_BOOL* result) {
    return ComGet(result, Expanded());
}

STDMETHODIMP VeyraItem::put_Expanded(VARIANT_BOOL value) {
    return Put(this, &VeyraItem::SetExpanded, value);
}

STDMETHODIMP VeyraItem::get_HasChildren(VARIANT_BOOL* result) {
    return ComGet(result, HasChildren());
}

STDMETHODIMP VeyraItem::get_Selected(VARIANT_BOOL* result) {
    return ComGet(result, Selected());
}

STDMETHODIMP VeyraItem::put_Selected(VARIANT_BOOL value) {
    return Put(this, &VeyraItem::SetSelected, value);
}

STDMETHODIMP VeyraItem::get_ParentItem(_VeyraItem** result) {
    return ComResult(result, [&] { return Ref(ParentItem()); });
}

STDMETHODIMP VeyraItem::putref_ParentItem(_VeyraItem* value) {
    return Put(this, &VeyraItem::SetParentItem, ImplementationOf<VeyraItem>(value).Get());
}

STDMETHODIMP VeyraItem::get_Width(float* result) {
    return ComResult(result,
                     [&] { return FromPixels(*this, kAcross, m_Layout.GetWidthPixels(), Unit::ContainerSize); });
}

STDMETHODIMP VeyraItem::put_Width(float value) {
    return Put(this, SetWidth, value);
}

STDMETHODIMP VeyraItem::get_Height(float* result) {
    return ComResult(result, [&] { return FromPixels(*this, kDown, m_Layout.GetHeightPixels(), Unit::ContainerSize); });
}

STDMETHODIMP VeyraItem::put_Height(float value) {
    return Put(this, SetHeight, value);
}

STDMETHODIMP VeyraItem::get_SelectedBold(VARIANT_BOOL* result) {
    return ComGet(result, m_Fonts.selectedBold);
}

STDMETHODIMP VeyraItem::put_SelectedBold(VARIANT_BOOL value) {
    return Put(this, &VeyraItem::SetFontStyle, &ItemFonts::selectedBold, value);
}

STDMETHODIMP VeyraItem::get_SelectedUnderline(VARIANT_BOOL* result) {
    return ComGet(result, m_Fonts.selectedUnderline);
}

STDMETHODIMP VeyraItem::put_SelectedUnderline(VARIANT_BOOL value) {
    return Put(this, &VeyraItem::SetFontStyle, &ItemFonts::selectedUnderline, value);
}

STDMETHODIMP VeyraItem::get_SelectedItalic(VARIANT_BOOL* result) {
    return ComGet(result, m_Fonts.selectedItalic);
}

STDMETHODIMP VeyraItem::put_SelectedItalic(VARIANT_BOOL value) {
    return Put(this, &VeyraItem::SetFontStyle, &ItemFonts::selectedItalic, value);
}

STDMETHODIMP VeyraItem::get_ValueForeColor(OLE_COLOR* result) {
    return ComGet(result, m_Colors.valueFore);
}

STDMETHODIMP VeyraItem::put_ValueForeColor(OLE_COLOR value) {
    return Put(this, &VeyraItem::SetColor, &ItemColors::valueFore, value);
}

STDMETHODIMP VeyraItem::get_ValueBackColor(OLE_COLOR* result) {
    return ComGet(result, m_Colors.valueBack);
}

STDMETHODIMP VeyraItem::put_ValueBackColor(OLE_COLOR value) {
    return Put(this, &VeyraItem::SetColor, &ItemColors::valueBack, value);
}

STDMETHODIMP VeyraItem::get_ValueSelectedForeColor(OLE_COLOR* result) {
    return ComGet(result, m_Colors.valueSelectedFore);
}

STDMETHODIMP VeyraItem::put_ValueSelectedForeColor(OLE_COLOR value) {
    return Put(this, &VeyraItem::SetColor, &ItemColors::valueSelectedFore, value);
}

STDMETHODIMP VeyraItem::get_ValueSelectedBackColor(OLE_COLOR* result) {
    return ComGet(result, m_Colors.valueSelectedBack);
}

STDMETHODIMP VeyraItem::put_ValueSelectedBackColor(OLE_COLOR value) {
    return Put(this, &VeyraItem::SetColor, &ItemColors::valueSelectedBack, value);
}

STDMETHODIMP VeyraItem::get_AreaBackColor(OLE_COLOR* result) {
    return ComGet(result, m_Colors.areaBack);
}

STDMETHODIMP VeyraItem::put_AreaBackColor(OLE_COLOR value) {
    return Put(this, &VeyraItem::SetColor, &ItemColors::areaBack, value);
}

STDMETHODIMP VeyraItem::get_HotAreaBackColor(OLE_COLOR* result) {
    return ComGet(result, m_Colors.hotAreaBack);
}

STDMETHODIMP VeyraItem::put_HotAreaBackColor(OLE_COLOR value) {
    return Put(this, &VeyraItem::SetColor, &ItemColors::hotAreaBack, value);
}

STDMETHODIMP VeyraItem::PopupMenu(float x, float y) {
    return ComCall([&] {
        const Ref keepAlive(this);
        if (const Held<ItemOwner> owner = Owner()) owner->ShowItemMenuAt(*this, x, y);
    });
}

STDMETHODIMP VeyraItem::EnsureVisible(VARIANT* result) {
    return ComResult(result, [&] {
        if (const Held<ItemOwner> owner = Owner(); owner && Index() > 0) owner->EnsureIndexVisible(Index());
        return Variant();
    });
}

STDMETHODIMP VeyraItem::GetDataFrom(_VeyraItem* source, VARIANT_BOOL* result) {
    return ComResult(result, [&] {
        const Ref keepAlive(this);
        const Ref original = ImplementationOf<VeyraItem>(source);
        return original && Guarded([&] { CopyItem(*original, *this); });
    });
}

}  // namespace veyra
