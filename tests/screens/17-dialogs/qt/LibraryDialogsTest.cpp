// The windows of the growth-rate library and the pasture growth library, offscreen.
#include "../../../farm/FarmTestSupport.h"
#include "controls/PlotPanel.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "land/PGRegionList.h"
#include "land/PastureLibrary.h"
#include "land/PastureSite.h"
#include "land/PastureSiteList.h"
#include "platform/qt/Fonts.h"
#include "screens/17-dialogs/FPGRLibrary.h"
#include "screens/17-dialogs/FPastureGrowthLibrary.h"
#include "screens/17-dialogs/qt/FrmPGRLibraryDialog.h"
#include "screens/17-dialogs/qt/FrmPastureGrowthLibraryDialog.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <string>

namespace verdane::test {
namespace {

// Opens the two pasture library windows through their models' ShowModal and works them from a zero
// timer that fires inside the modal loop. The timer's callback checks the widgets, makes a choice
// and presses the closing button; the test then reads the result from the model or the farm. The
// first test reads its library from a data file, the second fills the history list in memory.
class LibraryWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installFonts(); }
    ScratchSettings settings;
};

TEST_F(LibraryWindows, TheGrowthRateLibraryListsRegionsAndSitesAndReturnsThePick) {
    TfrmPGRLibrary model(std::string(VERDANE_TEST_DATA) + "/land/pgr.txt");
    // Queued before ShowModal, which does not return until the button at the end of this callback
    // is clicked.
    QTimer::singleShot(0, [] {
        auto* window = dynamic_cast<FrmPGRLibraryDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle().toStdString(), "Pasture Growth Library");
        EXPECT_EQ(window->size(), QSize(607, 296));
        ASSERT_EQ(window->edtRegion->count(), 2);
        EXPECT_EQ(window->edtRegion->item(1)->text().toStdString(), "Canterbury");
        EXPECT_EQ(window->edtRegion->currentRow(), 0);
        EXPECT_EQ(window->edtSite->item(1)->text().toStdString(), "Te Awamutu");
        EXPECT_EQ(window->edtComment->text().toStdString(), "Ruakura records");
        // Changing the region's row refills the site list at once, so item 0 now belongs to the
        // second region.
        window->edtRegion->setCurrentRow(1);
        EXPECT_EQ(window->edtSite->item(0)->text().toStdString(), "Lincoln");
        // The total agrees with the rate read at the end: 30 a day over 365 days is 10,950, or
        // 10.95 when divided by 1000.
        EXPECT_EQ(window->lblTotal->text().toStdString(), "10.95 t/ha/yr");
        EXPECT_FALSE(window->PlotPanel1->grab().toImage().isNull());
        window->btnUse->click();
    });
    model.ShowModal();
    EXPECT_FALSE(model.Cancelled());
    // The model outlives its window, so the pick is read here after the dialog has closed.
    EXPECT_EQ(model.SiteNamePlusComment(), "Loaded from library site Lincoln.");
    EXPECT_EQ(model.GetPGR(6), 30.0f);
}

TEST_F(LibraryWindows, TheHistoryWindowShowsItsSiteAndAddsToTheReport) {
    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();
    TPGRegionList& history = root.PastureLibrary().History();
    TPGRegion& home = history.Add("Home Farm");
    // Both sites get the same rate of 35 in all twelve months, so only name and colour tell their
    // curves apart.
    for (const char* name : {"2019", "2020"}) {
        std::array<float, 12> rates{};
        rates.fill(35.0f);
        home.Add(name).InitByMonth(rates, "");
    }
    // The sites were put in by hand, so the list is marked as loaded by hand too.
    history.SetLoaded(true);
    TfrmPastureGrowthLibrary model(root);
    // Must be set before ShowModal: the report form offers Add and hides Apply.
    model.IsReport = true;
    QTimer::singleShot(0, [&model] {
        auto* window =
            dynamic_cast<FrmPastureGrowthLibraryDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle().toStdString(), "Pasture Growth History");
        EXPECT_FALSE(window->btnApply->isVisible());
        EXPECT_TRUE(window->btnAdd->isVisible());
        EXPECT_TRUE(window->lblHelp->isVisible());
        EXPECT_TRUE(window->pnlSiteHeader->isVisible());
        EXPECT_EQ(window->pnlSiteHeader->text().toStdString(), "2019");
        EXPECT_EQ(window->btnAdd->text().toStdString(), "Add to Report");
        EXPECT_FALSE(window->grab().toImage().isNull());
        // The window opens on 2019; selecting a further item before Add is what brings two curves
        // to the farm.
        model.MenuPanel2().GetItem(2).SetSelected(true);
        window->btnAdd->click();
    });
    model.ShowModal();
    ASSERT_EQ(farm.PastureCurves().Count(), 2);
    // With equal rates the curves would lie on top of each other, and equal colours would make
    // them one in the report.
    EXPECT_NE(farm.PastureCurves().GetSite(0)->Color(), farm.PastureCurves().GetSite(1)->Color());
}

}  // namespace
}  // namespace verdane::test
