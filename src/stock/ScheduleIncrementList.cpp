/*
 * Keeps weight bands sorted, finds the band for a carcass and fills in the built-in tables. Order
 * is kept by cooperation: a band's weight setter calls EnsureMinWtsAreInOrder, which corrects
 * bands through that same setter until nothing changes. The lookup relies on this order, and so do
 * the bands' upper limits.
 */
#include "stock/ScheduleIncrementList.h"

#include "Common/ClassRegistry.h"
#include "stock/ScheduleIncrement.h"

namespace verdane {

const ClassInfo& TScheduleIncrementList::Info =
    RegisterClass<TScheduleIncrementList>("TScheduleIncrementList");

TScheduleIncrementList::TScheduleIncrementList(TUndoObject* parent)
    : TFarmList(parent, &TScheduleIncrement::Info) {
    AddIncrement();
}

TScheduleIncrement* TScheduleIncrementList::AddIncrement() {
    return static_cast<TScheduleIncrement*>(AddItem());
}

TScheduleIncrement* TScheduleIncrementList::GetIncrement(int i) const {
    return static_cast<TScheduleIncrement*>(GetItem(i));
}

TScheduleIncrement* TScheduleIncrementList::FindByCwt(float wt) const {
    // Because the bands ascend, the last match is the closest one: with the steer bands, 300 kg
    // finds the band from 295. An empty list gives nullptr.
    TScheduleIncrement* found = nullptr;
    for (int i = 0; i < Count(); ++i)
        if (GetIncrement(i)->MinCwt() <= wt) found = GetIncrement(i);
    return found;
}

void TScheduleIncrementList::SetIncrement(int i, float x) {
    if (i >= 0 && i < Count()) GetIncrement(i)->SetIncrement(x);
}

void TScheduleIncrementList::SetMinCwt(int i, float x) {
    if (i < 0) return;
    if (x <= 0.0f) {
        if (i < Count()) DeleteItem(i);
    } else if (i == Count()) {
        // The weight goes in once the band is in the list, so it is ordered at once: appending 100
        // after bands 0 and 195 yields 196.
        AddIncrement()->SetMinCwt(x);
    } else if (i < Count()) {
        GetIncrement(i)->SetMinCwt(x);
    }
}

void TScheduleIncrementList::EnsureMinWtsAreInOrder() {
    // A lone band keeps whatever lower weight it was given.
    if (Count() < 2) return;
    GetIncrement(0)->SetMinCwt(0.0f);
    for (int i = 1; i < Count(); ++i) {
        // Later bands are pushed up, never down: in 0, 195, 220, moving the second to 230 raises
        // the third to 231.
        const float floor = GetIncrement(i - 1)->MinCwt() + 1.0f;
        // Each raise re-enters this walk through the setter; the bands before i already hold.
        if (floor > GetIncrement(i)->MinCwt()) GetIncrement(i)->SetMinCwt(floor);
    }
}

void TScheduleIncrementList::Scale(float Proportion) {
    for (int i = 0; i < Count(); ++i) GetIncrement(i)->Scale(Proportion);
}

void TScheduleIncrementList::fill(std::initializer_list<std::pair<float, float>> bands) {
    // Removes the band made by the constructor too, so the table's first entry becomes the first
    // band.
    Clear();
    for (const auto& [minCwt, increment] : bands) {
        TScheduleIncrement* band = AddIncrement();
        band->SetIncrement(increment);
        // Tables must ascend by at least 1 kg, or the ordering walk would raise the later weights.
        band->SetMinCwt(minCwt);
    }
}

void TScheduleIncrementList::InitialiseForBull() {
    // Increments rise up to the band from 345 kg, then fall again for heavier carcasses.
    fill({{0.0f, -0.52f},
          {195.0f, -0.3f},
          {220.0f, -0.2f},
          {245.0f, -0.1f},
          {270.0f, -0.09f},
          {295.0f, 0.0f},
          {320.0f, 0.05f},
          {345.0f, 0.1f},
          {445.0f, 0.05f},
          {545.0f, -0.15f}});
}

void TScheduleIncrementList::InitialiseForSteer() {
    fill({{0.0f, -0.38f},
          {160.0f, -0.33f},
          {195.0f, -0.28f},
          {220.0f, -0.18f},
          {245.0f, -0.08f},
          {270.0f, 0.0f},
          {295.0f, 0.0f},
          {320.0f, 0.05f},
          {345.0f, 0.08f}});
}

void TScheduleIncrementList::InitialiseForHeifer() {
    fill({{0.0f, -0.15f}, {195.0f, -0.05f}, {220.0f, 0.0f}, {245.0f, 0.05f}, {270.0f, 0.1f}});
}

void TScheduleIncrementList::InitialiseForCow() {
    fill({{0.0f, -0.35f}, {145.0f, -0.2f}, {170.0f, -0.15f}, {195.0f, -0.1f}, {220.0f, 0.0f}});
}

void TScheduleIncrementList::InitialiseForHind() {
    fill({{0.0f, -1.5f},
          {45.0f, -0.4f},
          {50.0f, -0.2f},
          {55.0f, 0.0f},
          {60.0f, 0.0f},
          {65.0f, 0.0f},
          {70.0f, -0.2f},
          {75.0f, -0.5f},
          {80.0f, -0.7f}});
}

void TScheduleIncrementList::InitialiseForStag() {
    // Stags share the hind table, so a change there alters both.
    InitialiseForHind();
}

void TScheduleIncrementList::InitialiseForLamb() {
    // The closest bands, 11.5 and 13.2, are 1.7 kg apart, so ordering leaves these fractional
    // weights alone.
    fill({{0.0f, -0.7f}, {11.5f, -0.6f}, {13.2f, 0.0f}, {21.3f, -0.4f}, {24.9f, -1.6f}});
}

void TScheduleIncrementList::InitialiseForSheep() {
    // All increments are 0, so the bands divide the weights without altering the price.
    fill({{0.0f, 0.0f}, {18.5f, 0.0f}, {20.0f, 0.0f}, {22.0f, 0.0f}, {24.5f, 0.0f}});
}

}  // namespace verdane
