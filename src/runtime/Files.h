// Files, read and written whole.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "runtime/Variant.h"

namespace veyra {

// Nothing when the file is missing or unreadable.
std::optional<Bytes> ReadWholeFile(std::wstring_view path);

// Writes beside the file and then replaces it. After a failure the old file is intact and nothing is left behind.
bool WriteWholeFile(std::wstring_view path, std::span<const std::uint8_t> contents);

}  // namespace veyra
