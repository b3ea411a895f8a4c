/*
 * Keeps pasture results period by period and joins, averages, cuts and hands them on. A period's
 * data lives as values or as a tree, and withData, readData or a loan lets callers work on it
 * whichever form is there. A set joins the data of its periods when first read, while its averages
 * and maxima are worked out afresh at each call. The list owns the periods and fits them to a span
 * of days, either by cutting them or by cutting copies. UpdatePastureQuality uses the copies to
 * pass eaten quality and demand met to the herd's stock periods.
 */
#include "pasture/ModelPeriodListSet.h"

#include "Common/ChunkBlocks.h"
#include "farm/Plan.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "model/CompoundField.h"
#include "model/CoverField.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/PeriodSets.h"
#include "model/SimpleField1.h"
#include "pasture/InputData.h"
#include "pasture/ModelData.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace verdane {

// TModelPeriod ---------------------------------------------------------------------------------

TModelPeriod::TModelPeriod(TPeriodList* parent) : TPeriod(parent) {}

TModelPeriod::~TModelPeriod() = default;

void* TModelPeriod::operator new(std::size_t size) {
    return TChunkBlocks::Take(size);
}

// The destructor is virtual, so a delete through a base pointer still arrives here with the size
// of the object's real type, the same size that Take was given.
void TModelPeriod::operator delete(void* period, std::size_t size) noexcept {
    TChunkBlocks::Give(period, size);
}

TModelData& TModelPeriod::Data() const {
    return m_data.tree(*this);
}

TDataNode* TModelPeriod::ResultData() {
    return &Data();
}

// Two day counts are kept, the period's own and the one in its data. This sets both; setDataDays
// alone changes only the second.
void TModelPeriod::SetDays(std::int32_t days) {
    TPeriod::SetDays(days);
    setDataDays(static_cast<float>(days));
}

void TModelPeriod::setDataDays(float days) {
    // While a tree is there, kept or lent, it is the one to write to: a lent tree is stored back
    // over the values when its loan ends, so a change made to the values meanwhile would be lost.
    if (TModelData* tree = m_data.current())
        tree->SetDays(days);
    else
        m_data.values().setDays(days);
}

// Works on the form the data is in now and makes no tree for the purpose. The period's own day
// count is not touched.
void TModelPeriod::Reset() {
    if (TModelData* tree = m_data.current()) {
        tree->Clear();
        tree->Input().Clear();
        tree->Pasture().SetFinalCover(0.0f);
    } else {
        m_data.values().reset();
    }
    resetRest();
}

void TModelPeriod::Renew() {
    // Calls the base version on purpose: the override would also pass the days to the data, which
    // the branches below do themselves together with the clearing.
    TPeriod::SetDays(Days());
    if (TModelData* tree = m_data.current()) {
        tree->renew(static_cast<float>(Days()));
        tree->Input().Clear();
        tree->Pasture().SetFinalCover(0.0f);
    } else {
        // The reset comes first so that the day count written after it is the one that stays.
        m_data.values().reset();
        m_data.values().setDays(static_cast<float>(Days()));
    }
    resetRest();
}

// These defaults repeat the member initialisers in the class, so a new field needs its value in
// both places. FControlled and FProp are shares and start at 1, the rest at 0 or cleared.
void TModelPeriod::resetRest() {
    FCtrlPct.Clear();
    FUnCtrlPct.Clear();
    FControlled = 1.0f;
    FDecay = FDemandMet = FEaten = FEatenStdDM = 0.0f;
    FCropResidualTot = FCropResidualArea = FCropResidualDefaultArea = 0.0f;
    FProp = 1.0f;
}

// Callers that need the data or the crop residuals as well copy them separately, as Split and
// matchWithoutSplitting do.
void TModelPeriod::CopyFrom(const TModelPeriod& source) {
    FControlled = source.FControlled;
    FDecay = source.FDecay;
    FDemandMet = source.FDemandMet;
    FEaten = source.FEaten;
    FEatenStdDM = source.FEatenStdDM;
    FCtrlPct = source.FCtrlPct;
    FUnCtrlPct = source.FUnCtrlPct;
}

// Needs date to lie after the start and no later than the end, so that both parts keep at least
// one day. With a period of days 1 to 10 and date 4, this one keeps the first 3 days (4 - 1) and
// into keeps the last 7 (10 - 4 + 1).
void TModelPeriod::Split(std::int32_t date, TModelPeriod& into) {
    const std::int32_t start = StartDateInt();
    const std::int32_t end = EndDateInt();
    // For now into covers the whole span, matching the full copy of the data it is about to
    // receive; its start moves to date only after KeepLast has trimmed that copy.
    into.SetStartDate(start);
    into.SetEndDate(end);
    into.SetDays(end - start + 1);
    withData([&](TModelData& mine) {
        into.withData([&](TModelData& theirs) {
            theirs.CopyFrom(mine);
            mine.KeepFirst(static_cast<float>(date - start));
            theirs.KeepLast(static_cast<float>(end - date + 1));
            // The inputs are no nodes: the days below leave them alone.
            theirs.Input().CopyFrom(mine.Input());
        });
    });
    into.SetStartDate(date);
    into.setDataDays(static_cast<float>(into.Days()));
    SetEndDate(date - 1);
    setDataDays(static_cast<float>(Days()));
    into.CopyFrom(*this);
    // The residuals belong to crops that return to pasture at the period's end, and that end now
    // falls in the later part. Zeroing them here keeps the same area from being counted twice.
    into.FCropResidualTot = FCropResidualTot;
    into.FCropResidualArea = FCropResidualArea;
    into.FCropResidualDefaultArea = FCropResidualDefaultArea;
    FCropResidualTot = 0.0f;
    FCropResidualArea = 0.0f;
    FCropResidualDefaultArea = 0.0f;
}

// The target's tree is held for the whole add. The source gets a tree lent only when it has none
// and addInto declines its values.
void TModelPeriod::addDataFrom(const TModelPeriod& source) {
    withData([&source](TModelData& mine) {
        // A source held as values adds them without a tree lent for the add.
        if (!source.m_data.current() &&
            source.m_data.values().addInto(mine, source.StartDate(), source.EndDate()))
            return;
        source.withData([&mine](TModelData& theirs) { mine.AddFrom(theirs); });
    });
}

float TModelPeriod::meanGrazeArea() const {
    if (const TModelData* tree = m_data.current()) return tree->GetGrazeArea(TPeriodPos::ppMean);
    // The mean is the field's Daily: its total over the days every node holds, or, while none
    // is known, the period's.
    const TModelValues& values = m_data.values();
    // A negative day count in the values means that none is known, and the period's own count
    // stands in. A total of 1200 over 30 days gives a mean of 40; zero days give 0 instead of a
    // division by zero.
    const float days = values.days() >= 0.0f ? values.days() : static_cast<float>(Days());
    return days > 0.0f ? values.grazeAreaTotal() / days : 0.0f;
}

// Each end of the period is judged by itself. With a minimum of 1600 at the start, a start cover
// of 1650 fails and one of exactly 1700 passes; with a minimum of 1800 the start cover is not
// tested at all.
bool TModelPeriod::Feasible() const {
    return readData([](const TModelData& data) {
        const TPastureData& pasture = data.Pasture();
        bool feasible = data.Feed().DemandMet() >= 1.0f;
        if (pasture.MinCover().Start().DailyPerGrazeHa() <= 1700.0f &&
            pasture.StartCover() < 1700.0f)
            feasible = false;
        if (pasture.MinCover().Finish().DailyPerGrazeHa() <= 1700.0f &&
            pasture.FinishCover() < 1700.0f)
            feasible = false;
        return feasible;
    });
}

TModelDataLoan::TModelDataLoan(const TModelPeriod& period)
    : TScopedTreeLoan(period.m_data, period) {}

TModelDataLoan::~TModelDataLoan() = default;

// Picks one of three ways to sum. A period that already has a tree needs neither member, and add
// goes straight to it; otherwise the values are opened for summing, and if that is declined a tree
// is lent for the scope. The count of exceptions in flight is kept for the destructor to compare
// with.
TModelPeriod::SumLoan::SumLoan(TModelPeriod& period)
    : m_period(period), m_errorsLeaving(std::uncaught_exceptions()) {
    if (period.m_data.current()) return;
    if (!m_sum.open(period.m_data.values(), period.StartDate(), period.EndDate()))
        m_tree.emplace(period);
}

// A count higher than at construction means that an error is unwinding this scope, and the sum is
// then dropped unpacked so that the values stay as they were. Comparing counts, not testing for
// zero, lets a loan opened during some other unwinding still close normally.
TModelPeriod::SumLoan::~SumLoan() {
    if (m_sum.isOpen() && std::uncaught_exceptions() == m_errorsLeaving) m_sum.close();
}

// Stays on the unpacked sum as long as the sources allow it. After the first one that does not,
// the sum is closed for good and later sources go to the tree too.
void TModelPeriod::SumLoan::add(const TModelPeriod& source) {
    if (m_sum.isOpen()) {
        if (!source.m_data.current() &&
            m_sum.add(source.m_data.values(), source.StartDate(), source.EndDate()))
            return;
        // A source holding its tree, or values of days not known: the period's tree takes it
        // and the rest.
        m_sum.close();
        // The tree must be lent after the close: it is made from the period's values, which hold
        // the sources added so far only once the sum has been packed back.
        m_tree.emplace(m_period);
    }
    m_period.addDataFrom(source);
}

void TModelPeriod::SumLoan::end() {
    if (m_sum.isOpen()) m_sum.close();
    if (m_tree) m_tree->end();
}

// TModelPeriodSet ------------------------------------------------------------------------------

TModelPeriodSet::TModelPeriodSet(TPeriodList* parentList) : TPeriodSet(parentList) {}

TModelPeriodSet::~TModelPeriodSet() = default;

TDataNode* TModelPeriodSet::ResultData() {
    return &Data();
}

// The joined data is kept and answered again while it is marked intact. The first call makes the
// object and gives it the day count parked by SetDays.
TModelData& TModelPeriodSet::Data() {
    if (!FData) {
        FData = std::make_unique<TModelData>(this);
        if (m_dataDays) FData->SetDays(static_cast<float>(*m_dataDays));
    }
    if (FData->Intact()) return *FData;
    // Starts from empty because an earlier join may have been broken off by an error and left part
    // of the periods added.
    FData->Clear();
    // AddAdjacent is told which period opens and which closes the span; in a set of one, the same
    // period does both.
    for (int i = 0; i < Count(); ++i)
        GetPeriod(i)->withData(
            [&](TModelData& data) { FData->AddAdjacent(data, i == 0, i == Count() - 1); });
    // Marked only after every period is in, so that an error during the join leads to a new join
    // at the next call.
    FData->SetIntact(true);
    return *FData;
}

// Before the data exists the count is parked in m_dataDays, so that setting days on a set nobody
// reads does not create its data. Once made, FData is kept, and the parked count is no longer
// needed.
void TModelPeriodSet::SetDays(std::int32_t days) {
    TPeriodSet::SetDays(days);
    if (FData)
        FData->SetDays(static_cast<float>(days));
    else
        m_dataDays = days;
}

void TModelPeriodSet::Clear() {
    TPeriodSet::Clear();
    if (FData) FData->Clear();
}

namespace {

float meanGrazeArea(const TModelPeriod& period) {
    return period.meanGrazeArea();
}

float dailyPerFarmHa(const TModelPeriod& period, TPGRType type) {
    return period.readData([type](const TModelData& data) {
        return data.Pasture().Growth().GetByType(type)->DailyPerFarmHa();
    });
}

// What read answers of the period's pasture data; read changes nothing the data holds.
template <class Read>
auto ofPasture(const TModelPeriod& period, Read read) {
    return period.readData([&read](const TModelData& data) { return read(data.Pasture()); });
}

// What read answers of the period's inputs; read changes nothing.
template <class Read>
auto ofInput(const TModelPeriod& period, Read read) {
    return period.readData([&read](const TModelData& data) { return read(data.Input()); });
}

}  // namespace

// Weighs by days alone: 10 ha for 20 days and 16 ha for 10 days give (200 + 160) / 30 = 12 ha.
float TModelPeriodSet::AvgGrazeAreaX() const {
    double weighted = 0.0;
    double days = 0.0;
    for (int i = 0; i < Count(); ++i) {
        const TModelPeriod& period = *GetPeriod(i);
        weighted += static_cast<double>(meanGrazeArea(period)) * period.Days();
        days += period.Days();
    }
    return days > 0.0 ? static_cast<float>(weighted / days) : 0.0f;
}

// A period without grazing area or days has no influence on the result. A value of 8 on 10 ha for
// 30 days and one of 12 on 20 ha for 5 days weigh 300 and 100, giving (2400 + 1200) / 400 = 9.
float TModelPeriodSet::areaWeighted(const std::function<float(const TModelPeriod&)>& value) const {
    double weighted = 0.0;
    double weights = 0.0;
    for (int i = 0; i < Count(); ++i) {
        const TModelPeriod& period = *GetPeriod(i);
        const double weight = static_cast<double>(meanGrazeArea(period)) * period.Days();
        weighted += value(period) * weight;
        weights += weight;
    }
    return weights > 0.0 ? static_cast<float>(weighted / weights) : 0.0f;
}

float TModelPeriodSet::Decay() const {
    return areaWeighted([](const TModelPeriod& p) { return p.Decay(); });
}

float TModelPeriodSet::Eaten() const {
    return areaWeighted([](const TModelPeriod& p) { return p.Eaten(); });
}

float TModelPeriodSet::EatenStdDM() const {
    return areaWeighted([](const TModelPeriod& p) { return p.EatenStdDM(); });
}

// Each period counts with the midpoint of its start and finish cover, so 2000 and 2400 enter as
// 2200, whatever the cover did in between.
float TModelPeriodSet::AvgCover() const {
    return areaWeighted([](const TModelPeriod& p) {
        return ofPasture(p, [](const TPastureData& pasture) {
            return (pasture.StartCover() + pasture.FinishCover()) / 2.0f;
        });
    });
}

bool TModelPeriodSet::Feasible() const {
    for (int i = 0; i < Count(); ++i)
        if (!GetPeriod(i)->Feasible()) return false;
    return true;
}

float TModelPeriodSet::MaxCover() const {
    float highest = 0.0f;
    for (int i = 0; i < Count(); ++i)
        ofPasture(*GetPeriod(i), [&highest](const TPastureData& pasture) {
            highest = std::max({highest, pasture.StartCover(), pasture.FinishCover()});
        });
    return highest;
}

// Covers are compared with an axis that already has its margin: a cover of 3100 lifts it from 3000
// to 3410, and a later one of 3300 then leaves it there.
float TModelPeriodSet::MaxCover1() const {
    float axis = 3000.0f;
    for (int i = 0; i < Count(); ++i)
        ofPasture(*GetPeriod(i), [&axis](const TPastureData& pasture) {
            if (pasture.StartCover() > axis) axis = pasture.StartCover() * 1.1f;
            if (pasture.FinishCover() > axis) axis = pasture.FinishCover() * 1.1f;
        });
    return axis;
}

float TModelPeriodSet::MaxPGR() const {
    float highest = 0.0f;
    for (int i = 0; i < Count(); ++i)
        highest = std::max(highest, ofInput(*GetPeriod(i), [](const TInputData& input) {
                               return input.PGRWithN();
                           }));
    return highest;
}

float TModelPeriodSet::MaxGrowthRate1() const {
    float axis = 50.0f;
    for (int i = 0; i < Count(); ++i) {
        // The second per-grazing-hectare value of a period keeps what it reads.
        const float value = GetPeriod(i)->withData([](const TModelData& data) {
            const TGrowthData& growth = data.Pasture().Growth();
            return growth.Pot2().DailyPerFarmHa() + growth.NBoost().DailyPerGrazeHa1();
        });
        if (value > axis) axis = value * 1.1f;
    }
    // Goes to the next ten above: a highest value of 57 makes the axis 62.7, which is cut to 60
    // and raised to 70. With no value above 50 the result is 60.
    return std::max(std::trunc(axis / 10.0f) * 10.0f + 10.0f, 60.0f);
}

float TModelPeriodSet::MaxNetGrowth() const {
    float highest = 0.0f;
    for (int i = 0; i < Count(); ++i)
        highest = std::max(highest, ofPasture(*GetPeriod(i), [](const TPastureData& pasture) {
                               return pasture.Growth().Net2().Daily();
                           }));
    return highest;
}

// Divides by the set's own day count, not by a sum taken here, so the two must agree for a true
// mean. A rate of 40 for 10 days and one of 25 for 20 days give (400 + 500) / 30 = 30.
float TModelPeriodSet::PGR() const {
    if (Days() == 0) return 0.0f;
    double sum = 0.0;
    for (int i = 0; i < Count(); ++i)
        sum += static_cast<double>(
                   ofInput(*GetPeriod(i), [](const TInputData& input) { return input.PGR(); })) *
               GetPeriod(i)->Days();
    return static_cast<float>(sum / Days());
}

void TModelPeriodSet::SetPGR(float value) {
    for (int i = 0; i < Count(); ++i)
        GetPeriod(i)->withData([value](TModelData& data) { data.Input().SetPGR(value); });
}

float TModelPeriodSet::PGRWithN() const {
    if (Days() == 0) return 0.0f;
    double sum = 0.0;
    for (int i = 0; i < Count(); ++i)
        sum += static_cast<double>(ofInput(
                   *GetPeriod(i), [](const TInputData& input) { return input.PGRWithN(); })) *
               GetPeriod(i)->Days();
    return static_cast<float>(sum / Days());
}

float TModelPeriodSet::StartArea() const {
    return Any() ? meanGrazeArea(*GetPeriod(0)) : 0.0f;
}

float TModelPeriodSet::GetMaxGrowthRate(TPGRType type) const {
    float highest = 0.0f;
    for (int i = 0; i < Count(); ++i)
        highest = std::max(highest, dailyPerFarmHa(*GetPeriod(i), type));
    return highest;
}

float TModelPeriodSet::GetMinGrowthRate(TPGRType type) const {
    if (None()) return 0.0f;
    // Starts from the first period's value because a start at 0 would beat every positive rate.
    // GetMaxGrowthRate can start at 0 and so never answers a negative rate.
    float lowest = dailyPerFarmHa(*GetPeriod(0), type);
    for (int i = 1; i < Count(); ++i)
        lowest = std::min(lowest, dailyPerFarmHa(*GetPeriod(i), type));
    return lowest;
}

// TModelPeriodList -----------------------------------------------------------------------------

TModelPeriodList::TModelPeriodList(TUndoObject* owner)
    : TPeriodList(owner, &CreatePeriodSet<TModelPeriodSet>),
      FTempSet(std::make_unique<TModelPeriodSet>(this)) {}

TModelPeriodList::~TModelPeriodList() = default;

// The reference is taken before ownership moves to the list; it stays good because the move hands
// over the pointer and leaves the period where it is.
TModelPeriod& TModelPeriodList::Add() {
    auto period = std::make_unique<TModelPeriod>(this);
    TModelPeriod& added = *period;
    AddPeriod(std::move(period));
    return added;
}

TModelPeriod& TModelPeriodList::AddAfter(TModelPeriod& period) {
    return *static_cast<TModelPeriod*>(InsertAfter(&period, std::make_unique<TModelPeriod>(this)));
}

// The cast here and in the readers below is unchecked. It relies on the list holding TModelPeriod
// objects, which is what Add and AddAfter put in.
TModelPeriod* TModelPeriodList::GetByDate(double date) {
    return static_cast<TModelPeriod*>(EnsureFilled().GetItemByDate(date));
}

TModelPeriod* TModelPeriodList::GetByStartDate(double date) {
    return static_cast<TModelPeriod*>(EnsureFilled().GetItemByStartDate(date));
}

TModelPeriod* TModelPeriodList::GetByEndDate(double date) {
    return static_cast<TModelPeriod*>(EnsureFilled().GetItemByEndDate(date));
}

int TModelPeriodList::Count() {
    return EnsureFilled().GetItemCount();
}

TModelPeriod* TModelPeriodList::GetPeriod(int index) {
    return static_cast<TModelPeriod*>(EnsureFilled().GetItem(index));
}

TModelPeriodSet* TModelPeriodList::GetMonthByCode(std::int32_t code, std::int32_t subCode) {
    return static_cast<TModelPeriodSet*>(EnsureFilled().MonthsByCode().GetItem(code, subCode));
}

TModelPeriodSet* TModelPeriodList::GetMonthByCodeOffset(std::int32_t code, std::int32_t subCode,
                                                        bool IsOffset) {
    return static_cast<TModelPeriodSet*>(
        EnsureFilled().MonthsByCode().GetOffset(code, subCode, IsOffset));
}

TModelPeriodSet& TModelPeriodList::Display() {
    return static_cast<TModelPeriodSet&>(EnsureFilled().TPeriodList::Display());
}

TModelPeriodSet& TModelPeriodList::All() {
    return static_cast<TModelPeriodSet&>(EnsureFilled().TPeriodList::All());
}

// With periods 1 to 10 and 11 to 20, asking for 5 to 12 leaves 1 to 4, 5 to 10, 11 to 12 and 13 to
// 20 in the list, and the set answers the middle two. The list is not filled here first.
TModelPeriodSet& TModelPeriodList::FindOrCreateToMatch(std::int32_t start, std::int32_t end,
                                                       bool firstTime) {
    const SplitMatch match =
        splitToMatch(start, end, firstTime, [this](TPeriod& p, std::int32_t day) {
            auto& period = static_cast<TModelPeriod&>(p);
            // The new period is inserted while the old one still has its full span; Split then
            // divides the days between them.
            period.Split(day, AddAfter(period));
        });
    const int first = match.first;
    const int last = match.last;
    FTempSet->Clear();
    for (int i = first; i <= last && i < GetItemCount(); ++i) {
        TModelPeriod& period = itemAt(i);
        if (start <= period.StartDateInt() && period.EndDateInt() <= end)
            FTempSet->AddPointer(&period);
        FTempSet->UpdateDays();
    }
    // The list's other sets were built from the periods before the cut, so they are rebuilt, but
    // only when something was cut.
    if (match.split) RefreshSets();
    return *FTempSet;
}

TPeriodList& TModelPeriodList::EnsureFilled() {
    if (Intact() || Running()) return *this;
    // Must be a named object that lives until the fill returns, since the whole model run has to
    // happen within its scope. A list that is intact or already running returns above without it.
    const HerdFiguresScope herdFigures;
    return TPeriodList::EnsureFilled();
}

TModelPeriodSet& TModelPeriodList::matchWithoutSplitting(std::int32_t start, std::int32_t end,
                                                         bool firstTime) {
    EnsureFilled();
    // The set goes before the copies: it holds bare pointers to them, and clearing m_matchCuts
    // destroys them.
    FTempSet->Clear();
    // UpdateDays runs only inside the loop below, so a span that meets no period ends with this
    // zero.
    FTempSet->SetDays(0);
    m_matchCuts.clear();
    const int count = GetItemCount();
    // A cursor at or past the count, as after a refill with fewer periods, would skip the whole
    // list, so the search starts again.
    if (firstTime || m_matchCursor >= count) m_matchCursor = 0;
    // The first period reaching start, from where the last match began (each starts later).
    int i = m_matchCursor;
    while (i < count && itemAt(i).EndDateInt() < start) ++i;
    // Remembers the first period of this match, not the one after its last, because a period may
    // serve several spans: days 1 to 10 are needed for 1 to 5 and again for 6 to 10.
    m_matchCursor = i;
    for (; i < count && itemAt(i).StartDateInt() <= end; ++i) {
        TModelPeriod& period = itemAt(i);
        if (start <= period.StartDateInt() && period.EndDateInt() <= end) {
            FTempSet->AddPointer(&period);
        } else {
            // Split as the list would be: a whole copy, cut at start, then after end.
            auto cut = std::make_unique<TModelPeriod>(this);
            cut->SetStartDate(period.StartDate());
            cut->SetEndDate(period.EndDate());
            cut->SetDays(period.Days());
            period.readData([&cut](const TModelData& data) {
                cut->withData([&data](TModelData& copy) {
                    copy.CopyFrom(data);
                    copy.Input().CopyFrom(data.Input());
                });
            });
            // CopyFrom leaves out the residuals, so they are set one by one below; they must be in
            // place before the cuts, where Split passes them to the later part.
            cut->CopyFrom(period);
            cut->SetCropResidualTot(period.CropResidualTot());
            cut->SetCropResidualArea(period.CropResidualArea());
            cut->SetCropResidualDefaultArea(period.CropResidualDefaultArea());
            // For a period of days 1 to 20 and a span of 5 to 12, this cut keeps 5 to 20 and drops
            // the days before.
            if (cut->StartDateInt() < start) {
                auto later = std::make_unique<TModelPeriod>(this);
                cut->Split(start, *later);
                cut = std::move(later);
            }
            // The second cut, at day 13 in that example, keeps 5 to 12 in cut. The days after go
            // with the discarded part, and so do the crop residuals, as the period's end lies
            // outside the span.
            if (cut->EndDateInt() > end) {
                auto later = std::make_unique<TModelPeriod>(this);
                cut->Split(end + 1, *later);
            }
            // The set's pointer outlasts the move into the vector, and later growth of the vector,
            // because only the owning pointers move.
            FTempSet->AddPointer(cut.get());
            m_matchCuts.push_back(std::move(cut));
        }
        FTempSet->UpdateDays();
    }
    return *FTempSet;
}

// Each stock period gets the joined figures of the model periods covering its days. The stock
// periods must come in date order, as the search only moves forward after the first.
void TModelPeriodList::UpdatePastureQuality(TStockPeriodList* StockPeriods) {
    if (!StockPeriods) return;
    // Both lists are filled first, the stock list before the model that reads it, so that no
    // fill runs after the update and writes over it. The stock list as its owner fills it: its
    // own reader would hand over again.
    StockPeriods->TPeriodList::EnsureFilled();
    EnsureFilled();
    auto& periods = static_cast<TStockPeriodSet&>(StockPeriods->TPeriodList::All());
    for (int i = 0; i < periods.Count(); ++i) {
        TStockPeriod& stock = *periods.GetPeriod(i);
        TModelPeriodSet& matched =
            matchWithoutSplitting(stock.StartDateInt(), stock.EndDateInt(), i == 0);
        // This reference is good for the current stock period only: the next match clears the set
        // it belongs to.
        TModelData& data = matched.Data();
        stock.withData([&data](TStockData& stockData) {
            TStockSubData& onFarm = stockData.OnFarm();
            TStockSubData& offFarm = stockData.InclOffFarm();
            // Both arrays must list their groups in the same order, since the deficits are copied
            // below by index.
            TStockLact* const onFarmGroups[] = {&onFarm.Lact(), &onFarm.Dry(), &onFarm.All()};
            TStockLact* const offFarmGroups[] = {&offFarm.Lact(), &offFarm.Dry(), &offFarm.All()};
            const float quality = data.Feed().EatenQuality();
            // A quality of 0 or less is not handed over, and the groups keep the one they had.
            if (quality > 0.0f) {
                for (TStockLact* group : onFarmGroups) group->Demand().Pasture().SetQual(quality);
                for (TStockLact* group : offFarmGroups) group->Demand().Pasture().SetQual(quality);
            }
            const float demandMet = data.Feed().DemandMet();
            // Deficits are calculated for the on-farm groups only. The groups including off-farm
            // stock then take copies, so this loop has to finish first.
            for (TStockLact* group : onFarmGroups) group->Demand().CalculateDeficits(demandMet);
            for (int g = 0; g < 3; ++g)
                offFarmGroups[g]->Demand().Deficit().CopyFrom(onFarmGroups[g]->Demand().Deficit());
        });
    }
    FTempSet->Clear();
    m_matchCuts.clear();
    // The stock sets are rebuilt after the last period has changed, and the hand-over is noted
    // after that, so an error on the way leaves it unnoted.
    StockPeriods->RefreshSets();
    StockPeriods->noteHandedOver(*this);
}

// TModelPeriodListSet --------------------------------------------------------------------------

TModelPeriodListSet::TModelPeriodListSet(TUndoObject* owner, TPeriodListClass listClass)
    : TPeriodListSet(owner, listClass), FAllUnitsAvg(listClass(owner)) {
    FAllUnitsAvg->SetUnitIndex(-2);
    // The handler looks up FOnFillAvg when a fill runs, so it can be set or replaced after
    // construction. Until one is set, a fill adds nothing.
    FAllUnitsAvg->SetOnFill([this](TPeriodList& sender) {
        if (FOnFillAvg) FOnFillAvg(sender);
    });
}

TModelPeriodListSet::~TModelPeriodListSet() = default;

TModelPeriodList& TModelPeriodListSet::AllUnitsAvg() const {
    return static_cast<TModelPeriodList&>(*FAllUnitsAvg);
}

// The choice is made at every call, so a change of the plan's setting counts from the next one. An
// owner that is no TPlan, or none at all, gets the base class's list.
TModelPeriodList& TModelPeriodListSet::AllUnits() const {
    if (const auto* plan = dynamic_cast<const TPlan*>(Parent()); plan && plan->UseBlockAvg())
        return AllUnitsAvg();
    return static_cast<TModelPeriodList&>(TPeriodListSet::AllUnits());
}

// Looks for the unit's list and makes it if there is none. The answered reference survives later
// additions, because the vector holds pointers and the lists themselves do not move.
TModelPeriodList& TModelPeriodListSet::UnitAvg(int unit) {
    for (const std::unique_ptr<TPeriodList>& list : FUnitAvgs)
        if (list->UnitIndex() == unit) return static_cast<TModelPeriodList&>(*list);
    std::unique_ptr<TPeriodList>& made = FUnitAvgs.emplace_back(ListClass()(Parent()));
    made->SetUnitIndex(unit);
    made->SetOnFill([this](TPeriodList& sender) {
        if (FOnFillAvg) FOnFillAvg(sender);
    });
    return static_cast<TModelPeriodList&>(*made);
}

// The averaged lists are held here and not by the base class, so they need their own Touch;
// without it they would keep figures from before the change.
void TModelPeriodListSet::Touch() {
    TPeriodListSet::Touch();
    FAllUnitsAvg->Touch();
    for (const std::unique_ptr<TPeriodList>& list : FUnitAvgs) list->Touch();
}

}  // namespace verdane
