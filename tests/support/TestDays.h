#pragma once

#include "platform/rtl/DateTime.h"

#include <cstdint>

namespace verdane::test {

// The model's whole day number of a calendar date.
inline std::int32_t day(int year, int month, int dayOfMonth) {
    return static_cast<std::int32_t>(EncodeDate(year, month, dayOfMonth));
}

}  // namespace verdane::test
