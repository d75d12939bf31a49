// What a control may ask of its container. Each service has an answer for a container that lacks it, and for none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/Geometry.h"
#include "runtime/Handles.h"
#include "runtime/LateBound.h"
#include "runtime/Units.h"

namespace veyra {

struct ControlParts;

class ControlSite : Pinned {
public:
    explicit ControlSite(ControlParts& parts) : m_Parts(parts) {}

    // The control has a site and is not closed.
    bool IsEmbedded() const;
    // False from when the container hides or deactivates the control until it shows it again.
    bool IsShown() const;

    bool UserMode() const;
    std::wstring DisplayName() const;
    // A copy for the caller alone.
    ComPtr<IFont> AmbientFont() const;

    bool ExtenderVisible() const;
    int ExtenderAlign() const;
    LateBound Parent() const;
    std::vector<LateBound> ParentControls() const;
    LateBound ActiveControl() const;

    HWND ContainerWindow() const;
    Size ScaleSize() const;
    // The control's corner in the client area of the container window.
    Point Origin() const;
    // Positions count from the control's corner, so they convert as sizes do.
    float ScaleX(float length, Unit from, Unit to) const;
    float ScaleY(float length, Unit from, Unit to) const;

    // Asks for a repaint, which comes later.
    void Refresh();
    void RefreshParent();
    void PropertyChanged();

    void SetFocus();
    // For a loss that the container cannot see: the focus left from the control's edit window.
    void FocusLost();
    void SetAccessKeys(std::wstring_view keys);

    // The drawing font, which is the system's until one is set.
    IFont* Font() const;
    void SetFont(IFont* font);

private:
    ControlParts& m_Parts;
};

}  // namespace veyra
