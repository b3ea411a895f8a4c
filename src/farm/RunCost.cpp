#include "farm/RunCost.h"

#include "Common/Calendar.h"
#include "dairy/Dairy.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/CalvingIn.h"
#include "herd/DairyMating.h"
#include "herd/DestMobList.h"
#include "herd/EventList.h"
#include "herd/MatingHistory.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "platform/rtl/Error.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <algorithm>
#include <string>

namespace verdane {

namespace {

// What the farm holds that its run's cost grows with.
struct Holdings {
    std::int64_t months = 0;
    std::int64_t plans = 0;
    std::int64_t enterprises = 0;
    std::int64_t blocks = 0;
    std::int64_t events = 0;
    std::int64_t mobs = 0;
    // Mobs that may hold animals by their own inputs, cows and others.
    std::int64_t cows = 0;
    std::int64_t others = 0;
    // Mobs that hold none by their own inputs, cows and others.
    std::int64_t idleCows = 0;
    std::int64_t idleOthers = 0;
    // Transfers out and calf destination rules: each may give animals to one more mob.
    std::int64_t links = 0;
};

std::int64_t calfRules(const TDairyMating& mating) {
    return mating.CalvingMobFemale1().Count() + mating.CalvingMobMale1().Count();
}

// Counts the mob; as the run decides (MobRun.cpp), a mob holds nothing by its inputs when its
// opening holds no head and no matings, it has no event of its own, no calves recorded to arrive,
// no numbers from the feed wedge, and opens from no other mob.
void countMob(TMob& mob, Holdings& into) {
    ++into.mobs;
    const TEventList& events = mob.Events();
    const TPurchase& opening = events.Initial();
    const TMatingHistory& carried = opening.Matings();
    for (int i = 0; i < carried.Count(); ++i) into.links += calfRules(*carried.GetMating(i));
    std::int64_t own = 0;
    for (int i = 0; i < events.Count(); ++i) {
        const TMobEvent& event = *events.GetEvent(i);
        if (&event == &opening || event.Temporary()) continue;
        ++own;
        if (event.EventType() == TMobEventType::etTransferOut) ++into.links;
        if (event.EventType() == TMobEventType::etMate2)
            into.links += calfRules(static_cast<const TDairyMating&>(event));
    }
    into.events += own;
    const auto* dairy = dynamic_cast<const TDairy*>(&mob);
    const bool holds = opening.Number() != 0 || carried.Count() > 0 || own > 0 ||
                       (dairy && dairy->CalvingIn().Count() > 0) || mob.WedgeNumbers() ||
                       (mob.OpenState() == TOpenState::osAged && mob.OtherMob());
    const bool isCow = mob.MobClass().Sex().Sex() == TSexType::sxDairyHeifer;
    if (holds)
        ++(isCow ? into.cows : into.others);
    else
        ++(isCow ? into.idleCows : into.idleOthers);
}

Holdings holdingsOf(TFarm& farm) {
    Holdings into;
    into.months = farm.FarmCal()->Run()->Count();
    TPlanList& plans = farm.Plans();
    for (int p = 0; p < plans.Count(); ++p) {
        TPlan& plan = *plans.GetPlan(p);
        ++into.plans;
        into.blocks += plan.Blocks().PastoralList().Count();
        TEnterpriseList& enterprises = plan.Enterprises();
        for (int e = 0; e < enterprises.Count(); ++e) {
            ++into.enterprises;
            TMobList& mobs = enterprises.GetEnterprise(e)->Mobs();
            for (int m = 0; m < mobs.Count(); ++m) countMob(*mobs.GetMob(m), into);
        }
    }
    return into;
}

// Mobs idle by their own inputs that the links may give animals to: cows first, being dearer.
void spreadLinks(Holdings& h) {
    const std::int64_t toCows = std::min(h.links, h.idleCows);
    const std::int64_t toOthers = std::min(h.links - toCows, h.idleOthers);
    h.cows += toCows;
    h.idleCows -= toCows;
    h.others += toOthers;
    h.idleOthers -= toOthers;
}

std::int64_t costOf(const Holdings& h) {
    using namespace RunCost;
    const std::int64_t byMonth = h.plans * PlanMonthBytes + h.cows * CowMobMonthBytes +
                                 h.others * MobMonthBytes + h.blocks * BlockMonthBytes +
                                 h.enterprises * EnterpriseMonthBytes;
    return BaseBytes + h.months * byMonth + (h.idleCows + h.idleOthers) * IdleMobBytes +
           h.events * EventBytes;
}

// "1,234": whole numbers with their thousands marked.
std::string grouped(std::int64_t n) {
    std::string digits = std::to_string(n);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return digits;
}

std::string megabytes(std::int64_t bytes) {
    return grouped((bytes + RunCost::MiB - 1) / RunCost::MiB) + " MB";
}

std::string counted(std::int64_t n, const char* one, const char* many) {
    return grouped(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::int64_t EstimatedRunBytes(TFarm& farm) {
    Holdings h = holdingsOf(farm);
    spreadLinks(h);
    return costOf(h);
}

std::int64_t RunBytesAllowed(std::size_t bodyBytes) {
    return 256 * RunCost::MiB + static_cast<std::int64_t>(bodyBytes) * 64 * RunCost::MiB / 1024;
}

void CheckRunCost(TFarm& farm, std::size_t bodyBytes) {
    Holdings h = holdingsOf(farm);
    spreadLinks(h);
    const std::int64_t cost = costOf(h);
    const std::int64_t allowed = RunBytesAllowed(bodyBytes);
    if (cost <= allowed) return;
    throw FileError(
        "The run of this farm (" + counted(h.months, "month", "months") + ", " +
        counted(h.cows + h.others, "mob that may hold animals", "mobs that may hold animals") +
        ", " + counted(h.blocks, "block", "blocks") + ", " +
        counted(h.enterprises, "enterprise", "enterprises") + ") would take up to " +
        megabytes(cost) + ", more than its file of " +
        counted(static_cast<std::int64_t>(bodyBytes), "byte", "bytes") + " allows (" +
        megabytes(allowed) + ").");
}

}  // namespace verdane
