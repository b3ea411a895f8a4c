#pragma once

#include <string>
#include <string_view>

namespace verdane {

// The in-place editor's rewrite of a number as it is typed: a text of at least 4 characters,
// every one a digit or ",", is read as a whole number (commas removed) and written again with
// thousands separators ("1234" gives "1,234"). Any other text comes back unchanged: a sign or a
// decimal point keeps the text as typed, and so do more than 15 digits, which a double would
// not hold exactly.
std::string thousandsReformat(std::string_view text);

}  // namespace verdane
