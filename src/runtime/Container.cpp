#include "runtime/Container.h"

#include <ranges>

#include "runtime/Screen.h"

namespace veyra {

Container::Container(ScaleMode scaleMode, const WindowStyle& style) : PictureBox(style), m_ScaleMode(scaleMode) {}

Ref<ClientSite> Container::Add(IUnknown* control, const Rect& bounds) {
    auto site = Make<ClientSite>(Link(), control, bounds);
    Add(site, nullptr);
    return site;
}

void Container::Add(const Ref<ClientSite>& site, IPropertyBag* saved) {
    m_Sites.push_back(site);
    site->Embed(saved);
}

void Container::Remove(ClientSite& site) {
    const Ref removed(&site);
    std::erase(m_Sites, removed);
    removed->Close();
}

void Container::Unload() {
    const Ref keepAlive(this);
    SetCallbacks({});
    while (!m_Sites.empty()) Remove(*m_Sites.back());
    PictureBox::Unload();
}

void Container::FinalRelease() {
    Unload();
    m_Links.Revoke();
}

POINTF Container::UnitsPerPixel() const {
    return m_ScaleMode == ScaleMode::Twips ? POINTF{TwipsPerPixelX(), TwipsPerPixelY()} : POINTF{1, 1};
}

void Container::Invalidate(const Rect& rect) {
    if (!Handle() || std::exchange(m_LastInvalidated, rect) == rect) return;
    const RECT invalid = rect;
    InvalidateRect(Handle(), &invalid, FALSE);
}

LRESULT Container::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) m_LastInvalidated = {};
    // The pointer is set before each mouse message, so a control that takes the message has been asked already.
    if (message == WM_SETCURSOR && reinterpret_cast<HWND>(wParam) == Handle()) {
        POINT point{};
        GetCursorPos(&point);
        ScreenToClient(Handle(), &point);
        HitTest(Point::From(point));
    } else if (IsClientMouseMessage(message)) {
        HitTest(MousePointOf(lParam));
    }
    return PictureBox::HandleMessage(message, wParam, lParam);
}

void Container::Paint(HDC dc) {
    PictureBox::Paint(dc);
    for (const auto& site : Sites()) site->Draw(dc);
}

void Container::HitTest(Point point) {
    const auto sites = Sites();
    for (const auto& site : std::views::reverse(sites)) {
        if (site->IsHit(point)) return;
    }
}

}  // namespace veyra
