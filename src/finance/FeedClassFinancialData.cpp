/*
 * Holds the money results of one feed class as eight leaves in a fixed array, plus the dry matter
 * sold. Owners fill the leaves or merge another node with AddFrom, and the Get methods derive
 * capital change, revenue and margin from them on demand. Nothing derived is kept, so a changed
 * leaf shows at the next read.
 */
#include "finance/FeedClassFinancialData.h"

#include <string_view>

namespace verdane {

namespace {

// Indexed by the value of Leaf, so names and enum must keep the same order.
constexpr std::array<std::string_view, TFeedClassFinancialData::LeafCount> LeafNames = {
    "CapValStart", "CapValEnd", "ProdCost1", "RegrassingCost",
    "BuyCost",     "Cost",      "Income",    "Interest"};

}  // namespace

TFeedClassFinancialData::TFeedClassFinancialData(TDataParent parent)
    : TFinancialData(parent), FLeaves(makeLeaves<LeafCount>()) {}

void TFeedClassFinancialData::Clear() {
    FDMSold = 0.0f;
    for (TFinancialParameter& each : FLeaves) each.Clear();
}

// Leaves are matched by index; only they see adjacent, as the dry matter adds up in both cases.
void TFeedClassFinancialData::AddFrom(const TFeedClassFinancialData& data, bool adjacent) {
    for (std::size_t i = 0; i < FLeaves.size(); ++i) FLeaves[i].AddFrom(data.FLeaves[i], adjacent);
    FDMSold = static_cast<float>(static_cast<double>(FDMSold) + data.FDMSold);
}

float TFeedClassFinancialData::GetCapValChange(TSharePart part) const {
    return static_cast<float>(static_cast<double>(CapValEnd().GetDollarsByShare(part)) -
                              CapValStart().GetDollarsByShare(part));
}

float TFeedClassFinancialData::GetCapValMean(TSharePart part) const {
    return static_cast<float>((static_cast<double>(CapValStart().GetDollarsByShare(part)) +
                               CapValEnd().GetDollarsByShare(part)) /
                              2.0);
}

float TFeedClassFinancialData::GetRevenue(TSharePart part) const {
    return static_cast<float>(static_cast<double>(Income().GetDollarsByShare(part)) +
                              GetCapValChange(part));
}

// Reads Cost and Interest only, not ProdCost1, RegrassingCost or BuyCost. Income 500, capital
// value 1000 to 1100, Cost 300 and Interest 50 give revenue 600 and margin 250.
float TFeedClassFinancialData::GetMargin(TSharePart part) const {
    const double costs =
        static_cast<double>(Cost().GetDollarsByShare(part)) + Interest().GetDollarsByShare(part);
    return static_cast<float>(GetRevenue(part) - costs);
}

std::string TFeedClassFinancialData::GetChildName(int index) const {
    if (index < 0 || index >= LeafCount) return {};
    return std::string(LeafNames[static_cast<std::size_t>(index)]);
}

TDataNode* TFeedClassFinancialData::GetChild(int index) const {
    if (index < 0 || index >= LeafCount) return nullptr;
    return const_cast<TFinancialParameter*>(&FLeaves[static_cast<std::size_t>(index)]);
}

}  // namespace verdane
