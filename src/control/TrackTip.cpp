#include "control/TrackTip.h"

#include "control/VeyraUI.h"
#include "platform/Drawing.h"
#include "platform/Text.h"
#include "platform/Windows.h"
#include "runtime/Keys.h"

namespace veyra {
namespace {

constexpr int kTextInset = 2;

MouseMessage AsForwarded(UINT message, Point point) {
    switch (message) {
        case WM_MOUSEMOVE: return {message, ButtonState(), ShiftState(), point};
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP: return {message, kLeftButton, ShiftState(), point};
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP: return {message, kRightButton, ShiftState(), point};
        case WM_MBUTTONDOWN: return {WM_RBUTTONDOWN, kMiddleButton, ShiftState(), point};
        case WM_MBUTTONUP: return {WM_RBUTTONUP, kMiddleButton, ShiftState(), point};
        default: return {WM_LBUTTONDBLCLK, 0, 0, point};
    }
}

}  // namespace

void TrackTip::ShowTrackTip(const VeyraItem& item) {
    const Rect caption = item.Layout().GetTextRect();
    const bool inView = !caption.IsEmpty() && m_Control.Metrics().VisiblePart(caption) == caption;
    if (!inView || !m_Control.Host().IsAttached()) return HideTrackTip();

    if (!m_frmTooltipsTrack) Load();
    const Ref<PictureBox> tip = m_frmTooltipsTrack;
    tip->SetPointer(item.HandPointer() ? LoadCursorW(ModuleInstance(), MAKEINTRESOURCEW(kHandCursor)) : nullptr);
    const Point origin = ToScreen(m_Control.Host().GetHostWindow(), m_Control.Site().Origin());
    tip->ShowOnDesktop(caption.Offset(origin).Offset(-kTextInset, 0).TakeLeft(MeasureCaption(item) + 2 * kTextInset));
    tip->Refresh();
}

void TrackTip::HideTrackTip() {
    if (const auto tip = std::exchange(m_frmTooltipsTrack, nullptr)) tip->Unload();
}

// The control unloads the box before it ends, after which no callback runs.
void TrackTip::Load() {
    m_frmTooltipsTrack = Make<PictureBox>();
    m_frmTooltipsTrack->SetBackColor(kInfoBack);
    m_frmTooltipsTrack->SetCallbacks({
        .paint = [this](HDC dc) { DrawTrackTip(dc); },
        .mouse = [this](UINT message, Point) { ForwardMouseToOwner(message); },
    });
    m_Control.Module().Hover().SetTrackTipWindow(m_frmTooltipsTrack->Handle());
}

int TrackTip::MeasureCaption(const VeyraItem& item) const {
    const MemoryDC dc(CreateCompatibleDC(nullptr));
    const GdiFont font = m_Control.Fonts().CreateTextFont();
    const Selection selected(dc, font);
    return MeasureText(dc, item.Caption(), item.Layout().GetDrawnFontStyle()).width;
}

void TrackTip::DrawTrackTip(HDC dc) const {
    const Rect frame = Rect::At({}, m_frmTooltipsTrack->ScaleSize());
    const GdiFont font = m_Control.Fonts().CreateTextFont();
    const SavedDC saved(dc);
    SelectObject(dc, font);
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    SetBkMode(dc, TRANSPARENT);
    DrawRectangle(dc, frame, kBlack);
    if (const auto item = m_Control.Hot().HotItem()) {
        DrawItemText(dc, item->Caption(), frame.DropLeft(kTextInset), kInfoText, item->Layout().GetDrawnFontStyle());
    }
}

void TrackTip::ForwardMouseToOwner(UINT message) {
    const Ref keepAlive(&m_Control);
    const Point point = ToClient(m_Control.Host().GetHostWindow(), CursorPosition());
    m_Control.Mouse().HandleMouseMessage(AsForwarded(message, point));
}

}  // namespace veyra
