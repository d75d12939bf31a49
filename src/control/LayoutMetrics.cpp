#include "control/LayoutMetrics.h"

#include "control/Caption.h"
#include "control/VeyraUI.h"
#include "platform/Text.h"
#include "runtime/Numbers.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

Margins Bounded(const Margins& space) {
    return {ClampLength(space.left), ClampLength(space.top), ClampLength(space.right), ClampLength(space.bottom)};
}

int BorderWidth(int style) {
    switch (style) {
        case bsSingleLine:
        case bsRaised: return 1;
        case bsDoubleLine:
        case bsSunken:
        case bsEtched:
        case bsBump: return 2;
        default: return 0;
    }
}

}  // namespace

int MeasureLineHeight(HDC dc) {
    return MeasureTextHeight(dc, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
}

Rect LayoutMetrics::FrameRect() const {
    return m_ClientRect.Inset(Bounded(m_Control.Settings().outerSpace));
}

Margins LayoutMetrics::BorderMargins() const {
    const ControlSettings& settings = m_Control.Settings();
    const auto side = [&](int edge) {
        return (settings.edgeStyle & edge) != 0 ? BorderWidth(settings.borderStyle) : 0;
    };
    return {side(edLeft), side(edTop), side(edRight), side(edBottom)};
}

void LayoutMetrics::SetClientArea(const Rect& area) {
    m_ClientRect = area;
    CalcTabPosPixels();
    CalcMargins();
    m_Control.Pages().UpdateScrollBars();
    m_Control.Pages().ArrangeScrollBars();
    m_Control.Pages().ReapplyTopIndex();
}

void LayoutMetrics::CalcMargins() {
    const ControlSettings& settings = m_Control.Settings();
    Margins frame = BorderMargins();
    frame.top += CaptionRoom(settings.captionStyle, m_TextHeight);
    m_BorderTop = 0;
    if (settings.captionStyle == csAbove) m_BorderTop = frame.top;
    if (settings.captionStyle == csFrame) m_BorderTop = FloorHalf(m_TextHeight);
    m_Margins = frame + Bounded(settings.innerSpace) + Bounded(settings.outerSpace) + m_Control.Pages().PagerMargins();
}

int LayoutMetrics::GetTextHeight() {
    if (m_TextHeight == 0) {
        const MemoryDC dc(CreateCompatibleDC(nullptr));
        const GdiFont font = m_Control.Fonts().CreateTextFont();
        const Selection selected(dc, font);
        m_TextHeight = ClampLength(MeasureLineHeight(dc));
        // The paint will find no change of height, and so would leave the caption's room as it was without one.
        CalcMargins();
    }
    return m_TextHeight;
}

void LayoutMetrics::SetTextHeight(int height) {
    if (ClampLength(height) == m_TextHeight) return;
    m_TextHeight = ClampLength(height);
    CalcMargins();
    m_Control.Pages().ReapplyTopIndex();
    m_Control.Refresh();
}

int LayoutMetrics::GetTabPosPixels() {
    if (m_TabPosPixels == 0) CalcTabPosPixels();
    return m_TabPosPixels;
}

void LayoutMetrics::CalcTabPosPixels() {
    const Variant& tabPos = m_Control.Settings().tabPos;
    const std::wstring text = tabPos.TextOrEmpty();
    if (text.find(L'%') != std::wstring::npos) {
        const double percent = std::clamp(Round(Val(text)), 0, 100);
        m_TabPosPixels = Round(m_ClientRect.Width() * percent / 100);
    } else {
        m_TabPosPixels = ClampLength(m_Control.ToPixels(Val(text), Unit::ContainerSize));
    }
}

}  // namespace veyra
