/*
 * Derives a pasture day's growth figures from the covers, rates and decay stored in it, and keeps
 * a run's days in a list indexed by their distance from the run's first date. Asking for a date
 * grows the list up to it, so even reading a mean can append days. The run's dates come from the
 * plan's calendar through a small cache, which a pin freezes. Fitting to a measured cover rewrites
 * the stored "2" values, and the quantities computed from them follow at the next read.
 */
#include "pasture/FarmDayList.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/Plan.h"
#include "land/CoverLog.h"
#include "land/PastureTypeList.h"
#include "model/IntakeSubField.h"
#include "pasture/GrowthFunctions.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"

#include <algorithm>
#include <optional>
#include <string>

namespace verdane {

// TFarmDay -------------------------------------------------------------------------------------

namespace {

// The month and day of the year of a date. The quantities of one day ask for them several times
// each, and days are read one after the other: the last date's parts are kept.
struct DateParts {
    std::int32_t date = 0;
    int month = 0;
    int dayOfYear = 0;
    bool known = false;
};

// The reference is to one slot per thread that the next call with another date overwrites, so
// callers take the number they need at once.
const DateParts& partsOf(std::int32_t date) {
    thread_local DateParts last;
    if (!last.known || last.date != date) {
        int year = 0, day = 0;
        DecodeDate(date, year, last.month, day);
        last.dayOfYear = DayOfTheYear(date);
        last.date = date;
        last.known = true;
    }
    return last;
}

}  // namespace

int TFarmDay::DayNumber() const {
    return partsOf(FDate).dayOfYear;
}

int TFarmDay::Month() const {
    return partsOf(FDate).month;
}

// CoverGrowthFactor takes green as a mass, so the green share is multiplied by the cover here and
// in the other calls.
float TFarmDay::GrowthMult() const {
    return CoverGrowthFactor(FCoverPre1, FCoverPre1 * FGreenPct, DayNumber(), FUK);
}

// The boost is added before the growth factors and is reduced with the rest, while decay comes off
// afterwards in full.
float TFarmDay::NetGrowth1() const {
    return NetGrowthRate(FGrowthRate1 + FNBoost, FCoverPre1, FCoverPre1 * FGreenPct, DayNumber(),
                         Month(), FUK, FNoLoss) -
           FDecay1;
}

// Compares energy before and after growth, so a change in quality counts as growth too. With a
// standard of 10.8, going from 2000 at 10.8 to 2050 at 11.0 gives (22550 - 21600) / 10.8, about 88
// rather than 50.
float TFarmDay::NetGrowthStdDM1() const {
    return (CoverPost1() * FQualityPost - FCoverPre1 * FQualityPre) / StdQuality;
}

float TFarmDay::NetGrowthStdDM2() const {
    return (FCoverPost2 * FQualityPost - CoverPre2() * FQualityPre) / StdQuality;
}

// Dividing by the seasonal factor takes that reduction back out, leaving what the cover factor
// cost. With a zero no-loss share, a boosted rate of 40, a cover factor of 0.8 and a seasonal one
// of 0.95, gross growth is 30.4, 30.4 / 0.95 is 32 and the loss is 8.
float TFarmDay::LAILoss1() const {
    return FGrowthRate1 + FNBoost - GrossGrowth1() / SeasonalGrowthFactor(Month(), FUK);
}

float TFarmDay::LAILoss2Of(float growthRate2) const {
    return growthRate2 + FNBoost - GrossGrowth2() / SeasonalGrowthFactor(Month(), FUK);
}

// Decay A is put back before the growth factors are undone, but decay B is added after them.
// ApplyCoverEvent depends on this: a change in B moves the rate by exactly the same amount.
float TFarmDay::potentialRate(float netGrowth) const {
    const float cover = CoverPre2();
    return PotentialGrowthRate(netGrowth + FDecay2A, cover, cover * FGreenPct, DayNumber(), Month(),
                               FUK, FAllowNegPGR, FNoLoss) +
           FDecay2B;
}

// A rate of 10 with a boost of 15 gives 0, or -5 when negative rates are allowed.
float TFarmDay::withoutBoost(float rate) const {
    const float result = rate - FNBoost;
    return result < 0.0f && !FAllowNegPGR ? 0.0f : result;
}

// TFarmDayList ---------------------------------------------------------------------------------

TFarmDayList::TFarmDayList(TUndoObject* parent)
    : TUndoObject(parent), FPlan(GetAncestor<TPlan>()) {}

// Without a plan, context or TFarm the day keeps its defaults: not UK and no negative rates.
TFarmDay TFarmDayList::newDay() const {
    TFarmDay day;
    if (FPlan) {
        if (const TFarmContext* context = FPlan->Context()) day.FUK = context->UK();
        if (auto* farm = dynamic_cast<TFarm*>(FPlan->Farm()))
            day.FAllowNegPGR = farm->PastureTypes().NoLoss();
    }
    return day;
}

// After a Clear the old slots are overwritten whole before new ones are pushed, so no value of the
// previous run survives in a day.
TFarmDay& TFarmDayList::append(const TFarmDay& day) {
    if (m_count < FList.size())
        FList[m_count] = day;
    else
        FList.push_back(day);
    return FList[m_count++];
}

// The day's date stays 0 here; GetByDate and GetByRange set it when they reach the day.
TFarmDay& TFarmDayList::Add() {
    return append(newDay());
}

TFarmDayList::RunPin::RunPin(TFarmDayList& list) : m_list(&list), m_was(list.m_pinned) {
    std::int32_t first = 0;
    std::int32_t last = 0;
    // Unpinned first, since runRange would otherwise answer the dates of an outer pin. The pin
    // takes hold only if there is a calendar to read; the destructor puts the outer state back.
    list.m_pinned = false;
    list.m_pinned = list.runRange(first, last);
}

bool TFarmDayList::runRange(std::int32_t& first, std::int32_t& last) const {
    if (m_pinned) {
        first = m_runDates.first;
        last = m_runDates.last;
        return true;
    }
    const TCalendar* calendar = FPlan ? FPlan->Cal() : nullptr;
    if (!calendar) return false;
    const TMonthRange* run = calendar->Run();
    RunDates& known = m_runDates;
    // Dates are worked out again only when the range object, its start code or its month count
    // differs from the cached ones.
    if (known.range != run || known.startCode != run->Start1Code() || known.count != run->Count()) {
        known.first = run->StartDateInt();
        known.last = run->EndDateInt();
        known.range = run;
        known.startCode = run->Start1Code();
        known.count = run->Count();
    }
    first = known.first;
    last = known.last;
    return true;
}

TFarmDay* TFarmDayList::GetByDate(std::int32_t date) {
    std::int32_t first = 0;
    std::int32_t last = 0;
    if (!runRange(first, last) || date < first || date > last) return nullptr;
    const std::size_t index = static_cast<std::size_t>(date - first);
    // Every missing day up to the date is appended, because the index must stay the distance from
    // the run's first day. With an empty list, asking for the fifth day of the run adds five days.
    if (m_count <= index) {
        if (!m_fresh) m_fresh = newDay();
        while (m_count <= index) {
            const std::int32_t next = first + static_cast<std::int32_t>(m_count);
            append(*m_fresh).FDate = next;
        }
    }
    TFarmDay& day = FList[index];
    day.FDate = date;
    return &day;
}

TFarmDay& TFarmDayList::GetDay(int index) {
    if (index < 0 || index >= Count()) throw ListIndexError(index);
    return FList[static_cast<std::size_t>(index)];
}

float TFarmDayList::GetByRange(TFarmDayCode code, std::int32_t first, std::int32_t last) {
    float mean = 0.0f;
    GetByRange(std::span<const TFarmDayCode>(&code, 1), first, last, std::span<float>(&mean, 1));
    return mean;
}

void TFarmDayList::GetByRange(std::span<const TFarmDayCode> codes, std::int32_t first,
                              std::int32_t last, std::span<float> means) {
    for (std::size_t c = 0; c < codes.size(); ++c) {
        means[c] = 0.0f;
        // The ratio is a quotient of two means over the whole span, not a mean of daily quotients.
        // It is worked out here through the single-code form, and the loops below leave it alone.
        if (codes[c] != TFarmDayCode::fdcGrowthRateRatio) continue;
        const float modelled = GetByRange(TFarmDayCode::fdcPotGrowth1, first, last);
        if (modelled > 0.0f)
            means[c] = GetByRange(TFarmDayCode::fdcPotGrowth2, first, last) / modelled;
    }
    if (last < first) return;
    // Widened before subtracting, so a very long span cannot overflow.
    const std::int64_t count = static_cast<std::int64_t>(last) - first + 1;
    // The run's days are found once: days outside it count but add nothing.
    std::int32_t runFirst = 0;
    std::int32_t runLast = 0;
    if (runRange(runFirst, runLast)) {
        const std::int32_t from = std::max(first, runFirst);
        const std::int32_t to = std::min(last, runLast);
        // Growing the list to the last day needed lets the loop index it directly.
        if (from <= to && GetByDate(to)) {
            for (std::int32_t date = from; date <= to; ++date) {
                TFarmDay& day = FList[static_cast<std::size_t>(date - runFirst)];
                day.FDate = date;
                // The fitted growth rate is the costly part of two quantities: worked out once.
                std::optional<float> rate2;
                const auto growthRate2 = [&] {
                    if (!rate2) rate2 = day.GrowthRate2();
                    return *rate2;
                };
                for (std::size_t c = 0; c < codes.size(); ++c) {
                    // The two codes that need the fitted rate share it here; their results must
                    // stay equal to DailyQuantity's.
                    switch (codes[c]) {
                        case TFarmDayCode::fdcGrowthRateRatio:
                            break;
                        case TFarmDayCode::fdcPotGrowth2:
                            means[c] += growthRate2();
                            break;
                        case TFarmDayCode::fdcLAILoss2:
                            means[c] += day.LAILoss2Of(growthRate2());
                            break;
                        default:
                            means[c] += DailyQuantity(day, codes[c]);
                    }
                }
            }
        }
    }
    // For a span of 10 dates with 4 in the run at 50 each, the mean is 200 / 10 = 20.
    for (std::size_t c = 0; c < codes.size(); ++c)
        if (codes[c] != TFarmDayCode::fdcGrowthRateRatio) means[c] /= static_cast<float>(count);
}

float TFarmDayList::GetByMonth(TFarmDayCode code, std::int32_t monthCode) {
    return GetBySubMonth(code, monthCode, 0);
}

float TFarmDayList::GetBySubMonth(TFarmDayCode code, std::int32_t monthCode, std::int32_t subCode) {
    if (subCode < 1 || subCode > 3) subCode = 0;
    return GetByRange(code, SubMonthStartDateInt(monthCode, subCode),
                      SubMonthEndDateInt(monthCode, subCode));
}

void TFarmDayList::ApplyCoverEvent(std::int32_t date, float cover, int) {
    std::int32_t runFirst = 0;
    std::int32_t runLast = 0;
    if (!runRange(runFirst, runLast)) return;
    int year = 0;
    int month = 0;
    int dayOfMonth = 0;
    DecodeDate(date, year, month, dayOfMonth);
    // For a measurement on 15 March this is 1 February, the earliest day the fit may change.
    const auto monthBefore = DateOf(IncMonth(EncodeDate(year, month, 1), -1));
    // runRange succeeds only with a plan, so FPlan is not null here.
    std::int32_t start = FPlan->Covers().GetPreviousActiveDate(date) + 1;
    start = std::max({start, runFirst, monthBefore});
    if (start > date) return;
    TFarmDay* measured = GetByDate(date);
    if (!measured) return;
    const std::int32_t count = date - start + 1;
    // Taken before the loop, which changes the measured day's own cover. A measured 2300 against
    // 2000 over 10 days gives a step of 30.
    const float step = (cover - measured->FCoverPost2) / static_cast<float>(count);
    for (std::int32_t g = 1; g <= count; ++g) {
        TFarmDay& day = *GetByDate(start + g - 1);
        // Must be read before the cover and net growth change, as it is the rate a user-decay day
        // has to keep.
        const float rate = day.GrowthRate2();
        // Day 4 at a step of 30 ends 120 higher; its net growth rises by 30, so it starts 90
        // higher, which matches the end of day 3.
        day.FCoverPost2 += static_cast<float>(g) * step;
        day.FFittedCover = day.FCoverPost2;
        day.SetNetGrowth2(day.FNetGrowth2 + step);
        day.FDecay2B = 0.0f;
        if (day.FHasUserDecay) {
            // B is 0 at this point, so the difference is what must be added to bring the rate back
            // to its earlier value.
            day.FDecay2B = rate - day.GrowthRate2();
            // Total decay may not go below 0; where this limit applies, the day's rate moves after
            // all.
            if (day.Decay2() < 0.0f) day.FDecay2B = -day.FDecay2A;
        }
    }
}

}  // namespace verdane
