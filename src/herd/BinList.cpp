/*
 * Keeps a histogram as a vector of heights plus the index of its first bin, so it can grow at
 * either end and be shifted by changing the start alone. SetByIndex does the growing and trimming,
 * and scaling goes through it, so scaling can also shorten the run.
 */
#include "herd/BinList.h"

namespace verdane {

namespace {

void addTo(float& sum, double value) {
    // Adds in double but rounds back to single at each step, so a total can depend on the order of
    // the bins.
    sum = static_cast<float>(static_cast<double>(sum) + value);
}

}  // namespace

void TBinList::Assign(const TBinList& x) {
    if (&x == this) return;
    FList = x.FList;
    FStart = x.FStart;
}

float TBinList::GetByIndex(std::int64_t i) const {
    const std::int64_t k = i - FStart;
    return k >= 0 && k < std::int64_t(FList.size()) ? FList[static_cast<std::size_t>(k)].Height
                                                    : 0.0f;
}

void TBinList::SetByIndex(std::int32_t i, float x) {
    if (FList.empty()) FStart = i;
    std::int64_t k = std::int64_t(i) - FStart;
    const bool nonZero = !(x == 0);  // NaN counts as non-zero
    if (nonZero) {
        if (k < 0) {
            // Example: a run starting at 5 and a write at 3 give k = -2, so two zero bins go in
            // front, the start becomes 3 and the value lands in the first bin.
            FList.insert(FList.begin(), static_cast<std::size_t>(-k), TBin{});
            FStart = i;
            k = 0;
        }
        while (k >= std::int64_t(FList.size())) FList.push_back({});
    }
    if (k >= 0 && k < std::int64_t(FList.size())) FList[static_cast<std::size_t>(k)].Height = x;
    if (nonZero) return;
    if (!FList.empty() && k == std::int64_t(FList.size()) - 1) {
        FList.pop_back();
    } else if (k == 0 && !FList.empty()) {
        FList.erase(FList.begin());
        // The start moves with the removed bin, or the remaining heights would slip one index
        // down.
        ++FStart;
    }
}

bool TBinList::AnyNonZero() const {
    for (const TBin& bin : FList)
        if (bin.Height > 0) return true;
    return false;
}

float TBinList::MaxHeight() const {
    if (FList.empty()) return 0;
    float result = FList.front().Height;
    for (const TBin& bin : FList)
        if (bin.Height > result) result = bin.Height;
    return result;
}

float TBinList::MinHeight() const {
    if (FList.empty()) return 0;
    float result = FList.front().Height;
    for (const TBin& bin : FList)
        if (bin.Height < result) result = bin.Height;
    return result;
}

int TBinList::NonZeroBinCount() const {
    int count = 0;
    for (const TBin& bin : FList)
        if (bin.Height != 0) ++count;
    return count;
}

float TBinList::Mean() const {
    float total = 0;
    float products = 0;
    std::int64_t index = FStart;
    for (const TBin& bin : FList) {
        addTo(total, bin.Height);
        // Heights 1 and 3 at indices 3 and 4 give 3 + 12 = 15 over 4, a mean of 3.75.
        addTo(products, double(bin.Height) * double(index++));
    }
    return total > 0 ? static_cast<float>(double(products) / total) : 0.0f;
}

float TBinList::TotalHeight() const {
    float total = 0;
    for (const TBin& bin : FList) addTo(total, bin.Height);
    return total;
}

void TBinList::SetTotalHeight(float x) {
    const float total = TotalHeight();
    if (!(total > 0)) return;
    // Both ends are taken before the loop because SetByIndex may remove bins on the way; reads go
    // by index, so the remaining bins still find their own heights.
    const std::int32_t first = MinIndex();
    const std::int32_t last = MaxIndex();
    for (std::int64_t i = first; i <= last; ++i)
        SetByIndex(static_cast<std::int32_t>(i),
                   static_cast<float>(double(GetByIndex(i)) * x / total));
}

}  // namespace verdane
