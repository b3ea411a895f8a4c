#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace verdane {

// Comma text: the run-time library's one-string form of a string list.
//
// Reading splits at commas and at runs of blanks (any character up to ' ') outside double quotes;
// a double-quoted item may hold commas and blanks, "" inside it stands for one quote, and an
// unclosed quote runs to the end. A comma directly followed by another comma, or ending the text,
// gives an empty item; blanks at either end are ignored.
std::vector<std::string> SplitCommaText(std::string_view text);

// The same reading with blanks as the only delimiter: runs of blanks and control characters
// separate the items, a double-quoted item may hold blanks (its quotes removed, "" for one
// quote), and commas are ordinary characters ("Maize,bought" is one item). Never gives an
// empty item unless it is quoted.
std::vector<std::string> SplitBlankText(std::string_view text);

// Writing joins with commas and double-quotes every item holding a blank or control character,
// a comma or a double quote, doubling its inner quotes. A list of one empty item is written
// as "" so that it reads back as one item.
std::string JoinCommaText(const std::vector<std::string>& items);

}  // namespace verdane
