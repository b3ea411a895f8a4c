// Figures of the standard farms that a consultant checks against each other.
#include "console/UGenerator.h"
#include "dairy/Feed.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmWalks.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "indicators/NBData.h"
#include "indicators/PhysicalSumm.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "pasture/PastureSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <ostream>
#include <string>

namespace verdane::test {
namespace {

struct StandardFarm {
    const char* name;
    int system;
    bool dry;
};

const StandardFarm StandardFarms[] = {
    {"system_1", 1, false},     {"system_2", 2, false},    {"system_3_dry", 3, true},
    {"system_3_wet", 3, false}, {"system_4_dry", 4, true}, {"system_4_wet", 4, false},
    {"system_5", 5, false},
};

void PrintTo(const StandardFarm& farm, std::ostream* os) {
    *os << farm.name;
}

class StandardFarmFigures : public ::testing::TestWithParam<StandardFarm> {
protected:
    StandardFarmFigures() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, GetParam().system, GetParam().dry, 2020);
    }

    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
};

// Feed offered and eaten: the total of the cows and of the whole herd is its pasture, its
// supplements and its off-farm grazing, in tonnes, per cow and per hectare.
TEST_P(StandardFarmFigures, ThePhysicalSummarysFeedTotalsAreTheirParts) {
    TPhysicalSumm summ;
    summ.ReportCal = m_farm.FarmCal();
    summ.Fill(*m_farm.Plan(), false, 'A', "");
    const struct {
        const char* what;
        const TPhysicalSummField& total;
        const TPhysicalSummField& pasture;
        const TPhysicalSummField& supplements;
        const TPhysicalSummField& grazing;
    } groups[] = {
        {"cows offered", summ.CowTotOffered, summ.CowPastOffered, summ.CowSuppOffered,
         summ.CowGrazeOffered},
        {"cows eaten", summ.CowTotEaten, summ.CowPastEaten, summ.CowSuppEaten, summ.CowGrazeEaten},
        {"all offered", summ.AllTotOffered, summ.AllPastOffered, summ.AllSuppOffered,
         summ.AllGrazeOffered},
        {"all eaten", summ.AllTotEaten, summ.AllPastEaten, summ.AllSuppEaten, summ.AllGrazeEaten},
    };
    for (const auto& g : groups) {
        SCOPED_TRACE(g.what);
        EXPECT_GT(g.total.Total, 0.0f);
        const auto parts = [&](float (TPhysicalSummField::*ratio)() const) {
            return static_cast<double>((g.pasture.*ratio)()) + (g.supplements.*ratio)() +
                   (g.grazing.*ratio)();
        };
        EXPECT_NEAR(g.total.Total,
                    static_cast<double>(g.pasture.Total) + g.supplements.Total + g.grazing.Total,
                    1e-4 * g.total.Total);
        EXPECT_NEAR(g.total.PerTotalHa(), parts(&TPhysicalSummField::PerTotalHa),
                    1e-4 * g.total.PerTotalHa());
        EXPECT_NEAR(g.total.PerMilker(), parts(&TPhysicalSummField::PerMilker),
                    1e-4 * g.total.PerMilker());
    }
}

// The nitrogen balance: every feed bought has its crude protein, each row closes (in less out is
// the balance) and the months add to the season.
TEST_P(StandardFarmFigures, TheNitrogenBalanceRowsCloseAndItsMonthsAddUp) {
    TNBData data;
    data.FillFromPlan(*m_farm.Plan(), -1, 100.0f);
    EXPECT_EQ(data.MissingCP, 0) << data.MissingCPName;
    ASSERT_EQ(data.Months.Count(), 12);
    const auto closes = [](const TNBPeriod& p) {
        const float scale = 1e-4f * (1.0f + std::fabs(p.TotalIn()) + std::fabs(p.TotalOut()));
        EXPECT_NEAR(p.TotalIn(), static_cast<double>(p.Fert) + p.LwtIn + p.SuppIn, scale);
        EXPECT_NEAR(p.TotalOut(), static_cast<double>(p.Milk) + p.LwtOut + p.SuppOut, scale);
        EXPECT_NEAR(p.Net(), static_cast<double>(p.TotalIn()) - p.TotalOut(), scale);
    };
    using Field = float TNBPeriod::*;
    const Field fields[] = {&TNBPeriod::Fert, &TNBPeriod::SuppIn, &TNBPeriod::SuppOut,
                            &TNBPeriod::Milk, &TNBPeriod::LwtIn,  &TNBPeriod::LwtOut};
    double sums[std::size(fields)] = {};
    for (int m = 0; m < data.Months.Count(); ++m) {
        const TNBPeriod& month = *data.Months.GetPeriod(m);
        SCOPED_TRACE(month.MonthCode);
        closes(month);
        for (std::size_t f = 0; f < std::size(fields); ++f) sums[f] += month.*fields[f];
    }
    closes(data.Display);
    for (std::size_t f = 0; f < std::size(fields); ++f)
        EXPECT_NEAR(data.Display.*fields[f], sums[f], 1e-4 * (1.0 + std::fabs(sums[f]))) << f;
    EXPECT_GT(data.Display.Fert, 0.0f);
    EXPECT_GT(data.Display.Milk, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(StandardFarms, StandardFarmFigures, ::testing::ValuesIn(StandardFarms),
                         [](const ::testing::TestParamInfo<StandardFarm>& info) {
                             return std::string(info.param.name);
                         });

// System 2's calves drink 28,185 litres over the season (the colostrum page: 15,197 of colostrum
// and 12,988 of whole milk). What they eat of supplements is the milk's solids, 12.5 % of its
// weight, and the calf meal; what they are offered gives 3.2 MJ a litre of milk and the meal's
// energy, and what they eat of it (at most their demand) is what it was while a litre was
// counted a kg of dry matter.
TEST(StandardFarmCalves, System2sCalvesDrinkTheSolidsOfTheirMilkAndAllItsEnergy) {
    PastureSettingsGuard pastureSettings;
    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();
    TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    TPlan& plan = *farm.Plan();

    TSupplement* milk = plan.Supps().Colostrum();
    ASSERT_NE(milk, nullptr);
    TSuppPeriodSet& milkFed = milk->Periods().Display();
    const double litres = milkFed.Consumed();
    EXPECT_NEAR(litres, 28185.0, 1.0);
    EXPECT_NEAR(milkFed.TotRawDMConsumed(), litres * 0.125, 1e-4 * litres);

    TSupplement* meal = plan.Supps().FindByFeed(*farm.Feeds().FindByName("Calf Meal"));
    ASSERT_NE(meal, nullptr);
    const double mealOffered = meal->Periods().Display().TotRawDMConsumed();
    const double mealEaten = meal->Periods().Display().UtilRawDMConsumed();
    EXPECT_GT(mealEaten, 1000.0);

    struct Calves {
        double dmEaten = 0.0;
        double dmOffered = 0.0;
        double meEaten = 0.0;
        double meOffered = 0.0;
    } calves;
    int calfMobs = 0;
    ForEachMob(plan, [&](TMob& mob) {
        if (mob.Name() != "Heifer Calves" && mob.Name() != "Bobby Calves") return;
        ++calfMobs;
        const TIntakeField& supplements =
            mob.StockPeriods().AllUnits().Display().Data().OnFarm().All().Demand().Supplement();
        calves.dmEaten += supplements.Eaten().DM().Total();
        calves.dmOffered += supplements.Removed().DM().Total();
        calves.meEaten += supplements.Eaten().ME().Total();
        calves.meOffered += supplements.Removed().ME().Total();
    });
    ASSERT_EQ(calfMobs, 2);
    EXPECT_NEAR(calves.dmEaten, litres * 0.125 + mealEaten, 1e-3 * calves.dmEaten);
    EXPECT_NEAR(calves.dmOffered, litres * 0.125 + mealOffered, 1e-3 * calves.dmOffered);
    EXPECT_NEAR(calves.meOffered, litres * 3.2 + mealOffered * 13.0, 1e-3 * calves.meOffered);
    EXPECT_NEAR(calves.meEaten, 86771.0, 1.0);
}

}  // namespace
}  // namespace verdane::test
