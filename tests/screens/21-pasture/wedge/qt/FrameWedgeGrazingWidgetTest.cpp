/*
 * Runs the grazings and mobs pages offscreen and checks both their layout and what their tables
 * draw. The page widget comes from the registry as a list page, and its DetailWidget gives the
 * part with the mob, intake and cover frames, so the tests cast twice and stop if either cast
 * fails. Layout is read from the live widgets once events have been processed. Table contents are
 * read by letting a report band draw on a recording canvas and searching the recorded calls for
 * texts or colours.
 */
#include "screens/21-pasture/wedge/qt/FrameWedgeGrazingWidget.h"

#include "../../../../farm/FarmTestSupport.h"
#include "../../../qt/WindowDrawing.h"
#include "../../WedgeFixture.h"
#include "controls/PanelButtonWidget.h"
#include "grid/cFairReport.h"
#include "land/WedgeMob.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "screens/20-dairy/FrameDairyIntake.h"
#include "screens/21-pasture/cover/FrameCover2.h"
#include "screens/21-pasture/wedge/FrameWedgeGrazings.h"
#include "screens/21-pasture/wedge/FrameWedgeMobs.h"
#include "screens/21-pasture/wedge/qt/FrameWedgeBaseWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdane::test {
namespace {

// The texts a band draws, with their colours.
RecordingCanvas grazingDrawn(RAdudIvaruvBand& band) {
    // The band draws straight onto the recorder at a fixed 600 by 400, so the result does not
    // depend on the window's size or on what is scrolled into view.
    RecordingCanvas canvas;
    band.FillBitmap(canvas, 600, 400);
    return canvas;
}

bool grazingShows(const RecordingCanvas& canvas, const std::string& text) {
    // The whole text must be equal; a caption drawn in two pieces or with extra words is not
    // found.
    for (const auto& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Text && call.text == text) return true;
    return false;
}

class WedgeGrazingWidgets : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installFonts(); }
    // Declared before the fixture, so the settings are in place when the farm is built and outlast
    // it.
    ScratchSettings settings;
    WedgeFixture fixture;
};

TEST_F(WedgeGrazingWidgets, GrazingsPageDrawsTheGridAndAShortIntakeInRed) {
    // So many head that no grazing feeds them.
    fixture.mob->Wedge().Milkers().Number().SetByDate(fixture.day(1), 100000.0f);
    auto model = std::make_unique<TFrameWedgeGrazings>();
    // The reference stays usable after the move because the widget keeps the model alive.
    TFrameWedgeGrazings& page = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    widget->resize(1000, 600);
    page.SetSelObject(&fixture.home());
    widget->show();
    QApplication::processEvents();
    // The registry returns the general widget type, so the cast also checks that it chose the list
    // page for this model.
    auto* base = dynamic_cast<FrameWedgeBaseWidget*>(widget.get());
    ASSERT_NE(base, nullptr);
    auto* detail = dynamic_cast<FrameWedgeGrazingWidget*>(base->DetailWidget());
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->FrameMob->isVisible());
    EXPECT_TRUE(detail->FrameDay->isVisible());
    // Model and widget may differ by up to 8 pixels here, as the splitter handle and rounding take
    // their share.
    EXPECT_NEAR(detail->pnlRight->width(), detail->Page().RightWidth(), 8);

    TFrameWedgeGrazingMob& grid = detail->Page().FrameMob();
    const RecordingCanvas header = grazingDrawn(grid.FairReport().GetGroups(0).ColHeader());
    EXPECT_TRUE(grazingShows(header, "Date"));
    EXPECT_TRUE(grazingShows(header, "Estimated"));
    const RecordingCanvas data = grazingDrawn(grid.FairReport().GetGroups(0).Data());
    // One red text anywhere in the data rows is enough, as the huge herd makes the intake fall
    // short whichever row is drawn first.
    bool isRedShown = false;
    for (const auto& call : data.calls())
        if (call.kind == RecordingCanvas::Kind::Text && call.font.Color == RGB(255, 0, 0))
            isRedShown = true;
    EXPECT_TRUE(isRedShown);
}

TEST_F(WedgeGrazingWidgets, MobsPageShowsNewMobAndTheIntakeAboveTheCover) {
    auto model = std::make_unique<TFrameWedgeMobs>();
    TFrameWedgeMobs& page = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    widget->resize(1000, 700);
    page.SetSelObject(&fixture.home());
    widget->show();
    QApplication::processEvents();
    auto* base = dynamic_cast<FrameWedgeBaseWidget*>(widget.get());
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(base->toolBarButtons[0][0]->isVisible());
    // The caption is read from the model's tool bar, while the line before checks the matching
    // button in the widget.
    EXPECT_EQ(page.pnlToolBarMob().Wide.Caption(), "New Mob");
    auto* detail = dynamic_cast<FrameWedgeMobWidget*>(base->DetailWidget());
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->FrameIntake->isVisible());
    EXPECT_TRUE(detail->FrameCover->isVisible());
    // A smaller y is higher up, so the intake panel must start above the cover panel.
    EXPECT_LT(detail->pnlTopRight->y(), detail->pnlBottomRight->y());
    EXPECT_GE(detail->pnlBottomRight->height(), TFrameWedgeMob::DefaultBottomHeight);
    TFrameDairyIntake1& intake = detail->Page().FrameIntake();
    bool anyCaption = false;
    // The captions are looked for in the Total band of every group, because the test does not
    // depend on which group carries them.
    for (int group = 0; group < intake.FairReport().GroupCount(); ++group) {
        const RecordingCanvas drawn = grazingDrawn(intake.FairReport().GetGroups(group).Total());
        for (const auto& call : drawn.calls())
            if (call.kind == RecordingCanvas::Kind::Text && !call.text.empty()) anyCaption = true;
    }
    EXPECT_TRUE(anyCaption);
}

// In a tall window the cover part takes what the feeding part cannot use, so that no empty band
// stays under the feeding table; in a low one the cover plot keeps its least room.
TEST_F(WedgeGrazingWidgets, TheCoverPartTakesTheRoomTheFeedingPartLeaves) {
    // The tall window has room to spare and the low one is tight; the same limits must hold in
    // both.
    for (const int height : {1000, 560}) {
        SCOPED_TRACE(height);
        auto model = std::make_unique<TFrameWedgeMobs>();
        TFrameWedgeMobs& page = *model;
        std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
        widget->resize(1200, height);
        page.SetSelObject(&fixture.home());
        widget->show();
        // Handling one layout change can post another, so several passes let the panel heights
        // settle before they are measured.
        for (int round = 0; round < 5; ++round) QApplication::processEvents();
        // The inner cast is to a reference and throws on a wrong widget type; the outer one gives
        // null, which the check below reports.
        auto* detail = dynamic_cast<FrameWedgeMobWidget*>(
            dynamic_cast<FrameWedgeBaseWidget&>(*widget).DetailWidget());
        ASSERT_NE(detail, nullptr);
        // The recorder notes the marks drawn while the whole page is grabbed, which gives the
        // plot's real box and not just that of its panel.
        WindowDrawingRecorder recorder(*widget);
        recorder.Grab();
        const TFrameWedgeMob& mob = detail->Page();
        const TFrameCover2a& cover = mob.FrameCover();
        const TFrameDairyIntake1& intake = mob.FrameIntake();
        // Both table heights enter the limits below and must be known first. The plot allowance
        // there works out in whole numbers to 333 pixels, 24000 divided by 72.
        ASSERT_GT(intake.TableHeight(), 0);
        ASSERT_GT(cover.TableHeight(), 0);
        // The feeding part: its header, table and tallest plot at most.
        EXPECT_LE(detail->pnlTopRight->height(),
                  intake.HeaderHeight() + intake.TableHeight() + 250 * 96 / 72);
        // The cover plot: its area under the feeding part's, and not squashed.
        const QRect bottom(detail->pnlBottomRight->mapTo(widget.get(), QPoint(0, 0)),
                           detail->pnlBottomRight->size());
        // Stays 0 when no plot area has its centre inside the cover panel, and then fails the
        // check after the loop. If several match, the last one counts.
        int coverPlot = 0;
        for (const DrawnMark& mark : recorder.Marks())
            if (mark.kind == CanvasMark::PlotArea && bottom.contains(mark.box.center()))
                coverPlot = mark.box.height();
        // The plot area itself may be up to 60 pixels smaller than the minimum, while the panel
        // around it must hold header, table and the full minimum.
        EXPECT_GE(coverPlot, TFrameWedgeMob::MinCoverPlot - 60);
        EXPECT_GE(bottom.height(),
                  cover.HeaderHeight() + cover.TableHeight() + TFrameWedgeMob::MinCoverPlot);
    }
}

}  // namespace
}  // namespace verdane::test
