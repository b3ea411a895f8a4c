/*
 * Names the months the tests use, from November 2019 to December 2021, as compile-time integers. A
 * later month is always the larger number, so plain comparison puts them in order. Subtraction
 * gives no count of months, as 202101 follows 202012. The list has gaps: April 2020, for one, has
 * no name.
 */
#pragma once

#include <cstdint>

// Month codes (year * 100 + month) the calendar and series tests share.
namespace verdane::test {

inline constexpr std::int32_t kNovember2019 = 201911;
inline constexpr std::int32_t kDecember2019 = 201912;
inline constexpr std::int32_t kJanuary2020 = 202001;
inline constexpr std::int32_t kFebruary2020 = 202002;
inline constexpr std::int32_t kMarch2020 = 202003;
inline constexpr std::int32_t kMay2020 = 202005;
inline constexpr std::int32_t kJune2020 = 202006;
inline constexpr std::int32_t kJuly2020 = 202007;
inline constexpr std::int32_t kAugust2020 = 202008;
inline constexpr std::int32_t kSeptember2020 = 202009;
inline constexpr std::int32_t kDecember2020 = 202012;
inline constexpr std::int32_t kJanuary2021 = 202101;
inline constexpr std::int32_t kFebruary2021 = 202102;
inline constexpr std::int32_t kMay2021 = 202105;
inline constexpr std::int32_t kJune2021 = 202106;
inline constexpr std::int32_t kJuly2021 = 202107;
inline constexpr std::int32_t kSeptember2021 = 202109;
inline constexpr std::int32_t kDecember2021 = 202112;

}  // namespace verdane::test
