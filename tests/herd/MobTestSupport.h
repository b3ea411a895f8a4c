#pragma once

#include "../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "dairy/Dairy.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "herd/EventList.h"
#include "herd/MobEvent.h"
#include "herd/MobList.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace verdane::test {

// A farm whose twelve-month run and display start in June 2020, with one enterprise holding one
// dairy mob. Event identities start from 1.
class MobFixture : public ::testing::Test {
protected:
    explicit MobFixture(std::int32_t start = 202006) {
        ResetEventUIDs();
        setRun(start);
        m_enterprise = static_cast<TEnterprise*>(m_farm.Plan()->Enterprises().AddItem());
        m_mob = static_cast<TDairy*>(m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
    }
    ~MobFixture() override { ResetEventUIDs(); }

    void setRun(std::int32_t start, std::int32_t months = 12) {
        for (TMonthRange* range : {m_farm.FarmCal()->Run(), m_farm.FarmCal()->Display()}) {
            range->SetStart1Code(start);
            range->SetCount(months);
        }
    }
    TEventList& events() { return m_mob->Events(); }
    static double date(int year, int month, int day) { return EncodeDate(year, month, day); }

    CleanProcessState m_clean;
    TFarmData m_root{nullptr};
    TFarm& m_farm = *m_root.AddFarm();
    TEnterprise* m_enterprise = nullptr;
    TDairy* m_mob = nullptr;
};

}  // namespace verdane::test
