// The monthly management report screen headless on the standard farm System 2 of 2020: its
// title and pickers, the months and the period memo, the general memos and their commands, the
// notes, archiving, the monitoring variant and the six section grids cell by cell.
#include "screens/24-production/FrameMonthlyReport.h"

#include "../23-financial/StatementScreenTestSupport.h"
#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/UndoList.h"
#include "Common/UndoLog.h"
#include "grid/PrintQueue.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/folders/LoginName.h"
#include "platform/rtl/FormatDateTime.h"
#include "reports/MonthlyReport.h"
#include "reports/MonthlyReportData.h"
#include "reports/MonthlyReportEvents.h"
#include "reports/MonthlyReportFeeding.h"
#include "reports/MonthlyReportGeneral.h"
#include "reports/MonthlyReportLand.h"
#include "reports/MonthlyReportLivestock.h"
#include "reports/MonthlyReportStockRec.h"
#include "reports/MonthlyReportSupp.h"
#include "screens/17-dialogs/FEditNote.h"
#include "screens/17-dialogs/ValueEditorWindows.h"
#include "screens/24-production/MonthlyReportGrids.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The section grids keep their rows in group 0, so this and the next helper serve all of them.
RAdudIvaruvBand& mmrData(RAdudIvaruv& grid) {
    return grid.GetGroups(0).Data();
}
RAdudIvaruvBand& mmrHeader(RAdudIvaruv& grid) {
    return grid.GetGroups(0).ColHeader();
}
// The preview flag matters where screen and paper differ, as with highlight colours, the edit hint
// and some column widths.
std::string mmrText(RAdudIvaruvBand& band, int col, int row, bool preview = true) {
    return askStatementCell(band, col, row, preview)->Text();
}
// A value with one decimal as the grids write it, empty for 0.
std::string mmrOneDecimal(float value) {
    // The comma in the format asks for thousands separators. Only an exact zero is blank; 0.04
    // still gives "0.0".
    return value == 0 ? std::string() : FormatFloat(",0.0", value);
}

// Shared by the screen tests. It keeps apart the one current report, which can be edited, and the
// list of archived ones, and makes screens through the class registry so that both variants are
// created the same way.
class MonthlyReportScreen : public StandardStatementFarmTest {
protected:
    TMonthlyReport& current() { return plan().MonthlyReports().Current(); }
    TMonthlyReportList& archive() { return plan().MonthlyReports().Reports(); }

    // The screen made by class, as the report list makes its detail view, on the report.
    std::unique_ptr<TFrameMonthlyReport> open(TMonthlyReport& report,
                                              const char* className = "TFrameMonthlyReport") {
        // The class is looked up by name, so TFrameMonthlyReport1 gives the monitoring variant
        // through the same steps.
        const TFrameDisplayClass* viewClass = FindFrameDisplayClass(className);
        EXPECT_NE(viewClass, nullptr);
        std::unique_ptr<TFrameDisplay> view = viewClass->Create();
        auto* screen = dynamic_cast<TFrameMonthlyReport*>(view.get());
        EXPECT_NE(screen, nullptr);
        // Gives up the base pointer so that the derived pointer below becomes the sole owner of
        // the same object.
        view.release();
        std::unique_ptr<TFrameMonthlyReport> held(screen);
        held->SetSelObject(&report);
        // Comes after the selection, because drawing the header measures the Value column for the
        // report that is then shown.
        paintValueHeader(*held, 400);
        return held;
    }
    // What the first paint does: the Value header drawn Width pixels wide on screen.
    static void paintValueHeader(TFrameMonthlyReport& screen, int width) {
        // Calls the header's draw handler with a recording canvas, so no window is needed. The
        // width reaches the report's general memos as their draw width, which decides how long
        // contents wrap.
        RAdudIvaruv& grid = screen.rptGeneral();
        RecordingCanvas canvas;
        TReportCellDraw header(&grid);
        header.Reset();
        header.SetBandType(TBandType::btColHeader);
        // Column 1 is Value, the column whose width counts; column 0 holds the names.
        header.Col = 1;
        header.Canvas = &canvas;
        header.Right = width;
        header.Bottom = 18;
        mmrHeader(grid).GetOnDrawCell()(grid, header);
    }
    std::unique_ptr<TFrameMonthlyReport> openCurrent(std::int32_t code1, std::int32_t code2) {
        // The months go into the report before the screen opens, so the first fill already uses
        // them.
        current().SetCode1(code1);
        current().SetCode2(code2);
        return open(current());
    }
    // The picker entry of a month code; -1 when the display range lacks it.
    static int entryOf(const TFrameMonthlyReport& screen, std::int32_t code) {
        const auto& entries = screen.MonthEntries();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].Code == code) return static_cast<int>(i);
        return -1;
    }
    static void choose(TFrameMonthlyReport& screen, std::int32_t code1, std::int32_t code2) {
        // Sets both pickers first and applies them with one change call, so the screen sees the
        // pair together. A month missing from the entries gives index -1, which leaves that month
        // as it was.
        screen.SetMonth1Index(entryOf(screen, code1));
        screen.SetMonth2Index(entryOf(screen, code2));
        screen.cbxMonthChange();
    }
    static std::vector<std::string> keys(TMonthlyReport& report) {
        std::vector<std::string> result;
        for (int i = 0; i < report.General().Count(); ++i)
            result.push_back(report.General().GetMemo(i)->Key());
        return result;
    }
    // Enters the first line of the memo of that key; false when no memo has it.
    static bool enterMemo(TFrameMonthlyReport& screen, const std::string& key) {
        // A wrapped memo takes several lines, and only the first is compared with the key. The
        // enter handler is then called on its Value cell, as if the user had moved there.
        TMonthlyReportGeneral& general = screen.Data()->General();
        for (int line = 0; line < general.LineCount(); ++line) {
            if (!general.First(line) || general.GetKey(line) != key) continue;
            TReportCellID cell(&screen.rptGeneral());
            cell.SetBandType(TBandType::btData);
            cell.Col = 1;
            cell.Row = line;
            mmrData(screen.rptGeneral()).GetOnEnterCell()(screen.rptGeneral(), cell);
            return true;
        }
        return false;
    }
};

TEST(MonthlyReportNumberText, AdaptsItsDecimalsToTheMagnitude) {
    struct Case {
        const char* name;
        double value;
        const char* text;
    };
    // The number of decimals falls as the value grows: 9.994 keeps two and gives 9.99, 12.34 keeps
    // one, and from 100 on there are none. The sign does not count, and zero is blank.
    const Case cases[] = {{"zero", 0, ""},
                          {"below ten", 9.994, "9.99"},
                          {"negative", -4.5, "-4.50"},
                          {"below a hundred", 12.34, "12.3"},
                          {"a hundred", 100, "100"},
                          {"above", 123.4, "123"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MonthlyReportNumberText(c.value), c.text);
    }
}

TEST(MonthlyReportThirdCaption, NamesTheThirdsOfEachMonth) {
    EXPECT_EQ(MonthlyReportThirdCaption(202007, 1), "Jul 1- 10");
    EXPECT_EQ(MonthlyReportThirdCaption(202007, 2), "Jul 11- 20");
    EXPECT_EQ(MonthlyReportThirdCaption(202007, 3), "Jul 21- 31");
    // Thirds are numbered on past the first month. Third 9 from July lies (9 - 1) / 3 = 2 months
    // on, in September, and (9 - 1) % 3 = 2 makes it the last one there.
    EXPECT_EQ(MonthlyReportThirdCaption(202007, 9), "Sep 21- 30");
    // The count crosses the year end: third 6 from December is the last of January.
    EXPECT_EQ(MonthlyReportThirdCaption(202012, 6), "Jan 21- 31");
    EXPECT_EQ(MonthlyReportThirdCaption(202012, 7), "Feb 1- 10");
    // The last third runs to the end of the month, so February closes on 28 or, in a leap year, on
    // 29.
    EXPECT_EQ(MonthlyReportThirdCaption(202102, 3), "Feb 21- 28");
    EXPECT_EQ(MonthlyReportThirdCaption(202402, 3), "Feb 21- 29");
}

TEST_F(MonthlyReportScreen, ThreeMonthsTitleTheReportAndGiveTenThirdsColumns) {
    // A scenario's report names the scenario.
    m_farm.SetScenarioName("High n");
    auto screen = openCurrent(202007, 202009);
    // A range uses short month names, whereas the single month further down is written out in
    // full.
    EXPECT_EQ(screen->Title().PageName(), "Jul - Sep 2020 Management Report");
    EXPECT_EQ(screen->Title().ObjectName(), m_farm.Name() + " - High n");
    EXPECT_EQ(screen->Title().DateRange, "Jul 20 - Sep 20");
    EXPECT_EQ(screen->HeaderCaption(), "Create New Report");
    const std::pair<RAdudIvaruv*, const char*> grids[] = {
        {&screen->rptLand(), "Land"},
        {&screen->rptLivestock(), "Milkers"},
        {&screen->rptFeeding(), "MA Mobs Feeding"}};
    for (const auto& [grid, caption] : grids) {
        SCOPED_TRACE(caption);
        // Three months of three thirds make nine columns, and the caption column makes ten.
        EXPECT_EQ(mmrHeader(*grid).ColCount(), 10);
        EXPECT_EQ(mmrData(*grid).ColCount(), 10);
        EXPECT_EQ(mmrText(mmrHeader(*grid), 0, 0), caption);
        EXPECT_EQ(mmrText(mmrHeader(*grid), 1, 0), "Jul 1- 10");
        EXPECT_EQ(mmrText(mmrHeader(*grid), 3, 0), "Jul 21- 31");
        EXPECT_EQ(mmrText(mmrHeader(*grid), 4, 0), "Aug 1- 10");
        EXPECT_EQ(mmrText(mmrHeader(*grid), 9, 0), "Sep 21- 30");
        // Column 3 is the last third of July; its thick right border closes the month.
        EXPECT_EQ(askStatementCell(mmrHeader(*grid), 3, 0)->Frame.Right.Width, 2);
    }
    choose(*screen, 202008, 202008);
    // One month leaves three thirds and the caption column.
    EXPECT_EQ(mmrData(screen->rptLand()).ColCount(), 4);
    EXPECT_EQ(mmrText(mmrHeader(screen->rptFeeding()), 1, 0), "Aug 1- 10");
    EXPECT_EQ(screen->Title().PageName(), "August 2020 Management Report");
    EXPECT_EQ(screen->Title().DateRange, "Aug 20");
}

TEST_F(MonthlyReportScreen, LandAndMilkersCellsShowTheSectionsValues) {
    auto screen = openCurrent(202007, 202009);
    const TMonthlyReportLand& land = current().Land();
    RAdudIvaruvBand& landData = mmrData(screen->rptLand());
    ASSERT_EQ(landData.RowCount(), land.RowCount());
    // Counts the cells that should hold a number, so that a comparison of blanks alone cannot
    // pass.
    int numbersSeen = 0;
    for (int row = 0; row < land.RowCount(); ++row) {
        SCOPED_TRACE("land row " + std::to_string(row));
        EXPECT_EQ(mmrText(landData, 0, row), land.GetRowCaption(row));
        for (int col = 1; col < 10; ++col) {
            std::string expected;
            // Gives null for rows that are not a plain series, such as headings; their expected
            // text then stays empty.
            const auto* series = dynamic_cast<const TUndoSingleList*>(land.GetRow(row));
            // The crop total is not a stored series; it is taken from the section's net area for
            // the same third.
            if (land.GetRowStatus(row) == TLandRowStatus::lrsTotCrop)
                expected = mmrOneDecimal(land.Area().GetNet(col - 1));
            else if (land.GetRowStatus(row) == TLandRowStatus::lrsData && series != nullptr &&
                     series->Count() >= col)
                expected = row == land.RowCount() - 3 ? FormatFloat("0", series->GetItem(col - 1))
                                                      : mmrOneDecimal(series->GetItem(col - 1));
            if (!expected.empty()) ++numbersSeen;
            EXPECT_EQ(mmrText(landData, col, row), expected) << "column " << col;
        }
    }
    // Nine columns a row make more than 20 numbers only if several rows are filled.
    EXPECT_GT(numbersSeen, 20);
    // Confirms that the third row from the end is the pasture cover, the one row the loop expects
    // in whole numbers.
    EXPECT_EQ(land.GetRowCaption(land.RowCount() - 3), "End of period pasture cover (kg DM/ha)");
    EXPECT_EQ(askStatementCell(landData, 0, land.RowCount() - 1)->Frame.Bottom.Width, 2);

    const TMonthlyReportLivestock& stock = current().Livestock();
    RAdudIvaruvBand& stockData = mmrData(screen->rptLivestock());
    ASSERT_EQ(stockData.RowCount(), stock.RowCount());
    // The fixed row numbers used below need the full set of rows.
    ASSERT_GT(stock.RowCount(), 14);
    // Numbers whole, location adaptive, production and condition to one decimal; the two
    // total rows the numbers' totals.
    for (int row = 0; row < stock.RowCount(); ++row) {
        SCOPED_TRACE("milkers row " + std::to_string(row));
        EXPECT_EQ(mmrText(stockData, 0, row), stock.GetRowCaption(row));
        const auto* series = dynamic_cast<const TUndoSingleList*>(stock.GetRow(row));
        for (int col = 1; col < 10; ++col) {
            std::string expected;
            // The two total rows have no series of their own, so their text comes from the totals
            // of the numbers.
            if (stock.GetRowStatus(row) == TStockRowStatus::srsTotCows) {
                expected = FormatFloat("0", stock.Numbers().GetTot(col - 1));
            } else if (stock.GetRowStatus(row) == TStockRowStatus::srsData) {
                ASSERT_NE(series, nullptr);
                const float value = series->GetItem(col - 1);
                // Picks the format by row: 0 to 3 are whole head counts, 6 and 7 adapt their
                // decimals, and the other data rows have one decimal.
                expected = row <= 3               ? FormatFloat("0", value)
                           : row == 6 || row == 7 ? MonthlyReportNumberText(value)
                                                  : mmrOneDecimal(value);
            }
            EXPECT_EQ(mmrText(stockData, col, row), expected) << "column " << col;
        }
    }
    EXPECT_EQ(stock.GetRowStatus(4), TStockRowStatus::srsTotCows);
    EXPECT_EQ(stock.GetRowStatus(8), TStockRowStatus::srsTotCows);
    // A total of zero here would mean that the farm has no cows and that the comparison above says
    // little.
    EXPECT_NE(mmrText(stockData, 1, 4), "0");
    // Row 5 is the heading between the two blocks: bold, with a line above it and none below.
    const auto heading = askStatementCell(stockData, 0, 5);
    EXPECT_TRUE(heading->Bold);
    EXPECT_TRUE(heading->Frame.Top.Visible);
    EXPECT_FALSE(heading->Frame.Bottom.Visible);
    // The row before a heading closes its block.
    EXPECT_TRUE(askStatementCell(stockData, 2, 4)->Frame.Bottom.Visible);
    EXPECT_FALSE(askStatementCell(stockData, 2, 6)->Frame.Bottom.Visible);
}

TEST_F(MonthlyReportScreen, FeedingSupplementAndReconciliationCellsShowTheSectionsValues) {
    auto screen = openCurrent(202007, 202009);
    const TMonthlyReportFeeding& feeding = current().Feeding();
    RAdudIvaruvBand& feedData = mmrData(screen->rptFeeding());
    ASSERT_GT(feeding.RowCount(), 1);
    ASSERT_EQ(feedData.RowCount(), feeding.RowCount());
    for (int row = 0; row < feeding.RowCount(); ++row) {
        SCOPED_TRACE("feeding row " + std::to_string(row));
        if (feeding.GetRowStatus(row) == TFeedRowStatus::frsHeader) {
            // The row status decides what GetRow() points at, so the cast is valid only after this
            // check; the feed rows further down are cast on the same ground.
            const auto* group = static_cast<const TMonthlyReportFeedMob*>(feeding.GetRow(row));
            EXPECT_EQ(mmrText(feedData, 0, row), group->Name());
            EXPECT_EQ(mmrText(feedData, 1, row), "");
            continue;
        }
        const auto* feed = static_cast<const TMonthlyReportFeed*>(feeding.GetRow(row));
        EXPECT_EQ(mmrText(feedData, 0, row), feed->Name() + " (kg DM/hd/day offered)");
        for (int col = 1; col < 10; ++col)
            EXPECT_EQ(mmrText(feedData, col, row), mmrOneDecimal(feed->Intake().GetItem(col - 1)));
        // The last feed of a mob carries the bottom border that closes the mob's block.
        EXPECT_EQ(askStatementCell(feedData, 2, row)->Frame.Bottom.Visible, feed->Last());
    }

    const TMonthlyReportSupp& supps = current().Supps();
    RAdudIvaruvBand& suppData = mmrData(screen->rptSupplements());
    ASSERT_GT(supps.Count(), 0);
    ASSERT_EQ(suppData.RowCount(), supps.Count());
    const char* const suppHeaders[] = {"Supplement", "Units", "Opening", "Buy",
                                       "Produced",   "Sell",  "Feed",    "Closing"};
    for (int col = 0; col < 8; ++col)
        EXPECT_EQ(mmrText(mmrHeader(screen->rptSupplements()), col, 0), suppHeaders[col]);
    for (int row = 0; row < supps.Count(); ++row) {
        SCOPED_TRACE("supplement row " + std::to_string(row));
        const TMonthlyReportSuppRow& supp = *supps.GetRow(row);
        // Amounts go through the adaptive number text, so a supplement that was not bought, say,
        // shows a blank and not 0.
        const std::string expected[] = {supp.Caption(),
                                        supp.Units(),
                                        MonthlyReportNumberText(supp.Open()),
                                        MonthlyReportNumberText(supp.Buy()),
                                        MonthlyReportNumberText(supp.Produce()),
                                        MonthlyReportNumberText(supp.Sell()),
                                        MonthlyReportNumberText(supp.Consume()),
                                        MonthlyReportNumberText(supp.Close())};
        for (int col = 0; col < 8; ++col) EXPECT_EQ(mmrText(suppData, col, row), expected[col]);
    }

    const TMonthlyReportStockRec& rec = current().StockRec();
    RAdudIvaruvBand& recData = mmrData(screen->rptReconciliation());
    // One row for each mob, and the total row after them.
    ASSERT_EQ(recData.RowCount(), rec.Count() + 1);
    EXPECT_EQ(mmrText(mmrHeader(screen->rptReconciliation()), 4, 0), "Transfers In");
    for (int row = 0; row < rec.Count(); ++row) {
        const TMonthlyReportStockRecRow& mob = *rec.GetRow(row);
        // The order follows the columns: value i belongs in column i + 1, since column 0 is the
        // mob's caption.
        const std::int32_t values[] = {mob.Open(),        mob.Born(), mob.Buy(), mob.TransferIn(),
                                       mob.TransferOut(), mob.Sell(), mob.Die(), mob.Close()};
        EXPECT_EQ(mmrText(recData, 0, row), mob.Caption());
        for (int col = 1; col < 9; ++col)
            EXPECT_EQ(mmrText(recData, col, row),
                      values[col - 1] == 0 ? "" : std::to_string(values[col - 1]));
    }
    // The total row sits right behind the last mob, so its index equals the number of mobs.
    const int total = rec.Count();
    const std::int32_t totals[] = {rec.TotOpen(),       rec.TotBorn(),        rec.TotBuy(),
                                   rec.TotTransferIn(), rec.TotTransferOut(), rec.TotSell(),
                                   rec.TotDie(),        rec.TotClose()};
    EXPECT_EQ(mmrText(recData, 0, total), "Total");
    EXPECT_TRUE(askStatementCell(recData, 1, total)->Bold);
    for (int col = 1; col < 9; ++col)
        EXPECT_EQ(mmrText(recData, col, total), std::to_string(totals[col - 1]));
    // Zeros are blank in the mob rows but written out in the total row, so the two need different
    // expectations.
    EXPECT_EQ(mmrText(recData, 4, total), "0") << "no transfers in: the zero shows";
}

TEST_F(MonthlyReportScreen, TransactionGroupsHeadTheirEventsAndCloseWithTheirTotals) {
    auto screen = openCurrent(202007, 202009);
    TMonthlyReportAllEvents& events = current().Events();
    RAdudIvaruvBand& band = mmrData(screen->rptTransactions());
    ASSERT_EQ(band.RowCount(), events.RowCount());
    std::vector<std::string> groups;
    // Both counters are checked at the end, since the run has to contain a group without events
    // and at least one event.
    int emptyGroups = 0;
    int eventRows = 0;
    for (int row = 0; row < events.RowCount(); ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const TEventRowStatus status = events.GetRowStatus(row);
        if (status == TEventRowStatus::ersHeader) {
            groups.push_back(mmrText(band, 0, row));
            EXPECT_EQ(mmrText(band, 1, row), "Date");
            EXPECT_EQ(mmrText(band, 2, row), "Number");
            EXPECT_FALSE(askStatementCell(band, 1, row)->Frame.Left.Visible);
            // A heading followed directly by its total is a group without events. Looking one row
            // ahead is possible because a group ends with a total row.
            if (events.GetRowStatus(row + 1) == TEventRowStatus::ersTotal) {
                ++emptyGroups;
                const auto totalCell = askStatementCell(band, 0, row + 1);
                EXPECT_EQ(totalCell->Text(), "Total");
                // With no event between them, the total draws its own top line; behind event rows
                // it has none, as checked further down.
                EXPECT_TRUE(totalCell->Frame.Top.Visible);
                EXPECT_EQ(mmrText(band, 2, row + 1), "0");
            }
        } else if (status == TEventRowStatus::ersData) {
            ++eventRows;
            const TEventRowRef ref = events.GetRow(row);
            // An event can take more than one row; mob, date and number are checked on the first
            // of them.
            if (ref.Row->First) {
                EXPECT_EQ(mmrText(band, 0, row), ref.Row->Parent->Mob());
                EXPECT_EQ(mmrText(band, 1, row), ref.Row->Parent->DateAsString());
                EXPECT_EQ(mmrText(band, 2, row), std::to_string(ref.Row->Parent->Number()));
            }
            // The column is narrower in the preview than in print, so both modes are asked.
            EXPECT_EQ(askStatementCell(band, 6, row, true)->ColWidth, 3.0);
            EXPECT_EQ(askStatementCell(band, 6, row, false)->ColWidth, 4.0);
        } else if (status == TEventRowStatus::ersTotal && row > 0 &&
                   events.GetRowStatus(row - 1) != TEventRowStatus::ersHeader) {
            EXPECT_FALSE(askStatementCell(band, 0, row)->Frame.Top.Visible);
            // The total adds up the numbers of the group's events and is read from the list that
            // the row refers to.
            EXPECT_EQ(mmrText(band, 2, row), std::to_string(events.GetRow(row).List->TotNumber()));
        }
    }
    // The groups come in this fixed order, and empty ones are listed too.
    const std::vector<std::string> expected = {"Births", "Deaths", "Purchases", "Sales",
                                               "Transfers Out (From)"};
    EXPECT_EQ(groups, expected);
    EXPECT_GT(eventRows, 0);
    EXPECT_GT(emptyGroups, 0);
    // The sales' captions, the sign the plan's.
    for (int row = 0; row < events.RowCount(); ++row)
        if (events.GetRowStatus(row) == TEventRowStatus::ersHeader &&
            mmrText(band, 0, row) == "Sales") {
            // Column captions depend on the group: sales name a value and a destination.
            EXPECT_EQ(mmrText(band, 3, row), "Value ($/hd)");
            EXPECT_EQ(mmrText(band, 5, row), "Destination");
        }
}

TEST_F(MonthlyReportScreen, PrintedSectionCellsAreWhite) {
    auto screen = openCurrent(202007, 202009);
    // The data rows; the transactions' first row is a heading.
    for (int page = 1; page <= 5; ++page) {
        SCOPED_TRACE(page);
        // Pages 1 to 5 are reached through PageGrid(), so a change in the page order also changes
        // which grids are tested.
        RAdudIvaruvBand& band = mmrData(*screen->PageGrid(page));
        ASSERT_GT(band.RowCount(), 0);
        EXPECT_EQ(askStatementCell(band, 0, 0, false)->Color, clWhite);
    }
}

TEST_F(MonthlyReportScreen, MonthChoicesClampTheEndAndKeepThePeriodMemo) {
    auto screen = openCurrent(202007, 202009);
    // The period memo written on opening has a four-digit year; after a choice in the pickers the
    // texts below have two digits.
    EXPECT_EQ(current().General().ByKey("Months"), "Jul - Sep 2020");
    struct Case {
        const char* name;
        std::int32_t code1;
        std::int32_t code2;
        // The end month as it should be stored, which differs from the chosen one when that lies
        // before the start.
        std::int32_t endCode;
        const char* key;
        const char* text;
    };
    // In the last case October to August has its end raised to October, so the report covers one
    // month and uses the key Month.
    const Case cases[] = {
        {"one month", 202007, 202007, 202007, "Month", "Jul 20"},
        {"within a year", 202007, 202009, 202009, "Months", "Jul - Sep 20"},
        {"across a year end", 202011, 202102, 202102, "Months", "Nov 20 - Feb 21"},
        {"end before start", 202010, 202008, 202010, "Month", "Oct 20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        choose(*screen, c.code1, c.code2);
        EXPECT_EQ(current().Code1(), c.code1);
        EXPECT_EQ(current().Code2(), c.endCode);
        EXPECT_EQ(current().General().ByKey(c.key), c.text);
        // Month and Months exclude each other: a change from one month to several must remove the
        // old key, not add a second one.
        EXPECT_FALSE(
            current().General().GetKeyExists(std::string(c.key) == "Month" ? "Months" : "Month"));
        // The pickers have to follow the corrected months, or they would show an end the report
        // does not have.
        EXPECT_EQ(screen->Month1Index(), entryOf(*screen, c.code1));
        EXPECT_EQ(screen->Month2Index(), entryOf(*screen, c.endCode));
    }
    // A picker without a selection keeps its month.
    screen->SetMonth1Index(-1);
    screen->SetMonth2Index(entryOf(*screen, 202012));
    screen->cbxMonthChange();
    EXPECT_EQ(current().Code1(), 202010);
    EXPECT_EQ(current().Code2(), 202012);
    EXPECT_EQ(screen->MonthEntries().front().Caption,
              m_farm.FarmCal()->Display()->Months().First()->ShortCaption());
}

TEST_F(MonthlyReportScreen, AReportWithoutMonthsOpensOnTheRunsFirstMonth) {
    TCalendar& cal = *m_farm.FarmCal();
    // The expected opening months below hold for a calendar whose Current1Code is 0.
    ASSERT_EQ(cal.Current1Code(), 0);
    const std::int32_t first = cal.Run()->Months().First()->Code();
    const std::int32_t last = cal.Run()->Months().Last()->Code();
    struct Case {
        const char* name;
        std::int32_t code1;
        std::int32_t code2;
        std::int32_t opens1;
        std::int32_t opens2;
    };
    // An end past the run is not cut back to the run's last month; the report then opens on the
    // first month alone.
    const Case cases[] = {{"never set", 0, 0, first, first},
                          {"after the run", 209901, 209902, first, first},
                          {"end past the run", first, 209912, first, first},
                          {"inside", first, last, first, last}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = openCurrent(c.code1, c.code2);
        // FirstMonth() and LastMonth() give the months in use, Code1() and Code2() the ones
        // stored, and the two pairs may differ.
        EXPECT_EQ(current().FirstMonth(), c.opens1);
        EXPECT_EQ(current().LastMonth(), c.opens2);
        // What was chosen stays stored as it was.
        EXPECT_EQ(current().Code1(), c.code1);
        EXPECT_EQ(current().Code2(), c.code2);
    }
}

// The months a report opens on are read, not written: the stored months stay unchosen, the farm
// stays saved and the page's undo entry stays empty.
TEST_F(MonthlyReportScreen, OpeningAReportWithoutMonthsWritesNoneIntoTheFarm) {
    const std::int32_t first = m_farm.FarmCal()->Run()->Months().First()->Code();
    current().SetCode1(0);
    current().SetCode2(0);
    // Set after the months, so that a change made by the setup itself cannot be mistaken for one
    // made on opening.
    m_farm.SetSaved(true);
    UndoLog().Clear();
    // Stands for the page's open undo entry; a write to the farm during opening would show in the
    // ratified count.
    UndoLog().Add("", "Monthly Management Report", "");
    auto screen = open(current());
    // A second fill must be as quiet as the first.
    screen->Refresh();
    EXPECT_EQ(current().FirstMonth(), first);
    EXPECT_EQ(screen->Title().DateRange, FormatDateTime("mmm yy", SubMonthStartDate(first, 0)));
    EXPECT_EQ(current().Code1(), 0);
    EXPECT_EQ(current().Code2(), 0);
    EXPECT_EQ(UndoLog().RatifiedCount(), 0);
    EXPECT_TRUE(m_farm.Saved());
    // The undo log is shared by the program, so the entry is removed for the tests that follow.
    UndoLog().Clear();
}

TEST_F(MonthlyReportScreen, TheGeneralGridSpansKeysAndHintsOnlyOnScreen) {
    auto screen = openCurrent(202007, 202009);
    RAdudIvaruv& grid = screen->rptGeneral();
    TMonthlyReportGeneral& general = current().General();
    EXPECT_EQ(mmrText(mmrHeader(grid), 0, 0), "Name");
    EXPECT_EQ(mmrText(mmrHeader(grid), 1, 0), "Value");
    ASSERT_EQ(mmrData(grid).RowCount(), general.LineCount());
    EXPECT_EQ(mmrText(mmrData(grid), 0, 0), "Farm Name");
    EXPECT_EQ(mmrText(mmrData(grid), 1, 0), m_farm.Name());
    // The name cell spans as many rows as its memo has lines.
    EXPECT_EQ(askStatementCell(mmrData(grid), 0, 0)->RowSpan, general.KeySpan(0));
    EXPECT_EQ(askStatementCell(mmrData(grid), 1, 0)->State(), TCellState::csSelectable);
    RAdudIvaruvBand& hint = grid.GetGroups(0).Total();
    ASSERT_EQ(hint.RowCount(), 1);
    // The editing hint sits in the total band and is meant for the screen; in print the same cell
    // is empty.
    EXPECT_EQ(mmrText(hint, 0, 0, true), "(Double-click on a row to edit)");
    EXPECT_EQ(mmrText(hint, 0, 0, false), "");

    // A long memo wraps over several lines under one key once the Value column is measured.
    general.SetByKey("Comment", std::string(400, 'x'));
    // 400 characters do not fit in a column 200 pixels wide. Only this paint tells the report the
    // width, and with it the number of lines.
    paintValueHeader(*screen, 200);
    EXPECT_EQ(general.DrawWidth(), 200);
    EXPECT_EQ(mmrData(grid).RowCount(), general.LineCount()) << "the count refreshed";
    // Looks the memo up again, because wrapping shifts the lines.
    int commentLine = -1;
    for (int line = 0; line < general.LineCount(); ++line)
        if (general.First(line) && general.GetKey(line) == "Comment") commentLine = line;
    ASSERT_GE(commentLine, 0);
    EXPECT_GT(general.KeySpan(commentLine), 1);
    EXPECT_EQ(askStatementCell(mmrData(grid), 0, commentLine)->RowSpan,
              general.KeySpan(commentLine));
    // Lines that continue a memo have no border above and no name beside them, so the memo reads
    // as one cell.
    EXPECT_FALSE(askStatementCell(mmrData(grid), 1, commentLine + 1)->Frame.Top.Visible);
    EXPECT_EQ(mmrText(mmrData(grid), 0, commentLine + 1), "");

    // Entering a line selects its memo; on screen it shows in the highlight colours.
    ASSERT_TRUE(enterMemo(*screen, "Comment"));
    EXPECT_TRUE(general.SelMemo() != nullptr && general.SelMemo()->Key() == "Comment");
    // The line after the first is asked on purpose: the highlight covers the whole memo and not
    // just the line entered.
    EXPECT_EQ(askStatementCell(mmrData(grid), 1, commentLine + 1)->Color, clHighlight);
    EXPECT_EQ(askStatementCell(mmrData(grid), 1, commentLine + 1, false)->Color, clWhite);
    // Comment was added by key and may be deleted, while the standard Farm Name can only be
    // edited.
    EXPECT_TRUE(screen->btnDelete().Enabled());
    ASSERT_TRUE(enterMemo(*screen, "Farm Name"));
    EXPECT_FALSE(screen->btnDelete().Enabled());
    EXPECT_TRUE(screen->btnEdit().Enabled());
}

// Scripts the memo editor: records what it was shown and answers as the user would.
struct MmrScriptedMemoEditor {
    bool answerOK = true;
    std::string key;
    std::string content;
    // Copies of the editors as they were when opened, taken before the answer changes them.
    std::vector<TfrmEditNote> shown;

    TValueEditorWindows windows() {
        TValueEditorWindows result;
        // The handler captures this object, so the script has to outlive the scope that installs
        // the windows.
        result.EditNote = [this](TfrmEditNote& editor) {
            shown.push_back(editor);
            // OK hands over the scripted key and content together; it is up to the screen to
            // ignore the key of a standard memo.
            if (answerOK)
                editor.btnOKClick(key, content);
            else
                editor.btnCancelClick();
        };
        return result;
    }
};

TEST_F(MonthlyReportScreen, MemoCommandsAddEditAndDeleteTheUsersOwnMemos) {
    MmrScriptedMemoEditor editor;
    editor.key = "Weather";
    editor.content = "Wet July";
    // Installs the scripted editor until the test ends. It is declared after the editor and is
    // therefore destroyed before it.
    const ValueEditorWindowsScope scope(editor.windows());
    auto screen = openCurrent(202007, 202009);
    ASSERT_TRUE(screen->btnAdd().Visible());
    ASSERT_TRUE(screen->btnAdd().Enabled());
    // Kept as the base for the count after two additions.
    const std::vector<std::string> before = keys(current());
    screen->btnAddClick();
    ASSERT_EQ(editor.shown.size(), 1u);
    // A new memo opens with an empty key that the user may fill in.
    EXPECT_EQ(editor.shown[0].Key, "");
    EXPECT_TRUE(editor.shown[0].CanEditKey);
    EXPECT_EQ(current().General().ByKey("Weather"), "Wet July");
    EXPECT_EQ(mmrData(screen->rptGeneral()).RowCount(), current().General().LineCount());

    // Cancel keeps an added memo empty.
    editor.answerOK = false;
    screen->btnAddClick();
    // Weather and the cancelled memo make two more than before; the cancelled one is last and has
    // an empty key.
    EXPECT_EQ(keys(current()).size(), before.size() + 2);
    EXPECT_EQ(keys(current()).back(), "");

    // The standard memos keep their keys; their contents change.
    editor.answerOK = true;
    editor.key = "Renamed";
    editor.content = "A. Farmer";
    // Author is a standard memo. The script answers with another key, which must be dropped while
    // the content is taken over.
    ASSERT_TRUE(enterMemo(*screen, "Author"));
    screen->GeneralDblClick();
    EXPECT_FALSE(editor.shown.back().CanEditKey);
    EXPECT_EQ(current().General().ByKey("Author"), "A. Farmer");
    EXPECT_FALSE(current().General().GetKeyExists("Renamed"));
    // The button's handler is called although the selected memo is a standard one, so the refusal
    // has to come from the handler.
    screen->btnDeleteClick();
    EXPECT_TRUE(current().General().GetKeyExists("Author")) << "a standard memo stays";

    ASSERT_TRUE(enterMemo(*screen, "Weather"));
    screen->btnDeleteClick();
    EXPECT_FALSE(current().General().GetKeyExists("Weather"));
    // The grid's row count must follow the deletion, or it would ask for lines the report no
    // longer has.
    EXPECT_EQ(mmrData(screen->rptGeneral()).RowCount(), current().General().LineCount());
}

TEST_F(MonthlyReportScreen, WithoutAnEditorWindowEditingChangesNothing) {
    auto screen = openCurrent(202007, 202009);
    ASSERT_TRUE(enterMemo(*screen, "Author"));
    const std::string author = current().General().ByKey("Author");
    // No scripted windows are installed here, so the command finds no editor and must leave the
    // memo as it was.
    screen->btnEditClick();
    EXPECT_EQ(current().General().ByKey("Author"), author);
}

TEST_F(MonthlyReportScreen, TheMonitoringVariantEditsContentsOnly) {
    MmrScriptedMemoEditor editor;
    editor.key = "Renamed";
    editor.content = "Changed";
    const ValueEditorWindowsScope scope(editor.windows());
    current().SetCode1(202007);
    current().SetCode2(202009);
    // The user's memo is added before the screen opens, since this variant offers no way to add
    // one.
    current().General().SetByKey("Weather", "Dry");
    auto screen = open(current(), "TFrameMonthlyReport1");
    ASSERT_TRUE(screen->IsHarrowby());
    EXPECT_FALSE(screen->btnAdd().Enabled());
    const std::size_t count = keys(current()).size();
    // Calls the handler in spite of the disabled button: the command itself has to do nothing.
    screen->btnAddClick();
    EXPECT_EQ(keys(current()).size(), count);
    // keys() returns a copy, so entering memos inside the loop cannot disturb it.
    for (const std::string& key : keys(current())) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(enterMemo(*screen, key));
        EXPECT_FALSE(screen->btnDelete().Enabled());
        EXPECT_TRUE(screen->btnEdit().Enabled());
    }
    ASSERT_TRUE(enterMemo(*screen, "Weather"));
    // Weather could be deleted in the normal variant; here it stays.
    screen->btnDeleteClick();
    EXPECT_TRUE(current().General().GetKeyExists("Weather"));
    screen->btnEditClick();
    ASSERT_FALSE(editor.shown.empty());
    // The key is locked even for a memo of the user's own, so the scripted Renamed has no effect.
    EXPECT_FALSE(editor.shown.back().CanEditKey);
    EXPECT_EQ(current().General().ByKey("Weather"), "Changed");
    EXPECT_FALSE(current().General().GetKeyExists("Renamed"));
}

TEST_F(MonthlyReportScreen, NotesAreStoredQuietlyAndMarkThePrintQueue) {
    auto screen = openCurrent(202007, 202009);
    EXPECT_EQ(screen->NotesText(), "");
    EXPECT_FALSE(screen->NotesReadOnly());
    EXPECT_EQ(screen->NotesColor(), clWhite);
    // Cleared first so that the check below can see the notes change set it again.
    printing::PrintQueue().Ready = false;
    screen->Memo1Change("Rain on the 12th");
    EXPECT_EQ(current().Notes(), "Rain on the 12th");
    EXPECT_EQ(screen->NotesText(), "Rain on the 12th");
    EXPECT_TRUE(printing::PrintQueue().Ready);
    // Writing the notes must not leave the report in its suppressed state, or later changes would
    // go unnoticed.
    EXPECT_FALSE(current().Suppressed());
}

TEST_F(MonthlyReportScreen, ArchivingNamesTheCopiesAndOneUndoTakesThemBack) {
    auto screen = openCurrent(202007, 202009);
    // What the window does once it has shown a page: an editable one gets an entry and a
    // snapshot of the farms.
    const int entries = UndoLog().Count();
    if (screen->Editable) {
        UndoLog().Add("", screen->Title().PageName(), current().Caption());
        m_root.SaveSnapshot();
    }
    ASSERT_EQ(UndoLog().Count(), entries + 1) << "the page is editable";
    // The moment the page's entry began is what Undo() is given later, so it is read before the
    // archiving starts.
    const double shown = UndoLog().GetItem(UndoLog().Count() - 1).Began();
    // The keys as they were before the user's memo was added; the undo must bring back exactly
    // these.
    const std::vector<std::string> defaultKeys = keys(current());
    ASSERT_TRUE(screen->ArchiveVisible());
    screen->Memo1Change("Before archiving");
    current().General().SetByKey("Weather", "Dry");
    // The first round archives notes and a memo with content, the next two a report that has been
    // emptied. All three cover the same months, so their names collide.
    for (int i = 0; i < 3; ++i) {
        screen->pnlArchiveClick();
        SCOPED_TRACE(i);
        EXPECT_EQ(current().Notes(), "");
        EXPECT_EQ(keys(current()).front(), "Farm Name");
        // Archiving clears the texts but keeps the chosen months for the next report.
        EXPECT_EQ(current().Code1(), 202007);
        EXPECT_EQ(current().Code2(), 202009);
        EXPECT_EQ(screen->NotesText(), "");
    }
    ASSERT_EQ(archive().Count(), 3);
    EXPECT_EQ(archive().GetReport(0)->Name(), "Jul - Sep 2020");
    // A name already in use gets a number, starting at 2 for the second copy.
    EXPECT_EQ(archive().GetReport(1)->Name(), "Jul - Sep 2020 2");
    EXPECT_EQ(archive().GetReport(2)->Name(), "Jul - Sep 2020 3");
    EXPECT_EQ(archive().GetReport(0)->Notes(), "Before archiving");
    EXPECT_EQ(archive().GetReport(1)->Notes(), "");
    // The archived reports' keys come back empty in the current report.
    EXPECT_TRUE(current().General().GetKeyExists("Weather"));
    EXPECT_EQ(current().General().ByKey("Weather"), "");

    // The screen is destroyed first, so that it holds on to no report while the undo replaces
    // them.
    screen.reset();
    m_root.Undo(shown);
    EXPECT_EQ(archive().Count(), 0);
    // The notes were typed after the snapshot, so the undo takes them back too and not just the
    // three copies.
    EXPECT_EQ(current().Notes(), "");
    EXPECT_EQ(keys(current()), defaultKeys);
    EXPECT_FALSE(current().General().GetKeyExists("Weather"));
}

TEST_F(MonthlyReportScreen, AnArchivedReportIsShownReadOnlyAsStored) {
    current().General().SetByKey("Author", "A. Farmer");
    auto screen = openCurrent(202007, 202009);
    screen->Memo1Change("Kept notes");
    screen->pnlArchiveClick();
    TMonthlyReport& archived = *archive().GetReport(0);
    // Text of a land cell as the current report shows it; the archived copy has to give the same
    // value.
    const std::string openedCover = mmrText(mmrData(screen->rptLand()), 1, 1);
    // Choosing the notes page and then closing the screen shows that the choice is kept outside
    // the screen.
    screen->SubButtonClick(screen->PageButton(7));
    screen.reset();

    auto shown = open(archived);
    EXPECT_EQ(shown->SelPage(), 7) << "the last sub-page chosen";
    EXPECT_TRUE(shown->PageVisible(7));
    EXPECT_TRUE(shown->PageButton(7).Down());
    // The author in brackets comes from the report's Author memo, set at the start.
    EXPECT_EQ(shown->HeaderCaption(), "Archived Report: Jul - Sep 2020 (A. Farmer)");
    EXPECT_TRUE(shown->MonthsReadOnly());
    EXPECT_TRUE(shown->NotesReadOnly());
    EXPECT_EQ(shown->NotesColor(), clInputFill);
    EXPECT_EQ(shown->NotesText(), "Kept notes");
    EXPECT_FALSE(shown->ArchiveVisible());
    shown->SubButtonClick(shown->PageButton(0));
    EXPECT_FALSE(shown->btnAdd().Visible());
    EXPECT_FALSE(shown->btnEdit().Visible());
    EXPECT_FALSE(shown->btnDelete().Visible());
    // Without editing there is nothing to hint at, so the hint is empty even on screen.
    EXPECT_EQ(mmrText(shown->rptGeneral().GetGroups(0).Total(), 0, 0), "");
    EXPECT_EQ(mmrText(mmrData(shown->rptLand()), 1, 1), openedCover);
    // Nothing on it changes the stored copy.
    shown->Memo1Change("Typed");
    // The pickers, the notes and the archive command are used directly, past their read-only
    // state; each handler must refuse on its own.
    choose(*shown, 202010, 202011);
    shown->pnlArchiveClick();
    EXPECT_EQ(archived.Notes(), "Kept notes");
    EXPECT_EQ(archived.Code1(), 202007);
    // A refused archive command must not store a copy of the copy.
    EXPECT_EQ(archive().Count(), 1);
}

TEST_F(MonthlyReportScreen, AReportLeftKeepsNoCanvasOfTheScreen) {
    auto screen = openCurrent(202007, 202009);
    // The screen lends its canvas to the report on show, which needs it to measure text.
    ASSERT_NE(current().General().GetCanvas(), nullptr);
    // The list creates the item and keeps it; the cast only gives it its report type.
    auto* other = static_cast<TMonthlyReport*>(archive().AddItem());
    other->SetCode1(202007);
    other->SetCode2(202007);
    screen->SetSelObject(other);
    // Selecting another report must take the canvas back from the old one, which would otherwise
    // keep a pointer to a canvas of a screen it is no longer shown on.
    EXPECT_EQ(current().General().GetCanvas(), nullptr);
    EXPECT_NE(other->General().GetCanvas(), nullptr);
    // TidyUp() lets go of the report altogether: its canvas is cleared and the screen has no data
    // left.
    screen->TidyUp();
    EXPECT_EQ(other->General().GetCanvas(), nullptr);
    EXPECT_EQ(screen->Data(), nullptr);
}

TEST_F(MonthlyReportScreen, AnArchivedReportWithoutMemosDrawsNoRows) {
    // Added straight to the archive and not through the archive command, so it holds no memos, not
    // even the standard ones.
    auto* empty = static_cast<TMonthlyReport*>(archive().AddItem());
    empty->SetCode1(202007);
    empty->SetCode2(202007);
    auto screen = open(*empty);
    EXPECT_EQ(mmrData(screen->rptGeneral()).RowCount(), 0);
    // The hint row disappears too, since an archived report cannot be edited.
    EXPECT_EQ(screen->rptGeneral().GetGroups(0).Total().RowCount(), 0);
    EXPECT_EQ(screen->NotesText(), "");
}

}  // namespace
}  // namespace verdane::test
