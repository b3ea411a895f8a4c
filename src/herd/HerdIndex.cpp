/*
 * Keeps a herd's cells as a list of borrowed pointers and works out number-weighted statistics,
 * counts and marks on one field of them, weight or score. Means and CVs are cached per state, and
 * adding, removing or shifting cells touches those caches. Sorting is lazy: a change that may
 * break the order only clears a flag, and the next count or marking sorts before it walks from one
 * end. The spread and the histogram also draw on the parent herd, which must outlive the index.
 */
#include "herd/HerdIndex.h"

#include "Common/SharedTypes.h"
#include "herd/Herd.h"
#include "herd/Hist.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace verdane {

namespace {

// Calls visit for each cell of state l, in order, with the state's test chosen once: the means
// and shifts run over every cell at every step.
template <class Visit>
void forCellsOfState(const std::vector<THerdCell*>& cells, TDairyState l, Visit&& visit) {
    switch (l) {
        case TDairyState::dsAll:
            for (THerdCell* cell : cells) visit(*cell);
            return;
        case TDairyState::dsDry:
            for (THerdCell* cell : cells)
                if (!cell->Lactating()) visit(*cell);
            return;
        case TDairyState::dsLact:
            for (THerdCell* cell : cells)
                if (cell->Lactating()) visit(*cell);
            return;
        case TDairyState::dsOAD:
            for (THerdCell* cell : cells)
                if (cell->Lactating() && cell->OnceADay()) visit(*cell);
            return;
        case TDairyState::dsTAD:
            for (THerdCell* cell : cells)
                if (cell->Lactating() && !cell->OnceADay()) visit(*cell);
            return;
    }
}

// Calls use with the index's field read as a function of the cell, chosen once.
template <class Use>
auto withField(THerdField field, Use&& use) {
    if (field == THerdField::hfLwt) return use([](const THerdCell& cell) { return cell.Lwt(); });
    return use([](const THerdCell& cell) { return cell.BCS(); });
}

}  // namespace

void THerdIndex::Add(THerdCell* x) {
    FCells.push_back(x);
    FSortIntact = false;
    Touch();
}

// Erasing keeps the remaining cells in order, so the sort flag can stay; a pointer that is not in
// the list leaves the list as it is.
void THerdIndex::Remove(THerdCell* x) {
    const auto found = std::find(FCells.begin(), FCells.end(), x);
    if (found != FCells.end()) FCells.erase(found);
    Touch();
}

void THerdIndex::RemoveIf(const std::function<bool(const THerdCell*)>& test) {
    std::erase_if(FCells, test);
    Touch();
}

void THerdIndex::Clear() {
    FCells.clear();
    Touch();
}

void THerdIndex::Touch() {
    FMean.Touch();
    FCV.Touch();
}

void THerdIndex::TouchExceptAll() {
    FMean.TouchExceptAll();
    FCV.TouchExceptAll();
}

// Weights each cell by its animals: 10 at 500 and 30 at 540 give (5000 + 16200) / 40 = 530. A
// state without a cache entry is worked out afresh at each call.
float THerdIndex::GetMean(TDairyState l) {
    TCacheSingle* cache = FMean.GetByState(l);
    if (cache && cache->Intact()) return cache->Value();
    float sum = 0;
    float count = 0;
    withField(FField, [&](auto field) {
        for (const THerdCell* cell : FCells) {
            // An empty cell adds nothing to either sum; its state is not asked.
            if (cell->Number() == 0 || !cell->GetIsState(l)) continue;
            const auto n = static_cast<float>(cell->Number());
            sum += n * field(*cell);
            count += n;
        }
    });
    const float mean = count > 0 ? sum / count : 0.0f;
    if (cache) {
        cache->SetValue(mean);
        cache->SetIntact(true);
    }
    return mean;
}

float THerdIndex::MeanFlagged() const {
    float sum = 0;
    float count = 0;
    for (const THerdCell* cell : FCells) {
        if (cell->Number() == 0 || !cell->Flagged()) continue;
        const auto n = static_cast<float>(cell->Number());
        sum += n * cell->GetField(FField);
        count += n;
    }
    return count > 0 ? sum / count : 0.0f;
}

// Divides by the herd's own number for the state, which must count the same animals as the cells
// summed here. With 10 at 500 and 30 at 540 the sum is 10 * 900 + 30 * 100 = 12000, and the root
// of 12000 / 40 is about 17.3.
float THerdIndex::GetStDev(TDairyState l) {
    const std::int32_t number = FHerd->GetNumber(l);
    if (number == 0) return 0.0f;
    const float mean = GetMean(l);
    float sum = 0;
    withField(FField, [&](auto field) {
        for (const THerdCell* cell : FCells) {
            if (cell->Number() == 0 || !cell->GetIsState(l)) continue;
            const float deviation = field(*cell) - mean;
            sum += static_cast<float>(cell->Number()) * deviation * deviation;
        }
    });
    const float quotient = sum / static_cast<float>(number);
    return quotient < 0 ? 0.0f : std::sqrt(quotient);
}

float THerdIndex::GetCV(TDairyState l) {
    TCacheSingle* cache = FCV.GetByState(l);
    if (cache && cache->Intact()) return cache->Value();
    const float mean = GetMean(l);
    const float cv = mean > 0 ? GetStDev(l) / mean : 0.0f;
    if (cache) {
        cache->SetValue(cv);
        cache->SetIntact(true);
    }
    return cv;
}

// Passes one difference to each cell of the state, empty ones included: going from a mean of 530
// to 545 asks each for a shift of 15.
void THerdIndex::SetMean(TDairyState l, float x) {
    const float diff = x - GetMean(l);
    if (diff != 0) {
        // The cells move quietly; the index and the day cache are touched once for all of them.
        bool moved = false;
        forCellsOfState(FCells, l,
                        [&](THerdCell& cell) { moved |= cell.ShiftFieldQuietly(FField, diff); });
        // Cells of other states stayed where they were, so the order across states may be broken
        // and the sort flag goes with the caches.
        if (moved) {
            Touch();
            TouchSort();
        }
    }
    FHerd->Cache().TouchTodayOnwards();
}

// Clearing first leaves SetUnitsPerBin no old bins to convert. With a width of 25, 10 animals at
// 500 go to bin 20 and 30 at 540 to bin 21 (21.6, cut off). Uncentred and without a carry, those
// bins average 531.25 against a true 530, so the carry becomes -1.25 / 25 = -0.05.
THist& THerdIndex::GetAsHist(bool FlaggedOnly) {
    THist& hist = FHerd->Hist();
    hist.Clear();
    const float width = FField == THerdField::hfLwt ? 25.0f : 0.5f;
    hist.SetUnitsPerBin(width);
    for (const THerdCell* cell : FCells) {
        // An empty cell leaves its bin as it is.
        if (cell->Number() == 0 || (FlaggedOnly && !cell->Flagged())) continue;
        const auto bin = static_cast<std::int32_t>(Trunc(cell->GetField(FField) / width));
        hist.SetData(bin, hist.Data(bin) + static_cast<float>(cell->Number()));
    }
    const float mean = FlaggedOnly ? MeanFlagged() : GetMean(TDairyState::dsAll);
    hist.SetCarry((mean - hist.Mean()) / width);
    return hist;
}

void THerdIndex::sort() {
    if (FSortIntact) return;
    std::vector<std::pair<float, THerdCell*>> keyed;
    keyed.reserve(FCells.size());
    for (THerdCell* cell : FCells) keyed.emplace_back(cell->GetField(FField), cell);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) FCells[i] = keyed[i].second;
    FSortIntact = true;
}

// Can stop at the first cell not above x only because the list is sorted; unflagged cells are
// passed over without ending the walk.
std::int32_t THerdIndex::NumberAbove(float x) {
    sort();
    std::int32_t sum = 0;
    for (auto cell = FCells.rbegin(); cell != FCells.rend(); ++cell) {
        if ((*cell)->GetField(FField) <= x) break;
        if ((*cell)->Flagged()) sum += (*cell)->Number();
    }
    return sum;
}

std::int32_t THerdIndex::NumberBelow(float x) {
    sort();
    std::int32_t sum = 0;
    for (const THerdCell* cell : FCells) {
        if (cell->GetField(FField) >= x) break;
        if (cell->Flagged()) sum += cell->Number();
    }
    return sum;
}

// Takes flagged cells whole from one end until n runs out. With n = 7 and flagged cells of 5 and
// 8, the first is taken whole, 2 are left, and the second is split into 2 taken and 6 not. If n
// exceeds the flagged animals, the walk ends with all flagged cells taken.
void THerdIndex::mark(std::int32_t n, bool AMark, bool fromTop) {
    if (n == 0) return;
    sort();
    const int count = Count();
    for (int step = 0; step < count; ++step) {
        const int i = fromTop ? count - 1 - step : step;
        THerdCell* cell = FCells[static_cast<std::size_t>(i)];
        if (!cell->Flagged()) continue;
        if (n < cell->Number()) {
            FHerd->SplitCell(cell, n, false);
            // The split-off rest was appended; it belongs on the far side of the taken part,
            // which keeps the order sorted (the two are equal in every field).
            THerdCell* rest = FCells.back();
            FCells.pop_back();
            const auto at = FCells.begin() + (fromTop ? i : i + 1);
            FCells.insert(at, rest);
            // Add clears the flag, but with the rest in its place the list is in order again and a
            // later count needs no new sort.
            FSortIntact = true;
        }
        cell->SetMarked(AMark);
        if (n == cell->Number()) return;
        n -= cell->Number();
    }
}

void THerdIndex::MarkTop(std::int32_t n, bool AMark) {
    mark(n, AMark, true);
}

void THerdIndex::MarkBottom(std::int32_t n, bool AMark) {
    mark(n, AMark, false);
}

}  // namespace verdane
