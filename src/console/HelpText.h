#pragma once

#include <string>
#include <vector>

namespace verdane {

// The program's name as typed on a command line.
inline constexpr const char* ConsoleProgramName = "VerdaneDairy";

// The lines of the console help page, without line breaks, in order. The wording, spelling
// slips included, is the page users know and scripts may compare against; keep it unchanged.
std::vector<std::string> HelpTextLines();

}  // namespace verdane
