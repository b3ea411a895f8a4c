// The feed wedge's day-by-day report and its diagnostics page, on the wedge farm and on the
// standard farm System 2 with its wedge allowed.
#include "screens/21-pasture/wedge/FrameWedgeDaily.h"

#include "../../../farm/FarmTestSupport.h"
#include "../../../platform/ScratchFolder.h"
#include "../WedgeFixture.h"
#include "Common/Calendar.h"
#include "console/CommandLine.h"
#include "console/ConsoleRunner.h"
#include "console/UGenerator.h"
#include "dairy/FeedList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/FWPaddockList.h"
#include "land/FeedWedge.h"
#include "model/SimpleField1.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureSettings.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/FormatDateTime.h"
#include "screens/21-pasture/wedge/FrameWedgeDiagnostic.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"
#include "stock/PriceList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The cell (col, row) of the band as the grid asks it, on screen.
std::unique_ptr<TReportCellDraw> wedgeDailyCell(RAdudIvaruvBand& band, int col, int row) {
    // Each call makes a new cell, so several can be held and compared at once, unlike the single
    // cell a band keeps for itself.
    auto cell = std::make_unique<TReportCellDraw>(&band.Report());
    cell->Reset();
    cell->SetBandType(band.BandType());
    cell->Col = col;
    cell->Row = row;
    // The cell's band, column and row are set before the handler runs, as it needs them to tell
    // which cell is asked for. A band without a handler gives back the cell unfilled.
    if (const TCellEvent& handler = band.GetOnGetCell()) handler(band.Report(), *cell);
    return cell;
}

RAdudIvaruvBand& dailyData(TFrameWedgeDaily& view) {
    return view.FairReport().GetGroups(0).Data();
}

// A day outside every model period gives 0, which the cell check below treats as a blank, so
// callers need no test of their own for such days.
float periodNet2(TPlan& plan, std::int32_t day) {
    TModelPeriod* period = plan.ModelPeriods().AllUnits().GetByDate(day);
    return period ? period->Data().Pasture().Growth().Net2().DailyPerGrazeHa() : 0.0f;
}

// The cell shows the value at its decimals, or nothing for 0.
void expectCellShows(RAdudIvaruvBand& band, int col, int row, float value) {
    // The cell is fetched first because the number of decimals comes from it. At one decimal 12.34
    // becomes 12.3, while 0.04 becomes 0 and must show as blank. A tiny negative rounds to minus
    // zero, which also equals 0.
    const auto cell = wedgeDailyCell(band, col, row);
    const double shown =
        std::round(value * std::pow(10.0, cell->Decimals)) / std::pow(10.0, cell->Decimals);
    if (shown == 0.0) {
        EXPECT_EQ(cell->Text(), "") << "col " << col << " row " << row;
        return;
    }
    EXPECT_NEAR(cell->AsFloat(), shown, 1e-6) << "col " << col << " row " << row;
    EXPECT_NE(cell->Text(), "") << "col " << col << " row " << row;
}

class WedgeDaily : public ::testing::Test {
protected:
    WedgeFixture fixture;
};

TEST_F(WedgeDaily, TheHeaderSpansItsGroupsAndHidesTheFarmCovers) {
    TFrameWedgeDaily view;
    view.SetSelObject(&fixture.home());
    RAdudIvaruvBand& header = view.FairReport().GetGroups(0).ColHeader();
    // Date covers both header rows. Farm Level starts at column 2 and spans 2 to 4, Paddock Level
    // starts at 5 and spans 5 to 8, so the two meet without a gap. Columns 1 and 4 keep their
    // captions in the second row although they are hidden.
    const struct {
        int col, row;
        const char* text;
        int colSpan, rowSpan;
    } cases[] = {
        {0, 0, "Date", 1, 2},        {2, 0, "Farm Level", 3, 1},  {5, 0, "Paddock Level", 4, 1},
        {1, 1, "Start Cover", 1, 1}, {2, 1, "Net Growth", 1, 1},  {3, 1, "Eaten", 1, 1},
        {4, 1, "End Cover", 1, 1},   {5, 1, "Start Cover", 1, 1}, {6, 1, "Net Growth", 1, 1},
        {7, 1, "Eaten", 1, 1},       {8, 1, "End Cover", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto cell = wedgeDailyCell(header, c.col, c.row);
        EXPECT_EQ(cell->Text(), c.text);
        EXPECT_EQ(cell->ColSpan, c.colSpan);
        EXPECT_EQ(cell->RowSpan, c.rowSpan);
    }
    // A hidden column has no width, and the header and data bands must agree on it or the captions
    // would stand over the wrong figures.
    for (int col = 0; col < 9; ++col) {
        const bool hidden = col == 1 || col == 4;
        EXPECT_EQ(wedgeDailyCell(header, col, 1)->ColWidth > 0, !hidden) << col;
        EXPECT_EQ(wedgeDailyCell(dailyData(view), col, 0)->ColWidth > 0, !hidden) << col;
    }
    EXPECT_EQ(view.Title().PageName(), "Wedge Daily Report");
    EXPECT_EQ(view.Title().UID, 385u);
    EXPECT_TRUE(view.Editable);
}

// Twelve months from June 2019 hold 29 February 2020: one row per day, dated in order; every
// farm cell the model period's value, every paddock cell the wedge's.
TEST_F(WedgeDaily, OneRowPerDisplayDayWithTheModelAndWedgeValues) {
    TFrameWedgeDaily view;
    view.SetSelObject(&fixture.home());
    RAdudIvaruvBand& data = dailyData(view);
    // June 2019 to May 2020 is 365 days plus the leap day. Rows count from 0, so the last one is
    // 365.
    ASSERT_EQ(data.RowCount(), 366);
    EXPECT_EQ(view.Date1(), fixture.farm.start());
    EXPECT_EQ(view.Date2(), fixture.farm.end());
    EXPECT_EQ(view.MaxRow(), 365);
    TFWPaddockList& paddocks = fixture.wedge().Paddocks();
    // Zeros show as blanks, so a wedge with no data at all would pass every paddock check in the
    // loop. This flag demands at least one cover above 0.
    bool anyPaddockValue = false;
    for (int row = 0; row < data.RowCount(); ++row) {
        const std::int32_t day = view.Date1() + row;
        EXPECT_EQ(wedgeDailyCell(data, 0, row)->Text(), FormatDateTime("dd mmm yy", day));
        expectCellShows(data, 2, row, periodNet2(fixture.plan(), day));
        const TModelPeriod* period = fixture.plan().ModelPeriods().AllUnits().GetByDate(day);
        // Every day shown here lies within the run, so a missing period ends the test before it is
        // read for the eaten value.
        ASSERT_NE(period, nullptr);
        expectCellShows(data, 3, row, period->Eaten());
        expectCellShows(data, 5, row, paddocks.GetPreCover(day));
        expectCellShows(data, 6, row, paddocks.GetGrown(day));
        expectCellShows(data, 7, row, paddocks.GetEaten(day));
        expectCellShows(data, 8, row, paddocks.GetPostCover(day, day));
        anyPaddockValue = anyPaddockValue || paddocks.GetPreCover(day) > 0.0f;
    }
    // The paddocks' covers are there.
    EXPECT_TRUE(anyPaddockValue);
    // The last row's bottom is closed.
    EXPECT_EQ(wedgeDailyCell(data, 3, 365)->Frame.Bottom.Width, 2);
    EXPECT_EQ(wedgeDailyCell(data, 3, 364)->Frame.Bottom.Width, 1);
    // Column 8 is the last one and gets the wide right edge, just as the last row gets the wide
    // bottom edge.
    EXPECT_EQ(wedgeDailyCell(data, 8, 10)->Frame.Right.Width, 2);
    EXPECT_EQ(wedgeDailyCell(data, 7, 10)->Frame.Right.Width, 1);
}

// A display month after the run's end has neither model periods nor wedge days: its cells are
// blank, and a display moved on a month still counts its own days.
TEST_F(WedgeDaily, DaysWithoutWedgeDataShowBlankCells) {
    TMonthRange& display = *fixture.home().FarmCal()->Display();
    // The display now runs from July 2019 to June 2020, still 366 days, while the run ends with
    // May 2020. The change comes before the view is given the farm, so its first layout uses it.
    display.SetStart1Code(201907);
    TFrameWedgeDaily view;
    view.SetSelObject(&fixture.home());
    RAdudIvaruvBand& data = dailyData(view);
    ASSERT_EQ(data.RowCount(), 366);
    // July to May is 336 days, so the last day with data is row 335 and the 30 rows of June after
    // it must be blank. The next check makes sure there are such rows to loop over.
    const int lastRunRow = fixture.farm.end() - view.Date1();
    ASSERT_LT(lastRunRow, view.MaxRow());
    EXPECT_NE(wedgeDailyCell(data, 5, lastRunRow)->Text(), "");
    for (int row = lastRunRow + 1; row <= view.MaxRow(); ++row)
        for (int col : {2, 3, 5, 6, 7, 8})
            EXPECT_EQ(wedgeDailyCell(data, col, row)->Text(), "") << col << " " << row;
    display.SetCount(11);
    // The view is refreshed before its rows are counted again. Eleven months from July end with
    // May, which gives 336 rows.
    view.Refresh();
    EXPECT_EQ(data.RowCount(), 336);
}

TEST_F(WedgeDaily, RefreshWritesNothingToTheFarm) {
    // The farm is marked saved after the fixture has built it, so a lost mark can come just from
    // selecting the farm or reading a cell.
    fixture.home().SetSaved(true);
    TFrameWedgeDaily view;
    view.SetSelObject(&fixture.home());
    (void)wedgeDailyCell(dailyData(view), 5, 10)->Text();
    EXPECT_TRUE(fixture.home().Saved());
}

// The standard farm System 2 with its wedge allowed.
class WedgeDailyStandardFarm : public ::testing::Test {
protected:
    // The root is declared before the farm reference and so exists when AddFarm is called on it.
    // The wedge is allowed after the farm has been filled.
    WedgeDailyStandardFarm() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020);
        m_farm.SetAllowWedge(true);
    }
    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    WedgeViewGuard m_view;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
};

TEST_F(WedgeDailyStandardFarm, RowsAndFarmCellsFollowTheModelPeriods) {
    TFrameWedgeDaily view;
    view.SetSelObject(&m_farm);
    RAdudIvaruvBand& data = dailyData(view);
    // The expected number of rows is worked out from the display dates, both ends included, so the
    // test holds whether or not the twelve months contain a leap day.
    const TMonthRange& display = *m_farm.FarmCal()->Display();
    ASSERT_EQ(display.Count(), 12);
    EXPECT_TRUE(data.RowCount() == 365 || data.RowCount() == 366);
    EXPECT_EQ(data.RowCount(), display.EndDateInt() - display.StartDateInt() + 1);
    TPlan& plan = *m_farm.Plan();
    // Days without growth pass as blanks, so at least one day must have some for the comparison to
    // mean anything.
    bool anyGrowth = false;
    for (int row = 0; row < data.RowCount(); ++row) {
        const std::int32_t day = view.Date1() + row;
        const float growth = periodNet2(plan, day);
        expectCellShows(data, 2, row, growth);
        anyGrowth = anyGrowth || growth > 0.0f;
    }
    EXPECT_TRUE(anyGrowth);
}

// ---- Diagnostics ----

class WedgeDiagnostic : public ::testing::Test {
protected:
    WedgeDiagnostic() {
        for (int i = 0; i < 2; ++i) {
            TFarm& farm = *m_root.AddFarm();
            farm.FarmCal()->Run()->SetStart1Code(201906);
            farm.SetAllowWedge(true);
            farms.push_back(&farm);
        }
        // Attached once both farms are set up, and it counts the notices of the root and not those
        // of a single farm.
        m_root.SetOnChange([this](TFarmData&) { ++changes; });
    }
    TFeedWedge& wedgeOf(int farm) {
        return farms[static_cast<std::size_t>(farm)]->Plan()->FeedWedge();
    }

    ScratchSettings m_settings;
    WedgeViewGuard m_view;
    // The change notice depends on time, so a test advances this clock before it counts.
    FakeClock clock;
    TFarmData m_root{nullptr};
    std::vector<TFarm*> farms;
    int changes = 0;
};

TEST_F(WedgeDiagnostic, TheFieldShowsTheToleranceAndTheOutputsAreOff) {
    TFrameWedgeDiagnostic view;
    view.SetSelObject(farms[0]);
    EXPECT_EQ(view.edtTolerance().Caption, "Grazing Cover Tolerance");
    EXPECT_EQ(view.edtTolerance().Decimals, 0);
    EXPECT_FLOAT_EQ(view.edtTolerance().Value, 100.0f);
    EXPECT_EQ(view.Wedge(), &wedgeOf(0));
    EXPECT_EQ(view.Title().PageName(), "Wedge Diagnostics");
    EXPECT_EQ(view.Title().HelpPage(), "wedgediag");
    EXPECT_EQ(view.Title().UID, 387u);
    EXPECT_TRUE(view.Editable);
    EXPECT_TRUE(view.pnlTolerance().isVisible());
}

// The value is the process's: an edit on one farm's page reruns every open farm's wedge at its
// next read, and fires the root's change notice once.
TEST_F(WedgeDiagnostic, AnEditRerunsTheWedgeOfEveryOpenFarm) {
    // Reading the paddocks runs the wedge and makes it intact. Both farms must start that way, or
    // the loss of it after the edit would show nothing.
    for (int f = 0; f < 2; ++f) {
        wedgeOf(f).Paddocks();
        ASSERT_TRUE(wedgeOf(f).Intact());
    }
    TFrameWedgeDiagnostic view;
    view.SetSelObject(farms[0]);
    // Lets notices left over from the set-up go out before the count is cleared, so that the
    // edit's own notice is the one counted.
    clock.advance(500);
    changes = 0;
    EXPECT_TRUE(view.edtToleranceChange("50"));
    EXPECT_FLOAT_EQ(WedgeView().WedgeGrazeTolerance, 50.0f);
    EXPECT_FLOAT_EQ(view.edtTolerance().Value, 50.0f);
    // The page was given the first farm alone, yet both wedges must have lost their result.
    // Reading the paddocks again then restores each one.
    for (int f = 0; f < 2; ++f) {
        SCOPED_TRACE(f);
        EXPECT_FALSE(wedgeOf(f).Intact());
        wedgeOf(f).Paddocks();
        EXPECT_TRUE(wedgeOf(f).Intact());
    }
    clock.advance(100);
    EXPECT_EQ(changes, 1);
}

TEST_F(WedgeDiagnostic, ATextThatIsNoNumberChangesNothing) {
    wedgeOf(0).Paddocks();
    std::vector<std::string> messages;
    const NotifyHandler notify([&](const std::string& text) { messages.push_back(text); }, [] {});
    TFrameWedgeDiagnostic view;
    view.SetSelObject(farms[0]);
    // Text with anything after the number is refused whole, so "12a" does not become 12. The field
    // has no decimals, so 62.6 is stored as 63.
    const struct {
        const char* text;
        bool stored;
        float tolerance;
    } cases[] = {
        {"x", false, 100.0f}, {"", false, 100.0f}, {"12a", false, 100.0f}, {"62.6", true, 63.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case starts from 100 with an intact wedge and no messages, so nothing carries over
        // from the case before. A refused text must leave the wedge intact, while a stored one
        // makes it run again.
        WedgeView().WedgeGrazeTolerance = 100.0f;
        wedgeOf(0).Paddocks();
        messages.clear();
        EXPECT_EQ(view.edtToleranceChange(c.text), c.stored);
        EXPECT_FLOAT_EQ(WedgeView().WedgeGrazeTolerance, c.tolerance);
        EXPECT_EQ(wedgeOf(0).Intact(), !c.stored);
        if (c.stored) {
            EXPECT_TRUE(messages.empty());
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], "'" + std::string(c.text) + "' is not a valid number.");
        }
        // The field shows the value in force and not the refused text.
        EXPECT_FLOAT_EQ(view.edtTolerance().Value, c.tolerance);
    }
    // Locked, the field is read-only and takes nothing.
    WedgeView().WedgeGrazeTolerance = 100.0f;
    view.SetLocked(true);
    EXPECT_TRUE(view.edtTolerance().ReadOnly);
    EXPECT_FALSE(view.edtToleranceChange("70"));
    EXPECT_FLOAT_EQ(WedgeView().WedgeGrazeTolerance, 100.0f);
}

// ---- Reach ----

bool wedgeMenuShows(const std::string& caption, const PageMenuFacts& facts) {
    // The first entry with the caption decides. It must be both added under the given facts and
    // enabled, and a caption that is not found counts as not shown.
    for (const PageMenuEntry& entry : PageMenuEntries(PageMenuKind::FarmLite, facts))
        if (entry.Caption == caption)
            return IsPageItemAdded(entry.Kind, entry.Visible, facts.DiagnosticsOn) && entry.Enabled;
    return false;
}

TEST_F(WedgeDaily, TheWedgeModesMenuOpensTheReportPages) {
    PageMenuFacts facts;
    facts.DiagnosticsOn = true;
    // Captions are compared exactly, so the space at the end of "Feed Wedge " matters. The pages
    // marked diagnostic may appear just while diagnostics are on.
    const struct {
        const char* caption;
        const char* className;
        bool diagnostic;
    } reaches[] = {
        {"Feed Wedge ", "TFrameWedgeReport", false},
        {"Daily", "TFrameWedgeDaily", true},
        {"Diagnostics", "TFrameWedgeDiagnostic", true},
    };
    const TDisplayFrameController controller;
    for (const auto& r : reaches) {
        SCOPED_TRACE(r.caption);
        facts.DiagnosticsOn = true;
        EXPECT_TRUE(wedgeMenuShows(r.caption, facts));
        facts.DiagnosticsOn = false;
        EXPECT_EQ(wedgeMenuShows(r.caption, facts), !r.diagnostic);
        // The controller is not given the menu facts, so it finds the diagnostic pages even when
        // the menu hides them.
        const TFrameDisplayClass* viewClass =
            controller.FrameByName(&fixture.home(), -1, r.caption);
        ASSERT_NE(viewClass, nullptr);
        EXPECT_EQ(viewClass->ClassName, r.className);
        ASSERT_TRUE(viewClass->Create);
        const std::unique_ptr<TFrameDisplay> view = viewClass->Create();
        // A created view must report the very class object it came from, compared by address.
        // Selecting the farm and tidying up then takes each page through opening and closing.
        EXPECT_EQ(&view->ClassType(), viewClass);
        view->SetSelObject(&fixture.home());
        view->TidyUp();
    }
}

// The console's report action on the farm's file writes the table.
TEST_F(WedgeDaily, TheConsoleWritesTheDailyTable) {
    testing::ScratchFolder folder;
    const std::string farmFile = folder / "Riverside.vdnd";
    const std::string out = folder / "daily.txt";
    // Prices and calf feeds are put in place before the farm is saved, so the file holds them when
    // the console loads it.
    fixture.home().Schedules().EnsureAutoPriceExists();
    fixture.home().Feeds().EnsureCalfFeeds();
    fixture.home().SaveToZipFile2(farmFile);
    // The console gets a root of its own, so the farm in the table comes from the saved file and
    // not from the fixture in memory.
    TFarmData consoleRoot(nullptr);
    TConsoleParams params;
    params.Fill({farmFile, out, "/R", "daily"});
    std::ostringstream standardOut;
    std::ostringstream err;
    TVerdaneConsole console(consoleRoot);
    // The error text is added to a failure message here, and the next check wants it empty even
    // when the run returns 0.
    EXPECT_EQ(console.Execute(params, standardOut, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    const std::optional<std::string> table = testing::readFile(out);
    ASSERT_TRUE(table.has_value());
    EXPECT_NE(table->find("Farm Level"), std::string::npos) << *table;
    EXPECT_NE(table->find("Paddock Level"), std::string::npos);
    // The dates are formatted as in the grid's first column, so finding them shows that day rows
    // were written as well as the headings.
    EXPECT_NE(table->find(FormatDateTime("dd mmm yy", fixture.day(1))), std::string::npos);
    EXPECT_NE(table->find(FormatDateTime("dd mmm yy", fixture.farm.end())), std::string::npos);
}

}  // namespace
}  // namespace verdane::test
