// The show-stand quick model: its arguments in and out, the farm it leaves, and its summary text
// against the column dump of the same farm.
#include "Common/Calendar.h"
#include "console/ColumnDump.h"
#include "console/UFieldays.h"
#include "dairy/Dairy.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/DairyMating.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/MatingHistory.h"
#include "herd/MobEvent.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "land/CropList.h"
#include "land/NitrogenList.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace verdane::test {
namespace {

constexpr std::int32_t ClockYear = 2020;

// The arguments of one run; a negative slider is taken from the farm.
struct Inputs {
    std::int32_t system = 2;
    std::int32_t cows = 0;
    std::int32_t calvingDay = 0;
    std::int32_t region = 2;
    std::int32_t season = 0;
    double area = 0;
    double urea = -1;
    double nitrogen = -1;
    double supplement = -1;
    double conserved = -1;
};

struct Outputs {
    std::string text;
    double urea = 0, nitrogen = 0, supplement = 0, conserved = 0;
    float sMin = 0, sMax = 0, nMin = 0, nMax = 0, cMin = 0, cMax = 0;
};

class FieldaysModel : public ::testing::Test {
protected:
    Outputs run(const Inputs& in) {
        Outputs out{.text = {},
                    .urea = in.urea,
                    .nitrogen = in.nitrogen,
                    .supplement = in.supplement,
                    .conserved = in.conserved};
        out.text = TFieldaysDairyModel().RunModel(
            farm, in.system, in.cows, in.calvingDay, in.region, in.season, in.area, out.urea,
            out.nitrogen, out.supplement, out.conserved, out.sMin, out.sMax, out.nMin, out.nMax,
            out.cMin, out.cMax);
        return out;
    }
    TPastoralBlock& block() { return *farm.Plan()->Blocks().PastoralList().GetBlock(0); }
    TMob& cows() { return *farm.Plan()->Enterprises().GetEnterprise(0)->Mobs().GetMob(0); }

    // The summary read as JSON: its lone carriage returns are whitespace to a JSON reader.
    static nlohmann::json parse(const std::string& text) { return nlohmann::json::parse(text); }

    const ClockOverride clock{EncodeDate(ClockYear, 3, 4) + 0.5};
    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();
};

TEST_F(FieldaysModel, CalvingDayDatesTheCowsMatingAndMovesItIntoTheRun) {
    run({.calvingDay = 206});
    const TMobEvent* mating = cows().Events().All().FindByType(TMobEventType::etMate2);
    ASSERT_NE(mating, nullptr);
    EXPECT_EQ(mating->EventDate(), EncodeDate(2020, 10, 19));
    TDairyMating& carried = *cows().Events().Initial().Matings().GetMating(0);
    EXPECT_EQ(cows().Events().Initial().Matings().Count(), 1);
    EXPECT_EQ(carried.EventDate(), EncodeDate(2019, 10, 19));
    EXPECT_TRUE(carried.Mated());
    EXPECT_TRUE(carried.UseInitialNum());
}

TEST_F(FieldaysModel, SlidersAreBoundedAndReturned) {
    Outputs out = run({.supplement = 75});
    EXPECT_EQ(out.supplement, 60.0);
    EXPECT_EQ(out.sMin, 0.0f);
    EXPECT_EQ(out.sMax, 60.0f);
    EXPECT_EQ(out.nMax, 250.0f);
    EXPECT_FLOAT_EQ(out.cMax, out.cMin + 50.0f);
    // The urea taken from the farm is its nitrogen per hectare.
    EXPECT_NEAR(out.urea, block().Nitrogen().TotAmount() / 100.0, 1e-3);

    out = run({.system = 3, .season = 1});
    EXPECT_EQ(out.nMax, 200.0f);

    // The winter load sets the minimum: two applications of 30 kg N/ha on all of system 3.
    EXPECT_NEAR(out.nMin, 60.0f, 1e-3);
    out = run({.system = 3, .urea = 300, .nitrogen = 10});
    EXPECT_NEAR(out.nitrogen, out.nMin, 1e-6);
}

TEST_F(FieldaysModel, ConservedAreaAboveTheMinimumAddsADecemberCrop) {
    Outputs out = run({.system = 2});
    const int crops = block().Crops().Count();
    EXPECT_EQ(out.conserved, out.cMin);
    out = run({.system = 2, .conserved = out.cMin});
    EXPECT_EQ(block().Crops().Count(), crops);
    out = run({.system = 2, .conserved = out.cMin + 10});
    ASSERT_EQ(block().Crops().Count(), crops + 1);
    const TCrop& added = *block().Crops().GetCrop(crops);
    EXPECT_EQ(added.Date1(), EncodeDate(ClockYear, 12, 1));
    EXPECT_NEAR(added.Area(), 10.0f, 1e-4);
}

TEST_F(FieldaysModel, AreaZeroRunsAHundredHectares) {
    Inputs in;
    in.area = 0;
    Outputs out = run(in);
    EXPECT_FLOAT_EQ(block().Area(), 100.0f);
    EXPECT_EQ(in.area, 0);
    out = run({.area = 50});
    EXPECT_FLOAT_EQ(block().Area(), 50.0f);
    EXPECT_FLOAT_EQ(out.cMax, out.cMin + 25.0f);
    ASSERT_EQ(block().Crops().Count(), 1);
    EXPECT_NEAR(block().Crops().GetCrop(0)->Area(), 3.8f, 1e-4);
}

TEST_F(FieldaysModel, SummaryIsJsonWithTheLaidOutBytes) {
    const Outputs out = run({});
    const nlohmann::json summary = parse(out.text);
    EXPECT_EQ(summary["demand"].size(), 12u);
    EXPECT_EQ(summary["pasture"].size(), 12u);
    EXPECT_EQ(summary["cover"].size(), 13u);
    EXPECT_EQ(summary["supplements"]["max"], 60);
    EXPECT_EQ(out.text.find('\n'), std::string::npos);
    EXPECT_EQ(out.text.substr(0, 2), "{\r");
    EXPECT_NE(out.text.find("\r\"nitrogen\":    {\"min\": "), std::string::npos);
    EXPECT_NE(out.text.find("\r\"conserved\":   {\"min\": "), std::string::npos);
    EXPECT_EQ(out.text.substr(out.text.size() - 2), "\r}");

    // A second run starts from scratch.
    EXPECT_EQ(run({}).text, out.text);
}

TEST_F(FieldaysModel, SummaryNumbersIgnoreADecimalComma) {
    const std::string point = run({}).text;
    FormatSettings comma;
    comma.DecimalSeparator = ',';
    comma.ThousandSeparator = '.';
    const FormatSettingsGuard guard(comma);
    EXPECT_EQ(run({}).text, point);
}

// Each number of the summary is the column dump's value of the same quantity on the farm left.
TEST_F(FieldaysModel, SummaryReadsTheSameQuantitiesAsTheColumnDump) {
    const nlohmann::json summary = parse(run({.system = 3}).text);
    TColumnDump dump;
    dump.Operand = &farm;
    dump.Params = "model.Pasture.StartCover";
    dump.Build();
    const TMonthList& months = farm.FarmCal()->Run()->Months();
    // The dump writes three significant figures; its per-hectare figures may also read a graze
    // area cached before the dump's own fills, so one per cent is allowed.
    const auto near = [](double a, double b) {
        return std::fabs(a - b) <= 0.01 * std::fabs(b) + 0.01;
    };
    const auto value = [&](std::string_view key, std::int32_t code) {
        TColumnDumpPeriod period;
        period.monthCode = code;
        std::string text = dump.LookupValue(key, period);
        text.erase(std::remove(text.begin(), text.end(), ','), text.end());
        return std::stod(text);
    };
    for (int i = 0; i < months.Count(); ++i) {
        const std::int32_t code = months.GetMonth(i)->Code();
        SCOPED_TRACE(code);
        const auto at = static_cast<std::size_t>(i);
        EXPECT_PRED2(near, summary["demand"][at].get<double>(),
                     value("stock.OnFarm.All.Demand.Total.Eaten.DM.DailyPerGrazeHa", code));
        EXPECT_PRED2(
            near, summary["pasture"][at].get<double>(),
            value("model.Pasture.Growth.Net2.DailyPerGrazeHa", code) +
                value("stock.OnFarm.All.Demand.Supplement.Removed.DM.DailyPerGrazeHa", code));
        EXPECT_PRED2(near, summary["cover"][at].get<double>(),
                     value("model.Pasture.StartCover", code));
    }
    EXPECT_PRED2(near, summary["cover"][12].get<double>(),
                 value("model.Pasture.FinishCover", months.GetMonth(months.Count() - 1)->Code()));
    // System 3 grazes its whole 100 ha all year, so the season's totals per grazing hectare are
    // the months' daily values times their days.
    double growth = 0, demand = 0;
    for (int i = 0; i < months.Count(); ++i) {
        const double days = months.GetMonth(i)->Days();
        growth += summary["pasture"][static_cast<std::size_t>(i)].get<double>() * days;
        demand += summary["demand"][static_cast<std::size_t>(i)].get<double>() * days;
    }
    EXPECT_NEAR(summary["totgrowth"].get<double>(), growth / 1000.0, 0.02);
    EXPECT_NEAR(summary["totdemand"].get<double>(), demand / 1000.0, 0.02);
    EXPECT_GT(summary["demandpercow"].get<double>(), 3.0);
}

}  // namespace
}  // namespace verdane::test
