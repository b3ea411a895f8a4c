/*
 * Asks the settings on each call; a line of blanks gives empty.
 */
#include "Common/Helpdesk.h"

#include "Common/VerdanePersist.h"
#include "platform/rtl/Strings.h"

namespace verdane {

std::string HelpdeskLine() {
    return std::string(Trim(VerdanePersist().GetAsString(HelpdeskLineKey)));
}

}  // namespace verdane
