// A picture box that holds windowless controls.
#pragma once

#include <vector>

#include "runtime/ClientSite.h"
#include "runtime/PictureBox.h"
#include "runtime/Weak.h"

namespace veyra {

enum class ScaleMode { Twips, Pixels };

// Made with Make. It paints its controls in the order of their arrival, and asks them about each point of the mouse.
class Container : public PictureBox {
public:
    explicit Container(ScaleMode scaleMode, const WindowStyle& style = {});

    // Embeds a control that is not yet initialised, as a new instance in run mode. The bounds are in pixels.
    Ref<ClientSite> Add(IUnknown* control, const Rect& bounds);
    // Embeds the control of a site of the caller's own, from its saved properties when there are any.
    void Add(const Ref<ClientSite>& site, IPropertyBag* saved);
    // Closes the control and lets go of it.
    void Remove(ClientSite& site);
    // Removes every control first.
    void Unload() override;

    const Weak<Container>& Link() const { return m_Links.Link(); }
    // The container's units in one pixel.
    POINTF UnitsPerPixel() const;
    // Costs next to nothing when the rectangle already waits for its paint.
    void Invalidate(const Rect& rect);

protected:
    void FinalRelease() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc) override;

private:
    // A copy, since the controls' handlers may add and remove others.
    std::vector<Ref<ClientSite>> Sites() const { return m_Sites; }
    void HitTest(Point point);

    ScaleMode m_ScaleMode;
    std::vector<Ref<ClientSite>> m_Sites;
    Rect m_LastInvalidated;
    WeakSource<Container> m_Links{*this, *this};
};

}  // namespace veyra
