#pragma once

#include "../../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "Common/VerdanePersist.h"
#include "console/UGenerator.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/Feed.h"
#include "dairy/FeedClass.h"
#include "dairy/FeedList.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "pasture/PastureSettings.h"
#include "screens/20-dairy/FrameDairyIntake.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {

// The standard farm System 2 of the season from June 2020, in a root of its own, with its mob
// "Cows".
class DairyIntakeTest : public ::testing::Test {
protected:
    DairyIntakeTest() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020);
    }
    TDairy& cows() {
        return static_cast<TDairy&>(*m_farm.Plan()->Enterprises().FindMobByName("Cows"));
    }
    TCalendar& cal() { return *cows().Cal(); }
    TFeed& feedNamed(const std::string& name) {
        TFeed* feed = m_farm.Feeds().FindByName(name);
        EXPECT_NE(feed, nullptr) << name;
        return *feed;
    }

    // A new feed of the farm's database, bought by hand (no automatic purchases) unless auto.
    TFeed& addFeed(const std::string& name, TFeedClass feedClass, bool autoBuy = false) {
        auto& feed = static_cast<TFeed&>(*m_farm.Feeds().AddItem());
        feed.Set1(name, feedClass, "tonnes DM", 1000.0f);
        feed.Set2(85.0f, 11.0f, 70.0f, 40.0f, 90.0f);
        feed.SetAutoBuy(autoBuy);
        return feed;
    }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
};

// The cell the table band gives for (column, row), as the grid asks it on screen.
class IntakeCell {
public:
    IntakeCell(TFrameDairyIntake& view, TBandType band, int col, int row)
        : m_cell(&view.FairReport()) {
        RAdudIvaruv& grid = view.FairReport();
        RAdudIvaruvGroup& group = grid.GetGroups(0);
        RAdudIvaruvBand& source = band == TBandType::btData       ? group.Data()
                                  : band == TBandType::btFootNote ? group.FootNote()
                                                                  : group.Total();
        m_cell.Reset();
        m_cell.Col = col;
        m_cell.Row = row;
        if (const TCellEvent& handler = source.GetOnGetCell()) handler(grid, m_cell);
    }
    TReportCell& operator*() { return m_cell; }
    TReportCell* operator->() { return &m_cell; }

private:
    TReportCell m_cell;
};

inline IntakeCell tableCell(TFrameDairyIntake& view, int col, int row) {
    return IntakeCell(view, TBandType::btTotal, col, row);
}

// The table row of a kind, -1 when none.
inline int rowOfType(TFrameDairyIntake& view, TIntakeRowType type) {
    for (int i = 0; i < view.Rows().Count(); ++i)
        if (view.Rows().GetRow(i)->RowType == type) return i;
    return -1;
}

inline int rowOfFeed(TFrameDairyIntake& view, const TFeed& feed) {
    for (int i = 0; i < view.Rows().Count(); ++i) {
        const TDairyIntakeRow& row = *view.Rows().GetRow(i);
        if (row.RowType == TIntakeRowType::irtFeed && row.Feed->Feed() == &feed) return i;
    }
    return -1;
}

// Selects the first month cell of a table row, as a click does; the view refreshes.
inline void selectRow(TFrameDairyIntake& view, int row) {
    view.FairReport().SelectCell(0, TBandType::btTotal, 4, row);
}

}  // namespace verdane::test
