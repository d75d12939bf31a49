// The control drawn into memory, as any container may ask.
#pragma once

#include "support/Canvas.h"
#include "support/ControlTest.h"

namespace veyra {

inline void DrawAt(const TestControl& control, HDC dc, Point corner) {
    const Rect place = Rect::At(corner, control.Extender().Bounds().Extent());
    const RECTL bounds{place.left, place.top, place.right, place.bottom};
    EXPECT_EQ(Query<IViewObject>(control.Control().Pointer())
                  ->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &bounds, nullptr, nullptr, 0),
              S_OK);
}

// The picture that the control has come to rest on.
inline Canvas Render(const TestControl& control) {
    Settle();
    Canvas canvas(control.Extender().Bounds().Extent());
    DrawAt(control, canvas, {});
    return canvas;
}

}  // namespace veyra
