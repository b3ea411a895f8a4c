#pragma once

#include <optional>
#include <string>

namespace verdane {

class TBrackelFiler;
class TFarm;
class TFilerDialogs;
class TfrmNewScenario;
class TLastViewList;
class TSelection;

// The dialogs of those commands that the window program shows: Qt's input box and the
// new-scenario dialog. Tests script the answers.
class MainCommandDialogs {
public:
    virtual ~MainCommandDialogs() = default;
    // A modal input box; nothing when cancelled.
    virtual std::optional<std::string> InputBox(const std::string& title, const std::string& prompt,
                                                const std::string& text) = 0;
    // Shows the new-scenario dialog modally; the dialog holds the answer.
    virtual void ShowNewScenario(TfrmNewScenario& dialog) = 0;
};

// What the main window's farm, scenario, tools and Local menu commands ask of the window: its
// tree's selection and remembered pages, its file commands and dialogs, the shown view, the
// floating forms and side panels, and the reloads. The main window implements it; tests record
// the calls.
class MainCommandHost {
public:
    virtual ~MainCommandHost() = default;

    virtual TSelection& Selection() = 0;
    virtual TLastViewList& LastViews() = 0;
    virtual TBrackelFiler& Filer() = 0;
    // The save dialogs of the export commands.
    virtual TFilerDialogs& Dialogs() = 0;

    // Reloading the tree is no longer held back.
    virtual void EndTreeLoadingSuppression() = 0;
    virtual void FreeShownView() = 0;
    virtual void TidyUpShownView() = 0;
    virtual void RefreshShownView() = 0;
    // Closes the floating view forms and side panels that show the farm or anything in it.
    virtual void CloseViewsFor(TFarm& farm) = 0;
    // Closes every floating view form and side panel.
    virtual void ClearViews() = 0;
    virtual void LoadTreeView() = 0;
    virtual void LoadMenuPanel() = 0;
    // The page menu selects its first selectable item.
    virtual void SelectFirstMenuItem() = 0;
    virtual void RefreshControls() = 0;
    // Whether a view is shown in the window.
    virtual bool IsViewShown() = 0;

    // A modal input box; nothing when cancelled.
    virtual std::optional<std::string> InputBox(const std::string& title, const std::string& prompt,
                                                const std::string& text) = 0;
    // Shows the new-scenario dialog modally; the dialog holds the answer.
    virtual void ShowNewScenario(TfrmNewScenario& dialog) = 0;
    // Shows the show-stand quick-model form modally.
    virtual void ShowFieldays() = 0;
};

}  // namespace verdane
