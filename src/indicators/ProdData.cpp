/*
 * Tallies the stock movements of mobs into opening, closing and flow figures by calendar month and
 * by third of a month. A fill lays out empty periods from the calendar, walks the events of each
 * chosen mob once per period list, and adds head counts and weights to the period holding the
 * event's date. It then sums the display range's months into one total, so that step has to come
 * last. Option flags such as KPIExtract, Code, UseModelWts and InclAdult are read during the fill
 * and shape what is stored, while ValueDeaths and ValueLostFound are read whenever a balance is
 * asked for.
 */
#include "indicators/ProdData.h"

#include "Common/Calendar.h"
#include "dairy/Dairy.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "farm/UnitMove2.h"
#include "herd/DisposeEvent.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobEvent.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/Purchase.h"
#include "herd/Relocate.h"
#include "platform/rtl/Rounding.h"
#include "stock/StockTypes.h"

#include <algorithm>
#include <cmath>

namespace verdane {

namespace {

// Indexed by child position, so the order has to match the Child enumerators. It differs from the
// value index order of the table below: position 4 is Found here, but value index 4 leads to Died.
constexpr const char* ProdValueNames[TProdField::ChildCount] = {
    "Initial", "Bought", "TrIn",  "WeanIn", "Found",   "Died",
    "Lost",    "Sold",   "Shear", "TrOut",  "WeanOut", "Final"};

// The child of each of the walk's value indexes.
constexpr TProdField::Child ProdValueByIndex[TProdField::ChildCount] = {
    TProdField::chInitial, TProdField::chBought, TProdField::chTrIn,  TProdField::chWeanIn,
    TProdField::chDied,    TProdField::chSold,   TProdField::chTrOut, TProdField::chWeanOut,
    TProdField::chFinal,   TProdField::chLost,   TProdField::chFound, TProdField::chShear};

// Indexed by child position in GetChildName, so a new field needs its name at the same place as
// its enumerator.
constexpr const char* ProdFieldNames[TProdPeriod::ChildCount] = {"LiveWt", "CarcWt", "WoolWt",
                                                                 "VelvWt", "Weight", "Number"};

// Finds a walk's periods by date: by halving when the list's periods are in date order and
// disjoint (as BuildPeriods makes them), else by the list's own first-match scan.
class ProdPeriodFinder {
public:
    // The order is checked once, here, and the list is held by reference. The list must outlive
    // the finder and keep its periods and dates unchanged while the finder is in use.
    explicit ProdPeriodFinder(const TProdPeriodList& list) : m_list(list) {
        for (int i = 0; i < list.Count(); ++i) {
            const TProdPeriod& period = *list.GetPeriod(i);
            // Ranges include both end days, so two periods sharing a day already count as
            // overlapping: 1 to 10 followed by 10 to 20 gives up halving, because day 10 would
            // have two matches and the scan settles it by taking the first.
            if (period.StartDate > period.EndDate ||
                (i > 0 && period.StartDate <= list.GetPeriod(i - 1)->EndDate)) {
                m_ordered = false;
                break;
            }
        }
    }

    // Returns null for a day before, after or between the periods. An empty list also gives null,
    // since high starts at -1 and the loop never runs.
    TProdPeriod* find(std::int32_t day) const {
        if (!m_ordered) return m_list.GetByDate(day);
        int low = 0;
        int high = m_list.Count() - 1;
        while (low <= high) {
            // With thirds 100-109, 110-119 and 120-130, day 125 first tests the middle one, moves
            // low to 2 and finds the last.
            const int middle = low + (high - low) / 2;
            TProdPeriod* period = m_list.GetPeriod(middle);
            if (day < period->StartDate)
                high = middle - 1;
            else if (day > period->EndDate)
                low = middle + 1;
            else
                return period;
        }
        return nullptr;
    }

private:
    const TProdPeriodList& m_list;
    bool m_ordered = true;
};

}  // namespace

// --- TProdValue

std::int32_t TProdValue::AsInt() const {
    return static_cast<std::int32_t>(Round(static_cast<double>(FValue)));
}

// The sum is formed in double and rounded once on storing, so a long run of additions still
// carries float precision between steps.
void TProdValue::Inc(float amount) {
    FValue = static_cast<float>(static_cast<double>(FValue) + static_cast<double>(amount));
}

// A value has no children, so only a key with an empty head resolves, to the formatted value. Any
// other key fails and leaves a message naming its head in output.
bool TProdValue::StringByName(std::string_view key, std::string& output) const {
    std::string head;
    std::string rest;
    SplitString(key, head, rest);
    if (head.empty()) {
        output = FormatValue(FValue);
        return true;
    }
    output = head + " not found";
    return false;
}

void TProdValue::ListAllColumns(std::ostream& file, std::string_view prefix,
                                std::string_view filter, bool) const {
    WriteOnMatch(file, prefix, filter);
}

// --- TProdField

TProdField::TProdField(const TProdPeriod* period) : TDataNode(period), m_period(period) {
    for (auto& value : FValues) value = std::make_unique<TProdValue>(this);
}

TProdField::~TProdField() = default;

std::string TProdField::GetChildName(int index) const {
    return index >= 0 && index < ChildCount ? ProdValueNames[index] : std::string();
}

TDataNode* TProdField::GetChild(int index) const {
    return index >= 0 && index < ChildCount ? FValues[static_cast<std::size_t>(index)].get()
                                            : nullptr;
}

// Translates a value index, the numbering used by the event walk, into the child at that place. It
// is not interchangeable with GetChild, which takes the child position directly. Out of range
// gives null.
TProdValue* TProdField::GetByIndex(int index) const {
    if (index < 0 || index >= ChildCount) return nullptr;
    return &Value(ProdValueByIndex[index]);
}

// The path to the option flags runs through the period. Null is possible, and the balance methods
// then leave out deaths, lost and found.
TProdData* TProdField::OwnerData() const {
    return m_period ? m_period->OwnerData() : nullptr;
}

float TProdField::Incoming() const {
    const TProdData* data = OwnerData();
    float result = Bought().Value() + TrIn().Value() + WeanIn().Value();
    if (data && data->ValueLostFound) result += Found().Value();
    return result;
}

// Deaths count as outgoing only under ValueDeaths. When they are left out they are not taken off
// Start, so they lower Gain instead. Lost follows ValueLostFound, the same flag that admits Found
// in Incoming, which keeps the two sides consistent.
float TProdField::Outgoing() const {
    const TProdData* data = OwnerData();
    float result = Sold().Value() + Shear().Value() + TrOut().Value() + WeanOut().Value();
    if (data && data->ValueDeaths) result += Died().Value();
    if (data && data->ValueLostFound) result += Lost().Value();
    return result;
}

// This is the closing figure to expect from the movements alone, not the opening one. Initial 100,
// Bought 20, Sold 30 and Died 5 give 90, or 85 with ValueDeaths set.
float TProdField::Start() const {
    return Initial().Value() + Incoming() - Outgoing();
}

// What the closing figure holds beyond the movements. With Start at 90 and Final at 95 the gain is
// 5; with deaths valued, Start is 85 and the gain 10. Differences under 0.01 either way become 0,
// which hides float rounding remnants.
float TProdField::Gain() const {
    const float gain = Final().Value() - Start();
    return std::fabs(gain) < 0.01f ? 0.0f : gain;
}

// Follows the same flags as the balances, so a field whose only entry is under Died reports
// nothing unless ValueDeaths is set.
bool TProdField::Any() const {
    return Initial().Value() > 0 || Incoming() > 0 || Outgoing() > 0 || Final().Value() > 0;
}

// --- TProdPeriod

TProdPeriod::TProdPeriod(TProdData& owner) : TDataNode(nullptr), m_data(&owner) {
    for (auto& field : FFields) field = std::make_unique<TProdField>(this);
}

TProdPeriod::TProdPeriod(TProdPeriodList& owner) : TDataNode(nullptr), m_list(&owner) {
    for (auto& field : FFields) field = std::make_unique<TProdField>(this);
}

TProdPeriod::~TProdPeriod() = default;

std::string TProdPeriod::GetChildName(int index) const {
    return index >= 0 && index < ChildCount ? ProdFieldNames[index] : std::string();
}

TDataNode* TProdPeriod::GetChild(int index) const {
    return index >= 0 && index < ChildCount ? FFields[static_cast<std::size_t>(index)].get()
                                            : nullptr;
}

// A period belongs either directly to the data, as Display does, or to one of its lists. The
// constructors set one of the two pointers, and this resolves both cases to the same owner.
TProdData* TProdPeriod::OwnerData() const {
    if (m_data) return m_data;
    return m_list ? &m_list->Data() : nullptr;
}

// Joins consecutive periods into one. Flows add up, but an opening counts only from the first
// period and a closing only from the last: months opening at 100 and 110 and closing at 110 and
// 105 give 100 and 105, not sums.
void TProdPeriod::IncFrom(const TProdPeriod& other, bool isFirst, bool isLast) {
    for (int f = 0; f < ChildCount; ++f) {
        const TProdField& from = other.Field(static_cast<Child>(f));
        const TProdField& to = Field(static_cast<Child>(f));
        if (isFirst) to.Initial().Inc(from.Initial().Value());
        // Relies on the enumerators from chBought to chWeanOut being contiguous and holding just
        // the flows, with Initial and Final outside that range.
        for (int v = TProdField::chBought; v <= TProdField::chWeanOut; ++v) {
            const auto child = static_cast<TProdField::Child>(v);
            to.Value(child).Inc(from.Value(child).Value());
        }
        if (isLast) to.Final().Inc(from.Final().Value());
    }
}

// --- TProdPeriodList

TProdPeriod& TProdPeriodList::Add() {
    // Each period is allocated on its own, so the returned reference stays valid as more are
    // added, until Clear destroys it.
    FList.push_back(std::make_unique<TProdPeriod>(*this));
    return *FList.back();
}

void TProdPeriodList::Clear() {
    while (!FList.empty()) FList.pop_back();
}

TProdPeriod* TProdPeriodList::GetPeriod(int index) const {
    return index >= 0 && index < Count() ? FList[static_cast<std::size_t>(index)].get() : nullptr;
}

// Both end days belong to the period. When periods overlap, the earliest in the list wins.
TProdPeriod* TProdPeriodList::GetByDate(std::int32_t day) const {
    for (const auto& period : FList)
        if (period->StartDate <= day && day <= period->EndDate) return period.get();
    return nullptr;
}

// Months are stored with sub code 0 and thirds with 1 to 3, so the pair identifies a period in
// either list.
TProdPeriod* TProdPeriodList::GetByCode(std::int32_t monthCode, std::int32_t subCode) const {
    for (const auto& period : FList)
        if (period->MonthCode == monthCode && period->SubCode == subCode) return period.get();
    return nullptr;
}

// --- TProdData

TProdData::TProdData() : Months(*this), SubMonths(*this), Display(*this) {}

TProdData::~TProdData() = default;

void TProdData::Clear() {
    Months.Clear();
    SubMonths.Clear();
    Display.Clear();
}

// Under KPIExtract the months come from the run range instead of the display range, so the flag
// has to be set before a fill. Periods are created in calendar order with nothing in them yet.
void TProdData::BuildMonths(const TCalendar& cal) {
    Months.Clear();
    const TMonthList& months = (KPIExtract ? cal.Run() : cal.Display())->Months();
    for (int m = 0; m < months.Count(); ++m) {
        const TMonth& month = *months.GetMonth(m);
        TProdPeriod& period = Months.Add();
        period.StartDate = month.StartDateInt();
        period.EndDate = month.EndDateInt();
        period.MonthCode = month.Code();
        period.SubCode = 0;
    }
}

void TProdData::BuildSubMonths(const TCalendar& cal) {
    SubMonths.Clear();
    const TMonthList& months = (KPIExtract ? cal.Run() : cal.Display())->Months();
    for (int m = 0; m < months.Count(); ++m) {
        const TMonth& month = *months.GetMonth(m);
        const std::int32_t first = month.StartDateInt();
        for (std::int32_t third = 1; third <= 3; ++third) {
            TProdPeriod& period = SubMonths.Add();
            period.StartDate = first + (third - 1) * 10;
            // The first two thirds are ten days each and the last takes the rest of the month. A
            // month starting on day 100 gives 100-109, 110-119 and 120 to its end.
            period.EndDate = third < 3 ? first + third * 10 - 1 : month.EndDateInt();
            period.MonthCode = month.Code();
            period.SubCode = third;
        }
    }
}

// Starts each fill from nothing, so the FillFrom methods replace earlier figures rather than add
// to them. To combine mobs, AddMob is called repeatedly between this and BuildDisplay.
void TProdData::BuildPeriods(const TCalendar& cal) {
    BuildMonths(cal);
    BuildSubMonths(cal);
    Display.Clear();
}

// Uses the display range even when the lists were built from the run range, picking months by
// code. If the first display month is not found, the opening stays 0, and likewise the closing for
// the last.
void TProdData::BuildDisplay(const TCalendar& cal) {
    Display.Clear();
    const TMonthList& months = cal.Display()->Months();
    for (int m = 0; m < months.Count(); ++m) {
        // A month the lists lack (a display range outside the built range) adds nothing.
        if (const TProdPeriod* month = Months.GetByCode(months.GetMonth(m)->Code(), 0))
            Display.IncFrom(*month, m == 0, m == months.Count() - 1);
    }
}

void TProdData::FillFromMob(TMob& mob, std::int32_t unit, bool inclOffFarm) {
    const TCalendar& cal = *mob.Cal();
    BuildPeriods(cal);
    Name = mob.Name();
    // A grazed-off mob leaves its periods in place with zero figures when off-farm stock is
    // excluded; the name and the display are still set.
    if (inclOffFarm || mob.Ownership() != TOwnership::osGrazedOff) AddMob(mob, unit, inclOffFarm);
    BuildDisplay(cal);
}

// Adds to whatever the periods already hold, which lets the plan and group fills sum several
// enterprises. The caller builds the periods before and the display after.
void TProdData::addEnterprise(TEnterprise& enterprise, std::int32_t unit, bool inclOffFarm) {
    TMobList& mobs = enterprise.Mobs();
    for (int i = 0; i < mobs.Count(); ++i) {
        TMob& mob = *mobs.GetMob(i);
        if (inclOffFarm || mob.Ownership() != TOwnership::osGrazedOff)
            AddMob(mob, unit, inclOffFarm);
    }
}

void TProdData::FillFromEnterprise(TEnterprise& enterprise, std::int32_t unit, bool inclOffFarm) {
    const TCalendar& cal = *enterprise.Cal();
    BuildPeriods(cal);
    Name = enterprise.Name();
    addEnterprise(enterprise, unit, inclOffFarm);
    BuildDisplay(cal);
}

void TProdData::FillFromPlan(TPlan& plan, std::int32_t unit, bool inclOffFarm) {
    const TCalendar& cal = *plan.Cal();
    BuildPeriods(cal);
    Name = "Farm";
    TEnterpriseList& enterprises = plan.Enterprises();
    for (int i = 0; i < enterprises.Count(); ++i)
        addEnterprise(*enterprises.GetEnterprise(i), unit, inclOffFarm);
    BuildDisplay(cal);
}

void TProdData::FillFromGroup(TSpeciesGroup& group, std::int32_t unit, bool inclOffFarm) {
    const TCalendar& cal = *group.Cal();
    BuildPeriods(cal);
    Name = "Farm";
    for (int i = 0; i < group.Count(); ++i)
        addEnterprise(*group.GetEnterprise(i), unit, inclOffFarm);
    BuildDisplay(cal);
}

// Same steps as FillFromPlan, restricted to enterprises of one species. If none matches, the
// periods exist with zero figures.
void TProdData::FillFromPlan1(TPlan& plan, std::int32_t unit, TSpecies species, bool inclOffFarm) {
    const TCalendar& cal = *plan.Cal();
    BuildPeriods(cal);
    Name = "Farm";
    TEnterpriseList& enterprises = plan.Enterprises();
    for (int i = 0; i < enterprises.Count(); ++i) {
        TEnterprise& enterprise = *enterprises.GetEnterprise(i);
        if (enterprise.Species() == species) addEnterprise(enterprise, unit, inclOffFarm);
    }
    BuildDisplay(cal);
}

// Adds to Months and SubMonths but leaves Display alone, so a direct caller has to run
// BuildDisplay afterwards.
void TProdData::AddMob(TMob& mob, std::int32_t unit, bool inclOffFarm) {
    if (!inclOffFarm && mob.Ownership() == TOwnership::osGrazedOff) return;
    // The run writes the disposals' numbers and makes the month and third openings and closings.
    mob.MobPeriods().AllUnits().ForceRun(false);
    // The events are walked once per list. The month walk skips the openings and closings of
    // thirds, which would otherwise be added on top of the month's own.
    AddMobEvents(mob, Months, unit, true, inclOffFarm);
    AddMobEvents(mob, SubMonths, unit, false, inclOffFarm);
}

void TProdData::addTo(TProdPeriod& period, int valueIndex, float number, float liveWt,
                      float carcassWt) const {
    // The index is used without a check, so it must be a valid value index; callers with no match
    // keep -1 and do not call.
    period.Number().GetByIndex(valueIndex)->Inc(number);
    period.LiveWt().GetByIndex(valueIndex)->Inc(liveWt);
    period.CarcWt().GetByIndex(valueIndex)->Inc(carcassWt);
    // Weight is a copy of one of the two weights, chosen at the moment of adding. For 4500 live
    // and 2400 carcass, Code 1 adds 4500 and Codes 0 and 2 add 2400; other codes add nothing.
    // Changing Code later does not convert figures already stored.
    if (Code == 1)
        period.Weight().GetByIndex(valueIndex)->Inc(liveWt);
    else if (Code == 0 || Code == 2)
        period.Weight().GetByIndex(valueIndex)->Inc(carcassWt);
}

// Adds one mob's events to one list. A negative unit takes the whole mob; otherwise events count
// only while the mob is in that unit, which depends on meeting the unit moves in the order they
// happen.
void TProdData::AddMobEvents(TMob& mob, TProdPeriodList& list, std::int32_t unit, bool skipSubMonth,
                             bool inclOffFarm) {
    const ProdPeriodFinder finder(list);
    // Turns a send-off into a transfer out and a bring-back into a transfer in. Any other
    // direction leaves the index at -1 and adds nothing. Shared by the event walk and the dairy
    // pass at the end.
    const auto addRelocation = [&](TProdPeriod& period, const TRelocate& relocate) {
        int index = -1;
        if (relocate.Direction() == TRelocateDirection::rdSendOff) index = TProdField::viTrOut;
        if (relocate.Direction() == TRelocateDirection::rdBringBack) index = TProdField::viTrIn;
        if (index >= 0)
            addTo(period, index, static_cast<float>(relocate.NumMoved()), relocate.TotLiveWt(),
                  relocate.TotCarcWt());
    };

    // The carcass weights ask whether the mob was just weaned at every acquisition.
    const WeaningDatesGuard weanings(mob.Events());
    // Tracks the unit the mob is in as the walk proceeds, starting from where it stood before its
    // first move.
    std::int32_t current = mob.InitialUnit();
    const TEventSet& events = mob.Events().All();
    for (int e = 0; e < events.Count(); ++e) {
        TMobEvent& event = *events.GetEvent(e);
        const TMobEventType kind = event.EventType();
        TProdPeriod* period = finder.find(event.DateInt());
        if (!period) {
            // The mob still changes unit on a day outside the lists, so the filter follows the
            // unit it is in.
            if (kind == TMobEventType::etUnitMove2)
                if (const auto* move = dynamic_cast<const TUnitMove2*>(&event))
                    current = move->DestIndex();
            continue;
        }
        // Unit moves pass the filter even when the mob is elsewhere, since a move into the wanted
        // unit starts from another one. For unit 2, a move from 1 to 2 is seen, a later sale
        // counts, and after a move from 2 to 3 further sales are skipped.
        if (unit >= 0 && current != unit && kind != TMobEventType::etUnitMove2) continue;

        switch (kind) {
            case TMobEventType::etSale:
            case TMobEventType::etDeath:
            case TMobEventType::etWeanOut:
            case TMobEventType::etTransferOut: {
                const auto* disposal = dynamic_cast<const TDisposeEvent*>(&event);
                if (!disposal || !InclAdult) break;
                const std::int32_t sold = disposal->Sold();
                // Share scales the weights to the on-farm animals when off-farm ones are excluded.
                // With 40 of 50 on the farm it is 0.8, so a live weight of 20000 is added as
                // 16000. The test for sold above 0 prevents a division by zero.
                const float share =
                    sold > 0 && !inclOffFarm
                        ? static_cast<float>(disposal->SoldOnFarm()) / static_cast<float>(sold)
                        : 1.0f;
                // Model weights are per head and need multiplying by the number sold, while the
                // recorded figures are already totals.
                const float liveWt =
                    UseModelWts ? static_cast<float>(sold) * disposal->ModelSoldLiveWt() * share
                                : disposal->TotalSoldLiveWt() * share;
                const float carcassWt =
                    UseModelWts ? static_cast<float>(sold) * disposal->ModelSoldCarcassWt() * share
                                : disposal->TotalSoldCarcassWt() * share;
                const int index = kind == TMobEventType::etSale      ? TProdField::viSold
                                  : kind == TMobEventType::etDeath   ? TProdField::viDied
                                  : kind == TMobEventType::etWeanOut ? TProdField::viWeanOut
                                                                     : TProdField::viTrOut;
                addTo(*period, index, static_cast<float>(sold), liveWt, carcassWt);
                break;
            }
            case TMobEventType::etPurchase:
            case TMobEventType::etTransferIn:
            case TMobEventType::etMonthInitial:
            case TMobEventType::etSubMonthInitial:
            case TMobEventType::etMonthFinal:
            case TMobEventType::etSubMonthFinal: {
                if (skipSubMonth && (kind == TMobEventType::etSubMonthInitial ||
                                     kind == TMobEventType::etSubMonthFinal))
                    break;
                const auto* acquire = dynamic_cast<const TAcquire*>(&event);
                if (!acquire || !InclAdult) break;
                const std::int32_t number = acquire->Number();
                // Purchases and transfers in are taken at full weight. Only the openings and
                // closings, which describe stock present, are scaled by their on-farm part.
                const bool flow =
                    kind == TMobEventType::etPurchase || kind == TMobEventType::etTransferIn;
                const float share =
                    !flow && number > 0 && !inclOffFarm
                        ? static_cast<float>(acquire->NumberOnFarm()) / static_cast<float>(number)
                        : 1.0f;
                const int index = kind == TMobEventType::etPurchase     ? TProdField::viBought
                                  : kind == TMobEventType::etTransferIn ? TProdField::viTrIn
                                  : kind == TMobEventType::etMonthInitial ||
                                          kind == TMobEventType::etSubMonthInitial
                                      ? TProdField::viInitial
                                      : TProdField::viFinal;
                addTo(*period, index, static_cast<float>(number), acquire->WeightTotal() * share,
                      static_cast<float>(number) * acquire->ReportCarcassWt() * share);
                break;
            }
            case TMobEventType::etRelocate:
                // With off-farm animals included, sending them off and back changes nothing.
                if (inclOffFarm || !InclAdult) break;
                if (const auto* relocate = dynamic_cast<const TRelocate*>(&event))
                    addRelocation(*period, *relocate);
                break;
            case TMobEventType::etUnitMove2: {
                const auto* move = dynamic_cast<const TUnitMove2*>(&event);
                if (!move) break;
                // A move between units is a transfer only from the viewpoint of one unit. For the
                // whole mob it changes nothing, so no entry is made.
                if (unit >= 0 && InclAdult) {
                    int index = -1;
                    if (move->SourceIndex() == unit) index = TProdField::viTrOut;
                    // Tested after the source, so a move whose source and destination are both the
                    // wanted unit is recorded as a transfer in.
                    if (move->DestIndex() == unit) index = TProdField::viTrIn;
                    if (index >= 0)
                        addTo(*period, index, static_cast<float>(move->Number()),
                              move->WeightTotal(),
                              static_cast<float>(move->Number()) * move->ReportCarcassWt());
                }
                // Runs even when the move added no figures, because the filter on later events
                // depends on it.
                current = move->DestIndex();
                break;
            }
            default:
                break;
        }
    }

    // The dairy mob's own relocations (the return of calvers), for every unit.
    if (inclOffFarm) return;
    // These relocations are kept in a list of the dairy mob's own and are not met in the event
    // walk above, so they need a second pass. Like other relocations they matter only when
    // off-farm animals are excluded.
    if (const auto* dairy = dynamic_cast<const TDairy*>(&mob)) {
        const TAutoRelocateList& relocations = dairy->AutoRelocate();
        for (int i = 0; i < relocations.Count(); ++i) {
            const TRelocate& relocate = *relocations.GetEvent(i);
            TProdPeriod* period = finder.find(relocate.DateInt());
            // A relocation dated outside the list's periods is dropped.
            if (period && InclAdult) addRelocation(*period, relocate);
        }
    }
}

}  // namespace verdane
