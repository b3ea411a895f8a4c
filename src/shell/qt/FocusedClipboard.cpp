/*
 * Sends a clipboard command to the control that can carry it out, chosen by the focused widget's
 * type. The result tells that such a control was found, not that any text was moved.
 */
#include "shell/qt/FocusedClipboard.h"

#include "controls/ReportGridWidget.h"
#include "grid/cFairReport.h"

#include <QLineEdit>
#include <QWidget>

namespace verdane {

namespace {

// The report grid the widget is, or lies inside.
ReportGridWidget* focusedReportGrid(QWidget* widget) {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget())
        if (auto* grid = dynamic_cast<ReportGridWidget*>(w)) return grid;
    return nullptr;
}

}  // namespace

bool RunClipboardCommand(QWidget* focused, TClipboardCommand command) {
    // The edit box is tested first because one used inside a grid would also match the grid search
    // below, and the command would then act on the cell instead of the text being typed.
    if (auto* edit = dynamic_cast<QLineEdit*>(focused)) {
        switch (command) {
            case TClipboardCommand::Cut:
                edit->cut();
                break;
            case TClipboardCommand::Copy:
                edit->copy();
                break;
            case TClipboardCommand::Paste:
                edit->paste();
                break;
        }
        return true;
    }
    if (ReportGridWidget* widget = focusedReportGrid(focused)) {
        RAdudIvaruv& grid = widget->grid();
        switch (command) {
            case TClipboardCommand::Cut:
                grid.CutToClipboard();
                break;
            case TClipboardCommand::Copy:
                grid.CopyToClipboard();
                break;
            case TClipboardCommand::Paste:
                grid.PasteFromClipboard();
                break;
        }
        return true;
    }
    // Also reached with no focused widget: both tests fail on null.
    return false;
}

}  // namespace verdane
