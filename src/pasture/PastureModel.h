#pragma once

#include "Common/FarmObject.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace verdane {

struct ClassInfo;
class TDecayList;
class TFarmDay;
class TFarmDayList;
class TModelPeriod;
class TModelPeriodList;
class TModelState;
class TPeriodList;
class TPlan;
class TPools;

enum class TModelStatus : std::uint8_t { msUnknown, msNotFeasible, msFeasible };

// A plan's whole-farm pasture model: all pastoral blocks of the plan as one grazing area, run
// day by day over the calendar's run range into the plan's model periods and a list of daily
// states. Owned by its plan, which hooks Run as the fill of its model period lists. Stores only
// its name and the wedge-model flag; everything else is remade by each run. Masses are per
// grazed hectare, in single precision throughout as the stored results were.
class TPastureModel : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TPastureModel(TUndoObject* parent);
    ~TPastureModel() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    // The wedge-model flag alone.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

    TPlan* Plan() const;
    // The fill of a model period list of the plan.
    void Run(TPeriodList& sender);
    // The days of the last run, filled first; before any run, of the plan's whole-farm list.
    TFarmDayList& Days();
    TDecayList& Decay() const;
    // Set and allowed by the farm.
    bool WedgeModel() const;
    bool StoredWedgeModel() const { return FWedgeModel.Value(); }
    void SetWedgeModel(bool on) { FWedgeModel.SetValue(on); }
    TModelStatus Status() const;
    float FinalControl() const;
    bool AllowNegativePGRs() const { return FAllowNegativePGRs; }
    // The plan's answer.
    float GetDenom(char code, std::int32_t day1, std::int32_t day2, int farmlet) override;

    // The steps of Run, on the list being filled.
    void BuildPeriods();
    void PrepareInputs();
    void PrepareDemand();
    void RunDays(bool firstPass);
    void GrazeDay(TModelPeriod& period, int day, bool isFirst, bool isLast);
    void UpdateControl(TModelPeriod& period);
    TFarmDay& GrowDay(TModelPeriod& period, int day, bool firstPass);
    void Senesce();

    const TPools& Mass() const;
    float Controlled() const;

private:
    void runPasses(TModelPeriodList& list);
    void runPeriod(TModelPeriod& period, bool firstPass);
    // The plan's measured covers by day of the run, gathered once per run: the log is searched
    // point by point, and a run asks for every day.
    void gatherMeasuredCovers();
    void applyMeasuredCover(std::int32_t date);
    void mixCropResidue(TModelPeriod& period, float area);
    void sumDays(TModelPeriodList& list);
    bool UK() const;
    void SetUngrazedDemandMet(TModelPeriodList& list);

    // The farm's one pool, its day list included.
    std::unique_ptr<TModelState> FState;
    TModelPeriodList* FPeriods = nullptr;
    TUndoBoolean FWedgeModel{this};
    std::vector<float> m_measured;
    std::int32_t m_runStart = 0;
    bool FAllowNegativePGRs = false;
};

}  // namespace verdane
