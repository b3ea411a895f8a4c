#pragma once

#include <cstdint>
#include <string>

namespace verdane {

// The class of a feed; the stored order is the code.
enum class TFeedClass : std::uint8_t {
    fcConserved = 0,
    fcCashCrop = 1,
    fcFeed = 2,
    fcBought = 3,
    fcForage = 4,
    fcCalfFeed = 5
};

// What each class means to the feed screens and calculations. A code outside the enumeration
// has an empty caption, sort key 0, cannot be bought, can be sold and has no feed delay.
std::string FeedClassAsString(TFeedClass feedClass);
int FeedClassSortInt(TFeedClass feedClass);
bool FeedClassCanBuy(TFeedClass feedClass);
bool FeedClassCanSell(TFeedClass feedClass);
bool FeedClassHasDelay(TFeedClass feedClass);

}  // namespace verdane
