/*
 * Builds the entries of a schedule drop-down from a price list, and makes the copy that its last
 * entry offers. The choices are a snapshot: their indices match the list's order only until the
 * list changes.
 */
#include "screens/22-farm/setup/ScheduleChoices.h"

#include "Common/LifetimeID.h"
#include "stock/Price.h"
#include "stock/PriceList.h"

namespace verdane {

bool TScheduleChoices::IsLocalCopy(int index) const {
    // An empty LocalCopy means no copy was offered, so a set with an empty name can't match it.
    if (LocalCopy.empty() || index < 0 || index >= static_cast<int>(Items.size())) return false;
    return Items[static_cast<std::size_t>(index)] == LocalCopy;
}

TScheduleChoices ScheduleChoices(const TPriceList& schedules) {
    TScheduleChoices choices;
    for (int i = 0; i < schedules.Count(); ++i)
        choices.Items.push_back(schedules.GetPrice(i)->Name());
    if (const TPrice* automatic = schedules.AutoPrices()) {
        choices.LocalCopy = "<Local copy of " + automatic->Name() + ">";
        choices.Items.push_back(choices.LocalCopy);
    }
    return choices;
}

TPrice* AddLocalCopy(TPriceList& schedules) {
    TPrice* automatic = schedules.AutoPrices();
    if (!automatic) return nullptr;
    auto* copy = static_cast<TPrice*>(schedules.AddItem());
    copy->Assign(*automatic);
    // Runs after Assign, so the assignment can't replace the new identities.
    TLifetimeID::InitialiseAll(*copy);
    copy->SetAuto(false);
    return copy;
}

}  // namespace verdane
