// The one program: a command line that names a console action runs the console, with no Qt
// object at all, so that it needs no display; any other starts the window program.
#include "Common/URLProtocol.h"
#include "console/CommandLine.h"
#include "console/ConsoleRunner.h"
#include "console/HelpText.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "platform/rtl/Random.h"
#include "shell/ShellSwitches.h"
#include "shell/qt/WindowProgram.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

int runConsole(const verdane::TConsoleParams& params) {
    const verdane::FarmDataScope process;
    verdane::TVerdaneConsole console(process.root());
    return console.Execute(params, std::cout, std::cerr);
}

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Without any of these Qt finds no platform and aborts the process.
bool displayAvailable() {
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
    try {
        verdane::SeedProgramRandom();
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        verdane::TConsoleParams params;
        params.Fill(arguments, verdane::LinkScheme);
        if (params.ConsoleAction()) return runConsole(params);
        // Three arguments mark an automatic test, for which the window is never shown: with no
        // console action there is nothing to do, and waiting for nothing would never end.
        if (arguments.size() == 3) {
            verdane::SetAutoTest(true);
            std::fprintf(stderr,
                         "Usage: %s sourcefile [outfile] switches... (three arguments name no "
                         "console action; %s -? lists the switches)\n",
                         verdane::ConsoleProgramName, verdane::ConsoleProgramName);
            return 1;
        }
        if (!displayAvailable()) {
            std::fprintf(stderr, "Verdane Dairy needs a display for its window; use console "
                                 "switches to run without one.\n");
            return 1;
        }
        return verdane::RunWindowProgram(argv[0], arguments, params);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
