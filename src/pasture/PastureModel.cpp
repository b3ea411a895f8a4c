/*
 * Simulates one pool of pasture for the whole farm, day by day, over the calendar's run. Run cuts
 * the run into model periods, fills their growth, area and demand inputs, then makes passes over
 * the days and turns the day records into period results. The pool, the control share and the day
 * records live in one TModelState that the steps change in place, so each day starts from what the
 * day before left. The arithmetic of a day sits in the free functions of PastureDayStep; the
 * methods here supply the periods, the order and the farm's data. Status and Days rely on the
 * period list that the last Run was given.
 */
#include "pasture/PastureModel.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/DateCache.h"
#include "Common/TimeKeeper.h"
#include "Common/UndoLog.h"
#include "dairy/Feed.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "land/CropList.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "land/PastureTypeList.h"
#include "model/CompoundField.h"
#include "model/CoverField.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField1.h"
#include "pasture/DecayList.h"
#include "pasture/FarmDayList.h"
#include "pasture/GrowthFunctions.h"
#include "pasture/InputData.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/ModelState.h"
#include "pasture/PastureDayStep.h"
#include "pasture/PastureSettings.h"
#include "platform/notify/WaitCursor.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <algorithm>
#include <optional>

namespace verdane {
namespace {

// Starts at the object itself and climbs the parents until one is a TFarmData; an object outside
// such a tree gets the global FarmData(). The const_cast is there because the walk is const while
// the callers need a root they can change.
TFarmData* openFarmsRoot(const TUndoObject* object) {
    for (const TUndoObject* at = object; at; at = at->Parent())
        if (auto* root = dynamic_cast<TFarmData*>(const_cast<TUndoObject*>(at))) return root;
    return FarmData();
}

// Tells the root that the farm's status changed when the run's scope ends, in every outcome.
class StatusNotice {
public:
    explicit StatusNotice(TFarmData* root) : m_root(root) {}
    ~StatusNotice() {
        if (m_root) m_root->StatusChanged();
    }
    // A copy would send the notice a second time from its own destructor.
    StatusNotice(const StatusNotice&) = delete;
    StatusNotice& operator=(const StatusNotice&) = delete;

private:
    TFarmData* m_root;
};

}  // namespace

const ClassInfo& TPastureModel::Info = RegisterClass<TPastureModel>("TPastureModel");

TPastureModel::TPastureModel(TUndoObject* parent)
    : TFarmObject(parent), FState(std::make_unique<TModelState>(this)) {}

// Defined here, where ModelState.h is included, because destroying the unique_ptr needs the
// complete TModelState.
TPastureModel::~TPastureModel() = default;

const ChildTable& TPastureModel::Children() {
    static const ChildTable table(TFarmObject::Children(),
                                  {{"Field1", 1, &ChildOf<&TPastureModel::FWedgeModel>}});
    return table;
}

// Only the wedge setting is streamed; periods, pool and day records are made again by Run.
// ReadStream must read the same fields in the same order.
void TPastureModel::WriteStream(MemoryStream& s) {
    FWedgeModel.WriteStream(s);
}

void TPastureModel::ReadStream(MemoryStream& s) {
    FWedgeModel.ReadStream(s);
}

// Null when the parent is not a plan. Decay, Run and the steps below dereference the result, so
// they need the model to sit directly under a plan.
TPlan* TPastureModel::Plan() const {
    return dynamic_cast<TPlan*>(Parent());
}

TDecayList& TPastureModel::Decay() const {
    return Plan()->Decay();
}

// The stored setting counts only while the farm allows it, so the answer can be false although the
// field is true; without a farm it is false.
bool TPastureModel::WedgeModel() const {
    if (!FWedgeModel.Value()) return false;
    auto* farm = dynamic_cast<TFarm*>(Farm());
    return farm && farm->AllowWedge();
}

// Unknown until a run has bound a period list, and again whenever that list stops being intact;
// feasibility is read only from intact periods.
TModelStatus TPastureModel::Status() const {
    if (!FPeriods || !FPeriods->Intact()) return TModelStatus::msUnknown;
    return FPeriods->All().Feasible() ? TModelStatus::msFeasible : TModelStatus::msNotFeasible;
}

TFarmDayList& TPastureModel::Days() {
    if (!FPeriods)
        FPeriods =
            &static_cast<TModelPeriodList&>(Plan()->ModelPeriods().TPeriodListSet::AllUnits());
    // Comes before the records are handed out, since a run clears and refills them.
    FPeriods->ForceRun(false);
    return FState->Days();
}

float TPastureModel::FinalControl() const {
    return FState->FFinalControl;
}

const TPools& TPastureModel::Mass() const {
    return FState->Mass();
}

float TPastureModel::Controlled() const {
    return FState->FControlled;
}

bool TPastureModel::UK() const {
    auto* farm = dynamic_cast<TFarm*>(Farm());
    return farm && farm->Context().UK();
}

float TPastureModel::GetDenom(char code, std::int32_t day1, std::int32_t day2, int farmlet) {
    return Plan()->GetDenom(code, day1, day2, farmlet);
}

// Run ------------------------------------------------------------------------------------------

void TPastureModel::Run(TPeriodList& sender) {
    TPlan& plan = *Plan();
    auto& farm = *plan.owningFarm();
    TFarmData* root = openFarmsRoot(this);
    // Optional because a task can be timed only when there is a root; once made, it lasts to the
    // end of the method, early returns included.
    std::optional<TimedTask> task;
    if (root) task.emplace(root->TimeKeeper(), "Run (PastureModel)");
    auto& list = static_cast<TModelPeriodList&>(sender);
    // Bound before the suppression test, so that Status looks at this list even when the run stops
    // there.
    FPeriods = &list;
    FAllowNegativePGRs = farm.PastureTypes().NoLoss();
    if (farm.Suppressed()) {
        // Computed nothing: the list must not end intact with the periods it had.
        list.SetIntact(false);
        return;
    }
    // Released in reverse order: cursor, suppression with the status notice, NoRatify, task.
    NoRatifyGuard noRatify(UndoLog());
    // Declared before the SuppressGuard and therefore destroyed after it: the root hears of the
    // change once this guard has let go of the farm.
    StatusNotice notice(root);
    SuppressGuard suppress(farm);
    WaitCursor cursor;

    Decay().Build();
    TModelState& state = *FState;
    state.FWedgeModel = WedgeModel();
    state.Days().Clear();
    // The order matters: both Prepare steps loop over the periods built here, and PrepareInputs
    // puts the initial cover, control and percentages into the state before StartRun.
    BuildPeriods();
    PrepareInputs();
    PrepareDemand();
    gatherMeasuredCovers();
    state.StartRun(LongTerm());

    TModelPeriodSet& all = list.All();
    bool anyGrazed = false;
    for (int i = 0; i < all.Count() && !anyGrazed; ++i)
        anyGrazed = all.GetPeriod(i)->readData(
            [](const TModelData& data) { return data.GetGrazeArea(TPeriodPos::ppMean) > 0.0f; });
    // With no grazing area in any period there is nothing to simulate: no pass runs, the day
    // records stay empty and only the demand results are written.
    if (!anyGrazed) {
        list.SetIntact(true);
        SetUngrazedDemandMet(list);
        return;
    }
    runPasses(list);
    sumDays(list);
    // Set last, so a run that throws in the passes or the sums does not mark its results intact.
    list.SetIntact(true);
}

void TPastureModel::runPasses(TModelPeriodList&) {
    TPlan& plan = *Plan();
    TModelState& state = *FState;
    // The qualification is needed, as the member of the same name hides the free function.
    verdane::runPasses(LongTerm(), {[&state] { state.SavePassStart(); },
                                    [this](bool firstPass) { RunDays(firstPass); },
                                    [&state] {
                                        // RunDays clears FAnyActuals and applyMeasuredCover sets
                                        // it, so the pool is put back only after a pass in which a
                                        // measured cover replaced the modelled one.
                                        if (state.FAnyActuals) state.RestorePassStart();
                                        return state.FAnyActuals;
                                    },
                                    [&plan] { return plan.Sustainable(); }});
}

// Periods without demand are met; those with demand go wholly short, as an ungrazed period of
// the day loop does.
void TPastureModel::SetUngrazedDemandMet(TModelPeriodList& list) {
    if (!Plan()->GetAnyStock(-1)) return;
    TModelPeriodSet& all = list.All();
    for (int i = 0; i < all.Count(); ++i) {
        // The loan is opened before the period's data is touched and ended after the last write;
        // keep added writes between the two.
        TModelDataLoan loan(*all.GetPeriod(i));
        setUngrazedDemand(*all.GetPeriod(i));
        loan.end();
    }
}

void TPastureModel::sumDays(TModelPeriodList& list) {
    TModelPeriodSet& all = list.All();
    for (int i = 0; i < all.Count(); ++i) {
        TModelPeriod& period = *all.GetPeriod(i);
        TModelDataLoan loan(period);
        writeDayMeans(FState->Days(), period);
        TModelData& data = period.Data();
        const float area = data.GetGrazeArea(TPeriodPos::ppMean);
        const std::int32_t first = period.StartDateInt();
        const std::int32_t last = period.EndDateInt();
        // Weighted by hectare-days like the GrazeArea total. A range value of 1.1 on 50 ha for 10
        // days gives 550, which over the area total of 500 is 1.1 again.
        data.Feed().GrowthMult().SetTotal(
            FState->Days().GetByRange(TFarmDayCode::fdcGrowthMult, first, last) * area *
            static_cast<float>(period.Days()));
        // Without modelled potential growth, Pot2 is Adj2 spread over the farm area.
        TGrowthData& growth = data.Pasture().Growth();
        // Has to follow writeDayMeans, which writes Pot2 itself and would overwrite this value. An
        // Adj2 total of 300 with 120 ha of farm and 100 ha grazed gives 360; the area test keeps
        // the division from a zero divisor.
        if (growth.Adj1().Total() == 0.0f && area > 0.0f)
            growth.Pot2().SetTotal(growth.Adj2().Total() * data.GetFarmArea(TPeriodPos::ppMean) /
                                   area);
        loan.end();
    }
}

// Period inputs ----------------------------------------------------------------------------------

void TPastureModel::BuildPeriods() {
    TPlan& plan = *Plan();
    TModelPeriodList& list = *FPeriods;
    const TMonthRange& run = *Cal()->Run();
    TDateCache cache(run.StartDateInt(), run.EndDateInt());
    // Land and stock period starts are added to the ten-day starts, so neither kind changes inside
    // a model period and a look-up by its middle date holds for all its days. Ten-day starts on
    // the 1st and 11th with a stock period from the 5th give periods of 4 and 6 days.
    cache.BuildTenDailyPeriods();
    TLandPeriodSet& land = plan.LandPeriods().AllUnits().All();
    for (int i = 0; i < land.Count(); ++i) cache.Add(land.GetPeriod(i)->StartDateInt());
    TStockPeriodList& stockList = plan.StockPeriods().AllUnits();
    stockList.EnsureFilled();
    for (int i = 0; i < stockList.GetItemCount(); ++i)
        cache.Add(stockList.GetItem(i)->StartDateInt());
    list.Clear();
    for (std::int32_t i = 0; i < cache.Count(); ++i)
        if (cache.GetValue(i)) list.Add().SetStartDate(cache.GetDate(i));
    // Lengths depend on the following start, so they wait until the last period is added.
    list.UpdatePeriodLengths();
    list.RefreshSets();
}

void TPastureModel::PrepareInputs() {
    TPlan& plan = *Plan();
    TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    TLandPeriodList& planLand = plan.LandPeriods().AllUnits();
    // Done before the period loop, which walks the crops by index.
    for (int b = 0; b < blocks.Count(); ++b) blocks.GetBlock(b)->Crops().DeleteInvalidCrops();
    TModelPeriodSet& all = FPeriods->All();
    for (int i = 0; i < all.Count(); ++i) {
        TModelPeriod& period = *all.GetPeriod(i);
        TModelDataLoan loan(period);
        TModelData& data = period.Data();
        const auto days = static_cast<float>(period.Days());
        const std::int32_t mid = period.MidDate();
        if (TLandPeriod* land = planLand.GetByDate(mid)) writeLandInputs(period, land->Data());

        PastureTypeMeans means(period);
        float farmArea = 0.0f;
        for (int b = 0; b < blocks.Count(); ++b) {
            TPastoralBlock& block = *blocks.GetBlock(b);
            TCropList& crops = block.Crops();
            for (int c = 0; c < crops.Count(); ++c) {
                TCrop& crop = *crops.GetCrop(c);
                TFeed* feed = crop.Feed();
                if (!feed || !feed->HasResidual()) continue;
                // A crop's residue counts in the period whose last day is the crop's end date; the
                // cast drops any part of a day from that date.
                if (static_cast<std::int32_t>(crop.Date2()) != period.EndDateInt()) continue;
                // Summed as area times residual, so that mixCropResidue can divide by the area for
                // a weighted mean: 2 ha at 1500 and 1 ha at 900 give 3900 over 3 ha, or 1300.
                period.SetCropResidualTot(period.CropResidualTot() +
                                          crop.Area() * feed->Residual());
                period.SetCropResidualArea(period.CropResidualArea() + crop.Area());
            }
            TLandPeriod* blockLand = block.LandPeriods().AllUnits().GetByDate(mid);
            // A block without a land period on that date adds no pasture, but its area still
            // counts in the farm area.
            const float pa = blockLand ? blockLand->Data().Area().Pasture() : 0.0f;
            farmArea += block.Area();
            // No type: the values of pasture with no area, weighted by its area.
            means.add(dynamic_cast<TPastureType*>(block.PastureType()), pa);
        }
        // Totals are hectare-days: 50 ha over 10 days is stored as 500.
        data.Feed().GrazeArea().SetAllTotals(means.area() * days);
        data.Feed().FarmArea().SetAllTotals(farmArea * days);
        means.write(period);
        loan.end();
    }

    if (all.Any()) {
        // Needs the first period's targets, which means.write has just set in the loop above.
        all.GetPeriod(0)->withData([&blocks](TModelData& data) {
            for (int b = 0; b < blocks.Count(); ++b)
                writeInitialComposition(*blocks.GetBlock(b), data.Input());
        });
    }
    TModelState& state = *FState;
    state.FInitCover = blocks.InitialCover();
    state.FInitControl = blocks.InitialControl();
    // Read after writeInitialComposition, which sets the blocks' green and dead percentages.
    state.FInitPctGreen = blocks.InitialPctGreen();
    state.FInitPctDead = blocks.InitialPctDead();
}

void TPastureModel::PrepareDemand() {
    TPlan& plan = *Plan();
    if (!plan.GetAnyStock(-1)) return;
    TStockPeriodList& stock = plan.StockPeriods().AllUnits();
    const bool wedge = WedgeModel();
    TModelPeriodSet& all = FPeriods->All();
    for (int i = 0; i < all.Count(); ++i) {
        TModelPeriod& period = *all.GetPeriod(i);
        TStockPeriod* stockPeriod = stock.GetByDate(period.MidDate());
        // A period that no stock period covers keeps the demand inputs it was created with.
        if (!stockPeriod) continue;
        TModelDataLoan loan(period);
        stockPeriod->withData(
            [&](TStockData& data) { writeDemandInputs(period, data.OnFarm(), wedge); });
        loan.end();
    }
}

// Day loop -------------------------------------------------------------------------------------

void TPastureModel::RunDays(bool firstPass) {
    TModelState& state = *FState;
    const TFarmDayList::RunPin pin(state.Days());
    state.FDeficit = 0.0f;
    // Cleared for each pass, so that the restore decision rests on this pass alone.
    state.FAnyActuals = false;
    TDecayList& decay = Decay();
    TMonthList& months = Cal()->Run()->Months();
    for (int m = 0; m < months.Count(); ++m) {
        const std::int32_t code = months.GetMonth(m)->Code();
        // A deficit is not carried from one month into the next.
        state.FDeficit = 0.0f;
        if (TDecayRecord* record = decay.GetByCode(code, 0)) record->FCover = state.Mass().Total();
        for (int third = 1; third <= 3; ++third) {
            // Taken before the third's days run, so FCover is the cover at its start; a third
            // without model periods gets it too.
            if (TDecayRecord* record = decay.GetByCode(code, third))
                record->FCover = state.Mass().Total();
            TModelPeriodSet* set = FPeriods->GetMonthByCode(code, third);
            if (!set) continue;
            for (int i = 0; i < set->Count(); ++i) runPeriod(*set->GetPeriod(i), firstPass);
        }
    }
}

void TPastureModel::runPeriod(TModelPeriod& period, bool firstPass) {
    TModelDataLoan loan(period);
    TModelState& state = *FState;
    const float area = period.Data().GetGrazeArea(TPeriodPos::ppMean);
    startModelPeriod(state, period, area);
    // Without area the days are skipped, but residue is still mixed in below, so returning crop
    // land can refill a pool that startModelPeriod emptied.
    if (area != 0.0f) {
        const int days = period.Days();
        for (int d = 0; d < days; ++d) {
            GrazeDay(period, d, d == 0, d == days - 1);
            UpdateControl(period);
            GrowDay(period, d, firstPass);
            // Last in the day, after growDay has written the day's record: the measurement
            // corrects that record and becomes the mass the next day starts from.
            applyMeasuredCover(period.StartDateInt() + d);
        }
        closeModelPeriod(state, period, area);
    }
    mixCropResidue(period, area);
    // Set after the residue is mixed in, so the final cover is the one the next period starts
    // with.
    period.Data().Pasture().SetFinalCover(state.Mass().Total());
    loan.end();
}

void TPastureModel::mixCropResidue(TModelPeriod& period, float area) {
    const float residueArea = period.CropResidualArea();
    // Written as negated comparisons so that a NaN area returns as well; past this point both
    // divisors are above zero.
    if (!(residueArea > 0.0f) || !(area + residueArea > 0.0f)) return;
    TPools& mass = FState->Mass();
    // An empty pool takes the residue in the target shares.
    if (mass.Total() == 0.0f) {
        const TInputData& input = period.Data().Input();
        const float green = input.TargetGreen(0, FState->FControlled);
        const float stem = input.TargetStem(0, FState->FControlled);
        // Dead takes the remainder, so the pool totals 1 instead of 0: green 0.6 and stem 0.3
        // leave dead 0.1.
        mass.SetPools(green, stem, 1.0f - green - stem);
    }
    mixResidue(*FState, period, area, residueArea, period.CropResidualTot() / residueArea);
}

void TPastureModel::gatherMeasuredCovers() {
    const TMonthRange& run = *Cal()->Run();
    m_runStart = run.StartDateInt();
    // One slot a day with both ends included, so 1 to 10 June needs 10; 0 stands for no
    // measurement, and an end before the start gives no slots.
    m_measured.assign(static_cast<std::size_t>(std::max(0, run.EndDateInt() - m_runStart + 1)),
                      0.0f);
    // Kept apart from the masses because a first point of mass 0 must still shut out later points
    // of that day.
    std::vector<bool> seen(m_measured.size(), false);
    TCoverLog& covers = Plan()->Covers();
    for (int i = 0; i < covers.Count(); ++i) {
        TCoverPoint& point = *covers.GetPoint(i);
        // Subtracted in 64 bits, so a date far outside the run cannot overflow before the range
        // test.
        const std::int64_t index = std::int64_t{point.Date()} - m_runStart;
        if (index < 0 || index >= static_cast<std::int64_t>(m_measured.size())) continue;
        const auto at = static_cast<std::size_t>(index);
        // The first point of a day, as the log's own look-up answers.
        if (seen[at]) continue;
        seen[at] = true;
        m_measured[at] = point.Mass();
    }
}

void TPastureModel::applyMeasuredCover(std::int32_t date) {
    TPlan& plan = *Plan();
    const std::int64_t index = std::int64_t{date} - m_runStart;
    if (index < 0 || index >= static_cast<std::int64_t>(m_measured.size())) return;
    const float mass = m_measured[static_cast<std::size_t>(index)];
    // Skips days without a point as well as points of zero mass.
    if (!(mass > 0.0f)) return;
    // A measured day without a cover event takes part: the cover log's search for the previous
    // active day counts it (and makes its event), so a later fit starts after this day.
    if (const TCoverEvent* event = plan.CoverEvents().GetByDate(date); event && !event->Active())
        return;
    FState->Days().ApplyCoverEvent(date, mass, 0);
    FState->Mass().SetTotal(mass);
    // Tells runPasses to restore the pool's pass start.
    FState->FAnyActuals = true;
}

void TPastureModel::GrazeDay(TModelPeriod& period, int day, bool isFirst, bool isLast) {
    grazeDay(*FState, period, day, isFirst, isLast, 1.0f);
}

void TPastureModel::UpdateControl(TModelPeriod& period) {
    TPastoralBlockList& blocks = Plan()->Blocks().PastoralList();
    // The period's start rather than the current day: within a period the cap changes only with
    // cover and share.
    const std::int32_t date = period.StartDateInt();
    updateControl(*FState, period, UK(), [&blocks, date](float cover, float share) {
        return blocks.GetControlPct(date, cover, share);
    });
}

TFarmDay& TPastureModel::GrowDay(TModelPeriod& period, int day, bool firstPass) {
    // The no-loss setting and the decay list are those Run prepared, so this relies on Run having
    // come first.
    return growDay(*FState, period, day, firstPass, {FAllowNegativePGRs, UK(), &Decay()});
}

void TPastureModel::Senesce() {
    senesce(*FState);
}

}  // namespace verdane
