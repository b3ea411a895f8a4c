/*
 * Resolves the farm, enterprise, mob and event parts of a transfer's link, and carries a rename
 * over to the links that point back from other mobs. HookTransferLink installs a callback on each
 * part; the enterprise callback asks the farm part for its target first. For a rename,
 * CollectTransferPartners gathers the partner events and RenameTransferPartners then rewrites the
 * link each of them holds.
 */
#include "herd/TransferLinks.h"

#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "farm/RemoteMob.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/MobEvent.h"
#include "herd/Purchase.h"
#include "herd/TransferOut.h"

#include <algorithm>

namespace verdane {

namespace {

TFarm* ownFarm(const TMobEvent& event) {
    return dynamic_cast<TFarm*>(FindFarm(&event));
}

TPlan* ownPlan(const TMobEvent& event) {
    TMob* mob = event.Mob();
    return mob ? mob->GetAncestor<TPlan>() : nullptr;
}

TUndoObject* lookUpFarm(TMobEvent& event, TResolveObject& link) {
    TFarm* own = ownFarm(event);
    if (!own) return nullptr;
    // The own farm is kept as an empty name: a link to "Hill" held by an event on "Hill" becomes
    // "" and resolves to that farm, whatever the plan's state.
    if (link.Name() == own->Name()) link.SetName("");
    if (link.Name().empty()) return own;
    const TPlan* plan = ownPlan(event);
    TFarmData* root = own->rootOfOpenFarms();
    if (!plan || !plan->Active() || !root) return nullptr;
    TFarm* found = root->Farms().FindBestMatch(link.Name(), own->ScenarioName());
    if (found) link.SetName(found->Name());
    return found;
}

TUndoObject* lookUpEnterprise(TMobEvent& event, TRemoteMob& remote, TResolveObject& link) {
    TMob* mob = event.Mob();
    if (link.Name().empty()) return mob ? mob->Enterprise() : nullptr;
    auto* farm = dynamic_cast<TFarm*>(remote.Farm().Target());
    if (!farm) return nullptr;
    // Read after the farm's target, because resolving the farm can blank its name. A link that
    // named the own farm therefore searches the event's own plan, not the farm's working plan.
    TPlan* plan = remote.Farm().Name().empty() ? ownPlan(event) : farm->Plan();
    return plan ? plan->Enterprises().FindByName(link.Name()) : nullptr;
}

}  // namespace

void HookTransferLink(TMobEvent& event, TRemoteMob& link, TLinkLookup mobLookup,
                      TLinkLookup eventLookup) {
    // The callbacks keep these plain pointers, so the event and the link must both live as long as
    // the callbacks can run.
    TMobEvent* owner = &event;
    TRemoteMob* remote = &link;
    // A found name is written back into the link, which touches it; the target is given after.
    link.Farm().SetOnGetTarget([owner](TResolveObject& sender, TUndoObject*& target) {
        TUndoObject* found = lookUpFarm(*owner, sender);
        target = found;
    });
    link.Enterprise().SetOnGetTarget([owner, remote](TResolveObject& sender, TUndoObject*& target) {
        target = lookUpEnterprise(*owner, *remote, sender);
    });
    link.Mob().SetOnGetTarget(
        [lookup = std::move(mobLookup)](TResolveObject& sender, TUndoObject*& target) {
            TUndoObject* found = lookup(sender);
            target = found;
        });
    link.Event().SetOnGetTarget(
        [lookup = std::move(eventLookup)](TResolveObject& sender, TUndoObject*& target) {
            TUndoObject* found = lookup(sender);
            target = found;
        });
}

namespace {

TRemoteMob* linkOf(TMobEvent& event) {
    if (auto* transferOut = dynamic_cast<TTransferOut*>(&event)) return &transferOut->Dest();
    if (auto* transferIn = dynamic_cast<TTransferIn*>(&event)) return &transferIn->Source();
    return nullptr;
}

}  // namespace

// Appends to the result without clearing it, so one result can gather several mobs in turn.
void CollectTransferPartners(TMob& mob, TLinkLevel level, TTransferPartners& found) {
    TEventList& events = mob.Events();
    for (int i = 0; i < events.Count(); ++i) {
        TRemoteMob* link = linkOf(*events.GetEvent(i));
        if (!link) continue;
        const TResolveObject& named =
            level == TLinkLevel::llFarm ? link->Farm() : link->Enterprise();
        if (named.Name().empty()) continue;
        if (auto* partner = dynamic_cast<TMobEvent*>(link->Event().Target())) {
            found.Partners.push_back(partner);
            continue;
        }
        // Farms are listed once: two unresolved links to "Hill" give one entry. An unresolved link
        // without a farm name adds nothing.
        const std::string farm = link->Farm().Name();
        if (!farm.empty() && std::find(found.UnloadedFarms.begin(), found.UnloadedFarms.end(),
                                       farm) == found.UnloadedFarms.end())
            found.UnloadedFarms.push_back(farm);
    }
}

void RenameTransferPartners(const TTransferPartners& found, TLinkLevel level,
                            const std::string& name, TUndoObject* target) {
    for (TMobEvent* partner : found.Partners) {
        TRemoteMob* link = linkOf(*partner);
        if (!link) continue;
        TResolveObject& named = level == TLinkLevel::llFarm ? link->Farm() : link->Enterprise();
        if (level == TLinkLevel::llFarm)
            if (TMob* mob = partner->Mob()) mob->Touch();
        // The name goes first because setting it touches the link; the target given afterwards is
        // the one that stays.
        named.SetName(name);
        named.SetTarget(target);
    }
}

}  // namespace verdane
