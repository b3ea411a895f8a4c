// The milk and physical summary pages offscreen on the standard farm System 2: the summary and
// the milk report painted in their grids, and the toolbar buttons of the net milk page and the
// summaries beside Print.
#include "../../23-financial/StatementScreenTestSupport.h"
#include "controls/PanelButtonWidget.h"
#include "controls/model/PanelButton.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "screens/20-dairy/FrameDairySumm.h"
#include "screens/20-dairy/FrameMilkReport.h"
#include "screens/20-dairy/qt/FrameDairySummWidget.h"
#include "screens/20-dairy/qt/FrameNetMilk2Widget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The tests keep a reference to the model, hand its ownership to MakeFrameWidget and then work on
// both sides: they change the model directly and read the result from the widget's buttons or from
// a recorded paint of the report.
class MilkReportWidgets : public StandardStatementFarmTest {
protected:
    // Runs once before the first test of the suite, so the fonts are there before a widget is
    // built or a text measured. Being static, it hides a function of the same name in a base class
    // instead of adding to it.
    static void SetUpTestSuite() { installFonts(); }

    // The texts painted from column col to column lastCol of the band, by their left edges.
    static std::vector<std::string> textsInColumn(TFrameReport& screen, RAdudIvaruvBand& band,
                                                  int col, int lastCol = -1) {
        // The whole report is painted afresh on each call, so the result reflects the model's
        // state at that moment. The band lends its column edges and nothing else: a text from
        // another band also counts when its left edge falls between them, as heights are not
        // compared.
        RecordingCanvas canvas;
        screen.FairReport().Paint(canvas);
        std::vector<std::string> texts;
        for (const RecordingCanvas::Call& call : canvas.calls()) {
            if (call.kind != RecordingCanvas::Kind::Text &&
                call.kind != RecordingCanvas::Kind::TextRect)
                continue;
            // The two kinds of call keep their place differently, a plain text in its first point
            // and a boxed text in its rectangle. For a boxed text the box's edge decides, even if
            // the letters start further right.
            const int x =
                call.kind == RecordingCanvas::Kind::Text ? call.points.at(0).X : call.rect.Left;
            // The range is half open, so a text starting exactly on the border between two columns
            // belongs to the right-hand one. A negative lastCol means the single column col.
            if (x >= band.GetColLeft(col) && x < band.GetColRight(lastCol < 0 ? col : lastCol))
                texts.push_back(call.text);
        }
        return texts;
    }
    // Compares whole strings: "Farm" is not found in a longer text that contains it.
    static bool holds(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(MilkReportWidgets, TheSummaryPaintsItsCategoriesInColumnZero) {
    auto model = std::make_unique<TFrameDairySumm>();
    // Taken before the move, since model is null afterwards. The reference is good for as long as
    // the widget keeps the model alive.
    TFrameDairySumm& screen = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    auto* summary = dynamic_cast<FrameDairySummWidget*>(widget.get());
    ASSERT_NE(summary, nullptr);
    widget->resize(900, 1200);
    // The plan is selected before the widget is shown, so the first paint already has its data.
    // The pending show and paint events are then run by processEvents, ahead of the checks.
    screen.SetSelObject(&plan());
    widget->show();
    QApplication::processEvents();
    EXPECT_FALSE(widget->grab().toImage().isNull());
    EXPECT_EQ(summary->btnUnits().Button().Caption(), "DM Offered");
    // Compares addresses: the button has to open the model's own menu, not one with equal entries.
    EXPECT_EQ(summary->btnUnits().Button().PopupMenu(), &screen.mnuUnits());
    EXPECT_EQ(summary->btnDenom().Button().Caption(), "/Total ha");
    EXPECT_TRUE(summary->btnDenom().isVisible());

    RAdudIvaruvBand& data = screen.FairReport().GetGroups(0).Data();
    const std::vector<std::string> column0 = textsInColumn(screen, data, 0);
    EXPECT_TRUE(holds(column0, "Category"));
    EXPECT_TRUE(holds(column0, "Farm"));
    EXPECT_TRUE(holds(column0, "(to Factory)"));
    EXPECT_FALSE(holds(column0, "Description"));

    // The area note is drawn in two parts, the link blue and underlined right after the text.
    RecordingCanvas canvas;
    // A second recording is needed because textsInColumn returns bare strings, while the checks
    // below compare fonts and positions.
    screen.FairReport().Paint(canvas);
    const RecordingCanvas::Call* start = nullptr;
    const RecordingCanvas::Call* link = nullptr;
    for (const RecordingCanvas::Call& call : canvas.calls()) {
        if (call.kind != RecordingCanvas::Kind::Text) continue;
        // The trailing space belongs to the drawn text and must match. The pointers refer to
        // entries in the canvas's list of calls, so the canvas must not be painted again while
        // they are in use.
        if (call.text == "NB. Previous versions of this report used a different ") start = &call;
        if (call.text == "area definition.") link = &call;
    }
    // Stops the test here when either part was not drawn, as the lines below dereference both
    // pointers.
    ASSERT_NE(start, nullptr);
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(start->font.Underline);
    EXPECT_TRUE(link->font.Underline);
    EXPECT_EQ(link->font.Color, RGB(0, 0, 255));
    // An equal Y puts both parts on one line and the larger X puts the link after the text. The
    // size of the gap between them is not checked.
    EXPECT_EQ(link->points.at(0).Y, start->points.at(0).Y);
    EXPECT_GT(link->points.at(0).X, start->points.at(0).X);
}

TEST_F(MilkReportWidgets, TheComparisonShowsTheSameButtons) {
    auto model = std::make_unique<TFrameCompareDairySumm>();
    TFrameCompareDairySumm& screen = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    // A cast to a reference throws std::bad_cast when the widget is of another class, which fails
    // the test without a separate null check.
    auto& summary = dynamic_cast<FrameDairySummWidget&>(*widget);
    widget->resize(900, 900);
    screen.SetSelObject(&m_root);
    widget->show();
    QApplication::processEvents();
    EXPECT_EQ(summary.btnUnits().Button().PopupMenu(), &screen.mnuUnits());
    EXPECT_EQ(summary.btnDenom().Button().Caption(), "/Total ha");
}

TEST_F(MilkReportWidgets, TheMilkReportPaintsItsSolidsHeader) {
    auto model = std::make_unique<TFrameMilkReport>();
    TFrameMilkReport& screen = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    widget->resize(1000, 700);
    screen.SetSelObject(&plan());
    widget->show();
    QApplication::processEvents();
    EXPECT_FALSE(widget->grab().toImage().isNull());
    RAdudIvaruvBand& header = screen.FairReport().GetGroups(0).ColHeader();
    // Centred over its three columns.
    EXPECT_TRUE(holds(textsInColumn(screen, header, 8, 10), "Milk Solids"));
    // The columns to the left must not hold the text, which fixes its left edge at column 8 or
    // later. The check above accepts a start in column 8, 9 or 10, as a centred text need not
    // begin in the first of them.
    EXPECT_FALSE(holds(textsInColumn(screen, header, 2, 7), "Milk Solids"));
}

TEST_F(MilkReportWidgets, TheNetMilkButtonsShowTheModelsChoices) {
    auto model = std::make_unique<TFrameNetMilk2>();
    TFrameNetMilk2& screen = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    auto* netMilk = dynamic_cast<FrameNetMilk2Widget*>(widget.get());
    ASSERT_NE(netMilk, nullptr);
    widget->resize(1000, 700);
    screen.SetSelObject(&m_farm);
    widget->show();
    QApplication::processEvents();
    EXPECT_EQ(netMilk->btnMeasure().Button().Caption(), "Volume");
    EXPECT_EQ(netMilk->btnMeasure().Button().PopupMenu(), &screen.mnuMeasure());
    EXPECT_EQ(netMilk->btnUnits().Button().PopupMenu(), &screen.mnuUnits());
    // Calls the model's handler directly with the menu's item, without opening a menu. The caption
    // is read after the events have run, so that the button has had its chance to follow the
    // model.
    screen.itmUnitsClick(screen.mnuUnits().Item(1));
    QApplication::processEvents();
    EXPECT_EQ(netMilk->btnUnits().Button().Caption(), "Daily Per Cow");
    EXPECT_FALSE(widget->grab().toImage().isNull());
}

}  // namespace
}  // namespace verdane::test
