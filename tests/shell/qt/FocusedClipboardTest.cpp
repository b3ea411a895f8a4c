// The clipboard commands on the focused control, offscreen: an edit box takes them on its
// selected text, a report grid (reached through any of its parts) on its current cell, any other
// control not at all.

#include "shell/qt/FocusedClipboard.h"

#include "controls/PaintPanel.h"
#include "controls/ReportGridWidget.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/clipboard/Clipboard.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace verdane {
namespace {

// A window with an edit box, a button and a one-cell report grid whose cell reads "North".
struct ClipboardWindow {
    QWidget window;
    QLineEdit* edit = new QLineEdit("Heifers", &window);
    QPushButton* button = new QPushButton("OK", &window);
    ReportGridWidget* grid = new ReportGridWidget(&window);
    std::string cellText = "North";

    ClipboardWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(button);
        layout->addWidget(grid);
        RAdudIvaruvBand& data = grid->grid().GetGroups(0).Data();
        data.SetRowCount(1);
        data.SetColCount(1);
        data.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
            cell.SetText(cellText);
            cell.SetState(TCellState::csEditable);
        };
        data.OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { cellText = cell.Text(); };
        grid->setMinimumSize(401, 200);
        window.show();
        for (int i = 0; i < 3; ++i) {
            grid->paintPanel().repaint();
            QApplication::processEvents();
        }
        grid->grid().SelectCell(0, TBandType::btData, 0, 0);
    }
};

TEST(FocusedClipboard, AnEditBoxCutsAndPastesItsSelectedText) {
    ClipboardWindow w;
    w.edit->selectAll();
    EXPECT_TRUE(RunClipboardCommand(w.edit, TClipboardCommand::Cut));
    EXPECT_EQ(w.edit->text(), "");
    EXPECT_TRUE(RunClipboardCommand(w.edit, TClipboardCommand::Paste));
    EXPECT_EQ(w.edit->text(), "Heifers");
    w.edit->selectAll();
    EXPECT_TRUE(RunClipboardCommand(w.edit, TClipboardCommand::Copy));
    EXPECT_EQ(w.edit->text(), "Heifers");
}

TEST(FocusedClipboard, AReportGridTakesTheCommandsThroughAnyOfItsParts) {
    ClipboardWindow w;
    MemoryClipboard clipboard;
    const ClipboardRegistration registration(clipboard);
    EXPECT_TRUE(RunClipboardCommand(&w.grid->paintPanel(), TClipboardCommand::Copy));
    EXPECT_EQ(clipboard.Text(), "North");
    clipboard.SetText("South");
    EXPECT_TRUE(RunClipboardCommand(w.grid, TClipboardCommand::Paste));
    EXPECT_EQ(w.cellText, "South");
}

TEST(FocusedClipboard, AnyOtherControlOrNoneIsLeftAlone) {
    ClipboardWindow w;
    MemoryClipboard clipboard;
    const ClipboardRegistration registration(clipboard);
    clipboard.SetText("kept");
    EXPECT_FALSE(RunClipboardCommand(w.button, TClipboardCommand::Paste));
    EXPECT_FALSE(RunClipboardCommand(nullptr, TClipboardCommand::Cut));
    EXPECT_EQ(clipboard.Text(), "kept");
    EXPECT_EQ(w.cellText, "North");
}

}  // namespace
}  // namespace verdane
