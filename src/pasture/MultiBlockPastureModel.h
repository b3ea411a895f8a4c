#pragma once

#include "Common/FarmObject.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace verdane {

struct ClassInfo;
struct TFarmDay;
class TLandPeriodList;
class TDecayRecord;
class TFarmlet;
class TModelPeriod;
class TModelPeriodList;
class TModelPeriodSet;
class TPastoralBlock;
class TPeriodList;
class TPlan;
class TStockPeriodList;

// A plan's per-block pasture model: every pastoral block of the plan grown and grazed on its own
// pool, all blocks together day by day over the calendar's run range, because a farm unit's
// animals are shared among its blocks each day and a cover measurement resets every block.
// Owned by its plan; holds no result and stores nothing: each run writes the blocks' one-day
// model periods, model states and day lists afresh.
class TMultiBlockPastureModel : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TMultiBlockPastureModel(TUndoObject* parent);
    ~TMultiBlockPastureModel() override;

    TPlan* Plan() const;
    bool AllowNegativePGRs() const { return FAllowNegativePGRs; }

    // Runs all pastoral blocks of the plan and fills every block's model period list. sender is
    // the list whose fill asked for the run, if any: a run skipped because the farm is
    // suppressed leaves it stale.
    void Run(TPeriodList* sender);

    // The steps of Run.
    void BuildPeriods();
    struct PeriodInputs;
    // Find each of the block's periods its land period and its stock period's rates; writeInputs
    // then writes both into each period.
    void PrepareInputs(TModelPeriodList& periods, TLandPeriodList& land, TPastoralBlock& block,
                       PeriodInputs& inputs);
    void PrepareDemand(TModelPeriodList& periods, TStockPeriodList* stock, PeriodInputs& inputs);
    void RunDays(bool firstPass);
    void GrazeDay(TPastoralBlock& block, TModelPeriod& period, int day, bool isFirst, bool isLast,
                  float share);
    void UpdateControl(TPastoralBlock& block, TModelPeriod& period);
    TFarmDay& GrowDay(TPastoralBlock& block, TModelPeriod& period, int day, bool firstPass);
    void Senesce(TPastoralBlock& block);

private:
    struct BlockThird;
    // BuildPeriods; the run's periods kept from the run before are made new when resetKept,
    // else left to the run to renew as it first writes each (m_keptPeriods says which).
    void BuildPeriods(bool resetKept);
    void runThird(std::vector<BlockThird>& blocks, bool firstPass);
    // The day of a day-long period, block by block, where no block's day reads another's;
    // false, having done nothing, where one may.
    bool runDayBlockByBlock(std::vector<BlockThird>& blocks, bool firstPass);
    // Lends the block's current period its tree, with its inputs on the first pass, and reads
    // its mean grazing area.
    void lendPeriod(BlockThird& at);
    // Writes the day means the pass keeps for the period, then stores its tree back.
    void endPeriod(BlockThird& at, std::size_t index);
    bool isCoverDay(std::int32_t date) const;
    // Asks memory for what the block's day will work on, some blocks ahead of it, whatever
    // their places in memory: step 0 its period, step 1 (after) its values and day record.
    static void prefetchDay(const std::vector<BlockThird>& blocks, std::size_t block, int step);
    // The day's grazing area and blocks of each farm unit of the blocks.
    void sumUnits(const std::vector<BlockThird>& blocks);
    // Writes the block's part of its unit's removed dry matter and head count on the day into
    // its period, adding it to the days before but on the period's first; block is its place in
    // the run's blocks.
    void bookUnitShare(BlockThird& at, std::size_t block, bool firstDay);
    void closePeriod(std::vector<BlockThird>& blocks, std::size_t index);
    void applyCoverEvents(std::int32_t date);
    // Marks the run's days on which the plan's or a block's log holds a point.
    void markCoverDays();
    // The period's inputs, in a tree lent to it; index is its place in the list.
    void writeInputs(TModelPeriod& period, PeriodInputs& inputs, std::size_t index);
    // The first period's inputs, the block's starting composition and the model state's start.
    void writeFirstInputs(TModelPeriodList& periods, TPastoralBlock& block, PeriodInputs& inputs);
    // The mean grazing area of each period of the block's third and of the whole set, from the
    // block's inputs for the run (as its periods hold them once written) when given, else from
    // the periods; firstIndex is the place of the third's first day in the block's list.
    static void readSetAreas(BlockThird& at, const PeriodInputs* inputs, std::size_t firstIndex);
    // The block's q-th period of the third.
    static TModelPeriod& periodAt(const BlockThird& at, int q);
    // The block's decay record for the run's month (its code) and part (0 for the month, else
    // its third), and its farm unit for the month's third: from its inputs during a run.
    TDecayRecord* decayRecord(std::size_t block, int month, std::int32_t code, int part) const;
    TFarmlet* unitOf(std::size_t block, int month, std::int32_t code, int third) const;
    // The block's farm units and decay records by the run's month parts, into its inputs.
    void readUnitsAndDecays(TPastoralBlock& block, PeriodInputs& inputs);
    // The day means of the block's periods, but for those the pass wrote.
    void writeResults(TPastoralBlock& block, const PeriodInputs& inputs);

    struct TypeValuesCache;

    bool FAllowNegativePGRs = false;
    // The pasture types' values by period dates, for the run under way: blocks of one type share
    // them.
    std::unique_ptr<TypeValuesCache> m_typeValues;
    // The run's blocks in group order.
    std::vector<TPastoralBlock*> m_blocks;
    // By day from the run's first: the days applyCoverEvents looks at. A run adds points only on
    // days that hold one already.
    std::vector<bool> m_coverDays;
    // The block lists the last BuildPeriods left one period a day from first to last, with their
    // layout stamp then.
    struct BuiltDays {
        std::uint64_t stamp = 0;
        std::int32_t first = 0;
        std::int32_t last = 0;
        bool operator==(const BuiltDays&) const = default;
    };
    std::unordered_map<const TPeriodList*, BuiltDays> m_builtDays;
    // By block of the run: whether BuildPeriods kept its periods from the run before.
    std::vector<bool> m_keptPeriods;
    // Per farm unit of the day's blocks: its grazing area and blocks.
    struct UnitDay {
        TFarmlet* unit = nullptr;
        float area = 0.0f;
        int blocks = 0;
    };
    std::vector<UnitDay> m_unitDays;
    std::int32_t m_firstDay = 0;
    // By block of the run: its periods' inputs, for the run under way.
    std::vector<PeriodInputs> m_inputs;
    bool m_UK = false;
    bool m_farmResidual = false;
};

}  // namespace verdane
