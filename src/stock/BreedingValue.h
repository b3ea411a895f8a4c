#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoValues.h"
#include "stock/StockTypes.h"

#include <optional>

namespace verdane {

struct ClassInfo;
class TBreedingValue;
class TBVYear;

// The bases a trait's setter accepts: low to high; `name` is null for a trait that need only be
// finite.
struct TBVBaseRange {
    const char* name;
    double low;
    double high;
};

// One trait of a breeding value. Its base is stored absolute; Display is relative to the
// genetic base year of the owning plan and BW prices it with the plan's economic year.
class TBreedingValueTrait {
public:
    TBreedingValueTrait(TBreedingValue* AParent, TBVTrait ATrait);
    TBreedingValueTrait(const TBreedingValueTrait&) = delete;
    TBreedingValueTrait& operator=(const TBreedingValueTrait&) = delete;

    TBVTrait Trait() const { return FTrait; }
    float Base() const { return FBase.Value(); }
    // Raises Error, storing nothing, for a value the cow model cannot take (CheckBase).
    void SetBase(float x);
    // The base of each trait the cow model reads must be finite and within +-10000; milk volume
    // at least -4000 l (the model's reference lactation is 4064 l, which the base adds to) and
    // live weight at least -400 kg (a mature weight of 104.2 kg, above the 100.25 kg below which
    // the growth curve has no birth weight). Raises Error with the allowed range.
    static void CheckBase(TBVTrait trait, double x);
    static TBVBaseRange BaseRange(TBVTrait trait);
    float Display() const;
    void SetDisplay(float x);
    // Display times the trait's economic value, in double.
    double BW() const;
    void ScaleBy(double x);

    // The stored base; its parent is the breeding value, so its changes are notified there.
    TUndoSingle& baseHolder() { return FBase; }
    double worthIn(const TBVYear* economic) const;

private:
    TBVTrait FTrait;
    TBreedingValue* FParent;
    TUndoSingle FBase;
};

// The genetic merit of a dairy mob's cows: eight trait bases and a breeding worth that sums
// them in money. Owned by the dairy mob (child "BreedingValue"). Outside a plan, or when the
// plan has no year of a kind, that year's values count as 0: Display equals Base and the worth
// is 0. Children, IDs equal to positions: MilkVol ... Surv (the bases), BW (the worth kept from
// older files), UseBW. No legacy body: the dairy mob writes the fields it keeps.
class TBreedingValue : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TBreedingValue(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TBreedingValueTrait& MilkVol() { return FMilkVol; }
    TBreedingValueTrait& Fat() { return FFat; }
    TBreedingValueTrait& Protein() { return FProtein; }
    TBreedingValueTrait& BCS() { return FBCS; }
    TBreedingValueTrait& Lwt() { return FLwt; }
    TBreedingValueTrait& Fert() { return FFert; }
    TBreedingValueTrait& SCC() { return FSCC; }
    TBreedingValueTrait& Surv() { return FSurv; }
    // The trait of index 0..7; null otherwise.
    TBreedingValueTrait* GetByIndex(int i);

    // The sum of the traits' worths, the fixed traits (fertility, cell count, survival) counted
    // at the dam breed's defaults (at their stored bases for a breed without defaults). Reading
    // it writes nothing.
    double BW() const;
    // Rescales the five production traits so that the worth becomes x. Raises Error, changing
    // nothing, when no production trait has a positive worth.
    void SetBW(double x);

    float OldBW() const { return FBW.Value(); }
    void SetOldBW(float x) { FBW.SetValue(x); }
    TUndoSingle& oldBWHolder() { return FBW; }
    bool UseBW() const { return FUseBW.Value(); }
    void SetUseBW(bool value) { FUseBW.SetValue(value); }
    TUndoBoolean& useBWHolder() { return FUseBW; }

    // The dam breed of the owning mob's class; none outside a mob.
    std::optional<TBreedType> Breed() const;
    // The breed's default bases (production traits, then fixed traits); a breed without
    // defaults changes nothing.
    void SetBVsToBreedDefaults();

    // The owning plan's genetic and economic years; null outside a plan.
    TBVYear* GeneticYear() const;
    TBVYear* EconomicYear() const;

private:
    void setProductionDefaults();
    void setFixedDefaults();
    // The worth of the three fixed traits as BW counts them.
    double fixedWorthIn(const TBVYear* economic) const;

    TBreedingValueTrait FMilkVol;
    TBreedingValueTrait FFat;
    TBreedingValueTrait FProtein;
    TBreedingValueTrait FBCS;
    TBreedingValueTrait FLwt;
    TBreedingValueTrait FFert;
    TBreedingValueTrait FSCC;
    TBreedingValueTrait FSurv;
    TUndoSingle FBW;
    TUndoBoolean FUseBW;
};

}  // namespace verdane
