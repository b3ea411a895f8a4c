// The mob run (TMob, declared in Mob.h).
#include "herd/Mob.h"

#include "herd/DairyMating.h"
#include "herd/EventList.h"
#include "herd/MatingHistory.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/Purchase.h"
#include "model/PeriodList.h"

#include <utility>

namespace verdane {

namespace {

// Takes the fill handler off the mob-period list set for the run, so that reading the mob's
// periods meanwhile never starts another run, and gives it back on every way out.
class FillHandlerDetached {
public:
    explicit FillHandlerDetached(TMobPeriodListSet& set) : m_set(set), m_handler(set.OnFill()) {
        m_set.SetOnFill(nullptr);
    }
    ~FillHandlerDetached() { m_set.SetOnFill(std::move(m_handler)); }
    FillHandlerDetached(const FillHandlerDetached&) = delete;
    FillHandlerDetached& operator=(const FillHandlerDetached&) = delete;

private:
    TMobPeriodListSet& m_set;
    TPeriodList::FillEvent m_handler;
};

}  // namespace

void TMob::RunMob(bool firstPass, bool constrain) {
    (void)firstPass;
    (void)constrain;
    FillHandlerDetached detached(MobPeriods());
    MobPeriods().AllUnits().Clear();
}

void TMob::RunWhileDragging() {
    TMobPeriodList& list = MobPeriods().AllUnits();
    list.MarkAsRunning();
    try {
        RunMob(true, true);
    } catch (...) {
        list.SetRunning(false);
        list.SetIntact(false);
        throw;
    }
    list.MarkAsIntact();
}

bool TMob::NeedsBalancedRepro() const {
    if (Species() != TSpecies::spDairy || !MixedAge() || OpenState() != TOpenState::osNone) {
        return false;
    }
    const TEventList& events = Events();
    for (int i = 0; i < events.Count(); ++i) {
        if (events.GetEvent(i)->EventType() == TMobEventType::etMate2) return true;
    }
    return events.Initial().Matings().Count() > 0;
}

}  // namespace verdane
