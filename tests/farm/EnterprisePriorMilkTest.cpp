#include "EnterpriseMoneyTestSupport.h"
#include "farm/General.h"
#include "farm/MilkProdSeason.h"

namespace verdane::test {
namespace {

// The four records as last season's early and late, then this season's early and late fat.
struct PriorFat {
    float lastEarly;
    float lastLate;
    float thisEarly;
    float thisLate;
};

class EnterprisePriorMilkTest : public EnterpriseMoneyFixture {
protected:
    // Each run month's fat is its calendar month in kg (January 1, ..., December 12) on the
    // farm and twice that including off farm; protein a tenth of the fat.
    std::vector<MonthMilk> calendarMonthMilk() {
        std::vector<MonthMilk> months;
        for (int i = 0; i < cal().Run()->Months().Count(); ++i) {
            const float kg = static_cast<float>(runMonth(i).Month());
            months.push_back({runMonth(i).Code(), kg, kg / 10, 0});
        }
        return months;
    }
    static PriorFat fatOf(TEnterprise& enterprise) {
        return {enterprise.MilkLastSeason().Early().Fat(), enterprise.MilkLastSeason().Late().Fat(),
                enterprise.MilkThisSeason().Early().Fat(),
                enterprise.MilkThisSeason().Late().Fat()};
    }
    static void expectFat(const PriorFat& actual, const PriorFat& expected) {
        EXPECT_FLOAT_EQ(actual.lastEarly, expected.lastEarly);
        EXPECT_FLOAT_EQ(actual.lastLate, expected.lastLate);
        EXPECT_FLOAT_EQ(actual.thisEarly, expected.thisEarly);
        EXPECT_FLOAT_EQ(actual.thisLate, expected.thisLate);
    }
};

// June to March sum to 6 + ... + 12 + 1 + 2 + 3 = 69 kg, April and May to 9 kg (on the farm).
constexpr float JuneToMarch = 69.0f;
constexpr float AprilMay = 9.0f;

TEST_F(EnterprisePriorMilkTest, LongTermModeRebuildsTheRecordsFromTheLastTwelveMonths) {
    const struct {
        const char* name;
        std::int32_t start;
        std::int32_t months;
        PriorFat expected;  // including off farm: twice the on-farm kilograms
    } rows[] = {
        {"12 months from June", 202006, 12, {2 * JuneToMarch, 2 * AprilMay, 0, 0}},
        {"24 months from July", 202007, 24, {2 * (JuneToMarch - 6), 2 * AprilMay, 2 * 6, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        setRun(row.start, row.months);
        m_farm.General().SetLongTerm(true);
        TEnterprise& enterprise = addEnterprise();
        fillMilk(enterprise.StockPeriods().AllUnits(), calendarMonthMilk());
        expectFat(fatOf(enterprise), row.expected);
        EXPECT_FLOAT_EQ(enterprise.MilkLastSeason().Late().Protein(), row.expected.lastLate / 10);
        m_farm.General().SetLongTerm(false);
        plan().Enterprises().DeleteItem(0);
    }
}

TEST_F(EnterprisePriorMilkTest, LongTermRecordsStayUntilTheEnterpriseChanges) {
    m_farm.General().SetLongTerm(true);
    TEnterprise& enterprise = addEnterprise();
    TStockPeriodList& stock = enterprise.StockPeriods().AllUnits();
    fillMilk(stock, calendarMonthMilk());
    EXPECT_FLOAT_EQ(enterprise.MilkLastSeason().Early().Fat(), 2 * (JuneToMarch - 6));
    // A changed result without a change notice leaves the records as they were.
    stock.GetPeriod(0)->Data().InclOffFarm().GrossMilkFat().SetTotal(100.0f);
    EXPECT_FLOAT_EQ(enterprise.MilkLastSeason().Early().Fat(), 2 * (JuneToMarch - 6));
    enterprise.SetCategory(3);
    stock.SetIntact(true);
    stock.RefreshSets();
    // Switching back to short-term rebuilds the stale records one last time and keeps them as
    // ordinary values.
    m_farm.General().SetLongTerm(false);
    EXPECT_FLOAT_EQ(enterprise.MilkLastSeason().Early().Fat(), 2 * (JuneToMarch - 6) - 14 + 100);
    stock.GetPeriod(0)->Data().InclOffFarm().GrossMilkFat().SetTotal(0.0f);
    enterprise.SetCategory(4);
    EXPECT_FLOAT_EQ(enterprise.MilkLastSeason().Early().Fat(), 2 * (JuneToMarch - 6) - 14 + 100);
}

TEST_F(EnterprisePriorMilkTest, CopyBackKeepsTheDroppedMonthsOfTheSeasonsBeforeTheNewStart) {
    const struct {
        const char* name;
        std::int32_t start;
        PriorFat expected;
    } rows[] = {
        {"June", 202006, {JuneToMarch, AprilMay, 0, 0}},
        {"July", 202007, {JuneToMarch - 6, AprilMay, 6, 0}},
        {"October", 202010, {0, 0, 6 + 7 + 8 + 9, 0}},
        {"May", 202005, {0, 0, JuneToMarch, 4}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        setRun(row.start, 24);
        TEnterprise& enterprise = addEnterprise();
        enterprise.MilkThisSeason().Late().SetFat(500.0f);
        // Clearing the records touches the enterprise's stock, which the merge then refills.
        fillMilk(addMob(enterprise).StockPeriods().AllUnits(), calendarMonthMilk());
        enterprise.CopyBackMilkProduction(12);
        expectFat(fatOf(enterprise), row.expected);
        EXPECT_FLOAT_EQ(enterprise.MilkThisSeason().Early().Protein(), row.expected.thisEarly / 10);
        plan().Enterprises().DeleteItem(0);
    }
}

TEST_F(EnterprisePriorMilkTest, CopyBackOfOtherThanAYearChangesNothing) {
    TEnterprise& enterprise = addEnterprise();
    enterprise.MilkLastSeason().Early().SetFat(30.0f);
    enterprise.MilkThisSeason().Late().SetProtein(7.0f);
    fillMilk(enterprise.StockPeriods().AllUnits(), calendarMonthMilk());
    for (std::int32_t months : {0, 11, 13, 24}) {
        SCOPED_TRACE(months);
        enterprise.CopyBackMilkProduction(months);
        EXPECT_EQ(enterprise.MilkLastSeason().Early().Fat(), 30.0f);
        EXPECT_EQ(enterprise.MilkThisSeason().Late().Protein(), 7.0f);
    }
}

}  // namespace
}  // namespace verdane::test
