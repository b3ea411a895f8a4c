/*
 * Turns mob events into a table of sales, purchases or deaths and computes its totals and
 * averages. The fill methods descend from plan or group through enterprises to mobs, and
 * FillFromMob decides for each displayed event whether it becomes a row and in which channel.
 * Fills append, so several can be combined before AddSummaryRows is called, with SortByDate after
 * it to order data and totals. Total rows store no figures: readers ask the aggregates, which run
 * over the data rows on each call. Rows point to the mobs' events without owning them, so the
 * events must outlive the table's use of them.
 */
#include "finance/SaleData.h"

#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "farm/Allocation.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/FarmContext.h"
#include "farm/Plan.h"
#include "farm/RemoteMob.h"
#include "farm/SpeciesGroupList.h"
#include "farm/UnitMove2.h"
#include "herd/Death.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "herd/TransferOut.h"
#include "platform/rtl/FormatDateTime.h"

#include <algorithm>
#include <optional>

namespace verdane {

namespace {

// The channel an event is listed in for the kind, or none when it does not qualify.
std::optional<TSaleType> qualifyingChannel(TMobEvent& event, int unit, TTransType kind) {
    // The unit matters here for unit moves alone; FillFromMob checks the other events against the
    // mob's allocation.
    switch (kind) {
        case TTransType::ttPurchases:
            switch (event.EventType()) {
                case TMobEventType::etPurchase:
                    if (static_cast<TAcquire&>(event).Number() != 0) return TSaleType::stStore;
                    return std::nullopt;
                case TMobEventType::etTransferIn: {
                    auto& in = static_cast<TTransferIn&>(event);
                    if (in.Source().Valued() && in.Number() != 0) return TSaleType::stInternal;
                    return std::nullopt;
                }
                case TMobEventType::etUnitMove2:
                    // With no unit chosen, a move between units qualifies as a purchase and also
                    // as a sale. With unit 2 chosen, it is a purchase only if it arrives in 2, and
                    // a sale only if it leaves 2.
                    if (unit < 0 || static_cast<TUnitMove2&>(event).DestIndex() == unit)
                        return TSaleType::stInternal;
                    return std::nullopt;
                default:
                    return std::nullopt;
            }
        case TTransType::ttSales:
            switch (event.EventType()) {
                case TMobEventType::etSale: {
                    auto& sale = static_cast<TSale&>(event);
                    if (sale.Sold() == 0) return std::nullopt;
                    if (sale.SaleDest() == TSaleDest::sdStore) return TSaleType::stStore;
                    if (sale.SaleDest() == TSaleDest::sdWorks) return TSaleType::stWorks;
                    // A sale to any other destination is left out of the table.
                    return std::nullopt;
                }
                case TMobEventType::etTransferOut: {
                    auto& out = static_cast<TTransferOut&>(event);
                    if (out.Dest().Valued() && out.Sold() != 0) return TSaleType::stInternal;
                    return std::nullopt;
                }
                case TMobEventType::etUnitMove2:
                    if (unit < 0 || static_cast<TUnitMove2&>(event).SourceIndex() == unit)
                        return TSaleType::stInternal;
                    return std::nullopt;
                default:
                    return std::nullopt;
            }
        case TTransType::ttDeaths:
            // Deaths have no channel of their own and are listed under the store channel, so the
            // channel counts and AnyLwt see them there.
            if (event.EventType() == TMobEventType::etDeath &&
                static_cast<TDisposeEvent&>(event).Sold() != 0)
                return TSaleType::stStore;
            return std::nullopt;
    }
    return std::nullopt;
}

// Decides which class FillFromMob casts an event to when reading its heads. The list must agree
// with the types qualifyingChannel lets through: a disposal missing here would be cast to
// TAcquire, which is undefined behaviour.
bool isDisposal(const TMobEvent& event) {
    const TMobEventType type = event.EventType();
    return type == TMobEventType::etSale || type == TMobEventType::etDeath ||
           type == TMobEventType::etTransferOut;
}

}  // namespace

// TSaleSubRow ----------------------------------------------------------------------------------

float TSaleSubRow::IncomePerKg() const {
    const float kg = TotWt();
    // 10 heads at 20 kg sold for 1000 weigh 200 kg and give 5 per kg; without heads or weight the
    // answer is 0.
    return kg > 0.0f ? Income / kg : 0.0f;
}

// TSaleRow -------------------------------------------------------------------------------------

TSaleSubRow* TSaleRow::GetSubRow(TAgeType part) {
    switch (part) {
        case TAgeType::atEwe:
            return &Ewes;
        case TAgeType::atLamb:
            return &Lambs;
    }
    return nullptr;
}

bool TSaleRow::First() const {
    // Position is looked up in the current order, total rows included, so the answer can change
    // after sorting or appending.
    return Parent->IndexOf(this) == 0;
}

bool TSaleRow::Last() const {
    return Parent->IndexOf(this) == Parent->Count() - 1;
}

TMob* TSaleRow::Mob() const {
    return Event ? Event->Mob() : nullptr;
}

std::string TSaleRow::EntName() const {
    TMob* mob = Mob();
    // Each link from event to mob to enterprise may be absent, and any gap ends in an empty name.
    TEnterprise* enterprise = mob ? mob->Enterprise() : nullptr;
    return enterprise ? enterprise->Name() : std::string();
}

std::string TSaleRow::DestName() const {
    // The event type decides first. Sales and purchases leave the switch without an answer and are
    // named by their channel below, as are rows without an event.
    if (Event) {
        switch (Event->EventType()) {
            case TMobEventType::etTransferOut:
                return static_cast<TTransferOut&>(*Event).Dest().Name();
            case TMobEventType::etTransferIn:
                return static_cast<TTransferIn&>(*Event).Source().Name();
            case TMobEventType::etUnitMove2:
                return "Farmlet Move";
            case TMobEventType::etDeath:
                // Cuts the comment to its first 20 characters; substr accepts a shorter or empty
                // one as it is.
                return Event->Comment().substr(0, 20);
            default:
                break;
        }
    }
    if (RowType == TSaleType::stStore) return "Store";
    if (RowType == TSaleType::stWorks) {
        // The works label belongs to the farm context, which can be reached only through the
        // event's mob and its plan.
        TMob* mob = Mob();
        TPlan* plan = mob ? GetParentPlan(mob) : nullptr;
        TFarmContext* context = plan ? plan->Context() : nullptr;
        if (context) return context->LabelWorks();
    }
    return {};
}

// TSaleData ------------------------------------------------------------------------------------

TSaleRow& TSaleData::Add() {
    // Rows are allocated singly because their Ewes and Lambs parts point back to them: growing or
    // sorting the vector moves the pointers, never the rows.
    FRows.push_back(std::make_unique<TSaleRow>(this));
    return *FRows.back();
}

int TSaleData::IndexOf(const TSaleRow* row) const {
    for (std::size_t i = 0; i < FRows.size(); ++i)
        if (FRows[i].get() == row) return static_cast<int>(i);
    return -1;
}

void TSaleData::FillFromMob(TMob& mob, int unit, TTransType kind, bool lambsApart) {
    mob.MobPeriods().AllUnits().ForceRun(false);
    TCalendar* cal = mob.Cal();
    TEventSet& shown = mob.Events().Display();
    for (int i = 0; i < shown.Count(); ++i) {
        TMobEvent* event = shown.GetEvent(i);
        if (!event || event->IsNull()) continue;
        // A mob without a calendar gets no date filter, and all its displayed events go on to the
        // next tests.
        if (cal && !cal->Display()->GetDateInRange(event->DateInt())) continue;
        const bool unitMove = event->EventType() == TMobEventType::etUnitMove2;
        // A unit move concerns two units, so the mob's allocation on that date cannot settle it;
        // it passes here and is judged by its source or destination in qualifyingChannel.
        if (unit >= 0 && !unitMove && mob.Allocation().GetByDate(event->DateInt()) != unit)
            continue;
        const std::optional<TSaleType> channel = qualifyingChannel(*event, unit, kind);
        if (!channel) continue;
        const bool disposal = isDisposal(*event);
        // What is not a disposal at this point is a purchase, a transfer in or a unit move, and
        // all of these are read as TAcquire.
        const std::int32_t number = disposal ? static_cast<TDisposeEvent&>(*event).Sold()
                                             : static_cast<TAcquire&>(*event).Number();
        // qualifyingChannel does not look at the heads of a unit move and asks the others only for
        // a nonzero number. Zero and negative numbers are therefore dropped here, unless
        // lambsApart is set.
        if (!lambsApart && number <= 0) continue;
        TSaleRow& row = Add();
        // Data rows carry their channel in both fields. A total row differs by having stTotal as
        // its GroupType, which is how the counts and sums tell them apart.
        row.GroupType = *channel;
        row.RowType = *channel;
        row.Event = event;
        // Takes the name the mob had in the month of the event, which need not be its present one.
        row.MobName = mob.Names().GetMostRecent(event->MonthCode());
        row.Ewes.Number = number;
        switch (event->EventType()) {
            case TMobEventType::etSale: {
                auto& sale = static_cast<TSale&>(*event);
                row.Ewes.Income = sale.PriceTotal();
                row.Ewes.Weight = sale.Weight();
                break;
            }
            case TMobEventType::etTransferOut: {
                auto& out = static_cast<TTransferOut&>(*event);
                row.Ewes.Income = out.PriceTotal();
                row.Ewes.Weight = out.Weight();
                break;
            }
            // A death brings no money or weight, so both stay 0 and its heads do not enter the
            // average weight.
            case TMobEventType::etDeath:
                break;
            default: {
                auto& acquired = static_cast<TAcquire&>(*event);
                row.Ewes.Income = acquired.PriceTotal();
                row.Ewes.Weight = acquired.LiveWt();
                break;
            }
        }
    }
}

// Adds to whatever the table holds; call Clear first to start a new one.
void TSaleData::FillFromEnterprise(TEnterprise& enterprise, int unit, TTransType kind,
                                   bool lambsApart) {
    TMobList& mobs = enterprise.Mobs();
    for (int i = 0; i < mobs.Count(); ++i) FillFromMob(*mobs.GetMob(i), unit, kind, lambsApart);
}

void TSaleData::FillFromGroup(TSpeciesGroup& group, int unit, TTransType kind, bool lambsApart) {
    for (int i = 0; i < group.Count(); ++i)
        FillFromEnterprise(*group.GetEnterprise(i), unit, kind, lambsApart);
}

void TSaleData::FillFromPlan(TPlan& plan, int unit, TTransType kind, bool lambsApart) {
    TEnterpriseList& enterprises = plan.Enterprises();
    for (int i = 0; i < enterprises.Count(); ++i)
        FillFromEnterprise(*enterprises.GetEnterprise(i), unit, kind, lambsApart);
}

// Call it once, after the last fill: a second call would append another set of totals. Rows in
// store and works give two channel totals and a grand total, while rows in store alone give one
// total and no grand total.
void TSaleData::AddSummaryRows() {
    int channels = 0;
    for (TSaleType channel : {TSaleType::stStore, TSaleType::stWorks, TSaleType::stInternal}) {
        // The count goes by GroupType, so the totals appended in this loop are not taken for rows
        // of a channel.
        if (GetCountByType(channel) == 0) continue;
        ++channels;
        TSaleRow& total = Add();
        total.GroupType = TSaleType::stTotal;
        total.RowType = channel;
    }
    if (channels >= 2) {
        TSaleRow& grand = Add();
        grand.GroupType = TSaleType::stTotal;
        grand.RowType = TSaleType::stTotal;
    }
}

void TSaleData::SortByDate() {
    std::stable_sort(FRows.begin(), FRows.end(),
                     [](const std::unique_ptr<TSaleRow>& a, const std::unique_ptr<TSaleRow>& b) {
                         // stTotal is the highest value, so totals sink below all data rows, and
                         // the grand total, with stTotal as RowType too, comes last.
                         if (a->GroupType != b->GroupType) return a->GroupType < b->GroupType;
                         if (a->RowType != b->RowType) return a->RowType < b->RowType;
                         // Dates are compared only when both rows have an event; otherwise, and on
                         // equal dates, the mob name decides. Rows equal in everything keep the
                         // order they were added in, as the sort is stable.
                         if (a->Event && b->Event && a->Event->EventDate() != b->Event->EventDate())
                             return a->Event->EventDate() < b->Event->EventDate();
                         return a->MobName < b->MobName;
                     });
}

std::vector<const TSaleRow*> TSaleData::selected(TSaleType rowType) const {
    std::vector<const TSaleRow*> rows;
    for (const auto& row : FRows) {
        // Must come before the channel test: a channel total has the same RowType as its data rows
        // and would otherwise be selected with them.
        if (row->GroupType == TSaleType::stTotal) continue;
        if (rowType == TSaleType::stTotal || row->RowType == rowType) rows.push_back(row.get());
    }
    return rows;
}

namespace {
const TSaleSubRow& partOf(const TSaleRow& row, TAgeType part) {
    // Anything but the lamb part reads as the adult part, where GetSubRow would answer nullptr for
    // an unknown value.
    return part == TAgeType::atLamb ? row.Lambs : row.Ewes;
}
}  // namespace

std::int32_t TSaleData::GetNumber(TSaleType rowType, TAgeType part) const {
    std::int32_t n = 0;
    for (const TSaleRow* row : selected(rowType)) n += partOf(*row, part).Number;
    return n;
}

float TSaleData::GetIncome(TSaleType rowType, TAgeType part) const {
    float sum = 0.0f;
    for (const TSaleRow* row : selected(rowType)) sum += partOf(*row, part).Income;
    return sum;
}

std::int32_t TSaleData::GetNumberWithWt(TSaleType rowType, TAgeType part) const {
    std::int32_t n = 0;
    for (const TSaleRow* row : selected(rowType)) n += partOf(*row, part).NumberWithWt();
    return n;
}

float TSaleData::GetTotWt(TSaleType rowType, TAgeType part) const {
    float sum = 0.0f;
    for (const TSaleRow* row : selected(rowType)) sum += partOf(*row, part).TotWt();
    return sum;
}

// Averages over the heads that have a weight, so unweighed rows do not pull it down: 10 heads at
// 20 kg and 5 without a weight give 200 / 10 = 20, not 200 / 15.
float TSaleData::GetWeight(TSaleType rowType, TAgeType part) const {
    const std::int32_t n = GetNumberWithWt(rowType, part);
    return n > 0 ? GetTotWt(rowType, part) / static_cast<float>(n) : 0.0f;
}

float TSaleData::GetIncomePerHead(TSaleType rowType, TAgeType part) const {
    const std::int32_t n = GetNumber(rowType, part);
    return n > 0 ? GetIncome(rowType, part) / static_cast<float>(n) : 0.0f;
}

float TSaleData::GetIncomePerKg(TSaleType rowType, TAgeType part) const {
    // Counts unweighed heads at the average weight, because their income is in the sum as well.
    // With 10 heads at 20 kg, 5 unweighed and an income of 1500, this gives 20 * 15 = 300 kg and 5
    // per kg; GetTotWt alone would give 200 kg and 7.5.
    const float kg = GetWeight(rowType, part) * static_cast<float>(GetNumber(rowType, part));
    return kg > 0.0f ? GetIncome(rowType, part) / kg : 0.0f;
}

double TSaleData::GetMeanDate(TSaleType rowType) const {
    double heads = 0.0;
    double days = 0.0;
    for (const TSaleRow* row : selected(rowType)) {
        if (!row->Event) continue;
        heads += row->Ewes.Number;
        // 10 heads on day 100 and 30 on day 200 give 7000 / 40 = 175. The sum is kept in double,
        // since day numbers times heads soon exceed what a float holds exactly.
        days += static_cast<double>(row->Event->DateInt()) * row->Ewes.Number;
    }
    return heads != 0.0 ? days / heads : 0.0;
}

std::string TSaleData::GetMeanDateAsString(TSaleType rowType) const {
    const double mean = GetMeanDate(rowType);
    // GetMeanDate answers 0 when there are no heads, and formatting that would show a date no
    // event has.
    if (mean == 0.0) return {};
    return "[" + FormatDateTime("dd mmm yy", mean) + "]";
}

// Compares GroupType, so stTotal counts the total rows here, whereas in the sums above it means
// every channel.
int TSaleData::GetCountByType(TSaleType groupType) const {
    return static_cast<int>(std::count_if(FRows.begin(), FRows.end(), [groupType](const auto& row) {
        return row->GroupType == groupType;
    }));
}

bool TSaleData::AnyCwt() const {
    return GetCountByType(TSaleType::stWorks) > 0;
}

bool TSaleData::AnyLwt() const {
    return GetCountByType(TSaleType::stStore) > 0 || GetCountByType(TSaleType::stInternal) > 0;
}

bool TSaleData::AnyLambs() const {
    // Looks at all rows, totals included; these hold no heads of their own after AddSummaryRows
    // and so do not affect the answer.
    return std::any_of(FRows.begin(), FRows.end(),
                       [](const auto& row) { return row->Lambs.Number > 0; });
}

bool TSaleData::AnyDuplicates() const {
    return std::any_of(FRows.begin(), FRows.end(),
                       [](const auto& row) { return row->IsDuplicate; });
}

}  // namespace verdane
