#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace verdane {

// An observation and its weight, for example a number of animals.
struct TNumListPair {
    float Obs = 0;
    float Weight = 0;
    float Product() const { return static_cast<float>(static_cast<double>(Obs) * Weight); }
};

// Weighted observations; sums in single precision, each addition in double.
class TWeightedNumList {
public:
    void Clear() { FList.clear(); }
    void Add(float obs, float weight) { FList.push_back({obs, weight}); }
    // Raises "List index out of bounds" for an index outside the list.
    const TNumListPair& GetItem(int i) const;
    // Ascending by Obs.
    void Sort();
    float DefaultBinSize() const;
    // Value through the format pattern and the process-wide number format; "-" for an empty list.
    std::string Format(std::string_view sFormat, double value) const;
    // Weighted mean of the top (or bottom) Pct % by weight: the walk from the end takes whole
    // pairs until their weight exceeds the target. Sorts the list.
    float GetPercentileMean(bool top, float pct);

    bool Any() const { return !FList.empty(); }
    int Count() const { return static_cast<int>(FList.size()); }
    float Min() const;
    float Max() const;
    float Range() const;
    float Mean() const;
    float TotalWeight() const;
    float TotalProduct() const;

private:
    std::vector<TNumListPair> FList;
};

}  // namespace verdane
