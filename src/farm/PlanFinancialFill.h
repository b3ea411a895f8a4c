#pragma once

#include <cstdint>

namespace verdane {

class TFeedFinancialData;
enum class TFeedClass : std::uint8_t;

// One supplement's figures for a month, as the plan's financial fill adds them.
struct SuppMonthMoney {
    float openCapValue = 0.0f;
    float closeCapValue = 0.0f;
    float sellIncome = 0.0f;
    float totCost = 0.0f;
    float prodCost = 0.0f;
    float regrassingCost = 0.0f;
    float buyCost = 0.0f;
    float rawDMSold = 0.0f;  // kg DM
};

// The farmer's percentages of the sharing lines that divide the feed money.
struct FeedMoneyShares {
    float capValCrop = 100.0f;
    float forageCost = 100.0f;
    float consCost = 100.0f;
    float cashCropCost = 100.0f;
    float cropIncome = 100.0f;
    float feedIncome = 100.0f;
    float boughtFeed = 100.0f;
};

// Adds a supplement's month into the record of its feed class (conserved to Conservation,
// cash crop to CashCrop, feed and forage to FeedCrop, bought and calf feed to BoughtFeed;
// forage without capital values; another class to none), and, for every class but cash crop,
// its capital values, sale income and dry matter sold into NonCashCrop.
void AddSupplementMonth(TFeedFinancialData& feed, TFeedClass feedClass, const SuppMonthMoney& money,
                        const FeedMoneyShares& shares);

// Sets the interest on the feed capital of Conservation, CashCrop, FeedCrop and BoughtFeed:
// the class's mean capital value x rate / 100 x days / 365, a 29-day month counted as 28,
// divided by the farmer's percentage of InterestFeed.
void SetFeedInterest(TFeedFinancialData& feed, float ratePercent, std::int32_t days,
                     float interestFeedShare);

}  // namespace verdane
