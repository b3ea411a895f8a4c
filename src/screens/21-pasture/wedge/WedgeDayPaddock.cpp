/*
 * Keeps the bars of one day view and answers questions about them: areas, mean cover, which
 * statuses occur, and where a paddock stands. Each bar stores the cover and status it was given,
 * while area, name and selection are read from the paddock at each call, so the paddocks must
 * outlive the list. The totals and the sort by cover go through Status1, which treats nitrogen as
 * pasture.
 */
#include "screens/21-pasture/wedge/WedgeDayPaddock.h"

#include "Common/UUtility.h"
#include "farm/Paddock.h"

#include <algorithm>

namespace verdane {

TWedgeDayPaddock::TWedgeDayPaddock(TPaddock& paddock, float cover, TPaddockStatus status)
    : FPaddock(&paddock), FCover(cover), FStatus(status) {}

float TWedgeDayPaddock::Area() const {
    return FPaddock->Area();
}

// FStatus itself stays unchanged, so AnyNitrogen can still tell the two apart.
TPaddockStatus TWedgeDayPaddock::Status1() const {
    return FStatus == TPaddockStatus::psNitrogen ? TPaddockStatus::psPasture : FStatus;
}

bool TWedgeDayPaddock::IsPasture() const {
    return Status1() == TPaddockStatus::psPasture;
}

bool TWedgeDayPaddock::Selected() const {
    return FPaddock->Selected();
}

void TWedgeDayPaddock::SetSelected(bool selected) {
    FPaddock->SetSelected(selected);
}

// Each bar is allocated on its own, so the returned reference survives later additions and sorts,
// and ends with Clear.
TWedgeDayPaddock& TWedgeDayPaddockList::Add(TPaddock& paddock, float cover, TPaddockStatus status) {
    FList.push_back(std::make_unique<TWedgeDayPaddock>(paddock, cover, status));
    return *FList.back();
}

void TWedgeDayPaddockList::Clear() {
    FList.clear();
}

float TWedgeDayPaddockList::Area() const {
    float total = 0.0f;
    for (const auto& bar : FList) total += bar->Area();
    return total;
}

float TWedgeDayPaddockList::PastArea() const {
    float total = 0.0f;
    for (const auto& bar : FList)
        if (bar->IsPasture()) total += bar->Area();
    return total;
}

// Bars that are not pasture count in neither sum. With 2 of area at cover 2000, 1 at 2600 and a
// crop of 5, the result is 6600 / 3 = 2200.
float TWedgeDayPaddockList::Cover() const {
    float area = 0.0f;
    float sum = 0.0f;
    for (const auto& bar : FList) {
        if (!bar->IsPasture()) continue;
        area += bar->Area();
        sum += bar->Area() * bar->Cover();
    }
    return area > 0.0f ? sum / area : 0.0f;
}

bool TWedgeDayPaddockList::AnyNitrogen() const {
    // Tests Status, not Status1, which never returns psNitrogen.
    return std::any_of(FList.begin(), FList.end(),
                       [](const auto& bar) { return bar->Status() == TPaddockStatus::psNitrogen; });
}

bool TWedgeDayPaddockList::AnyConservation() const {
    return std::any_of(FList.begin(), FList.end(), [](const auto& bar) {
        return bar->Status() == TPaddockStatus::psConservation;
    });
}

bool TWedgeDayPaddockList::AnyCrop() const {
    return std::any_of(FList.begin(), FList.end(), [](const auto& bar) {
        const TPaddockStatus status = bar->Status();
        return status == TPaddockStatus::psCashCrop || status == TPaddockStatus::psFeedCrop ||
               status == TPaddockStatus::psForageCrop;
    });
}

// Compares addresses, so a different paddock of the same name does not match, and null gives -1.
int TWedgeDayPaddockList::IndexOf(const TPaddock* paddock) const {
    for (int i = 0; i < Count(); ++i)
        if (&FList[static_cast<std::size_t>(i)]->Paddock() == paddock) return i;
    return -1;
}

void TWedgeDayPaddockList::SortByCover() {
    std::stable_sort(FList.begin(), FList.end(), [](const auto& a, const auto& b) {
        // Comparing Status1 mixes nitrogen and plain pasture bars by cover alone: a nitrogen bar
        // at 2600 comes before a pasture bar at 2400.
        if (a->Status1() != b->Status1()) return a->Status1() < b->Status1();
        return a->Cover() > b->Cover();
    });
}

void TWedgeDayPaddockList::SortByName() {
    std::stable_sort(FList.begin(), FList.end(), [](const auto& a, const auto& b) {
        return NaturalCompare(a->Paddock().Name(), b->Paddock().Name()) < 0;
    });
}

}  // namespace verdane
