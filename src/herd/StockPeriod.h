#pragma once

#include "herd/StockData.h"
#include "model/Period.h"

#include <cstdint>

namespace verdane {

// One period of stock results; owns its data, whose days follow the period's.
class TStockPeriod : public TPeriod {
public:
    explicit TStockPeriod(TPeriodList* parent);

    TStockData& Data() const { return FData; }
    TDataNode* ResultData() override { return &Data(); }
    void SetDays(std::int32_t days) override;
    // Back to the data of a new period over the same dates, keeping the data's objects.
    void Renew();
    // Cuts this period before date: into (new, right after this one) takes date..end and this
    // keeps start..date - 1, each with its days' share of the data.
    void Split(std::int32_t date, TStockPeriod& into);

private:
    mutable TStockData FData;
};

}  // namespace verdane
