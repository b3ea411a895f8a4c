#include "Common/CurrencyExchange.h"
#include "Common/FarmFileForm.h"
#include "Common/PersistList.h"
#include "Common/ProductInfo.h"
#include "Common/ProgramSwitches.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "cloud/CloudBanner.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "cloud/CloudHelp.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "farm/OpenFarms.h"
#include "farm/Warnings.h"
#include "platform/folders/KnownFolders.h"
#include "platform/notify/Notify.h"
#include "platform/notify/WaitCursor.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/Strings.h"
#include "shell/FVerdaneMain.h"
#include "shell/FrameMenuPanel.h"
#include "shell/FrameTreeView.h"
#include "shell/MainDialogs.h"
#include "shell/SplashCloud.h"
#include "shell/UFiler.h"
#include "stock/StockClassSchemeList.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

namespace verdane {

namespace {

// The user's stored cloud credentials: the numeric user identifier in the settings, the access
// token in the secret store ("NONE" when none could be obtained). With no token stored the run
// is in training mode unless the stored switch says otherwise.
constexpr const char* StartCloudUserKey = "CloudUserID";
constexpr const char* StartCloudTokenSecret = "CloudToken";
constexpr const char* StartNoCloudToken = "NONE";

// A docked panel of the design as the settings store reads and writes its width.
class StartPanelLayout : public PersistedPanel {
public:
    explicit StartPanelLayout(TControl& control) : m_control(control) {}
    PanelAlign align() const override { return m_control.Align(); }
    int width() const override { return m_control.Width(); }
    int height() const override { return m_control.Height(); }
    void setWidth(int width) override { m_control.SetWidth(width); }
    void setHeight(int height) override { m_control.SetHeight(height); }

private:
    TControl& m_control;
};

std::string startLowerExtension(const std::string& fileName) {
    return LowerCase(std::filesystem::path(fileName).extension().string());
}

// Whether the file lies under the system's temporary folder, where mail programs and browsers
// put the files they open.
bool startUnderTemporaryFolder(const std::string& fileName) {
    std::error_code error;
    const std::filesystem::path file = std::filesystem::weakly_canonical(fileName, error);
    if (error) return false;
    const std::filesystem::path temp =
        std::filesystem::weakly_canonical(KnownFolderPath(KnownFolder::Temp), error);
    if (error) return false;
    const auto [tempEnd, fileAt] =
        std::mismatch(temp.begin(), temp.end(), file.begin(), file.end());
    return tempEnd == temp.end() && fileAt != file.end();
}

}  // namespace

void TfrmVerdaneDMain::FormShow() {
    // 1.
    MainMenu1.Item("mnuScenarios").Visible = true;
    MainMenu1.Item("mnuLocal").Visible = true;
    // 2. The palette and the colours.
    VerdanePalette().Initialise();
    ApplyColours();
    // 3.
    pnlRight.SetVisible(false);
    // The pages are laid out for the text size 8 and "Smaller" and "Larger" stay disabled, so a
    // size kept from another session (or left by a print that did not end) goes back to 8.
    if (VerdanePersist().ScreenText() != DesignScreenText)
        VerdanePersist().SetScreenText(DesignScreenText);
    // 4. The file version in effect for reading is already the current one outside a read.
    SetDisplayCurrency(TCurrency::cNZD);
    // 5. The layouts.
    m_host->LoadWindowLayout("Main");
    persistPanels(false);
    // 7. The stock-class schemes, once per process.
    TStockClassSchemeList& schemes = StockClassSchemes();
    if (schemes.Count() <= 1) {
        for (const std::string& warning : schemes.LoadAll()) WarningHandler::Warn(warning);
        schemes.SetCurrentByName(VerdanePersist().GetAsString("StockClassScheme"));
    }
    // 8.
    if (VerdanePersist().GetAsBool("AusModel"))
        NotifyHandler::Message("NB: Brackel is using the experimental Australian sheep model.");
    // 9. 10.
    pnlPlot.SetVisible(false);
    BuildMobMenu();
    // 11. Training mode for the run, set before the cache folder is first asked for; outside
    // it, no token for the user shows the start-up error form, which puts the session offline.
    const std::string token = VerdanePersist().GetAsString2(StartCloudTokenSecret);
    const bool isTraining = TrainingModeFor(!token.empty());
    SetTrainingMode(isTraining);
    TCloudConnect& connect = FarmData()->Cloud().Connect();
    connect.SetTraining(isTraining);
    if (!isTraining && (token.empty() || token == StartNoCloudToken)) {
        connect.SetUserID(VerdanePersist().GetAsInt(StartCloudUserKey));
        connect.DisplayStartupErrorMessage();
        RefreshControls();
    }
    // 12. The start-up timer.
    FTimerEnabled = true;
    m_host->StartTimer(StartTimerInterval);
    // 13.
    if (m_argumentCount != 3) RefreshControls();
}

void TfrmVerdaneDMain::ApplyColours() {
    TVerdanePalette& palette = VerdanePalette();
    pnlRight1.SetColor(palette.Background.Face());
    pnlToolBar11.SetColor(palette.ButtonPanel.Face());
    const TColor button = palette.Button.Face();
    for (TPanelButton* tool :
         {&btnUndo1, &btnOpen1, &btnSave1, &btnClose1, &btnCloseAll, &btnHelp1})
        tool->SetColor(button);
    for (TCustomPanel* panel : {&pnlStatusBox, &pnlUnstableMob, &pnlAlignYears, &pnlTermLabel,
                                &pnlTermLabel1, &pnlTermLabel2, &pnlCalendarBox})
        panel->SetColor(button);
    FStatusBox.Farm().SetColor(button);
    FStatusBox.TheUnit().SetColor(button);
    if (TFarmData* root = FarmData()) root->RebuildIcons();
    FMenu->RefreshColor();
    m_host->ColoursChanged();
}

void TfrmVerdaneDMain::ShowSplashScreen(bool CloudSync) {
    m_host->ShowSplash(GetDisplayVersion(), CloudSync);
    pnlOffline.SetVisible(FarmData()->Cloud().Offline());
}

void TfrmVerdaneDMain::FormShowTimer() {
    // 1. Once only.
    FTimerEnabled = false;
    m_host->StopTimer();
    const WaitCursor busy;
    // 2. The file of the command line; a failure ends the start-up here.
    if (FParams.Output() == TCSOutput::csOpenFile) {
        // Group files open as the open dialog opens them, so that a file manager can hand over
        // any file the program saves.
        const std::string fileName = FParams.InFile().Name();
        const std::string extension = startLowerExtension(fileName);
        if (extension == ".bkg" || extension == ".bkdg" || extension == ".vdndi")
            openCommandLineGroup(fileName, true);
        else if (extension == ".vdndg")
            openCommandLineGroup(fileName, false);
        else
            openCommandLineFile(fileName);
    }
    // 3.
    pnlPlot.SetVisible(true);
    // 4. The credentials and the environment, before the cache folder is first asked for.
    TCloudData& cloud = FarmData()->Cloud();
    TCloudConnect& connect = cloud.Connect();
    // In training mode nothing is sent to the service, so the token is not even read.
    connect.Token =
        connect.Training() ? std::string() : VerdanePersist().GetAsString2(StartCloudTokenSecret);
    connect.SetUserID(VerdanePersist().GetAsInt(StartCloudUserKey));
    connect.SetTargetDB(VerdanePersist().GetAsInt("TargetDB"));
    // 5. The updates dialog in its start-up form shows itself only for an update announced
    // online, and the start-up ends when the program does.
    if (const auto& updates = MainDialogs().Updates; updates && updates(true, nullptr)) return;
    // 6. A manifest that cannot be read leaves the mirror empty; the start-up goes on.
    try {
        cloud.LoadFromManifest();
    } catch (const Error& e) {
        WarningHandler::Warn(e.what());
    }
    // 7.
    if (connect.TargetDB() == 1 || connect.TargetDB() == 2) {
        m_openImageIndex = connect.TargetDB() == 1 ? 24 : 23;
        MainMenu1.Item("itmOpen").ImageIndex = m_openImageIndex;
    }
    // 8. 9.
    MainMenu1.Item("mnuScenarios").Visible = true;
    notifyMenus();
    ShowSplashScreen(true);
    // 10. The first open, when the command line named no file.
    if (FParams.Output() == TCSOutput::csNone) {
        TPersistList& recent = VerdanePersist().Recent();
        if (m_host->ShiftDown() && recent.Any()) {
            const int newest = recent.Count() - 1;
            FFiler->Reopen1(newest, recent.GetItem(newest));
            LoadTreeView();
            RefreshControls();
        } else {
            FileOpen({});
        }
    }
}

void splashCloudWork(TCloudData& cloud) {
    cloud.Synchronise(false, false, false);
    cloud.Help().Main().UpdateIfNeeded();
    cloud.Help().Cloud().UpdateIfNeeded();
    cloud.UpdateUserCompany();
    cloud.Banner().UpdateIfNeeded();
}

void TfrmVerdaneDMain::openCommandLineFile(const std::string& fileName) {
    TFarmData& root = *FarmData();
    TFarm& farm = *root.AddFarm();
    std::string folder = VerdanePersist().GetAsString("FileDir");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!folder.empty() && folder.back() != '/') folder += '/';
    try {
        farm.LoadFromFile(fileName);
    } catch (const FileError& e) {
        root.CloseCurrent();
        throw FileError(FarmOpenFailureText(fileName, e));
    } catch (...) {
        root.CloseCurrent();
        throw;
    }
    // After the load: the file's own remembered name would replace one set before it.
    farm.SetLastUsedFileName(
        startUnderTemporaryFolder(fileName) ? folder + FileNameWithoutFolders(fileName) : fileName);
    farm.SetReadOnly(true);
    SplitPlans(root, true);
    root.ResolveAllTransfers();
}

void TfrmVerdaneDMain::persistPanels(bool save) {
    const std::pair<TControl*, const char*> panels[] = {
        {&pnlLeft, "Main"}, {&pnlRight1, "MainRight"}, {&pnlMenu, "MainMenu"}};
    for (const auto& [control, name] : panels) {
        StartPanelLayout layout(*control);
        if (save)
            VerdanePersist().SavePanel(layout, name);
        else
            VerdanePersist().LoadPanel(layout, name);
    }
}

void TfrmVerdaneDMain::openCommandLineGroup(const std::string& fileName, bool isIndex) {
    if (isIndex)
        FFiler->OpenGroupIndex(fileName);
    else
        FFiler->openGroupFile(fileName);
    FTree->Sel().SetSelUnit(-1);
    FTree->Sel().SetSelObject(FarmData());
}

}  // namespace verdane
