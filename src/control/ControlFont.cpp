/*
 * Keeps the control's font object, listens for changes to it and makes the GDI fonts. Adopt
 * replaces the object and subscribes a listener; CopyFrom keeps the object and writes a client's
 * attributes into it. A change reported by the font reaches MyFont_FontChanged, which passes the
 * font to the site and has the layout redone.
 */
#include "control/ControlFont.h"

#include "control/VeyraUI.h"
#include "platform/Fonts.h"

namespace veyra {

// A client may hold the font longer than the control, so the font's listener is an object of its own.
class ControlFont::Listener final : public ComObject<IPropertyNotifySink> {
public:
    explicit Listener(Weak<ControlFont> font) : m_Font(std::move(font)) {}

    STDMETHODIMP OnChanged(DISPID) override {
        // The font may still call after the control has gone; the link then locks to nothing and
        // the call has no effect.
        if (const auto font = m_Font.Lock()) Guarded([&] { font->MyFont_FontChanged(); });
        return S_OK;
    }
    // S_OK permits the change.
    STDMETHODIMP OnRequestEdit(DISPID) override { return S_OK; }

private:
    Weak<ControlFont> m_Font;
};

ControlFont::ControlFont(VeyraUI& control) : Collaborator(control), m_Self(*this, control) {}

ControlFont::~ControlFont() {
    Release();
}

void ControlFont::Adopt(ComPtr<IFont> font) {
    // The old subscription must end while its connection point and cookie are still at hand.
    Release();
    m_MyFont = std::move(font);
    if (!m_MyFont) return;
    m_Control.Site().SetFont(m_MyFont.Get());
    if (const auto points = Query<IConnectionPointContainer>(m_MyFont.Get())) {
        points->FindConnectionPoint(IID_IPropertyNotifySink, m_Notifications.GetAddressOf());
    }
    // A font without this connection point is used all the same; its changes just go unnoticed,
    // and the cookie stays 0.
    if (m_Notifications) m_Notifications->Advise(Make<Listener>(m_Self.Link()).Get(), &m_Cookie);
}

void ControlFont::CopyFrom(const LateBound& source) {
    // There must be an object to copy into, so a control without a font starts from the ambient
    // one.
    if (!m_MyFont) Adopt(m_Control.Site().AmbientFont());
    const LateBound target(m_MyFont.Get());
    const bool copied = Guarded([&] {
        for (const DISPID attribute : {DISPID_FONT_BOLD, DISPID_FONT_ITALIC, DISPID_FONT_STRIKE, DISPID_FONT_UNDER,
                                       DISPID_FONT_NAME, DISPID_FONT_SIZE}) {
            target.Put(attribute, source.Get(attribute));
        }
    });
    if (copied) {
        m_Control.InvalidateLayout();
    } else {
        m_Control.RaiseControlError(kErrInvalidPropertyValue);
    }
}

void ControlFont::Release() {
    // A cookie other than 0 implies a connection point. It is cleared before the call, so a nested
    // Release can't unsubscribe twice.
    if (m_Cookie != 0) m_Notifications->Unadvise(std::exchange(m_Cookie, 0));
    m_Notifications.Reset();
    m_MyFont.Reset();
}

GdiFont ControlFont::CreateTextFont() const {
    return CreateFrom(m_MyFont ? m_MyFont.Get() : m_Control.Site().Font(), false);
}

GdiFont ControlFont::CreateEditFont(bool bold) const {
    return CreateFrom(m_Control.Site().Font(), bold);
}

GdiFont ControlFont::CreateFrom(IFont* font, bool bold) const {
    // Any source but the control's own font names a system font, and the font passed in is then
    // ignored.
    const int source = m_Control.Settings().fontSource;
    return source == fsUseControlFont ? CreateFontFromStdFont(font, bold) : CreateSystemFont(source, bold);
}

void ControlFont::MyFont_FontChanged() {
    // Texts in a system font don't depend on this object.
    if (m_Control.Settings().fontSource != fsUseControlFont) return;
    m_Control.Site().SetFont(m_MyFont.Get());
    m_Control.Painter().MarkFontDirty();
    m_Control.InvalidateLayout();
}

}  // namespace veyra
