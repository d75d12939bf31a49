// A test that shows no progress for a minute and a half counts as hung.
#pragma once

#include <string_view>

namespace veyra {

// For a long test: starts the time anew, and names the step in the report of a crash or a hang.
void NoteProgress(std::string_view step);

}  // namespace veyra
