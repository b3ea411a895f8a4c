#pragma once

#include "shell/FrameReport.h"

#include <cstdint>

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TMob;
class TMonth;
class TPlan;
class TReportCell;
class TStockPeriodList;
class TStockPeriodSet;

// The page "counts": the herd counts of an enterprise, farm, species group, mob or plan by
// month of the display range (or by ten-day third): mean head, milkers, current milkers, cows
// run by the cow model and maximum milkers, including animals off the farm, with the means over
// the whole range as the total. A mob whose name changes in the range gets a rotated name
// column. Reads the selected object's stock results, which run the herd when they are not
// current; stores nothing.
class TFrameCounts : public TFrameReport {
public:
    TFrameCounts();
    ~TFrameCounts() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    TPlan* Plan() const { return FPlan; }
    TCalendar* Cal() const { return FCal; }
    int MaxRow() const { return FMaxRow; }
    // The selected mob's name changes between the first and last display months.
    bool ShowsNames() const;
    // The value of column 2 to 6 for a set; 0 for another column or no set.
    static float ColumnValue(TStockPeriodSet* set, int col);

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetTotalCell(RAdudIvaruv& Sender, TReportCell& Cell);

private:
    TStockPeriodList* StockPeriods() const;
    TMob* mob() const;
    // The display month of a data row, and the row's third (0 for the whole month).
    TMonth* rowMonth(int row, std::int32_t& third) const;

    TPlan* FPlan = nullptr;
    TCalendar* FCal = nullptr;
    int FMaxRow = -1;
    const int FMaxCol = 6;
};

}  // namespace verdane
