#pragma once

class QWidget;

namespace verdane {

class TfrmVerdaneDMain;

// Gives the form's farm and tools commands their Qt dialogs, modal over the parent (which must
// outlive the form's use of them).
void InstallFarmCommandDialogs(TfrmVerdaneDMain& form, QWidget& parent);

}  // namespace verdane
