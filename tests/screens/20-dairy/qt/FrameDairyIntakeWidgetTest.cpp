/*
 * Drives the dairy intake page as a real Qt widget over its view model and checks that the two
 * stay in step. Each test makes the widget from the model through the registry, keeps a reference
 * to the model, selects the cows and shows the widget. Clicks then go in through the menu, the
 * check box or the button, and the results are read from the mob, the model or the widget. The
 * plot panel gets its place when the grid is painted, so tests grab the widget before looking at
 * it.
 */
#include "screens/20-dairy/qt/FrameDairyIntakeWidget.h"

#include "../DairyIntakeTestSupport.h"
#include "controls/ControlWidget.h"
#include "controls/DragPanel.h"
#include "controls/PanelButtonWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/model/PanelButton.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "plot/DragHandle.h"
#include "screens/20-dairy/FrameIntakeMonth.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace verdane::test {
namespace {

// Compares whole colours, so antialiased pixels do not count.
int intakePixelsOf(const QImage& image, TColor color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = image.pixel(x, y);
            if (RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)) == color) ++count;
        }
    return count;
}

class IntakeWidget : public DairyIntakeTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
};

TEST_F(IntakeWidget, ShowsTheTableCaptionsTheMonthInitialsAndThePastureBars) {
    auto model = std::make_unique<TFrameDairyIntake>();
    // The model moves into the widget two lines below, so the reference has to be taken first. It
    // is valid while held exists.
    TFrameDairyIntake& view = *model;
    std::unique_ptr<FrameDisplayWidget> held(MakeFrameWidget(std::move(model)));
    auto* widget = dynamic_cast<FrameDairyIntakeWidget*>(held.get());
    ASSERT_NE(widget, nullptr);
    widget->resize(1100, 520);
    view.SetSelObject(&cows());
    view.SetLactState(TDairyState::dsLact);
    view.Refresh();
    widget->show();
    QApplication::processEvents();

    // The grid placed the plot panel over its plot cell.
    // A paint of the grid places the panel.
    widget->grab();
    TDragPanel& plot = widget->pltIntake();
    ASSERT_TRUE(plot.isVisible());
    EXPECT_EQ(&plot.Plot(), &view.Plot());
    EXPECT_GT(plot.width(), 100);
    EXPECT_GT(plot.height(), 20);
    EXPECT_TRUE(widget->BarLactState().isVisible());
    // The first paint is empty; the next one draws the bars.
    plot.grab();
    const QImage image = plot.grab().toImage();
    // The bars' fill colour must cover some area; the exact number depends on the layout.
    EXPECT_GT(intakePixelsOf(image, RGB(197, 215, 185)), 50);
    EXPECT_GT(view.Handles().Count(), 0);

    // The table's texts as the grid draws them on screen.
    RecordingCanvas canvas;
    // A grabbed image has no readable texts, so the same report is painted again into a recording
    // canvas, where each text keeps its string and position.
    view.FairReport().Paint(canvas);
    RAdudIvaruvBand& table = view.FairReport().GetGroups(0).Total();
    // Column 4 is the first month. A left edge above 0 shows that the columns have been laid out,
    // without which the position checks below would be empty.
    const int firstMonthLeft = table.GetColLeft(4);
    ASSERT_GT(firstMonthLeft, 0);
    // Takes the text's left edge as its place. With the left edge of column 1 as the limit, a
    // match has to start in column 0, the row titles.
    const auto drawnLeftOf = [&](const std::string& text, int right) {
        return std::any_of(canvas.calls().begin(), canvas.calls().end(), [&](const auto& call) {
            const bool isText = call.kind == RecordingCanvas::Kind::Text ||
                                call.kind == RecordingCanvas::Kind::TextRect;
            return isText && call.text == text && !call.points.empty() && call.points[0].X < right;
        });
    };
    EXPECT_TRUE(drawnLeftOf("Pasture", table.GetColLeft(1)));
    EXPECT_TRUE(drawnLeftOf("Total (Utilised)", table.GetColLeft(1)));
    TMonthList& months = cal().Display()->SubMonths();
    // Month i belongs in column 4 + i. Initials repeat, as for January, June and July, so finding
    // the text somewhere is not enough: it has to start between the edges of its own column.
    for (int i = 0; i < months.Count(); ++i) {
        const std::string initial = months.GetMonth(i)->Initial();
        const bool found =
            std::any_of(canvas.calls().begin(), canvas.calls().end(), [&](const auto& call) {
                return (call.kind == RecordingCanvas::Kind::Text ||
                        call.kind == RecordingCanvas::Kind::TextRect) &&
                       call.text == initial && !call.points.empty() &&
                       call.points[0].X >= table.GetColLeft(4 + i) &&
                       call.points[0].X < table.GetColRight(4 + i);
            });
        EXPECT_TRUE(found) << initial << " of column " << 4 + i;
    }
}

TEST_F(IntakeWidget, HidingThePlotHidesThePanel) {
    auto model = std::make_unique<TFrameDairyIntake>();
    TFrameDairyIntake& view = *model;
    std::unique_ptr<FrameDisplayWidget> held(MakeFrameWidget(std::move(model)));
    auto* widget = dynamic_cast<FrameDairyIntakeWidget*>(held.get());
    ASSERT_NE(widget, nullptr);
    widget->resize(1100, 520);
    view.SetSelObject(&cows());
    widget->show();
    QApplication::processEvents();
    widget->grab();
    ASSERT_TRUE(widget->pltIntake().isVisible());
    // Item 0 hides the plot. The model changes at once, and the panel follows after the events are
    // processed.
    view.ShowMenu().Click(0);
    QApplication::processEvents();
    EXPECT_FALSE(view.Show().Plot().Visible());
    EXPECT_FALSE(widget->pltIntake().isVisible());
    EXPECT_TRUE(view.ShowMenu().Item(3).Visible);
    EXPECT_FALSE(view.ShowMenu().Item(2).Visible);
    // With the plot hidden, item 3 hides the table and brings up item 2, and clicking that one
    // shows the table again. At the end both table and plot must be visible.
    view.ShowMenu().Click(3);
    EXPECT_TRUE(view.ShowMenu().Item(2).Visible);
    EXPECT_FALSE(widget->FairReport().isVisible());
    view.ShowMenu().Click(2);
    QApplication::processEvents();
    // The grid places the panel while painting, so it has to paint once more before the panel's
    // visibility is checked.
    widget->grab();
    EXPECT_TRUE(widget->FairReport().isVisible());
    EXPECT_TRUE(widget->pltIntake().isVisible());
}

// An opener's form that only counts its showings.
class CountingFeedingOut : public FeedingOutDialog {
public:
    void ShowModal(TFrameIntakeMonth& editor, const TVerdanePalette&, const std::string&,
                   const std::string&, TPoint) override {
        ++Shown;
        // The lock is noted at the moment of showing, so each opening can be checked with the
        // state the page had then.
        WasLocked = editor.Locked();
    }
    int Shown = 0;
    bool WasLocked = false;
};

TEST_F(IntakeWidget, LockMilkProductionAndFeedingOutWorkAndTheBoxIsDisabledWhileLocked) {
    auto model = std::make_unique<TFrameDairyIntake>();
    TFrameDairyIntake& view = *model;
    std::unique_ptr<FrameDisplayWidget> held(MakeFrameWidget(std::move(model)));
    auto* widget = dynamic_cast<FrameDairyIntakeWidget*>(held.get());
    ASSERT_NE(widget, nullptr);
    widget->resize(1100, 520);
    view.SetSelObject(&cows());
    view.SetLactState(TDairyState::dsLact);
    view.Refresh();
    widget->show();
    QApplication::processEvents();

    QCheckBox& box = widget->chkLockMilkProd();
    ASSERT_TRUE(box.isVisible());
    ASSERT_TRUE(widget->btnFeedingOut().isVisible());
    EXPECT_EQ(widget->btnFeedingOut().Button().Caption(), "Feeding Out...");
    EXPECT_TRUE(box.isEnabled());
    EXPECT_FALSE(box.isChecked());
    // A user's click must reach the mob itself, not just the box.
    box.click();
    EXPECT_TRUE(cows().LockMilkProd());
    // The refresh puts the mob's value into the box without a click.
    cows().SetLockMilkProd(false);
    view.Refresh();
    EXPECT_FALSE(box.isChecked());
    // Setting the box from the model must not count as a click. If it did, the refresh could write
    // a value back and the mob would be locked again.
    EXPECT_FALSE(cows().LockMilkProd());

    CountingFeedingOut form;
    // While the scope lives, the button opens the counting form and no real dialog. It is declared
    // after the form, so it ends first and never refers to a destroyed one.
    const FeedingOutDialogScope scope(form);
    widget->btnFeedingOut().Button().Click();
    EXPECT_EQ(form.Shown, 1);
    EXPECT_FALSE(form.WasLocked);

    view.SetLocked(true);
    view.Refresh();
    // Locking disables the box only. Feeding out still opens, so the count goes from 1 to 2, but
    // its editor is now locked.
    EXPECT_FALSE(box.isEnabled());
    widget->btnFeedingOut().Button().Click();
    EXPECT_EQ(form.Shown, 2);
    EXPECT_TRUE(form.WasLocked);
}

}  // namespace
}  // namespace verdane::test
