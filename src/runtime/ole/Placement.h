// Where a control lies and how large it is. A container tells it in pixels, in HIMETRIC or both.
#pragma once

#include "runtime/Geometry.h"
#include "runtime/Handles.h"

namespace veyra {

struct ControlParts;

class Placement : Pinned {
public:
    explicit Placement(ControlParts& parts);

    // In the client area of the container window.
    Rect Bounds() const { return Rect::At(m_Corner, m_Size); }
    SIZEL Extent() const { return m_Extent; }
    // False while the size is still the control's own proposal.
    bool IsSized() const { return m_Sized; }

    void SetCorner(Point corner);
    void SetSize(Size size);
    void SetBounds(const RECT& bounds);
    void SetExtent(SIZEL extent);

private:
    void Resize(Size size, SIZEL extent);

    ControlParts& m_Parts;
    Point m_Corner;
    Size m_Size;
    SIZEL m_Extent;
    bool m_Sized = false;
};

// The size of a container's rectangle, whatever its numbers.
Size SizeOf(const RECT& rect);

}  // namespace veyra
