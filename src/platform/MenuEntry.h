// What an owner-drawn pop-up menu asks of the item behind one of its entries.
#pragma once

#include <string>

#include "runtime/Geometry.h"

namespace veyra {

class MenuEntry {
public:
    virtual const std::wstring& Caption() const = 0;
    // At least a pixel each way, but no height at all when hidden.
    virtual Size MeasureMenuEntry() = 0;
    // The font and the background mode are set. Leaves the item's cell without width.
    virtual void DrawMenuEntry(HDC dc, const Rect& cell, bool highlighted) = 0;

protected:
    ~MenuEntry() = default;
};

}  // namespace veyra
