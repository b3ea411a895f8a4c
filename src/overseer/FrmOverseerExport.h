#pragma once

#include <functional>
#include <memory>
#include <string>

namespace verdane {

class TFrameOverseerGrid;
class TOverseerFile;
class TPlan;

// A button of the export dialog as its state.
struct TOverseerExportButton {
    std::string Caption;
    bool Enabled = true;
};

// The export of one plan: a template chosen, read and filled from the plan, shown in the export
// grid for changes, then saved under a new name. The state of the dialog; its Qt half shows the
// file dialogs and closes. Owns the project and the grid; the plan is not owned.
class TfrmOverseerExport {
public:
    static constexpr const char* Caption = "Export to Overseer";
    // The open and save dialogs' filter and default extension.
    static constexpr const char* Filter = "Overseer Files|*.ovp";
    static constexpr const char* DefaultExt = "ovp";

    TfrmOverseerExport();
    ~TfrmOverseerExport();
    TfrmOverseerExport(const TfrmOverseerExport&) = delete;
    TfrmOverseerExport& operator=(const TfrmOverseerExport&) = delete;

    TOverseerFile& Overseer() const { return *FOverseer; }
    TFrameOverseerGrid& Grid() const { return *FGrid; }
    TPlan* Plan() const { return FPlan; }
    void SetPlan(TPlan* plan) { FPlan = plan; }

    TOverseerExportButton btnLoad{"Load OVP Template File...", true};
    TOverseerExportButton btnSave{"Save Modified OVP File As...", false};

    // The open and save dialogs: the chosen file, or empty when the user cancelled.
    std::function<std::string()> OpenDialog1;
    std::function<std::string()> SaveDialog1;
    // Closes the dialog after a save.
    std::function<void()> OnClose;

    // Reads the chosen template, fills it from the plan and prepares the grid; a template is
    // loaded once, so Load is then disabled and Save enabled. A cancelled choice changes nothing;
    // a failure is raised with Load still enabled.
    void btnLoadClick();
    // Writes the project to the chosen file and closes; Save is enabled again afterwards, so a
    // cancelled choice can be repeated. A failure is raised with Save left disabled.
    void btnSaveClick();

private:
    std::unique_ptr<TOverseerFile> FOverseer;
    std::unique_ptr<TFrameOverseerGrid> FGrid;
    TPlan* FPlan = nullptr;
};

}  // namespace verdane
