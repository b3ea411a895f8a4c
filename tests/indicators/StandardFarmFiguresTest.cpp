// Figures of the standard farms that a consultant checks against each other.
#include "console/UGenerator.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "indicators/PhysicalSumm.h"
#include "pasture/PastureSettings.h"

#include <gtest/gtest.h>

#include <cmath>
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

INSTANTIATE_TEST_SUITE_P(StandardFarms, StandardFarmFigures, ::testing::ValuesIn(StandardFarms),
                         [](const ::testing::TestParamInfo<StandardFarm>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace verdane::test
