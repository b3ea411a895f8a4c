// Greenhouse gas results: the fields and their equivalents, the period totals, and the fertiliser
// of a pastoral block by month, third and display range.
#include "indicators/GHData.h"

#include "../land/LandTestSupport.h"
#include "land/NitrogenList.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

// Increments go into single gases and the totals are read back, which shows that a total is summed
// from its gases. The amounts are exact in binary, so plain equality holds: CH4 is 10 + 2 + 0.5 =
// 12.5, N2O is 1 + 0.25 + 0.125 = 1.375, and with 7 of CO2 the raw total is 20.875.
TEST(GHPeriodData, ChildrenEquivalentsAndRecomputedTotals) {
    TGHData data;
    TGHPeriod& period = data.Months.Add();
    // Both ends count, so 100 to 130 is 31 days, the divisor of the daily value below.
    period.SetRange(100, 130);
    TGHPeriodData& d = period.Data;
    ASSERT_EQ(d.GetChildCount(), 37);
    // Children are also reached by position, so a field inserted in the middle shifts the indexes
    // checked here.
    EXPECT_EQ(d.GetChildName(0), "EntericCH4");
    EXPECT_EQ(d.GetChildName(20), "Total");
    EXPECT_EQ(d.GetChildName(30), "OrganicL");
    EXPECT_EQ(d.GetChildName(36), "NonUreaL");
    EXPECT_EQ(d.GetChild(30), &d.organicL());
    EXPECT_EQ(d.SheepCH4().SpeciesCode(), 'S');
    EXPECT_EQ(d.BeefN2O().SpeciesCode(), 'B');
    EXPECT_EQ(d.DeerCH4().SpeciesCode(), 'D');
    EXPECT_EQ(d.DairyN2O().SpeciesCode(), 'H');

    d.EntericCH4().Inc(10.0f);
    d.ManureCH4().Inc(2.0f);
    d.AnaerobicCH4().Inc(0.5f);
    d.DirectN2O().Inc(1.0f);
    d.VolatileN2O().Inc(0.25f);
    d.LeachingN2O().Inc(0.125f);
    d.HydrolysisCO2().Inc(7.0f);
    EXPECT_EQ(d.TotalCH4().Raw().Total(), 12.5f);
    EXPECT_EQ(d.TotalCH4().CO2E().Total(), 12.5f * 25.0f);
    EXPECT_EQ(d.TotalN2O().Raw().Total(), 1.375f);
    EXPECT_EQ(d.TotalN2O().CO2E().Total(), 1.375f * 298.0f);
    EXPECT_EQ(d.HydrolysisCO2().CO2E().Total(), 7.0f);
    EXPECT_EQ(d.Total().Raw().Total(), 12.5f + 1.375f + 7.0f);
    // Each gas is weighted before the sum: 312.5 + 409.75 + 7 = 729.25. No single factor on the
    // raw total would give this.
    EXPECT_EQ(d.Total().CO2E().Total(), 12.5f * 25.0f + 1.375f * 298.0f + 7.0f);
    // Addresses are compared, so ByCode must hand out the record itself and not a copy.
    EXPECT_EQ(&d.EntericCH4().ByCode(true), &d.EntericCH4().CO2E());
    EXPECT_EQ(&d.EntericCH4().ByCode(false), &d.EntericCH4().Raw());
    // A total written directly is overwritten on the next read.
    d.TotalCH4().Raw().SetTotal(99.0f);
    EXPECT_EQ(d.TotalCH4().Raw().Total(), 12.5f);

    // The key grammar, per day by the period's days; no operand gives a zero denominator.
    std::string out;
    // The lower-case key must find the same field as the mixed-case keys below.
    ASSERT_TRUE(d.StringByName("totalch4.co2e", out));
    EXPECT_EQ(out, TDataNode::FormatValue(312.5f));
    ASSERT_TRUE(d.StringByName("EntericCH4.Raw.Daily", out));
    EXPECT_EQ(out, TDataNode::FormatValue(10.0f / 31.0f));
    ASSERT_TRUE(d.StringByName("EntericCH4.Raw.PerHead", out));
    EXPECT_EQ(out, "0");

    d.Clear();
    EXPECT_EQ(d.Total().Raw().Total(), 0.0f);
    EXPECT_EQ(d.Total().CO2E().Total(), 0.0f);
}

TEST(GHPeriodList, ByDateAndByCode) {
    TGHData data;
    TGHPeriodList& list = data.SubMonths;
    for (int third = 1; third <= 3; ++third) {
        TGHPeriod& period = list.Add();
        // The second pass gives days 20 to 29, so the thirds touch without overlapping and a date
        // belongs to one period at most.
        period.SetRange(10 * third, 10 * third + 9);
        period.MonthCode = 201909;
        period.SubCode = third;
    }
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetByDate(25), list.GetPeriod(1));
    EXPECT_EQ(list.GetByDate(9), nullptr);
    EXPECT_EQ(list.GetByCode(201909, 3), list.GetPeriod(2));
    // The sub code must match exactly; 0 is no wildcard for the thirds of a month.
    EXPECT_EQ(list.GetByCode(201909, 0), nullptr);
    EXPECT_EQ(list.GetPeriod(3), nullptr);
    EXPECT_EQ(list.GetPeriod(0)->OwnerData(), &data);
    EXPECT_EQ(list.GetPeriod(0)->Days(), 10);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);

    TGHDataList sets;
    TGHData& first = sets.Add();
    sets.Add();
    EXPECT_EQ(sets.Count(), 2);
    // The reference taken before the second Add must still point at the first set, so growing the
    // list may not move its elements.
    EXPECT_EQ(sets.GetData(0), &first);
    EXPECT_EQ(sets.GetData(2), nullptr);
}

// A 20 ha block in a run and display of June 2019 to May 2020.
class GHBlockTest : public ::testing::Test {
protected:
    GHBlockTest() {
        land.farm.FarmCal()->Display()->SetStart1Code(201906);
        land.farm.FarmCal()->Display()->SetCount(12);
    }
    // With the fixed area of 20 ha, a rate of 25 gives 500 kg N. The record is returned by
    // reference so that a test can go on to set its comment.
    TNitrogen& add(double date, float rate, TFertType type) {
        auto& added = *static_cast<TNitrogen*>(block.Nitrogen().AddItem());
        added.SetDate1(date);
        added.SetArea(20.0f);
        added.SetRate(rate);
        added.SetFertType(type);
        return added;
    }

    // The order of these members matters: the block is added to the farm in land, so land must be
    // built first. Both exist before the constructor body sets the display range.
    LandFarm land;
    TPastoralBlock& block = land.addBlock("North", 20.0f);
    TGHData data;
};

// One urea and one non-urea dressing, each of 500 kg N, fall in different months, so every amount
// can be traced to its own month, third and pathway.
TEST_F(GHBlockTest, UreaAndOtherNitrogenByMonthThirdAndDisplay) {
    add(EncodeDate(2019, 9, 8), 25.0f, TFertType::ftUrea);
    add(EncodeDate(2019, 10, 15), 25.0f, TFertType::ftOther);
    data.FillFromBlock(block, -1);
    EXPECT_EQ(data.Name, "North");
    EXPECT_EQ(data.Operand.FarmObject(), &block);
    EXPECT_EQ(data.Months.Count(), 12);
    EXPECT_EQ(data.SubMonths.Count(), 36);

    // A separate calculator with the same input supplies the expected values. The test therefore
    // checks where the results are stored, not the emission factors.
    TGHGFert fert;
    fert.FertiliserN = 500.0f;
    fert.IsUrea = true;
    const TGHPeriodData& sep = data.Months.GetByCode(201909, 0)->Data;
    EXPECT_EQ(sep.NUrea, 500.0f);
    EXPECT_EQ(sep.NNonUrea, 0.0f);
    EXPECT_EQ(sep.UreaD().Raw().Total(), fert.N2ODirect());
    EXPECT_EQ(sep.UreaV().Raw().Total(), fert.N2OVolatilisation());
    EXPECT_EQ(sep.UreaL().Raw().Total(), fert.N2OLeaching());
    EXPECT_EQ(sep.NonUreaD().Raw().Total(), 0.0f);
    EXPECT_EQ(sep.NonUreaV().Raw().Total(), 0.0f);
    EXPECT_EQ(sep.HydrolysisCO2().Raw().Total(), fert.CO2Hydrolysis());
    EXPECT_EQ(sep.FertiliserN2O().Raw().Total(), fert.N2OTotal());
    // There is no stock on the block, so the fertiliser is the whole of the direct N2O.
    EXPECT_EQ(sep.DirectN2O().Raw().Total(), fert.N2ODirect());
    EXPECT_EQ(sep.EntericCH4().Raw().Total(), 0.0f);
    EXPECT_EQ(sep.TotalCH4().Raw().Total(), 0.0f);
    EXPECT_EQ(sep.DairyN2O().Raw().Total(), 0.0f);
    // 8 September lies in the first third; 15 October, checked further down, lies in the second.
    EXPECT_EQ(data.SubMonths.GetByCode(201909, 1)->Data.NUrea, 500.0f);
    EXPECT_EQ(data.SubMonths.GetByCode(201909, 2)->Data.NUrea, 0.0f);

    fert.IsUrea = false;
    const TGHPeriodData& oct = data.Months.GetByCode(201910, 0)->Data;
    EXPECT_EQ(oct.NNonUrea, 500.0f);
    EXPECT_EQ(oct.UreaD().Raw().Total(), 0.0f);
    EXPECT_EQ(oct.NonUreaD().Raw().Total(), fert.N2ODirect());
    EXPECT_EQ(oct.NonUreaV().Raw().Total(), fert.N2OVolatilisation());
    EXPECT_EQ(oct.NonUreaL().Raw().Total(), fert.N2OLeaching());
    EXPECT_EQ(oct.HydrolysisCO2().Raw().Total(), 0.0f);
    EXPECT_EQ(oct.FertiliserN2O().Raw().Total(), fert.N2OTotal());
    EXPECT_EQ(data.SubMonths.GetByCode(201910, 2)->Data.NNonUrea, 500.0f);

    const TGHPeriodData& display = data.Display.Data;
    // June 2019 to May 2020 includes 29 February 2020, hence 366 days.
    EXPECT_EQ(data.Display.Days(), 366);
    EXPECT_EQ(display.FertiliserN2O().Raw().Total(),
              sep.FertiliserN2O().Raw().Total() + oct.FertiliserN2O().Raw().Total());
    // The sum is formed in double and rounded once to float, as exact equality needs. CH4 is left
    // out because it is zero here.
    EXPECT_EQ(display.Total().CO2E().Total(),
              static_cast<float>(static_cast<double>(display.TotalN2O().CO2E().Total()) +
                                 display.HydrolysisCO2().CO2E().Total()));
    // Fertiliser amounts stay in the months.
    EXPECT_EQ(display.NUrea, 0.0f);
    EXPECT_EQ(data.UnknownFerts, 0);
}

TEST_F(GHBlockTest, UnitFilterAndUnknownTypesOutsideThePeriods) {
    add(EncodeDate(2019, 9, 8), 25.0f, TFertType::ftUrea);
    // Unknown type: no analysis in the comment.
    add(EncodeDate(2019, 9, 20), 25.0f, TFertType::ftUnassigned).SetComment("Npk");
    add(EncodeDate(2021, 9, 20), 25.0f, TFertType::ftUnassigned).SetComment("Npk");
    block.SetInitialUnit(1);

    // The block is in unit 1, so a fill for unit 0 passes over it, including its unknown
    // fertilisers.
    data.FillFromBlock(block, 0);
    EXPECT_EQ(data.UnknownFerts, 0);
    EXPECT_EQ(data.Display.Data.FertiliserN2O().Raw().Total(), 0.0f);
    EXPECT_EQ(data.Farmlet, 0);

    data.FillFromBlock(block, 1);
    // The 2021 record counts as unknown although it lies outside the display range.
    EXPECT_EQ(data.UnknownFerts, 2);
    EXPECT_GT(data.Display.Data.FertiliserN2O().Raw().Total(), 0.0f);
    data.FillFromBlock(block, -1);
    // Still 2 and not 4: a new fill starts the count again.
    EXPECT_EQ(data.UnknownFerts, 2);
    // Urea is booked under NUrea, so this amount comes from the record of unassigned type, which
    // is treated as non-urea.
    EXPECT_GT(data.Months.GetByCode(201909, 0)->Data.NNonUrea, 0.0f);
}

}  // namespace
}  // namespace verdane::test
