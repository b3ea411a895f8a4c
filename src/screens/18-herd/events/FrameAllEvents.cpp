/*
 * Narrows a mob's events to a set of type codes and keeps the New menu and the New and Delete
 * buttons in step with that set. ShowCell is a chain of setters that ends in Refresh, which lets
 * the base class rebuild the list before the button rules here are laid over the result.
 * IncludeEvent judges one event at a time, and the display variant adds a test on the month or the
 * display range to it. The filter, the selected object and the month code are the state that these
 * steps share.
 */
#include "screens/18-herd/events/FrameAllEvents.h"

#include "Common/Calendar.h"
#include "Common/VerdanePersist.h"
#include "herd/DairyMating.h"
#include "herd/Mob.h"
#include "herd/MobEvent.h"
#include "platform/canvas/Bitmap.h"
#include "platform/rtl/Rounding.h"
#include "shell/FrameClassRegistry.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

namespace verdane {

const TFrameDisplayClass& TFrameAllEvents::Class() {
    return DeclareFrameDisplayClass<TFrameAllEvents>("TFrameAllEvents", TFrameEvents::Class(),
                                                     {"Events"});
}

const TFrameDisplayClass& TFrameAllEventsDisplay::Class() {
    return DeclareFrameDisplayClass<TFrameAllEventsDisplay>(
        "TFrameAllEventsDisplay", TFrameAllEvents::Class(), {"Events", {}, 201});
}

namespace {

// The New items the all-events list shows by the filter, and the event type each stands for.
struct AllEventsNewItem {
    const char* Name;
    int EventType;
};

constexpr AllEventsNewItem AllEventsNewItems[] = {
    {"itmNewSale", 0},        {"itmNewPurchase", 1},   {"itmNewTransferOut", 11},
    {"itmNewTransferIn", 12}, {"itmNewWeaning", 6},    {"itmNewDeath", 3},
    {"itmNewWeighing", 13},   {"itmNewMgte", 18},      {"itmNewDryingOff", 23},
    {"itmNewBCS", 24},        {"itmNewSendOff", 29},   {"itmNewBringBack", 29},
    {"itmNewOnceADay", 23},   {"itmNewTwiceADay", 23},
};

PopupMenuEntry& newItem(PopupMenuModel& menu, const char* name) {
    return menu.Item(NewEventItemIndex(name));
}

TMob* listedMob(TUndoObject* selected) {
    return selected ? selected->GetAncestor<TMob>() : nullptr;
}

bool offFarmTransfers() {
    return VerdanePersist().GetAsBool("OffFarmTransfers");
}

// Compares the whole set, so a filter of types 6 and 12 together is not "one type" for either of
// them. A code outside 0 to 31 has no bit and would equal the empty filter.
bool isOneType(TEventTypeSet filter, int type) {
    return filter == EventTypeBit(type);
}

bool isMonthOpening(TMobEventType type) {
    return type == TMobEventType::etMonthInitial || type == TMobEventType::etSubMonthInitial;
}

bool isMonthClosing(TMobEventType type) {
    return type == TMobEventType::etMonthFinal || type == TMobEventType::etSubMonthFinal;
}

}  // namespace

TFrameAllEvents::TFrameAllEvents() = default;

bool TFrameAllEvents::CanDelete() const {
    return SelEvent() && SelEvent()->CanDelete() && !Locked();
}

void TFrameAllEvents::ShowCell(const TEventsCell& cell) {
    if (!cell.HasEvents) {
        m_isShown = false;
        return;
    }
    // The setters come before the selection and the refresh, as both work on the mob, month and
    // filter of the new cell. A cell without events has returned by now and leaves the previous
    // values in place.
    SetFilter(cell.Filter);
    SetSelObject(cell.Mob);
    SetMonthCode(cell.MonthCode);
    SetSubCode(cell.SubCode);
    ShowEventHeaders = false;
    m_isShown = true;
    if (cell.Event)
        SetSelEvent(cell.Event);
    else
        SelectFirstByType(cell.EventType);
    Refresh();
}

bool TFrameAllEvents::IncludeEvent(TMobEvent& event) {
    // A filter of type 12 alone is 4096: an event of type 12 passes, while type 3 has bit 8,
    // shares nothing with it and is dropped. An empty filter skips the test.
    if (FFilter != 0 && (EventTypeBit(static_cast<int>(event.EventType())) & FFilter) == 0)
        return false;
    if (dynamic_cast<TDairyMating*>(&event)) {
        const TMob* mob = Mob();
        if (!mob || !mob->MobClass().Sex().IsFemale()) return false;
    }
    return true;
}

void TFrameAllEvents::UpdateButtons() {
    TFrameEvents::UpdateButtons();
    // Runs after the inherited update, which would otherwise overwrite these settings.
    if (isOneType(FFilter, 6)) {
        btnNew2().SetCaption("New");
        btnNew2().SetEnabled(false);
        btnDelete2().SetEnabled(false);
    }
}

void TFrameAllEvents::mnuNewPopup() {
    TMob* mob = listedMob(SelObject());
    if (!mob) return;
    PopupMenuModel& menu = mnuNew();
    // Visibility is set afresh from the filter at each popup; the mob's rules below then only hide
    // items. Items that share a code appear together: a filter of type 23 lets through drying off
    // and both milking changes.
    for (const AllEventsNewItem& item : AllEventsNewItems)
        newItem(menu, item.Name).Visible = FFilter == 0 || (FFilter & EventTypeBit(item.EventType));

    const bool isNormal = mob->Ownership() == TOwnership::osNormal;
    newItem(menu, "itmNewTransferIn").Enabled = !isNormal || offFarmTransfers();
    newItem(menu, "itmNewWeaning").Enabled = offFarmTransfers();
    if (mob->LongTerm()) newItem(menu, "itmNewMgte").Visible = false;
    newItem(menu, "itmNewMating1").Visible = false;
    newItem(menu, "itmNewMating2").Visible = false;

    const bool isCows = mob->MobClass().Sex().Sex() == TSexType::sxDairyHeifer;
    PopupMenuEntry& dryingOff = newItem(menu, "itmNewDryingOff");
    dryingOff.Visible = dryingOff.Visible && isCows;
    // The milking changes follow drying off as it stands before the history-only rule.
    newItem(menu, "itmNewOnceADay").Visible = dryingOff.Visible;
    newItem(menu, "itmNewTwiceADay").Visible = dryingOff.Visible;
    if (HistoryOnly()) dryingOff.Visible = false;
    PopupMenuEntry& scoring = newItem(menu, "itmNewBCS");
    scoring.Visible = scoring.Visible && isCows;
    if (!isNormal) {
        newItem(menu, "itmNewSendOff").Visible = false;
        newItem(menu, "itmNewBringBack").Visible = false;
    }
}

void TFrameAllEvents::Refresh() {
    m_isShown = true;
    TFrameEvents::Refresh();
    // From here the code only disables New, so a button the base class has disabled stays that
    // way.
    if (isOneType(FFilter, 16) || isOneType(FFilter, 17)) btnNew2().SetEnabled(false);
    if (TMob* mob = listedMob(SelObject())) {
        if (isOneType(FFilter, 12) && mob->Ownership() == TOwnership::osNormal &&
            !offFarmTransfers())
            btnNew2().SetEnabled(false);
        // The age is rounded before its sign is tested, so one that rounds to 0 leaves the button
        // alone. A mob of mixed age has no single age to test.
        if (!mob->MixedAge() && MonthCode() > 0 && Round(mob->GetAge1(MonthCode())) < 0)
            btnNew2().SetEnabled(false);
        btnDelete2().SetEnabled(CanDelete());
    } else {
        btnNew2().SetEnabled(false);
        btnDelete2().SetEnabled(false);
    }
    // Comes after the last rule that can disable the button, so one disabled here or by the base
    // class loses its special caption and glyph alike.
    if (!btnNew2().Enabled()) {
        btnNew2().SetCaption("New");
        btnNew2().SetGlyph(Bitmap());
    }
    if (onContentChanged) onContentChanged();
}

// The list's own month, not the view's, resets: the page starts on the display range.
TFrameAllEventsDisplay::TFrameAllEventsDisplay() {
    SetMonthCode(0);
    SetShowMiniToolBar(true);
}

bool TFrameAllEventsDisplay::IncludeEvent(TMobEvent& event) {
    if (!TFrameAllEvents::IncludeEvent(event)) return false;
    // A set month decides alone; the range rules below apply only to month code 0.
    if (MonthCode() > 0) return event.MonthCode() == MonthCode();
    const TCalendar* cal = Cal();
    if (!cal) return true;
    const TMonthRange& display = *cal->Display();
    // Of the opening states in a range of several months, only one dated on the range's first day
    // stays; closing states are held to its last day in the same way.
    if (isMonthOpening(event.EventType())) return event.EventDate() == display.StartDate();
    if (isMonthClosing(event.EventType())) return event.EventDate() == display.EndDate();
    return true;
}

}  // namespace verdane
