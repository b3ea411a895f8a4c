#pragma once

#include "model/PeriodList.h"

#include <cstdint>
#include <memory>

namespace verdane {

class TLandPeriodList;
class TStockPeriod;
class TStockPeriodSet;

// The stock results of one owner and one farm unit by period, filled on first read by the
// owner's handler. Its sets are stock-period sets. The area source (a plan, a block or the
// aggregate plan of all farms, told apart by type code) gives the areas that per-hectare values
// divide by. The typed readers fill the list first; Add and AddAfter are for fill handlers.
class TStockPeriodList : public TPeriodList {
public:
    explicit TStockPeriodList(TUndoObject* owner);
    ~TStockPeriodList() override;

    TUndoObject* AreaSource() const { return FAreaSource; }
    void SetAreaSource(TUndoObject* source) { FAreaSource = source; }

    TStockPeriod& Add();
    TStockPeriod& AddAfter(TStockPeriod& period);

    TStockPeriodSet& All();
    TStockPeriodSet& Display();
    // nullptr before the run.
    TStockPeriodSet* GetMonthByCode(std::int32_t code, std::int32_t subCode);
    TStockPeriodSet* GetMonthByCodeOffset(std::int32_t code, std::int32_t subCode, bool IsOffset);
    TStockPeriod* GetPeriod(int index);
    int Count();
    // nullptr outside the list.
    TStockPeriod* GetByDate(double date);
    TStockPeriod* GetByStartDate(double date);
    void RunIfNeeded1() { EnsureFilled(); }

    // The mean over the days from first to last that lie in a period, from the on-farm branch
    // or including off farm: 'H' all animals, 'M' milked twice or once a day, 'N' milked;
    // 'X' the largest daily number milked twice or once a day. Any other code, or no such day,
    // gives 0.
    float AvgNumberBetween(char code, std::int32_t first, std::int32_t last, bool onFarm);
    // The area source's areas over the days: farm, total and mean grazed area (hectares); 0
    // for an unknown source or none.
    float FarmArea(std::int32_t first, std::int32_t last) const;
    float TotalArea(std::int32_t first, std::int32_t last) const;
    float GrazeArea(std::int32_t first, std::int32_t last) const;

    // Splits periods so that start..end is made of whole periods and answers the set of them:
    // the same set at every call, valid until the next. Fed in date order (firstTime on the
    // first call), each search resumes where the last ended. The sets are refreshed only when
    // a period was split.
    TStockPeriodSet& FindOrCreateToMatch(std::int32_t start, std::int32_t end, bool firstTime);

private:
    TStockPeriod& itemAt(int index) const;
    // The land-period list that gives the grazed area of this list's farm unit.
    TLandPeriodList* grazeLandList() const;

    TUndoObject* FAreaSource = nullptr;
    std::unique_ptr<TStockPeriodSet> FTempList;
};

}  // namespace verdane
