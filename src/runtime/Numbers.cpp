#include "runtime/Numbers.h"

#include <cmath>

namespace veyra {

// Spelled out, since the floating-point rounding mode belongs to the host.
int Round(double value) {
    if (std::isnan(value)) return 0;
    value = std::clamp<double>(value, INT32_MIN, INT32_MAX);
    const double below = std::floor(value);
    const double fraction = value - below;
    const int whole = static_cast<int>(below);
    return fraction > 0.5 || (fraction == 0.5 && whole % 2 != 0) ? whole + 1 : whole;
}

}  // namespace veyra
