// The control's font object, and the GDI fonts that its texts are drawn in.
#pragma once

#include "control/Collaborator.h"
#include "runtime/LateBound.h"
#include "runtime/Weak.h"

namespace veyra {

class ControlFont : Collaborator {
public:
    explicit ControlFont(VeyraUI& control);
    ~ControlFont();

    // Nothing until the control has been initialised or loaded.
    IFont* MyFont() const { return m_MyFont.Get(); }
    // Takes the object itself, which also becomes the drawing font.
    void Adopt(ComPtr<IFont> font);
    // Copies the attributes of a client's font, and keeps the object.
    void CopyFrom(const LateBound& source);
    void Release();

    // The control's font or the system's, as FontSource says.
    GdiFont CreateTextFont() const;
    GdiFont CreateEditFont(bool bold) const;

private:
    class Listener;

    void MyFont_FontChanged();
    GdiFont CreateFrom(IFont* font, bool bold) const;

    WeakSource<ControlFont> m_Self;
    ComPtr<IFont> m_MyFont;
    ComPtr<IConnectionPoint> m_Notifications;
    DWORD m_Cookie = 0;
};

}  // namespace veyra
