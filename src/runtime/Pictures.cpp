#include "runtime/Pictures.h"

#include <shlwapi.h>

#include <algorithm>
#include <iterator>

#include "runtime/ComObject.h"
#include "runtime/Files.h"

namespace veyra {
namespace {

constexpr std::uint32_t kColorBits = 0xFFFFFF;
// Rows of a monochrome bitmap are padded to whole words.
constexpr int kMaskRowBits = 16;

template <class Handle>
Picture CreateOwningPicture(PICTDESC description, Handle& handle) {
    Picture picture;
    description.cbSizeofstruct = sizeof description;
    if (handle && SUCCEEDED(OleCreatePictureIndirect(&description, IID_IPictureDisp, TRUE,
                                                     reinterpret_cast<void**>(picture.GetAddressOf())))) {
        static_cast<void>(handle.Detach());
    }
    return picture;
}

short TypeOf(IPicture* picture) {
    short type = PICTYPE_NONE;
    return picture && SUCCEEDED(picture->get_Type(&type)) ? type : short{PICTYPE_NONE};
}

HANDLE HandleOf(IUnknown* object, short type) {
    const auto picture = Query<IPicture>(object);
    OLE_HANDLE handle = 0;
    if (TypeOf(picture.Get()) != type || FAILED(picture->get_Handle(&handle))) return nullptr;
    return LongToHandle(static_cast<LONG>(handle));
}

BITMAPINFO TrueColorFormat(Size size) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = size.width;
    format.bmiHeader.biHeight = -size.height;  // From the top down.
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    return format;
}

std::vector<bool> WhereSet(std::span<const std::uint32_t> mask) {
    std::vector<bool> set;
    std::ranges::transform(mask, std::back_inserter(set), [](std::uint32_t pixel) { return pixel & kColorBits; });
    return set;
}

// A black and white icon has one bitmap: its mask above its image.
std::optional<Pixels> PixelsOfMonochromeIcon(HBITMAP both) {
    const auto halves = Pixels::Of(both);
    if (!halves || halves->size.height < 2) return std::nullopt;
    const Size size{halves->size.width, halves->size.height / 2};
    const std::size_t count = static_cast<std::size_t>(size.width) * size.height;
    const std::span all(halves->colors);
    const auto image = all.subspan(count, count);
    return Pixels{size, {image.begin(), image.end()}, WhereSet(all.first(count))};
}

}  // namespace

Picture PictureFromBitmap(Bitmap bitmap) {
    PICTDESC description{};
    description.picType = PICTYPE_BITMAP;
    description.bmp.hbitmap = bitmap;
    return CreateOwningPicture(description, bitmap);
}

Picture PictureFromIcon(Icon icon) {
    PICTDESC description{};
    description.picType = PICTYPE_ICON;
    description.icon.hicon = icon;
    return CreateOwningPicture(description, icon);
}

Picture LoadPictureFile(std::wstring_view path) {
    const auto contents = ReadWholeFile(path);
    if (!contents || contents->empty()) return nullptr;
    ComPtr<IStream> stream;
    stream.Attach(SHCreateMemStream(contents->data(), static_cast<UINT>(contents->size())));
    Picture picture;
    const bool loaded =
        stream && SUCCEEDED(OleLoadPicture(stream.Get(), static_cast<LONG>(contents->size()), FALSE, IID_IPictureDisp,
                                           reinterpret_cast<void**>(picture.GetAddressOf())));
    return loaded && HimetricSizeOf(picture.Get()) ? picture : nullptr;
}

HBITMAP BitmapOf(IUnknown* picture) {
    return static_cast<HBITMAP>(HandleOf(picture, PICTYPE_BITMAP));
}

HICON IconOf(IUnknown* picture) {
    return static_cast<HICON>(HandleOf(picture, PICTYPE_ICON));
}

std::optional<Size> HimetricSizeOf(IUnknown* object) {
    const auto picture = Query<IPicture>(object);
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    if (TypeOf(picture.Get()) <= PICTYPE_NONE || FAILED(picture->get_Width(&width)) ||
        FAILED(picture->get_Height(&height))) {
        return std::nullopt;
    }
    return Size{width, height};
}

Bitmap CreateTrueColorBitmap(Size size) {
    const BITMAPINFO format = TrueColorFormat(size);
    void* bits = nullptr;
    return Bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
}

std::optional<Pixels> Pixels::Of(HBITMAP bitmap) {
    BITMAP header{};
    if (!GetObjectW(bitmap, sizeof header, &header) || header.bmWidth <= 0 || header.bmHeight <= 0) return std::nullopt;
    Pixels pixels{{header.bmWidth, header.bmHeight}, {}, {}};
    pixels.colors.resize(static_cast<std::size_t>(header.bmWidth) * header.bmHeight);
    BITMAPINFO format = TrueColorFormat(pixels.size);
    if (!GetDIBits(MemoryDC(CreateCompatibleDC(nullptr)), bitmap, 0, header.bmHeight, pixels.colors.data(), &format,
                   DIB_RGB_COLORS)) {
        return std::nullopt;
    }
    return pixels;
}

std::optional<Pixels> Pixels::Of(HBITMAP colors, HBITMAP mask) {
    auto pixels = Of(colors);
    const auto maskPixels = Of(mask);
    if (!pixels || !maskPixels || pixels->size != maskPixels->size) return std::nullopt;
    pixels->transparent = WhereSet(maskPixels->colors);
    return pixels;
}

std::optional<Pixels> Pixels::Of(HICON icon) {
    ICONINFO info{};
    if (!GetIconInfo(icon, &info)) return std::nullopt;
    const Bitmap colors(info.hbmColor);
    const Bitmap mask(info.hbmMask);
    return colors ? Of(colors, mask) : PixelsOfMonochromeIcon(mask);
}

std::optional<Pixels> Pixels::OfPicture(IUnknown* picture) {
    if (const HBITMAP bitmap = BitmapOf(picture)) return Of(bitmap);
    if (const HICON icon = IconOf(picture)) return Of(icon);
    return std::nullopt;
}

Bitmap Pixels::ColorBitmap() const {
    Bitmap bitmap = CreateTrueColorBitmap(size);
    const BITMAPINFO format = TrueColorFormat(size);
    if (bitmap)
        SetDIBits(MemoryDC(CreateCompatibleDC(nullptr)), bitmap, 0, size.height, colors.data(), &format,
                  DIB_RGB_COLORS);
    return bitmap;
}

Bitmap Pixels::MaskBitmap() const {
    const std::size_t width = size.width;
    const std::size_t rowBits = (width + kMaskRowBits - 1) / kMaskRowBits * kMaskRowBits;
    Bytes bits(rowBits / 8 * size.height);
    for (std::size_t pixel = 0; pixel < transparent.size(); ++pixel) {
        const std::size_t bit = pixel / width * rowBits + pixel % width;
        if (transparent[pixel]) bits[bit / 8] |= 0x80 >> bit % 8;
    }
    return Bitmap(CreateBitmap(size.width, size.height, 1, 1, bits.data()));
}

Picture Pixels::ToPicture() const {
    Bitmap image = ColorBitmap();
    if (!image || !HasMask()) return PictureFromBitmap(std::move(image));
    const Bitmap mask = MaskBitmap();
    ICONINFO info{TRUE, 0, 0, mask, image};
    return PictureFromIcon(Icon(CreateIconIndirect(&info)));
}

}  // namespace veyra
