// The arithmetic of the control: where a pixel lands depends on how each half is rounded.
#pragma once

#include <algorithm>
#include <cstdint>

namespace veyra {

// No length that enters a layout is larger than this, so that a hundred of them still add up within an int.
inline constexpr int kMaxLength = 1 << 24;

constexpr int ClampLength(std::int64_t pixels) {
    return static_cast<int>(std::clamp<std::int64_t>(pixels, -kMaxLength, kMaxLength));
}

constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// Half of a number, rounded down.
constexpr int FloorHalf(int value) {
    return value >> 1;
}

// Half of a number, rounded to the even neighbour.
constexpr int RoundHalf(int value) {
    const int half = FloorHalf(value);
    return half + (value & half & 1);
}

// The nearest whole number, halves to even. Saturates; not-a-number gives 0.
int Round(double value);

}  // namespace veyra
