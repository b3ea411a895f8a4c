#include "pasture/PastureSettings.h"

namespace verdane {

PastureSettings& pastureSettings() {
    static PastureSettings settings;
    return settings;
}

void resetPastureSettings() {
    pastureSettings() = PastureSettings();
}

}  // namespace verdane
