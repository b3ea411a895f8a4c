#include "platform/rtl/Rounding.h"

#include "platform/rtl/Error.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace verdane {

namespace {

// The run time raises on a value that has no 64-bit integer: NaN, infinities and anything beyond
// the range. Converting such a double with static_cast would be undefined behaviour.
std::int64_t toInt64(double whole) {
    // 2^63 is exactly representable; every double below it in magnitude converts without loss.
    constexpr double limit = 9223372036854775808.0;
    if (!(whole >= -limit && whole < limit)) throw Error("Invalid floating point operation");
    return static_cast<std::int64_t>(whole);
}

}  // namespace

std::int64_t Round(double value) {
    // nearbyint honours the current rounding mode, which this program never changes from
    // round-to-nearest-even.
    return toInt64(std::nearbyint(value));
}

std::int64_t Trunc(double value) {
    return toInt64(std::trunc(value));
}

std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
    if (c == 0) return -1;
    const std::int64_t product = std::int64_t{a} * b;
    std::int64_t quotient = product / c;
    const std::int64_t remainder = product % c;
    // |remainder| < |c| <= 2^31, so doubling it cannot overflow.
    if (2 * std::llabs(remainder) >= std::llabs(std::int64_t{c}))
        quotient += ((product < 0) != (c < 0)) ? -1 : 1;
    if (quotient < std::numeric_limits<std::int32_t>::min() ||
        quotient > std::numeric_limits<std::int32_t>::max())
        return -1;
    return static_cast<std::int32_t>(quotient);
}

}  // namespace verdane
