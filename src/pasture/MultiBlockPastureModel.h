#pragma once

#include "Common/FarmObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace verdane {

struct ClassInfo;
struct TFarmDay;
class TLandPeriodList;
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
    // The day's grazing area and blocks of each farm unit of the blocks.
    void sumUnits(const std::vector<BlockThird>& blocks);
    // Writes the block's part of its unit's removed dry matter and head count into its period;
    // block is its place in the run's blocks.
    void bookUnitShare(BlockThird& at, std::size_t block);
    void closePeriod(std::vector<BlockThird>& blocks, std::size_t index);
    void applyCoverEvents(std::int32_t date);
    // Marks the run's days on which the plan's or a block's log holds a point.
    void markCoverDays();
    // The period's inputs, in a tree lent to it; index is its place in the list.
    void writeInputs(TModelPeriod& period, TPastoralBlock& block, PeriodInputs& inputs,
                     std::size_t index);
    // The first period's inputs, the block's starting composition and the model state's start.
    void writeFirstInputs(TModelPeriodList& periods, TPastoralBlock& block, PeriodInputs& inputs);
    // The mean grazing area of each period of the block's third and of the whole set. On the
    // first pass (inputs given) the periods still without inputs answer their land's pasture
    // area, as their inputs will hold.
    static void readSetAreas(BlockThird& at);
    // A period's mean grazing area without a tree; index is its place in the list.
    static float periodGrazeArea(const TModelPeriod& period, const PeriodInputs* inputs,
                                 std::size_t index);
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
