/*
 * Tests the pasture calibration dialog by itself, from the Modify menu's state and through the
 * command that opens it. The fixture builds a root with one standard farm, and the tests work on
 * that farm's plan. The first test follows the dialog from its registered maker through the check
 * boxes, the painted table and a drag on the plot to the OK button. The last one runs the real
 * modal call and closes it from a timer.
 */
#include "screens/21-pasture/cover/qt/FrmCalibratePastureDialog.h"

#include "../../../../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "console/UGenerator.h"
#include "controls/DragPanel.h"
#include "controls/PaintPanel.h"
#include "controls/ReportGridWidget.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "farm/Selection.h"
#include "grid/cFairReport.h"
#include "land/CoverLog.h"
#include "pasture/PastureSettings.h"
#include "plot/DragHandle.h"
#include "plot/PlotFrame.h"
#include "screens/21-pasture/PastureScreenHelpers.h"
#include "screens/21-pasture/cover/FramePastureCalibration.h"
#include "shell/MainCommandSite.h"
#include "shell/MainModifyCommands.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace verdane::test {
namespace {

class CalibrationDialog : public ::testing::Test {
protected:
    // m_farm is bound to the farm that m_root has just created, so m_root must stay declared above
    // it: members are initialised in the order of declaration.
    CalibrationDialog() : m_farm(*m_root.AddFarm()) {
        UndoLog().Clear();
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020);
    }
    ~CalibrationDialog() override { UndoLog().Clear(); }

    // The two settings guards come before the farm data, so they are destroyed after it.
    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
};

TEST_F(CalibrationDialog, TheWindowRegistersItsMakerAndRendersHandlesOnTheCoverLine) {
    ASSERT_TRUE(static_cast<bool>(MainDialogs().CalibratePasture));
    // made owns the dialog; the cast pointer below is borrowed from it.
    std::unique_ptr<TCalibratePastureDialog> made = MainDialogs().CalibratePasture();
    auto* dialog = dynamic_cast<TfrmCalibratePasture*>(made.get());
    ASSERT_NE(dialog, nullptr);
    dialog->SetPlan(m_farm.Plan());
    EXPECT_EQ(dialog->Plan(), m_farm.Plan());
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Calibrate Pasture");
    EXPECT_EQ(dialog->width(), 940);
    EXPECT_EQ(dialog->height(), 560);
    EXPECT_FALSE(dialog->OKButton()->isEnabled());
    // isHidden reads the label's own flag. isVisible would be false for any child here, because
    // the dialog hasn't been shown yet.
    EXPECT_TRUE(dialog->Hint()->isHidden());
    for (int i = 0; i < TFramePastureCalibration::BoxCount; ++i) dialog->Box(i)->setChecked(true);
    EXPECT_TRUE(dialog->OKButton()->isEnabled());
    EXPECT_FALSE(dialog->Hint()->isHidden());
    const std::string status = dialog->Status()->text().toStdString();
    // Either verdict will do, since the outcome depends on the generated farm; the test just wants
    // one of the two texts.
    EXPECT_TRUE(status == "Feasible" || status == "Not Feasible") << status;

    // Painting the table places the drag panel over its plot cell.
    dialog->show();
    QApplication::processEvents();
    // grab() paints at once, so the plot panel has its place before the next lines read it.
    dialog->Table()->paintPanel().grab();
    TDragPanel& plot = *dialog->PlotPanel();
    ASSERT_TRUE(plot.isVisible());
    EXPECT_EQ(plot.parentWidget(), &dialog->Table()->paintPanel());
    // The frame keeps edges while QRect takes a size, so Left 100 and Right 400 become a width of
    // 300.
    const TRect& placed = dialog->Frame().PlotPanelRect();
    EXPECT_EQ(plot.geometry(), QRect(placed.Left, placed.Top, placed.Right - placed.Left,
                                     placed.Bottom - placed.Top));
    EXPECT_GT(plot.x(), 0);
    EXPECT_LT(plot.geometry().bottom(), dialog->Table()->paintPanel().height());
    // Each month's handle stands on the end of its column in the table (within the two pixels
    // by which the panel stops short of the cell's right edge).
    RAdudIvaruv& grid = dialog->Frame().FairReport();
    const QImage image = plot.grab().toImage();
    ASSERT_GT(plot.Handles().Count(), 1);
    // The first and last handles are enough to catch both a shift and a wrong scale. Handle i
    // belongs to table column i + 1, so handle 0 is compared with column 1.
    for (int i : {0, plot.Handles().Count() - 1}) {
        TRect column{};
        grid.CellRect(grid.GetGroups(0).Total(), i + 1, 0, false, column);
        // Handle positions are relative to the plot panel, so plot.x() is added to compare them
        // with the table's cell.
        EXPECT_NEAR(plot.x() + plot.Handles().GetHandle(i).X, column.Right, 2) << i;
    }
    const TDragHandle& first = plot.Handles().GetHandle(0);
    const QColor green(GetRValue(CoverLineColor), GetGValue(CoverLineColor),
                       GetBValue(CoverLineColor));
    bool found = false;
    // Searches a square of 29 by 29 pixels around the handle for the line's colour; contains()
    // skips the points that fall outside the image.
    for (int dx = -14; dx <= 14 && !found; ++dx)
        for (int dy = -14; dy <= 14 && !found; ++dy) {
            const QPoint at(first.X + dx, first.Y + dy);
            if (image.rect().contains(at) && image.pixelColor(at) == green) found = true;
        }
    EXPECT_TRUE(found);
    // A drag on the panel writes the cover read off the panel's own scale.
    {
        const TDragHandle& dragged = plot.Handles().GetHandle(0);
        const int x = dragged.X;
        // The target is turned into a whole pixel, so reading it back may not give exactly 2600.
        // That is why the stored cover is compared closely with Value(y) and within 25 with 2600.
        const int y = plot.Plot().AxisLeft().Position(2600.0f);
        plot.Handles().MouseDownAt(x, dragged.Y);
        plot.Handles().MouseMoveAt(x, dragged.Y + 10);
        plot.Handles().MouseMoveAt(x, y);
        plot.Handles().MouseUpAt(x, y);
        // The first handle stands for the first sub-month, and its cover is stored on that month's
        // end date.
        const TMonth& june = *m_farm.FarmCal()->Display()->SubMonths().GetMonth(0);
        EXPECT_NEAR(m_farm.Plan()->Covers().GetMassOn(june.EndDateInt()),
                    plot.Plot().AxisLeft().Value(y), 0.5f);
        EXPECT_NEAR(m_farm.Plan()->Covers().GetMassOn(june.EndDateInt()), 2600.0f, 25.0f);
    }
    // The help block takes the palette's button face, the bottom bar its background face.
    const auto rgbOf = [](TColor color) {
        return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
    };
    const TVerdanePalette& palette = dialog->Frame().Palette();
    // With equal colours the two pixel checks below couldn't tell the panels apart.
    ASSERT_NE(palette.Button.Face(), palette.Background.Face());
    EXPECT_EQ(dialog->TopPanel()->grab().toImage().pixelColor(2, 2), rgbOf(palette.Button.Face()));
    EXPECT_EQ(dialog->BottomBar()->grab().toImage().pixelColor(2, 2),
              rgbOf(palette.Background.Face()));
    dialog->OKButton()->click();
    EXPECT_TRUE(dialog->Frame().OK());
}

TEST_F(CalibrationDialog, TheModifyMenuOffersTheCalibrationWithoutAHint) {
    const TModifyMenuState state = ModifyMenuState(m_farm.Plan(), &m_farm);
    EXPECT_TRUE(state.CalibratePasture.Enabled);
    EXPECT_FALSE(state.CalibratePasture.Hint.has_value());
}

// The main window's side of the commands: the root and nothing else.
class CalibrationCommandSite : public MainCommandSite {
public:
    explicit CalibrationCommandSite(TFarmData& root) : m_root(root) {}
    TFarmData& Root() override { return m_root; }
    TFrameDisplay* ShownView() override { return nullptr; }
    TSelection& Selection() override { return m_selection; }
    // Null here, so the plan that the last test finds in the dialog can't have come from this
    // call.
    TPlan* CurrentPlan() override { return nullptr; }
    void FarmDataChanged() override {}
    void RefreshControls() override {}
    void RefreshStatusPanels() override {}
    void LoadMenuPanel() override {}
    void RefreshFormsAndPanels() override {}
    void FreeShownView() override {}
    void ApplyPalette() override {}
    void SetTreeMultiHighlight(bool) override {}
    void ProcessMessages() override {}
    THelpPane* HelpPane() override { return nullptr; }
    void SetHelpSplitterVisible(bool) override {}
    void SetHelpButtonDown(bool) override {}
    void OpenURL(const std::string&) override {}
    void OpenDocument(const std::string&) override {}
    void ShowAboutBox() override {}
    void ShowPrintPreview() override {}

private:
    TFarmData& m_root;
    TSelection m_selection;
};

TEST_F(CalibrationDialog, TheModifyCommandOpensTheDialogOnTheCurrentFarmsPlan) {
    // The command has to reach the farm through the root's current one, so this must hold before
    // it runs.
    ASSERT_EQ(m_root.Current(), &m_farm);
    CalibrationCommandSite site(m_root);
    TMainModifyCommands commands(site);
    TPlan* shownPlan = nullptr;
    bool wasShown = false;
    // The command blocks while the dialog is open. The timer is queued first and fires inside the
    // dialog's event loop, where it notes what it sees and rejects the dialog so that the call
    // returns. Without a dialog, wasShown stays false and the test fails.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<TfrmCalibratePasture*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        wasShown = dialog->isVisible();
        shownPlan = dialog->Plan();
        // Called through the QDialog base, where reject() is public.
        static_cast<QDialog*>(dialog)->reject();
    });
    commands.itmCalibratePastureClick();
    EXPECT_TRUE(wasShown);
    EXPECT_EQ(shownPlan, m_farm.Plan());
}

}  // namespace
}  // namespace verdane::test
