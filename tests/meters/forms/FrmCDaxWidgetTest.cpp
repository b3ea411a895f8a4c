// The C-Dax import windows, offscreen, on the standard farm of system 2 (one block of twenty
// paddocks, "Paddock 1" to "Paddock 20"), with a meter of the test's own.

#include "meters/forms/FrmCDaxWidget.h"

#include "../../platform/ScratchFolder.h"
#include "Common/SecretStore.h"
#include "Common/VerdanePersist.h"
#include "GridPixels.h"
#include "console/UGenerator.h"
#include "controls/DatePanel.h"
#include "controls/ListPanel.h"
#include "controls/NumPanel.h"
#include "controls/PaintPanel.h"
#include "controls/ReportGridWidget.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "grid/cFairReport.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "meters/CDax.h"
#include "meters/FCDAX.h"
#include "meters/FCoverCDAX.h"
#include "meters/FPlateMeter.h"
#include "meters/forms/FrmCoverCDaxWidget.h"
#include "meters/forms/FrmPlateMeterWidget.h"
#include "platform/notify/Notify.h"
#include "platform/notify/PendingEvents.h"
#include "platform/qt/Fonts.h"
#include "platform/rtl/DateTime.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace verdane::meters {
namespace {

using verdane::testing::ScratchFolder;

// Whole day number, which the windows show as "05 Mar 14".
const std::int32_t CDaxMarch5th = static_cast<std::int32_t>(EncodeDate(2014, 3, 5));

// The layout paints, and the grid's first paint lays it out and asks for another.
void settleCDax(MeterImportWidget& window) {
    // repaint draws at once, and processEvents then delivers what that paint asked for. Repeating
    // it lets the layout come to rest before a test grabs pixels. A hidden grid is skipped.
    for (int i = 0; i < 3; ++i) {
        window.repaint();
        if (window.FairReport1->isVisible()) window.FairReport1->paintPanel().repaint();
        QApplication::processEvents();
    }
}

// Answers a fixed summary after a pause and ignores its argument. The sleep blocks the thread that
// calls it, so a window can react meanwhile only if it reads on another thread.
class SlowMeter : public CDaxSummarySource {
public:
    SlowMeter(std::string summary, std::chrono::milliseconds pause)
        : m_summary(std::move(summary)), m_pause(pause) {}
    std::optional<std::string> GetSummary(std::int32_t) override {
        std::this_thread::sleep_for(m_pause);
        return m_summary;
    }

private:
    std::string m_summary;
    std::chrono::milliseconds m_pause;
};

// Supplies the farm, an empty settings store and a message loop for readings. Tests either build a
// window directly or queue steps with whileOpen and then call the modal import, which blocks until
// those steps close it.
class CDaxWindow : public ::testing::Test {
protected:
    // Fonts go in once, before any window exists, because the tests compare rendered captions
    // pixel by pixel.
    static void SetUpTestSuite() { installFonts(); }
    CDaxWindow() : notify([this](const std::string& text) { messages.push_back(text); }, [] {}) {
        TFarmGenerator().FillStandardFarm(farm, 2, false, 2013);
    }

    TPlan& plan() { return *farm.Plan(); }
    TPaddock& paddock(int number) {
        return *plan().Blocks().PastoralList().GetBlock(0)->Paddocks().GetPaddock(number - 1);
    }
    // Runs `steps` on the modal import once the modal loop runs.
    void whileOpen(std::function<void(MeterImportWidget&)> steps) {
        // The timer fires once the modal loop runs, so whileOpen must be called before the import
        // opens. The steps are copied into the timer, as this function returns first; whatever
        // they capture by reference must live until the import returns.
        QTimer::singleShot(0, [steps] {
            auto* window = dynamic_cast<MeterImportWidget*>(QApplication::activeModalWidget());
            // A null window means that something else, or nothing, is modal. That fails here
            // instead of crashing in the steps.
            if (window == nullptr) {
                ADD_FAILURE() << "the import is not open";
                return;
            }
            steps(*window);
        });
    }

    ScratchFolder scratch;
    std::unique_ptr<TVerdanePersist> store =
        std::make_unique<TVerdanePersist>(scratch / "app", scratch / "exe", nullptr);
    VerdanePersistOverride persist{*store};
    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();
    std::vector<std::string> messages;
    NotifyHandler notify;
    // The window program's message loop during a reading.
    PendingEventsHandler loop{[] { QApplication::processEvents(); }};
};

TEST_F(CDaxWindow, TestListsTheRecordsAndTheRenderShowsTheGrid) {
    FrmCDaxWidget window(plan(), CDaxMarch5th);
    window.show();
    settleCDax(window);
    EXPECT_EQ(window.windowTitle().toStdString(), "C-Dax Pasture Meter Import");
    EXPECT_EQ(window.width(), 431);
    // The grid is hidden at first, so the window is shorter by the height designed for it.
    EXPECT_EQ(window.height(), 500 - MeterImportWidget::DesignGridHeight);
    EXPECT_EQ(window.Label1->text().toStdString(),
              "Turn the Pasture Meter on, and click \"Go\"...");
    EXPECT_EQ(window.edtPort->Caption(), "COM Port");
    EXPECT_EQ(window.edtPort->AsInteger(), 4);
    EXPECT_EQ(window.edtFresh->GetText(), "All records");
    EXPECT_EQ(window.edtDate->GetText(), "05 Mar 14");
    EXPECT_EQ(window.btnOK->text().toStdString(), "Go");
    EXPECT_TRUE(window.pnlTest->isVisible());
    EXPECT_FALSE(window.FairReport1->isVisible());
    const TColor headerFill = RGB(224, 224, 224);
    const int points = window.Model().Grid().DefaultFontSize;
    // The grid's header must be absent now, so that finding the same pixels after Test proves that
    // the grid appeared.
    EXPECT_FALSE(
        shows(window.grab().toImage(), captionPixels("Verdane Paddock", headerFill, points, true)));

    window.pnlTest->click();
    settleCDax(window);
    // Showing the grid adds its actual height, not the designed one.
    EXPECT_EQ(window.height(),
              500 - MeterImportWidget::DesignGridHeight + MeterImportWidget::GridHeight);
    EXPECT_FALSE(window.pnlTest->isVisible());
    EXPECT_FALSE(window.lblFootNote->isVisible());
    EXPECT_TRUE(window.FairReport1->isVisible());
    EXPECT_EQ(window.btnOK->text().toStdString(), "OK");
    EXPECT_TRUE(window.btnOK->isEnabled());
    // Once records are listed the port can no longer be changed.
    EXPECT_TRUE(window.edtPort->ReadOnly());
    EXPECT_EQ(window.Label1->text().toStdString(),
              "Select a Verdane paddock for each record, then click OK.");
    const QImage image = window.grab().toImage();
    EXPECT_TRUE(shows(image, captionPixels("Verdane Paddock", headerFill, points, true)));
    // Meter paddocks 60 and 110 have no paddock of that number.
    EXPECT_TRUE(shows(image, captionPixels("Select Paddock...", clWhite, points)));
    EXPECT_TRUE(shows(image, captionPixels("Paddock 3", clWhite, points)));
}

TEST_F(CDaxWindow, OKAfterTestWritesTheCoversAndAnswersTheDaysPoint) {
    whileOpen([](MeterImportWidget& dialog) {
        dialog.pnlTest->click();
        ASSERT_TRUE(dialog.btnOK->isEnabled());
        dialog.btnOK->click();
    });
    // Blocks until the queued steps click OK, then answers the plan's own cover point for the day.
    TCoverPoint* made = ShowCDaxImport(plan(), CDaxMarch5th);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made, plan().Covers().GetByDate(CDaxMarch5th));
    ASSERT_NE(paddock(3).Covers().GetByDate(CDaxMarch5th), nullptr);
    // The reading lands on the paddock whose number matches the record's.
    EXPECT_EQ(paddock(3).Covers().GetByDate(CDaxMarch5th)->Supplied(), 10.0f);
    EXPECT_EQ(plan().CoverEvents().GetByDate(CDaxMarch5th)->Method(), TCoverMethod2::cmCDAX);
}

// The meter takes two seconds; Cancel, pressed while the dialog waits for it, closes at once.
TEST_F(CDaxWindow, CancelDuringAReadingClosesAtOnce) {
    // Replaces the meter while this object lives, so no port is involved.
    const CDaxSummarySourceScope meter(
        std::make_shared<SlowMeter>("1,1,3,20,80,700,186,0", std::chrono::milliseconds(2000)));
    // Kept outside the dialog, which is gone by the time the labels are checked.
    std::vector<std::string> labels;
    whileOpen([&labels](MeterImportWidget& dialog) {
        // Queued before the click on OK, because that click does not return until the reading ends
        // or is cancelled. Naming the dialog as context drops the timer if the dialog is destroyed
        // first.
        QTimer::singleShot(300, &dialog, [&labels, &dialog] {
            labels.push_back(dialog.Label1->text().toStdString());
            EXPECT_FALSE(dialog.btnOK->isEnabled());
            EXPECT_EQ(dialog.btnOK->text().toStdString(), "Busy");
            dialog.btnCancel->click();
        });
        dialog.btnOK->click();
    });
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(ShowCDaxImport(plan(), CDaxMarch5th), nullptr);
    // Cancel comes about 300 ms in and the meter needs 2000, so a limit of 1600 shows that the
    // dialog did not wait for the answer.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1600));
    // One step of the wait had passed: the label had switched to its spaced form.
    EXPECT_EQ(labels, std::vector<std::string>{"Importing ..."});
    // A cancelled reading writes no cover.
    EXPECT_EQ(paddock(3).Covers().GetByDate(CDaxMarch5th), nullptr);
}

TEST_F(CDaxWindow, TheCoverDayImportShowsTheDaysDateReadOnly) {
    // The day must exist beforehand: this import fills a given cover point, so its date is fixed.
    TCoverPoint* day = plan().Covers().FindOrCreateOn(CDaxMarch5th);
    whileOpen([](MeterImportWidget& dialog) {
        EXPECT_EQ(dialog.edtDate->GetText(), "05 Mar 14");
        EXPECT_TRUE(dialog.edtDate->ReadOnly());
        dialog.pnlTest->click();
        dialog.btnOK->click();
    });
    // Here the answer is whether the covers were imported, not a new point.
    EXPECT_TRUE(ShowCoverCDaxImport(plan(), *day));
    EXPECT_EQ(paddock(2).Covers().GetByDate(CDaxMarch5th)->Supplied(), 96.0f);
}

TEST_F(CDaxWindow, ThePlateMeterWindowRendersItsPortAndDate) {
    FrmPlateMeterWidget window(plan(), CDaxMarch5th);
    window.show();
    settleCDax(window);
    EXPECT_EQ(window.windowTitle().toStdString(), "F400 Plate Meter Import");
    EXPECT_EQ(window.size(), QSize(431, 500 - MeterImportWidget::DesignGridHeight));
    EXPECT_EQ(window.Label1->text().toStdString(), "Connect the Plate Meter, and click \"Go\"...");
    ASSERT_TRUE(window.edtPort->isVisible());
    EXPECT_EQ(window.edtPort->Caption(), "COM Port");
    EXPECT_EQ(window.edtPort->GetText(), "4");
    ASSERT_TRUE(window.edtDate->isVisible());
    EXPECT_EQ(window.edtDate->GetText(), "05 Mar 14");
    // Both fields paint something inside the dialog's render.
    const QImage image = window.grab().toImage();
    // The casts give the two field types a common one, which the braced list needs.
    for (QWidget* field :
         {static_cast<QWidget*>(window.edtPort), static_cast<QWidget*>(window.edtDate)}) {
        // The field's place in the window's coordinates, so it can be cut from the window's
        // picture.
        const QRect place(field->mapTo(&window, QPoint(0, 0)), field->size());
        // Copying beyond an image's edge pads the result with blank pixels, which could pass for
        // something painted, so the field must lie wholly inside.
        ASSERT_TRUE(image.rect().contains(place));
        const QImage part = image.copy(place);
        // The top left pixel stands for the background, and one differing pixel is enough. This
        // shows that the field is not a flat fill, not that its text is right.
        bool isPainted = false;
        for (int y = 0; y < part.height() && !isPainted; ++y)
            for (int x = 0; x < part.width() && !isPainted; ++x)
                isPainted = part.pixel(x, y) != part.pixel(0, 0);
        EXPECT_TRUE(isPainted);
    }
    // Test lists the fixed records; the date goes white again.
    window.pnlTest->click();
    settleCDax(window);
    EXPECT_TRUE(window.FairReport1->isVisible());
    EXPECT_EQ(window.Model().DateColor(), clWhite);
}

}  // namespace
}  // namespace verdane::meters
