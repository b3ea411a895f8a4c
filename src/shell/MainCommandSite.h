#pragma once

#include <string>

namespace verdane {

class TBrackelFiler;
class TFarmData;
class TFrameDisplay;
class THelpPane;
class TPlan;
class TSelection;

// What the main window's edit, settings, modify, object, help and support commands need of the
// window: its root of open farms, its shown view and selection, the help pane with its
// splitter and button, and the window's own refreshes. The main window implements it; tests
// give a recording fake. Messages and questions go through NotifyHandler and QuestionHandler.
class MainCommandSite {
public:
    virtual ~MainCommandSite() = default;

    virtual TFarmData& Root() = 0;
    // Null while no view is shown.
    virtual TFrameDisplay* ShownView() = 0;
    virtual TSelection& Selection() = 0;
    // The plan that plan-level commands act on, or null.
    virtual TPlan* CurrentPlan() = 0;

    // The change handler of the root: tree, controls, view, page-menu counts, floating forms and
    // side panels.
    virtual void FarmDataChanged() = 0;
    virtual void RefreshControls() = 0;
    virtual void RefreshStatusPanels() = 0;
    // Rebuilds the page menu for the selection; shows the remembered page again.
    virtual void LoadMenuPanel() = 0;
    // The floating view forms and the side panels refresh.
    virtual void RefreshFormsAndPanels() = 0;
    // Tidies the shown view up, frees and forgets it.
    virtual void FreeShownView() = 0;
    // The window, its tree, page menu and views take the palette's colours.
    virtual void ApplyPalette() = 0;
    virtual void SetTreeMultiHighlight(bool on) = 0;
    // Handles the window events waiting.
    virtual void ProcessMessages() = 0;

    // Null while no help pane is registered.
    virtual THelpPane* HelpPane() = 0;
    virtual void SetHelpSplitterVisible(bool on) = 0;
    virtual void SetHelpButtonDown(bool down) = 0;

    // Opens an http or https address in the desktop's browser.
    virtual void OpenURL(const std::string& address) = 0;
    // Opens a file as the desktop opens a document of its kind (an installer: the desktop's
    // installer for it).
    virtual void OpenDocument(const std::string& path) = 0;
    // The about box, modal, with the root's action log.
    virtual void ShowAboutBox() = 0;
    // The permanent print preview, without waiting.
    virtual void ShowPrintPreview() = 0;
    // The window's file commands; null where there are none.
    virtual TBrackelFiler* Filer() { return nullptr; }
};

}  // namespace verdane
