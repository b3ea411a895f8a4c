/*
 * Checks the milk income an enterprise works out month by month from its milk, its contract's
 * season prices and the plan's sharing scheme. A test sets up a contract with a season, adds an
 * enterprise supplying it, fills the stock periods with monthly fat, protein and litres, and reads
 * the money of a month through moneyOf. Prices, shares and the run have to be set before that
 * read. Tests that loop over cases either build a new enterprise for each or clear the old figures
 * first.
 */
#include "EnterpriseMoneyTestSupport.h"
#include "farm/MilkProdSeason.h"
#include "finance/DairyShare.h"
#include "finance/DairyShareList.h"
#include "finance/FonterraMilkPriceYear.h"
#include "finance/MilkPriceMonth.h"
#include "finance/MilkPriceMonthList.h"
#include "finance/MilkPriceYearList.h"
#include "finance/ShareItem.h"
#include "finance/SimpleMilkPriceYear.h"
#include "finance/StockFinancialPeriodSet.h"

#include <string>

namespace verdane::test {
namespace {

class EnterpriseMilkIncomeTest : public EnterpriseMoneyFixture {
protected:
    TMilkContract& addContract(TMilkPriceType pricing) {
        switch (pricing) {
            case TMilkPriceType::mpSimple:
                return *m_farm.MilkContracts().AddSimpleContract();
            case TMilkPriceType::mpOpenCountry:
                return *m_farm.MilkContracts().AddOpenCountryContract();
            // Kinds other than the simple and Open Country ones get a Fonterra contract, the only
            // one whose seasons addSeason can fill.
            default:
                return *m_farm.MilkContracts().AddFonterraContract();
        }
    }
    // A season of the year whose month records pay solids 5 + 0.1 x their index, so every step
    // is a price increase, and whose value-add records pay 0.4 and 0.5.
    TFonterraMilkPriceYear& addSeason(TMilkContract& contract, std::int32_t year) {
        // The cast is unchecked and relies on the contract making Fonterra years, so this must not
        // be called for a contract of another kind.
        auto& season = *static_cast<TFonterraMilkPriceYear*>(contract.Years()->AddYear());
        season.SetYear(year);
        for (int i = 0; i < season.Months().Count(); ++i)
            season.Months().GetMonth(i)->SetSolids(5.0f + 0.1f * static_cast<float>(i));
        // Record 0 prices the value add paid in March, record 1 the one paid in September. The
        // step from 0.4 to 0.5 is what the early milk still earns in September.
        season.ValueAdd().GetMonth(0)->SetSolids(0.4f);
        season.ValueAdd().GetMonth(1)->SetSolids(0.5f);
        return season;
    }
    // A dairy enterprise supplying the contract, with one mob.
    TEnterprise& addDairy(TMilkContract* contract) {
        TEnterprise& enterprise = addEnterprise();
        // The contract may be null, which leaves the enterprise without one.
        enterprise.SetMilkContract(contract);
        addMob(enterprise);
        return enterprise;
    }
    static TMilkPriceMonth& record(TFonterraMilkPriceYear& season, int month) {
        // The records are in season order, so a calendar month has to be turned into an index. The
        // list runs on into a second year; this gives the month's first record, and the later one
        // lies 12 further on.
        return *season.Months().GetMonth(season.Months().IndexByMonth(month));
    }
};

// Every money part a milk payment can carry, so that "no milk income" is checked everywhere.
float allMilkDollars(const TMilkFinancialData& milk) {
    // A money part added to TMilkFinancialData has to be added here too, or the unpaid rows would
    // not notice income in it.
    return milk.Standard1().Tot().Dollars() + milk.Increase1().Tot().Dollars() +
           milk.ValueAdd1().Tot().Dollars() + milk.VolumeAdj1().Dollars() +
           milk.DairyNZLevy1().Dollars() + milk.Premium().Dollars() + milk.Dividend1().Dollars() +
           milk.Increase2().Tot().Dollars() + milk.ValueAdd2().Tot().Dollars() +
           milk.ValueAddIncr2().Tot().Dollars() + milk.Dividend2().Dollars() +
           milk.Brazil().Tot().Dollars() + milk.Simple().Tot().Dollars();
}

// Each unpaid row breaks one condition of the first. The mob's own money carries both milk income
// and store sales: the sales must reach the enterprise in each row, while the milk income must not
// come through from the mob where the enterprise earns none.
TEST_F(EnterpriseMilkIncomeTest, OnlyADairyEnterpriseWithASeasonedContractEarnsMilkIncome) {
    const struct {
        const char* name;
        TSpecies species;
        bool withContract;
        bool withSeason;
        TMilkPriceType pricing;
        bool paid;
    } rows[] = {
        {"dairy with a priced contract", TSpecies::spDairy, true, true, TMilkPriceType::mpFonterra,
         true},
        {"not dairy", TSpecies::spBeef, true, true, TMilkPriceType::mpFonterra, false},
        {"no contract", TSpecies::spDairy, false, true, TMilkPriceType::mpFonterra, false},
        {"a contract without seasons", TSpecies::spDairy, true, false, TMilkPriceType::mpFonterra,
         false},
        {"an Open Country contract", TSpecies::spDairy, true, true, TMilkPriceType::mpOpenCountry,
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TMilkContract& contract = addContract(row.pricing);
        if (row.withSeason) {
            if (row.pricing == TMilkPriceType::mpFonterra)
                addSeason(contract, 2020);
            else
                contract.Years()->AddYear()->SetYear(2020);
        }
        TEnterprise& enterprise = addDairy(row.withContract ? &contract : nullptr);
        enterprise.SetSpecies(row.species);
        // The mob's own money carries milk income and store sales.
        TStockFinancialPeriodList& mobMoney = enterprise.Mobs().GetMob(0)->FinancialPeriods();
        for (int i = 0; i < cal().Run()->Months().Count(); ++i) {
            TStockFinancialPeriod& period = mobMoney.Add();
            period.SetStartDate(runMonth(i).StartDateInt());
            period.SetEndDate(runMonth(i).EndDateInt());
            period.Data().Milk().Standard1().Fat().AddValue2(100.0f, 10.0f, 100.0f);
            period.Data().Store().AddValue2(40.0f, 0.0f, 100.0f);
        }
        mobMoney.RefreshSets();
        // Marking the list intact keeps the hand-made periods as the mob's money, and they must
        // all be in place by then.
        mobMoney.SetIntact(true);
        mobMoney.SetOnFill({});  // the hand-made money stands in for the mob's own fill
        fillMilk(enterprise.StockPeriods().AllUnits(), everyMonth(100, 80, 1000));

        // August is an ordinary month; March is when the value add falls due, so income that
        // appears only then is caught as well.
        for (std::int32_t code : {202008, 202103}) {
            TStockFinancialData& money = moneyOf(enterprise, code);
            EXPECT_FLOAT_EQ(money.Store().Dollars(), 40.0f);
            if (row.paid)
                EXPECT_GT(money.Milk().Standard1().Fat().Dollars(), 0.0f);
            else
                EXPECT_EQ(allMilkDollars(money.Milk()), 0.0f);
        }
        // The money list has a period for each month of the run even if no milk is paid.
        EXPECT_EQ(enterprise.FinancialPeriods().Count(), 12);
    }
}

// August and September have the same solids but different solids percentages. 180 / 0.18 is the
// modelled 1000 litres and needs no adjustment, while 180 / 0.20 is 900, which leaves 100 litres
// to adjust. August's levy is a deduction of 180 x 0.04 = 7.20 and its premium is 180 x 0.1 = 18.
TEST_F(EnterpriseMilkIncomeTest, MonthPartsOfAFonterraStyleSeason) {
    TMilkContract& contract = addContract(TMilkPriceType::mpFonterra);
    TFonterraMilkPriceYear& season = addSeason(contract, 2020);
    season.SetLitreCharge(2.0f);
    season.SetDairyNZLevy(0.04f);
    // Premiums are keyed by calendar month, so this one applies to August and September earns
    // none.
    season.Premiums().SetValue(8, 0.1f);
    TEnterprise& enterprise = addDairy(&contract);
    // 180 kg of solids at 18 % give the modelled 1000 litres in August, at 20 % only 900 in
    // September.
    record(season, 8).SetSolidsPct(18.0f);
    record(season, 9).SetSolidsPct(20.0f);
    fillMilk(enterprise.StockPeriods().AllUnits(), everyMonth(100, 80, 1000));

    const TMilkFinancialData& august = moneyOf(enterprise, 202008).Milk();
    EXPECT_FLOAT_EQ(august.Standard1().Fat().Dollars(), 100.0f * record(season, 8).Fat());
    EXPECT_FLOAT_EQ(august.Standard1().Pro().Dollars(), 80.0f * record(season, 8).Pro());
    // The FatKg and ProKg items hold kilograms in the place of dollars, which lets the same
    // sharing split apply to them.
    EXPECT_FLOAT_EQ(august.Standard1().FatKg().Dollars(), 100.0f);
    EXPECT_FLOAT_EQ(august.Standard1().ProKg().Dollars(), 80.0f);
    EXPECT_EQ(august.VolumeAdj1().Dollars(), 0.0f);
    EXPECT_FLOAT_EQ(august.DairyNZLevy1().Dollars(), -180.0f * 0.04f);
    EXPECT_FLOAT_EQ(august.Premium().Dollars(), 180.0f * 0.1f);
    // July's 100 kg fat and 80 kg protein earn August's price rise.
    EXPECT_NEAR(august.Increase1().Fat().Dollars(),
                100.0f * (record(season, 8).Fat() - record(season, 7).Fat()), 1e-3f);
    EXPECT_NEAR(august.Increase1().Pro().Dollars(),
                80.0f * (record(season, 8).Pro() - record(season, 7).Pro()), 1e-3f);
    EXPECT_FLOAT_EQ(august.Increase1().FatKg().Dollars(), 100.0f);

    const TMilkFinancialData& september = moneyOf(enterprise, 202009).Milk();
    // The litre charge is in hundredths of a dollar: 100 litres short at 2.0 gives -2.00. The
    // adjustment keeps its litres in TotKg, hence the -100 in the next check.
    EXPECT_FLOAT_EQ(september.VolumeAdj1().Dollars(), (900.0f - 1000.0f) * 2.0f / 100.0f);
    EXPECT_FLOAT_EQ(september.VolumeAdj1().TotKg(), -100.0f);
    EXPECT_EQ(september.Premium().Dollars(), 0.0f);
    // The season's first month has no earlier milk.
    EXPECT_EQ(moneyOf(enterprise, 202007).Milk().Increase1().Fat().Dollars(), 0.0f);
}

TEST_F(EnterpriseMilkIncomeTest, TheFarmerShareSplitsDollarsAndKilograms) {
    TMilkContract& contract = addContract(TMilkPriceType::mpFonterra);
    addSeason(contract, 2020);
    TEnterprise& enterprise = addDairy(&contract);
    TDairyShare& sharing = *m_farm.DairyShares().AddDefaultScheme();
    plan().SetSharing(&sharing);
    // At 100 the milker gets nothing, at 50 half: 50 of the 100 kg of fat. The levy is negative
    // and is split in the same way, so the milker bears part of it.
    for (float farmer : {100.0f, 50.0f}) {
        SCOPED_TRACE(farmer);
        sharing.MilkIncome().SetFarmer(farmer);
        fillMilk(enterprise.StockPeriods().AllUnits(), everyMonth(100, 80, 1000));
        const TMilkFinancialData& milk = moneyOf(enterprise, 202008).Milk();
        const float fatDollars = milk.Standard1().Fat().Dollars();
        // Without income the split checks would compare 0 with 0 and prove nothing.
        ASSERT_GT(fatDollars, 0.0f);
        EXPECT_FLOAT_EQ(milk.Standard1().Fat().Milker(), fatDollars * (100 - farmer) / 100);
        EXPECT_FLOAT_EQ(milk.Standard1().FatKg().Milker(), 100.0f * (100 - farmer) / 100);
        EXPECT_FLOAT_EQ(milk.DairyNZLevy1().Milker(),
                        milk.DairyNZLevy1().Dollars() * (100 - farmer) / 100);
        if (farmer == 50.0f) {
            EXPECT_EQ(milk.Standard1().Fat().Farmer(), milk.Standard1().Fat().Milker());
            EXPECT_EQ(milk.Increase1().Pro().Farmer(), milk.Increase1().Pro().Milker());
        }
        // The next pass fills the stock again, so the old periods are cleared first. The money is
        // touched as well, because it was worked out with the earlier share.
        enterprise.StockPeriods().AllUnits().Clear();
        enterprise.FinancialPeriods().Touch();
    }
}

// Last season's milk earns the later steps of its prices from June to September and its
// value add (or dividend) in September; a run that starts after September sees neither.
TEST_F(EnterpriseMilkIncomeTest, LastSeasonsMilkIsPaidUntilSeptember) {
    const struct {
        const char* name;
        std::int32_t start;
        bool dividend;
        bool paid;
    } rows[] = {{"from July", 202007, false, true},
                {"from July, dividend", 202007, true, true},
                {"from October", 202010, false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        setRun(row.start, 12);
        m_farm.SetFonterraShares(1000.0f);
        TMilkContract& contract = addContract(TMilkPriceType::mpFonterra);
        TFonterraMilkPriceYear& before = addSeason(contract, 2019);
        // The run's own season has prices too, but no milk is filled in for it, so what is paid
        // below comes from last season.
        addSeason(contract, 2020);
        before.SetUseDividend(row.dividend);
        before.ValueAdd().GetMonth(1)->SetDividend(0.3f);
        TEnterprise& enterprise = addDairy(&contract);
        // Early and late milk are kept apart because they are paid differently in September: the
        // early milk has had the first value add already and earns only the increase, the late
        // milk earns the full second price.
        enterprise.MilkLastSeason().Early().SetFat(1000.0f);
        enterprise.MilkLastSeason().Early().SetProtein(800.0f);
        enterprise.MilkLastSeason().Late().SetFat(200.0f);
        enterprise.MilkLastSeason().Late().SetProtein(150.0f);
        fillMilk(enterprise.StockPeriods().AllUnits(), {});

        TMilkPriceMonthList& steps = before.Months();
        TMilkPriceMonthList& valueAdd = before.ValueAdd();
        for (int i = 0; i < 12; ++i) {
            const TMonth& month = runMonth(i);
            const int m = month.Month();
            SCOPED_TRACE(month.Code());
            const TMilkFinancialData& milk = moneyOf(enterprise, month.Code()).Milk();
            // The run from July ends in June 2021, which is too late for the milk of 2019, hence
            // the lower limit of 7. The run from October does contain a July to September, but
            // those of 2021, and its row expects nothing there.
            const bool stepMonth = row.paid && m >= 7 && m <= 9;
            // The steps paid after the season has ended are in the second year of its month
            // records, 12 beyond the first record of the same month.
            const int later = steps.IndexByMonth(m) + 12;
            EXPECT_NEAR(milk.Increase2().Fat().Dollars(),
                        stepMonth ? 1200.0f * steps.GetFatIncrease(later) : 0.0f, 1e-3f);
            EXPECT_NEAR(milk.Increase2().Pro().Dollars(),
                        stepMonth ? 950.0f * steps.GetProteinIncrease(later) : 0.0f, 1e-3f);
            const bool september = row.paid && m == 9;
            // The dividend goes by shares and not by milk, 1000 x 0.3 = 300, and takes the place
            // of the value add: a season pays one or the other.
            const float dividend = september && row.dividend ? 1000.0f * 0.3f : 0.0f;
            EXPECT_FLOAT_EQ(milk.Dividend2().Dollars(), dividend);
            const bool valueAdded = september && !row.dividend;
            EXPECT_NEAR(milk.ValueAdd2().Tot().Dollars(),
                        valueAdded ? 200.0f * valueAdd.GetMonth(1)->Fat() +
                                         150.0f * valueAdd.GetMonth(1)->Pro()
                                   : 0.0f,
                        1e-3f);
            EXPECT_NEAR(milk.ValueAddIncr2().Fat().Dollars(),
                        valueAdded ? 1000.0f * valueAdd.GetFatIncrease(1) : 0.0f, 1e-3f);
        }
        // The enterprise refers to the contract, so it is removed before the contracts are
        // cleared. The next row then starts with neither.
        plan().Enterprises().DeleteItem(0);
        m_farm.MilkContracts().Clear();
    }
}

// The dividend on the enterprise's milk is its share of the plan's on-farm litres of the farm's
// shares; a plan without gross milk gives the enterprise the whole dividend.
TEST_F(EnterpriseMilkIncomeTest, TheDividendFollowsTheEnterprisesShareOfThePlansMilk) {
    const struct {
        const char* name;
        float planLitres;
        float expected;
    } rows[] = {{"no gross milk in the plan", 0.0f, 200.0f},
                {"half the plan's milk", 2000.0f, 100.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_farm.SetFonterraShares(1000.0f);
        TMilkContract& contract = addContract(TMilkPriceType::mpFonterra);
        TFonterraMilkPriceYear& season = addSeason(contract, 2020);
        season.SetUseDividend(true);
        season.ValueAdd().GetMonth(0)->SetDividend(0.2f);
        TEnterprise& enterprise = addDairy(&contract);
        fillMilk(enterprise.StockPeriods().AllUnits(), everyMonth(100, 80, 1000));
        TStockPeriodList& planStock = plan().StockPeriods().AllUnits();
        // The plan's stock is replaced by hand, so its litres need not be the sum of its
        // enterprises.
        planStock.Clear();
        fillMilk(planStock, everyMonth(200, 160, row.planLitres));

        EXPECT_FLOAT_EQ(moneyOf(enterprise, 202103).Milk().Dividend1().Dollars(), row.expected);
        EXPECT_EQ(moneyOf(enterprise, 202102).Milk().Dividend1().Dollars(), 0.0f);
        EXPECT_EQ(moneyOf(enterprise, 202103).Milk().ValueAdd1().Tot().Dollars(), 0.0f);
        plan().Enterprises().DeleteItem(0);
        m_farm.MilkContracts().Clear();
    }
}

TEST_F(EnterpriseMilkIncomeTest, MarchPaysTheValueAddOnTheSeasonsEarlyMilk) {
    // The run starts in June so that it holds the season's milk from the first month up to the
    // payment in March.
    setRun(202006, 12);
    TMilkContract& contract = addContract(TMilkPriceType::mpFonterra);
    TFonterraMilkPriceYear& season = addSeason(contract, 2020);
    TEnterprise& enterprise = addDairy(&contract);
    enterprise.MilkThisSeason().Early().SetFat(50.0f);
    fillMilk(enterprise.StockPeriods().AllUnits(), everyMonth(100, 80, 1000));
    // June 2020 to March 2021 (ten months) and the 50 kg made before the run.
    const TMilkFinancialItem& march = moneyOf(enterprise, 202103).Milk().ValueAdd1();
    // Ten months of 100 kg and the earlier 50 kg make 1050. No earlier protein is given, so
    // protein is 10 x 80 = 800.
    EXPECT_FLOAT_EQ(march.FatKg().Dollars(), 1050.0f);
    EXPECT_FLOAT_EQ(march.ProKg().Dollars(), 800.0f);
    EXPECT_NEAR(march.Fat().Dollars(), 1050.0f * season.ValueAdd().GetMonth(0)->Fat(), 1e-2f);
    // The value add is a single payment, so April has none although milk is still being made.
    EXPECT_EQ(moneyOf(enterprise, 202104).Milk().ValueAdd1().Tot().Dollars(), 0.0f);
}

// The 180 kg of October's solids earn 1080 at the standard price, 90 as value add and 36 as
// premium, less a levy of 7.20. The value add is paid with the month's milk and does not wait for
// March. The income goes into the Simple part, so Standard1 stays at 0.
TEST_F(EnterpriseMilkIncomeTest, TheSimpleKindPaysSolidsAtTheSeasonsPrices) {
    TMilkContract& contract = addContract(TMilkPriceType::mpSimple);
    // The cast holds because a simple contract makes years of this type, which have one price for
    // the season in place of month records.
    auto& season = *static_cast<TSimpleMilkPriceYear*>(contract.Years()->AddYear());
    season.SetYear(2020);
    season.SetStandard(6.0f);
    season.SetValueAdd(0.5f);
    season.SetDairyNZLevy(0.04f);
    season.Premiums().SetValue(10, 0.2f);
    TEnterprise& enterprise = addDairy(&contract);
    fillMilk(enterprise.StockPeriods().AllUnits(), everyMonth(100, 80, 1000));
    const TMilkFinancialData& october = moneyOf(enterprise, 202010).Milk();
    EXPECT_FLOAT_EQ(october.Simple().Base().Dollars(), 180.0f * 6.0f);
    EXPECT_FLOAT_EQ(october.Simple().ValueAdd().Dollars(), 180.0f * 0.5f);
    EXPECT_FLOAT_EQ(october.Simple().Premium().Dollars(), 180.0f * 0.2f);
    EXPECT_FLOAT_EQ(october.DairyNZLevy1().Dollars(), -180.0f * 0.04f);
    EXPECT_EQ(october.Standard1().Tot().Dollars(), 0.0f);
    EXPECT_EQ(moneyOf(enterprise, 202011).Milk().Simple().Premium().Dollars(), 0.0f);
}

}  // namespace
}  // namespace verdane::test
