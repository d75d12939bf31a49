// Windowless activation, and the window messages that the container passes on.
#pragma once

#include "runtime/ole/ControlPart.h"

namespace veyra {

class InPlaceObject final : public ControlPart<IOleInPlaceObjectWindowless, IOleInPlaceActiveObject> {
public:
    using ControlPart::ControlPart;

    bool IsActive() const { return m_Site.Get() != nullptr; }
    bool IsShown() const { return !m_Hidden; }
    // Empty while inactive.
    ComPtr<IOleInPlaceSiteWindowless> Site() const { return m_Site; }
    HWND ContainerWindow() const;

    // Activates the control where the container lets it do so without a window. The position is optional.
    void Show(const RECT* position);
    void Hide();
    void UIActivate();

    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    STDMETHODIMP InPlaceDeactivate() override;
    STDMETHODIMP UIDeactivate() override;
    STDMETHODIMP SetObjectRects(const RECT* position, const RECT* clip) override;
    STDMETHODIMP ReactivateAndUndo() override { return INPLACE_E_NOTUNDOABLE; }
    STDMETHODIMP OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    STDMETHODIMP GetDropTarget(IDropTarget** result) override { return NotImplemented(result); }

    STDMETHODIMP TranslateAccelerator(MSG*) override { return S_FALSE; }
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP ResizeBorder(const RECT*, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

private:
    void Activate(RECT position);
    void SetActiveObject(IOleInPlaceActiveObject* object) const;
    bool HandleKey(UINT message, WPARAM key);

    ComPtr<IOleInPlaceSiteWindowless> m_Site;
    ComPtr<IOleInPlaceUIWindow> m_Frame;
    ComPtr<IOleInPlaceUIWindow> m_Document;
    bool m_UIActive = false;
    bool m_Hidden = false;
};

}  // namespace veyra
