#pragma once

#include <string>

namespace verdane {

// The settings key of the helpdesk line.
inline constexpr const char* HelpdeskLineKey = "HelpdeskLine";

// The helpdesk's one line, its name and telephone number as the user's organisation writes them
// ("Verdane Helpdesk 0800 000 000, 7:30am-5pm Mon-Fri"): the setting "HelpdeskLine", empty by
// default. Where it is empty no form, footer or message names a helpdesk.
std::string HelpdeskLine();

}  // namespace verdane
