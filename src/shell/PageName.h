#pragma once

#include <string>

namespace verdane {

// The page name of a page-menu caption: cut before the first " (" (the count some captions
// carry), then every "/" and ":" deleted. Case, other punctuation and leading or trailing spaces
// stay, so "Cover", "Cover " and "Cover   " remain three pages. The page menu, the remembered
// pages and the page registry compare names made by this one function.
std::string SanitisePageName(const std::string& caption);

// The letters A to Z made a to z; every other byte is kept.
std::string LowerCasePageName(std::string name);

}  // namespace verdane
