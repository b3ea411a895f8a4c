#pragma once

#include <functional>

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

}  // namespace verdane
