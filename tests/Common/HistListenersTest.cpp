#include "Common/HistListeners.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace verdane {
namespace {

TEST(HistListeners, EverySubscriberHearsEachChangeUntilItsSubscriptionEnds) {
    HistListeners listeners;
    std::vector<int> heard;
    HistSubscription first = listeners.subscribe([&] { heard.push_back(1); });
    HistSubscription second = listeners.subscribe([&] { heard.push_back(2); });
    listeners.notify();
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    first.reset();
    EXPECT_FALSE(first.isActive());
    listeners.notify();
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 2}));
    {
        HistSubscription moved = std::move(second);
        EXPECT_TRUE(moved.isActive());
        EXPECT_FALSE(second.isActive());
    }
    EXPECT_EQ(listeners.count(), 0);
    listeners.notify();
    EXPECT_EQ(heard.size(), 3u);
}

TEST(HistListeners, ASubscriptionOutlivingItsHistogramEndsByItself) {
    HistSubscription subscription;
    int heard = 0;
    {
        HistListeners listeners;
        subscription = listeners.subscribe([&] { ++heard; });
        EXPECT_TRUE(subscription.isActive());
    }
    EXPECT_FALSE(subscription.isActive());
    subscription.reset();
    EXPECT_EQ(heard, 0);
}

TEST(HistListeners, AListenerMayEndItsOwnAndAnothersSubscriptionWhileBeingTold) {
    HistListeners listeners;
    int heardSecond = 0;
    HistSubscription second;
    std::unique_ptr<HistSubscription> first = std::make_unique<HistSubscription>();
    *first = listeners.subscribe([&] {
        first->reset();
        second.reset();
    });
    second = listeners.subscribe([&] { ++heardSecond; });
    listeners.notify();
    EXPECT_EQ(heardSecond, 0);
    EXPECT_EQ(listeners.count(), 0);
}

}  // namespace
}  // namespace verdane
