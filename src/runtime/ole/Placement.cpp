#include "runtime/ole/Placement.h"

#include <cstdint>

#include "runtime/Numbers.h"
#include "runtime/Screen.h"
#include "runtime/ole/ControlParts.h"

namespace veyra {
namespace {

constexpr Size kProposedSize{160, 120};

int Distance(std::int64_t from, std::int64_t to) {
    return std::max(ClampLength(to - from), 0);
}

}  // namespace

Size SizeOf(const RECT& rect) {
    return {Distance(rect.left, rect.right), Distance(rect.top, rect.bottom)};
}

Placement::Placement(ControlParts& parts) : m_Parts(parts), m_Size(kProposedSize), m_Extent(ToHimetric(m_Size)) {}

void Placement::SetCorner(Point corner) {
    m_Corner = {ClampLength(corner.x), ClampLength(corner.y)};
}

void Placement::SetSize(Size size) {
    Resize(size, size == m_Size ? m_Extent : ToHimetric(size));
}

void Placement::SetBounds(const RECT& bounds) {
    SetCorner({bounds.left, bounds.top});
    SetSize(SizeOf(bounds));
}

void Placement::SetExtent(SIZEL extent) {
    Resize(FromHimetric(extent), extent);
}

void Placement::Resize(Size size, SIZEL extent) {
    m_Sized = true;
    m_Extent = extent;
    if (std::exchange(m_Size, size) == size) return;
    const auto keepAlive = m_Parts.KeepAlive();
    m_Parts.Notify(&LifeCycle::UserControl_Resize);
    m_Parts.view.Invalidate();
}

}  // namespace veyra
