// The herd run's side of wedge numbers: a mob on them starts each dairy period with its wedge
// groups' numbers, and a mob's diet reads its lactating share from them.
#include "../herd/MobPeriodTestSupport.h"
#include "Common/DatedValues.h"
#include "dairy/DairyIntake.h"
#include "dairy/DairyPeriod.h"
#include "dairy/ZevareSettings.h"
#include "farm/Farm.h"
#include "herd/Herd.h"
#include "herd/MobState.h"
#include "land/WedgeMob.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

// The mob has 30 animals in its herd cell but 12.4 milkers and 7.5 dries in its wedge groups. The
// two sources disagree on purpose in every figure, so a result shows which one was read. The
// Zevare state and the updating flag outlive a fixture, hence the resets both before and after
// each test.
class WedgeHerdTest : public MobPeriodFixture {
protected:
    WedgeHerdTest() {
        ResetZevareState();
        ResetWedgeNumbersUpdating();
        m_farm.SetAllowWedge(true);
        m_state.Herd().SetDay(today());
        THerdCell& cell = *m_state.Herd().Add();
        cell.SetNumber(30);
        cell.SetBwt(450);
        m_mob->Wedge().Milkers().Number().SetByDate(today(), 12.4f);
        m_mob->Wedge().Dries().Number().SetByDate(today(), 7.5f);
    }
    ~WedgeHerdTest() override {
        ResetZevareState();
        ResetWedgeNumbersUpdating();
    }
    static std::int32_t today() { return static_cast<std::int32_t>(date(2020, 9, 1)); }

    ZevareSettingsGuard m_settings;
    TMobState m_state{*m_mob};
};

TEST_F(WedgeHerdTest, AMobOnWedgeNumbersStartsEachPeriodWithItsWedgeGroups) {
    struct Row {
        const char* name;
        bool onWedge;
        bool updating;
        std::int32_t dry, tad;
    };
    // Wedge numbers are rounded to whole animals, 7.5 to 8 and 12.4 to 12. In the other two rows
    // the 30 animals of the herd cell all start as dry.
    for (const Row& row : {Row{"wedge numbers, rounded", true, false, 8, 12},
                           Row{"while the plan fills them", true, true, 30, 0},
                           Row{"herd numbers", false, false, 30, 0}}) {
        SCOPED_TRACE(row.name);
        m_mob->SetWedgeNumbers(row.onWedge);
        auto& step = static_cast<TDairyPeriod&>(addPeriod(today(), today() + 9));
        if (row.updating) {
            // The guard covers this one call. While it is up, the mob is started from herd numbers
            // even though it is set to wedge numbers.
            WedgeNumbersUpdatingGuard updating;
            m_state.UpdateStart(step);
        } else {
            m_state.UpdateStart(step);
        }
        EXPECT_EQ(step.Dry().NumberTot(), row.dry);
        EXPECT_EQ(step.TAD().NumberTot(), row.tad);
        EXPECT_EQ(step.OAD().NumberTot(), 0);
    }
}

TEST_F(WedgeHerdTest, ADietOnWedgeNumbersTakesItsLactatingShareFromTheGroups) {
    m_mob->SetWedgeNumbers(true);
    m_mob->Wedge().Milkers().Number().SetByDate(date(2020, 9, 11), 30.0f);
    m_mob->Wedge().Dries().Number().SetByDate(date(2020, 9, 11), 10.0f);
    // The first third of September still has the numbers set on the 1st: 12.4 of 19.9 animals,
    // about 0.62. The second third starts on the 11th, where 30 of 40 gives 0.75.
    EXPECT_FLOAT_EQ(m_mob->Intake().GetLactPct(202009, 1), 12.4f / (12.4f + 7.5f));
    EXPECT_FLOAT_EQ(m_mob->Intake().GetLactPct(202009, 2), 0.75f);
    m_mob->Wedge().Milkers().Number().SetByDate(date(2020, 10, 1), 0.0f);
    m_mob->Wedge().Dries().Number().SetByDate(date(2020, 10, 1), 0.0f);
    // With both groups at zero the share is 0, where a plain division would be 0 / 0.
    EXPECT_EQ(m_mob->Intake().GetLactPct(202010, 0), 0.0f);
}

}  // namespace
}  // namespace verdane::test
