// One season of a mob of Friesian cows through the herd run, against figures computed apart from
// the program: tests/data/dairy/lactation.py is a second implementation, in Python and in double
// precision, of the cohort herd, the run's steps, the dry cows and the cow model with its solver,
// written from the model's algebra and not from this code. It writes
// tests/data/dairy/lactation.txt, which this test reads: the mob below must be the mob the script
// describes. Each diet's weekly herd milk, the peak of the herd's daily milk and its day, and the
// season's milk solids per cow milked must agree within 0.5 %.
#include "../herd/MobTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "Common/UndoDaily.h"
#include "dairy/DairyIntake.h"
#include "dairy/DairyPeriod.h"
#include "dairy/ZevareData.h"
#include "dairy/ZevareSettings.h"
#include "farm/FarmFile.h"
#include "herd/DairyMating.h"
#include "herd/MatingHistory.h"
#include "herd/MatingRecord.h"
#include "herd/MatingSpread.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/Purchase.h"
#include "stock/BreedingValue.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// What one diet's season gives, as the script writes it.
struct Season {
    std::vector<double> weeks;  // the herd's milk, litres, in weeks from 1 June
    double peak = 0;            // the herd's largest daily milk, litres
    std::int32_t peakDay = 0;   // its day
    double solids = 0;          // the season's milk solids per cow milked, kg
    std::int32_t milked = 0;    // the most cows milked in a step
};

std::map<std::string, Season> readExpected() {
    std::ifstream in(std::string(VERDANE_TEST_DATA) + "/dairy/lactation.txt");
    EXPECT_TRUE(in) << "tests/data/dairy/lactation.txt is missing: run lactation.py beside it";
    std::map<std::string, Season> seasons;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string diet, key, value;
        fields >> diet >> key >> value;
        Season& season = seasons[diet];
        if (key.rfind("week", 0) == 0) {
            const std::size_t week = std::stoul(key.substr(4));
            season.weeks.resize(std::max(season.weeks.size(), week));
            season.weeks[week - 1] = std::stod(value);
        } else if (key == "peak") {
            season.peak = std::stod(value);
        } else if (key == "peakday") {
            season.peakDay = static_cast<std::int32_t>(EncodeDate(std::stoi(value.substr(0, 4)),
                                                                  std::stoi(value.substr(5, 2)),
                                                                  std::stoi(value.substr(8, 2))));
        } else if (key == "solids") {
            season.solids = std::stod(value);
        } else if (key == "milked") {
            season.milked = std::stoi(value);
        }
    }
    return seasons;
}

// 240 mixed-age Friesian cows of 500 kg (CV 0.1) at condition 5 (CV 0.1) open on 1 June 2020
// in calf to a mating that calves 8 cows a day in the first two weeks from 20 July, 6 in the
// third, 4 in the fourth and 2 in the fifth and sixth: 210 cows, none mated again and none dried
// off. Waikato, flat, no heat beyond the region's; one pasture diet for the whole season.
class LactationTest : public MobFixture {
protected:
    LactationTest() {
        ResetZevareState();
        useHerdRun();
        m_farm.SetDairyRegion(2);
        m_farm.SetTerrain(0);
        m_farm.SetMaxTemp(0);
        m_mob->Names().SetByCode(202006, "Cows");
        m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
        m_mob->SetMixedAge(true);
        TBreedingValue& bv = m_mob->BV();
        bv.MilkVol().SetBase(500);
        bv.Fat().SetBase(25);
        bv.Protein().SetBase(20);
        bv.BCS().SetBase(0.1f);
        bv.Lwt().SetBase(20);
        TPurchase& opening = events().Initial();
        opening.SetNumber(240);
        opening.SetLiveWt(500);
        opening.SetLiveCV(0.1f);
        opening.SetBCS(5);
        opening.SetBCSCV(0.1f);
        TDairyMating& mating = *opening.Matings().AddMating();
        mating.SetCalvingDate(date(2020, 7, 20));
        mating.SetMated(true);
        TMatingRecordList& records = mating.Spread().Records();
        records.ZeroAll();
        const std::int32_t perDay[] = {8, 8, 6, 4, 2, 2};
        for (int day = 0; day < 42; ++day)
            records.GetRecord(day)->SetCalvingPct(perDay[day / 7] * 100.0f / 240.0f);
        events().RefreshSets();
    }
    ~LactationTest() override { ResetZevareState(); }

    void feed(float quality, float lactating, float dry) {
        TDairyIntake& intake = m_mob->Intake();
        intake.SetHasBeenEdited(true);
        for (std::int32_t code : {202006, 202007, 202008, 202009, 202010, 202011, 202012, 202101,
                                  202102, 202103, 202104, 202105}) {
            for (std::int32_t third = 1; third <= 3; ++third) {
                intake.PastQualActual().SetDailyByMonth(code, third, quality);
                intake.Past().SetDMRemoved(TDairyState::dsLact, code, third, lactating);
                intake.Past().SetDMRemoved(TDairyState::dsDry, code, third, dry);
            }
        }
    }

    // The season through the mob's periods, read as every result reads them (the first read
    // runs the herd).
    Season season() { return seasonOf(*m_mob); }
    static Season seasonOf(TDairy& mob) {
        TMobPeriodList& periods = mob.MobPeriods().AllUnits();
        const std::int32_t first = static_cast<std::int32_t>(date(2020, 6, 1));
        std::map<std::int32_t, double> daily;
        Season found;
        for (int i = 0; i < periods.Count(); ++i) {
            auto& period = static_cast<TDairyPeriod&>(*periods.GetPeriod(i));
            found.milked = std::max(found.milked, period.TAD().NumberTot());
            if (!period.TAD().Any()) continue;
            TZevareData& milkers = period.TADData();
            for (std::int32_t d = period.StartDateInt(); d <= period.EndDateInt(); ++d)
                daily[d] = milkers.TotMilk();
            found.solids +=
                static_cast<double>(milkers.TotFat() + milkers.TotProtein()) * period.Days();
        }
        found.solids /= found.milked;
        found.weeks.assign(52, 0.0);
        for (const auto& [d, litres] : daily) {
            if ((d - first) / 7 < 52)
                found.weeks[static_cast<std::size_t>((d - first) / 7)] += litres;
            if (litres > found.peak) {
                found.peak = litres;
                found.peakDay = d;
            }
        }
        return found;
    }

    static void expectWithinHalfAPercent(double actual, double expected, const std::string& what) {
        EXPECT_NEAR(actual, expected, 0.005 * std::fabs(expected)) << what;
    }

    ZevareSettingsGuard m_settings;
};

TEST_F(LactationTest, EachDietsSeasonIsTheIndependentComputations) {
    const std::map<std::string, Season> expected = readExpected();
    const struct {
        const char* diet;
        float quality;
        float lactating;
        float dry;
    } rows[] = {
        {"adlib", 11.0f, 25.0f, 10.0f},
        {"restricted", 10.0f, 14.0f, 8.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.diet);
        ASSERT_EQ(expected.count(row.diet), 1u);
        const Season& want = expected.at(row.diet);
        ASSERT_EQ(want.weeks.size(), 52u);
        m_mob->Touch();
        feed(row.quality, row.lactating, row.dry);
        const Season got = season();
        EXPECT_EQ(got.milked, want.milked);
        for (std::size_t w = 0; w < want.weeks.size(); ++w)
            expectWithinHalfAPercent(got.weeks[w], want.weeks[w], "week " + std::to_string(w + 1));
        expectWithinHalfAPercent(got.peak, want.peak, "peak");
        EXPECT_EQ(got.peakDay, want.peakDay);
        expectWithinHalfAPercent(got.solids, want.solids, "solids per cow");
    }
}

// With the cow model's cache on, the season is the same to the last bit, and a rerun with the
// same inputs solves nothing.
TEST_F(LactationTest, TheCowModelsCacheLeavesTheSeasonAsItIs) {
    feed(11.0f, 25.0f, 10.0f);
    const Season uncached = season();
    const ZevareSwitchGuard caching(ZevareSwitchGuard::Switch::ZevareCache, true);
    for (const char* run : {"first run", "rerun"}) {
        SCOPED_TRACE(run);
        // The run's end writes the diet the cows ate back into the intake: offer the same again.
        m_mob->Touch();
        feed(11.0f, 25.0f, 10.0f);
        const Season cached = season();
        EXPECT_EQ(cached.weeks, uncached.weeks);
        EXPECT_EQ(cached.peak, uncached.peak);
        EXPECT_EQ(cached.peakDay, uncached.peakDay);
        EXPECT_EQ(cached.solids, uncached.solids);
        if (std::string(run) == "first run")
            EXPECT_GT(ZevareSettings().ZevareRuns, 0);
        else
            EXPECT_EQ(ZevareSettings().ZevareRuns, 0);
    }
}

// The farm's region, terrain and heat, edited through the farm's setters, reach the next run
// with the cow model's cache on: it solves again and gives what the same edit gives with the
// cache off. Once these setters touched the enterprises' lists but not the herd's periods, and
// the next read answered the run before the edit.
TEST_F(LactationTest, FarmEditsReachTheNextRunWithTheCacheOn) {
    const struct {
        const char* name;
        std::function<void(TFarm&)> edit;
    } rows[] = {
        {"region", [](TFarm& farm) { farm.SetDairyRegion(8); }},
        {"terrain", [](TFarm& farm) { farm.SetTerrain(3); }},
        {"maximum temperature", [](TFarm& farm) { farm.SetMaxTemp(3.0f); }},
    };
    struct Runs {
        Season before, after;
        std::int32_t evaluations = 0;
    };
    const auto editBetweenRuns = [this](bool caching, const std::function<void(TFarm&)>& edit) {
        const ZevareSwitchGuard cache(ZevareSwitchGuard::Switch::ZevareCache, caching);
        m_farm.SetDairyRegion(2);
        m_farm.SetTerrain(0);
        m_farm.SetMaxTemp(0);
        m_mob->Touch();
        feed(11.0f, 25.0f, 10.0f);
        Runs runs;
        runs.before = season();
        ZevareSettings().ZevareRuns = 0;
        edit(m_farm);
        runs.after = season();
        runs.evaluations = ZevareSettings().ZevareRuns;
        return runs;
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Runs uncached = editBetweenRuns(false, row.edit);
        const Runs cached = editBetweenRuns(true, row.edit);
        EXPECT_GT(cached.evaluations, 0);
        EXPECT_NE(cached.after.solids, cached.before.solids);
        EXPECT_EQ(cached.after.solids, uncached.after.solids);
        EXPECT_EQ(cached.after.weeks, uncached.after.weeks);
        EXPECT_NE(uncached.after.solids, uncached.before.solids);
    }

    // Edited in a farm file and reopened: the season with the cache on is the season with it off.
    verdane::testing::ScratchFolder folder;
    const std::string path = folder / "Cows.vdnd";
    m_farm.SetDairyRegion(2);
    m_farm.SetTerrain(0);
    m_farm.SetMaxTemp(0);
    m_mob->Touch();
    feed(11.0f, 25.0f, 10.0f);
    m_farm.SaveToZipFile2(path);
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " in the file");
        {
            TFarmData root(nullptr);
            TFarm& opened = OpenFarmFile(root, path);
            row.edit(opened);
            opened.SaveToZipFile2(folder / "Edited.vdnd");
        }
        std::map<bool, Season> seasons;
        for (const bool caching : {true, false}) {
            const ZevareSwitchGuard cache(ZevareSwitchGuard::Switch::ZevareCache, caching);
            TFarmData root(nullptr);
            TFarm& opened = OpenFarmFile(root, folder / "Edited.vdnd");
            TEnterprise& herd = *opened.Plan()->Enterprises().GetEnterprise(0);
            seasons[caching] = seasonOf(*static_cast<TDairy*>(herd.Mobs().GetMob(0)));
        }
        EXPECT_EQ(seasons[true].solids, seasons[false].solids);
        EXPECT_EQ(seasons[true].weeks, seasons[false].weeks);
    }
}

}  // namespace
}  // namespace verdane::test
