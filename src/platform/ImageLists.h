// What the image collection does with a comctl32 image list.
#pragma once

#include "runtime/Pictures.h"

namespace veyra {

// An empty list with a mask, in a depth that suits the screen. No list for an absurd size.
ImageList CreateImageList(Size imageSize);
// 0 for no list.
int CountImages(HIMAGELIST list);
Size ImageSizeOf(HIMAGELIST list);

// Appends as many images as the bitmap is wide, transparent where it has the colour. False when the list refuses.
bool AddPictureToImageList(HIMAGELIST list, Pixels bitmap, COLORREF maskColor);
// What the system's own masking does on all but the oldest systems.
void MaskOutColor(Pixels& bitmap, COLORREF maskColor);
// Appends images that are transparent where the pixels' own mask says so.
bool AddPixelsToImageList(HIMAGELIST list, const Pixels& pixels);

// Moves the images from `first` to the end of the list, so that they begin at `target`. False when none moved
// for lack of memory.
bool MoveLastImages(HIMAGELIST list, int first, int target);

// All images side by side, with their masks. Nothing for an empty list.
std::optional<Pixels> ReadImageStrip(HIMAGELIST list);

}  // namespace veyra
