// The milk editors' widgets offscreen, and their modal form opened from the performance page.
#include "../DairyIntakeTestSupport.h"
#include "Common/UndoDaily.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PlotPanel.h"
#include "controls/ReportGridWidget.h"
#include "controls/model/PanelButton.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MobMilk.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "model/SimpleField.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "screens/20-dairy/FrameCalibrateMilk.h"
#include "screens/20-dairy/FrameDairy.h"
#include "screens/20-dairy/FrameDairyProd.h"
#include "screens/20-dairy/FrameMilkActual.h"
#include "screens/20-dairy/qt/FrameCalibrateMilkWidget.h"
#include "screens/20-dairy/qt/FrameDairyProdWidget.h"
#include "screens/20-dairy/qt/FrameDairyWidget.h"
#include "screens/20-dairy/qt/FrameMilkActualWidget.h"
#include "screens/20-dairy/qt/MilkEditorForm.h"
#include "shell/DisplayFrameController.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace verdane::test {
namespace {

// Year times 100 plus month: 2020 * 100 + 10 = 202010, which the editors write as "October 20".
constexpr std::int32_t kWidgetOctober = 202010;

// Gives the tests two ways to an editor: directly, as a local model with a borrowing widget, or
// through the performance page, whose buttons open it in a modal form. showPage must run before
// m_page is used, and pressWhileModal does its checks while that form is open.
class MilkEditorWidgets : public DairyIntakeTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    // Done in the constructor, so a snapshot exists before a test enters actuals or opens an
    // editor.
    MilkEditorWidgets() { m_farm.SaveSnapshot(); }

    // October's actual milk sent at 90 % of the model's.
    void enterOctoberActuals() {
        TPlan& plan = *m_farm.Plan();
        TMonthMilk& net =
            plan.MilkPeriods().GetMonthByCode(kWidgetOctober, 0)->Data().ModelNetMilk();
        // All three model totals are read before the first actual is written, so no write can bear
        // on a later read.
        const float litres = net.Litres().Total();
        const float fat = net.Fat().Total();
        const float protein = net.Protein().Total();
        // With model totals of, say, 1000 litres, the entered actual is 1000 * 0.9 = 900. Fat and
        // protein shrink by the same factor, so their share of the milk stays as it was. The flag
        // that turns the actuals on for the month is set last.
        plan.ActualNetMilk().SetTotalByMonth(kWidgetOctober, 0, litres * 0.9f);
        plan.ActualNetFat().SetTotalByMonth(kWidgetOctober, 0, fat * 0.9f);
        plan.ActualNetProtein().SetTotalByMonth(kWidgetOctober, 0, protein * 0.9f);
        plan.UseActualNet().SetByMonth(kWidgetOctober, 0, true);
    }
    // Paints the grid on a recording canvas and looks for a text that starts with prefix, so a
    // caption may carry more words after it. This reads what the grid draws and does not depend on
    // the widget being visible.
    static bool drawsText(RAdudIvaruv& grid, const std::string& prefix) {
        RecordingCanvas canvas;
        grid.Paint(canvas);
        return std::any_of(canvas.calls().begin(), canvas.calls().end(), [&](const auto& call) {
            return (call.kind == RecordingCanvas::Kind::Text ||
                    call.kind == RecordingCanvas::Kind::TextRect) &&
                   call.text.rfind(prefix, 0) == 0;
        });
    }
    // The cows' page "Performance", made as the page registry makes it and shown, with October
    // selected in the production table.
    FrameDairyWidget& showPage() {
        const TFrameDisplayClass* page =
            TDisplayFrameController().FrameByName(&cows(), -1, "Performance");
        // EXPECT is used here because gtest's ASSERT macros return without a value and so do not
        // compile in a function that returns a reference.
        EXPECT_NE(page, nullptr);
        std::unique_ptr<TFrameDisplay> model = page->Create();
        // m_page is taken from model before the move two lines down leaves it null.
        m_page = dynamic_cast<TFrameDairy*>(model.get());
        EXPECT_NE(m_page, nullptr);
        m_held.reset(MakeFrameWidget(std::move(model)));
        auto* widget = dynamic_cast<FrameDairyWidget*>(m_held.get());
        EXPECT_NE(widget, nullptr);
        widget->resize(1100, 900);
        m_page->SetSelObject(&cows());
        widget->show();
        QApplication::processEvents();
        // Two caption columns come before the months, so column 2 + 4 = 6 is the fifth month
        // column, October. The editors opened from the page take their month from this selection.
        m_page->FrameProd().FairReport().SetSelCol(2 + 4);
        return *widget;
    }
    // Presses the button; while the modal form shows, the step runs with it.
    static void pressWhileModal(PanelButtonWidget& button,
                                const std::function<void(MilkEditorForm&)>& step) {
        bool ran = false;
        // Queued before the click, because the click stays in the modal form's event loop until
        // the form closes; the timer fires inside that loop. Capturing locals by reference works
        // since this function is still on the stack then.
        QTimer::singleShot(0, [&] {
            auto* form = dynamic_cast<MilkEditorForm*>(QApplication::activeModalWidget());
            ran = true;
            // A failed ASSERT leaves only this callback, not the test, which is why ran is set
            // before it.
            ASSERT_NE(form, nullptr) << "no milk editor form is modal";
            step(*form);
            // A step that failed leaves the form open: close it still.
            if (form->isVisible()) form->done(0);
        });
        button.Button().Click();
        // Catches a button that opened nothing: the step and all its checks would otherwise be
        // skipped in silence.
        EXPECT_TRUE(ran);
    }

    // Borrowed from the model handed to the widget in m_held, and so usable only while that widget
    // lives.
    TFrameDairy* m_page = nullptr;
    std::unique_ptr<FrameDisplayWidget> m_held;
};

TEST_F(MilkEditorWidgets, TheMilkActualsWidgetRendersTheFarmGridUnderItsToolBar) {
    // Declared before the widget that borrows it, so it is destroyed after that widget.
    TFrameMilkActual editor;
    editor.Month().SetCode(kWidgetOctober);
    editor.SetSelObject(m_farm.Plan());
    std::unique_ptr<FrameDisplayWidget> held(MakeBorrowingFrameWidget(editor));
    auto* widget = dynamic_cast<FrameMilkActualWidget*>(held.get());
    ASSERT_NE(widget, nullptr);
    widget->resize(750, editor.RequiredHeight());
    widget->show();
    QApplication::processEvents();
    const QImage image = widget->grab().toImage();
    EXPECT_FALSE(image.isNull());
    ASSERT_TRUE(widget->FarmGrid().isVisible());
    // With the plan selected, the editor shows the farm's grid and hides the one for a mob. The
    // grid's height is compared with the one worked out from the report, so rows are neither cut
    // off nor followed by a gap.
    EXPECT_EQ(widget->FarmGrid().height(), ScreenGridHeight(editor.FairReport()));
    EXPECT_FALSE(widget->MobGrid().isVisible());
    EXPECT_TRUE(widget->btnDone().isVisible());
    EXPECT_TRUE(drawsText(editor.FairReport(), "Total Farm Production (October 20)"));
    EXPECT_TRUE(drawsText(editor.FairReport(), "Sent to Factory"));
}

TEST_F(MilkEditorWidgets, TheCalibrationWidgetRendersItsHeaderPlotAndTable) {
    // October gets its actuals before the editor is given the cows, so it opens with them in
    // place.
    enterOctoberActuals();
    TFrameCalibrateMilk editor;
    editor.Month().SetCode(kWidgetOctober);
    editor.SetSelObject(&cows());
    std::unique_ptr<FrameDisplayWidget> held(MakeBorrowingFrameWidget(editor));
    auto* widget = dynamic_cast<FrameCalibrateMilkWidget*>(held.get());
    ASSERT_NE(widget, nullptr);
    widget->resize(900, editor.RequiredHeight());
    widget->show();
    QApplication::processEvents();
    const QImage image = widget->grab().toImage();
    EXPECT_FALSE(image.isNull());
    EXPECT_TRUE(widget->HeaderBand().isVisible());
    EXPECT_EQ(widget->HeaderBand().text().toStdString(), "Calibrate Milk for Cows");
    EXPECT_FALSE(widget->NoMobsLabel().isVisible());
    // Compares addresses: the panel has to draw the editor's own plot, not one of its own.
    EXPECT_EQ(&widget->PlotPanel().Plot(), &editor.Plot());
    EXPECT_EQ(widget->PlotPanel().height(), 250);
    EXPECT_TRUE(widget->btnAuto().Button().Enabled());
    EXPECT_TRUE(drawsText(editor.FairReport(), "Adjust with caution"));
    EXPECT_TRUE(widget->HintLine(1).isVisible());
    EXPECT_EQ(widget->HintLine(1).text().toStdString(),
              "Only calibrate after averything else has been updated for the current month "
              "(especially cow numbers and supplementary feeding).");
    EXPECT_TRUE(widget->HintLine(1).font().italic());
    // The plot draws the selected month's bars in yellow.
    const QImage plot = widget->PlotPanel().grab().toImage();
    // The mask drops the alpha byte, and only pure yellow counts, so blended edges of the bars are
    // left out.
    int yellow = 0;
    for (int y = 0; y < plot.height(); ++y)
        for (int x = 0; x < plot.width(); ++x)
            yellow += (plot.pixel(x, y) & 0xFFFFFF) == 0xFFFF00 ? 1 : 0;
    EXPECT_GT(yellow, 20);
}

TEST_F(MilkEditorWidgets, ThePagesButtonsOpenEachEditorModalOverTheFadedPage) {
    FrameDairyWidget& page = showPage();
    FrameDairyProdWidget& prod = page.ProdWidget();
    ASSERT_TRUE(prod.btnActuals().Button().Enabled());
    // The page high on the screen, so that the form's place lies above it.
    page.move(0, -200);
    // Lets the move take effect before global positions are read from the page.
    QApplication::processEvents();
    pressWhileModal(prod.btnActuals(), [&](MilkEditorForm& form) {
        EXPECT_EQ(form.windowTitle().toStdString(), "Milk Actuals");
        EXPECT_TRUE(m_page->Faded());
        EXPECT_NE(dynamic_cast<FrameMilkActualWidget*>(&form.EditorWidget()), nullptr);
        auto& editor = dynamic_cast<TFrameMilkActual&>(form.View());
        EXPECT_EQ(editor.Month().Code(), kWidgetOctober);
        EXPECT_EQ(form.height(), editor.RequiredHeight());
        // 285 pixels above the production grid lies above the screen: the form moves down.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // Makes sure that the case is really tested: if the production part lay at y = 100, say,
        // the form's wanted top would be 100 - 285 = -185, off the screen. Were that place on the
        // screen, the two checks below would hold without any correction.
        EXPECT_LT(page.ProdWidget().mapToGlobal(QPoint(0, 0)).y() - 285, area.top());
        EXPECT_GE(form.geometry().top(), area.top());
        EXPECT_LE(form.geometry().bottom(), area.bottom());
        // Closes the form by the editor's own button. As the form is hidden afterwards, the
        // helper's fallback close does not run.
        editor.btnDone().Click();
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_FALSE(m_page->Faded());
    pressWhileModal(prod.btnCalibrate(), [&](MilkEditorForm& form) {
        EXPECT_EQ(form.windowTitle().toStdString(), "Calibrate Milk");
        EXPECT_TRUE(m_page->Faded());
        // The root is marked as calibrating only while this form is open; the check after the
        // press sees the mark removed again.
        EXPECT_TRUE(m_root.Calibrating());
        auto* widget = dynamic_cast<FrameCalibrateMilkWidget*>(&form.EditorWidget());
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->HeaderBand().text().toStdString(), "Calibrate Milk for Cows");
        // Escape and the window's close refuse nothing while no search runs.
        form.reject();
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_FALSE(m_page->Faded());
    EXPECT_FALSE(m_root.Calibrating());
}

// The window's messages run between the search's steps: a close then is refused, the form is
// disabled, and the search ends with the editor alive.
TEST_F(MilkEditorWidgets, DuringAutoTheFormRefusesToCloseAndIsDisabled) {
    enterOctoberActuals();
    FrameDairyWidget& page = showPage();
    pressWhileModal(page.ProdWidget().btnCalibrate(), [&](MilkEditorForm& form) {
        auto& editor = dynamic_cast<TFrameCalibrateMilk&>(form.View());
        // Keeps a copy of the handler that the form installed, so the replacement below can still
        // call it. An empty std::function tests false, and calling one would throw.
        const std::function<void()> pump = editor.OnProcessMessages;
        ASSERT_TRUE(pump);
        int pumped = 0;
        bool stayedOpen = true;
        // Stands in for the form's handler during the search and tries to close the form on each
        // call, first as the window's close button does, then as Escape does. The locals it
        // captures stay valid because the click on Auto returns only when the search is over.
        editor.OnProcessMessages = [&] {
            ++pumped;
            EXPECT_FALSE(form.isEnabled());
            form.close();
            form.reject();
            // Once false it stays false, so a single successful close at any step is still seen at
            // the end.
            stayedOpen = stayedOpen && form.isVisible();
            pump();
        };
        auto* widget = dynamic_cast<FrameCalibrateMilkWidget*>(&form.EditorWidget());
        ASSERT_NE(widget, nullptr);
        widget->btnAuto().Button().Click();
        // Without this check stayedOpen could keep its initial true simply because the handler was
        // never called.
        EXPECT_GT(pumped, 0);
        EXPECT_TRUE(stayedOpen);
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(form.isEnabled());
        // The month counts as calibrated as soon as the search ends, before OK is pressed; OK is
        // then used to close the form, which accepts closing again.
        EXPECT_TRUE(cows().Milk().GetCalibrated(kWidgetOctober, 1));
        editor.btnOK().Click();
        EXPECT_FALSE(form.isVisible());
    });
}

}  // namespace
}  // namespace verdane::test
