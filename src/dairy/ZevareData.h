#pragma once

#include "model/CacheSingle.h"

#include <cstdint>

namespace verdane {

enum class TZevareBreed : std::uint8_t {
    mbFriesian,
    mbJersey,
    mbKiwiX,
    mbFriesianX,
    mbJerseyX,
    mbAyrshire,
    mbOther,
    mbGirolando
};
enum class TZevareSlope : std::uint8_t { msFlat, msFlatRolling, msRolling, msSteep };
enum class TZevareRegion : std::uint8_t {
    mrNone,
    mrNorthland,
    mrWaikato,
    mrTaranaki,
    mrManawatu,
    mrHawkesBay,
    mrCanterbury,
    mrWestCoast,
    mrSouthland
};
enum class TZevareSolveFor : std::uint8_t { sfME, sfMS };

// The cow-model region of the farm's dairy region ordinal: 0 to 8 keep their ordinal (0, no
// region, being mrNone); any other value, the farm list's ninth region among them, is mrNone.
TZevareRegion ZevareRegionOf(int dairyRegionOrdinal);

// One feed class of a cow's diet (kg DM per cow per day, MJ ME per kg DM).
class TZevareDietItem {
public:
    float DMEaten() const { return FDMEaten; }
    void SetDMEaten(float value) { FDMEaten = value; }
    float MD() const { return FMD; }
    void SetMD(float value) { FMD = value; }
    float NDFPct() const { return FNDFPct; }
    void SetNDFPct(float value) { FNDFPct = value; }
    // A stored 0 or less counts as 1.
    float Utilisation() const { return FUtilisation <= 0.0f ? 1.0f : FUtilisation; }
    void SetUtilisation(float value) { FUtilisation = value; }
    float InputDMEaten() const { return FInputDMEaten; }
    // Sets DM eaten too.
    void SetInputDMEaten(float value) {
        FInputDMEaten = value;
        FDMEaten = value;
    }

    void Clear();
    void Assign(const TZevareDietItem& other);

    float DMRemoved() const;
    float MEEaten() const;
    float FS() const;
    float NDF() const;
    float WasteDM() const;
    float WasteME() const;
    float GetDM1(bool util) const { return util ? DMEaten() : DMRemoved(); }
    float GetME1(bool util) const;

private:
    float FDMEaten = 0.0f;
    float FMD = 0.0f;
    float FNDFPct = 0.0f;
    float FUtilisation = 1.0f;
    float FInputDMEaten = 0.0f;
};

// A cow's diet: concentrates, conserved feeds and pasture. The pasture's NDF % follows its ME
// density: every read through Past() sets it.
class TZevareDiet {
public:
    TZevareDietItem& Conc() { return FConc; }
    const TZevareDietItem& Conc() const { return FConc; }
    TZevareDietItem& Cons() { return FCons; }
    const TZevareDietItem& Cons() const { return FCons; }
    TZevareDietItem& Past();
    const TZevareDietItem& Past() const;
    float MaxConc() const { return FMaxConc; }
    void SetMaxConc(float value) { FMaxConc = value; }

    float PastDig() const;
    float DMEaten() const;
    float DMRemoved() const;
    float MEEaten() const;
    float NDF() const;
    float MD() const;
    float NDFPct() const;
    float SuppDMEaten() const;
    float SuppMEEaten() const;
    float SuppFS() const;
    float SuppMD() const;
    float GetSuppDM1(bool util) const;
    float GetSuppME1(bool util) const;

    void Clear();
    void Assign(const TZevareDiet& other);
    void ScaleDietMETo(float x);
    void LimitConcentrates();

private:
    TZevareDietItem FConc;
    TZevareDietItem FCons;
    mutable TZevareDietItem FPast;
    float FWasteME = 0.0f;
    float FMaxConc = 0.0f;
};

// Intermediate values of the last run, for the diagnostic screens.
struct TZevareDiagnostic {
    double Active = 0, Active15 = 0, ActiveM = 0, Drive = 0;
    float LactE = 0, ES = 0;
    float BaseYield = 0, AutAdj = 0, PregAdj = 0, BCSAdj = 0, HVAdj = 0, HeatAdj = 0;
    float A0 = 0, K1 = 0, K2 = 0, K3 = 0, K4 = 0, K5 = 0, MFActive = 0, W6 = 0, W7 = 0;
    float xdim = 0, lpdim1 = 0, lpdim2 = 0, lpdim3 = 0, lpdim4 = 0, yield1 = 0, fpct1 = 0,
          ppct1 = 0, RelIntake = 0;
    float FatPct = 0, ProteinPct = 0, AutumnProtein = 0, AutumnFat = 0, BCSFat = 0;
    float MainLwt = 0, MainAge = 0, MainKm = 0, MainYld = 0, MainEGrz = 0, MSHeat = 0, MEPerMS = 0;

    void Assign(const TZevareDiagnostic& other) { *this = other; }
};

// Every input a solve of the record reads, which a cow-model record is matched on (NearEnough):
// two records match when their keys are equal, floats compared exactly. Besides the record's own
// inputs it holds the process-wide ones: the cow-model settings, the "FastTrack" switch and the
// allowance a false-position solve would start from now, so that a stored solution answers only
// for a solve that would give the same. The yield and target solved for count only when solving
// for milk solids, and are 0 otherwise. Small enough for the cache to keep beside each solution in
// place of a copy of the whole record.
struct TZevareKey {
    struct Feed {
        float inputDMEaten = 0, md = 0, ndfPct = 0, dmRemoved = 0, utilisation = 0;
        bool operator==(const Feed&) const = default;
    };
    // The process-wide settings a run or a solve reads.
    struct Settings {
        bool newKgMethod = false, fastTrack = false;
        float bcsMinLwt = 0, minBWG = 0, minBCS = 0, autBCS = 0, autYld = 0, a0Coeff = 0;
        std::int32_t residualEnergy = 0, solverMethod = 0;
        float solverPrecision = 0, solverPrecisionMS = 0, minAllow = 0, maxAllow = 0;
        bool operator==(const Settings&) const = default;
    };
    std::int32_t year = 0, month = 0, day1 = 0;
    float herdSize = 0;
    std::int32_t numberTot = 0, numberCol = 0;
    float maxConc = 0;
    float pastInputDMEaten = 0, pastMD = 0, pastDMRemoved = 0, pastUtilisation = 0;
    Feed cons, conc;
    float openLwt = 0, openBCS = 0, openPregWt = 0, pregPct = 0, mePreg = 0;
    std::int32_t lactDay = 0, highestLactDay = 0, lactLength = 0;
    float priorOADAvgES = 0, priorOADWeeks = 0, priorOADPct = 0;
    TZevareSolveFor solveFor = TZevareSolveFor::sfME;
    float yieldSolids = 0, targetMS = 0;
    // The cow and the farm.
    TZevareBreed breed = TZevareBreed::mbFriesian;
    TZevareRegion region = TZevareRegion::mrNone;
    TZevareSlope terrain = TZevareSlope::msFlat;
    bool lactating = false, onceADay = false;
    float bvBCS = 0, bvFat = 0, bvLwt = 0, bvMilk = 0, bvProtein = 0, age = 0;
    float maxTempIncr = 0, preGrazeMass = 0, pastAllow = 0, targetME = 0;
    float startAllow = 0;
    Settings settings;

    // Member by member in this order: the year, first, tells most stored solves of a day apart.
    bool operator==(const TZevareKey&) const = default;
};

// The cow-model record of one average cow of a milking group over one step: inputs, diet,
// results and the diagnostic block. Owns its diet, diagnostic block and the four value cells of
// its derived quantities; the setters that feed those quantities store only a changed value and
// then touch the cells that depend on it. Energies MJ ME per cow per day, masses kg per cow per
// day. The derived quantities (weights, feed supply, heat stress, energy) live in
// ZevareDataDerived.cpp.
class TZevareData {
public:
    TZevareData();
    TZevareData(const TZevareData&) = delete;

    TZevareDiagnostic& Diagnostic() { return FDiagnostic; }
    const TZevareDiagnostic& Diagnostic() const { return FDiagnostic; }
    TZevareDiet& Diet() { return FDiet; }
    const TZevareDiet& Diet() const { return FDiet; }

    void ClearX();
    void Assign(const TZevareData& other);
    bool Any() const { return FNumberTot > 0; }
    bool Pregnant() const { return FPregPct > 0.0f; }
    bool NearEnough(const TZevareData& other) const;
    TZevareKey key() const;

    // Inputs with setters that invalidate derived values.
    float Age() const { return FAge; }
    void SetAge(float value);
    // The ages in years the model's results are numbers for: from a calf born ten years into the
    // run (far younger ones overflow the growth curve) to the last whole year before the
    // alveoli's decay rate (K4) turns negative at 21.27.
    static constexpr float MinAge = -10.0f;
    static constexpr float MaxAge = 21.0f;
    float BVLwt() const { return FBVLwt; }
    void SetBVLwt(float value);
    float BVMilk() const { return FBVMilk; }
    void SetBVMilk(float value);
    bool Lactating() const { return FLactating; }
    void SetLactating(bool value);
    std::int32_t LactDay() const { return FLactDay; }
    void SetLactDay(std::int32_t value);
    float OpenBCS() const { return FOpenBCS; }
    void SetOpenBCS(float value);
    float OpenLwt() const { return FOpenLwt; }
    void SetOpenLwt(float value);
    float PastAllow() const { return FPastAllow; }
    void SetPastAllow(float value);
    float PreGrazeMass() const { return FPreGrazeMass; }
    // Stored at most 3200.
    void SetPreGrazeMass(float value);
    TZevareSlope Terrain() const { return FTerrain; }
    void SetTerrain(TZevareSlope value);

    // Fields written directly.
    float BVBCS() const { return FBVBCS; }
    void SetBVBCS(float value) { FBVBCS = value; }
    float BVFat() const { return FBVFat; }
    void SetBVFat(float value) { FBVFat = value; }
    float BVProtein() const { return FBVProtein; }
    void SetBVProtein(float value) { FBVProtein = value; }
    TZevareBreed Breed() const { return FBreed; }
    void SetBreed(TZevareBreed value) { FBreed = value; }
    float MELact() const { return FMELact; }
    void SetMELact(float value) { FMELact = value; }
    float MEGrow() const { return FMEGrow; }
    void SetMEGrow(float value) { FMEGrow = value; }
    float MEBCS() const { return FMEBCS; }
    void SetMEBCS(float value) { FMEBCS = value; }
    TZevareRegion Region() const { return FRegion; }
    void SetRegion(TZevareRegion value) { FRegion = value; }
    float HerdSize() const { return FHerdSize; }
    void SetHerdSize(float value) { FHerdSize = value; }
    std::int32_t Year() const { return FYear; }
    void SetYear(std::int32_t value) { FYear = value; }
    std::int32_t Month() const { return FMonth; }
    void SetMonth(std::int32_t value) { FMonth = value; }
    std::int32_t Day1() const { return FDay1; }
    void SetDay1(std::int32_t value) { FDay1 = value; }
    std::int32_t DayOfYear() const { return FDayOfYear; }
    void SetDayOfYear(std::int32_t value) { FDayOfYear = value; }
    float MaxTempIncr() const { return FMaxTempIncr; }
    void SetMaxTempIncr(float value) { FMaxTempIncr = value; }
    float Target1() const { return FTarget1; }
    void SetTarget1(float value) { FTarget1 = value; }
    std::int32_t NumberCol() const { return FNumberCol; }
    void SetNumberCol(std::int32_t value) { FNumberCol = value; }
    std::int32_t NumberTot() const { return FNumberTot; }
    void SetNumberTot(std::int32_t value) { FNumberTot = value; }
    float MEPreg() const { return FMEPreg; }
    void SetMEPreg(float value) { FMEPreg = value; }
    float MERawTotal() const { return FMERawTotal; }
    void SetMERawTotal(float value) { FMERawTotal = value; }
    float OpenPregWt() const { return FOpenPregWt; }
    void SetOpenPregWt(float value) { FOpenPregWt = value; }
    float BCSG() const { return FBCSG; }
    void SetBCSG(float value) { FBCSG = value; }
    float BWG1() const { return FBWG1; }
    void SetBWG1(float value) { FBWG1 = value; }
    float BWG2() const { return FBWG2; }
    void SetBWG2(float value) { FBWG2 = value; }
    float Kg() const { return FKg; }
    void SetKg(float value) { FKg = value; }
    std::int32_t HighestLactDay() const { return FHighestLactDay; }
    void SetHighestLactDay(std::int32_t value) { FHighestLactDay = value; }
    bool OnceADay() const { return FOnceADay; }
    void SetOnceADay(bool value) { FOnceADay = value; }
    float PregPct() const { return FPregPct; }
    void SetPregPct(float value) { FPregPct = value; }
    bool FirstRun() const { return FFirstRun; }
    void SetFirstRun(bool value) { FFirstRun = value; }
    std::int32_t LactLength() const { return FLactLength; }
    void SetLactLength(std::int32_t value) { FLactLength = value; }
    float YieldMilk() const { return FYieldMilk; }
    void SetYieldMilk(float value) { FYieldMilk = value; }
    float YieldFat() const { return FYieldFat; }
    void SetYieldFat(float value) { FYieldFat = value; }
    float YieldProtein() const { return FYieldProtein; }
    void SetYieldProtein(float value) { FYieldProtein = value; }
    float PriorOADAvgES() const { return FPriorOADAvgES; }
    void SetPriorOADAvgES(float value) { FPriorOADAvgES = value; }
    float PriorOADWeeks() const { return FPriorOADWeeks; }
    void SetPriorOADWeeks(float value) { FPriorOADWeeks = value; }
    float PriorOADPct() const { return FPriorOADPct; }
    void SetPriorOADPct(float value) { FPriorOADPct = value; }
    float TargetME() const { return FTargetME; }
    void SetTargetME(float value) { FTargetME = value; }
    float TargetMS() const { return FTargetMS; }
    void SetTargetMS(float value) { FTargetMS = value; }
    TZevareSolveFor SolveFor() const { return FSolveFor; }
    void SetSolveFor(TZevareSolveFor value) { FSolveFor = value; }

    float YieldSolids() const;
    // Keeps the protein share of the yield (0.43 when there is none).
    void SetYieldSolids(float value);

    std::int32_t NumberNet() const { return FNumberTot - FNumberCol; }
    float TotMilk() const;
    float TotFat() const;
    float TotProtein() const;
    float TotColostrum() const;
    std::int32_t CalvingMonth() const;

    float MaxNDF() const;
    float PotIntake() const;
    void SetDietMETo(float x);
    void LimitPastureIntake();
    void LimitIntake();

    // Derived quantities (ZevareDataDerived.cpp).
    float EstMatureWt() const;
    float OpenBodyWt() const;
    float OpenAdjLwt() const;
    float OpenAdjBodyWt() const;
    float LwtTarget() const;
    float TerrainFactor() const;
    float Latitude() const;
    float HVMilkYield() const;
    float FeedSupplyPast() const;
    float FeedSupplyPastAdj() const;
    float FeedSupplyTotalAdj() const;
    float EnergySupply() const;
    float HeatStressFactor1() const;
    float HeatStressFactor2() const;
    float HeatStressMS() const;
    float PriorOADEffect() const;
    // Computed afresh on every read; writes its diagnostic fields.
    float MEMain() const;
    float METotal() const;
    float MEGain1() const;
    float BWG() const;
    void CalculateDryCows();

private:
    // Assign copies through this and then touches the cells.
    TZevareData& operator=(const TZevareData&) = default;
    void touchAll();

    mutable TZevareDiagnostic FDiagnostic;
    TZevareDiet FDiet;
    mutable TCacheSingle FMEMain;
    mutable TCacheSingle FFeedSupplyPast;
    mutable TCacheSingle FFeedSupplyPastAdj;
    mutable TCacheSingle FLwtTarget;
    float FBVBCS = 0, FBVFat = 0, FBVLwt = 0, FBVMilk = 0, FBVProtein = 0;
    float FAge = 0;
    TZevareBreed FBreed = TZevareBreed::mbFriesian;
    float FMELact = 0, FMEGrow = 0, FMEBCS = 0;
    TZevareRegion FRegion = TZevareRegion::mrNone;
    TZevareSlope FTerrain = TZevareSlope::msFlat;
    float FHerdSize = 0;
    std::int32_t FYear = 0, FMonth = 0, FDay1 = 0, FDayOfYear = 0;
    float FPreGrazeMass = 0;
    float FMaxTempIncr = 0;
    float FPastAllow = 0;
    float FTarget1 = 0;
    bool FLactating = false;
    std::int32_t FNumberCol = 0;
    std::int32_t FNumberTot = 0;
    float FMEPreg = 0;
    float FMERawTotal = 0;
    float FOpenBCS = 0, FOpenLwt = 0, FOpenPregWt = 0;
    float FBCSG = 0;
    float FBWG1 = 0, FBWG2 = 0;
    float FKg = 0;
    std::int32_t FLactDay = 0, FHighestLactDay = 0;
    bool FOnceADay = false;
    float FPregPct = 0;
    bool FFirstRun = false;
    std::int32_t FLactLength = 0;
    float FYieldMilk = 0, FYieldFat = 0, FYieldProtein = 0;
    float FPriorOADAvgES = 0, FPriorOADWeeks = 0, FPriorOADPct = 0;
    float FTargetME = 0;
    float FTargetMS = 0;
    TZevareSolveFor FSolveFor = TZevareSolveFor::sfME;
};

}  // namespace verdane
