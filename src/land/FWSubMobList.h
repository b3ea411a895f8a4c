#pragma once

#include <cstdint>
#include <vector>

namespace verdane {

class TFeedWedge;
class TWedgeSubMob;

// The grazing groups taking part in a feed-wedge run, in farm order, with their totals and the
// order they graze in on a day. Owned by the feed wedge; the groups are not owned.
class TFWSubMobList {
public:
    explicit TFWSubMobList(TFeedWedge* parent) : m_parent(parent) {}

    // Milkers (of mobs that can lactate) and dries of every included, not grazed-off visible
    // mob of every enterprise, in order; indexes set to the positions.
    void Fill();
    void ClearGrazings();
    // The day's grazing order: total intake descending, then Index ascending. Each group's total
    // is worked out once.
    void SortByIntakeOn(std::int32_t day);
    // Adds the group (tests and Fill); sets its index.
    void Add(TWedgeSubMob* subMob);
    void Clear();

    int Count() const { return static_cast<int>(m_list.size()); }
    TWedgeSubMob* GetSubMob(int i) const { return m_list.at(static_cast<std::size_t>(i)); }
    TWedgeSubMob* GetSorted(int i) const { return m_sorted.at(static_cast<std::size_t>(i)); }
    // The groups' totals on the day of the last SortByIntakeOn, in sorted order.
    float SortedIntake(int i) const { return m_sortedIntake.at(static_cast<std::size_t>(i)); }
    // The same totals in farm order.
    float DayIntake(int i) const { return m_dayIntake.at(static_cast<std::size_t>(i)); }

    float GetTotIntake(std::int32_t day) const;
    float GetNumber(std::int32_t day) const;
    float GetNumberWithIntake(std::int32_t day) const;
    // Total intake / number when there are animals (remembered), else the last remembered mean.
    float GetIntake(std::int32_t day);
    float GetNumberByRange(std::int32_t day1, std::int32_t day2) const;
    float GetIntakeByRange(std::int32_t day1, std::int32_t day2);
    // A new total for the day spread over the groups' own numbers.
    void SetNumber(std::int32_t day, float x);
    void SetNumberByRange(std::int32_t day1, std::int32_t day2, float x);
    // A new mean intake: the groups' intakes scaled to it, or all set to it.
    void SetIntake(std::int32_t day, float x);
    void SetIntakeByRange(std::int32_t day1, std::int32_t day2, float x);

private:
    TFeedWedge* m_parent;
    std::vector<TWedgeSubMob*> m_list;
    std::vector<TWedgeSubMob*> m_sorted;
    std::vector<float> m_sortedIntake;
    std::vector<float> m_dayIntake;
    float FIntake = 0.0f;
};

}  // namespace verdane
