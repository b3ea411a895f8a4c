#pragma once

#include "shell/MenuItemState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace verdane {

class TBrackelFiler;
class TCloudConnect;
class TFarm;
class TPlan;

// The forms the main window's commands reach, as the commands drive them. The dialogs
// implement them and register their makers in MainDialogs(); until a maker is registered the
// command's menu item stays disabled, with a hint naming the missing form.

// The program settings dialog; the caller sets the three values, runs Execute and reads them
// back after a true result.
class TSettingsDialog {
public:
    virtual ~TSettingsDialog() = default;
    virtual bool HideMinCover() const = 0;
    virtual void SetHideMinCover(bool on) = 0;
    virtual float MaxConc() const = 0;
    virtual void SetMaxConc(float value) = 0;
    virtual std::int32_t DairyK() const = 0;
    virtual void SetDairyK(std::int32_t value) = 0;
    // True on OK; writes the dialog's own switches to the settings store.
    virtual bool Execute() = 0;
};

// The permanent model-settings form: it edits its farm live.
class TModelSettingsForm {
public:
    virtual ~TModelSettingsForm() = default;
    virtual void SetFarm(TFarm* farm) = 0;
    // Shows the form without waiting.
    virtual void Show() = 0;
    // Closes the form as its close box does (the window's shut-down).
    virtual void Close() = 0;
};

// The stock-class editor, modal.
class TStockClassesDialog {
public:
    // How the editor asks the window for a help page: the page and the always-show flag.
    using HelpHandler = std::function<void(const std::string& page, bool alwaysShow)>;
    virtual ~TStockClassesDialog() = default;
    // Set before ShowModal; without one Help does nothing.
    virtual void SetHelpHandler(HelpHandler handler) = 0;
    virtual void ShowModal() = 0;
    // After closing: whether the user changed any class or scheme.
    virtual bool AnyChanges() const = 0;
};

// A modify tool, modal: it adds its own undo-log entry and snapshot.
class TModifyDialog {
public:
    virtual ~TModifyDialog() = default;
    virtual void SetPlan(TPlan* plan) = 0;
    virtual void Execute() = 0;
};

// The strip-actuals dialog, modal, for a plan: OK strips the ticked kinds of actual records,
// each with its own undo-log entry and snapshot.
class TStripActualsDialog {
public:
    virtual ~TStripActualsDialog() = default;
    virtual void SetPlan(TPlan* plan) = 0;
    virtual void ShowModal() = 0;
};

// The extend wizard, modal: the caller sets the farm and runs Execute.
class TExtendDialog {
public:
    virtual ~TExtendDialog() = default;
    virtual void SetFarm(TFarm* farm) = 0;
    // True when the farm was extended.
    virtual bool Execute() = 0;
};

// The import from another farm file, modal: it adds its own undo-log entry and snapshot.
class TImportDialog {
public:
    virtual ~TImportDialog() = default;
    virtual void Execute() = 0;
};

// The pasture calibration form, modal.
class TCalibratePastureDialog {
public:
    virtual ~TCalibratePastureDialog() = default;
    virtual void SetPlan(TPlan* plan) = 0;
    virtual void ShowModal() = 0;
};

// The export of a plan to an Overseer project, modal; the window keeps it until the next export.
class TOverseerExportForm {
public:
    virtual ~TOverseerExportForm() = default;
    virtual void SetPlan(TPlan* plan) = 0;
    virtual void ShowModal() = 0;
};

// The bulk export of a folder of farm files to Overseer projects, modal.
class TOverseerBulkExportForm {
public:
    virtual ~TOverseerBulkExportForm() = default;
    virtual void ShowModal() = 0;
};

// The help pane docked at the window's right edge.
class THelpPane {
public:
    virtual ~THelpPane() = default;
    virtual std::string HelpPage() const = 0;
    // Shows the page.
    virtual void SetHelpPage(const std::string& page) = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool on) = 0;
    // The pane's close button calls the handler; the window hides the pane in it. A pane
    // without a close button ignores it.
    virtual void SetOnCloseClick(std::function<void()> handler) { (void)handler; }
};

// A check list for a page's choice: the caption and the entries go in, the ticks come back, one
// per entry; nothing when the user cancelled.
using TCheckListChoice = std::function<std::optional<std::vector<bool>>(
    const std::string& caption, const std::vector<std::string>& entries)>;

// The five modify tools, in the Modify menu's order of handlers.
enum class TModifyTool : std::uint8_t { PGR, Nitrogen, Lwt, Numbers, Sale };

// The forms the main window can reach, one maker each; an empty maker means the form is not
// built yet.
struct TMainDialogMakers {
    std::function<std::unique_ptr<TSettingsDialog>()> Settings;
    // The permanent form, made once by the window.
    std::function<std::unique_ptr<TModelSettingsForm>()> ModelSettings;
    std::function<std::unique_ptr<TStockClassesDialog>()> StockClasses;
    std::function<std::unique_ptr<TModifyDialog>()> ModifyPGR;
    std::function<std::unique_ptr<TModifyDialog>()> ModifyNitrogen;
    std::function<std::unique_ptr<TModifyDialog>()> ModifyLwt;
    std::function<std::unique_ptr<TModifyDialog>()> ModifyNumbers;
    std::function<std::unique_ptr<TModifyDialog>()> ModifySell;
    std::function<std::unique_ptr<TCalibratePastureDialog>()> CalibratePasture;
    std::function<std::unique_ptr<TStripActualsDialog>()> StripActuals;
    std::function<std::unique_ptr<TExtendDialog>()> Extend;
    std::function<std::unique_ptr<TImportDialog>()> ImportBrak;
    std::function<std::unique_ptr<TOverseerExportForm>()> OverseerExport;
    std::function<std::unique_ptr<TOverseerBulkExportForm>()> OverseerBulkExport;
    // Made once by the window.
    std::function<std::unique_ptr<THelpPane>()> HelpPane;
    // The updates dialog, modal: from the menu (not starting up) with the file commands, asking
    // the status again; at start-up only when online and an update is announced. True when the
    // program ends (a required update quit, an update's folder opened).
    std::function<bool(bool startingUp, TBrackelFiler* filer)> Updates;
    // The feedback survey at once, whatever its schedule.
    std::function<void()> NetPromoterScore;
    // The feedback survey at shut-down, by its own schedule, over the session's connection.
    std::function<void(TCloudConnect& connect)> NetPromoterScoreAtClose;
    TCheckListChoice CheckList;

    const std::function<std::unique_ptr<TModifyDialog>()>& Modify(TModifyTool tool) const;
};

// The process's makers, empty at start.
TMainDialogMakers& MainDialogs();

// Replaces the makers for a scope (the dialogs' registration, tests); the ones before return
// when it ends.
class MainDialogsScope {
public:
    explicit MainDialogsScope(TMainDialogMakers makers);
    ~MainDialogsScope();
    MainDialogsScope(const MainDialogsScope&) = delete;
    MainDialogsScope& operator=(const MainDialogsScope&) = delete;

private:
    TMainDialogMakers m_previous;
};

// The import dialog and the Overseer export forms in the user's words, for their missing-form
// hints.
inline constexpr const char* ImportDialogName = "the import dialog";
inline constexpr const char* OverseerExportFormName = "the Overseer export form";
inline constexpr const char* OverseerBulkExportFormName = "the bulk Overseer export form";

// The hint of an item whose form is not built yet: what, in the user's words ("the settings
// dialog"), with a capital, followed by " is not available in this version.".
std::string MissingFormHint(const std::string& what);
// While its form is not registered the item is disabled, with the hint naming the form.
void RequireForm(TMenuItemState& item, bool registered, const std::string& what);

// The items of the window whose forms may be missing, and the support items, as the window
// sets them when it binds its commands and refreshes: each item of a missing form disabled with
// its hint; remote support disabled while neither its installer nor a download page is there; Go
// Offline disabled while the session is offline.
struct TMainFormItemStates {
    TMenuItemState Settings;
    TMenuItemState StockClasses;
    // btnHelp1 and itmHelp (F1).
    TMenuItemState Help;
    TMenuItemState Updates;
    TMenuItemState NetPromoterScore;
    TMenuItemState RunTeamViewer;
    TMenuItemState GoOffline;
};
TMainFormItemStates MainFormItemStates(bool offline, bool hasRemoteSupport);

}  // namespace verdane
