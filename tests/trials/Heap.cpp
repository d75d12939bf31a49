/*
 * Replaces the global new and delete so that misuse of memory shows. Each block follows a header
 * with its size and a mark. Delete fills the block with a pattern and puts it in a ring, and the
 * block that this pushes out is examined for writes before it goes back to malloc.
 * CheckFreedMemory examines the whole ring at once. One lock guards the ring and the counters.
 */
#include "trials/Heap.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "runtime/Handles.h"

namespace {

constexpr int kFreedByte = 0xDD;
constexpr int kFreshByte = 0xCD;
constexpr std::size_t kInUse = 0x600DB10C;
constexpr std::size_t kQuarantineLength = 1 << 14;

// Two words, so that what follows is aligned as malloc aligns.
struct Header {
    std::size_t size;
    std::size_t mark;
};

SRWLOCK lock = SRWLOCK_INIT;
std::size_t liveAllocations = 0;
std::size_t largestAllocation = 0;
Header* quarantine[kQuarantineLength];
std::size_t frees = 0;

void Require(bool holds, const char* complaint) {
    if (holds) return;
    std::puts(complaint);
    std::abort();
}

void RequireUntouched(const Header* block) {
    // A block of size 0 has no byte to compare, and its size - 1 would wrap round.
    if (!block || block->size == 0) return;
    const auto* bytes = reinterpret_cast<const unsigned char*>(block + 1);
    Require(bytes[0] == kFreedByte && std::memcmp(bytes, bytes + 1, block->size - 1) == 0,
            "Freed memory has been written to");
}

// Gives the block that has waited longest.
Header* Quarantine(Header* block) {
    const veyra::ExclusiveLock locked(lock);
    --liveAllocations;
    // With 16384 slots, the 16385th free takes the slot of the first and gives back its block.
    // Until then the slots give null.
    return std::exchange(quarantine[frees++ % kQuarantineLength], block);
}

}  // namespace

void* operator new(std::size_t size) {
    auto* block = static_cast<Header*>(size < SIZE_MAX / 2 ? std::malloc(sizeof(Header) + size) : nullptr);
    const veyra::ExclusiveLock locked(lock);
    // Noted before the throw, so that a refused request counts too.
    if (size > largestAllocation) largestAllocation = size;
    if (!block) throw std::bad_alloc();
    ++liveAllocations;
    *block = {size, kInUse};
    return std::memset(block + 1, kFreshByte, size);
}

void operator delete(void* memory) noexcept {
    if (!memory) return;
    Header* block = static_cast<Header*>(memory) - 1;
    Require(std::exchange(block->mark, 0) == kInUse, "Freed memory is freed again");
    std::memset(memory, kFreedByte, block->size);
    Header* oldest = Quarantine(block);
    RequireUntouched(oldest);
    std::free(oldest);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}

namespace veyra {

void CheckFreedMemory() {
    const ExclusiveLock locked(lock);
    for (const Header* block : quarantine) RequireUntouched(block);
}

std::size_t LiveAllocations() {
    const ExclusiveLock locked(lock);
    return liveAllocations;
}

std::size_t TakeLargestAllocation() {
    const ExclusiveLock locked(lock);
    return std::exchange(largestAllocation, 0);
}

}  // namespace veyra
