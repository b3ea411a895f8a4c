/*
 * Lists matings and dry-offs and offers the matching New items, with HistoryOnly narrowing both to
 * matings. IncludeEvent and mnuNewPopup must agree on that rule, or the menu would offer events
 * that the list then leaves out.
 */
#include "screens/18-herd/events/FrameDairyMatings.h"

#include "herd/DairyMating.h"
#include "herd/NewDryOff.h"
#include "shell/FrameClassRegistry.h"

namespace verdane {

const TFrameDisplayClass& TFrameDairyMatings::Class() {
    return DeclareFrameDisplayClass<TFrameDairyMatings>("TFrameDairyMatings", TFrameEvents::Class(),
                                                        {"Mating Events", {}, 247});
}

TFrameDairyMatings::TFrameDairyMatings() {
    SetShowMiniToolBar(true);
}

bool TFrameDairyMatings::IncludeEvent(TMobEvent& event) {
    if (dynamic_cast<TDairyMating*>(&event)) return true;
    // The cast also accepts classes derived from TNewDryOff, so one test covers them.
    return !HistoryOnly() && dynamic_cast<TNewDryOff*>(&event) != nullptr;
}

void TFrameDairyMatings::mnuNewPopup() {
    // The inherited popup runs first because the settings below override its visibility; called
    // last, it could undo them.
    TFrameEvents::mnuNewPopup();
    PopupMenuModel& menu = mnuNew();
    for (const char* name : {"itmNewSale", "itmNewPurchase", "itmNewWeaning", "itmNewDeath",
                             "itmNewTransferIn", "itmNewTransferOut", "itmNewWeighing",
                             "itmNewMgte", "itmNewSendOff", "itmNewBringBack", "itmNewBCS"})
        menu.Item(NewEventItemIndex(name)).Visible = false;
    // Whatever the mob's sex: the milking changes belong to the mob's own events.
    for (const char* name : {"itmNewOnceADay", "itmNewTwiceADay", "itmNewDryingOff"})
        menu.Item(NewEventItemIndex(name)).Visible = !HistoryOnly();
    menu.Item(NewEventItemIndex("itmNewMating1")).Visible = true;
    menu.Item(NewEventItemIndex("itmNewMating2")).Visible = true;
}

}  // namespace verdane
