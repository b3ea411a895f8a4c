/*
 * Sums the data of a set's periods on request and finds peak daily figures among them. The sum is
 * kept in one tree and reused while it is marked intact; Clear drops the mark. The peaks do not
 * use that sum: they walk the periods one by one and are worked out anew at each call.
 */
#include "herd/StockPeriodSet.h"

#include "herd/StockPeriod.h"

#include <algorithm>

namespace verdane {

namespace {

float dailyDMEaten(const TStockData& data) {
    return data.InclOffFarm().All().Demand().GetTotDMEaten(true);
}

// An area of 0 gives 0 rather than a division by zero, so a period without land cannot become the
// peak.
float perArea(float value, float area) {
    return area == 0.0f ? 0.0f : value / area;
}

// The periods of October and those of November that end by the 10th.
bool inSpringPeak(const TStockPeriod& period) {
    return period.Month() == 10 || (period.Month() == 11 && period.EndDay() <= 10);
}

// value(period, data) of each period but the first; value changes nothing the data holds
// unless it keeps what it reads (a graze area).
template <class Value>
float peakAfterFirst(const TStockPeriodSet& set, Value value, bool keepsReadings = false) {
    // Starting from 0, a set of fewer than two periods gives 0, and a negative value never shows.
    float peak = 0.0f;
    for (int i = 1; i < set.Count(); ++i) {
        const TStockPeriod& period = *set.GetPeriod(i);
        const auto reading = [&](const TStockData& data) { return value(period, data); };
        // Work that caches a graze area changes the data, so it needs withData; readData is for
        // plain readings.
        peak = std::max(peak, keepsReadings ? period.withData(reading) : period.readData(reading));
    }
    return peak;
}

}  // namespace

TStockPeriodSet::TStockPeriodSet(TPeriodList* parentList) : TPeriodSet(parentList) {}

TStockPeriodSet::~TStockPeriodSet() = default;

TStockPeriod* TStockPeriodSet::GetPeriod(int index) const {
    return static_cast<TStockPeriod*>(GetItem(index));
}

TStockData& TStockPeriodSet::Data() {
    if (!FData) {
        FData = std::make_unique<TStockData>(this);
        // Days set before the tree existed were put by in m_dataDays and reach it here.
        if (m_dataDays) FData->SetDays(static_cast<float>(*m_dataDays));
    }
    if (FData->Intact()) return *FData;
    // The sum starts from an empty tree, since the loop adds onto what is there.
    FData->Clear();
    const int count = Count();
    // The flags mark the ends of the run: of three periods the first gets true/false, the second
    // false/false, the third false/true; a single period gets true for both.
    for (int i = 0; i < count; ++i)
        GetPeriod(i)->withData(
            [&](TStockData& data) { FData->AddAdjacent(data, i == 0, i == count - 1); });
    FData->SetIntact(true);
    return *FData;
}

void TStockPeriodSet::Clear() {
    TPeriodSet::Clear();
    if (FData) FData->Clear();
}

void TStockPeriodSet::SetDays(std::int32_t days) {
    TPeriodSet::SetDays(days);
    if (FData)
        FData->SetDays(static_cast<float>(days));
    else
        m_dataDays = days;
}

float TStockPeriodSet::MaxDailyDM() const {
    return peakAfterFirst(
        *this, [](const TStockPeriod&, const TStockData& data) { return dailyDMEaten(data); });
}

float TStockPeriodSet::MaxDailyDMPerGrazeHa() const {
    return peakAfterFirst(
        *this,
        [](const TStockPeriod&, const TStockData& data) {
            return perArea(dailyDMEaten(data), data.GetGrazeArea(TPeriodPos::ppMean));
        },
        true);
}

// The farm area is computed at each request and not kept from period to period, so a plain reading
// will do, unlike for the graze area.
float TStockPeriodSet::MaxDailyDMPerFarmHa() const {
    return peakAfterFirst(*this, [](const TStockPeriod&, const TStockData& data) {
        return perArea(dailyDMEaten(data), data.GetFarmArea(TPeriodPos::ppMean));
    });
}

float TStockPeriodSet::MaxNumber() const {
    return peakAfterFirst(*this, [](const TStockPeriod&, const TStockData& data) {
        const TStockSubData& branch = data.InclOffFarm();
        return std::max(branch.Initial().Count(), branch.All().Number().Daily());
    });
}

float TStockPeriodSet::MaxNumMilked() const {
    return peakAfterFirst(*this, [](const TStockPeriod&, const TStockData& data) {
        return data.InclOffFarm().NumMilked().Daily();
    });
}

// Periods outside the spring peak count as 0, so a set without such periods gives 0.
float TStockPeriodSet::MaxNumMilked1() const {
    return peakAfterFirst(*this, [](const TStockPeriod& period, const TStockData& data) {
        return inSpringPeak(period) ? data.InclOffFarm().NumMilked().Daily() : 0.0f;
    });
}

float TStockPeriodSet::MaxNumMilkedOnFarm1() const {
    return peakAfterFirst(*this, [](const TStockPeriod& period, const TStockData& data) {
        return inSpringPeak(period) ? data.OnFarm().NumMilked().Daily() : 0.0f;
    });
}

}  // namespace verdane
