#pragma once

#include <memory>

namespace verdane {

class MainCommandSite;
class TModelSettingsForm;

// The settings commands of the File and Tools menus: program settings, model settings and stock
// classes, each through its form of MainDialogs(). The permanent model-settings form is made on
// first use and kept.
class TMainSettingsCommands {
public:
    explicit TMainSettingsCommands(MainCommandSite& site);
    ~TMainSettingsCommands();
    TMainSettingsCommands(const TMainSettingsCommands&) = delete;
    TMainSettingsCommands& operator=(const TMainSettingsCommands&) = delete;

    // "Settings": the dialog gets the current farm's HideMinCover and MaxConc and Dairy K, and
    // gives them back on OK. Confirmed or not, controls, palette and the tree's MultiHighlight
    // follow the settings; a changed Dairy K or ZevareCache touches every open farm; the shown
    // view is made again.
    void itmSettingsClick();
    // "Model Settings" with a farm open: the permanent form edits the current farm live.
    void itmModelSettingsClick();
    // The permanent form closes, when it was made (the window's shut-down).
    void CloseModelSettings();
    // "Stock Classes": the modal editor, whose Help shows its page in the window's help pane;
    // after changes every open farm is touched and the views refresh.
    void itmStockClassesClick();

    // The permanent form, once made; null before.
    TModelSettingsForm* ModelSettingsForm() const { return m_modelSettings.get(); }

private:
    MainCommandSite& m_site;
    std::unique_ptr<TModelSettingsForm> m_modelSettings;
};

}  // namespace verdane
