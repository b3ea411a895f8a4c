#pragma once

namespace verdane {

// Half-months of a year, numbered 1 to 24 (CalHm): half h lies in month (h + 1) div 2, from day 1
// when h is odd and from day 16 when it is even. Older files keep rations, sales, purchases,
// covers, gains and flags per half-month.
inline constexpr int HalfMonthCount = 24;

}  // namespace verdane
