/*
 * Combines the feed classes and the nitrogen cost of a plan into totals for one period or set. Six
 * stored children carry the data, and Clear and AddFrom work on those alone. The totals are
 * rebuilt from them at each read: capital change feeds Revenue, and Revenue less GetCosts gives
 * the margin. Four totals are written into mutable holders, so even a const read changes the node.
 */
#include "finance/FeedFinancialData.h"

#include <array>
#include <string_view>

namespace verdane {

namespace {

// Same order as the cases of GetChild; a new child needs a name here, a case there and a higher
// ChildCountValue.
constexpr std::array<std::string_view, TFeedFinancialData::ChildCountValue> ChildNames = {
    "CashCrop",     "FeedCrop",     "Conservation",    "BoughtFeed",
    "NonCashCrop",  "NitrogenCost", "CapValChangeAll", "CostsExclInterest",
    "NitrogenCost", "Revenue",      "CashRevenue"};

}  // namespace

TFeedFinancialData::TFeedFinancialData(TDataParent parent)
    : TFinancialData(parent),
      FCashCrop(this),
      FFeedCrop(this),
      FConservation(this),
      FBoughtFeed(this),
      FNonCashCrop(this),
      FNitrogenCost(this),
      FCapValChangeAll(this),
      FCostsExclInterest(this),
      FRevenue(this),
      FCashRevenue(this) {}

// The four result holders are left alone, because their next read overwrites both parts.
void TFeedFinancialData::Clear() {
    FCashCrop.Clear();
    FFeedCrop.Clear();
    FConservation.Clear();
    FBoughtFeed.Clear();
    FNonCashCrop.Clear();
    FNitrogenCost.Clear();
}

// Merges the stored children only. NonCashCrop is merged too, since it is a stored view of its own
// and is not derived from the other classes here.
void TFeedFinancialData::AddFrom(const TFeedFinancialData& data, bool adjacent) {
    FCashCrop.AddFrom(data.FCashCrop, adjacent);
    FFeedCrop.AddFrom(data.FFeedCrop, adjacent);
    FConservation.AddFrom(data.FConservation, adjacent);
    FBoughtFeed.AddFrom(data.FBoughtFeed, adjacent);
    FNonCashCrop.AddFrom(data.FNonCashCrop, adjacent);
    FNitrogenCost.AddFrom(data.FNitrogenCost, adjacent);
}

float TFeedFinancialData::GetCapValStartAll(TSharePart part) const {
    return static_cast<float>(static_cast<double>(FCashCrop.CapValStart().GetDollarsByShare(part)) +
                              FFeedCrop.CapValStart().GetDollarsByShare(part) +
                              FConservation.CapValStart().GetDollarsByShare(part) +
                              FBoughtFeed.CapValStart().GetDollarsByShare(part));
}

float TFeedFinancialData::GetCapValEndAll(TSharePart part) const {
    return static_cast<float>(static_cast<double>(FCashCrop.CapValEnd().GetDollarsByShare(part)) +
                              FFeedCrop.CapValEnd().GetDollarsByShare(part) +
                              FConservation.CapValEnd().GetDollarsByShare(part) +
                              FBoughtFeed.CapValEnd().GetDollarsByShare(part));
}

// The returned reference is to the node's own holder, so a later call rewrites what an earlier
// caller still refers to. Copy the values to compare two states.
const TFinancialParameter& TFeedFinancialData::CapValChangeAll() const {
    const auto change = [this](TSharePart part) {
        return static_cast<float>(static_cast<double>(GetCapValEndAll(part)) -
                                  GetCapValStartAll(part));
    };
    // Only the two parts are set; the whole amount follows as their sum.
    FCapValChangeAll.SetFarmer(change(TSharePart::shFarmer));
    FCapValChangeAll.SetMilker(change(TSharePart::shMilker));
    return FCapValChangeAll;
}

// Nitrogen comes in here as a cost of its own, outside the four classes. Interest is left out and
// joins in GetCosts.
const TFinancialParameter& TFeedFinancialData::CostsExclInterest() const {
    SetSignedSum(FCostsExclInterest, {{&FConservation.Cost(), 1},
                                      {&FCashCrop.Cost(), 1},
                                      {&FFeedCrop.Cost(), 1},
                                      {&FBoughtFeed.Cost(), 1},
                                      {&FNitrogenCost, 1}});
    return FCostsExclInterest;
}

// Calling CapValChangeAll inside the list refreshes that holder before SetSignedSum reads it.
// Taking the address of FCapValChangeAll directly would add the change from some earlier read.
const TFinancialParameter& TFeedFinancialData::Revenue() const {
    SetSignedSum(FRevenue, {{&FCashCrop.Income(), 1},
                            {&FFeedCrop.Income(), 1},
                            {&FConservation.Income(), 1},
                            {&FBoughtFeed.Income(), 1},
                            {&CapValChangeAll(), 1}});
    return FRevenue;
}

const TFinancialParameter& TFeedFinancialData::CashRevenue() const {
    SetSignedSum(FCashRevenue, {{&FCashCrop.Income(), 1},
                                {&FFeedCrop.Income(), 1},
                                {&FConservation.Income(), 1},
                                {&FBoughtFeed.Income(), 1}});
    return FCashRevenue;
}

float TFeedFinancialData::GetInterest(TSharePart part) const {
    return static_cast<float>(static_cast<double>(FCashCrop.Interest().GetDollarsByShare(part)) +
                              FFeedCrop.Interest().GetDollarsByShare(part) +
                              FConservation.Interest().GetDollarsByShare(part) +
                              FBoughtFeed.Interest().GetDollarsByShare(part));
}

float TFeedFinancialData::GetCosts(TSharePart part) const {
    return static_cast<float>(static_cast<double>(CostsExclInterest().GetDollarsByShare(part)) +
                              GetInterest(part));
}

// With income 900, a capital gain of 100, class costs 600, nitrogen 50 and interest 30, revenue is
// 1000, costs are 680 and the margin is 320.
float TFeedFinancialData::GetMargin(TSharePart part) const {
    return static_cast<float>(static_cast<double>(Revenue().GetDollarsByShare(part)) -
                              GetCosts(part));
}

float TFeedFinancialData::DMSold() const {
    return static_cast<float>(static_cast<double>(FConservation.DMSold()) + FCashCrop.DMSold() +
                              FFeedCrop.DMSold() + FBoughtFeed.DMSold());
}

// Costs, nitrogen or dry matter alone do not count as activity. Any tests the whole amount, so a
// capital change of 50 for the farmer and -50 for the sharemilker counts as none.
bool TFeedFinancialData::AnyActivity() const {
    return FCashCrop.Income().Any() || FFeedCrop.Income().Any() || FConservation.Income().Any() ||
           FBoughtFeed.Income().Any() || CapValChangeAll().Any();
}

std::string TFeedFinancialData::GetChildName(int index) const {
    if (index < 0 || index >= ChildCountValue) return {};
    return std::string(ChildNames[static_cast<std::size_t>(index)]);
}

// Returns null outside 0 to 10. The const_cast is needed because the tree hands out mutable nodes
// from a const method.
TDataNode* TFeedFinancialData::GetChild(int index) const {
    auto* self = const_cast<TFeedFinancialData*>(this);
    switch (index) {
        case 0:
            return &self->FCashCrop;
        case 1:
            return &self->FFeedCrop;
        case 2:
            return &self->FConservation;
        case 3:
            return &self->FBoughtFeed;
        case 4:
            return &self->FNonCashCrop;
        case 5:
        case 8:
            return &self->FNitrogenCost;
        // The derived children go through their accessors and not straight to the fields,
        // otherwise the tree would show values from before the last change to a leaf.
        case 6:
            return const_cast<TFinancialParameter*>(&CapValChangeAll());
        case 7:
            return const_cast<TFinancialParameter*>(&CostsExclInterest());
        case 9:
            return const_cast<TFinancialParameter*>(&Revenue());
        case 10:
            return const_cast<TFinancialParameter*>(&CashRevenue());
        default:
            return nullptr;
    }
}

}  // namespace verdane
