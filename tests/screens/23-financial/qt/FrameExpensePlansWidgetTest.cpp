// The expenses page offscreen on the standard farm System 2: the plan list, the plan's seasons
// with the name field, and the season editor's grid.
#include "../../../farm/FarmTestSupport.h"
#include "Common/UndoLog.h"
#include "console/UGenerator.h"
#include "controls/NumPanel.h"
#include "controls/ReportGridWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/StringPanel.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "finance/ExpensePlanList.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "pasture/PastureSettings.h"
#include "platform/qt/Fonts.h"
#include "screens/23-financial/FrameExpensePlans.h"
#include "screens/23-financial/qt/FrameExpensePlanWidget.h"
#include "screens/23-financial/qt/FrameExpenseYearWidget.h"
#include "screens/23-financial/qt/FrameExpenseYearsWidget.h"
#include "shell/qt/FrameListWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdane::test {
namespace {

// Opens the expenses page and descends through its nested widgets, from the plan list to the plan,
// its seasons and the season editor, checking the layout on the way and the grid's cells at the
// end. The helper here fills a cell through the band's own handler, which must be set because it
// is called without a test. It takes the row before the column, the reverse of the order in the
// statement screens' helper. The fixture prepares the farm and empties the global undo log before
// and after each test.
std::string expenseWidgetCellText(RAdudIvaruvBand& band, int row, int col) {
    TReportCellDraw cell(&band.Report());
    cell.Reset();
    cell.SetBandType(band.BandType());
    cell.Row = row;
    cell.Col = col;
    band.GetOnGetCell()(band.Report(), cell);
    return cell.Text();
}

class ExpensesWidget : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installFonts(); }
    ExpensesWidget() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020);
        // The default plans are added explicitly, so the page has a plan to open.
        m_farm.ExpensePlans().AddDefaultPlans();
        // The undo log is shared by the whole process; clearing it drops what filling the farm may
        // have recorded.
        UndoLog().Clear();
    }
    ~ExpensesWidget() override {
        // m_view points into the model handed to the widget, so it is used before the widget is
        // destroyed. It is null if a test never built the page.
        if (m_view) m_view->TidyUp();
        m_widget.reset();
        UndoLog().Clear();
    }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    // Has to stand before m_farm, which is bound to a farm that this root creates; members are
    // initialised in the order of declaration.
    TFarmData m_root{nullptr};
    TFarm& m_farm;
    TFrameExpensePlans* m_view = nullptr;
    std::unique_ptr<FrameDisplayWidget> m_widget;
};

TEST_F(ExpensesWidget, TheSeasonEditorShowsItsLinesAndTheModelHeader) {
    auto model = std::make_unique<TFrameExpensePlans>();
    m_view = model.get();
    m_widget.reset(MakeFrameWidget(std::move(model)));
    m_widget->resize(1200, 900);
    m_view->SetSelObject(&m_farm);
    m_widget->show();
    QApplication::processEvents();

    auto* list = dynamic_cast<FrameListWidget*>(m_widget.get());
    ASSERT_NE(list, nullptr);
    // Each level is reached through the one above, so every cast is asserted before its result is
    // used for the next.
    auto* plan = dynamic_cast<FrameExpensePlanWidget*>(list->SubFrameWidget());
    ASSERT_NE(plan, nullptr);
    auto* seasons = dynamic_cast<FrameExpenseYearsWidget*>(&plan->YearsWidget());
    ASSERT_NE(seasons, nullptr);
    ASSERT_NE(seasons->edtDairyNZ, nullptr);
    // "Dairy NZ" lies in the seasons' header, clear of their list.
    const auto onScreen = [](const QWidget& widget) {
        // Global coordinates make rectangles of widgets with different parents comparable.
        return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    };
    QCheckBox& dairyNZ = *seasons->edtDairyNZ;
    ASSERT_TRUE(dairyNZ.isVisible());
    EXPECT_TRUE(onScreen(seasons->pnlHeader()).contains(onScreen(dairyNZ)));
    EXPECT_FALSE(onScreen(dairyNZ).intersects(onScreen(seasons->MenuPanel1())));
    // A box narrower than its size hint would cut off its caption.
    EXPECT_GE(dairyNZ.width(), dairyNZ.sizeHint().width());
    // The plan's name lies whole on the tool bar, after its buttons, also once the bar has
    // sized itself to what it holds again.
    ASSERT_NE(seasons->edtExpensePlanName, nullptr);
    // sendEvent delivers the request at once, so the bar has handled it before the next line
    // measures.
    QEvent relayout(QEvent::LayoutRequest);
    QApplication::sendEvent(&seasons->pnlButtons11(), &relayout);
    EXPECT_TRUE(onScreen(seasons->pnlButtons11()).contains(onScreen(*seasons->edtExpensePlanName)));
    auto* editor = dynamic_cast<FrameExpenseYearWidget*>(seasons->SubFrameWidget());
    ASSERT_NE(editor, nullptr);
    QApplication::processEvents();
    EXPECT_FALSE(m_widget->grab().toImage().isNull());

    RAdudIvaruv& grid = editor->FairReport().grid();
    // The widget must draw the model's own report, not a copy, so the cells asked below are the
    // ones on screen.
    EXPECT_EQ(&grid, &editor->Editor().FairReport());
    EXPECT_EQ(expenseWidgetCellText(grid.GetGroups(0).Data(), 3, 1), "Animal Health");
    EXPECT_EQ(expenseWidgetCellText(grid.GetGroups(0).ColHeader(), 1, 2), "(tick to use)");
    // The field's value is converted to int to compare it with the model's year.
    EXPECT_EQ(static_cast<int>(editor->edtYear->Value()), editor->Editor().edtYearValue());
}

}  // namespace
}  // namespace verdane::test
