// The window half of the program, a module beside it that the program loads only for a command
// line naming no console action, so that a console run maps no Qt library. Every class below the
// window libraries (the farm tree, the models, the screens' plain halves) is the program's own:
// the module takes them from the program, which exports its symbols, and holds none of them.
#include "WindowModule.h"

#include "shell/qt/WindowProgram.h"

extern "C" int VerdaneRunWindowProgram(char* programPath, const std::vector<std::string>& arguments,
                                       const verdane::TConsoleParams& params) {
    return verdane::RunWindowProgram(programPath, arguments, params);
}
