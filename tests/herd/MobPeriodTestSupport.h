#pragma once

#include "MobTestSupport.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"

#include <memory>

namespace verdane::test {

// The mob's whole-mob list filled by hand, as the herd run fills it.
class MobPeriodFixture : public MobFixture {
protected:
    MobPeriodFixture() { m_mob->SetMixedAge(false); }
    TMobPeriodList& list() { return m_mob->MobPeriods().AllUnits(); }
    // A dairy period from first to last (day numbers) with n dry animals of weight bwt.
    TMobPeriod& addPeriod(double first, double last, std::int32_t dry = 0, float bwt = 0) {
        list().MarkAsRunning();
        TMobPeriod& period = list().Add();
        place(period, first, last, dry, bwt);
        list().MarkAsIntact();
        list().RefreshSets();
        return period;
    }
    // A base mob period in the list (no calculators, no cow model).
    TMobPeriod& addBasePeriod(double first, double last, std::int32_t dry = 0, float bwt = 0) {
        list().MarkAsRunning();
        auto owned = std::make_unique<TMobPeriod>(&list());
        TMobPeriod& period = *owned;
        list().AddPeriod(std::move(owned));
        place(period, first, last, dry, bwt);
        list().MarkAsIntact();
        list().RefreshSets();
        return period;
    }

private:
    static void place(TMobPeriod& period, double first, double last, std::int32_t dry, float bwt) {
        period.SetStartDate(first);
        period.SetEndDate(last);
        period.Dry().SetNumberTot(dry);
        period.Dry().SetStartBwt(bwt);
    }
};

}  // namespace verdane::test
