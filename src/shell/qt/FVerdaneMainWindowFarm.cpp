#include "shell/qt/FVerdaneMainWindowFarm.h"

#include "farm/Farm.h"
#include "shell/FVerdaneMain.h"
#include "shell/qt/FormRegistry.h"
#include "shell/qt/PanelRegistry.h"
#include "shell/qt/QtMainCommandDialogs.h"

#include <memory>

namespace verdane {

void InstallFarmCommandDialogs(TfrmVerdaneDMain& form, QWidget& parent) {
    form.SetCommandDialogs(std::make_unique<QtMainCommandDialogs>(&parent));
    form.SetOnCloseViewsFor([](const TFarm& farm) {
        FormRegistry().CloseFormsFor(&farm);
        PanelRegistry().ClosePanelsFor(&farm);
    });
}

}  // namespace verdane
