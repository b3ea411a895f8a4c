#pragma once

#include "finance/FeedClassFinancialData.h"
#include "finance/FinancialData.h"

namespace verdane {

// The money of a plan's supplements and crops over one period or set: one node per feed class,
// NonCashCrop as a second view of every supplement that is not a cash crop, and the nitrogen
// applied on the blocks. Every total adds the four "all" classes (CashCrop, FeedCrop,
// Conservation, BoughtFeed), never NonCashCrop. NitrogenCost is listed twice among the children
// (positions 5 and 8), so both keys reach the one leaf. Owned by the plan's financial data of a
// period or set; never stored.
class TFeedFinancialData : public TFinancialData {
public:
    static constexpr int ChildCountValue = 11;

    explicit TFeedFinancialData(TDataParent parent);

    TFeedClassFinancialData& CashCrop() { return FCashCrop; }
    TFeedClassFinancialData& FeedCrop() { return FFeedCrop; }
    TFeedClassFinancialData& Conservation() { return FConservation; }
    TFeedClassFinancialData& BoughtFeed() { return FBoughtFeed; }
    TFeedClassFinancialData& NonCashCrop() { return FNonCashCrop; }
    TFinancialParameter& NitrogenCost() { return FNitrogenCost; }
    const TFeedClassFinancialData& CashCrop() const { return FCashCrop; }
    const TFeedClassFinancialData& FeedCrop() const { return FFeedCrop; }
    const TFeedClassFinancialData& Conservation() const { return FConservation; }
    const TFeedClassFinancialData& BoughtFeed() const { return FBoughtFeed; }
    const TFeedClassFinancialData& NonCashCrop() const { return FNonCashCrop; }
    const TFinancialParameter& NitrogenCost() const { return FNitrogenCost; }

    void Clear() override;
    void AddFrom(const TFeedFinancialData& data, bool adjacent);

    float GetCapValStartAll(TSharePart part) const;
    float GetCapValEndAll(TSharePart part) const;
    // Result holders, recomputed at every read: the change in capital value of the four
    // classes; their costs and the nitrogen; their income and the change; their income alone.
    const TFinancialParameter& CapValChangeAll() const;
    const TFinancialParameter& CostsExclInterest() const;
    const TFinancialParameter& Revenue() const;
    const TFinancialParameter& CashRevenue() const;
    float GetInterest(TSharePart part) const;
    // CostsExclInterest + GetInterest.
    float GetCosts(TSharePart part) const;
    // Revenue - GetCosts.
    float GetMargin(TSharePart part) const;
    float DMSold() const;
    float DM() const override { return DMSold(); }
    // Sale income in one of the four classes, or a change in their capital value.
    bool AnyActivity() const;

    int GetChildCount() const override { return ChildCountValue; }
    std::string GetChildName(int index) const override;
    // A derived value is recomputed before it is handed out.
    TDataNode* GetChild(int index) const override;

private:
    TFeedClassFinancialData FCashCrop;
    TFeedClassFinancialData FFeedCrop;
    TFeedClassFinancialData FConservation;
    TFeedClassFinancialData FBoughtFeed;
    TFeedClassFinancialData FNonCashCrop;
    TFinancialParameter FNitrogenCost;
    mutable TFinancialParameter FCapValChangeAll;
    mutable TFinancialParameter FCostsExclInterest;
    mutable TFinancialParameter FRevenue;
    mutable TFinancialParameter FCashRevenue;
};

}  // namespace verdane
