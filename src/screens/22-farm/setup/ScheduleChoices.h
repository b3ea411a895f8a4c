#pragma once

#include <string>
#include <vector>

namespace verdane {

class TPrice;
class TPriceList;

// The schedule drop-down of the farm and enterprise property screens: the farm's price sets by
// name in list order, then, while the farm has an automatic set, the entry
// "<Local copy of " + its name + ">", which LocalCopy remembers (empty when none is offered).
struct TScheduleChoices {
    std::vector<std::string> Items;
    std::string LocalCopy;

    // The entry at the index is the local-copy entry.
    bool IsLocalCopy(int index) const;
};

TScheduleChoices ScheduleChoices(const TPriceList& schedules);

// A new price set of the list assigned from the automatic set and marked not automatic, with
// identities of its own as every copied set has; null (nothing added) without an automatic set.
TPrice* AddLocalCopy(TPriceList& schedules);

}  // namespace verdane
