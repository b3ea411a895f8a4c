/*
 * Keeps observations with their weights and works out totals, the weighted mean, the extremes and
 * the mean of one tail. Each figure is computed afresh from the pairs at every call, so nothing
 * has to be refreshed after Add or Clear. An empty list gives 0 for the totals, means and
 * extremes.
 */
#include "herd/WeightedNumList.h"

#include "herd/NumList.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/ListIndexError.h"

#include <algorithm>
#include <string>

namespace verdane {

namespace {

// The sum is rounded back to single precision at every step, so the order of the pairs can change
// the last digits of a total.
void addTo(float& sum, double value) {
    sum = static_cast<float>(static_cast<double>(sum) + value);
}

}  // namespace

const TNumListPair& TWeightedNumList::GetItem(int i) const {
    if (i < 0 || i >= Count()) throw ListIndexError(i);
    return FList[i];
}

void TWeightedNumList::Sort() {
    std::sort(FList.begin(), FList.end(),
              [](const TNumListPair& a, const TNumListPair& b) { return a.Obs < b.Obs; });
}

float TWeightedNumList::DefaultBinSize() const {
    return DefaultBinSizeOf(Range());
}

std::string TWeightedNumList::Format(std::string_view sFormat, double value) const {
    return Any() ? FormatFloat(sFormat, value) : std::string("-");
}

float TWeightedNumList::GetPercentileMean(bool top, float pct) {
    Sort();
    if (FList.empty()) return 0;
    const auto target = static_cast<float>(double(TotalWeight()) * pct / 100.0);
    // Without this exit a target of 0 would still take the first pair whole, as the loop adds
    // before it tests.
    if (target == 0) return 0;
    float product = 0;
    float weight = 0;
    const int n = Count();
    for (int step = 0; step < n; ++step) {
        const TNumListPair& pair = FList[top ? n - 1 - step : step];
        addTo(product, pair.Product());
        addTo(weight, pair.Weight);
        // With weights 10, 20 and 30 from the bottom, 25 % gives a target of 15 and takes the
        // first two pairs. Reaching the target exactly is not enough: at 50 % the target is 30 and
        // the third pair is taken too.
        if (weight > target) break;
    }
    return weight > 0 ? static_cast<float>(double(product) / weight) : 0.0f;
}

float TWeightedNumList::Min() const {
    if (FList.empty()) return 0;
    // Starting from a real observation rather than 0 keeps the result right when all are positive.
    float result = FList.front().Obs;
    for (const TNumListPair& pair : FList)
        if (pair.Obs < result) result = pair.Obs;
    return result;
}

float TWeightedNumList::Max() const {
    if (FList.empty()) return 0;
    float result = FList.front().Obs;
    for (const TNumListPair& pair : FList)
        if (pair.Obs > result) result = pair.Obs;
    return result;
}

float TWeightedNumList::Range() const {
    const float high = Max();
    const float low = Min();
    return high > low ? static_cast<float>(double(high) - low) : 0.0f;
}

float TWeightedNumList::Mean() const {
    const float weight = TotalWeight();
    return weight > 0 ? static_cast<float>(double(TotalProduct()) / weight) : 0.0f;
}

float TWeightedNumList::TotalWeight() const {
    float total = 0;
    for (const TNumListPair& pair : FList) addTo(total, pair.Weight);
    return total;
}

float TWeightedNumList::TotalProduct() const {
    float total = 0;
    for (const TNumListPair& pair : FList) addTo(total, pair.Product());
    return total;
}

}  // namespace verdane
