// The benchmark sheet: its field table, its guards and its fill from a plan, over hand-made herd
// records and over the real herd run; and the program's "Diagnostic Reports" setting.
#include "indicators/ThwData.h"

#include "../dairy/SupplementTestSupport.h"
#include "../finance/StatementFarm.h"
#include "../herd/MobPeriodTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "Common/ProgramSwitches.h"
#include "Common/SecretStore.h"
#include "Common/UndoClock.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePersist.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/ForestryBlock.h"
#include "finance/ExpFinancialData.h"
#include "finance/ExpenseField.h"
#include "finance/ExpensePlan.h"
#include "finance/ExpenseYear.h"
#include "finance/ExpenseYearList.h"
#include "finance/FinancialParameter.h"
#include "finance/PlanFinancialData.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "herd/CalvingOut.h"
#include "herd/DairyMating.h"
#include "herd/MatingRecord.h"
#include "herd/MatingSpread.h"
#include "herd/MobSubPeriod.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "land/NitrogenList.h"
#include "model/DietField.h"
#include "model/FeedMeasure.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureSettings.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The farm as its JSON file holds it (which leaves out whether it is saved).
std::string jsonBody(TFarm& farm) {
    std::string text;
    // The two farm texts are later compared as strings, so a change in anything WriteJSON puts out
    // shows up. The saved flag is not in the text and has to be checked on its own.
    farm.WriteJSON(text, "", 0, "", "");
    return text;
}
namespace thw_data {

// The field table of the benchmark programme, typed out apart from the one in the code.
struct FieldRow {
    // The key of a row: SetIndex takes this number, and the name, units and decimals must all
    // follow from it.
    std::int32_t number;
    const char* name;
    const char* units;
    int decimals;
};

// Rows stand in rising number order with gaps, for example 722 to 724 and 746 to 748. Empty units
// mean the field shows none, as for a head count or a plain ratio.
const FieldRow kFields[] = {
    {3, "Area", "ha", 1},
    {4, "Cows (peak)", "", 0},
    {5, "MS", "kg", 0},
    {301, "Total farm area", "ha", 1},
    {302, "Effective farm area", "ha", 1},
    {310, "Nitrogen applied", "kg/ha", 1},
    {406, "Cows calving in spring", "%", 1},
    {407, "3 week submission rate", "%", 1},
    {408, "6 week in-calf rate", "%", 1},
    {409, "Calving rate - week 3", "%", 1},
    {410, "Calving rate - week 6", "%", 1},
    {411, "Calving rate - week 9", "%", 1},
    {412, "Empty rate", "%", 1},
    {413, "Length of AB mating", "weeks", 1},
    {414, "Length of total mating", "weeks", 1},
    {415, "Planned start of calving", "day of year", 0},
    {416, "Planned start of mating", "day of year", 0},
    {524, "10 day peak milk solids", "kg MS/cow/day", 2},
    {525, "Average per cow milk solids", "kg MS/cow/day", 2},
    {526, "Average BCS at calving", "BCS", 1},
    {527, "Average days in milk per cow", "days", 0},
    {528, "kg live weight/tonne DM", "kg/t DM", 1},
    {529, "Milk solids / cow", "kg/cow", 0},
    {530, "Milk solids / ha", "kg/ha", 0},
    {531, "Milk solids / ha to 31 Dec", "kg/ha", 0},
    {532, "kg milk solids / kg live weight", "%", 1},
    {533, "kg DM eaten / kg milk solids", "", 1},
    {534, "Live weight / ha (peak)", "kg/ha", 0},
    {535, "Live weight / ha (wintered)", "kg/ha", 0},
    {536, "Milking frequency (OAD as % of season)", "%", 1},
    {537, "Production drop peak - 31 Dec", "%", 1},
    {601, "Total imported supplement", "kg DM", 0},
    {602, "Total supplement harvested", "kg DM", 0},
    {603, "Area cropped % of effective area", "%", 1},
    {604, "Average pasture cover", "kg DM/ha", 0},
    {605, "Pasture eaten", "t DM/ha", 1},
    {606, "Average ME of imported supplement", "MJ/kg DM", 1},
    {607, "Average utilisation of imported supplement", "%", 1},
    {608, "Bought in feed/feed eaten", "%", 1},
    {609, "Imported supplements and grazing eaten", "t DM/ha", 1},
    {610, "Imported supplements eaten", "t DM/ha", 1},
    {611, "Percent of farm harvested for hay/silage", "%", 1},
    {612, "Supplements eaten", "MJ ME/ha", 1},
    {613, "Total supplements/feed eaten", "%", 1},
    {717, "Average price of purchased/harvested supplement", "$/kg DM", 1},
    {718, "Interest & rent/total revenue", "%", 1},
    {719, "Operating profit margin", "%", 1},
    {720, "Farm wages (incl. unpaid management)/MS", "$/kg", 2},
    {721, "Farm wages (incl. unpaid management)/cow", "$/cow", 1},
    {722, "Farm wages (incl. unpaid management)/ha", "$/ha", 0},
    {724, "Farm working expenses/MS", "$/kg", 2},
    {725, "Farm working expenses/cow", "$/cow", 1},
    {726, "Farm working expenses/ha", "$/ha", 0},
    {728, "Feed purchased/harvested/MS", "$/kg", 2},
    {729, "Feed purchased/harvested/cow", "$/cow", 1},
    {730, "Feed purchased/harvested/ha", "$/ha", 0},
    {732, "Fertiliser & lime/MS", "$/kg", 2},
    {733, "Fertiliser & lime/cow", "$/cow", 1},
    {734, "Fertiliser & lime/ha", "$/ha", 0},
    {736, "Gross Farm Revenue/MS", "$/kg", 2},
    {737, "Gross Farm Revenue/cow", "$/cow", 1},
    {738, "Gross Farm Revenue/ha", "$/ha", 0},
    {740, "Interest & rent/MS", "$/kg MS", 2},
    {741, "Interest & rent/cow", "$/cow", 1},
    {742, "Interest & rent/ha", "$/ha", 0},
    {744, "Operating expenses/MS", "$/kg", 2},
    {745, "Operating expenses/cow", "$/cow", 1},
    {746, "Operating expenses/ha", "$/ha", 0},
    {748, "Operating profit (EFS)/MS", "$/kg", 2},
    {749, "Operating profit (EFS)/cow", "$/cow", 1},
    {750, "Operating profit (EFS)/ha", "$/ha", 0},
};

TEST(ThwField, EveryNumberOfTheTableHasItsNameUnitsAndDecimals) {
    // The loop below checks just the rows that are here, so a row lost from the table would pass
    // unnoticed without this count.
    ASSERT_EQ(std::size(kFields), 71u);
    for (const FieldRow& row : kFields) {
        SCOPED_TRACE(row.number);
        // A fresh field for each row, so that nothing left by the row before can stand in for a
        // missing entry.
        TThwField field;
        field.SetIndex(row.number);
        EXPECT_EQ(field.Name(), row.name);
        EXPECT_EQ(field.Units(), row.units);
        EXPECT_EQ(field.Decimals(), row.decimals);
    }
    // 723 and 747 fall in gaps inside the table, 0 and -3 lie below it and 999 above. An unknown
    // number is no error: the field has no name or units and falls back to one decimal.
    for (const std::int32_t unknown : {0, 999, 723, 747, -3}) {
        TThwField field;
        field.SetIndex(unknown);
        EXPECT_EQ(field.Name(), "") << unknown;
        EXPECT_EQ(field.Units(), "") << unknown;
        EXPECT_EQ(field.Decimals(), 1) << unknown;
    }
}

TEST(ThwField, AsStringShowsTheFieldsDecimals) {
    const struct {
        std::int32_t number;
        // The same value 1234.567 is rounded to the decimals of its number: none gives 1235, one
        // gives 1234.6, two give 1234.57. The unknown 999 takes the fallback of one decimal.
        const char* expected;
    } rows[] = {{4, "1235"}, {3, "1234.6"}, {524, "1234.57"}, {999, "1234.6"}};
    for (const auto& row : rows) {
        TThwField field;
        field.SetIndex(row.number);
        field.SetValue(1234.567f);
        EXPECT_EQ(field.AsString(), row.expected) << row.number;
    }
    TThwField zero;
    zero.SetIndex(524);
    // No value has been set, so the field reads as zero, still padded to its two decimals.
    EXPECT_EQ(zero.AsString(), "0.00");
}

TEST(ThwData, GetByIndexAddsAnAbsentFieldOnce) {
    TThwData sheet;
    // GetByIndex looks a field up by its number and GetItem by its position. The 999 here is a
    // number, so the sheet grows by one field and not to a thousand.
    TThwField& added = sheet.GetByIndex(999);
    EXPECT_EQ(sheet.Count(), 1);
    EXPECT_EQ(added.Value(), 0.0f);
    EXPECT_EQ(added.Name(), "");
    added.SetValue(4.0f);
    // Comparing addresses shows that the second call finds the same field, not an equal copy, so
    // the value set through the reference is in the sheet.
    EXPECT_EQ(&sheet.GetByIndex(999), &added);
    EXPECT_EQ(sheet.Count(), 1);
    EXPECT_EQ(&sheet.GetItem(0), &added);
    // One field is held, so position 1 is just past the end. GetItem throws there, where
    // GetByIndex would have added a field.
    EXPECT_THROW(sheet.GetItem(1), Error);
    sheet.Clear();
    EXPECT_EQ(sheet.Count(), 0);
}

TEST(DgnReports, OffOnAFreshStoreKeptWhenSwitchedOnAndHeldByTheGuard) {
    verdane::testing::ScratchFolder folder;
    folder.makeFolder("app");
    // Each call builds a new store over the same folders, so a second store knows of the first
    // one's setting through what was written there.
    const auto open = [&folder] {
        return std::make_unique<TVerdanePersist>(
            folder / "app", folder / "exe",
            std::make_unique<UserFileSecretStore>(folder / "app/secrets"));
    };
    {
        const std::unique_ptr<TVerdanePersist> store = open();
        // Declared after the store and so destroyed before it: the override does not outlast the
        // store it points to.
        const VerdanePersistOverride scope(*store);
        EXPECT_FALSE(DiagnosticReports());
        {
            // The guard holds the switch on for this block alone. The check after the block shows
            // that the former off state is back.
            const ProgramSwitchGuard held(TProgramSwitch::DgnReports, true);
            EXPECT_TRUE(DiagnosticReports());
        }
        EXPECT_FALSE(DiagnosticReports());
        // Set without a guard, the switch goes to the store and stays on. The end of this block
        // closes the first store before the second is opened on the same folder.
        SetProgramSwitch(TProgramSwitch::DgnReports, true);
        EXPECT_TRUE(DiagnosticReports());
    }
    const std::unique_ptr<TVerdanePersist> reopened = open();
    const VerdanePersistOverride scope(*reopened);
    EXPECT_TRUE(DiagnosticReports());
    {
        // The guard works against a stored on as well. Once it ends the stored value shows again,
        // so holding the switch off has not overwritten it.
        const ProgramSwitchGuard held(TProgramSwitch::DgnReports, false);
        EXPECT_FALSE(DiagnosticReports());
    }
    EXPECT_TRUE(DiagnosticReports());
}

// A set drops duplicates, so a number held twice in a sheet would not show here. The season test
// checks for that through the strict order of the fields.
std::set<std::int32_t> numbersOf(const TThwData& sheet) {
    std::set<std::int32_t> numbers;
    for (int i = 0; i < sheet.Count(); ++i) numbers.insert(sheet.GetItem(i).Index());
    return numbers;
}

bool has(const TThwData& sheet, std::int32_t number) {
    return numbersOf(sheet).count(number) > 0;
}

// Searches by hand because GetByIndex would add a missing field to the sheet and so hide its
// absence. A missing number is reported as a failure and gives NAN, which equals nothing, so the
// caller's own comparison fails too.
float valueOf(const TThwData& sheet, std::int32_t number) {
    for (int i = 0; i < sheet.Count(); ++i)
        if (sheet.GetItem(i).Index() == number) return sheet.GetItem(i).Value();
    ADD_FAILURE() << "no field " << number;
    return NAN;
}

// A plan without cows milked, milk solids or area: only the fields without a divisor.
TEST(ThwData, AnEmptyPlanHoldsTheFieldsThatNeedNoDivisor) {
    // The guards are declared before the farm and so are destroyed after it, which keeps them in
    // force for the farm's whole life.
    ScratchSettings settings;
    PastureSettingsGuard pasture;
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    for (const bool diagnostic : {false, true}) {
        SCOPED_TRACE(diagnostic);
        // The switch must be held before Fill, since it decides whether fields 3, 4 and 5 are put
        // in the sheet. These hold the area, cows and milk solids that other fields are divided
        // by.
        const ProgramSwitchGuard held(TProgramSwitch::DgnReports, diagnostic);
        TThwData sheet;
        sheet.Fill(*farm.Plan());
        const std::set<std::int32_t> numbers = numbersOf(sheet);
        std::set<std::int32_t> expected = {301, 302, 601, 602, 604};
        if (diagnostic) expected.insert({3, 4, 5});
        // Comparing whole sets catches an extra field as well as a missing one. A ratio whose
        // divisor is zero has to be left out of the sheet, not shown as 0.
        EXPECT_EQ(numbers, expected);
        for (const std::int32_t n : expected) EXPECT_EQ(valueOf(sheet, n), 0.0f) << n;
    }
}

// One season of the real herd run on the farm the statements use, with wages and run-off in
// its expense season, a forestry block beside its 40 ha of pasture and a second season run.
class ThwSeason : public ::testing::Test {
protected:
    ThwSeason() {
        farm.SetName("Hill");
        buildStatementFarm(farm, 120, false);
        TPlan& plan = *farm.Plan();
        // These 10 ha join the 40 ha of pasture to give the 50 ha the tests divide by. A figure
        // that left forestry out would be a quarter too high.
        static_cast<TBlock*>(plan.Blocks().Forestry().List().AddItem())->SetArea(10.0f);
        TExpenseYear& season = *plan.ExpensePlan()->Years().GetNearestByCode(202006);
        // Wages and run-off are given amounts so that the fields using them can be told from
        // fields that ignore them. With zero run-off, the checks of 718 and 719 could not show
        // whether it is counted.
        season.Wages().SetTotal(0, 30000.0f);
        season.RunOff().SetTotal(0, 12000.0f);
        plan.TouchFinancial();
    }
    TPlan& plan() { return *farm.Plan(); }
    TMob& mob(int i) { return *plan().Enterprises().GetEnterprise(0)->Mobs().GetMob(i); }

    // The members are built in this order and destroyed in reverse: the guards come first, and
    // root must stand before farm, which is a reference to a farm added to it. The constructor's
    // body runs when all of them exist.
    ScratchSettings settings;
    PastureSettingsGuard pasture;
    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();
    TThwData sheet;
};

TEST_F(ThwSeason, ARealSeasonGivesItsFiguresOverItsRunsFirstTwelveMonths) {
    // A run of two seasons with the display on the second; a nitrogen event in the second too.
    farm.FarmCal()->Run()->SetCount(24);
    // The display starts twelve months into the run. A fill that simply took the displayed range
    // would give the second season's figures and fail the checks below.
    farm.FarmCal()->Display()->SetStart1Code(202106);
    TPastoralBlock& block = *plan().Blocks().PastoralList().GetBlock(0);
    auto& later = *static_cast<TNitrogen*>(block.Nitrogen().AddItem());
    later.SetDate1(EncodeDate(2021, 9, 8));
    later.SetDays(30);
    // 20 ha at 40 kg/ha makes the 800 kg N of this event.
    later.SetArea(20.0f);
    later.SetRate(40.0f);

    // Fields 3, 4 and 5 are read below, and they are in the sheet just when this switch is on.
    const ProgramSwitchGuard held(TProgramSwitch::DgnReports, true);
    sheet.Fill(plan());
    // The display range is left where it was; the figures below read it on the first season.
    EXPECT_EQ(farm.FarmCal()->Display()->Start1Code(), 202106);
    // Moved only after the fill and after the check that the fill left the range alone. From here
    // the display records cover the same twelve months as the sheet, so they can serve as expected
    // values.
    farm.FarmCal()->Display()->SetStart1Code(202006);
    farm.FarmCal()->Display()->SetCount(12);

    // Cows and milk solids are divisors. At zero the per-cow and per-kg fields would be missing
    // from the sheet, so the test stops here instead of failing on each of them.
    ASSERT_GT(sheet.FCows, 0.0f);
    ASSERT_GT(sheet.FMS, 0.0f);
    EXPECT_EQ(sheet.FArea, 50.0f);
    EXPECT_EQ(valueOf(sheet, 3), sheet.FArea);
    EXPECT_EQ(valueOf(sheet, 4), sheet.FCows);
    EXPECT_EQ(valueOf(sheet, 5), sheet.FMS);
    EXPECT_FLOAT_EQ(sheet.FMS,
                    plan().MilkPeriods().Display().Data().ModelNetMilk().Solids().Total());
    EXPECT_FLOAT_EQ(valueOf(sheet, 529), sheet.FMS / sheet.FCows);
    // Both areas are the total of all blocks, forestry included.
    EXPECT_EQ(valueOf(sheet, 301), plan().Blocks().GetAreaTotal(-1));
    EXPECT_EQ(valueOf(sheet, 302), 50.0f);
    // Every nitrogen event of the blocks, the second season's too: 2 x 500 + 800 kg N.
    EXPECT_FLOAT_EQ(valueOf(sheet, 310), 1800.0f / 50.0f);

    // Read after the display has been moved to the first season; read earlier, these would be the
    // second season's amounts.
    const TPlanFinancialData& money = plan().FinancialPeriods().Display().Data();
    const TExpFinancialData& expenses = money.Expenses();
    const float revenue = money.Revenue().Dollars();
    const float total = expenses.Total().Dollars();
    const float interest = money.ModelInterest().Dollars();
    const float runOff = expenses.RunOff().Dollars();
    ASSERT_GT(revenue, 0.0f);
    ASSERT_GT(runOff, 0.0f);
    EXPECT_FLOAT_EQ(valueOf(sheet, 736), revenue / sheet.FMS);
    EXPECT_FLOAT_EQ(valueOf(sheet, 738), revenue / sheet.FArea);
    // The run-off is the rent part of "Interest & rent", added to the model's interest before
    // dividing by revenue.
    EXPECT_FLOAT_EQ(valueOf(sheet, 718), (interest + runOff) * 100.0f / revenue);
    // Run-off subtracted after the total, which holds it already.
    EXPECT_FLOAT_EQ(valueOf(sheet, 719), (revenue - total - interest - runOff) * 100.0f / revenue);
    // The wage fields add the management wage to the paid wages, so the sum cannot fall below the
    // 30000 set in the constructor.
    const float wages = expenses.Wages().Dollars() + expenses.MgtWage().Dollars();
    ASSERT_GE(wages, 30000.0f);
    EXPECT_FLOAT_EQ(valueOf(sheet, 720), wages / sheet.FMS);
    // Revenue less every expense, not the operating surplus.
    EXPECT_FLOAT_EQ(valueOf(sheet, 748), (revenue - total) / sheet.FMS);
    // Makes sure the two figures differ on this farm. If they were equal, the check above could
    // not tell which of them the sheet uses.
    EXPECT_NE(valueOf(sheet, 748), money.EFS().Dollars() / sheet.FMS);

    // Sorted by number, one field each.
    for (int i = 1; i < sheet.Count(); ++i)
        EXPECT_LT(sheet.GetItem(i - 1).Index(), sheet.GetItem(i).Index());
    // Five is the number of fields an empty plan gives without diagnostics, and 71 is the number
    // of rows in kFields.
    EXPECT_GE(sheet.Count(), 5);
    EXPECT_LE(sheet.Count(), 71);
    for (int i = 0; i < sheet.Count(); ++i)
        EXPECT_NE(sheet.GetItem(i).Name(), "") << sheet.GetItem(i).Index();
    // A number the fill did not make is added by GetByIndex.
    const int before = sheet.Count();
    // This has to stay last: it leaves a field without a name in the sheet, which would fail the
    // name check above.
    EXPECT_EQ(sheet.GetByIndex(999).Value(), 0.0f);
    EXPECT_EQ(sheet.Count(), before + 1);
}

// The sheet is a page's: filling it writes nothing into the farm (neither the display range every
// other page shows nor a mating of a calving year the mob has none of), leaves the farm saved and
// the undo entry of the page shown before it unratified.
TEST_F(ThwSeason, FillingWritesNothingIntoTheFarm) {
    ClockOverride clock(EncodeDate(2040, 3, 1) + 0.5);
    ResetUndoClock();
    farm.FarmCal()->Run()->SetCount(24);
    // Six months from September 2021 match the sheet's twelve months from June 2020 in neither
    // start nor length, so a fill that changed either one without putting it back would show.
    farm.FarmCal()->Display()->SetStart1Code(202109);
    farm.FarmCal()->Display()->SetCount(6);
    // The run the sheet reads (milk, stock, money and pasture) and what a save adds to it, made
    // before the farm is taken as saved.
    TPlan& run = plan();
    // Each of these reads makes its list run and also proves that there is something to show. Left
    // to happen inside Fill, the runs could change the farm's text and look like writes of the
    // sheet.
    ASSERT_GT(run.MilkPeriods().Display().Data().ModelNetMilk().Solids().Total(), 0.0f);
    ASSERT_GT(run.StockPeriods()
                  .AllUnits()
                  .Display()
                  .Data()
                  .InclOffFarm()
                  .GrossMilkSolids()
                  .DailyPerMilker(),
              0.0f);
    ASSERT_GT(run.FinancialPeriods().Display().Data().Revenue().Dollars(), 0.0f);
    ASSERT_GT(run.ModelPeriods().AllUnits().Display().Data().Pasture().MeanCover(), 0.0f);
    {
        // The stream's content is not used. The write comes before the first text is taken, so
        // that whatever a save adds to the farm is in both texts.
        MemoryStream saved;
        farm.WriteStream2(saved);
    }
    const std::string before = jsonBody(farm);
    // Set after the last edit of the set-up, so that a flag found cleared after the fill was
    // cleared by the fill.
    farm.SetSaved(true);
    // The log starts empty and gets a single entry, so a ratified count above 0 further down can
    // come only from that entry or from one added by the fill.
    UndoLog().Clear();
    UndoLog().Add("", "Schedules", "");
    farm.SaveSnapshot();
    clock.Advance(0.01);

    const ProgramSwitchGuard held(TProgramSwitch::DgnReports, true);
    sheet.Fill(plan());
    EXPECT_GT(sheet.FMS, 0.0f);
    EXPECT_EQ(farm.FarmCal()->Display()->Start1Code(), 202109);
    EXPECT_EQ(farm.FarmCal()->Display()->Count(), 6);
    EXPECT_TRUE(farm.Saved());
    EXPECT_EQ(UndoLog().RatifiedCount(), 0) << UndoLog().LastRatifiedMessage();
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole farm texts. The message
    // says what went wrong instead.
    EXPECT_TRUE(jsonBody(farm) == before) << "the fill wrote into the farm";
    UndoLog().Clear();
}

// A supplement fed from stock on hand beyond what was bought: only the bought amount counts as
// imported and eaten.
TEST_F(ThwSeason, ImportedFeedEatenIsAtMostWhatWasBought) {
    auto& hay = *static_cast<TFeed*>(farm.Feeds().AddItem());
    hay.SetName("Hay");
    hay.SetFeedClass(TFeedClass::fcConserved);
    hay.SetUnitName("kg");
    // One unit is 1 kg, and at 85 % dry matter the 500 units bought below are 425 kg DM.
    hay.SetUnitSize(1.0f);
    hay.SetDM(85.0f);
    hay.ME2().SetMean(10.0f);
    hay.Util2().SetMean(90.0f);
    TSupplement& supplement = *plan().Supps().FindOrCreateByFeed(hay);
    // The stock on hand is 400 times the amount bought, so the cows can eat far more than 500
    // units without running out.
    supplement.SetOpenOnHand(200000.0f);
    supplement.SetBought(202008, 1, 500.0f);
    auto& cows = static_cast<TDairy&>(mob(0));
    TDairyFeed& line = *cows.Intake().Feeds().FindOrCreateByType(&hay);
    // Feeding is set for all three thirds of August and September 2020, six thirds in all, to
    // carry the use past the 500 units bought.
    for (const std::int32_t code : {202008, 202009})
        for (std::int32_t third = 1; third <= 3; ++third)
            line.Lact().SetDMRemoved(code, third, 2.0f);
    sheet.Fill(plan());

    TSuppPeriodSet& display = supplement.Periods().Display();
    // The two checks fix the premise: 500 units bought and more than that consumed. Without the
    // excess, a fill that counted everything eaten would give the same figures as one that stops
    // at the bought amount.
    ASSERT_EQ(display.BoughtInclAuto(), 500.0f);
    ASSERT_GT(display.Consumed(), 500.0f);
    // All dry matter the stock ate, grazing off the farm included, is the divisor of field 608.
    const float eaten = plan()
                            .StockPeriods()
                            .AllUnits()
                            .Display()
                            .Data()
                            .InclOffFarm()
                            .All()
                            .Demand()
                            .Total()
                            .Eaten()
                            .DM()
                            .Total();
    ASSERT_GT(eaten, 0.0f);
    EXPECT_FLOAT_EQ(valueOf(sheet, 601), hay.UnitsToMeasure(500.0f, 0, TFeedMeasure::fmDM));
    EXPECT_FLOAT_EQ(valueOf(sheet, 608),
                    hay.UnitsToMeasure(500.0f, 0, TFeedMeasure::fmDM) / eaten * 100.0f);
    // In tonnes the bought feed is 0.425 t DM, which over 50 ha gives 0.0085 t DM/ha.
    EXPECT_FLOAT_EQ(valueOf(sheet, 610),
                    hay.UnitsToMeasure(500.0f, 0, TFeedMeasure::fmTDM) / 50.0f);
    // With one bought feed, the average utilisation is that feed's own 90 %.
    EXPECT_FLOAT_EQ(valueOf(sheet, 607), 90.0f);
}

// Hand-made herd records over one season from June 2021: a seasonal mob calving from 4 August
// 2021, its thirds' head counts and condition, its matings and calvings set by the test.
class ThwHerd : public MobFixture {
protected:
    ThwHerd() : MobFixture(202106) {
        m_mob->SetMixedAge(true);
        // Month 6 matches the first month of the range, so the August 2021 calvings fall in
        // calving year 2021, the default year of calve.
        m_mob->SetCalvingYearStart(6);
        m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    }
    // Dates are whole day numbers, so adding 7 moves on by exactly one week.
    static std::int32_t day(int year, int month, int d) {
        return static_cast<std::int32_t>(date(year, month, d));
    }
    static std::int32_t psc() { return day(2021, 8, 4); }

    TDairyMating& mate(std::int32_t calving, std::int32_t mated) {
        auto& mating = static_cast<TDairyMating&>(*m_mob->Events().AddEvent(TDairyMating::Info));
        mating.SetCalvingDate(calving);
        mating.SetNumMated(mated);
        // The spread's own records are replaced by a single one on day 0, so the mating does not
        // depend on any default spread.
        TMatingRecordList& records = mating.Spread().Records();
        records.Clear();
        records.Add()->SetDay(0);
        return mating;
    }
    // The record is found or made by day and sex and its number is then set, so a second call for
    // the same day replaces the count and does not add to it. The year picks the calving year the
    // record is filed under.
    void calve(std::int32_t when, std::int32_t n, std::int32_t year = 2021) {
        m_mob->CalvingOut()
            .GetByYear(year)
            .Records()
            .FindOrCreateByDaySex(when, true)
            ->NumActual()
            .SetValue(n);
    }
    // One period a third, 100 cows lactating from August, the dry ones in condition 5.
    void fillThirds() {
        TMobPeriodList& list = m_mob->MobPeriods().AllUnits();
        // The marks bracket the hand filling: running while periods are added, intact once the
        // list is full. The sets are refreshed last, from the finished periods.
        list.MarkAsRunning();
        const TMonthList& months = m_farm.FarmCal()->Run()->Months();
        for (int m = 0; m < months.Count(); ++m) {
            const TMonth& month = *months.GetMonth(m);
            for (int third = 0; third < 3; ++third) {
                TMobPeriod& period = list.Add();
                const std::int32_t first = month.StartDateInt() + 10 * third;
                period.SetStartDate(first);
                // Thirds start on days 1, 11 and 21. The first two last ten days and the last runs
                // to the month's end, so it has 8 days in a 28-day February and 11 in a month of
                // 31.
                period.SetEndDate(third < 2 ? first + 9 : month.EndDateInt());
                // Months count from June, so 2 is August and the 8 used below is February. June
                // and July are the dry months.
                const bool milking = m >= 2;
                period.Dry().SetNumberTot(milking ? 0 : 100);
                period.Dry().SetStartBCS(5.0f);
                period.Dry().SetStartBwt(450.0f);
                period.TAD().SetStartBwt(450.0f);
                period.TAD().SetNumberTot(milking ? 80 : 0);
                period.OAD().SetNumberTot(milking && m >= 8 ? 20 : 0);
            }
        }
        list.MarkAsIntact();
        list.RefreshSets();
    }
    // All fills of a test go into the same sheet. The test that fills twice relies on Fill
    // dropping the fields of the time before.
    TThwData& fill() {
        m_sheet.Fill(*m_farm.Plan());
        return m_sheet;
    }

    ScratchSettings m_settings;
    TThwData m_sheet;
};

TEST_F(ThwHerd, CalvingRatesCountWeeksFromTheFirstWeekWithCalvings) {
    mate(psc(), 100);
    // Ten calvings each on days 0, 7, 14 and 21, so 40 in all over four weeks.
    for (int w = 0; w < 4; ++w) calve(psc() + 7 * w, 10);
    TThwData& sheet = fill();
    // Weeks one to three hold 30 of the 40 calvings, which is 75 %. The divisor is the number
    // calved: over the 100 mated it would be 30 %.
    EXPECT_FLOAT_EQ(valueOf(sheet, 409), 75.0f);
    EXPECT_FLOAT_EQ(valueOf(sheet, 410), 100.0f);
    EXPECT_FLOAT_EQ(valueOf(sheet, 411), 100.0f);
    EXPECT_FLOAT_EQ(valueOf(sheet, 406), 100.0f);
    EXPECT_EQ(valueOf(sheet, 415), DayOfTheYear(psc()));
    // 4 August 2021 is day 216 of its year. 279 days earlier is 29 October 2020, day 303 of a leap
    // year, so the start of mating has the higher number although it comes first.
    EXPECT_EQ(valueOf(sheet, 416), DayOfTheYear(psc() - 279));
}

TEST_F(ThwHerd, AHerdWithoutCalvingsInTheRangeHasNoCalvingFields) {
    // Calvings of the season before the range only.
    mate(psc(), 100);
    // The year is passed because the default would file this calving under 2021.
    calve(day(2020, 8, 10), 10, 2020);
    TThwData& sheet = fill();
    for (const std::int32_t n : {406, 409, 410, 411}) EXPECT_FALSE(has(sheet, n)) << n;
    // The planned start of calving comes from the mating and not from recorded calvings, so it
    // stays in the sheet.
    EXPECT_TRUE(has(sheet, 415));
}

TEST_F(ThwHerd, AMobMatedTwiceForOneCalvingYearAddsTheMatingItsEventsFind) {
    mate(psc(), 100);
    mate(psc() + 20, 50);
    // The expected mating is asked of the event list and not fixed here, so the test holds
    // whichever of the two the lookup returns.
    const TDairyMating* found = m_mob->Events().FindMatingByCalvingYear1(2021);
    ASSERT_NE(found, nullptr);
    TThwData& sheet = fill();
    // The two planned dates are days 216 and 236. The sheet must show one of them: a mean weighted
    // by the 100 and 50 head, about 223, would fail.
    EXPECT_EQ(valueOf(sheet, 415), DayOfTheYear(found->CalvingDate()));
    EXPECT_EQ(valueOf(sheet, 416), DayOfTheYear(found->EventDate()));
}

// The same herd as cows and as bulls: only cows give condition at calving and live weights,
// while the reproduction and milking-frequency fields count every mob.
TEST_F(ThwHerd, AMobThatIsNoCowMobCountsForReproductionAndMilkingFrequencyOnly) {
    mate(psc(), 100);
    calve(psc(), 10);
    fillThirds();
    for (const bool cows : {true, false}) {
        SCOPED_TRACE(cows);
        // Between the two passes just the sex changes. Matings, calvings and thirds stay the same,
        // so any difference in the fields comes from the class of the mob.
        m_mob->MobClass().Sex().SetSex(cows ? TSexType::sxDairyHeifer : TSexType::sxDairyBull);
        TThwData& sheet = fill();
        EXPECT_EQ(has(sheet, 526), cows);
        EXPECT_EQ(has(sheet, 532), cows);
        if (cows) {
            // fillThirds sets a condition on the dry cows alone, so the 5.0 must come from them.
            EXPECT_FLOAT_EQ(valueOf(sheet, 526), 5.0f);
        }
        // What the bulls add is nothing: a field whose divisor is there reads 0.
        if (!cows) {
            EXPECT_FALSE(has(sheet, 528));
            // A field may be absent or read 0 here; has comes first because valueOf reports a
            // missing field as a failure.
            for (const std::int32_t n : {533, 534, 535})
                if (has(sheet, n)) {
                    EXPECT_EQ(valueOf(sheet, n), 0.0f) << n;
                }
        }
        for (const std::int32_t n : {406, 407, 409, 415, 416, 536}) EXPECT_TRUE(has(sheet, n)) << n;
        // Once a day from February to May (120 days) of the milking August to May (304).
        EXPECT_NEAR(valueOf(sheet, 536), 12000.0f / 304.0f, 1e-3f);
    }
}

}  // namespace thw_data
}  // namespace
}  // namespace verdane::test
