/*
 * Condenses the dairy periods of a set into single figures by milking state. Most methods pass a
 * small visitor to one shared walk, which hands it the periods in order, and gather a sum or a
 * running maximum in local variables. Means weight each period by its days, and some also by
 * animals, then divide by the matching total. Nothing is stored here, but the questions put to a
 * period may make it build and solve its cow-model records, so a query can cost far more than its
 * loop suggests.
 */
#include "dairy/DairyPeriodSet.h"

#include "dairy/DairyPeriod.h"
#include "dairy/ZevareData.h"

#include <algorithm>

namespace verdane {

namespace {

constexpr TPeriodPos AtStart = TPeriodPos::ppStart;
constexpr TPeriodPos AtMean = TPeriodPos::ppMean;
constexpr TPeriodPos AtFinish = TPeriodPos::ppFinish;

// As a float, so that products with animal numbers and per-head values are not done in integers.
float dayCount(const TDairyPeriod& period) {
    return static_cast<float>(period.Days());
}

}  // namespace

// The cast is unchecked: it relies on the list holding dairy periods and nothing else.
TDairyPeriod* TDairyPeriodSet::GetDairyPeriod(int index) const {
    return static_cast<TDairyPeriod*>(GetItem(index));
}

// A return inside a visitor skips the rest of that one period, not the walk. Methods that must
// stop early therefore use their own loop.
template <class Visit>
void TDairyPeriodSet::forEach(Visit visit) const {
    for (int i = 0; i < Count(); ++i) visit(*GetDairyPeriod(i));
}

bool TDairyPeriodSet::GetAnyByState(TDairyState state) const {
    for (int i = 0; i < Count(); ++i)
        if (GetDairyPeriod(i)->GetByState(state).Any()) return true;
    return false;
}

TDairyPeriod* TDairyPeriodSet::GetFirstWithAny(TDairyState state) const {
    for (int i = 0; i < Count(); ++i)
        if (GetDairyPeriod(i)->GetByState(state).Any()) return GetDairyPeriod(i);
    // The fallback lets a caller read a period even when the state never has animals, so a
    // non-null answer does not prove that there are any.
    return Count() > 0 ? GetDairyPeriod(0) : nullptr;
}

// Periods without animals in the state still count through the divisor. For example, 100 head for
// 10 days and 200 for 20 days in a 30-day set give 5000 / 30, about 166.7.
float TDairyPeriodSet::GetAvgNumberByState(TDairyState state) const {
    if (Days() <= 0) return 0.0f;
    float sum = 0.0f;
    forEach([&](TDairyPeriod& p) {
        sum += static_cast<float>(p.GetByState(state).NumberTot()) * dayCount(p);
    });
    return sum / static_cast<float>(Days());
}

float TDairyPeriodSet::GetAvgNumberByStateOnFarm(TDairyState state) const {
    if (Days() <= 0) return 0.0f;
    float sum = 0.0f;
    forEach([&](TDairyPeriod& p) {
        sum += static_cast<float>(p.GetByState(state).NumberOnFarm()) * dayCount(p);
    });
    return sum / static_cast<float>(Days());
}

// Divides by the days of the counted periods instead of the set's days: 100 head for 10 days
// followed by 20 days with none answers 100, not 33.3.
float TDairyPeriodSet::GetAvgNumberByState1(TDairyState state) const {
    float sum = 0.0f;
    float days = 0.0f;
    forEach([&](TDairyPeriod& p) {
        const std::int32_t number = p.GetByState(state).NumberZevare();
        if (number <= 0) return;
        sum += static_cast<float>(number) * dayCount(p);
        days += dayCount(p);
    });
    return days > 0.0f ? sum / days : 0.0f;
}

float TDairyPeriodSet::AvgLactPct() const {
    if (Days() <= 0) return 0.0f;
    float sum = 0.0f;
    // Weighted by days alone, so a period with few animals counts as much as an equally long one
    // with many.
    forEach([&](TDairyPeriod& p) { sum += p.Lact().Pct() * dayCount(p); });
    return sum / static_cast<float>(Days());
}

float TDairyPeriodSet::GetAvgDMPast(TDairyState state, bool util) const {
    if (Days() <= 0) return 0.0f;
    float sum = 0.0f;
    // The per-head intake is weighted by days and not by the number in the state.
    forEach([&](TDairyPeriod& p) { sum += p.GetDMPast(state, AtMean, util) * dayCount(p); });
    return sum / static_cast<float>(Days());
}

float TDairyPeriodSet::GetAvgDMIntake1(TDairyState state, bool util) const {
    float sum = 0.0f;
    float weight = 0.0f;
    forEach([&](TDairyPeriod& p) {
        // The weight is the lactating number whichever state is asked for, and a period without
        // milkers adds to neither total.
        const float milkers = static_cast<float>(p.Lact().NumberTot());
        if (milkers <= 0.0f) return;
        sum += p.GetDMTotal(state, AtMean, util) * dayCount(p) * milkers;
        weight += milkers * dayCount(p);
    });
    return weight > 0.0f ? sum / weight : 0.0f;
}

float TDairyPeriodSet::GetBodyWtGainByState(TDairyState state) const {
    const float animals = AvgNumber();
    if (animals <= 0.0f) return 0.0f;
    float sum = 0.0f;
    forEach([&](TDairyPeriod& p) {
        sum += p.GetBWG(state) * static_cast<float>(p.GetByState(state).NumberTot()) * dayCount(p);
    });
    return sum / (animals * static_cast<float>(Days()));
}

// Energy per head times head-days, over the total head-days. The check on the average number also
// covers a set without days, since that average is then 0.
float TDairyPeriodSet::GetMEByState(TDairyState state, TEnergyFactor factor,
                                    TPeriodPos when) const {
    const float animals = GetAvgNumberByState(state);
    if (animals <= 0.0f) return 0.0f;
    float sum = 0.0f;
    forEach([&](TDairyPeriod& p) {
        sum += p.GetMEByState(state, factor, when) *
               static_cast<float>(p.GetByState(state).NumberTot()) * dayCount(p);
    });
    return sum / (animals * static_cast<float>(Days()));
}

float TDairyPeriodSet::MaxDMIntake1() const {
    float best = 0.0f;
    forEach([&](TDairyPeriod& p) {
        // Looks at both ends of each period. Starting from 0 means that an empty set answers 0.
        best = std::max({best, p.GetDailyDMPerHead1(AtStart), p.GetDailyDMPerHead1(AtFinish)});
    });
    return best;
}

float TDairyPeriodSet::MaxSuppIntake1() const {
    float best = 0.0f;
    forEach([&](TDairyPeriod& p) {
        // Reading a record may build and solve it. The braces fix the order as TAD, OAD, dry, and
        // that order matters because each solve moves the solver's shared starting allowance.
        best = std::max({best, p.TADData().Diet().SuppDMEaten(), p.OADData().Diet().SuppDMEaten(),
                         p.DryData().Diet().SuppDMEaten()});
    });
    return best;
}

float TDairyPeriodSet::GetMaxDMIntake2(TDairyState state, bool util) const {
    float best = 0.0f;
    forEach([&](TDairyPeriod& p) { best = std::max(best, p.GetDMTotal(state, AtStart, util)); });
    return best;
}

float TDairyPeriodSet::GetMaxMEIntake2(TDairyState state, bool util) const {
    float best = 0.0f;
    forEach([&](TDairyPeriod& p) { best = std::max(best, p.GetMETotal1(state, AtStart, util)); });
    return best;
}

float TDairyPeriodSet::GetMaxPastIntake2(TDairyState state) const {
    float best = 0.0f;
    forEach([&](TDairyPeriod& p) {
        // For lactating cows the answer is the higher of the TAD and OAD groups, not their mean,
        // and a group without animals is not asked. Other states are read directly.
        if (state != TDairyState::dsLact) {
            best = std::max(best, p.GetDMPast(state, AtStart, false));
            return;
        }
        if (p.TAD().Any()) best = std::max(best, p.GetDMPast(TDairyState::dsTAD, AtStart, false));
        if (p.OAD().Any()) best = std::max(best, p.GetDMPast(TDairyState::dsOAD, AtStart, false));
    });
    return best;
}

float TDairyPeriodSet::GetMaxSuppIntake2(TDairyState state) const {
    float best = 0.0f;
    forEach([&](TDairyPeriod& p) { best = std::max(best, p.GetDMSupp(state, AtStart, true)); });
    return best;
}

float TDairyPeriodSet::MaxDMIntake3() const {
    float best = 0.0f;
    forEach([&](TDairyPeriod& p) {
        // Takes the larger of the dry and the lactating intake per head; the two are never added.
        best = std::max({best, p.GetDMTotal(TDairyState::dsDry, AtStart, true),
                         p.GetDMTotal(TDairyState::dsLact, AtStart, true)});
    });
    return best;
}

float TDairyPeriodSet::MaxSuppIntake3() const {
    float best = 0.0f;
    forEach([&](TDairyPeriod& p) {
        best = std::max({best, p.GetDMSupp(TDairyState::dsDry, AtStart, true),
                         p.GetDMSupp(TDairyState::dsLact, AtStart, true)});
    });
    return best;
}

std::int32_t TDairyPeriodSet::AutoDryOffNum() const {
    std::int32_t sum = 0;
    forEach([&](TDairyPeriod& p) { sum += p.AutoDryOffNum(); });
    return sum;
}

std::int32_t TDairyPeriodSet::AISubmissions() const {
    std::int32_t sum = 0;
    forEach([&](TDairyPeriod& p) { sum += p.AISubmissions(); });
    return sum;
}

std::int32_t TDairyPeriodSet::ETSubmissions() const {
    std::int32_t sum = 0;
    forEach([&](TDairyPeriod& p) { sum += p.ETSubmissions(); });
    return sum;
}

std::int32_t TDairyPeriodSet::SSSubmissions() const {
    std::int32_t sum = 0;
    forEach([&](TDairyPeriod& p) { sum += p.SSSubmissions(); });
    return sum;
}

// Counts calendar days with any milkers, not cow-days: a 10-day period adds 10 whether 1 or 500
// cows are lactating.
std::int32_t TDairyPeriodSet::TotLactDays() const {
    std::int32_t sum = 0;
    forEach([&](TDairyPeriod& p) {
        if (p.Lact().Any()) sum += p.Days();
    });
    return sum;
}

// The largest number lactating in one period. Summing would count the same cows again in each
// period.
std::int32_t TDairyPeriodSet::NumMilked() const {
    std::int32_t best = 0;
    forEach([&](TDairyPeriod& p) { best = std::max(best, p.Lact().NumberTot()); });
    return best;
}

// The midpoint between the first period's starting score and the last one's final score; periods
// between them have no influence. A start of 4.0 and an end of 5.0 give 4.5.
float TDairyPeriodSet::MedianBCS() const {
    if (Count() == 0) return 0.0f;
    return (GetDairyPeriod(0)->All().StartBCS() + GetDairyPeriod(Count() - 1)->All().EndBCS()) /
           2.0f;
}

}  // namespace verdane
