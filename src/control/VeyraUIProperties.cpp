// The members of _VeyraUI.
#include "control/VeyraUI.h"

#include "control/Template.h"
#include "platform/Shortcuts.h"
#include "runtime/ComResult.h"

namespace veyra {
namespace {

// Nothing stays Nothing; an object that is not one of ours cannot serve.
template <class T>
Ref<T> Ours(IUnknown* object) {
    Ref<T> ours = ImplementationOf<T>(object);
    if (object && !ours) throw AutomationError(kErrTypeMismatch);
    return ours;
}

}  // namespace

bool VeyraUI::AssignInRange(int& field, int value, int lowest, int highest) {
    if (value == field) return false;
    if (value < lowest || value > highest) {
        RaiseControlError(kErrInvalidPropertyValue);
        return false;
    }
    field = value;
    return true;
}

template <class T>
HRESULT VeyraUI::PutAndRefresh(T& field, T value) {
    return std::exchange(field, value) == value ? S_OK : Refresh();
}

HRESULT VeyraUI::PutLayoutStyle(int& field, int value, int lowest, int highest) {
    return Call([&] {
        if (!AssignInRange(field, value, lowest, highest)) return;
        m_Metrics.CalcMargins();
        InvalidateLayout();
    });
}

HRESULT VeyraUI::GetSpace(int pixels, LONG* result) {
    return ComResult(result, [&] { return FromPixels(pixels, Unit::ContainerPosition); });
}

// Callers get the pixels back in their argument.
HRESULT VeyraUI::PutSpace(int& side, LONG* value) {
    if (!value) return E_POINTER;
    return Call([&] {
        *value = ToPixels(*value, Unit::ContainerPosition);
        if (std::exchange(side, *value) == *value) return;
        m_Metrics.CalcMargins();
        m_Painter.Refresh();
    });
}

// Collections

STDMETHODIMP VeyraUI::get_VeyraItems(_VeyraItems** result) {
    return ComGet(result, m_HasItemCollection ? m_Items : nullptr);
}

STDMETHODIMP VeyraUI::putref_VeyraItems(_VeyraItems* value) {
    return Call([&] {
        const auto items = Ours<VeyraItems>(value);
        m_HasItemCollection = static_cast<bool>(items);
        m_Items = items ? items : Make<VeyraItems>(m_ItemLink.Link());
    });
}

STDMETHODIMP VeyraUI::get_ListImages(_ListImages** result) {
    return ComGet(result, m_Images.Collection());
}

STDMETHODIMP VeyraUI::putref_ListImages(_ListImages* value) {
    return Call([&] { m_Images.SetCollection(Ours<ListImages>(value)); });
}

// Colours, styles and switches

STDMETHODIMP VeyraUI::get_EventOnError(VARIANT_BOOL* result) {
    return ComGet(result, m_Settings.eventOnError);
}

STDMETHODIMP VeyraUI::put_EventOnError(VARIANT_BOOL value) {
    m_Settings.eventOnError = value != VARIANT_FALSE;
    return S_OK;
}

STDMETHODIMP VeyraUI::get_BackColor(OLE_COLOR* result) {
    return ComGet(result, m_Settings.backColor);
}

STDMETHODIMP VeyraUI::put_BackColor(OLE_COLOR value) {
    return PutAndRefresh(m_Settings.backColor, static_cast<OleColor>(value));
}

STDMETHODIMP VeyraUI::get_BorderColor(OLE_COLOR* result) {
    return ComGet(result, m_Settings.borderColor);
}

STDMETHODIMP VeyraUI::put_BorderColor(OLE_COLOR value) {
    return PutAndRefresh(m_Settings.borderColor, static_cast<OleColor>(value));
}

STDMETHODIMP VeyraUI::get_ForeColor(OLE_COLOR* result) {
    return ComGet(result, m_Settings.foreColor);
}

STDMETHODIMP VeyraUI::put_ForeColor(OLE_COLOR value) {
    return PutAndRefresh(m_Settings.foreColor, static_cast<OleColor>(value));
}

STDMETHODIMP VeyraUI::get_BackStyle(BackStyleConstants* result) {
    return ComGet(result, m_Settings.backStyle);
}

STDMETHODIMP VeyraUI::put_BackStyle(BackStyleConstants value) {
    return Call([&] {
        if (AssignInRange(m_Settings.backStyle, value, bkTransparent, bkSemiTransparent)) m_Painter.Refresh();
    });
}

STDMETHODIMP VeyraUI::get_BorderStyle(BorderStyleConstants* result) {
    return ComGet(result, m_Settings.borderStyle);
}

STDMETHODIMP VeyraUI::put_BorderStyle(BorderStyleConstants value) {
    return Call([&] {
        if (!AssignInRange(m_Settings.borderStyle, value, bsNone, bsBump)) return;
        m_Metrics.SetClientArea(m_Metrics.ClientRect());
        m_Painter.Refresh();
    });
}

STDMETHODIMP VeyraUI::get_Caption(BSTR* result) {
    return ComGet(result, m_Settings.caption);
}

STDMETHODIMP VeyraUI::put_Caption(BSTR value) {
    return Call([&] { SetCaption(View(value)); });
}

void VeyraUI::SetCaption(std::wstring_view caption) {
    if (caption == m_Settings.caption) return;
    m_Settings.caption = caption;
    Site().SetAccessKeys(GetAccessKey(caption));
    if (m_Settings.captionStyle == csNone) return;
    m_Metrics.CalcMargins();
    m_Painter.Refresh();
}

STDMETHODIMP VeyraUI::get_CaptionAlignment(AlignmentConstants* result) {
    return ComGet(result, m_Settings.captionAlignment);
}

STDMETHODIMP VeyraUI::put_CaptionAlignment(AlignmentConstants value) {
    return Call([&] {
        if (AssignInRange(m_Settings.captionAlignment, value, alLeftJustify, alCenter)) m_Painter.Refresh();
    });
}

STDMETHODIMP VeyraUI::get_CaptionStyle(CaptionStyleConstants* result) {
    return ComGet(result, m_Settings.captionStyle);
}

STDMETHODIMP VeyraUI::put_CaptionStyle(CaptionStyleConstants value) {
    return PutLayoutStyle(m_Settings.captionStyle, value, csNone, csHeader);
}

STDMETHODIMP VeyraUI::get_EdgeStyle(EdgeConstants* result) {
    return ComGet(result, m_Settings.edgeStyle);
}

STDMETHODIMP VeyraUI::put_EdgeStyle(EdgeConstants value) {
    return PutLayoutStyle(m_Settings.edgeStyle, value, edNone, edAll);
}

STDMETHODIMP VeyraUI::get_Orientation(OrientationConstants* result) {
    return ComGet(result, m_Settings.orientation);
}

STDMETHODIMP VeyraUI::put_Orientation(OrientationConstants value) {
    return PutLayoutStyle(m_Settings.orientation, value, orHorizontal, orVertical);
}

STDMETHODIMP VeyraUI::get_ScrollBarStyle(ScrollBarStyleConstants* result) {
    return ComGet(result, m_Settings.scrollBarStyle);
}

STDMETHODIMP VeyraUI::put_ScrollBarStyle(ScrollBarStyleConstants value) {
    return Call([&] { SetScrollBarStyle(value); });
}

void VeyraUI::SetScrollBarStyle(int style) {
    if (!AssignInRange(m_Settings.scrollBarStyle, style, sbNone, sbPagerAuto)) return;
    m_Pages.ApplyBarSettings();
    m_Painter.Refresh();
}

STDMETHODIMP VeyraUI::get_FontSource(FontSourceConstants* result) {
    return ComGet(result, m_Settings.fontSource);
}

STDMETHODIMP VeyraUI::put_FontSource(FontSourceConstants value) {
    return Call([&] { SetFontSource(value); });
}

void VeyraUI::SetFontSource(int source) {
    if (!AssignInRange(m_Settings.fontSource, source, fsUseControlFont, fsUseSystemMessageFont)) return;
    m_Painter.MarkFontDirty();
    m_Metrics.ForgetTextHeight();
    m_Painter.Refresh();
}

STDMETHODIMP VeyraUI::get_Enabled(VARIANT_BOOL* result) {
    return ComGet(result, m_Settings.enabled);
}

STDMETHODIMP VeyraUI::put_Enabled(VARIANT_BOOL value) {
    return Call([&] { SetEnabled(value != VARIANT_FALSE); });
}

void VeyraUI::SetEnabled(bool enabled) {
    if (std::exchange(m_Settings.enabled, enabled) == enabled) return;
    m_Pages.ApplyBarSettings();
    m_Painter.Refresh();
}

STDMETHODIMP VeyraUI::get_ShowTreeLines(VARIANT_BOOL* result) {
    return ComGet(result, m_Settings.showTreeLines);
}

STDMETHODIMP VeyraUI::put_ShowTreeLines(VARIANT_BOOL value) {
    return PutAndRefresh(m_Settings.showTreeLines, value != VARIANT_FALSE);
}

STDMETHODIMP VeyraUI::get_ShowFocusRect(VARIANT_BOOL* result) {
    return ComGet(result, m_Settings.showFocusRect);
}

STDMETHODIMP VeyraUI::put_ShowFocusRect(VARIANT_BOOL value) {
    return PutAndRefresh(m_Settings.showFocusRect, value != VARIANT_FALSE);
}

STDMETHODIMP VeyraUI::get_Sorted(VARIANT_BOOL* result) {
    return ComGet(result, m_Settings.sorted);
}

STDMETHODIMP VeyraUI::put_Sorted(VARIANT_BOOL value) {
    return Call([&] {
        const bool sorted = value != VARIANT_FALSE;
        if (std::exchange(m_Settings.sorted, sorted) == sorted) return;
        if (sorted) Items()->SortAll();
        m_Painter.Refresh();
    });
}

STDMETHODIMP VeyraUI::get_PlusMinusStyle(PlusMinusStyleConstants* result) {
    return ComGet(result, m_Settings.plusMinusStyle);
}

STDMETHODIMP VeyraUI::put_PlusMinusStyle(PlusMinusStyleConstants value) {
    return Call([&] {
        if (AssignInRange(m_Settings.plusMinusStyle, value, pmNone, pmButton3D)) m_Painter.Refresh();
    });
}

STDMETHODIMP VeyraUI::get_TabPos(VARIANT* result) {
    return ComGet(result, m_Settings.tabPos);
}

STDMETHODIMP VeyraUI::put_TabPos(VARIANT value) {
    return Call([&] { SetTabPos(Variant(value)); });
}

void VeyraUI::SetTabPos(const Variant& position) {
    if (position == m_Settings.tabPos) return;
    m_Settings.tabPos = position;
    m_Metrics.CalcTabPosPixels();
    InvalidateLayout();
}

STDMETHODIMP VeyraUI::get_Redraw(VARIANT_BOOL* result) {
    return ComGet(result, m_Painter.Redraw());
}

STDMETHODIMP VeyraUI::put_Redraw(VARIANT_BOOL value) {
    return Call([&] { m_Painter.SetRedraw(value != VARIANT_FALSE); });
}

STDMETHODIMP VeyraUI::get_Font(IFontDisp** result) {
    return ComGet(result, Query<IFontDisp>(m_Fonts.MyFont()));
}

STDMETHODIMP VeyraUI::putref_Font(IFontDisp* value) {
    return Call([&] { m_Fonts.CopyFrom(LateBound(value)); });
}

// Lengths, which a client gives in the container's units

STDMETHODIMP VeyraUI::get_IndentSize(LONG* result) {
    return ComResult(result, [&] { return FromPixels(m_Settings.indentPixels, Unit::ContainerSize); });
}

STDMETHODIMP VeyraUI::put_IndentSize(LONG value) {
    return Call([&] {
        const int pixels = ToPixels(value, Unit::ContainerSize);
        if (AssignInRange(m_Settings.indentPixels, pixels, 0, INT32_MAX)) InvalidateLayout();
    });
}

STDMETHODIMP VeyraUI::get_InnerSpaceLeft(LONG* result) {
    return GetSpace(m_Settings.innerSpace.left, result);
}

STDMETHODIMP VeyraUI::put_InnerSpaceLeft(LONG* value) {
    return PutSpace(m_Settings.innerSpace.left, value);
}

STDMETHODIMP VeyraUI::get_InnerSpaceTop(LONG* result) {
    return GetSpace(m_Settings.innerSpace.top, result);
}

STDMETHODIMP VeyraUI::put_InnerSpaceTop(LONG* value) {
    return PutSpace(m_Settings.innerSpace.top, value);
}

STDMETHODIMP VeyraUI::get_InnerSpaceRight(LONG* result) {
    return GetSpace(m_Settings.innerSpace.right, result);
}

STDMETHODIMP VeyraUI::put_InnerSpaceRight(LONG* value) {
    return PutSpace(m_Settings.innerSpace.right, value);
}

STDMETHODIMP VeyraUI::get_InnerSpaceBottom(LONG* result) {
    return GetSpace(m_Settings.innerSpace.bottom, result);
}

STDMETHODIMP VeyraUI::put_InnerSpaceBottom(LONG* value) {
    return PutSpace(m_Settings.innerSpace.bottom, value);
}

STDMETHODIMP VeyraUI::get_OuterSpaceLeft(LONG* result) {
    return GetSpace(m_Settings.outerSpace.left, result);
}

STDMETHODIMP VeyraUI::put_OuterSpaceLeft(LONG* value) {
    return PutSpace(m_Settings.outerSpace.left, value);
}

STDMETHODIMP VeyraUI::get_OuterSpaceTop(LONG* result) {
    return GetSpace(m_Settings.outerSpace.top, result);
}

STDMETHODIMP VeyraUI::put_OuterSpaceTop(LONG* value) {
    return PutSpace(m_Settings.outerSpace.top, value);
}

STDMETHODIMP VeyraUI::get_OuterSpaceRight(LONG* result) {
    return GetSpace(m_Settings.outerSpace.right, result);
}

STDMETHODIMP VeyraUI::put_OuterSpaceRight(LONG* value) {
    return PutSpace(m_Settings.outerSpace.right, value);
}

STDMETHODIMP VeyraUI::get_OuterSpaceBottom(LONG* result) {
    return GetSpace(m_Settings.outerSpace.bottom, result);
}

STDMETHODIMP VeyraUI::put_OuterSpaceBottom(LONG* value) {
    return PutSpace(m_Settings.outerSpace.bottom, value);
}

// Images

STDMETHODIMP VeyraUI::get_ImageHeight(LONG* result) {
    return ComResult(result, [&] { return m_Images.ImageSide(&Size::height); });
}

STDMETHODIMP VeyraUI::put_ImageHeight(LONG value) {
    return Call([&] { m_Images.SetImageSide(&Size::height, value); });
}

STDMETHODIMP VeyraUI::get_ImageWidth(LONG* result) {
    return ComResult(result, [&] { return m_Images.ImageSide(&Size::width); });
}

STDMETHODIMP VeyraUI::put_ImageWidth(LONG value) {
    return Call([&] { m_Images.SetImageSide(&Size::width, value); });
}

STDMETHODIMP VeyraUI::get_ExternalImageList(IDispatch** result) {
    return ComGet(result, ComPtr<IDispatch>(m_Images.ExternalImageList().Object()));
}

STDMETHODIMP VeyraUI::putref_ExternalImageList(IDispatch* value) {
    return Call([&] { m_Images.SetExternalImageList(LateBound(value)); });
}

STDMETHODIMP VeyraUI::get_hImageList(ImageListHandle* result) {
    return ComResult(result, [&] { return reinterpret_cast<INT_PTR>(m_Images.ImageListHandle()); });
}

// Items in view

STDMETHODIMP VeyraUI::get_SelectedItem(_VeyraItem** result) {
    return ComGet(result, m_Selector.SelectedItem());
}

STDMETHODIMP VeyraUI::putref_SelectedItem(_VeyraItem* value) {
    return Call([&] {
        LONG index = -1;
        if (value) Check(value->get_Index(&index));
        m_Selector.SetSelectedIndex(index);
        m_Selector.SetAnchorIndex(m_Selector.SelectedIndex());
    });
}

STDMETHODIMP VeyraUI::get_NewItem(_VeyraItem** result) {
    return ComGet(result, m_ItemLink.LastAdded());
}

STDMETHODIMP VeyraUI::get_HotItem(_VeyraItem** result) {
    return ComGet(result, m_Hot.HotItem());
}

STDMETHODIMP VeyraUI::get_TopIndex(LONG* result) {
    return ComGet(result, m_Pages.TopIndex());
}

STDMETHODIMP VeyraUI::put_TopIndex(LONG value) {
    return Call([&] { m_Pages.SetTopIndex(value); });
}

STDMETHODIMP VeyraUI::ItemIsVisible(VARIANT keyOrIndex, VARIANT_BOOL* result) {
    return ComResult(result, [&] {
        const VeyraItem* item = Items()->Find(Variant(keyOrIndex));
        return item && item->IsShown() && item->Index() >= m_Pages.TopIndex() && item->Index() <= m_Pages.PageEnd();
    });
}

// Methods

STDMETHODIMP VeyraUI::Refresh() {
    return Call([&] { m_Painter.Refresh(); });
}

STDMETHODIMP VeyraUI::AboutBox() {
    return Call([&] {
        if (m_DesignMode) LateBound::Create(L"Drovantix.About").Call(L"AboutBox");
    });
}

STDMETHODIMP VeyraUI::SaveTemplate(BSTR fileName, VARIANT_BOOL* result) {
    const Ref keepAlive(this);
    return ComResult(result, [&] { return SaveTemplateFile(*this, View(fileName)); });
}

STDMETHODIMP VeyraUI::LoadTemplate(BSTR fileName, VARIANT_BOOL* result) {
    const Ref keepAlive(this);
    return ComResult(result, [&] { return LoadTemplateFile(*this, View(fileName)); });
}

}  // namespace veyra
