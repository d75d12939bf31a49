// The looks of a scroll bar.
#pragma once

#include "platform/ScrollBarLayout.h"

namespace veyra {

class ScrollPartSet {
public:
    bool Has(ScrollPart part) const { return (m_Bits & Bit(part)) != 0; }
    void Add(ScrollPart part) { m_Bits |= Bit(part); }
    void Remove(ScrollPart part) { m_Bits &= ~Bit(part); }

private:
    static unsigned Bit(ScrollPart part) { return 1U << static_cast<unsigned>(part); }

    unsigned m_Bits = 0;
};

struct ScrollBarLook {
    int style = sbNormal;
    bool vertical = true;
    ScrollArrows enabled;
    ScrollPart hot = ScrollPart::None;
    ScrollPartSet pressed;
};

void DrawScrollParts(HDC dc, Point corner, const ScrollParts& parts, const ScrollBarLook& look);

}  // namespace veyra
