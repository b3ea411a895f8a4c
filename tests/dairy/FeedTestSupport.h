#pragma once

#include "../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "Common/CurrencyExchange.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Farm.h"

#include <string>

namespace verdane::test {

// A new farm whose run starts in June 2019, with its default libraries (which hold no feeds).
class FeedFarm {
public:
    FeedFarm() {
        ResetDisplayCurrency();
        farm.FarmCal()->Run()->SetStart1Code(201906);
        farm.LoadDefaultLibraries();
    }
    ~FeedFarm() { ResetDisplayCurrency(); }

    TFeedList& feeds() { return farm.Feeds(); }
    TFeed& addFeed(const std::string& name, TFeedClass feedClass = TFeedClass::fcConserved) {
        auto& feed = *static_cast<TFeed*>(feeds().AddItem());
        feed.SetName(name);
        feed.SetFeedClass(feedClass);
        return feed;
    }

    ScratchSettings settings;
    TFarm farm{nullptr};
};

}  // namespace verdane::test
