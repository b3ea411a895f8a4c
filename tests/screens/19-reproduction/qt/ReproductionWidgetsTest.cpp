/*
 * Checks the mating and calving spread widgets against the herd's data: the event list with its
 * mating card, the mating summary with its Details window, the placing of that window, and the
 * stored spreads. Most pages are looked up by object and name, shown offscreen and then driven
 * through their models or their real controls. Results are read where they end up, in the mating
 * or the farm, or from the painted image and the recorded drawing calls. The window placement is
 * plain arithmetic and is tested without a farm.
 */
#include "../MatingTestSupport.h"
#include "controls/DatePanel.h"
#include "controls/NumPanel.h"
#include "controls/PaintPanel.h"
#include "controls/ReportGridWidget.h"
#include "controls/StringPanel.h"
#include "controls/model/MenuPanel.h"
#include "farm/EnterpriseList.h"
#include "herd/DairyMating.h"
#include "herd/MobEvent.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "screens/18-herd/events/FrameEvents.h"
#include "screens/18-herd/events/qt/FrameEventsWidget.h"
#include "screens/19-reproduction/FrameCalvingSpreads.h"
#include "screens/19-reproduction/FrameDairyMating.h"
#include "screens/19-reproduction/FrameDairyMating2.h"
#include "screens/19-reproduction/qt/DairyMatingWidgets.h"
#include "screens/19-reproduction/qt/FrameCalvingSpreadWidget.h"
#include "screens/19-reproduction/qt/FrameDairyMating2Widget.h"
#include "shell/DisplayFrameController.h"
#include "shell/qt/FrameListWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace verdane::test {
namespace {

// Walks the whole image and counts exact matches, so the shades that smoothing puts along edges
// are left out. Callers compare with a lower bound for that reason.
int pixelsOfColor(const QImage& image, TColor color) {
    const QColor wanted(GetRValue(color), GetGValue(color), GetBValue(color));
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == wanted) ++count;
    return count;
}

// Takes a canvas that has already been painted on, so several texts can be looked up in one
// painting. The whole string has to match.
bool isDrawn(const RecordingCanvas& canvas, const std::string& text) {
    return std::any_of(canvas.calls().begin(), canvas.calls().end(), [&](const auto& call) {
        return (call.kind == RecordingCanvas::Kind::Text ||
                call.kind == RecordingCanvas::Kind::TextRect) &&
               call.text == text;
    });
}

class ReproductionWidgets : public CowsMatingTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    // The name is looked up for the object given, so the same helper opens pages of a mob and of
    // the farm. The class found is used without a check: a name unknown for that object would end
    // in a null dereference, not in a failed expectation.
    std::unique_ptr<FrameDisplayWidget> page(TStoreObject& object, const char* name) {
        const TFrameDisplayClass* pageClass =
            TDisplayFrameController().FrameByName(&object, -1, name);
        std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(pageClass->Create()));
        widget->resize(1000, 700);
        widget->View().SetSelObject(&object);
        widget->show();
        QApplication::processEvents();
        return widget;
    }
};

// The mob's event list shows a chosen mating in the mating detail's widget.
TEST_F(ReproductionWidgets, TheEventListShowsAMatingInItsDetailWidget) {
    auto events = page(cows(), "Events");
    auto& list = dynamic_cast<FrameEventsWidget&>(*events);
    TFrameEvents& model = list.Events();
    // Noted in the loop and asserted after it, so a list without the mating fails here and not
    // later as a puzzling null detail.
    bool isListed = false;
    for (int i = 0; i < model.MenuPanel1().Count(); ++i) {
        TMenuPanelItem& item = model.MenuPanel1().GetItem(i);
        // Menu items carry a plain pointer to their event, so the mating is recognised by address.
        if (item.Data != &mating2020()) continue;
        isListed = true;
        model.MenuPanel1Select(item);
    }
    ASSERT_TRUE(isListed);
    QApplication::processEvents();
    auto* detail = dynamic_cast<DairyMatingWidget*>(list.DetailWidget());
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->chkMated->isChecked());
    EXPECT_EQ(detail->edtCowsMated->GetText(), std::to_string(mating2020().NumMated()));
    // Calving is shown 279 days after the mating date: a mating on 1 November 2020 would give 7
    // August 2021.
    EXPECT_DOUBLE_EQ(detail->edtCalving->Date(), mating2020().EventDate() + 279);
    EXPECT_TRUE(detail->btnDB->isEnabled());
    EXPECT_GT(detail->FairReportSubmission->height(), 100);

    const QImage image = events->grab().toImage();
    EXPECT_FALSE(image.isNull());
    QApplication::processEvents();
    // "DB" sits at the left edge of the "Calving" group.
    const int calvingLeft =
        detail->FairReportSubmission->grid().GetGroups(0).ColHeader().GetColLeft(10);
    EXPECT_GT(calvingLeft, 0);
    EXPECT_EQ(detail->btnDB->mapTo(detail, QPoint(0, 0)).x(),
              detail->FairReportSubmission->paintPanel().mapTo(detail, QPoint(calvingLeft, 0)).x());
    RecordingCanvas canvas;
    detail->FairReportSubmission->grid().Paint(canvas);
    for (const char* header : {"Conception Rates (%)", "cum%", "% of Submissions", "Week"})
        EXPECT_TRUE(isDrawn(canvas, header)) << header;

    // Unchecking "Mated" reaches the mating.
    detail->chkMated->setChecked(false);
    QApplication::processEvents();
    EXPECT_FALSE(mating2020().Mated());
}

// Every mating of the herd shows its whole card, the one the page opens on too: the
// calving-pattern grid gets the height it needs (the heifers' matings have no weeks to list,
// only the grid's headers) inside the card.
TEST_F(ReproductionWidgets, EveryMatingsCardShowsItsCalvingPatternWhole) {
    // Counts the cards looked at, so the test can't pass just because no mating was found.
    int matings = 0;
    // An assertion that fails in here leaves the lambda and not the test, so the remaining matings
    // are still checked and each failure is reported under its own trace.
    const auto checkCard = [&](FrameEventsWidget& list) {
        auto* detail = dynamic_cast<DairyMatingWidget*>(list.DetailWidget());
        ASSERT_NE(detail, nullptr);
        ++matings;
        QApplication::processEvents();
        // The table's rows have their heights once it has painted.
        detail->grab();
        QApplication::processEvents();
        ReportGridWidget& grid = *detail->FairReportSubmission;
        // The needed height must be a real one: if it were 0, the comparison on the next line
        // would hold for a grid of any size.
        EXPECT_GT(grid.grid().MinHeightWithoutScrolling(), 20);
        EXPECT_GE(grid.height(), grid.grid().MinHeightWithoutScrolling());
        // The grid's rectangle is moved into the card's coordinates, where the card itself starts
        // at 0, 0, so a grid running past the bottom edge is caught.
        const QRect inCard(grid.mapTo(detail->PanelBack, QPoint(0, 0)), grid.size());
        EXPECT_TRUE(detail->PanelBack->rect().contains(inCard))
            << inCard.bottom() << " of " << detail->PanelBack->height();
        EXPECT_EQ(detail->lblCalvingPattern->width(), detail->pnlCalvingPattern->width())
            << "the caption is centred over the whole bar";
    };
    // The item's data is an untyped pointer, and casting it back is right just because the event
    // list stores mob events there. A null pointer passes both casts and counts as no mating.
    const auto isMating = [](const TMenuPanelItem& item) {
        return dynamic_cast<TDairyMating*>(static_cast<TMobEvent*>(item.Data)) != nullptr;
    };
    for (const char* name : {"Cows", "1-Year Heifers"}) {
        TMob& mob = *m_farm.Plan()->Enterprises().FindMobByName(name);
        auto events = page(mob, "Events");
        auto& list = dynamic_cast<FrameEventsWidget&>(*events);
        TFrameEvents& model = list.Events();
        // Looks at the card before anything is selected, since a layout that comes right after a
        // selection could still be wrong at opening. The list may have nothing selected, or an
        // event that is no mating; then this step is skipped.
        if (const TMenuPanelItem* first = model.MenuPanel1().FirstSelected();
            first != nullptr && isMating(*first)) {
            SCOPED_TRACE(std::string(name) + " as the page opens");
            checkCard(list);
        }
        for (int i = 0; i < model.MenuPanel1().Count(); ++i) {
            TMenuPanelItem& item = model.MenuPanel1().GetItem(i);
            if (!isMating(item)) continue;
            SCOPED_TRACE(std::string(name) + " " + item.Caption());
            model.MenuPanel1Select(item);
            checkCard(list);
        }
    }
    // A card shown at opening counts once there and again when the loop selects it, so two mobs
    // that each open on their single mating already give 4.
    EXPECT_GE(matings, 4);
}

TEST_F(ReproductionWidgets, TheSummaryShowsItsFieldsAndOpensTheDetails) {
    std::unique_ptr<FrameDisplayWidget> widget(
        MakeFrameWidget(TFrameDairyMating2::Class().Create()));
    auto* summary = dynamic_cast<FrameDairyMating2Widget*>(widget.get());
    ASSERT_NE(summary, nullptr);
    // The summary is found by calving year, not mating year: the mating of 2020 belongs to the
    // calvings of 2021. The year is set before the mob, so the frame knows it when the mob
    // arrives.
    summary->Summary().SetCalvingYear(2021);
    summary->resize(900, 200);
    summary->View().SetSelObject(&cows());
    summary->show();
    QApplication::processEvents();
    summary->showModel();
    EXPECT_TRUE(summary->chkMated->isChecked());
    EXPECT_TRUE(summary->btnDetails->isEnabled());
    EXPECT_FALSE(summary->btnCopyFrom->isVisible());
    EXPECT_DOUBLE_EQ(summary->edtMatingDate->Date(), mating2020().EventDate());
    // The row of fields fills its border except for 3 pixels, whatever width the window was given.
    EXPECT_EQ(summary->pnlFields->width(), summary->pnlBorder->width() - 3);
    const QImage image = summary->grab().toImage();
    EXPECT_GT(pixelsOfColor(image, clBlack), 0);

    // Takes the place of the Details window and notes what it was asked to show. It returns at
    // once, where a modal window would hold up the test until someone closed it.
    struct Recorder : MatingDetailsWindow {
        void ShowModal(TFrameDairyMating& detail, const TMatingDetailsForm& form) override {
            caption = form.Caption;
            // Keeps the mating and not the detail frame, which needn't outlive this call; the
            // mating belongs to the farm.
            mating = detail.Mating();
        }
        std::string caption;
        TDairyMating* mating = nullptr;
    } recorder;
    // Declared after the recorder, so it ends first and the recorder is still alive for the whole
    // time it is in use.
    const MatingDetailsWindowScope scope(recorder);
    summary->btnDetails->click();
    EXPECT_EQ(recorder.caption, "Mating Details for Calving 2021");
    EXPECT_EQ(recorder.mating, &mating2020());
}

// The Details window stays inside the screen's free area.
TEST(MatingDetailsPlacement, TheWindowIsClampedIntoTheScreen) {
    // A window wanted at 1000, 600 and 500 square would end at 1500, 1100. It is moved back to
    // 1280 - 500 = 780 and 800 - 500 = 300. For one 1400 wide the same sum gives -120, and the
    // left edge wins with 0: the size is kept and the overhang goes to the right and bottom, so
    // the top left corner stays in view.
    const QRect screen(0, 0, 1280, 800);
    const struct {
        const char* name;
        QRect wanted;
        QRect placed;
    } cases[] = {{"inside", {100, 100, 500, 500}, {100, 100, 500, 500}},
                 {"past the right and bottom", {1000, 600, 500, 500}, {780, 300, 500, 500}},
                 {"above and left", {-50, -20, 500, 500}, {0, 0, 500, 500}},
                 {"larger than the screen", {10, 10, 1400, 900}, {0, 0, 1400, 900}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ClampedToScreen(c.wanted, screen), c.placed);
    }
}

TEST_F(ReproductionWidgets, TheStoredSpreadDrawsItsBarsAndShowsItsName) {
    auto spreads = page(m_farm, "Calving Spreads");
    auto* list = dynamic_cast<FrameListWidget*>(spreads.get());
    ASSERT_NE(list, nullptr);
    QApplication::processEvents();
    auto* detail = dynamic_cast<FrameCalvingSpreadWidget*>(list->SubFrameWidget());
    ASSERT_NE(detail, nullptr);
    // Fills the name field from the spread selected in the list before it is read.
    detail->ShowName();
    EXPECT_EQ(detail->edtName->GetText(), "Default");
    const QImage image = detail->FairReport().grab().toImage();
    // The lower bounds ask for more than a few stray pixels, without tying the test to the exact
    // size of the bars or the line.
    EXPECT_GT(pixelsOfColor(image, TFrameCalvingSpread::BarColor), 50);
    EXPECT_GT(pixelsOfColor(image, TFrameCalvingSpread::LineColor), 10);

    detail->edtName->SetText("Early");
    detail->edtName->Validate();
    // Read from the farm's first stored spread, which shows that the list had opened on that one
    // and that the edit changed the farm's own object.
    EXPECT_EQ(m_farm.MatingSpreads().GetSpread(0)->Name(), "Early");
}

}  // namespace
}  // namespace verdane::test
