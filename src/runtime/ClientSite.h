// The place of one windowless control in a container.
#pragma once

#include "runtime/BareDispatch.h"
#include "runtime/ComResult.h"
#include "runtime/Geometry.h"
#include "runtime/Weak.h"

namespace veyra {

class Container;

// As much as a pop-up needs: run mode, no extender, no neighbours, and never the focus. A form overrides those.
class ClientSite : public Implements<BareDispatch, IOleClientSite, IOleInPlaceSiteWindowless, IOleControlSite> {
public:
    ClientSite(Weak<Container> container, IUnknown* control, const Rect& bounds);

    // Empty once the site is closed, or when the control lacks the interface.
    template <class Interface>
    ComPtr<Interface> Control() const {
        return Query<Interface>(m_Control.Get());
    }
    // In pixels of the container's client area.
    Rect Bounds() const { return m_Bounds; }
    void Move(const Rect& bounds);

    // For the container.
    void Embed(IPropertyBag* saved);
    virtual void Close();
    virtual void Draw(HDC dc);
    virtual bool IsHit(Point point);

    STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** result) override { return NotImplemented(result); }
    STDMETHODIMP GetContainer(IOleContainer** result) override { return NotImplemented(result); }
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnUIActivate() override { return S_OK; }
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position, RECT* clip,
                                  OLEINPLACEFRAMEINFO*) override;
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
    STDMETHODIMP DiscardUndoState() override { return E_NOTIMPL; }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
    STDMETHODIMP OnPosRectChange(const RECT*) override { return E_NOTIMPL; }
    STDMETHODIMP OnInPlaceActivateEx(BOOL*, DWORD) override { return S_OK; }
    STDMETHODIMP OnInPlaceDeactivateEx(BOOL) override { return S_OK; }
    STDMETHODIMP RequestUIActivate() override { return S_OK; }

    STDMETHODIMP CanWindowlessActivate() override { return S_OK; }
    STDMETHODIMP GetCapture() override { return S_FALSE; }
    STDMETHODIMP SetCapture(BOOL) override { return S_FALSE; }
    STDMETHODIMP GetFocus() override { return S_FALSE; }
    STDMETHODIMP SetFocus(BOOL) override { return S_FALSE; }
    STDMETHODIMP GetDC(const RECT*, DWORD, HDC* result) override { return NotImplemented(result); }
    STDMETHODIMP ReleaseDC(HDC) override { return E_NOTIMPL; }
    STDMETHODIMP InvalidateRect(const RECT* rect, BOOL) override;
    STDMETHODIMP InvalidateRgn(HRGN, BOOL erase) override { return InvalidateRect(nullptr, erase); }
    STDMETHODIMP ScrollRect(INT, INT, const RECT*, const RECT*) override { return E_NOTIMPL; }
    STDMETHODIMP AdjustRect(RECT*) override { return S_OK; }
    STDMETHODIMP OnDefWindowMessage(UINT, WPARAM, LPARAM, LRESULT* result) override { return NotImplemented(result); }

    STDMETHODIMP OnControlInfoChanged() override { return S_OK; }
    STDMETHODIMP LockInPlaceActive(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP GetExtendedControl(IDispatch** result) override { return NotImplemented(result); }
    STDMETHODIMP TransformCoords(POINTL* himetric, POINTF* container, DWORD flags) override;
    STDMETHODIMP TranslateAccelerator(MSG*, DWORD) override { return S_FALSE; }
    STDMETHODIMP OnFocus(BOOL) override { return S_OK; }
    STDMETHODIMP ShowPropertyFrame() override { return E_NOTIMPL; }

protected:
    // The ambient properties.
    HRESULT OnInvoke(DISPID property, WORD, std::span<const VARIANT>, Variant& result) override;
    void DoVerb(LONG verb);
    void Invalidate();

private:
    void TellSize();

    Weak<Container> m_Container;
    ComPtr<IUnknown> m_Control;
    Rect m_Bounds;
};

}  // namespace veyra
