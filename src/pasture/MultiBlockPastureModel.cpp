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

// The places, [begin, end), of the periods FindOrCreateToMatch(start, end, firstTime) answers
// on a list of one period a day from first, count of them, and its scan position after (scanned):
// such a list splits nothing, so the match is found from the dates alone, without reading a
// period.
struct DaySpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};
DaySpan matchDays(std::int32_t first, std::size_t count, std::int32_t start, std::int32_t end,
                  bool firstTime, std::int64_t& scanned) {
    if (firstTime) scanned = -1;
    const auto size = static_cast<std::int64_t>(count);
    const std::int64_t startAt = std::int64_t{start} - first;
    const std::int64_t endAt = std::int64_t{end} - first;
    // A start or end that no period after the scan position has leaves its place at 0.
    const std::int64_t low = startAt > scanned && startAt < size ? startAt : 0;
    const std::int64_t high = endAt >= low && endAt < size ? endAt : 0;
    scanned = high;
    const std::int64_t from = std::max(low, startAt);
    const std::int64_t to = std::min(high, endAt);
    if (from > to) return {};
    return {static_cast<std::size_t>(from), static_cast<std::size_t>(to) + 1};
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

// What a block's day periods take from its land and stock periods, by the period's place in its
// list, which periods took it and whose day means the pass wrote (empty when it wrote none), and
// the block's farm units and decay records by the run's month parts. Read block by block every
// day, so all of it is read off the block once, before the passes, and kept small: the rates
// once for each land and stock period, and for each day the places of its periods' rates. Nothing
// a run writes changes what it holds.
struct TMultiBlockPastureModel::PeriodInputs {
    // The block's, none for a block without one.
    TPastureType* type = nullptr;
    float blockArea = 0.0f;
    struct Land {
        // As the period's mean grazing area reads it once its inputs are written.
        float pasture = 0.0f;
        LandInputRates rates;
    };
    std::vector<Land> lands;
    std::vector<StockDemandRates> rates;
    // The block's crops with the dates they return to pasture.
    struct CropReturn {
        std::int32_t date = 0;
        float area = 0.0f;
        // The crop's feed has a residual, of perHectare kg DM/ha.
        bool withResidual = false;
        float perHectare = 0.0f;
    };
    std::vector<CropReturn> crops;
    static constexpr std::int32_t None = -1;
    struct Day {
        // The places in lands and rates of the day's land and stock periods, or None.
        std::int32_t land = None;
        std::int32_t rates = None;
    };
    std::vector<Day> days;
    // By the run's month m and third t (1 to 3), at m * 3 + t - 1: the block's farm unit; at
    // m * 4 + t, t 0 to 3: its decay record for the month (t 0) or its third, or none.
    std::vector<TFarmlet*> units;
    std::vector<TDecayRecord*> decays;
    std::vector<bool> written;
    std::vector<bool> meansWritten;
    std::size_t meansWrittenCount = 0;
    // The periods are the run before's: each is made new before its inputs are written.
    bool renew = false;

    const Land* landAt(std::size_t index) const {
        const std::int32_t at = days.at(index).land;
        return at == None ? nullptr : &lands[static_cast<std::size_t>(at)];
    }
    // The day's mean grazing area: its land's pasture, 0 without land.
    float areaAt(std::size_t index) const {
        const Land* land = landAt(index);
        return land ? land->pasture : 0.0f;
    }
    const StockDemandRates* ratesAt(std::size_t index) const {
        const std::int32_t at = days.at(index).rates;
        return at == None ? nullptr : &rates[static_cast<std::size_t>(at)];
    }

    // The list holds one period a day.
    static std::size_t indexOf(TModelPeriodList& periods, const TModelPeriod& period) {
        return static_cast<std::size_t>(period.StartDateInt() - periods.GetItem(0)->StartDateInt());
    }
};

// One block in the third being run: its periods of the third and the current one.
struct TMultiBlockPastureModel::BlockThird {
    TPastoralBlock* block = nullptr;
    TModelState* state = nullptr;
    // The block's periods, one a day: those of the third are count from firstIndex on.
    TModelPeriodList* periods = nullptr;
    int count = 0;
    // The mean daily grazing area of the third: the block's mass over it weighs its share.
    float setArea = 0.0f;
    TFarmlet* unit = nullptr;
    // The place in the block's list of the third's first period and the mean grazing area of
    // each of the third's periods, read once for the third.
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

    BuildPeriods(false);
    m_typeValues = std::make_unique<TypeValuesCache>();
    // Dropped in every outcome: a later call must not see this run's values.
    const DroppedOnExit dropValues(m_typeValues);
    m_inputs.assign(m_blocks.size(), PeriodInputs{});
    const DroppedOnExit dropInputs(m_inputs);
    for (std::size_t i = 0; i < m_blocks.size(); ++i) {
        TPastoralBlock& block = *m_blocks[i];
        TModelPeriodList& periods = block.ModelPeriods();
        m_inputs[i].renew = i < m_keptPeriods.size() && m_keptPeriods[i];
        PrepareInputs(periods, block.LandPeriods().AllUnits(), block, m_inputs[i]);
        PrepareDemand(periods, &plan.StockPeriods().GetByUnit(block.InitialUnit()), m_inputs[i]);
        readUnitsAndDecays(block, m_inputs[i]);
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
            if (m_inputs[i].renew) period.Reset();
            TModelDataLoan loan(period);
            writeInputs(period, m_inputs[i], static_cast<std::size_t>(p));
            loan.end();
        }
    }

    for (std::size_t i = 0; i < m_blocks.size(); ++i) writeResults(*m_blocks[i], m_inputs[i]);
    for (TPastoralBlock* block : m_blocks) {
        block->ModelPeriods().SetIntact(true);
        block->ModelPeriods().RenewSets();
    }
}

void TMultiBlockPastureModel::writeResults(TPastoralBlock& block, const PeriodInputs& inputs) {
    // The pass wrote them all: nothing to read.
    if (!inputs.meansWritten.empty() && inputs.meansWrittenCount == inputs.meansWritten.size())
        return;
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
    BuildPeriods(true);
}

void TMultiBlockPastureModel::BuildPeriods(bool resetKept) {
    TPlan& plan = *Plan();
    plan.StockPeriods().AllUnits().EnsureFilled();
    plan.LandPeriods().AllUnits().EnsureFilled();
    const TMonthRange& run = *Cal()->Run();
    const std::int32_t first = run.StartDateInt();
    const std::int32_t last = run.EndDateInt();
    std::vector<TModelPeriodList*> made;
    std::vector<TModelPeriodList*> kept;
    std::unordered_map<const TPeriodList*, BuiltDays> built;
    m_keptPeriods.assign(m_blocks.size(), false);
    for (std::size_t b = 0; b < m_blocks.size(); ++b) {
        TPastoralBlock& block = *m_blocks[b];
        block.ModelState().Days().Clear();
        TModelPeriodList& periods = block.ModelPeriods();
        // The day periods of the run before, when it had the same days, are made new in place:
        // a period's data tree costs far more to make than to clear.
        // Their sets, filed by the run before over the same months, stay as they are: the run
        // reads its periods through them but not their joined data, which the renewal at the
        // run's end clears.
        // A list this model built for the same days and that nothing changed since (its layout
        // stamp is the one it had then) holds them without its periods being read.
        const auto before = m_builtDays.find(&periods);
        const bool unchanged = before != m_builtDays.end() &&
                               before->second == BuiltDays{periods.LayoutStamp(), first, last};
        if (unchanged || holdsDays(periods, first, last)) {
            if (periods.All().Count() != periods.GetItemCount()) periods.RefreshSets();
            kept.push_back(&periods);
            m_keptPeriods[b] = true;
        } else {
            periods.Clear();
            made.push_back(&periods);
        }
    }
    // Day by day across the blocks, as they lie in memory (below). A run makes each new as its
    // inputs are first written instead.
    if (resetKept)
        for (std::int32_t day = 0; day <= last - first; ++day)
            for (TModelPeriodList* periods : kept)
                static_cast<TModelPeriod*>(periods->GetItem(day))->Reset();
    // Day by day across the blocks, in the order the day loop reads them: the blocks' periods
    // of one day lie together in memory, which every run walks as one stream whatever the
    // number of blocks. Each ends on its day, as the period lengths of a list of the run's days
    // are, set as it is made rather than in a walk of each list after.
    for (std::int32_t day = first; day <= last; ++day)
        for (TModelPeriodList* periods : made) {
            TModelPeriod& period = periods->Add();
            period.SetStartDate(day);
            period.SetEndDate(day);
        }
    for (TModelPeriodList* periods : made) periods->RefreshSets();
    // Lists of blocks gone are forgotten; a list made later at the same place has a new stamp.
    for (TModelPeriodList* periods : kept) built[periods] = {periods->LayoutStamp(), first, last};
    for (TModelPeriodList* periods : made) built[periods] = {periods->LayoutStamp(), first, last};
    m_builtDays = std::move(built);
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
    inputs.blockArea = block.Area();
    inputs.crops.clear();
    TCropList& crops = block.Crops();
    for (int c = 0; c < crops.Count(); ++c) {
        TCrop& crop = *crops.GetCrop(c);
        const TFeed* feed = crop.Feed();
        const bool withResidual = feed && feed->HasResidual();
        inputs.crops.push_back({static_cast<std::int32_t>(crop.Date2()), crop.Area(), withResidual,
                                withResidual ? feed->Residual() : 0.0f});
    }
    const auto count = static_cast<std::size_t>(periods.GetItemCount());
    inputs.days.assign(count, {});
    inputs.lands.clear();
    if (count == 0) return;
    const std::int32_t first = periods.GetItem(0)->StartDateInt();
    std::int64_t scanned = -1;
    TLandPeriodSet& landAll = land.All();
    for (int l = 0; l < landAll.Count(); ++l) {
        TLandPeriod& landPeriod = *landAll.GetPeriod(l);
        TLandData& landData = landPeriod.Data();
        const DaySpan span = matchDays(first, count, landPeriod.StartDateInt(),
                                       landPeriod.EndDateInt(), l == 0, scanned);
        inputs.lands.push_back({landData.Area().Pasture(), LandInputRates::of(landData)});
        const auto at = static_cast<std::int32_t>(inputs.lands.size() - 1);
        for (std::size_t i = span.begin; i < span.end; ++i) inputs.days[i].land = at;
    }
}

void TMultiBlockPastureModel::PrepareDemand(TModelPeriodList& periods, TStockPeriodList* stock,
                                            PeriodInputs& inputs) {
    const auto count = static_cast<std::size_t>(periods.GetItemCount());
    inputs.rates.clear();
    inputs.days.resize(count);
    for (PeriodInputs::Day& day : inputs.days) day.rates = PeriodInputs::None;
    if (!stock) return;
    const std::int32_t first = count > 0 ? periods.GetItem(0)->StartDateInt() : 0;
    std::int64_t scanned = -1;
    TStockPeriodSet& all = stock->All();
    for (int s = 0; s < all.Count(); ++s) {
        TStockPeriod& stockPeriod = *all.GetPeriod(s);
        const DaySpan span = matchDays(first, count, stockPeriod.StartDateInt(),
                                       stockPeriod.EndDateInt(), s == 0, scanned);
        inputs.rates.push_back(stockPeriod.withData(
            [](TStockData& data) { return StockDemandRates::of(data.OnFarm(), false); }));
        const auto at = static_cast<std::int32_t>(inputs.rates.size() - 1);
        for (std::size_t i = span.begin; i < span.end; ++i) inputs.days[i].rates = at;
    }
}

void TMultiBlockPastureModel::writeInputs(TModelPeriod& period, PeriodInputs& inputs,
                                          std::size_t index) {
    inputs.written[index] = true;
    const PeriodInputs::Land* land = inputs.landAt(index);
    const StockDemandRates* rates = inputs.ratesAt(index);
    if (land) {
        // Model periods lie within the land period, so it is the one holding their mid dates.
        const float pasture = land->pasture;
        const auto days = static_cast<float>(period.Days());
        writeLandInputs(period, land->rates);
        for (const PeriodInputs::CropReturn& crop : inputs.crops) {
            if (crop.date != period.EndDateInt()) continue;
            if (crop.withResidual) {
                period.SetCropResidualTot(period.CropResidualTot() + crop.area * crop.perHectare);
                period.SetCropResidualArea(period.CropResidualArea() + crop.area);
            } else {
                period.SetCropResidualDefaultArea(period.CropResidualDefaultArea() + crop.area);
            }
        }
        TModelData& data = period.Data();
        data.Feed().GrazeArea().SetAllTotals(pasture * days);
        data.Feed().FarmArea().SetAllTotals(inputs.blockArea * days);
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
        if (inputs.renew) first.Reset();
        TModelDataLoan loan(first);
        writeInputs(first, inputs, PeriodInputs::indexOf(periods, first));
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

TModelPeriod& TMultiBlockPastureModel::periodAt(const BlockThird& at, int q) {
    return static_cast<TModelPeriod&>(*at.periods->GetItem(static_cast<int>(at.firstIndex) + q));
}

void TMultiBlockPastureModel::readSetAreas(BlockThird& at, const PeriodInputs* inputs,
                                           std::size_t firstIndex) {
    at.areas.clear();
    at.setArea = 0.0f;
    at.firstIndex = firstIndex;
    // The periods are days: each weighs 1.
    double weighted = 0.0;
    double days = 0.0;
    for (int q = 0; q < at.count; ++q) {
        const std::size_t index = firstIndex + static_cast<std::size_t>(q);
        const float mean = inputs ? inputs->areaAt(index) : periodAt(at, q).meanGrazeArea();
        at.areas.push_back(mean);
        weighted += static_cast<double>(mean);
        days += 1.0;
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
        inputs.meansWrittenCount = 0;
        if (meansInPass) inputs.meansWritten.assign(inputs.written.size(), false);
    }
    TMonthList& months = Cal()->Run()->Months();
    std::vector<BlockThird> thirds(m_blocks.size());
    for (int m = 0; m < months.Count(); ++m) {
        const TMonth& month = *months.GetMonth(m);
        for (std::size_t i = 0; i < m_blocks.size(); ++i) {
            TModelState& state = m_blocks[i]->ModelState();
            state.FDeficit = 0.0f;
            if (TDecayRecord* record = decayRecord(i, m, month.Code(), 0))
                record->FCover = state.Mass().Total();
        }
        for (int third = 1; third <= 3; ++third) {
            // The third's days, from the 1st, 11th or 21st of the month: one period each (the
            // model periods of the block's set for the month and third).
            const std::int32_t start = month.StartDateInt() + 10 * (third - 1);
            const std::int32_t end = third < 3 ? start + 9 : month.EndDateInt();
            const auto firstIndex = static_cast<std::size_t>(start - m_firstDay);
            for (std::size_t i = 0; i < m_blocks.size(); ++i) {
                TPastoralBlock& block = *m_blocks[i];
                BlockThird& at = thirds[i];
                at.block = &block;
                at.state = &block.ModelState();
                if (TDecayRecord* record = decayRecord(i, m, month.Code(), third))
                    record->FCover = at.state->Mass().Total();
                at.periods = &block.ModelPeriods();
                at.count = end - start + 1;
                // The first pass writes each period's inputs as its day comes, in the tree the
                // pass then uses.
                const PeriodInputs* inputs = i < m_inputs.size() ? &m_inputs[i] : nullptr;
                at.inputs = firstPass && inputs ? &m_inputs[i] : nullptr;
                readSetAreas(at, inputs, firstIndex);
                at.unit = unitOf(i, m, month.Code(), third);
            }
            runThird(thirds, firstPass);
        }
    }
}

TDecayRecord* TMultiBlockPastureModel::decayRecord(std::size_t block, int month, std::int32_t code,
                                                   int part) const {
    if (block < m_inputs.size())
        return m_inputs[block].decays.at(static_cast<std::size_t>(month * 4 + part));
    return m_blocks[block]->Decay().GetByCode(code, part);
}

TFarmlet* TMultiBlockPastureModel::unitOf(std::size_t block, int month, std::int32_t code,
                                          int third) const {
    if (block < m_inputs.size())
        return m_inputs[block].units.at(static_cast<std::size_t>(month * 3 + third - 1));
    return Plan()->Farmlets().GetUnit(m_blocks[block]->Allocation().GetByMonth1(code, third));
}

void TMultiBlockPastureModel::readUnitsAndDecays(TPastoralBlock& block, PeriodInputs& inputs) {
    TFarmletData& farmlets = Plan()->Farmlets();
    TMonthList& months = Cal()->Run()->Months();
    inputs.units.clear();
    inputs.decays.clear();
    for (int m = 0; m < months.Count(); ++m) {
        const std::int32_t code = months.GetMonth(m)->Code();
        for (int part = 0; part <= 3; ++part) {
            inputs.decays.push_back(block.Decay().GetByCode(code, part));
            if (part > 0)
                inputs.units.push_back(
                    farmlets.GetUnit(block.Allocation().GetByMonth1(code, part)));
        }
    }
}

void TMultiBlockPastureModel::lendPeriod(BlockThird& at) {
    const bool first = at.inputs && !at.inputs->written.at(at.index);
    if (first && at.inputs->renew) at.period->Reset();
    at.loan.emplace(*at.period);
    if (first) writeInputs(*at.period, *at.inputs, at.index);
    at.area = at.period->Data().GetGrazeArea(TPeriodPos::ppMean);
}

void TMultiBlockPastureModel::endPeriod(BlockThird& at, std::size_t block) {
    if (block < m_inputs.size()) {
        std::vector<bool>& written = m_inputs[block].meansWritten;
        if (!written.empty()) {
            writeDayMeans(at.state->Days(), *at.period);
            if (!written.at(at.index)) ++m_inputs[block].meansWrittenCount;
            written[at.index] = true;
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

// The block's part of its unit's animals that its books carry for the day: its share of the
// unit's pasture mass; while the unit has none (when every block grazes with share 1 and eats
// nothing), its share of the unit's grazing area, else an equal part. The unit's removed dry
// matter and head count are so booked once over its blocks.
void TMultiBlockPastureModel::bookUnitShare(BlockThird& at, std::size_t block, bool firstDay) {
    if (block >= m_inputs.size()) return;
    const StockDemandRates* rates = m_inputs[block].ratesAt(at.index);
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
    // Day by day: over a period of several days the part follows the blocks' masses as the
    // grazing does (the day's animals per head stay the stock period's).
    TFeedData& feed = at.period->Data().Feed();
    const float removed = rates->removedDM * part;
    const float head = rates->number * part;
    feed.DMNet().SetTotal(firstDay ? removed : feed.DMNet().Total() + removed);
    feed.HeadCount().SetTotal(firstDay ? head : feed.HeadCount().Total() + head);
}

bool TMultiBlockPastureModel::isCoverDay(std::int32_t date) const {
    const std::int64_t at = std::int64_t{date} - m_firstDay;
    return at >= 0 && at < static_cast<std::int64_t>(m_coverDays.size()) &&
           m_coverDays[static_cast<std::size_t>(at)];
}

inline void TMultiBlockPastureModel::prefetchDay(const std::vector<BlockThird>& blocks,
                                                 std::size_t block, int step) {
    if (block >= blocks.size() || !blocks[block].period) return;
    const BlockThird& at = blocks[block];
    if (step == 0) {
        at.period->prefetch();
    } else {
        at.period->prefetchValues();
        at.state->Days().prefetchNext();
    }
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
    for (std::size_t i = 0; i < blocks.size() && i < 2; ++i) prefetchDay(blocks, i, 0);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        prefetchDay(blocks, i + 2, 0);
        prefetchDay(blocks, i + 1, 1);
        BlockThird& at = blocks[i];
        if (!at.period) continue;
        lendPeriod(at);
        startModelPeriod(*at.state, *at.period, at.area);
        const float unitMass = at.unit->TempMass();
        const float share = unitMass > 0.0f ? at.block->TempMass() / unitMass : 1.0f;
        bookUnitShare(at, i, true);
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
    const int count = blocks.front().count;
    for (int q = 0; q < count; ++q) {
        for (BlockThird& at : blocks) {
            at.period = q < at.count ? &periodAt(at, q) : nullptr;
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
                bookUnitShare(at, i, day == 0);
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
