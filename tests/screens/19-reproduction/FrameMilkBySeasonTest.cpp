// The milk payment season summary headless: the season list built from display ranges, the
// blocks latest first, each season's sums from the months that pay for its milk, the kilograms of
// increases counted in the first display month only, and the totals with the milk-solids rate.
#include "screens/19-reproduction/FrameMilkBySeason.h"

#include "Common/Calendar.h"
#include "MilkPaymentsTestSupport.h"
#include "finance/MilkFinancialData.h"
#include "finance/MilkFinancialItem.h"
#include "finance/StockFinancialData.h"
#include "finance/StockFinancialParameter.h"
#include "screens/19-reproduction/FrameMilkPayments.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

TEST(ReportSeason, CaptionsRangesRatesAndTheListsOrder) {
    TReportSeasonList list;
    TReportSeason& first = list.FindOrCreateByYear(2019);
    // Asking for the same year again must return the same object, since the sums of a season are
    // gathered in it and a duplicate would split them.
    EXPECT_EQ(&list.FindOrCreateByYear(2019), &first);
    list.FindOrCreateByYear(2018);
    ASSERT_EQ(list.Count(), 2);
    // The first season keeps index 0 although 2018 was added after 2019, so the list holds the
    // order of creation and does not sort by year.
    EXPECT_EQ(list.IndexOf(&first), 0);
    EXPECT_EQ(list.GetSeason(1).FYear, 2018);
    EXPECT_EQ(first.Caption(), "2019-20 Season");
    EXPECT_EQ(first.Caption1(), "Jun 19-May 20");
    // The second year is cut to two digits with a leading zero, so 1999 is followed by "00" and
    // not by "100" or "0".
    EXPECT_EQ(TReportSeason(1999).Caption(), "1999-00 Season");
    struct Case {
        int code;
        bool inRange1;
        bool inRange2;
    };
    // Range 1 is the season's own twelve months, June 2019 to May 2020. Range 2 is the four months
    // after it, June to September 2020, in which late payments for the same milk still arrive. The
    // cases sit on both sides of each limit.
    const Case cases[] = {{201905, false, false}, {201906, true, false},  {201912, true, false},
                          {202001, true, false},  {202005, true, false},  {202006, false, true},
                          {202009, false, true},  {202010, false, false}, {202105, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(first.CodeInRange1(c.code), c.inRange1);
        EXPECT_EQ(first.CodeInRange2(c.code), c.inRange2);
    }
    first.FProtein.FFarmer = 700.0f;
    first.FProtein.FMilker = 300.0f;
    first.FProtein.FKg = 200.0f;
    first.FDividend.FFarmer = 50.0f;
    // The rate is both shares together, times 100, over the kilograms: (700 + 300) * 100 / 200 =
    // 500.
    EXPECT_FLOAT_EQ(first.FProtein.Rate(), 500.0f);
    // The dividend has dollars but no kilograms, so the rate must come out as 0 and not as a
    // division by zero.
    EXPECT_FLOAT_EQ(first.FDividend.Rate(), 0.0f);
    EXPECT_FLOAT_EQ(first.Total(), 1050.0f);
    EXPECT_FLOAT_EQ(first.Farmer(), 750.0f);
    EXPECT_FLOAT_EQ(first.Milker(), 300.0f);
    list.GetSeason(1).FLevy.FMilker = -10.0f;
    // The list adds up its seasons: 1050 from 2019 and -10 from the levy of 2018. A negative
    // component lowers the total and the milker's 300 alike.
    EXPECT_FLOAT_EQ(list.Total(), 1040.0f);
    EXPECT_FLOAT_EQ(list.Milker(), 290.0f);
    // Clearing resets kilograms as well as dollars; kilograms left over would distort the rates of
    // the next calculation.
    first.ClearParameters();
    EXPECT_FLOAT_EQ(first.Total(), 0.0f);
    EXPECT_FLOAT_EQ(first.FProtein.FKg, 0.0f);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

class MilkBySeasonPage : public MilkPaymentsFarmTest {
protected:
    // The page remembers settings across instances, so each test starts by resetting them.
    MilkBySeasonPage() { TFrameMilkBySeason::ResetRemembered(); }
    // Adds a fresh standard farm to the root on each call and narrows its display range to the
    // given months. The root hands out the farm, so the reference is not the caller's to free.
    TFarm& farmOf(int year, int start, int months) {
        TFarm& farm = *m_root.AddFarm();
        TFarmGenerator().FillStandardFarm(farm, 2, false, year);
        TMonthRange& display = *farm.Plan()->Cal()->Display();
        display.SetStart1Code(start);
        display.SetCount(months);
        return farm;
    }
    static TStockFinancialData& monthData(TFarm& farm, int code) {
        return farm.Plan()->FinancialPeriods().GetMonthByCode(code, 0)->Data().Stock();
    }
    TFrameMilkBySeason view;
};

TEST_F(MilkBySeasonPage, SeasonsAreFoundMonthByMonthAndShownLatestFirst) {
    struct Case {
        int start;
        int months;
        std::vector<int> years;
        std::vector<std::string> blocks;
    };
    // June to September also pay for the season before, which is why a range starting in June 2019
    // lists 2018 as well as 2019. Two seasons are named "This" and "Last"; with three, the blocks
    // carry the years instead.
    const Case cases[] = {
        {201906, 12, {2018, 2019}, {"This Season", "Last Season"}},
        {201907, 12, {2018, 2019}, {"This Season", "Last Season"}},
        {201806, 24, {2017, 2018, 2019}, {"2019-20 Season", "2018-19 Season", "2017-18 Season"}},
        {201910, 12, {2018, 2019, 2020}, {"2020-21 Season", "2019-20 Season", "2018-19 Season"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        view.SetSelObject(&farmOf(2019, c.start, c.months));
        view.Refresh();
        ASSERT_EQ(view.Seasons().Count(), static_cast<int>(c.years.size()));
        for (std::size_t i = 0; i < c.years.size(); ++i)
            EXPECT_EQ(view.Seasons().GetSeason(static_cast<int>(i)).FYear, c.years[i]);
        // Each season fills a block of seven rows, from "Standard" at offset 0 to "Dividend" at
        // offset 6.
        EXPECT_EQ(view.RowCount(), 7 * view.Seasons().Count());
        RAdudIvaruvBand& data = view.FairReport().GetGroups(0).Data();
        for (std::size_t k = 0; k < c.blocks.size(); ++k) {
            const int row = 7 * static_cast<int>(k);
            // Blocks run latest first while the season list runs oldest first, so block k is not
            // season k. BlockSeason does that conversion.
            EXPECT_EQ(cellText(data, 0, row), c.blocks[k]);
            EXPECT_EQ(cellText(data, 0, row + 2), view.BlockSeason(static_cast<int>(k)).Caption1());
            EXPECT_EQ(cellText(data, 1, row), "Standard");
            EXPECT_EQ(cellText(data, 1, row + 6), "Dividend");
            // Dividends are not paid on kilograms, so that column holds a dash.
            EXPECT_EQ(cellText(data, 3, row + 6), "-");
        }
    }
    // The 2018 season found through October 2019 earns nothing in that range.
    const TReportSeason& early = view.BlockSeason(2);
    EXPECT_EQ(early.FYear, 2018);
    EXPECT_FLOAT_EQ(early.Total(), 0.0f);
    EXPECT_EQ(cellText(view.FairReport().GetGroups(0).Data(), 4, 14), "");
}

// The dollars at a share of the components paying for a season's own milk and for last season's.
float ownDollars(const TMilkFinancialData& milk, TSharePart share) {
    // Components paying for the season's own milk, which count in every month of the season. This
    // is the test's own addition, independent of how the page sums them.
    return milk.Standard1().Tot().GetDollarsByShare(share) +
           milk.Increase1().Tot().GetDollarsByShare(share) +
           milk.DairyNZLevy1().GetDollarsByShare(share) +
           milk.VolumeAdj1().GetDollarsByShare(share) +
           milk.ValueAdd1().Tot().GetDollarsByShare(share) +
           milk.Dividend1().GetDollarsByShare(share);
}

// Components paying for the previous season's milk. The test adds them for June to September
// alone, the months in which a payment still belongs to the season before.
float lateDollars(const TMilkFinancialData& milk, TSharePart share) {
    return milk.Increase2().Tot().GetDollarsByShare(share) +
           milk.ValueAdd2().Tot().GetDollarsByShare(share) +
           milk.ValueAddIncr2().Tot().GetDollarsByShare(share) +
           milk.Dividend2().GetDollarsByShare(share);
}

TEST_F(MilkBySeasonPage, EachSeasonSumsTheMonthsThatPayForItsMilk) {
    TFarm& farm = farmOf(2019, 201906, 12);
    shareMilk(30.0f);
    // The share was set up on the fixture's own farm, so it is handed to the plan of the new farm.
    // Without it the milker's sums would be zero and the share columns hidden.
    farm.Plan()->SetSharing(m_farm.Plan()->Sharing());
    view.SetSelObject(&farm);
    view.Refresh();
    EXPECT_EQ(view.Title().PageName(), "Milk Payment Summary");
    EXPECT_EQ(view.MaxCol(), 7);
    ASSERT_EQ(view.Seasons().Count(), 2);
    const TReportSeason& last = view.Seasons().GetSeason(0);
    const TReportSeason& current = view.Seasons().GetSeason(1);
    for (TSharePart share : {TSharePart::shFarmer, TSharePart::shMilker}) {
        double own = 0.0;
        double late = 0.0;
        // Codes are year times 100 plus month, so December needs a jump of 89: 201912 + 89 =
        // 202001.
        for (int code = 201906; code != 202006; code = code % 100 == 12 ? code + 89 : code + 1) {
            const TMilkFinancialData& milk = monthData(farm, code).Milk();
            own += ownDollars(milk, share);
            if (code <= 201909) late += lateDollars(milk, share);
        }
        const bool farmer = share == TSharePart::shFarmer;
        // The tolerance grows with the amount because the page adds in float and the test in
        // double. The added 1 keeps it above zero when the sum is zero.
        EXPECT_NEAR(farmer ? current.Farmer() : current.Milker(), own, 1e-3 * (1 + std::fabs(own)));
        EXPECT_NEAR(farmer ? last.Farmer() : last.Milker(), late, 1e-3 * (1 + std::fabs(late)));
    }
    EXPECT_GT(current.Total(), 0.0f);
    EXPECT_GT(current.Milker(), 0.0f);

    // Kilograms: the standard ones every month, an increase's in the first month only.
    double proteinKg = 0.0;
    for (int code = 201906; code != 202006; code = code % 100 == 12 ? code + 89 : code + 1)
        proteinKg +=
            monthData(farm, code).Milk().Standard1().ProKg().GetDollarsByShare(TSharePart::shTot);
    // The increase pays more on milk whose kilograms are already counted as standard, so adding
    // its kilograms for every month would count the same milk repeatedly.
    proteinKg +=
        monthData(farm, 201906).Milk().Increase1().ProKg().GetDollarsByShare(TSharePart::shTot);
    EXPECT_NEAR(current.FProtein.FKg, proteinKg, 1e-3 * (1 + proteinKg));

    // The total rows.
    RAdudIvaruvBand& total = view.FairReport().GetGroups(0).Total();
    EXPECT_EQ(cellText(total, 0, 0), "Total");
    EXPECT_EQ(cellText(total, 2, 0), "Milk Solids");
    EXPECT_EQ(cellText(total, 2, 1), "Jun 19-May 20");
    // The milk solids total is its rows': the protein and fat paid on, not the solids produced
    // (the calves drink some).
    double paidKg = 0.0;
    for (int s = 0; s < view.Seasons().Count(); ++s)
        paidKg += static_cast<double>(view.Seasons().GetSeason(s).FProtein.FKg) +
                  view.Seasons().GetSeason(s).FFat.FKg;
    EXPECT_GT(paidKg, 0.0);
    EXPECT_NEAR(view.TotMS(), paidKg, 1e-5 * paidKg);
    // The cell shows whole kilograms, so it may differ from the exact sum by up to 0.5 on top of
    // the float error.
    EXPECT_NEAR(askCell(total, 3, 0)->AsFloat(), paidKg, 0.5 + 1e-5 * paidKg);
    // The total rate uses the paid kilograms as its divisor, so it agrees with the kilograms
    // printed beside it.
    EXPECT_NEAR(askCell(total, 4, 0)->AsFloat(), view.Seasons().Total() * 100.0f / view.TotMS(),
                0.01);
    EXPECT_EQ(askCell(total, 5, 0)->AsFloat(), std::round(view.Seasons().Total()));
    EXPECT_EQ(askCell(total, 7, 0)->AsFloat(), std::round(view.Seasons().Milker()));
}

// Steps a year-and-month code forward by one month: 201911 gives 201912, and 201912 gives 202001.
int nextCode(int code) {
    return code % 100 == 12 ? code + 89 : code + 1;
}

float kgOf(const TFinancialParameter& kg) {
    return kg.GetDollarsByShare(TSharePart::shTot);
}

TEST_F(MilkBySeasonPage, IncreasesPaidLaterAddDollarsOnlySoTheStandardRateRises) {
    TFarm& farm = farmOf(2019, 201906, 12);
    // The first month after June whose increase is paid on kilograms.
    int paid = 0;
    // Stops at the first match because paid is no longer 0. June is left out on purpose: as the
    // first display month, its increase kilograms would be counted.
    for (int code = 201907; code <= 202005 && paid == 0; code = nextCode(code))
        if (kgOf(monthData(farm, code).Milk().Increase1().ProKg()) > 0.0f) paid = code;
    // If no later month had such an increase, the comparison of rates below would have nothing to
    // show.
    ASSERT_NE(paid, 0);
    view.SetSelObject(&farm);
    view.Refresh();
    const TReportSeason& season = view.Seasons().GetSeason(1);
    ASSERT_EQ(season.FYear, 2019);
    double standardKg = 0.0;
    double standardDollars = 0.0;
    for (int code = 201906; code <= 202005; code = nextCode(code)) {
        const TMilkFinancialItem& standard = monthData(farm, code).Milk().Standard1();
        standardKg += kgOf(standard.ProKg());
        standardDollars += standard.Pro().GetDollarsByShare(TSharePart::shTot);
    }
    const float juneIncreaseKg = kgOf(monthData(farm, 201906).Milk().Increase1().ProKg());
    EXPECT_NEAR(season.FProtein.FKg, standardKg + juneIncreaseKg, 1e-3 * standardKg);
    // Later increases add dollars to the numerator and nothing to the divisor, so the season's
    // rate must be strictly above the one from standard payments alone.
    EXPECT_GT(season.FProtein.Rate(), standardDollars * 100.0 / (standardKg + juneIncreaseKg));

    // Starting with the month the increase is paid in, its kilograms count.
    farm.Plan()->Cal()->Display()->SetStart1Code(paid);
    view.Refresh();
    double fromPaidKg = kgOf(monthData(farm, paid).Milk().Increase1().ProKg());
    // The season still ends in May 2020 however far the moved display range runs, so the sum stops
    // at 202005.
    for (int code = paid; code <= 202005; code = nextCode(code))
        fromPaidKg += kgOf(monthData(farm, code).Milk().Standard1().ProKg());
    const TReportSeason* fromPaid = nullptr;
    // The season is looked up by year and not by index, because the moved range can change which
    // seasons are listed before it.
    for (int i = 0; i < view.Seasons().Count(); ++i)
        if (view.Seasons().GetSeason(i).FYear == 2019) fromPaid = &view.Seasons().GetSeason(i);
    ASSERT_NE(fromPaid, nullptr);
    EXPECT_NEAR(fromPaid->FProtein.FKg, fromPaidKg, 1e-3 * fromPaidKg);
    // Without a milker share the share columns are hidden.
    EXPECT_EQ(view.MaxCol(), 5);
    EXPECT_EQ(view.FairReport().GetGroups(0).Total().ColCount(), 6);
}

}  // namespace
}  // namespace verdane::test
