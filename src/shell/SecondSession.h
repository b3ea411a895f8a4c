#pragma once

#include <functional>
#include <string>
#include <vector>

namespace verdane {

// The question put when the window program starts while another of the same user runs.
inline constexpr const char* SecondSessionQuestion =
    "Verdane Dairy is already running on this machine.\rYou can start another session, but will "
    "not be able to edit or save files. \rContinue?";

// Whether a start with these arguments asks: with none, or exactly one (empty too) that is no
// switch. A switch starts with "-" or "/" as the console reads it, so that "/farms/a.vdnd" is a
// file name. Console runs may always run beside an open window.
bool SecondSessionAsks(const std::vector<std::string>& arguments);

// The start-up's single-instance step: true to go on. When another session runs and the
// arguments ask, OK makes this a read-only second session; any other answer ends the start.
bool CheckSecondSession(bool anotherRuns, const std::vector<std::string>& arguments,
                        const std::function<bool(const std::string& question)>& ask);

}  // namespace verdane
