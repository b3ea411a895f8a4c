#pragma once

#include "finance/FinancialData.h"

#include <array>
#include <cstdint>

namespace verdane {

// The money of one feed class of a plan's supplements and crops over one period or set: capital
// values, costs, sale income and interest as money leaves (its children, in that order), and the
// dry matter sold. Owned by the plan's feed money node; never stored.
class TFeedClassFinancialData : public TFinancialData {
public:
    enum class Leaf : std::uint8_t {
        CapValStart,
        CapValEnd,
        ProdCost1,
        RegrassingCost,
        BuyCost,
        Cost,
        Income,
        Interest
    };
    static constexpr int LeafCount = 8;

    explicit TFeedClassFinancialData(TDataParent parent);

    TFinancialParameter& CapValStart() { return leaf(Leaf::CapValStart); }
    TFinancialParameter& CapValEnd() { return leaf(Leaf::CapValEnd); }
    TFinancialParameter& ProdCost1() { return leaf(Leaf::ProdCost1); }
    TFinancialParameter& RegrassingCost() { return leaf(Leaf::RegrassingCost); }
    TFinancialParameter& BuyCost() { return leaf(Leaf::BuyCost); }
    TFinancialParameter& Cost() { return leaf(Leaf::Cost); }
    TFinancialParameter& Income() { return leaf(Leaf::Income); }
    TFinancialParameter& Interest() { return leaf(Leaf::Interest); }
    const TFinancialParameter& CapValStart() const { return leaf(Leaf::CapValStart); }
    const TFinancialParameter& CapValEnd() const { return leaf(Leaf::CapValEnd); }
    const TFinancialParameter& ProdCost1() const { return leaf(Leaf::ProdCost1); }
    const TFinancialParameter& RegrassingCost() const { return leaf(Leaf::RegrassingCost); }
    const TFinancialParameter& BuyCost() const { return leaf(Leaf::BuyCost); }
    const TFinancialParameter& Cost() const { return leaf(Leaf::Cost); }
    const TFinancialParameter& Income() const { return leaf(Leaf::Income); }
    const TFinancialParameter& Interest() const { return leaf(Leaf::Interest); }

    // Kilograms of dry matter sold.
    float DMSold() const { return FDMSold; }
    void SetDMSold(float dmSold) { FDMSold = dmSold; }
    float DM() const override { return FDMSold; }

    void Clear() override;
    void AddFrom(const TFeedClassFinancialData& data, bool adjacent);

    // CapValEnd - CapValStart.
    float GetCapValChange(TSharePart part) const;
    float GetCapValMean(TSharePart part) const;
    // Income + GetCapValChange.
    float GetRevenue(TSharePart part) const;
    // GetRevenue - (Cost + Interest).
    float GetMargin(TSharePart part) const;

    int GetChildCount() const override { return LeafCount; }
    std::string GetChildName(int index) const override;
    TDataNode* GetChild(int index) const override;

private:
    TFinancialParameter& leaf(Leaf which) { return FLeaves[static_cast<std::size_t>(which)]; }
    const TFinancialParameter& leaf(Leaf which) const {
        return FLeaves[static_cast<std::size_t>(which)];
    }

    std::array<TFinancialParameter, LeafCount> FLeaves;
    float FDMSold = 0.0f;
};

}  // namespace verdane
