#include "platform/ImageLists.h"

#include <cstdint>

#include "platform/Environment.h"
#include "platform/Windows.h"
#include "runtime/Numbers.h"

namespace veyra {
namespace {

// A list sets room aside for several images at once, so one image must stay well below what memory holds.
constexpr std::int64_t kMaxImagePixels = std::int64_t{4096} * 4096;
constexpr int kMaxImageSide = 32767;

bool IsReasonable(Size size) {
    return size.width > 0 && size.height > 0 && size.width <= kMaxImageSide && size.height <= kMaxImageSide &&
           std::int64_t{size.width} * size.height <= kMaxImagePixels;
}

void ReverseImages(HIMAGELIST list, int first, int end) {
    for (int last = end - 1; first < last; ++first, --last) ImageList_Copy(list, first, list, last, ILCF_SWAP);
}

Bitmap DrawStrip(HIMAGELIST list, Size stripSize, DWORD background, UINT style) {
    Bitmap strip = CreateTrueColorBitmap(stripSize);
    const MemoryDC dc(CreateCompatibleDC(nullptr));
    const Selection selected(dc, strip);
    PatBlt(dc, 0, 0, stripSize.width, stripSize.height, background);
    const int width = ImageSizeOf(list).width;
    for (int image = 0; image < CountImages(list); ++image) ImageList_Draw(list, image, dc, image * width, 0, style);
    return strip;
}

}  // namespace

ImageList CreateImageList(Size imageSize) {
    if (!IsReasonable(imageSize)) return {};
    const int depth = GetScreenBitsPerPixel();
    const UINT colors = depth == 4 || depth == 8 ? ILC_COLOR8 : ILC_COLOR16;
    return ImageList(ImageList_Create(imageSize.width, imageSize.height, colors | ILC_MASK, 0, 0));
}

int CountImages(HIMAGELIST list) {
    return list ? ImageList_GetImageCount(list) : 0;
}

Size ImageSizeOf(HIMAGELIST list) {
    Size size;
    ImageList_GetIconSize(list, &size.width, &size.height);
    return size;
}

bool AddPictureToImageList(HIMAGELIST list, Pixels bitmap, COLORREF maskColor) {
    if (GetOSVersion() != OSVersion::Windows95) return ImageList_AddMasked(list, bitmap.ColorBitmap(), maskColor) != -1;
    MaskOutColor(bitmap, maskColor);
    return AddPixelsToImageList(list, bitmap);
}

void MaskOutColor(Pixels& bitmap, COLORREF maskColor) {
    bitmap.transparent.clear();
    for (std::uint32_t& pixel : bitmap.colors) {
        const bool masked = RGB(pixel >> 16, pixel >> 8, pixel) == maskColor;
        bitmap.transparent.push_back(masked);
        if (masked) pixel = 0;  // Anything but black would tint what shows through.
    }
}

bool AddPixelsToImageList(HIMAGELIST list, const Pixels& pixels) {
    return ImageList_Add(list, pixels.ColorBitmap(), pixels.MaskBitmap()) != -1;
}

// A rotation by swaps, which leaves every pixel and mask exactly as it is.
void MoveLastImages(HIMAGELIST list, int first, int target) {
    if (target >= first) return;
    const int end = CountImages(list);
    ReverseImages(list, target, first);
    ReverseImages(list, first, end);
    ReverseImages(list, target, end);
}

std::optional<Pixels> ReadImageStrip(HIMAGELIST list) {
    const Size image = ImageSizeOf(list);
    const std::int64_t width = std::int64_t{image.width} * CountImages(list);
    if (width == 0 || width > kMaxLength) return std::nullopt;
    const Size strip{static_cast<int>(width), image.height};
    return Pixels::Of(DrawStrip(list, strip, BLACKNESS, ILD_TRANSPARENT), DrawStrip(list, strip, WHITENESS, ILD_MASK));
}

}  // namespace veyra
