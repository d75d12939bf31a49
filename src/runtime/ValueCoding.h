// One automation value as bytes (docs/template-format.md).
#pragma once

#include "runtime/ByteCoding.h"

namespace veyra {

// False, with nothing written, for a value that has no encoding.
bool WriteValue(ByteWriter& writer, const Variant& value);
// Throws unless the next bytes are a value.
Variant ReadValue(ByteReader& reader);

}  // namespace veyra
