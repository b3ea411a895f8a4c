/*
 * Turns a period's stored amounts into money and dry matter by asking the supplement's feed at
 * each call. The private helpers reach the feed through the period's parents and answer 0 without
 * one. Prices and conversions use the period's own month, except for closing stock, which is
 * valued at the price of the period after it.
 */
#include "dairy/SuppPeriod.h"

#include "dairy/Feed.h"
#include "dairy/Supplement.h"
#include "model/PeriodList.h"
#include "platform/rtl/DateTime.h"

namespace verdane {

TSupplement* TSuppPeriod::Supplement() const {
    return Parent() ? dynamic_cast<TSupplement*>(Parent()->Parent()) : nullptr;
}

TFeed* TSuppPeriod::Feed() const {
    TSupplement* supplement = Supplement();
    return supplement ? supplement->Feed() : nullptr;
}

float TSuppPeriod::priceOf(std::int32_t code, std::int32_t subCode) const {
    TFeed* feed = Feed();
    return feed ? feed->CashPrices().GetDailyByMonth(code, subCode) : 0.0f;
}

float TSuppPeriod::rawDM(float x) const {
    const TFeed* feed = Feed();
    return feed ? feed->UnitsToMeasure(x, MonthCode(), TFeedMeasure::fmDM) : 0.0f;
}

float TSuppPeriod::utilDM(float x) const {
    const TFeed* feed = Feed();
    return feed ? feed->UnitsToMeasure(x, MonthCode(), TFeedMeasure::fmUtilDM) : 0.0f;
}

bool TSuppPeriod::wholeMonth() const {
    if (StartDay() != 1) return false;
    int year = 0, month = 0, day = 0;
    // The last day of a month is recognised by the day after it being the 1st, which holds for
    // months of 28 to 31 days alike.
    DecodeDate(EndDate() + 1, year, month, day);
    return day == 1;
}

float TSuppPeriod::BoughtInclAuto() const {
    const TFeed* feed = Feed();
    return feed && feed->AutoBuy() ? FBought + FDeficit : FBought;
}

float TSuppPeriod::BuyCost() const {
    return BoughtInclAuto() * priceOf(MonthCode(), SubCode());
}

float TSuppPeriod::SellIncome() const {
    return FSold * priceOf(MonthCode(), SubCode());
}

float TSuppPeriod::OpenCapValue() const {
    const TFeed* feed = Feed();
    if (!feed || feed->FeedClass() == TFeedClass::fcForage) return 0.0f;
    return FOpen * priceOf(MonthCode(), SubCode());
}

float TSuppPeriod::CloseCapValue() const {
    const TFeed* feed = Feed();
    if (!feed || feed->FeedClass() == TFeedClass::fcForage) return 0.0f;
    std::int32_t year = Year();
    std::int32_t month = Month();
    // A whole month moves on to the next whole month (0), a third to the next third; 4 means the
    // month has run out. The last third of December 2023 gives 4, so its stock is priced at code
    // 202401, third 1.
    std::int32_t subCode = wholeMonth() ? 0 : SubCode() + 1;
    if (subCode == 0 || subCode == 4) {
        subCode = subCode == 4 ? 1 : 0;
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return FClose * priceOf(year * 100 + month, subCode);
}

float TSuppPeriod::TotCost() const {
    return FProdCost + FRegrassingCost + BuyCost();
}

}  // namespace verdane
