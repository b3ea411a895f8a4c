#pragma once

#include <string>
#include <string_view>

namespace verdane {

// Text helpers as the run-time library has them. Case changes touch the ASCII letters only, so
// a Windows-1252 or UTF-8 byte above 127 stays as it is, whatever the locale.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
// Whether two texts are equal but for the case of their ASCII letters.
bool SameText(std::string_view a, std::string_view b);

// Blanks and control characters (every byte up to ' ') off both ends.
std::string_view Trim(std::string_view text);
// The given characters off both ends.
std::string_view TrimOf(std::string_view text, std::string_view blanks);

// Every occurrence of `from`, left to right, replaced by `to`; the replacements are not searched
// again. An empty `from` leaves the text as it is.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace verdane
