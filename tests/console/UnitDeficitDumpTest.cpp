#include "../pasture/UnitsFarm.h"
#include "console/ColumnDump.h"
#include "model/StdQuality.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

double cellValue(std::string text) {
    std::erase(text, ',');
    return std::stod(text);
}

// The first and last day of each row of a dump at the interval over the run.
std::vector<std::pair<std::int32_t, std::int32_t>> rowSpans(TCalendar& cal,
                                                            TColumnDumpInterval interval) {
    std::vector<std::pair<std::int32_t, std::int32_t>> spans;
    const TMonthList& months = cal.Run()->Months();
    for (int m = 0; m < months.Count(); ++m) {
        const TMonth& month = *months.GetMonth(m);
        const std::int32_t first = month.StartDateInt();
        const std::int32_t last = month.EndDateInt();
        if (interval == TColumnDumpInterval::ciMonthly) spans.emplace_back(first, last);
        for (int third = 0; interval == TColumnDumpInterval::ciTenDaily && third < 3; ++third)
            spans.emplace_back(first + 10 * third, third < 2 ? first + 10 * third + 9 : last);
        for (std::int32_t day = first; interval == TColumnDumpInterval::ciDaily && day <= last;
             ++day)
            spans.emplace_back(day, day);
    }
    return spans;
}

// kg DM the blocks of the unit (all blocks for -1) gave their animals over first..last.
double eatenFromBlocks(TPlan& plan, int unit, std::int32_t first, std::int32_t last) {
    double eaten = 0.0;
    TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    for (int b = 0; b < blocks.Count(); ++b) {
        TPastoralBlock& block = *blocks.GetBlock(b);
        if (unit >= 0 && block.InitialUnit() != unit) continue;
        for (std::int32_t day = first; day <= last; ++day) {
            TModelPeriod& period = *block.ModelPeriods().GetByDate(day);
            eaten += static_cast<double>(period.Eaten()) *
                     period.Data().GetGrazeArea(TPeriodPos::ppMean) * period.Days();
        }
    }
    return eaten;
}

// Twelve blocks dealt round three units and one mob in each, the first unit's heavy enough that
// its blocks run short: in the dump of each unit (and of the farm, with the block average on),
// every row's pasture removed is what the unit's blocks gave in the row's days plus the row's
// deficit, with the block average on and off, for stock periods of a day, a third and a month
// and every interval they fill. In energy, as the stock removes it (the stand-in's pasture at
// 10.8 MJ a kg): its dry matter follows the quality of the pasture eaten. Without the block
// average a unit's dump took the whole-farm model's share of demand met, which knows no units,
// so that each unit showed a part of the first one's shortfall.
TEST(UnitDeficitDump, EveryRowOfAUnitRemovesWhatItsBlocksGavePlusItsDeficit) {
    using enum TColumnDumpInterval;
    struct Row {
        const char* name;
        StockSpan span;
        std::vector<TColumnDumpInterval> intervals;
    };
    const Row rows[] = {
        {"stock by day", StockSpan::Days, {ciDaily, ciTenDaily, ciMonthly}},
        {"stock by third", StockSpan::Thirds, {ciTenDaily, ciMonthly}},
        {"stock by month", StockSpan::Months, {ciMonthly}},
    };
    PastureSettingsGuard settings;
    for (const Row& row : rows) {
        UnitsFarm farm(3, 12, -1, 6.0f, row.span);
        TPlan& plan = farm.plan();
        for (const bool blockAverage : {false, true}) {
            plan.SetUseBlockAvg(blockAverage);
            for (const TColumnDumpInterval interval : row.intervals) {
                for (int unit = blockAverage ? -1 : 0; unit < 3; ++unit) {
                    SCOPED_TRACE(std::string(row.name) + (blockAverage ? ", average" : "") +
                                 ", interval " + std::to_string(static_cast<int>(interval)) +
                                 ", unit " + std::to_string(unit));
                    TColumnDump dump;
                    dump.Operand = &farm.farm;
                    dump.Farmlet = unit;
                    dump.Interval = interval;
                    dump.Params =
                        "stock.onfarm.all.demand.pasture.removed.me,"
                        "stock.onfarm.all.demand.deficit.removed.me";
                    dump.Build();
                    const auto spans = rowSpans(*farm.farm.FarmCal(), interval);
                    ASSERT_EQ(dump.Cols.GetColumn(0).Rows.size(), spans.size());
                    double shortfall = 0.0;
                    for (std::size_t r = 0; r < spans.size(); ++r) {
                        const double removed = cellValue(dump.Cols.GetColumn(0).Rows[r]);
                        const double deficit = cellValue(dump.Cols.GetColumn(1).Rows[r]);
                        const double eaten =
                            eatenFromBlocks(plan, unit, spans[r].first, spans[r].second);
                        ASSERT_NEAR(StdQuality * eaten + deficit, removed, removed * 0.001 + 20.0)
                            << "row " << r;
                        shortfall += deficit;
                    }
                    if (unit == 0) {
                        EXPECT_GT(shortfall, 0.0);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace verdane::test
