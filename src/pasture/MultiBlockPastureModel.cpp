#include "pasture/MultiBlockPastureModel.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/TimeKeeper.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePersist.h"
#include "dairy/Feed.h"
#include "farm/Allocation.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/FarmletData.h"
#include "farm/OpenFarms.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "farm/Warnings.h"
#include "herd/StockData.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "land/CoverLog.h"
#include "land/CropList.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "land/PastureTypeList.h"
#include "model/SimpleField1.h"
#include "pasture/DecayList.h"
#include "pasture/FarmDayList.h"
#include "pasture/InputData.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/ModelState.h"
#include "pasture/PastureDayStep.h"
#include "platform/notify/WaitCursor.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace verdane {
namespace {

// Marks the lists a run fills as running for its scope, so that reading one of them inside the
// run answers it as it stands instead of starting its own fill. Lists already running (the one
// whose fill started the run) are left to their own fill.
class RunningLists {
public:
    RunningLists() = default;
    ~RunningLists() {
        for (TPeriodList* list : m_lists) list->SetRunning(false);
    }
    RunningLists(const RunningLists&) = delete;
    RunningLists& operator=(const RunningLists&) = delete;

    void add(TPeriodList& list) {
        if (list.Running()) return;
        list.SetRunning(true);
        m_lists.push_back(&list);
    }

private:
    std::vector<TPeriodList*> m_lists;
};

// Empties what it is given (a pointer or a container) when the scope ends, however it ends.
template <class T>
class DroppedOnExit {
public:
    explicit DroppedOnExit(T& held) : m_held(held) {}
    ~DroppedOnExit() { m_held = T{}; }
    DroppedOnExit(const DroppedOnExit&) = delete;
    DroppedOnExit& operator=(const DroppedOnExit&) = delete;

private:
    T& m_held;
};

// The block's pasture area on the day: that of its all-units land period holding the day.
float pastureAreaOn(TPastoralBlock& block, std::int32_t day) {
    TLandPeriod* period = block.LandPeriods().AllUnits().GetByDate(day);
    return period ? period->Data().Area().Pasture() : 0.0f;
}

// The list is one period a day from first to last.
bool holdsDays(TModelPeriodList& periods, std::int32_t first, std::int32_t last) {
    if (periods.GetItemCount() != last - first + 1) return false;
    for (int i = 0; i < periods.GetItemCount(); ++i) {
        const TPeriod& period = *periods.GetItem(i);
        if (period.StartDateInt() != first + i || period.EndDateInt() != first + i) return false;
    }
    return true;
}

}  // namespace

const ClassInfo& TMultiBlockPastureModel::Info =
    RegisterClass<TMultiBlockPastureModel>("TMultiBlockPastureModel");

// A block's day periods' land data and stock period rates, by the period's place in its list,
// which periods took them and whose day means the pass wrote (empty when it wrote none).
struct TMultiBlockPastureModel::PeriodInputs {
    // The block's, none for a block without one.
    TPastureType* type = nullptr;
    std::vector<TLandData*> land;
    std::vector<std::optional<StockDemandRates>> demand;
    std::vector<bool> written;
    std::vector<bool> meansWritten;

    // The list holds one period a day.
    static std::size_t indexOf(TModelPeriodList& periods, const TModelPeriod& period) {
        return static_cast<std::size_t>(period.StartDateInt() - periods.GetItem(0)->StartDateInt());
    }
};

// One block in the third being run: its periods of the third and the current one.
struct TMultiBlockPastureModel::BlockThird {
    TPastoralBlock* block = nullptr;
    TModelState* state = nullptr;
    TModelPeriodSet* set = nullptr;
    // The mean daily grazing area of the set: the block's mass over it weighs its share.
    float setArea = 0.0f;
    TFarmlet* unit = nullptr;
    // The place in the block's list of the set's first period (the periods are days in order)
    // and the mean grazing area of each of the set's periods, read once for the third.
    std::size_t firstIndex = 0;
    std::vector<float> areas;
    TModelPeriod* period = nullptr;
    // The current period's place in the block's list.
    std::size_t index = 0;
    // The current period's mean grazing area.
    float area = 0.0f;
    // The current period's tree, for the period's steps.
    std::optional<TModelDataLoan> loan;
    // On the run's first pass, the block's inputs: each period takes its own in the tree lent
    // for its steps. One tree a block at a time, so that the trees in use do not grow with the
    // periods of a third.
    PeriodInputs* inputs = nullptr;
};

// The pasture types' values of the periods of a run. A period's values follow from its type
// and dates alone, and the types do not change during the run.
struct TMultiBlockPastureModel::TypeValuesCache {
    struct Key {
        const TPastureType* type;
        std::int32_t start;
        std::int32_t end;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            const auto dates =
                (static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.start)) << 32) |
                static_cast<std::uint32_t>(key.end);
            return std::hash<const void*>()(key.type) ^ std::hash<std::uint64_t>()(dates);
        }
    };

    const PastureTypeValues& of(TPastureType& type, const TModelPeriod& period) {
        const Key key{&type, period.StartDateInt(), period.EndDateInt()};
        auto found = values.find(key);
        if (found == values.end()) {
            auto typeMonths = months.find(&type);
            if (typeMonths == months.end())
                typeMonths = months
                                 .emplace(&type, std::pair{type.Controlled().Months(),
                                                           type.UnControlled().Months()})
                                 .first;
            const auto& [ctrl, unCtrl] = typeMonths->second;
            found = values.emplace(key, PastureTypeValues::of(type, period, ctrl, unCtrl)).first;
        }
        return found->second;
    }

    std::unordered_map<Key, PastureTypeValues, KeyHash> values;
    // The months the types' targets by day are read off.
    std::unordered_map<const TPastureType*, std::pair<TTargetMonths, TTargetMonths>> months;
};

TMultiBlockPastureModel::TMultiBlockPastureModel(TUndoObject* parent) : TFarmObject(parent) {}

TMultiBlockPastureModel::~TMultiBlockPastureModel() = default;

TPlan* TMultiBlockPastureModel::Plan() const {
    return dynamic_cast<TPlan*>(Parent());
}

// Run ------------------------------------------------------------------------------------------

void TMultiBlockPastureModel::Run(TPeriodList* sender) {
    TPlan& plan = *Plan();
    TFarm& farm = *plan.owningFarm();
    TFarmData* root = GetAncestor<TFarmData>();
    if (!root) root = FarmData();
    std::optional<TimedTask> task;
    if (root) task.emplace(root->TimeKeeper(), "Run (MultiBlockModel)");
    FAllowNegativePGRs = farm.PastureTypes().NoLoss();
    if (farm.Suppressed()) {
        // Computed nothing: the list must not end intact with the periods it had.
        if (sender) sender->SetIntact(false);
        return;
    }
    // Released in reverse order: cursor, suppression, NoRatify, then the task.
    NoRatifyGuard noRatify(UndoLog());
    SuppressGuard suppress(farm);
    WaitCursor cursor;

    plan.Decay().Build();
    TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    m_blocks.clear();
    m_blocks.reserve(static_cast<std::size_t>(blocks.Count()));
    RunningLists running;
    for (int i = 0; i < blocks.Count(); ++i) {
        m_blocks.push_back(blocks.GetBlock(i));
        running.add(m_blocks.back()->ModelPeriods());
    }
    m_UK = farm.Context().UK();
    m_farmResidual = VerdanePersist().GetAsBool("FarmResidual");

    BuildPeriods();
    m_typeValues = std::make_unique<TypeValuesCache>();
    // Dropped in every outcome: a later call must not see this run's values.
    const DroppedOnExit dropValues(m_typeValues);
    m_inputs.assign(m_blocks.size(), PeriodInputs{});
    const DroppedOnExit dropInputs(m_inputs);
    for (std::size_t i = 0; i < m_blocks.size(); ++i) {
        TPastoralBlock& block = *m_blocks[i];
        TModelPeriodList& periods = block.ModelPeriods();
        PrepareInputs(periods, block.LandPeriods().AllUnits(), block, m_inputs[i]);
        PrepareDemand(periods, &plan.StockPeriods().GetByUnit(block.InitialUnit()), m_inputs[i]);
        writeFirstInputs(periods, block, m_inputs[i]);
        block.ModelState().StartRun(LongTerm());
    }

    runPasses(LongTerm(), {[this] {
                               for (TPastoralBlock* block : m_blocks)
                                   block->ModelState().SavePassStart();
                           },
                           [this](bool firstPass) { RunDays(firstPass); },
                           [this] {
                               bool any = false;
                               for (TPastoralBlock* block : m_blocks) {
                                   TModelState& state = block->ModelState();
                                   if (!state.FAnyActuals) continue;
                                   state.RestorePassStart();
                                   any = true;
                               }
                               return any;
                           },
                           [&plan] { return plan.Sustainable1(); }});
    // The periods of no third the first pass ran.
    for (std::size_t i = 0; i < m_blocks.size(); ++i) {
        TModelPeriodList& periods = m_blocks[i]->ModelPeriods();
        for (int p = 0; p < periods.GetItemCount(); ++p) {
            auto& period = *static_cast<TModelPeriod*>(periods.GetItem(p));
            if (m_inputs[i].written[static_cast<std::size_t>(p)]) continue;
            TModelDataLoan loan(period);
            writeInputs(period, *m_blocks[i], m_inputs[i], static_cast<std::size_t>(p));
            loan.end();
        }
    }

    for (std::size_t i = 0; i < m_blocks.size(); ++i) writeResults(*m_blocks[i], m_inputs[i]);
    for (TPastoralBlock* block : m_blocks) {
        block->ModelPeriods().SetIntact(true);
        block->ModelPeriods().RefreshSets();
    }
}

void TMultiBlockPastureModel::writeResults(TPastoralBlock& block, const PeriodInputs& inputs) {
    TFarmDayList& days = block.ModelState().Days();
    TModelPeriodList& periods = block.ModelPeriods();
    TModelPeriodSet& all = periods.All();
    for (int i = 0; i < all.Count(); ++i) {
        TModelPeriod& period = *all.GetPeriod(i);
        if (!inputs.meansWritten.empty() &&
            inputs.meansWritten.at(PeriodInputs::indexOf(periods, period)))
            continue;
        TModelDataLoan loan(period);
        writeDayMeans(days, period);
        loan.end();
    }
}

// Period inputs --------------------------------------------------------------------------------

void TMultiBlockPastureModel::BuildPeriods() {
    TPlan& plan = *Plan();
    plan.StockPeriods().AllUnits().EnsureFilled();
    plan.LandPeriods().AllUnits().EnsureFilled();
    const TMonthRange& run = *Cal()->Run();
    const std::int32_t first = run.StartDateInt();
    const std::int32_t last = run.EndDateInt();
    std::vector<TModelPeriodList*> made;
    for (TPastoralBlock* block : m_blocks) {
        block->ModelState().Days().Clear();
        TModelPeriodList& periods = block->ModelPeriods();
        // The day periods of the run before, when it had the same days, are made new in place:
        // a period's data tree costs far more to make than to clear.
        // Their sets, filed by the run before over the same months, stay as they are: the run
        // reads its periods through them but not their joined data, which the refresh at the
        // run's end clears.
        if (holdsDays(periods, first, last)) {
            for (int i = 0; i < periods.GetItemCount(); ++i)
                static_cast<TModelPeriod*>(periods.GetItem(i))->Reset();
            if (periods.All().Count() != periods.GetItemCount()) periods.RefreshSets();
        } else {
            periods.Clear();
            made.push_back(&periods);
        }
    }
    // Day by day across the blocks, in the order the day loop reads them: the blocks' periods
    // of one day lie together in memory, which every run walks as one stream whatever the
    // number of blocks.
    for (std::int32_t day = first; day <= last; ++day)
        for (TModelPeriodList* periods : made) periods->Add().SetStartDate(day);
    for (TModelPeriodList* periods : made) {
        periods->UpdatePeriodLengths();
        periods->RefreshSets();
    }
}

// The periods are the run's days (BuildPeriods), so matching them to the land and the stock
// periods splits none: each day takes its land and its stock period's rates, written together
// into the tree the first pass lends it (the first day's before the run, for the block's starting
// composition). Nothing reads a period's data before its third of the first pass.
void TMultiBlockPastureModel::PrepareInputs(TModelPeriodList& periods, TLandPeriodList& land,
                                            TPastoralBlock& block, PeriodInputs& inputs) {
    block.Crops().DeleteInvalidCrops();
    // The run goes on for such a block, with the values of land without pasture.
    inputs.type = dynamic_cast<TPastureType*>(block.PastureType());
    if (!inputs.type) WarningHandler::Warn("No Pasture Type defined for block " + block.Name());
    inputs.land.assign(static_cast<std::size_t>(periods.GetItemCount()), nullptr);
    TLandPeriodSet& landAll = land.All();
    for (int l = 0; l < landAll.Count(); ++l) {
        TLandPeriod& landPeriod = *landAll.GetPeriod(l);
        TLandData& landData = landPeriod.Data();
        TModelPeriodSet& matched =
            periods.FindOrCreateToMatch(landPeriod.StartDateInt(), landPeriod.EndDateInt(), l == 0);
        for (int i = 0; i < matched.Count(); ++i)
            inputs.land.at(PeriodInputs::indexOf(periods, *matched.GetPeriod(i))) = &landData;
    }
}

void TMultiBlockPastureModel::PrepareDemand(TModelPeriodList& periods, TStockPeriodList* stock,
                                            PeriodInputs& inputs) {
    inputs.demand.assign(static_cast<std::size_t>(periods.GetItemCount()), std::nullopt);
    if (!stock) return;
    TStockPeriodSet& all = stock->All();
    for (int s = 0; s < all.Count(); ++s) {
        TStockPeriod& stockPeriod = *all.GetPeriod(s);
        TModelPeriodSet& matched = periods.FindOrCreateToMatch(stockPeriod.StartDateInt(),
                                                               stockPeriod.EndDateInt(), s == 0);
        const StockDemandRates rates = stockPeriod.withData(
            [](TStockData& data) { return StockDemandRates::of(data.OnFarm(), false); });
        for (int i = 0; i < matched.Count(); ++i)
            inputs.demand.at(PeriodInputs::indexOf(periods, *matched.GetPeriod(i))) = rates;
    }
}

void TMultiBlockPastureModel::writeInputs(TModelPeriod& period, TPastoralBlock& block,
                                          PeriodInputs& inputs, std::size_t index) {
    inputs.written[index] = true;
    TLandData* landData = inputs.land[index];
    const std::optional<StockDemandRates>& rates = inputs.demand[index];
    if (landData) {
        // Model periods lie within the land period, so it is the one holding their mid dates.
        const float pasture = landData->Area().Pasture();
        const auto days = static_cast<float>(period.Days());
        writeLandInputs(period, *landData);
        TCropList& crops = block.Crops();
        for (int c = 0; c < crops.Count(); ++c) {
            TCrop& crop = *crops.GetCrop(c);
            if (static_cast<std::int32_t>(crop.Date2()) != period.EndDateInt()) continue;
            const TFeed* feed = crop.Feed();
            if (feed && feed->HasResidual()) {
                period.SetCropResidualTot(period.CropResidualTot() +
                                          crop.Area() * feed->Residual());
                period.SetCropResidualArea(period.CropResidualArea() + crop.Area());
            } else {
                period.SetCropResidualDefaultArea(period.CropResidualDefaultArea() + crop.Area());
            }
        }
        TModelData& data = period.Data();
        data.Feed().GrazeArea().SetAllTotals(pasture * days);
        data.Feed().FarmArea().SetAllTotals(block.Area() * days);
        PastureTypeMeans means(period);
        if (inputs.type && m_typeValues)
            means.add(&m_typeValues->of(*inputs.type, period), pasture);
        else
            means.add(inputs.type, pasture);
        means.write(period);
    }
    // After the land's inputs: the animals per hectare are of the grazing area they set.
    if (rates) writeDemandInputs(period, *rates);
}

void TMultiBlockPastureModel::writeFirstInputs(TModelPeriodList& periods, TPastoralBlock& block,
                                               PeriodInputs& inputs) {
    inputs.written.assign(static_cast<std::size_t>(periods.GetItemCount()), false);
    TModelPeriodSet& all = periods.All();
    if (all.Any()) {
        TModelPeriod& first = *all.GetPeriod(0);
        TModelDataLoan loan(first);
        writeInputs(first, block, inputs, PeriodInputs::indexOf(periods, first));
        loan.end();
        // The first day's composition targets are the land's; the demand does not touch them.
        first.withData(
            [&block](TModelData& data) { writeInitialComposition(block, data.Input()); });
    }
    TModelState& state = block.ModelState();
    state.FInitCover = block.InitialCover();
    state.FInitControl = block.InitialControl();
    state.FInitPctGreen = block.InitialPctGreen();
    state.FInitPctDead = block.InitialPctDead();
}

float TMultiBlockPastureModel::periodGrazeArea(const TModelPeriod& period,
                                               const PeriodInputs* inputs, std::size_t index) {
    if (!inputs || inputs->written.at(index)) return period.meanGrazeArea();
    const auto count = static_cast<float>(period.Days());
    const TLandData* land = inputs->land.at(index);
    // As writeInputs stores it and the grazing area's daily mean reads it.
    return land && count > 0.0f ? land->Area().Pasture() * count / count : 0.0f;
}

void TMultiBlockPastureModel::readSetAreas(BlockThird& at) {
    at.areas.clear();
    at.setArea = 0.0f;
    if (!at.set) return;
    TModelPeriodList& periods = at.block->ModelPeriods();
    if (at.set->Count() > 0) at.firstIndex = PeriodInputs::indexOf(periods, *at.set->GetPeriod(0));
    double weighted = 0.0;
    double days = 0.0;
    for (int q = 0; q < at.set->Count(); ++q) {
        const TModelPeriod& period = *at.set->GetPeriod(q);
        const float mean =
            periodGrazeArea(period, at.inputs, PeriodInputs::indexOf(periods, period));
        at.areas.push_back(mean);
        weighted += static_cast<double>(mean) * period.Days();
        days += period.Days();
    }
    // As the set's own mean (AvgGrazeAreaX) reads it once every period has its inputs.
    at.setArea = days > 0.0 ? static_cast<float>(weighted / days) : 0.0f;
}

// Day loop -------------------------------------------------------------------------------------

void TMultiBlockPastureModel::RunDays(bool firstPass) {
    for (TPastoralBlock* block : m_blocks) {
        block->ModelState().FDeficit = 0.0f;
        block->ModelState().FAnyActuals = false;
    }
    if (m_blocks.empty()) return;
    std::vector<TFarmDayList::RunPin> pins;
    pins.reserve(m_blocks.size());
    for (TPastoralBlock* block : m_blocks) pins.emplace_back(block->ModelState().Days());
    markCoverDays();
    // Without measured covers, a run that is not long-term makes this one pass (no block has
    // actuals to restore), and a day's record is final once the day is grown: each period's day
    // means are then written within the pass's own loan instead of a loan of their own after it.
    // Any other pass leaves them all to the end of the run.
    const bool meansInPass =
        firstPass && !LongTerm() &&
        std::none_of(m_coverDays.begin(), m_coverDays.end(), [](bool on) { return on; });
    for (PeriodInputs& inputs : m_inputs) {
        inputs.meansWritten.clear();
        if (meansInPass) inputs.meansWritten.assign(inputs.written.size(), false);
    }
    TFarmletData& farmlets = Plan()->Farmlets();
    TMonthList& months = Cal()->Run()->Months();
    std::vector<BlockThird> thirds(m_blocks.size());
    for (int m = 0; m < months.Count(); ++m) {
        const std::int32_t code = months.GetMonth(m)->Code();
        for (TPastoralBlock* block : m_blocks) {
            TModelState& state = block->ModelState();
            state.FDeficit = 0.0f;
            if (TDecayRecord* record = block->Decay().GetByCode(code, 0))
                record->FCover = state.Mass().Total();
        }
        for (int third = 1; third <= 3; ++third) {
            for (std::size_t i = 0; i < m_blocks.size(); ++i) {
                TPastoralBlock& block = *m_blocks[i];
                BlockThird& at = thirds[i];
                at.block = &block;
                at.state = &block.ModelState();
                if (TDecayRecord* record = block.Decay().GetByCode(code, third))
                    record->FCover = at.state->Mass().Total();
                at.set = block.ModelPeriods().GetMonthByCode(code, third);
                // The first pass writes each period's inputs as its day comes, in the tree the
                // pass then uses.
                at.inputs = firstPass && i < m_inputs.size() ? &m_inputs[i] : nullptr;
                readSetAreas(at);
                at.unit = farmlets.GetUnit(block.Allocation().GetByMonth1(code, third));
            }
            if (thirds.front().set) runThird(thirds, firstPass);
        }
    }
}

void TMultiBlockPastureModel::lendPeriod(BlockThird& at) {
    at.loan.emplace(*at.period);
    if (at.inputs && !at.inputs->written.at(at.index))
        writeInputs(*at.period, *at.block, *at.inputs, at.index);
    at.area = at.period->Data().GetGrazeArea(TPeriodPos::ppMean);
}

void TMultiBlockPastureModel::endPeriod(BlockThird& at, std::size_t block) {
    if (block < m_inputs.size()) {
        std::vector<bool>& written = m_inputs[block].meansWritten;
        if (!written.empty()) {
            writeDayMeans(at.state->Days(), *at.period);
            written.at(at.index) = true;
        }
    }
    at.loan->end();
    at.loan.reset();
}

void TMultiBlockPastureModel::sumUnits(const std::vector<BlockThird>& blocks) {
    m_unitDays.clear();
    for (const BlockThird& at : blocks) {
        if (!at.period) continue;
        auto found = std::find_if(m_unitDays.begin(), m_unitDays.end(),
                                  [&at](const UnitDay& unit) { return unit.unit == at.unit; });
        if (found == m_unitDays.end()) found = m_unitDays.insert(m_unitDays.end(), {at.unit});
        found->area += at.areas.at(at.index - at.firstIndex);
        ++found->blocks;
    }
}

// The block's part of its unit's animals that its books carry for the period: its share of the
// unit's pasture mass; while the unit has none (when every block grazes with share 1 and eats
// nothing), its share of the unit's grazing area, else an equal part. The unit's removed dry
// matter and head count are so booked once over its blocks.
void TMultiBlockPastureModel::bookUnitShare(BlockThird& at, std::size_t block) {
    if (block >= m_inputs.size()) return;
    const std::optional<StockDemandRates>& rates = m_inputs[block].demand.at(at.index);
    if (!rates) return;
    const auto unit = std::find_if(m_unitDays.begin(), m_unitDays.end(),
                                   [&at](const UnitDay& day) { return day.unit == at.unit; });
    float part = 1.0f;
    const float unitMass = at.unit->TempMass();
    if (unitMass > 0.0f)
        part = at.block->TempMass() / unitMass;
    else if (unit != m_unitDays.end() && unit->area > 0.0f)
        part = at.areas.at(at.index - at.firstIndex) / unit->area;
    else if (unit != m_unitDays.end() && unit->blocks > 0)
        part = 1.0f / static_cast<float>(unit->blocks);
    const auto days = static_cast<float>(at.period->Days());
    TFeedData& feed = at.period->Data().Feed();
    feed.DMNet().SetTotal(days * rates->removedDM * part);
    feed.HeadCount().SetTotal(days * rates->number * part);
}

bool TMultiBlockPastureModel::isCoverDay(std::int32_t date) const {
    const std::int64_t at = std::int64_t{date} - m_firstDay;
    return at >= 0 && at < static_cast<std::int64_t>(m_coverDays.size()) &&
           m_coverDays[static_cast<std::size_t>(at)];
}

// A day-long period without a cover event, with the farm's residual setting off, touches no
// block's results from another block's: each block takes its whole day in turn, in one tree,
// once the farm units' masses are known. The blocks' trees are so used one at a time, not all
// of them together, and the day's cost per block does not grow with the blocks.
bool TMultiBlockPastureModel::runDayBlockByBlock(std::vector<BlockThird>& blocks, bool firstPass) {
    TModelPeriod& first = *blocks.front().period;
    if (first.Days() != 1 || m_farmResidual || isCoverDay(first.StartDateInt())) return false;
    TFarmletData& farmlets = Plan()->Farmlets();
    farmlets.ResetTempMass();
    farmlets.WholeFarm().SetTempMass(0.0f);
    for (BlockThird& at : blocks) {
        if (!at.period) continue;
        // A period without grazing area starts with its pasture emptied.
        const bool grazed = at.areas.at(at.index - at.firstIndex) != 0.0f;
        at.block->SetTempMass(grazed ? at.state->Mass().Total() * at.setArea : 0.0f);
        at.unit->SetTempMass(at.unit->TempMass() + at.block->TempMass());
    }
    sumUnits(blocks);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        BlockThird& at = blocks[i];
        if (!at.period) continue;
        lendPeriod(at);
        startModelPeriod(*at.state, *at.period, at.area);
        const float unitMass = at.unit->TempMass();
        const float share = unitMass > 0.0f ? at.block->TempMass() / unitMass : 1.0f;
        bookUnitShare(at, i);
        GrazeDay(*at.block, *at.period, 0, true, true, share);
        UpdateControl(*at.block, *at.period);
        GrowDay(*at.block, *at.period, 0, firstPass);
        if (at.state->Mass().Total() < 0.0f) at.state->Mass().Clear();
        closePeriod(blocks, i);
        endPeriod(at, i);
    }
    applyCoverEvents(first.StartDateInt());
    return true;
}

void TMultiBlockPastureModel::runThird(std::vector<BlockThird>& blocks, bool firstPass) {
    TFarmletData& farmlets = Plan()->Farmlets();
    const int count = blocks.front().set->Count();
    for (int q = 0; q < count; ++q) {
        for (BlockThird& at : blocks) {
            at.period = at.set && q < at.set->Count() ? at.set->GetPeriod(q) : nullptr;
            at.index = at.firstIndex + static_cast<std::size_t>(q);
        }
        if (runDayBlockByBlock(blocks, firstPass)) continue;
        for (BlockThird& at : blocks) {
            if (!at.period) continue;
            lendPeriod(at);
            startModelPeriod(*at.state, *at.period, at.area);
        }
        TModelPeriod& first = *blocks.front().period;
        const int days = first.Days();
        for (int day = 0; day < days; ++day) {
            farmlets.ResetTempMass();
            // Blocks allocated outside the unit list share the whole-farm unit.
            farmlets.WholeFarm().SetTempMass(0.0f);
            for (BlockThird& at : blocks) {
                if (!at.period) continue;
                at.block->SetTempMass(at.state->Mass().Total() * at.setArea);
                at.unit->SetTempMass(at.unit->TempMass() + at.block->TempMass());
            }
            sumUnits(blocks);
            for (std::size_t i = 0; i < blocks.size(); ++i) {
                BlockThird& at = blocks[i];
                if (!at.period) continue;
                const float unitMass = at.unit->TempMass();
                const float share = unitMass > 0.0f ? at.block->TempMass() / unitMass : 1.0f;
                if (day == 0) bookUnitShare(at, i);
                GrazeDay(*at.block, *at.period, day, day == 0, day == days - 1, share);
            }
            for (BlockThird& at : blocks) {
                if (!at.period) continue;
                UpdateControl(*at.block, *at.period);
                GrowDay(*at.block, *at.period, day, firstPass);
            }
            for (BlockThird& at : blocks)
                if (at.period && at.state->Mass().Total() < 0.0f) at.state->Mass().Clear();
            applyCoverEvents(first.StartDateInt() + day);
        }
        for (std::size_t i = 0; i < blocks.size(); ++i)
            if (blocks[i].period) closePeriod(blocks, i);
        for (std::size_t i = 0; i < blocks.size(); ++i)
            if (blocks[i].period) endPeriod(blocks[i], i);
    }
}

void TMultiBlockPastureModel::closePeriod(std::vector<BlockThird>& blocks, std::size_t index) {
    BlockThird& at = blocks[index];
    TModelPeriod& period = *at.period;
    TModelState& state = *at.state;
    if (at.area != 0.0f) {
        closeModelPeriod(state, period, at.area);
        // What the block's part of its unit's animals removes and did not eat, in dry matter:
        // so a unit's animals remove what its blocks give and what they book short.
        // Rounding of a demand met in full books nothing.
        TFeedData& feed = period.Data().Feed();
        const float removed = feed.DMNet().Total();
        const float shortfall = removed - state.FEaten * at.area;
        feed.Deficit().SetTotal(std::fabs(shortfall) > removed * 1e-5f ? shortfall : 0.0f);
    } else {
        setUngrazedDemand(period);
    }
    const float residueArea = period.CropResidualArea();
    if (residueArea > 0.0f)
        mixResidue(state, period, at.area, residueArea, period.CropResidualTot() / residueArea);
    const float defaultArea = period.CropResidualDefaultArea();
    if (defaultArea > 0.0f && m_farmResidual) {
        // The farm's mean cover as it stands: blocks earlier in the order have mixed already.
        float area = 0.0f;
        float mass = 0.0f;
        for (const BlockThird& other : blocks) {
            if (!other.period) continue;
            area += other.area;
            mass += other.area * other.state->Mass().Total();
        }
        if (area > 0.0f) mixResidue(state, period, at.area, defaultArea, mass / area);
    }
    period.Data().Pasture().SetFinalCover(state.Mass().Total());
}

void TMultiBlockPastureModel::markCoverDays() {
    const TMonthRange& run = *Cal()->Run();
    m_firstDay = run.StartDateInt();
    m_coverDays.assign(static_cast<std::size_t>(std::max(0, run.EndDateInt() - m_firstDay + 1)),
                       false);
    const auto mark = [this](const TCoverLog& log) {
        for (int i = 0; i < log.Count(); ++i) {
            const std::int64_t at = std::int64_t{log.GetPoint(i)->Date()} - m_firstDay;
            if (at >= 0 && at < static_cast<std::int64_t>(m_coverDays.size()))
                m_coverDays[static_cast<std::size_t>(at)] = true;
        }
    };
    mark(Plan()->Covers());
    for (TPastoralBlock* block : m_blocks) mark(block->Covers());
}

void TMultiBlockPastureModel::applyCoverEvents(std::int32_t date) {
    TCoverLog& planLog = Plan()->Covers();
    const std::int64_t at = std::int64_t{date} - m_firstDay;
    if (at < 0 || at >= static_cast<std::int64_t>(m_coverDays.size()) ||
        !m_coverDays[static_cast<std::size_t>(at)]) {
        // What UpdateStatus finds on a day without points.
        planLog.Status().Clear();
        return;
    }
    planLog.UpdateStatus(date);
    if (!planLog.Status().AnyEvents()) return;
    planLog.ClearComputedCovers(date);
    float displayed = 0.0f;
    float area = 0.0f;
    float measured = 0.0f;
    float measuredArea = 0.0f;
    for (TPastoralBlock* block : m_blocks) {
        TCoverPoint& point = *block->Covers().FindOrCreateComputedOn(date);
        point.SetComputed(block->ModelState().Mass().Total());
        const float w = pastureAreaOn(*block, date);
        displayed += w * point.Display();
        area += w;
        if (const float mass = point.Mass(); mass > 0.0f) {
            measured += w * mass;
            measuredArea += w;
        }
    }
    auto* farmPoint = dynamic_cast<TCoverPointP*>(planLog.FindOrCreateOn(date));
    if (farmPoint) {
        if (measuredArea > 0.0f && area > 0.0f)
            farmPoint->SetBlockAvg(displayed / area);
        else if (measuredArea <= 0.0f)
            farmPoint->SetBlockAvg(0.0f);
        // Scales the unmeasured blocks until the blocks' area-weighted mean is the farm cover.
        // When the measured blocks alone hold more than the farm cover allows, the unmeasured
        // ones go to 0, never below.
        const float farmMass = farmPoint->Mass();
        if (farmMass > 0.0f && farmPoint->From() != TCoverFrom::cfBlocks && measured < displayed) {
            const float factor =
                std::max(0.0f, (farmMass * area - measured) / (displayed - measured));
            for (TPastoralBlock* block : m_blocks) {
                TCoverPoint& point = *block->Covers().GetByDate(date);
                if (point.Mass() <= 0.0f) point.SetComputed(point.Computed() * factor);
            }
        }
    }
    for (TPastoralBlock* block : m_blocks) {
        TCoverPoint& point = *block->Covers().GetByDate(date);
        TModelState& state = block->ModelState();
        const float cover = point.Display();
        state.Days().ApplyCoverEvent(date, cover, 1);
        state.Mass().SetTotal(cover);
        state.FAnyActuals = true;
    }
}

// Day steps ------------------------------------------------------------------------------------

void TMultiBlockPastureModel::GrazeDay(TPastoralBlock& block, TModelPeriod& period, int day,
                                       bool isFirst, bool isLast, float share) {
    period.SetProp(share);
    grazeDay(block.ModelState(), period, day, isFirst, isLast, share);
}

void TMultiBlockPastureModel::UpdateControl(TPastoralBlock& block, TModelPeriod& period) {
    updateControl(block.ModelState(), period, m_UK,
                  [&block](float cover, float share) { return block.GetControlPct(cover, share); });
}

TFarmDay& TMultiBlockPastureModel::GrowDay(TPastoralBlock& block, TModelPeriod& period, int day,
                                           bool firstPass) {
    return growDay(block.ModelState(), period, day, firstPass,
                   {FAllowNegativePGRs, m_UK, &block.Decay()});
}

void TMultiBlockPastureModel::Senesce(TPastoralBlock& block) {
    senesce(block.ModelState());
}

}  // namespace verdane
