/*
 * Builds farm plans in memory, summarises them with TQASummary::Build, and checks the groups,
 * rows, edits and comparisons that result. A row keeps no copy of a value: the tests pass a plan
 * or the root to a row's methods and expect an answer that reflects the model at that moment, so a
 * summary built once stays usable after edits. One fixture generates a standard farm and
 * summarises it in its constructor; the other starts with two farms that have libraries and date
 * ranges but no enterprises or blocks, so its tests fill the plans first and then call Build.
 * Edits are checked three ways: the model value, the last undo log entry and the snapshot flag of
 * the first block's pasture type reference.
 */
#include "reports/QASummary.h"

#include "../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "console/UGenerator.h"
#include "dairy/Dairy.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "finance/ExpenseModel.h"
#include "finance/ExpensePlan.h"
#include "finance/ExpenseYear.h"
#include "finance/ExpenseYearList.h"
#include "finance/MilkContract.h"
#include "herd/EventList.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "land/PastureTypeList.h"
#include "platform/rtl/Error.h"
#include "stock/BreedObject.h"
#include "stock/BreedingValue.h"
#include "stock/MobClass.h"
#include "stock/StockTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Headers are rows too, so their captions are included, and a position in the result is also the
// row's index in the group.
std::vector<std::string> captionsOf(const TQAGroup& group) {
    std::vector<std::string> captions;
    for (int i = 0; i < group.RowCount(); ++i) captions.push_back(group.GetRow(i).Caption());
    return captions;
}

// The index of the first row of the type and tag; -1 when none.
int findRow(const TQAGroup& group, TQARowType type, const std::string& tag) {
    // The scan stops at the first match, so a tag shared by several rows of one type yields only
    // the earliest of them.
    for (int i = 0; i < group.RowCount(); ++i)
        if (group.GetRow(i).RowType() == type && group.GetRow(i).Tag() == tag) return i;
    return -1;
}

// The standard System 2 farm of the season from June 2020, summarised for its plan.
class QASummaryOfSystemTwo : public ::testing::Test {
protected:
    // The generator runs inside the initialiser of m_plan, because a reference must be bound
    // there; the summary is built in the body, once m_summary exists.
    QASummaryOfSystemTwo() : m_plan(generated()) { build(); }
    TPlan& generated() {
        // The farm has to be filled before its plan is taken, since the returned reference is kept
        // for the whole test.
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020);
        return *m_farm.Plan();
    }
    void build() { m_summary.Build(&m_plan, m_farm.Context()); }
    // The index follows the order that the first test pins down: 0 prices, 1 feeds, 2 land, 3
    // animals.
    TQAGroup& group(int i) { return m_summary.GetGroup(i); }
    TQARow& row(int groupIndex, TQARowType type, const std::string& tag = {}) {
        const int at = findRow(group(groupIndex), type, tag);
        // A missing row is reported without stopping, as a fatal assertion cannot be used in a
        // function that returns a value. The fallback to row 0 below avoids an index of -1, so
        // further failures in the same test may merely follow from this one.
        EXPECT_GE(at, 0) << static_cast<int>(type) << " " << tag;
        return group(groupIndex).GetRow(std::max(at, 0));
    }
    TDairy& cows() { return static_cast<TDairy&>(*m_plan.Enterprises().FindMobByName("Cows")); }
    // The log's last entry is the row's edit, and the farm's values took a snapshot. (An entry
    // that nothing ratified gives way to the next one, so counts alone say little.)
    void expectEditLogged(const TQARow& edited) {
        // A fatal failure here leaves only this helper; the calling test carries on.
        ASSERT_GT(UndoLog().Count(), 0);
        EXPECT_EQ(lastEntry(), edited.UndoString());
        EXPECT_TRUE(m_plan.Blocks().PastoralList().GetBlock(0)->PastureTypeRef().SnapshotPending());
    }
    // Spends the snapshot flag of the value that expectEditLogged looks at.
    void spendSnapshot() {
        // Saving a snapshot marks the reference as pending, and changing it uses the mark up. It
        // is set to null and back so that a real change happens while the pasture type ends as it
        // began. If the flag is set later, the edit in between must have taken a new snapshot.
        TUndoObjectPointer& ref = m_plan.Blocks().PastoralList().GetBlock(0)->PastureTypeRef();
        TUndoObject* kept = ref.Reference();
        m_farm.SaveSnapshot();
        ref.SetReference(nullptr);
        ref.SetReference(kept);
        ASSERT_FALSE(ref.SnapshotPending());
    }
    // An empty log gives an empty string, so a comparison with a row's undo text fails instead of
    // indexing entry -1.
    static std::string lastEntry() {
        return UndoLog().Count() ? UndoLog().GetItem(UndoLog().Count() - 1).Element() : "";
    }

    // Members are initialised in the order declared: the root must exist before it adds the farm,
    // and the farm before generated() fills it to bind m_plan.
    TFarmData m_root{nullptr};
    TFarm& m_farm = *m_root.AddFarm();
    TPlan& m_plan;
    TQASummary m_summary;
};

TEST_F(QASummaryOfSystemTwo, GroupsFeedsBlockAndMobsInTheirOrder) {
    ASSERT_EQ(m_summary.GroupCount(), 4);
    std::vector<std::string> groups;
    for (int i = 0; i < 4; ++i) groups.push_back(group(i).Caption());
    EXPECT_EQ(groups, (std::vector<std::string>{"Prices", "Feeds", "Land", "Animals"}));
    // The summary's maximum must equal the row count of its longest group, not the sum over the
    // groups.
    int most = 0;
    for (int i = 0; i < 4; ++i) most = std::max(most, group(i).RowCount());
    EXPECT_EQ(m_summary.MaxRowCount(), most);

    const TQAGroup& feeds = group(1);
    for (const std::string feed : {"Maize bought", "Pasture Silage"}) {
        SCOPED_TRACE(feed);
        const std::vector<std::string> captions = captionsOf(feeds);
        const auto at = std::find(captions.begin(), captions.end(), feed);
        // Fatal because the position is turned into an index next; an end iterator would point
        // past the last row.
        ASSERT_NE(at, captions.end());
        const int header = static_cast<int>(at - captions.begin());
        EXPECT_TRUE(feeds.GetRow(header).IsHeader());
        // The five rows under a feed header have consecutive type values, 22 to 26, in that order.
        // Inserting or reordering row types before or among them breaks this check.
        for (int k = 0; k < 5; ++k) {
            const TQARow& r = feeds.GetRow(header + 1 + k);
            EXPECT_EQ(static_cast<int>(r.RowType()), 22 + k);
            EXPECT_EQ(r.Tag(), feed);
            EXPECT_TRUE(r.GetEditable(m_plan));
            EXPECT_FALSE(r.GetValue(m_plan).empty());
        }
    }

    TPastoralBlock& block = *m_plan.Blocks().PastoralList().GetBlock(0);
    TQARow& area = row(2, TQARowType::qaArea, block.Name());
    EXPECT_EQ(area.Caption(), "Area (ha)");
    EXPECT_EQ(area.GetValue(m_plan), "100.0");
    TQARow& pastureType = row(2, TQARowType::qaPastType, block.Name());
    EXPECT_EQ(pastureType.GetValue(m_plan), "North Island");
    EXPECT_TRUE(pastureType.DropDown());
    // The list starts with a leftover entry to prove that FillList replaces the contents rather
    // than appending to them.
    std::vector<std::string> choices = {"stale"};
    pastureType.FillList(m_plan, choices);
    std::vector<std::string> types;
    // The expected choices are the farm's own pasture types in library order, so the comparison
    // covers order as well as content.
    for (int i = 0; i < m_farm.PastureTypes().Count(); ++i)
        types.push_back(static_cast<TStoreObject*>(m_farm.PastureTypes().GetItem(i))->Name());
    EXPECT_EQ(choices, types);

    const TQAGroup& animals = group(3);
    int headers = 0;
    for (int i = 0; i < animals.RowCount(); ++i) {
        if (!animals.GetRow(i).IsHeader()) continue;
        ++headers;
        SCOPED_TRACE(animals.GetRow(i).Caption());
        // Eight rows must follow the header before they are read. With one mob the header is row 0
        // and the last row is 8, so 8 <= 8 just holds.
        ASSERT_LE(i + 8, animals.RowCount() - 1);
        std::vector<std::string> rows;
        for (int k = 1; k <= 8; ++k) {
            rows.push_back(animals.GetRow(i + k).Caption());
            EXPECT_EQ(animals.GetRow(i + k).Tag(), animals.GetRow(i).Caption());
        }
        EXPECT_EQ(rows,
                  (std::vector<std::string>{"Breed", "BW", "Start BCS", "End BCS", "Start Lwt (kg)",
                                            "End Lwt (kg)", "Calving Date", "Start-End Number"}));
    }
    EXPECT_GT(headers, 0);
    // One header plus eight rows per mob leaves no room for stray rows: two mobs must give exactly
    // 18.
    EXPECT_EQ(animals.RowCount(), headers * 9);
    // rfind with position 0 is a starts-with test. Only the opening number of 300 is fixed; the
    // closing number depends on the generated farm.
    EXPECT_EQ(row(3, TQARowType::qaNumbers, "Cows").GetValue(m_plan).rfind("300 - ", 0), 0u);
}

TEST_F(QASummaryOfSystemTwo, EditsGoThroughTheModelsSetters) {
    TQARow& nitrogen = row(0, TQARowType::qaNCost);
    EXPECT_EQ(nitrogen.Caption(), "Nitrogen ($/t Urea)");
    // Price is entered per tonne of urea, but the model holds another unit. Urea is 46% nitrogen,
    // so a tonne contains 460 kg and 920 / 460 gives the 2.0 expected below. Reading the row must
    // reverse this and show 920 again.
    nitrogen.SetValue(m_plan, "920");
    TExpenseYear& year =
        *m_plan.ExpensePlan()->Years().GetNearestByCode(m_farm.FarmCal()->Run()->Start1Code());
    EXPECT_EQ(year.Model().Nitrogen().Value(), 2.0f);
    EXPECT_EQ(nitrogen.GetValue(m_plan), "920");

    TQARow& breed = row(3, TQARowType::qaDairyBreed, "Cows");
    std::vector<std::string> breeds;
    breed.FillList(m_plan, breeds);
    ASSERT_GE(breeds.size(), 2u);
    // Picks a breed that differs from the current one, as setting the same name again would prove
    // nothing: the last choice, or the first if the last is already in use.
    const std::string other =
        breeds.back() != breed.GetValue(m_plan) ? breeds.back() : breeds.front();
    // One row stands for both parents, so a single edit has to change dam and sire alike.
    breed.SetValue(m_plan, other);
    EXPECT_EQ(cows().MobClass().DamBreed().Name(), other);
    EXPECT_EQ(cows().MobClass().SireBreed().Name(), other);
    EXPECT_EQ(breed.GetValue(m_plan), other);

    TQARow& bw = row(3, TQARowType::qaBW, "Cows");
    // Switched off first, so that the check after the edit shows that entering a BW turns its use
    // on.
    cows().BV().SetUseBW(false);
    bw.SetValue(m_plan, "150");
    EXPECT_TRUE(cows().BV().UseBW());
    // The model value may deviate slightly from the figure typed, while the row still has to
    // display 150.
    EXPECT_NEAR(cows().BV().BW(), 150.0, 0.5);
    EXPECT_EQ(bw.GetValue(m_plan), "150");
}

TEST_F(QASummaryOfSystemTwo, OpeningValuesAreEditableOnlyWhenTheDisplayOpensTheRun) {
    TQARow& startBCS = row(3, TQARowType::qaBCS1, "Cows");
    TQARow& startLwt = row(3, TQARowType::qaLwt1, "Cows");
    TQARow& endBCS = row(3, TQARowType::qaBCS2, "Cows");
    EXPECT_TRUE(startBCS.GetEditable(m_plan));
    EXPECT_TRUE(startLwt.GetEditable(m_plan));
    // The run begins in June 2020 and the display now begins in August, so the opening values lie
    // before the first month shown. The rows were fetched earlier and the summary is not rebuilt,
    // which means that editability is worked out on each call.
    m_farm.FarmCal()->Display()->SetStart1Code(202008);
    m_farm.FarmCal()->Display()->SetCount(6);
    EXPECT_FALSE(startBCS.GetEditable(m_plan));
    EXPECT_FALSE(startLwt.GetEditable(m_plan));
    EXPECT_FALSE(endBCS.GetValue(m_plan).empty()) << "the cows are still found by name";
    // BW is not an opening value, so moving the display leaves it editable.
    EXPECT_TRUE(row(3, TQARowType::qaBW, "Cows").GetEditable(m_plan));
}

TEST_F(QASummaryOfSystemTwo, ARefusedValueIsStillOneLoggedEditAndTextIsNoNumber) {
    TQARow& startBCS = row(3, TQARowType::qaBCS1, "Cows");
    const float before = cows().Events().Initial().BCS();
    spendSnapshot();
    // The mob refuses 12 and keeps its old score, yet the attempt still logs an entry and takes a
    // snapshot.
    startBCS.SetValue(m_plan, "12");
    EXPECT_EQ(cows().Events().Initial().BCS(), before);
    expectEditLogged(startBCS);
    EXPECT_EQ(lastEntry(), "Edit Start BCS (Cows)");

    // A row without an edit logs one as well.
    TQARow& endBCS = row(3, TQARowType::qaBCS2, "Cows");
    spendSnapshot();
    endBCS.SetValue(m_plan, "3");
    expectEditLogged(endBCS);
    // Taken after the last successful edit, as the baseline for the failed ones below.
    const int entries = UndoLog().Count();

    for (const TQARowType type : {TQARowType::qaNCost, TQARowType::qaBCS1}) {
        SCOPED_TRACE(static_cast<int>(type));
        // The nitrogen row has no tag and sits in the prices group, whereas the score row is
        // tagged with its mob and was found above.
        TQARow& r = type == TQARowType::qaNCost ? row(0, type) : startBCS;
        const std::string value = r.GetValue(m_plan);
        // Cleared before each attempt; otherwise a flag left by an earlier edit would look like a
        // snapshot taken by this one.
        spendSnapshot();
        try {
            r.SetValue(m_plan, "abc");
            // Reached only if the text was accepted. The failure is not fatal, so the state checks
            // below still run.
            ADD_FAILURE() << "no error";
        } catch (const ConvertError& e) {
            EXPECT_EQ(std::string(e.what()), "'abc' is not a valid floating point value");
        }
        // Text that is no number must be rejected before anything is logged or saved. Count and
        // text are both compared, because a new entry could replace an unratified one and leave
        // the count the same.
        EXPECT_EQ(UndoLog().Count(), entries);
        EXPECT_EQ(lastEntry(), endBCS.UndoString());
        EXPECT_FALSE(
            m_plan.Blocks().PastoralList().GetBlock(0)->PastureTypeRef().SnapshotPending());
        EXPECT_EQ(r.GetValue(m_plan), value);
    }
}

// A name that is no longer among the choices leaves the reference as it was.
TEST_F(QASummaryOfSystemTwo, AStaleChoiceChangesNoReference) {
    TPastoralBlock& block = *m_plan.Blocks().PastoralList().GetBlock(0);
    TEnterprise& dairy = *m_plan.Enterprises().GetEnterprise(0);
    const std::string tag = block.Name();
    // Each entry pairs a reference row with the tag it is listed under: none for farm-wide
    // choices, the enterprise name for the milk contract, the block name for pasture.
    const struct {
        TQARowType type;
        std::string tag;
    } rows[] = {{TQARowType::qaSchedule, ""},
                {TQARowType::qaExpenses, ""},
                {TQARowType::qaMilkContract, dairy.Name()},
                {TQARowType::qaPastType, tag},
                {TQARowType::qaPastUtil, tag}};
    for (const auto& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.type));
        // Pasture rows are in the land group, 2; the other three are in prices, 0.
        TQARow& edited =
            row(r.type == TQARowType::qaPastType || r.type == TQARowType::qaPastUtil ? 2 : 0,
                r.type, r.tag);
        const std::string value = edited.GetValue(m_plan);
        // The row must show something to begin with, or an unchanged value could simply be an
        // empty one.
        ASSERT_FALSE(value.empty());
        edited.SetValue(m_plan, "Deleted since the list was shown");
        EXPECT_EQ(edited.GetValue(m_plan), value);
        // As with a refused number, the attempt is logged although the reference does not move.
        EXPECT_EQ(lastEntry(), edited.UndoString());
        std::vector<std::string> choices;
        edited.FillList(m_plan, choices);
        ASSERT_FALSE(choices.empty());
        edited.SetValue(m_plan, choices.front());
        EXPECT_EQ(edited.GetValue(m_plan), choices.front());
    }
}

}  // namespace
}  // namespace verdane::test
namespace verdane::test {
namespace {

// Two included farms of one root, each with a plan of its own.
class QASummaryOfAllFarms : public ::testing::Test {
protected:
    QASummaryOfAllFarms() {
        // Run and display get the same twelve months, June 2020 to May 2021, on both farms, so
        // differences between the farms come from what a test adds.
        for (TFarm* farm : {&m_first, &m_second}) {
            farm->LoadDefaultLibraries();
            for (TMonthRange* range : {farm->FarmCal()->Run(), farm->FarmCal()->Display()}) {
                range->SetStart1Code(202006);
                range->SetCount(12);
            }
        }
    }
    static TEnterprise& enterprise(TFarm& farm, const char* name) {
        auto& e = *static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem());
        e.SetName(name);
        return e;
    }
    static TMob& mob(TFarm& farm, TEnterprise& e, const char* name) {
        TMob& m = *e.Mobs().AddSpeciesItem(TSpecies::spDairy);
        // The name is recorded under the first month of the run, the same month at which the
        // ranges start.
        m.Names().SetByCode(202006, name);
        m.Events().Initial().SetNumber(100);
        m.Events().Initial().SetLiveWt(450);
        (void)farm;
        return m;
    }
    static TPastoralBlock& block(TFarm& farm, const char* name, float area) {
        auto& b = *static_cast<TPastoralBlock*>(farm.Plan()->Blocks().PastoralList().AddItem());
        b.SetName(name);
        b.SetArea(area);
        return b;
    }
    static std::vector<const TQARow*> milkPrices(const TQAGroup& prices) {
        std::vector<const TQARow*> rows;
        // Tracks whether the scan is below the wanted header. Each header sets it anew, so the
        // next section's header ends the collection, and headers themselves are not returned. The
        // pointers refer to rows of the group passed in and are valid only as long as those rows
        // exist.
        bool inside = false;
        for (int i = 0; i < prices.RowCount(); ++i) {
            const TQARow& r = prices.GetRow(i);
            if (r.IsHeader())
                inside = r.Caption() == "Milk Prices";
            else if (inside)
                rows.push_back(&r);
        }
        return rows;
    }

    // Declared before the farms because they are created through it.
    TFarmData m_root{nullptr};
    TFarm& m_first = *m_root.AddFarm();
    TFarm& m_second = *m_root.AddFarm();
    TQASummary m_summary;
};

TEST_F(QASummaryOfAllFarms, EnterprisesPerFarmBlocksOnceAndDifferencesFlagged) {
    mob(m_first, enterprise(m_first, "Dairy"), "Cows");
    mob(m_second, enterprise(m_second, "Dairy"), "Cows");
    block(m_first, "North", 100);
    block(m_second, "North", 80);
    block(m_second, "South", 20);
    // Built from the root instead of a plan, so that the summary spans both farms.
    m_summary.Build(&m_root, m_root.Context());

    // Enterprises are not merged by name: two farms with a "Dairy" each give two rows with the
    // same tag.
    int tagged = 0;
    for (const TQARow* r : milkPrices(m_summary.GetGroup(0)))
        if (r->RowType() == TQARowType::qaMilkContract && r->Tag() == "Dairy") ++tagged;
    EXPECT_EQ(tagged, 2) << "the enterprise of each farm";

    const TQAGroup& land = m_summary.GetGroup(2);
    std::vector<std::string> blocks;
    for (int i = 0; i < land.RowCount(); ++i)
        if (land.GetRow(i).IsHeader()) blocks.push_back(land.GetRow(i).Caption());
    // Blocks are merged by name, in contrast: "North" is on both farms but gets one header, and
    // "South" is listed although only the second farm has it.
    EXPECT_EQ(blocks, (std::vector<std::string>{"Cover", "North", "South"}));
    const TQARow& area = land.GetRow(findRow(land, TQARowType::qaArea, "North"));
    EXPECT_EQ(area.GetValue(*m_first.Plan()), "100.0");
    EXPECT_EQ(area.GetValue(*m_second.Plan()), "80.0");
    // The shared row reads 100.0 on one farm and 80.0 on the other, which is what makes it not
    // identical.
    EXPECT_FALSE(area.Identical(m_root));
    const TQARow& south = land.GetRow(findRow(land, TQARowType::qaArea, "South"));
    EXPECT_EQ(south.GetValue(*m_first.Plan()), "") << "the first farm has no such block";
    EXPECT_FALSE(south.GetEditable(*m_first.Plan()));
    EXPECT_TRUE(south.GetEditable(*m_second.Plan()));
    EXPECT_TRUE(land.GetRow(findRow(land, TQARowType::qaPastType, "North")).Identical(m_root));

    // With the second farm left out there is nothing to differ from, so the same row now counts as
    // identical, without a rebuild.
    m_second.SetIncludeInReports(false);
    EXPECT_TRUE(area.Identical(m_root)) << "one included farm";
}

TEST_F(QASummaryOfAllFarms, MobsOfOneNameInTwoEnterprisesAreCaptionedWithTheirEnterprise) {
    TMob& dairyHeifers = mob(m_first, enterprise(m_first, "Dairy"), "Heifers");
    TMob& youngHeifers = mob(m_first, enterprise(m_first, "Young"), "Heifers");
    // Reuses the "Young" enterprise created on the line above, so one enterprise holds both an
    // ambiguous and a unique mob name.
    mob(m_first, *m_first.Plan()->Enterprises().FindByName("Young"), "Calves");
    m_summary.Build(m_first.Plan(), m_first.Context());
    const TQAGroup& animals = m_summary.GetGroup(3);
    std::vector<std::string> headers;
    for (int i = 0; i < animals.RowCount(); ++i)
        if (animals.GetRow(i).IsHeader()) headers.push_back(animals.GetRow(i).Caption());
    // Only the clashing name gets its enterprise as a prefix; "Calves" occurs once and stays
    // plain. The prefixed caption also serves as the tag of the mob's rows, as the lookups below
    // show.
    EXPECT_EQ(headers, (std::vector<std::string>{"Dairy: Heifers", "Young: Heifers", "Calves"}));
    // Set after the build, so the rows can show these breeds only by reading the plan when asked.
    dairyHeifers.MobClass().DamBreed().SetBreed(TBreedType::brJersey);
    youngHeifers.MobClass().DamBreed().SetBreed(TBreedType::brFriesian);
    TPlan& plan = *m_first.Plan();
    EXPECT_EQ(
        animals.GetRow(findRow(animals, TQARowType::qaDairyBreed, "Dairy: Heifers")).GetValue(plan),
        dairyHeifers.MobClass().DamBreed().Name());
    EXPECT_EQ(
        animals.GetRow(findRow(animals, TQARowType::qaDairyBreed, "Young: Heifers")).GetValue(plan),
        youngHeifers.MobClass().DamBreed().Name());
    // Keeps the two checks above meaningful: if both breeds had the same name, they would pass
    // even with both tags leading to one mob.
    EXPECT_NE(dairyHeifers.MobClass().DamBreed().Name(), youngHeifers.MobClass().DamBreed().Name());
}

TEST_F(QASummaryOfAllFarms, APlanWithoutEnterprisesHasNoLongTermValueNorTaggedMilkRows) {
    // The plan has no enterprises at this point, yet the price group is still built, with its long
    // term row present but blank.
    m_summary.Build(m_first.Plan(), m_first.Context());
    const TQAGroup& prices = m_summary.GetGroup(0);
    const TQARow& longTerm = prices.GetRow(findRow(prices, TQARowType::qaIndDairy, ""));
    EXPECT_EQ(longTerm.Caption(), "Long Term ($/kg)");
    EXPECT_EQ(longTerm.GetValue(*m_first.Plan()), "");
    // Without an enterprise to refer to, a milk row has an empty tag, shows no value and cannot be
    // edited.
    for (const TQARow* r : milkPrices(prices)) {
        EXPECT_EQ(r->RowType(), TQARowType::qaMilkContract);
        EXPECT_EQ(r->Tag(), "");
        EXPECT_EQ(r->GetValue(*m_first.Plan()), "");
        EXPECT_FALSE(r->GetEditable(*m_first.Plan()));
    }
    // The interest rate closes the price group even when no enterprise contributes rows.
    EXPECT_EQ(captionsOf(prices).back(), "Interest Rate (%)");
}

}  // namespace
}  // namespace verdane::test
