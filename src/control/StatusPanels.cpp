/*
 * Keeps the captions of date and time panels current and manages the size grip. SetPanelPresent
 * records the features in use and lets the timer run only while date or time is among them. Each
 * tick compares the clock with the last texts and has NotifyStatusPanels renew the panels of a
 * kind that changed. For the grip, UpdateSizeGrip decides whether there is one, DrawSizeGrip
 * stores its rectangle, and HitTestSizeGrip relies on the rectangle of the last drawing.
 */
#include "control/StatusPanels.h"

#include "control/VeyraUI.h"
#include "platform/Drawing.h"
#include "platform/Windows.h"
#include "runtime/DateTime.h"

namespace veyra {
namespace {

constexpr int kClockMs = 300;
constexpr int kAlignBottom = 2;
constexpr int kGripSize = 13;
constexpr int kGripBitmapSize = 12;

}  // namespace

StatusPanels::StatusPanels(VeyraUI& control) : Collaborator(control), m_DateTime([this] { DateTime_Time(); }) {
    m_DateTime.SetInterval(kClockMs);
}

void StatusPanels::SetPanelPresent(PanelFeature feature, bool present) {
    if (present) {
        m_Present.insert(feature);
    } else {
        m_Present.erase(feature);
    }
    if (!m_Present.contains(PanelFeature::Date) && !m_Present.contains(PanelFeature::Time)) return StopClock();
    if (!m_DateTime.IsRunning()) m_DateTime.StartTimer();
}

// The action may raise events, whose handlers may change the items.
template <class Action>
void StatusPanels::ForEachOfKind(int kind, Action action) {
    // The count is taken once, so items added by a handler are not visited, and a position that
    // has become empty is skipped.
    for (int i = 1, count = m_Control.ItemCount(); i <= count; ++i) {
        const auto item = m_Control.ItemAt(i);
        if (item && item->ItemType() == kind) action(*item);
    }
}

void StatusPanels::NotifyStatusPanels(PanelFeature feature) {
    if (!m_Present.contains(feature)) return;
    switch (feature) {
        case PanelFeature::Date:
            return ForEachOfKind(PanelDate, [](VeyraItem& panel) { panel.SetCaption(CurrentDateText(panel.Value())); });
        case PanelFeature::Time:
            if (m_Control.IsDesignMode()) return;
            return ForEachOfKind(PanelTime, [](VeyraItem& panel) { panel.SetCaption(CurrentTimeText(panel.Value())); });
        case PanelFeature::SizeGrip: return;
        default: m_Control.Refresh();  // The others read their state while they are painted.
    }
}

void StatusPanels::DateTime_Time() {
    // A handler may release the last outside reference to the control, while this method still
    // uses its own members afterwards.
    const Ref keepAlive(&m_Control);
    const std::wstring time = CurrentTimeText(L"hh:nn:ss");
    const std::wstring date = CurrentDateText(L"mm-dd-yyyy");
    // This fixed format serves to detect a change; each panel formats the time by its own value.
    // The new text is stored before the panels are told, so a nested tick does not report it
    // twice.
    if (std::exchange(m_LastTime, time) != time) NotifyStatusPanels(PanelFeature::Time);
    if (std::exchange(m_LastDate, date) != date) NotifyStatusPanels(PanelFeature::Date);
}

void StatusPanels::UpdateSizeGrip() {
    const ControlSite& site = m_Control.Site();
    const HWND top = m_Control.Host().GetTopLevelWindow();
    m_SizeGripVisible = top && !IsZoomed(site.ContainerWindow()) && (GetWindowStyle(top) & WS_THICKFRAME) != 0 &&
                        site.ExtenderAlign() == kAlignBottom;
    if (!m_Present.contains(PanelFeature::SizeGrip)) return;
    ForEachOfKind(PanelSizeGripPlaceHolder,
                  [this](VeyraItem& room) { room.SetVisibility(m_SizeGripVisible ? viVisible : viHide); });
}

void StatusPanels::DrawSizeGrip(HDC dc) {
    // Cleared before the early return, so that a grip no longer drawn leaves no rectangle to hit.
    m_SizeGripRect = {};
    const auto last = m_Control.ItemAt(m_Control.ItemCount());
    if (!m_SizeGripVisible || !last || !last->Is(kPanelFamily)) return;
    // The bottom right corner of the frame: 200 by 20 pixels give 187 to 200 across and 7 to 20
    // down.
    m_SizeGripRect = m_Control.Metrics().FrameRect().TakeRight(kGripSize).TakeBottom(kGripSize);
    FillRectColor(dc, m_SizeGripRect, kButtonFace);
    const Bitmap grip(static_cast<HBITMAP>(LoadImageW(ModuleInstance(), MAKEINTRESOURCEW(kSizeGripBitmap), IMAGE_BITMAP,
                                                      kGripBitmapSize, kGripBitmapSize, LR_LOADMAP3DCOLORS)));
    DrawBitmap(dc, m_SizeGripRect, grip);
}

bool StatusPanels::HitTestSizeGrip(Point point) const {
    return m_SizeGripRect.Contains(point - m_Control.Site().Origin());
}

}  // namespace veyra
