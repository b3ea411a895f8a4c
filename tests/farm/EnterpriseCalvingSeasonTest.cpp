/*
 * Checks how an enterprise names its calving season from the calving dates of its mobs. Each row
 * builds a new enterprise in the same plan, gives it dairy mobs with matings, and compares
 * CalvingSeasonAsString() with the expected text. Enterprises of earlier rows stay in the plan, so
 * the answer has to come from the enterprise's own mobs.
 */
#include "../herd/MobTestSupport.h"
#include "dairy/Dairy.h"
#include "farm/Enterprise.h"
#include "herd/DairyMating.h"
#include "herd/EventList.h"
#include "herd/MatingHistory.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

using EnterpriseCalvingSeasonTest = MobFixture;

// A calving date can reach a mob in two ways, and the season has to take account of both.
struct Calving {
    int month;     // calendar month of the calving date
    bool carried;  // by the opening purchase, else a mating event
};

struct MobRow {
    TSexType sex;
    std::vector<Calving> calvings;
};

// The rows mark the limits of the seasons: February and June are both autumn, July and November
// both spring, while December and January belong to neither. One date outside both seasons is
// enough for "Other", even beside March and August. No mating at all gives an empty text. The bull
// and mixed mobs calve in January and December, so counting either would turn that row's "Spring"
// into "Other".
TEST_F(EnterpriseCalvingSeasonTest, SeasonsByTheCalvingMonthsOfTheCowMobs) {
    constexpr TSexType cows = TSexType::sxDairyHeifer;
    struct Row {
        const char* name;
        std::vector<MobRow> mobs;
        std::string season;
    };
    const Row rows[] = {
        {"no matings", {{cows, {}}}, ""},
        {"March", {{cows, {{3, false}}}}, "Autumn"},
        {"February and June", {{cows, {{2, false}, {6, true}}}}, "Autumn"},
        {"July and November", {{cows, {{7, false}, {11, false}}}}, "Spring"},
        {"August carried", {{cows, {{8, true}}}}, "Spring"},
        {"March and August", {{cows, {{3, false}}}, {cows, {{8, false}}}}, "Spring and Autumn"},
        {"one in January", {{cows, {{3, false}, {8, false}, {1, true}}}}, "Other"},
        {"December", {{cows, {{12, false}}}}, "Other"},
        {"the sex a new dairy mob has", {{TSexType::sxHeifer, {{3, false}}}}, "Autumn"},
        {"bulls and mixed mobs do not count",
         {{TSexType::sxDairyBull, {{1, false}}},
          {TSexType::sxMixedDairy, {{12, true}}},
          {cows, {{9, false}}}},
         "Spring"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto& enterprise = *static_cast<TEnterprise*>(m_farm.Plan()->Enterprises().AddItem());
        for (const MobRow& mobRow : row.mobs) {
            auto& mob = *static_cast<TDairy*>(enterprise.Mobs().AddSpeciesItem(TSpecies::spDairy));
            mob.MobClass().Sex().SetSex(mobRow.sex);
            for (const Calving& calving : mobRow.calvings) {
                // A carried calving goes into the matings of the mob's opening purchase; the
                // others become events of their own, created by class from TDairyMating::Info,
                // which is what makes the cast valid.
                TDairyMating* mating =
                    calving.carried
                        ? mob.Events().Initial().Matings().AddMating()
                        : static_cast<TDairyMating*>(mob.Events().AddEvent(TDairyMating::Info));
                mating->SetCalvingDate(date(2020, calving.month, 10));
            }
        }
        EXPECT_EQ(enterprise.CalvingSeasonAsString(), row.season);
    }
}

}  // namespace
}  // namespace verdane::test
