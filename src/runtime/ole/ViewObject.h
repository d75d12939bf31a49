// The control's picture: drawing it, asking for it to be drawn, and which points belong to it.
#pragma once

#include "runtime/Geometry.h"
#include "runtime/ole/ControlPart.h"

namespace veyra {

// Adds IViewObjectEx to the control. Its sizes, status and hit tests live here beside the drawing,
// because a container asks this one interface for all of them.
class ViewObject final : public ControlPart<IViewObjectEx> {
public:
    using ControlPart::ControlPart;

    void Invalidate();
    IFont* Font();
    void SetFont(IFont* font);

    // The second HDC is the one to draw on; the first describes the target device and has no name
    // here. The drawing cannot depend on any other nameless parameter either, such as the callback
    // for breaking it off.
    STDMETHODIMP Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, const RECTL* bounds, const RECTL*,
                      BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) override;
    STDMETHODIMP SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
    STDMETHODIMP GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) override;
    STDMETHODIMP GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* extent) override;
    STDMETHODIMP GetRect(DWORD aspect, RECTL* rect) override;
    STDMETHODIMP GetViewStatus(DWORD* status) override;
    STDMETHODIMP QueryHitPoint(DWORD aspect, const RECT* bounds, POINT point, LONG, DWORD* result) override;
    STDMETHODIMP QueryHitRect(DWORD aspect, const RECT* bounds, const RECT* rect, LONG, DWORD* result) override;

    STDMETHODIMP GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** result) override {
        return NotImplemented(result);
    }
    // Freeze gives out no key, so Unfreeze has nothing that it could release.
    STDMETHODIMP Freeze(DWORD, LONG, void*, DWORD* result) override { return NotImplemented(result); }
    STDMETHODIMP Unfreeze(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetNaturalExtent(DWORD, LONG, DVTARGETDEVICE*, HDC, DVEXTENTINFO*, SIZEL*) override {
        return E_NOTIMPL;
    }

private:
    void Paint(HDC dc, const RECT& bounds);
    GdiFont CopyOfFont();

    ComPtr<IFont> m_Font;
    // There is room for one sink with its aspects and flags, so a later SetAdvise can only replace
    // the earlier registration, not add to it.
    ComPtr<IAdviseSink> m_Sink;
    DWORD m_AdviseAspects = 0;
    DWORD m_AdviseFlags = 0;
};

}  // namespace veyra
