#pragma once

#include <string>
#include <vector>

namespace verdane {

struct TNumListItem {
    float Value = 0;
};

// A bin size of the form 1, 2, 10, 20, ... or 0.5, 0.1, 0.05, ... that cuts `range` into 5 to 30
// bins; a range of 0 or less counts as 1.
float DefaultBinSizeOf(float range);

// Observations in insertion order (or ascending after Sort), with the captions a distribution
// built from them takes over. Statistics are summed in single precision, each addition in double,
// as the stored results were produced that way.
class TNumList {
public:
    void Clear() { FList.clear(); }
    void Add(float value) { FList.push_back({value}); }
    void Append(const TNumList& d);
    // Clears, takes d's captions and values.
    void Assign(const TNumList& d);
    // Raise "List index out of bounds" for an index outside the list.
    float GetData(int index) const;
    void SetData(int index, float value);
    bool NotEmpty() const { return !FList.empty(); }
    void Sort();

    // Decimals for display: how often 10 must be divided by 10 to reach the range.
    int DefaultDps() const;
    float DefaultBinSize() const { return DefaultBinSizeOf(Range()); }

    int Count() const { return static_cast<int>(FList.size()); }
    float Total() const;
    float Mean() const;
    float Min() const;
    float Max() const;
    float Range() const;
    // Population and sample variance; each difference from the mean is rounded to single
    // precision before it is squared.
    float Variance() const;
    float VarianceS() const;
    float StDev() const;
    float StDevS() const;

    const std::string& Header() const { return FHeader; }
    void SetHeader(std::string text) { FHeader = std::move(text); }
    const std::string& Units() const { return FUnits; }
    void SetUnits(std::string text) { FUnits = std::move(text); }

private:
    float squaredDeviations() const;

    std::vector<TNumListItem> FList;
    std::string FHeader;
    std::string FUnits;
};

}  // namespace verdane
