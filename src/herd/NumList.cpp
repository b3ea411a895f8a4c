/*
 * Holds a list of single-precision observations and works out its statistics afresh on each call,
 * with nothing cached. The spread figures build on one another: the mean feeds the squared
 * deviations, those feed the two variances, and the deviations are their roots. An empty list
 * gives 0 throughout, so callers who must tell that from a real 0 check the count.
 */
#include "herd/NumList.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace verdane {

namespace {

// A running sum kept in single precision, each addition carried out in double.
void addTo(float& sum, double value) {
    sum = static_cast<float>(static_cast<double>(sum) + value);
}

}  // namespace

float DefaultBinSizeOf(float range) {
    // A range that is not finite would never be cut down to 30 bins.
    double r = range > 0 && std::isfinite(range) ? range : 1.0;
    double size = 1;
    double f = 2;
    const auto nextFactor = [&f] { f = f == 2 ? 5 : 2; };
    // The factors alternate 2, 5, 2, so the size runs 2, 10, 20. A range of 120 becomes 60, then
    // 12, giving bins of 10. The largest cut is by 5, which leaves r above 6, so the second loop
    // then has nothing to do.
    while (r > 30) {
        r /= f;
        size *= f;
        nextFactor();
    }
    // A range of 0.3 grows to 0.6, 3 and 6 while the size falls to 0.5, 0.1 and 0.05.
    while (r < 5) {
        r *= f;
        size /= f;
        nextFactor();
    }
    return static_cast<float>(size);
}

void TNumList::Append(const TNumList& d) {
    // A copy first, so that a list may append itself.
    const std::vector<TNumListItem> items = d.FList;
    FList.insert(FList.end(), items.begin(), items.end());
}

void TNumList::Assign(const TNumList& d) {
    // Clearing first would empty the source when a list is assigned to itself.
    if (&d == this) return;
    Clear();
    FHeader = d.FHeader;
    FUnits = d.FUnits;
    Append(d);
}

float TNumList::GetData(int index) const {
    if (index < 0 || index >= Count()) throw ListIndexError(index);
    return FList[index].Value;
}

void TNumList::SetData(int index, float value) {
    if (index < 0 || index >= Count()) throw ListIndexError(index);
    FList[index].Value = value;
}

void TNumList::Sort() {
    std::sort(FList.begin(), FList.end(),
              [](const TNumListItem& a, const TNumListItem& b) { return a.Value < b.Value; });
}

// A range of 25 needs no decimals, 3 needs one and 0.3 needs two. A range of 0 counts as 1 and
// gives one decimal.
int TNumList::DefaultDps() const {
    const float range = Range();
    const float r = range > 0 ? range : 1.0f;
    float a = 10;
    int decimals = 0;
    while (!(a <= r)) {
        a = static_cast<float>(a / 10.0);
        ++decimals;
    }
    return decimals;
}

// The sum is rounded after every addition, so the order of the items can affect the last digits,
// and sorting may change them.
float TNumList::Total() const {
    float total = 0;
    for (const TNumListItem& item : FList) addTo(total, item.Value);
    return total;
}

float TNumList::Mean() const {
    return FList.empty() ? 0.0f : static_cast<float>(Total() / double(Count()));
}

float TNumList::Min() const {
    if (FList.empty()) return 0;
    float result = FList.front().Value;
    for (const TNumListItem& item : FList)
        if (item.Value < result) result = item.Value;
    return result;
}

float TNumList::Max() const {
    if (FList.empty()) return 0;
    float result = FList.front().Value;
    for (const TNumListItem& item : FList)
        if (item.Value > result) result = item.Value;
    return result;
}

float TNumList::Range() const {
    const float high = Max();
    const float low = Min();
    return high > low ? static_cast<float>(double(high) - low) : 0.0f;
}

float TNumList::squaredDeviations() const {
    const float mean = Mean();
    float sum = 0;
    for (const TNumListItem& item : FList) {
        const auto difference = static_cast<float>(double(mean) - item.Value);
        addTo(sum, double(difference) * difference);
    }
    return sum;
}

float TNumList::Variance() const {
    return Count() <= 0 ? 0.0f : static_cast<float>(squaredDeviations() / double(Count()));
}

// For 2, 4 and 6 the squared deviations sum to 8, giving 4 here and about 2.67 from Variance.
// Fewer than two items would divide by zero or less, so they give 0.
float TNumList::VarianceS() const {
    return Count() < 2 ? 0.0f : static_cast<float>(squaredDeviations() / double(Count() - 1));
}

float TNumList::StDev() const {
    return std::sqrt(Variance());
}

float TNumList::StDevS() const {
    return std::sqrt(VarianceS());
}

}  // namespace verdane
