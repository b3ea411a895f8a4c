/*
 * Exercises a farm object through its public interface: defaults, setters and their side effects,
 * clearing, undo history, both stored forms, calendar codes and the drawn icon. Many tests build a
 * TFarm on a null parent; those about alignment, copies of one farm or shared settings add farms
 * to a TFarmData root under ScratchSettings. Where a getter may hide the stored value, the test
 * fetches the child object by its ID and reads that instead. Cached parts such as images, stock
 * periods and financial periods are filled first, because only then does a later loss of Intact
 * show that a change reached them. The clock, the undo log, the file version and the read-only
 * session lie outside the farm and are shared between objects.
 */
#include "farm/Farm.h"

#include "Common/Calendar.h"
#include "Common/FileVersion.h"
#include "Common/UndoClock.h"
#include "Common/UndoLog.h"
#include "FarmTestSupport.h"
#include "dairy/FeedList.h"
#include "farm/Blocks.h"
#include "farm/CloudInfo.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/General.h"
#include "farm/Notes.h"
#include "farm/OpenFarmList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "finance/DairyShareList.h"
#include "finance/ExpensePlanList.h"
#include "finance/PlanFinancialPeriodList.h"
#include "herd/MatingSpreadList.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "land/PastureTypeList.h"
#include "land/UtilisationList.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/BVYear.h"
#include "stock/BVYearList.h"
#include "stock/BVYearLists.h"
#include "stock/BVYears.h"
#include "stock/PriceList.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

TEST(Farm, ChildTableHasTheStoredNamesAndIDs) {
    // Rows stand in child order, and the position is not the ID. SavedBy comes first with ID 34,
    // which pushes IDs 0 to 33 one place down: Name, ID 0, is at index 1 and Saved, ID 33, at
    // index 34. From ScenarioName at 35 onwards index and ID agree again.
    const std::pair<const char*, std::int32_t> rows[] = {{"SavedBy", 34},
                                                         {"Name", 0},
                                                         {"Cal", 1},
                                                         {"Prices", 2},
                                                         {"Schedules", 3},
                                                         {"TaxYears", 4},
                                                         {"Exclusions", 5},
                                                         {"MilkContracts", 6},
                                                         {"Utilisations", 7},
                                                         {"ExpensePlans", 8},
                                                         {"AgHubID", 9},
                                                         {"AllowWedge", 10},
                                                         {"Cloud", 11},
                                                         {"MatingSpreads", 12},
                                                         {"CapValMonthCode", 13},
                                                         {"Breeding", 14},
                                                         {"Contracts", 15},
                                                         {"General", 16},
                                                         {"DairyRegion", 17},
                                                         {"DairyShares", 18},
                                                         {"DressingOut", 19},
                                                         {"Exchange", 20},
                                                         {"Feeds", 21},
                                                         {"FarmClass", 22},
                                                         {"FileName", 23},
                                                         {"FileNameWithPath", 24},
                                                         {"FonterraShares", 25},
                                                         {"Forecast", 26},
                                                         {"HideMinCover", 27},
                                                         {"MaxConc", 28},
                                                         {"MaxTemp", 29},
                                                         {"PastureTypes", 30},
                                                         {"PriceRegion", 31},
                                                         {"Plan", 32},
                                                         {"Saved", 33},
                                                         {"ScenarioName", 35},
                                                         {"Target", 36},
                                                         {"Terrain", 37},
                                                         {"Notes", 38},
                                                         {"Context", 39},
                                                         {"PastureCurves", 40},
                                                         {"DSM", 41},
                                                         {"ShowFarmlets", 42},
                                                         {"LastSelectedID", 43},
                                                         {"Reference", 44},
                                                         {"BVYears", 45},
                                                         {"ShowStockGroups", 46},
                                                         {"ShowBlockGroups", 47}};
    TFarm farm(nullptr);
    ASSERT_EQ(farm.ChildCount(), 48);
    for (int i = 0; i < 48; ++i) {
        SCOPED_TRACE(rows[i].first);
        EXPECT_EQ(farm.GetChildName(i), rows[i].first);
        EXPECT_EQ(farm.GetChildID(i), rows[i].second);
        EXPECT_NE(farm.GetChild(i), nullptr);
        // The 34 here is a position, not an ID: it is the row of Saved, whose ID is 33. SavedBy,
        // which has ID 34, sits at index 0 and does go into the JSON.
        EXPECT_EQ(farm.GetIncludeChildInJSON(i), i != 34);
    }
    // Lookup by ID must not be confused with lookup by index: ID 1 is the calendar, which stands
    // at index 2. The address comparisons also prove that the table points at the farm's own
    // members and not at copies.
    EXPECT_EQ(farm.GetChildByID(1), farm.FarmCal());
    EXPECT_EQ(farm.GetChildByID(32), &farm.Plans());
    EXPECT_EQ(farm.GetChildByID(16), &farm.General());
    EXPECT_EQ(farm.GetChildByID(39), &farm.Context());
    EXPECT_EQ(farm.GetChildByID(38), &farm.Notes());
}

TEST(Farm, NewFarmHasItsDefaults) {
    TFarm farm(nullptr);
    EXPECT_EQ(farm.Code(), 'F');
    EXPECT_TRUE(farm.Saved());
    EXPECT_EQ(farm.SavedBy(), "");
    EXPECT_EQ(farm.ScenarioName(), "");
    EXPECT_EQ(farm.FileName(), "");
    EXPECT_EQ(farm.MaxConc(), 60.0f);
    EXPECT_EQ(farm.MaxTemp(), 0.0f);
    EXPECT_EQ(farm.FonterraShares(), 0.0f);
    EXPECT_EQ(farm.DairyRegion(), 0);
    EXPECT_EQ(farm.PriceRegion(), 0);
    EXPECT_EQ(farm.Terrain(), 0);
    EXPECT_TRUE(farm.AutoRun());
    EXPECT_TRUE(farm.IncludeInReports());
    EXPECT_TRUE(farm.Expanded());
    EXPECT_FALSE(farm.AllowWedge());
    EXPECT_FALSE(farm.Converted());
    EXPECT_FALSE(farm.ReadOnly());
    EXPECT_FALSE(farm.Loading());
    EXPECT_EQ(farm.Padding(), 0);
    EXPECT_FALSE(farm.CanDelete());
    EXPECT_FALSE(farm.CanRename());
    const TMonth* last = farm.FarmCal()->Run()->Months().Last();
    ASSERT_NE(last, nullptr);
    // The expected month is taken from the farm's own run calendar, so the check holds whatever
    // the date on which the test runs.
    EXPECT_EQ(farm.CapValMonthCode(), last->Code());
    // Count is read without calling Plan() first, since Plan() would itself add a plan to the
    // empty list.
    EXPECT_EQ(farm.Plans().Count(), 0);
}

// Plan() is a getter that can change the farm: on an empty list it adds a plan and returns it. A
// second call returns the same pointer, so the list does not grow with each read. Once another
// plan is added, Plan() answers with the one at index 1, so a pointer kept from before no longer
// stands for the current plan.
TEST(Farm, EmptyPlanListGainsAPlanOnFirstRead) {
    TFarm farm(nullptr);
    TPlan* plan = farm.Plan();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(farm.Plans().Count(), 1);
    EXPECT_EQ(farm.Plan(), plan);
    farm.Plans().AddItem();
    EXPECT_EQ(farm.Plan(), farm.Plans().GetPlan(1));
}

TEST(Farm, FarmObjectsAndMoneyFindTheFarm) {
    TFarm farm(nullptr);
    TPlan& plan = *farm.Plan();
    EXPECT_EQ(plan.Farm(), &farm);
    EXPECT_EQ(plan.Cal(), farm.FarmCal());
    // The cast turns the farm's address into that of its ExchangeOwner base, so both sides compare
    // as the same pointer type.
    EXPECT_EQ(FindExchangeOwner(&plan), static_cast<ExchangeOwner*>(&farm));
    // The switch is set once in the general options; the plan and the calendar must both report it
    // without being told separately.
    farm.General().SetLongTerm(true);
    EXPECT_TRUE(plan.LongTerm());
    EXPECT_TRUE(farm.FarmCal()->LongTerm());
    EXPECT_EQ(farm.WorkingPlanBV(), &plan.BV());
}

// An ordinary change, here 60 to 55 in MaxConc, clears Saved. Writing the SavedBy text does not,
// so a farm can be stamped with a version and still count as saved. A read-only farm reports
// itself saved even after SetSaved(false).
TEST(Farm, ChangesMarkTheFarmUnsaved) {
    TFarm farm(nullptr);
    farm.SetMaxConc(55.0f);
    EXPECT_FALSE(farm.Saved());
    farm.SetSaved(true);
    farm.SetSavedBy("8.0.2.11");
    EXPECT_TRUE(farm.Saved());
    farm.SetSaved(false);
    farm.SetReadOnly(true);
    EXPECT_TRUE(farm.Saved());
}

TEST(Farm, SavedByAsIntKeepsDigitsOfFourParts) {
    const std::pair<const char*, std::int32_t> cases[] = {{"", 0},
                                                          {"7.1", 710000},
                                                          {"8.0.2.11", 800211},
                                                          {"8.0.2.11 beta", 800211},
                                                          {"6.3.71.14", 637114},
                                                          {"8.0.2.11.5", 800211},
                                                          {"v8..2", 800200},
                                                          {"1.2.3", 120300}};
    TFarm farm(nullptr);
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        farm.SetSavedBy(text);
        EXPECT_EQ(farm.SavedByAsInt(), expected);
    }
}

// The display text and the label of the stored value are two separate tables. They differ in the
// spaces of regions 5 and 7, and at 9, where only the label has an entry. Region 10 is in neither,
// yet the setter keeps it as given and both texts come back empty, so neither lookup may assume a
// valid index.
TEST(Farm, DairyRegionTextsAndLabels) {
    const std::tuple<std::uint8_t, const char*, const char*> cases[] = {
        {0, "Unassigned", "Unassigned"},
        {1, "Northland", "Northland"},
        {2, "Waikato", "Waikato"},
        {3, "Taranaki", "Taranaki"},
        {4, "Manawatu", "Manawatu"},
        {5, "Hawkes Bay", "HawkesBay"},
        {6, "Canterbury", "Canterbury"},
        {7, "West Coast", "WestCoast"},
        {8, "Southland", "Southland"},
        {9, "", "Goias"},
        {10, "", ""}};
    TFarm farm(nullptr);
    auto& stored = *static_cast<TUndoByte*>(farm.GetChildByID(17));
    for (const auto& [region, text, label] : cases) {
        SCOPED_TRACE(int(region));
        farm.SetDairyRegion(region);
        EXPECT_EQ(farm.DairyRegion(), region);
        EXPECT_EQ(farm.DairyRegionAsString(), text);
        EXPECT_EQ(stored.AltLabel(), label);
    }
}

// Region 11 of the context is the UK, where the getter answers 0 while the stored byte stays 6.
// Code that needs the stored choice therefore has to read the child, as the last check does.
// Setting 6 over 6 is no change and leaves Saved standing.
TEST(Farm, DairyRegionReadsZeroInTheUKAndAnEqualValueTouchesNothing) {
    TFarm farm(nullptr);
    farm.SetDairyRegion(6);
    farm.SetSaved(true);
    farm.SetDairyRegion(6);
    EXPECT_TRUE(farm.Saved());
    farm.Context().SetRegion(11);
    EXPECT_EQ(farm.DairyRegion(), 0);
    EXPECT_EQ(static_cast<TUndoByte*>(farm.GetChildByID(17))->Value(), 6);
}

TEST(Farm, InitDairyRegionFollowsTheContextRegion) {
    // Pairs of context region and expected dairy region. The numbering is not the same on both
    // sides: 2 and 3 both map to 2, while 6 and 7 cross over to 7 and 6. Context 11 is left out,
    // as the getter reads 0 there whatever is stored.
    const std::pair<std::uint8_t, std::uint8_t> cases[] = {{0, 0}, {1, 1}, {2, 2},  {3, 2},
                                                           {4, 3}, {5, 4}, {6, 7},  {7, 6},
                                                           {8, 8}, {9, 0}, {10, 0}, {12, 0}};
    for (const auto& [context, dairy] : cases) {
        SCOPED_TRACE(int(context));
        TFarm farm(nullptr);
        // None of the rows expects 5, so each result, the zeros included, must have been written
        // by InitDairyRegion and cannot be a leftover.
        farm.SetDairyRegion(5);
        farm.Context().SetRegion(context);
        farm.InitDairyRegion();
        EXPECT_EQ(farm.DairyRegion(), dairy);
    }
}

// The two terrain texts use different scales, so the same word can mean different values:
// "Rolling" is terrain 2 in the first and terrain 1 in the second. Value 4 lies past the end of
// both and gives empty text.
TEST(Farm, TerrainAndPriceRegionTexts) {
    const std::tuple<std::uint8_t, const char*, const char*> terrains[] = {
        {0, "Flat", "Flat"},
        {1, "Flat/Rolling", "Rolling"},
        {2, "Rolling", "Easy hill"},
        {3, "Steep", "Steep hill"},
        {4, "", ""}};
    TFarm farm(nullptr);
    for (const auto& [terrain, text, text1] : terrains) {
        SCOPED_TRACE(int(terrain));
        farm.SetTerrain(terrain);
        EXPECT_EQ(farm.TerrainAsString(), text);
        EXPECT_EQ(farm.TerrainAsString1(), text1);
    }
    auto& priceRegion = *static_cast<TUndoInteger*>(farm.GetChildByID(31));
    // Price region 0, the default, already has a label, so an untouched farm reads as North
    // Island.
    EXPECT_EQ(priceRegion.AltLabel(), "North Island");
    farm.SetPriceRegion(1);
    EXPECT_EQ(priceRegion.AltLabel(), "South Island");
}

TEST(Farm, SettersWithSideEffects) {
    TFarm farm(nullptr);
    TPlan& plan = *farm.Plan();
    // The periods have to be filled first, otherwise Intact would be false from the start and the
    // later check would prove nothing.
    plan.FinancialPeriods().EnsureFilled();
    // Zero is already the share count of a new farm, so this call must leave the filled periods
    // alone. Only the real change to 1200 discards them.
    farm.SetFonterraShares(0.0f);
    EXPECT_TRUE(plan.FinancialPeriods().Intact());
    farm.SetFonterraShares(1200.0f);
    EXPECT_FALSE(plan.FinancialPeriods().Intact());

    farm.SetSaved(true);
    farm.SetIncludeInReports(true);
    EXPECT_TRUE(farm.Saved());
    farm.SetIncludeInReports(false);
    EXPECT_FALSE(farm.IncludeInReports());
    EXPECT_FALSE(farm.Saved());

    farm.SetSaved(true);
    // The two directions differ: switching automatic running off leaves the farm saved, switching
    // it back on marks it unsaved.
    farm.SetAutoRun(false);
    EXPECT_TRUE(farm.Saved());
    farm.SetAutoRun(true);
    EXPECT_FALSE(farm.Saved());
}

TEST(Farm, NamePlusScenario) {
    TFarm farm(nullptr);
    farm.SetName("Hill");
    EXPECT_EQ(farm.NamePlusScenario(), "Hill");
    farm.SetScenarioName("High N");
    EXPECT_EQ(farm.NamePlusScenario(), "Hill - High N");
}

// The warning has two wordings. One unloaded farm is named twice, as the one affected and as the
// one to load; several are listed once, joined by commas without a space, and the request then
// speaks of the other farms.
TEST(Farm, RenameWarningNamesTheUnloadedFarms) {
    EXPECT_EQ(TFarm::RenameWarning({"Hill"}),
              "Renaming this farm will break existing transfers between it and Hill. To avoid "
              "this, click "
              "Cancel and load Hill before renaming this farm.");
    EXPECT_EQ(TFarm::RenameWarning({"Hill", "Dale"}),
              "Renaming this farm will break existing transfers between it and the following "
              "unloaded farms: "
              "Hill,Dale. To avoid this, click Cancel and load the other farms before renaming "
              "this farm.");
}

TEST(Farm, RenamingClearsTheDefaultNameFlag) {
    TFarm farm(nullptr);
    farm.SetHasDefaultName(true);
    // Setting an empty name keeps the flag; the first real name drops it. The caption then follows
    // the name.
    farm.SetName("");
    EXPECT_TRUE(farm.HasDefaultName());
    farm.SetName("Hill");
    EXPECT_FALSE(farm.HasDefaultName());
    EXPECT_EQ(farm.Name(), "Hill");
    EXPECT_EQ(farm.Caption(), "Hill");
}

// The fixed clock decides the new calendar: with 19 June 2020 the run starts at 202006, and the
// capital value month is the last of its twelve months, 202105. The fields are first moved away
// from their defaults, so that a value Clear forgets to reset shows up.
TEST(Farm, ClearResetsToAnEmptyNewFarm) {
    ClockOverride clock(44000.5);  // 19 June 2020
    TFarm farm(nullptr);
    farm.SetName("Hill");
    farm.SetScenarioName("Base");
    farm.SetSavedBy("7.1");
    farm.SetTerrain(2);
    farm.SetPriceRegion(1);
    farm.SetFonterraShares(100.0f);
    farm.SetConverted(true);
    farm.FarmCal()->Run()->SetStart1Code(201901);
    farm.Plans().AddItem();
    farm.Plans().AddItem();
    farm.Notes().AddItem();
    farm.Clear();
    EXPECT_EQ(farm.Name(), "");
    EXPECT_EQ(farm.ScenarioName(), "");
    EXPECT_EQ(farm.SavedBy(), "");
    EXPECT_EQ(farm.Terrain(), 0);
    EXPECT_EQ(farm.PriceRegion(), 0);
    EXPECT_EQ(farm.FonterraShares(), 0.0f);
    EXPECT_FALSE(farm.Converted());
    EXPECT_EQ(farm.FarmCal()->Run()->Start1Code(), 202006);
    EXPECT_EQ(farm.CapValMonthCode(), 202105);
    // The count comes before the call to Plan(), which would add a plan to an empty list and hide
    // that Clear had left none. The two plans added above are replaced by a single one named
    // "Farm".
    ASSERT_EQ(farm.Plans().Count(), 1);
    EXPECT_EQ(farm.Plan()->Name(), "Farm");
    EXPECT_EQ(farm.Notes().Count(), 0);
    ASSERT_EQ(farm.DairyShares().Count(), 1);
    EXPECT_EQ(farm.DairyShares().GetShare(0)->Name(), "No Sharing");

    // The region set before the second Clear still governs the calendar that it builds: in the UK
    // both run and display start in January, so June 2020 gives 202001. The dairy share list also
    // stays at one entry, so repeated clearing does not pile up defaults.
    farm.Context().SetRegion(11);
    farm.Clear();
    EXPECT_EQ(farm.FarmCal()->Run()->Start1Code(), 202001);
    EXPECT_EQ(farm.FarmCal()->Display()->Start1Code(), 202001);
    EXPECT_EQ(farm.DairyShares().Count(), 1);
}

// A farm that notes, at every change that reaches it, which of its default libraries are
// loaded so far.
class WatchedFarm : public TFarm {
public:
    using TFarm::TFarm;
    // Runs the farm's own handling first and then records a row of six flags, listed in the order
    // in which the libraries should load. The breeding-value years count as loaded only when both
    // lists hold four entries, so a half-filled pair reads as not loaded. Changes made while the
    // TFarm base is being constructed do not arrive here, since virtual calls reach this override
    // only afterwards.
    void Change() override {
        TFarm::Change();
        const TBVYearLists& years = BVYears();
        loaded.push_back({PastureTypes().Any(), Schedules().Any(), Utilisations().Any(),
                          years.Economic().Count() == 4 && years.Genetic().Count() == 4,
                          MatingSpreads().Any(), ExpensePlans().Any()});
    }
    // One row per change, oldest first; the position of a flag within the row is the library's
    // place in the loading order.
    std::vector<std::vector<bool>> loaded;
};

TEST(Farm, DefaultLibrariesLoadInTheirOrderWithTheBreedingValueYears) {
    WatchedFarm farm(nullptr);
    // The user's own breeding-value years go: the built-in ones are loaded again.
    farm.BVYears().Economic().ClearWithoutUndo();
    static_cast<TBVYear*>(farm.BVYears().Genetic().AddItem())->SetName("Own base");
    for (TUndoList* list : std::initializer_list<TUndoList*>{
             &farm.PastureTypes(), &farm.Schedules(), &farm.Utilisations(), &farm.MatingSpreads(),
             &farm.ExpensePlans()})
        list->ClearWithoutUndo();
    // Drops the rows recorded while the lists were being emptied and edited, so only the changes
    // made by the load are judged.
    farm.loaded.clear();
    farm.LoadDefaultLibraries();

    const TBVYearList& economic = farm.BVYears().Economic();
    const TBVYearList& genetic = farm.BVYears().Genetic();
    ASSERT_EQ(economic.Count(), 4);
    ASSERT_EQ(genetic.Count(), 4);
    EXPECT_EQ(economic.GetYear(0)->Name(), "Older");
    EXPECT_EQ(economic.GetYear(3)->Year().Value(), 2020);
    EXPECT_EQ(genetic.GetYear(3)->Name(), "2016 (2005 born)");
    // Pasture types, price set, utilisation, breeding-value years, mating spread, expense
    // plans: no library is loaded before the one ahead of it.
    ASSERT_FALSE(farm.loaded.empty());
    EXPECT_EQ(farm.loaded.back(), std::vector<bool>(6, true));
    // Each row must be a run of true followed by a run of false. A row of true, true, false,
    // false, false, false passes; true, false, true would fail at k = 2, because the third library
    // arrived before the second.
    for (const std::vector<bool>& loaded : farm.loaded)
        for (std::size_t k = 1; k < loaded.size(); ++k)
            if (loaded[k]) {
                EXPECT_TRUE(loaded[k - 1]) << k;
            }
}

TEST(Farm, ClearMetadataForgetsWhatIdentifiesTheFarm) {
    TFarm farm(nullptr);
    farm.SetName("Hill");
    farm.SetScenarioName("Base");
    farm.SetFileName("Hill.vdnd");
    farm.SetFileNameWithPath("/farms/Hill.vdnd");
    TCloudInfo& cloud = farm.Cloud();
    // Each cloud field gets a value other than its cleared one, so a field that ClearMetadata
    // skips cannot pass by chance.
    cloud.SetFarmID(12);
    cloud.SetModelID(7);
    cloud.SetMonthCode(202104);
    cloud.SetStatus(3);
    cloud.SetIsMonitoring(true);
    cloud.SetIsCloud(true);
    cloud.SetPricesUpdated(44000.0);
    farm.ClearMetadata();
    EXPECT_EQ(farm.Name(), "");
    EXPECT_EQ(farm.ScenarioName(), "");
    EXPECT_EQ(farm.FileName(), "");
    EXPECT_EQ(farm.FileNameWithPath(), "");
    EXPECT_EQ(cloud.FarmID(), 0);
    EXPECT_EQ(cloud.ModelID(), 0);
    EXPECT_EQ(cloud.MonthCode(), 0);
    EXPECT_EQ(cloud.Status(), 0);
    EXPECT_FALSE(cloud.IsMonitoring());
    EXPECT_FALSE(cloud.IsCloud());
    EXPECT_EQ(cloud.PricesUpdated(), 0.0);
    EXPECT_FALSE(farm.Loading());
}

// History is purged when a snapshot is saved, not as time passes. At the first snapshot nothing is
// old, and the change to MaxConc then leaves one history entry. Six minutes later that entry and
// the log item "Old" are both past the limit, while "New", logged just before the second snapshot,
// stays.
TEST(Farm, SnapshotPurgesHistoryOlderThanFiveMinutes) {
    ClockOverride clock(44000.5);
    // The undo clock is reset after the override is in place, so that it starts from the fixed
    // time.
    ResetUndoClock();
    TFarm farm(nullptr);
    UndoLog().Add("Edit", "Old", "");
    UndoLog().Ratify();
    farm.SaveSnapshot();
    farm.SetMaxConc(50.0f);
    auto& maxConc = *static_cast<TUndoSingle*>(farm.GetChildByID(28));
    EXPECT_EQ(maxConc.HistoryCount(), 1);
    // The clock counts in days, and a day has 1440 minutes, so this moves it on by six minutes.
    clock.Advance(6.0 / 1440.0);
    UndoLog().Add("Edit", "New", "");
    UndoLog().Ratify();
    farm.SaveSnapshot();
    EXPECT_EQ(maxConc.HistoryCount(), 0);
    ASSERT_EQ(UndoLog().Count(), 1);
    EXPECT_EQ(UndoLog().GetItem(0).Element(), "New");
}

// Writes a farm, reads it into a second one and writes that again. The named checks show which
// field went wrong; the final byte comparison also covers fields that are not named.
TEST(Farm, TaggedFormWritesTheHeaderAndRoundTrips) {
    TFarm farm(nullptr);
    farm.SetName("Hill");
    farm.SetScenarioName("Base");
    farm.SetMaxConc(42.5f);
    farm.SetTerrain(3);
    farm.SetSavedBy("8.0.2.11");
    farm.Context().SetRegion(7);
    farm.General().SetLongTerm(true);
    farm.Plan()->SetScheduleIndex(2);
    // Every farm read holds the automatic price set.
    farm.Schedules().EnsureAutoPriceExists();
    // Calf feeds go in before the first write as well, because the byte comparison at the end only
    // holds if the copy has nothing that the first stream lacks.
    farm.Feeds().EnsureCalfFeeds();
    MemoryStream first;
    farm.WriteStream2(first);
    // Size() is worked out apart from the writing, so it has to be kept in step whenever the
    // stored form changes.
    EXPECT_EQ(first.Size(), farm.Size());
    first.Seek(0);
    EXPECT_EQ(first.ReadInt16(), 8002);
    EXPECT_EQ(first.ReadInt32(), 17);

    TFarm copy(nullptr);
    // The header checks have moved the stream position, and a read must start at the version
    // number.
    first.Seek(0);
    copy.ReadStream2(first);
    EXPECT_FALSE(copy.Loading());
    EXPECT_EQ(copy.Name(), "Hill");
    EXPECT_EQ(copy.ScenarioName(), "Base");
    EXPECT_EQ(copy.MaxConc(), 42.5f);
    EXPECT_EQ(copy.Terrain(), 3);
    EXPECT_EQ(copy.SavedBy(), "8.0.2.11");
    EXPECT_EQ(copy.Context().Region(), 7);
    EXPECT_TRUE(copy.General().LongTerm());
    ASSERT_EQ(copy.Plans().Count(), 1);
    EXPECT_EQ(copy.Plan()->ScheduleIndex(), 2);
    MemoryStream second;
    copy.WriteStream2(second);
    EXPECT_EQ(second.Bytes(), first.Bytes());
}

// With a padding of 1 the version number stands at byte 4 and no longer at byte 0, and Size() has
// to include the extra bytes. The padding is not detected from the stream: the reading farm must
// be given the same value before ReadStream2.
TEST(Farm, CacheFilesCarryPaddingWords) {
    TFarm farm(nullptr);
    farm.SetName("Hill");
    farm.SetPadding(1);
    MemoryStream s;
    farm.WriteStream2(s);
    EXPECT_EQ(s.Size(), farm.Size());
    s.Seek(4);
    EXPECT_EQ(s.ReadInt16(), 8002);

    TFarm copy(nullptr);
    copy.SetPadding(1);
    s.Seek(0);
    copy.ReadStream2(s);
    EXPECT_EQ(copy.Name(), "Hill");

    TFarm unpadded(nullptr);
    s.Seek(0);
    // Without padding the reader takes the leading filler for the header and refuses the stream. A
    // failed read must still leave things as they were: the farm is no longer loading, and the
    // file version, which other reads share, is back at the current one.
    EXPECT_THROW(unpadded.ReadStream2(s), FileError);
    EXPECT_FALSE(unpadded.Loading());
    EXPECT_EQ(ReadFileVersion(), CurrentFileVersion);
}

TEST(Farm, JSONFormLeavesOutSavedOnly) {
    TFarm farm(nullptr);
    farm.SetScenarioName("Base");
    farm.Schedules().EnsureAutoPriceExists();
    const nlohmann::json json = nlohmann::json::parse(farm.ToJSON());
    EXPECT_FALSE(json.contains("saved"));
    // Keys are the child names with only the first letter lowered, hence dSM and bVYears.
    for (const char* key : {"savedBy", "name", "cal", "plan", "general", "context", "notes",
                            "showStockGroups", "dSM", "bVYears", "cloud", "dressingOut"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(json.contains(key));
    }
    EXPECT_EQ(json["scenarioName"], "Base");

    TFarm copy(nullptr);
    MemoryStream s(farm.ToJSON());
    copy.ReadJSON(s);
    EXPECT_EQ(copy.ScenarioName(), "Base");
    // Comparing the whole text also covers children that are not looked up by key above.
    EXPECT_EQ(copy.ToJSON(), farm.ToJSON());
}

TEST(Farm, CalendarCodesShiftOnlyWhenTheRootAlignsYears) {
    // Declared before the root and so destroyed after it: the scratch settings are in force while
    // the root is built and while it is torn down.
    ScratchSettings settings;
    TFarmData root(nullptr);
    TFarm& early = *root.AddFarm();
    TFarm& late = *root.AddFarm();
    early.FarmCal()->Run()->SetStart1Code(201806);
    late.FarmCal()->Run()->SetStart1Code(202006);
    late.FarmCal()->Display()->SetStart1Code(202006);
    EXPECT_EQ(late.CalDelta(), 0);
    EXPECT_EQ(late.RunCode1(), 202006);
    EXPECT_EQ(late.RunCode2(), 202105);
    root.SetAlignYears(true);
    root.UpdateCalendar();
    EXPECT_EQ(root.EarliestStartYear(), 2018);
    // Codes are year times 100 plus month, so two years between 2018 and 2020 make a shift of 200:
    // 202006 becomes 201806 and 202105 becomes 201905. Before alignment the shift is 0 and the
    // codes are the farm's own.
    EXPECT_EQ(late.CalDelta(), 200);
    EXPECT_EQ(late.RunCode1(), 201806);
    EXPECT_EQ(late.RunCode2(), 201905);
    EXPECT_EQ(late.DisplayCode1(), 201806);
    EXPECT_EQ(late.DisplayCode2(), 201905);
    // The ranges are tested with shifted codes and include both ends. The farm's own start,
    // 202006, is therefore outside once the years are aligned.
    EXPECT_TRUE(late.GetInRunRange(201806));
    EXPECT_TRUE(late.GetInRunRange(201905));
    EXPECT_FALSE(late.GetInRunRange(202006));
    EXPECT_TRUE(late.GetInDisplayRange(201901));
    EXPECT_FALSE(late.GetInDisplayRange(201906));
}

// Farms with the same name and scenario are copies, and one of them is active: at first the one
// added earlier, later the one on which Activate was called. A farm without such a twin is active
// and unique, and so is one without a root.
TEST(Farm, TwoCopiesShareTheActiveRole) {
    ScratchSettings settings;
    TFarmData root(nullptr);
    TFarm& first = *root.AddFarm();
    TFarm& second = *root.AddFarm();
    TFarm& other = *root.AddFarm();
    first.SetName("Home");
    second.SetName("Home");
    other.SetName("Away");
    EXPECT_TRUE(first.Active());
    EXPECT_FALSE(second.Active());
    EXPECT_TRUE(other.Active());
    EXPECT_FALSE(first.IsUnique());
    EXPECT_TRUE(other.IsUnique());
    // Draws all three images so that they are intact before the switch. Activate then discards
    // each of them, even that of the farm whose own role does not change.
    for (TFarm* farm : {&first, &second, &other}) farm->Image().GetBitmap();
    second.Activate();
    EXPECT_FALSE(first.Active());
    EXPECT_TRUE(second.Active());
    EXPECT_FALSE(first.Image().Intact());
    EXPECT_FALSE(second.Image().Intact());
    EXPECT_FALSE(other.Image().Intact());
    // The inactive copy draws its house white, the active ones silver.
    EXPECT_EQ(first.Image().GetBitmap().Pixel(5, 7), clWhite);
    EXPECT_EQ(second.Image().GetBitmap().Pixel(5, 7), clSilver);
    EXPECT_EQ(other.Image().GetBitmap().Pixel(5, 7), clSilver);
    // Another scenario is another farm: both copies of it are judged apart.
    second.SetScenarioName("High N");
    EXPECT_TRUE(first.Active());
    EXPECT_TRUE(second.Active());
    TFarm alone(nullptr);
    EXPECT_TRUE(alone.Active());
    EXPECT_TRUE(alone.IsUnique());
}

TEST(Farm, FarmOfATemporaryUKRootStartsInJanuary) {
    ScratchSettings settings;
    TFarmData root(nullptr);
    // The flag has to be set before AddFarm, as the new farm takes its January start when it is
    // added.
    root.SetTempUK(true);
    TFarm& farm = *root.AddFarm();
    EXPECT_EQ(farm.FarmCal()->Run()->Start1Month(), 1);
    EXPECT_EQ(farm.FarmCal()->Display()->Start1Month(), 1);
}

TEST(Farm, GeneralOptionsReachTheFarmAndTheRoot) {
    ScratchSettings settings;
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    TPlan& plan = *farm.Plan();
    plan.StockPeriods().AllUnits().EnsureFilled();
    farm.Image().GetBitmap();
    farm.General().SetLongTerm(true);
    EXPECT_FALSE(farm.Image().Intact());
    EXPECT_FALSE(plan.StockPeriods().AllUnits().Intact());
    // The long-term switch has just discarded the units, so they are filled again; otherwise the
    // effect of the price index could not be told apart.
    plan.StockPeriods().AllUnits().EnsureFilled();
    farm.General().SetPriceIndex(2);
    EXPECT_FALSE(plan.StockPeriods().AllUnits().Intact());
    farm.General().SetLastUsedFileName("/farms/hill/Hill.vdnd");
    // Only the folder is passed up to the root, with its closing slash and without the file name.
    EXPECT_EQ(root.LastUsedDir(), "/farms/hill/");
    EXPECT_EQ(root.CloudUserName(), "");
}

TEST(Farm, ReadOnlySessionMakesEveryFarmReadOnly) {
    TFarm farm(nullptr);
    EXPECT_FALSE(farm.ReadOnly());
    // The farm already exists when the session is switched, so ReadOnly() must ask for the session
    // state on each call and not keep it from construction.
    SetReadOnlySession(true);
    EXPECT_TRUE(farm.ReadOnly());
}

}  // namespace

TEST(Farm, LastSelectedObjectIsThePlanABlockOrTheFarm) {
    TFarm farm(nullptr);
    TPlan& plan = *farm.Plan();
    // "B" stands for a block in general, not a particular one. It resolves to the first pastoral
    // block, or to the farm while there is none. The text is looked up on each call, so the same
    // ID finds a block as soon as the list has one. An unknown ID also falls back to the farm, so
    // the result is usable without a null check.
    farm.SetLastSelectedID("B");
    EXPECT_EQ(farm.LastSelectedObject(), &farm);  // no block yet
    TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    blocks.AddItem();
    blocks.AddItem();
    EXPECT_EQ(farm.LastSelectedObject(), blocks.GetBlock(0));
    farm.SetLastSelectedID(plan.IDString());
    EXPECT_EQ(farm.LastSelectedObject(), &plan);
    farm.SetLastSelectedID("nothing of this farm");
    EXPECT_EQ(farm.LastSelectedObject(), &farm);
}

TEST(Farm, IconShowsTheLongTermSwitchAndTheUKFrame) {
    ScratchSettings settings;
    TFarm farm(nullptr);
    // Pixel (1, 2) lies on the frame and shows the region; pixel (5, 3) is sky or house, depending
    // on the long-term switch.
    EXPECT_EQ(farm.Image().GetBitmap().Pixel(1, 2), clBlack);
    EXPECT_EQ(farm.Image().GetBitmap().Pixel(5, 3), RGB(0, 255, 255));  // sky above the house
    farm.General().SetLongTerm(true);
    farm.Context().SetRegion(11);
    // Both switches are set before the icons are rebuilt, so the two pixels read below come from
    // one drawing that shows both.
    farm.RebuildIcons();
    EXPECT_EQ(farm.Image().GetBitmap().Pixel(5, 3), clSilver);  // the house stands higher
    EXPECT_EQ(farm.Image().GetBitmap().Pixel(1, 2), RGB(210, 96, 96));
}

}  // namespace verdane::test
