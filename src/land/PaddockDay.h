#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace verdane {

class TPaddock;
enum class TPaddockStatus : std::uint8_t;

// One paddock's day of a feed-wedge run: its status and the cover before grazing, after grazing
// and after growth (kg DM/ha). Owned by the paddock's day list.
class TPaddockDay {
public:
    explicit TPaddockDay(std::int32_t date) : Date(date) {}

    std::int32_t Date;
    TPaddockStatus Status{};
    float PreGraze = 0.0f;
    float PostGraze = 0.0f;
    float PostGrowth = 0.0f;

    // Status 0 (pasture) or 1 (pasture with nitrogen).
    bool Pasture() const;
    bool Crop() const { return !Pasture(); }
    // Day of the year, 1 to 366.
    std::int32_t DayNumber() const;
    float Eaten() const { return PreGraze - PostGraze; }
    float Grown() const { return PostGrowth - PostGraze; }
    std::string StatusAsString() const;
};

// "Pasture", "Pasture (+N)", "Conservation" or "Crop".
std::string PaddockStatusAsString(TPaddockStatus status);
bool IsPastureStatus(TPaddockStatus status);

// A paddock's days of the last feed-wedge run: consecutive days from the run's first, so the day
// of a date is found by its index (date - first date). Created by the paddock, its parent.
class TPaddockDayList {
public:
    explicit TPaddockDayList(TPaddock* parent) : m_parent(parent) {}

    TPaddock* Parent() const { return m_parent; }
    // Appends a day; callers add the run's days in date order. The reference holds until the
    // next Add or Clear.
    TPaddockDay& Add(std::int32_t date);
    void Clear() { m_days.clear(); }
    void Reserve(std::size_t count) { m_days.reserve(count); }
    int Count() const { return static_cast<int>(m_days.size()); }
    TPaddockDay* GetDay(int i) { return &m_days.at(static_cast<std::size_t>(i)); }
    const TPaddockDay* GetDay(int i) const { return &m_days.at(static_cast<std::size_t>(i)); }
    TPaddockDay* Last() { return m_days.empty() ? nullptr : &m_days.back(); }
    // nullptr outside the days held.
    TPaddockDay* GetByDate(std::int32_t date);
    const TPaddockDay* GetByDate(std::int32_t date) const;
    // psPasture for a date without a day.
    TPaddockStatus GetStatusByDate(std::int32_t date) const;
    // Spreads a cover change over date1..date2: the k-th existing day takes (k - 1) steps on its
    // pre- and post-grazing covers and k steps on its post-growth cover, a step being the change
    // over the dates' count. Dates without a day are skipped and do not count.
    void ApplyDelta(std::int32_t date1, std::int32_t date2, float oldCover, float newCover);

private:
    TPaddock* m_parent;
    std::vector<TPaddockDay> m_days;
};

}  // namespace verdane
