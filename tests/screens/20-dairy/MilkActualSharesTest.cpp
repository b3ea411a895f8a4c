// The milk actuals editor's split among milking mobs, on a built farm whose plan's milk and whose
// mobs' milk are filled by hand for October, third by third.
#include "../../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "Common/UndoDaily.h"
#include "MilkEditorTestSupport.h"
#include "dairy/Dairy.h"
#include "dairy/MilkPeriod.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MobMilk.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "herd/MobList.h"
#include "herd/StockData.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockSubData.h"
#include "model/SimpleField.h"
#include "platform/rtl/DateTime.h"
#include "screens/20-dairy/FrameCalibrateMilk.h"
#include "screens/20-dairy/FrameMilkActual.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// In the thirds numbering used here, sub-codes 1 to 3 stand for the thirds of a month, as
// dateThird passes them to PeriodDays, while the month-wide UseActualNet setting is given sub-code
// 0.
constexpr std::int32_t kSharesOctober = 202010;
constexpr std::int32_t kSharesThird = 1;

// A plan with its farm's model and best gross milk solids of 5000 kg in each third of October
// and, per mob, the gross solids given (one value for all three thirds), and the editor on it.
class SharesFarm {
public:
    SharesFarm() {
        // Both ranges get the same twelve months, July 2020 to June 2021, so October 2020 lies
        // inside what is run and what is displayed.
        for (TMonthRange* range : {m_farm.FarmCal()->Run(), m_farm.FarmCal()->Display()}) {
            range->SetStart1Code(202007);
            range->SetCount(12);
        }
        m_herd = static_cast<TEnterprise*>(plan().Enterprises().AddItem());
        // The handler is set before Touch, here and in addMob. fillFarm clears the list before
        // adding, so however often it runs the list ends with the same three periods.
        plan().MilkPeriods().SetOnFill([](TPeriodList& sender) { fillFarm(sender); });
        plan().MilkPeriods().Touch();
        plan().UseActualNet().SetByMonth(kSharesOctober, 0, true);
    }
    TPlan& plan() { return *m_farm.Plan(); }
    // The solids count for each third of October, so the mobs of a test should add up to the
    // farm's 5000 kg for the shares to add up to 100. The fill handler outlives this call and
    // therefore captures the number by value. The name is set from July 2020, the first month of
    // the ranges.
    TDairy& addMob(const std::string& name, float solids) {
        auto& mob = static_cast<TDairy&>(*m_herd->Mobs().AddSpeciesItem(TSpecies::spDairy));
        mob.Names().SetByCode(202007, name);
        mob.StockPeriods().SetOnFill([solids](TPeriodList& sender) {
            fillMob(static_cast<TStockPeriodList&>(sender), solids);
        });
        mob.StockPeriods().Touch();
        return mob;
    }
    // Month and third are chosen before the plan is selected. A test that uses this editor adds
    // its mobs and changes plan settings first, then calls open.
    void open() {
        m_editor.Month().SetCode(kSharesOctober);
        m_editor.Month().SetSubCode(kSharesThird);
        m_editor.SetSelObject(&plan());
    }
    RAdudIvaruv& mobGrid() { return m_editor.MobGrid(); }
    // The shares the grid shows, mob by mob.
    std::vector<float> shownShares() {
        // Mob i sits in row i + 2, because row 0 holds the title and row 1 the column headings.
        // Column 2 is kilograms and column 4 the percentage. A cell that is not a number fails the
        // expectation and adds a share of 0, so the vector still has one entry per mob.
        std::vector<float> shares;
        for (int i = 0; i < m_editor.LactMobs().Count(); ++i) {
            double share = 0;
            EXPECT_TRUE(MilkGridCell(mobGrid(), 4, i + 2)->TryAsFloat(share));
            shares.push_back(static_cast<float>(share));
        }
        return shares;
    }

    // The farm is declared before the editor, so it is built first and destroyed last, and the
    // editor that has its plan selected goes before it. m_herd points to the enterprise added to
    // the plan's list and is not deleted here.
    TFarm m_farm{nullptr};
    TEnterprise* m_herd = nullptr;
    TFrameMilkActual m_editor;

private:
    // Takes a third counted from 0 and hands PeriodDays the sub-code counted from 1. It is a
    // template because milk periods and stock periods both take their dates through the same two
    // setters.
    template <class Period>
    static void dateThird(Period& period, int third) {
        std::int32_t first = 0;
        std::int32_t last = 0;
        TUndoDaily::PeriodDays(kSharesOctober, third + 1, first, last);
        period.SetStartDate(first);
        period.SetEndDate(last);
    }
    static void fillFarm(TPeriodList& sender) {
        auto& list = static_cast<TMilkPeriodList&>(sender);
        list.Clear();
        for (int third = 0; third < 3; ++third) {
            TMilkPeriod& period = list.Add();
            dateThird(period, third);
            period.Data().ModelGrossMilk().Fat().SetTotal(5000);
            // 60000 litres to 5000 kg is 12 litres a kilogram, the ratio fillMob uses too, so mobs
            // that add up to the farm's solids also add up to its litres.
            period.Data().ModelGrossMilk().Litres().SetTotal(60000);
            period.Data().BestGrossMilk().Fat().SetTotal(5000);
        }
        list.RefreshSets();
    }
    static void fillMob(TStockPeriodList& list, float solids) {
        list.Clear();
        for (int third = 0; third < 3; ++third) {
            TStockPeriod& period = list.Add();
            dateThird(period, third);
            TStockSubData& all = period.Data().InclOffFarm();
            all.GrossMilkSolids().SetTotal(solids);
            all.GrossMilk().SetTotal(solids * 12);
            // The total grows with the length of the third, which keeps it at 100 a day: a third
            // of 10 days gets 1000, one of 11 days 1100.
            all.NumMilked().SetAllTotals(100.0f * static_cast<float>(period.Days()));
        }
        list.RefreshSets();
    }
};

// A base class rather than a member, because bases are built in the order they are listed and
// before members. The scratch settings are thus in place when SharesFarm builds its farm and
// editor, and outlast both.
struct SharesSettings {
    ScratchSettings m_settings;
};

class MilkShares : public ::testing::Test, protected SharesSettings, protected SharesFarm {
protected:
    MilkMessages m_messages;
};

// The mobs' 2000, 2000 and 1000 kg make the 5000 kg of the farm, so the shares are 40, 40 and 20
// %. C is in row 4 and the total follows the last mob in row 5.
TEST_F(MilkShares, TheMobGridListsTheMilkingMobsWithTheirActualSolidsAndShares) {
    addMob("A", 2000);
    addMob("B", 2000);
    addMob("C", 1000);
    open();
    ASSERT_EQ(m_editor.LactMobs().Count(), 3);
    EXPECT_TRUE(m_editor.MobPanelVisible());
    EXPECT_EQ(mobGrid().GetGroups(0).Data().RowCount(), 7);
    EXPECT_EQ(MilkGridCell(mobGrid(), 0, 0)->Text(), "Split among Milking Mobs");
    EXPECT_EQ(MilkGridCell(mobGrid(), 2, 1)->Text(), "Milk Solids");
    EXPECT_EQ(MilkGridCell(mobGrid(), 4, 1)->Text(), "Percent");
    EXPECT_EQ(MilkGridCell(mobGrid(), 1, 2)->Text(), "A");
    EXPECT_EQ(MilkGridCell(mobGrid(), 2, 4)->Text(), "1,000");
    EXPECT_EQ(MilkGridCell(mobGrid(), 4, 4)->Text(), "20.00");
    EXPECT_EQ(MilkGridCell(mobGrid(), 2, 2)->State(), TCellState::csEditable);
    EXPECT_EQ(MilkGridCell(mobGrid(), 1, 5)->Text(), "Total");
    EXPECT_EQ(MilkGridCell(mobGrid(), 2, 5)->Text(), "5,000");
    EXPECT_EQ(MilkGridCell(mobGrid(), 4, 5)->Text(), "100");
    EXPECT_EQ(MilkGridCell(mobGrid(), 2, 5)->Color, clInputFill);
    // The mob part adds its grid and gap to the height.
    const int withoutMobs = 15 + ScreenGridHeight(m_editor.FairReport()) +
                            TFrameMilkActual::BottomBarHeight + TFrameMilkActual::ToolBarHeight +
                            TFrameMilkActual::SubToolBarHeight + 15;
    // The 7 is the row count checked above, so the mob part adds 182 + 23 = 205 here. A change in
    // the number of rows has to change both expectations.
    EXPECT_EQ(m_editor.RequiredHeight(), withoutMobs + 7 * 26 + 3 + 20);
}

// Entering a share for one mob: the next mobs the user did not fix absorb the change, those
// given in kilograms only when nothing else can.
TEST_F(MilkShares, AnEditedShareIsBalancedByTheFollowingFreeMobs) {
    using S = TMobMilkStatus;
    struct Case {
        const char* name;
        std::vector<float> solids;  // the mobs' model solids, as shares of 5000 kg
        int fixedInKg;              // a mob given in kilograms first (its model solids), or -1
        // Index of the mob typed into. Mob 2 gets its entry in kilograms, the others in percent.
        int edited;
        const char* entry;
        std::vector<float> shares;
        std::vector<S> statuses;
    };
    // Traces: 40/40/20 with A at 50 takes the extra 10 from B, and C is never reached and stays
    // default. With B fixed at 50, an entry of 120 is held to 100, B falls to 0 and neither stays
    // fixed. With B fixed at 40, A at 70 needs 30: C gives its 20 and B the other 10. 1500 of 5000
    // kg is 30 %, 10 more than C had, and A after the wrap gives it.
    const Case cases[] = {
        {"the next default mob absorbs it",
         {2000, 2000, 1000},
         -1,
         0,
         "50",
         {50, 30, 20},
         {S::msPct, S::msNone, S::msDefault}},
        {"a mob fixed in kg gives way last",
         {2500, 2500},
         1,
         0,
         "120",
         {100, 0},
         {S::msNone, S::msNone}},
        {"past a negative remainder to the mob fixed in kg",
         {2000, 2000, 1000},
         1,
         0,
         "70",
         {70, 30, 0},
         {S::msPct, S::msNone, S::msNone}},
        {"kilograms entered for the last mob wrap round to the first",
         {2000, 2000, 1000},
         -1,
         2,
         "1500",
         {30, 40, 30},
         {S::msNone, S::msDefault, S::msKg}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs untouched statuses, so it gets a farm and editor of its own instead of
        // the fixture's.
        SharesFarm fresh;
        for (std::size_t i = 0; i < c.solids.size(); ++i)
            fresh.addMob(std::string(1, static_cast<char>('A' + i)), c.solids[i]);
        fresh.open();
        if (c.fixedInKg >= 0) {
            // The kilograms typed are those the mob already has, so this step is meant to fix the
            // mob without moving a share.
            const std::string kg = std::to_string(static_cast<int>(c.solids[c.fixedInKg]));
            ASSERT_TRUE(typeIntoCell(fresh.mobGrid(), 2, c.fixedInKg + 2, kg));
        }
        ASSERT_TRUE(typeIntoCell(fresh.mobGrid(), c.edited == 2 ? 2 : 4, c.edited + 2, c.entry));
        const std::vector<float> shares = fresh.shownShares();
        ASSERT_EQ(shares.size(), c.shares.size());
        float sum = 0;
        for (std::size_t i = 0; i < shares.size(); ++i) {
            EXPECT_NEAR(shares[i], c.shares[i], 0.01) << "mob " << i;
            // The shares come from the grid but the status from the mob itself, so the case checks
            // both what is shown and what is stored.
            EXPECT_EQ(fresh.m_editor.LactMobs()
                          .GetMob(static_cast<int>(i))
                          ->Mob()
                          ->Milk()
                          .GetStatus(kSharesOctober, kSharesThird),
                      c.statuses[i])
                << "mob " << i;
            sum += shares[i];
        }
        EXPECT_NEAR(sum, 100, 0.01);
    }
}

// Starts at 40 and 60 %. Entering 30 for A leaves B the other 70, which are the shares still shown
// at the end.
TEST_F(MilkShares, AnEmptyEntryFreesTheShareAndANegativeOneIsRefused) {
    TDairy& a = addMob("A", 2000);
    addMob("B", 3000);
    open();
    ASSERT_TRUE(typeIntoCell(mobGrid(), 4, 2, "30"));
    EXPECT_EQ(a.Milk().GetStatus(kSharesOctober, kSharesThird), TMobMilkStatus::msPct);
    EXPECT_TRUE(MilkGridCell(mobGrid(), 4, 2)->Bold);
    // The grid takes -3 as a number, so typeIntoCell answers true. The refusal is the after-edit
    // handler's, which reports it and leaves the 30 in place.
    ASSERT_TRUE(typeIntoCell(mobGrid(), 4, 2, "-3"));
    EXPECT_EQ(m_messages.texts, std::vector<std::string>{"Actual milk cannot be less than 0."});
    EXPECT_FLOAT_EQ(a.Milk().GetPercent(kSharesOctober, kSharesThird), 30);
    // Clearing the cell only removes the fixed status. The share itself is kept at 30 until
    // something else moves it.
    ASSERT_TRUE(typeIntoCell(mobGrid(), 4, 2, ""));
    EXPECT_EQ(a.Milk().GetStatus(kSharesOctober, kSharesThird), TMobMilkStatus::msNone);
    EXPECT_EQ(shownShares(), (std::vector<float>{30, 70}));
}

TEST_F(MilkShares, WithoutSentActualsTheMobCellsAreEmpty) {
    // Replaces the true set by the constructor, before the editor opens. With two mobs the total
    // is in row 4, and it is blank as well.
    plan().UseActualNet().SetByMonth(kSharesOctober, 0, false);
    addMob("A", 2000);
    addMob("B", 3000);
    open();
    EXPECT_EQ(MilkGridCell(mobGrid(), 2, 2)->Text(), "");
    EXPECT_EQ(MilkGridCell(mobGrid(), 4, 2)->Text(), "");
    EXPECT_EQ(MilkGridCell(mobGrid(), 4, 4)->Text(), "");
    // Modelled milk keeps them editable.
    EXPECT_EQ(MilkGridCell(mobGrid(), 4, 2)->State(), TCellState::csEditable);
}

// The calibration of a plan with two milking mobs: the selected mob is calibrated first, and
// the "Mob" menu switches to the other.
TEST_F(MilkShares, TheCalibrationsMobMenuSwitchesTheCalibratedMob) {
    addMob("A", 2000);
    TDairy& b = addMob("B", 3000);
    TFrameCalibrateMilk editor;
    editor.Month().SetCode(kSharesOctober);
    // Selects a mob, not the plan, which is what makes index 1 the starting point. This editor has
    // its own month, and the fixture's editor is never opened here.
    editor.SetSelObject(&b);
    EXPECT_EQ(editor.SelIndex(), 1);
    EXPECT_EQ(editor.HeaderText(), "Calibrate Milk for B");
    EXPECT_TRUE(editor.btnMob().Visible());
    EXPECT_EQ(editor.btnMob().Caption(), "B");
    ASSERT_EQ(editor.MobMenu().Count(), 2);
    EXPECT_EQ(editor.MobMenu().Item(0).Caption, "A");
    EXPECT_FALSE(editor.MobMenu().Item(0).Checked);
    EXPECT_TRUE(editor.MobMenu().Item(1).Checked);
    EXPECT_EQ(MilkGridCell(editor.FairReport(), 1, 1)->Text(), "B");
    editor.MobMenu().Click(0);
    EXPECT_EQ(editor.SelIndex(), 0);
    EXPECT_EQ(editor.CalibratedMob()->Name(), "A");
    EXPECT_EQ(editor.HeaderText(), "Calibrate Milk for A");
    EXPECT_TRUE(editor.MobMenu().Item(0).Checked);
    EXPECT_EQ(MilkGridCell(editor.FairReport(), 1, 1)->Text(), "A");
    // Its totals are A's: 40 % of the farm's 5000 kg in each third.
    EXPECT_EQ(MilkGridCell(editor.FairReport(), 5, 2)->Text(), "6,000");
}

}  // namespace
}  // namespace verdane::test
