// The figures of the stock reconciliation, supplements, feeding, land and livestock sections on
// small plans and on the standard System 1 farm changed for the case.
#include "../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/SharedTypes.h"
#include "console/UGenerator.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/Feed.h"
#include "dairy/FeedClass.h"
#include "dairy/FeedList.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/EventList.h"
#include "herd/MobEvent.h"
#include "herd/MobList.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "herd/SaleRule.h"
#include "land/CropList.h"
#include "land/NitrogenList.h"
#include "land/PastureTypeList.h"
#include "platform/rtl/DateTime.h"
#include "reports/MonthlyReport.h"
#include "reports/MonthlyReportData.h"
#include "reports/MonthlyReportFeeding.h"
#include "reports/MonthlyReportLand.h"
#include "reports/MonthlyReportLivestock.h"
#include "reports/MonthlyReportStockRec.h"
#include "reports/MonthlyReportSupp.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Copies a series in order into a plain vector, so that one comparison checks both its length and
// its values.
std::vector<float> valuesOf(const TUndoSingleList& series) {
    std::vector<float> values;
    for (int i = 0; i < series.Count(); ++i) values.push_back(series.GetItem(i));
    return values;
}

// A farm of the default libraries whose season runs from June 2020, with one pastoral block of
// 100 ha and its current report of July.
class SmallPlanReport : public ::testing::Test {
protected:
    // The libraries are loaded first, since the pasture type is then looked up by name. The run
    // and the display range both get the same twelve months, June 2020 to May 2021, and the report
    // is set to July, which tests may change before they fill.
    SmallPlanReport() {
        m_farm.LoadDefaultLibraries();
        m_farm.Feeds().EnsureCalfFeeds();
        // The feed that every crop of the crop helper is made into, and the one the supplement
        // test puts on hand.
        m_silage = m_farm.Feeds().AddFeed("Pasture Silage", TFeedClass::fcConserved, "tonnes DM",
                                          1000.0f, 100.0f, 10.8f, 80.0f, 70.0f, 50.0f, 0.0f, 300.0f,
                                          0.0f, 0.0f, 0.0f, 0);
        for (TMonthRange* range : {m_farm.FarmCal()->Run(), m_farm.FarmCal()->Display()}) {
            range->SetStart1Code(202006);
            range->SetCount(12);
        }
        m_block = static_cast<TPastoralBlock*>(m_plan.Blocks().PastoralList().AddItem());
        m_block->SetPastureType(m_farm.PastureTypes().FindByName("North Island"));
        m_block->SetArea(100.0f);
        setMonths(202007, 202007);
    }
    TMonthlyReport& report() { return m_plan.MonthlyReports().Current(); }
    // Stores the range only; the figures change at the next Fill.
    void setMonths(std::int32_t code1, std::int32_t code2) {
        report().SetCode1(code1);
        report().SetCode2(code2);
    }
    // Adds a dairy mob with its opening number and weight. The first call creates the enterprise
    // and later calls reuse it, so all mobs of a test lie in one enterprise and a test that calls
    // this never has none.
    TDairy& mob(const char* name, std::int32_t number) {
        if (!m_enterprise) m_enterprise = static_cast<TEnterprise*>(m_plan.Enterprises().AddItem());
        auto& m = *static_cast<TDairy*>(m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
        m.Names().SetByCode(202006, name);
        m.MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
        m.Events().Initial().SetNumber(number);
        m.Events().Initial().SetLiveWt(480);
        return m;
    }
    // Puts a silage crop on the one block, in hectares out of its 100.
    TCrop& crop(double from, double to, float area) {
        TCrop& c = m_block->Crops().AddCrop(*m_silage);
        c.SetDate1(from);
        c.SetDate2(to);
        c.SetArea(area);
        return c;
    }
    // Adds one application to the block. All of them get the same ten days, so tests differ in
    // date, area and rate alone.
    void nitrogen(double on, float area, float rate) {
        auto& n = *static_cast<TNitrogen*>(m_block->Nitrogen().AddItem());
        n.SetDate1(on);
        n.SetDays(10);
        n.SetRate(rate);
        n.SetArea(area);
    }
    static double date(int year, int month, int day) { return EncodeDate(year, month, day); }

    // The order matters: m_farm is made from m_root and m_plan from m_farm. The pointers start
    // null and are set in the constructor, except m_enterprise, which waits for the first mob.
    TFarmData m_root{nullptr};
    TFarm& m_farm = *m_root.AddFarm();
    TPlan& m_plan = *m_farm.Plan();
    TPastoralBlock* m_block = nullptr;
    TEnterprise* m_enterprise = nullptr;
    TFeed* m_silage = nullptr;
};

TEST_F(SmallPlanReport, StockReconciliationOfOneMonth) {
    // Filling this one section works without a fill of the whole report.
    report().StockRec().Fill(m_plan);
    EXPECT_EQ(report().StockRec().RowCount(), 1) << "no mobs: the total row alone";
    EXPECT_EQ(report().StockRec().TotOpen(), 0);
    EXPECT_EQ(report().StockRec().TotClose(), 0);

    TDairy& cows = mob("Cows", 100);
    mob("Heifers", 40);
    auto& sale = static_cast<TSale&>(*cows.Events().AddEventByType(TMobEventType::etSale));
    sale.SetEventDate(date(2020, 7, 15));
    sale.Sell().SetNumber(10);
    // The sale got its date and number after it was added, so the sets are refreshed before the
    // report reads them.
    cows.Events().RefreshSets();
    report().Fill(m_plan);
    TMonthlyReportStockRec& rec = report().StockRec();
    // Two mobs and the total row.
    ASSERT_EQ(rec.RowCount(), 3);
    const TMonthlyReportStockRecRow& row = *rec.GetRow(0);
    // The month is held in parts: the opening number is that at the start of its first part, the
    // closing number that at the end of its last. The report is compared with these as well as
    // with fixed numbers, so both must agree.
    TMobPeriodSet& july = *cows.MobPeriods().AllUnits().GetMonthByCode(202007, 0);
    EXPECT_EQ(row.Caption(), "Cows");
    EXPECT_EQ(row.Open(), july.First()->All().InitialNumber());
    EXPECT_EQ(row.Close(), july.Last()->All().NumberTot());
    // 100 cows less the 10 sold leave 90.
    EXPECT_EQ(row.Open(), 100);
    EXPECT_EQ(row.Sell(), 10);
    EXPECT_EQ(row.Close(), 90);
    const TMonthlyReportStockRecRow& heifers = *rec.GetRow(1);
    EXPECT_EQ(heifers.Open(), 40);
    EXPECT_EQ(heifers.Close(), 40);
    for (const std::int32_t n : {heifers.Born(), heifers.Buy(), heifers.Sell(),
                                 heifers.TransferIn(), heifers.TransferOut(), heifers.Die()})
        EXPECT_EQ(n, 0) << "a mob without events";
    // The totals add both mobs: 100 + 40 open, and 90 + 40 close.
    EXPECT_EQ(rec.TotOpen(), 140);
    EXPECT_EQ(rec.TotClose(), 130);
    EXPECT_EQ(rec.TotSell(), 10);
}

TEST_F(SmallPlanReport, SupplementsOtherThanMilk) {
    TFeed* milk = m_farm.Feeds().FindByName("Milk Replacer");
    ASSERT_NE(milk, nullptr);
    TFeed& replacer = *milk;
    ASSERT_TRUE(replacer.IsMilk());
    // Stock on hand gives the milk feed something to report, so the empty section below comes from
    // its being milk and not from a lack of figures.
    m_plan.Supps().FindOrCreateByFeed(replacer)->SetOpenOnHand(5);
    report().Supps().Fill(m_plan);
    EXPECT_EQ(report().Supps().Count(), 0);

    TFeed& silage = *m_silage;
    TSupplement& supp = *m_plan.Supps().FindOrCreateByFeed(silage);
    supp.SetOpenOnHand(40);
    // June is the first month of the run, so the 40 on hand at the start are also what the month
    // opens with.
    setMonths(202006, 202006);
    report().Supps().Fill(m_plan);
    // One row although two feeds now have stock: the milk replacer is still left out.
    ASSERT_EQ(report().Supps().Count(), 1);
    const TMonthlyReportSuppRow& row = *report().Supps().GetRow(0);
    const TSuppPeriodSet& june = *supp.Periods().GetMonthByCode(202006, 0);
    EXPECT_EQ(row.Caption(), "Pasture Silage");
    EXPECT_EQ(row.Units(), silage.UnitName());
    EXPECT_EQ(row.Open(), 40.0f);
    // The remaining figures are checked against the supplement's own month, as the report should
    // only carry them over and not work them out anew.
    EXPECT_EQ(row.Open(), june.Open());
    EXPECT_EQ(row.Close(), june.Close());
    EXPECT_EQ(row.Buy(), june.BoughtInclAuto());
    EXPECT_EQ(row.Consume(), june.Consumed());
}

TEST_F(SmallPlanReport, LandOfOneMonth) {
    crop(date(2020, 7, 2), date(2020, 7, 9), 10);    // inside the first third, not at its end
    crop(date(2020, 7, 15), date(2020, 9, 30), 20);  // from the second third
    nitrogen(date(2020, 7, 12), 10, 30);
    nitrogen(date(2020, 7, 20), 30, 50);  // the last day of the second third
    nitrogen(date(2020, 7, 21), 5, 40);
    report().Land().Fill(m_plan);
    TMonthlyReportLand& land = report().Land();
    // One month gives three thirds, and the column count is one more than that.
    EXPECT_EQ(land.ColCount(), 4);
    // Each series holds one value for each third, including those of pasture, whose values are not
    // checked.
    for (const TUndoSingleList* series :
         {&land.Area().Total(), &land.Area().Graze(), &land.Nitrogen().Area(),
          &land.Nitrogen().Rate(), &land.Pasture().Cover(), &land.Pasture().Growth(),
          &land.Pasture().Demand()})
        EXPECT_EQ(series->Count(), 3);
    // The total is the whole block in each third; a crop does not reduce it.
    EXPECT_EQ(valuesOf(land.Area().Total()), (std::vector<float>{100, 100, 100}));
    ASSERT_EQ(land.Area().Crops().Count(), 1) << "the crop of the 2nd to the 9th is left out";
    // The first third ends on 10 July, before the crop starts on the 15th, so it counts 0; at the
    // ends of the other two thirds the crop stands with its 20 ha.
    EXPECT_EQ(valuesOf(land.Area().Crops().GetCrop(0)->Area()), (std::vector<float>{0, 20, 20}));
    // Applications count whole in the third of their date, whatever their days: those of the 12th
    // and the 20th add up to 10 + 30 = 40 ha, and that of the 21st falls in the last third.
    EXPECT_EQ(valuesOf(land.Nitrogen().Area()), (std::vector<float>{0, 40, 5}));
    // The rate is weighted by area: (10 * 30 + 30 * 50) / 40 = 45, where a plain mean would give
    // 40.
    EXPECT_EQ(valuesOf(land.Nitrogen().Rate()), (std::vector<float>{0, 45, 40}));

    // The empty caption at index 4 marks the row of the crop, which takes its text from the crop's
    // name and is compared separately.
    const std::vector<std::string> captions = {"Area (ha - end of period)",
                                               "Total",
                                               "Grazing",
                                               "Crops (ha - end of period)",
                                               "",
                                               "Total Crop",
                                               "Nitrogen (total for period)",
                                               "Area Applied(ha)",
                                               "Rate (kg N/ha)",
                                               "Pasture",
                                               "End of period pasture cover (kg DM/ha)",
                                               "Average pasture growth (kg DM/ha/d)",
                                               "Average pasture demand (kg DM/ha/d)"};
    // Twelve fixed rows and one for the single crop.
    ASSERT_EQ(land.RowCount(), 13);
    for (int row = 0; row < 13; ++row) {
        SCOPED_TRACE(row);
        if (row == 4)
            EXPECT_EQ(land.GetRowCaption(row), land.Area().Crops().GetCrop(0)->Name());
        else
            EXPECT_EQ(land.GetRowCaption(row), captions[static_cast<std::size_t>(row)]);
    }
    // Rows hand out the section's own objects and not copies, so the addresses are compared.
    EXPECT_EQ(land.GetRow(1), &land.Area().Total());
    EXPECT_EQ(land.GetRow(7), &land.Nitrogen().Area());
    EXPECT_EQ(land.GetRow(12), &land.Pasture().Demand());
    // A header row can return an object as well, so a row that is not null need not be a series;
    // its status tells.
    EXPECT_EQ(land.GetRow(9), &land.Pasture());
    EXPECT_EQ(land.GetRowStatus(9), TLandRowStatus::lrsHeader);
    // The crop total is a valid row without an object. As a row past the end is null too, and has
    // the status of a header, only RowCount tells where the rows end.
    EXPECT_EQ(land.GetRow(5), nullptr);
    EXPECT_EQ(land.GetRow(13), nullptr);
    EXPECT_EQ(land.GetRowStatus(13), TLandRowStatus::lrsHeader);

    // Without crops their row goes, and everything below moves up by one: the crop total is now
    // row 4 where it was row 5.
    m_block->Crops().ClearWithoutUndo();
    land.Fill(m_plan);
    EXPECT_EQ(land.RowCount(), 12);
    EXPECT_EQ(land.GetRowCaption(4), "Total Crop");
    EXPECT_EQ(land.GetRowStatus(4), TLandRowStatus::lrsTotCrop);

    // The refilled series hold indexes 0 to 2, so the values added now land at index 3.
    TMonthlyReportArea& area = land.Area();
    area.Graze().Add(150);
    area.Total().Add(120);
    // 120 less 150 would be -30 and is held at 0.
    EXPECT_EQ(area.GetNet(3), 0.0f) << "more grazing than total is no negative area";
    area.Total().Add(120);
    // The second total stands at index 4, where grazing has no value, so nothing is taken off the
    // 120.
    EXPECT_EQ(area.GetNet(4), 120.0f) << "a missing grazing value counts 0";
    // Past the end of both series the answer is 0 and not a failure.
    EXPECT_EQ(area.GetNet(9), 0.0f);
}

TEST_F(SmallPlanReport, LivestockWithoutMilkingMobs) {
    mob("Heifers", 40);
    setMonths(202007, 202008);
    report().Livestock().Fill(m_plan);
    TMonthlyReportLivestock& stock = report().Livestock();
    // Two months are six thirds. A plan without milking mobs still gets full series of zeros here,
    // not empty ones.
    for (const TUndoSingleList* series :
         {&stock.Numbers().TAD(), &stock.Numbers().OAD(), &stock.Numbers().Dry(),
          &stock.Location().OffFarm(), &stock.Location().OnFarm()})
        EXPECT_EQ(valuesOf(*series), std::vector<float>(6, 0.0f));
    EXPECT_EQ(stock.Production().PerDay().Count(), 6);
    // Condition scores have one entry for each mob reported, so they stay empty, and the row count
    // below is one less than in the table of the next test.
    EXPECT_EQ(stock.Production().BCS().Count(), 0);
    EXPECT_EQ(stock.RowCount(), 14);
    EXPECT_EQ(stock.ColCount(), 7);
}

// Sets up the section by hand, without a plan, so that rows and totals can be checked on known
// numbers.
TEST(MonthlyReportLivestockRows, CaptionsStatusesAndTotals) {
    TMonthlyReportLivestock stock(nullptr);
    stock.Production().BCS().AddMob()->SetName("Cows");
    stock.Numbers().TAD().Add(200);
    stock.Numbers().TAD().Add(180);
    stock.Numbers().OAD().Add(10);
    stock.Numbers().Dry().Add(5);
    stock.Numbers().Dry().Add(20);
    EXPECT_EQ(stock.Numbers().GetTot(0), 215.0f);
    // 180 + 0 + 20: OAD has one value only, and the series need not be equally long.
    EXPECT_EQ(stock.Numbers().GetTot(1), 200.0f) << "the short OAD series counts 0";
    EXPECT_EQ(stock.Numbers().GetTot(2), 0.0f);
    // The expected rows from top to bottom. The last one takes its caption from the mob named
    // above, and each further mob would add a row after it.
    const struct {
        const char* caption;
        TStockRowStatus status;
    } rows[] = {{"Numbers (all mobs; end of period)", TStockRowStatus::srsHeader},
                {"Cows TAD", TStockRowStatus::srsData},
                {"Cows OAD", TStockRowStatus::srsData},
                {"Dry Cows", TStockRowStatus::srsData},
                {"Total Cows", TStockRowStatus::srsTotCows},
                {"Location (all mobs; end of period)", TStockRowStatus::srsHeader},
                {"Cows Off-Farm", TStockRowStatus::srsData},
                {"Cows On-Farm", TStockRowStatus::srsData},
                {"Total Cows", TStockRowStatus::srsTotCows},
                {"Milk Production (to factory; period average)", TStockRowStatus::srsHeader},
                {"kgMS/day", TStockRowStatus::srsData},
                {"kgMS/cow/day", TStockRowStatus::srsData},
                {"kgMS/ha/day", TStockRowStatus::srsData},
                {"Condition Score (end of period)", TStockRowStatus::srsHeader},
                {"Cows", TStockRowStatus::srsData}};
    ASSERT_EQ(stock.RowCount(), 15);
    for (int row = 0; row < 15; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(stock.GetRowCaption(row), rows[row].caption);
        EXPECT_EQ(stock.GetRowStatus(row), rows[row].status);
        // The two rows of totals are the only ones without an object; headers have one.
        EXPECT_EQ(stock.GetRow(row) == nullptr, rows[row].status == TStockRowStatus::srsTotCows);
    }
    EXPECT_EQ(stock.GetRow(1), &stock.Numbers().TAD());
    EXPECT_EQ(stock.GetRow(7), &stock.Location().OnFarm());
    // Condition score rows follow the fourteen fixed ones, so mob 0 is row 14.
    EXPECT_EQ(stock.GetRow(14), &stock.Production().BCS().GetMob(0)->BCS());
    // One past the end gives null, an empty caption and the status of a header.
    EXPECT_EQ(stock.GetRow(15), nullptr);
    EXPECT_EQ(stock.GetRowCaption(15), "");
    EXPECT_EQ(stock.GetRowStatus(15), TStockRowStatus::srsHeader);
}

// The standard System 1 farm with its cows changed for a case.
class SystemOneCows : public ::testing::Test {
protected:
    // m_plan is a reference and has to be bound in the initialiser list, so generated() runs
    // before the constructor body. It uses m_farm, which is ready by then because it is declared
    // earlier.
    SystemOneCows() : m_plan(generated()) {}
    TPlan& generated() {
        TFarmGenerator().FillStandardFarm(m_farm, 1, false, 2020);
        return *m_farm.Plan();
    }
    // Looks the mob up by name on each call and dereferences the result unchecked, so the farm
    // must keep a mob named Cows.
    TDairy& cows() { return static_cast<TDairy&>(*m_plan.Enterprises().FindMobByName("Cows")); }
    // Fills the plan's one current report and returns it. Every call returns the same object, so a
    // later fill also changes what an earlier reference shows; values needed for a comparison must
    // be copied first.
    TMonthlyReport& fill(std::int32_t code1, std::int32_t code2) {
        TMonthlyReport& report = m_plan.MonthlyReports().Current();
        report.SetCode1(code1);
        report.SetCode2(code2);
        report.Fill(m_plan);
        return report;
    }
    std::vector<std::string> blocks(TMonthlyReport& report) {
        std::vector<std::string> names;
        for (int i = 0; i < report.Feeding().Count(); ++i)
            names.push_back(report.Feeding().GetMob(i)->Name());
        return names;
    }

    TFarmData m_root{nullptr};
    TFarm& m_farm = *m_root.AddFarm();
    TPlan& m_plan;
};

TEST_F(SystemOneCows, FeedingBlocksHoldWhatEachStateWasFed) {
    TDairyFeedGroup& pasture = cows().Intake().Past();
    pasture.SetDMRemoved(TDairyState::dsLact, 202006, 0, 5.0f);
    // Makes sure the milkers' diet really holds pasture in June, as otherwise their missing block
    // would prove nothing.
    ASSERT_GT(pasture.GetFeed(0)->Lact().GetDMRemoved(202006, 1), 0.0f);
    TMonthlyReport& june = fill(202006, 202006);
    ASSERT_EQ(blocks(june), (std::vector<std::string>{"Cows Dries"}))
        << "no cow milks in June, whatever the diet holds for milkers";

    // A line fed to the dry cows alone.
    TFeed& maize = *m_farm.Feeds().FindByName("Maize bought");
    TDairyFeed& line = *cows().Intake().Feeds().FindOrCreateByType(&maize);
    line.Dry().SetDMRemoved(202011, 0, 2.0f);
    // The same report object as june, now filled for November.
    TMonthlyReport& november = fill(202011, 202011);
    ASSERT_EQ(blocks(november), (std::vector<std::string>{"Cows Milkers", "Cows Dries"}));
    const auto names = [](TMonthlyReportFeedMob& block) {
        std::vector<std::string> feeds;
        for (int i = 0; i < block.Feeds().Count(); ++i)
            feeds.push_back(block.Feeds().GetFeed(i)->Name());
        return feeds;
    };
    const std::vector<std::string> dries = names(*november.Feeding().GetMob(1));
    // The line is found by its caption under the dry cows and must be missing under the milkers,
    // so each block lists only what its own cows were fed.
    EXPECT_NE(std::find(dries.begin(), dries.end(), line.Caption()), dries.end());
    const std::vector<std::string> milkers = names(*november.Feeding().GetMob(0));
    EXPECT_EQ(std::find(milkers.begin(), milkers.end(), line.Caption()), milkers.end());
    for (int i = 0; i < november.Feeding().GetMob(1)->Feeds().Count(); ++i)
        EXPECT_EQ(november.Feeding().GetMob(1)->Feeds().GetFeed(i)->Intake().Count(), 3);

    // Dry cows given nothing have no block.
    line.Dry().SetDMRemoved(202011, 0, 0.0f);
    // Pasture and maize both go to nothing, after which the block disappears instead of staying
    // with zeros.
    pasture.SetDMRemoved(TDairyState::dsDry, 202011, 0, 0.0f);
    EXPECT_EQ(blocks(fill(202011, 202011)), std::vector<std::string>{"Cows Milkers"});
}

TEST_F(SystemOneCows, ACowMobOfOneStartAgeHasNoFeedingBlock) {
    cows().SetMixedAge(false);
    cows().SetStartAge(30);
    // The mob still counts as lactating cows after the change, so the empty result below is due to
    // its single start age.
    ASSERT_TRUE(cows().IsLactatingCows());
    EXPECT_TRUE(blocks(fill(202010, 202010)).empty());
}

TEST_F(SystemOneCows, GrazedOffCowsCountButHaveNoConditionScore) {
    TMonthlyReport& onFarm = fill(202010, 202010);
    // Copied now, because the second fill overwrites the same report.
    const std::vector<float> numbers = valuesOf(onFarm.Livestock().Numbers().TAD());
    ASSERT_EQ(numbers.size(), 3u);
    EXPECT_GT(numbers[0], 0.0f);
    EXPECT_EQ(onFarm.Livestock().Production().BCS().Count(), 1);

    cows().SetOwnership(TOwnership::osGrazedOff);
    TMonthlyReport& off = fill(202010, 202010);
    TMonthlyReportLivestock& stock = off.Livestock();
    EXPECT_EQ(stock.Production().BCS().Count(), 0);
    float cowsCounted = 0;
    // Adds TAD, OAD and dry cows over the three thirds.
    for (int i = 0; i < 3; ++i) cowsCounted += stock.Numbers().GetTot(i);
    EXPECT_GT(cowsCounted, 0.0f);
    float located = 0;
    for (int i = 0; i < 3; ++i)
        located += stock.Location().OffFarm().GetItem(i) + stock.Location().OnFarm().GetItem(i);
    // Over the month the off-farm and on-farm counts add up to the same cows, so grazing off moves
    // them between places without losing any or counting them twice.
    EXPECT_EQ(located, cowsCounted);
}

// Before the season the cows have no mob period at a third's end, and the report never covers
// such a month: one chosen before the run is filled as the run's first month, and what was
// chosen stays stored.
TEST_F(SystemOneCows, AMonthBeforeTheRunIsCoveredAsTheRunsFirstMonth) {
    ASSERT_EQ(cows().MobPeriods().AllUnits().GetByDate(SubMonthEndDate(202005, 1)), nullptr);
    // June's figures are kept as a copy, since the next fill reuses the report.
    const std::vector<float> june = valuesOf(fill(202006, 202006).Livestock().Numbers().Dry());
    TMonthlyReport& may = fill(202005, 202005);
    EXPECT_EQ(may.Code1(), 202005);
    // The stored code and the month covered differ from here on: Code1 keeps 202005, while the
    // caption and the figures follow FirstMonth.
    EXPECT_EQ(may.FirstMonth(), 202006);
    EXPECT_EQ(may.Caption(), "June 2020");
    EXPECT_EQ(valuesOf(may.Livestock().Numbers().Dry()), june);
}

}  // namespace
}  // namespace verdane::test
