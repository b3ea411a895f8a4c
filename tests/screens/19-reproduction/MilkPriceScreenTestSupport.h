#pragma once

// What the milk price screens' tests share: the standard farm System 2 of the season from June 2020
// in a root of its own, a fixed clock in January 2021, the session switches and the undo log
// reset, and the messages the grid shows caught.
#include "../../farm/FarmTestSupport.h"
#include "Common/UndoLog.h"
#include "console/UGenerator.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "finance/MilkContract.h"
#include "finance/MilkContractList.h"
#include "finance/MilkPriceYear.h"
#include "finance/MilkPriceYearList.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "pasture/PastureSettings.h"
#include "platform/clock/Clock.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/DateTime.h"
#include "shell/SessionSwitches.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace verdane::test {

class MilkPriceFarmTest : public ::testing::Test {
protected:
    MilkPriceFarmTest() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020);
        UndoLog().Clear();
    }
    ~MilkPriceFarmTest() override { UndoLog().Clear(); }

    TMilkContractList& contracts() { return m_farm.MilkContracts(); }
    // A new contract of the kind, named as the list names it, with no season.
    TMilkContract& addContract(TMilkPriceType kind) {
        TMilkContract* contract = kind == TMilkPriceType::mpSimple ? contracts().AddSimpleContract()
                                  : kind == TMilkPriceType::mpOpenCountry
                                      ? contracts().AddOpenCountryContract()
                                      : contracts().AddFonterraContract();
        return *contract;
    }
    TMilkPriceYear& addSeason(TMilkContract& contract, int year) {
        TMilkPriceYear& season = *contract.Years()->AddYear();
        season.SetYear(year);
        return season;
    }
    double lastEntryBegan() const { return UndoLog().GetItem(UndoLog().Count() - 1).Began(); }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    ClockOverride m_clock{EncodeDate(2021, 1, 15)};
    SessionSwitchesGuard m_switches;
    std::vector<std::string> m_messages;
    NotifyHandler m_notify{[this](const std::string& text) { m_messages.push_back(text); }, [] {}};
    TFarmData m_root{nullptr};
    TFarm& m_farm;
};

// What the grid hands on after the user typed into a data cell.
inline void typeIntoPriceCell(RAdudIvaruv& grid, int row, int col, const std::string& text) {
    TReportCellDraw cell(&grid);
    cell.Row = row;
    cell.Col = col;
    cell.SetText(text);
    grid.GetGroups(0).Data().GetOnAfterEdit()(grid, cell);
}

// A cell of a band as its handler fills it.
inline std::unique_ptr<TReportCellDraw> askCell(RAdudIvaruvBand& band, int col, int row) {
    auto cell = std::make_unique<TReportCellDraw>(&band.Report());
    cell->Reset();
    cell->SetBandType(band.BandType());
    cell->Col = col;
    cell->Row = row;
    cell->Preview = false;
    band.GetOnGetCell()(band.Report(), *cell);
    return cell;
}

}  // namespace verdane::test
