// The one program: a command line that names a console action runs the console, with no Qt
// object at all, so that it needs no display; any other starts the window program, whose module
// is loaded only then.
#include "Common/ProductInfo.h"
#include "Common/URLProtocol.h"
#include "WindowModule.h"
#include "console/CommandLine.h"
#include "console/ConsoleRunner.h"
#include "console/HelpText.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/Random.h"
#include "shell/ShellSwitches.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

namespace {

// An allocation that fails where no handler of main can catch it (while the program's static
// objects are made, before main runs, or in a destructor) ends the process with the console's
// out-of-memory line and status 1, as one inside main does, instead of the run-time's abort.
[[noreturn]] void terminateOnUncaught() {
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::bad_alloc&) {
            std::fputs(verdane::ConsoleOutOfMemoryLine, stderr);
            std::fputs("\n", stderr);
            std::_Exit(1);
        } catch (...) {
        }
    }
    std::abort();
}

// Installed before any other static object of the program is made.
struct TerminateHandlerInstaller {
    TerminateHandlerInstaller() { std::set_terminate(terminateOnUncaught); }
};
__attribute__((init_priority(101))) const TerminateHandlerInstaller terminateHandlerInstaller;

// Runs the console action and ends the process with its status once what it wrote is flushed.
// The farm, its results and the program's other objects are not taken apart first: the action's
// output is in place by then, and freeing a run's objects one by one costs a few percent of a
// small farm's whole process for nothing.
[[noreturn]] void runConsole(const verdane::TConsoleParams& params) {
    const verdane::FarmDataScope process;
    verdane::TVerdaneConsole console(process.root());
    const int status = console.Execute(params, std::cout, std::cerr);
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Without any of these Qt finds no platform and aborts the process.
bool displayAvailable() {
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM");
}

using WindowEntry = decltype(&VerdaneRunWindowProgram);

// The window module (beside the program in a build tree), with every symbol bound now, so that a
// module that does not fit the program fails here with the loader's reason rather than later
// inside the window.
WindowEntry loadWindowModule() {
    const std::string module = verdane::GetModuleDir() + VERDANE_WINDOW_MODULE;
    void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = handle ? ::dlsym(handle, "VerdaneRunWindowProgram") : nullptr;
    if (!entry) {
        const char* reason = ::dlerror();
        throw verdane::Error(std::string("Verdane Dairy cannot load its window: ") +
                             (reason ? reason : module));
    }
    return reinterpret_cast<WindowEntry>(entry);
}

}  // namespace

#if !defined(VERDANE_INSTALLED_MODULE_FOLDER) || !defined(VERDANE_INSTALLED_DATA_FOLDER)
#error "The build gives the installed folders relative to the program's (cmake/Packaging.cmake)."
#endif

int main(int argc, char** argv) {
    const verdane::InstalledFolders installed(VERDANE_INSTALLED_MODULE_FOLDER,
                                              VERDANE_INSTALLED_DATA_FOLDER);
    try {
        verdane::SeedProgramRandom();
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        verdane::TConsoleParams params;
        params.Fill(arguments, verdane::LinkScheme);
        if (params.ConsoleAction()) runConsole(params);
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
        const WindowEntry runWindowProgram = loadWindowModule();
        if (!displayAvailable()) {
            std::fprintf(stderr,
                         "Verdane Dairy needs a display for its window; use console "
                         "switches to run without one.\n");
            return 1;
        }
        return runWindowProgram(argv[0], arguments, params);
    } catch (const std::bad_alloc&) {
        // Before the console's own handler: making the root of open farms, reading the switches.
        std::fprintf(stderr, "%s\n", verdane::ConsoleOutOfMemoryLine);
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
