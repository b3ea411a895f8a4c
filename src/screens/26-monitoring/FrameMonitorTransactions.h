#pragma once

#include "screens/26-monitoring/MonitorMonthGrid.h"

namespace verdane {

// The "Transactions" page of a mob on the monitoring page: for each displayed month the mob's
// opening numbers, births, deaths, purchases, sales, transfers in and out and closing number.
// Lactating cows show their opening numbers by milking state (11 rows); other mobs only the
// opening total (8 rows). Typed counts set the month's totals of those events.
class TFrameMonitorTransactions : public MonitorMonthGrid {
public:
    TFrameMonitorTransactions();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // The rows of lactating cows; other mobs leave out the first three.
    enum TRow : int {
        RowOpenTAD,
        RowOpenOAD,
        RowOpenDry,
        RowOpenTotal,
        RowBorn,
        RowDie,
        RowBuy,
        RowSell,
        RowTransferIn,
        RowTransferOut,
        RowClose
    };
    bool IsMilker() const;
    // A mob of the dairy species at most 11 months old at the run's start, not of mixed age.
    bool IsDairyCalf() const;
    // The row of the table for a row of the grid.
    int TableRow(int row) const { return IsMilker() ? row : row + RowOpenTotal; }

    void Refresh() override;

protected:
    int RowCount() const override { return IsMilker() ? 11 : 8; }
    void GetMonthCell(TReportCell& Cell, TMonth& month) override;
    void GetCaptionCell(TReportCell& Cell) override;
    void MonthAfterEdit(TReportCellEdit& Cell, TMonth& month) override;
    TMonitorEventsCell EventsOf(int row, TMonth& month) const override;
    std::string EventsPrefix(bool) const override { return "Transactions"; }

private:
    // The edges of every cell of a table row.
    static void setRowEdges(TReportCell& Cell, int tableRow);
};

}  // namespace verdane
