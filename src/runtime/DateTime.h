// The present moment as text.
#pragma once

#include <string>
#include <string_view>

namespace veyra {

// Both format date and time by the pattern ("hh:nn", "dddd, d mmmm", "Long Date"). Without a usable pattern they
// give the time, or the short date, in the user's format.
std::wstring CurrentTimeText(std::wstring_view pattern = {});
std::wstring CurrentDateText(std::wstring_view pattern = {});

}  // namespace veyra
