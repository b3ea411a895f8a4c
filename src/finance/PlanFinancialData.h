#pragma once

#include "finance/FinancialData.h"
#include "finance/FinancialParameter.h"

#include <memory>
#include <string>

namespace verdane {

class TExpFinancialData;
class TFeedFinancialData;
class TStockFinancialData;

// A plan's money of one period or set: the stock and milk money summed over its enterprises, the
// feed and crop money, the expense lines, and seven values derived from them for both shares at
// every read (costs, model interest, revenue, cash revenue, margin, profitability, economic farm
// surplus). Combining and clearing touch the three stored nodes only. Owned by a plan's financial
// period or set; never stored.
class TPlanFinancialData : public TFinancialData {
public:
    static constexpr int ChildCountValue = 10;

    explicit TPlanFinancialData(TDataParent parent);
    ~TPlanFinancialData() override;

    TStockFinancialData& Stock() { return *FStock; }
    TFeedFinancialData& Feed() { return *FFeed; }
    TExpFinancialData& Expenses() { return *FExpenses; }
    const TStockFinancialData& Stock() const { return *FStock; }
    const TFeedFinancialData& Feed() const { return *FFeed; }
    const TExpFinancialData& Expenses() const { return *FExpenses; }
    // A set has summed its periods into this node.
    bool Intact() const { return FIntact; }
    void SetIntact(bool intact) { FIntact = intact; }

    // Computed at every read.
    const TFinancialParameter& Costs() const;
    // Interest on livestock and on feed together.
    const TFinancialParameter& ModelInterest() const;
    const TFinancialParameter& Revenue() const;
    const TFinancialParameter& CashRevenue() const;
    // Revenue less the variable expenses and the model interest.
    const TFinancialParameter& Margin() const;
    // Milk, net sales, livestock and crop capital change and crop income, less every expense.
    const TFinancialParameter& Profitability() const;
    // Revenue less the operating expenses, which leave out the change in feed inventory.
    const TFinancialParameter& EFS() const;

    // Stock dry matter eaten plus feed dry matter sold.
    float DM() const override;

    // The three stored nodes and the intact flag.
    void Clear() override;
    // Feed, then expenses, then stock. Adjacent: data is the following period; else another
    // entity of the same period.
    void AddFrom(const TPlanFinancialData& data, bool adjacent);
    // The generic node operations: AddFrom as parallel, AddAdjacent as adjacent.
    void AddFrom(const TDataNode& source) override;
    void AddAdjacent(const TDataNode& source, bool isFirst, bool isLast) override;

    int GetChildCount() const override { return ChildCountValue; }
    std::string GetChildName(int index) const override;
    // A derived value is recomputed before it is handed out.
    TDataNode* GetChild(int index) const override;

private:
    std::unique_ptr<TStockFinancialData> FStock;
    std::unique_ptr<TFeedFinancialData> FFeed;
    std::unique_ptr<TExpFinancialData> FExpenses;
    bool FIntact = false;
    mutable TFinancialParameter FRevenue;
    mutable TFinancialParameter FCashRevenue;
    mutable TFinancialParameter FModelInterest;
    mutable TFinancialParameter FCosts;
    mutable TFinancialParameter FMargin;
    mutable TFinancialParameter FProfitability;
    mutable TFinancialParameter FEFS;
};

}  // namespace verdane
