/*
 * Checks the list of expense plans: the built-in budgets against text tables, lookup, sorting,
 * merging, the move of old rates and old year lists into plans, and storage in several forms. A
 * farm owns the list, a plan in it holds seasons by year, and a season holds expense lines and a
 * model with rates. The table helpers turn a file into cells by region, and expectSeason compares
 * a season with them. Plans are told apart by name and a regional flag, and that flag decides much
 * of what filling, sorting and updating do. Display currency, file version and clock are shared
 * state, set here through scope objects.
 */
#include "finance/ExpensePlan.h"

#include "Common/FileVersion.h"
#include "ExpenseTestSupport.h"
#include "finance/ExpenseArray.h"
#include "finance/ExpenseField.h"
#include "finance/ExpenseModel.h"
#include "finance/ExpensePlanList.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/LocalPrices.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The order matters in three places: it is the column order of the regional tables, the order in
// which the regional plans follow the default plan, and their sort index.
const std::vector<std::string> RegionOrder = {
    "Northland",           "Waikato",    "Bay of Plenty", "Taranaki",
    "Hawkes Bay/Manawatu", "West Coast", "Canterbury",    "Southland"};

// The cells of a budget table file: rows of "| `Line` | unit | value | ..." with "—" for a line
// that is not set and "34 per cow" for a cell whose unit differs from its row's.
struct Cell {
    // The name of the expense line as the year's table spells it, without the backquotes of the
    // file. expectSeason looks lines up by it.
    std::string line;
    TExpDenom unit;
    // False for a dash. The unit then still holds the row's unit, but expectSeason ignores it and
    // expects a farm total of 0.
    bool set;
    float value;
};

// The first getline drops what stands before the leading bar. Cells of blanks alone are skipped,
// which also drops any after the last bar, so an unset value needs its dash: a blank cell would
// move the later columns to the left. "| `Wages` | per cow | 210 |" gives three trimmed cells.
std::vector<std::string> splitRow(const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream in(row);
    std::string cell;
    std::getline(in, cell, '|');
    while (std::getline(in, cell, '|')) {
        const std::size_t begin = cell.find_first_not_of(' ');
        if (begin == std::string::npos) continue;
        cells.push_back(cell.substr(begin, cell.find_last_not_of(' ') - begin + 1));
    }
    return cells;
}

// An unknown unit marks the test as failed but lets it run on, so one bad cell does not hide the
// rest of the table.
TExpDenom unitOf(const std::string& text) {
    if (text == "per cow") return TExpDenom::edPerCow;
    if (text == "per ha") return TExpDenom::edPerHa;
    ADD_FAILURE() << "unit " << text;
    return TExpDenom::edNone;
}

// The first blank parts the number from a unit of its own: "34 per cow" gives 34 and "per cow".
// Without a blank the find result is npos, so the row's unit applies and the substr below takes
// the whole text.
Cell cellOf(const std::string& line, const std::string& rowUnit, const std::string& text) {
    if (text == "—") return {line, unitOf(rowUnit), false, 0.0f};
    const std::size_t blank = text.find(' ');
    const TExpDenom unit =
        blank == std::string::npos ? unitOf(rowUnit) : unitOf(text.substr(blank + 1));
    return {line, unit, true, std::stof(text.substr(0, blank))};
}

// The two lines under the heading comment are read and overwritten, so a table file has to start
// with exactly these two; a further heading line would be taken for data.
std::vector<std::string> tableRows(const std::string& file) {
    const std::vector<std::uint8_t> bytes =
        ReadWholeFile(std::string(VERDANE_TEST_DATA) + "/finance/" + file);
    std::stringstream in(std::string(bytes.begin(), bytes.end()));
    std::vector<std::string> rows;
    std::string row;
    // The heading and its rule first.
    std::getline(in, row);
    std::getline(in, row);
    while (std::getline(in, row))
        if (!row.empty()) rows.push_back(row);
    return rows;
}

// Every cell of a regional season table, by region.
std::map<std::string, std::vector<Cell>> regionalCells(const std::string& file) {
    std::map<std::string, std::vector<Cell>> byRegion;
    for (const std::string& row : tableRows(file)) {
        const std::vector<std::string> cells = splitRow(row);
        EXPECT_EQ(cells.size(), 10u) << row;
        // Cuts the backquote from either end of the name, which would otherwise match no line of
        // the year's table.
        const std::string line = cells[0].substr(1, cells[0].size() - 2);
        // A row is a name, a unit and eight regions, so region r stands in column r + 2. The
        // second bound keeps a short row, which the check above reports without stopping, from
        // being read past its end.
        for (std::size_t r = 0; r < RegionOrder.size() && r + 2 < cells.size(); ++r)
            byRegion[RegionOrder[r]].push_back(cellOf(line, cells[1], cells[r + 2]));
    }
    return byRegion;
}

std::vector<Cell> defaultPlanCells() {
    std::vector<Cell> cells;
    for (const std::string& row : tableRows("default-expense-plan.txt")) {
        const std::vector<std::string> parts = splitRow(row);
        EXPECT_EQ(parts.size(), 6u) << row;
        // A row of this table holds two entries side by side, with name, unit and value for each,
        // hence steps of three.
        for (std::size_t at = 0; at + 2 < parts.size(); at += 3)
            cells.push_back(
                cellOf(parts[at].substr(1, parts[at].size() - 2), parts[at + 1], parts[at + 2]));
    }
    return cells;
}

// Checks a built-in season against its table: named lines hold the value and remember the
// unit; model-priced lines are on the model; every other line is a farm total of 0.
void expectSeason(TExpenseYear& year, const std::vector<Cell>& cells) {
    // The map points into the caller's vector, which has to stay unchanged while the map is in
    // use. If a name came twice, the later cell would win.
    std::map<std::string, const Cell*> byLine;
    for (const Cell& cell : cells) byLine[cell.line] = &cell;
    for (int i = 0; i < TExpenseYear::InternalCount; ++i) {
        // The internal lines start at row 5 of the year's table, so the name of line i is found at
        // i + 5.
        const std::string name(year.Table().Row(i + 5).Name);
        SCOPED_TRACE(name);
        TExpenseField& line = year.GetInternalField(i);
        const bool model = line.ModelState() != TExpModel::emNone;
        const auto found = byLine.find(name);
        const bool set = found != byLine.end() && found->second->set;
        const TExpDenom unit = set ? found->second->unit : TExpDenom::edTotal;
        EXPECT_EQ(line.Value(), set ? found->second->value : 0.0f);
        // A model-priced line keeps its table value and remembers the table unit, so a user who
        // leaves the model finds the budget figure again. Both are therefore checked, the unit
        // through LastDenom.
        if (model) {
            EXPECT_EQ(line.Denom(), TExpDenom::edModel);
            EXPECT_EQ(line.LastDenom(), unit);
        } else {
            EXPECT_EQ(line.Denom(), unit);
        }
    }
}

// The nine plans are the default one, with the 2013 season alone, and eight regional ones with
// 2012 and 2013. The cell counts are checked as well, because a table row lost in parsing would
// otherwise pass as a line that is not set only if its value were 0.
TEST(ExpensePlanList, EveryCellOfTheBuiltInBudgets) {
    const DisplayCurrencyGuard nzd(TCurrency::cNZD);
    TFarm farm(nullptr);
    TExpensePlanList& plans = farm.ExpensePlans();
    plans.AddDefaultPlans();
    ASSERT_EQ(plans.Count(), 9);
    EXPECT_EQ(plans.GetPlan(0)->Name(), "Default");
    EXPECT_FALSE(plans.GetPlan(0)->SystemDNZ());
    ASSERT_EQ(plans.GetPlan(0)->Years().Count(), 1);
    TExpenseYear& defaultSeason = *plans.GetPlan(0)->Years().GetYear(0);
    EXPECT_EQ(defaultSeason.Year(), 2013);
    const std::vector<Cell> defaults = defaultPlanCells();
    EXPECT_EQ(defaults.size(), 20u);
    expectSeason(defaultSeason, defaults);
    EXPECT_EQ(defaultSeason.Nitrogen().Value(), 10.87f);
    EXPECT_EQ(defaultSeason.Nitrogen().LastDenom(), TExpDenom::edPerHa);

    const auto season2012 = regionalCells("regional-budgets-2012.txt");
    const auto season2013 = regionalCells("regional-budgets-2013.txt");
    for (std::size_t r = 0; r < RegionOrder.size(); ++r) {
        SCOPED_TRACE(RegionOrder[r]);
        // The default plan holds index 0, so region r is plan r + 1.
        TExpensePlan& plan = *plans.GetPlan(static_cast<int>(r) + 1);
        EXPECT_EQ(plan.Name(), RegionOrder[r]);
        EXPECT_TRUE(plan.SystemDNZ());
        EXPECT_FALSE(plan.System());
        EXPECT_EQ(plan.SortIndex(), static_cast<int>(r));
        ASSERT_EQ(plan.Years().Count(), 2);
        EXPECT_EQ(plan.Years().GetYear(0)->Year(), 2012);
        EXPECT_EQ(plan.Years().GetYear(1)->Year(), 2013);
        {
            SCOPED_TRACE("2012");
            EXPECT_EQ(season2012.at(RegionOrder[r]).size(), 23u);
            expectSeason(*plan.Years().GetYear(0), season2012.at(RegionOrder[r]));
        }
        {
            SCOPED_TRACE("2013");
            EXPECT_EQ(season2013.at(RegionOrder[r]).size(), 27u);
            expectSeason(*plan.Years().GetYear(1), season2013.at(RegionOrder[r]));
        }
        for (TExpenseYear* season : {plan.Years().GetYear(0), plan.Years().GetYear(1)}) {
            EXPECT_EQ(season->Model().ShedCost().StoredValue(), 22.0f);
            EXPECT_EQ(season->Model().InterestRate(), 8.8f);
        }
    }
    // The changes of units in 2013.
    TExpenseYear& canterbury2013 = *plans.GetPlan(7)->Years().GetYear(1);
    // The row's unit does not apply here: the cell carries its own, as in "34 per cow", and the
    // plan has to follow it.
    EXPECT_EQ(canterbury2013.RunOff().Denom(), TExpDenom::edPerCow);
    EXPECT_EQ(canterbury2013.RunOff().Value(), 34.0f);
    EXPECT_EQ(plans.GetPlan(1)->Years().GetYear(1)->Freight().Denom(), TExpDenom::edPerHa);
    EXPECT_EQ(plans.GetPlan(1)->Years().GetYear(1)->Freight().Value(), 34.0f);
    EXPECT_EQ(plans.GetPlan(1)->Years().GetYear(0)->Freight().Denom(), TExpDenom::edPerCow);
}

// At 0.5 USD to the NZD, the regional wages stored as 210 NZD show as 105, and the shed cost of 22
// shows as 11. The default plan is filled in the display currency, so its 210 is stored as USD and
// shows unconverted.
TEST(ExpensePlanList, RegionalAmountsAreNZDAndTheDefaultPlanTakesTheDisplayCurrency) {
    const DisplayCurrencyGuard usd(TCurrency::cUSD);
    TFarm farm(nullptr);
    farm.Exchange().SetRate(TCurrency::cNZD, 0.5f);
    farm.ExpensePlans().AddDefaultPlans();
    EXPECT_EQ(DisplayCurrency(), TCurrency::cUSD);
    TExpenseYear& waikato2012 = *farm.ExpensePlans().GetPlan(2)->Years().GetYear(0);
    EXPECT_EQ(waikato2012.Wages().Cash().StoredCurrency(), TCurrency::cNZD);
    EXPECT_EQ(waikato2012.Wages().Cash().StoredValue(), 210.0f);
    EXPECT_EQ(waikato2012.Wages().Value(), 105.0f);
    // A new season's model rates are NZD whatever is displayed, and shown converted.
    EXPECT_EQ(waikato2012.Model().ShedCost().StoredCurrency(), TCurrency::cNZD);
    EXPECT_EQ(waikato2012.Model().ShedCost().Value(), 11.0f);
    EXPECT_EQ(waikato2012.Model().Regrass().Value(), 300.0f);
    EXPECT_EQ(waikato2012.Model().Nitrogen().StoredValue(), 2.14f);
    TExpenseYear& defaultSeason = *farm.ExpensePlans().GetPlan(0)->Years().GetYear(0);
    EXPECT_EQ(defaultSeason.Wages().Cash().StoredCurrency(), TCurrency::cUSD);
    EXPECT_EQ(defaultSeason.Wages().Value(), 210.0f);
}

// A list whose owner fails on every change.
class FailingOwner : public TUndoObject {
public:
    FailingOwner() : TUndoObject(nullptr) {}
    void Change() override { throw std::runtime_error("change failed"); }
};

// The regional fill works in NZD while USD is displayed. The failing owner breaks it off by an
// exception, and the display currency has to return on that path too.
TEST(ExpensePlanList, TheDisplayCurrencyComesBackWhenTheRegionalFillFails) {
    const DisplayCurrencyGuard usd(TCurrency::cUSD);
    FailingOwner owner;
    TExpensePlanList plans(&owner);
    EXPECT_THROW(plans.AddDairyNZPlans(), std::runtime_error);
    EXPECT_EQ(DisplayCurrency(), TCurrency::cUSD);
}

// A season that is already there keeps its figures, here wages of 999. The missing 2012 is added
// behind the existing 2013, so seasons stand in the order they were added and not by year. A
// second call finds nothing missing and changes nothing.
TEST(ExpensePlanList, AddDefaultPlansAddsOnlyWhatIsMissing) {
    const DisplayCurrencyGuard nzd(TCurrency::cNZD);
    TFarm farm(nullptr);
    TExpensePlanList& plans = farm.ExpensePlans();
    TExpensePlan* canterbury = plans.FindOrCreateByName("Canterbury", true);
    TExpenseYear* cloud = canterbury->Years().FindOrCreateByYear(2013);
    cloud->Wages().SetPerCow(0, 999.0f);
    plans.AddDefaultPlans();
    EXPECT_EQ(plans.Count(), 9);
    ASSERT_EQ(canterbury->Years().Count(), 2);
    EXPECT_EQ(canterbury->Years().GetYear(0), cloud);
    EXPECT_EQ(cloud->Wages().Value(), 999.0f);
    EXPECT_EQ(cloud->Wages().Denom(), TExpDenom::edPerCow);
    EXPECT_EQ(canterbury->Years().GetYear(1)->Year(), 2012);
    EXPECT_EQ(canterbury->Years().GetYear(1)->Wages().Value(), 283.0f);
    plans.AddDefaultPlans();
    EXPECT_EQ(plans.Count(), 9);
    for (int i = 0; i < plans.Count(); ++i)
        EXPECT_EQ(plans.GetPlan(i)->Years().Count(), plans.GetPlan(i)->Name() == "Default" ? 1 : 2)
            << plans.GetPlan(i)->Name();
}

// The flag is part of the key, so a user plan and a regional plan may share a name, and letter
// case counts: "waikato" makes a third plan.
TEST(ExpensePlanList, FindOrCreateByNameMatchesNameAndFlagExactly) {
    TFarm farm(nullptr);
    TExpensePlanList& plans = farm.ExpensePlans();
    TExpensePlan* user = plans.FindOrCreateByName("Waikato", false);
    TExpensePlan* regional = plans.FindOrCreateByName("Waikato", true);
    EXPECT_NE(user, regional);
    EXPECT_EQ(plans.Count(), 2);
    EXPECT_EQ(plans.FindOrCreateByName("Waikato", true), regional);
    EXPECT_EQ(plans.FindOrCreateByName("Waikato", false), user);
    EXPECT_NE(plans.FindOrCreateByName("waikato", false), user);
    EXPECT_EQ(plans.Count(), 3);
    EXPECT_TRUE(plans.GetAnyDairyNZ(true));
    EXPECT_TRUE(plans.GetAnyDairyNZ(false));
    TExpensePlanList empty(nullptr);
    EXPECT_FALSE(empty.GetAnyDairyNZ(true));
    EXPECT_FALSE(empty.GetAnyDairyNZ(false));
}

// Reading the default writes nothing: an empty list has none until the built-in plans are made.
TEST(ExpensePlanList, DefaultSkipsRegionalPlansAndAnEmptyListHasNone) {
    const DisplayCurrencyGuard nzd(TCurrency::cNZD);
    TFarm farm(nullptr);
    TExpensePlanList& plans = farm.ExpensePlans();
    TExpensePlan* northland = plans.FindOrCreateByName("Northland", true);
    // A regional plan is returned while the list has nothing else; once a user plan exists it
    // wins, although it stands later in the list.
    EXPECT_EQ(plans.Default(), northland);
    TExpensePlan* mine = plans.FindOrCreateByName("Mine", false);
    EXPECT_EQ(plans.Default(), mine);
    TFarm other(nullptr);
    EXPECT_EQ(other.ExpensePlans().Default(), nullptr);
    EXPECT_EQ(other.ExpensePlans().Count(), 0);
    other.ExpensePlans().EnsureDefaultPlans();
    EXPECT_EQ(other.ExpensePlans().Count(), 9);
    EXPECT_EQ(other.ExpensePlans().Default()->Name(), "Default");
    // The list is no longer empty, so the second call must not add the nine plans again.
    other.ExpensePlans().EnsureDefaultPlans();
    EXPECT_EQ(other.ExpensePlans().Count(), 9);
    // This builds the list the other way round, with the default plan last at index 8. It is still
    // found, since the flag decides and not the position.
    other.ExpensePlans().Clear();
    other.ExpensePlans().AddDairyNZPlans();
    other.ExpensePlans().AddDefaultPlan();
    EXPECT_EQ(other.ExpensePlans().Default()->Name(), "Default");
    EXPECT_EQ(other.ExpensePlans().GetPlan(8)->Name(), "Default");
}

// The eight regions take places 0 to 7 in their own order. The other plans follow by upper-cased
// name, so "beta" comes between "Alpha" and "Default" although lower-case letters have higher
// codes than capitals.
TEST(ExpensePlanList, SortedOrderIsRegionsThenUpperCasedNamesStably) {
    const DisplayCurrencyGuard nzd(TCurrency::cNZD);
    TFarm farm(nullptr);
    TExpensePlanList& plans = farm.ExpensePlans();
    plans.FindOrCreateByName("beta", false);
    plans.AddDefaultPlans();
    TExpensePlan* alpha = plans.FindOrCreateByName("Alpha", false);
    std::vector<std::string> sorted;
    for (int i = 0; i < plans.Count(); ++i) sorted.push_back(plans.GetSortedPlan(i)->Name());
    std::vector<std::string> expected = RegionOrder;
    for (const char* name : {"Alpha", "beta", "Default"}) expected.push_back(name);
    EXPECT_EQ(sorted, expected);
    // Equal keys keep their list order; a rename changes the list and so the cache.
    TExpensePlan* second = plans.FindOrCreateByName("ALPHA", false);
    EXPECT_EQ(plans.GetSortedPlan(8), alpha);
    EXPECT_EQ(plans.GetSortedPlan(9), second);
    // Now "ALPHA" is at 8, "beta" at 9, "Default" at 10 and the renamed plan at 11. An order kept
    // from before the rename would still show it at 8.
    alpha->SetName("zeta");
    EXPECT_EQ(plans.GetSortedPlan(0)->Name(), "Northland");
    EXPECT_EQ(plans.GetSortedPlan(11), alpha);
    EXPECT_THROW(plans.GetSortedPlan(12), Error);
}

// Being in use, the system flag and the regional flag each block deletion by themselves, so they
// are raised and cleared one at a time. A plan that is not regional has sort index 99, behind the
// regions.
TEST(ExpensePlan, FlagsDecideDeletionAndUseTouchesTheMoney) {
    ExpenseFarm fixture;
    TExpensePlan& budget = fixture.budget();
    EXPECT_EQ(budget.SortIndex(), 99);
    EXPECT_FALSE(budget.IsInUse());
    EXPECT_TRUE(budget.CanDelete());
    budget.SetSystem(true);
    EXPECT_FALSE(budget.CanDelete());
    budget.SetSystem(false);
    budget.SetSystemDNZ(true);
    EXPECT_FALSE(budget.CanDelete());
    budget.SetSystemDNZ(false);
    fixture.setAnnualModelCost(TPlan::AnnualCost::Grazing, 5.0f);
    budget.SetName("Renamed");
    // A change to a budget that the farm's plan does not use must leave the computed costs alone,
    // so they are not worked out again for nothing.
    EXPECT_TRUE(fixture.plan().ModelCost(TPlan::AnnualCost::Grazing).Intact());
    fixture.plan().SetExpensePlan(&budget);
    EXPECT_TRUE(budget.IsInUse());
    EXPECT_FALSE(budget.CanDelete());
    // The cost is set anew so that the check below starts from an intact figure; the rename alone
    // then has to drop it.
    fixture.setAnnualModelCost(TPlan::AnnualCost::Grazing, 5.0f);
    budget.SetName("In use");
    EXPECT_FALSE(fixture.plan().ModelCost(TPlan::AnnualCost::Grazing).Intact());
}

// Regional seasons are replaced by the source's: wages of 1 for 2013 become 2013, and 2011 is
// added. A user plan keeps what it has, so 2014 stays at 14 and only 2015 is new, which makes
// three seasons with 2012. A regional plan the list lacks is added at the end, as Southland is at
// index 3.
TEST(ExpensePlanList, UpdateFromMergesRegionalSeasonsAndOnlyAddsToUserPlans) {
    ExpenseFarm fixture;  // run from June 2012; user plans "In Use" and "Budget" with 2012
    TExpensePlanList& plans = fixture.farm().ExpensePlans();
    fixture.budget().Years().FindOrCreateByYear(2014)->Wages().SetTotal(0, 14.0f);
    TExpensePlan* waikato = plans.FindOrCreateByName("Waikato", true);
    waikato->Years().FindOrCreateByYear(2013)->Wages().SetTotal(0, 1.0f);
    TExpensePlanList source(nullptr);
    TExpensePlan* cloudWaikato = source.FindOrCreateByName("Waikato", true);
    for (const std::int32_t year : {2011, 2013})
        cloudWaikato->Years().FindOrCreateByYear(year)->Wages().SetTotal(0,
                                                                         static_cast<float>(year));
    TExpensePlan* cloudBudget = source.FindOrCreateByName("Budget", false);
    for (const std::int32_t year : {2014, 2015})
        cloudBudget->Years().FindOrCreateByYear(year)->Wages().SetTotal(0,
                                                                        static_cast<float>(year));
    source.FindOrCreateByName("Southland", true)->Years().FindOrCreateByYear(2012);
    plans.UpdateFrom(source);
    EXPECT_EQ(plans.Count(), 4);
    EXPECT_EQ(waikato->Years().Count(), 2);
    EXPECT_EQ(waikato->Years().FindByYear(2011)->Wages().Value(), 2011.0f);
    EXPECT_EQ(waikato->Years().FindByYear(2013)->Wages().Value(), 2013.0f);
    EXPECT_EQ(fixture.budget().Years().FindByYear(2014)->Wages().Value(), 14.0f);
    EXPECT_EQ(fixture.budget().Years().FindByYear(2015)->Wages().Value(), 2015.0f);
    EXPECT_EQ(fixture.budget().Years().Count(), 3);
    EXPECT_TRUE(plans.GetPlan(3)->SystemDNZ());
    EXPECT_EQ(plans.GetPlan(3)->Name(), "Southland");
    // A reference farm takes no regional season, yet its user plans still gain missing ones.
    fixture.farm().SetReference(true);
    cloudWaikato->Years().FindOrCreateByYear(2016);
    cloudBudget->Years().FindOrCreateByYear(2016);
    plans.UpdateFrom(source);
    EXPECT_FALSE(waikato->Years().GetYearExists(2016));
    EXPECT_TRUE(fixture.budget().Years().GetYearExists(2016));
}

// The single set of rates once held by the farm's prices goes into all seasons of the plans a user
// may edit. System and regional plans are passed over and keep the built-in 22 and 8.8.
TEST(ExpensePlanList, UpdateModelPricesCopiesTheRetiredRatesIntoUserPlans) {
    ExpenseFarm fixture;
    TFarm& farm = fixture.farm();
    TExpensePlanList& plans = farm.ExpensePlans();
    plans.AddDefaultPlans();
    TExpensePlan* system = plans.FindOrCreateByName("Locked", false);
    system->SetSystem(true);
    system->Years().AddBlankYear();
    // A second season shows that the copy covers the whole plan and not just its first year.
    fixture.budget().Years().FindOrCreateByYear(2013);
    TLocalPrices& prices = farm.Prices();
    // Health prices are keyed by stock class from 37 and the model's rates by index from 0. The
    // values 10 to 17 all differ, so a shift by one would show.
    for (int k = 0; k < 8; ++k) prices.SetAnHealthNotUsed(37 + k, 10.0f + static_cast<float>(k));
    prices.SetShedCostNotUsed(31.0f);
    prices.SetNPriceNotUsed(1.5f);
    prices.SetRegrassCostNotUsed(450.0f);
    prices.SetInterestRateNotUsed(7.25f);
    plans.UpdateModelPrices();
    for (TExpensePlan* plan : {&fixture.budget(), plans.FindOrCreateByName("Default", false)}) {
        SCOPED_TRACE(plan->Name());
        for (int y = 0; y < plan->Years().Count(); ++y) {
            TExpenseModel& model = plan->Years().GetYear(y)->Model();
            for (int k = 0; k < 8; ++k)
                EXPECT_EQ(model.Health().GetByIndex(k), prices.GetAnHealthNotUsed(37 + k)) << k;
            EXPECT_EQ(model.ShedCost().Value(), 31.0f);
            EXPECT_EQ(model.Nitrogen().Value(), 1.5f);
            EXPECT_EQ(model.Regrass().Value(), 450.0f);
            EXPECT_EQ(model.InterestRate(), 7.25f);
        }
    }
    for (TExpensePlan* plan : {system, plans.FindOrCreateByName("Taranaki", true)}) {
        SCOPED_TRACE(plan->Name());
        EXPECT_EQ(plan->Years().GetYear(0)->Model().ShedCost().Value(), 22.0f);
        EXPECT_EQ(plan->Years().GetYear(0)->Model().InterestRate(), 8.8f);
    }
}

// The single list of expense years of files from 6337 to 6601, one year of `name` each.
std::vector<std::uint8_t> oldYearList(std::int16_t version, const std::vector<std::string>& names,
                                      const std::vector<bool>& regional) {
    MemoryStream s;
    s.WriteInt32(static_cast<std::int32_t>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) {
        s.WriteInt32(static_cast<std::int32_t>(names[i].size()));
        s.Write(names[i]);
        s.WriteUInt8(regional[i] ? 1 : 0);
        // A year has 36 lines, and 37 at version 6343 alone. A reader that missed the extra line
        // would take its bytes for the next year's name.
        const int lines = 29 + 7 + (version == 6343 ? 1 : 0);
        for (int l = 0; l < lines; ++l) {
            s.WriteUInt8(
                static_cast<std::uint8_t>(l == 0 ? TExpDenom::edPerCow : TExpDenom::edTotal));
            // With these version checks a line takes 5 bytes at 6337, 6 at 6343 and 19 at 6601.
            if (version > 6339) s.WriteUInt8(static_cast<std::uint8_t>(TExpDenom::edTotal));
            if (version >= 6386) s.WriteUInt8(static_cast<std::uint8_t>(TCurrency::cNZD));
            s.WriteSingle(l == 0 ? 100.0f + static_cast<float>(i) : 0.0f);
            if (version > 6390) s.Write(std::string(12, '\0'));
        }
    }
    return s.Bytes();
}

// A regional name gives both region and season: "Cant 12/13" becomes Canterbury 2012 and
// "_DNZF_WaiBOP 13/14" becomes Waikato 2013. "My farm" names no season and gets 2012, the year the
// run starts. The clock is set to a much later year, so a season taken from today's date would
// show.
TEST(ExpensePlanList, OldYearListsBecomeOnePlanPerYear) {
    const ClockOverride clock(EncodeDate(2026, 9, 1));
    for (const std::int16_t version : {6337, 6343, 6601}) {
        SCOPED_TRACE(version);
        ExpenseFarm fixture;  // the run starts in June 2012
        TExpensePlanList& plans = fixture.farm().ExpensePlans();
        const std::vector<std::uint8_t> bytes = oldYearList(
            version, {"Cant 12/13", "My farm", "_DNZF_WaiBOP 13/14"}, {true, false, true});
        {
            ReadingFileScope scope;
            scope.SetVersion(version);
            MemoryStream in(bytes);
            plans.ReadStream(in);
            EXPECT_EQ(in.Remaining(), 0u);
        }
        // The three converted plans, then the built-in ones that were missing.
        ASSERT_EQ(plans.Count(), 3 + 1 + 6);
        const struct {
            const char* name;
            bool regional;
            std::int32_t season;
        } rows[] = {{"Canterbury", true, 2012}, {"My farm", false, 2012}, {"Waikato", true, 2013}};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(rows[i].name);
            TExpensePlan& plan = *plans.GetPlan(i);
            EXPECT_EQ(plan.Name(), rows[i].name);
            EXPECT_EQ(plan.SystemDNZ(), rows[i].regional);
            // A regional plan gains the built-in season it lacked, behind the converted one: 2013
            // for Canterbury and 2012 for Waikato. The user plan keeps its one season.
            const int seasons = rows[i].regional ? 2 : 1;
            ASSERT_EQ(plan.Years().Count(), seasons);
            TExpenseYear& season = *plan.Years().GetYear(0);
            EXPECT_EQ(season.Year(), rows[i].season);
            EXPECT_EQ(season.Wages().Value(), 100.0f + static_cast<float>(i));
            EXPECT_EQ(season.Wages().Denom(), TExpDenom::edPerCow);
            EXPECT_EQ(season.StoredName(), i == 1   ? "My farm"
                                           : i == 0 ? "Cant 12/13"
                                                    : "_DNZF_WaiBOP 13/14");
            // The old list holds no model rates, so a converted season has to get the defaults and
            // not zeros.
            EXPECT_EQ(season.Model().InterestRate(), 8.8f);
        }
        EXPECT_EQ(plans.GetPlan(3)->Name(), "Default");
        EXPECT_EQ(plans.GetPlan(0)->Years().GetYear(1)->Year(), 2013);
        EXPECT_EQ(plans.GetPlan(2)->Years().GetYear(1)->Year(), 2012);
        EXPECT_EQ(plans.GetSortedPlan(0)->Name(), "Northland");
        // Cuts at every fifth length, from the empty stream on, fall inside counts, names and
        // lines alike. The version scope is opened again for each because the layout depends on
        // it.
        for (std::size_t length = 0; length < bytes.size(); length += 5) {
            ReadingFileScope scope;
            scope.SetVersion(version);
            MemoryStream cut(std::vector<std::uint8_t>(
                bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)));
            TExpensePlanList list(nullptr);
            EXPECT_THROW(list.ReadStream(cut), FileError);
        }
    }
}

// Each form is read into the list of a farm of its own, so nothing carries over from another form.
// Writing again and comparing the whole output catches a lost field without naming it. The guard
// keeps one display currency for all the reading and writing.
TEST(ExpensePlanList, RoundTripsThroughEveryFormAndEveryCutGivesTheFileError) {
    const DisplayCurrencyGuard nzd(TCurrency::cNZD);
    TFarm farm(nullptr);
    TExpensePlanList& source = farm.ExpensePlans();
    source.AddDefaultPlans();
    // This plan is regional and now also a system plan, so the two flags must be stored apart; the
    // tagged form is checked for it below.
    source.GetPlan(3)->SetSystem(true);
    MemoryStream tagged;
    source.WriteStream2(tagged);
    MemoryStream legacy;
    source.WriteStream(legacy);
    const std::string json = source.ToJSON();
    const std::string xml = source.ToXML("ExpensePlans");
    EXPECT_NE(json.find("\"systemDNZ\""), std::string::npos);
    TFarm other(nullptr);
    TExpensePlanList& fromTagged = other.ExpensePlans();
    MemoryStream taggedIn(tagged.Bytes());
    fromTagged.ReadStream2(taggedIn);
    MemoryStream again;
    fromTagged.WriteStream2(again);
    EXPECT_EQ(again.Bytes(), tagged.Bytes());
    EXPECT_EQ(fromTagged.ToXML("ExpensePlans"), xml);
    EXPECT_TRUE(fromTagged.GetPlan(3)->System());
    TFarm third(nullptr);
    TExpensePlanList& fromLegacy = third.ExpensePlans();
    MemoryStream legacyIn(legacy.Bytes());
    fromLegacy.ReadStream(legacyIn);
    EXPECT_EQ(fromLegacy.Count(), 9);
    MemoryStream legacyAgain;
    fromLegacy.WriteStream(legacyAgain);
    EXPECT_EQ(legacyAgain.Bytes(), legacy.Bytes());
    TFarm fourth(nullptr);
    TExpensePlanList& fromJSON = fourth.ExpensePlans();
    MemoryStream jsonIn(json);
    fromJSON.ReadJSON(jsonIn);
    EXPECT_EQ(fromJSON.ToJSON(), json);
    // The run-off line has a unit that differs from its table row, so it shows that the unit is
    // read for the line itself.
    EXPECT_EQ(fromJSON.GetPlan(7)->Years().GetYear(1)->RunOff().Denom(), TExpDenom::edPerCow);
    // Steps of 13 sample the large stream at shifting offsets within its fields. A cut at any of
    // them has to end in FileError, not in a shorter list.
    for (std::size_t length = 0; length < tagged.Size(); length += 13) {
        MemoryStream cut(std::vector<std::uint8_t>(
            tagged.Bytes().begin(), tagged.Bytes().begin() + static_cast<std::ptrdiff_t>(length)));
        TExpensePlanList list(nullptr);
        EXPECT_THROW(list.ReadStream2(cut), FileError) << length;
    }
    for (std::size_t length = 0; length < legacy.Size(); length += 13) {
        MemoryStream cut(std::vector<std::uint8_t>(
            legacy.Bytes().begin(), legacy.Bytes().begin() + static_cast<std::ptrdiff_t>(length)));
        TExpensePlanList list(nullptr);
        EXPECT_THROW(list.ReadStream(cut), FileError) << length;
    }
}

}  // namespace
}  // namespace verdane::test

namespace verdane::test {
namespace {

// A new farm has no plans until the libraries are loaded. Loading also ties the farm's plan to the
// first of them, the default one, which therefore counts as in use.
TEST(ExpensePlanList, ANewFarmsDefaultLibrariesHoldTheBuiltInPlans) {
    const DisplayCurrencyGuard nzd(TCurrency::cNZD);
    TFarm farm(nullptr);
    EXPECT_EQ(farm.ExpensePlans().Count(), 0);
    farm.LoadDefaultLibraries();
    EXPECT_EQ(farm.ExpensePlans().Count(), 9);
    EXPECT_EQ(farm.Plan()->ExpensePlan(), farm.ExpensePlans().GetPlan(0));
    EXPECT_TRUE(farm.ExpensePlans().GetPlan(0)->IsInUse());
}

}  // namespace
}  // namespace verdane::test
