// The monthly management report in its widget offscreen: the general grid painted with the memo
// keys in its first column and the hint row under them, the notes box and the month pickers.
#include "screens/24-production/qt/FrameMonthlyReportWidget.h"

#include "../../23-financial/StatementScreenTestSupport.h"
#include "controls/ListPanel.h"
#include "controls/ReportGridWidget.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "reports/MonthlyReport.h"
#include "reports/MonthlyReportData.h"
#include "reports/MonthlyReportGeneral.h"
#include "screens/24-production/FrameMonthlyReport.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdane::test {
namespace {

class MonthlyReportWidget : public StandardStatementFarmTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
};

TEST_F(MonthlyReportWidget, TheGeneralGridShowsTheKeysAndTheHint) {
    TMonthlyReport& report = plan().MonthlyReports().Current();
    // The report runs from July (202007) to September 2020 (202009); both codes are set before the
    // screen selects the report and fills its pickers.
    report.SetCode1(202007);
    report.SetCode2(202009);
    auto model = std::make_unique<TFrameMonthlyReport>();
    TFrameMonthlyReport& screen = *model;
    // The page is chosen on the screen before its widget exists, so the widget must take up the
    // state it finds rather than wait for a change.
    screen.SubButtonClick(screen.PageButton(0));
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    auto* reportWidget = dynamic_cast<FrameMonthlyReportWidget*>(widget.get());
    ASSERT_NE(reportWidget, nullptr);
    widget->resize(1000, 700);
    screen.SetSelObject(&report);
    widget->show();
    QApplication::processEvents();
    EXPECT_FALSE(widget->grab().toImage().isNull());
    EXPECT_TRUE(reportWidget->PageGrid(0).isVisible());
    EXPECT_FALSE(reportWidget->Memo1().isVisible());
    // The pickers are compared with the screen's own index and entries, so the test does not
    // depend on how the months are worded.
    EXPECT_EQ(reportWidget->edtMonth1().ItemIndex(), screen.Month1Index());
    EXPECT_EQ(reportWidget->edtMonth2().Items().size(), screen.MonthEntries().size());
    EXPECT_TRUE(reportWidget->pnlArchive().isVisible());

    // A paint after a change only lays the grid out again.
    RecordingCanvas layout;
    screen.rptGeneral().Paint(layout);
    RecordingCanvas canvas;
    screen.rptGeneral().Paint(canvas);
    RAdudIvaruvBand& data = screen.rptGeneral().GetGroups(0).Data();
    // Makes sure there are rows to paint before the recorded calls are searched.
    ASSERT_GT(data.RowCount(), 2);
    bool sawKey = false;
    bool sawHint = false;
    for (const RecordingCanvas::Call& call : canvas.calls()) {
        if (call.kind != RecordingCanvas::Kind::Text &&
            call.kind != RecordingCanvas::Kind::TextRect)
            continue;
        // A Text call carries a point and a TextRect call a rectangle, so the left edge is read
        // from whichever one the call fills.
        const int x =
            call.kind == RecordingCanvas::Kind::Text ? call.points.at(0).X : call.rect.Left;
        // The position matters as much as the text: "Farm Name" counts only when it starts left of
        // the first column's right edge.
        if (call.text == "Farm Name" && x < data.GetColRight(0)) sawKey = true;
        if (call.text == "(Double-click on a row to edit)") sawHint = true;
    }
    EXPECT_TRUE(sawKey);
    EXPECT_TRUE(sawHint);
    EXPECT_GT(report.General().DrawWidth(), 0) << "the paint measured the Value column";

    // Typing in the notes box stores the notes.
    screen.SubButtonClick(screen.PageButton(7));
    QApplication::processEvents();
    EXPECT_TRUE(reportWidget->Memo1().isVisible());
    // Sets the text in the editor itself; the report must hold it at once, as no events are
    // processed before the next check.
    reportWidget->Memo1().setPlainText("Typed notes");
    EXPECT_EQ(report.Notes(), "Typed notes");
    EXPECT_FALSE(reportWidget->Memo1().isReadOnly());

    // An archived copy: read-only notes and pickers, no archive panel.
    screen.pnlArchiveClick();
    // Archiving moves the typed notes away from the working report, so the box goes blank while
    // that report is still the one selected.
    EXPECT_TRUE(reportWidget->Memo1().toPlainText().isEmpty());
    // The first entry of the archive is the copy just made. Selecting it in the same widget must
    // bring the notes back and also lock the editor and the month picker, which were open for the
    // working report.
    screen.SetSelObject(plan().MonthlyReports().Reports().GetReport(0));
    QApplication::processEvents();
    EXPECT_EQ(reportWidget->Memo1().toPlainText().toStdString(), "Typed notes");
    EXPECT_TRUE(reportWidget->Memo1().isReadOnly());
    EXPECT_TRUE(reportWidget->edtMonth1().ReadOnly());
    EXPECT_FALSE(reportWidget->pnlArchive().isVisible());
}

}  // namespace
}  // namespace verdane::test
