#pragma once

#include "../../../farm/FarmTestSupport.h"
#include "console/UGenerator.h"
#include "dairy/Dairy.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "herd/AutoDryOff.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/Relocate.h"
#include "pasture/PastureSettings.h"

#include <gtest/gtest.h>

namespace verdane::test {

// The standard farm System 2 of the season from June 2020, in a root of its own, with its mob
// "Cows".
class StandardFarmEventsTest : public ::testing::Test {
protected:
    StandardFarmEventsTest() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020);
    }
    TDairy& cows() {
        return static_cast<TDairy&>(*m_farm.Plan()->Enterprises().FindMobByName("Cows"));
    }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
};

}  // namespace verdane::test
