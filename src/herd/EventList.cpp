/*
 * Keeps a mob's events in the order they were added, reads and writes them in a fixed-order, a
 * sized and a JSON form, and files them in sets by date range and month. A reader clears the list,
 * creates events by kind through AddEventByType, fills them from the stream, drops undated and
 * empty ones in finishRead, fits the dates into the run and rebuilds the sets. Adding an event
 * leaves the sets as they were, so RefreshSets has to follow a batch of additions. The opening
 * purchase lies outside the list, so reading, writing and undo handle it in a step of its own.
 */
#include "herd/EventList.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FarmFileForm.h"
#include "Common/FileVersion.h"
#include "Common/HalfMonths.h"
#include "Common/JsonText.h"
#include "Common/MonthCode.h"
#include "Common/MonthCodeSeries.h"
#include "Common/StoredValueError.h"
#include "farm/LaterBody.h"
#include "farm/UnitMove2.h"
#include "herd/BCS.h"
#include "herd/DairyMating.h"
#include "herd/Death.h"
#include "herd/EventDates.h"
#include "herd/EventSet.h"
#include "herd/MgtEvent.h"
#include "herd/Mob.h"
#include "herd/NewDryOff.h"
#include "herd/OldSale.h"
#include "herd/OnceADay1.h"
#include "herd/Purchase.h"
#include "herd/Relocate.h"
#include "herd/Sale.h"
#include "herd/TransferOut.h"
#include "herd/Weight.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <algorithm>
#include <iterator>

namespace verdane {

const ClassInfo& TEventList::Info = RegisterClass<TEventList>("TEventList");

namespace {

// The classes the readers create, by kind; the legacy form has no class for a unit move.
const ClassInfo* eventClassOf(TMobEventType kind) {
    // A kind missing from this switch cannot be loaded: ReadStream refuses the whole file for it,
    // while ReadStream2 and ReadJSON pass its body over and go on.
    switch (kind) {
        case TMobEventType::etSale:
            return &TSale::Info;
        case TMobEventType::etPurchase:
            return &TPurchase::Info;
        case TMobEventType::etTransferOut:
            return &TTransferOut::Info;
        case TMobEventType::etWeanIn:
            return &TWeanIn::Info;
        case TMobEventType::etTransferIn:
            return &TTransferIn::Info;
        case TMobEventType::etUnitMove2:
            return &TUnitMove2::Info;
        case TMobEventType::etDeath:
            return &TDeath::Info;
        case TMobEventType::etWeight:
            return &TWeight::Info;
        case TMobEventType::etBCS:
            return &TBCS::Info;
        case TMobEventType::etRelocate:
            return &TRelocate::Info;
        case TMobEventType::etMgte:
            return &TMgtEvent::Info;
        case TMobEventType::etNewDryOff:
            return &TNewDryOff::Info;
        case TMobEventType::etOnceADay:
            return &TOnceADay1::Info;
        case TMobEventType::etMate2:
            return &TDairyMating::Info;
        default:
            return nullptr;
    }
}

bool legacyCreatable(TMobEventType kind) {
    return kind != TMobEventType::etUnitMove2 && eventClassOf(kind) != nullptr;
}

// "a stock event of kind 30 (UnitMove)"; a kind without a stored name is its code alone.
std::string eventKindText(TMobEventType kind) {
    const std::string code = std::to_string(static_cast<int>(kind));
    const std::string name = EventTypeToString(kind);
    return "a stock event of kind " + code + (name == "EventType" + code ? "" : " (" + name + ")");
}

}  // namespace

TEventList::TEventList(TUndoObject* parent)
    : TFarmList(parent),
      FInitial(std::make_unique<TPurchase>(this)),
      FMonthsByCode(std::make_unique<TEventSets>(this)),
      FAll(std::make_unique<TEventSet>(this, 0, 0, 0, 0)),
      FDisplay(std::make_unique<TEventSet>(this, 0, 0, 0, 0)),
      FDisplaySoFar(std::make_unique<TEventSet>(this, 0, 0, 0, 0)) {
    // The six UID series are made here without a parent, so MonthInitialUID and MonthFinalUID can
    // dereference them unchecked.
    for (auto& series : FMonthInitialUID) series = std::make_unique<TMonthlyInteger>(nullptr);
    for (auto& series : FMonthFinalUID) series = std::make_unique<TMonthlyInteger>(nullptr);
    FInitial->SetCanDelete1(false);
    FInitial->SetSource1(TPurchaseSrc::psInitial);
}

TEventList::~TEventList() = default;

TMonthlyInteger& TEventList::MonthInitialUID(int index) const {
    // The index runs from 1 to 3. An index of 0 wraps to a huge unsigned value, which at() refuses
    // with an exception just as it does 4.
    return *FMonthInitialUID.at(static_cast<std::size_t>(index - 1));
}

TMonthlyInteger& TEventList::MonthFinalUID(int index) const {
    return *FMonthFinalUID.at(static_cast<std::size_t>(index - 1));
}

TMobEvent* TEventList::AddEvent(const ClassInfo& eventClass) {
    // The cast is unchecked, so the class passed in must be one whose Create makes a TMobEvent.
    auto* event = static_cast<TMobEvent*>(Add(eventClass.Create(this)));
    Change();
    return event;
}

TMobEvent* TEventList::AddEventByType(TMobEventType kind) {
    const ClassInfo* eventClass = eventClassOf(kind);
    // Callers that cast or use the result at once rely on the kind having a class; those that read
    // a kind from a file must test for nullptr or check the kind first.
    return eventClass ? AddEvent(*eventClass) : nullptr;
}

TMobEvent* TEventList::GetEvent(int index) const {
    return static_cast<TMobEvent*>(GetItem(index));
}

void TEventList::TellPartners(TMobEvent& event) {
    if (auto* transferOut = dynamic_cast<TTransferOut*>(&event))
        transferOut->AboutToBeDeleted();
    else if (auto* transferIn = dynamic_cast<TTransferIn*>(&event))
        transferIn->AboutToBeDeleted();
}

void TEventList::DeleteItem(int index) {
    // The event is held by pointer because the index can go stale. With the event at 4 and its
    // partner at 2, telling the partner can leave the event at 3.
    TMobEvent* event = GetEvent(index);
    TellPartners(*event);
    // A partner in this list may have gone first, so the event is found again.
    TFarmList::DeleteItem(IndexOf(event));
    RefreshSets();
}

TMobEvent* TEventList::FindByUID(std::int32_t uid) const {
    for (int i = 0; i < Count(); ++i)
        if (GetEvent(i)->UID() == uid) return GetEvent(i);
    return nullptr;
}

bool TEventList::IsWritten(const TMobEvent& event) const {
    if (event.Temporary()) return false;
    if (event.EventType() == TMobEventType::etBirth2) return false;
    // With a parent that is not a TMob the species is unknown, and weanings are then written like
    // other events.
    const TMob* mob = dynamic_cast<const TMob*>(Parent());
    if (mob && mob->Species() == TSpecies::spDairy &&
        event.EventType() == TMobEventType::etWeanIn &&
        !static_cast<const TWeanIn&>(event).BirthMob().empty())
        return false;
    // Without a farm Prior is not asked, so events are not held back for lying before the run.
    return !(Farm() && event.Prior());
}

bool TEventList::writtenInLegacy(const TMobEvent& event) const {
    // The writer's count and its loop both use this test. If they differed, the reader would take
    // the wrong number of events and lose its place in the stream.
    return IsWritten(event) && legacyCreatable(event.EventType());
}

template <class Test>
int TEventList::countWritten(Test written) const {
    int count = 0;
    for (int i = 0; i < Count(); ++i)
        if (written(*GetEvent(i))) ++count;
    return count;
}

// Sets -----------------------------------------------------------------------------------------

TEventSet& TEventList::GetMonthByCode(std::int32_t code, std::int32_t subcode) {
    return FMonthsByCode->GetItem(code, subcode);
}

TEventSet& TEventList::GetMonthByCodeOffset(std::int32_t code, std::int32_t subcode,
                                            bool IsOffset) {
    // A year is 100 in a month code, so a calendar offset of 2 years adds 200 and leaves the month
    // part alone. Without a farm the code is used as given.
    if (IsOffset && Farm()) code += 100 * Cal()->OffsetYears();
    return GetMonthByCode(code, subcode);
}

void TEventList::RefreshSets() {
    // The sets are emptied before the farm is checked, so a list without a farm ends with empty
    // sets and not with pointers to events that may be gone.
    FMonthsByCode->ClearContents();
    FAll->Clear();
    FDisplay->Clear();
    FDisplaySoFar->Clear();
    if (!Farm()) return;
    const TCalendar& cal = *Cal();
    FAll->SetRange(cal.Run()->StartDate(), cal.Run()->EndDate());
    FDisplay->SetRange(cal.Display()->StartDate(), cal.Display()->EndDate());
    FDisplaySoFar->SetRange(cal.Display()->StartDate(), cal.Display()->EndDate());
    for (int i = 0; i < Count(); ++i) FAll->Add(GetEvent(i));
    // Sorting before the loop below means the month and display sets receive their events in date
    // order too.
    FAll->SortByDate();
    for (TMobEvent* event : FAll->Events()) {
        const std::int32_t code = event->MonthCode();
        // The event is filed twice, under 0 for the whole month and under its sub-code for the
        // third, so either can be looked up without filtering.
        GetMonthByCode(code, 0).Add(event);
        GetMonthByCode(code, event->SubCode()).Add(event);
        // A mating counts as shown even when its month lies outside the display range, unless it
        // lies before the run.
        const bool shown = cal.Display()->GetMonthCodeInRange(code) ||
                           (event->EventType() == TMobEventType::etMate2 && !event->Prior());
        if (!shown) continue;
        FDisplay->Add(event);
        // Filled from the shown events alone, so this set is the display set without its future
        // events.
        if (!event->IsFuture()) FDisplaySoFar->Add(event);
    }
}

// Load steps -----------------------------------------------------------------------------------

void TEventList::ConvertEvents(bool all) {
    // The index moves on only past a kept item, because a deletion brings the next item to the
    // same place. With all set, sale, weighing, sale becomes weighing, sale, transfer after the
    // first pass and weighing, transfer, transfer at the end.
    for (int i = 0; i < Count();) {
        auto* sale = dynamic_cast<TSale*>(GetEvent(i));
        if (!sale || !(all || sale->SaleDest() == TSaleDest::sdTransfer)) {
            ++i;
            continue;
        }
        auto* transfer = static_cast<TTransferOut*>(AddEventByType(TMobEventType::etTransferOut));
        // The transfer is appended and filled while the sale is still in the list; deleting the
        // sale first would leave nothing to copy from.
        transfer->CopyFromSale(*sale);
        // Neither kind has a partner to tell; the reader rebuilds the sets once at its end.
        TFarmList::DeleteItem(i);
    }
    // The opening purchase is not an item, so it stays a purchase even when all is set.
    for (int i = 0; i < Count();) {
        auto* purchase = dynamic_cast<TPurchase*>(GetEvent(i));
        if (!purchase || !(all || purchase->Source1() == TPurchaseSrc::psTransfer)) {
            ++i;
            continue;
        }
        auto* transfer = static_cast<TTransferIn*>(AddEventByType(TMobEventType::etTransferIn));
        transfer->CopyFromPurchase(*purchase);
        // Neither kind has a partner to tell; the reader rebuilds the sets once at its end.
        TFarmList::DeleteItem(i);
    }
}

void TEventList::ConvertDryingOff() {
    for (int i = 0; i < Count();) {
        auto* onceADay = dynamic_cast<TOnceADay1*>(GetEvent(i));
        if (!onceADay) {
            ++i;
            continue;
        }
        auto* dryOff = static_cast<TNewDryOff*>(AddEventByType(TMobEventType::etNewDryOff));
        // Only the date and the state are carried over; whatever else the old event holds goes
        // with it.
        dryOff->SetEventDate(onceADay->EventDate());
        dryOff->SetNewState(onceADay->OnceADay() ? TDryOffState::dosOAD : TDryOffState::dosDry);
        // Neither kind has a partner to tell; the reader rebuilds the sets once at its end.
        TFarmList::DeleteItem(i);
    }
}

void TEventList::ConvertInitialWeaning(std::int32_t startCalHm) {
    if (FInitial->Any()) {
        TMobEvent* weaning = AddEventByType(TMobEventType::etWeanIn);
        {
            CurrentVersionGuard current;
            weaning->Assign(*FInitial);
        }
        // Half-months count from 1, two to a month: 15 gives month 8 and the 1st, 16 gives month 8
        // and the 16th. With 0, a number past HalfMonthCount or no farm, the date is not set here.
        if (startCalHm > 0 && startCalHm <= HalfMonthCount && Farm())
            weaning->SetEventDate(EncodeDate(Cal()->Run()->Start1Year(), (startCalHm + 1) / 2,
                                             startCalHm % 2 == 1 ? 1 : 16));
    }
    // Cleared only after the copy above, and also when there was nothing to copy. The date is then
    // put back to the run's start.
    FInitial->Clear();
    if (Farm()) FInitial->SetEventDate(Cal()->Run()->StartDate());
}

void TEventList::ConvertFixedSale(std::int32_t halfMonth, const TOldSale& oldSale) {
    // The order of the rows is the order in which the sales join the list: above, below, random.
    // One half-month can give up to three sales, all on the same day.
    const struct {
        const TOldSaleRule& rule;
        TOldSaleDest dest;
        TSaleRuleType type;
    } rules[] = {{oldSale.AboveRule(), oldSale.AboveDest(), TSaleRuleType::rtAboveWt},
                 {oldSale.BelowRule(), oldSale.BelowDest(), TSaleRuleType::rtBelowWt},
                 {oldSale.RandomRule(), oldSale.RandomDest(), TSaleRuleType::rtRandom}};
    for (const auto& [rule, dest, type] : rules) {
        if (!rule.Any()) continue;
        auto* sale = static_cast<TSale*>(AddEventByType(TMobEventType::etSale));
        // Dated first: a sale's first date sends it to works.
        sale->SetDayAndMonth(HalfMonthDay(halfMonth), HalfMonthMonth(halfMonth));
        sale->SetRuleType(type);
        // The casts here and for the destination carry the old number over unchanged, so the old
        // and new enumerations must agree value by value.
        sale->Sell().SetVerb(static_cast<TSaleVerb>(rule.Verb()));
        sale->Sell().SetAmount(rule.Amount());
        // Set after the date, or the works destination that comes with a first date would replace
        // the one from the old record.
        sale->SetSaleDest(static_cast<TSaleDest>(dest));
    }
    RefreshSets();
}

void TEventList::ConvertFixedPurchase(std::int32_t halfMonth, const TOldPurchase& oldPurchase) {
    if (oldPurchase.Any()) {
        auto* purchase = static_cast<TPurchase*>(AddEventByType(TMobEventType::etPurchase));
        purchase->SetDayAndMonth(HalfMonthDay(halfMonth), HalfMonthMonth(halfMonth));
        purchase->SetNumber(oldPurchase.Number());
        purchase->SetLiveWt(oldPurchase.MeanLwt());
    }
    RefreshSets();
}

void TEventList::DeleteUndatedEvents() {
    // An event month of 0 marks an event without a date. Such events go before the dates are
    // fitted, as there is no date to step.
    DeleteItems([](const TUndoObject& item) {
        return static_cast<const TMobEvent&>(item).EventMonth() == 0;
    });
}

void TEventList::DeleteEmptyEvents() {
    DeleteItems([](const TUndoObject& item) { return !static_cast<const TMobEvent&>(item).Any(); });
}

void TEventList::FitDatesIntoRun() {
    if (!Farm()) return;
    const double start = Cal()->Run()->StartDate();
    const double end = Cal()->Run()->EndDate();
    for (int i = 0; i < Count(); ++i) {
        TMobEvent& event = *GetEvent(i);
        double date = event.EventDate();
        // Forward first, then back. In a run from 1 June 2020 to 31 May 2021, 10 August 2018 moves
        // on two years to 10 August 2020, and 10 August 2023 moves back three years to the same
        // day.
        date = StepYears(date, YearStepsTo(date, start, false));
        // A mating is moved forward to the run's start but never back, so one dated after the
        // run's end keeps its date.
        if (event.EventType() != TMobEventType::etMate2)
            date = StepYears(date, -YearStepsTo(date, end, true));
        event.SetEventDate(date);
    }
}

void TEventList::AdjustForUnitDeletion(std::int32_t unitIndex) {
    // Deleting unit 2 sends moves to unit 2 to 0 and turns 3 into 2, while moves to unit 1 stay as
    // they are.
    for (int i = 0; i < Count(); ++i) {
        auto* move = dynamic_cast<TUnitMove2*>(GetEvent(i));
        if (!move) continue;
        if (move->DestIndex() == unitIndex)
            move->SetDestIndex(0);
        else if (move->DestIndex() > unitIndex)
            move->SetDestIndex(move->DestIndex() - 1);
    }
}

bool TEventList::JustWeaned(double date) const {
    if (m_weaningDates) {
        // The latest weaning on or before the date is the nearest one before it.
        const auto after = std::upper_bound(m_weaningDates->begin(), m_weaningDates->end(), date);
        // Every weaning lies after the date, or there is none, so there is no earlier element to
        // step back to.
        if (after == m_weaningDates->begin()) return false;
        const double since = date - *std::prev(after);
        return since >= 0 && since < 3;
    }
    for (int i = 0; i < Count(); ++i) {
        const TMobEvent& event = *GetEvent(i);
        if (event.EventType() != TMobEventType::etWeanIn) continue;
        const double since = date - event.EventDate();
        if (since >= 0 && since < 3) return true;
    }
    return false;
}

WeaningDatesGuard::WeaningDatesGuard(const TEventList& list)
    : m_list(list), m_isOutermost(!list.m_weaningDates) {
    // An inner guard leaves the outer one's dates in place and collects none of its own.
    if (!m_isOutermost) return;
    for (int i = 0; i < list.Count(); ++i) {
        const TMobEvent& event = *list.GetEvent(i);
        if (event.EventType() == TMobEventType::etWeanIn) m_dates.push_back(event.EventDate());
    }
    // JustWeaned searches these dates with upper_bound, which needs them in ascending order.
    std::sort(m_dates.begin(), m_dates.end());
    // The list now points into this guard's own vector, so the guard must not be copied and the
    // list must outlive it. Weanings added or re-dated from here on are not seen.
    list.m_weaningDates = &m_dates;
}

WeaningDatesGuard::~WeaningDatesGuard() {
    // Only the guard that set the pointer clears it, so JustWeaned keeps its quick search until
    // the outermost guard ends.
    if (m_isOutermost) m_list.m_weaningDates = nullptr;
}

bool TEventList::WithholdOn(double date) const {
    for (int i = 0; i < Count(); ++i) {
        // The treatment's own date is not withheld, but the last day is: 4 days from day 100 cover
        // days 101 to 104.
        const auto* treatment = dynamic_cast<const TMgtEvent*>(GetEvent(i));
        if (treatment && treatment->EventDate() < date &&
            date <= treatment->EventDate() + treatment->WithholdingDays())
            return true;
    }
    return false;
}

void TEventList::finishRead(bool dateInitial) {
    // ReadStream passes false because it dates the opening itself, and only for the file versions
    // that need it.
    if (dateInitial && Farm()) FInitial->SetEventDate(Cal()->Run()->StartDate());
    // Reading the opening can replace its source and its protection from deletion, so both are set
    // again after the read.
    FInitial->SetSource1(TPurchaseSrc::psInitial);
    FInitial->SetCanDelete1(false);
    DeleteUndatedEvents();
    DeleteEmptyEvents();
}

// Stored forms ---------------------------------------------------------------------------------

std::size_t TEventList::Size() const {
    const auto written = countWritten([this](const TMobEvent& e) { return IsWritten(e); });
    // This total must match what WriteStream2 writes: the count, a kind byte with each body, and
    // the opening. Two events of 10 and 14 bytes and an opening of 20 give SizeOfInt(2) plus 11,
    // 15 and 20.
    std::size_t total = static_cast<std::size_t>(SizeOfInt(static_cast<std::uint32_t>(written)));
    for (int i = 0; i < Count(); ++i)
        if (IsWritten(*GetEvent(i))) total += 1 + GetEvent(i)->Size();
    return total + FInitial->Size();
}

void TEventList::WriteStream(MemoryStream& s) {
    s.WriteInt32(countWritten([this](const TMobEvent& e) { return writtenInLegacy(e); }));
    for (int i = 0; i < Count(); ++i) {
        TMobEvent& event = *GetEvent(i);
        if (!writtenInLegacy(event)) continue;
        // The kind takes a single byte in both binary forms, so its number has to stay below 256.
        s.WriteUInt8(static_cast<std::uint8_t>(event.EventType()));
        event.WriteStream(s);
    }
    FInitial->WriteStream(s);
}

void TEventList::SkipOldEventRecord(MemoryStream& s) {
    const std::int32_t k = s.ReadInt32();
    if (k < 0 || static_cast<std::size_t>(k) > s.Remaining()) throw StreamReadError();
    // The length k covers neither itself nor the 16 bytes that close the record: a k of 10 skips
    // 26 bytes.
    s.Skip(static_cast<std::size_t>(k) + 16);
}

void TEventList::ReadStream(MemoryStream& s) {
    const std::int16_t v = ReadFileVersion();
    Clear();
    FCurrentEvent = nullptr;
    const std::int32_t count = s.ReadInt32();
    // Every stored event takes at least one byte.
    if (count < 0 || static_cast<std::size_t>(count) > s.Remaining()) throw StreamReadError();
    for (std::int32_t k = 0; k < count; ++k) {
        // Records from before version 5559 are stepped over one by one and create no events.
        if (v < 5559) {
            SkipOldEventRecord(s);
            continue;
        }
        const auto kind = static_cast<TMobEventType>(s.ReadUInt8());
        // The fixed-order form has no size to pass over a body of unknown layout.
        if (!legacyCreatable(kind)) throw UnknownClassError(eventKindText(kind));
        // The result needs no null test, since legacyCreatable has just shown that the kind has a
        // class.
        AddEventByType(kind)->ReadStream(s);
    }
    // Files up to version 5560 hold no opening here. From 6118 on its date is replaced by the
    // run's start, while versions between keep the date they stored.
    if (v > 5560) {
        FInitial->ReadStream(s);
        if (v > 6117 && Farm()) FInitial->SetEventDate(Cal()->Run()->StartDate());
    }
    // Older matings read false; only those inside histories keep it.
    if (v < 6375)
        for (int i = 0; i < Count(); ++i)
            if (auto* mating = dynamic_cast<TDairyMating*>(GetEvent(i)))
                mating->SetUseInitialNum(true);
    finishRead(false);
    if (v < 6128) ConvertEvents(false);
    if (v < 6362) ConvertDryingOff();
    // The conversions come first so that the events they create are fitted as well. The sets come
    // last, as the deletions above do not rebuild them.
    FitDatesIntoRun();
    RefreshSets();
}

void TEventList::WriteStream2(MemoryStream& s) {
    WriteInt(s, static_cast<std::uint32_t>(
                    countWritten([this](const TMobEvent& e) { return IsWritten(e); })));
    for (int i = 0; i < Count(); ++i) {
        TMobEvent& event = *GetEvent(i);
        if (!IsWritten(event)) continue;
        s.WriteUInt8(static_cast<std::uint8_t>(event.EventType()));
        event.WriteStream2(s);
    }
    FInitial->WriteStream2(s);
}

void TEventList::ReadStream2(MemoryStream& s) {
    Clear();
    FCurrentEvent = nullptr;
    // The count is unsigned, so only its upper end needs a test. Each event takes at least its
    // kind byte, so a count above the bytes left cannot be true.
    const std::uint32_t count = ReadInt(s);
    if (count > s.Remaining()) throw StreamReadError();
    for (std::uint32_t k = 0; k < count; ++k) {
        const auto kind = static_cast<TMobEventType>(s.ReadUInt8());
        // This form lets an unknown body be passed over as a whole, so the events after it still
        // load.
        if (TMobEvent* event = AddEventByType(kind))
            event->ReadStream2(s);
        else
            SkipNextObject(s);
    }
    FInitial->ReadStream2(s);
    finishRead(true);
    FitDatesIntoRun();
    RefreshSets();
}

void TEventList::WriteJSON(std::string& out, std::string_view tag, int indent,
                           std::string_view comma, std::string_view code) {
    const std::string pad = Indentation(indent);
    const std::string itemPad = Indentation(indent + 2);
    // Counted ahead because the comma depends on whether more items follow. With three written
    // events, the opening and the first two get one and the third does not.
    const int written = countWritten([this](const TMobEvent& e) { return IsWritten(e); });
    auto writeItem = [&](TMobEvent& event, const std::string& name, bool last) {
        out += itemPad + "{";
        out += LineEnd;
        out += itemPad + "  \"EventType\": " + QuoteJSON(name) + ",";
        out += LineEnd;
        event.WriteJSON(out, "Content", indent + 4, "", code);
        out += itemPad + "}" + (last ? "" : ",");
        out += LineEnd;
    };
    out += pad + "\"" + std::string(tag) + "\":";
    out += LineEnd;
    out += pad + "[";
    out += LineEnd;
    // The opening goes first under the name \"Initial\", which readEventItem uses to tell it from
    // a list item. It takes no comma when it stands alone.
    writeItem(*FInitial, "Initial", written == 0);
    int done = 0;
    for (int i = 0; i < Count(); ++i) {
        TMobEvent& event = *GetEvent(i);
        if (!IsWritten(event)) continue;
        ++done;
        writeItem(event, EventTypeToString(event.EventType()), done == written);
    }
    out += pad + "]";
    out += comma;
    out += LineEnd;
}

// Reads the rest of an item after its "{": the kind, then "Content" into the event of the kind
// (or passed over for a kind without a class). Answers ']' when a closing bracket ended the list.
char TEventList::readEventItem(MemoryStream& s, std::string_view at) {
    JSONItem item;
    char c = ReadJSONItem(s, item);
    if (c == ']') return ']';
    // An empty object is accepted and adds no event.
    if (c == '}') return '\0';
    // The kind has to come first because the event must exist before its content can be read into
    // it.
    if (c != ':' || item.Content != "EventType")
        throw StoredValueError("an event without \"EventType\" as its first key", this, at);
    c = ReadJSONItem(s, item);
    // The opening is read in place and adds nothing to the list. For a name without a class the
    // event is nullptr and its content is skipped below.
    TMobEvent* event = item.Content == "Initial" ? static_cast<TMobEvent*>(FInitial.get())
                                                 : AddEventByType(StringToEventType(item.Content));
    while (c != '}') {
        if (c == ']') return ']';
        c = ReadJSONItem(s, item);
        // Only a colon marks a key with a value to follow; other marks, such as the comma between
        // keys, are passed.
        if (c != ':') continue;
        char end = '\0';
        try {
            end = item.Content == "Content" && event ? event->ReadJSON(s) : SkipJSONValue(s);
        } catch (const JSONTypeError& e) {
            throw e.Within("Content");
        }
        // Reading the value may already have used up the bracket that closes the object or the
        // list. Without this check the loop would read on into the next item.
        if (end == '}') return '\0';
        if (end == ']') return ']';
    }
    return '\0';
}

char TEventList::ReadJSON(MemoryStream& s) {
    Clear();
    FCurrentEvent = nullptr;
    JSONItem item;
    char c = ReadJSONItem(s, item);
    if (item.IsNull()) {
        // A null in place of the list gives an empty one, but the opening is still dated and
        // marked. The character read after the null is handed back to the caller.
        finishRead(true);
        RefreshSets();
        return c;
    }
    if (c == '[') {
        for (int index = 0;; ++index) {
            c = ReadJSONItem(s, item);
            // Each item is an event's object: a bare value or a list in its place refuses the file.
            if (!item.Content.empty() || item.Quoted || c == '[')
                throw JSONTypeError("[" + std::to_string(index) + "]", TJSONKind::Object);
            if (c == ']') break;
            if (c != '{') {
                // A comma between items is not an item, so the loop's increment is cancelled and
                // [3] in a message is the fourth object.
                --index;
                continue;
            }
            try {
                if (readEventItem(s, "[" + std::to_string(index) + "]") == ']') break;
            } catch (const JSONTypeError& e) {
                // Each level adds its own step to the path, so the message leads from the list
                // through the item to the value that failed.
                throw e.Within("[" + std::to_string(index) + "]");
            }
        }
    } else if (c != ']') {
        throw JSONTypeError({}, TJSONKind::List);
    }
    finishRead(true);
    FitDatesIntoRun();
    RefreshSets();
    return '\0';
}

void TEventList::SaveSnapshot() {
    TFarmList::SaveSnapshot();
    // The base class handles only the items, so the opening has to be saved here, and likewise in
    // Purge and Undo, or the two would fall out of step.
    FInitial->SaveSnapshot();
}

void TEventList::Purge(double before) {
    TFarmList::Purge(before);
    FInitial->Purge(before);
}

void TEventList::Undo(double backTo) {
    TFarmList::Undo(backTo);
    FInitial->Undo(backTo);
    // An undo can change which events the list holds and their dates, so the sets are built again
    // once the items and the opening are both back.
    RefreshSets();
}

}  // namespace verdane
