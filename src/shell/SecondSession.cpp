/*
 * Decides at start-up whether a second session may begin beside a running one, and makes it
 * read-only before the start goes on.
 */
#include "shell/SecondSession.h"

#include "console/CommandLine.h"
#include "farm/OpenFarms.h"

namespace verdane {

bool SecondSessionAsks(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return true;
    if (arguments.size() > 1) return false;
    const std::string& only = arguments.front();
    return only.empty() || !IsConsoleSwitch(only);
}

bool CheckSecondSession(bool anotherRuns, const std::vector<std::string>& arguments,
                        const std::function<bool(const std::string& question)>& ask) {
    if (!anotherRuns || !SecondSessionAsks(arguments)) return true;
    if (!ask(SecondSessionQuestion)) return false;
    // Reached only after OK; a start that asks nothing keeps the session mode it had.
    SetReadOnlySession(true);
    return true;
}

}  // namespace verdane
