/*
 * Checks how one expense line turns a figure entered in one unit into farm totals, monthly amounts
 * and amounts per hectare, cow, kilogram of milk solids and litre. A line stores a value and a
 * unit; the tests set them, then read the same cost back through the getters. Where a line comes
 * from the fixture farm, its plan supplies the denominators, so a test that needs them sets them
 * before reading. The last two cases feed hand-built legacy bytes to a line and look at its JSON.
 */
#include "finance/ExpenseField.h"

#include "Common/FileVersion.h"
#include "ExpenseTestSupport.h"
#include "finance/ExpenseTiming.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// With a null owner there is no plan to supply an area, so the per-hectare figure is 0 rather than
// an error.
TEST(ExpenseField, StartsAsAFarmTotalOfZeroPaidMonthly) {
    TExpenseField field(nullptr, "Wages");
    EXPECT_EQ(field.Denom(), TExpDenom::edTotal);
    EXPECT_EQ(field.LastDenom(), TExpDenom::edTotal);
    EXPECT_EQ(field.Value(), 0.0f);
    EXPECT_EQ(field.Caption(), "Wages");
    EXPECT_EQ(field.ModelState(), TExpModel::emNone);
    EXPECT_FALSE(field.IsTotal());
    EXPECT_EQ(field.Timing().Frequency(), TExpFreq::efMonth);
    EXPECT_EQ(field.Plan(), nullptr);
    EXPECT_EQ(field.GetPerHa(Sep2012), 0.0f);
}

// The farm total links the units: a value is multiplied by its own denominator and then divided by
// the one asked for. With 60 + 40 = 100 ha of blocks, 300 per hectare is 30000 in total, which is
// 30000 / 250 = 120 a cow and 30000 / 100000 = 0.3 a kilogram of milk solids.
TEST(ExpenseField, EachUnitConvertsThroughThePlansDenominators) {
    ExpenseFarm fixture({60.0f, 40.0f});
    fixture.setDenominators(Sep2012, 250.0f, 100000.0f, 1200000.0f);
    TExpenseField& line = fixture.year().Wages();
    const struct {
        const char* name;
        void (TExpenseField::*set)(std::int32_t, float);
        float value;
        TExpDenom denom;
        float total, perHa, perCow, perMS, perLitre;
    } rows[] = {
        {"farm total", &TExpenseField::SetTotal, 50000.0f, TExpDenom::edTotal, 50000.0f, 500.0f,
         200.0f, 0.5f, 50000.0f / 1200000.0f},
        {"per hectare on 100 ha of blocks", &TExpenseField::SetPerHa, 300.0f, TExpDenom::edPerHa,
         30000.0f, 300.0f, 120.0f, 0.3f, 30000.0f / 1200000.0f},
        {"per cow", &TExpenseField::SetPerCow, 210.0f, TExpDenom::edPerCow, 52500.0f, 525.0f,
         210.0f, 0.525f, 52500.0f / 1200000.0f},
        {"per kg milk solids", &TExpenseField::SetPerMS, 0.75f, TExpDenom::edPerMS, 75000.0f,
         750.0f, 300.0f, 0.75f, 75000.0f / 1200000.0f},
        {"per litre", &TExpenseField::SetPerLitre, 0.05f, TExpDenom::edPerLitre, 0.05f * 1200000.0f,
         0.05f * 1200000.0f / 100.0f, 0.05f * 1200000.0f / 250.0f, 0.05f * 1200000.0f / 100000.0f,
         0.05f},
    };
    // One line serves for all the rows, so a setter has to replace both the unit and the value
    // left by the row before.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (line.*row.set)(0, row.value);
        EXPECT_EQ(line.Denom(), row.denom);
        EXPECT_EQ(line.Value(), row.value);
        EXPECT_FLOAT_EQ(line.GetTotal(Sep2012), row.total);
        EXPECT_FLOAT_EQ(line.GetPerHa(Sep2012), row.perHa);
        EXPECT_FLOAT_EQ(line.GetPerCow(Sep2012), row.perCow);
        EXPECT_FLOAT_EQ(line.GetPerMS(Sep2012), row.perMS);
        EXPECT_FLOAT_EQ(line.GetPerLitre(Sep2012), row.perLitre);
        // Monthly: each month pays a twelfth of the total in single precision.
        EXPECT_EQ(line.GetTotalByMonth(Sep2012), line.GetTotal(Sep2012) * 0.083333336f);
    }
}

// The per-cow getter gives back the entered 210 because the line is already in that unit. The
// total is 210 * 0 = 0, and the other units come out as 0 with no division by their zero
// denominators.
TEST(ExpenseField, APerCowLineWithoutCowsKeepsItsFigureAndCostsNothing) {
    ExpenseFarm fixture;
    fixture.setDenominators(Sep2012, 0.0f, 0.0f, 0.0f);
    TExpenseField& line = fixture.year().Wages();
    line.SetPerCow(0, 210.0f);
    EXPECT_EQ(line.GetPerCow(Sep2012), 210.0f);
    EXPECT_EQ(line.GetTotal(Sep2012), 0.0f);
    EXPECT_EQ(line.GetPerHa(Sep2012), 0.0f);
    EXPECT_EQ(line.GetPerMS(Sep2012), 0.0f);
    EXPECT_EQ(line.GetPerLitre(Sep2012), 0.0f);
    // Month codes are year * 100 + month, so adding 1 walks from June to December; the range has
    // to stay inside one calendar year.
    for (std::int32_t code = 201206; code <= 201212; ++code)
        EXPECT_EQ(line.GetTotalByMonth(code), 0.0f);
}

TEST(ExpenseField, AFarmTotalWithoutAreaShowsZeroPerHectare) {
    ExpenseFarm fixture({});
    TExpenseField& line = fixture.year().Rates();
    line.SetTotal(0, 12000.0f);
    EXPECT_EQ(fixture.plan().DenomArea(), 0.0f);
    EXPECT_EQ(line.GetPerHa(Sep2012), 0.0f);
    EXPECT_EQ(line.GetTotal(Sep2012), 12000.0f);
}

// On the model unit the amounts come from the plan's health cost, and the entered 70 stays stored
// underneath. The 16000 gives 16000 / 200 = 80 a cow and 16000 / 100 = 160 a hectare, but 0 a
// litre because there are no litres.
TEST(ExpenseField, AModelPricedLineShowsTheModelCostAndSwitchesBackThroughLastDenom) {
    ExpenseFarm fixture;
    fixture.setDenominators(Sep2012, 200.0f, 80000.0f, 0.0f);
    fixture.setAnnualModelCost(TPlan::AnnualCost::Health, 16000.0f);
    TExpenseField& health = fixture.year().Health();
    ASSERT_EQ(health.ModelState(), TExpModel::emHealth);
    health.SetPerCow(0, 70.0f);
    health.SetDenom(TExpDenom::edModel);
    EXPECT_EQ(health.LastDenom(), TExpDenom::edPerCow);
    EXPECT_EQ(health.Value(), 70.0f);
    EXPECT_EQ(health.GetTotal(Sep2012), 16000.0f);
    EXPECT_EQ(health.GetPerCow(Sep2012), 80.0f);
    EXPECT_EQ(health.GetPerHa(Sep2012), 160.0f);
    EXPECT_EQ(health.GetPerMS(Sep2012), 0.2f);
    EXPECT_EQ(health.GetPerLitre(Sep2012), 0.0f);
    EXPECT_EQ(health.GetModelValue(0), 16000.0f);
    // Going back swaps the two units, so the model becomes the remembered one. The entered figure
    // counts again: 70 * 200 = 14000.
    health.SetDenom(health.LastDenom());
    EXPECT_EQ(health.Denom(), TExpDenom::edPerCow);
    EXPECT_EQ(health.LastDenom(), TExpDenom::edModel);
    EXPECT_EQ(health.GetPerCow(Sep2012), 70.0f);
    EXPECT_EQ(health.GetTotal(Sep2012), 14000.0f);
    // A month asks the model for that month's own cost, whatever the timing says. (Last: the
    // financial fill this starts changes the plan, which drops the cached figures above.)
    health.SetDenom(TExpDenom::edModel);
    health.Timing().SetFrequency(TExpFreq::efYear);
    EXPECT_EQ(health.GetTotalByMonth(Sep2012), health.GetModelValue(Sep2012));
}

// A change of unit converts nothing. The stored 17 was 17 * 200 = 3400 in total per cow and
// becomes 17 * 50 = 850 per hectare.
TEST(ExpenseField, ChangingTheUnitReinterpretsTheValueAndKeepsTheOldUnit) {
    ExpenseFarm fixture({50.0f});
    fixture.setDenominators(Sep2012, 200.0f, 0.0f, 0.0f);
    TExpenseField& line = fixture.year().Freight();
    line.SetPerCow(0, 17.0f);
    // The line is already per cow, so this call must not touch the remembered unit; otherwise the
    // farm total would be lost as the unit to return to.
    line.SetDenom(TExpDenom::edPerCow);
    EXPECT_EQ(line.LastDenom(), TExpDenom::edTotal);
    line.SetDenom(TExpDenom::edPerHa);
    EXPECT_EQ(line.LastDenom(), TExpDenom::edPerCow);
    EXPECT_EQ(line.Value(), 17.0f);
    EXPECT_EQ(line.GetTotal(Sep2012), 850.0f);
    line.SetDenom(TExpDenom::edNone);
    EXPECT_EQ(line.GetTotal(Sep2012), 0.0f);
}

TEST(ExpenseField, EveryModelStateAsksItsOwnPlanCost) {
    ExpenseFarm fixture;
    using C = TPlan::AnnualCost;
    const struct {
        TExpModel state;
        C cost;
    } rows[] = {{TExpModel::emCons, C::Conservation}, {TExpModel::emCash, C::CashCrop},
                {TExpModel::emForage, C::Forage},     {TExpModel::emBoughtFeed, C::Feed},
                {TExpModel::emCalfFeed, C::CalfFeed}, {TExpModel::emGrazing, C::Grazing},
                {TExpModel::emNitrogen, C::Nitrogen}, {TExpModel::emRegrassing, C::Regrassing},
                {TExpModel::emHealth, C::Health},     {TExpModel::emShed, C::ShedCost},
                {TExpModel::emBreeding, C::Breeding}};
    // The costs run from 100 to 110, one figure for each state, so a state that asked for
    // another's cost would show up.
    for (int i = 0; i < 11; ++i) fixture.setAnnualModelCost(rows[i].cost, 100.0f + i);
    TExpenseField& line = fixture.year().Misc();
    for (int i = 0; i < 11; ++i) {
        line.SetModelState(rows[i].state);
        EXPECT_EQ(line.GetModelValue(0), 100.0f + i) << i;
    }
    line.SetModelState(TExpModel::emNone);
    EXPECT_EQ(line.GetModelValue(0), 0.0f);
}

// Insurance starts out paid twice a year from July, so 1000 gives 500 in July and in January and
// nothing in August. The exact comparison with a sixth rounded to float holds the code to single
// precision.
TEST(ExpenseField, MonthAmountsFollowTheTimingInSinglePrecision) {
    ExpenseFarm fixture;
    TExpenseField& line = fixture.year().Insurance();
    line.SetTotal(0, 1000.0f);
    ASSERT_EQ(line.Timing().Frequency(), TExpFreq::efSixMonth);
    EXPECT_EQ(line.GetTotalByMonth(201207), 500.0f);
    EXPECT_EQ(line.GetTotalByMonth(201301), 500.0f);
    EXPECT_EQ(line.GetTotalByMonth(201208), 0.0f);
    line.Timing().SetFrequency(TExpFreq::efTwoMonth);
    EXPECT_EQ(line.GetTotalByMonth(201209), 1000.0f * 0.16666667f);
}

// The line grows with the version: 1 + 4 = 5 bytes at 6339, 6 with the last unit at 6340, 7 with
// the currency at 6386, and 19 with the timing at 6391. The neighbours 6339/6340 and 6390/6391 pin
// two of the limits.
TEST(ExpenseField, LegacyLinesByVersion) {
    ExpenseFarm fixture;
    const struct {
        std::int16_t version;
        bool lastDenom, currency, timing;
    } rows[] = {{6339, false, false, false}, {6340, true, false, false}, {6386, true, true, false},
                {6390, true, true, false},   {6391, true, true, true},   {6601, true, true, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.version);
        ReadingFileScope scope;
        scope.SetVersion(row.version);
        MemoryStream s;
        s.WriteUInt8(static_cast<std::uint8_t>(TExpDenom::edPerCow));
        if (row.lastDenom) s.WriteUInt8(static_cast<std::uint8_t>(TExpDenom::edPerHa));
        if (row.currency) s.WriteUInt8(static_cast<std::uint8_t>(TCurrency::cNZD));
        s.WriteSingle(70.0f);
        // A timing before 6602 is 12 bytes that are passed over.
        if (row.timing) s.Write(std::string(12, '\x7f'));
        TExpenseField& line = fixture.year().Insurance();
        MemoryStream in(s.Bytes());
        line.ReadStream(in);
        // In a file the next item starts right after this one, so a byte too few or too many would
        // shift everything that follows.
        EXPECT_EQ(in.Remaining(), 0u);
        EXPECT_EQ(line.Denom(), TExpDenom::edPerCow);
        EXPECT_EQ(line.LastDenom(), row.lastDenom ? TExpDenom::edPerHa : TExpDenom::edTotal);
        EXPECT_EQ(line.Value(), 70.0f);
        EXPECT_EQ(line.Timing().Frequency(), TExpFreq::efSixMonth);
        EXPECT_EQ(line.Timing().From(), 7);
        for (std::size_t length = 0; length < s.Size(); ++length) {
            MemoryStream cut(std::vector<std::uint8_t>(
                s.Bytes().begin(), s.Bytes().begin() + static_cast<std::ptrdiff_t>(length)));
            TExpenseField again(nullptr);
            EXPECT_THROW(again.ReadStream(cut), FileError);
        }
    }
}

TEST(ExpenseField, JSONLabelsBothUnits) {
    TExpenseField line(nullptr);
    line.SetDenom(TExpDenom::edPerLitre);
    std::string json = line.ToJSON();
    EXPECT_NE(json.find("\"5 (PerLitre)\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"1 (Total)\""), std::string::npos) << json;
    MemoryStream s;
    // The bytes are the unit, the last unit and the currency, then the value. At version 6390 a
    // line has a currency but no timing, so these 7 bytes are all of it.
    s.WriteUInt8(9);
    s.WriteUInt8(0);
    s.WriteUInt8(1);
    s.WriteSingle(0.0f);
    MemoryStream in(s.Bytes());
    {
        ReadingFileScope scope;
        scope.SetVersion(6390);
        line.ReadStream(in);
    }
    json = line.ToJSON();
    EXPECT_NE(json.find("\"9 (None)\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"0 (Model)\""), std::string::npos) << json;
}

}  // namespace
}  // namespace verdane::test
