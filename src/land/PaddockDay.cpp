/*
 * Works out the day lookups and status texts of a feed-wedge run, and spreads cover changes over
 * its days. A date is turned into a position by subtracting the first day's date, so the lookups
 * hold only while the days are consecutive. Status queries and ApplyDelta both go through that
 * lookup and so cope with dates outside the run.
 */
#include "land/PaddockDay.h"

#include "farm/Paddock.h"
#include "platform/rtl/DateTime.h"

namespace verdane {

bool IsPastureStatus(TPaddockStatus status) {
    return status == TPaddockStatus::psPasture || status == TPaddockStatus::psNitrogen;
}

std::string PaddockStatusAsString(TPaddockStatus status) {
    switch (status) {
        case TPaddockStatus::psPasture:
            return "Pasture";
        case TPaddockStatus::psNitrogen:
            return "Pasture (+N)";
        case TPaddockStatus::psConservation:
            return "Conservation";
        default:
            return "Crop";
    }
}

bool TPaddockDay::Pasture() const {
    return IsPastureStatus(Status);
}

// Counts from 1 January of the date's own year, with 1 added so that 1 January gives 1 and 1
// February gives 31 + 1 = 32.
std::int32_t TPaddockDay::DayNumber() const {
    int year = 0, month = 0, day = 0;
    DecodeDate(Date, year, month, day);
    return Date - static_cast<std::int32_t>(EncodeDate(year, 1, 1)) + 1;
}

std::string TPaddockDay::StatusAsString() const {
    return PaddockStatusAsString(Status);
}

TPaddockDay& TPaddockDayList::Add(std::int32_t date) {
    return m_days.emplace_back(date);
}

TPaddockDay* TPaddockDayList::GetByDate(std::int32_t date) {
    if (m_days.empty()) return nullptr;
    // Subtracted in 64 bits, so dates far apart cannot overflow before the range check.
    const std::int64_t index = std::int64_t(date) - m_days.front().Date;
    if (index < 0 || index >= static_cast<std::int64_t>(m_days.size())) return nullptr;
    return &m_days[static_cast<std::size_t>(index)];
}

const TPaddockDay* TPaddockDayList::GetByDate(std::int32_t date) const {
    return const_cast<TPaddockDayList*>(this)->GetByDate(date);
}

TPaddockStatus TPaddockDayList::GetStatusByDate(std::int32_t date) const {
    const TPaddockDay* day = GetByDate(date);
    return day ? day->Status : TPaddockStatus::psPasture;
}

void TPaddockDayList::ApplyDelta(std::int32_t date1, std::int32_t date2, float oldCover,
                                 float newCover) {
    if (date2 < date1) return;
    const std::int32_t n = date2 - date1 + 1;
    // From 2000 to 2300 over three dates a step is 100: the first day gains 0 before growth and
    // 100 after it, the third 200 and 300.
    const float step = (newCover - oldCover) / static_cast<float>(n);
    int k = 1;
    for (std::int32_t date = date1; date <= date2; ++date) {
        TPaddockDay* day = GetByDate(date);
        if (!day) continue;
        day->PreGraze += static_cast<float>(k - 1) * step;
        day->PostGraze += static_cast<float>(k - 1) * step;
        day->PostGrowth += static_cast<float>(k) * step;
        ++k;
    }
}

}  // namespace verdane
