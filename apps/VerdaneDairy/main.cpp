// Runs the console action of the command line. Until the window program exists, a command line
// without a console action (none at all, too) is answered with a message.
#include "console/CommandLine.h"
#include "console/ConsoleRunner.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

int runConsole(const std::vector<std::string>& arguments) {
    verdane::TConsoleParams params;
    params.Fill(arguments);
    if (!params.ConsoleAction()) {
        std::fprintf(stderr, "This build has no window program to open a farm in.\n");
        return 2;
    }
    const verdane::FarmDataScope process;
    verdane::TVerdaneConsole console(process.root());
    return console.Execute(params, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        return runConsole(arguments);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
