#include "platform/ImageLists.h"

#include <algorithm>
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

// The images from `first` up to `end`, side by side.
std::optional<Pixels> ReadImages(HIMAGELIST list, int first, int end) {
    const Size image = ImageSizeOf(list);
    const std::int64_t width = std::int64_t{image.width} * (end - first);
    if (width == 0 || width > kMaxLength) return std::nullopt;
    const auto draw = [&](DWORD background, UINT style) {
        Bitmap strip = CreateTrueColorBitmap({static_cast<int>(width), image.height});
        const MemoryDC dc(CreateCompatibleDC(nullptr));
        const Selection selected(dc, strip);
        PatBlt(dc, 0, 0, static_cast<int>(width), image.height, background);
        for (int i = first; i < end; ++i) ImageList_Draw(list, i, dc, (i - first) * image.width, 0, style);
        return strip;
    };
    return Pixels::Of(draw(BLACKNESS, ILD_TRANSPARENT), draw(WHITENESS, ILD_MASK));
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

// Through pixels, because not every ImageList_Copy can swap two images without spoiling them.
bool MoveLastImages(HIMAGELIST list, int first, int target) {
    if (target >= first) return true;
    std::vector<Pixels> images;
    for (int i = target; i < CountImages(list); ++i) {
        auto image = ReadImages(list, i, i + 1);
        if (!image) return false;
        images.push_back(*std::move(image));
    }
    std::ranges::rotate(images, images.begin() + (first - target));
    for (const Pixels& image : images) ImageList_Replace(list, target++, image.ColorBitmap(), image.MaskBitmap());
    return true;
}

std::optional<Pixels> ReadImageStrip(HIMAGELIST list) {
    return ReadImages(list, 0, CountImages(list));
}

}  // namespace veyra
