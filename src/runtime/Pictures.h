// OLE pictures, and the plain pixels that they are made of.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/Geometry.h"
#include "runtime/Handles.h"

namespace veyra {

using Picture = ComPtr<IPictureDisp>;

// The picture takes the handle over. No handle gives no picture.
Picture PictureFromBitmap(Bitmap bitmap);
Picture PictureFromIcon(Icon icon);
// No picture when the file is missing or holds none.
Picture LoadPictureFile(std::wstring_view path);

// What a picture shows; the handles remain the picture's. Each is null for any other kind of picture or object.
HBITMAP BitmapOf(IUnknown* picture);
HICON IconOf(IUnknown* picture);
// Nothing for an empty picture, and for an object that is no picture.
std::optional<Size> HimetricSizeOf(IUnknown* picture);

// An image that no longer depends on any handle.
struct Pixels {
    Size size;
    std::vector<std::uint32_t> colors;  // 0xAARRGGBB, in rows from the top.
    std::vector<bool> transparent;      // One for each colour, or none at all for an image without a mask.

    static std::optional<Pixels> Of(HBITMAP bitmap);
    static std::optional<Pixels> Of(HBITMAP colors, HBITMAP mask);
    static std::optional<Pixels> Of(HICON icon);
    // Of a bitmap picture or an icon picture.
    static std::optional<Pixels> OfPicture(IUnknown* picture);

    bool HasMask() const { return !transparent.empty(); }
    Bitmap ColorBitmap() const;
    Bitmap MaskBitmap() const;
    // An icon picture when there is a mask, else a bitmap picture.
    Picture ToPicture() const;

    bool operator==(const Pixels&) const = default;
};

// A black bitmap of 32 bits a pixel, whatever the screen's depth.
Bitmap CreateTrueColorBitmap(Size size);

}  // namespace veyra
