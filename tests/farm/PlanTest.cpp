/*
 * Tests a farm's plan: its child table, defaults, setters, stale marks and stored forms, and then
 * the list that holds the plans. Most tests build a parentless TFarm and work on farm.Plan(),
 * reaching the raw stored values with GetChildByID and a cast, so that what is stored can be
 * compared with what the getters report. Staleness is tested by filling a result list, making one
 * call and then reading Intact(). Notification is tested in a similar way, by setting the farm
 * saved and seeing whether a call clears that. The stream tests write one plan and read it into a
 * second plan of the same farm, so both share one calendar.
 */
#include "farm/Plan.h"

#include "../platform/ScratchFolder.h"
#include "Common/Calendar.h"
#include "Common/UndoClock.h"
#include "Common/UndoDaily.h"
#include "Common/UndoLog.h"
#include "FarmTestSupport.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/SupplementList.h"
#include "farm/Blocks.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "farm/MonthPeriodList.h"
#include "farm/TreeViewUtil.h"
#include "finance/DairyShareList.h"
#include "finance/ExpensePlanList.h"
#include "finance/PlanFinancialPeriodList.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "land/LandPeriodListSet.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// One expected row of the child table. The index is the position in the table, while the id is the
// number that the tagged stream form carries.
struct ChildRowCase {
    int index;
    const char* name;
    std::int32_t id;
    bool inJSON;
};

TEST(Plan, ChildTableHasTheStoredNamesIDsAndJSONFlags) {
    // Index and id part company in three rows: 15 has id 114, 30 has id 32 and 31 has id 33. A
    // lookup by id therefore cannot be swapped for one by index.
    const ChildRowCase rows[] = {{0, "Name", 0, true},
                                 {1, "ActualNetMilk", 1, true},
                                 {2, "ActualNetFat", 2, true},
                                 {3, "ActualNetProtein", 3, true},
                                 {4, "UseActualNet", 4, true},
                                 {5, "ActualCalfMilk", 5, true},
                                 {6, "UseActualCalfMilk", 6, true},
                                 {7, "Unlocked", 7, true},
                                 {8, "OldBlocks", 8, false},
                                 {9, "OldCovers", 9, false},
                                 {10, "Current", 10, false},
                                 {11, "Enterprises", 11, true},
                                 {12, "ExpensePlan", 12, true},
                                 {13, "IsActual", 13, false},
                                 {14, "IsPlan", 14, false},
                                 {15, "MonthlyReports", 114, true},
                                 {16, "Sharing", 16, true},
                                 {17, "Show", 17, false},
                                 {18, "ScheduleIndex", 18, true},
                                 {19, "Supps", 19, true},
                                 {20, "QA", 20, true},
                                 {21, "CapValMonthCode", 21, true},
                                 {22, "CapValMethod", 22, true},
                                 {23, "Overseer", 23, true},
                                 {24, "FeedWedge", 24, true},
                                 {25, "Model", 25, true},
                                 {26, "Calving", 26, true},
                                 {27, "Covers", 27, true},
                                 {28, "CoverEvents", 28, true},
                                 {29, "Blocks", 29, true},
                                 {30, "BV", 32, true},
                                 {31, "Farmlets", 33, true}};
    TFarm farm(nullptr);
    TPlan& plan = *farm.Plan();
    // Asserted, not just expected, because the loop below asks for indexes 0 to 31 and would run
    // past a shorter table.
    ASSERT_EQ(plan.ChildCount(), 32);
    for (const ChildRowCase& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(plan.GetChildName(row.index), row.name);
        EXPECT_EQ(plan.GetChildID(row.index), row.id);
        // Children left out of the JSON form still need a live object behind them.
        EXPECT_NE(plan.GetChild(row.index), nullptr);
        EXPECT_EQ(TPlan::Children().Row(row.index).IncludeInJSON, row.inJSON);
    }
    // The old pastoral list is the pastoral list of the blocks, under both names.
    EXPECT_EQ(plan.GetChildByID(8), &plan.Blocks().PastoralList());
    EXPECT_EQ(plan.GetChildByID(11), &plan.Enterprises());
    EXPECT_EQ(plan.GetChildByID(1), &plan.ActualNetMilk());
}

TEST(Plan, NewPlanHasItsDefaults) {
    TFarm farm(nullptr);
    // The calendar is set before the plan is added, because the new plan's capital value month
    // follows from the run.
    farm.FarmCal()->Run()->SetStart1Code(202006);
    farm.FarmCal()->Run()->SetCount(18);
    TPlan& plan = *static_cast<TPlan*>(farm.Plans().AddItem());
    EXPECT_EQ(plan.Name(), "Plan");
    EXPECT_EQ(plan.Code(), 'P');
    EXPECT_FALSE(plan.Locked());
    EXPECT_EQ(plan.CapValMethod(), TCapValMethod::cmTax);
    // The last month of the run: 18 months from June 2020 are seven in 2020 and eleven in 2021,
    // which ends at 202111.
    EXPECT_EQ(plan.CapValMonthCode(), 202111);
    EXPECT_EQ(plan.ScheduleIndex(), 0);
    EXPECT_TRUE(plan.Show());
    EXPECT_TRUE(plan.FixSubstitution());
    EXPECT_FALSE(plan.UseBlockAvg());
    EXPECT_FALSE(plan.JustOptimised());
    EXPECT_FALSE(plan.Expanded());
    EXPECT_EQ(plan.ExtendTemplate(), nullptr);
    EXPECT_FALSE(plan.CanDelete());
    EXPECT_FALSE(plan.CanDuplicate());
    EXPECT_FALSE(plan.CanRename());
    EXPECT_EQ(TPlan::OverrideLabel(), "Actual");
}

TEST(Plan, CaptionIsTheFarmName) {
    TFarm farm(nullptr);
    farm.SetName("Hill");
    EXPECT_EQ(farm.Plan()->Caption(), "Hill");
}

// A change that reaches the plan while it is being created goes no further.
class ChangeCounter : public TUndoObject {
public:
    using TUndoObject::TUndoObject;
    // Counts first and then passes the change on, so the count is the number of changes that
    // reached this owner.
    void Change() override {
        ++changes;
        TUndoObject::Change();
    }
    int changes = 0;
};

TEST(Plan, ChangeDuringConstructionSendsNoNotification) {
    ChangeCounter owner(nullptr);
    // Declared after its owner, so it is destroyed before it.
    TPlan plan(&owner);
    EXPECT_EQ(owner.changes, 0);
    // Shows that the silence ends with construction: one setter call afterwards gives exactly one
    // change at the owner.
    plan.SetScheduleIndex(3);
    EXPECT_EQ(owner.changes, 1);
}

// The stored integer may hold a number that the enumeration lacks. The getter and the label must
// then agree on the same fallback.
TEST(Plan, StoredCapValMethodsOutsideTheEnumerationReadAsTax) {
    struct Case {
        std::int32_t stored;
        TCapValMethod read;
        const char* label;
    };
    // 0 to 3 are the known methods. 4 lies just past them, 7 further out and -1 below, and all
    // three read as Tax Value.
    const Case cases[] = {{0, TCapValMethod::cmStoreFixed, "Fixed Month Store Price"},
                          {1, TCapValMethod::cmTax, "Tax Value"},
                          {2, TCapValMethod::cmStore, "Store Price"},
                          {3, TCapValMethod::cmZero, "Zero"},
                          {4, TCapValMethod::cmTax, "Tax Value"},
                          {7, TCapValMethod::cmTax, "Tax Value"},
                          {-1, TCapValMethod::cmTax, "Tax Value"}};
    TFarm farm(nullptr);
    TPlan& plan = *farm.Plan();
    // Child 22 is the integer behind CapValMethod. Writing to it directly goes round
    // SetCapValMethod, which would normalise the number before storing it.
    auto& stored = *static_cast<TUndoInteger*>(plan.GetChildByID(22));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        stored.SetValue(c.stored);
        EXPECT_EQ(plan.CapValMethod(), c.read);
        EXPECT_EQ(stored.AltLabel(), c.label);
    }
}

TEST(Plan, WritingACapValMethodNormalisesItAndTouchesTheMoney) {
    TFarm farm(nullptr);
    TPlan& plan = *farm.Plan();
    auto& stored = *static_cast<TUndoInteger*>(plan.GetChildByID(22));
    // Moves the plan off its default of cmTax. Without this the 9 below would normalise to the
    // value already held and nothing would change.
    plan.SetCapValMethod(TCapValMethod::cmStore);
    plan.FinancialPeriods().EnsureFilled();
    plan.SetCapValMethod(static_cast<TCapValMethod>(9));
    // The fallback is stored, not the 9 that was passed, so the raw child holds a known method
    // after a write through the setter.
    EXPECT_EQ(stored.Value(), 1);
    EXPECT_FALSE(plan.FinancialPeriods().Intact());

    plan.FinancialPeriods().EnsureFilled();
    // The comparison is made after normalising: 5 becomes 1, which equals the stored 1, so the
    // money stays intact.
    plan.SetCapValMethod(static_cast<TCapValMethod>(5));  // normalises to the value held
    EXPECT_TRUE(plan.FinancialPeriods().Intact());
}

TEST(Plan, CapValMonthCodeAlwaysTouchesTheMoney) {
    TFarm farm(nullptr);
    TPlan& plan = *farm.Plan();
    plan.FinancialPeriods().EnsureFilled();
    // Writes back the value already held and still makes the money stale, unlike SetCapValMethod,
    // which leaves it alone when nothing changes.
    plan.SetCapValMonthCode(plan.CapValMonthCode());
    EXPECT_FALSE(plan.FinancialPeriods().Intact());
    plan.SetCapValMonthCode(202103);
    EXPECT_EQ(plan.CapValMonthCode(), 202103);
}

TEST(Plan, LockedFollowsTheFlagAndTheReadOnlyFarm) {
    TFarm farm(nullptr);
    TPlan& plan = *farm.Plan();
    plan.SetLocked(true);
    EXPECT_TRUE(plan.Locked());
    // Child 7 stores the opposite sense: a locked plan holds false in Unlocked.
    EXPECT_FALSE(static_cast<TUndoBoolean*>(plan.GetChildByID(7))->Value());
    plan.SetLocked(false);
    EXPECT_FALSE(plan.Locked());
    farm.SetReadOnly(true);
    // The plan's own flag was cleared above, so this lock comes from the farm alone.
    EXPECT_TRUE(plan.Locked());
    // Lifted before the session is made read-only, so that the last check can be met only by the
    // session.
    farm.SetReadOnly(false);
    SetReadOnlySession(true);
    EXPECT_TRUE(plan.Locked());
}

// Reading an unset expense plan gives the farm's default and writes nothing.
TEST(Plan, AnUnsetExpensePlanReadsAsTheFarmDefaultAndStaysUnset) {
    TFarm farm(nullptr);
    TExpensePlan* first = static_cast<TExpensePlan*>(farm.ExpensePlans().AddItem());
    farm.ExpensePlans().AddItem();
    TPlan& plan = *farm.Plan();
    // Child 12 holds the chosen reference itself, which shows whether the getter stored the
    // default that it returned.
    auto& pointer = *static_cast<TUndoObjectPointer*>(plan.GetChildByID(12));
    ASSERT_EQ(pointer.Reference(), nullptr);
    EXPECT_EQ(plan.ExpensePlan(), first);
    EXPECT_EQ(pointer.Reference(), nullptr);
    // Asks about the chosen reference, not the fallback, so it is false even though ExpensePlan()
    // returns this same plan.
    EXPECT_FALSE(plan.UsingExpensePlan(first));
    // A farm without expense plans has no default, and reading makes none.
    TFarm bare(nullptr);
    EXPECT_EQ(bare.Plan()->ExpensePlan(), nullptr);
    EXPECT_FALSE(bare.ExpensePlans().Any());
}

TEST(Plan, SettingAnotherExpensePlanTouchesTheMoney) {
    TFarm farm(nullptr);
    auto* first = static_cast<TExpensePlan*>(farm.ExpensePlans().AddItem());
    auto* second = static_cast<TExpensePlan*>(farm.ExpensePlans().AddItem());
    TPlan& plan = *farm.Plan();
    // Chooses the plan explicitly, so that the next set passes the value already held and must
    // leave the money intact.
    plan.SetExpensePlan(first);
    plan.FinancialPeriods().EnsureFilled();
    plan.SetExpensePlan(plan.ExpensePlan());
    EXPECT_TRUE(plan.FinancialPeriods().Intact());
    plan.SetExpensePlan(second);
    EXPECT_FALSE(plan.FinancialPeriods().Intact());
    EXPECT_EQ(plan.ExpensePlan(), second);
}

TEST(Plan, SharingFallsBackToTheFirstSchemeAndAddsNone) {
    TFarm farm(nullptr);
    TPlan& plan = *farm.Plan();
    auto& pointer = *static_cast<TUndoObjectPointer*>(plan.GetChildByID(16));
    ASSERT_FALSE(farm.DairyShares().Any());
    EXPECT_EQ(plan.Sharing(), nullptr);
    EXPECT_FALSE(farm.DairyShares().Any());

    // With a scheme present the getter has something to fall back on. Creating it is the job of
    // this call, not of the getter.
    farm.DairyShares().EnsureDefaultScheme();
    TDairyShare* scheme = plan.Sharing();
    ASSERT_NE(scheme, nullptr);
    EXPECT_EQ(scheme->Name(), "No Sharing");
    EXPECT_EQ(pointer.Reference(), nullptr);
    // A second call finds the scheme and adds no other, so the count stays at 1.
    farm.DairyShares().EnsureDefaultScheme();
    EXPECT_EQ(farm.DairyShares().Count(), 1);

    auto* other = static_cast<TDairyShare*>(farm.DairyShares().AddItem());
    // Filled after AddItem, so the stale mark seen below comes from SetSharing and not from the
    // new scheme.
    plan.FinancialPeriods().EnsureFilled();
    plan.SetSharing(other);
    EXPECT_EQ(plan.Sharing(), other);
    EXPECT_FALSE(plan.FinancialPeriods().Intact());
}

// A farm read from a file whose plan has no expense plan or sharing scheme chosen reads them as
// the farm's defaults and writes nothing: no pointer is set and the farm stays saved.
TEST(Plan, ReadingAPlansDefaultExpensePlanAndSharingWritesNothing) {
    verdane::testing::ScratchFolder folder;
    const std::string path = folder / "Hill.vdnd";
    {
        // The inner scope destroys this farm before the file is opened, so the farm read below can
        // get its content only from the file.
        TFarm made(nullptr);
        made.SetName("Hill");
        made.ExpensePlans().EnsureDefaultPlans();
        made.DairyShares().EnsureDefaultScheme();
        made.SaveToZipFile2(path);
    }
    TFarmData root(nullptr);
    TFarm& farm = OpenFarmFile(root, path);
    // Taken before the getters run, as the text to compare with afterwards.
    const std::string read = farm.ToJSON();
    farm.SetSaved(true);
    // The log is reached through a free function and does not belong to the farm, so it is cleared
    // here and again at the end.
    UndoLog().Clear();
    // Puts an entry in the log before the getters run. A ratified count of 0 afterwards shows that
    // they recorded no change.
    UndoLog().Add("", "Capital Value", "Hill");
    TPlan& plan = *farm.Plan();
    EXPECT_EQ(plan.ExpensePlan(), farm.ExpensePlans().Default());
    // The comparison above would also hold if both sides were null, so this rules that out.
    ASSERT_NE(plan.ExpensePlan(), nullptr);
    ASSERT_NE(plan.Sharing(), nullptr);
    EXPECT_EQ(plan.Sharing()->Name(), "No Sharing");
    // Compared whole, not printed: the farm's text runs to hundreds of kilobytes.
    EXPECT_TRUE(farm.ToJSON() == read) << "reading the plan's defaults changed the farm";
    EXPECT_TRUE(farm.Saved());
    EXPECT_EQ(UndoLog().RatifiedCount(), 0);
    UndoLog().Clear();
}

// The result lists and caches of a plan, all made valid so that a test can see which are touched.
struct ResultState {
    // True means intact. Both validity() and the expected rows fill these by position, so a
    // reordered or added field must be followed in both places.
    bool stock, land, model, financial, month, milk, denominators, annualCosts;
    // Compares member by member, so a new field joins the comparison by itself.
    bool operator==(const ResultState&) const = default;
};

// GoogleTest uses this to print a failed comparison by field name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const ResultState& s) {
    return out << "stock " << s.stock << " land " << s.land << " model " << s.model << " financial "
               << s.financial << " month " << s.month << " milk " << s.milk << " denominators "
               << s.denominators << " annual costs " << s.annualCosts;
}

void makeValid(TPlan& plan) {
    // First: its first fill gives the empty expense plan a season, a change of the plan.
    plan.FinancialPeriods().EnsureFilled();
    // These come after the money because a change of the plan marks every one of them stale, and
    // the work done so far would be lost.
    plan.StockPeriods().AllUnits().EnsureFilled();
    plan.LandPeriods().AllUnits().EnsureFilled();
    plan.ModelPeriods().AllUnits().EnsureFilled();
    plan.MonthPeriods().EnsureFilled();
    plan.MilkPeriods().EnsureFilled();
    // These caches are only flagged as intact; no value is worked out for them. That is enough
    // here, since the tests look at the flag alone.
    for (TCacheSingle* cache : {&plan.DenomAreaCache(), &plan.DenomCowsCache().Cache,
                                &plan.DenomMSCache().Cache, &plan.DenomVolCache().Cache})
        cache->SetIntact(true);
    // The costs are numbered 0 to 10. validity() loops over the same range, so the two bounds must
    // change together.
    for (int i = 0; i < 11; ++i) plan.ModelCost(static_cast<TPlan::AnnualCost>(i)).SetIntact(true);
}

// The denominators and the annual costs are each folded into one flag with "and". False therefore
// means that at least one member is stale, not that all of them are.
ResultState validity(TPlan& plan) {
    bool costs = true;
    for (int i = 0; i < 11; ++i)
        costs = costs && plan.ModelCost(static_cast<TPlan::AnnualCost>(i)).Intact();
    return {plan.StockPeriods().AllUnits().Intact(),
            plan.LandPeriods().AllUnits().Intact(),
            plan.ModelPeriods().AllUnits().Intact(),
            plan.FinancialPeriods().Intact(),
            plan.MonthPeriods().Intact(),
            plan.MilkPeriods().Intact(),
            plan.DenomAreaCache().Intact() && plan.DenomCowsCache().Cache.Intact() &&
                plan.DenomMSCache().Cache.Intact() && plan.DenomVolCache().Cache.Intact(),
            costs};
}

TEST(Plan, TouchesMarkTheirResultsStale) {
    struct Case {
        const char* name;
        std::function<void(TPlan&)> touch;
        ResultState after;
        // True when the call is also a change of the plan, which clears the farm's saved state and
        // the plan's JustOptimised flag.
        bool notifies;
    };
    // A change makes everything stale. Both TouchAll forms spare the annual costs, TouchFinancial
    // reaches only the money and the annual costs, and TouchDenominators reaches only the four
    // denominator caches.
    const Case cases[] = {
        {"Change",
         [](TPlan& p) { p.SetScheduleIndex(p.ScheduleIndex() + 1); },
         {false, false, false, false, false, false, false, false},
         true},
        {"TouchAll",
         [](TPlan& p) { p.TouchAll(); },
         {false, false, false, false, false, false, false, true},
         false},
        {"TouchAllExceptEnterprises",
         [](TPlan& p) { p.TouchAllExceptEnterprises(); },
         {false, false, false, false, false, false, false, true},
         false},
        {"TouchFinancial",
         [](TPlan& p) { p.TouchFinancial(); },
         {true, true, true, false, true, true, true, false},
         false},
        {"TouchDenominators",
         [](TPlan& p) { p.TouchDenominators(); },
         {true, true, true, true, true, true, false, true},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new farm for each case, so no stale mark carries over from the one before.
        TFarm farm(nullptr);
        TPlan& plan = *farm.Plan();
        plan.TreeViewUtil();
        makeValid(plan);
        // Both flags are set after makeValid, because its first fill can change the plan and a
        // change clears them.
        plan.SetJustOptimised(true);
        farm.SetSaved(true);
        c.touch(plan);
        EXPECT_EQ(validity(plan), c.after);
        EXPECT_EQ(farm.Saved(), !c.notifies);
        EXPECT_EQ(plan.JustOptimised(), !c.notifies);
    }
}

TEST(Plan, RefreshFinancialFillsStaleMoneyAtOnce) {
    TFarm farm(nullptr);
    TPlan& plan = *farm.Plan();
    int fills = 0;
    // Counts the real fills, which Intact() alone could not tell apart from a list that was
    // already valid.
    plan.FinancialPeriods().SetOnFill([&fills](TPeriodList&) { ++fills; });
    plan.RefreshFinancial();
    EXPECT_EQ(fills, 1);
    EXPECT_TRUE(plan.FinancialPeriods().Intact());
    // The list is intact now, so a second refresh does no work and the count stays at 1.
    plan.RefreshFinancial();
    EXPECT_EQ(fills, 1);
}

TEST(Plan, UseBlockAvgNotifiesOnlyANewValue) {
    TFarm farm(nullptr);
    TPlan& plan = *farm.Plan();
    farm.SetSaved(true);
    // False is the default, so this is no new value and the farm stays saved.
    plan.SetUseBlockAvg(false);
    EXPECT_TRUE(farm.Saved());
    plan.SetUseBlockAvg(true);
    EXPECT_TRUE(plan.UseBlockAvg());
    EXPECT_FALSE(farm.Saved());
}

TEST(Plan, ParentPlanIsTheNearestPlanAbove) {
    TFarm farm(nullptr);
    TPlan& plan = *farm.Plan();
    EXPECT_EQ(GetParentPlan(&plan.Blocks().PastoralList()), &plan);
    // The search begins with the object itself, so a plan is its own nearest plan.
    EXPECT_EQ(GetParentPlan(&plan), &plan);
    // The farm lies above its plans, so going upwards from it finds none and gives null, as a null
    // start does.
    EXPECT_EQ(GetParentPlan(&farm), nullptr);
    EXPECT_EQ(GetParentPlan(nullptr), nullptr);
}

TEST(Plan, ContextAndFlagsComeFromTheFarm) {
    TFarm farm(nullptr);
    TPlan& plan = *farm.Plan();
    EXPECT_EQ(plan.Context(), &farm.Context());
    EXPECT_TRUE(plan.Active());
    farm.SetShowFarmlets(true);
    farm.SetShowBlockGroups(true);
    EXPECT_TRUE(plan.ShowFarmlets());
    // Left unset while the other two are on, so a getter that read the wrong farm flag would show
    // up.
    EXPECT_FALSE(plan.ShowSpecies());
    EXPECT_TRUE(plan.ShowBlockGroups());
}

TEST(Plan, TaggedFormRoundTrips) {
    TFarm farm(nullptr);
    TPlan& plan = *farm.Plan();
    plan.SetScheduleIndex(4);
    plan.SetCapValMethod(TCapValMethod::cmZero);
    plan.SetLocked(true);
    plan.SetShow(false);
    // Ten days into the run. A value dated before the start could be dropped in writing, as the
    // size test below shows.
    const std::int32_t day = farm.FarmCal()->Run()->StartDateInt() + 10;
    plan.ActualNetMilk().SetValueAt(day, 1250.5f);
    MemoryStream first;
    plan.WriteStream2(first);
    // Size() must foretell the exact number of bytes that WriteStream2 produces.
    EXPECT_EQ(first.Size(), plan.Size());

    TPlan& copy = *static_cast<TPlan*>(farm.Plans().AddItem());
    first.Seek(0);
    copy.ReadStream2(first);
    EXPECT_EQ(copy.ScheduleIndex(), 4);
    EXPECT_EQ(copy.CapValMethod(), TCapValMethod::cmZero);
    // A plan read from the tagged form is always editable.
    EXPECT_FALSE(copy.Locked());
    EXPECT_FALSE(copy.Show());
    // 1250.5 has an exact binary form, so the float can be compared for equality after the round
    // trip.
    EXPECT_EQ(copy.ActualNetMilk().GetValueAt(day), 1250.5f);
    // Reading left the copy unlocked while the original was written locked. Without this the two
    // byte streams would differ.
    copy.SetLocked(true);
    MemoryStream second;
    copy.WriteStream2(second);
    EXPECT_EQ(second.Bytes(), first.Bytes());
}

// Asking a size changes nothing: the values before the run stay until the plan is written, and
// the size told is the size then written.
TEST(Plan, SizeLeavesTheValuesBeforeTheRunUntilWritten) {
    TFarm farm(nullptr);
    TPlan& plan = *farm.Plan();
    const std::int32_t start = farm.FarmCal()->Run()->StartDateInt();
    // Two values before the start of the run and one inside it, so writing has something to trim
    // and something to keep.
    plan.ActualNetMilk().SetValueAt(start - 200, 900.0f);
    plan.ActualNetMilk().SetValueAt(start - 100, 1000.0f);
    plan.ActualNetMilk().SetValueAt(start + 10, 1250.5f);
    // More lists get early values, so the size has to allow for trimming in each of them and not
    // just in the net milk.
    plan.UseActualNet().SetValueAt(start - 50, true);
    plan.ActualCalfMilk().SetValueAt(start - 31, 4.0f);
    plan.ActualCalfMilk().SetValueAt(farm.FarmCal()->Run()->StartDateInt() - 30, 5.0f);
    // Set after the values are in place, since those edits would clear it. Only Size() can do so
    // from here on.
    farm.SetSaved(true);
    const int itemsBefore = plan.ActualNetMilk().Count();
    const std::size_t size = plan.Size();
    EXPECT_EQ(plan.ActualNetMilk().Count(), itemsBefore);
    EXPECT_TRUE(farm.Saved());
    MemoryStream written;
    plan.WriteStream2(written);
    EXPECT_EQ(written.Size(), size);
    // Writing trims the plan's own list, not just the bytes sent out, so WriteStream2 alters the
    // plan it writes.
    EXPECT_LT(plan.ActualNetMilk().Count(), itemsBefore);
    // The size told before the trimming already left out what was trimmed, so it is the same
    // afterwards.
    EXPECT_EQ(plan.Size(), size);
}

TEST(Plan, TaggedReaderPassesOverBodiesOfClassesNotBuiltYet) {
    // The monthly reports (114) holding one child of 2 bytes, then ScheduleIndex (18) = 7.
    MemoryStream s;
    // The number of entries that follow. Each one is a body length, an id and then the body.
    TUndoObject::WriteInt(s, 2);
    // The length counts the body alone: 5 here for the five bytes of reports, and 4 below for the
    // 32-bit integer.
    TUndoObject::WriteInt(s, 5);
    TUndoObject::WriteInt(s, 114);
    const std::uint8_t reports[] = {1, 2, 9, 0xAA, 0xBB};
    s.Write(reports, sizeof reports);
    TUndoObject::WriteInt(s, 4);
    TUndoObject::WriteInt(s, 18);
    s.WriteInt32(7);
    s.Seek(0);
    TFarm farm(nullptr);
    TPlan& plan = *farm.Plan();
    plan.ReadStream2(s);
    // This value comes out right only if the reader moved exactly 5 bytes past the id 114 before
    // taking the next entry.
    EXPECT_EQ(plan.ScheduleIndex(), 7);
    EXPECT_EQ(plan.Supps().Count(), 0);
    EXPECT_EQ(s.Remaining(), 0u);
}

TEST(Plan, JSONFormLeavesOutTheOldAndUnusedChildren) {
    TFarm farm(nullptr);
    TPlan& plan = *farm.Plan();
    plan.SetScheduleIndex(2);
    const nlohmann::json json = nlohmann::json::parse(plan.ToJSON());
    // A key is the child's name with its first letter in lower case, so CapValMethod becomes
    // capValMethod.
    for (const char* key : {"unlocked", "enterprises", "scheduleIndex", "capValMethod", "blocks",
                            "bV", "monthlyReports", "feedWedge", "actualNetMilk"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(json.contains(key));
    }
    // These are the six children whose row in the table has IncludeInJSON false.
    for (const char* key : {"oldBlocks", "oldCovers", "current", "isActual", "isPlan", "show"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(json.contains(key));
    }
    EXPECT_EQ(json["name"], "Plan");
    EXPECT_EQ(json["scheduleIndex"], 2);
    EXPECT_TRUE(json["feedWedge"].is_object());

    TPlan& copy = *static_cast<TPlan*>(farm.Plans().AddItem());
    MemoryStream s(plan.ToJSON());
    copy.ReadJSON(s);
    EXPECT_EQ(copy.ScheduleIndex(), 2);
    // Compares the text written again by the copy, so a child lost or altered in reading shows up
    // even though only one value is checked above.
    EXPECT_EQ(copy.ToJSON(), plan.ToJSON());
}

struct ListCase {
    const char* name;
    int plans;
    // The names after Normalise, which runs on the list that UpdateNames has already been through.
    std::vector<std::string> normalised;
    std::vector<std::string> updated;
};

TEST(PlanList, NormaliseAndUpdateNamesNameThePlans) {
    // UpdateNames names a single plan Farm and a pair Plan and Actual, but leaves three alone.
    // Normalise also renames the second of three to Actual, and gives an empty list one plan named
    // Farm.
    const ListCase cases[] = {{"none", 0, {"Farm"}, {}},
                              {"one", 1, {"Farm"}, {"Farm"}},
                              {"two", 2, {"Plan", "Actual"}, {"Plan", "Actual"}},
                              {"three", 3, {"Plan", "Actual", "x"}, {"Plan", "x", "x"}}};
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        TFarm farm(nullptr);
        TPlanList& list = farm.Plans();
        for (int i = 0; i < c.plans; ++i) list.AddItem();
        // Known starting names: an "x" still there at the end belongs to a plan that neither call
        // renamed.
        for (int i = 0; i < list.Count(); ++i) list.GetPlan(i)->SetName(i == 0 ? "Plan" : "x");
        list.UpdateNames();
        std::vector<std::string> names;
        for (int i = 0; i < list.Count(); ++i) names.push_back(list.GetPlan(i)->Name());
        if (c.plans > 0) {
            EXPECT_EQ(names, c.updated);
        }
        list.Normalise();
        names.clear();
        for (int i = 0; i < list.Count(); ++i) names.push_back(list.GetPlan(i)->Name());
        EXPECT_EQ(names, c.normalised);
    }
}

TEST(PlanList, AddedPlansAreNamedPlanAndKeepLastKeepsTheLast) {
    TFarm farm(nullptr);
    TPlanList& list = farm.Plans();
    TPlan* a = static_cast<TPlan*>(list.AddItem());
    list.AddItem();
    TPlan* c = static_cast<TPlan*>(list.AddItem());
    EXPECT_EQ(a->Name(), "Plan");
    list.LockAll(true);
    for (int i = 0; i < list.Count(); ++i) EXPECT_TRUE(list.GetPlan(i)->Locked());
    list.KeepLast();
    ASSERT_EQ(list.Count(), 1);
    // The same object is kept, not a copy, so a pointer to the last plan stays good.
    EXPECT_EQ(list.GetPlan(0), c);
    EXPECT_EQ(farm.Plan(), c);
    list.DeleteLast();
    EXPECT_EQ(list.Count(), 0);
    // On an empty list this does nothing.
    list.DeleteLast();
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace
}  // namespace verdane::test
