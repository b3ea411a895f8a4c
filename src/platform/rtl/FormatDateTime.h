#pragma once

#include <string>
#include <string_view>

namespace verdane {

struct FormatSettings;

// The run-time library's FormatDateTime: d dd ddd dddd, m mm mmm mmmm (minutes after h),
// yy yyyy, h hh, n nn, s ss, z zzz, am/pm and a/p, "/" and ":" separators, quoted literals.
std::string FormatDateTime(std::string_view pattern, double dateTime);
std::string FormatDateTime(std::string_view pattern, double dateTime,
                           const FormatSettings& settings);

}  // namespace verdane
