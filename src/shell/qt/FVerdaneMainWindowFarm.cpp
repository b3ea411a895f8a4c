/*
 * Makes the command dialogs on the given parent widget and hands their ownership to the form.
 */
#include "shell/qt/FVerdaneMainWindowFarm.h"

#include "shell/FVerdaneMain.h"
#include "shell/qt/QtMainCommandDialogs.h"

#include <memory>

namespace verdane {

void InstallFarmCommandDialogs(TfrmVerdaneDMain& form, QWidget& parent) {
    form.SetCommandDialogs(std::make_unique<QtMainCommandDialogs>(&parent));
}

}  // namespace verdane
