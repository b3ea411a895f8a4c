#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace verdane {

class TMobEvent;
class TRemoteMob;
class TResolveObject;
class TUndoObject;

// The lookups of a transfer event's link: its farm part (an empty name or the own farm's name is
// the own farm; another name, while the event's plan is active, the open farm that best matches
// it and the own scenario) and its enterprise part (an empty name is the own enterprise; another,
// the enterprise of that name in the found farm's working plan, or in the own plan when the link
// names no farm). The mob and event parts are the kind's own.
using TLinkLookup = std::function<TUndoObject*(TResolveObject& sender)>;
void HookTransferLink(TMobEvent& event, TRemoteMob& link, TLinkLookup mobLookup,
                      TLinkLookup eventLookup);

class TMob;

// What a rename of a farm or an enterprise finds in the transfers of its mobs: the partner
// events of links that lead out of it, and the names of the farms those links name but whose
// partners are not found (not open).
struct TTransferPartners {
    std::vector<TMobEvent*> Partners;
    std::vector<std::string> UnloadedFarms;
};
enum class TLinkLevel : std::uint8_t { llFarm, llEnterprise };

// Walks the mob's transfers out (their destinations) and in (their sources) whose link names
// another farm (or, at the enterprise level, another enterprise).
void CollectTransferPartners(TMob& mob, TLinkLevel level, TTransferPartners& found);
// Gives every partner's link the new name and target at the level; a farm's partners' mobs are
// touched.
void RenameTransferPartners(const TTransferPartners& found, TLinkLevel level,
                            const std::string& name, TUndoObject* target);

}  // namespace verdane
