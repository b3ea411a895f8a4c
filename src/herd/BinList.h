#pragma once

#include <cstdint>
#include <vector>

namespace verdane {

// The number of animals in one bin; fractional, and negative after a subtraction.
struct TBin {
    float Height = 0;
};

// A contiguous run of bins with signed indices: the bin at list position k has index
// FStart + k. An empty run keeps the last FStart it had. Reads outside the run give 0.
class TBinList {
public:
    void Clear() { FList.clear(); }
    void Assign(const TBinList& x);
    TBin& GetBin(int i) { return FList[static_cast<std::size_t>(i)]; }
    const TBin& GetBin(int i) const { return FList[static_cast<std::size_t>(i)]; }
    float GetByIndex(std::int64_t i) const;
    // Stores x at bin index i, padding with zero bins up to it; a zero written at either end
    // bin removes that one bin only, and a zero outside the run changes nothing (on an empty
    // run it only moves FStart). NaN counts as non-zero.
    void SetByIndex(std::int32_t i, float x);

    bool Any() const { return !FList.empty(); }
    bool AnyNonZero() const;
    int BinCount() const { return static_cast<int>(FList.size()); }
    int Range() const { return BinCount(); }
    std::int32_t MinIndex() const { return FStart; }
    std::int32_t MaxIndex() const {
        return static_cast<std::int32_t>(FStart + std::int64_t(FList.size()) - 1);
    }
    float MaxHeight() const;
    float MinHeight() const;
    int NonZeroBinCount() const;
    // Sum of height x index over the total height; 0 when the total is not positive.
    float Mean() const;
    // Sum of the heights, in single precision.
    float TotalHeight() const;
    // Scales every bin to a total of x, when the total is above 0.
    void SetTotalHeight(float x);
    // Moves the whole run by delta indices; the caller keeps the indices inside 32 bits.
    void moveBy(std::int64_t delta) { FStart = static_cast<std::int32_t>(FStart + delta); }

private:
    // A vector: most histograms stay empty or short, and an empty deque holds a block already.
    std::vector<TBin> FList;
    std::int32_t FStart = 0;
};

}  // namespace verdane
