#pragma once

#include "model/Period.h"

#include <cstdint>

namespace verdane {

class TFeed;
class TSupplement;

// One ten-day third of a supplement's inventory: amounts in the feed's own units and the costs
// of crops that start in it. Owned by the supplement's period list; the feed is the supplement's.
// The money and dry-matter forms are computed at each call from the feed's current prices,
// class and conversions, so they follow a feed change at once; the amounts change only with
// the next fill. Without a feed every derived value is 0.
class TSuppPeriod : public TPeriod {
public:
    explicit TSuppPeriod(TPeriodList* parent) : TPeriod(parent) {}

    TSupplement* Supplement() const;
    TFeed* Feed() const;

    float FOpen = 0;
    float FProduced = 0;
    float FProdCost = 0;
    float FRegrassingCost = 0;
    // As entered.
    float FBought = 0;
    // What the stock could not give.
    float FDeficit = 0;
    // The entered sales, cut where the stock could not give them.
    float FSold = 0;
    float FClose = 0;
    float FConsumed = 0;
    float FCalfConsumed = 0;

    float Open() const { return FOpen; }
    float Produced() const { return FProduced; }
    float ProdCost() const { return FProdCost; }
    float RegrassingCost() const { return FRegrassingCost; }
    float Bought() const { return FBought; }
    float Deficit() const { return FDeficit; }
    float Sold() const { return FSold; }
    float Close() const { return FClose; }
    float Consumed() const { return FConsumed; }
    float CalfConsumed() const { return FCalfConsumed; }

    // Bought, plus the deficit when the feed is bought automatically.
    float BoughtInclAuto() const;
    float BuyCost() const;
    float SellIncome() const;
    // 0 for a grazed crop.
    float OpenCapValue() const;
    // Priced at the following period: the next month for a whole month, else the next third.
    float CloseCapValue() const;
    float TotCost() const;

    // kg DM.
    float TotRawDMOpen() const { return rawDM(FOpen); }
    float TotRawDMBought() const { return rawDM(FBought); }
    float TotRawDMBoughtInclAuto() const { return rawDM(BoughtInclAuto()); }
    float TotRawDMProduced() const { return rawDM(FProduced); }
    float TotRawDMConsumed() const { return rawDM(FConsumed); }
    float TotRawDMSold() const { return rawDM(FSold); }
    float TotRawDMClose() const { return rawDM(FClose); }
    // kg DM eaten at the utilisation of the period's month.
    float UtilRawDMOpen() const { return utilDM(FOpen); }
    float UtilRawDMBoughtInclAuto() const { return utilDM(BoughtInclAuto()); }
    float UtilRawDMProduced() const { return utilDM(FProduced); }
    float UtilRawDMConsumed() const { return utilDM(FConsumed); }
    float UtilRawDMClose() const { return utilDM(FClose); }

private:
    // The mean daily price over a month code and sub-code.
    float priceOf(std::int32_t code, std::int32_t subCode) const;
    float rawDM(float x) const;
    float utilDM(float x) const;
    // Spans its whole month.
    bool wholeMonth() const;
};

}  // namespace verdane
