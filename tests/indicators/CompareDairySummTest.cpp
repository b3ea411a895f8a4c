// The blocks of the monthly farm comparison: their common layout, their figures over hand-made
// results, and two farms of a real herd run side by side.
#include "indicators/CompareDairySumm.h"

#include "../finance/StatementFarm.h"
#include "../herd/MobPeriodTestSupport.h"
#include "Common/Calendar.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "model/CompoundField.h"
#include "pasture/PastureSettings.h"
#include "platform/rtl/FormatFloat.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {
namespace compare_dairy_summ {

// The seven blocks, the supplements block twice, built the way the screen builds them.
struct Blocks {
    TDSBlockLand land;
    TDSBlockStockNumbers stock;
    TDSBlockTransactions movements;
    TDSBlockPasture pasture;
    TDSBlockSupp fed;
    TDSBlockSupp onHand;
    TDSBlockBCS condition;
    TDSBlockMilk milk;

    Blocks() { onHand.OnHand = true; }
    void build(TFarmData& data, bool IsOffset = false) {
        for (auto* block : all()) {
            if (block == &land) land.Build(data, IsOffset);
            if (block == &stock) stock.Build(data, IsOffset);
            if (block == &movements) movements.Build(data, IsOffset);
            if (block == &pasture) pasture.Build(data, IsOffset);
            if (block == &fed) fed.Build(data, IsOffset);
            if (block == &onHand) onHand.Build(data, IsOffset);
            if (block == &condition) condition.Build(data, IsOffset);
            if (block == &milk) milk.Build(data, IsOffset);
        }
    }
    std::vector<TReportModule*> all() {
        return {&land, &stock, &movements, &pasture, &fed, &onHand, &condition, &milk};
    }
};

std::string text(const TReportModule& module, int c, int r) {
    const TRMCell* cell = module.GetCell(c, r);
    return cell ? cell->Text : "<none>";
}

// The cell of month i and farm j in group g, with nf farms.
std::string figure(const TReportModule& module, int i, int j, int g, int nf) {
    return text(module, 8 + 2 * i, g * nf + j + 1);
}

TEST(CompareDairySumm, WithNoFarmOpenEveryBlockIsItsHeaderRow) {
    TFarmData root(nullptr);
    for (const auto& [months, IsOffset, first] :
         {std::tuple{12, false, "Jun 20"}, std::tuple{14, true, "Jun"}, std::tuple{15, false, "J"},
          std::tuple{24, true, "J"}}) {
        SCOPED_TRACE(months);
        root.Cal().Display()->SetStart1Code(202006);
        root.Cal().Display()->SetCount(months);
        Blocks blocks;
        blocks.build(root, IsOffset);
        for (TReportModule* block : blocks.all()) {
            EXPECT_EQ(block->ColCount(), 2 * months + 8);
            EXPECT_EQ(block->RowCount(), 1);
            EXPECT_EQ(text(*block, 8, 0), first);
            EXPECT_EQ(block->X1, 0);
            EXPECT_EQ(block->Y1, 0);
        }
        EXPECT_EQ(text(blocks.land, 0, 0), "Land");
        EXPECT_EQ(text(blocks.stock, 0, 0), "Stock Numbers");
        EXPECT_EQ(text(blocks.movements, 0, 0), "Stock Movements");
        EXPECT_EQ(text(blocks.pasture, 0, 0), "Pasture");
        EXPECT_EQ(text(blocks.fed, 0, 0), "Supplements Fed");
        EXPECT_EQ(text(blocks.onHand, 0, 0), "Supplements On Hand");
        EXPECT_EQ(text(blocks.condition, 0, 0), "Cow Condition");
        EXPECT_EQ(text(blocks.milk, 0, 0), "Milk Solids");
        EXPECT_EQ(text(blocks.milk, 10, 0), months >= 15 ? "J" : IsOffset ? "Jul" : "Jul 20");
    }
}

// Stock results of a mob by third from head counts on and off the farm.
void standInStock(TMob& mob, float onFarm, float offFarm) {
    mob.StockPeriods().SetOnFill([onFarm, offFarm](TPeriodList& sender) {
        auto& list = static_cast<TStockPeriodList&>(sender);
        list.Clear();
        const TMonthList& months = list.SetsCalendar().Run()->Months();
        for (int m = 0; m < months.Count(); ++m) {
            const TMonth& month = *months.GetMonth(m);
            for (int third = 0; third < 3; ++third) {
                TStockPeriod& period = list.Add();
                const std::int32_t start = month.StartDateInt() + 10 * third;
                period.SetStartDate(start);
                period.SetEndDate(third < 2 ? start + 9 : month.EndDateInt());
                const auto days = static_cast<float>(period.Days());
                period.Data().OnFarm().All().Number().SetAllTotals(onFarm * days);
                period.Data().InclOffFarm().All().Number().SetAllTotals((onFarm + offFarm) * days);
            }
        }
        list.RefreshSets();
    });
    mob.StockPeriods().Touch();
}

// One farm of hand-made results from June 2020: cows whose last third of each month holds 40
// milkers, and dairy heifers of 12, 13, 24 and 25 months in June.
class StockNumbers : public MobPeriodFixture {
protected:
    StockNumbers() {
        m_farm.SetName("Hill");
        m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
        m_mob->SetMixedAge(true);
        const TMonthList& months = m_farm.FarmCal()->Run()->Months();
        for (int m = 0; m < months.Count(); ++m) {
            const TMonth& month = *months.GetMonth(m);
            addPeriod(month.StartDateInt(), month.StartDateInt() + 19, 10);
            TMobPeriod& last = addPeriod(month.StartDateInt() + 20, month.EndDateInt(), 0);
            last.TAD().SetNumberTot(40);
        }
        standInStock(*m_mob, 0.0f, 0.0f);
        for (const auto& [age, head] : {std::pair{12, 3.0f}, std::pair{13, 5.0f},
                                        std::pair{24, 7.0f}, std::pair{25, 11.0f}}) {
            TMob& heifers = *m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
            heifers.MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
            heifers.SetMixedAge(false);
            heifers.SetStartAge(age);
            standInStock(heifers, head, 1.0f);
        }
        // A bull calf counts nowhere.
        TMob& bulls = *m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
        bulls.MobClass().Sex().SetSex(TSexType::sxDairyBull);
        bulls.SetMixedAge(false);
        bulls.SetStartAge(6);
        standInStock(bulls, 100.0f, 100.0f);
        m_root.BuildCompareNames();
    }
    TDSBlockStockNumbers block;
};

TEST_F(StockNumbers, AgesRoundedToWholeMonthsSortHeifersIntoClasses) {
    block.Build(m_root, false);
    ASSERT_EQ(block.RowCount(), 11);
    ASSERT_EQ(block.ColCount(), 32);
    const auto june = [this](int g) { return figure(block, 0, 0, g, 1); };
    EXPECT_EQ(june(0), "40");
    // No cow is dry at the month's end: no dry cows and no share of them.
    EXPECT_EQ(june(1), "");
    EXPECT_EQ(june(2), "40");
    EXPECT_EQ(june(3), "");
    // 13 and 24 months are R2 heifers, 12 a heifer calf; 25 is a cow, whose numbers come from
    // its mob periods (none here).
    EXPECT_EQ(june(5), "12");
    EXPECT_EQ(june(6), "3");
    EXPECT_EQ(june(7), "");
    EXPECT_EQ(june(8), "2");
    EXPECT_EQ(june(9), "1");
    // In July the heifer calf is 13 months, an R2 heifer; the 24-month heifers are cows.
    EXPECT_EQ(figure(block, 1, 0, 5, 1), "8");
    EXPECT_EQ(figure(block, 1, 0, 6, 1), "");
    EXPECT_EQ(figure(block, 1, 0, 8, 1), "2");
}

TEST_F(StockNumbers, TheLayoutOfASingleFarm) {
    block.Build(m_root, false);
    // Captions in bold on each group's first row; a second line on the next row, which with one
    // farm is the next group's first row, so that group's caption replaces it, and the last
    // group's would fall outside the block.
    EXPECT_EQ(text(block, 0, 1), "Milking Cows");
    EXPECT_TRUE(block.GetCell(0, 1)->Bold);
    EXPECT_EQ(text(block, 0, 7), "Heifer Calves");
    EXPECT_TRUE(block.GetCell(0, 7)->Bold);
    EXPECT_EQ(text(block, 0, 10), "Heifer Calves");
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(text(block, 5, r), "Hill") << r;
    // Spans: captions 5, the farm's name 3, each month 2; the header's title 8.
    EXPECT_EQ(block.GetCell(0, 0)->ColSpan, 8);
    EXPECT_EQ(block.GetCell(0, 3)->ColSpan, 5);
    EXPECT_EQ(block.GetCell(5, 3)->ColSpan, 3);
    EXPECT_EQ(block.GetCell(8, 3)->ColSpan, 2);
    EXPECT_EQ(block.GetCell(30, 3)->ColSpan, 2);
    EXPECT_EQ(block.GetCell(9, 3)->ColSpan, 1);
    for (int c = 0; c < block.ColCount(); ++c) {
        EXPECT_TRUE(block.GetCell(c, 0)->Shaded && block.GetCell(c, 0)->Bold) << c;
        EXPECT_FALSE(block.GetCell(c, 2)->Shaded) << c;
        // With one farm each row is a whole group: top and bottom shown, column 6 untouched.
        EXPECT_TRUE(block.GetCell(c, 2)->FrameTop && block.GetCell(c, 2)->FrameBottom) << c;
    }
}

// The supplements of two farms of hand-made results: the same feed named "Hay" on one and "HAY"
// on the other, on hand but never fed, and milk that never shows.
class Supplements : public MobFixture {
protected:
    Supplements() {
        m_farm.SetName("Hill");
        m_other.SetName("Vale");
        for (TMonthRange* range : {m_other.FarmCal()->Run(), m_other.FarmCal()->Display()}) {
            range->SetStart1Code(202006);
            range->SetCount(12);
        }
        supplement(m_farm, "Hay", false).SetOpenOnHand(1543.2f);
        supplement(m_other, "HAY", false).SetOpenOnHand(500.0f);
        supplement(m_other, "Milk", true).SetOpenOnHand(500.0f);
        m_root.BuildCompareNames();
    }
    static TSupplement& supplement(TFarm& farm, const std::string& name, bool milk) {
        auto& feed = *static_cast<TFeed*>(farm.Feeds().AddItem());
        feed.SetName(name);
        feed.SetFeedClass(TFeedClass::fcConserved);
        feed.SetUnitName("kg");
        feed.SetUnitSize(1.0f);
        feed.SetDM(80.0f);
        feed.SetIsMilk(milk);
        return *farm.Plan()->Supps().FindOrCreateByFeed(feed);
    }
    TFarm& m_other = *m_root.AddFarm();
};

TEST_F(Supplements, NamesGatherWithoutRegardToCaseAndFiguresFindTheirExactName) {
    TDSBlockSupp onHand;
    onHand.OnHand = true;
    onHand.Build(m_root, false);
    EXPECT_EQ(onHand.Supps(), std::vector<std::string>{"Hay"});
    ASSERT_EQ(onHand.RowCount(), 3);
    EXPECT_EQ(text(onHand, 0, 1), "Hay");
    EXPECT_FALSE(onHand.GetCell(0, 1)->Bold);
    EXPECT_EQ(text(onHand, 0, 2), "kg DM");
    for (int i = 0; i < 12; ++i) {
        // 1,234.56 kg DM on hand, in thousands without decimals.
        EXPECT_EQ(figure(onHand, i, 0, 0, 2), "1,235") << i;
        EXPECT_EQ(figure(onHand, i, 1, 0, 2), "") << i;
    }
    // Nothing is fed anywhere.
    TDSBlockSupp fed;
    fed.Build(m_root, false);
    EXPECT_EQ(fed.RowCount(), 1);
    EXPECT_TRUE(fed.Supps().empty());
}

// Two farms of the statements' kind on the real herd run: Hill from June 2020, Vale from
// August 2020, in a comparison over June 2020 to May 2021.
class TwoFarms : public ::testing::Test {
protected:
    TwoFarms() {
        hill.SetName("Hill");
        vale.SetName("Vale");
        buildStatementFarm(hill, 120, false);
        buildStatementFarm(vale, 80, false);
        vale.FarmCal()->Run()->SetStart1Code(202008);
        vale.FarmCal()->Run()->SetCount(10);
        vale.FarmCal()->Display()->SetStart1Code(202008);
        vale.FarmCal()->Display()->SetCount(10);
        // Compared whether or not included in reports.
        vale.SetIncludeInReports(false);
        root.BuildCompareNames();
        root.Cal().Display()->SetStart1Code(202006);
        root.Cal().Display()->SetCount(12);
    }

    ScratchSettings settings;
    PastureSettingsGuard pasture;
    TFarmData root{nullptr};
    TFarm& hill = *root.AddFarm();
    TFarm& vale = *root.AddFarm();
    Blocks blocks;
};

TEST_F(TwoFarms, EveryBlockHasARowPerFarmAndGroup) {
    blocks.build(root);
    const std::vector<std::pair<TReportModule*, int>> groups = {
        {&blocks.land, 2},
        {&blocks.stock, 10},
        {&blocks.movements, 5},
        {&blocks.pasture, 2},
        {&blocks.condition, 2},
        {&blocks.milk, 3},
        {&blocks.fed, static_cast<int>(blocks.fed.Supps().size())},
        {&blocks.onHand, static_cast<int>(blocks.onHand.Supps().size())}};
    for (const auto& [block, g] : groups) {
        EXPECT_EQ(block->ColCount(), 2 * 12 + 8);
        EXPECT_EQ(block->RowCount(), 1 + g * 2);
    }
    // Rows of a group: the first shows its top side, the last its bottom side, none between.
    const TReportModule& land = blocks.land;
    EXPECT_EQ(text(land, 5, 1), "Hill");
    EXPECT_EQ(text(land, 5, 2), vale.CompareName().ShortName);
    EXPECT_EQ(text(land, 0, 1), "Grazing Area");
    EXPECT_EQ(text(land, 0, 2), "ha");
    EXPECT_FALSE(land.GetCell(0, 2)->Bold);
    for (int c = 0; c < land.ColCount(); ++c) {
        if (c == 6) continue;
        EXPECT_TRUE(land.GetCell(c, 1)->FrameTop) << c;
        EXPECT_FALSE(land.GetCell(c, 1)->FrameBottom) << c;
        EXPECT_FALSE(land.GetCell(c, 2)->FrameTop) << c;
        EXPECT_TRUE(land.GetCell(c, 2)->FrameBottom) << c;
    }
    EXPECT_TRUE(land.GetCell(6, 1)->FrameBottom && land.GetCell(6, 2)->FrameTop);

    // The grazing area of each month of each farm, as the land set holds it.
    const TMonthList& months = root.Cal().Display()->Months();
    for (int j = 0; j < 2; ++j) {
        TFarm& farm = j == 0 ? hill : vale;
        for (int i = 0; i < 12; ++i) {
            SCOPED_TRACE(std::to_string(j) + " " + std::to_string(i));
            const std::int32_t code = months.GetMonth(i)->Code();
            if (!farm.FarmCal()->Run()->GetMonthCodeInRange(code)) {
                for (TReportModule* block : blocks.all())
                    for (int g = 0; 2 * g + 2 < block->RowCount(); ++g)
                        EXPECT_EQ(figure(*block, i, j, g, 2), "") << g;
                continue;
            }
            TLandPeriodSet* set = farm.Plan()->LandPeriods().AllUnits().GetMonthByCode(code, 0);
            ASSERT_NE(set, nullptr);
            EXPECT_EQ(figure(land, i, j, 0, 2), FormatFloat(",0", set->Data().Area().Pasture()));
        }
    }
}

// The cow model's condition scores at the months' ends, with one decimal.
TEST_F(TwoFarms, CowConditionIsAScoreOfTheCowModelsMobs) {
    blocks.condition.Build(root, false);
    int scored = 0;
    for (int i = 0; i < 12; ++i) {
        const std::string milkers = figure(blocks.condition, i, 0, 1, 2);
        if (milkers.empty()) continue;
        ++scored;
        ASSERT_EQ(milkers.size() - milkers.find('.'), 2u) << milkers;
        const double score = std::stod(milkers);
        EXPECT_GE(score, 1.0);
        EXPECT_LE(score, 9.0);
    }
    EXPECT_GE(scored, 6);
}

TEST_F(TwoFarms, MilkSolidsAccumulateOverEachFarmsOwnMonths) {
    blocks.milk.Build(root, false);
    const TMonthList& months = root.Cal().Display()->Months();
    for (int j = 0; j < 2; ++j) {
        SCOPED_TRACE(j);
        TFarm& farm = j == 0 ? hill : vale;
        double sum = 0.0;
        for (int i = 0; i < 12; ++i) {
            TMilkPeriodSet* set =
                farm.Plan()->MilkPeriods().GetMonthByCode(months.GetMonth(i)->Code(), 0);
            const double monthly = set ? set->Data().BestNetMilk().Solids().Total() : 0.0;
            sum += monthly;
            EXPECT_EQ(figure(blocks.milk, i, j, 0, 2),
                      monthly > 0.0 ? FormatFloat(",0", monthly) : "");
        }
        ASSERT_GT(sum, 1000.0);
        // The last month's running sum is the sum of the months, written with thousands.
        EXPECT_EQ(figure(blocks.milk, 11, j, 1, 2), FormatFloat(",0", sum));
        EXPECT_NE(figure(blocks.milk, 11, j, 1, 2).find(','), std::string::npos);
    }
    // Vale's two months before its run are empty in every group.
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(figure(blocks.milk, 0, 1, g, 2), "");
        EXPECT_EQ(figure(blocks.milk, 1, 1, g, 2), "");
    }
}

}  // namespace compare_dairy_summ
}  // namespace
}  // namespace verdane::test
