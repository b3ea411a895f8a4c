#pragma once

#include "model/StdQuality.h"
#include "pasture/Pools.h"

#include <cstdint>
#include <functional>

namespace verdane {

class TDecayList;
struct TFarmDay;
class TInputData;
class TLandData;
class TPastoralBlock;
class TPastureType;
struct TTargetMonths;
class TStockSubData;
class TFarmDayList;
class TModelPeriod;
class TModelState;

// The steps both pasture models take on one pasture pool: the whole-farm model on the farm's
// pool, the per-block model on each block's. Each works on the pool's state and one model
// period; the models keep the loops over days, blocks and passes.

// What one pasture type gives a model period: its composition targets and qualities for the
// period's month part, its targets by day at the period's first and last day, and its flags.
struct PastureTypeValues {
    static PastureTypeValues of(TPastureType& type, const TModelPeriod& period);
    // The same, the targets by day off the months of the type's controlled and uncontrolled
    // targets read before (TPastureTarget::Months).
    static PastureTypeValues of(TPastureType& type, const TModelPeriod& period,
                                const TTargetMonths& ctrlMonths, const TTargetMonths& unCtrlMonths);

    TPools ctrl, unCtrl, quality;
    float startCtrlGreen = 0, startCtrlStem = 0, endCtrlGreen = 0, endCtrlStem = 0;
    float startUnCtrlGreen = 0, startUnCtrlStem = 0, endUnCtrlGreen = 0, endUnCtrlStem = 0;
    bool noLoss = false;
    bool noDecay = false;
};

// The pasture-area-weighted means, over the pastures of a model period, of their types'
// composition targets, qualities and loss flags. Pasture without a type counts with the values
// of land without pasture, which is what a period of no area gets.
class PastureTypeMeans {
public:
    explicit PastureTypeMeans(const TModelPeriod& period) : m_period(period) {}
    // The type's values for the period, worked out once for a run of the same type.
    void add(TPastureType* type, float area);
    // values nullptr: no type.
    void add(const PastureTypeValues* values, float area);
    float area() const { return m_area; }
    // The means into the period's targets and inputs.
    void write(TModelPeriod& period) const;

private:
    const TModelPeriod& m_period;
    TPastureType* m_lastType = nullptr;
    PastureTypeValues m_lastValues;
    float m_area = 0.0f;
    TPools m_ctrl, m_unCtrl, m_quality;
    float m_startCtrlGreen = 0, m_startCtrlStem = 0, m_endCtrlGreen = 0, m_endCtrlStem = 0;
    float m_startUnCtrlGreen = 0, m_startUnCtrlStem = 0, m_endUnCtrlGreen = 0, m_endUnCtrlStem = 0;
    float m_noLoss = 0.0f;
    float m_noDecay = 0.0f;
};

// The daily rates of a land period's data that the model periods it holds take as their growth
// inputs.
struct LandInputRates {
    static LandInputRates of(TLandData& land);

    // kg DM a day: simple and adjusted potential growth.
    float pot1 = 0.0f;
    float adj1 = 0.0f;
    // kg DM per grazing hectare a day: adjusted potential growth and nitrogen growth.
    float pgr = 0.0f;
    float ngr = 0.0f;
};

// The potential growth totals and the growth inputs of the period from a land period's data.
void writeLandInputs(TModelPeriod& period, TLandData& land);
void writeLandInputs(TModelPeriod& period, const LandInputRates& rates);

// The block's initial green and dead percentages from the targets of a run's first model
// period at its initial control. The model's own write: it notifies no further than the block,
// so that it does not mark stale the results the run is making.
void writeInitialComposition(TPastoralBlock& block, const TInputData& first);

// The daily rates of a stock period's on-farm data that the model periods it holds take as
// their demand inputs. Without the wedge model the net pasture demand is capped by the potential
// intake.
struct StockDemandRates {
    static StockDemandRates of(TStockSubData& onFarm, bool wedge);

    float number = 0.0f;
    float removedDM = 0.0f;
    float accessStart = 0.0f;
    float accessFinish = 0.0f;
    float access = 0.0f;
    // MJ ME per head per day.
    float demand = 0.0f;
};

// The animals per grazing hectare, demand and accessibility of the period from the rates of the
// stock period that holds it, over the period's days.
void writeDemandInputs(TModelPeriod& period, const StockDemandRates& rates);
void writeDemandInputs(TModelPeriod& period, TStockSubData& onFarm, bool wedge);

// A period without grazing area: demand met 1 without demand; with demand, met 0 and the whole
// net DM demand as its feed deficit.
void setUngrazedDemand(TModelPeriod& period);

// A period with grazing area (area > 0) clears the period sums and records the starting pools;
// one without empties the pool under full control and counts any demand as unmet.
void startModelPeriod(TModelState& state, TModelPeriod& period, float area);
// The covers, demand met, eaten, deficit and decay results of a period with grazing area.
void closeModelPeriod(TModelState& state, TModelPeriod& period, float area);
// Mixes returning crop land of residueArea ha at residueCover into the pool of area ha and adds
// the change of cover to the residue results. Nothing when there is no area at all.
void mixResidue(TModelState& state, TModelPeriod& period, float area, float residueArea,
                float residueCover);
// One grazing step. share scales the period's animals per grazing hectare: the pool's part of
// its animals (1 for the whole farm).
void grazeDay(TModelState& state, TModelPeriod& period, int day, bool isFirst, bool isLast,
              float share);
// In the control season the share is capped by controlPct(cover, share); on 1 September (1
// March on UK farms) it returns to 1.
void updateControl(TModelState& state, const TModelPeriod& period, bool UK,
                   const std::function<float(float cover, float share)>& controlPct);

struct GrowthSettings {
    bool allowNegativePGRs = false;
    bool UK = false;
    // Daily decays entered by the user.
    const TDecayList* decay = nullptr;
};
// One day of growth, senescence and decay; answers the day's record, written.
TFarmDay& growDay(TModelState& state, TModelPeriod& period, int day, bool firstPass,
                  const GrowthSettings& settings);
// At most 1000 kg DM/ha a pool and day move green to stem, stem to dead and out of dead.
void senesce(TModelState& state);

// The period's growth and cover results as the means of its days, and the fitted covers. Pot2
// follows Adj2 as Pot1 follows Adj1, and is Adj2 when Adj1 is 0.
void writeDayMeans(TFarmDayList& days, TModelPeriod& period);

// The passes of a run: one on a short-term farm; on a long-term farm until one pass after the
// first that ends sustainable or reaches MaxIterations - 1. Sets and answers LastRunIterations.
struct PassSteps {
    std::function<void()> savePassStart;
    std::function<void(bool firstPass)> runDays;
    // Restores the pass start of the pools a cover event reset; answers whether there were any.
    std::function<bool()> restoreReset;
    std::function<bool()> sustainable;
};
std::int32_t runPasses(bool longTerm, const PassSteps& steps);

}  // namespace verdane
