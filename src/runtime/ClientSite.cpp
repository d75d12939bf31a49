#include "runtime/ClientSite.h"

#include <utility>

#include "runtime/Container.h"
#include "runtime/Error.h"
#include "runtime/Numbers.h"
#include "runtime/Screen.h"

namespace veyra {

ClientSite::ClientSite(Weak<Container> container, IUnknown* control, const Rect& bounds)
    : m_Container(std::move(container)), m_Control(control), m_Bounds(bounds) {}

void ClientSite::Embed(IPropertyBag* saved) {
    const auto object = Control<IOleObject>();
    Check(object ? object->SetClientSite(this) : E_NOINTERFACE);
    if (const auto state = Control<IPersistPropertyBag>()) {
        Check(saved ? state->Load(saved, nullptr) : state->InitNew());
    } else {
        const auto stream = Control<IPersistStreamInit>();
        Check(stream && !saved ? stream->InitNew() : E_NOINTERFACE);
    }
    TellSize();
    DoVerb(OLEIVERB_INPLACEACTIVATE);
}

void ClientSite::Close() {
    const auto object = Control<IOleObject>();
    if (!object) return;
    m_Control = nullptr;
    object->Close(OLECLOSE_NOSAVE);
    object->SetClientSite(nullptr);
    Invalidate();
}

void ClientSite::Move(const Rect& bounds) {
    if (bounds == m_Bounds) return;
    const Ref keepAlive(this);
    Invalidate();
    m_Bounds = bounds;
    const RECT position = bounds;
    if (const auto object = Control<IOleInPlaceObject>()) object->SetObjectRects(&position, &position);
    TellSize();
    Invalidate();
}

void ClientSite::Draw(HDC dc) {
    const auto view = Control<IViewObject>();
    const RECT area = m_Bounds;
    if (!view || !RectVisible(dc, &area)) return;
    const RECTL bounds{area.left, area.top, area.right, area.bottom};
    view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &bounds, nullptr, nullptr, 0);
}

bool ClientSite::IsHit(Point point) {
    const auto view = Control<IViewObjectEx>();
    const RECT bounds = m_Bounds;
    DWORD result = HITRESULT_OUTSIDE;
    if (view && m_Bounds.Contains(point)) view->QueryHitPoint(DVASPECT_CONTENT, &bounds, point, 0, &result);
    return result == HITRESULT_HIT;
}

void ClientSite::TellSize() {
    SIZEL extent = ToHimetric(m_Bounds.Extent());
    if (const auto object = Control<IOleObject>()) object->SetExtent(DVASPECT_CONTENT, &extent);
}

void ClientSite::DoVerb(LONG verb) {
    const RECT position = m_Bounds;
    HWND window = nullptr;
    GetWindow(&window);
    if (const auto object = Control<IOleObject>()) object->DoVerb(verb, nullptr, this, 0, window, &position);
}

void ClientSite::Invalidate() {
    if (const auto container = m_Container.Lock()) container->Invalidate(m_Bounds);
}

HRESULT ClientSite::OnInvoke(DISPID property, WORD, std::span<const VARIANT>, Variant& result) {
    if (property != DISPID_AMBIENT_USERMODE) return DISP_E_MEMBERNOTFOUND;
    result = true;
    return S_OK;
}

STDMETHODIMP ClientSite::GetWindow(HWND* window) {
    const auto container = m_Container.Lock();
    *window = container ? container->Handle() : nullptr;
    return *window ? S_OK : E_FAIL;
}

STDMETHODIMP ClientSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position,
                                          RECT* clip, OLEINPLACEFRAMEINFO*) {
    *frame = nullptr;
    *document = nullptr;
    *position = *clip = m_Bounds;
    return S_OK;
}

STDMETHODIMP ClientSite::InvalidateRect(const RECT*, BOOL) {
    Invalidate();
    return S_OK;
}

STDMETHODIMP ClientSite::TransformCoords(POINTL* himetric, POINTF* container, DWORD flags) {
    const auto owner = m_Container.Lock();
    if (!owner) return E_UNEXPECTED;
    const double unitsPerInchX = owner->UnitsPerPixel().x * static_cast<double>(PixelsPerInch().width);
    const double unitsPerInchY = owner->UnitsPerPixel().y * static_cast<double>(PixelsPerInch().height);
    if (flags & XFORMCOORDS_HIMETRICTOCONTAINER) {
        *container = {static_cast<float>(himetric->x * unitsPerInchX / kHimetricPerInch),
                      static_cast<float>(himetric->y * unitsPerInchY / kHimetricPerInch)};
    } else {
        *himetric = {Round(container->x / unitsPerInchX * kHimetricPerInch),
                     Round(container->y / unitsPerInchY * kHimetricPerInch)};
    }
    return S_OK;
}

}  // namespace veyra
