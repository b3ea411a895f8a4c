#include "screens/17-dialogs/FPastureGrowthLibrary.h"

#include "../../farm/FarmTestSupport.h"
#include "Common/VerdanePersist.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/PGRegionList.h"
#include "land/PastureHistorySource.h"
#include "land/PastureLibrary.h"
#include "land/PastureSite.h"
#include "land/PastureSiteList.h"
#include "platform/canvas/RecordingCanvas.h"
#include "plot/PlotFrame.h"
#include "screens/17-dialogs/LandDialogRunners.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Asks the band's OnGetCell handler for one cell and returns the text it put there. Band type,
// column and row are set before the call because they tell the handler which cell is wanted.
std::string growthCellText(RAdudIvaruvBand& band, int col, int row) {
    auto cell = std::make_unique<TReportCellDraw>(&band.Report());
    cell->Reset();
    cell->SetBandType(band.BandType());
    cell->Col = col;
    cell->Row = row;
    band.GetOnGetCell()(band.Report(), *cell);
    return cell->Text();
}

// The cloud farms' histories: two seasons of the home farm, none of the empty farm, one of the
// hill farm.
class CloudFarmsStandIn final : public PastureHistorySource {
public:
    std::optional<std::vector<PastureHistoryFarm>> LoadFarms() override {
        return std::vector<PastureHistoryFarm>{
            {"Home Farm", 1}, {"Empty Farm", 2}, {"Hill Farm", 3}};
    }
    // A nullopt is why Empty Farm later drops out of the list. Home Farm gets a record for 2019
    // and one for 2020, Hill Farm only the first; the window names those seasons 2019-20 and
    // 2020-21.
    std::optional<std::string> FetchHistory(const PastureHistoryFarm& farm) override {
        if (farm.ID == 2) return std::nullopt;
        std::string reply = "<A><R><PeriodCode>2019101</PeriodCode><Value>60</Value></R>";
        if (farm.ID == 1) reply += "<R><PeriodCode>2020101</PeriodCode><Value>80</Value></R>";
        return reply + "</A>";
    }
};

// A root with one farm and a library whose histories hold two farms with sites and one without,
// fetched but not yet loaded.
class PastureGrowthLibraryTest : public ::testing::Test {
protected:
    // Sites keep the order in which they are added here, and tests rely on it: in Home Farm, 2019
    // is index 0 and 2020 is index 3.
    PastureGrowthLibraryTest() : farm(*root.AddFarm()) {
        TPGRegionList& history = library().History();
        TPGRegion& home = history.Add("Home Farm");
        addSite(home, "2019", 0, 10.0f);
        addSite(home, "Mean", 1, 20.0f);
        addSite(home, "Range", 2, 30.0f);
        addSite(home, "2020", 0, 40.0f);
        history.Add("Empty Farm");
        TPGRegion& hill = history.Add("Hill Farm");
        addSite(hill, "Range", 2, 25.0f);
    }
    // Each month's rate is the base plus its zero-based month, so a wrong month offset shows up:
    // base 40 gives 40 for January, 46 for July and 51 for December. Status 0 is used for a single
    // year, 1 for the mean and 2 for the range.
    static TPastureSite& addSite(TPGRegion& region, const std::string& name, std::uint8_t status,
                                 float base) {
        TPastureSite& site = region.Add(name);
        std::array<float, 12> rates{};
        for (int m = 0; m < 12; ++m)
            rates[static_cast<std::size_t>(m)] = base + static_cast<float>(m);
        site.InitByMonth(rates, "note of " + name);
        site.SetStatus(status);
        // Only a range site gets a low and a high, 5 either side of its base: base 30 gives 25 to
        // 35 in every month. SetRangeByMonth counts months from 1, unlike the rates array above.
        if (status == 2)
            for (int m = 1; m <= 12; ++m) site.SetRangeByMonth(m, 0, base - 5.0f, base + 5.0f);
        return site;
    }
    TPastureLibrary& library() { return root.PastureLibrary(); }
    std::vector<std::string> captions(TMenuPanel& panel) {
        std::vector<std::string> rows;
        for (int i = 0; i < panel.Count(); ++i) rows.push_back(panel.GetItem(i).Caption());
        return rows;
    }
    TMenuPanelItem* row(TMenuPanel& panel, const std::string& caption) {
        for (int i = 0; i < panel.Count(); ++i)
            if (panel.GetItem(i).Caption() == caption) return &panel.GetItem(i);
        return nullptr;
    }
    // A click on a row.
    void pick(TMenuPanel& panel, const std::string& caption) {
        // ASSERT_NE leaves only this helper when the row is missing; the calling test carries on.
        // No other row is deselected here, so successive calls can build up a multiple selection.
        TMenuPanelItem* item = row(panel, caption);
        ASSERT_NE(item, nullptr) << caption;
        item->SetSelected(true);
    }
    // A plain click on a row, which leaves it the only one selected.
    void pickOnly(TMenuPanel& panel, const std::string& caption) {
        for (int i = 0; i < panel.Count(); ++i) panel.GetItem(i).SetSelected(false);
        pick(panel, caption);
    }

    // The order matters: settings is built before the root and outlives it, and farm is a
    // reference to a farm that root creates, so root has to come first.
    ScratchSettings settings;
    TFarmData root{nullptr};
    TFarm& farm;
};

TEST_F(PastureGrowthLibraryTest, LibraryModeListsRegionsAndOffersToLoadTheFarms) {
    TfrmPastureGrowthLibrary window(root);
    window.FormShow();
    EXPECT_EQ(window.Caption(), "Pasture Growth Library");
    EXPECT_TRUE(window.ApplyVisible());
    EXPECT_FALSE(window.AddVisible());
    EXPECT_FALSE(window.HelpVisible());
    TMenuPanel& regions = window.MenuPanel1();
    EXPECT_EQ(regions.Master().Color(), RGB(213, 224, 224));
    const std::vector<std::string> listed = captions(regions);
    // Guards the indexing from the end below. Four rows mean at least one region besides the two
    // headers and the load row.
    ASSERT_GE(listed.size(), 4u);
    EXPECT_EQ(listed.front(), "Regions");
    EXPECT_EQ(regions.GetItem(0).Style(), TMenuItemStyle::isHeader);
    EXPECT_EQ(listed[listed.size() - 2], "Farms");
    // The fixture has filled the histories but not marked them loaded, so this row stands where
    // the farms would be.
    EXPECT_EQ(listed.back(), "Click to Load");
    TMenuPanelItem& load = regions.GetItem(regions.Count() - 1);
    EXPECT_TRUE(load.Underline());
    EXPECT_EQ(load.ColorText(), RGB(0, 0, 255));
    EXPECT_EQ(static_cast<int>(listed.size()), library().Regions().Count() + 3);
    // The library's selected region is picked, its sites listed and its selected site shown.
    ASSERT_NE(library().SelRegion(), nullptr);
    EXPECT_TRUE(row(regions, library().SelRegion()->Name())->Selected());
    EXPECT_EQ(window.MenuPanel2().GetItem(0).Caption(), library().SelRegion()->Name());
    EXPECT_TRUE(window.SiteVisible());
    EXPECT_TRUE(window.ApplyEnabled());

    // Loading replaces the histories with the cloud farms': two seasons give a mean and a range.
    CloudFarmsStandIn cloud;
    const PastureHistorySourceScope registered(cloud);
    pick(regions, "Click to Load");
    EXPECT_TRUE(library().History().Loaded());
    const std::vector<std::string> loaded = captions(window.MenuPanel1());
    // Empty Farm is missing because its fetch gave nothing. Only the last three rows are compared,
    // as the regions listed before them vary with the library.
    EXPECT_EQ(std::vector<std::string>(loaded.end() - 3, loaded.end()),
              (std::vector<std::string>{"Farms", "Home Farm", "Hill Farm"}));

    // Range sites are left out in library mode; a region of range sites alone lists none.
    pick(window.MenuPanel1(), "Home Farm");
    EXPECT_EQ(captions(window.MenuPanel2()),
              (std::vector<std::string>{"Home Farm", "2019-20", "2020-21",
                                        "Mean (all available years)"}));
    // One season yields no mean row, so Hill Farm lists just 2019-20.
    pick(window.MenuPanel1(), "Hill Farm");
    EXPECT_EQ(captions(window.MenuPanel2()), (std::vector<std::string>{"Hill Farm", "2019-20"}));
    addSite(library().History().Add("Range Farm"), "Range", 2, 25.0f);
    // The farm was added directly to the history, so FormShow runs again to refill the region list
    // before its row is picked.
    window.FormShow();
    pick(window.MenuPanel1(), "Range Farm");
    EXPECT_EQ(captions(window.MenuPanel2()), (std::vector<std::string>{"Range Farm"}));
    EXPECT_FALSE(window.SiteVisible());
    EXPECT_FALSE(window.ApplyEnabled());
}

TEST_F(PastureGrowthLibraryTest, ReportModeListsOnlyTheFarmsUnlessCompareRegionsIsOn) {
    library().History().SetLoaded(true);
    {
        // The inner block ends this window before the setting is changed and the regions are
        // refilled.
        TfrmPastureGrowthLibrary window(root);
        window.IsReport = true;
        window.FormShow();
        EXPECT_EQ(window.Caption(), "Pasture Growth History");
        EXPECT_TRUE(window.AddVisible());
        EXPECT_FALSE(window.ApplyVisible());
        EXPECT_TRUE(window.HelpVisible());
        EXPECT_EQ(captions(window.MenuPanel1()),
                  (std::vector<std::string>{"Farms", "Home Farm", "Hill Farm"}));
        // No library region is selected: the first farm is.
        EXPECT_TRUE(window.MenuPanel1().GetItem(1).Selected());
        // Report mode lists range sites too.
        EXPECT_EQ(captions(window.MenuPanel2()),
                  (std::vector<std::string>{"Home Farm", "2019", "Mean (all available years)",
                                            "Range (all available years)", "2020"}));
    }
    VerdanePersist().SetAsBool("IncludeCompareRegions", true);
    library().FillRegions();
    TfrmPastureGrowthLibrary window(root);
    window.IsReport = true;
    window.FormShow();
    EXPECT_EQ(window.MenuPanel1().GetItem(0).Caption(), "Regions");
    // Two headers and two farms come on top of the regions; Empty Farm has no sites and is not
    // listed.
    EXPECT_EQ(window.MenuPanel1().Count(), library().Regions().Count() + 4);
}

TEST_F(PastureGrowthLibraryTest, PickingASiteShowsItsHeaderTotalsAndTable) {
    library().History().SetLoaded(true);
    TfrmPastureGrowthLibrary window(root);
    window.IsReport = true;
    window.FormShow();
    pickOnly(window.MenuPanel2(), "2020");
    TPastureSite& site = *library().History().GetRegion(0)->GetSite(3);
    EXPECT_EQ(library().SelSite(), &site);
    EXPECT_TRUE(window.SiteVisible());
    EXPECT_EQ(window.SiteHeader(), site.Caption());
    EXPECT_EQ(window.lblTDM(), site.TotDMAsString() + " ");
    EXPECT_EQ(window.lblNote(), " note of 2020");
    RAdudIvaruv& table = window.FairReport1();
    EXPECT_EQ(growthCellText(table.ColHeader(), 0, 0), "Jul");
    EXPECT_EQ(growthCellText(table.ColHeader(), 11, 0), "Jun");
    // July is the seventh month from January: 40 + 6.
    EXPECT_EQ(growthCellText(table.Data(), 0, 0), "46");
    // Column 6 is January in a table that starts in July, so it shows the base rate unchanged.
    EXPECT_EQ(growthCellText(table.Data(), 6, 0), "40");
    TPlotFrame plot;
    window.SetUpPlot(plot);
    EXPECT_EQ(plot.AxisLeft().MaxValue(), static_cast<float>(site.YAxisRange()));
    EXPECT_EQ(plot.AxisBottom().StartMonth(), 7);

    // A line for a plain site, a band for a range site.
    struct Case {
        const char* caption;
        RecordingCanvas::Kind kind;
    };
    for (const Case& row : {Case{"2019", RecordingCanvas::Kind::Line},
                            Case{"Range (all available years)", RecordingCanvas::Kind::Polygon}}) {
        SCOPED_TRACE(row.caption);
        pickOnly(window.MenuPanel2(), row.caption);
        RecordingCanvas canvas;
        window.SetUpPlot(plot);
        plot.SetCanvas(&canvas);
        plot.SetPaintRect({0, 0, 500, 320});
        // The full paint goes first, with the canvas and rectangle set; what it recorded is then
        // cleared so that only the calls made by PlotPanel1Paint are counted.
        plot.Paint();
        canvas.clear();
        window.PlotPanel1Paint(plot, canvas);
        int drawn = 0;
        for (const RecordingCanvas::Call& call : canvas.calls())
            if (call.kind == row.kind &&
                (row.kind != RecordingCanvas::Kind::Line || call.pen.Color == RGB(84, 176, 79)))
                ++drawn;
        // Twelve months have eleven gaps between neighbours, hence eleven line segments, or eleven
        // polygons for a range.
        EXPECT_EQ(drawn, 11);
    }
}

TEST_F(PastureGrowthLibraryTest, AddToReportCopiesEachPickedSiteInItsOwnColour) {
    library().History().SetLoaded(true);
    int refreshed = 0;
    int closed = 0;
    // Plays the user: ShowModal hands the window to this runner with its panels already filled.
    // The three picks add up, so a single click on Add covers all of them.
    LandDialogRunnersScope runners({.PastureGrowthLibrary = [&](TfrmPastureGrowthLibrary& window) {
        window.OnClose = [&closed] { ++closed; };
        for (const char* caption : {"2019", "Mean (all available years)", "2020"})
            pick(window.MenuPanel2(), caption);
        EXPECT_TRUE(window.AddEnabled());
        EXPECT_EQ(window.AddCaption(), "Add to Report");
        window.btnAddClick();
    }});
    TfrmPastureGrowthLibrary window(root);
    window.IsReport = true;
    window.OnRefresh = [&refreshed](TfrmPastureGrowthLibrary&) { ++refreshed; };
    window.ShowModal();
    EXPECT_EQ(closed, 1);
    // One refresh for the whole batch, not one for each site.
    EXPECT_EQ(refreshed, 1);
    TPastureSiteList& curves = farm.PastureCurves();
    ASSERT_EQ(curves.Count(), 3);
    std::vector<std::string> names;
    std::set<TColor> colors;
    for (int i = 0; i < curves.Count(); ++i) {
        names.push_back(curves.GetSite(i)->Name());
        colors.insert(curves.GetSite(i)->Color());
    }
    // The copies carry the plain site name, such as Mean, not the longer caption shown in the
    // panel.
    EXPECT_EQ(names, (std::vector<std::string>{"2019", "Mean", "2020"}));
    EXPECT_EQ(colors.size(), 3u);
    EXPECT_EQ(curves.GetSite(2)->GetByMonth(1, 0), 40.0f);
}

TEST_F(PastureGrowthLibraryTest, MarksDriveTheButtonsAndRemoveAllKeepsTheWindowOpen) {
    library().History().SetLoaded(true);
    // Marked before FormShow so that the rows are built with the mark: image 2 for a marked site,
    // 0 for an unmarked one.
    TPastureSite& marked = *library().History().GetRegion(0)->GetSite(0);
    marked.SetMarked(true);
    TfrmPastureGrowthLibrary window(root);
    window.IsReport = true;
    int refreshed = 0;
    int closed = 0;
    window.OnRefresh = [&refreshed](TfrmPastureGrowthLibrary&) { ++refreshed; };
    window.OnClose = [&closed] { ++closed; };
    window.FormShow();
    EXPECT_EQ(row(window.MenuPanel2(), "2019")->ImageIndex(), 2);
    EXPECT_EQ(row(window.MenuPanel2(), "2020")->ImageIndex(), 0);
    EXPECT_TRUE(window.RemoveAllEnabled());
    pick(window.MenuPanel2(), "2019");
    EXPECT_EQ(window.AddCaption(), "Remove from Report");
    window.btnRemoveAllClick();
    // Remove All clears the mark on the library's own site and updates the buttons at once, with
    // one refresh and no close. Apply and Cancel below each add one to closed.
    EXPECT_FALSE(marked.Marked());
    EXPECT_FALSE(window.RemoveAllEnabled());
    EXPECT_EQ(window.AddCaption(), "Add to Report");
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(closed, 0);

    int applied = 0;
    window.OnApply = [&applied](TfrmPastureGrowthLibrary&) { ++applied; };
    window.btnApplyClick();
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(closed, 1);
    window.btnCancelClick();
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(farm.PastureCurves().Count(), 0);
}

}  // namespace
}  // namespace verdane::test
