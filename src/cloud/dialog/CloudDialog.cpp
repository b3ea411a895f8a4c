#include "cloud/dialog/CloudDialog.h"

#include "Common/Calendar.h"
#include "Common/Helpdesk.h"
#include "Common/LifetimeID.h"
#include "Common/PersistList.h"
#include "Common/ProgramSwitches.h"
#include "Common/UUtility.h"
#include "Common/VerdanePersist.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "cloud/dialog/CloudNewDialogs.h"
#include "cloud/dialog/CloudNewFile.h"
#include "cloud/dialog/CloudNewFolder.h"
#include "cloud/dialog/CloudUpdateStatus.h"
#include "farm/ActionLog.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "farm/Question.h"
#include "platform/clock/Clock.h"
#include "platform/notify/Notify.h"
#include "platform/notify/PendingEvents.h"
#include "platform/notify/WaitCursor.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/Strings.h"

#include <utility>

namespace verdane {

namespace {

CloudDialogAskHandler*& cloudDialogAskInForce() {
    static CloudDialogAskHandler* handler = nullptr;
    return handler;
}

CloudDialogPromptHandler*& cloudDialogPromptInForce() {
    static CloudDialogPromptHandler* handler = nullptr;
    return handler;
}

std::function<std::unique_ptr<TCloudDialogHelp>()>& cloudDialogHelpMaker() {
    static std::function<std::unique_ptr<TCloudDialogHelp>()> maker;
    return maker;
}

std::string cloudDialogDoubleAmpersands(const std::string& text) {
    std::string doubled;
    for (char c : text) {
        doubled += c;
        if (c == '&') doubled += '&';
    }
    return doubled;
}

// A message's last paragraph naming the helpdesk line, or nothing without one.
std::string cloudDialogHelpdeskParagraph(const std::string& before, const std::string& after) {
    const std::string line = HelpdeskLine();
    return line.empty() ? std::string() : "\n\n" + before + line + after;
}

constexpr TColor CloudDialogWhite = 0xFFFFFF;

}  // namespace

CloudDialogAskHandler::CloudDialogAskHandler(Ask ask)
    : m_ask(std::move(ask)), m_previous(cloudDialogAskInForce()) {
    cloudDialogAskInForce() = this;
}

CloudDialogAskHandler::~CloudDialogAskHandler() {
    cloudDialogAskInForce() = m_previous;
}

bool CloudDialogAskHandler::Confirm(const std::string& title, const std::string& text) {
    if (CloudDialogAskHandler* handler = cloudDialogAskInForce())
        return handler->m_ask(title, text);
    return QuestionHandler::Confirm(text);
}

CloudDialogPromptHandler::CloudDialogPromptHandler(Prompt prompt, NewFolder newFolder,
                                                   UpdateStatus updateStatus)
    : m_prompt(std::move(prompt)),
      m_newFolder(std::move(newFolder)),
      m_updateStatus(std::move(updateStatus)),
      m_previous(cloudDialogPromptInForce()) {
    cloudDialogPromptInForce() = this;
}

CloudDialogPromptHandler::~CloudDialogPromptHandler() {
    cloudDialogPromptInForce() = m_previous;
}

bool CloudDialogPromptHandler::Query(const std::string& caption, const std::string& prompt,
                                     std::string& text) {
    CloudDialogPromptHandler* handler = cloudDialogPromptInForce();
    return handler && handler->m_prompt && handler->m_prompt(caption, prompt, text);
}

void CloudDialogPromptHandler::ShowNewFolder(TfrmCloudNewFolder& form) {
    CloudDialogPromptHandler* handler = cloudDialogPromptInForce();
    if (handler && handler->m_newFolder) handler->m_newFolder(form);
}

void CloudDialogPromptHandler::ShowUpdateStatus(TfrmCloudUpdateStatus& form) {
    CloudDialogPromptHandler* handler = cloudDialogPromptInForce();
    if (handler && handler->m_updateStatus) handler->m_updateStatus(form);
}

void TfrmCloudDialog::btnUpdateStatusClick() {
    StopRefresh();
    if (TCloudModel* model = FCloud->SelModel(); model && m_details.UpdateStatusEnabled) {
        TfrmCloudUpdateStatus form;
        form.SetModel(model);
        form.SetSaving(FDialogType == TCloudDialogType::dtSave);
        form.SetMainRoot(FFarms);
        CloudDialogPromptHandler::ShowUpdateStatus(form);
        if (form.Result()) {
            FCloud->Synchronise(false, false, true);
            ShowSelection();
        }
    }
    RestartRefresh();
}

void TfrmCloudDialog::SetHelpMaker(std::function<std::unique_ptr<TCloudDialogHelp>()> maker) {
    cloudDialogHelpMaker() = std::move(maker);
}

TfrmCloudDialog::TfrmCloudDialog(TCloudDialogType type, TCloudData& cloud, TFarmData& farms)
    : FCloud(&cloud), FFarms(&farms), FDialogType(type) {
    StopRefresh();
    switch (type) {
        case TCloudDialogType::dtWelcome:
        case TCloudDialogType::dtOpen:
        case TCloudDialogType::dtAdd:
            FActionLabel = "Open";
            break;
        case TCloudDialogType::dtSave:
            FActionLabel = "Save";
            break;
        case TCloudDialogType::dtSelect:
            FActionLabel = "Select";
            break;
    }
    FSortCol = cloud.Farms().SortColumn;
    FSortReverse = cloud.Farms().SortReverse;
    const std::pair<const char*, const char*> items[] = {
        {"itmNewFarm", "New Farm"},
        {"itmDeactivateFarm", "Deactivate Farm"},
        {"itmHideInactive", "Hide Inactive Farms"},
        {"itmNewFolder", "New Folder..."},
        {"itmDeleteFolder", "Delete Folder..."},
        {"itmRenameFolder", "Rename Folder..."},
        {"itmMakePrivate", "Make Private"},
        {"itmMakePublic", "Make Public"},
        {"itmNewModel", "New File..."},
        {"itmDuplicateModel", "Duplicate File..."},
        {"itmRenameModel", "Rename File..."},
        {"itmDeleteModel", "Delete File..."},
        {"itmLockModel", "Lock File"},
        {"itmUnlockModel", "Unlock File"},
        {"itmOpenReadOnly", "Open Read-Only"},
        {"itmNewFolder1", "New Folder..."},
        {"itmRenameFolder1", "Rename Folder..."},
        {"itmDeleteFolder1", "Delete Folder..."},
        {"itmMakePrivate1", "Make Folder Private"},
        {"itmMakePublic1", "Make Folder Public"},
        {"itmNewModel1", "New File..."},
        {"itmDuplicateModel1", "Duplicate File..."},
        {"itmRenameModel1", "Rename File..."},
        {"itmDeleteModel1", "Delete File..."},
        {"itmLockModel1", "Lock File"},
        {"itmUnlockModel1", "Unlock File"},
        {"itmOpenReadOnly1", "Open Read-Only"},
    };
    for (const auto& [name, caption] : items) m_menuItems.push_back({name, caption});
    for (const char* name : {"itmOpenReadOnly", "itmOpenReadOnly1"}) {
        menuItem(name).Caption = ReadOnlyCaption();
        menuItem(name).Visible = IsMulti();
    }
}

TfrmCloudDialog::~TfrmCloudDialog() = default;

bool TfrmCloudDialog::IsMulti() const {
    return FDialogType == TCloudDialogType::dtWelcome || FDialogType == TCloudDialogType::dtOpen ||
           FDialogType == TCloudDialogType::dtAdd;
}

std::string TfrmCloudDialog::Caption() const {
    std::string caption;
    switch (FDialogType) {
        case TCloudDialogType::dtWelcome:
            caption = "Welcome";
            break;
        case TCloudDialogType::dtOpen:
        case TCloudDialogType::dtAdd:
            caption = "Open";
            break;
        case TCloudDialogType::dtSave:
            caption = "Save As";
            break;
        case TCloudDialogType::dtSelect:
            caption = "Import From:";
            break;
    }
    return caption + FCloud->Connect().Suffix();
}

std::string TfrmCloudDialog::CancelCaption() const {
    return FDialogType == TCloudDialogType::dtWelcome ? "Close" : "Cancel";
}

std::string TfrmCloudDialog::EnvironmentLabel() const {
    switch (FCloud->Connect().TargetDB()) {
        case 1:
            return "Using Staging DB";
        case 2:
            return "Using Test DB";
        case 3:
            return "Using LocalHost";
        default:
            return {};
    }
}

bool TfrmCloudDialog::FolderButtonEnabled() const {
    return m_details.FolderEnabled;
}

bool TfrmCloudDialog::HideInactiveDown() const {
    return FCloud->HideInactive();
}

bool TfrmCloudDialog::FilesMultiSelect() const {
    return IsMulti() && FCloud->Farms().SelCount() == 1;
}

TFarm* TfrmCloudDialog::currentFarm() const {
    return FFarms->Current();
}

bool TfrmCloudDialog::isOpen(const TCloudModel* model) const {
    return FFarms->Farms().IncludesCloudModel(model);
}

void TfrmCloudDialog::log(const std::string& text) const {
    FFarms->ActionLog().LogToFile(text);
}

void TfrmCloudDialog::changed() {
    if (OnChanged) OnChanged();
}

// Menus
// ---------------------------------------------------------------------------------------------

TCloudMenuItem& TfrmCloudDialog::menuItem(const std::string& name) {
    for (TCloudMenuItem& item : m_menuItems)
        if (item.Name == name) return item;
    throw Error("No cloud dialog menu item " + name);
}

const TCloudMenuItem& TfrmCloudDialog::MenuItem(const std::string& name) const {
    return const_cast<TfrmCloudDialog*>(this)->menuItem(name);
}

std::string TfrmCloudDialog::HideInactiveCaption() const {
    return FCloud->HideInactive() ? "Show Inactive" : "Hide Inactive";
}

void TfrmCloudDialog::UpdateMenus() {
    for (TCloudMenuItem& item : m_menuItems) item.Enabled = false;
    TCloudConnect& connect = FCloud->Connect();
    TCloudFarm* farm = FCloud->SelFarm();
    TCloudFolder* folder = FCloud->SelFolder();
    TCloudModel* model = FCloud->SelModel();
    const bool writable = farm && !farm->ReadOnly();
    menuItem("itmNewFarm").Enabled = connect.Online() || connect.Training();
    menuItem("itmDeactivateFarm").Enabled = writable && farm->IsCreator();
    menuItem("itmHideInactive").Enabled = true;
    menuItem("itmHideInactive").Caption =
        FCloud->HideInactive() ? "Show Inactive Farms" : "Hide Inactive Farms";
    menuItem("itmNewFolder").Enabled = writable;
    if (folder) {
        const bool consultant = farm && farm->IsConsultant();
        menuItem("itmRenameFolder").Enabled = writable && !folder->Reserved();
        menuItem("itmDeleteFolder").Enabled =
            writable && !folder->Models().Any() && !folder->Reserved();
        menuItem("itmMakePrivate").Enabled =
            writable && consultant && !folder->IsPrivate() && !folder->Reserved();
        menuItem("itmMakePublic").Enabled = writable && consultant && folder->IsPrivate();
        menuItem("itmNewModel").Enabled = writable && !folder->IsMonitoring();
        if (model) {
            menuItem("itmDuplicateModel").Enabled = writable && !model->LockedByOther();
            menuItem("itmRenameModel").Enabled = writable && !model->IsMonitoring();
            menuItem("itmDeleteModel").Enabled =
                writable && !model->IsMonitoring() && !model->Locked();
            menuItem("itmUnlockModel").Enabled = model->LockedByMe();
            menuItem("itmLockModel").Enabled = !model->Locked();
            menuItem("itmOpenReadOnly").Enabled = true;
        }
    }
    if (model && model->ID() > 0) {
        bool isOpenInProgram = false;
        for (int i = 0; i < FFarms->Farms().Count(); ++i)
            if (FFarms->Farms().GetFarm(i)->Cloud().ModelID() == model->ID())
                isOpenInProgram = true;
        if (isOpenInProgram)
            for (const char* name :
                 {"itmDeleteModel", "itmRenameModel", "itmLockModel", "itmUnlockModel"})
                menuItem(name).Enabled = false;
    }
    for (TCloudMenuItem& item : m_menuItems) {
        if (item.Name.back() != '1') continue;
        item.Enabled = menuItem(item.Name.substr(0, item.Name.size() - 1)).Enabled;
    }
}

namespace {

std::string cloudDialogQuoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

void TfrmCloudDialog::mnuFarmPopup() {
    RestartRefresh();
    UpdateMenus();
    TCloudFarm* farm = FCloud->SelFarm();
    menuItem("itmDeactivateFarm").Caption =
        "Deactivate Farm " + (farm ? cloudDialogQuoted(farm->Name()) : std::string());
}

void TfrmCloudDialog::mnuFolderPopup() {
    RestartRefresh();
    UpdateMenus();
    if (!FCloud->SelFarm()) return;
    TCloudFolder* folder = FCloud->SelFolder();
    const std::string name = folder ? cloudDialogQuoted(folder->Name()) : std::string();
    menuItem("itmRenameFolder").Caption = "Rename Folder " + name;
    menuItem("itmDeleteFolder").Caption = "Delete Folder " + name;
    menuItem("itmMakePrivate").Caption = "Make Folder " + name + " Private";
    menuItem("itmMakePublic").Caption = "Make Folder " + name + " Public";
    for (const char* item : {"itmMakePrivate", "itmMakePublic"})
        menuItem(item).Visible = menuItem(item).Enabled;
}

void TfrmCloudDialog::mnuModelPopup() {
    RestartRefresh();
    UpdateMenus();
    if (!FCloud->SelFarm()) return;
    TCloudModel* model = FCloud->SelModel();
    const std::string name = model ? cloudDialogQuoted(model->Name()) : std::string();
    menuItem("itmDuplicateModel").Caption = "Duplicate File " + name;
    menuItem("itmRenameModel").Caption = "Rename File " + name;
    menuItem("itmDeleteModel").Caption = "Delete File " + name;
    menuItem("itmOpenReadOnly").Caption = FActionLabel + " " + name + " Read-Only";
}

void TfrmCloudDialog::mnuFolderAndModelPopup() {
    RestartRefresh();
    UpdateMenus();
    if (!FCloud->SelFarm()) return;
    const bool modelSelected = FCloud->AnySelModel();
    const bool folderOnly = FCloud->AnySelFolder() && !modelSelected;
    menuItem("itmNewFolder1").Visible = true;
    menuItem("itmDeleteFolder1").Visible = folderOnly;
    menuItem("itmRenameFolder1").Visible = folderOnly;
    for (const char* item : {"itmMakePrivate1", "itmMakePublic1"})
        menuItem(item).Visible = menuItem(item).Enabled;
    for (const char* item : {"itmDuplicateModel1", "itmDeleteModel1", "itmRenameModel1"})
        menuItem(item).Visible = modelSelected;
    menuItem("itmOpenReadOnly1").Visible = modelSelected && IsMulti();
}

// Commands
// -------------------------------------------------------------------------------------------

bool TfrmCloudDialog::isCommandEnabled(const std::string& name) {
    RestartRefresh();
    UpdateMenus();
    return menuItem(name).Enabled;
}

void TfrmCloudDialog::itmMakePrivateClick() {
    if (!isCommandEnabled("itmMakePrivate")) return;
    TCloudFolder& folder = *FCloud->SelFolder();
    if (folder.Name() == "Scenarios") {
        NotifyHandler::Message("The Scenarios folder cannot be made private.");
        return;
    }
    if (!CloudDialogAskHandler::Confirm("Confirm", "Folder will only be visible to " +
                                                       FCloud->SelFarm()->Name() + " consultants."))
        return;
    folder.ChangePrivacy(true);
    FillFiles();
}

void TfrmCloudDialog::itmMakePublicClick() {
    if (!isCommandEnabled("itmMakePublic")) return;
    if (!CloudDialogAskHandler::Confirm(
            "Confirm", "Folder will be visible to all " + FCloud->SelFarm()->Name() + " users."))
        return;
    FCloud->SelFolder()->ChangePrivacy(false);
    FillFiles();
}

void TfrmCloudDialog::itmDeleteModelClick() {
    if (!isCommandEnabled("itmDeleteModel")) return;
    TCloudModel& model = *FCloud->SelModel();
    if (!CloudDialogAskHandler::Confirm(
            "Confirm", "Delete File " + model.Name() + " from " + FCloud->SelFarm()->Name() + "?"))
        return;
    model.Delete();
    FillFiles();
    ShowSelection();
}

void TfrmCloudDialog::itmLockModelClick() {
    if (!isCommandEnabled("itmLockModel")) return;
    FCloud->SelModel()->Lock();
    FillFiles();
}

void TfrmCloudDialog::itmUnlockModelClick() {
    if (!isCommandEnabled("itmUnlockModel")) return;
    FCloud->SelModel()->Unlock();
    FillFiles();
}

namespace {

std::string cloudDialogNameOf(const std::string& answer) {
    return CapitaliseWords(std::string(Trim(answer)));
}

}  // namespace

bool TfrmCloudDialog::folderNameAllowed(TCloudFarm& farm, const std::string& name) const {
    if (farm.Folders().GetNameExists(name)) {
        NotifyHandler::Message("There is already a folder called " + name);
        return false;
    }
    if (name == "Monitoring" || name == "Invisible") {
        NotifyHandler::Message("The folder name " + name + " is reserved.");
        return false;
    }
    return true;
}

void TfrmCloudDialog::itmNewFarmClick() {
    if (!isCommandEnabled("itmNewFarm") || !CloudNewDialogs().NewFarm) return;
    const std::unique_ptr<TNewCloudFarmDialog> dialog = CloudNewDialogs().NewFarm();
    if (!dialog) return;
    TCloudConnect& connect = FCloud->Connect();
    dialog->SetCloud(FCloud);
    dialog->SetTraining(connect.Training());
    dialog->SetFarmName(FCloud->Farms().UniqueName("New Farm"));
    if (!dialog->ShowModal()) return;
    TCloudFarm& farm = *FCloud->Farms().Add();
    farm.SetActive(true);
    farm.SetName(dialog->FarmName());
    farm.SetRegionID(dialog->RegionID());
    farm.SetDistrictID(dialog->DistrictID());
    farm.SetEstArea(dialog->Area());
    farm.SetIsReal(dialog->IsReal());
    farm.SetGSTNumber(dialog->GSTNumber());
    farm.SetUserRole(2);
    farm.SetNewlyCreated(true);
    farm.CreatedOn().SetToNow();
    farm.SetCreatedBy(connect.UserID());
    farm.Folders().EnsureReservedFoldersExist();
    farm.SelectExclusively();
    // A failed call leaves the farm newly created: the synchronisation creates it.
    if (farm.CreateOnServer()) {
        farm.SetNewlyCreated(false);
        farm.SetRenamed(true);
    }
    if (!farm.FilterMatch(m_farmFilter)) m_farmFilter.clear();
    FCloud->Farms().Sort();
    FillFarms();
    FillFiles();
    ShowSelection();
}

void TfrmCloudDialog::itmDeactivateFarmClick() {
    if (!isCommandEnabled("itmDeactivateFarm")) return;
    TCloudFarm& farm = *FCloud->SelFarm();
    const std::string text =
        "Deactivate Farm " + farm.Name() + "?\n\n" +
        "This will make the farm inactive to all its users. \n" +
        "Users will still be able to view the files associated with this farm (by selecting "
        "'Show Inactive Farms') \n" +
        "but will not be able to edit them. " +
        cloudDialogHelpdeskParagraph("To reactivate a farm, please contact ", ".");
    if (!CloudDialogAskHandler::Confirm("Confirm", text)) return;
    log("Deactivated farm " + farm.LogName());
    farm.DeActivate();
    FillFarms();
}

void TfrmCloudDialog::itmNewFolderClick() {
    if (!isCommandEnabled("itmNewFolder")) return;
    TCloudFarm& farm = *FCloud->SelFarm();
    std::string answer;
    bool isPrivate = false;
    if (farm.IsConsultant()) {
        TfrmCloudNewFolder form;
        form.SetFarmName(farm.Name());
        CloudDialogPromptHandler::ShowNewFolder(form);
        answer = form.FolderName();
        isPrivate = form.IsPrivate();
    } else if (!CloudDialogPromptHandler::Query("New Folder", "Name for new folder?", answer)) {
        return;
    }
    const std::string name = cloudDialogNameOf(answer);
    if (name.empty() || !folderNameAllowed(farm, name)) return;
    TCloudFolder& folder = *farm.Folders().Add();
    folder.SetName(name);
    folder.SetIsPrivate(isPrivate);
    folder.SelectExclusively();
    farm.Folders().Sort();
    FillFiles();
    ShowSelection();
}

void TfrmCloudDialog::itmRenameFolderClick() {
    if (!isCommandEnabled("itmRenameFolder")) return;
    TCloudFolder& folder = *FCloud->SelFolder();
    const std::string oldName = folder.Name();
    std::string answer = oldName;
    if (!CloudDialogPromptHandler::Query("Rename Folder", "New name for " + oldName + "?", answer))
        return;
    const std::string trimmed(Trim(answer));
    if (trimmed.empty() || trimmed == oldName) return;
    const std::string name = CapitaliseWords(trimmed);
    TCloudFarm& farm = *folder.Farm();
    if (!folderNameAllowed(farm, name)) return;
    log("Rename folder from " + oldName + " to " + name);
    folder.Rename(name);
    farm.Folders().Sort();
    FillFiles();
    ShowSelection();
}

void TfrmCloudDialog::itmDeleteFolderClick() {
    if (!isCommandEnabled("itmDeleteFolder")) return;
    TCloudFolder& folder = *FCloud->SelFolder();
    const std::string name = folder.Name();
    if (!CloudDialogAskHandler::Confirm("Confirm", "Delete Folder " + name + "?")) return;
    log("Delete folder " + name);
    TCloudFolderList& folders = folder.Farm()->Folders();
    const int index = folders.IndexOf(&folder);
    if (index >= 0) folders.DeleteItem(index);
    FillFiles();
    ShowSelection();
}

void TfrmCloudDialog::itmRenameModelClick() {
    if (!isCommandEnabled("itmRenameModel")) return;
    TCloudModel& model = *FCloud->SelModel();
    std::string answer = model.Name();
    if (!CloudDialogPromptHandler::Query("Rename Model", "New name for " + model.Name() + "?",
                                         answer))
        return;
    const std::string name(Trim(answer));
    if (name.empty()) return;
    model.Rename(name);
    if (TCloudFolder* folder = model.Folder()) folder->Models().Sort();
    FillFiles();
    ShowSelection();
}

TCloudModel& TfrmCloudDialog::addNewModel(TCloudFolder& folder, const std::string& name) {
    TCloudModel& model = *folder.Models().Add();
    model.SetName(name);
    TCloudFile& file = *model.Files().Current();
    file.ModifiedDate().SetToNow();
    file.SetModifiedName(FCloud->UserName());
    model.SetCreated(true);
    model.SetMoved(true);
    file.SetStatusChanged(true);
    if (!model.FilterMatch(m_fileFilter)) m_fileFilter.clear();
    folder.Models().Sort();
    folder.SetExpanded(true);
    return model;
}

void TfrmCloudDialog::newModelIn(TCloudFolder& folder, const std::string& answer) {
    const std::string name = cloudDialogNameOf(answer);
    if (name.empty()) return;
    TCloudModel& model = addNewModel(folder, name);
    buildNewCloudFileFarm(model);
    model.SelectExclusively();
    FillFiles();
    ShowSelection();
}

void TfrmCloudDialog::btnNewModelClick() {
    RestartRefresh();
    if (!CloudNewDialogs().NewFile) return;
    const std::unique_ptr<TNewCloudFileDialog> dialog = CloudNewDialogs().NewFile();
    if (!dialog) return;
    dialog->SetCloud(FCloud);
    if (!dialog->ShowModal() || !dialog->SelFolder()) return;
    newModelIn(*dialog->SelFolder(), dialog->SelName());
}

void TfrmCloudDialog::itmNewModelClick() {
    if (!isCommandEnabled("itmNewModel")) return;
    TCloudFarm& farm = *FCloud->SelFarm();
    TCloudFolder* target = FCloud->SelFolder();
    if (target->Name() == "Monitoring" || target->Name() == "Invisible" || target->Farm() != &farm)
        target = farm.Folders().FindOrCreateByName("Scenarios");
    std::string answer = target->Models().UniqueName("New File");
    if (!CloudDialogPromptHandler::Query("New File", "Name for new file?", answer)) return;
    newModelIn(*target, answer);
}

void TfrmCloudDialog::itmDuplicateModelClick() {
    if (!isCommandEnabled("itmDuplicateModel")) return;
    TCloudModel& source = *FCloud->SelModel();
    TCloudFolder* target = source.Folder();
    if (target->Name() == "Monitoring")
        target = target->Farm()->Folders().FindOrCreateByName("Scenarios");
    std::string answer = target->Models().UniqueName(source.Name());
    if (!CloudDialogPromptHandler::Query("New File", "Name for new file?", answer)) return;
    const std::string name(Trim(answer));
    if (name.empty()) return;
    TCloudModel& copy = addNewModel(*target, name);
    {
        TFarmData scratch(nullptr);
        scratch.SetTemporary(true);
        TFarm& farm = *scratch.AddFarm();
        source.DownloadIfNeeded();
        if (source.Files().Any() && source.Files().Current()->LoadFromCache(farm, false))
            copy.Files().Current()->SaveToCache(farm, true);
        scratch.CloseAll();
    }
    copy.SelectExclusively();
    FillFiles();
    ShowSelection();
}

void TfrmCloudDialog::mplModelsDragEnd(int sourceRow, int dropRow) {
    RestartRefresh();
    const int rowCount = static_cast<int>(m_fileRows.size());
    if (sourceRow < 0 || sourceRow >= rowCount || dropRow < 0 || dropRow >= rowCount) return;
    TCloudModel* source = m_fileRows[sourceRow].Model;
    if (!source || source->IsMonitoring()) return;
    const TCloudFileRow& drop = m_fileRows[dropRow];
    TCloudFolder* target =
        drop.IsFolder ? drop.Folder : (drop.Model ? drop.Model->Folder() : nullptr);
    TCloudFolder* from = source->Folder();
    if (!target || !from || target == from || target->Name() == "Monitoring") return;
    TCloudModel& moved = *target->Models().Add();
    moved.Assign(*source);
    from->Models().Remove(source);
    target->SetExpanded(true);
    target->Models().Sort();
    target->SelectExclusively();
    moved.SetMoved(true);
    log("Move model " + moved.LogName() + " to folder " + target->Name());
    moved.SelectExclusively();
    FillFiles();
    ShowSelection();
}

// Showing ----------------------------------------------------------------------------------------

void TfrmCloudDialog::FormShow() {
    StopRefresh();
    FOK = false;
    m_isOKEnabled = false;
    FCloud->Farms().ExpandMonitoringFolders();
    FillFarms();
    FillFiles();
    UpdateMenus();
    RestartRefresh();
}

void TfrmCloudDialog::FillFarms() {
    TCloudFarmList& farms = FCloud->Farms();
    m_farmRows.clear();
    m_farmHeader = FCloud->UserDisplayName();
    m_details.NoteHeader.clear();
    const bool hideInactive = FCloud->HideInactive();
    auto passes = [&](const TCloudFarm& farm) {
        return farm.FilterMatch(m_farmFilter) && farm.ActiveMatch(hideInactive) && !farm.Deleted();
    };
    TFarm* current = currentFarm();
    if (FDialogType == TCloudDialogType::dtSave && current) {
        for (int i = 0; i < farms.Count(); ++i) {
            TCloudFarm& farm = *farms.GetFarm(i);
            if (farm.ID() == current->Cloud().FarmID() && passes(farm)) farm.SetSelected(true);
        }
    }

    TCloudFarmRow heading;
    heading.IsHeading = true;
    heading.SortColumn = farms.SortColumn;
    heading.SortReverse = farms.SortReverse;
    heading.Cells = {{"Farm", 1.2f, 0, true},
                     {"Month", 0.4f, 5, true},
                     {"Status", 0.6f, 5, true},
                     {"Edited", 0.8f, 5, true}};
    m_farmRows.push_back(heading);

    bool anySelected = false;
    for (int i = 0; i < farms.Count(); ++i) {
        TCloudFarm& farm = *farms.GetFarm(i);
        if (!passes(farm)) continue;
        TCloudFarmRow row;
        row.Farm = &farm;
        const bool grey = farm.Inactive();
        row.Cells = {{farm.Name(), 1.2f, 0, true, grey},
                     {farm.MonthAsString(), 0.4f, 0, false, grey},
                     {farm.StatusAsString(), 0.6f, 0, false, grey},
                     {farm.ModifiedAsString(), 0.8f, 0, false, grey}};
        row.Icon = TCloudDialogIcon::Farm;
        if (farm.IsConsultant()) row.Icon = TCloudDialogIcon::ConsultantFarm;
        if (farm.IsAssociate()) row.Icon = TCloudDialogIcon::AssociateFarm;
        if (farm.Inactive()) row.Icon = TCloudDialogIcon::InactiveFarm;
        row.Selected = farm.Selected();
        anySelected = anySelected || row.Selected;
        m_farmRows.push_back(row);
    }
    if (!anySelected && m_farmRows.size() > 1 && FDialogType != TCloudDialogType::dtSave) {
        m_farmRows[1].Selected = true;
        anySelected = true;
        SelectFarm(*m_farmRows[1].Farm);
    }
    for (int i = 0; i < farms.Count(); ++i)
        if (!passes(*farms.GetFarm(i))) farms.GetFarm(i)->SetSelected(false);
    m_isFileFilterEnabled = anySelected;
    if (!anySelected) m_fileFilter.clear();
    m_isFarmListVisible = m_farmRows.size() > 1;
    farmSelectionChanged();
}

void TfrmCloudDialog::SelectFarm(TCloudFarm& farm) {
    TCloudFarmList& farms = FCloud->Farms();
    if (farms.FirstSelected() == &farm) return;
    farms.ClearSelections();
    farm.SetSelected(true);
    farm.Folders().EnsureReservedFoldersExist();
    FillFiles();
}

void TfrmCloudDialog::farmSelectionChanged() {
    for (const TCloudFarmRow& row : m_farmRows)
        if (row.Farm) row.Farm->SetSelected(row.Selected);
    FCloud->Farms().UpdateVisibility();
    if (TCloudFarm* farm = FCloud->SelFarm()) farm->Folders().EnsureReservedFoldersExist();
    FillFiles();
    ShowSelection();
}

void TfrmCloudDialog::FillFiles() {
    if (TCloudModel* selected = FCloud->SelModel(); selected && isOpen(selected))
        selected->SetSelected(false);
    m_fileRows.clear();
    TCloudFarmList& farms = FCloud->Farms();
    TCloudFarm* farm = FCloud->SelFarm();
    if (!farm) {
        m_modelHeader.clear();
        m_details.NoteHeader.clear();
        return;
    }
    const int selCount = farms.SelCount();
    m_modelHeader = selCount > 1 ? std::to_string(selCount) + " Farms"
                                 : cloudDialogDoubleAmpersands(farm->Name());
    TFarm* current = currentFarm();
    TCloudFolderList& folders = farm->Folders();
    if (FDialogType == TCloudDialogType::dtSave && current) {
        const TCloudInfo& link = current->Cloud();
        for (int i = 0; i < folders.Count(); ++i) {
            TCloudModelList& models = folders.GetFolder(i)->Models();
            for (int j = 0; j < models.Count(); ++j) {
                TCloudModel* model = models.GetModel(j);
                if (link.Model() == model || (link.ModelID() > 0 && model->ID() == link.ModelID()))
                    model->SelectExclusively();
            }
        }
    }
    if (folders.Count() > 0) m_fileListColor = folders.Last()->BackColor();
    const std::string filter(Trim(m_fileFilter));
    const bool searching = !filter.empty();
    bool anySelected = false;
    for (int i = 0; i < folders.Count(); ++i) {
        TCloudFolder& folder = *folders.GetFolder(i);
        if (folder.IsPrivate() && !farm->IsConsultant()) continue;
        if (folder.IsHidden() && !searching) continue;
        if (!folder.Visible) continue;
        if (folder.Name() == "Invisible") continue;
        if (searching && !folder.FilterMatch(filter)) continue;
        TCloudFileRow heading;
        heading.IsFolder = true;
        heading.Folder = &folder;
        heading.Caption = folder.CaptionWithCount();
        heading.Color = folder.Color();
        heading.TextColor = CloudDialogWhite;
        heading.PostColor = folder.BackColor();
        heading.Expandable = true;
        heading.ExpandEnabled = folder.Models().AnyVisible();
        heading.Expanded = folder.Expanded();
        heading.Selected = folder.Selected();
        anySelected = anySelected || heading.Selected;
        m_fileRows.push_back(heading);
        if (!folder.Expanded() && !searching) continue;
        m_fileRows.back().Expanded = true;
        TCloudModelList& models = folder.Models();
        for (int j = 0; j < models.Count(); ++j) {
            TCloudModel& model = *models.GetModel(j);
            if (!model.FilterMatch(filter) || model.Deleted() || !model.Visible) continue;
            TCloudFileRow row;
            row.Model = &model;
            row.Folder = &folder;
            row.Caption = model.Name();
            row.Margin = 10;
            row.Color = folder.BackColor();
            if (model.IsMonitoring()) {
                row.Icon = TCloudDialogIcon::MonitoringFile;
                if (model.Locked()) row.Icon = TCloudDialogIcon::Locked;
                if (model.LockedByMe()) row.Icon = TCloudDialogIcon::MonitoringLockedByMe;
            } else {
                row.Icon = TCloudDialogIcon::File;
                TCloudFile* file = model.Files().Current();
                if (file && file->LongTerm()) row.Icon = TCloudDialogIcon::LongTermFile;
                if (model.Locked()) row.Icon = TCloudDialogIcon::Locked;
                if (model.LockedByMe()) row.Icon = TCloudDialogIcon::LockedByMe;
            }
            if (model.IsContention()) {
                TCloudDialogCell copy{row.Caption, 2.0f};
                copy.Icon = row.Icon;
                TCloudDialogCell link{"Contention warning", 1.0f};
                link.Underline = true;
                row.ChildLines = {copy, link};
            }
            row.CanDrag = !model.IsMonitoring();
            row.Selected = model.Selected();
            row.Enabled = row.Selected || !isOpen(&model);
            if (!row.Enabled) row.Icon = TCloudDialogIcon::Unavailable;
            anySelected = anySelected || row.Selected;
            m_fileRows.push_back(row);
        }
    }
    if (!anySelected) {
        for (TCloudFileRow& row : m_fileRows) {
            if (row.IsFolder || !row.Enabled) continue;
            row.Selected = true;
            row.Model->SetSelected(true);
            break;
        }
    }
    for (int i = 0; i < farms.Count(); ++i) {
        TCloudFarm& each = *farms.GetFarm(i);
        if (!each.Selected()) continue;
        for (int f = 0; f < each.Folders().Count(); ++f) {
            TCloudModelList& models = each.Folders().GetFolder(f)->Models();
            for (int j = 0; j < models.Count(); ++j) {
                TCloudModel& model = *models.GetModel(j);
                if (!model.FilterMatch(filter) || model.Deleted()) model.SetSelected(false);
            }
        }
    }
    ShowSelection();
}

void TfrmCloudDialog::ShowSelection() {
    TCloudFarmList& farms = FCloud->Farms();
    const int selCount = farms.SelCount();
    const bool oneFarm = selCount == 1;
    TCloudFarm* farm = FCloud->SelFarm();
    TCloudFolder* folder = FCloud->SelFolder();
    TCloudModel* model = FCloud->SelModel();
    const bool saving = FDialogType == TCloudDialogType::dtSave;
    TCloudDetails details;
    details.NoteHeader = m_details.NoteHeader;
    if (model) {
        TCloudFile* file = model->Files().Current();
        details.InfoVisible = oneFarm;
        details.LockCaption = model->LockCaption();
        details.PriceCode = "Price Code " + std::to_string(model->FarmPriceCode());
        details.PriceCodeVisible = DiagnosticMode();
        details.Modified = file->ModifiedAsString1();
        details.ModifiedBy = "by " + file->ModifiedName1();
        if (farm) {
            details.Role = std::string("You are a") + (farm->IsAssociate() ? "n" : "") + " " +
                           farm->RoleName() + " for this " + "farm.";
        }
        details.Header = model->Name();
        details.MonitoringVisible = model->IsMonitoring() && oneFarm;
        details.MonitoringMonth = file->MonthAsString();
        details.MonitoringStatus = file->StatusAsString1();
        details.UpdateStatusEnabled = !model->LockedByOther() && farm && !farm->ReadOnly();
        details.CommentVisible = oneFarm;
        details.NoteText = file->NoteContent();
        details.NoteHeader = file->NoteCaption();
        details.FileEnabled = oneFarm;
        details.FolderEnabled = oneFarm;
        m_isOKEnabled = true;
        if (IsMulti()) m_isOKEnabled = !isOpen(model);
        if (saving) {
            if (model->LockedByOther() || !farm || farm->ReadOnly() || farm->Inactive())
                m_isOKEnabled = false;
            details.SaveWarning =
                "Saving over " + (farm ? farm->Name() : std::string()) + " " + model->Name();
            details.SaveWarningVisible = m_isOKEnabled;
        }
    } else {
        details.NoteHeader.clear();
        details.NewModelVisible = saving && folder;
        if (saving)
            m_isOKEnabled = farm && farm->Active() && folder && !m_newName.empty();
        else
            m_isOKEnabled = false;
        if (folder) details.Header = folder->Name();
        details.FileEnabled = true;
        details.FolderEnabled = true;
        if (folder && folder->IsMonitoring()) {
            if (folder->Models().Any()) {
                details.NewModelVisible = false;
            } else {
                m_newName = "Monitoring";
                details.NewNameReadOnly = true;
                if (saving) m_isOKEnabled = farm && farm->Active();
            }
        }
    }
    if (!farm) {
        details.FileEnabled = false;
        details.FolderEnabled = false;
    }
    m_details = details;
    changed();
}

// The user's actions ------------------------------------------------------------------------------

void TfrmCloudDialog::selectFarmRows(const std::vector<int>& rows) {
    RestartRefresh();
    for (TCloudFarmRow& row : m_farmRows) row.Selected = false;
    for (int index : rows) {
        if (index < 0 || index >= static_cast<int>(m_farmRows.size())) continue;
        if (m_farmRows[index].IsHeading) continue;
        m_farmRows[index].Selected = true;
        if (!IsMulti()) break;
    }
    m_isFileFilterEnabled = true;
    farmSelectionChanged();
}

void TfrmCloudDialog::selectFileRows(const std::vector<int>& rows) {
    RestartRefresh();
    for (TCloudFileRow& row : m_fileRows) row.Selected = false;
    for (int index : rows) {
        if (index < 0 || index >= static_cast<int>(m_fileRows.size())) continue;
        if (!m_fileRows[index].Enabled) continue;
        m_fileRows[index].Selected = true;
        if (!FilesMultiSelect()) break;
    }
    for (TCloudFileRow& row : m_fileRows) {
        if (row.IsFolder) {
            if (row.Selected)
                row.Folder->SelectExclusively();
            else
                row.Folder->SelectedFlag = 0;
        } else {
            row.Model->SetSelected(row.Selected);
        }
    }
    ShowSelection();
}

void TfrmCloudDialog::clickHeading(int column) {
    RestartRefresh();
    if (column < 0 || column > 3) return;
    TCloudFarmList& farms = FCloud->Farms();
    if (farms.SortColumn == column) {
        farms.SortReverse = !farms.SortReverse;
    } else {
        farms.SortColumn = column;
        farms.SortReverse = false;
    }
    FSortCol = farms.SortColumn;
    FSortReverse = farms.SortReverse;
    farms.Sort();
    FillFarms();
}

void TfrmCloudDialog::setFarmFilter(const std::string& text) {
    RestartRefresh();
    m_farmFilter = text;
    FillFarms();
}

void TfrmCloudDialog::setFileFilter(const std::string& text) {
    RestartRefresh();
    m_fileFilter = text;
    FillFiles();
}

void TfrmCloudDialog::btnHideInactiveClick() {
    RestartRefresh();
    FCloud->SetHideInactive(!FCloud->HideInactive());
    FillFarms();
    UpdateMenus();
}

void TfrmCloudDialog::updateNewNameOK() {
    TCloudFarm* farm = FCloud->SelFarm();
    const bool modelSelected = FCloud->AnySelModel();
    if (FDialogType != TCloudDialogType::dtSave)
        m_isOKEnabled = modelSelected;
    else
        m_isOKEnabled = farm && farm->Active() && FCloud->AnySelFolder() &&
                        (modelSelected || !m_newName.empty());
}

std::string TfrmCloudDialog::setNewName(const std::string& text) {
    RestartRefresh();
    if (m_details.NewNameReadOnly) return m_newName;
    m_newName = CapitaliseWords(text);
    updateNewNameOK();
    changed();
    return m_newName;
}

void TfrmCloudDialog::clickFolder(int row) {
    RestartRefresh();
    if (row < 0 || row >= static_cast<int>(m_fileRows.size()) || !m_fileRows[row].IsFolder) return;
    m_fileRows[row].Folder->SelectExclusively();
    FillFiles();
}

void TfrmCloudDialog::expandFolder(int row, bool expanded) {
    RestartRefresh();
    if (row < 0 || row >= static_cast<int>(m_fileRows.size()) || !m_fileRows[row].IsFolder) return;
    TCloudFolder& folder = *m_fileRows[row].Folder;
    folder.SelectExclusively();
    folder.SetExpanded(expanded);
    FillFiles();
}

// The resync
// ---------------------------------------------------------------------------------------

void TfrmCloudDialog::RestartRefresh() {
    m_isRefreshRunning = true;
    m_refreshStarted = Now();
    if (OnRefreshChanged) OnRefreshChanged(true);
}

void TfrmCloudDialog::StopRefresh() {
    m_isRefreshRunning = false;
    if (OnRefreshChanged) OnRefreshChanged(false);
}

bool TfrmCloudDialog::refreshDue() const {
    return m_isRefreshRunning && (Now() - m_refreshStarted) * 86400.0 >= RefreshSeconds;
}

void TfrmCloudDialog::resync(bool showDialog) {
    StopRefresh();
    ++m_resyncCount;
    FCloud->Synchronise(true, false, showDialog);
}

void TfrmCloudDialog::tmrRefreshTimer(bool isForeground) {
    resync(false);
    if (isForeground) {
        FillFarms();
        FillFiles();
        ShowSelection();
    }
    RestartRefresh();
}

void TfrmCloudDialog::btnReloadClick() {
    resync(true);
    FillFarms();
    FillFiles();
    ShowSelection();
    RestartRefresh();
}

void TfrmCloudDialog::btnHelpClick() {
    RestartRefresh();
    if (!FHelp && cloudDialogHelpMaker()) FHelp = cloudDialogHelpMaker()();
    if (!FHelp) return;
    if (!FHelp->Toggle()) return;
    TFarm* current = currentFarm();
    if (current && current->Cloud().HasModel()) current->Cloud().Model()->LogActivity(116);
}

void TfrmCloudDialog::ShowHelp() {
    if (!FHelp && cloudDialogHelpMaker()) FHelp = cloudDialogHelpMaker()();
    if (FHelp) FHelp->ShowTopic("Contention Files");
}

// Open, save and close
// -------------------------------------------------------------------------------

void TfrmCloudDialog::ClearAndUnlock() {
    FFarms->Farms().ClearAndUnlock();
    FFarms->SetCurrent(nullptr);
    FFarms->UpdateCalendar();
}

void TfrmCloudDialog::finish() {
    if (OnClose) OnClose();
}

void TfrmCloudDialog::mplFarmsDblClick() {
    if (m_isOKEnabled) btnOKClick();
}

bool TfrmCloudDialog::mplModelsDblClick() {
    if (!FCloud->AnySelModel()) return false;
    btnOKClick();
    return true;
}

void TfrmCloudDialog::openOne(TCloudModel& model, bool readOnly) {
    const int before = FFarms->Farms().Count();
    OpenModel(model, false, !readOnly);
    if (!readOnly) return;
    for (int i = before; i < FFarms->Farms().Count(); ++i)
        FFarms->Farms().GetFarm(i)->SetReadOnly(true);
}

bool TfrmCloudDialog::btnOKClick() {
    RestartRefresh();
    if (!m_isOKEnabled) return false;
    FOK = true;
    TCloudFarmList& farms = FCloud->Farms();
    if (IsMulti()) {
        const int selCount = farms.SelCount();
        const bool replace = FDialogType != TCloudDialogType::dtAdd;
        if (selCount == 1) {
            if (replace) ClearAndUnlock();
            TCloudFarm& farm = *farms.FirstSelected();
            TCloudFolderList& folders = farm.Folders();
            for (int i = 0; i < folders.Count(); ++i) {
                TCloudModelList& models = folders.GetFolder(i)->Models();
                std::vector<TCloudModel*> chosen;
                for (int j = 0; j < models.Count(); ++j)
                    if (models.GetModel(j)->Selected()) chosen.push_back(models.GetModel(j));
                for (TCloudModel* model : chosen)
                    openOne(*model, model->LockedByOther() || farm.ReadOnly());
            }
        } else if (selCount > 1) {
            TCloudModel* selected = FCloud->SelModel();
            if (selected) {
                const std::string name = selected->Name();
                const std::string dbName = selected->FolderDBName();
                if (replace) ClearAndUnlock();
                TCloudFarm* first = farms.FirstSelected();
                for (int i = 0; i < farms.Count(); ++i) {
                    TCloudFarm& farm = *farms.GetFarm(i);
                    if (!farm.Selected()) continue;
                    TCloudModel* model = nullptr;
                    if (&farm == first) {
                        model = selected;
                    } else if (TCloudFolder* folder = farm.Folders().FindByDBName(dbName)) {
                        model = folder->Models().FindByName(name);
                        if (model && model->Deleted()) model = nullptr;
                    }
                    if (model) openOne(*model, model->LockedByOther() || farm.ReadOnly());
                }
            }
        }
    } else if (FDialogType == TCloudDialogType::dtSave) {
        FOK = SaveToCloud();
    } else if (TCloudModel* model = FCloud->SelModel()) {
        model->DownloadIfNeeded();
    }
    if (FOK) finish();
    return FOK;
}

bool TfrmCloudDialog::OpenModel(TCloudModel& model, bool clearFirst, bool lock) {
    RestartRefresh();
    const WaitCursor busy;
    PendingEventsHandler::ProcessPendingEvents();
    if (clearFirst &&
        (FDialogType == TCloudDialogType::dtWelcome || FDialogType == TCloudDialogType::dtOpen))
        ClearAndUnlock();
    TFarm* farm = FFarms->AddFarm();
    model.DownloadIfNeeded();
    TCloudFile* file = model.Files().Current();
    if (file && file->LoadFromCache(*farm, lock)) {
        if (lock) model.NeedsUpdate = 1;
        if (model.ID() > 0) VerdanePersist().Recent().UpdateWith(model.PseudoFileName());
        farm->SetSaved(true);
        log("Load Model " + model.LogName());
        return true;
    }
    FFarms->Farms().CloseItem(FFarms->Farms().IndexOf(farm));
    if (FFarms->Current() == farm) FFarms->SetCurrent(nullptr);
    NotifyHandler::Message("Could not open file.");
    log("Problem opening file " + model.LogName());
    return false;
}

void TfrmCloudDialog::openReadOnly() {
    RestartRefresh();
    TCloudModel* model = FCloud->SelModel();
    if (!model) return;
    if (FDialogType == TCloudDialogType::dtWelcome || FDialogType == TCloudDialogType::dtOpen)
        ClearAndUnlock();
    const int before = FFarms->Farms().Count();
    OpenModel(*model, true, false);
    for (int i = before; i < FFarms->Farms().Count(); ++i)
        FFarms->Farms().GetFarm(i)->SetReadOnly(true);
    finish();
}

bool TfrmCloudDialog::SaveToCloud() {
    TFarm* farm = currentFarm();
    if (!farm) return false;
    const WaitCursor busy;
    bool proceed = true;
    TCloudModel* model = FCloud->SelModel();
    TCloudFolder* folder = FCloud->SelFolder();
    TCloudFarm* cloudFarm = FCloud->SelFarm();
    const bool longTerm = farm->FarmLongTerm();
    auto refuse = [&](const std::string& text) {
        proceed = false;
        FHadSaveWarning = true;
        NotifyHandler::Message(text);
    };
    if (model) {
        TCloudFile* file = model->Files().Current();
        if (model->IsMonitoring() && longTerm)
            refuse("Can't save a long-term file into Monitoring.");
        TCalendar* cal = farm->FarmCal();
        if (proceed && model->IsMonitoring() && file->MonthCode() > 0 &&
            !cal->Run()->GetMonthCodeInRange(file->MonthCode()) && cal->Current1Code() > 0) {
            const std::string month = file->MonthAsString();
            refuse("The Monitoring file for " + month + " must include " + month +
                   " in its date range.");
        }
        if (proceed && farm->Cloud().Model() != model) {
            FHadSaveWarning = true;
            proceed = CloudDialogAskHandler::Confirm(
                "Confirm Save As",
                "Replace the " + model->FarmName() + " " + model->Name() + " file with this file?");
        }
    } else if (folder && folder->IsMonitoring()) {
        proceed = false;
        if (longTerm) {
            refuse("Can't save a long-term file into Monitoring.");
        } else {
            FHadSaveWarning = true;
            proceed = CloudDialogAskHandler::Confirm(
                "Confirm", "Save this file as the " + farm->Name() + " monitoring file?");
        }
    }
    if (proceed && !cloudFarm) proceed = false;
    if (proceed && !model && !folder) proceed = false;
    if (proceed) {
        if (DiagnosticMode()) {
            farm->SetName(cloudFarm->Name());
        } else {
            std::string reason;
            if (!cloudFarm->VdnFileCompatible(*farm, reason))
                refuse("Unable to save - " + reason +
                       cloudDialogHelpdeskParagraph("Please call ", "."));
        }
    }
    if (!proceed) return false;

    if (!model) {
        model = folder->Models().Add();
        model->SelectExclusively();
        model->SetCreated(true);
        model->SetMoved(true);
        model->Files().Current()->SetStatusChanged(true);
        model->SetID(0);
        model->SetIsMonitoring(folder->IsMonitoring());
        TCalendar* cal = farm->FarmCal();
        if (model->IsMonitoring()) {
            model->SetName("Monitoring");
            if (cal->Current1Code() <= 0) cal->SetCurrent1Code(cal->Run()->Start1Code());
        } else {
            model->SetName(m_newName);
            cal->SetCurrent1Code(0);
        }
    }
    TCloudInfo& link = farm->Cloud();
    if (link.FarmID() != cloudFarm->ID()) TLifetimeID::InitialiseAll(*farm->Plan());
    TCloudModel* previous = link.Model();
    if (previous && previous != model) {
        farm->SetReadOnly(false);
        farm->RebuildIcons();
        // The link is being replaced: its lock goes with it. Another user's lock is not ours.
        if (previous->LockedByMe()) previous->Unlock();
    }
    TCloudFile* file = model->Files().Current();
    link.SetModel(model);
    link.SetIsCloud(true);
    link.SetFarmID(cloudFarm->ID());
    link.SetModelID(model->ID());
    link.SetIsMonitoring(model->IsMonitoring());
    link.SetMonthCode(file->MonthCode());
    link.SetStatus(static_cast<std::uint8_t>(file->StatusID()));
    log("Saving file " + model->LogName());
    if (!file->SaveToCache(*farm, true)) return false;
    if (model->ID() > 0) VerdanePersist().Recent().UpdateWith(model->PseudoFileName());
    model->Lock();
    return true;
}

void TfrmCloudDialog::cancel() {
    RestartRefresh();
    FOK = false;
    finish();
}

bool TfrmCloudDialog::closeQuery() {
    if (FDialogType != TCloudDialogType::dtSave || FOK || FHadSaveWarning) return true;
    return CloudDialogAskHandler::Confirm(
        "Confirm", "File was not saved to new location.\nAre you sure you would like to exit?");
}

void TfrmCloudDialog::close() {
    StopRefresh();
    FCloud->Synchronise(false, false, true);
}

}  // namespace verdane
