#pragma once

// Only for the main window's own command files (FVerdaneMainEdit.cpp, FVerdaneMainHelp.cpp).
#include "shell/FVerdaneMain.h"
#include "shell/MainCommandSite.h"
#include "shell/MainDisplayCommands.h"
#include "shell/MainEditCommands.h"
#include "shell/MainHelpCommands.h"
#include "shell/MainModifyCommands.h"
#include "shell/MainSettingsCommands.h"
#include "shell/MainSupportCommands.h"

#include <memory>

namespace verdane {

// The main window as the site of its edit, display, settings, modify, help and support
// commands, and the owner of those command objects and of the help pane. Made by the window's
// constructor and freed with it; every call reaches the window's own state or its half.
struct TfrmVerdaneDMain::CommandSite final : MainCommandSite {
    explicit CommandSite(TfrmVerdaneDMain& owner);

    TFarmData& Root() override;
    TFrameDisplay* ShownView() override;
    TSelection& Selection() override;
    TPlan* CurrentPlan() override;
    void FarmDataChanged() override;
    void RefreshControls() override;
    void RefreshStatusPanels() override;
    void LoadMenuPanel() override;
    void RefreshFormsAndPanels() override;
    void FreeShownView() override;
    void ApplyPalette() override;
    void SetTreeMultiHighlight(bool on) override;
    void ProcessMessages() override;
    THelpPane* HelpPane() override { return helpPane.get(); }
    void SetHelpSplitterVisible(bool on) override;
    void SetHelpButtonDown(bool down) override;
    void OpenURL(const std::string& address) override;
    void OpenDocument(const std::string& path) override;
    void ShowAboutBox() override;
    void ShowPrintPreview() override;
    TBrackelFiler* Filer() override { return &form.Filer(); }

    TfrmVerdaneDMain& form;
    std::unique_ptr<THelpPane> helpPane;
    TMainEditCommands edit{*this};
    TMainDisplayCommands display{*this};
    TMainSettingsCommands settings{*this};
    TMainModifyCommands modify{*this};
    TMainHelpCommands help{*this};
    TMainSupportCommands support{*this};
};

}  // namespace verdane
