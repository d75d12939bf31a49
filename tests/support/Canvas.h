// A picture in memory to draw on and to read back.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "runtime/Color.h"
#include "runtime/Geometry.h"
#include "runtime/Handles.h"
#include "support/Observe.h"

namespace veyra {

// Set up as the control's paint is: the dialog font, no brush and no text background.
class Canvas {
public:
    // No system colour, so that whatever is drawn shows.
    static constexpr OleColor kPaper = 0xA0F0C0;

    explicit Canvas(Size size);
    operator HDC() const { return m_DC; }
    Rect Bounds() const { return Rect::At({}, m_Size); }

    void Clear();
    COLORREF At(Point point) const;
    // The smallest rectangle round the pixels of a colour, or round all that is not paper.
    Rect BoundsOf(OleColor color) const;
    Rect Inked() const;
    // A text for each row: '.' paper, '#' black, 'w' white, 'f' button face, 's' button shadow, '?' anything else.
    std::vector<std::string> Sketch(const Rect& rect) const;
    // The sketch of all that is not paper.
    std::vector<std::string> Sketch() const { return Sketch(Inked()); }
    bool SamePictureAs(const Canvas& other) const;

private:
    template <class Test>
    Rect BoundsWhere(Test test) const;

    Size m_Size;
    std::span<std::uint32_t> m_Pixels;
    Bitmap m_Bitmap;
    MemoryDC m_DC;
};

}  // namespace veyra
