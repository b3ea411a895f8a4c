/*
 * Walks one plan through a template: load and fill the project, show it in the grid, then save it
 * and close.
 */
#include "overseer/FrmOverseerExport.h"

#include "overseer/FrameOverseerGrid.h"
#include "overseer/OverseerFile.h"

namespace verdane {

TfrmOverseerExport::TfrmOverseerExport()
    : FOverseer(std::make_unique<TOverseerFile>()), FGrid(std::make_unique<TFrameOverseerGrid>()) {
    // The grid only gets a plain pointer; FOverseer is declared before FGrid, so the grid is
    // destroyed first, while the project still exists.
    FGrid->SetOverseerFile(FOverseer.get());
}

TfrmOverseerExport::~TfrmOverseerExport() = default;

void TfrmOverseerExport::btnLoadClick() {
    const std::string fileName = OpenDialog1 ? OpenDialog1() : std::string();
    if (fileName.empty()) return;
    FOverseer->LoadFromFile(fileName);
    if (FPlan) FOverseer->UpdateFromVerdane(*FPlan);
    FGrid->Prepare();
    btnLoad.Enabled = false;
    btnSave.Enabled = true;
}

void TfrmOverseerExport::btnSaveClick() {
    btnSave.Enabled = false;
    const std::string fileName = SaveDialog1 ? SaveDialog1() : std::string();
    if (!fileName.empty()) {
        FOverseer->SaveToFile(fileName);
        if (OnClose) OnClose();
    }
    btnSave.Enabled = true;
}

}  // namespace verdane
