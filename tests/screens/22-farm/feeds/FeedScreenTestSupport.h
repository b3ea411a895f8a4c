#pragma once

// What the feed screens' tests share: the standard farm System 2 of the season from June 2020 in
// a root of its own, whose change notices are counted, with the warnings shown caught.
#include "../../../farm/FarmTestSupport.h"
#include "console/UGenerator.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/ChangeTimer.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/Warnings.h"
#include "pasture/PastureSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace verdane::test {

// Counts the change notices that reach a root: each one starts its change timer again.
class ChangeNoticeCounter {
public:
    ChangeNoticeCounter() {
        SetChangeTimerFactory([this] { return std::make_unique<Timer>(m_notices); });
    }
    ~ChangeNoticeCounter() { SetChangeTimerFactory(nullptr); }
    ChangeNoticeCounter(const ChangeNoticeCounter&) = delete;
    ChangeNoticeCounter& operator=(const ChangeNoticeCounter&) = delete;

    int notices() const { return m_notices; }
    void reset() { m_notices = 0; }

private:
    class Timer : public ChangeTimer {
    public:
        explicit Timer(int& notices) : m_notices(notices) {}
        bool Enabled() const override { return m_enabled; }
        void SetEnabled(bool enabled) override {
            if (enabled) ++m_notices;
            m_enabled = enabled;
        }
        int Interval() const override { return m_interval; }
        void SetInterval(int milliseconds) override { m_interval = milliseconds; }
        void SetOnTimer(TickEvent) override {}

    private:
        int& m_notices;
        bool m_enabled = false;
        int m_interval = 0;
    };
    int m_notices = 0;
};

class StandardFeedsFarmTest : public ::testing::Test {
protected:
    StandardFeedsFarmTest() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020);
        m_changes.reset();
    }

    TFeedList& feeds() { return m_farm.Feeds(); }
    TFeed& feed(const std::string& name) {
        TFeed* found = feeds().FindByName(name);
        if (!found) ADD_FAILURE() << "no feed " << name;
        return found ? *found : *feeds().GetFeed(0);
    }
    // A feed of the class added to the database.
    TFeed& addFeed(const std::string& name, TFeedClass feedClass) {
        auto& added = static_cast<TFeed&>(*feeds().AddItem());
        added.SetFeedClass(feedClass);
        added.SetName(name);
        return added;
    }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    ChangeNoticeCounter m_changes;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
    std::vector<std::string> m_warnings;
    const WarningHandler m_warningHandler{
        [this](const std::string& text) { m_warnings.push_back(text); }};
};

}  // namespace verdane::test
