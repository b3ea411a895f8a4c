/*
 * Supplies a small farm for price tests, with a real calendar and price list and plain fields for
 * the other answers. The list and its sets call back through the two access interfaces; tests set
 * the fields to steer those answers and read the counters afterwards.
 */
#pragma once

#include "Common/Calendar.h"
#include "Common/FarmObject.h"
#include "Common/StoreObject.h"
#include "stock/BVYearLists.h"
#include "stock/Price.h"
#include "stock/PriceList.h"
#include "stock/StockAccess.h"

#include <cstdint>
#include <memory>

namespace verdane::test {

// A farm as the price sets see it: a calendar, a price list and the answers they ask for.
class TPriceFarm : public TStoreObject, public FarmAccess, public StockFarmAccess {
public:
    explicit TPriceFarm(std::int32_t runStart = 202006) : TStoreObject(nullptr) {
        FCal = std::make_unique<TCalendar>(this);
        // Run and display get the same twelve months, by default June 2020 to May 2021.
        for (TMonthRange* range : {FCal->Run(), FCal->Display()}) {
            range->SetStart1Code(runStart);
            range->SetCount(12);
        }
        FSchedules = std::make_unique<TPriceList>(this);
    }
    TCalendar* FarmCal() override { return FCal.get(); }
    bool FarmLongTerm() const override { return false; }
    TBVYearLists& BVYears() override { return FBVYears; }
    TBVYears* WorkingPlanBV() override { return nullptr; }
    void TouchAll() override { ++touches; }
    void TouchFinancial() override { ++financialTouches; }
    bool FarmReference() const override { return reference; }
    int PriceIndex() const override { return priceIndex; }
    void SetPriceIndex(int index) override { priceIndex = index; }
    int ContextRegion() const override { return region; }
    bool ContextSouthIsland() const override { return region >= 6 && region <= 8; }
    int FarmDairyRegion() const override { return dairyRegion; }
    // Compares addresses, so with inUse null no set counts as used.
    bool AnyEnterprisePricesWith(const TPrice& set) const override { return &set == inUse; }

    TCalendar& Cal() { return *FCal; }
    TPriceList& Schedules() { return *FSchedules; }

    int touches = 0;
    int financialTouches = 0;
    bool reference = false;
    int priceIndex = 0;
    int region = 0;
    int dairyRegion = 0;
    const TPrice* inUse = nullptr;

private:
    // Members are destroyed from the last to the first, so the price list goes while the calendar
    // and year lists it can reach through the farm still exist.
    std::unique_ptr<TCalendar> FCal;
    TBVYearLists FBVYears{this};
    std::unique_ptr<TPriceList> FSchedules;
};

}  // namespace verdane::test
