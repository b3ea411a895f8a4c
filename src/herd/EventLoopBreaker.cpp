// The event list's operations at the end of a cluster run: the loop-breaking sale and the
// simplifying of past disposals.

#include "Common/Calendar.h"
#include "dairy/Dairy.h"
#include "herd/CalvingIn.h"
#include "herd/EventList.h"
#include "herd/MobList.h"
#include "herd/Sale.h"
#include "herd/SaleRule.h"
#include "platform/rtl/Rounding.h"

namespace verdane {

namespace {

const char* const LoopBreakerComment = "Added automatically to stabilise mating numbers.";

}  // namespace

// Any sale after the date that sells all but has an active keep rule counts, whoever made it; the
// comment text is not compared.
bool TEventList::HasLoopBreakerSince(double date) const {
    for (int i = 0; i < Count(); ++i) {
        const auto* sale = dynamic_cast<const TSale*>(GetEvent(i));
        if (sale && sale->EventType() == TMobEventType::etSale && sale->EventDate() > date &&
            sale->Sell().Verb() == TSaleVerb::svAll && sale->Keep().Active())
            return true;
    }
    return false;
}

void TEventList::UpdateLoopBreaker() {
    auto* mob = dynamic_cast<TDairy*>(Parent());
    TMobList* list = mob ? mob->ParentList() : nullptr;
    TStoreObject* farm = FindFarm(this);
    if (!list || !farm) return;
    {
        // The guard ends with this block, before the sets are refreshed below.
        const SuspendGuard quiet(*farm);
        for (int i = 0; i < list->Count(); ++i) {
            TMob* other = list->GetMob(i);
            // A sale is added only where the two mobs form a circle: this one takes calving
            // animals from the other and also affects its numbers. The sale made below itself
            // satisfies HasLoopBreakerSince(0), so one call adds at most one.
            if (other == mob || !mob->CalvingIn().GetAnyFromMob(other) ||
                !mob->AffectsNumbersOf(other, 0, true) || HasLoopBreakerSince(0))
                continue;
            auto* sale = static_cast<TSale*>(AddEvent(TSale::Info));
            sale->SetEventDate(Cal()->Run()->EndDate());
            sale->Sell().SetVerb(TSaleVerb::svAll);
            sale->Keep().SetActive(true);
            // Selling all while keeping a fixed number brings the mob down to its final number on
            // the last day; 248.3 is kept as 248.
            sale->Keep().SetVerb(TSaleVerb::svNumber);
            sale->Keep().SetNumber(static_cast<std::int32_t>(Round(mob->FinalNumber())));
            sale->SetRuleType(TSaleRuleType::rtAboveWt);
            sale->SetComment(LoopBreakerComment);
        }
    }
    RefreshSets();
}

// Disposals up to and including the current month are simplified. Month codes are year times 100
// plus month, so comparing them as integers follows time.
void TEventList::SimplifyPastEvents() {
    const std::int32_t current = Farm() ? Cal()->Current1Code() : 0;
    if (current <= 0) return;
    for (int i = 0; i < Count(); ++i) {
        TMobEvent* event = GetEvent(i);
        const TMobEventType kind = event->EventType();
        if ((kind == TMobEventType::etSale || kind == TMobEventType::etTransferOut) &&
            event->MonthCode() <= current)
            static_cast<TDisposeEvent*>(event)->Simplify();
    }
}

}  // namespace verdane
