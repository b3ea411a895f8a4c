#pragma once

#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/notify/Notify.h"

#include <functional>
#include <string>
#include <vector>

namespace verdane::test {

// The cell a grid's data band gives for (column, row), as the grid asks it on screen.
class MilkGridCell {
public:
    MilkGridCell(RAdudIvaruv& grid, int col, int row) : m_cell(&grid) {
        RAdudIvaruvBand& band = grid.GetGroups(0).Data();
        m_cell.Reset();
        m_cell.Col = col;
        m_cell.Row = row;
        if (const TCellEvent& handler = band.GetOnGetCell()) handler(grid, m_cell);
    }
    TReportCell& operator*() { return m_cell; }
    TReportCell* operator->() { return &m_cell; }

private:
    TReportCell m_cell;
};

// Text typed into a data cell and committed, as the in-place editor commits it: the grid
// refuses text that is not a number in a cell filled as one, reporting it, and otherwise hands
// the cell to the band's after-edit handler. Answers whether the handler ran.
inline bool typeIntoCell(RAdudIvaruv& grid, int col, int row, const std::string& text) {
    MilkGridCell shown(grid, col, row);
    if (!shown->acceptTypedText(text)) return false;
    TReportCellDraw cell(&grid);
    cell.Col = col;
    cell.Row = row;
    cell.SetText(text);
    grid.GetGroups(0).Data().GetOnAfterEdit()(grid, cell);
    return true;
}

// The messages shown while it lives.
class MilkMessages {
public:
    std::vector<std::string> texts;

private:
    NotifyHandler m_handler{[this](const std::string& text) { texts.push_back(text); }, [] {}};
};

}  // namespace verdane::test
