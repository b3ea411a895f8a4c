#pragma once

#include "platform/canvas/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TCloudData;
class TCloudFarm;
class TCloudFolder;
class TCloudModel;
class TFarm;
class TFarmData;
class TfrmCloudNewFolder;
class TfrmCloudUpdateStatus;

enum class TCloudDialogType : std::uint8_t { dtWelcome, dtOpen, dtAdd, dtSave, dtSelect };

// The pictures of the dialog's lists, in the widget's image list order.
enum class TCloudDialogIcon : std::uint8_t {
    None,
    Farm,
    ConsultantFarm,
    AssociateFarm,
    InactiveFarm,
    File,
    LongTermFile,
    MonitoringFile,
    Locked,
    LockedByMe,
    MonitoringLockedByMe,
    Unavailable,
};

// One cell of a list row: relative width, margin and font.
struct TCloudDialogCell {
    std::string Caption;
    float RelSize = 1.0f;
    int Margin = 0;
    bool Bold = false;
    bool Grey = false;
    bool Underline = false;
    bool Selectable = false;
    TCloudDialogIcon Icon = TCloudDialogIcon::None;
};

// A row of the farm list: the heading (not selectable, its sort arrow on SortColumn) or a farm.
struct TCloudFarmRow {
    bool IsHeading = false;
    std::vector<TCloudDialogCell> Cells;
    TCloudDialogIcon Icon = TCloudDialogIcon::None;
    bool Selected = false;
    int SortColumn = -1;
    bool SortReverse = false;
    TCloudFarm* Farm = nullptr;
};

// A row of the file list: a folder heading or one of its models.
struct TCloudFileRow {
    bool IsFolder = false;
    std::string Caption;
    TColor Color = 0;
    TColor TextColor = 0;
    TColor PostColor = 0;
    bool Expandable = false;
    bool ExpandEnabled = false;
    bool Expanded = false;
    int Margin = 0;
    TCloudDialogIcon Icon = TCloudDialogIcon::None;
    bool Enabled = true;
    bool CanDrag = false;
    bool Selected = false;
    // A contention copy's two lines: its caption and icon, and the warning link.
    std::vector<TCloudDialogCell> ChildLines;
    TCloudFolder* Folder = nullptr;
    TCloudModel* Model = nullptr;
};

// What the details column shows.
struct TCloudDetails {
    std::string Header;
    bool InfoVisible = false;
    std::string LockCaption;
    bool PriceCodeVisible = false;
    std::string PriceCode;
    std::string Modified;
    std::string ModifiedBy;
    std::string Role;
    bool MonitoringVisible = false;
    std::string MonitoringMonth;
    std::string MonitoringStatus;
    bool UpdateStatusEnabled = false;
    bool NewModelVisible = false;
    bool NewNameReadOnly = false;
    bool CommentVisible = false;
    std::string NoteHeader;
    std::string NoteText;
    bool SaveWarningVisible = false;
    std::string SaveWarning;
    bool FileEnabled = false;
    bool FolderEnabled = false;
};

// One item of the dialog's four popup menus as UpdateMenus and the popups leave it.
struct TCloudMenuItem {
    std::string Name;
    std::string Caption;
    bool Enabled = false;
    bool Visible = true;
};

// Where the dialog asks a question with OK and Cancel. The window registers its message box for
// its lifetime; a registration restores the one before it when it ends, so tests can answer.
// With none registered the farm structure's question handler answers.
class CloudDialogAskHandler {
public:
    using Ask = std::function<bool(const std::string& title, const std::string& text)>;
    explicit CloudDialogAskHandler(Ask ask);
    ~CloudDialogAskHandler();
    CloudDialogAskHandler(const CloudDialogAskHandler&) = delete;
    CloudDialogAskHandler& operator=(const CloudDialogAskHandler&) = delete;

    // True for OK.
    static bool Confirm(const std::string& title, const std::string& text);

private:
    Ask m_ask;
    CloudDialogAskHandler* m_previous;
};

// Where the dialog asks for a line of text, where a consultant names a new folder and where the
// update-status form shows. The window registers its input box and forms while a command runs; a
// registration restores the one before it when it ends, so tests can answer. With none registered
// every question is cancelled.
class CloudDialogPromptHandler {
public:
    // `text` holds the default on entry and the answer on OK; false for Cancel.
    using Prompt = std::function<bool(const std::string& caption, const std::string& prompt,
                                      std::string& text)>;
    // Shows the form modally; its FolderName is empty unless confirmed.
    using NewFolder = std::function<void(TfrmCloudNewFolder& form)>;
    // Runs the form's FormShow and shows it modally.
    using UpdateStatus = std::function<void(TfrmCloudUpdateStatus& form)>;
    CloudDialogPromptHandler(Prompt prompt, NewFolder newFolder, UpdateStatus updateStatus = {});
    ~CloudDialogPromptHandler();
    CloudDialogPromptHandler(const CloudDialogPromptHandler&) = delete;
    CloudDialogPromptHandler& operator=(const CloudDialogPromptHandler&) = delete;

    static bool Query(const std::string& caption, const std::string& prompt, std::string& text);
    static void ShowNewFolder(TfrmCloudNewFolder& form);
    static void ShowUpdateStatus(TfrmCloudUpdateStatus& form);

private:
    Prompt m_prompt;
    NewFolder m_newFolder;
    UpdateStatus m_updateStatus;
    CloudDialogPromptHandler* m_previous;
};

// The cloud help window as the dialog reaches it: the window program registers the help form.
class TCloudDialogHelp {
public:
    virtual ~TCloudDialogHelp() = default;
    // Closes a visible window, shows a hidden one; true when it is now shown.
    virtual bool Toggle() = 0;
    virtual void ShowTopic(const std::string& topic) = 0;
};

// The cloud dialog without its window: opens farm files from, adds them from, saves the current
// farm into and picks a source file from the mirror of the cloud service. It holds no copy of
// the mirror: the rows are rebuilt from the cloud state, and the selection lives in the Selected
// flags of its farms, folders and models. The cloud state and the root of open farms are the
// creator's (not owned). The window half shows the rows in menu panels and forwards the user's
// actions to the lower-case operations; every handler restarts the resync timer.
class TfrmCloudDialog {
public:
    static constexpr int RefreshSeconds = 30;
    static constexpr const char* LayoutName = "CloudOpen";

    TfrmCloudDialog(TCloudDialogType type, TCloudData& cloud, TFarmData& farms);
    ~TfrmCloudDialog();
    TfrmCloudDialog(const TfrmCloudDialog&) = delete;
    TfrmCloudDialog& operator=(const TfrmCloudDialog&) = delete;

    TCloudDialogType DialogType() const { return FDialogType; }
    TCloudData& Cloud() const { return *FCloud; }
    bool OK() const { return FOK; }
    bool HadSaveWarning() const { return FHadSaveWarning; }
    const std::string& ActionLabel() const { return FActionLabel; }
    int SortCol() const { return FSortCol; }
    bool SortReverse() const { return FSortReverse; }
    // Several farms and files may be chosen.
    bool IsMulti() const;

    // The window caption with the connection's suffix.
    std::string Caption() const;
    std::string CancelCaption() const;
    bool HintVisible() const { return IsMulti(); }
    std::string ReadOnlyCaption() const { return FActionLabel + " Read-Only"; }
    // Empty for production, else "Using Staging DB", "Using Test DB" or "Using LocalHost".
    std::string EnvironmentLabel() const;
    std::string FarmHeader() const { return m_farmHeader; }
    std::string ModelHeader() const { return m_modelHeader; }
    const std::string& FarmFilter() const { return m_farmFilter; }
    const std::string& FileFilter() const { return m_fileFilter; }
    const std::string& NewName() const { return m_newName; }
    bool FarmListVisible() const { return m_isFarmListVisible; }
    bool NewFileEnabled() const { return m_isFarmListVisible; }
    bool FolderButtonEnabled() const;
    bool FileFilterEnabled() const { return m_isFileFilterEnabled; }
    bool ClearSearch1Enabled() const { return !m_farmFilter.empty(); }
    bool ClearSearch2Enabled() const { return !m_fileFilter.empty(); }
    bool HideInactiveDown() const;
    bool OKEnabled() const { return m_isOKEnabled; }
    const std::string& OKCaption() const { return FActionLabel; }

    const std::vector<TCloudFarmRow>& FarmRows() const { return m_farmRows; }
    const std::vector<TCloudFileRow>& FileRows() const { return m_fileRows; }
    const TCloudDetails& Details() const { return m_details; }

    void FormShow();
    void FillFarms();
    void FillFiles();
    void ShowSelection();
    void SelectFarm(TCloudFarm& farm);

    // The user's actions. Row indices are those of FarmRows and FileRows.
    void selectFarmRows(const std::vector<int>& rows);
    void selectFileRows(const std::vector<int>& rows);
    void clickHeading(int column);
    void setFarmFilter(const std::string& text);
    void setFileFilter(const std::string& text);
    void btnClearSearch1Click() { setFarmFilter({}); }
    void btnClearSearch2Click() { setFileFilter({}); }
    void btnHideInactiveClick();
    // The monitoring panel's button: the update-status form for the selected model; a resync
    // after its OK.
    void btnUpdateStatusClick();
    // Capitalises each word; answers the text as the field shows it.
    std::string setNewName(const std::string& text);
    void clickFolder(int row);
    void expandFolder(int row, bool expanded);
    void btnReloadClick();
    void btnHelpClick();
    // The contention link's click: the help topic 200 ms later (the widget's timer).
    void ShowHelp();
    void mplFarmsDblClick();
    // Answers true when the window should end with OK even if OK did not close it.
    bool mplModelsDblClick();

    // OK; answers whether the dialog closes.
    bool ok() { return btnOKClick(); }
    bool btnOKClick();
    // Opens the selected model read-only; the dialog closes.
    void openReadOnly();
    void cancel();
    // Whether the window may close.
    bool closeQuery();
    void close();

    // The items of the farm, folder, file and folder-and-file menus, by name ("itmNewFarm", ...,
    // "itmOpenReadOnly1"); the menus' commands come with the dialog's menus.
    const std::vector<TCloudMenuItem>& MenuItems() const { return m_menuItems; }
    const TCloudMenuItem& MenuItem(const std::string& name) const;
    void UpdateMenus();
    void mnuFarmPopup();
    void mnuFolderPopup();
    void mnuModelPopup();
    void mnuFolderAndModelPopup();
    // The commands of the menus built so far; each does nothing while its item is disabled.
    void itmHideInactiveClick() { btnHideInactiveClick(); }
    void itmMakePrivateClick();
    void itmMakePublicClick();
    void itmDeleteModelClick();
    void itmLockModelClick();
    void itmUnlockModelClick();
    // Also the "New Farm" button.
    void itmNewFarmClick();
    void btnNewFarmClick() { itmNewFarmClick(); }
    void itmDeactivateFarmClick();
    void itmNewFolderClick();
    void itmRenameFolderClick();
    void itmDeleteFolderClick();
    void itmRenameModelClick();
    // The "New File" button: the new-file dialog chooses the folder and the name.
    void btnNewModelClick();
    void itmNewModelClick();
    void itmDuplicateModelClick();
    // The end of dragging the file row sourceRow onto dropRow (indices of FileRows; -1 for none).
    void mplModelsDragEnd(int sourceRow, int dropRow);
    // The "Hide Inactive" button's caption.
    std::string HideInactiveCaption() const;

    bool OpenModel(TCloudModel& model, bool clearFirst, bool lock);
    bool SaveToCloud();

    // The resync timer: the widget owns the timer and follows OnRefreshChanged.
    void RestartRefresh();
    void StopRefresh();
    bool RefreshRunning() const { return m_isRefreshRunning; }
    // The timer has run its period since the last restart (from the program's clock).
    bool refreshDue() const;
    // The timer's event: a resync and, when the dialog is in front, the three rebuilds.
    void tmrRefreshTimer(bool isForeground);
    int ResyncCount() const { return m_resyncCount; }
    std::function<void(bool running)> OnRefreshChanged;
    // The lists and panes changed: the widget repaints.
    std::function<void()> OnChanged;
    // The dialog asks its window to close.
    std::function<void()> OnClose;

    // Registers the help window's maker for the process; none by default.
    static void SetHelpMaker(std::function<std::unique_ptr<TCloudDialogHelp>()> maker);
    // Several files may be chosen: a multi type with exactly one farm selected.
    bool FilesMultiSelect() const;
    TColor FileListColor() const { return m_fileListColor; }

private:
    void resync(bool showDialog);
    void changed();
    void finish();
    void openOne(TCloudModel& model, bool readOnly);
    void farmSelectionChanged();
    void ClearAndUnlock();
    void log(const std::string& text) const;
    bool isOpen(const TCloudModel* model) const;
    TFarm* currentFarm() const;
    void updateNewNameOK();
    TCloudMenuItem& menuItem(const std::string& name);
    bool isCommandEnabled(const std::string& name);
    // False, after saying why, when the farm has a folder of that name or the name is reserved.
    bool folderNameAllowed(TCloudFarm& farm, const std::string& name) const;
    // A new model of the folder, stamped now by the cloud user and marked for creation on the
    // server, its folder sorted and expanded.
    TCloudModel& addNewModel(TCloudFolder& folder, const std::string& name);
    void newModelIn(TCloudFolder& folder, const std::string& name);

    TCloudData* FCloud;
    TFarmData* FFarms;
    TCloudDialogType FDialogType;
    bool FOK = false;
    std::string FActionLabel;
    int FSortCol = 0;
    bool FSortReverse = false;
    bool FHadSaveWarning = false;
    std::unique_ptr<TCloudDialogHelp> FHelp;
    TColor m_fileListColor = 0xFFFFFF;

    std::vector<TCloudFarmRow> m_farmRows;
    std::vector<TCloudFileRow> m_fileRows;
    TCloudDetails m_details;
    std::string m_farmHeader;
    std::string m_modelHeader;
    std::string m_farmFilter;
    std::string m_fileFilter;
    std::string m_newName;
    bool m_isFarmListVisible = false;
    bool m_isFileFilterEnabled = false;
    bool m_isOKEnabled = false;
    bool m_isRefreshRunning = false;
    double m_refreshStarted = 0.0;
    int m_resyncCount = 0;
    std::vector<TCloudMenuItem> m_menuItems;
};

}  // namespace verdane
