// The mob's operations that serve the links between mobs: the gain backup of the cluster run, the
// dependency queries and the feedback-loop breaker of long-term plans.
#include "Common/MonthCodeSeries.h"
#include "Common/UndoClock.h"
#include "farm/RemoteMob.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/SaleRule.h"
#include "herd/TransferOut.h"

#include <cstdint>
#include <set>
#include <unordered_set>
#include <utility>

namespace verdane {

namespace {

const char* const FixedTransferComment =
    "Automatically changed to a fixed number, to prevent a feedback loop.";

TMob* linkedDestinationOf(const TTransferOut& transfer) {
    return dynamic_cast<TMob*>(transfer.Dest().Mob().Target());
}

// Each mob is asked once per day: a path that comes back to a mob and day already being asked
// (a hostile file's ageing loop) or already answered adds nothing, so the search ends.
using Asked = std::set<std::pair<const TMob*, std::int32_t>>;

bool affects(TMob& mob, const TMob* target, std::int32_t day, bool fix, Asked& asked) {
    if (!mob.Farm() || !mob.LongTerm()) return false;
    if (&mob == target) return true;
    if (!asked.emplace(&mob, day).second) return false;
    if (const TMobList* list = mob.ParentList())
        for (int i = 0; i < list->Count(); ++i) {
            TMob* other = list->GetMob(i);
            if (other != &mob && other->OpenState() == TOpenState::osAged &&
                other->OtherMob() == &mob && affects(*other, target, day, fix, asked))
                return true;
        }
    const TEventSet& all = mob.Events().All();
    for (int i = 0; i < all.Count(); ++i) {
        auto* transfer = dynamic_cast<TTransferOut*>(all.GetEvent(i));
        if (!transfer || transfer->DateInt() <= day ||
            transfer->Sell().Verb() == TSaleVerb::svNumber)
            continue;
        TMob* dest = linkedDestinationOf(*transfer);
        if (!dest || !affects(*dest, target, transfer->DateInt(), fix, asked)) continue;
        if (!fix) return true;
        const std::int32_t sold = transfer->Sold();
        transfer->Sell().SetVerb(TSaleVerb::svNumber);
        transfer->Sell().SetNumber(sold);
        transfer->SetComment(FixedTransferComment);
    }
    return false;
}

// Walks the mob and the mobs it opens from, each once, until visit answers true.
template <class Visit>
bool anyOfChain(const TMob* mob, Visit visit) {
    std::unordered_set<const TMob*> seen;
    while (mob && seen.insert(mob).second) {
        if (visit(*mob)) return true;
        if (mob->OpenState() == TOpenState::osNone) return false;
        mob = mob->OtherMob();
    }
    return false;
}

}  // namespace

void TMob::SaveBWGs() {
    FBwgStore->SetDataType(FBwg->DataType());
    FBwgStore->CopyFrom(*FBwg);
    FBwgStore->Purge(UndoNow());
}

void TMob::RestoreBWGs() {
    const SuppressGuard quiet(*this);
    FBwg->CopyFrom(*FBwgStore);
}

bool TMob::GetDependsOn(const TMob* other) const {
    return anyOfChain(this, [other](const TMob& mob) { return &mob == other; });
}

bool TMob::GetDependsOn1(const TMob* other) const {
    return anyOfChain(
        this, [other](const TMob& mob) { return &mob == other || mob.HasTransfersFromMob(other); });
}

bool TMob::HasTransfersFromMob(const TMob* other) const {
    return other && other->Events().All().HasTransfersInto(*this);
}

bool TMob::AffectsNumbersOf(const TMob* target, std::int32_t day, bool fix) {
    Asked asked;
    return affects(*this, target, day, fix, asked);
}

}  // namespace verdane
