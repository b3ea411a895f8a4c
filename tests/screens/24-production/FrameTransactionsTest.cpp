// The stock transactions screens headless: the list of sales, purchases and deaths against the
// mob events, its summary rows and captions by object, the monthly groups of a mob, the sales
// warning, and the views kept while the program runs.
#include "screens/24-production/FrameTransactions.h"

#include "../../farm/FarmTestSupport.h"
#include "../../herd/LinkedHerd.h"
#include "../../platform/ScratchFolder.h"
#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "console/CommandLine.h"
#include "console/ConsoleRunner.h"
#include "console/UGenerator.h"
#include "farm/CloudInfo.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "farm/UnitMove2.h"
#include "finance/SaleData.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/Death.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/Sale.h"
#include "pasture/PastureSettings.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/ProcessState.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"
#include "shell/WarningPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Runs a band's cell handler outside any drawing, so a test can read what the report would show at
// a column and row. The result belongs to the caller. Reset comes before the assignments so that
// it cannot wipe the band type, the position or the preview flag that the handler is given.
std::unique_ptr<TReportCellDraw> transCell(RAdudIvaruvBand& band, int col, int row) {
    auto cell = std::make_unique<TReportCellDraw>(&band.Report());
    cell->Reset();
    cell->SetBandType(band.BandType());
    cell->Col = col;
    cell->Row = row;
    cell->Preview = true;
    // The handler fills in the text, width, span and boldness the tests read. A band with no
    // handler leaves the cell as prepared above.
    if (const TCellEvent& handler = band.GetOnGetCell()) handler(band.Report(), *cell);
    return cell;
}

// The temporary cell lives until the end of the return statement and the text is returned by
// value, so nothing refers to the freed cell.
std::string transText(RAdudIvaruvBand& band, int col, int row) {
    return transCell(band, col, row)->Text();
}

// Group 0 is the list of transactions. For a mob, group 1 is "By Month", and a sales screen may
// add "To Date" as group 2.
RAdudIvaruvGroup& transGroup(TFrameTransactions& screen, int group) {
    return screen.FairReport().GetGroups(group);
}

std::string transListText(TFrameTransactions& screen, int col, int row) {
    return transText(transGroup(screen, 0).Data(), col, row);
}

std::string transListHeader(TFrameTransactions& screen, int col) {
    return transText(transGroup(screen, 0).ColHeader(), col, 0);
}

// The row of the summary of a type; -1 when there is none.
int transSummaryRow(const TSaleData& data, TSaleType type) {
    // A summary row has stTotal as its GroupType, while its RowType names the type it sums. Asking
    // for stTotal itself therefore finds the grand total, where both fields are stTotal.
    for (int i = 0; i < data.Count(); ++i)
        if (data.GetRow(i).GroupType == TSaleType::stTotal && data.GetRow(i).RowType == type)
            return i;
    return -1;
}

// Gives the text expected in a whole-number column: 0 becomes an empty cell and 30 becomes "30".
// Expected values must go through here, or a sale with no money would be compared with "0" instead
// of a blank.
std::string transWhole(double value) {
    return value == 0 ? std::string() : FormatFloat(",0", value);
}

// Caption and help page must match on the same warning, so the right text linked to another page
// does not count.
bool transHasWarning(TFrameTransactions& screen, const std::string& text, const std::string& help) {
    const TWarningPanel& panel = screen.PanelWarning();
    for (int i = 0; i < panel.Count(); ++i)
        if (panel.GetWarning(i).Caption == text && panel.GetWarning(i).HelpPage == help)
            return true;
    return false;
}

// Compared with the caption character by character, including the inner quotation marks, so a
// change of wording on the panel must be repeated here.
const std::string TransSalesWarning =
    "Some past or present sales have no \"Actual\" weight or price.";

// The standard farm System 1 of the season from June 2020, in a root of its own.
class TransactionsOnSystem1 : public ::testing::Test {
protected:
    // m_farm is a reference to a farm that m_root creates and holds. Members are initialised in
    // the order of their declaration, so m_root has to stay above m_farm.
    TransactionsOnSystem1() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 1, false, 2020);
    }
    TPlan& plan() { return *m_farm.Plan(); }
    TEnterprise& dairy() { return *plan().Enterprises().GetEnterprise(0); }
    // Finds the mob by name rather than by position. A missing mob is reported with ADD_FAILURE
    // because the fatal ASSERT macros cannot be used in a function that returns a value. The first
    // mob is then returned just to have a valid reference, and the test still counts as failed.
    TMob& cows() {
        TMobList& mobs = dairy().Mobs();
        for (int i = 0; i < mobs.Count(); ++i)
            if (mobs.GetMob(i)->Name() == "Cows") return *mobs.GetMob(i);
        ADD_FAILURE() << "no cows";
        return *mobs.GetMob(0);
    }
    // The sales of the cows in the display range.
    std::vector<TSale*> cowSales() {
        // The pointers are borrowed from the mob's events and must not be deleted. The event type
        // is checked before the static_cast, which does no check of its own.
        std::vector<TSale*> sales;
        TEventSet& shown = cows().Events().Display();
        for (int i = 0; i < shown.Count(); ++i)
            if (shown.GetEvent(i)->EventType() == TMobEventType::etSale)
                sales.push_back(static_cast<TSale*>(shown.GetEvent(i)));
        return sales;
    }

    // The settings and the pasture guard are declared ahead of the farm, so they are in place
    // before it is generated and are destroyed after it.
    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
};

// Walks the rows twice over in effect: each event row is checked against its own sale, and the
// Works sales are added up on the way so that the summary row can be checked against an
// independent sum.
TEST_F(TransactionsOnSystem1, TheCowsSalesListHasEachSaleInOrderAndTheWorksTotal) {
    TFrameSales screen;
    screen.SetSelObject(&cows());
    EXPECT_EQ(screen.Title().PageName(), "Sales");
    EXPECT_EQ(screen.Title().HelpPage(), "sales");
    EXPECT_EQ(screen.Title().UID, 356u);
    EXPECT_EQ(transListHeader(screen, 3), "Destination");
    const TSaleData& data = screen.Data();
    const std::vector<TSale*> sales = cowSales();
    // Without this check an empty herd history would give 0 rows for 0 sales, and the count
    // comparison below would pass without testing anything.
    ASSERT_FALSE(sales.empty());

    int eventRows = 0;
    int works = 0;
    double worksMoney = 0.0;
    for (int r = 0; r < data.Count(); ++r) {
        const TSaleRow& row = data.GetRow(r);
        // Summary rows are passed over before Event is read. They are checked separately after the
        // loop.
        if (row.GroupType == TSaleType::stTotal) continue;
        ++eventRows;
        SCOPED_TRACE(r);
        // Both checks are fatal because the next statement dereferences the event and casts it
        // without a check.
        ASSERT_NE(row.Event, nullptr);
        ASSERT_EQ(row.Event->EventType(), TMobEventType::etSale);
        const auto& sale = static_cast<const TSale&>(*row.Event);
        EXPECT_EQ(transListText(screen, 0, r), sale.DateYearAsString());
        EXPECT_EQ(transListText(screen, 4, r), transWhole(sale.Sold()));
        EXPECT_EQ(transListText(screen, 8, r), transWhole(sale.PriceTotal()));
        EXPECT_EQ(row.Ewes.Number, sale.Sold());
        EXPECT_FLOAT_EQ(row.Ewes.Weight, sale.Weight());
        // Dates must rise within a group only, so they may step back where the next group begins.
        // Equal dates are allowed. Since this row is not a summary, an equal GroupType also means
        // that the row before is not one, so its Event can be read.
        if (r > 0 && data.GetRow(r - 1).GroupType == row.GroupType) {
            EXPECT_LE(data.GetRow(r - 1).Event->EventDate(), sale.EventDate());
        }
        if (row.RowType == TSaleType::stWorks) {
            EXPECT_EQ(transListText(screen, 3, r), "Works");
            works += sale.Sold();
            worksMoney += sale.PriceTotal();
        }
    }
    // Together with the checks by row, this catches a sale that is left out or listed twice.
    EXPECT_EQ(eventRows, static_cast<int>(sales.size()));
    EXPECT_GT(works, 0);
    const int total = transSummaryRow(data, TSaleType::stWorks);
    ASSERT_GE(total, 0);
    EXPECT_EQ(transListText(screen, 3, total), "Total Works");
    // For a mob the caption stands in column 3, directly before the head count in column 4, so it
    // covers a single column.
    EXPECT_EQ(transCell(transGroup(screen, 0).Data(), 3, total)->ColSpan, 1);
    EXPECT_TRUE(transCell(transGroup(screen, 0).Data(), 4, total)->Bold);
    EXPECT_EQ(transListText(screen, 4, total), transWhole(works));
    EXPECT_EQ(transListText(screen, 8, total),
              FormatFloat(",0", data.GetIncome(TSaleType::stWorks, TAgeType::atEwe)));
    // The tolerance has a relative and a fixed part: for 50,000 it is 5 + 0.5 = 5.5. The fixed
    // half keeps a small total from demanding near-exact equality.
    EXPECT_NEAR(data.GetIncome(TSaleType::stWorks, TAgeType::atEwe), worksMoney,
                1e-4 * worksMoney + 0.5);
}

// Isolates one sale as the sole possible cause of the warning, then varies the current month and
// that sale's actuals in turn.
TEST_F(TransactionsOnSystem1, ThePastSaleWithoutAnActualWarnsUntilItsActualsAreEntered) {
    TMob& mob = cows();
    std::vector<TSale*> sales = cowSales();
    // Picks the earliest sale that sold any animals. The comparison is strict, so of two sales on
    // the same date the one met first is kept.
    TSale* first = nullptr;
    for (TSale* sale : sales)
        if (sale->Sold() > 0 && (first == nullptr || sale->EventDate() < first->EventDate()))
            first = sale;
    ASSERT_NE(first, nullptr);
    TCalendar& cal = *plan().Cal();
    cal.SetMonitoring(true);
    // Every other sale receives complete actuals, so a warning can come from the chosen sale
    // alone. The amounts are never compared; what matters is that they have been entered.
    for (TSale* sale : sales) {
        if (sale == first) continue;
        sale->SetActualSoldLiveWt(500);
        sale->SetActualSoldCarcassWt(250);
        sale->SetActualPriceTotal(1000);
        sale->SetActualPriceExists(true);
    }
    // Moves the current month, rebuilds the event sets and only then opens a new screen, so the
    // answer reflects the state at the time of the call and not an earlier panel.
    const auto warned = [&](std::int32_t current) {
        cal.SetCurrent1Code(current);
        mob.Events().RefreshSets();
        TFrameSales screen;
        screen.SetSelObject(&mob);
        return transHasWarning(screen, TransSalesWarning, "warnsaleactual");
    };
    // A sale in the current month already counts as present, so it warns. Seen from the month
    // before, the same sale lies in the future and does not. Month codes have the form 202010, so
    // stepping back goes through PrevMonthCode: plain subtraction would fail in January.
    const std::int32_t month = first->MonthCode();
    EXPECT_TRUE(warned(month));
    EXPECT_FALSE(warned(PrevMonthCode(month)));
    first->SetActualSoldLiveWt(500);
    first->SetActualSoldCarcassWt(250);
    first->SetActualPriceTotal(1000);
    first->SetActualPriceExists(true);
    EXPECT_FALSE(warned(month));
    // Purchases never warn.
    first->SetActualPriceExists(false);
    cal.SetCurrent1Code(month);
    mob.Events().RefreshSets();
    TFramePurchases purchases;
    purchases.SetSelObject(&mob);
    EXPECT_FALSE(transHasWarning(purchases, TransSalesWarning, "warnsaleactual"));
}

// The wider the selected object, the more name columns the list needs. A column that would repeat
// the selection has width 0, and the summary caption starts in the first column that is not hidden
// this way.
TEST_F(TransactionsOnSystem1, TheNameColumnsAndCaptionSpansFollowTheObject) {
    struct Case {
        TUndoObject* object;
        double enterpriseWidth, mobWidth;
        int captionCol;
    };
    const Case cases[] = {{&m_farm, 2.0, 2.0, 1},
                          {&plan(), 2.0, 2.0, 1},
                          {&dairy(), 0.0, 2.0, 2},
                          {&cows(), 0.0, 0.0, 3}};
    for (const Case& c : cases) {
        TFrameSales screen;
        screen.SetSelObject(c.object);
        // Code is a single character, so it is turned into a string of length one to label
        // failures.
        SCOPED_TRACE(std::string(1, c.object->Code()));
        EXPECT_EQ(transCell(transGroup(screen, 0).ColHeader(), 1, 0)->ColWidth, c.enterpriseWidth);
        EXPECT_EQ(transCell(transGroup(screen, 0).ColHeader(), 2, 0)->ColWidth, c.mobWidth);
        const int total = transSummaryRow(screen.Data(), TSaleType::stWorks);
        ASSERT_GE(total, 0);
        auto caption = transCell(transGroup(screen, 0).Data(), c.captionCol, total);
        EXPECT_EQ(caption->Text(), "Total Works");
        // The caption runs up to the head count in column 4: from column 1 it spans 3 columns,
        // from column 2 it spans 2, and from column 3 just 1.
        EXPECT_EQ(caption->ColSpan, 4 - c.captionCol);
        // Only the mob has monthly groups and the sub-bar that goes with them. It has two groups
        // and not three here because cloud monitoring has not been switched on.
        EXPECT_EQ(screen.FairReport().GroupCount(), c.object->Code() == 'M' ? 2 : 1);
        EXPECT_EQ(screen.SubBarVisible(), c.object->Code() == 'M');
    }
    // Any other object gives an empty list alone.
    TFrameSales onAllFarms;
    // The root of all farms is none of the four kinds of object above. The list group still
    // exists, but has no data rows and no footnote.
    onAllFarms.SetSelObject(&m_root);
    EXPECT_EQ(onAllFarms.Data().Count(), 0);
    EXPECT_EQ(onAllFarms.FairReport().GroupCount(), 1);
    EXPECT_EQ(transGroup(onAllFarms, 0).Data().RowCount(), 0);
    EXPECT_EQ(transGroup(onAllFarms, 0).FootNote().RowCount(), 0);
}

TEST_F(TransactionsOnSystem1, ThePagesOpenFromTheMenusOfTheMobEnterpriseAndPlan) {
    // Follows a menu caption to the class of screen it opens. A null result means that the caption
    // is not in the menu or that its entry is not added under the given diagnostics setting.
    const auto opened = [&](PageMenuKind kind, bool diagnostics, const std::string& caption,
                            TStoreObject& object) -> const TFrameDisplayClass* {
        PageMenuFacts facts;
        facts.DiagnosticsOn = diagnostics;
        for (const PageMenuEntry& entry : PageMenuEntries(kind, facts)) {
            // Group headings are passed over, so a heading with the same caption cannot be
            // mistaken for the page.
            if (entry.Caption != caption || entry.Kind == PageItemKind::Group) continue;
            if (!IsPageItemAdded(entry.Kind, entry.Visible, facts.DiagnosticsOn)) return nullptr;
            return TDisplayFrameController().FrameByName(&object, -1, entry.Caption);
        }
        return nullptr;
    };
    for (PageMenuKind kind : {PageMenuKind::Mob, PageMenuKind::Enterprise}) {
        // The two branches have different classes, so one is cast to the common base; the other
        // then converts by itself.
        TStoreObject& object =
            kind == PageMenuKind::Mob ? static_cast<TStoreObject&>(cows()) : dairy();
        EXPECT_EQ(opened(kind, false, "Sales", object), &TFrameSales::Class());
        EXPECT_EQ(opened(kind, false, "Purchases", object), &TFramePurchases::Class());
        EXPECT_EQ(opened(kind, false, "Transactions", object), nullptr);
        // For a mob or an enterprise this page needs diagnostics, whereas the plan's menu, checked
        // below, offers it without.
        EXPECT_EQ(opened(kind, true, "Transactions", object), &TFrameAllTransactions::Class());
    }
    EXPECT_EQ(opened(PageMenuKind::Plan, false, "Sales", plan()), &TFrameSales::Class());
    EXPECT_EQ(opened(PageMenuKind::Plan, false, "Transactions", plan()),
              &TFrameAllTransactions::Class());
}

// Sends the farm through a saved file into a console with its own root, so the exported list
// depends on what was saved and not on the farm held in memory.
TEST_F(TransactionsOnSystem1, TheReportActionWritesTheCowsSalesList) {
    TMobList& mobs = dairy().Mobs();
    // The position is found by address, because the command line names the mob by number and not
    // by name.
    int index = 0;
    while (index < mobs.Count() && mobs.GetMob(index) != &cows()) ++index;
    verdane::testing::ScratchFolder folder;
    const std::string farmFile = folder / "System1.vdnd";
    const std::string output = folder / "sales.txt";
    m_farm.SaveToZipFile2(farmFile);
    TFarmData consoleRoot(nullptr);
    TConsoleParams params;
    // Positions on the command line count from 1: "E1" is the enterprise at index 0, and a mob at
    // index 0 would be "M1".
    params.Fill({farmFile, output, "/R", "sales", "/E1M" + std::to_string(index + 1)});
    std::ostringstream out, err;
    TVerdaneConsole console(consoleRoot);
    ASSERT_EQ(console.Execute(params, out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    // A report that cannot be read becomes an empty string, so the searches below fail with an
    // ordinary message instead of an exception.
    const std::string table = verdane::testing::readFile(output).value_or("");
    EXPECT_NE(table.find("\"Destination\""), std::string::npos) << table;
    EXPECT_NE(table.find("\"Total Works\""), std::string::npos) << table;
}

// A mob of 40 steers in an enterprise of its own beside the linked herd.
struct TransSteerFarm {
    TransSteerFarm() : enterprise(static_cast<TEnterprise&>(*herd.plan().Enterprises().AddItem())) {
        enterprise.SetName("Runoff");
        steers = &LinkedHerd::AddMob(enterprise, "Steers", false, 20, 40, 400);
        steers->MobClass().Sex().SetSex(TSexType::sxSteer);
    }
    // Adds a sale of a fixed number of head: the sale is created for all animals and then switched
    // to svNumber. The returned sale can still be changed, as when a test adds actuals, but the
    // caller should then refresh the sets again.
    TSale& sell(double day, std::int32_t number, TSaleDest dest) {
        TSale& sale = LinkedHerd::Sell(*steers, day, TSaleSource::dpsAll, 0);
        sale.Sell().SetVerb(TSaleVerb::svNumber);
        sale.Sell().SetNumber(number);
        sale.SetSaleDest(dest);
        // The screens read the event sets, so the sets are rebuilt once the number and destination
        // are final.
        steers->Events().RefreshSets();
        return sale;
    }

    // Must stay the first member, since the constructor adds the enterprise to this herd's plan
    // while initialising the reference below.
    LinkedHerd herd{1};
    TEnterprise& enterprise;
    TDairy* steers = nullptr;
};

class TransactionsOnSteers : public ::testing::Test {
protected:
    TDairy& steers() { return *m_farm.steers; }
    TSale& sell(double day, std::int32_t number, TSaleDest dest) {
        return m_farm.sell(day, number, dest);
    }

    ScratchSettings settings;
    TransSteerFarm m_farm;
    LinkedHerd& herd = m_farm.herd;
};

// Store sales are weighed live and works sales as carcasses. With one kind the header can name the
// weight; with both, the header turns neutral, each weight carries a suffix and the footnote
// explains the suffixes.
TEST_F(TransactionsOnSteers, WeightKindsDecideTheHeaderSuffixesAllRowAndFootnote) {
    struct Case {
        bool works, store;
        const char* header;
        const char* footnote;
    };
    const Case cases[] = {
        {false, true, "Live Wt. kg", "SALES: Lists individual sale events."},
        {true, true, "Weight kg",
         "SALES: Lists individual sale events. (lw = Live Weight; cw = Carcass Weight)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        // Each case builds its own farm, so the sales of the first cannot appear in the second.
        TransSteerFarm farm;
        if (c.works) farm.sell(EncodeDate(2020, 9, 10), 10, TSaleDest::sdWorks);
        if (c.store) farm.sell(EncodeDate(2020, 9, 14), 20, TSaleDest::sdStore);
        TFrameSales screen;
        screen.SetSelObject(farm.steers);
        const TSaleData& data = screen.Data();
        EXPECT_EQ(transListHeader(screen, 5), c.header);
        const int store = transSummaryRow(data, TSaleType::stStore);
        ASSERT_GE(store, 0);
        EXPECT_EQ(transListText(screen, 3, store), "Total Store");
        const int all = transSummaryRow(data, TSaleType::stTotal);
        // The grand total appears when there are two types to add up. With store sales alone,
        // "Total Store" already says the same.
        EXPECT_EQ(all >= 0, c.works);
        for (int r = 0; r < data.Count(); ++r) {
            const std::string weight = transListText(screen, 5, r);
            // The grand total mixes live and carcass weights, so columns 5 and 6 stay blank and
            // just the money is summed.
            if (data.GetRow(r).GroupType == TSaleType::stTotal &&
                data.GetRow(r).RowType == TSaleType::stTotal) {
                EXPECT_EQ(transListText(screen, 3, r), "Total All Sales");
                EXPECT_EQ(weight, "");
                EXPECT_EQ(transListText(screen, 6, r), "");
                EXPECT_EQ(transListText(screen, 8, r),
                          transWhole(data.GetIncome(TSaleType::stTotal, TAgeType::atEwe)));
                continue;
            }
            ASSERT_FALSE(weight.empty()) << r;
            const bool isWorks = data.GetRow(r).RowType == TSaleType::stWorks;
            // The summary rows of a type take the suffix of that type too, because RowType is
            // stWorks both on a works sale and on "Total Works".
            const std::string suffix = !c.works ? "" : isWorks ? " cw" : " lw";
            EXPECT_EQ(weight.substr(weight.size() - suffix.size()), suffix) << r;
            // With an empty suffix the comparison above holds for any text, so the absence of a
            // suffix needs this check of its own.
            if (!c.works) {
                EXPECT_EQ(weight.find(" lw"), std::string::npos);
            }
        }
        RAdudIvaruvBand& note = transGroup(screen, 0).FootNote();
        // Two lines, one for the list and one for "By Month". A third for "To Date" comes only
        // when that group exists.
        ASSERT_EQ(note.RowCount(), 2);
        EXPECT_EQ(transText(note, 0, 0), c.footnote);
        EXPECT_EQ(transText(note, 0, 1),
                  "BY MONTH: Includes all sales, using model data where there are no actuals.");
        // Only the farm's and enterprise's list explain the suffixes, and only with both kinds.
        TFrameSales onEnterprise;
        onEnterprise.SetSelObject(&farm.enterprise);
        RAdudIvaruvBand& entNote = transGroup(onEnterprise, 0).FootNote();
        ASSERT_EQ(entNote.RowCount(), c.works ? 1 : 0);
        if (c.works) {
            EXPECT_EQ(transText(entNote, 0, 0), "(lw = Live Weight; cw = Carcass Weight)");
        }
    }
}

TEST_F(TransactionsOnSteers, ThePurchasesOfAMobHaveNoToDateNoFootnoteAndSixMonthColumns) {
    auto& bought =
        static_cast<TPurchase&>(*steers().Events().AddEventByType(TMobEventType::etPurchase));
    bought.SetEventDate(EncodeDate(2020, 8, 3));
    bought.SetNumber(5);
    bought.SetLiveWt(300);
    steers().Events().RefreshSets();
    // Monitoring is switched on deliberately: with it a sales screen gains "To Date", so its
    // absence here is due to the screen showing purchases.
    herd.farm().Cloud().SetIsMonitoring(true);
    TFramePurchases screen;
    screen.SetSelObject(&steers());
    EXPECT_EQ(screen.Title().PageName(), "Purchases");
    EXPECT_EQ(screen.Title().HelpPage(), "purchases");
    EXPECT_EQ(screen.Title().UID, 349u);
    EXPECT_EQ(screen.btnPlot().Caption(), "Purchases");
    EXPECT_EQ(transListHeader(screen, 3), "Source");
    EXPECT_EQ(screen.FairReport().GroupCount(), 2);
    EXPECT_FALSE(screen.btnToDate().Visible());
    EXPECT_EQ(transGroup(screen, 0).FootNote().RowCount(), 0);
    RAdudIvaruvGroup& byMonth = transGroup(screen, 1);
    EXPECT_EQ(byMonth.Caption, "By Month");
    EXPECT_EQ(byMonth.Data().ColCount(), 6);
    EXPECT_EQ(byMonth.ColHeader().RowCount(), 2);
    EXPECT_EQ(transText(byMonth.ColHeader(), 0, 0), "Month");
    EXPECT_EQ(transText(byMonth.ColHeader(), 2, 0), "Average Live");
    EXPECT_EQ(transText(byMonth.ColHeader(), 2, 1), "Weight kg");
    EXPECT_EQ(transText(byMonth.ColHeader(), 4, 1), "$ / head");
    EXPECT_EQ(transText(byMonth.ColHeader(), 5, 0), "$ Total");
    // Twelve months from June, in rows 0 to 11, and the total in row 12. August is therefore row
    // 2.
    ASSERT_EQ(byMonth.Data().RowCount(), 13);
    // August is the third display month; the total row reads the whole range.
    EXPECT_EQ(transText(byMonth.Data(), 0, 2), "Aug 20");
    EXPECT_EQ(transText(byMonth.Data(), 1, 2), "5");
    EXPECT_EQ(transText(byMonth.Data(), 2, 2), "300");
    EXPECT_EQ(transText(byMonth.Data(), 0, 12), "Total");
    EXPECT_EQ(transText(byMonth.Data(), 1, 12),
              transWhole(steers().Events().Display().GetPurchaseNumber(0)));
    // The cost per head follows the same rule as the whole numbers, blank at zero, but is shown
    // with two decimals.
    const float perHead = steers().Events().Display().PurchaseCostPerHead();
    EXPECT_EQ(transText(byMonth.Data(), 4, 12),
              perHead == 0 ? std::string() : FormatFloat(",0.00", perHead));
}

// Two sales fall in the same month and only one has actuals, so the two monthly groups must
// differ: 10 + 20 = 30 head by month, but 10 to date.
TEST_F(TransactionsOnSteers, ToDateComesWithMonitoringAndCountsOnlySalesWithActuals) {
    TSale& actual = sell(EncodeDate(2020, 9, 10), 10, TSaleDest::sdStore);
    actual.SetActualPriceTotal(9000);
    actual.SetActualPriceExists(true);
    sell(EncodeDate(2020, 9, 20), 20, TSaleDest::sdStore);
    TCalendar& cal = *herd.farm().FarmCal();
    cal.SetMonitoring(true);
    // With October as the current month, both September sales are in the past, and having actuals
    // is all that tells them apart.
    cal.SetCurrent1Code(202010);
    steers().Events().RefreshSets();
    {
        // Monitoring in the calendar alone does not bring the third group. It appears below, once
        // the farm's cloud information is monitoring as well.
        TFrameSales screen;
        screen.SetSelObject(&steers());
        EXPECT_EQ(screen.FairReport().GroupCount(), 2);
        EXPECT_FALSE(screen.btnToDate().Visible());
        EXPECT_TRUE(screen.btnTable().Visible());
    }
    herd.farm().Cloud().SetIsMonitoring(true);
    TFrameSales screen;
    screen.SetSelObject(&steers());
    ASSERT_EQ(screen.FairReport().GroupCount(), 3);
    EXPECT_TRUE(screen.btnToDate().Visible());
    EXPECT_EQ(transGroup(screen, 0).FootNote().RowCount(), 3);
    EXPECT_EQ(transText(transGroup(screen, 0).FootNote(), 0, 2),
              "TO DATE: Includes only historical sales for which actual data has been supplied.");
    RAdudIvaruvGroup& byMonth = transGroup(screen, 1);
    RAdudIvaruvGroup& toDate = transGroup(screen, 2);
    EXPECT_EQ(toDate.Caption, "To Date");
    for (RAdudIvaruvGroup* group : {&byMonth, &toDate}) {
        // One date column and five each for Works and Store: Works takes columns 1 to 5 and Store
        // 6 to 10.
        EXPECT_EQ(group->Data().ColCount(), 11);
        EXPECT_EQ(group->ColHeader().RowCount(), 3);
        EXPECT_EQ(transText(group->ColHeader(), 0, 0), "Date");
        EXPECT_EQ(transText(group->ColHeader(), 1, 0), "Works");
        EXPECT_EQ(transCell(group->ColHeader(), 1, 0)->ColSpan, 5);
        EXPECT_EQ(transText(group->ColHeader(), 6, 0), "Store");
        EXPECT_EQ(transText(group->ColHeader(), 9, 1), "Avg. $/head");
        EXPECT_EQ(transText(group->ColHeader(), 7, 1), "Avg. Live Wt");
        EXPECT_EQ(transText(group->ColHeader(), 7, 2), "Model");
        EXPECT_EQ(transText(group->ColHeader(), 8, 2), "Actual");
    }
    // September is the fourth display month.
    EXPECT_EQ(transText(byMonth.Data(), 0, 3), "Sep 20");
    EXPECT_EQ(transText(byMonth.Data(), 6, 3), "30");
    EXPECT_EQ(transText(toDate.Data(), 6, 3), "10");
    // The actual money divided by the head sold: 9000 / 10 = 900.00.
    EXPECT_EQ(transText(toDate.Data(), 10, 3), "900.00");
    EXPECT_EQ(transText(toDate.Data(), 1, 3), "");
    EXPECT_EQ(transText(toDate.Data(), 6, 12), "10");
    EXPECT_EQ(transText(toDate.Data(), 0, 12), "Total");
}

// One move of 30 head from unit 1 to unit 2 is read from both ends: it is a sale for unit 1 and a
// purchase for unit 2, and the opposite screens must not list it.
TEST_F(TransactionsOnSteers, AFarmUnitMoveIsAnInternalSaleOfItsSourceAndPurchaseOfItsDestination) {
    steers().MobPeriods().AllUnits().EnsureFilled();
    {
        // The guards are named objects, so they last until the closing brace and cover all the
        // edits of the move. An unnamed guard would end within its own statement.
        const SuppressGuard quiet(steers());
        const SuppressGuard quietEvents(steers().Events());
        auto* move =
            static_cast<TUnitMove2*>(steers().Events().AddEventByType(TMobEventType::etUnitMove2));
        move->SetEventDate(EncodeDate(2020, 9, 1));
        move->SetSourceIndex(1);
        move->SetDestIndex(2);
        move->SetNumber(30);
        move->SetLiveWt(410);
        steers().Events().RefreshSets();
    }
    struct Case {
        int unit;
        bool sales;
        bool listed;
    };
    const Case cases[] = {{1, true, true}, {1, false, false}, {2, false, true}, {2, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unit) + (c.sales ? " sales" : " purchases"));
        std::unique_ptr<TFrameTransactions> screen;
        if (c.sales)
            screen = std::make_unique<TFrameSales>();
        else
            screen = std::make_unique<TFramePurchases>();
        // The unit is chosen before the object, so the rows read below are those of that unit.
        screen->SetSelUnit(c.unit);
        screen->SetSelObject(&steers());
        const int internal = transSummaryRow(screen->Data(), TSaleType::stInternal);
        EXPECT_EQ(internal >= 0, c.listed);
        // A missing summary gives -1, which cannot be used as a row; for those cases the check
        // above is the whole test.
        if (internal < 0) continue;
        EXPECT_EQ(transListText(*screen, 3, internal), "Total Internal");
        EXPECT_EQ(transListText(*screen, 4, internal), "30");
        // The move is the sole event listed, so it is row 0 and its summary follows it.
        EXPECT_EQ(transListText(*screen, 3, 0), "Farmlet Move");
    }
}

TEST_F(TransactionsOnSteers, TheTransactionsScreenSwitchedToDeathsListsTheCutComments) {
    auto& death = static_cast<TDeath&>(*steers().Events().AddEventByType(TMobEventType::etDeath));
    death.SetEventDate(EncodeDate(2020, 8, 2));
    death.Sell().SetVerb(TSaleVerb::svNumber);
    death.Sell().SetNumber(2);
    death.SetComment("Struck by lightning in the storm");
    steers().Events().RefreshSets();
    {
        TFrameAllTransactions screen;
        screen.SetSelObject(&steers());
        EXPECT_EQ(screen.Title().PageName(), "Sales");
        EXPECT_EQ(screen.Title().UID, 205u);
        EXPECT_TRUE(screen.btnTransactionType().Visible());
        EXPECT_FALSE(screen.SubBarVisible());
        EXPECT_FALSE(screen.SeparateLambs());
        // Menu positions count from 0: Sales is item 0 and Deaths item 2.
        screen.mnuTransactionType().Click(2);
        EXPECT_EQ(screen.TransType(), TTransType::ttDeaths);
        EXPECT_EQ(screen.Title().PageName(), "Deaths");
        EXPECT_EQ(screen.btnTransactionType().Caption(), "Deaths");
        EXPECT_TRUE(screen.mnuTransactionType().Item(2).Checked);
        EXPECT_FALSE(screen.mnuTransactionType().Item(0).Checked);
        EXPECT_EQ(transListHeader(screen, 3), "Reason");
        // One death and its summary. There is a single type, so no grand total follows.
        ASSERT_EQ(screen.Data().Count(), 2);
        // The comment is cut to 20 characters. The cut falls just after the space that follows
        // "lightning", and that space is kept.
        EXPECT_EQ(transListText(screen, 3, 0), "Struck by lightning ");
        EXPECT_EQ(transListText(screen, 4, 0), "2");
        EXPECT_EQ(transListText(screen, 3, 1), "Total Deaths");
        EXPECT_EQ(screen.FairReport().SelGroup(), 0);
    }
    // A new transactions screen opens on the type last used.
    TFrameAllTransactions again;
    EXPECT_EQ(again.TransType(), TTransType::ttDeaths);
    // The type is kept outside the screens, for the life of the process. Resetting that state
    // brings back sales, and also stops this test from affecting later ones.
    ResetAllProcessState();
    TFrameAllTransactions reset;
    EXPECT_EQ(reset.TransType(), TTransType::ttSales);
}

// View 0 is the list, opened by btnPlot, and view 1 is "By Month", opened by btnTable. The first
// screen is destroyed before the next is made, so the view can only have survived outside it.
TEST_F(TransactionsOnSteers, TheSalesAndPurchasesScreensKeepTheirViewsWhileTheProgramRuns) {
    {
        TFrameSales screen;
        screen.SetSelObject(&steers());
        EXPECT_TRUE(screen.btnPlot().Down());
        // The handler is called directly with the button as its own sender, standing in for a
        // click.
        screen.btnTable().OnClick(screen.btnTable());
        EXPECT_EQ(screen.FairReport().SelGroup(), 1);
        EXPECT_TRUE(screen.btnTable().Down());
        EXPECT_FALSE(screen.btnPlot().Down());
    }
    {
        TFrameSales reopened;
        reopened.SetSelObject(&steers());
        EXPECT_EQ(reopened.View(), 1);
        EXPECT_EQ(reopened.FairReport().SelGroup(), 1);
        EXPECT_TRUE(reopened.btnTable().Down());
        // A transactions screen shows its list and leaves the view alone.
        TFrameAllTransactions transactions;
        transactions.SetSelObject(&steers());
        EXPECT_EQ(transactions.FairReport().SelGroup(), 0);
    }
    // The purchases screen still opens on its list, so the view chosen for sales is not shared
    // with it.
    TFramePurchases purchases;
    purchases.SetSelObject(&steers());
    EXPECT_EQ(purchases.FairReport().SelGroup(), 0);
    TFrameSales third;
    // No object has been selected yet, so the kept view is already taken up on construction. It is
    // still 1 after the transactions and purchases screens, so neither has overwritten it.
    EXPECT_EQ(third.View(), 1);
    ResetAllProcessState();
    TFrameSales fresh;
    EXPECT_EQ(fresh.View(), 0);
}

}  // namespace
}  // namespace verdane::test
