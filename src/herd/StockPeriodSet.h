#pragma once

#include "herd/StockData.h"
#include "model/PeriodSet.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace verdane {

class TStockPeriod;

// A set of stock periods with their data joined in time, rebuilt on the first read after each
// clear, and the peaks the reports read.
class TStockPeriodSet : public TPeriodSet {
public:
    explicit TStockPeriodSet(TPeriodList* parentList);
    ~TStockPeriodSet() override;

    TStockPeriod* GetPeriod(int index) const;
    TStockPeriod* First() const { return GetPeriod(0); }
    TStockPeriod* Last() const { return GetPeriod(Count() - 1); }
    // The periods joined in date order, the first flagged first and the last last.
    TStockData& Data();
    TDataNode* ResultData() override { return &Data(); }
    void Clear() override;
    void SetDays(std::int32_t days) override;

    // Peaks over every period but the first, each from 0, including off farm unless named: the
    // daily DM eaten by all animals, the same per grazing and per farm hectare, the larger of
    // the opening count and the daily number, the daily number milked, and that over the
    // periods of October and those of November that end by the 10th (also on farm).
    float MaxDailyDM() const;
    float MaxDailyDMPerGrazeHa() const;
    float MaxDailyDMPerFarmHa() const;
    float MaxNumber() const;
    float MaxNumMilked() const;
    float MaxNumMilked1() const;
    float MaxNumMilkedOnFarm1() const;

private:
    // Made on first read: most sets of a farm are never read, and a farm holds thousands.
    std::unique_ptr<TStockData> FData;
    // The day count last given before the data was made, handed to it when it is.
    std::optional<std::int32_t> m_dataDays;
};

}  // namespace verdane
