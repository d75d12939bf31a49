/*
 * Keeps a 32-bit bitmap that GDI draws on and that is read back as colours, bounds or sketches.
 * Drawing goes through m_DC but reading goes straight to m_Pixels, so GdiFlush has to come first,
 * as GDI may hold calls back. At turns stored pixels into COLORREF values, and the bounds and
 * sketches rest on it.
 */
#include "support/Canvas.h"

#include <algorithm>

namespace veyra {
namespace {

char Symbol(COLORREF pixel) {
    static constexpr std::pair<OleColor, char> kSymbols[]{
        {Canvas::kPaper, '.'}, {kBlack, '#'}, {kWhite, 'w'}, {kButtonFace, 'f'}, {kButtonShadow, 's'}};
    // The first match wins: if the system's button face is white, it shows as 'w'.
    for (const auto& [color, symbol] : kSymbols) {
        if (RgbOf(color) == pixel) return symbol;
    }
    return '?';
}

}  // namespace

Canvas::Canvas(Size size) : m_Size(size), m_DC(CreateCompatibleDC(nullptr)) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = size.width;
    // A negative height puts the top row first, on which the index in At relies.
    format.bmiHeader.biHeight = -size.height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    m_Bitmap.Reset(CreateDIBSection(m_DC, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    m_Pixels = {static_cast<std::uint32_t*>(bits), static_cast<size_t>(size.width * size.height)};

    SelectObject(m_DC, m_Bitmap);
    SelectObject(m_DC, GetStockObject(DEFAULT_GUI_FONT));
    SelectObject(m_DC, GetStockObject(NULL_BRUSH));
    SetBkMode(m_DC, TRANSPARENT);
    Clear();
}

void Canvas::Clear() {
    GdiFlush();
    // A stored pixel has blue in its lowest byte where COLORREF has red, so paper is stored as
    // 0xC0F0A0.
    std::ranges::fill(m_Pixels, RGB(GetBValue(kPaper), GetGValue(kPaper), GetRValue(kPaper)));
}

COLORREF Canvas::At(Point point) const {
    if (!Bounds().Contains(point)) return CLR_INVALID;
    GdiFlush();
    const std::uint32_t pixel = m_Pixels[point.y * m_Size.width + point.x];
    return RGB(GetBValue(pixel), GetGValue(pixel), GetRValue(pixel));
}

template <class Test>
Rect Canvas::BoundsWhere(Test test) const {
    // Starts inside out, so that the first hit sets all edges. A lone hit at (3, 2) gives 3, 2, 4,
    // 3.
    Rect found{m_Size.width, m_Size.height, 0, 0};
    for (int y = 0; y < m_Size.height; ++y) {
        for (int x = 0; x < m_Size.width; ++x) {
            if (!test(At({x, y}))) continue;
            found = {std::min(found.left, x), std::min(found.top, y), std::max(found.right, x + 1), y + 1};
        }
    }
    return found.IsEmpty() ? Rect{} : found;
}

Rect Canvas::BoundsOf(OleColor color) const {
    return BoundsWhere([wanted = RgbOf(color)](COLORREF pixel) { return pixel == wanted; });
}

Rect Canvas::Inked() const {
    return BoundsWhere([](COLORREF pixel) { return pixel != kPaper; });
}

std::vector<std::string> Canvas::Sketch(const Rect& rect) const {
    std::vector<std::string> rows;
    for (int y = rect.top; y < rect.bottom; ++y) {
        std::string& row = rows.emplace_back();
        for (int x = rect.left; x < rect.right; ++x) row += Symbol(At({x, y}));
    }
    return rows;
}

bool Canvas::SamePictureAs(const Canvas& other) const {
    GdiFlush();
    return std::ranges::equal(m_Pixels, other.m_Pixels);
}

}  // namespace veyra
