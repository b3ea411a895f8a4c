#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace verdane {

// The text field's plain rules; TStringPanel applies them to its edit box.

// The edit box's character case.
enum class TEditCharCase : std::uint8_t { ecNormal, ecUpperCase, ecLowerCase };

// Capitalises the first character and every character after one that is not an ASCII letter or
// digit; only "a" to "z" change.
std::string AutoCapitalize(std::string_view text);

}  // namespace verdane
