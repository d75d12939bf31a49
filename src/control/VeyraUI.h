// The control. It coordinates: each concern, with its state, is a collaborator's.
#pragma once

#include <functional>

#include "control/ControlEvents.h"
#include "control/ControlFocus.h"
#include "control/ControlFont.h"
#include "control/ControlImages.h"
#include "control/ControlPainter.h"
#include "control/ControlSettings.h"
#include "control/DropDownList.h"
#include "control/HostLink.h"
#include "control/HostedControls.h"
#include "control/HotTracker.h"
#include "control/InPlaceEdit.h"
#include "control/ItemLink.h"
#include "control/ItemMenu.h"
#include "control/ItemSelector.h"
#include "control/KeyboardInput.h"
#include "control/LayoutMetrics.h"
#include "control/MouseInput.h"
#include "control/Paging.h"
#include "control/StatusPanels.h"
#include "control/ToolTips.h"
#include "control/TrackTip.h"
#include "items/VeyraItems.h"
#include "platform/ModuleState.h"
#include "runtime/Dispatch.h"
#include "runtime/UserControl.h"

namespace veyra {

class VeyraUI final : public Dispatch<_VeyraUI, UserControl> {
public:
    VeyraUI();

    ModuleState& Module() const { return *m_Module; }
    ControlSettings& Settings() { return m_Settings; }
    const ControlSettings& Settings() const { return m_Settings; }
    ControlEvents& Events() { return m_Events; }
    HostLink& Host() { return m_Host; }
    const Weak<ItemOwner>& AsItemOwner() const { return m_ItemLink.Link(); }
    ControlFont& Fonts() { return m_Fonts; }
    ControlImages& Images() { return m_Images; }
    LayoutMetrics& Metrics() { return m_Metrics; }
    Paging& Pages() { return m_Pages; }
    ControlPainter& Painter() { return m_Painter; }
    ItemSelector& Selector() { return m_Selector; }
    HotTracker& Hot() { return m_Hot; }
    MouseInput& Mouse() { return m_Mouse; }
    KeyboardInput& Keyboard() { return m_Keyboard; }
    ControlFocus& Focus() { return m_Focus; }
    ItemMenu& Menus() { return m_Menus; }
    DropDownList& DropDowns() { return m_DropDowns; }
    InPlaceEdit& Edit() { return m_Edit; }
    ToolTips& Tips() { return m_Tips; }
    TrackTip& Tracker() { return m_TrackTip; }
    HostedControls& Hosted() { return m_Hosted; }
    StatusPanels& Panels() { return m_Panels; }

    // The root items. Never null: while a client has set them to Nothing, an empty collection stands in.
    Ref<VeyraItems> Items() const { return m_Items; }
    bool HasItemCollection() const { return m_HasItemCollection; }
    int ItemCount() const { return m_Items->Count(); }
    Ref<VeyraItem> ItemAt(int position) const { return m_Items->At(position); }

    using ItemTest = std::function<bool(const VeyraItem&)>;
    // The first root item that passes, walking from one position to another, both included, by 1 or -1.
    Ref<VeyraItem> FindItem(int first, int last, int step, const ItemTest& test) const;
    // The same, going once round all positions but one.
    Ref<VeyraItem> FindOtherItem(int position, int step, const ItemTest& test) const;

    bool IsDesignMode() const { return m_DesignMode; }
    bool IsTerminating() const { return m_Terminating; }
    bool IsVisible() const { return Site().IsShown() && Site().ExtenderVisible(); }
    int IndentPixels() const;
    // A horizontal length in one of the container's units, and back.
    int ToPixels(double length, Unit unit) const;
    int FromPixels(int pixels, Unit unit) const;

    // Silent in design mode, the Error event with EventOnError, and otherwise an exception for the client.
    void RaiseControlError(int number, std::wstring_view param1 = {}, std::wstring_view param2 = {});
    void InvalidateLayout();

    // The properties that a template sets as a client would.
    void SetEnabled(bool enabled);
    void SetFontSource(int source);
    void SetScrollBarStyle(int style);
    void SetTabPos(const Variant& position);

    // _VeyraUI
    STDMETHODIMP get_VeyraItems(_VeyraItems** result) override;
    STDMETHODIMP putref_VeyraItems(_VeyraItems* value) override;
    STDMETHODIMP get_ListImages(_ListImages** result) override;
    STDMETHODIMP putref_ListImages(_ListImages* value) override;
    STDMETHODIMP get_EventOnError(VARIANT_BOOL* result) override;
    STDMETHODIMP put_EventOnError(VARIANT_BOOL value) override;
    STDMETHODIMP get_BackColor(OLE_COLOR* result) override;
    STDMETHODIMP put_BackColor(OLE_COLOR value) override;
    STDMETHODIMP get_BorderColor(OLE_COLOR* result) override;
    STDMETHODIMP put_BorderColor(OLE_COLOR value) override;
    STDMETHODIMP get_ForeColor(OLE_COLOR* result) override;
    STDMETHODIMP put_ForeColor(OLE_COLOR value) override;
    STDMETHODIMP get_BackStyle(BackStyleConstants* result) override;
    STDMETHODIMP put_BackStyle(BackStyleConstants value) override;
    STDMETHODIMP get_BorderStyle(BorderStyleConstants* result) override;
    STDMETHODIMP put_BorderStyle(BorderStyleConstants value) override;
    STDMETHODIMP get_Caption(BSTR* result) override;
    STDMETHODIMP put_Caption(BSTR value) override;
    STDMETHODIMP get_CaptionAlignment(AlignmentConstants* result) override;
    STDMETHODIMP put_CaptionAlignment(AlignmentConstants value) override;
    STDMETHODIMP get_CaptionStyle(CaptionStyleConstants* result) override;
    STDMETHODIMP put_CaptionStyle(CaptionStyleConstants value) override;
    STDMETHODIMP get_EdgeStyle(EdgeConstants* result) override;
    STDMETHODIMP put_EdgeStyle(EdgeConstants value) override;
    STDMETHODIMP get_Orientation(OrientationConstants* result) override;
    STDMETHODIMP put_Orientation(OrientationConstants value) override;
    STDMETHODIMP get_ScrollBarStyle(ScrollBarStyleConstants* result) override;
    STDMETHODIMP put_ScrollBarStyle(ScrollBarStyleConstants value) override;
    STDMETHODIMP get_FontSource(FontSourceConstants* result) override;
    STDMETHODIMP put_FontSource(FontSourceConstants value) override;
    STDMETHODIMP get_Enabled(VARIANT_BOOL* result) override;
    STDMETHODIMP put_Enabled(VARIANT_BOOL value) override;
    STDMETHODIMP get_ShowTreeLines(VARIANT_BOOL* result) override;
    STDMETHODIMP put_ShowTreeLines(VARIANT_BOOL value) override;
    STDMETHODIMP get_ShowFocusRect(VARIANT_BOOL* result) override;
    STDMETHODIMP put_ShowFocusRect(VARIANT_BOOL value) override;
    STDMETHODIMP get_Sorted(VARIANT_BOOL* result) override;
    STDMETHODIMP put_Sorted(VARIANT_BOOL value) override;
    STDMETHODIMP get_PlusMinusStyle(PlusMinusStyleConstants* result) override;
    STDMETHODIMP put_PlusMinusStyle(PlusMinusStyleConstants value) override;
    STDMETHODIMP get_TabPos(VARIANT* result) override;
    STDMETHODIMP put_TabPos(VARIANT value) override;
    STDMETHODIMP get_Redraw(VARIANT_BOOL* result) override;
    STDMETHODIMP put_Redraw(VARIANT_BOOL value) override;
    STDMETHODIMP get_IndentSize(LONG* result) override;
    STDMETHODIMP put_IndentSize(LONG value) override;
    STDMETHODIMP get_InnerSpaceLeft(LONG* result) override;
    STDMETHODIMP put_InnerSpaceLeft(LONG* value) override;
    STDMETHODIMP get_InnerSpaceTop(LONG* result) override;
    STDMETHODIMP put_InnerSpaceTop(LONG* value) override;
    STDMETHODIMP get_InnerSpaceRight(LONG* result) override;
    STDMETHODIMP put_InnerSpaceRight(LONG* value) override;
    STDMETHODIMP get_InnerSpaceBottom(LONG* result) override;
    STDMETHODIMP put_InnerSpaceBottom(LONG* value) override;
    STDMETHODIMP get_OuterSpaceLeft(LONG* result) override;
    STDMETHODIMP put_OuterSpaceLeft(LONG* value) override;
    STDMETHODIMP get_OuterSpaceTop(LONG* result) override;
    STDMETHODIMP put_OuterSpaceTop(LONG* value) override;
    STDMETHODIMP get_OuterSpaceRight(LONG* result) override;
    STDMETHODIMP put_OuterSpaceRight(LONG* value) override;
    STDMETHODIMP get_OuterSpaceBottom(LONG* result) override;
    STDMETHODIMP put_OuterSpaceBottom(LONG* value) override;
    STDMETHODIMP get_ImageHeight(LONG* result) override;
    STDMETHODIMP put_ImageHeight(LONG value) override;
    STDMETHODIMP get_ImageWidth(LONG* result) override;
    STDMETHODIMP put_ImageWidth(LONG value) override;
    STDMETHODIMP get_TopIndex(LONG* result) override;
    STDMETHODIMP put_TopIndex(LONG value) override;
    STDMETHODIMP get_ExternalImageList(IDispatch** result) override;
    STDMETHODIMP putref_ExternalImageList(IDispatch* value) override;
    STDMETHODIMP get_hImageList(ImageListHandle* result) override;
    STDMETHODIMP get_SelectedItem(_VeyraItem** result) override;
    STDMETHODIMP putref_SelectedItem(_VeyraItem* value) override;
    STDMETHODIMP get_NewItem(_VeyraItem** result) override;
    STDMETHODIMP get_HotItem(_VeyraItem** result) override;
    STDMETHODIMP get_Font(IFontDisp** result) override;
    STDMETHODIMP putref_Font(IFontDisp* value) override;
    STDMETHODIMP Refresh() override;
    STDMETHODIMP AboutBox() override;
    STDMETHODIMP SaveTemplate(BSTR fileName, VARIANT_BOOL* result) override;
    STDMETHODIMP LoadTemplate(BSTR fileName, VARIANT_BOOL* result) override;
    STDMETHODIMP ItemIsVisible(VARIANT keyOrIndex, VARIANT_BOOL* result) override;

private:
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(const Bytes& templateBytes) override;
    Bytes UserControl_WriteProperties() override;
    void UserControl_SiteChanged() override;
    void UserControl_Hide() override;
    void UserControl_Terminate() override;
    void UserControl_Resize() override;
    void UserControl_Paint(HDC dc) override;
    int UserControl_HitTest(Point inControl) override;
    void UserControl_GotFocus() override { m_Focus.GotFocus(); }
    void UserControl_LostFocus() override { m_Focus.SetFocused(false); }
    void UserControl_KeyDown(short& keyCode, short shift) override;
    void UserControl_KeyUp(short& keyCode, short shift) override;
    void UserControl_KeyPress(short& keyAscii) override { m_Events.RaiseKeyPress(keyAscii); }
    bool IsEditWindow(HWND window) const override { return window && window == m_Edit.GetEditWindow(); }
    bool IsFocusEnteringEdit() const override { return m_Edit.IsFocusEntering(); }

    void DetectContainer();
    void ReleaseObjects();

    // A COM method during which the host may release the control.
    template <class Body>
    HRESULT Call(Body&& body) {
        const Ref keepAlive(this);
        return ComCall(body);
    }
    // True when the value is new and accepted.
    bool AssignInRange(int& field, int value, int lowest, int highest);
    template <class T>
    HRESULT PutAndRefresh(T& field, T value);
    HRESULT PutLayoutStyle(int& field, int value, int lowest, int highest);
    HRESULT GetSpace(int pixels, LONG* result);
    HRESULT PutSpace(int& side, LONG* value);
    void SetCaption(std::wstring_view caption);

    ModuleState::Handle m_Module = ModuleState::Acquire();
    ControlSettings m_Settings;
    ControlEvents m_Events{Sinks()};
    HostLink m_Host{*this};
    ItemLink m_ItemLink{*this};
    Ref<VeyraItems> m_Items = Make<VeyraItems>(m_ItemLink.Link());
    ControlFont m_Fonts{*this};
    ControlImages m_Images{*this};
    LayoutMetrics m_Metrics{*this};
    Paging m_Pages{*this};
    ControlPainter m_Painter{*this};
    ItemSelector m_Selector{*this};
    HotTracker m_Hot{*this};
    MouseInput m_Mouse{*this};
    KeyboardInput m_Keyboard{*this};
    ControlFocus m_Focus{*this};
    ItemMenu m_Menus{*this};
    DropDownList m_DropDowns{*this};
    InPlaceEdit m_Edit{*this};
    ToolTips m_Tips{*this};
    TrackTip m_TrackTip{*this};
    HostedControls m_Hosted{*this};
    StatusPanels m_Panels{*this};

    bool m_HasItemCollection = true;
    bool m_Initialized = false;
    bool m_DesignMode = false;
    bool m_ResizePending = true;
    bool m_Terminating = false;
};

}  // namespace veyra
