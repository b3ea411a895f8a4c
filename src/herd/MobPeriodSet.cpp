/*
 * Reduces the periods of a set to single figures: averages, totals, extremes and the state at
 * either end. Plain averages weight each period by its days, while per-head averages go through
 * animalDayMean, which weights by animals times days and relies on AvgNumber for its divisor.
 * Flows such as sales are summed over the periods, but opening and closing figures come from the
 * first or last period alone. Nothing is stored, so each call walks the periods again. First and
 * Last answer null for an empty set, so the count is tested before they are used.
 */
#include "herd/MobPeriodSet.h"

#include <algorithm>

namespace verdane {

namespace {

float periodDays(TMobPeriod& period) {
    return static_cast<float>(period.Days());
}

}  // namespace

template <class Value>
float TMobPeriodSet::animalDayMean(Value value) const {
    // AvgNumber is already 0 when the set has no days, so this one guard covers both factors of
    // the divisor. Example: 10 animals for 10 days at 500 and 20 animals for 20 days at 600 give
    // 290000 over 500 animal-days, which is 580; a plain mean of the two would give 550.
    const float animals = AvgNumber();
    if (animals <= 0.0f) return 0.0f;
    float sum = 0.0f;
    for (int i = 0; i < Count(); ++i) {
        TMobPeriod& period = *GetPeriod(i);
        sum += value(period) * static_cast<float>(period.All().NumberTot()) * periodDays(period);
    }
    return sum / (animals * static_cast<float>(Days()));
}

bool TMobPeriodSet::Any() const {
    for (int i = 0; i < Count(); ++i)
        if (GetPeriod(i)->All().Any()) return true;
    return false;
}

bool TMobPeriodSet::AnyInitial() const {
    return Count() > 0 && First()->All().InitialNumber() > 0;
}

// Animal-days over the days of the set: 100 animals for 10 days and 40 for 20 days give 1800 / 30
// = 60.
float TMobPeriodSet::AvgNumber() const {
    if (Days() <= 0) return 0.0f;
    float sum = 0.0f;
    for (int i = 0; i < Count(); ++i) {
        TMobPeriod& period = *GetPeriod(i);
        sum += static_cast<float>(period.All().NumberTot()) * periodDays(period);
    }
    return sum / static_cast<float>(Days());
}

float TMobPeriodSet::AvgNumberOffFarm() const {
    if (Days() <= 0) return 0.0f;
    float sum = 0.0f;
    for (int i = 0; i < Count(); ++i) {
        TMobPeriod& period = *GetPeriod(i);
        sum += static_cast<float>(period.All().NumberOffFarm()) * periodDays(period);
    }
    return sum / static_cast<float>(Days());
}

float TMobPeriodSet::POffFarm() const {
    const float animals = AvgNumber();
    // Both averages share the same divisor, so this is the off-farm share of the animal-days.
    // Without animals it is 0, which makes POnFarm answer 1.
    return animals > 0.0f ? AvgNumberOffFarm() / animals : 0.0f;
}

float TMobPeriodSet::AvgBCS() const {
    return animalDayMean([](TMobPeriod& p) { return p.All().MeanBCS(); });
}

float TMobPeriodSet::AvgLiveWt() const {
    return animalDayMean([](TMobPeriod& p) { return p.All().MeanLwt(); });
}

float TMobPeriodSet::AvgLiveWtGain() const {
    return animalDayMean([](TMobPeriod& p) { return p.LiveWtGain(); });
}

float TMobPeriodSet::AvgBodyWtGain2() const {
    return animalDayMean([](TMobPeriod& p) { return p.BodyWtGain2(); });
}

float TMobPeriodSet::AvgPotDailyDMForLWGPerHead() const {
    return animalDayMean(
        [](TMobPeriod& p) { return p.GetPotDailyDMForLWGPerHead(TPeriodPos::ppMean); });
}

float TMobPeriodSet::GetAvgDailyDMPerHead(TEnergyFactor what) const {
    return animalDayMean(
        [what](TMobPeriod& p) { return p.GetDailyDMPerHead(what, TPeriodPos::ppMean); });
}

// The start and finish values are read from the outer periods; any other position gives the mean
// of the period means, weighted by days and not by animals. Example: 1000 for 10 days and 4000 for
// 20 days give 90000 / 30 = 3000.
float TMobPeriodSet::GetCapitalValue(TPeriodPos when) const {
    if (Count() == 0) return 0.0f;
    if (when == TPeriodPos::ppStart) return First()->GetCapitalValue(TPeriodPos::ppStart);
    if (when == TPeriodPos::ppFinish) return Last()->GetCapitalValue(TPeriodPos::ppFinish);
    if (Days() <= 0) return 0.0f;
    float sum = 0.0f;
    for (int i = 0; i < Count(); ++i) {
        TMobPeriod& period = *GetPeriod(i);
        sum += period.GetCapitalValue(TPeriodPos::ppMean) * periodDays(period);
    }
    return sum / static_cast<float>(Days());
}

float TMobPeriodSet::TotalDM() const {
    float sum = 0.0f;
    for (int i = 0; i < Count(); ++i) sum += GetPeriod(i)->TotalDM();
    return sum;
}

// Compares the mean daily figure of each period, so a peak inside a period is averaged out. The
// search starts at 0, which is also the answer for an empty set.
float TMobPeriodSet::MaxDailyDM() const {
    float best = 0.0f;
    for (int i = 0; i < Count(); ++i)
        best = std::max(best, GetPeriod(i)->GetDailyDM(TPeriodPos::ppMean));
    return best;
}

std::int32_t TMobPeriodSet::MaxNumber() const {
    std::int32_t best = 0;
    for (int i = 0; i < Count(); ++i) best = std::max(best, GetPeriod(i)->All().NumberTot());
    return best;
}

// Counts the lactating group only, where MaxNumber takes all animals.
std::int32_t TMobPeriodSet::MaxMilkers() const {
    std::int32_t best = 0;
    for (int i = 0; i < Count(); ++i) best = std::max(best, GetPeriod(i)->Lact().NumberTot());
    return best;
}

namespace {

// The end live weight or condition score of the all, dry and lactating animals of a period,
// those with animals only.
template <class Visit>
void forEndValues(TMobPeriod& period, bool bcs, Visit visit) {
    for (TMobSubPeriod* sub : {&period.All(), &period.Dry(), &period.Lact()}) {
        // A group without animals is passed over, so that whatever weight or score it carries
        // cannot decide an extreme, above all a minimum.
        if (!sub->Any()) continue;
        visit(bcs ? sub->EndBCS() : sub->EndLwt());
    }
}

// Start value for the minimum searches, which also marks that nothing was found. It has to stay
// above every weight and score that can occur, since a value that is not below it is never
// recorded.
constexpr float MinStart = 10000.0f;

}  // namespace

float TMobPeriodSet::MaxLiveWt() const {
    float best = 0.0f;
    for (int i = 0; i < Count(); ++i)
        forEndValues(*GetPeriod(i), false, [&](float x) { best = std::max(best, x); });
    return best;
}

float TMobPeriodSet::MaxBCS() const {
    float best = 0.0f;
    for (int i = 0; i < Count(); ++i)
        forEndValues(*GetPeriod(i), true, [&](float x) { best = std::max(best, x); });
    return best;
}

float TMobPeriodSet::MinLiveWt() const {
    float best = MinStart;
    for (int i = 0; i < Count(); ++i)
        forEndValues(*GetPeriod(i), false, [&](float x) { best = std::min(best, x); });
    // The exact comparison works because best keeps the very same constant until a smaller value
    // replaces it. A set without animals therefore answers 0 and not 10000.
    return best == MinStart ? 0.0f : best;
}

float TMobPeriodSet::MinBCS() const {
    float best = MinStart;
    for (int i = 0; i < Count(); ++i)
        forEndValues(*GetPeriod(i), true, [&](float x) { best = std::min(best, x); });
    return best == MinStart ? 0.0f : best;
}

// Skips leading periods without animals, so a mob that arrives halfway through the set is
// described from its arrival. The null answer, for no animals at all, is turned into 0 by the
// callers.
TMobPeriod* TMobPeriodSet::firstWithAnimals() const {
    for (int i = 0; i < Count(); ++i)
        if (GetPeriod(i)->All().Any()) return GetPeriod(i);
    return nullptr;
}

TMobPeriod* TMobPeriodSet::lastWithAnimals() const {
    for (int i = Count() - 1; i >= 0; --i)
        if (GetPeriod(i)->All().Any()) return GetPeriod(i);
    return nullptr;
}

float TMobPeriodSet::FirstAge() const {
    TMobPeriod* period = firstWithAnimals();
    return period ? period->GetAgeMonths(TPeriodPos::ppFinish) : 0.0f;
}

float TMobPeriodSet::FirstLwt() const {
    TMobPeriod* period = firstWithAnimals();
    return period ? period->All().StartLwt() : 0.0f;
}

float TMobPeriodSet::LastAge() const {
    TMobPeriod* period = lastWithAnimals();
    return period ? period->GetAgeMonths(TPeriodPos::ppFinish) : 0.0f;
}

float TMobPeriodSet::LastLwt() const {
    TMobPeriod* period = lastWithAnimals();
    return period ? period->All().EndLwt() : 0.0f;
}

// Reads the first period whether or not it holds animals, unlike FirstLwt, which searches for the
// first stocked one.
std::int32_t TMobPeriodSet::InitialNumber() const {
    return Count() > 0 ? First()->All().InitialNumber() : 0;
}

float TMobPeriodSet::InitialStDev1() const {
    return Count() > 0 ? First()->InitialStDev1() : 0.0f;
}

// Looks at the first and the last period only; the count test protects both dereferences.
bool TMobPeriodSet::IsPregnant() const {
    return Count() > 0 && (First()->IsPregnant() || Last()->IsPregnant());
}

bool TMobPeriodSet::IsLactating() const {
    return Count() > 0 && (First()->IsLactating() || Last()->IsLactating());
}

bool TMobPeriodSet::ZevareCountry() const {
    return Count() > 0 && Last()->ZevareCountry();
}

// Opening and closing numbers are states, not flows: summing them would count the same animals
// again in each period. Other transactions add up, so sales of 5, 0 and 7 in three periods give
// 12. The live and carcass weight totals below follow the same rule.
std::int32_t TMobPeriodSet::GetTotalNumber(TStockTransaction st) const {
    if (Count() == 0) return 0;
    if (st == TStockTransaction::stInitial) return First()->GetTotalNumber(st);
    if (st == TStockTransaction::stFinal) return Last()->GetTotalNumber(st);
    std::int32_t sum = 0;
    for (int i = 0; i < Count(); ++i) sum += GetPeriod(i)->GetTotalNumber(st);
    return sum;
}

float TMobPeriodSet::GetTotalLiveWt(TStockTransaction st) const {
    if (Count() == 0) return 0.0f;
    if (st == TStockTransaction::stInitial) return First()->GetTotalLiveWt(st);
    if (st == TStockTransaction::stFinal) return Last()->GetTotalLiveWt(st);
    float sum = 0.0f;
    for (int i = 0; i < Count(); ++i) sum += GetPeriod(i)->GetTotalLiveWt(st);
    return sum;
}

float TMobPeriodSet::GetTotalCarcassWt(TStockTransaction st) const {
    if (Count() == 0) return 0.0f;
    if (st == TStockTransaction::stInitial) return First()->GetTotalCarcassWt(st);
    if (st == TStockTransaction::stFinal) return Last()->GetTotalCarcassWt(st);
    float sum = 0.0f;
    for (int i = 0; i < Count(); ++i) sum += GetPeriod(i)->GetTotalCarcassWt(st);
    return sum;
}

// Weight that left or is still there, less weight that was there or came in. Example: sold 2000,
// final 9000 and transferred out 500, against initial 8000 and bought 1000, leave a change of
// 2500.
float TMobPeriodSet::WeightChange() const {
    return GetTotalLiveWt(TStockTransaction::stSold) + GetTotalLiveWt(TStockTransaction::stFinal) +
           GetTotalLiveWt(TStockTransaction::stTrOut) -
           GetTotalLiveWt(TStockTransaction::stInitial) -
           GetTotalLiveWt(TStockTransaction::stBought) - GetTotalLiveWt(TStockTransaction::stTrIn);
}

}  // namespace verdane
