#pragma once

#include "controls/model/PanelButton.h"
#include "controls/model/PopupMenuModel.h"
#include "model/FeedMeasure.h"
#include "screens/22-farm/feeds/SuppScreenParts.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace verdane {

class TCalendar;
class TFarmContext;
class TFeed;
class TReportCell;
class TReportCellEdit;
class TSuppPeriodSet;
class TSupplement;

// The inventory of one supplement (the selected object): opening stock, purchases, production,
// sales, feeding and closing stock by month or by third of the display range, in the feed's
// units, in tonnes of DM or in tonnes of utilised DM. The measure is one process-wide choice of
// every inventory (SuppInventoryMeasure). Opening stock, purchases and sales are typed in: each
// edit is one undo step (an entry and a snapshot of the root of open farms), in the feed's units;
// a text that is no number changes nothing, and a locked view takes no edit. The supplement is
// the plan's; the measure button and its menu are the view's own.
class TFrameSuppInventory : public TFrameReport, public TDropDownButtons {
public:
    TFrameSuppInventory();
    ~TFrameSuppInventory() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TSupplement* Supplement() const { return FSupp; }
    TFeed* Feed() const { return FFeed; }
    // The rows of the table as the last refresh made them.
    const std::vector<TSuppMonthRow>& Rows() const { return m_rows; }

    // Captioned with the measure: the feed's unit name, "DM" or "Utilised DM".
    TPanelButton& btnMeasure() { return m_btnMeasure; }
    // "Units", "DM", "Utilised DM", the current one ticked.
    PopupMenuModel& mnuMeasure() { return m_mnuMeasure; }
    std::vector<TPanelButton*> DropDownButtons() override { return {&m_btnMeasure}; }
    // Sets the measure of every inventory and refreshes.
    void SetMeasure(TFeedMeasure measure);

    void Refresh() override;

    // ---- The grid's callbacks ----
    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void GetTotalCell(TReportCell& cell);
    // After the grid accepted a value in "Open", "Buy" or "Sell".
    void DataAfterEdit(TReportCellEdit& cell);
    // Whether the cell of the data row and column takes input.
    bool IsCellEditable(int row, int col);
    // The quantity of the column in the measure, for a period set of the row's month code (0 for
    // the total); 0 for a column without one.
    float ColumnValue(TSuppPeriodSet& set, int col, std::int32_t monthCode) const;

    // The grid becomes the active control of its form (after an edit).
    std::function<void()> OnMakeActive;

private:
    bool isLocked() const;
    std::string measureCaption() const;
    TSuppPeriodSet* rowSet(int row) const;

    TSupplement* FSupp = nullptr;
    TFeed* FFeed = nullptr;
    TCalendar* FCal = nullptr;
    TFarmContext* FContext = nullptr;
    // The last shown column: its right side gets the shadow line.
    std::int32_t FMaxCol = 8;
    std::vector<TSuppMonthRow> m_rows;
    TPanelButton m_btnMeasure;
    PopupMenuModel m_mnuMeasure;
};

}  // namespace verdane
