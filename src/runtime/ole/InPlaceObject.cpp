#include "runtime/ole/InPlaceObject.h"

#include "runtime/Keys.h"
#include "runtime/ole/ControlParts.h"

namespace veyra {

HWND InPlaceObject::ContainerWindow() const {
    ComPtr<IOleInPlaceSite> site = m_Site;
    if (!site) site = m_Parts.object.Site<IOleInPlaceSite>();
    HWND window = nullptr;
    return site && SUCCEEDED(site->GetWindow(&window)) ? window : nullptr;
}

void InPlaceObject::Show(const RECT* position) {
    const auto keepAlive = m_Parts.KeepAlive();
    m_Hidden = false;
    if (IsActive()) return;
    Activate(position ? *position : static_cast<RECT>(m_Parts.placement.Bounds()));
    m_Parts.Notify(&LifeCycle::UserControl_SiteChanged);
    m_Parts.view.Invalidate();
}

void InPlaceObject::Activate(RECT position) {
    const auto site = m_Parts.object.Site<IOleInPlaceSiteWindowless>();
    if (!site || site->CanInPlaceActivate() != S_OK || site->CanWindowlessActivate() != S_OK) return;
    m_Site = site;  // From here on the container may treat the control as active.
    BOOL noRedraw = FALSE;
    if (FAILED(site->OnInPlaceActivateEx(&noRedraw, ACTIVATE_WINDOWLESS))) m_Site = nullptr;
    if (!IsActive()) return;

    ComPtr<IOleInPlaceFrame> frame;
    ComPtr<IOleInPlaceUIWindow> document;
    RECT clip{};
    OLEINPLACEFRAMEINFO frameInfo{};
    frameInfo.cb = sizeof frameInfo;
    site->GetWindowContext(frame.GetAddressOf(), document.GetAddressOf(), &position, &clip, &frameInfo);
    if (!IsActive()) return;
    m_Frame = frame;
    m_Document = document;
    m_Parts.placement.SetBounds(position);
    if (const auto client = m_Parts.object.Site()) client->ShowObject();
}

void InPlaceObject::Hide() {
    const auto keepAlive = m_Parts.KeepAlive();
    UIDeactivate();
    if (std::exchange(m_Hidden, true)) return;
    m_Parts.Notify(&LifeCycle::UserControl_Hide);
    m_Parts.view.Invalidate();
    if (!m_Hidden) return;  // A handler has shown it again.
    const auto site = std::exchange(m_Site, nullptr);
    m_Frame = nullptr;
    m_Document = nullptr;
    if (site) site->OnInPlaceDeactivate();
}

void InPlaceObject::UIActivate() {
    const auto site = m_Site;
    if (!site || std::exchange(m_UIActive, true)) return;
    site->OnUIActivate();
    if (m_UIActive) SetActiveObject(this);
}

void InPlaceObject::SetActiveObject(IOleInPlaceActiveObject* object) const {
    for (const auto& window : {m_Frame, m_Document}) {
        if (!window) continue;
        window->SetActiveObject(object, nullptr);
        if (object) window->SetBorderSpace(nullptr);
    }
}

STDMETHODIMP InPlaceObject::GetWindow(HWND* window) {
    if (!window) return E_POINTER;
    *window = nullptr;
    return E_FAIL;
}

STDMETHODIMP InPlaceObject::InPlaceDeactivate() {
    if (IsActive()) Hide();
    return S_OK;
}

STDMETHODIMP InPlaceObject::UIDeactivate() {
    const auto keepAlive = m_Parts.KeepAlive();
    const auto site = m_Site;
    const bool wasUIActive = std::exchange(m_UIActive, false);
    m_Parts.focus.Leave();
    if (!wasUIActive || m_UIActive || !site) return S_OK;
    SetActiveObject(nullptr);
    site->OnUIDeactivate(FALSE);
    return S_OK;
}

STDMETHODIMP InPlaceObject::SetObjectRects(const RECT* position, const RECT*) {
    if (!position) return E_POINTER;
    m_Parts.placement.SetBounds(*position);
    return S_OK;
}

STDMETHODIMP InPlaceObject::OnWindowMessage(UINT message, WPARAM wParam, LPARAM, LRESULT* result) {
    if (result) *result = 0;
    switch (message) {
        case WM_SETFOCUS: m_Parts.focus.Arrive(); return S_OK;
        case WM_KILLFOCUS: m_Parts.focus.MovedTo(reinterpret_cast<HWND>(wParam)); return S_OK;
        default: return HandleKey(message, wParam) ? S_OK : S_FALSE;
    }
}

// A system key stays the container's, unless a handler swallows it.
bool InPlaceObject::HandleKey(UINT message, WPARAM key) {
    auto code = static_cast<short>(key);
    switch (message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: m_Parts.Notify(&LifeCycle::UserControl_KeyDown, code, ShiftState()); break;
        case WM_KEYUP:
        case WM_SYSKEYUP: m_Parts.Notify(&LifeCycle::UserControl_KeyUp, code, ShiftState()); break;
        case WM_CHAR: m_Parts.Notify(&LifeCycle::UserControl_KeyPress, code); break;
        default: return false;
    }
    return code == 0 || (message != WM_SYSKEYDOWN && message != WM_SYSKEYUP);
}

}  // namespace veyra
