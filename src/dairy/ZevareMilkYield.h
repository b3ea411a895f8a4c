/*
 * Carries one milk-yield calculation from its inputs to its results. A caller stores the inputs
 * through the setters, calls CalculateAll, then reads the results through the getters that have no
 * setter. Setters only store, so a result does not follow a changed input until CalculateAll runs
 * again.
 */
#pragma once

namespace verdane {

// Milk yield per day from the lactation energy, with its adjustments for pregnancy, condition
// loss, hybrid vigour, season and heat stress, and the ME used for lactation.
class TZevareMilkYield {
public:
    float Age() const { return FAge; }
    void SetAge(float value) { FAge = value; }
    float BVFat() const { return FBVFat; }
    void SetBVFat(float value) { FBVFat = value; }
    float BVMilk() const { return FBVMilk; }
    void SetBVMilk(float value) { FBVMilk = value; }
    float BVProtein() const { return FBVProtein; }
    void SetBVProtein(float value) { FBVProtein = value; }
    int DayOfYear() const { return FDayOfYear; }
    // Stored as given: no setter here checks a range or converts a unit.
    void SetDayOfYear(int value) { FDayOfYear = value; }
    float DietMD() const { return FDietMD; }
    void SetDietMD(float value) { FDietMD = value; }
    float HeatStress() const { return FHeatStress; }
    void SetHeatStress(float value) { FHeatStress = value; }
    float HybridVigour() const { return FHybridVigour; }
    void SetHybridVigour(float value) { FHybridVigour = value; }
    int LactDay() const { return FLactDay; }
    void SetLactDay(int value) { FLactDay = value; }
    float LactEnergy() const { return FLactEnergy; }
    void SetLactEnergy(float value) { FLactEnergy = value; }
    float Latitude() const { return FLatitude; }
    void SetLatitude(float value) { FLatitude = value; }
    // A positive value is set to 0 by CalculateAll: only mobilised body energy gives milk.
    float MEBCS() const { return FMEBCS; }
    void SetMEBCS(float value) { FMEBCS = value; }
    float PregPct() const { return FPregPct; }
    void SetPregPct(float value) { FPregPct = value; }
    float SolidsPct() const { return FSolidsPct; }
    void SetSolidsPct(float value) { FSolidsPct = value; }

    // From here down to HeatAdj the values are results: each reads 0 on a new object until
    // CalculateAll has run.
    float MilkYield() const { return FMilkYield; }
    float MEKgMilk() const { return FMEKgMilk; }
    float NEKgMilk() const { return FNEKgMilk; }
    float MELact() const { return FMELact; }
    float BaseYield() const { return FBaseYield; }
    float PregAdj() const { return FPregAdj; }
    float HVAdj() const { return FHVAdj; }
    float BCSAdj() const { return FBCSAdj; }
    float AutumnAdj() const { return FAutumnAdj; }
    float HeatAdj() const { return FHeatAdj; }

    // Call after the inputs are set, and again after changing one. It can also write to an input:
    // after SetMEBCS(5) and a run, MEBCS() reads 0, so a caller that still needs the 5 must keep
    // it.
    void CalculateAll();

private:
    // Every input starts at 0, so one that was never set cannot be told from one set to 0.
    float FAge = 0;
    float FBVFat = 0, FBVMilk = 0, FBVProtein = 0;
    int FDayOfYear = 0;
    float FDietMD = 0;
    float FHeatStress = 0;
    float FHybridVigour = 0;
    int FLactDay = 0;
    float FLactEnergy = 0;
    float FLatitude = 0;
    float FMEBCS = 0;
    float FPregPct = 0;
    float FSolidsPct = 0;
    float FMilkYield = 0, FMEKgMilk = 0, FNEKgMilk = 0, FMELact = 0, FBaseYield = 0, FPregAdj = 0,
          FHVAdj = 0, FBCSAdj = 0, FAutumnAdj = 0, FHeatAdj = 0;
};

}  // namespace verdane
