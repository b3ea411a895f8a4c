// Figures of the standard farms that a consultant checks against each other.
#include "console/UGenerator.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "indicators/NBData.h"
#include "indicators/PhysicalSumm.h"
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

}  // namespace
}  // namespace verdane::test
