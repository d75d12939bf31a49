/*
 * Draws the small pictures of the gallery from shapes in code and adds them to the given images by
 * name. Each drawing is painted at four times its size over a magenta ground, then every block of
 * sixteen samples is averaged into one pixel, which smooths the edges inside a picture without
 * partial transparency. Because the shapes are scaled for the size asked for, no finished picture
 * is stretched.
 */
#include "gallery/Icons.h"

#include <vector>

#include "runtime/Color.h"
#include "runtime/Numbers.h"
#include "runtime/Pictures.h"

namespace veyra::gallery {
namespace {

constexpr int kGrid = 16;  // The units of a shape across an image.
// Samples along each side of a pixel: a picture of 16 pixels is drawn 64 wide, with 16 samples for
// each pixel.
constexpr int kOversampling = 4;

constexpr COLORREF kGreen = RGB(92, 176, 70);
constexpr COLORREF kDarkGreen = RGB(46, 118, 52);
constexpr COLORREF kRed = RGB(222, 62, 52);
constexpr COLORREF kOrange = RGB(244, 142, 40);
constexpr COLORREF kYellow = RGB(252, 212, 70);
constexpr COLORREF kViolet = RGB(166, 112, 214);
constexpr COLORREF kSky = RGB(176, 216, 248);
constexpr COLORREF kWater = RGB(66, 142, 226);
constexpr COLORREF kSoil = RGB(150, 102, 60);
constexpr COLORREF kStraw = RGB(226, 180, 104);
constexpr COLORREF kSteel = RGB(168, 174, 184);
constexpr COLORREF kSlate = RGB(72, 82, 100);
constexpr COLORREF kPaper = RGB(255, 255, 255);

// A box and an oval are given by two corners. All but a line get an outline in a darker shade.
enum Figure { Box, Oval, Area, Line };

// DrawShape reads exactly two points of a box or an oval, the upper left one first, and all points
// of an area or a line.
struct Shape {
    Figure figure;
    COLORREF color;
    std::vector<POINTF> points;
};

// The Image settings of the designs refer to the name. Later shapes cover earlier ones.
struct Drawing {
    const wchar_t* name;
    std::vector<Shape> shapes;
};

// clang-format off
std::vector<Drawing> Drawings() {
    // Coordinates run from 0 to 15 on the grid, and halves are allowed. The order matters: the
    // sun's rays cross in the middle, and its disc, drawn last, hides the crossing.
    return {
        {L"sprout", {{Area, kSoil, {{1, 15}, {4, 12}, {12, 12}, {15, 15}}}, {Line, kDarkGreen, {{8, 12}, {8, 6}}},
                     {Area, kGreen, {{8, 8}, {4, 8}, {2, 6}, {1, 3}, {5, 3}, {7, 5}}},
                     {Area, kGreen, {{8, 6}, {9, 3}, {11, 1}, {15, 1}, {14, 4}, {12, 6}}}}},
        {L"leaf", {{Area, kGreen, {{3, 12}, {2, 8}, {4, 4}, {8, 2}, {14, 1}, {14, 7}, {11, 12}, {7, 13}}},
                   {Line, kDarkGreen, {{1, 14}, {10, 5}}}}},
        {L"apple", {{Oval, kRed, {{1, 4}, {14, 15}}}, {Line, kSoil, {{7, 6}, {7, 1}}},
                    {Area, kGreen, {{8, 4}, {10, 1}, {14, 1}, {12, 4}}}}},
        {L"carrot", {{Area, kGreen, {{9, 6}, {10, 0}, {12, 3}, {15, 1}, {13, 4}, {15, 7}}},
                     {Area, kOrange, {{0, 15}, {5, 5}, {8, 4}, {11, 7}, {10, 10}}}}},
        {L"flower", {{Oval, kViolet, {{4.5, 0}, {10.5, 6}}}, {Oval, kViolet, {{0, 3}, {6, 9}}},
                     {Oval, kViolet, {{9, 3}, {15, 9}}}, {Oval, kViolet, {{2, 8}, {8, 14}}},
                     {Oval, kViolet, {{7, 8}, {13, 14}}}, {Oval, kYellow, {{5, 5}, {10, 10}}}}},
        {L"drop", {{Area, kWater, {{8, 0}, {12, 7}, {13, 10}, {12, 13}, {10, 15}, {6, 15}, {4, 13}, {3, 10}, {4, 7}}},
                   {Line, kSky, {{5.5, 9}, {5.5, 11}, {7, 13}}}}},
        {L"sun", {{Line, kOrange, {{7.5, 0}, {7.5, 15}}}, {Line, kOrange, {{0, 7.5}, {15, 7.5}}},
                  {Line, kOrange, {{2, 2}, {13, 13}}}, {Line, kOrange, {{13, 2}, {2, 13}}},
                  {Oval, kYellow, {{3, 3}, {12, 12}}}}},
        {L"frost", {{Line, kWater, {{8, 0}, {8, 15}}}, {Line, kWater, {{1, 4}, {15, 11}}},
                    {Line, kWater, {{15, 4}, {1, 11}}}, {Oval, kSky, {{5, 4.5}, {11, 10.5}}}}},
        {L"basket", {{Line, kSoil, {{3, 8}, {4, 3}, {6, 1}, {9, 1}, {11, 3}, {12, 8}}}, {Oval, kRed, {{3, 5}, {8, 10}}},
                     {Oval, kGreen, {{7, 4}, {12, 10}}}, {Area, kStraw, {{0, 8}, {15, 8}, {13, 15}, {2, 15}}},
                     {Line, kSoil, {{2, 11.5}, {13, 11.5}}}}},
        {L"spade", {{Line, kSoil, {{13, 2}, {6, 9}}}, {Line, kSoil, {{11, 0}, {15, 4}}},
                    {Area, kSteel, {{1, 14}, {1, 10}, {5, 6}, {9, 10}, {5, 14}}}}},
        {L"calendar", {{Box, kPaper, {{1, 2}, {14, 14}}}, {Box, kRed, {{1, 2}, {14, 5}}},
                       {Line, kSteel, {{4, 8}, {11, 8}}}, {Line, kSteel, {{4, 11}, {7, 11}}},
                       {Box, kGreen, {{9, 10}, {12, 12}}}}},
        {L"folder", {{Area, kStraw, {{0, 2}, {5, 2}, {7, 4}, {14, 4}, {14, 13}, {0, 13}}},
                     {Area, kYellow, {{0, 13}, {2, 6}, {15, 6}, {14, 13}}}}},
        {L"page", {{Area, kPaper, {{2, 0}, {9, 0}, {13, 4}, {13, 15}, {2, 15}}}, {Area, kSky, {{9, 0}, {13, 4}, {9, 4}}},
                   {Line, kSteel, {{5, 8}, {10, 8}}}, {Line, kSteel, {{5, 11}, {10, 11}}}}},
        {L"printer", {{Box, kPaper, {{4, 1}, {11, 6}}}, {Box, kSteel, {{1, 6}, {14, 12}}},
                      {Box, kPaper, {{4, 10}, {11, 14}}}}},
        {L"plus", {{Area, kGreen, {{6, 2}, {10, 2}, {10, 6}, {14, 6}, {14, 10}, {10, 10}, {10, 14}, {6, 14}, {6, 10},
                                   {2, 10}, {2, 6}, {6, 6}}}}},
        {L"cross", {{Area, kRed, {{2, 4}, {4, 2}, {8, 6}, {12, 2}, {14, 4}, {10, 8}, {14, 12}, {12, 14}, {8, 10},
                                  {4, 14}, {2, 12}, {6, 8}}}}},
        {L"search", {{Area, kSoil, {{8, 10}, {10, 8}, {15, 13}, {13, 15}}}, {Oval, kSky, {{1, 1}, {11, 11}}}}},
        {L"tree", {{Line, kSlate, {{3, 4}, {3, 13}, {9, 13}}}, {Line, kSlate, {{3, 8}, {9, 8}}},
                   {Box, kYellow, {{1, 1}, {7, 4}}}, {Box, kGreen, {{8, 6}, {14, 9}}}, {Box, kGreen, {{8, 11}, {14, 14}}}}},
        {L"list", {{Box, kPaper, {{1, 1}, {14, 14}}}, {Line, kWater, {{4, 4}, {11, 4}}}, {Line, kSlate, {{4, 8}, {11, 8}}},
                   {Line, kSlate, {{4, 11}, {11, 11}}}}},
    };
}
// clang-format on

COLORREF Darker(COLORREF color) {
    // Halves all three channels at once; the mask drops the bit that each one would pass to its
    // lower neighbour. Red 222, 62, 52 becomes 111, 31, 26.
    return (color >> 1) & 0x7F7F7F;
}

// The points name the centres of grid cells, so that outlines fall on whole pixels.
void DrawShape(HDC dc, const Shape& shape, int size) {
    // Samples per grid unit: 4 for a size of 16, 8 for 32. The division drops fractions, so a size
    // that is no multiple of 4 draws slightly smaller.
    const int cell = size * kOversampling / kGrid;
    // A line is as thick as one grid unit, an outline as thick as one pixel of the finished
    // picture.
    const int thickness = shape.figure == Line ? cell : kOversampling;
    std::vector<POINT> points;
    points.reserve(shape.points.size());
    for (const POINTF& point : shape.points) {
        // Half the thickness moves the pen onto whole pixels: at size 16, coordinate 1 becomes 4 +
        // 2 = 6, and a pen of 4 around it covers samples 4 to 7, which are pixel 1.
        points.push_back({Round(point.x * cell) + thickness / 2, Round(point.y * cell) + thickness / 2});
    }
    const Pen pen(CreatePen(PS_SOLID, thickness, shape.figure == Line ? shape.color : Darker(shape.color)));
    const Brush brush(CreateSolidBrush(shape.color));
    const Selection withPen(dc, pen), withBrush(dc, brush);
    switch (shape.figure) {
        // Rectangle and Ellipse leave out the right and bottom edge they are given, hence the
        // added 1.
        case Box: Rectangle(dc, points[0].x, points[0].y, points[1].x + 1, points[1].y + 1); break;
        case Oval: Ellipse(dc, points[0].x, points[0].y, points[1].x + 1, points[1].y + 1); break;
        case Area: Polygon(dc, points.data(), static_cast<int>(points.size())); break;
        case Line: Polyline(dc, points.data(), static_cast<int>(points.size())); break;
    }
}

Pixels DrawEnlarged(const Drawing& drawing, int size) {
    const Size extent{size * kOversampling, size * kOversampling};
    const Bitmap canvas = CreateTrueColorBitmap(extent);
    {
        // This scope ends before the pixels are read, since a bitmap should not be selected into a
        // device context while its bits are fetched.
        const MemoryDC dc(CreateCompatibleDC(nullptr));
        const Selection selected(dc, canvas);
        const RECT all = Rect::At({}, extent);
        FillRect(dc, &all, Brush(CreateSolidBrush(kMagenta)));
        for (const Shape& shape : drawing.shapes) DrawShape(dc, shape, size);
    }
    return Pixels::Of(canvas.Get()).value();
}

// The mean of what was drawn over one pixel; the mask colour where that is less than half of it.
std::uint32_t Blend(const Pixels& enlarged, Point pixel) {
    constexpr int kSamples = kOversampling * kOversampling;
    std::uint32_t red = 0, green = 0, blue = 0, covered = 0;
    for (int sample = 0; sample < kSamples; ++sample) {
        // Sample 5 is one to the right and one down, so for pixel 2, 1 it reads x 9 and y 5.
        const int x = pixel.x * kOversampling + sample % kOversampling;
        const int y = pixel.y * kOversampling + sample / kOversampling;
        // The mask keeps the three colour channels, as a value in the top byte would stop the
        // ground from matching magenta.
        const std::uint32_t color = enlarged.colors[y * enlarged.size.width + x] & kWhite;
        if (color == kMagenta) continue;
        red += color >> 16;
        green += color >> 8 & 0xFF;
        blue += color & 0xFF;
        ++covered;
    }
    // With 7 of 16 samples covered the pixel is masked, with 8 it is drawn. The test also keeps a
    // pixel without any from dividing by zero. Dividing by covered rather than 16 keeps the edges
    // from darkening.
    return covered < kSamples / 2 ? kMagenta : (red / covered) << 16 | (green / covered) << 8 | blue / covered;
}

Picture Render(const Drawing& drawing, int size) {
    const Pixels enlarged = DrawEnlarged(drawing, size);
    Pixels image{{size, size}, {}, {}};
    // Fills the picture row by row: at size 16, an i of 35 is x 3, y 2.
    for (int i = 0; i < size * size; ++i) image.colors.push_back(Blend(enlarged, {i % size, i / size}));
    return image.ToPicture();
}

}  // namespace

void AddIcons(const LateBound& images, int size) {
    for (const Drawing& drawing : Drawings()) images.Call(L"Add", {0, drawing.name, Render(drawing, size).Get()});
}

}  // namespace veyra::gallery
