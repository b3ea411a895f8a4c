/*
 * Holds the process's runners in a function-local static, built on first use. A scope moves the
 * current set aside and back, so nested scopes must end in reverse order.
 */
#include "screens/17-dialogs/LandDialogRunners.h"

#include <utility>

namespace verdane {

namespace {

TLandDialogRunners& landDialogRunners() {
    static TLandDialogRunners runners;
    return runners;
}

}  // namespace

TLandDialogRunners& LandDialogRunners() {
    return landDialogRunners();
}

LandDialogRunnersScope::LandDialogRunnersScope(TLandDialogRunners runners)
    : m_previous(std::move(landDialogRunners())) {
    landDialogRunners() = std::move(runners);
}

LandDialogRunnersScope::~LandDialogRunnersScope() {
    landDialogRunners() = std::move(m_previous);
}

}  // namespace verdane
