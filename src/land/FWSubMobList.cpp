/*
 * Collects a plan's grazing groups in farm order, reorders a copy of that list by intake on a
 * chosen day, and reads or changes the totals of animals and intake. The getters sum over the
 * groups, and the setters share a new total or mean back among them. GetIntake remembers its last
 * mean in FIntake, which SetNumber and SetIntake rely on for days without animals, so reading the
 * mean also changes state. SortedIntake and DayIntake have values only once SortByIntakeOn has run
 * on the filled list.
 */
#include "land/FWSubMobList.h"

#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "land/FeedWedge.h"
#include "land/Grazing.h"
#include "land/WedgeMob.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <numeric>

namespace verdane {

void TFWSubMobList::Clear() {
    m_list.clear();
    m_sorted.clear();
    m_sortedIntake.clear();
    m_dayIntake.clear();
}

// The index is taken before the push, so it equals the group's position. Copying the whole list
// puts the grazing order back to farm order, undoing an earlier sort.
void TFWSubMobList::Add(TWedgeSubMob* subMob) {
    subMob->Index = Count();
    m_list.push_back(subMob);
    m_sorted = m_list;
}

void TFWSubMobList::Fill() {
    Clear();
    // Without a parent or plan the list stays empty, as it has already been cleared.
    TPlan* plan = m_parent ? m_parent->Plan() : nullptr;
    if (!plan) return;
    TEnterpriseList& enterprises = plan->Enterprises();
    for (int e = 0; e < enterprises.Count(); ++e) {
        const TAuxMobList& mobs = enterprises.GetEnterprise(e)->Mobs().Visible();
        for (int m = 0; m < mobs.Count(); ++m) {
            TMob& mob = *mobs.GetMob(m);
            if (mob.Ownership() == TOwnership::osGrazedOff || !mob.Wedge().Include()) continue;
            // Milkers go in ahead of the same mob's dries, so they get the lower index and graze
            // first when intakes tie.
            if (mob.Wedge().CanLactate()) Add(&mob.Wedge().Milkers());
            Add(&mob.Wedge().Dries());
        }
    }
}

void TFWSubMobList::ClearGrazings() {
    for (TWedgeSubMob* subMob : m_list) subMob->Grazings().Clear();
}

void TFWSubMobList::SortByIntakeOn(std::int32_t day) {
    std::vector<float>& intake = m_dayIntake;
    intake.assign(m_list.size(), 0.0f);
    for (std::size_t i = 0; i < m_list.size(); ++i) intake[i] = m_list[i]->GetTotIntake(day);
    std::vector<std::size_t> order(m_list.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // std::sort is not stable, so the index settles ties. Intakes of 300, 500 and 300 give the
    // order 1, 0, 2.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (intake[a] != intake[b]) return intake[a] > intake[b];
        return m_list[a]->Index < m_list[b]->Index;
    });
    m_sorted.clear();
    m_sortedIntake.clear();
    for (std::size_t i : order) {
        m_sorted.push_back(m_list[i]);
        m_sortedIntake.push_back(intake[i]);
    }
}

float TFWSubMobList::GetTotIntake(std::int32_t day) const {
    float total = 0.0f;
    for (const TWedgeSubMob* subMob : m_list) total += subMob->GetTotIntake(day);
    return total;
}

float TFWSubMobList::GetNumber(std::int32_t day) const {
    float total = 0.0f;
    for (const TWedgeSubMob* subMob : m_list) total += subMob->GetNumber(day);
    return total;
}

float TFWSubMobList::GetNumberWithIntake(std::int32_t day) const {
    float total = 0.0f;
    for (const TWedgeSubMob* subMob : m_list) total += subMob->GetNumberWithIntake(day);
    return total;
}

float TFWSubMobList::GetIntake(std::int32_t day) {
    const float number = GetNumber(day);
    // A day without animals leaves FIntake alone and returns the mean of whichever day was last
    // read with animals.
    if (number > 0.0f) FIntake = GetTotIntake(day) / number;
    return FIntake;
}

float TFWSubMobList::GetNumberByRange(std::int32_t day1, std::int32_t day2) const {
    if (day2 < day1) return 0.0f;
    float sum = 0.0f;
    for (std::int32_t day = day1; day <= day2; ++day) sum += GetNumber(day);
    return sum / static_cast<float>(day2 - day1 + 1);
}

float TFWSubMobList::GetIntakeByRange(std::int32_t day1, std::int32_t day2) {
    if (day2 < day1) return 0.0f;
    float sum = 0.0f;
    for (std::int32_t day = day1; day <= day2; ++day) sum += GetIntake(day);
    return sum / static_cast<float>(day2 - day1 + 1);
}

void TFWSubMobList::SetNumber(std::int32_t day, float x) {
    if (m_list.empty()) return;
    const float total = GetNumber(day);
    // The largest group takes what rounding leaves over, so the counts add up to x. Raising 100,
    // 50 and 33 to 200 gives the smaller groups 55 and 36, and the largest 109. When all are zero,
    // the first group takes the whole of x.
    std::size_t largest = 0;
    for (std::size_t i = 1; i < m_list.size(); ++i)
        if (m_list[i]->GetNumber(day) > m_list[largest]->GetNumber(day)) largest = i;
    float others = 0.0f;
    for (std::size_t i = 0; i < m_list.size(); ++i) {
        if (i == largest) continue;
        float number = m_list[i]->GetNumber(day);
        if (total > 0.0f) {
            number = static_cast<float>(Round(double(number) * x / total));
            m_list[i]->SetLocalNumber(day, number);
        }
        others += number;
    }
    m_list[largest]->SetLocalNumber(day, x - others);
    // Animals put on an empty day get the remembered mean. It is passed by value, because
    // GetIntake inside SetIntake may overwrite the field.
    if (total == 0.0f) SetIntake(day, FIntake);
}

void TFWSubMobList::SetNumberByRange(std::int32_t day1, std::int32_t day2, float x) {
    for (std::int32_t day = day1; day <= day2; ++day) SetNumber(day, x);
}

void TFWSubMobList::SetIntake(std::int32_t day, float x) {
    if (x == GetIntake(day)) return;
    // Stored before the mean is read again, so that a day without animals remembers x.
    FIntake = x;
    const float mean = GetIntake(day);
    for (TWedgeSubMob* subMob : m_list) {
        // One factor for all groups keeps their proportions: going from a mean of 12 to 15 turns
        // 10 and 14 into 12.5 and 17.5. A zero mean cannot be scaled, so each group gets x itself.
        if (mean > 0.0f)
            subMob->SetIntake(day, subMob->GetIntake(day) * (x / mean));
        else
            subMob->SetIntake(day, x);
    }
}

void TFWSubMobList::SetIntakeByRange(std::int32_t day1, std::int32_t day2, float x) {
    for (std::int32_t day = day1; day <= day2; ++day) SetIntake(day, x);
}

}  // namespace verdane
