/*
 * Serves stock results in one of two states: as the owner's fill made them, or after a pasture
 * model has written its eaten quality and demand met into them. The typed readers go through
 * EnsureFilled, which picks the state from the scopes alive on the thread, the fills that are
 * running, and the stamps noted at the last own fill and the last hand-over. The area functions
 * take another path: they switch on the type code of the area source and fill nothing themselves.
 */
#include "herd/StockPeriodList.h"

#include "farm/AggregatePlan.h"
#include "farm/Block.h"
#include "farm/Blocks.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodSet.h"
#include "land/LandPeriodListSet.h"
#include "pasture/ModelPeriodListSet.h"

#include <algorithm>

namespace verdane {

namespace {

// An object that is no TStoreObject gives '\0', which no area switch lists, so those end in their
// default: 0 or nullptr.
char typeCode(TUndoObject* source) {
    const auto* named = CachedCast<const TStoreObject>(source);
    return named ? named->Code() : '\0';
}

// Live HerdFiguresScope and StockFiguresScope guards of this thread.
thread_local int herdFiguresScopes = 0;
// Counts rather than flags let guards nest: with two alive the count is 2, and the end of the
// inner one leaves 1, still active.
thread_local int stockFiguresScopes = 0;

// The units a farm unit's own list stands for (from 1000 the owners fill lists of all units).
constexpr int FarmUnitCount = 1000;

}  // namespace

HerdFiguresScope::HerdFiguresScope() {
    ++herdFiguresScopes;
}

HerdFiguresScope::~HerdFiguresScope() {
    --herdFiguresScopes;
}

bool HerdFiguresScope::Active() {
    return herdFiguresScopes > 0;
}

StockFiguresScope::StockFiguresScope() {
    ++stockFiguresScopes;
}

StockFiguresScope::~StockFiguresScope() {
    --stockFiguresScopes;
}

bool StockFiguresScope::Active() {
    return stockFiguresScopes > 0;
}

TStockPeriodList::TStockPeriodList(TUndoObject* owner)
    : TPeriodList(owner, &CreatePeriodSet<TStockPeriodSet>),
      FTempList(std::make_unique<TStockPeriodSet>(this)) {}

TStockPeriodList::~TStockPeriodList() = default;

TModelPeriodList* TStockPeriodList::HandOverSource() const {
    TUndoObject* source = FAreaSource;
    if (!source) return nullptr;
    if (auto* plan = dynamic_cast<TPlan*>(source)) {
        // A farm unit's own stock takes what that unit's blocks met (the whole-farm model
        // knows no units); the animals' lists of a unit take the farm's.
        const int unit = UnitIndex();
        // A plan's own list of unit 3 takes UnitAvg(3). Unit -1, unit 1000, or a list whose parent
        // is not the plan falls through to the whole farm's list.
        if (Parent() == plan && unit >= 0 && unit < FarmUnitCount)
            return &plan->ModelPeriods().UnitAvg(unit);
        return &plan->ModelPeriods().AllUnits();
    }
    if (auto* block = dynamic_cast<TPastoralBlock*>(source)) return &block->ModelPeriods();
    if (auto* combined = dynamic_cast<TAggregatePlan*>(source)) return &combined->ModelPeriods();
    return nullptr;
}

// The pointer alone would not do: a model list that is filled anew keeps its address, and only the
// stamp tells that the hand-over held here is out of date.
void TStockPeriodList::noteHandedOver(const TModelPeriodList& from) {
    m_handedOverFrom = &from;
    m_handedOverStamp = from.FillStamp();
}

bool TStockPeriodList::isHandedOverFrom(const TModelPeriodList& from) const {
    return m_handedOverFrom == &from && m_handedOverStamp == from.FillStamp();
}

// An intact list is left alone, and so is a running one: a read made from inside the list's own
// fill must not start that fill again.
void TStockPeriodList::fillOwnFigures() {
    if (Intact() || Running()) return;
    // Lives through the fill, so that stock lists merged by the owner's handler also answer the
    // herd's own figures.
    const HerdFiguresScope herdFigures;
    TPeriodList::EnsureFilled();
    // Freshly filled periods hold no hand-over, so the note goes. The stamp is taken after the
    // fill; EnsureFilled compares it later to tell this fill from a list laid out by hand.
    m_handedOverFrom = nullptr;
    m_handedOverStamp = 0;
    m_ownFillStamp = FillStamp();
}

// A hand-over is written into the periods themselves, so the way back is a new fill. A list
// without a hand-over is not touched and is filled only if it is not intact.
void TStockPeriodList::useHerdFigures() {
    if (m_handedOverFrom && !Running()) {
        m_handedOverFrom = nullptr;
        m_handedOverStamp = 0;
        Touch();
    }
    fillOwnFigures();
}

// The order of the tests matters. A list in the middle of its hand-over answers at once, then the
// herd's own figures are served to those who need them, then fills and StockFiguresScope readers
// get the list as it stands. Only a reader that passes all of these runs the model and gets the
// handed-over figures.
TPeriodList& TStockPeriodList::EnsureFilled() {
    // The hand-over reads and writes the periods as they stand.
    if (m_handingOver) return *this;
    // Tested before the running fills, because a pasture model's fill meets both conditions: here
    // a hand-over already held is undone, while the next branch would leave it in the periods.
    if (HerdFiguresScope::Active()) {
        useHerdFigures();
        return *this;
    }
    if (AnyFillRunning() || StockFiguresScope::Active()) {
        fillOwnFigures();
        return *this;
    }
    // Periods the owner's fill did not make (a list laid out by hand) are read as they stand:
    // there is nothing to hand over to, and no model is run for them.
    if (Intact() && (m_ownFillStamp == 0 || m_ownFillStamp != FillStamp())) return *this;
    // A reader: the model first, so that a fill of the list (and of the lists it merges) made
    // now reads the herd's figures of lists whose hand-over is current.
    TModelPeriodList* model = HandOverSource();
    if (model) model->EnsureFilled();
    fillOwnFigures();
    // A note that matches the model's stamp ends the work here: noted at stamp 7 and still 7, the
    // periods are current; with the model now at 8, the hand-over is made again.
    if (!model || !model->Intact() || Running() || isHandedOverFrom(*model)) return *this;
    if (m_ownFillStamp == 0 || m_ownFillStamp != FillStamp()) return *this;
    // The periods still hold the hand-over of an earlier model fill. They go back to the herd's
    // own figures first, so that the new one does not build on the old.
    if (m_handedOverFrom) useHerdFigures();
    // While this is set, reads of this list made by the hand-over return at the top of
    // EnsureFilled instead of starting another one.
    m_handingOver = true;
    try {
        model->UpdatePastureQuality(this);
    } catch (...) {
        // Left set after an exception, the flag would make every later read return at once, and
        // the list would not be filled again.
        m_handingOver = false;
        throw;
    }
    m_handingOver = false;
    return *this;
}

TStockPeriod& TStockPeriodList::itemAt(int index) const {
    return static_cast<TStockPeriod&>(*GetItem(index));
}

TStockPeriod& TStockPeriodList::Add() {
    auto period = std::make_unique<TStockPeriod>(this);
    TStockPeriod& added = *period;
    AddPeriod(std::move(period));
    return added;
}

TStockPeriod& TStockPeriodList::AddAfter(TStockPeriod& period) {
    return *static_cast<TStockPeriod*>(InsertAfter(&period, std::make_unique<TStockPeriod>(this)));
}

TStockPeriodSet& TStockPeriodList::All() {
    return static_cast<TStockPeriodSet&>(EnsureFilled().TPeriodList::All());
}

TStockPeriodSet& TStockPeriodList::Display() {
    return static_cast<TStockPeriodSet&>(EnsureFilled().TPeriodList::Display());
}

TStockPeriodSet* TStockPeriodList::GetMonthByCode(std::int32_t code, std::int32_t subCode) {
    return static_cast<TStockPeriodSet*>(EnsureFilled().MonthsByCode().GetItem(code, subCode));
}

TStockPeriodSet* TStockPeriodList::GetMonthByCodeOffset(std::int32_t code, std::int32_t subCode,
                                                        bool IsOffset) {
    return static_cast<TStockPeriodSet*>(
        EnsureFilled().MonthsByCode().GetOffset(code, subCode, IsOffset));
}

TStockPeriod* TStockPeriodList::GetPeriod(int index) {
    return static_cast<TStockPeriod*>(EnsureFilled().GetItem(index));
}

int TStockPeriodList::Count() {
    return EnsureFilled().GetItemCount();
}

TStockPeriod* TStockPeriodList::GetByDate(double date) {
    return static_cast<TStockPeriod*>(EnsureFilled().GetItemByDate(date));
}

TStockPeriod* TStockPeriodList::GetByStartDate(double date) {
    return static_cast<TStockPeriod*>(EnsureFilled().GetItemByStartDate(date));
}

// Each day weighs the same: with 100 head on days 1 to 10 and 200 on days 11 to 20, 'H' from 6 to
// 15 gives (5 * 100 + 5 * 200) / 10 = 150.
float TStockPeriodList::AvgNumberBetween(char code, std::int32_t first, std::int32_t last,
                                         bool onFarm) {
    EnsureFilled();
    double sum = 0.0;
    int days = 0;
    // Walks the periods alongside the days, so the cost is days plus periods; a period's
    // figure is read once for all its days.
    const TStockPeriod* period = nullptr;
    float value = 0.0f;
    for (std::int32_t d = first; d <= last; ++d) {
        // In a gap period is nullptr, so the lookup is repeated for each day until one is found.
        if (!period || d > period->EndDateInt()) {
            period = GetByDate(d);
            if (period)
                value = period->readData([code, onFarm](const TStockData& data) {
                    const TStockSubData& branch = onFarm ? data.OnFarm() : data.InclOffFarm();
                    switch (code) {
                        case 'H':
                            return branch.All().Number().Daily();
                        case 'M':
                        case 'X':
                            return branch.NumTAD().Daily() + branch.NumOAD().Daily();
                        case 'N':
                            return branch.NumMilked().Daily();
                        default:
                            return 0.0f;
                    }
                });
        }
        // A day outside every period adds nothing and is not counted, so gaps do not pull the mean
        // down.
        if (!period || d < period->StartDateInt()) continue;
        switch (code) {
            case 'H':
            case 'M':
            case 'N':
                sum += value;
                break;
            case 'X':
                sum = std::max(sum, static_cast<double>(value));
                break;
            default:
                break;
        }
        ++days;
    }
    // For 'X' the sum holds a maximum, so it is divided by 1; with no day covered that gives 0.
    if (code == 'X') days = 1;
    return days > 0 ? static_cast<float>(sum / days) : 0.0f;
}

// Both dates are ignored: the source has one farm area whatever the days. A source whose code and
// class disagree gives 0, as the cast then fails.
float TStockPeriodList::FarmArea(std::int32_t, std::int32_t) const {
    switch (typeCode(FAreaSource)) {
        case 'B':
            if (auto* block = CachedCast<TBlock>(FAreaSource)) return block->AreaFarm();
            break;
        case 'L':
            if (auto* aggregate = CachedCast<TAggregatePlan>(FAreaSource))
                return aggregate->FarmArea();
            break;
        case 'P':
            if (auto* plan = CachedCast<TPlan>(FAreaSource))
                return plan->Blocks().GetAreaFarm(UnitIndex());
            break;
        default:
            break;
    }
    return 0.0f;
}

float TStockPeriodList::TotalArea(std::int32_t, std::int32_t) const {
    switch (typeCode(FAreaSource)) {
        case 'B':
            if (auto* block = CachedCast<TBlock>(FAreaSource)) return block->Area();
            break;
        case 'L':
            if (auto* aggregate = CachedCast<TAggregatePlan>(FAreaSource))
                return aggregate->TotalArea();
            break;
        case 'P':
            if (auto* plan = CachedCast<TPlan>(FAreaSource))
                return plan->Blocks().GetAreaTotal(UnitIndex());
            break;
        default:
            break;
    }
    return 0.0f;
}

// Code 'B' needs a pastoral block here, where the farm and total areas take any block; another
// block gives nullptr and so a grazed area of 0. The aggregate's list is taken whatever the unit.
TLandPeriodList* TStockPeriodList::grazeLandList() const {
    switch (typeCode(FAreaSource)) {
        case 'B':
            if (auto* block = CachedCast<TPastoralBlock>(FAreaSource))
                return block->LandPeriods().GetByUnit(UnitIndex());
            break;
        case 'L':
            if (auto* aggregate = CachedCast<TAggregatePlan>(FAreaSource))
                return &aggregate->LandPeriods();
            break;
        case 'P':
            if (auto* plan = CachedCast<TPlan>(FAreaSource))
                return plan->LandPeriods().GetByUnit(UnitIndex());
            break;
        default:
            break;
    }
    return nullptr;
}

float TStockPeriodList::GrazeArea(std::int32_t first, std::int32_t last) const {
    TLandPeriodList* land = grazeLandList();
    return land ? land->AvgAreaBetween('G', first, last) : 0.0f;
}

// A single period over days 1 to 30, asked for 11 to 20, becomes 1 to 10, 11 to 20 and 21 to 30,
// and the set answered holds the middle one.
TStockPeriodSet& TStockPeriodList::FindOrCreateToMatch(std::int32_t start, std::int32_t end,
                                                       bool firstTime) {
    const SplitMatch match =
        splitToMatch(start, end, firstTime, [this](TPeriod& p, std::int32_t day) {
            auto& period = static_cast<TStockPeriod&>(p);
            // The empty period is inserted right behind the one being cut, then takes the days
            // from day on, which keeps the list in date order.
            period.Split(day, AddAfter(period));
        });
    const int first = match.first;
    const int last = match.last;
    FTempList->Clear();
    FTempList->SetDays(0);
    for (int i = first; i <= last && i < GetItemCount(); ++i) {
        TStockPeriod& period = itemAt(i);
        // Testing both ends leaves out a period at the edge that reaches beyond start..end.
        if (start <= period.StartDateInt() && period.EndDateInt() <= end)
            FTempList->AddPointer(&period);
    }
    FTempList->UpdateDays();
    if (match.split) RefreshSets();
    return *FTempList;
}

}  // namespace verdane
