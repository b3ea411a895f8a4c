/*
 * Runs undo, purge and the start of new undo entries across two stores that must stay in step: the
 * process undo log, with captions and dates, and the farm root, with the data and its snapshots.
 * Undo and purge therefore give both stores the same date, and a new log entry is followed by a
 * root snapshot. EditMenuState stands apart and works out the menu from its arguments alone.
 */
#include "shell/MainEditCommands.h"

#include "Common/UndoClock.h"
#include "Common/UndoLog.h"
#include "Common/UndoObject.h"
#include "farm/ActionLog.h"
#include "farm/FarmData.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameList.h"
#include "shell/FrameTitle.h"
#include "shell/MainCommandSite.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <string>

namespace verdane {

namespace {

// An undo of one of these removes the list item the shown list view may still select.
bool undoesNewListItem(const std::string& caption) {
    // The match is case-sensitive and anywhere in the caption: "New mob" counts, "Renew" does not.
    for (const char* word : {"Duplicate", "New", "Add"})
        if (caption.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace

TEditMenuState EditMenuState(const TUndoLog& log, TFocusedControl focus, bool gridCanUseClipboard,
                             bool clipboardHasText) {
    TEditMenuState state;
    state.UndoEnabled = log.RatifiedCount() > 0;
    state.UndoCaption =
        state.UndoEnabled ? "Undo " + log.LastRatifiedMessage() : "Undo Last Action";
    const bool clipboard = focus == TFocusedControl::TextEdit ||
                           (focus == TFocusedControl::ReportGrid && gridCanUseClipboard);
    state.CutEnabled = clipboard;
    state.CopyEnabled = clipboard;
    // Paste needs both a control that can use the clipboard and text in it, while cut and copy
    // need only the control.
    state.PasteEnabled = clipboard && clipboardHasText;
    return state;
}

void TMainEditCommands::itmUndoClick() {
    TUndoLog& log = UndoLog();
    if (log.RatifiedCount() == 0) return;
    TFarmData& root = m_site.Root();
    // The caption is copied now because log.Undo below changes what the last ratified entry is.
    const std::string caption = log.LastRatifiedMessage();
    // The list lets go of its selected item before the undo can remove it; afterwards the view
    // would hold a dangling selection.
    if (undoesNewListItem(caption))
        if (auto* list = dynamic_cast<TFrameList*>(m_site.ShownView())) list->NilSubObject();
    if (TFrameDisplay* view = m_site.ShownView()) view->TidyUp();
    root.ActionLog().LogToFile("Undo " + caption);
    const double backTo = log.LastRatifiedDate();
    {
        // The inner block ends the guard before the notifications below, and its destructor also
        // runs if root.Undo throws. In that case log.Undo is skipped and the log keeps its entry.
        SuppressGuard suppressed(root);
        root.Undo(backTo);
    }
    log.Undo(backTo);
    if (TFrameDisplay* view = m_site.ShownView()) view->AfterUndo();
    root.TouchAll();
    root.ResolveAllTransfers();
    m_site.FarmDataChanged();
    startEntryForEditableView({});
}

void TMainEditCommands::FormActivate() {
    startEntryForEditableView("Edit");
}

void TMainEditCommands::itmClearUndoClick() {
    TFarmData& root = m_site.Root();
    root.ActionLog().LogToFile("Purge Undo");
    // One reading of the clock serves both purges, so neither store keeps history that the other
    // dropped.
    const double now = UndoNow();
    root.Purge(now);
    UndoLog().Purge(now);
    m_site.RefreshControls();
}

void TMainEditCommands::itmTrimMemorySizeClick() {
#if defined(__GLIBC__)
    // Zero asks glibc to keep no spare padding at the top of the heap. With other C libraries the
    // command only handles waiting events.
    malloc_trim(0);
#endif
    m_site.ProcessMessages();
}

void TMainEditCommands::startEntryForEditableView(const std::string& action) {
    TFrameDisplay* view = m_site.ShownView();
    if (!view || !view->Editable) return;
    UndoLog().Add(action, view->Title().PageCaption(), {});
    m_site.Root().SaveSnapshot();
}

}  // namespace verdane
