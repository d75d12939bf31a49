// The plain properties of a control, with the values that it is constructed with. Lengths are pixels.
#pragma once

#include <string>

#include "items/ItemOwner.h"

namespace veyra {

struct ControlSettings : OwnerSettings {
    int backStyle = bkTransparent;
    int borderStyle = bsNone;
    int edgeStyle = edNone;
    std::wstring caption;
    int captionAlignment = alLeftJustify;
    int captionStyle = csNone;
    int scrollBarStyle = sbNormal;
    int fontSource = fsUseControlFont;
    int indentPixels = 0;
    Margins innerSpace;
    Margins outerSpace;
    Size imageSize;
    Variant tabPos;  // A number in the container's units, or a text such as "50%".
    bool showTreeLines = false;
    bool eventOnError = false;
    bool hsFlag = false;  // Only ever saved and loaded.
};

}  // namespace veyra
