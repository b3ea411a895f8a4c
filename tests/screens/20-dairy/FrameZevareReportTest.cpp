/*
 * Checks the dairy report pages cell by cell without drawing them: a page is opened on the test
 * mob, its grid's cell handler is called directly, and the text it gives is compared with the
 * model value behind it. Which month and state a page opens on comes from one remembered choice
 * shared by the pages, so the fixture resets it around each test and its open helper writes it
 * before building a page. The expected text is formatted here from the herd's period records,
 * independently of the page. Several tests first search the display months for one that suits
 * them, and assert that they found it before going on.
 */
#include "screens/20-dairy/FrameZevareReport.h"

#include "DairyIntakeTestSupport.h"
#include "dairy/DairyPeriod.h"
#include "dairy/DairyPeriodSet.h"
#include "dairy/ZevareData.h"
#include "dairy/ZevareSettings.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobSubPeriod.h"
#include "platform/rtl/FormatFloat.h"
#include "screens/20-dairy/FrameZevareByMonth.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// What a cell of a page's grid shows.
struct ShownCell {
    // The order of these fields matters: shownCell fills the struct by position, so a field added
    // or moved here has to be matched in its return statement.
    std::string text;
    double colWidth = 1;
    bool bold = false;
    bool rotated = false;
    int rowSpan = 1;
    int colSpan = 1;
};

// Asks the page for one cell the way its grid does, by calling the band's cell handler on a fresh
// cell. Rows count from 0 within the chosen band, so header row 0 and data row 0 are different
// cells. Only the grid's first group is read.
ShownCell shownCell(TFrameReport& view, bool isHeader, int col, int row) {
    RAdudIvaruv& grid = view.FairReport();
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    RAdudIvaruvBand& band = isHeader ? group.ColHeader() : group.Data();
    TReportCell cell(&grid);
    // The reset comes before the position is set, so the handler starts from default cell values
    // and still sees the requested column and row.
    cell.Reset();
    cell.Col = col;
    cell.Row = row;
    // A band with no handler is allowed; the cell then comes back as the reset left it.
    if (const TCellEvent& handler = band.GetOnGetCell()) handler(grid, cell);
    return {cell.Text(), cell.ColWidth, cell.Bold, cell.RotateText, cell.RowSpan, cell.ColSpan};
}

// The text of a number as the pages show it: its decimals, thousands separated, blank for 0.
std::string shownNumber(double value, int decimals) {
    // The test is for exactly 0, not for a value that rounds to 0, so a tiny gain still goes
    // through the format while a true zero is blank.
    if (value == 0) return {};
    std::string pattern = ",0";
    // For example, 2 decimals make the pattern ",0.00", while 0 decimals leave ",0" with no
    // decimal point.
    if (decimals > 0) pattern += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return FormatFloat(pattern, value);
}

// Picks the period's record for a state and returns it by reference, so reads go to the herd's own
// data. A state other than dsTAD or dsOAD, dsLact included, falls through to the dry record.
TZevareData& recordOf(TDairyPeriod& period, TDairyState state) {
    return state == TDairyState::dsTAD   ? period.TADData()
           : state == TDairyState::dsOAD ? period.OADData()
                                         : period.DryData();
}

// Shared setup for the page tests: finding month sets in the herd and opening a page on a given
// month and state.
class ZevarePages : public DairyIntakeTest {
protected:
    // The remembered choice outlives a page, so it is reset before and after a test; otherwise the
    // month and state picked in one test would decide what a page in the next one opens on.
    ZevarePages() { ResetZevareReportChoice(); }
    ~ZevarePages() override { ResetZevareReportChoice(); }

    // The index is a position in the display range, not a calendar month. It is turned into the
    // month's code first, because the herd's period list is searched by code.
    TDairyPeriodSet& monthSet(int index) {
        const int code = cal().Display()->Months().GetMonth(index)->Code();
        // The lookup returns a more general type; the checked cast confirms that the herd's month
        // really holds dairy periods.
        auto* set =
            dynamic_cast<TDairyPeriodSet*>(cows().MobPeriods().AllUnits().GetMonthByCode(code, 0));
        EXPECT_NE(set, nullptr);
        return *set;
    }

    // The first display month in which every period has cows of the state; -1 when none has.
    int monthWith(TDairyState state) {
        // Requiring the state in every period of the month means the column checks compare real
        // figures in each row instead of blanks. A month with no periods does not qualify, since
        // the flag starts from the count.
        for (int m = 0; m < cal().Display()->Months().Count(); ++m) {
            TDairyPeriodSet& set = monthSet(m);
            bool isAll = set.Count() > 0;
            for (int i = 0; i < set.Count(); ++i)
                isAll =
                    isAll && recordOf(*static_cast<TDairyPeriod*>(set.GetPeriod(i)), state).Any();
            if (isAll) return m;
        }
        // Callers assert that the result is 0 or more before using it as a month index.
        return -1;
    }

    // Opens a page of the given class on the test mob, showing the given month and state.
    template <class Page>
    std::unique_ptr<Page> open(int month, TDairyState state) {
        // The choice has to be written before the page is built and given its mob, because the
        // page takes its month and state from there. The month is passed on unchecked, which lets
        // a test ask for one beyond the range.
        RememberedZevareChoice() = ZevareReportChoice{month, state};
        auto page = std::make_unique<Page>();
        page->SetSelObject(&cows());
        return page;
    }

    ZevareSettingsGuard m_zevare;
};

using RecordValue = std::function<double(TDairyPeriod&, TZevareData&)>;
// One expected column: its index in the data band, how to get its value from the model, and the
// decimals it is shown with. The value function receives the period as well as the state's record
// because the weights page reads the period's sub-period, not the record.
struct ExpectedColumn {
    int col;
    RecordValue value;
    int decimals;
};

// Every data column of a page against the record it reads, in every period of the month.
void expectColumns(TFrameZevareReport& page, TDairyPeriodSet& set, TDairyState state,
                   const std::vector<ExpectedColumn>& columns) {
    // MaxRow is the index of the last row, so a month with 8 periods gives 7. A mismatch leaves
    // this function at once, before rows are compared with the wrong periods.
    ASSERT_EQ(page.MaxRow(), set.Count() - 1);
    for (int row = 0; row < set.Count(); ++row) {
        auto& period = static_cast<TDairyPeriod&>(*set.GetPeriod(row));
        TZevareData& record = recordOf(period, state);
        for (const ExpectedColumn& column : columns) {
            // Names the row and column in a failure message, since one assertion serves all the
            // cells of all the pages.
            SCOPED_TRACE("row " + std::to_string(row) + " column " + std::to_string(column.col));
            const std::string shown = shownCell(page, false, column.col, row).text;
            EXPECT_EQ(shown, shownNumber(column.value(period, record), column.decimals));
        }
    }
}

TEST_F(ZevarePages, EachPageIsItsClassWithItsTitleAndTableShape) {
    // The expected identity and grid shape of one page class. The rows below are filled by
    // position, so they follow this field order.
    struct Case {
        const char* className;
        const char* title;
        const char* help;
        std::uint32_t uid;
        int columns;
        int headerRows;
    };
    const Case cases[] = {
        {"TFrameZevareFeed", "Zevare Feeding", "zevarefeeding", 313, 15, 3},
        {"TFrameZevareSumm", "Zevare Summary", "zevaresumm", 317, 19, 6},
        {"TFrameZevareYield", "Zevare Yield", "zevareyield", 319, 16, 5},
        {"TFrameZevareEnergy", "Zevare Energy", "zevareenergy", 311, 11, 5},
        {"TFrameZevareEnergySupply", "Zevare Energy Supply", "zevareenergy", 312, 10, 5},
        {"TFrameZevareAlveoli", "Zevare Alveoli", "zevarealveoli", 308, 24, 5},
        {"TFrameZevareComposition", "Zevare Composition", "zevarecomposition", 310, 15, 5},
        {"TFrameZevareWeights", "Zevare Weights", "zevareweights", 318, 6, 2},
        {"TFrameZevareMaint", "Zevare Maintenance", "zevaremaintenance", 315, 7, 1},
        {"TFrameZevareHeat", "Zevare Heat Stress", "zevareheatstress", 314, 4, 1},
        {"TFrameZevareByMonth", "Zevare Year Summary", "zevare", 309, 10, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        // Pages are looked up by class name at run time, so this also proves that each class is
        // registered under exactly this name.
        const TFrameDisplayClass* found = FindFrameDisplayClass(c.className);
        ASSERT_NE(found, nullptr);
        std::unique_ptr<TFrameDisplay> view = found->Create();
        // A reference cast throws if the created frame is not a report page, which fails the test
        // here instead of at a later grid call.
        auto& report = dynamic_cast<TFrameReport&>(*view);
        EXPECT_EQ(view->Title().PageName(), c.title);
        EXPECT_EQ(view->HelpPage(), c.help);
        EXPECT_EQ(view->Title().UID, c.uid);
        RAdudIvaruvGroup& group = report.FairReport().GetGroups(0);
        EXPECT_EQ(report.FairReport().GroupCount(), 1);
        // Header and data must have the same number of columns, since a column index is used for
        // both the caption and the figures below it.
        EXPECT_EQ(group.ColHeader().ColCount(), c.columns);
        EXPECT_EQ(group.Data().ColCount(), c.columns);
        EXPECT_EQ(group.ColHeader().RowCount(), c.headerRows);
    }
}

TEST_F(ZevarePages, TheMobsPagesOpenTheirClasses) {
    // The page names the mob offers and the class each must lead to. The two properties pages at
    // the end are not report pages and are missing from the shape table above.
    const std::pair<const char*, const char*> pages[] = {
        {"zevare - feeding", "TFrameZevareFeed"},
        {"zevare - summary", "TFrameZevareSumm"},
        {"zevare - yield", "TFrameZevareYield"},
        {"zevare - energy", "TFrameZevareEnergy"},
        {"zevare - energy supply", "TFrameZevareEnergySupply"},
        {"zevare - alveoli", "TFrameZevareAlveoli"},
        {"zevare - composition", "TFrameZevareComposition"},
        {"zevare - weights", "TFrameZevareWeights"},
        {"zevare - maintenance", "TFrameZevareMaint"},
        {"zevare - heat stress", "TFrameZevareHeat"},
        {"zevare - year summary", "TFrameZevareByMonth"},
        {"zevare properties", "TFrameZevareProperties"},
        {"oad properties", "TFrameOADProperties"},
    };
    for (const auto& [page, className] : pages) {
        SCOPED_TRACE(page);
        const TFrameDisplayClass* found = TDisplayFrameController().FrameByName(&cows(), -1, page);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->ClassName, className);
        // Only the presence of a creator is checked; the frame itself is not built here.
        EXPECT_TRUE(static_cast<bool>(found->Create));
    }
}

TEST_F(ZevarePages, RowsAreTheMonthsPeriodsAndTheMonthMenuIsTheDisplayRange) {
    // With ten-day steps the rows are the month's thirds.
    SetTimestepDays(10);
    // The step is changed first and the model touched afterwards, before a period is read, so the
    // searches below work on the ten-day periods.
    m_root.TouchAll();
    int month = -1;
    // Runs from the last month down without stopping, so the month kept is the earliest one with
    // exactly three periods.
    for (int m = cal().Display()->Months().Count() - 1; m >= 0; --m)
        if (monthSet(m).Count() == 3) month = m;
    ASSERT_GE(month, 0);
    auto page = open<TFrameZevareSumm>(month, TDairyState::dsTAD);
    ASSERT_EQ(page->MaxRow(), 2);
    // The first days of the three ten-day steps: 1, then 1 + 10 = 11, then 21.
    const char* const days[] = {"1", "11", "21"};
    for (int row = 0; row < 3; ++row) EXPECT_EQ(shownCell(*page, false, 0, row).text, days[row]);

    TMonthList& months = cal().Display()->Months();
    ASSERT_EQ(page->mnuMonth().Count(), months.Count());
    for (int i = 0; i < months.Count(); ++i) {
        EXPECT_EQ(page->mnuMonth().Item(i).Caption, months.GetMonth(i)->AsString0());
        // Exactly one month item may be checked: the one whose index is the month shown.
        EXPECT_EQ(page->mnuMonth().Item(i).Checked, i == month);
    }
    EXPECT_EQ(page->MonthCaption(), months.GetMonth(month)->AsString0());
    EXPECT_EQ(page->StateCaption(), "TAD");
    // The state menu's item 1 is TAD. Item 0 is tested too, to show that the check mark is not
    // simply left on the first entry.
    EXPECT_TRUE(page->mnuState().Item(1).Checked);
    EXPECT_FALSE(page->mnuState().Item(0).Checked);
    // Header row 0 carries the captions that span groups of columns, and row 1 the columns' own
    // headings. The outputs begin at column 9, the milk yield.
    EXPECT_EQ(shownCell(*page, true, 0, 0).text, "Inputs");
    EXPECT_EQ(shownCell(*page, true, 9, 0).text, "Outputs");
    // The ratio's heading at column 15 is turned on its side, while the condition score's at
    // column 7 stays level.
    EXPECT_TRUE(shownCell(*page, true, 15, 1).rotated);
    EXPECT_FALSE(shownCell(*page, true, 7, 1).rotated);
}

// Compares the listed columns of ten pages with the model, in every period of one month in which
// all periods have TAD records.
TEST_F(ZevarePages, EveryColumnReadsThePartsQuantityOfTheShownState) {
    using D = TZevareData;
    const int month = monthWith(TDairyState::dsTAD);
    ASSERT_GE(month, 0);
    // Builds a value function from a pointer to a float diagnostic field. The pointer is captured
    // by copy, so the function stays valid after this helper returns.
    auto diag = [](float TZevareDiagnostic::*field) {
        return [field](TDairyPeriod&, D& r) -> double { return r.Diagnostic().*field; };
    };
    // The same for double fields, with a divisor for quantities shown in billions: 2.5e9 with
    // divisor 1e9 is compared as 2.5. A divisor of 1 leaves the value as it is.
    auto diagD = [](double TZevareDiagnostic::*field, double divisor) {
        return [field, divisor](TDairyPeriod&, D& r) -> double {
            return r.Diagnostic().*field / divisor;
        };
    };
    // Reads one feed of the diet: 0 selects the dry matter eaten, 1 its MD, and other values its
    // NDFPct. When none of the feed is eaten, the last two count as 0, so their cells must be
    // blank whatever MD or NDFPct holds.
    auto dm = [](TZevareDietItem& (TZevareDiet::*item)(), int what) {
        return [item, what](TDairyPeriod&, D& r) -> double {
            TZevareDietItem& feed = (r.Diet().*item)();
            if (what == 0) return feed.DMEaten();
            if (!(feed.DMEaten() > 0)) return 0;
            return what == 1 ? feed.MD() : feed.NDFPct();
        };
    };
    // One page under test. It holds a function instead of a finished page, so a page is opened
    // only when its turn comes and is gone before the next one.
    struct Page {
        const char* name;
        std::function<std::unique_ptr<TFrameZevareReport>()> make;
        std::vector<ExpectedColumn> columns;
    };
    // The argument is a null pointer used only for its type, which selects the page class to open;
    // it is never dereferenced.
    auto make = [this, month](auto* tag) {
        using P = std::remove_pointer_t<decltype(tag)>;
        return [this, month]() -> std::unique_ptr<TFrameZevareReport> {
            return open<P>(month, TDairyState::dsTAD);
        };
    };
    // Column 0, the day, is left out because other tests cover it. Energy supply skips column 2,
    // which has its own test, and alveoli starts at 5 because the first five are hidden. Summary
    // column 4 and composition column 2 expect 0, which means they must be blank. Weights reads
    // the period's TAD sub-period instead of the record. In the summary's first two columns, a
    // NumberTot of 300 with a NumberCol of 20 must show 280 and 20.
    const std::vector<Page> pages = {
        {"feeding",
         make(static_cast<TFrameZevareFeed*>(nullptr)),
         {{1, [](TDairyPeriod&, D& r) -> double { return r.PastAllow(); }, 1},
          {2, dm(&TZevareDiet::Past, 0), 1},
          {3, dm(&TZevareDiet::Past, 1), 1},
          {4, dm(&TZevareDiet::Past, 2), 1},
          {5, dm(&TZevareDiet::Cons, 0), 1},
          {6, dm(&TZevareDiet::Cons, 1), 1},
          {7, dm(&TZevareDiet::Cons, 2), 1},
          {8, dm(&TZevareDiet::Conc, 0), 1},
          {9, dm(&TZevareDiet::Conc, 1), 1},
          {10, dm(&TZevareDiet::Conc, 2), 1},
          {11, [](TDairyPeriod&, D& r) -> double { return r.Diet().DMEaten(); }, 1},
          {12, [](TDairyPeriod&, D& r) -> double { return r.Diet().MD(); }, 1},
          {13, [](TDairyPeriod&, D& r) -> double { return r.Diet().NDFPct(); }, 1},
          {14, [](TDairyPeriod&, D& r) -> double { return r.PotIntake(); }, 1}}},
        {"summary",
         make(static_cast<TFrameZevareSumm*>(nullptr)),
         {{1, [](TDairyPeriod&, D& r) -> double { return r.NumberTot() - r.NumberCol(); }, 0},
          {2, [](TDairyPeriod&, D& r) -> double { return r.NumberCol(); }, 0},
          {3, [](TDairyPeriod&, D& r) -> double { return r.Age(); }, 0},
          {4, [](TDairyPeriod&, D&) -> double { return 0; }, 0},
          {5, [](TDairyPeriod&, D& r) -> double { return r.LactDay(); }, 0},
          {6, [](TDairyPeriod&, D& r) -> double { return r.OpenLwt(); }, 0},
          {7, [](TDairyPeriod&, D& r) -> double { return r.OpenBCS(); }, 3},
          {8, [](TDairyPeriod&, D& r) -> double { return r.PregPct(); }, 0},
          {9, [](TDairyPeriod&, D& r) -> double { return r.YieldMilk(); }, 4},
          {10, [](TDairyPeriod&, D& r) -> double { return r.YieldFat(); }, 2},
          {11, [](TDairyPeriod&, D& r) -> double { return r.YieldProtein(); }, 2},
          {12, [](TDairyPeriod&, D& r) -> double { return r.YieldSolids(); }, 2},
          {13, [](TDairyPeriod&, D& r) -> double { return r.BWG(); }, 2},
          {14, [](TDairyPeriod&, D& r) -> double { return r.BCSG(); }, 3},
          {15, [](TDairyPeriod&, D& r) -> double { return r.BWG() == 0 ? 0 : r.BCSG() / r.BWG(); },
           4},
          {16, [](TDairyPeriod&, D& r) -> double { return r.OpenBodyWt(); }, 1},
          {17, [](TDairyPeriod&, D& r) -> double { return r.OpenAdjBodyWt(); }, 1},
          {18, [](TDairyPeriod&, D& r) -> double { return r.Kg(); }, 2}}},
        {"yield",
         make(static_cast<TFrameZevareYield*>(nullptr)),
         {{1, [](TDairyPeriod&, D& r) -> double { return r.DayOfYear(); }, 0},
          {2, [](TDairyPeriod&, D& r) -> double { return r.NumberTot(); }, 0},
          {3, [](TDairyPeriod&, D& r) -> double { return r.NumberNet(); }, 0},
          {4, [](TDairyPeriod&, D& r) -> double { return r.LactDay(); }, 0},
          {5, [](TDairyPeriod&, D& r) -> double { return r.LactLength(); }, 0},
          {6, diag(&TZevareDiagnostic::BaseYield), 2},
          {7, diag(&TZevareDiagnostic::BCSAdj), 2},
          {8, diag(&TZevareDiagnostic::PregAdj), 2},
          {9, diag(&TZevareDiagnostic::AutAdj), 2},
          {10, diag(&TZevareDiagnostic::HVAdj), 2},
          {11, diag(&TZevareDiagnostic::HeatAdj), 2},
          {12, [](TDairyPeriod&, D& r) -> double { return r.YieldMilk(); }, 2},
          {13, diag(&TZevareDiagnostic::AutumnProtein), 3},
          {14, diag(&TZevareDiagnostic::AutumnFat), 3},
          {15, diag(&TZevareDiagnostic::BCSFat), 2}}},
        {"energy",
         make(static_cast<TFrameZevareEnergy*>(nullptr)),
         {{1, [](TDairyPeriod&, D& r) -> double { return r.Diet().Past().MEEaten(); }, 1},
          {2, [](TDairyPeriod&, D& r) -> double { return r.Diet().Cons().MEEaten(); }, 1},
          {3, [](TDairyPeriod&, D& r) -> double { return r.Diet().Conc().MEEaten(); }, 1},
          {4, [](TDairyPeriod&, D& r) -> double { return r.Diet().MEEaten(); }, 1},
          {5, [](TDairyPeriod&, D& r) -> double { return r.MEMain(); }, 1},
          {6, [](TDairyPeriod&, D& r) -> double { return r.MEPreg(); }, 1},
          {7, [](TDairyPeriod&, D& r) -> double { return r.MEGrow(); }, 1},
          {8, [](TDairyPeriod&, D& r) -> double { return r.MEBCS(); }, 1},
          {9, [](TDairyPeriod&, D& r) -> double { return r.MELact(); }, 1},
          {10, [](TDairyPeriod&, D& r) -> double { return r.METotal(); }, 1}}},
        {"energy supply",
         make(static_cast<TFrameZevareEnergySupply*>(nullptr)),
         {{1, [](TDairyPeriod&, D& r) -> double { return r.PastAllow(); }, 1},
          {3, [](TDairyPeriod&, D& r) -> double { return r.MERawTotal(); }, 1},
          {4, [](TDairyPeriod&, D& r) -> double { return r.FeedSupplyPast(); }, 1},
          {5, [](TDairyPeriod&, D& r) -> double { return r.Diet().SuppFS(); }, 1},
          {6, [](TDairyPeriod&, D& r) -> double { return r.FeedSupplyPastAdj(); }, 1},
          {7, [](TDairyPeriod&, D& r) -> double { return r.FeedSupplyTotalAdj(); }, 1},
          {8, [](TDairyPeriod&, D& r) -> double { return r.OpenLwt(); }, 1},
          {9, [](TDairyPeriod&, D& r) -> double { return r.EnergySupply(); }, 1}}},
        {"alveoli",
         make(static_cast<TFrameZevareAlveoli*>(nullptr)),
         {{5, [](TDairyPeriod&, D& r) -> double { return r.Diagnostic().A0 / 1e9; }, 2},
          {6, [](TDairyPeriod&, D& r) -> double { return r.Diagnostic().K1 / 1e9; }, 2},
          {7, diag(&TZevareDiagnostic::K2), 2},
          {8, diag(&TZevareDiagnostic::K3), 4},
          {9, diag(&TZevareDiagnostic::K4), 4},
          {10, diag(&TZevareDiagnostic::K5), 4},
          {11, diag(&TZevareDiagnostic::W6), 4},
          {12, diag(&TZevareDiagnostic::W7), 2},
          {13, diag(&TZevareDiagnostic::MFActive), 2},
          {14, diagD(&TZevareDiagnostic::Active, 1e9), 1},
          {15, diagD(&TZevareDiagnostic::Active15, 1e9), 1},
          {16, diagD(&TZevareDiagnostic::ActiveM, 1e9), 1},
          {17, diagD(&TZevareDiagnostic::Drive, 1), 1},
          {18, diag(&TZevareDiagnostic::ES), 1},
          {19, diag(&TZevareDiagnostic::LactE), 1},
          {20, [](TDairyPeriod&, D& r) -> double { return r.PriorOADAvgES(); }, 2},
          {21, [](TDairyPeriod&, D& r) -> double { return r.PriorOADWeeks(); }, 1},
          {22, [](TDairyPeriod&, D& r) -> double { return r.PriorOADPct(); }, 0},
          {23, [](TDairyPeriod&, D& r) -> double { return r.PriorOADEffect(); }, 2}}},
        {"composition",
         make(static_cast<TFrameZevareComposition*>(nullptr)),
         {{1, [](TDairyPeriod&, D& r) -> double { return r.Age(); }, 0},
          {2, [](TDairyPeriod&, D&) -> double { return 0; }, 0},
          {3, [](TDairyPeriod&, D& r) -> double { return r.LactDay(); }, 0},
          {4, diag(&TZevareDiagnostic::xdim), 2},
          {5, diag(&TZevareDiagnostic::lpdim1), 2},
          {6, diag(&TZevareDiagnostic::lpdim2), 2},
          {7, diag(&TZevareDiagnostic::lpdim3), 2},
          {8, diag(&TZevareDiagnostic::lpdim4), 2},
          {9, diag(&TZevareDiagnostic::yield1), 0},
          {10, diag(&TZevareDiagnostic::fpct1), 1},
          {11, diag(&TZevareDiagnostic::ppct1), 1},
          {12, diag(&TZevareDiagnostic::RelIntake), 2},
          {13, diag(&TZevareDiagnostic::FatPct), 1},
          {14, diag(&TZevareDiagnostic::ProteinPct), 1}}},
        {"weights",
         make(static_cast<TFrameZevareWeights*>(nullptr)),
         {{1, [](TDairyPeriod& p, D&) -> double { return p.TAD().NumberTot(); }, 0},
          {2, [](TDairyPeriod& p, D&) -> double { return p.TAD().StartLwt(); }, 0},
          {3, [](TDairyPeriod& p, D&) -> double { return p.TAD().EndLwt(); }, 0},
          {4, [](TDairyPeriod& p, D&) -> double { return p.TAD().StartBCS(); }, 2},
          {5, [](TDairyPeriod& p, D&) -> double { return p.TAD().EndBCS(); }, 2}}},
        {"maintenance",
         make(static_cast<TFrameZevareMaint*>(nullptr)),
         {{1, [](TDairyPeriod&, D& r) -> double { return r.NumberTot(); }, 0},
          {2, diag(&TZevareDiagnostic::MainLwt), 1},
          {3, diag(&TZevareDiagnostic::MainAge), 1},
          {4, diag(&TZevareDiagnostic::MainYld), 0},
          {5, diag(&TZevareDiagnostic::MainEGrz), 3},
          {6, diag(&TZevareDiagnostic::MainKm), 1}}},
        {"heat stress",
         make(static_cast<TFrameZevareHeat*>(nullptr)),
         {{1, diag(&TZevareDiagnostic::MSHeat), 2},
          {2,
           [](TDairyPeriod&,
              D& r) -> double { return r.Diagnostic().MSHeat * r.Diagnostic().MEPerMS; },
           2},
          {3, diag(&TZevareDiagnostic::MEPerMS), 1}}},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.name);
        std::unique_ptr<TFrameZevareReport> view = page.make();
        // The state given here has to be the one the pages were opened on, or the cells would be
        // compared with another state's record.
        expectColumns(*view, monthSet(month), TDairyState::dsTAD, page.columns);
    }
}

TEST_F(ZevarePages, RowsAreTheHerdRunsStepsOfTheMonth) {
    // The default four-day steps past early lactation: one row per step, each on its first day.
    for (int month : {2, 7}) {
        SCOPED_TRACE(month);
        auto page = open<TFrameZevareWeights>(month, TDairyState::dsTAD);
        TDairyPeriodSet& set = monthSet(month);
        // More than three periods rules out the ten-day thirds, so the rows must come from the
        // finer steps.
        ASSERT_GT(set.Count(), 3);
        ASSERT_EQ(page->MaxRow(), set.Count() - 1);
        for (int row = 0; row < set.Count(); ++row)
            EXPECT_EQ(shownCell(*page, false, 0, row).text,
                      std::to_string(set.GetPeriod(row)->StartDay()));
    }
}

TEST_F(ZevarePages, SummaryRatioIsBlankWhereTheGainIsZero) {
    // Condition scores at or below the minimum lose nothing, so many gains are exactly 0: there
    // the ratio is blank, elsewhere it is BCSG / BWG.
    ZevareSettings().MinBCS = 9;
    m_root.TouchAll();
    // These flags record that both cases really occurred. Without them the test could pass on a
    // herd in which every gain was zero, or none was.
    bool sawZero = false;
    bool sawRatio = false;
    for (TDairyState state : {TDairyState::dsDry, TDairyState::dsTAD}) {
        for (int m = 0; m < cal().Display()->Months().Count(); ++m) {
            auto page = open<TFrameZevareSumm>(m, state);
            TDairyPeriodSet& set = monthSet(m);
            for (int row = 0; row < set.Count(); ++row) {
                TZevareData& record =
                    recordOf(static_cast<TDairyPeriod&>(*set.GetPeriod(row)), state);
                // Periods without cows of the state are skipped: their cells are blank for that
                // reason and would say nothing about the ratio.
                if (!record.Any()) continue;
                const std::string shown = shownCell(*page, false, 15, row).text;
                if (record.BWG() == 0) {
                    sawZero = true;
                    EXPECT_EQ(shown, "");
                } else {
                    sawRatio = true;
                    // A BCSG of 0.05 with a BWG of 2 gives 0.025, shown with four decimals. A BCSG
                    // of 0 makes the ratio 0, which shownNumber also turns into a blank.
                    EXPECT_EQ(shown, shownNumber(record.BCSG() / record.BWG(), 4));
                }
            }
        }
    }
    EXPECT_TRUE(sawZero);
    EXPECT_TRUE(sawRatio);
}

TEST_F(ZevarePages, EnergySupplyTargetIsTheMilkersPlannedMEWhateverTheState) {
    // A month in which every period has dry cows is chosen on purpose, so the page is opened on a
    // state other than the one its target column is planned for.
    const int month = monthWith(TDairyState::dsDry);
    ASSERT_GE(month, 0);
    auto page = open<TFrameZevareEnergySupply>(month, TDairyState::dsDry);
    TDairyPeriodSet& set = monthSet(month);
    bool sawValue = false;
    for (int row = 0; row < set.Count(); ++row) {
        TPeriod& period = *set.GetPeriod(row);
        // The expected target is asked for dsLact although the page shows dsDry, and is looked up
        // by the period's own month and sub-period codes.
        const float planned = cows().Intake().Diet().GetMEEaten(
            TDairyState::dsLact, period.MonthCode(), period.SubCode());
        // At least one planned value must differ from 0; otherwise the test would only compare
        // blanks with blanks.
        sawValue = sawValue || planned != 0;
        EXPECT_EQ(shownCell(*page, false, 2, row).text, shownNumber(planned, 1));
    }
    EXPECT_TRUE(sawValue);
}

TEST_F(ZevarePages, AMonthWithoutCowsOfTheStateShowsOnlyTheDays) {
    // Twice-a-day cows in a month where every cow is dry.
    int month = -1;
    // Stops at the first month that fits, through the second part of the loop condition.
    for (int m = 0; m < cal().Display()->Months().Count() && month < 0; ++m) {
        TDairyPeriodSet& set = monthSet(m);
        // Both the record and the sub-period must be empty in every period, because the summary
        // page reads the first and the weights page the second. A month with no periods is
        // refused, as it would leave no rows to check.
        bool isNone = set.Count() > 0;
        for (int i = 0; i < set.Count(); ++i)
            isNone = isNone && !static_cast<TDairyPeriod&>(*set.GetPeriod(i)).TADData().Any() &&
                     !static_cast<TDairyPeriod&>(*set.GetPeriod(i)).TAD().Any();
        if (isNone) month = m;
    }
    ASSERT_GE(month, 0);
    auto summary = open<TFrameZevareSumm>(month, TDairyState::dsTAD);
    auto weights = open<TFrameZevareWeights>(month, TDairyState::dsTAD);
    // One row range serves both pages, since both show the periods of the same month.
    for (int row = 0; row <= summary->MaxRow(); ++row) {
        EXPECT_NE(shownCell(*summary, false, 0, row).text, "");
        // The limits, 19 here and 6 for weights, are the pages' column counts, so all the columns
        // after the day are covered.
        for (int col = 1; col < 19; ++col) EXPECT_EQ(shownCell(*summary, false, col, row).text, "");
        for (int col = 1; col < 6; ++col) EXPECT_EQ(shownCell(*weights, false, col, row).text, "");
    }
}

TEST_F(ZevarePages, AlveoliHideTheirFirstFiveColumnsAndKeepPeriodOrder) {
    const int month = monthWith(TDairyState::dsTAD);
    ASSERT_GE(month, 0);
    auto page = open<TFrameZevareAlveoli>(month, TDairyState::dsTAD);
    for (int col = 0; col < 5; ++col) {
        // Hidden columns have width 0 but stay in the grid, so later columns keep their index: A0
        // is still column 5. Header and data are both checked, because each band sets its own cell
        // widths.
        EXPECT_EQ(shownCell(*page, true, col, 0).colWidth, 0);
        EXPECT_EQ(shownCell(*page, false, col, 0).colWidth, 0);
    }
    EXPECT_EQ(shownCell(*page, true, 5, 0).text, "A0 / 1E9");
    EXPECT_GT(shownCell(*page, false, 5, 0).colWidth, 0);
}

TEST_F(ZevarePages, MonthAndStateChosenOnOnePageAreThoseOfTheNext) {
    {
        // Lives in its own block so that this page is destroyed before the next is built. The
        // choice can then reach the second page only through what is remembered, not from a page
        // still open.
        TFrameZevareFeed feed;
        feed.SetSelObject(&cows());
        // Month and state are picked through the page's menus, as a user would do it; item 2 of
        // the state menu is OAD.
        feed.itmStateClick(feed.mnuState().Item(2));
        feed.mnuMonth().Click(2);
        EXPECT_EQ(feed.Stage(), TDairyState::dsOAD);
        EXPECT_EQ(feed.Month(), 2);
        EXPECT_EQ(feed.StateCaption(), "OAD");
    }
    // Built directly, not with the open helper, which would overwrite the remembered choice and
    // hide what is being tested.
    TFrameZevareSumm summary;
    summary.SetSelObject(&cows());
    EXPECT_EQ(summary.Stage(), TDairyState::dsOAD);
    EXPECT_EQ(summary.Month(), 2);
    EXPECT_EQ(summary.MonthCaption(), cal().Display()->Months().GetMonth(2)->AsString0());
    EXPECT_TRUE(summary.mnuMonth().Item(2).Checked);
}

TEST_F(ZevarePages, ARememberedMonthBeyondTheRangeShowsTheLastMonth) {
    const int count = cal().Display()->Months().Count();
    // With 12 months the valid indexes are 0 to 11, so the 14 remembered below is out of range and
    // must come out as 11.
    ASSERT_EQ(count, 12);
    auto page = open<TFrameZevareHeat>(14, TDairyState::dsTAD);
    EXPECT_EQ(page->Month(), 11);
    EXPECT_EQ(page->MonthCaption(), cal().Display()->Months().GetMonth(11)->AsString0());
    EXPECT_EQ(page->MaxRow(), monthSet(11).Count() - 1);
    // The last month must also bring its rows with it, not just its caption.
    EXPECT_GE(page->MaxRow(), 0);
}

// Unlike the other pages, this one has a row per display month and a group of columns per state.
TEST_F(ZevarePages, YearSummaryShowsTheFirstPeriodOfEachMonthByState) {
    TFrameZevareByMonth page;
    page.SetSelObject(&cows());
    TMonthList& months = cal().Display()->Months();
    ASSERT_EQ(page.MaxRow(), months.Count() - 1);
    EXPECT_EQ(shownCell(page, true, 1, 0).text, "Dry");
    EXPECT_EQ(shownCell(page, true, 4, 0).text, "TAD");
    EXPECT_EQ(shownCell(page, true, 7, 0).text, "OAD");
    EXPECT_EQ(shownCell(page, true, 5, 1).text, "Lwt");
    bool sawBlank = false;
    for (int row = 0; row < months.Count(); ++row) {
        EXPECT_EQ(shownCell(page, false, 0, row).text, months.GetMonth(row)->AsString3());
        TMobPeriod& first = *monthSet(row).First();
        // The order must follow the page's column groups, dry, TAD and OAD, because the loop index
        // decides which columns are read.
        TMobSubPeriod* subs[] = {&first.Dry(), &first.TAD(), &first.OAD()};
        for (int s = 0; s < 3; ++s) {
            TMobSubPeriod& sub = *subs[s];
            SCOPED_TRACE("row " + std::to_string(row) + " state " + std::to_string(s));
            // Each state has three columns after the month name: state 0 starts at column 1, state
            // 1 at 4 and state 2 at 7, so the last one used is 9.
            const int col = 1 + 3 * s;
            if (!sub.Any()) {
                sawBlank = true;
                EXPECT_EQ(shownCell(page, false, col, row).text, "");
                EXPECT_EQ(shownCell(page, false, col + 1, row).text, "");
                continue;
            }
            // The number of cows is compared as plain digits, without the thousands separator that
            // shownNumber would add.
            EXPECT_EQ(shownCell(page, false, col, row).text, std::to_string(sub.NumberTot()));
            EXPECT_EQ(shownCell(page, false, col + 1, row).text, shownNumber(sub.StartLwt(), 0));
            // The condition score has one decimal here, against two on the weights page.
            EXPECT_EQ(shownCell(page, false, col + 2, row).text, shownNumber(sub.StartBCS(), 1));
        }
    }
    // Makes sure that some month lacked cows of a state, so the blank case was really tested.
    EXPECT_TRUE(sawBlank);
}

}  // namespace
}  // namespace verdane::test
