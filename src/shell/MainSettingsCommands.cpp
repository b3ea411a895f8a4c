/*
 * Runs the settings commands: each takes its form from the MainDialogs() table, does nothing when
 * the table has no maker for it, and logs the command before the form shows. Program settings and
 * stock classes use a dialog that lives for one call, while the model-settings form is kept in the
 * object and shown again. Changes that affect results end in TouchAll on the root, followed by a
 * refresh of the window.
 */
#include "shell/MainSettingsCommands.h"

#include "Common/VerdanePersist.h"
#include "farm/ActionLog.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "shell/FrameDisplay.h"
#include "shell/MainCommandSite.h"
#include "shell/MainDialogs.h"
#include "shell/MainHelpCommands.h"
#include "shell/SessionSwitches.h"

namespace verdane {

TMainSettingsCommands::TMainSettingsCommands(MainCommandSite& site) : m_site(site) {}

// Defined here because the header only forward-declares TModelSettingsForm, and unique_ptr needs
// the complete type to delete it.
TMainSettingsCommands::~TMainSettingsCommands() = default;

void TMainSettingsCommands::itmSettingsClick() {
    const auto& make = MainDialogs().Settings;
    if (!make) return;
    TFarmData& root = m_site.Root();
    root.ActionLog().LogToFile("Settings");
    TVerdanePersist& settings = VerdanePersist();
    // This value and Dairy K are kept from before the dialog, so that the comparison after it can
    // tell whether the farms must be touched.
    const bool zevareCache = settings.GetAsBool("ZevareCache");
    const std::int32_t dairyK = DairyK();

    {
        // The inner block destroys the dialog before the window is refreshed.
        std::unique_ptr<TSettingsDialog> dialog = make();
        TFarm* farm = root.Current();
        if (farm) {
            dialog->SetHideMinCover(farm->HideMinCover());
            dialog->SetMaxConc(farm->MaxConc());
        }
        dialog->SetDairyK(dairyK);
        if (dialog->Execute()) {
            if (farm) {
                farm->SetHideMinCover(dialog->HideMinCover());
                farm->SetMaxConc(dialog->MaxConc());
            }
            SetDairyK(dialog->DairyK());
        }
    }

    m_site.RefreshControls();
    m_site.ApplyPalette();
    m_site.SetTreeMultiHighlight(settings.GetAsBool("MultiHighlight"));
    // The farms are touched before the shown view is rebuilt below, so the new view is made after
    // the invalidation.
    if (DairyK() != dairyK || settings.GetAsBool("ZevareCache") != zevareCache) root.TouchAll();
    if (m_site.ShownView()) {
        m_site.FreeShownView();
        m_site.LoadMenuPanel();
    }
}

void TMainSettingsCommands::itmModelSettingsClick() {
    TFarmData& root = m_site.Root();
    if (root.None()) return;
    if (!m_modelSettings) {
        const auto& make = MainDialogs().ModelSettings;
        if (!make) return;
        m_modelSettings = make();
    }
    root.ActionLog().LogToFile("Model Settings");
    // The form is handed the current farm at every showing, because it may have been made while
    // another farm was current.
    m_modelSettings->SetFarm(root.Current());
    m_modelSettings->Show();
}

void TMainSettingsCommands::CloseModelSettings() {
    if (m_modelSettings) m_modelSettings->Close();
}

void TMainSettingsCommands::itmStockClassesClick() {
    const auto& make = MainDialogs().StockClasses;
    if (!make) return;
    TFarmData& root = m_site.Root();
    root.ActionLog().LogToFile("Stock Classes");
    std::unique_ptr<TStockClassesDialog> dialog = make();
    // The handler captures this object, which is sound because the dialog is local and ends with
    // this call.
    dialog->SetHelpHandler([this](const std::string& page, bool alwaysShow) {
        TMainHelpCommands(m_site).ShowHelpPage(page, alwaysShow);
    });
    dialog->ShowModal();
    if (!dialog->AnyChanges()) return;
    root.TouchAll();
    if (TFrameDisplay* view = m_site.ShownView()) view->Refresh();
    m_site.RefreshFormsAndPanels();
}

}  // namespace verdane
