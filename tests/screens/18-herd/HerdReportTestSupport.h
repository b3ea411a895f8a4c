#pragma once

#include "../../farm/FarmTestSupport.h"
#include "console/UGenerator.h"
#include "dairy/Dairy.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "pasture/PastureSettings.h"
#include "shell/FrameReport.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {

// The standard farm System 2 of the season from June 2020, in a root of its own.
class HerdReportTest : public ::testing::Test {
protected:
    HerdReportTest() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020);
    }
    TMob& mobNamed(const std::string& name) {
        TMob* mob = m_farm.Plan()->Enterprises().FindMobByName(name);
        EXPECT_NE(mob, nullptr) << name;
        return *mob;
    }
    TDairy& cows() { return static_cast<TDairy&>(mobNamed("Cows")); }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
};

// A cell of a band of a group, as the grid asks it on screen.
class BandCell {
public:
    BandCell(TFrameReport& view, int group, TBandType band, int col, int row)
        : m_cell(&view.FairReport()) {
        RAdudIvaruv& grid = view.FairReport();
        RAdudIvaruvGroup& source = grid.GetGroups(group);
        RAdudIvaruvBand& cells = band == TBandType::btColHeader ? source.ColHeader()
                                 : band == TBandType::btTotal   ? source.Total()
                                                                : source.Data();
        m_cell.Reset();
        m_cell.Col = col;
        m_cell.Row = row;
        if (const TCellEvent& handler = cells.GetOnGetCell()) handler(grid, m_cell);
    }
    TReportCell& operator*() { return m_cell; }
    TReportCell* operator->() { return &m_cell; }
    bool editable() const { return m_cell.State() == TCellState::csEditable; }

private:
    TReportCell m_cell;
};

inline BandCell dataCell(TFrameReport& view, int col, int row, int group = 0) {
    return BandCell(view, group, TBandType::btData, col, row);
}
inline BandCell headerCell(TFrameReport& view, int col, int row, int group = 0) {
    return BandCell(view, group, TBandType::btColHeader, col, row);
}
inline BandCell totalCell(TFrameReport& view, int col, int group = 0) {
    return BandCell(view, group, TBandType::btTotal, col, 0);
}

// Types the text into a data cell of group 0 as the grid's editor does, through the band's
// after-edit handler.
inline void typeInto(TFrameReport& view, int col, int row, const std::string& text, int group = 0) {
    RAdudIvaruv& grid = view.FairReport();
    TReportCellDraw edit(&grid);
    edit.Col = col;
    edit.Row = row;
    edit.SetText(text);
    grid.GetGroups(group).Data().OnAfterEdit(grid, edit);
}

}  // namespace verdane::test
