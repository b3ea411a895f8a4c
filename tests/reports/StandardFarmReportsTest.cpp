// The quality checks, the summary and the monthly report on the standard farms of the generator.
#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/UndoList.h"
#include "console/UGenerator.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobSubPeriod.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/MemoryStream.h"
#include "reports/MonthlyReport.h"
#include "reports/MonthlyReportData.h"
#include "reports/MonthlyReportEvents.h"
#include "reports/MonthlyReportFeeding.h"
#include "reports/MonthlyReportLand.h"
#include "reports/MonthlyReportLivestock.h"
#include "reports/MonthlyReportStockRec.h"
#include "reports/MonthlyReportSupp.h"
#include "reports/QAIssueList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A standard farm of the season from June 2020 in a root of its own.
class StandardFarmReports : public ::testing::Test {
protected:
    // The farm is filled in place, and the reference returned is the fixture's own `m_farm`, so a
    // test may ignore the result and go on with the member.
    TFarm& generate(int system) {
        TFarmGenerator().FillStandardFarm(m_farm, system, false, 2020);
        return m_farm;
    }

    // Members are initialised in declaration order, and `m_farm` is bound to the farm that
    // `m_root` adds. The root therefore has to stay declared first, or `AddFarm` would run on an
    // object not yet constructed.
    TFarmData m_root{nullptr};
    TFarm& m_farm = *m_root.AddFarm();
};

// Its other issues (sales without actual data, grazing mobs without contracts) are its own.
TEST_F(StandardFarmReports, SystemOneLacksCoverMeasurementsAndHasItsTransfersResolved) {
    // The override lives until the test ends, so generating the farm and filling the issues both
    // see a day in 2025, years after the season that starts in June 2020.
    const ClockOverride clock(EncodeDate(2025, 3, 1));
    generate(1);
    TCalendar& cal = *m_farm.FarmCal();
    // Monitored, with every month of the season behind the current one.
    cal.SetMonitoring(true);
    // The current month comes from the run's own last month, not from a fixed code, so it follows
    // whatever run the generator sets up.
    cal.SetCurrent1Code(cal.Run()->Months().Last()->Code());
    TQAIssueList& qa = m_farm.Plan()->QA();
    qa.FillIssues();
    int noCover = 0;
    for (int i = 0; i < qa.Count(); ++i) {
        const TQAIssue& issue = *qa.GetItem(i);
        SCOPED_TRACE(issue.AsString());
        // The type is compared by its underlying number below. The ranges 19 to 21 and 35 to 40
        // include both ends and hold only while the enumerators keep their values; a new one
        // inserted before them would shift which types are ruled out here.
        const auto type = static_cast<int>(issue.IssueType());
        if (issue.IssueType() == TQAIssueType::qaNoCover) {
            ++noCover;
            EXPECT_EQ(issue.ObjectName(), m_farm.Plan()->Name());
        }
        EXPECT_FALSE(type >= 19 && type <= 21) << "balance";
        EXPECT_FALSE(type >= 35 && type <= 40) << "resolution";
    }
    // The missing cover is reported once, under the plan's name, and not once for each month or
    // block. The count also proves that the name check in the loop ran at all.
    EXPECT_EQ(noCover, 1);
}

// One report object is filled twice: first over September and October for the deaths, then over
// July to November for the births. The lists are read only after the `Fill` they belong to.
TEST_F(StandardFarmReports, SystemOneEventsOfSpringAndTheHeiferCalvesBorn) {
    generate(1);
    TPlan& plan = *m_farm.Plan();
    TMonthlyReport& report = plan.MonthlyReports().Current();
    report.SetCode1(202009);
    report.SetCode2(202010);
    // `Fill` works from the two month codes, so both have to be set first. Changing them
    // afterwards calls for another `Fill`, as further down.
    report.Fill(plan);
    TMonthlyReportEventList& deaths = report.Events().Deaths();
    std::vector<std::string> rows;
    // Each event becomes one string of mob, date and head, so a single comparison checks the
    // values, the order and that there is no further row. The heads 2 and 1 give the total of 3.
    for (int i = 0; i < deaths.Count(); ++i)
        rows.push_back(deaths.GetEvent(i)->Mob() + " " + deaths.GetEvent(i)->DateAsString() + " " +
                       std::to_string(deaths.GetEvent(i)->Number()));
    EXPECT_EQ(rows, (std::vector<std::string>{"Cows 16 Sep 20 2", "Cows 16 Oct 20 1"}));
    EXPECT_EQ(deaths.TotNumber(), 3);

    report.SetCode1(202007);
    report.SetCode2(202011);
    report.Fill(plan);
    TMonthlyReportEventList& births = report.Events().Births();
    std::int32_t heiferCalves = 0;
    int months = 0;
    for (int i = 0; i < births.Count(); ++i) {
        TMonthlyReportEvent& birth = *births.GetEvent(i);
        // Births of other mobs are passed over; the 57 expected below counts heifer calves alone.
        if (birth.Mob() != "Heifer Calves") continue;
        ++months;
        heiferCalves += birth.Number();
        // The month is worked out from the row's own first day, and both ends of the row are then
        // compared with the bounds of that month. A row running over a month's end, or starting
        // inside a month, fails one of the two checks.
        const std::int32_t code = DateToMonthCode(static_cast<std::int32_t>(birth.Date1()));
        EXPECT_EQ(birth.Date1(), SubMonthStartDateInt(code, 0));
        EXPECT_EQ(birth.Date2(), SubMonthEndDateInt(code, 0));
    }
    EXPECT_EQ(heiferCalves, 57);
    // The sum of 57 would also hold with all the births in a single row, so the number of rows is
    // checked as well.
    EXPECT_GE(months, 2) << "calves born in more than one month";
}

// The figures of a season's report on System 1.
class SystemOneSeasonReport : public StandardFarmReports {
protected:
    // The base class is complete before this initialiser runs, so `generate` can fill `m_farm` and
    // `m_plan` can be bound to its plan. `report()` goes through `m_plan` and is usable only from
    // the constructor's body onwards. Every test of this fixture starts with the report filled for
    // June 2020 to May 2021.
    SystemOneSeasonReport() : m_plan(*generate(1).Plan()) {
        report().SetCode1(202006);
        report().SetCode2(202105);
        report().Fill(m_plan);
    }
    TMonthlyReport& report() { return m_plan.MonthlyReports().Current(); }
    // The third of a date within the season: 3 a month from June 2020.
    static int thirdOf(int year, int month, int day) {
        // The result is a zero-based index. 1 October 2020 is 4 months after June and in the first
        // third, so 3 * 4 + 1 - 1 = 12; 11 November is 5 months after and in the second, so 15 + 2
        // - 1 = 16. Days 21 to 31 all fall in the third one.
        const std::int32_t code = year * 100 + month;
        const int sub = day <= 10 ? 1 : day <= 20 ? 2 : 3;
        return 3 * MonthsBetweenCodes(202006, code) + sub - 1;
    }

    TPlan& m_plan;
};

TEST_F(SystemOneSeasonReport, StockReconciliationOfTheSeason) {
    TMonthlyReportStockRec& rec = report().StockRec();
    const TMonthlyReportStockRecRow* cows = nullptr;
    const TMonthlyReportStockRecRow* calves = nullptr;
    const TMonthlyReportStockRecRow* yearlings = nullptr;
    // The rows are found by caption, so the test does not depend on their order.
    for (int i = 0; i < rec.Count(); ++i) {
        const TMonthlyReportStockRecRow* row = rec.GetRow(i);
        if (row->Caption() == "Cows") cows = row;
        if (row->Caption() == "Heifer Calves") calves = row;
        if (row->Caption() == "1-Year Heifers") yearlings = row;
    }
    // A fatal check, because the pointers are dereferenced below and stay null for a caption that
    // was not found.
    ASSERT_TRUE(cows && calves && yearlings);
    EXPECT_EQ(rec.RowCount(), rec.Count() + 1);
    EXPECT_EQ(cows->Open(), 260);
    EXPECT_EQ(cows->Die(), 3);
    EXPECT_EQ(calves->Born(), 57);
    EXPECT_EQ(yearlings->Open(), 57);
    // Without this check the next one could pass with 0 on both sides. Together they say that the
    // yearlings leaving their row are the head that arrive among the cows.
    EXPECT_GT(cows->TransferIn(), 0);
    EXPECT_EQ(yearlings->TransferOut(), cows->TransferIn());
    std::int32_t sums[8] = {};
    for (int i = 0; i < rec.Count(); ++i) {
        const TMonthlyReportStockRecRow& row = *rec.GetRow(i);
        const std::int32_t values[8] = {row.Open(), row.Born(),        row.Close(),      row.Buy(),
                                        row.Sell(), row.TransferOut(), row.TransferIn(), row.Die()};
        for (int k = 0; k < 8; ++k) sums[k] += values[k];
    }
    // Index k pairs a total with a column, so these eight must stay in the same order as `values`
    // above: open, born, close, buy, sell, out, in, die.
    const std::int32_t totals[8] = {rec.TotOpen(),       rec.TotBorn(), rec.TotClose(),
                                    rec.TotBuy(),        rec.TotSell(), rec.TotTransferOut(),
                                    rec.TotTransferIn(), rec.TotDie()};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(totals[k], sums[k]) << k;
}

TEST_F(SystemOneSeasonReport, SupplementsAndFeeding) {
    TMonthlyReportSupp& supps = report().Supps();
    std::vector<std::string> captions;
    for (int i = 0; i < supps.Count(); ++i) {
        captions.push_back(supps.GetRow(i)->Caption());
        // This check runs only if the row exists. The search after the loop makes sure that it
        // does.
        if (supps.GetRow(i)->Caption() == "Pasture Silage") {
            EXPECT_EQ(supps.GetRow(i)->Open(), 40.0f);
        }
    }
    EXPECT_NE(std::find(captions.begin(), captions.end(), "Pasture Silage"), captions.end());
    EXPECT_EQ(std::find(captions.begin(), captions.end(), "Milk Replacer"), captions.end());

    TMonthlyReportFeeding& feeding = report().Feeding();
    std::vector<std::string> blocks;
    for (int i = 0; i < feeding.Count(); ++i) blocks.push_back(feeding.GetMob(i)->Name());
    // The exact list also fixes the order, on which `GetMob(0)` being the milkers depends below.
    EXPECT_EQ(blocks, (std::vector<std::string>{"Cows Milkers", "Cows Dries"}));
    EXPECT_EQ(feeding.ColCount(), 37);
    const TMonthlyReportFeedList& milkers = feeding.GetMob(0)->Feeds();
    bool pasture = false;
    for (int i = 0; i < milkers.Count(); ++i) {
        const TMonthlyReportFeed& feed = *milkers.GetFeed(i);
        EXPECT_EQ(feed.Intake().Count(), 36);
        // Only the final feed of a mob may carry the mark, so a list of three gives false, false,
        // true.
        EXPECT_EQ(feed.Last(), i == milkers.Count() - 1);
        if (feed.Name() != "Pasture") continue;
        pasture = true;
        // The milkers take no pasture in the three thirds of June, but some by the first third of
        // October, which is index 12.
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(feed.Intake().GetItem(t), 0.0f) << "June third " << t + 1;
        EXPECT_GT(feed.Intake().GetItem(thirdOf(2020, 10, 1)), 0.0f);
    }
    EXPECT_TRUE(pasture);
    // `row` walks the flat numbering across the blocks: a header for each mob, followed by its
    // feeds. Two mobs with 3 and 2 feeds would have headers at rows 0 and 4 and 7 rows in all.
    int row = 0;
    for (int i = 0; i < feeding.Count(); ++i) {
        EXPECT_EQ(feeding.GetRow(row), feeding.GetMob(i));
        EXPECT_EQ(feeding.GetRowStatus(row), TFeedRowStatus::frsHeader);
        ++row;
        for (int k = 0; k < feeding.GetMob(i)->Feeds().Count(); ++k, ++row) {
            EXPECT_EQ(feeding.GetRow(row), feeding.GetMob(i)->Feeds().GetFeed(k));
            EXPECT_EQ(feeding.GetRowStatus(row), TFeedRowStatus::frsData);
        }
    }
    // After the loops `row` is one past the last row. Asking for it is allowed and gives a null
    // row with the header status.
    EXPECT_EQ(feeding.RowCount(), row);
    EXPECT_EQ(feeding.GetRow(row), nullptr);
    EXPECT_EQ(feeding.GetRowStatus(row), TFeedRowStatus::frsHeader);
}

TEST_F(SystemOneSeasonReport, LandByThird) {
    TMonthlyReportLand& land = report().Land();
    EXPECT_EQ(land.ColCount(), 37);
    ASSERT_EQ(land.Area().Total().Count(), 36);
    for (int i = 0; i < 36; ++i) EXPECT_EQ(land.Area().Total().GetItem(i), 100.0f) << i;
    ASSERT_EQ(land.Area().Crops().Count(), 1);
    const TUndoSingleList& silage = land.Area().Crops().GetCrop(0)->Area();
    for (int i = 0; i < 36; ++i) {
        // The crop holds its 18 ha from index 12 to index 16, both included, which makes five
        // thirds. Outside them the area is zero and not missing.
        const bool grown = i >= thirdOf(2020, 10, 1) && i <= thirdOf(2020, 11, 11);
        EXPECT_EQ(silage.GetItem(i), grown ? 18.0f : 0.0f) << i;
    }
    // The August application's response reaches the silage crop of October, so it covers the
    // 82 ha the crop leaves.
    const struct {
        int third;
        float area;
    } applied[] = {{thirdOf(2020, 6, 19), 100.0f}, {thirdOf(2020, 8, 19), 82.0f}};
    const TUndoSingleList& area = land.Nitrogen().Area();
    const TUndoSingleList& rate = land.Nitrogen().Rate();
    // 19 June falls in third 1 and 19 August in third 3 * 2 + 1 = 7. The second area is the farm's
    // 100 ha less the 18 ha of silage, while the rate stays at 20 on both.
    for (const auto& a : applied) {
        EXPECT_EQ(area.GetItem(a.third), a.area) << a.third;
        EXPECT_EQ(rate.GetItem(a.third), 20.0f) << a.third;
    }
    int withNitrogen = 0;
    for (int i = 0; i < 36; ++i) {
        if (area.GetItem(i) > 0.0f) {
            ++withNitrogen;
            continue;
        }
        // A third without an area must not show a rate either.
        EXPECT_EQ(rate.GetItem(i), 0.0f) << i;
    }
    // Two applications within one third would share an entry and lower this count.
    EXPECT_EQ(withNitrogen, 4) << "the farm's four applications in thirds of their own";
    TModelPeriodSet* june = m_plan.ModelPeriods().AllUnits().GetMonthByCode(202006, 1);
    ASSERT_NE(june, nullptr);
    // The first entry is compared with the cover at the finish of June's first part, not at its
    // start.
    EXPECT_EQ(land.Pasture().Cover().GetItem(0), june->Data().Pasture().FinishCover());
    EXPECT_EQ(land.RowCount(), 13);
    // With a single crop, row 4 is that crop and row 5 the crop total; a second crop would push
    // the total down. `GetRow` hands out the address of the crop's own list, not of a copy.
    EXPECT_EQ(land.GetRowCaption(4), land.Area().Crops().GetCrop(0)->Name());
    EXPECT_EQ(land.GetRow(4), &land.Area().Crops().GetCrop(0)->Area());
    EXPECT_EQ(land.GetRowStatus(5), TLandRowStatus::lrsTotCrop);
}

TEST_F(SystemOneSeasonReport, LivestockByThird) {
    TMonthlyReportLivestock& stock = report().Livestock();
    const TMonthlyReportBCSMobList& bcs = stock.Production().BCS();
    ASSERT_EQ(bcs.Count(), 1);
    EXPECT_EQ(bcs.GetMob(0)->Name(), "Cows");
    EXPECT_EQ(stock.RowCount(), 15);
    // Row 14 is the last of the 15 and belongs to the only mob of the condition score list.
    EXPECT_EQ(stock.GetRowCaption(14), "Cows");
    TMob& cows = *m_plan.Enterprises().FindMobByName("Cows");
    const std::vector<TReportThird> thirds = report().Thirds();
    ASSERT_EQ(stock.Numbers().TAD().Count(), 36);
    for (std::size_t i = 0; i < thirds.size(); ++i) {
        SCOPED_TRACE(i);
        // The head of a third is that of the mob period holding the third's last day, so a change
        // of numbers within the third shows at its end.
        const double end = SubMonthEndDate(thirds[i].Code, thirds[i].Sub);
        TMobPeriod* period = cows.MobPeriods().AllUnits().GetByDate(end);
        ASSERT_NE(period, nullptr);
        EXPECT_EQ(stock.Numbers().GetTot(static_cast<int>(i)),
                  static_cast<float>(period->All().NumberTot()));
        // The third of 11 to 20 April ends before the change and must still be zero. The one of 21
        // to 30 April contains the 23rd, so it is left out of this check, as are the later ones.
        if (end < EncodeDate(2021, 4, 23)) {
            EXPECT_EQ(stock.Numbers().OAD().GetItem(static_cast<int>(i)), 0.0f);
        }
    }
    // The sum shows only that some cows are milked once a day after the change; it does not fix
    // how many or in which third.
    float oad = 0;
    for (int i = 0; i < 36; ++i) oad += stock.Numbers().OAD().GetItem(i);
    EXPECT_GT(oad, 0.0f) << "once a day from 23 April";
    float solids = 0;
    for (int i = 0; i < 36; ++i) solids += stock.Production().PerDay().GetItem(i);
    EXPECT_GT(solids, 0.0f);
}

TEST_F(SystemOneSeasonReport, AnArchivedReportKeepsItsFiguresThroughASaveAndOpen) {
    TMonthlyReport& archived = m_plan.MonthlyReports().Archive(m_plan);
    MemoryStream before;
    // The bytes are taken before the farm is saved, as the reference for the report read back.
    archived.WriteStream2(before);
    const verdane::testing::ScratchFolder folder;
    const std::string path = folder / "Season.vdnd";
    m_farm.SaveToZipFile2(path);
    // The file is read into a second farm, so nothing of `m_farm` can stand in for a figure that
    // was not stored.
    TFarm opened(nullptr);
    opened.LoadFromFile(path);
    TMonthlyReportData& store = opened.Plan()->MonthlyReports();
    ASSERT_EQ(store.Reports().Count(), 1);
    TMonthlyReport& read = *store.Reports().GetReport(0);
    MemoryStream after;
    read.WriteStream2(after);
    // Comparing the streams covers every figure that `WriteStream2` writes, without naming them
    // one by one. The two checks below make sure that it is a filled report and not two equal
    // empty ones.
    EXPECT_EQ(after.Bytes(), before.Bytes());
    EXPECT_EQ(read.Name(), "Jun 20 - May 21");
    EXPECT_EQ(read.StockRec().GetRow(0)->Open(), 260);
}

}  // namespace
}  // namespace verdane::test
