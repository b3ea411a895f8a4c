#include "dairy/DairyPeriod.h"

#include "Common/UndoDaily.h"
#include "dairy/AusModel2.h"
#include "dairy/Dairy.h"
#include "dairy/ZevareCache.h"
#include "dairy/ZevareData.h"
#include "dairy/ZevareSettings.h"
#include "dairy/ZevareSolver.h"
#include "farm/Farm.h"
#include "herd/Mob.h"
#include "model/BlockPool.h"
#include "model/StdQuality.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/Rounding.h"
#include "stock/BreedingValue.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <algorithm>
#include <cmath>

namespace verdane {

namespace {

TGender genderOf(const TMob* mob) {
    if (!mob) return TGender::gndFemale;
    const TSexObject& sex = mob->MobClass().Sex();
    if (sex.IsNeuter() || sex.IsMixed()) return TGender::gndNeuter;
    if (sex.IsMale()) return TGender::gndMale;
    return TGender::gndFemale;
}

[[noreturn]] void invalidState(const char* operation) {
    throw Error(std::string("invalid state ") + operation);
}

// Reference intake and intake % of the potential-intake formula by dam breed.
struct DamBreedIntake {
    float reference;
    float percent;
};

DamBreedIntake damBreedIntake(TBreedType breed) {
    switch (breed) {
        case TBreedType::brFriesian1:
            return {30.0f, 1.9f};
        case TBreedType::brJersey1:
            return {12.0f, 2.15f};
        case TBreedType::brKiwiX:
            return {21.0f, 2.11f};
        case TBreedType::brFriesianX:
            return {26.0f, 2.0f};
        case TBreedType::brJerseyX:
            return {17.0f, 2.13f};
        case TBreedType::brAyrshire:
            return {15.0f, 2.0f};
        default:
            return {5.0f, 2.0f};
    }
}

}  // namespace

struct TDairyPeriod::Record {
    TZevareData data;

    static void* operator new(std::size_t size) { return TBlockPool<sizeof(Record)>::Take(size); }
    static void operator delete(void* memory, std::size_t size) noexcept {
        TBlockPool<sizeof(Record)>::Give(memory, size);
    }
};

namespace {

// What a period's own record holds while its group has had no animals: a new record, cleared.
// Its readers only read it (their derived values are worked out from the cleared inputs), so
// one serves every such group; it is cleared again at every hand-out all the same.
TZevareData& sharedClearedRecord() {
    static TZevareData record;
    record.ClearX();
    return record;
}

}  // namespace

TZevareData& TDairyPeriod::recordFor(RecordKind kind, bool groupHasAnimals) {
    std::unique_ptr<Record>& record = FRecords[static_cast<std::size_t>(kind)];
    if (!record) {
        if (!groupHasAnimals) return sharedClearedRecord();
        record = std::make_unique<Record>();
    }
    return record->data;
}

void* TDairyPeriod::operator new(std::size_t size) {
    return TBlockPool<sizeof(TDairyPeriod)>::Take(size);
}

void TDairyPeriod::operator delete(void* memory, std::size_t size) noexcept {
    TBlockPool<sizeof(TDairyPeriod)>::Give(memory, size);
}

TDairyPeriod::TDairyPeriod(TPeriodList* parent) : TDairyPeriod(parent, nullptr) {}

TDairyPeriod::TDairyPeriod(TPeriodList* parent, TDairy* dairy) : TMobPeriod(parent) {
    if (dairy) {
        m_dairyList = parent;
        m_dairy = dairy;
    }
    const TGender gender = genderOf(dairy ? dairy : Mob());
    for (auto* model : {&FAusModelStart, &FAusModelMean, &FAusModelFinish}) {
        *model = std::make_unique<TAusModelDairy>();
        (*model)->SetGender(gender);
    }
}

TDairyPeriod::~TDairyPeriod() = default;

TDairy& TDairyPeriod::dairy() const {
    if (Parent() != m_dairyList || !m_dairy) {
        m_dairyList = Parent();
        m_dairy = dynamic_cast<TDairy*>(Mob());
    }
    if (!m_dairy) throw AbstractError();
    return *m_dairy;
}

// Records
// -------------------------------------------------------------------

TZevareData& TDairyPeriod::DryData() {
    UpdateDryData();
    return recordFor(RecordKind::dry, Dry().Any());
}

TZevareData& TDairyPeriod::TADData() {
    UpdateTADData();
    return recordFor(RecordKind::tad, TAD().Any());
}

TZevareData& TDairyPeriod::OADData() {
    UpdateOADData();
    return recordFor(RecordKind::oad, OAD().Any());
}

void TDairyPeriod::UpdateDryData() {
    if (FZevareDryIntact) return;
    TMobSubPeriod& dry = Dry();
    // With animals the record is cleared as the mob initialises it.
    if (!dry.Any()) {
        if (const auto& made = FRecords[static_cast<std::size_t>(RecordKind::dry)])
            made->data.ClearX();
        return;
    }
    TZevareData& record = recordFor(RecordKind::dry, true);
    TDairy& mob = dairy();
    mob.UpdateIntakes();
    mob.InitialiseZevareDry(record);
    record.SetLactating(false);
    record.SetHerdSize(static_cast<float>(All().NumberTot()));
    record.SetYear(Year());
    record.SetMonth(Month());
    record.SetDay1(StartDay());
    record.SetDayOfYear(DayNumber());
    record.SetNumberTot(dry.NumberTot());
    record.SetNumberCol(0);
    if (TFarm* farm = mob.DairyFarm()) record.Diet().SetMaxConc(farm->MaxConc());
    fillDiet(record, TDairyState::dsDry);
    record.SetOpenLwt(dry.StartLwt());
    record.SetOpenBCS(dry.StartBCS());
    record.SetOpenPregWt(dry.StartPregWt());
    record.SetPregPct(dry.PregPct());
    record.SetMEPreg(GetMEByState(TDairyState::dsDry, TEnergyFactor::efPreg, TPeriodPos::ppStart));
    record.SetOnceADay(false);
    record.SetLactDay(0);
    record.SetHighestLactDay(0);
    if (!mob.WedgeNumbers()) record.CalculateDryCows();
    FZevareDryIntact = true;
}

void TDairyPeriod::UpdateTADData() {
    if (!FZevareTADIntact) updateMilkers(false);
}

void TDairyPeriod::UpdateOADData() {
    if (!FZevareOADIntact) updateMilkers(true);
}

void TDairyPeriod::updateMilkers(bool onceADay) {
    const RecordKind kind = onceADay ? RecordKind::oad : RecordKind::tad;
    TMobSubPeriod& group = onceADay ? OAD() : TAD();
    if (!group.Any()) {
        if (const auto& made = FRecords[static_cast<std::size_t>(kind)]) made->data.ClearX();
        return;
    }
    TZevareData& result = recordFor(kind, true);
    result.ClearX();
    TDairy& mob = dairy();
    mob.UpdateIntakes();
    TZevareSolver& solver = mob.Zevare();
    solver.SetLactating(true);
    mob.InitialiseZevareLact(solver);
    TZevareData& data = solver.Data();
    data.SetSolveFor(mob.GetSolveFor(MonthCode(), SubCode()));
    data.SetHerdSize(static_cast<float>(All().NumberTot()));
    data.SetYear(Year());
    data.SetMonth(Month());
    data.SetDay1(StartDay());
    data.SetDayOfYear(DayNumber());
    data.SetNumberTot(group.NumberTot());
    data.SetNumberCol(group.NumberCol());
    data.SetLactating(true);
    if (!onceADay) {
        data.SetPriorOADAvgES(FPriorOADAvgES);
        data.SetPriorOADWeeks(FPriorOADWeeks);
        data.SetPriorOADPct(FPriorOADPct);
    }
    if (TFarm* farm = mob.DairyFarm()) data.Diet().SetMaxConc(farm->MaxConc());
    fillDiet(data, TDairyState::dsLact);
    data.SetOpenLwt(group.StartLwt());
    data.SetOpenBCS(group.StartBCS());
    data.SetOpenPregWt(group.StartPregWt());
    data.SetPregPct(group.PregPct());
    data.SetMEPreg(GetMEByState(TDairyState::dsLact, TEnergyFactor::efPreg, TPeriodPos::ppStart));
    data.SetOnceADay(onceADay);
    const std::int32_t startLactDay = static_cast<std::int32_t>(Round(group.StartLactDay()));
    if (const std::int32_t forced = ZevareSettings().LactDayOverride; forced > 0) {
        data.SetLactDay(forced);
        data.SetHighestLactDay(forced);
    } else {
        data.SetLactDay(startLactDay);
        data.SetHighestLactDay(FHighestLactDay);
    }
    const std::int32_t toDryOff = mob.DaysToDryingOff(StartDate());
    data.SetLactLength(toDryOff <= 0 ? 330 : toDryOff + startLactDay);
    data.SetTargetME(dietMEEaten(TDairyState::dsLact));
    TDailySingle& target = onceADay ? mob.TargetMSOAD() : mob.TargetMSTAD();
    data.SetTargetMS(target.GetDailyBetween(StartDateInt(), EndDateInt()));
    const bool locked = mob.LockMilkProd();
    if (!mob.WedgeNumbers()) {
        if (locked) {
            data.SetSolveFor(TZevareSolveFor::sfMS);
            solver.Run1();
            result.Assign(solver.Data());
        } else {
            // Runs the solver unless the cache holds the same inputs ("ZevareCache" on).
            (onceADay ? mob.OADCache() : mob.TADCache()).solveThrough(solver, result);
        }
    }
    (onceADay ? FZevareOADIntact : FZevareTADIntact) = true;
    // Until the user locks it, the target shown is what the model produces.
    if (!locked) target.SetDailyBetween(StartDateInt(), EndDateInt(), result.YieldSolids());
}

// Weightings
// -------------------------------------------------------------------

float TDairyPeriod::weightAll(float dry, float tad, float oad) {
    if (!All().Any()) return 0.0f;
    float sum = 0.0f;
    if (Dry().Any()) sum += dry * Dry().Pct() / 100.0f;
    if (TAD().Any()) sum += tad * TAD().Pct() / 100.0f;
    if (OAD().Any()) sum += oad * OAD().Pct() / 100.0f;
    return sum;
}

float TDairyPeriod::weightLact(float tad, float oad) {
    const std::int32_t milkers = Lact().NumberTot();
    if (milkers <= 0) return 0.0f;
    float sum = 0.0f;
    if (TAD().Any()) sum += tad * static_cast<float>(TAD().NumberTot());
    if (OAD().Any()) sum += oad * static_cast<float>(OAD().NumberTot());
    return sum / static_cast<float>(milkers);
}

// Energy
// -------------------------------------------------------------------

float TDairyPeriod::GetMEByState(TDairyState state, TEnergyFactor factor, TPeriodPos when) {
    switch (factor) {
        case TEnergyFactor::efMain:
            return GetMEMain(state, when);
        case TEnergyFactor::efGain:
            return GetMEGain(state, when);
        case TEnergyFactor::efPreg:
            return GetMEPregBase(state, when);
        case TEnergyFactor::efLact:
            return GetMELact(state);
        case TEnergyFactor::efTotal:
            return GetMEMain(state, when) + GetMEGain(state, when) + GetMEPregBase(state, when) +
                   GetMELact(state);
        case TEnergyFactor::efPotential:
            return GetPotIntake(state, when) * StdQuality;
        default:
            return 0.0f;
    }
}

float TDairyPeriod::GetMEMain(TDairyState state, TPeriodPos when) {
    if (!ZevareCountry()) {
        if (state == TDairyState::dsAll || state == TDairyState::dsDry)
            return TMobPeriod::GetDailyMEMainPerHead(when);
        return 0.0f;
    }
    switch (state) {
        case TDairyState::dsAll:
            if (!All().Any()) return 0.0f;
            return weightAll(DryData().MEMain(), TADData().MEMain(), OADData().MEMain());
        case TDairyState::dsDry:
            return Dry().Any() ? DryData().MEMain() : 0.0f;
        case TDairyState::dsLact:
            if (!Lact().Any()) return 0.0f;
            return weightLact(TADData().MEMain(), OADData().MEMain());
        default:
            invalidState("GetMEMain");
    }
}

float TDairyPeriod::GetMEGain(TDairyState state, TPeriodPos when) {
    if (!ZevareCountry()) {
        if (state == TDairyState::dsAll || state == TDairyState::dsDry)
            return TMobPeriod::GetDailyMEGainPerHead(when);
        return 0.0f;
    }
    switch (state) {
        case TDairyState::dsAll:
            if (!All().Any()) return 0.0f;
            return weightAll(DryData().MEGain1(), TADData().MEGain1(), OADData().MEGain1());
        case TDairyState::dsDry:
            return Dry().Any() ? DryData().MEGain1() : 0.0f;
        case TDairyState::dsLact:
            if (!Lact().Any()) return 0.0f;
            return weightLact(TADData().MEGain1(), OADData().MEGain1());
        default:
            invalidState("GetMEGain");
    }
}

float TDairyPeriod::GetMELact(TDairyState state) {
    if (!ZevareCountry()) return 0.0f;
    switch (state) {
        case TDairyState::dsAll:
            if (!All().Any()) return 0.0f;
            return weightAll(0.0f, TADData().MELact(), OADData().MELact());
        case TDairyState::dsDry:
            return 0.0f;
        case TDairyState::dsLact:
            if (!Lact().Any()) return 0.0f;
            return weightLact(TADData().MELact(), OADData().MELact());
        default:
            invalidState("GetMELact");
    }
}

float TDairyPeriod::GetMEPregBase(TDairyState state, TPeriodPos when) {
    TMobSubPeriod& group = GetByState(state);
    const double weight = group.StartLwt();
    const double day = group.StartPregDay();
    const double pct = group.PregPct();
    if (weight < 0.0) return 0.0f;
    float value = 0.0f;
    if (pct != 0.0 && day != 0.0) {
        const double e = std::exp(-5.76e-5 * day);
        const double big = std::pow(10.0, 151.665 - 151.64 * e);
        const double g = (weight * 0.00195 * big * 0.0201 * e) / 0.133 * (weight * 0.078 / 40.0);
        value = static_cast<float>(g * (pct / 100.0) * 1.52);
    }
    if (TCacheSingle* cell = FMEPregBase.GetField(when)) {
        cell->SetValue(value);
        cell->SetIntact(true);
    }
    return value;
}

float TDairyPeriod::GetPotIntake(TDairyState state, TPeriodPos when) {
    if (state != TDairyState::dsAll && state != TDairyState::dsDry && state != TDairyState::dsLact)
        invalidState("GetPotIntake");
    TCacheSingle* cell = FPotIntake2.GetField(state, when);
    if (cell && cell->Intact()) return cell->Value();
    const bool dry = state == TDairyState::dsDry;
    const float ndf = dietNDF(dry ? TDairyState::dsDry : TDairyState::dsLact) / 100.0f;
    TDairy& mob = dairy();
    const DamBreedIntake breed = damBreedIntake(mob.MobClass().DamBreed().Breed());
    TMobSubPeriod& group = GetByState(state);
    const std::int32_t h =
        std::max<std::int32_t>(0, static_cast<std::int32_t>(Round(group.StartLactDay())));
    float weight = group.StartLwt();
    std::int32_t day = h;
    if (when == TPeriodPos::ppMean) {
        weight = group.MeanLwt();
        day = h + Days() / 2;
    } else if (when == TPeriodPos::ppFinish) {
        weight = group.EndLwt();
        day = h + Days();
    }
    if (dry || h == 0) day = 0;
    float intake = 0.0f;
    if (ndf > 0.0f) {
        const float a = static_cast<float>(day);
        intake = (breed.percent * (1.01f - (0.365f * std::exp(-0.317f * a) + 0.00075f * a)) /
                  100.0f * weight) /
                     ndf +
                 (mob.BV().Protein().Base() - breed.reference + 20.3f) * 0.0174f;
    }
    intake = intake * dietMD(state) / StdQuality;
    if (cell) {
        cell->SetValue(intake);
        cell->SetIntact(true);
    }
    return intake;
}

float TDairyPeriod::GetPotDailyDMForMinCoverPerHead(TPeriodPos when) {
    TCacheSingle* cell = FPotIntake1.GetField(when);
    if (cell && cell->Intact()) return cell->Value();
    const float value = ZevareCountry() ? GetPotIntake(TDairyState::dsAll, when)
                                        : TMobPeriod::GetPotDailyDMForMinCoverPerHead(when);
    if (cell) {
        cell->SetValue(value);
        cell->SetIntact(true);
    }
    return value;
}

float TDairyPeriod::GetBCSG(TDairyState state) {
    if (!ZevareCountry()) return 0.0f;
    switch (state) {
        case TDairyState::dsDry:
            return DryData().BCSG();
        case TDairyState::dsOAD:
            return OADData().BCSG();
        case TDairyState::dsTAD:
            return TADData().BCSG();
        default:
            invalidState("GetBCSG");
    }
}

float TDairyPeriod::GetBWG(TDairyState state) {
    if (!ZevareCountry()) return BodyWtGain();
    switch (state) {
        case TDairyState::dsDry:
            return DryData().BWG();
        case TDairyState::dsOAD:
            return OADData().BWG();
        case TDairyState::dsTAD:
            return TADData().BWG();
        default:
            invalidState("GetBWG");
    }
}

float TDairyPeriod::GetDailyMEMainPerHead(TPeriodPos when) {
    return GetMEByState(TDairyState::dsAll, TEnergyFactor::efMain, when);
}

float TDairyPeriod::GetDailyMEGainPerHead(TPeriodPos when) {
    return GetMEByState(TDairyState::dsAll, TEnergyFactor::efGain, when);
}

float TDairyPeriod::GetDailyMEPregPerHead(TPeriodPos when) {
    return GetMEByState(TDairyState::dsAll, TEnergyFactor::efPreg, when);
}

float TDairyPeriod::GetDailyMELactPerHead(TPeriodPos when) {
    return GetMEByState(TDairyState::dsAll, TEnergyFactor::efLact, when);
}

float TDairyPeriod::GetDailyMEWastePerHead(TPeriodPos) {
    if (!All().Any()) return 0.0f;
    return weightAll(DryData().Diet().Past().WasteME(), TADData().Diet().Past().WasteME(),
                     OADData().Diet().Past().WasteME());
}

bool TDairyPeriod::IsPregnant() {
    return All().PregPct() > 0.0f;
}

bool TDairyPeriod::IsLactating() {
    return Lact().Any();
}

float TDairyPeriod::GetMetabolicAge(TPeriodPos when) {
    const float weeks = std::clamp(GetAgeMonths(when) * 4.3428571428571425f, 8.0f, 140.0f);
    return weeks / MatureLiveWt027();
}

float TDairyPeriod::TZero() {
    const std::int32_t half = HalfMonth();
    return MatureLiveWt027() * (half >= 17 && half <= 22 ? 1.07f : 0.9f);
}

void TDairyPeriod::TouchCache() {
    TMobPeriod::TouchCache();
    FMEPregBase.Touch();
    FPotIntake1.Touch();
    FPotIntake2.Touch();
}

float TDairyPeriod::wedgeDailyDM() {
    return DryData().Diet().DMEaten() * static_cast<float>(Dry().NumberTot()) +
           TADData().Diet().DMEaten() * static_cast<float>(TAD().NumberTot());
}

// Intake
// -------------------------------------------------------------------

float TDairyPeriod::GetDMPast(TDairyState state, TPeriodPos when, bool util) {
    if (ZevareCountry()) {
        if (state != TDairyState::dsAll && state != TDairyState::dsDry &&
            state != TDairyState::dsLact && state != TDairyState::dsOAD &&
            state != TDairyState::dsTAD)
            invalidState("GetDMPast");
        if (!GetByState(state).Any()) return 0.0f;
        auto past = [util](TZevareData& record) { return record.Diet().Past().GetDM1(util); };
        switch (state) {
            case TDairyState::dsAll:
                return weightAll(past(DryData()), past(TADData()), past(OADData()));
            case TDairyState::dsDry:
                return past(DryData());
            case TDairyState::dsOAD:
                return past(OADData());
            case TDairyState::dsTAD:
                return past(TADData());
            case TDairyState::dsLact:
                return weightLact(past(TADData()), past(OADData()));
        }
    }
    if (state == TDairyState::dsLact) return 0.0f;
    if (dairy().WedgeNumbers()) return pastureDM1(state, util);
    float x = GetDailyMEPerHead(TEnergyFactor::efTotal, when) - GetMESupp(state, when, true);
    if (const float md = pastureMD(); md > 0.0f) x /= md;
    if (!util) {
        if (const float use = meanPastureUtil() / 100.0f; use > 0.0f) x /= use;
    }
    return x;
}

namespace {

bool handlesSupplement(TDairyState state) {
    return state == TDairyState::dsAll || state == TDairyState::dsDry ||
           state == TDairyState::dsLact;
}

}  // namespace

float TDairyPeriod::GetDMSupp(TDairyState state, TPeriodPos, bool util) {
    if (ZevareCountry()) {
        if (!handlesSupplement(state)) invalidState("GetDMSupp");
        if (!GetByState(state).Any()) return 0.0f;
        auto supp = [util](TZevareData& record) { return record.Diet().GetSuppDM1(util); };
        if (state == TDairyState::dsAll)
            return weightAll(supp(DryData()), supp(TADData()), supp(OADData()));
        if (state == TDairyState::dsDry) return supp(DryData());
        return weightLact(supp(TADData()), supp(OADData()));
    }
    if (state != TDairyState::dsAll && state != TDairyState::dsDry) return 0.0f;
    return suppDM1(state, util);
}

float TDairyPeriod::GetMESupp(TDairyState state, TPeriodPos, bool util) {
    if (ZevareCountry()) {
        if (!handlesSupplement(state)) invalidState("GetMESupp");
        if (!GetByState(state).Any()) return 0.0f;
        auto supp = [util](TZevareData& record) { return record.Diet().GetSuppME1(util); };
        if (state == TDairyState::dsAll)
            return weightAll(supp(DryData()), supp(TADData()), supp(OADData()));
        if (state == TDairyState::dsDry) return supp(DryData());
        return weightLact(supp(TADData()), supp(OADData()));
    }
    if (state != TDairyState::dsAll && state != TDairyState::dsDry) return 0.0f;
    return suppME1(state, util);
}

float TDairyPeriod::GetMEPast(TDairyState state, TPeriodPos when, bool util) {
    if (ZevareCountry()) {
        if (!handlesSupplement(state)) invalidState("GetMEPast");
        if (!GetByState(state).Any()) return 0.0f;
        auto past = [util](TZevareData& record) { return record.Diet().Past().GetME1(util); };
        if (state == TDairyState::dsAll)
            return weightAll(past(DryData()), past(TADData()), past(OADData()));
        if (state == TDairyState::dsDry) return past(DryData());
        return weightLact(past(TADData()), past(OADData()));
    }
    if (state == TDairyState::dsLact) return 0.0f;
    return GetDMPast(state, when, util) * pastureMD();
}

float TDairyPeriod::GetDMTotal(TDairyState state, TPeriodPos when, bool util) {
    return GetDMPast(state, when, util) + GetDMSupp(state, when, util);
}

float TDairyPeriod::GetMETotal1(TDairyState state, TPeriodPos when, bool util) {
    return GetMEPast(state, when, util) + GetMESupp(state, when, util);
}

float TDairyPeriod::GetDailyDMPerHead1(TPeriodPos when) {
    const float total = GetDailyMEPerHead(TEnergyFactor::efTotal, when);
    const float md = dietMD(TDairyState::dsAll);
    return md > 0.0f ? total / md : total;
}

float TDairyPeriod::PastAllow1() {
    if (!TAD().Any()) return 0.0f;
    const float spare =
        dietMEEaten(TDairyState::dsLact) -
        GetMEByState(TDairyState::dsLact, TEnergyFactor::efMain, TPeriodPos::ppMean) -
        GetMEByState(TDairyState::dsLact, TEnergyFactor::efPreg, TPeriodPos::ppMean);
    return std::max(spare, 0.0f) / 40.0f;
}

}  // namespace verdane
