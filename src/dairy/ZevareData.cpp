/*
 * Works out what a cow eats and keeps the record around it consistent. Feed items turn DM into ME,
 * NDF and waste, the diet sums its three items, and the record turns the diet's NDF % into an
 * intake ceiling. A request for a diet of a given ME moves pasture first, then applies the
 * concentrate cap and the ceiling, so the result can hold less ME than asked. Bulk writes and the
 * invalidating setters touch the value cells that depend on them. A key gathers the inputs for
 * exact comparison and has to be taken before a solve alters the diet.
 */
#include "dairy/ZevareData.h"

#include "dairy/ZevareSettings.h"
#include "dairy/ZevareSolver.h"
#include "dairy/ZevareTables.h"
#include "model/StdQuality.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace verdane {

TZevareRegion ZevareRegionOf(int dairyRegionOrdinal) {
    // The range is tested before the cast because the enum is one byte wide: 258 would otherwise
    // wrap to 2 and read as mrWaikato. The upper bound relies on mrSouthland staying the last
    // enumerator.
    if (dairyRegionOrdinal < 0 || dairyRegionOrdinal > static_cast<int>(TZevareRegion::mrSouthland))
        return TZevareRegion::mrNone;
    return static_cast<TZevareRegion>(dairyRegionOrdinal);
}

// Diet item

void TZevareDietItem::Clear() {
    // Only the amounts and the utilisation are reset; ME density and NDF % stay, so a cleared item
    // still has its feed quality.
    FDMEaten = 0.0f;
    FUtilisation = 1.0f;
    FInputDMEaten = 0.0f;
}

void TZevareDietItem::Assign(const TZevareDietItem& other) {
    FDMEaten = other.FDMEaten;
    FMD = other.FMD;
    FNDFPct = other.FNDFPct;
    FUtilisation = other.Utilisation();
    FInputDMEaten = other.FInputDMEaten;
}

// Grosses DM eaten up by the utilisation: 8 kg eaten at 0.8 means 10 kg removed. Utilisation()
// never returns 0 or less, so the division is defined. The result enters the key, which compares
// floats exactly, so a change in rounding here changes what matches.
float TZevareDietItem::DMRemoved() const {
    return static_cast<float>(static_cast<double>(FDMEaten) / Utilisation());
}

float TZevareDietItem::MEEaten() const {
    return static_cast<float>(static_cast<double>(FDMEaten) * FMD);
}

// Expresses the ME eaten as kg of a feed of 11 MJ per kg: 22 MJ gives 2.
float TZevareDietItem::FS() const {
    return static_cast<float>(static_cast<double>(MEEaten()) / 11.0);
}

float TZevareDietItem::NDF() const {
    return static_cast<float>(static_cast<double>(FDMEaten) * FNDFPct / 100.0);
}

// With 10 kg removed and 8 eaten, 2 kg is waste. A utilisation above 1 makes DM removed smaller
// than DM eaten, and the floor keeps waste at 0 then.
float TZevareDietItem::WasteDM() const {
    return std::max(0.0f, static_cast<float>(static_cast<double>(DMRemoved()) - FDMEaten));
}

float TZevareDietItem::WasteME() const {
    return static_cast<float>(static_cast<double>(WasteDM()) * FMD);
}

float TZevareDietItem::GetME1(bool util) const {
    return static_cast<float>(static_cast<double>(GetDM1(util)) * FMD);
}

// Diet

TZevareDietItem& TZevareDiet::Past() {
    // NDF % is derived from ME density at each call: 11 MJ per kg gives 87.45 - 42.35 = 45.1. A
    // value set by hand lasts only until the next call, and after a SetMD through the returned
    // reference the old NDF % stays until then.
    FPast.SetNDFPct(static_cast<float>(87.45 - 3.85 * static_cast<double>(FPast.MD())));
    return FPast;
}

const TZevareDietItem& TZevareDiet::Past() const {
    // Writes to the mutable pasture item even on a const diet, so threads that read one diet at
    // the same time need a lock.
    FPast.SetNDFPct(static_cast<float>(87.45 - 3.85 * static_cast<double>(FPast.MD())));
    return FPast;
}

float TZevareDiet::PastDig() const {
    return static_cast<float>((static_cast<double>(Past().MD()) + 0.535) / 0.156);
}

float TZevareDiet::DMEaten() const {
    return static_cast<float>(static_cast<double>(Past().DMEaten()) + FCons.DMEaten() +
                              FConc.DMEaten());
}

float TZevareDiet::DMRemoved() const {
    return static_cast<float>(static_cast<double>(Past().DMRemoved()) + FCons.DMRemoved() +
                              FConc.DMRemoved());
}

float TZevareDiet::MEEaten() const {
    return static_cast<float>(static_cast<double>(Past().MEEaten()) + FCons.MEEaten() +
                              FConc.MEEaten());
}

float TZevareDiet::NDF() const {
    return static_cast<float>(static_cast<double>(Past().NDF()) + FCons.NDF() + FConc.NDF());
}

float TZevareDiet::MD() const {
    const float dm = DMEaten();
    if (dm > 0.0f) return static_cast<float>(static_cast<double>(MEEaten()) / dm);
    // An empty diet has no density of its own, so 11 stands in and callers can divide by the
    // result.
    return 11.0f;
}

float TZevareDiet::NDFPct() const {
    const float dm = DMEaten();
    float result = Past().NDFPct();
    if (dm > 0.0f) result = static_cast<float>(static_cast<double>(NDF()) * 100.0 / dm);
    // A diet that is eaten but holds no NDF also falls back to the pasture's figure, which keeps
    // PotIntake from getting a 0 merely because the supplements carry none.
    if (result == 0.0f) result = Past().NDFPct();
    return result;
}

float TZevareDiet::SuppDMEaten() const {
    return static_cast<float>(static_cast<double>(FCons.DMEaten()) + FConc.DMEaten());
}

float TZevareDiet::SuppMEEaten() const {
    return static_cast<float>(static_cast<double>(FCons.MEEaten()) + FConc.MEEaten());
}

float TZevareDiet::SuppFS() const {
    return static_cast<float>(static_cast<double>(FCons.FS()) + FConc.FS());
}

float TZevareDiet::SuppMD() const {
    const float dm = SuppDMEaten();
    if (dm > 0.0f) return static_cast<float>(static_cast<double>(SuppMEEaten()) / dm);
    return StdQuality;
}

float TZevareDiet::GetSuppDM1(bool util) const {
    return static_cast<float>(static_cast<double>(FCons.GetDM1(util)) + FConc.GetDM1(util));
}

float TZevareDiet::GetSuppME1(bool util) const {
    return static_cast<float>(static_cast<double>(FCons.GetME1(util)) + FConc.GetME1(util));
}

void TZevareDiet::Clear() {
    FConc.Clear();
    FCons.Clear();
    FPast.Clear();
    FMaxConc = 0.0f;
}

void TZevareDiet::Assign(const TZevareDiet& other) {
    FConc.Assign(other.FConc);
    FCons.Assign(other.FCons);
    FPast.Assign(other.FPast);
    FMaxConc = other.FMaxConc;
}

void TZevareDiet::ScaleDietMETo(float x) {
    TZevareDietItem& pasture = Past();
    // Pasture alone closes the ME gap: at 130 MJ eaten, a target of 163 and pasture of 11 MJ per
    // kg, it grows by 33 / 11 = 3 kg. The pasture's ME density is the divisor and must not be 0.
    pasture.SetDMEaten(static_cast<float>(pasture.DMEaten() +
                                          (static_cast<double>(x) - MEEaten()) / pasture.MD()));
    // A negative amount means the supplements alone exceed the target. Pasture goes to 0 and both
    // supplements shrink by one factor: 200 MJ against a target of 150 scales each by 0.75,
    // keeping their proportions.
    if (pasture.DMEaten() < 0.0f) {
        pasture.SetDMEaten(0.0f);
        const float supplements = MEEaten();
        if (supplements > 0.0f) {
            const double factor = static_cast<double>(x) / supplements;
            FCons.SetDMEaten(static_cast<float>(FCons.DMEaten() * factor));
            FConc.SetDMEaten(static_cast<float>(FConc.DMEaten() * factor));
        }
    }
}

void TZevareDiet::LimitConcentrates() {
    // MaxConc is a percentage of the whole diet's DM: 20 kg at 30 % allows 6 kg, so 8 kg of
    // concentrates becomes 6 and pasture gains 2. Total DM stays the same but ME shifts with the
    // feeds' densities. A MaxConc of 0 moves all concentrates to pasture.
    const double limit = static_cast<double>(DMEaten()) * FMaxConc / 100.0;
    if (FConc.DMEaten() > limit) {
        const double excess = FConc.DMEaten() - limit;
        FConc.SetDMEaten(static_cast<float>(limit));
        TZevareDietItem& pasture = Past();
        pasture.SetDMEaten(static_cast<float>(pasture.DMEaten() + excess));
    }
}

// Record

TZevareData::TZevareData() {
    FTargetME = 0.0f;
    FTargetMS = 0.0f;
    FSolveFor = TZevareSolveFor::sfME;
    ClearX();
}

void TZevareData::touchAll() {
    FMEMain.Touch();
    FFeedSupplyPast.Touch();
    FFeedSupplyPastAdj.Touch();
    FLwtTarget.Touch();
}

void TZevareData::ClearX() {
    // The starting state is not all zeros: a four-year-old Friesian in Waikato on 1 January 2000,
    // day 1 of the year. Fields are written past their setters, so the cells are touched at the
    // end. The diagnostic block and the feeds' ME densities are left as they were.
    FBVBCS = FBVFat = FBVLwt = FBVMilk = FBVProtein = 0.0f;
    FLactating = false;
    FNumberCol = FNumberTot = 0;
    FAge = 4.0f;
    FBreed = TZevareBreed::mbFriesian;
    FMEPreg = FMELact = FMEGrow = FMEBCS = 0.0f;
    FTerrain = TZevareSlope::msFlat;
    FHerdSize = 0.0f;
    FRegion = TZevareRegion::mrWaikato;
    FYear = 2000;
    FMonth = 1;
    FDay1 = 1;
    FDayOfYear = 1;
    FPreGrazeMass = 2500.0f;
    FMaxTempIncr = 0.0f;
    FPastAllow = 0.0f;
    FTarget1 = 0.0f;
    FLactDay = FHighestLactDay = 0;
    FOnceADay = false;
    FPregPct = 0.0f;
    FFirstRun = false;
    FLactLength = 0;
    FOpenBCS = FOpenLwt = FOpenPregWt = 0.0f;
    FBCSG = FBWG1 = FBWG2 = FKg = 0.0f;
    FYieldMilk = FYieldFat = FYieldProtein = 0.0f;
    FPriorOADAvgES = FPriorOADWeeks = FPriorOADPct = 0.0f;
    FMERawTotal = 0.0f;
    FTargetME = FTargetMS = 0.0f;
    FSolveFor = TZevareSolveFor::sfME;
    FDiet.Clear();
    touchAll();
}

void TZevareData::Assign(const TZevareData& other) {
    if (&other == this) return;
    *this = other;
    // The diet's own Assign reads utilisation as 1 where it was stored as 0 or less.
    FDiet.Assign(other.FDiet);
    // The member-wise copy also brings over the other record's cells, so touching has to come
    // after it.
    touchAll();
}

void TZevareData::SetAge(float value) {
    if (value == FAge) return;
    FAge = value;
    FMEMain.Touch();
    FLwtTarget.Touch();
}

void TZevareData::SetBVLwt(float value) {
    if (value == FBVLwt) return;
    FBVLwt = value;
    FLwtTarget.Touch();
}

void TZevareData::SetBVMilk(float value) {
    if (value == FBVMilk) return;
    FBVMilk = value;
    FMEMain.Touch();
}

void TZevareData::SetLactating(bool value) {
    if (value == FLactating) return;
    FLactating = value;
    FMEMain.Touch();
}

void TZevareData::SetLactDay(std::int32_t value) {
    if (value == FLactDay) return;
    FLactDay = value;
    FFeedSupplyPastAdj.Touch();
}

void TZevareData::SetOpenBCS(float value) {
    if (value == FOpenBCS) return;
    FOpenBCS = value;
    FMEMain.Touch();
    FLwtTarget.Touch();
}

void TZevareData::SetOpenLwt(float value) {
    if (value == FOpenLwt) return;
    FOpenLwt = value;
    FMEMain.Touch();
    FLwtTarget.Touch();
}

void TZevareData::SetPastAllow(float value) {
    if (value == FPastAllow) return;
    FPastAllow = value;
    FFeedSupplyPast.Touch();
    FMEMain.Touch();
}

void TZevareData::SetPreGrazeMass(float value) {
    // The cap is applied before the comparison, so setting 3500 on a record already at 3200 counts
    // as no change and touches nothing.
    value = std::min(value, 3200.0f);
    if (value == FPreGrazeMass) return;
    FPreGrazeMass = value;
    FMEMain.Touch();
}

void TZevareData::SetTerrain(TZevareSlope value) {
    if (value == FTerrain) return;
    FTerrain = value;
    FFeedSupplyPastAdj.Touch();
}

float TZevareData::YieldSolids() const {
    return static_cast<float>(static_cast<double>(FYieldFat) + FYieldProtein);
}

void TZevareData::SetYieldSolids(float value) {
    // The old share is read before either yield is overwritten. With 1.2 fat and 0.8 protein the
    // share is 0.4, so a new total of 2.5 becomes 1.0 protein and 1.5 fat.
    const float solids = YieldSolids();
    const double share = solids > 0.0f ? static_cast<double>(FYieldProtein) / solids : 0.43;
    FYieldProtein = static_cast<float>(value * share);
    FYieldFat = static_cast<float>(value * (1.0 - share));
}

float TZevareData::TotMilk() const {
    return static_cast<float>(static_cast<double>(NumberNet()) * FYieldMilk);
}

float TZevareData::TotFat() const {
    return static_cast<float>(static_cast<double>(NumberNet()) * FYieldFat);
}

float TZevareData::TotProtein() const {
    return static_cast<float>(static_cast<double>(NumberNet()) * FYieldProtein);
}

float TZevareData::TotColostrum() const {
    // Counts just the colostrum cows, which NumberNet leaves out, so no cow's yield is in both
    // this and TotMilk.
    return static_cast<float>(static_cast<double>(FNumberCol) * FYieldMilk *
                              ZevareSettings().ColostrumFactor);
}

std::int32_t TZevareData::CalvingMonth() const {
    using namespace std::chrono;
    // Goes back LactDay days from the step's first day, through sys_days so that the subtraction
    // crosses months and years: 10 October less 45 days is 26 August, giving 8. The month must be
    // 1 to 12, as the conversion is unspecified otherwise.
    const year_month_day start{year{FYear}, month{static_cast<unsigned>(FMonth)},
                               day{static_cast<unsigned>(FDay1)}};
    const year_month_day calving{sys_days{start} - days{FLactDay}};
    return static_cast<std::int32_t>(static_cast<unsigned>(calving.month()));
}

float TZevareData::MaxNDF() const {
    const double day = FLactDay;
    // The bracket is the stage-of-lactation factor: 0.645 on day 0, a peak of about 0.947 near day
    // 64, then a slow fall to about 0.785 by day 300. It scales a breed percentage of the opening
    // liveweight.
    return static_cast<float>(ZevareIntakeK(FBreed) *
                              (1.01 - (0.365 * std::exp(-0.05 * day) + 0.00075 * day)) / 100.0 *
                              FOpenLwt);
}

float TZevareData::PotIntake() const {
    const float ndfPct = FDiet.NDFPct();
    if (ndfPct == 0.0f) return 0.0f;
    // The NDF ceiling divided by the diet's NDF share gives kg DM: 7 kg at 35 % allows 20 kg,
    // before the protein breeding value term is added. A more fibrous diet therefore lowers the
    // potential.
    return static_cast<float>(MaxNDF() / (ndfPct / 100.0) +
                              (FBVProtein - ZevareIntakeR(FBreed) + 20.3) * 0.0174);
}

void TZevareData::LimitPastureIntake() {
    // Cutting pasture changes the diet's NDF % and with it the potential, so both are worked out
    // again on each pass. Eating 20 kg against a potential of 17 takes pasture from 12 to 9, and
    // another pass follows. Supplements are not touched, so the diet can still exceed the
    // potential once pasture reaches 0.
    for (int pass = 0; pass < 11; ++pass) {
        TZevareDietItem& pasture = FDiet.Past();
        const float before = pasture.DMEaten();
        const float potential = PotIntake();
        const float eaten = FDiet.DMEaten();
        if (eaten > potential) {
            pasture.SetDMEaten(std::max(
                0.0f, static_cast<float>(static_cast<double>(before) - (eaten - potential))));
        }
        // Settled when a pass moves pasture by less than 0.1 kg; the pass limit ends the loop if
        // that never happens.
        if (std::fabs(static_cast<double>(pasture.DMEaten()) - before) < 0.1) break;
    }
}

void TZevareData::LimitIntake() {
    const float potential = PotIntake();
    const float eaten = FDiet.DMEaten();
    if (eaten > potential && eaten > 0.0000001f) {
        const double ratio = static_cast<double>(potential) / eaten;
        // A negative potential gives a negative ratio, and the diet is then left alone instead of
        // getting negative amounts. Scaling all three feeds alike keeps the NDF %, and so the
        // potential, unchanged apart from rounding, which is why one pass is enough.
        if (ratio >= 0.0) {
            TZevareDietItem& pasture = FDiet.Past();
            pasture.SetDMEaten(static_cast<float>(pasture.DMEaten() * ratio));
            FDiet.Cons().SetDMEaten(static_cast<float>(FDiet.Cons().DMEaten() * ratio));
            FDiet.Conc().SetDMEaten(static_cast<float>(FDiet.Conc().DMEaten() * ratio));
        }
    }
}

void TZevareData::SetDietMETo(float x) {
    FDiet.ScaleDietMETo(x);
    if (FLactating) {
        FDiet.LimitConcentrates();
        // The cap kept DM but changed ME: 2 kg moved from a 13 MJ feed to 11 MJ pasture loses 4
        // MJ, so pasture is adjusted to the target again.
        FDiet.ScaleDietMETo(x);
    }
    LimitPastureIntake();
    // Less pasture raises the concentrates' share, so the cap is applied again. The proportional
    // cut that follows keeps that share, so it comes last.
    if (FLactating) FDiet.LimitConcentrates();
    LimitIntake();
}

namespace {

TZevareKey::Feed feedKey(const TZevareDietItem& item) {
    // Filled by position, and all five members are floats, so the order must follow
    // TZevareKey::Feed: a swap would still compile.
    return {item.InputDMEaten(), item.MD(), item.NDFPct(), item.DMRemoved(), item.Utilisation()};
}

TZevareKey::Settings settingsKey() {
    // Settings are read at the time of the call, so changing one stops earlier stored keys from
    // matching.
    const TZevareSettings& settings = ZevareSettings();
    return {.newKgMethod = settings.NewKgMethod,
            .fastTrack = ZevareFastTrack(),
            .bcsMinLwt = settings.BCSMinLwt,
            .minBWG = settings.MinBWG,
            .minBCS = settings.MinBCS,
            .autBCS = settings.AutBCS,
            .autYld = settings.AutYld,
            .a0Coeff = settings.A0Coeff,
            .residualEnergy = settings.ResidualEnergy,
            .solverMethod = settings.SolverMethod,
            .solverPrecision = settings.SolverPrecision,
            .solverPrecisionMS = settings.SolverPrecisionMS,
            .minAllow = settings.MinAllow,
            .maxAllow = settings.MaxAllow};
}

}  // namespace

TZevareKey TZevareData::key() const {
    const TZevareDietItem& past = FDiet.Past();
    // Solving for milk solids, the target is an input: records compared before their solve
    // hold no yield yet.
    const bool solids = FSolveFor == TZevareSolveFor::sfMS;
    // A new input needs a member in TZevareKey and a line here, in declaration order; left out
    // here, it would compare equal for all records. Pasture's NDF % is omitted because it follows
    // from its ME density. DM removed comes from the current DM eaten, so a solve that changes the
    // diet changes the key.
    return {.year = FYear,
            .month = FMonth,
            .day1 = FDay1,
            .herdSize = FHerdSize,
            .numberTot = FNumberTot,
            .numberCol = FNumberCol,
            .maxConc = FDiet.MaxConc(),
            .pastInputDMEaten = past.InputDMEaten(),
            .pastMD = past.MD(),
            .pastDMRemoved = past.DMRemoved(),
            .pastUtilisation = past.Utilisation(),
            .cons = feedKey(FDiet.Cons()),
            .conc = feedKey(FDiet.Conc()),
            .openLwt = FOpenLwt,
            .openBCS = FOpenBCS,
            .openPregWt = FOpenPregWt,
            .pregPct = FPregPct,
            .mePreg = FMEPreg,
            .lactDay = FLactDay,
            .highestLactDay = FHighestLactDay,
            .lactLength = FLactLength,
            .priorOADAvgES = FPriorOADAvgES,
            .priorOADWeeks = FPriorOADWeeks,
            .priorOADPct = FPriorOADPct,
            .solveFor = FSolveFor,
            .yieldSolids = solids ? YieldSolids() : 0.0f,
            .targetMS = solids ? FTargetMS : 0.0f,
            .breed = FBreed,
            .region = FRegion,
            .terrain = FTerrain,
            .lactating = FLactating,
            .onceADay = FOnceADay,
            .bvBCS = FBVBCS,
            .bvFat = FBVFat,
            .bvLwt = FBVLwt,
            .bvMilk = FBVMilk,
            .bvProtein = FBVProtein,
            .age = FAge,
            .maxTempIncr = FMaxTempIncr,
            .preGrazeMass = FPreGrazeMass,
            .pastAllow = FPastAllow,
            .targetME = FTargetME,
            .startAllow = TZevareSolver::StartPoint(),
            .settings = settingsKey()};
}

bool TZevareData::NearEnough(const TZevareData& other) const {
    // Both keys are built now and share the current settings, so a changed setting shows only
    // against a key stored earlier. A NaN in a compared field makes a record differ even from
    // itself.
    return key() == other.key();
}

}  // namespace verdane
