/*
 * Builds the main window's state and connects its commands. The constructor lays out the design
 * and menu data, creates the tree, page menu and filer, hooks the farm root's events, and ends
 * with bindCommands, which ties menu entries and buttons to handlers. A click then runs a lambda
 * that calls the form or the tree. Menu changes are reported through m_host, which is never null.
 * The destructor withdraws the form as page navigator before it frees anything.
 */
#include "shell/FVerdaneMain.h"

#include "Common/ProductInfo.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameMenuPanel.h"
#include "shell/FrameTreeView.h"
#include "shell/ShellSwitches.h"
#include "shell/UFiler.h"

namespace verdane {

namespace {

// The species tag of the Object menu's "Enterprise": the program's dairy enterprise.
constexpr int MainMenuEnterpriseSpecies = 3;

}  // namespace

TfrmVerdaneDMain::TfrmVerdaneDMain(const std::vector<std::string>& arguments,
                                   const TConsoleParams& params, TFilerDialogs& dialogs)
    : m_nullHost(std::make_unique<TMainFormHost>()), FParams(params) {
    // Set before the remaining steps, so a call to the host has a target even while no window half
    // is attached.
    m_host = m_nullHost.get();
    // 1. The design.
    buildDesign();
    // Must precede step 14 and bindCommands, which look entries up by name. Assigning the menu
    // anew later would drop the states and handlers they set.
    MainMenu1 = BuildMainMenu();

    // 3. The farm tree.
    FTree = std::make_unique<TFrameTreeView>();
    FTree->SetMultiHighlight(VerdanePersist().GetAsBool("MultiHighlight"));
    FTree->Sel().SetOnChange([this](TSelection&) { SelectionChanged(); });
    RegisterMainPageNavigator(this);
    FTree->SetOnSave([this](TFrameTreeView&) { FileSave(); });

    // 4. The page menu.
    FMenu = std::make_unique<TFrameMenuPanel>();

    // 6. Three arguments are an automatic test's: the form never shows.
    m_argumentCount = static_cast<int>(arguments.size());
    // The count leaves out the program path, and the match is exact: two or four arguments still
    // show the form.
    SetAutoTest(m_argumentCount == 3);
    m_showsForm = m_argumentCount != 3;

    // 11. The filer.
    FFiler = std::make_unique<TBrackelFiler>(dialogs);

    // 12. The root's handlers.
    if (TFarmData* root = FarmData()) {
        // These handlers capture the form, which does not own the root, so they have to be
        // detached before the form is gone.
        root->SetOnChange([this](TFarmData&) { FarmDataChanged(); });
        root->SetOnStatusChange([this](TFarmData&) { FarmStatusChanged(); });
        root->SetOnTreeRebuild([this](TFarmData&) { LoadTreeView(); });
    }

    // 13. The close and save buttons show their captions as hints.
    for (TPanelButton* button : {&btnClose1, &btnCloseAll, &btnSave1, &btnSaveAll}) {
        // The caption is read here once; one changed later needs its hint set again.
        button->SetHint(button->Caption());
        button->SetShowHint(true);
    }

    // 14.
    MainMenu1.Item("itmSmallerText").Enabled = false;
    MainMenu1.Item("itmLargerText").Enabled = false;
    MainMenu1.Item("itmCalculateNow").Visible = false;
    MainMenu1.Item("itmTerms").Visible = false;
    MainMenu1.Item("DividerAbout").Visible = false;
    MainMenu1.Item("itmFileReopen").Enabled = VerdanePersist().Recent().Any();

    // 15. Captions from the product name.
    const std::string product = TProductInfo::Name();
    MainMenu1.Item("itmHelp").Caption = product + " Help";
    MainMenu1.Item("itmAbout").Caption = "About " + product;
    m_caption = product;

    // 16. The mode bar, Pro down.
    barMode.SetButtonColors(clWhite, LightenColor(RGB(234, 232, 228), 10));
    // The pointer is kept across the two later Add calls, so the bar must not move its items when
    // it grows.
    FModeW = &barMode.Add();
    FModeW->SetCaption("Wedge");
    FModeT = &barMode.Add();
    FModeT->SetCaption("Tools");
    FModeP = &barMode.Add();
    FModeP->SetCaption("Pro");
    FModeP->SetDown(true);
    // Has to agree with the button set down above, or the bar would show another mode than the one
    // in force.
    SetViewMode(TViewMode::Pro);

    // Comes last because the bindings reach the menu, page menu and mode bar made above.
    bindCommands();
}

TfrmVerdaneDMain::~TfrmVerdaneDMain() {
    // Goes first, so that no page request is sent to a form whose tree and page menu are being
    // freed.
    UnregisterMainPageNavigator(this);
    Destroy();
}

void TfrmVerdaneDMain::SetHost(TMainFormHost* host) {
    // Null falls back to the do-nothing host, so callers need no null check.
    m_host = host ? host : m_nullHost.get();
}

void TfrmVerdaneDMain::notifyMenus() {
    m_host->MenusChanged();
}

void TfrmVerdaneDMain::bindCommands() {
    const auto bind = [this](const std::string& name, void (TfrmVerdaneDMain::*command)()) {
        // The member pointer is captured by value, since the parameter is gone by the time of the
        // click.
        MainMenu1.Item(name).OnClick = [this, command](TMainMenuItem&) { (this->*command)(); };
    };
    const auto bindOpen = [this](const std::string& name) {
        // The entry's own name goes along, so the shared command can tell its callers apart:
        // "itmAddExisting" arrives as FileOpen("itmAddExisting").
        MainMenu1.Item(name).OnClick = [this](TMainMenuItem& sender) { FileOpen(sender.Name); };
    };
    const auto bindSaveAs = [this](const std::string& name) {
        MainMenu1.Item(name).OnClick = [this](TMainMenuItem& sender) { FileSaveAs(sender.Name); };
    };
    bind("itmNew", &TfrmVerdaneDMain::FileNew);
    bindOpen("itmOpen");
    bindOpen("itmAddExisting");
    bindOpen("itmOpenLocal");
    bind("itmSave", &TfrmVerdaneDMain::FileSave);
    bindSaveAs("itmSaveAs");
    bindSaveAs("itmSaveLocal");
    bindSaveAs("itmSaveLocal2");
    for (const char* name :
         {"itmSaveGroupIndex", "itmScenarioSaveGroupIndex", "itmSaveLocalGroupIndex"})
        bind(name, &TfrmVerdaneDMain::FileSaveGroupIndex);
    for (const char* name :
         {"itmSaveGroupFile", "itmScenarioSaveGroupFile", "itmSaveLocalGroupFile"})
        bind(name, &TfrmVerdaneDMain::FileSaveGroupFile);
    bind("itmExit", &TfrmVerdaneDMain::FileExit);

    // 5. The Object menu runs the tree's commands.
    const auto bindTree = [this](const std::string& name, void (TFrameTreeView::*command)()) {
        // The tree is reached through the form at the click, not captured here.
        MainMenu1.Item(name).OnClick = [this, command](TMainMenuItem&) { ((*FTree).*command)(); };
    };
    bindTree("itmDuplicate", &TFrameTreeView::DuplicateObject);
    bindTree("itmDelete", &TFrameTreeView::DeleteObject);
    bindTree("itmScale", &TFrameTreeView::ScaleObject);
    bindTree("itmRename", &TFrameTreeView::RenameObject);
    bindTree("itmNewBlock", &TFrameTreeView::NewBlockPastoral);
    TMainMenuItem& newEnterprise = MainMenu1.Item("itmNewEnterprise");
    // The click reads the tag back from the item, so this entry calls NewEnterprise(3).
    newEnterprise.Tag = MainMenuEnterpriseSpecies;
    newEnterprise.OnClick = [this](TMainMenuItem& sender) { FTree->NewEnterprise(sender.Tag); };

    btnOpen1.OnClick = [this](TPanelButton&) { FileOpen("btnOpen1"); };
    btnSave1.OnClick = [this](TPanelButton&) { FileSave(); };
    btnSaveAll.OnClick = [this](TPanelButton&) { FileSave(); };
    // Handlers are assigned, not added: an entry bound again in these calls would lose the handler
    // given above.
    bindViewCommands();
    bindFarmCommands();
    bindEditCommands();
}

}  // namespace verdane
