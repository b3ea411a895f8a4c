#pragma once

#include "Common/ChunkBlocks.h"
#include "Common/UndoObject.h"
#include "model/Prefetch.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <span>

namespace verdane {

class TMonthRange;
class TPlan;

// One day of a pasture model run: what the model wrote (covers, growth inputs, decay,
// qualities) and, computed on each read, the growth quantities that follow from it. The "1"
// quantities are the day as modelled, the "2" and "3" ones the day as fitted to measured covers.
// Covers in kg DM/ha, rates in kg DM/ha/day, qualities in MJ ME/kg DM.
struct TFarmDay {
    std::int32_t FDate = 0;
    // Green share of the cover before growth, 0 to 1.
    float FGreenPct = 1.0f;
    float FNBoost = 0.0f;
    float FCoverPre1 = 0.0f;
    float FCoverPost2 = 0.0f;
    float FGrowthRate1 = 0.0f;
    float FNetGrowth2 = 0.0f;
    float FQualityPre = 0.0f;
    float FQualityPost = 0.0f;
    float FDecay1 = 0.0f;
    float FDecay2A = 0.0f;
    // Extra decay that absorbs a fitted cover change on a day with user decay.
    float FDecay2B = 0.0f;
    float FNetGrowth3 = 0.0f;
    // 0 when the day was not fitted to a measurement.
    float FFittedCover = 0.0f;
    bool FUK = false;
    bool FAllowNegPGR = false;
    float FNoLoss = 0.0f;
    bool FHasUserDecay = false;

    // Day of the year, 1 for 1 January.
    int DayNumber() const;
    int Month() const;
    float NetGrowth2() const { return FNetGrowth2; }
    // Both copies of the net growth.
    void SetNetGrowth2(float growth) { FNetGrowth2 = FNetGrowth3 = growth; }
    float CoverPre2() const { return FCoverPost2 - FNetGrowth2; }
    float CoverPost1() const { return FCoverPre1 + NetGrowth1(); }
    float CoverPre2ME() const { return CoverPre2() * FQualityPre; }
    float CoverPost2ME() const { return FCoverPost2 * FQualityPost; }
    float Decay2() const { return FDecay2A + FDecay2B; }
    float GrowthMult() const;
    float NetGrowth1() const;
    float NetGrowthStdDM1() const;
    float NetGrowthStdDM2() const;
    float GrossGrowth1() const { return NetGrowth1() + FDecay1; }
    float GrossGrowth2() const { return FNetGrowth2 + Decay2(); }
    float LAILoss1() const;
    float LAILoss2() const { return LAILoss2Of(GrowthRate2()); }
    // LAILoss2 of the day's GrowthRate2, known already.
    float LAILoss2Of(float growthRate2) const;
    float GrowthRateN1() const { return FGrowthRate1 + FNBoost; }
    float GrowthRateN2() const { return potentialRate(FNetGrowth2); }
    float GrowthRateN3() const { return potentialRate(FNetGrowth3); }
    // Without the nitrogen boost; 0 for a negative rate unless negatives are allowed.
    float GrowthRate2() const { return withoutBoost(GrowthRateN2()); }
    float GrowthRate3() const { return withoutBoost(GrowthRateN3()); }

private:
    float potentialRate(float netGrowth) const;
    float withoutBoost(float rate) const;
};

// Which daily quantity of the days to average.
enum class TFarmDayCode : std::uint8_t {
    fdcPotGrowth1,
    fdcPotGrowth2,
    fdcNetGrowth1,
    fdcNetGrowth2,
    fdcNetGrowthStdDM1,
    fdcNetGrowthStdDM2,
    fdcGrossGrowth1,
    fdcGrossGrowth2,
    fdcDecay1,
    fdcDecay2,
    fdcQualityPost,
    fdcCoverPre2,
    fdcCoverPost2,
    fdcCoverMean2,
    fdcCoverPre2ME,
    fdcCoverPost2ME,
    fdcCoverMean2ME,
    fdcGrowthRate1s,
    fdcGrowthRateRatio,
    fdcNetGrowth3,
    fdcNBoost,
    fdcGrowthMult,
    fdcLAILoss2
};

// The days of the plan calendar's run range written by a pasture model, index 0 the run's first
// day. Grows as dates are asked for and is cleared at the start of every run. Days are plain
// records; a deque keeps them in place as the list grows, so a day answered stays valid until
// Clear. Clear keeps the storage, which the next run's days take over as new days. No stored
// children.
class TFarmDayList : public TUndoObject {
public:
    explicit TFarmDayList(TUndoObject* parent);

    TPlan* Plan() const { return FPlan; }
    // While a pin lives, the list takes the run's dates as they were when it was made instead of
    // asking the calendar at every day: for a model's day loop, which moves no month of the run.
    class RunPin {
    public:
        explicit RunPin(TFarmDayList& list);
        RunPin(RunPin&& other) noexcept : m_list(other.m_list), m_was(other.m_was) {
            other.m_list = nullptr;
        }
        RunPin(const RunPin&) = delete;
        RunPin& operator=(const RunPin&) = delete;
        RunPin& operator=(RunPin&&) = delete;
        ~RunPin() {
            if (m_list) m_list->m_pinned = m_was;
        }

    private:
        TFarmDayList* m_list;
        bool m_was;
    };
    // A new last day for the farm's region and pasture types.
    TFarmDay& Add();
    void Clear() {
        m_count = 0;
        m_fresh.reset();
    }
    // nullptr outside the run range, growing nothing; otherwise the day, the list grown to it.
    // The days it grows after a Clear are new days for the region and pasture types as they
    // were at the first of them (a run's: the run starts with a Clear).
    TFarmDay* GetByDate(std::int32_t date);
    // Raises the list-index error outside 0..Count()-1.
    TFarmDay& GetDay(int index);
    int Count() const { return static_cast<int>(m_count); }
    TFarmDay* Last() { return m_count == 0 ? nullptr : &FList[m_count - 1]; }
    // Asks memory for the day the list grows by next, ahead of a model's day step.
    void prefetchNext() const {
        if (m_count < FList.size()) PrefetchBytes(&FList[m_count], sizeof(TFarmDay));
    }

    // The mean daily quantity over first..last, dividing by every date of the span, also the
    // dates outside the run; 0 for a span that ends before it starts. The growth-rate ratio is
    // the mean modelled rate over the fitted one, 0 when the modelled mean is not above 0.
    float GetByRange(TFarmDayCode code, std::int32_t first, std::int32_t last);
    // The means of several codes over one span in one pass over its days: means[i] is what
    // GetByRange answers for codes[i]. The spans are of one size.
    void GetByRange(std::span<const TFarmDayCode> codes, std::int32_t first, std::int32_t last,
                    std::span<float> means);
    float GetByMonth(TFarmDayCode code, std::int32_t monthCode);
    // Days 1-10, 11-20, 21 to the end, or the whole month for another sub-code.
    float GetBySubMonth(TFarmDayCode code, std::int32_t monthCode, std::int32_t subCode);
    // Fits the days since the plan's previous active measurement (at most back to the first day
    // of the month before, not before the run) to a cover measured on date: each day's net
    // growth changes by one step, so the covers move linearly up to the measurement. A day of
    // user decay keeps its implied growth rate and shows the change as extra decay. The block
    // code is not used.
    void ApplyCoverEvent(std::int32_t date, float cover, int blockCode);

private:
    bool runRange(std::int32_t& first, std::int32_t& last) const;
    // A new day for the farm's region and pasture types, not yet in the list.
    TFarmDay newDay() const;
    TFarmDay& append(const TFarmDay& day);

    // The days are the first m_count; those after are storage kept from before the last Clear.
    std::deque<TFarmDay, TChunkAllocator<TFarmDay>> FList;
    std::size_t m_count = 0;
    // The new day GetByDate grows the list with since the last Clear.
    std::optional<TFarmDay> m_fresh;
    TPlan* FPlan;
    // The run range's dates as last worked out, for the range's start code and count then: its
    // dates follow from these two alone.
    struct RunDates {
        const TMonthRange* range = nullptr;
        std::int32_t startCode = 0;
        std::int32_t count = 0;
        std::int32_t first = 0;
        std::int32_t last = 0;
    };
    mutable RunDates m_runDates;
    // The run's dates in m_runDates hold while pinned.
    bool m_pinned = false;
};

// The day's quantity for a code; 0 for the codes that are not summed by day.
inline float DailyQuantity(const TFarmDay& day, TFarmDayCode code) {
    switch (code) {
        case TFarmDayCode::fdcPotGrowth1:
            return day.FGrowthRate1;
        case TFarmDayCode::fdcPotGrowth2:
            return day.GrowthRate2();
        case TFarmDayCode::fdcNetGrowth1:
            return day.NetGrowth1();
        case TFarmDayCode::fdcNetGrowth2:
            return day.FNetGrowth2;
        case TFarmDayCode::fdcNetGrowthStdDM1:
            return day.NetGrowthStdDM1();
        case TFarmDayCode::fdcNetGrowthStdDM2:
            return day.NetGrowthStdDM2();
        case TFarmDayCode::fdcGrossGrowth1:
            return day.GrossGrowth1();
        case TFarmDayCode::fdcGrossGrowth2:
            return day.GrossGrowth2();
        case TFarmDayCode::fdcDecay1:
            return day.FDecay1;
        case TFarmDayCode::fdcDecay2:
            return day.Decay2();
        case TFarmDayCode::fdcQualityPost:
            return day.FQualityPost;
        case TFarmDayCode::fdcCoverPre2:
            return day.CoverPre2();
        case TFarmDayCode::fdcCoverPost2:
            return day.FCoverPost2;
        case TFarmDayCode::fdcCoverMean2:
            return (day.CoverPre2() + day.FCoverPost2) / 2.0f;
        case TFarmDayCode::fdcCoverPre2ME:
            return day.CoverPre2ME();
        case TFarmDayCode::fdcCoverPost2ME:
            return day.CoverPost2ME();
        case TFarmDayCode::fdcCoverMean2ME:
            return (day.CoverPre2ME() + day.CoverPost2ME()) / 2.0f;
        case TFarmDayCode::fdcGrowthRate1s:
            return 0.0f;
        case TFarmDayCode::fdcGrowthRateRatio:
            return 0.0f;
        case TFarmDayCode::fdcNetGrowth3:
            return day.FNetGrowth3;
        case TFarmDayCode::fdcNBoost:
            return day.FNBoost;
        case TFarmDayCode::fdcGrowthMult:
            return day.GrowthMult();
        case TFarmDayCode::fdcLAILoss2:
            return day.LAILoss2();
    }
    return 0.0f;
}

}  // namespace verdane
