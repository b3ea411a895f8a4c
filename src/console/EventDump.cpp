/*
 * Turns the stock events of a plan into a flat, sorted list of entries. Fill sets the display
 * range, runs each mob's stock and passes each event of the range to addEventEntry, which picks
 * the code and the extra figures by event type. The entries themselves come from AddFromDispose
 * and AddFromAcquire, which both build on AddFromEvent for the fields common to all events. The
 * order matters: the range decides which events are seen, and the run comes before their figures
 * are read.
 */
#include "console/EventDump.h"

#include "Common/Calendar.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmWalks.h"
#include "farm/Plan.h"
#include "farm/RemoteMob.h"
#include "herd/BCS.h"
#include "herd/DairyMating.h"
#include "herd/Death.h"
#include "herd/DisposeEvent.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Hist.h"
#include "herd/MatingRecord.h"
#include "herd/MatingSpread.h"
#include "herd/MgtEvent.h"
#include "herd/Mob.h"
#include "herd/MobEvent.h"
#include "herd/MobList.h"
#include "herd/NewDryOff.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/TransferOut.h"
#include "herd/Weight.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/ListIndexError.h"
#include "platform/rtl/Rounding.h"
#include "stock/StockClass.h"

#include <algorithm>

namespace verdane {

namespace {

// Indexed by code number less one: 13 reads index 12, "MAT". The order is therefore tied to the
// Event constants below, and a new code belongs at the end.
constexpr const char* EventItemCodes[] = {"SAL", "TRO", "DIE", "LST", "BUY", "TRI", "WNI",
                                          "FOU", "SHR", "VEL", "LWT", "MGT", "MAT", "SCN",
                                          "TLG", "WNG", "BCS", "DRY", "OAD", "TAD"};

// The entry codes the fill gives.
constexpr std::int32_t EventSale = 1;
constexpr std::int32_t EventTransferOut = 2;
constexpr std::int32_t EventDeath = 3;
// The gaps in the numbers (4, 8 to 10 and 14 to 16) have a code text above, but the fill gives
// them to no event. The numbers also order entries of the same date.
constexpr std::int32_t EventPurchase = 5;
constexpr std::int32_t EventTransferIn = 6;
constexpr std::int32_t EventWeanIn = 7;
constexpr std::int32_t EventWeighing = 11;
constexpr std::int32_t EventTreatment = 12;
constexpr std::int32_t EventMating = 13;
constexpr std::int32_t EventConditionScore = 17;
constexpr std::int32_t EventDryOffToDry = 18;
constexpr std::int32_t EventDryOffToOnceADay = 19;
constexpr std::int32_t EventDryOffToTwiceADay = 20;

constexpr std::size_t EventCommentLimit = 50;
// 47 characters and the three dots make up the limit of 50.
constexpr std::size_t EventCommentKept = 47;

// The number of characters of a UTF-8 text, and the byte length of its first `count` characters.
std::size_t eventTextLength(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // UTF-8 continuation bytes have the top bits 10, so only the first byte of each character
        // is counted: a two-byte letter counts once.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string eventTextHead(const std::string& text, std::size_t count) {
    std::size_t seen = 0;
    // Stops at the first byte of the character after the wanted ones, so no character is cut in
    // half. For "aéb" and 2, the bytes of "é" are 1 and 2, "b" starts at 3 and the first three
    // bytes are returned.
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == count)
            return text.substr(0, i);
    return text;
}

// The head count just before the event: the count of its pre-event live-weight distribution.
// The herd run keeps only the distribution after a weighing, which moves no animal, so that
// one gives a weighing's head count.
std::int32_t eventHeadCount(TMobEvent& event) {
    THist& before =
        event.EventType() == TMobEventType::etWeight ? event.HistPostLwt() : event.HistPreLwt();
    return static_cast<std::int32_t>(Round(before.Count()));
}

// The farm a transfer goes to: the one its link names, else, for a link to a mob of the same
// farm (which stores no farm name), that farm; nothing for a transfer off the farm.
std::string transferFarmName(TTransferOut& transfer) {
    const TRemoteMob& dest = transfer.Dest();
    if (!dest.Farm().Name().empty() || dest.OffFarm()) return dest.Farm().Name();
    // Empty when the transfer hangs under no farm.
    const TFarm* farm = transfer.GetAncestor<TFarm>();
    return farm ? farm->Name() : std::string();
}

std::int32_t dryOffCode(TDryOffState state) {
    switch (state) {
        case TDryOffState::dosOAD:
            return EventDryOffToOnceADay;
        case TDryOffState::dosTAD:
            return EventDryOffToTwiceADay;
        // Every state other than the two milking ones is listed as a drying off to dry.
        default:
            return EventDryOffToDry;
    }
}

// The entry of one event of the display range, as its type gives it; none for the types the
// dump leaves out and for events that involve no animals.
void addEventEntry(TEventDump& dump, TMobEvent& event) {
    // The event type chooses the case and the cast confirms the class; an event whose class does
    // not fit its type gives no entry. The pointer tests matter as well, because the Add functions
    // answer null for an event without animals.
    switch (event.EventType()) {
        case TMobEventType::etSale:
            if (auto* sale = dynamic_cast<TSale*>(&event))
                if (TEventItem* item = dump.AddFromDispose(EventSale, *sale)) {
                    item->Destination = sale->DestAsString();
                    item->TotIncome = sale->PriceTotal();
                }
            return;
        case TMobEventType::etPurchase:
            if (auto* purchase = dynamic_cast<TPurchase*>(&event))
                if (TEventItem* item = dump.AddFromAcquire(EventPurchase, *purchase))
                    item->TotCost = purchase->PriceTotal();
            return;
        case TMobEventType::etDeath:
            // Cast to the common base, as a death needs nothing beyond what AddFromDispose reads.
            if (auto* death = dynamic_cast<TDisposeEvent*>(&event))
                dump.AddFromDispose(EventDeath, *death);
            return;
        case TMobEventType::etWeanIn:
            if (auto* weanIn = dynamic_cast<TAcquire*>(&event))
                dump.AddFromAcquire(EventWeanIn, *weanIn);
            return;
        case TMobEventType::etTransferOut:
            if (auto* transfer = dynamic_cast<TTransferOut*>(&event))
                if (TEventItem* item = dump.AddFromDispose(EventTransferOut, *transfer))
                    item->Destination = transferFarmName(*transfer);
            return;
        case TMobEventType::etTransferIn:
            if (auto* transfer = dynamic_cast<TAcquire*>(&event))
                dump.AddFromAcquire(EventTransferIn, *transfer);
            return;
        case TMobEventType::etWeight:
            if (auto* weight = dynamic_cast<TWeight*>(&event); weight && weight->Any()) {
                TEventItem& item = dump.AddFromEvent(EventWeighing, *weight);
                // The number recorded with the weighing is used where there is one; zero means
                // none was given, and the mob's head count stands in.
                item.Number = weight->NumberWeighed() != 0 ? weight->NumberWeighed()
                                                           : eventHeadCount(*weight);
                // The event holds a weight per head while the entry holds totals: 450 for each of
                // 80 animals gives 36000. Number has to be set first.
                item.TotLiveWt = weight->LiveWeight() * static_cast<float>(item.Number);
            }
            return;
        case TMobEventType::etMgte:
            if (auto* treatment = dynamic_cast<TMgtEvent*>(&event); treatment && treatment->Any()) {
                TEventItem& item = dump.AddFromEvent(EventTreatment, *treatment);
                // Replaces the comment that AddFromEvent set, to put the treatment in front of it.
                item.Comment = treatment->Treatment() + " " + treatment->Comment();
                item.Number = treatment->NumberTreated() != 0 ? treatment->NumberTreated()
                                                              : eventHeadCount(*treatment);
            }
            return;
        case TMobEventType::etMate2:
            if (auto* mating = dynamic_cast<TDairyMating*>(&event);
                mating && mating->NumMated() > 0) {
                TEventItem& item = dump.AddFromEvent(EventMating, *mating);
                item.Number = mating->NumMated();
                item.NumProgeny = mating->InCalfNum();
                item.TotCost = mating->Spread().Records().Cost();
            }
            return;
        case TMobEventType::etNewDryOff:
            // The head count comes from Sold() for all the new states; the state only chooses the
            // code.
            if (auto* dryOff = dynamic_cast<TNewDryOff*>(&event); dryOff && dryOff->Sold() > 0) {
                TEventItem& item = dump.AddFromEvent(dryOffCode(dryOff->NewState()), *dryOff);
                item.Number = dryOff->Sold();
            }
            return;
        case TMobEventType::etBCS:
            if (auto* scoring = dynamic_cast<TBCS*>(&event); scoring && scoring->Any()) {
                TEventItem& item = dump.AddFromEvent(EventConditionScore, *scoring);
                item.Number = scoring->NumberScored() != 0 ? scoring->NumberScored()
                                                           : eventHeadCount(*scoring);
                // Kept as a sum so that entries can be added up and divided by their head count: a
                // mean of 4.5 over 120 animals is stored as 540.
                item.TotBCS = scoring->BCS() * static_cast<float>(item.Number);
            }
            return;
        default:
            return;
    }
}

}  // namespace

std::string TEventItem::Code() const {
    // Also covers a new item, whose code number is still 0.
    if (EventTypeID < 1 || EventTypeID > static_cast<std::int32_t>(std::size(EventItemCodes)))
        return {};
    return EventItemCodes[EventTypeID - 1];
}

std::string TEventItem::EventDateAsString() const {
    return FormatDateTime("dd mmm yy", EventDate);
}

TEventDump::TEventDump() = default;

TEventDump::~TEventDump() {
    Clear();
}

void TEventDump::Clear() {
    while (!FList.empty()) FList.pop_back();
}

TEventItem& TEventDump::GetEvent(int index) const {
    if (index < 0 || index >= Count()) throw ListIndexError(index);
    return *FList[static_cast<std::size_t>(index)];
}

TEventItem& TEventDump::Add() {
    // Each item has its own allocation, so the reference stays good when the vector grows or is
    // sorted, until Clear frees it.
    FList.push_back(std::make_unique<TEventItem>());
    return *FList.back();
}

TEventItem& TEventDump::AddFromEvent(std::int32_t code, TMobEvent& event) {
    TMob* mob = event.GetAncestor<TMob>();
    // An event outside any mob still gets an entry, with its names, age and stock class left empty
    // or zero.
    TEnterprise* enterprise = mob ? mob->GetAncestor<TEnterprise>() : nullptr;
    TEventItem& item = Add();
    item.EventTypeID = code;
    item.EventDate = event.EventDate();
    if (mob) item.MobName = mob->Name();
    if (enterprise) item.EntName = enterprise->Name();
    item.Comment = event.Comment();
    // Measured in characters: a comment of 50 is kept whole, one of 51 is cut to 47 and the dots.
    if (eventTextLength(item.Comment) > EventCommentLimit)
        item.Comment = eventTextHead(item.Comment, EventCommentKept) + "...";
    if (mob) {
        // Reads the date back from the item, so EventDate must be set before this step.
        item.AgeMonths = static_cast<std::int32_t>(Round(mob->GetAgeByDate(item.EventDate)));
        // With no stock class at that date the number stays 0.
        if (const TStockClass* stockClass = mob->GetStockClassByDate(item.EventDate))
            item.StockClassID = stockClass->DBIndex();
    }
    return item;
}

TEventItem* TEventDump::AddFromDispose(std::int32_t code, TDisposeEvent& dispose) {
    // Tested before AddFromEvent, which already appends to the list; a later test would leave an
    // empty entry behind.
    if (!dispose.Any()) return nullptr;
    TEventItem& item = AddFromEvent(code, dispose);
    item.Number = dispose.Sold();
    // The event gives these weights as totals, so unlike an acquisition they are not multiplied by
    // the number.
    item.TotLiveWt = dispose.TotalSoldLiveWt();
    item.TotCarcWt = dispose.TotalSoldCarcassWt();
    // The list keeps ownership; the pointer is only for filling in further fields.
    return &item;
}

TEventItem* TEventDump::AddFromAcquire(std::int32_t code, TAcquire& acquire) {
    if (!acquire.Any()) return nullptr;
    TEventItem& item = AddFromEvent(code, acquire);
    item.Number = acquire.Number();
    // Live and carcass weight are held per head here and become totals for the entry: 10 animals
    // of 200 give 2000.
    item.TotLiveWt = acquire.LiveWt() * static_cast<float>(acquire.Number());
    item.TotCarcWt = acquire.ReportCarcassWt() * static_cast<float>(acquire.Number());
    return &item;
}

void TEventDump::Fill(TPlan& plan) {
    TFarm* farm = plan.owningFarm();
    // Raised before the range or the list is touched, so the previous entries survive this
    // failure.
    if (!farm) throw Error("The plan belongs to no farm.");
    TCalendar& cal = *farm->Cal();
    // The display range must be in place before the mobs are visited, because Events().Display()
    // below answers for that range.
    cal.Display()->SetStart1Code(cal.Run()->Start1Code());
    cal.Display()->SetCount(12);
    Clear();
    ForEachMob(plan, [&](TMob& mob) {
        // The mob is run before its events are read, since head counts come from the distributions
        // that the herd run leaves on the events.
        mob.StockPeriods().AllUnits().ForceRun(false);
        TEventSet& events = mob.Events().Display();
        for (int i = 0; i < events.Count(); ++i) addEventEntry(*this, *events.GetEvent(i));
    });
    // Mobs are visited one after another, so dates are mixed until here. On one date a sale (1)
    // comes before a weighing (11), and stable sorting keeps mob order between entries equal in
    // both.
    std::stable_sort(FList.begin(), FList.end(), [](const auto& a, const auto& b) {
        if (a->EventDate != b->EventDate) return a->EventDate < b->EventDate;
        return a->EventTypeID < b->EventTypeID;
    });
}

}  // namespace verdane
