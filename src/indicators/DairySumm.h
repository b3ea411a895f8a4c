#pragma once

#include "finance/ReportCompare.h"
#include "finance/ReportFarm.h"
#include "indicators/PhysicalSumm.h"

#include <string>

namespace verdane {

class TCalendar;
class TPlan;

// The dairy physical summary of one farm, or of all farms summed: one column of key physical
// figures laid out as statement rows from the record it owns. No row may be deleted, so
// RemoveEmptyRows keeps every row, zeros included.
class TDairySummFarm : public TReportFarm {
public:
    TPhysicalSumm Data;

    // Names from the plan's farm, the calendar, then Data.Fill; Data is not cleared first, so
    // the caller clears it before one plan, or once before several plans to be summed.
    void Fill(TPlan& plan, TCalendar& cal, bool IsOffset, char aDenomCode,
              const std::string& sDenom);
    // Replaces the rows. aMeasure: 1 feed offered, 2 feed eaten, any other leaves out the rows of
    // the measure. aDenomCode: 'A' total, 'E' effective, 'F' farm, 'G' graze hectares for the
    // per-hectare rows; any other code leaves them out. dgnReports: the diagnostic-reports
    // setting, which gives the feed rows 2 decimals and adds the dry-matter totals.
    void BuildRows(int aMeasure, char aDenomCode, bool dgnReports = false);
};

// Dairy physical summaries side by side.
class TDairySummCompare : public TReportCompare {
public:
    TDairySummFarm& Add();
    TDairySummFarm& GetFarm(int index) const;
};

}  // namespace verdane
