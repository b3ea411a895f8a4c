/*
 * Answers for a group of periods by combining the same getter of its members. Flows such as
 * purchases and consumption go through sum, while stock levels go through at, because stock
 * carried from one period to the next would be counted again if it were added up. The ratios and
 * costs at the end are built from those totals, so an empty set gives 0 throughout.
 */
#include "dairy/SuppPeriodSet.h"

#include "dairy/SuppPeriod.h"
#include "platform/rtl/FormatDateTime.h"

namespace verdane {

TSuppPeriod* TSuppPeriodSet::GetPeriod(int index) const {
    return static_cast<TSuppPeriod*>(GetItem(index));
}

TSuppPeriod* TSuppPeriodSet::First() const {
    return Count() > 0 ? GetPeriod(0) : nullptr;
}

TSuppPeriod* TSuppPeriodSet::Last() const {
    return Count() > 0 ? GetPeriod(Count() - 1) : nullptr;
}

// The getter runs on each period before adding, so money is priced at each third's own price and
// not at a mean over the set. The total is single between additions, which makes the order matter:
// 16777216 + 1 + 1 stays 16777216, while 1 + 1 + 16777216 gives 16777218.
float TSuppPeriodSet::sum(float (TSuppPeriod::*value)() const) const {
    float total = 0;
    for (int i = 0; i < Count(); ++i)
        total = static_cast<float>(static_cast<double>(total) +
                                   static_cast<double>((GetPeriod(i)->*value)()));
    return total;
}

float TSuppPeriodSet::at(const TSuppPeriod* period, float (TSuppPeriod::*value)() const) {
    return period ? (period->*value)() : 0.0f;
}

float TSuppPeriodSet::Bought() const {
    return sum(&TSuppPeriod::Bought);
}

float TSuppPeriodSet::BoughtInclAuto() const {
    return sum(&TSuppPeriod::BoughtInclAuto);
}

float TSuppPeriodSet::BuyCost() const {
    return sum(&TSuppPeriod::BuyCost);
}

float TSuppPeriodSet::Deficit() const {
    return sum(&TSuppPeriod::Deficit);
}

float TSuppPeriodSet::ProdCost() const {
    return sum(&TSuppPeriod::ProdCost);
}

float TSuppPeriodSet::RegrassingCost() const {
    return sum(&TSuppPeriod::RegrassingCost);
}

float TSuppPeriodSet::TotCost() const {
    return sum(&TSuppPeriod::TotCost);
}

float TSuppPeriodSet::SellIncome() const {
    return sum(&TSuppPeriod::SellIncome);
}

float TSuppPeriodSet::Sold() const {
    return sum(&TSuppPeriod::Sold);
}

float TSuppPeriodSet::Produced() const {
    return sum(&TSuppPeriod::Produced);
}

float TSuppPeriodSet::Consumed() const {
    return sum(&TSuppPeriod::Consumed);
}

float TSuppPeriodSet::CalfConsumed() const {
    return sum(&TSuppPeriod::CalfConsumed);
}

float TSuppPeriodSet::TotRawDMBought() const {
    return sum(&TSuppPeriod::TotRawDMBought);
}

float TSuppPeriodSet::TotRawDMBoughtInclAuto() const {
    return sum(&TSuppPeriod::TotRawDMBoughtInclAuto);
}

float TSuppPeriodSet::TotRawDMProduced() const {
    return sum(&TSuppPeriod::TotRawDMProduced);
}

float TSuppPeriodSet::TotRawDMConsumed() const {
    return sum(&TSuppPeriod::TotRawDMConsumed);
}

float TSuppPeriodSet::TotRawDMSold() const {
    return sum(&TSuppPeriod::TotRawDMSold);
}

float TSuppPeriodSet::UtilRawDMBoughtInclAuto() const {
    return sum(&TSuppPeriod::UtilRawDMBoughtInclAuto);
}

float TSuppPeriodSet::UtilRawDMProduced() const {
    return sum(&TSuppPeriod::UtilRawDMProduced);
}

float TSuppPeriodSet::UtilRawDMConsumed() const {
    return sum(&TSuppPeriod::UtilRawDMConsumed);
}

float TSuppPeriodSet::Open() const {
    return at(First(), &TSuppPeriod::Open);
}

float TSuppPeriodSet::OpenCapValue() const {
    return at(First(), &TSuppPeriod::OpenCapValue);
}

float TSuppPeriodSet::TotRawDMOpen() const {
    return at(First(), &TSuppPeriod::TotRawDMOpen);
}

float TSuppPeriodSet::UtilRawDMOpen() const {
    return at(First(), &TSuppPeriod::UtilRawDMOpen);
}

float TSuppPeriodSet::Close() const {
    return at(Last(), &TSuppPeriod::Close);
}

float TSuppPeriodSet::CloseCapValue() const {
    return at(Last(), &TSuppPeriod::CloseCapValue);
}

float TSuppPeriodSet::TotRawDMClose() const {
    return at(Last(), &TSuppPeriod::TotRawDMClose);
}

float TSuppPeriodSet::UtilRawDMClose() const {
    return at(Last(), &TSuppPeriod::UtilRawDMClose);
}

// The same parts as TotCost, but added as three finished totals instead of period by period, so
// the two can differ in the last digits.
float TSuppPeriodSet::Cost() const {
    return BuyCost() + ProdCost() + RegrassingCost();
}

// The deficit counts here whether or not the feed is bought automatically, unlike in
// BoughtInclAuto.
float TSuppPeriodSet::Turnover() const {
    return Open() + Produced() + Bought() + Deficit();
}

float TSuppPeriodSet::PctBought() const {
    const float bought = BoughtInclAuto();
    // With 20 bought, 30 open and 50 produced the set had 100, so the answer is 20.
    const float had = bought + Open() + Produced();
    return had > 0 ? bought * 100 / had : 0.0f;
}

// A fraction, not a percentage; it passes 1 when opening or bought stock is sold as well as the
// produce.
float TSuppPeriodSet::SoldRatio() const {
    const float produced = Produced();
    return produced > 0 ? Sold() / produced : 0.0f;
}

// The name carries no year, so in a set longer than a year it does not tell which of two equal
// months is meant.
std::string TSuppPeriodSet::FirstDeficitMonth() const {
    for (int i = 0; i < Count(); ++i)
        if (GetPeriod(i)->Deficit() > 0) return FormatDateTime("mmmm", GetPeriod(i)->StartDate());
    return {};
}

}  // namespace verdane
