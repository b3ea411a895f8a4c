#pragma once

#include <cstdint>
#include <string>

namespace verdane {

class MainCommandSite;
class TUndoLog;

// The kind of control that has the window's focus, as the Edit menu asks.
enum class TFocusedControl : std::uint8_t { Other, TextEdit, ReportGrid };

// What the Edit menu shows when it opens.
struct TEditMenuState {
    std::string UndoCaption;
    bool UndoEnabled = false;
    bool CutEnabled = false;
    bool CopyEnabled = false;
    bool PasteEnabled = false;
    bool ClearUndoBufferVisible = true;
    bool TrimMemorySizeVisible = true;
};

// mnuEditClick: "Undo " + the last ratified entry's caption, or "Undo Last Action" disabled;
// cut, copy and paste for a focused text edit box or a report grid that can use the clipboard,
// paste off again while the clipboard holds no text.
TEditMenuState EditMenuState(const TUndoLog& log, TFocusedControl focus, bool gridCanUseClipboard,
                             bool clipboardHasText);

// The Edit menu's commands and the window's return to the front: undo back to the last ratified
// entry, the fresh entry and snapshot of an editable page, clearing the undo history and trimming
// memory. Each logs its line first. Works on the process undo log and the site's root.
class TMainEditCommands {
public:
    explicit TMainEditCommands(MainCommandSite& site) : m_site(site) {}

    // Undoes back to the last ratified entry; nothing without one, so that Undo never goes back
    // beyond it. The root's change notification is suppressed for the undo and restored also
    // when it fails.
    void itmUndoClick();
    // An editable shown view gets an entry "Edit" + its page caption and the root a snapshot.
    void FormActivate();
    // "Purge Undo": history older than now goes, and cannot be undone.
    void itmClearUndoClick();
    // Returns unused heap to the operating system (failures ignored), then handles waiting
    // events.
    void itmTrimMemorySizeClick();

private:
    // An editable shown view starts an entry with the given action and a snapshot.
    void startEntryForEditableView(const std::string& action);

    MainCommandSite& m_site;
};

}  // namespace verdane
