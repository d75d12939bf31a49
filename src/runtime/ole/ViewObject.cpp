#include "runtime/ole/ViewObject.h"

#include <cstdlib>

#include "runtime/ComResult.h"
#include "runtime/Numbers.h"
#include "runtime/Screen.h"
#include "runtime/ole/ControlParts.h"

namespace veyra {
namespace {

// The control has one picture, and lets the container's background show through it.
bool IsKnown(DWORD aspect) {
    return aspect == DVASPECT_CONTENT || aspect == DVASPECT_DOCPRINT || aspect == DVASPECT_TRANSPARENT;
}

RECT InDevice(HDC dc, const RECT& logical) {
    POINT corners[] = {{logical.left, logical.top}, {logical.right, logical.bottom}};
    LPtoDP(dc, corners, 2);
    const auto [left, right] = std::minmax(corners[0].x, corners[1].x);
    const auto [top, bottom] = std::minmax(corners[0].y, corners[1].y);
    return {ClampLength(left), ClampLength(top), ClampLength(right), ClampLength(bottom)};
}

// Makes the control's own pixels the logical units, whatever mapping the container had chosen.
void MapOnto(HDC dc, const RECT& device, Size size) {
    constexpr int kRoundingError = 1;
    ModifyWorldTransform(dc, nullptr, MWT_IDENTITY);
    SetGraphicsMode(dc, GM_COMPATIBLE);
    SetMapMode(dc, MM_TEXT);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    SetWindowOrgEx(dc, -device.left, -device.top, nullptr);
    const Size target = SizeOf(device);
    IntersectClipRect(dc, 0, 0, target.width, target.height);
    if (std::max(std::abs(target.width - size.width), std::abs(target.height - size.height)) > kRoundingError) {
        SetMapMode(dc, MM_ANISOTROPIC);
        SetWindowOrgEx(dc, 0, 0, nullptr);
        SetViewportOrgEx(dc, device.left, device.top, nullptr);
        SetWindowExtEx(dc, size.width, size.height, nullptr);
        SetViewportExtEx(dc, target.width, target.height, nullptr);
    }
    IntersectClipRect(dc, 0, 0, size.width, size.height);
}

}  // namespace

void ViewObject::Invalidate() {
    const auto keepAlive = m_Parts.KeepAlive();
    const RECT bounds = m_Parts.placement.Bounds();
    if (const auto site = m_Parts.inPlace.Site(); site && SUCCEEDED(site->InvalidateRect(&bounds, TRUE))) return;
    const auto sink = (m_AdviseFlags & ADVF_ONLYONCE) ? std::exchange(m_Sink, nullptr) : m_Sink;
    if (sink) sink->OnViewChange(DVASPECT_CONTENT, -1);
}

IFont* ViewObject::Font() {
    if (!m_Font) m_Font = CreateGuiFont();
    return m_Font.Get();
}

void ViewObject::SetFont(IFont* font) {
    m_Font = font;
}

// A font object deletes its handle when it changes, which a handler may make it do in the middle of a paint.
GdiFont ViewObject::CopyOfFont() {
    HFONT handle = nullptr;
    LOGFONTW description{};
    if (FAILED(Font()->get_hFont(&handle)) || !GetObjectW(handle, sizeof description, &description)) return {};
    return GdiFont(CreateFontIndirectW(&description));
}

STDMETHODIMP ViewObject::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, const RECTL* bounds,
                              const RECTL*, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) {
    if (!IsKnown(aspect)) return DV_E_DVASPECT;
    if (!dc) return E_INVALIDARG;
    const auto keepAlive = m_Parts.KeepAlive();
    return ComCall([&] {
        Placement& placement = m_Parts.placement;
        if (!bounds) return Paint(dc, placement.Bounds());

        const RECT logical{bounds->left, bounds->top, bounds->right, bounds->bottom};
        if (!m_Parts.inPlace.IsActive()) {
            // A container shifts the origin of a buffer so that it can go on drawing in client coordinates.
            const RECT device = InDevice(dc, logical);
            const bool isBuffer = GetObjectType(dc) == OBJ_MEMDC && GetMapMode(dc) == MM_TEXT;
            placement.SetCorner(Rect::From(isBuffer ? logical : device).TopLeft());
            if (!placement.IsSized()) placement.SetSize(SizeOf(device));
        }
        Paint(dc, logical);
    });
}

void ViewObject::Paint(HDC dc, const RECT& bounds) {
    const GdiFont font = CopyOfFont();
    const SavedDC saved(dc);
    MapOnto(dc, InDevice(dc, bounds), m_Parts.placement.Bounds().Extent());
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    SetROP2(dc, R2_COPYPEN);
    if (font) SelectObject(dc, font);
    m_Parts.Notify(&LifeCycle::UserControl_Paint, dc);
}

STDMETHODIMP ViewObject::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) {
    const auto previous = std::exchange(m_Sink, sink);
    m_AdviseAspects = aspects;
    m_AdviseFlags = flags;
    if (flags & ADVF_PRIMEFIRST) Invalidate();
    return S_OK;
}

STDMETHODIMP ViewObject::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) {
    if (aspects) *aspects = m_AdviseAspects;
    if (flags) *flags = m_AdviseFlags;
    return sink ? ComGet(sink, m_Sink) : S_OK;
}

STDMETHODIMP ViewObject::GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* extent) {
    if (!extent) return E_POINTER;
    if (!IsKnown(aspect)) return DV_E_DVASPECT;
    *extent = m_Parts.placement.Extent();
    return S_OK;
}

STDMETHODIMP ViewObject::GetRect(DWORD aspect, RECTL* rect) {
    if (!rect) return E_POINTER;
    if (!IsKnown(aspect)) return DV_E_DVASPECT;
    const SIZEL extent = m_Parts.placement.Extent();
    *rect = {0, 0, extent.cx, extent.cy};
    return S_OK;
}

STDMETHODIMP ViewObject::GetViewStatus(DWORD* status) {
    return ComGet(status, 0);
}

STDMETHODIMP ViewObject::QueryHitPoint(DWORD aspect, const RECT* bounds, POINT point, LONG, DWORD* result) {
    if (!result) return E_POINTER;
    *result = HITRESULT_OUTSIDE;
    if (!IsKnown(aspect)) return DV_E_DVASPECT;
    const RECT area = bounds ? *bounds : static_cast<RECT>(m_Parts.placement.Bounds());
    if (!PtInRect(&area, point)) return S_OK;
    const Size offset = SizeOf({area.left, area.top, point.x, point.y});
    m_Parts.Notify([&](LifeCycle& control) {
        *result = static_cast<DWORD>(control.UserControl_HitTest({offset.width, offset.height}));
    });
    return S_OK;
}

STDMETHODIMP ViewObject::QueryHitRect(DWORD aspect, const RECT* bounds, const RECT* rect, LONG, DWORD* result) {
    if (!bounds || !rect || !result) return E_POINTER;
    if (!IsKnown(aspect)) return DV_E_DVASPECT;
    *result = Rect::From(*bounds).Intersect(Rect::From(*rect)).IsEmpty() ? HITRESULT_OUTSIDE : HITRESULT_HIT;
    return S_OK;
}

}  // namespace veyra
