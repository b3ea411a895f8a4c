#pragma once

// The entry of the window module: the window program for a command line that names no console
// action, as RunWindowProgram. Its exceptions reach the caller.
#include <string>
#include <vector>

namespace verdane {
class TConsoleParams;
}

extern "C" int VerdaneRunWindowProgram(char* programPath, const std::vector<std::string>& arguments,
                                       const verdane::TConsoleParams& params);
