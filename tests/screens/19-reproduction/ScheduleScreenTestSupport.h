#pragma once

// What the schedule screens' tests share: the standard farm System 2 of the season from June 2020
// in a root of its own, its price sets, the shared editor state reset around each test, messages
// caught, and cells asked of a grid band as the grid asks them.
#include "../../farm/FarmTestSupport.h"
#include "Common/UndoLog.h"
#include "console/UGenerator.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "pasture/PastureSettings.h"
#include "platform/notify/Notify.h"
#include "screens/19-reproduction/FrameScheduleGroup.h"
#include "screens/19-reproduction/FrameSchedules.h"
#include "stock/DairyPrices.h"
#include "stock/Price.h"
#include "stock/PriceList.h"
#include "stock/StockPrices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace verdane::test {

// A cell of a band as the grid asks for it (screen preview).
inline std::unique_ptr<TReportCellDraw> askScheduleCell(RAdudIvaruvBand& band, int group, int col,
                                                        int row) {
    auto cell = std::make_unique<TReportCellDraw>(&band.Report());
    cell->Reset();
    cell->SetBandType(band.BandType());
    cell->Group = group;
    cell->Col = col;
    cell->Row = row;
    band.GetOnGetCell()(band.Report(), *cell);
    return cell;
}

class StandardScheduleFarmTest : public ::testing::Test {
protected:
    StandardScheduleFarmTest() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020);
        // The enterprises price with the ordinary set, not by default with the first one.
        TEnterpriseList& enterprises = m_farm.Plan()->Enterprises();
        for (int e = 0; e < enterprises.Count(); ++e)
            enterprises.GetEnterprise(e)->SetSchedule(&userSet());
        TFrameScheduleGroup::ResetSharedState();
        TFrameSchedule::ResetSharedPageIndex();
        UndoLog().Clear();
    }
    ~StandardScheduleFarmTest() override {
        TFrameScheduleGroup::ResetSharedState();
        TFrameSchedule::ResetSharedPageIndex();
        UndoLog().Clear();
    }

    TPriceList& schedules() { return m_farm.Schedules(); }
    // The set the farm's enterprises price with.
    TPrice& userSet() { return *schedules().FirstNonAuto(); }
    TPrice& autoSet() { return *schedules().AutoPrices(); }
    static TDairyPrices& dairyOf(TPrice& price) { return price.StockPrices().Dairy(); }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
    std::vector<std::string> m_messages;
    const NotifyHandler m_notify{[this](const std::string& text) { m_messages.push_back(text); },
                                 [] {}};
};

}  // namespace verdane::test
