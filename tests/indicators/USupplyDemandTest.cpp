// The supply and demand record: its unit and housing choices, hand-set diets for the edge cases
// and the diet and feed results of a standard farm's run.
#include "indicators/USupplyDemand.h"

#include "Common/Calendar.h"
#include "console/UGenerator.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

TEST(TSDData, ANewRecordAndItsUnitAndHousingChoices) {
    // A new record must be usable before any choice is made: dry matter, all housing, tag 0 and
    // two empty sides.
    TSDData record;
    EXPECT_EQ(record.CaptionUnits(), "DM");
    EXPECT_EQ(record.CaptionHousing(), "All");
    EXPECT_EQ(record.Tag(), 0);
    EXPECT_EQ(record.Supply().Total(), 0.0f);
    EXPECT_EQ(record.Demand().Total(), 0.0f);

    // Set once before the loop, so that the housing check in each pass shows that SetTag changes
    // the unit and leaves the housing alone.
    record.SetHousing(TIntakeHousing::ihShed);
    struct Row {
        int tag;
        TIntakeCode code;
        int readBack;
        const char* caption;
    };
    // The tens of a tag choose the unit and the ones are dropped: 25 selects icME and reads back
    // as 20, and 9 selects icDM and reads back as 0. Tag 40 matches no named unit; it is kept as
    // code 4 with an empty caption.
    const Row rows[] = {{30, TIntakeCode::icSU, 30, "SU"},
                        {25, TIntakeCode::icME, 20, "ME"},
                        {19, TIntakeCode::icSM, 10, "Std DM"},
                        {9, TIntakeCode::icDM, 0, "DM"},
                        {40, static_cast<TIntakeCode>(4), 40, ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        // The same record takes every tag in turn, so each row also shows that the former choice
        // is replaced.
        record.SetTag(row.tag);
        EXPECT_EQ(record.Code(), row.code);
        EXPECT_EQ(record.Tag(), row.readBack);
        EXPECT_EQ(record.CaptionUnits(), row.caption);
        EXPECT_EQ(record.Housing(), TIntakeHousing::ihShed);
    }
    const std::pair<TIntakeHousing, const char*> housings[] = {{TIntakeHousing::ihAll, "All"},
                                                               {TIntakeHousing::ihShed, "Shed"},
                                                               {TIntakeHousing::ihField, "Field"}};
    for (const auto& [housing, caption] : housings) {
        record.SetHousing(housing);
        EXPECT_EQ(record.CaptionHousing(), caption);
    }
}

// A diet and feed result of ten days, each quantity set in dry matter with twelve MJ ME a kg.
class SDHandSet : public ::testing::Test {
protected:
    // The base case. Removed exceeds eaten by 2 for pasture and by 1 for supplement, and that
    // difference is the waste. The table's variants change just the quantities their case is
    // about.
    struct Quantities {
        float pastureEaten = 10.0f;
        float pastureRemoved = 12.0f;
        float suppEaten = 5.0f;
        float suppRemoved = 6.0f;
        float deficit = 4.0f;
        float netGrowth = 20.0f;
        float crop = 2.0f;
    };
    // The rows below fill this by position, so the order of the members matters. The total is
    // written out and not summed here, so Total() is checked against a figure of its own.
    struct Side {
        float past, supp, waste, crop, deficit, total;
    };

    static constexpr float Days = 10.0f;
    static constexpr float Energy = 12.0f;

    // Both measures are set because the units read different ones: icDM takes the dry matter, the
    // others start from the energy. 10 kg DM is stored with 120 MJ ME.
    static void set(TIntakeSubField& field, float dm) {
        field.DM().SetTotal(dm);
        field.ME().SetTotal(dm * Energy);
    }
    void fill(const Quantities& q) {
        // The days go in before the quantities, as the daily rates divide by them. Every quantity
        // is then set anew, so nothing carries over from the row before, although the diet and
        // feed objects are shared by all rows.
        m_diet.SetDays(Days);
        m_feed.renew(Days);
        set(m_diet.Pasture().Eaten(), q.pastureEaten);
        set(m_diet.Pasture().Removed(), q.pastureRemoved);
        set(m_diet.Supplement().Eaten(), q.suppEaten);
        set(m_diet.Supplement().Removed(), q.suppRemoved);
        set(m_diet.Deficit().Eaten(), q.deficit);
        set(m_feed.NetGrowth1(), q.netGrowth);
        set(m_feed.CropResidual1(), q.crop);
    }
    // A change of unit or of denominator multiplies every part by the same factor, so one set of
    // dry matter figures serves all units through scale.
    static void expectSide(const TSDSubData& actual, const Side& dm, float scale) {
        EXPECT_FLOAT_EQ(actual.Past, dm.past * scale);
        EXPECT_FLOAT_EQ(actual.Supp, dm.supp * scale);
        EXPECT_FLOAT_EQ(actual.Waste, dm.waste * scale);
        EXPECT_FLOAT_EQ(actual.Crop, dm.crop * scale);
        EXPECT_FLOAT_EQ(actual.Deficit, dm.deficit * scale);
        EXPECT_FLOAT_EQ(actual.Total(), dm.total * scale);
    }

    // Built without an owner and so without a plan, which is why the rows with the denominator 'H'
    // expect zero.
    TDietField m_diet{nullptr};
    TFeedData m_feed{nullptr};
};

TEST_F(SDHandSet, FillsBothSidesInTheChosenUnitHousingAndDenominator) {
    struct Row {
        const char* name;
        Quantities in;
        TIntakeHousing housing;
        TIntakeCode code;
        bool total;
        char denom;
        // The expected quantities in kg DM, times scale.
        Side supply;
        Side demand;
        float scale;
    };
    // 3 is below the 10 of pasture eaten, so the shed row shows that the pasture share goes to 0
    // while the deficit is kept as it is.
    Quantities deficit3;
    deficit3.deficit = 3.0f;
    Quantities noWaste;
    noWaste.pastureRemoved = 10.0f;
    noWaste.suppRemoved = 5.0f;
    Quantities bigDeficit;
    // 14 is above the 10 of pasture eaten. Eaten less deficit would be -4, and the row expects 0.
    bigDeficit.deficit = 14.0f;
    // Pasture is the net growth of 20, supplement the 6 removed, and waste is (12 - 10) + (6 - 5)
    // = 3. Waste is taken off in the total: 20 + 6 - 3 + 2 = 25.
    const Side supply = {20, 6, 3, 2, 0, 25};
    // Pasture is the 10 eaten less the deficit of 4, supplement the 5 eaten. The deficit is then
    // added as a part of its own, so the total is 6 + 5 + 4 = 15.
    const Side demand = {6, 5, 0, 0, 4, 15};
    // For each kg DM at 12 MJ the scale is 1 in DM, 12 in ME, 12 / 10.8 = 1.11 in standard DM and
    // 12 x 365 / 5940 = 0.74 in stock units. In the shed rows the waste still holds the pasture's
    // 2, so the supply total there is 6 - 3 = 3.
    const Row rows[] = {
        {"pasture eaten 10 less the deficit 4",
         {},
         TIntakeHousing::ihAll,
         TIntakeCode::icDM,
         true,
         'T',
         supply,
         demand,
         1.0f},
        {"field housing changes nothing",
         {},
         TIntakeHousing::ihField,
         TIntakeCode::icDM,
         true,
         'T',
         supply,
         demand,
         1.0f},
        {"shed: no pasture or crop, the deficit stays",
         deficit3,
         TIntakeHousing::ihShed,
         TIntakeCode::icDM,
         true,
         'T',
         {0, 6, 3, 0, 0, 3},
         {0, 5, 0, 0, 3, 8},
         1.0f},
        {"a deficit above the pasture eaten leaves no pasture",
         bigDeficit,
         TIntakeHousing::ihAll,
         TIntakeCode::icDM,
         true,
         'T',
         supply,
         {0, 5, 0, 0, 14, 19},
         1.0f},
        {"removed equal to eaten: no waste",
         noWaste,
         TIntakeHousing::ihAll,
         TIntakeCode::icDM,
         true,
         'T',
         {20, 5, 0, 2, 0, 27},
         demand,
         1.0f},
        {"energy", {}, TIntakeHousing::ihAll, TIntakeCode::icME, true, 'T', supply, demand, Energy},
        {"standard DM is ME / 10.8",
         {},
         TIntakeHousing::ihAll,
         TIntakeCode::icSM,
         true,
         'T',
         supply,
         demand,
         Energy / 10.8f},
        {"stock units are ME x 365 / 5940",
         {},
         TIntakeHousing::ihAll,
         TIntakeCode::icSU,
         true,
         'T',
         supply,
         demand,
         Energy * 365.0f / 5940.0f},
        {"daily rates divide by the days",
         {},
         TIntakeHousing::ihAll,
         TIntakeCode::icME,
         false,
         'T',
         supply,
         demand,
         Energy / Days},
        // A diet of no plan has no head count.
        {"a zero denominator gives 0",
         {},
         TIntakeHousing::ihAll,
         TIntakeCode::icDM,
         false,
         'H',
         supply,
         demand,
         0.0f},
        {"a zero denominator gives 0 in totals too",
         {},
         TIntakeHousing::ihAll,
         TIntakeCode::icSU,
         true,
         'H',
         supply,
         demand,
         0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fill(row.in);
        TSDData record;
        record.SetHousing(row.housing);
        record.SetCode(row.code);
        record.Fill(m_diet, m_feed, row.total, row.denom);
        expectSide(record.Supply(), row.supply, row.scale);
        expectSide(record.Demand(), row.demand, row.scale);
        // Clear empties both sides and keeps the choices.
        record.Clear();
        // A scale of 0 turns every expected part into 0, so it does not matter which side's
        // figures are passed in.
        expectSide(record.Supply(), supply, 0.0f);
        expectSide(record.Demand(), demand, 0.0f);
        EXPECT_EQ(record.Housing(), row.housing);
        EXPECT_EQ(record.Code(), row.code);
    }
}

// The run of the standard farm System 2 of the season from June 2020.
class SDStandardFarm : public ::testing::Test {
protected:
    SDStandardFarm() { TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020); }

    TFarmData m_root{nullptr};
    TFarm& m_farm = *m_root.AddFarm();
};

TEST_F(SDStandardFarm, AMonthsSupplyIsItsNetGrowthAndItsDemandTheSupplementsEaten) {
    TPlan& plan = *m_farm.Plan();
    TStockPeriodList& stock = plan.StockPeriods().AllUnits();
    TModelPeriodList& model = plan.ModelPeriods().AllUnits();
    // Both lists are run before the loop, so every month below is read from finished runs.
    stock.ForceRun(false);
    model.ForceRun(false);
    const TMonthList& months = m_farm.FarmCal()->Run()->Months();
    // The comparisons in the loop also hold when both sides are 0. These counters show at the end
    // that some months had real growth, feeding and stock to compare.
    int monthsWithBoth = 0;
    int monthsWithHeads = 0;
    for (int i = 0; i < months.Count(); ++i) {
        const std::int32_t code = months.GetMonth(i)->Code();
        SCOPED_TRACE(code);
        TStockPeriodSet* stockMonth = stock.GetMonthByCode(code, 0);
        TModelPeriodSet* modelMonth = model.GetMonthByCode(code, 0);
        // A month that is not found comes back as a null pointer, so both are checked before they
        // are read.
        ASSERT_NE(stockMonth, nullptr);
        ASSERT_NE(modelMonth, nullptr);
        const TDietField& diet = stockMonth->Data().OnFarm().All().Demand();
        const TFeedData& feed = modelMonth->Data().Feed();
        const float growthME = feed.NetGrowth1().ME().Total();
        const float eatenME = diet.Supplement().Eaten().ME().Total();
        if (growthME > 0.0f && eatenME > 0.0f) ++monthsWithBoth;
        struct Unit {
            TIntakeCode code;
            float growth;
            float eaten;
        };
        // Dry matter is read directly, because real feeds differ in energy and it cannot be
        // derived from ME. The other units follow from ME alone: 108 MJ gives 10 in icSM, and 5940
        // MJ gives 365 in icSU.
        const Unit units[] = {
            {TIntakeCode::icDM, feed.NetGrowth1().DM().Total(),
             diet.Supplement().Eaten().DM().Total()},
            {TIntakeCode::icSM, growthME / 10.8f, eatenME / 10.8f},
            {TIntakeCode::icME, growthME, eatenME},
            {TIntakeCode::icSU, growthME * 365.0f / 5940.0f, eatenME * 365.0f / 5940.0f}};
        TSDData record;
        for (const Unit& unit : units) {
            SCOPED_TRACE(static_cast<int>(unit.code));
            record.SetCode(unit.code);
            record.Fill(diet, feed, true, 'T');
            EXPECT_FLOAT_EQ(record.Supply().Past, unit.growth);
            EXPECT_FLOAT_EQ(record.Demand().Supp, unit.eaten);
            // The two sides use different parts: a deficit belongs to demand, while waste and crop
            // belong to supply. The unused parts must read exactly 0.
            EXPECT_EQ(record.Supply().Deficit, 0.0f);
            EXPECT_EQ(record.Demand().Waste, 0.0f);
            EXPECT_EQ(record.Demand().Crop, 0.0f);
            // The demand's pasture is what was eaten less the deficit, held at 0 when the deficit
            // is larger, so it cannot be negative.
            EXPECT_GE(record.Demand().Past, 0.0f);
        }
        // The month's daily rate is its total over its days.
        record.SetCode(TIntakeCode::icDM);
        record.Fill(diet, feed, false, 'T');
        EXPECT_FLOAT_EQ(record.Supply().Past,
                        feed.NetGrowth1().DM().Total() / feed.NetGrowth1().DM().Days());
        // Per head a day: over the days times the month's head count.
        const TSimpleField& eatenDM = diet.Supplement().Eaten().DM();
        // The head count comes from the same field that is divided, so the expected value uses the
        // denominator belonging to that month.
        const float heads = eatenDM.GetDenom('H');
        if (heads > 1.0f) ++monthsWithHeads;
        record.Fill(diet, feed, false, 'H');
        // A month without stock gives 0 and no division by zero, as in the hand-set rows with a
        // zero denominator.
        const float perHeadDaily = heads > 0.0f ? eatenDM.Total() / (eatenDM.Days() * heads) : 0.0f;
        EXPECT_FLOAT_EQ(record.Demand().Supp, perHeadDaily);
    }
    EXPECT_GT(monthsWithBoth, 0);
    EXPECT_GT(monthsWithHeads, 0);
}

// The hand-over of the eaten quality and the share of demand met holds on lists that have not run
// yet: after the model's months are read, the first call has left the stock demand a second call
// leaves.
TEST_F(SDStandardFarm, TheQualityHandOverHoldsOnListsNotYetRun) {
    TPlan& plan = *m_farm.Plan();
    TStockPeriodList& stock = plan.StockPeriods().AllUnits();
    TModelPeriodList& model = plan.ModelPeriods().AllUnits();
    // Reads the lists at the moment it is called, so calling it after each hand-over gives two
    // separate copies to compare. Months without a set are skipped.
    const auto eaten = [&stock, this] {
        std::vector<float> months;
        const TMonthList& run = m_farm.FarmCal()->Run()->Months();
        for (int i = 0; i < run.Count(); ++i)
            if (TStockPeriodSet* set = stock.GetMonthByCode(run.GetMonth(i)->Code(), 0))
                months.push_back(set->Data().OnFarm().All().Demand().Total().Eaten().DM().Total());
        return months;
    };
    // Unlike the test above, nothing has called ForceRun here, so the hand-over itself has to
    // bring both lists up to date.
    model.UpdatePastureQuality(&stock);
    // Reading the model's months after the hand-over must not run anything again.
    const TMonthList& run = m_farm.FarmCal()->Run()->Months();
    // Reading each month is the point of this loop: a list still waiting to run would run now and
    // change the stock demand after the hand-over. The cover check gives the read something to
    // assert.
    for (int i = 0; i < run.Count(); ++i)
        if (TModelPeriodSet* set = model.GetMonthByCode(run.GetMonth(i)->Code(), 0)) {
            EXPECT_GE(set->Data().Pasture().FinishCover(), 0.0f);
        }
    const std::vector<float> first = eaten();
    // Two empty lists would compare equal, so the test needs at least one month before it goes on.
    ASSERT_FALSE(first.empty());
    model.UpdatePastureQuality(&stock);
    // The floats are compared exactly, month by month: the second hand-over must leave the very
    // same demand, not one that has merely moved closer to a settled value.
    EXPECT_EQ(eaten(), first);
}

}  // namespace
}  // namespace verdane::test
