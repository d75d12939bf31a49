// The control's life cycle, and what all its collaborators need of it.
#include "control/VeyraUI.h"

#include "control/Template.h"
#include "platform/Environment.h"
#include "runtime/Numbers.h"

namespace veyra {
namespace {

constexpr int kNewIndentPixels = 16;

ControlDescription Description() {
    return {CLSID_VeyraUI,
            DIID___VeyraUI,
            {CLSID_ppMain, CLSID_ppItemsProperty, CLSID_ppImageList, CLSID_CColorPropPage, CLSID_CFontPropPage},
            L"VeyraUI"};
}

void FillIn(std::wstring& text, std::wstring_view placeholder, std::wstring_view parameter) {
    const auto at = text.find(placeholder);
    if (!parameter.empty() && at != std::wstring::npos) text.replace(at, placeholder.size(), parameter);
}

}  // namespace

VeyraUI::VeyraUI() : Dispatch(Description()) {
    m_Images.SetCollection(Make<ListImages>(m_ItemLink.Link()));
}

void VeyraUI::UserControl_InitProperties() {
    SetCaption(Site().DisplayName());
    m_Fonts.Adopt(Site().AmbientFont());
    m_Settings.showTreeLines = true;
    m_Settings.plusMinusStyle = pmNone;
    m_Settings.showFocusRect = true;
    m_Settings.enabled = true;
    m_Settings.hsFlag = true;
    SetTabPos(L"50%");
    m_Settings.backStyle = bkOpaque;
    m_Settings.edgeStyle = edAll;
    m_Settings.captionStyle = csFlat;
    m_Settings.indentPixels = kNewIndentPixels;
    m_Settings.orientation = orVertical;
    m_Settings.captionAlignment = alLeftJustify;
    m_Settings.borderStyle = bsDoubleLine;
    m_Settings.backColor = kWindowBack;
    m_Settings.foreColor = kWindowText;
    m_Settings.borderColor = kWorkspace;
    SetScrollBarStyle(sbNormal);
    m_Initialized = true;
    DetectContainer();
}

void VeyraUI::UserControl_ReadProperties(const Bytes& templateBytes) {
    Guarded([&] { ApplyTemplate(*this, templateBytes); });
    UserControl_Resize();
    m_Initialized = true;
    DetectContainer();
}

Bytes VeyraUI::UserControl_WriteProperties() {
    Bytes templateBytes = BuildTemplate(*this);
    InvalidateLayout();
    return templateBytes;
}

// A client may keep the control after its container has let it go, and it must not take that window's input then.
void VeyraUI::UserControl_SiteChanged() {
    if (m_Host.LeaveUnlessOn(Site().IsEmbedded() ? Site().ContainerWindow() : nullptr)) m_ResizePending = true;
    if (m_Initialized && Site().IsEmbedded()) DetectContainer();
}

void VeyraUI::DetectContainer() {
    m_DesignMode = !Site().UserMode();
    m_Focus.CheckWindowActive();
    m_Host.Prepare(!m_DesignMode || IsWysiwyg());
}

void VeyraUI::UserControl_Hide() {
    m_Tips.Destroy();
    m_TrackTip.HideTrackTip();
    if (!IsWindowVisible(m_Host.GetHostWindow())) return;
    m_Edit.EndEdit();
    m_DropDowns.CloseDropDown();
}

void VeyraUI::UserControl_Terminate() {
    m_Terminating = true;
    Guarded([this] { m_Edit.EndEdit(); });
    Guarded([this] { m_Host.Terminate(); });
    ReleaseObjects();
}

void VeyraUI::ReleaseObjects() {
    // A collection that a client has put in may be another control's, which still needs what it holds.
    const auto images = m_Images.Collection();
    const bool ownsImages = images && images->Owner().Get() == &m_ItemLink;
    const bool ownsItems = m_Items->Owner().Get() == &m_ItemLink;
    m_ItemLink.Sever();
    m_Fonts.Release();
    m_Hot.Release();
    m_Panels.StopClock();
    m_Images.Release();
    if (ownsImages) images->RemoveAll();
    if (ownsItems) m_Items->RemoveAll();
}

void VeyraUI::UserControl_Resize() {
    m_Panels.UpdateSizeGrip();
    const Size size = Site().ScaleSize();
    m_Metrics.SetClientArea({0, 0, ClampLength(size.width), ClampLength(size.height)});
}

void VeyraUI::UserControl_Paint(HDC dc) {
    if (m_Terminating) return;
    const EventFilterScope filter;
    m_Host.AttachIfPending();
    if (!IsWindow(m_Host.GetTopLevelWindow())) m_Host.DetachFromHost();
    if (m_Host.IsHidden()) return;

    if (m_DesignMode) {
        m_Painter.MarkFontDirty();
        Site().PropertyChanged();
    }
    if (std::exchange(m_ResizePending, false)) UserControl_Resize();
    Guarded([&] { m_Painter.Paint(dc); });
    m_Menus.OpenQueuedSoon();
    m_Events.Raise(EventId::Paint);
}

// At run time the control claims no point: the container keeps the mouse, and the host window hands it over.
int VeyraUI::UserControl_HitTest(Point inControl) {
    m_Module->NoteHitTest(m_Host.Link(), inControl + Site().Origin());
    return m_DesignMode ? HITRESULT_HIT : HITRESULT_OUTSIDE;
}

void VeyraUI::UserControl_KeyDown(short& keyCode, short shift) {
    m_Events.RaiseKey(EventId::KeyDown, keyCode, shift);
}

void VeyraUI::UserControl_KeyUp(short& keyCode, short shift) {
    m_Events.RaiseKey(EventId::KeyUp, keyCode, shift);
}

Ref<VeyraItem> VeyraUI::FindItem(int first, int last, int step, const ItemTest& test) const {
    const int lowest = std::max(step > 0 ? first : last, 1);
    const int highest = std::min(step > 0 ? last : first, ItemCount());
    for (int i = step > 0 ? lowest : highest; i >= lowest && i <= highest; i += step) {
        if (test(*m_Items->At(i))) return m_Items->At(i);
    }
    return nullptr;
}

Ref<VeyraItem> VeyraUI::FindOtherItem(int position, int step, const ItemTest& test) const {
    const int start = step > 0 ? 1 : ItemCount();
    const int end = step > 0 ? ItemCount() : 1;
    const auto found = FindItem(position + step, end, step, test);
    return found ? found : FindItem(start, position - step, step, test);
}

int VeyraUI::IndentPixels() const {
    return ClampLength(m_Settings.indentPixels);
}

int VeyraUI::ToPixels(double length, Unit unit) const {
    return Round(
        Site().ScaleX(static_cast<float>(std::clamp<double>(length, INT32_MIN, INT32_MAX)), unit, Unit::Pixels));
}

int VeyraUI::FromPixels(int pixels, Unit unit) const {
    return Round(Site().ScaleX(static_cast<float>(pixels), Unit::Pixels, unit));
}

void VeyraUI::RaiseControlError(int number, std::wstring_view param1, std::wstring_view param2) {
    if (m_DesignMode) return;
    std::wstring text = GetErrorText(number);
    FillIn(text, L"%1", param1);
    FillIn(text, L"%2", param2);
    if (!m_Settings.eventOnError) throw AutomationError(number, text);
    m_Events.RaiseError(number, text);
}

void VeyraUI::InvalidateLayout() {
    m_Painter.MarkLayoutDirty();
    m_Pages.ReapplyTopIndex();
    m_Painter.Refresh();
}

}  // namespace veyra
