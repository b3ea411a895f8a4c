#pragma once

// The main window's view area, backup list, backup timer and writer: the state of its view
// switching, running and shut-down handlers. Included only by the files of those handlers.
#include "farm/ChangeTimer.h"
#include "shell/BackupWriter.h"
#include "shell/FVerdaneMain.h"
#include "shell/MainViewSwitch.h"
#include "shell/MainViewsHost.h"
#include "shell/URecovery.h"

#include <memory>

namespace verdane {

struct TfrmVerdaneDMain::ViewsPart {
    TMainViewsHost nullHost;
    TMainViewsHost* host = &nullHost;
    std::unique_ptr<ViewSwitchHost> switchHost;
    std::unique_ptr<MainViewSwitch> views;
    std::unique_ptr<TRecovery> recovery;
    std::unique_ptr<ChangeTimer> backupTimer;
    std::unique_ptr<BackupWriter> backups;
};

}  // namespace verdane
