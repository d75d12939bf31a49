// The template: a control's properties, images and items as the contents of one property bag.
#pragma once

#include <string_view>

#include "runtime/Variant.h"

namespace veyra {

class VeyraUI;

Bytes BuildTemplate(VeyraUI& control);
// False, with the control unchanged, when the bytes are not a template.
bool ApplyTemplate(VeyraUI& control, const Bytes& bytes);

// These report a failure only through their result.
bool SaveTemplateFile(VeyraUI& control, std::wstring_view path);
bool LoadTemplateFile(VeyraUI& control, std::wstring_view path);

}  // namespace veyra
