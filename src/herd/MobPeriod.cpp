/*
 * Answers for one step of a mob's run by combining the animals' figures with stored transaction
 * totals. The dry, twice-a-day and once-a-day figures are the base; the lactating aggregate is
 * rebuilt from the last two, and the aggregate of all animals from that and the dry ones, when
 * found stale. Age, sex, mature weight and prices are reached through the owning mob, so those
 * answers throw AbstractError for a period outside a mob. Setters of gain, deviation and
 * transactions go through TouchCache, which marks cached energy values stale.
 */
#include "herd/MobPeriod.h"

#include "dairy/AusModel2.h"
#include "farm/Enterprise.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "finance/TaxYear.h"
#include "finance/TaxYearList.h"
#include "herd/Mob.h"
#include "model/PeriodList.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/Rounding.h"
#include "stock/DressingOut.h"
#include "stock/DressingOutItem.h"
#include "stock/MobClass.h"
#include "stock/Price.h"
#include "stock/StockPriceClass.h"
#include "stock/StockPrices.h"

namespace verdane {

// Each sub-period is handed this period while it is still being built, so a sub-period constructor
// must not call back into it: the later aggregates do not exist yet.
TMobPeriod::TMobPeriod(TPeriodList* parent)
    : TPeriod(parent),
      FDry(this, TDairyState::dsDry),
      FTAD(this, TDairyState::dsTAD),
      FOAD(this, TDairyState::dsOAD),
      FLact(this, TDairyState::dsLact),
      FAll(this, TDairyState::dsAll) {}

// Defined here, not in the header, because deleting the unique_ptr calculators needs the complete
// TAusModel2, which the header only forward declares.
TMobPeriod::~TMobPeriod() = default;

// The returned reference is the same member each time, so a caller holding it sees the figures
// change in place when a later call rebuilds them.
TMobSubPeriod& TMobPeriod::Lact() {
    if (!FLact.Intact()) FLact.buildFrom(FTAD, FOAD);
    return FLact;
}

TMobSubPeriod& TMobPeriod::All() {
    if (!FAll.Intact()) {
        // Going through Lact() rather than FLact matters: a stale lactating aggregate is rebuilt
        // first, so the sum never takes in old figures.
        TMobSubPeriod& lact = Lact();
        FAll.buildFrom(lact, FDry);
    }
    return FAll;
}

TMobSubPeriod& TMobPeriod::GetByState(TDairyState state) {
    switch (state) {
        case TDairyState::dsAll:
            return All();
        case TDairyState::dsDry:
            return FDry;
        case TDairyState::dsLact:
            return Lact();
        case TDairyState::dsOAD:
            return FOAD;
        case TDairyState::dsTAD:
            return FTAD;
    }
    // Reached only by a value outside the enumeration, such as one cast from a bad byte; the
    // switch has no default, so a compiler can warn when a new state is not handled.
    throw Error("invalid state GetByState");
}

void TMobPeriod::SetBodyWtGain(float x) {
    // An unchanged value leaves the caches intact, so setting the same gain again costs no
    // recalculation.
    if (FBodyWtGain == x) return;
    FBodyWtGain = x;
    TouchCache();
}

void TMobPeriod::SetInitialStDev1(float x) {
    if (FInitialStDev == x) return;
    FInitialStDev = x;
    TouchCache();
}

// Derives the gain from the weights instead of returning the stored one: 400 kg growing to 415 kg
// over 30 days gives 0.5 kg a day. A period without days gives 0 rather than a division by zero.
float TMobPeriod::BodyWtGain2() {
    TMobSubPeriod& all = All();
    return Days() > 0 ? (all.EndBwt() - all.StartBwt()) / static_cast<float>(Days()) : 0.0f;
}

float TMobPeriod::LiveWtGain() {
    TMobSubPeriod& all = All();
    return Days() > 0 ? (all.EndLwt() - all.StartLwt()) / static_cast<float>(Days()) : 0.0f;
}

// Climbs two levels, from the period to its list and from the list to the list's owner.
TMob* TMobPeriod::Mob() const {
    return Parent() ? CachedCast<TMob>(Parent()->Parent()) : nullptr;
}

namespace {

// For callers that cannot answer without a mob; it turns a missing one into an exception instead
// of a null dereference.
TMob& mobOf(const TMobPeriod& period) {
    TMob* mob = period.Mob();
    if (!mob) throw AbstractError();
    return *mob;
}

}  // namespace

TSexType TMobPeriod::Sex() const {
    return mobOf(*this).MobClass().Sex().Sex();
}

TStockClass* TMobPeriod::StockClass() const {
    return mobOf(*this).GetStockClassByDate(StartDate());
}

float TMobPeriod::MatureLiveWt() const {
    return mobOf(*this).MatureLwt();
}
float TMobPeriod::MatureLiveWt027() const {
    return mobOf(*this).MatureLwt027();
}
float TMobPeriod::MatureLiveWt073() const {
    return mobOf(*this).MatureLwt073();
}
float TMobPeriod::MatureLiveWt075() const {
    return mobOf(*this).MatureLwt075();
}

float TMobPeriod::GetAgeMonths(TPeriodPos when) const {
    const TMob& mob = mobOf(*this);
    switch (when) {
        case TPeriodPos::ppStart:
            return mob.GetAgeByDate(StartDate());
        case TPeriodPos::ppFinish:
            // The last day belongs to the period, so its finish is the start of the following day.
            // The finish age of one period therefore equals the start age of a period that begins
            // the next day.
            return mob.GetAgeByDate(EndDate() + 1);
        case TPeriodPos::ppMean:
            break;
    }
    // The mean is the midpoint of the two ages: 10 months at the start and 11 at the finish give
    // 10.5.
    return (mob.GetAgeByDate(StartDate()) + mob.GetAgeByDate(EndDate() + 1)) / 2.0f;
}

float TMobPeriod::GetBodyWt(TPeriodPos when) {
    TMobSubPeriod& all = All();
    switch (when) {
        case TPeriodPos::ppStart:
            return all.StartBwt();
        case TPeriodPos::ppFinish:
            return all.EndBwt();
        case TPeriodPos::ppMean:
            break;
    }
    return all.MeanBwt();
}

float TMobPeriod::AB() const {
    throw AbstractError();
}
float TMobPeriod::GetBCSG(TDairyState) {
    return 0.0f;
}
// The state is ignored: the base period gives the mob's gain for the month whichever animals are
// asked about.
float TMobPeriod::GetBWG(TDairyState) {
    return mobOf(*this).GetBwg(MonthCode());
}
float TMobPeriod::GetDailyMEPregPerHead(TPeriodPos) {
    return 0.0f;
}
float TMobPeriod::GetDailyMELactPerHead(TPeriodPos) {
    return 0.0f;
}
float TMobPeriod::GetDailyMEWastePerHead(TPeriodPos) {
    return 0.0f;
}
float TMobPeriod::GetDailyMEAusGainPerHead(TPeriodPos) {
    return 0.0f;
}
bool TMobPeriod::IsPregnant() {
    return false;
}
bool TMobPeriod::IsLactating() {
    return false;
}
float TMobPeriod::GetMetabolicAge(TPeriodPos) {
    throw AbstractError();
}
float TMobPeriod::TZero() {
    throw AbstractError();
}
float TMobPeriod::wedgeDailyDM() {
    throw AbstractError();
}

// Capital value and carcass weights
// -------------------------------------------------------------------

float TMobPeriod::InitialCarcassWt() {
    TMobSubPeriod& all = All();
    // Tested before the mob is looked up, so an empty period gives 0 even outside a mob.
    if (all.InitialNumber() <= 0) return 0.0f;
    TMob& mob = mobOf(*this);
    auto* farm = dynamic_cast<TFarm*>(mob.Farm());
    if (!farm) return 0.0f;
    // The dressing-out table is looked up by completed months, so an age of 17.9 months uses the
    // entry for 17. The result is per head; GetTotalCarcassWt multiplies it by the number.
    TDressingOutItem* item = farm->DressingOut().GetItem(
        Sex(), static_cast<int>(Trunc(GetAgeMonths(TPeriodPos::ppStart))));
    return item ? item->GetCarcassWt(all.InitialLwt(), false) : 0.0f;
}

float TMobPeriod::EndCarcassWt() {
    TMobSubPeriod& all = All();
    if (!all.Any()) return 0.0f;
    TMob& mob = mobOf(*this);
    auto* farm = dynamic_cast<TFarm*>(mob.Farm());
    if (!farm) return 0.0f;
    TDressingOutItem* item = farm->DressingOut().GetItem(
        Sex(), static_cast<int>(Trunc(GetAgeMonths(TPeriodPos::ppFinish))));
    return item ? item->GetCarcassWt(all.EndLwt(), false) : 0.0f;
}

// Finds a value per head by the plan's method, then multiplies it by the head at the position. A
// missing plan, farm, tax year, schedule or price class gives 0 rather than an error.
float TMobPeriod::GetCapitalValue(TPeriodPos when) {
    TMob& mob = mobOf(*this);
    if (!mob.HasCapitalValue()) return 0.0f;
    double date = StartDate();
    std::int32_t code = MonthCode();
    if (when == TPeriodPos::ppMean) date = MidDate();
    // The finish is valued on the day after the last day, so the month code must be worked out
    // again: a period ending on 30 June 2021 is valued on 1 July with code 202107, not 202106.
    if (when == TPeriodPos::ppFinish) {
        date = EndDate() + 1;
        int year = 0, month = 0, day = 0;
        DecodeDate(date, year, month, day);
        code = year * 100 + month;
    }
    TPlan* plan = GetParentPlan(&mob);
    auto* farm = dynamic_cast<TFarm*>(mob.Farm());
    if (!plan || !farm) return 0.0f;
    const float age = mob.GetAgeByDate(date);
    TMobSubPeriod& all = All();
    float perHead = 0.0f;
    switch (plan->CapValMethod()) {
        case TCapValMethod::cmZero:
            return 0.0f;
        case TCapValMethod::cmTax: {
            TTaxYear* year = farm->TaxYears().CurrentYear();
            if (!year) return 0.0f;
            perHead = year->CapitalValue(Sex(), age, mob.Category() == TMobCategory::mcBreeding,
                                         mob.MobClass().DamBreed().Breed());
            break;
        }
        case TCapValMethod::cmStore:
        case TCapValMethod::cmStoreFixed: {
            TEnterprise* enterprise = mob.Enterprise();
            auto* schedule = enterprise ? dynamic_cast<TPrice*>(enterprise->Schedule()) : nullptr;
            if (!schedule) return 0.0f;
            // The price class is chosen by the animals' age and class at the position, also under
            // the fixed method; that method changes only the month whose price is read.
            TStockPriceClass* priceClass =
                schedule->StockPrices().FindClass(Sex(), age, mob.GetAgeClass(code), false);
            if (!priceClass) return 0.0f;
            const float weight = when == TPeriodPos::ppStart  ? all.InitialLwt()
                                 : when == TPeriodPos::ppMean ? all.MeanLwt()
                                                              : all.EndLwt();
            // cmStoreFixed reads the plan's own month for every period, so price movements between
            // months do not alter the value; cmStore follows the position's month.
            const std::int32_t valueCode = plan->CapValMethod() == TCapValMethod::cmStoreFixed
                                               ? plan->CapValMonthCode()
                                               : code;
            perHead = priceClass->CapitalValuePerHead(valueCode, weight);
            break;
        }
    }
    // The opening value counts the opening head, while mean and finish both count NumberTot, so
    // transactions in the step show in those two.
    const std::int32_t number = when == TPeriodPos::ppStart ? all.InitialNumber() : all.NumberTot();
    return perHead * static_cast<float>(number);
}

// Transactions
// -------------------------------------------------------------------

std::int32_t* TMobPeriod::numberField(TStockTransaction st) {
    // Only the six stored transactions have a field. Opening and closing come from the animals, so
    // callers must handle the nullptr or deal with those two first.
    switch (st) {
        case TStockTransaction::stBorn:
            return &FNumberBorn;
        case TStockTransaction::stDied:
            return &FNumberDied;
        case TStockTransaction::stBought:
            return &FNumberBought;
        case TStockTransaction::stSold:
            return &FNumberSold;
        case TStockTransaction::stTrIn:
            return &FNumberTrIn;
        case TStockTransaction::stTrOut:
            return &FNumberTrOut;
        default:
            return nullptr;
    }
}

float* TMobPeriod::liveWtField(TStockTransaction st) {
    switch (st) {
        case TStockTransaction::stBorn:
            return &FWeightBorn;
        case TStockTransaction::stDied:
            return &FWeightDied;
        case TStockTransaction::stBought:
            return &FWeightBought;
        case TStockTransaction::stSold:
            return &FWeightSold;
        case TStockTransaction::stTrIn:
            return &FWeightTrIn;
        case TStockTransaction::stTrOut:
            return &FWeightTrOut;
        default:
            return nullptr;
    }
}

float* TMobPeriod::carcassWtField(TStockTransaction st) {
    switch (st) {
        case TStockTransaction::stBorn:
            return &FCarcassWtBorn;
        case TStockTransaction::stDied:
            return &FCarcassWtDied;
        case TStockTransaction::stBought:
            return &FCarcassWtBought;
        case TStockTransaction::stSold:
            return &FCarcassWtSold;
        case TStockTransaction::stTrIn:
            return &FCarcassWtTrIn;
        case TStockTransaction::stTrOut:
            return &FCarcassWtTrOut;
        default:
            return nullptr;
    }
}

std::int32_t TMobPeriod::GetTotalNumber(TStockTransaction st) {
    // Opening and closing must be answered before the last line, which dereferences the field
    // without a test.
    if (st == TStockTransaction::stInitial) return All().InitialNumber();
    if (st == TStockTransaction::stFinal) return All().NumberTot();
    return *numberField(st);
}

// The stored weights are already totals for the transaction, whereas opening and closing are a
// weight per head times the head: 20 animals at 450 kg give 9000 kg.
float TMobPeriod::GetTotalLiveWt(TStockTransaction st) {
    TMobSubPeriod& all = All();
    if (st == TStockTransaction::stInitial)
        return all.InitialLwt() * static_cast<float>(all.InitialNumber());
    if (st == TStockTransaction::stFinal) return all.EndLwt() * static_cast<float>(all.NumberTot());
    return *liveWtField(st);
}

float TMobPeriod::GetTotalCarcassWt(TStockTransaction st) {
    if (st == TStockTransaction::stInitial)
        return InitialCarcassWt() * static_cast<float>(All().InitialNumber());
    if (st == TStockTransaction::stFinal)
        return EndCarcassWt() * static_cast<float>(All().NumberTot());
    return *carcassWtField(st);
}

// Setting the opening or closing number stores nothing, as they have no field, but the caches are
// still touched. The weight setters and the increments behave the same way.
void TMobPeriod::SetTotalNumber(TStockTransaction st, std::int32_t x) {
    if (std::int32_t* field = numberField(st)) *field = x;
    TouchCache();
}

void TMobPeriod::SetTotalLiveWt(TStockTransaction st, float x) {
    if (float* field = liveWtField(st)) *field = x;
    TouchCache();
}

void TMobPeriod::SetTotalCarcassWt(TStockTransaction st, float x) {
    if (float* field = carcassWtField(st)) *field = x;
    TouchCache();
}

// Adds to the running total, so several events of one kind within a step accumulate, where
// SetTotalNumber would replace the earlier ones.
void TMobPeriod::IncTotalNumber(TStockTransaction st, std::int32_t x) {
    if (std::int32_t* field = numberField(st)) *field += x;
    TouchCache();
}

void TMobPeriod::IncTotalLiveWt(TStockTransaction st, float x) {
    if (float* field = liveWtField(st)) *field += x;
    TouchCache();
}

void TMobPeriod::IncTotalCarcassWt(TStockTransaction st, float x) {
    if (float* field = carcassWtField(st)) *field += x;
    TouchCache();
}

float TMobPeriod::GetWeightOn(double date) {
    // The time of day is dropped, so any moment on the last day still counts as inside the period.
    const std::int32_t day = static_cast<std::int32_t>(Trunc(date));
    if (day < StartDateInt() || day > EndDateInt()) return 0.0f;
    TMobSubPeriod& all = All();
    // Tested before the last day, so a one-day period gives its start weight and never reaches the
    // division by Days() - 1, which would be zero.
    if (day == StartDateInt()) return all.StartLwt();
    if (day == EndDateInt()) return all.EndLwt();
    const float start = all.StartLwt();
    const float end = all.EndLwt();
    // Each end is weighted by the distance from the other. Over 30 days from 400 kg to 429 kg, ten
    // days after the start gives (10 * 429 + 19 * 400) / 29 = 410 kg.
    return (static_cast<float>(day - StartDateInt()) * end +
            static_cast<float>(EndDateInt() - day) * start) /
           static_cast<float>(Days() - 1);
}

}  // namespace verdane
