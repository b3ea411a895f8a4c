#pragma once

#include "Common/SharedTypes.h"
#include "herd/MobSubPeriod.h"
#include "model/CachePeriodSingle.h"
#include "model/Period.h"
#include "stock/StockTypes.h"

#include <cstdint>
#include <memory>

namespace verdane {

class TAusModel2;
class TMob;
class TStockClass;

// Components of the daily ME demand per head.
enum class TEnergyFactor : std::uint8_t {
    efMain,
    efGain,
    efPreg,
    efLact,
    efBaby,
    efDispMain,
    efBody,
    efBodyPreg,
    efTotal,
    efAusMain,
    efAusGain,
    efPotential
};
// The stock reconciliation of a period: opening and closing from the animals, the rest stored.
enum class TStockTransaction : std::uint8_t {
    stInitial,
    stBorn,
    stDied,
    stBought,
    stSold,
    stTrIn,
    stTrOut,
    stFinal
};
// The energy model of a period.
enum class TVerdaneModel : std::uint8_t { vmAussie, vmZevare, vmNRC };

// The results of one step of a mob's herd run: the animals of each milking state (dry,
// twice-a-day and once-a-day written by the run; lactating and all rebuilt from them), the
// step's transactions and gain. Owned by its mob-period list; everything else is derived on
// request, the energy values through per-position caches that TouchCache clears (energy and
// intake live in MobPeriodEnergy.cpp). The dairy period, the only kind a list makes, gives the
// Australian-standard calculators and the cow-model answers.
class TMobPeriod : public TPeriod {
public:
    explicit TMobPeriod(TPeriodList* parent);
    ~TMobPeriod() override;

    TMobSubPeriod& Dry() { return FDry; }
    TMobSubPeriod& TAD() { return FTAD; }
    TMobSubPeriod& OAD() { return FOAD; }
    // Rebuilt when stale.
    TMobSubPeriod& Lact();
    TMobSubPeriod& All();
    // Error "invalid state GetByState" for a value outside the states.
    TMobSubPeriod& GetByState(TDairyState state);
    // Marks an aggregate stale without rebuilding it (the sub-periods' change notice).
    void markAllStale() { FAll.Touch(); }
    void markLactStale() { FLact.Touch(); }

    float BodyWtGain() const { return FBodyWtGain; }
    // A new value touches the caches.
    void SetBodyWtGain(float x);
    float InitialStDev1() const { return FInitialStDev; }
    void SetInitialStDev1(float x);
    bool ZevareCountry() const { return FZevareCountry; }
    void SetZevareCountry(bool on) { FZevareCountry = on; }
    float BodyWtGain2();
    float LiveWtGain();

    // The mob owning the list; nullptr for a list outside a mob.
    TMob* Mob() const;
    TSexType Sex() const;
    TStockClass* StockClass() const;
    TVerdaneModel Model() const;
    float MatureLiveWt() const;
    float MatureLiveWt027() const;
    float MatureLiveWt073() const;
    float MatureLiveWt075() const;
    float GetAgeMonths(TPeriodPos when) const;
    // All animals' body weight at the start, as a mean or at the end.
    float GetBodyWt(TPeriodPos when);

    // Virtual operations, in their slot order.
    virtual float AB() const;
    virtual float GetBCSG(TDairyState state);
    virtual float GetBWG(TDairyState state);
    virtual float GetDailyMEMainPerHead(TPeriodPos when);
    virtual float GetDailyMEGainPerHead(TPeriodPos when);
    virtual float GetDailyMEPregPerHead(TPeriodPos when);
    virtual float GetDailyMELactPerHead(TPeriodPos when);
    virtual float GetDailyMEWastePerHead(TPeriodPos when);
    virtual float GetDailyMEAusMainPerHead(TPeriodPos when);
    virtual float GetDailyMEAusGainPerHead(TPeriodPos when);
    virtual bool IsPregnant();
    virtual bool IsLactating();
    virtual float GetMetabolicAge(TPeriodPos when);
    virtual float GetPotDailyDMForMinCoverPerHead(TPeriodPos when);
    virtual float GetPotDailyDMForLWGPerHead(TPeriodPos when);
    virtual float TZero();
    virtual float SC027();
    virtual void TouchCache();

    // Energy and intake.
    float GetDailyMEPerHead(TEnergyFactor what, TPeriodPos when);
    float GetDailyDMPerHead(TEnergyFactor what, TPeriodPos when);
    float GetDailyDM(TPeriodPos when);
    float TotalDM();
    float GetMaturity(TPeriodPos when);
    // The calculator of the position with this period's inputs set; AbstractError for a period
    // without calculators.
    TAusModel2& GetAusModel(TPeriodPos when);
    float GetAccessibility(TPeriodPos when);
    float GetPotDailyDMForMinCover(TPeriodPos when);
    float GetPotDailyDMForLWG(TPeriodPos when);
    // Moves the gain until the DM demand lies between 0 and the potential intake (scaled for a
    // mob establishing its default gain); true when the gain changed.
    bool ConstrainLWG(bool DefaultLwg);

    float GetCapitalValue(TPeriodPos when);
    float InitialCarcassWt();
    float EndCarcassWt();

    std::int32_t GetTotalNumber(TStockTransaction st);
    float GetTotalLiveWt(TStockTransaction st);
    float GetTotalCarcassWt(TStockTransaction st);
    void SetTotalNumber(TStockTransaction st, std::int32_t x);
    void SetTotalLiveWt(TStockTransaction st, float x);
    void SetTotalCarcassWt(TStockTransaction st, float x);
    void IncTotalNumber(TStockTransaction st, std::int32_t x);
    void IncTotalLiveWt(TStockTransaction st, float x);
    void IncTotalCarcassWt(TStockTransaction st, float x);

    // 0 outside the period; the start and end live weights on the first and last day, a
    // straight line between.
    float GetWeightOn(double date);

protected:
    // The dairy period's milk-fed flag, which selects the NRC model; false here.
    virtual bool gettingMilk() const { return false; }
    // The daily DM of a mob whose numbers come from the feed wedge, from the cow-model records;
    // AbstractError here.
    virtual float wedgeDailyDM();

    // Given by the dairy period, one per position.
    std::unique_ptr<TAusModel2> FAusModelStart;
    std::unique_ptr<TAusModel2> FAusModelMean;
    std::unique_ptr<TAusModel2> FAusModelFinish;

private:
    // The stored field of a transaction from born to out; nullptr for the opening and closing.
    std::int32_t* numberField(TStockTransaction st);
    float* liveWtField(TStockTransaction st);
    float* carcassWtField(TStockTransaction st);
    float cached(TCachePeriodSingle& cache, TPeriodPos when,
                 float (TMobPeriod::*compute)(TPeriodPos));
    float baseMEMain(TPeriodPos when);
    float baseMEGain(TPeriodPos when);
    float basePotIntake(TPeriodPos when);

    // Held in the period itself: a run makes a period for every step.
    TMobSubPeriod FDry;
    TMobSubPeriod FTAD;
    TMobSubPeriod FOAD;
    TMobSubPeriod FLact;
    TMobSubPeriod FAll;
    float FSC027 = -1.0f;
    bool FZevareCountry = false;
    float FBodyWtGain = 0.0f;
    float FCarcassWtBought = 0.0f;
    float FCarcassWtDied = 0.0f;
    float FCarcassWtSold = 0.0f;
    float FCarcassWtTrIn = 0.0f;
    float FCarcassWtTrOut = 0.0f;
    float FCarcassWtBorn = 0.0f;
    float FInitialStDev = 0.0f;
    std::int32_t FNumberBought = 0;
    std::int32_t FNumberDied = 0;
    std::int32_t FNumberSold = 0;
    std::int32_t FNumberTrIn = 0;
    std::int32_t FNumberTrOut = 0;
    std::int32_t FNumberBorn = 0;
    float FWeightBought = 0.0f;
    float FWeightDied = 0.0f;
    float FWeightSold = 0.0f;
    float FWeightTrIn = 0.0f;
    float FWeightTrOut = 0.0f;
    float FWeightBorn = 0.0f;
    TCachePeriodSingle FMEMain;
    TCachePeriodSingle FMEGain;
    TCachePeriodSingle FMEPreg;
    TCachePeriodSingle FMELact;
    TCachePeriodSingle FPotCov;
};

}  // namespace verdane
