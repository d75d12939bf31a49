// This program's operator new and operator delete. Freed memory is overwritten and kept from reuse for a while, so
// that a stale pointer reads nonsense; writing through one, or freeing twice, ends the program.
#pragma once

#include <cstddef>

namespace veyra {

// Ends the program now, and not when the memory is next used, if freed memory has been written to.
void CheckFreedMemory();

std::size_t LiveAllocations();
// The size of the largest request since the last call.
std::size_t TakeLargestAllocation();

}  // namespace veyra
