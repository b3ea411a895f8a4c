#pragma once

#include "screens/19-reproduction/ReportSeason.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <string>

namespace verdane {

class TCalendar;
class TEnterprise;
class TPlan;
class TReportCell;
class TStockFinancialData;

// The monthly milk payments of the display range added up by the dairy season that earned them,
// latest season first, with the totals and the cents per kilogram of milk solids. Read-only.
// The grid's group outlives the page (until the program ends).
class TFrameMilkBySeason : public TFrameReport {
public:
    TFrameMilkBySeason();
    ~TFrameMilkBySeason() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // Forgets the remembered group (tests).
    static void ResetRemembered();

    const TReportSeasonList& Seasons() const { return FSeasons; }
    TPlan* Plan() const { return FPlan; }
    TEnterprise* Ent() const { return FEnt; }
    float TotMS() const { return FTotMS; }
    const std::string& DisplayPeriodLabel() const { return FDisplayPeriodLabel; }
    int RowCount() const { return FRowCount; }
    int MaxCol() const { return FMaxCol; }
    // The season of a block of rows (0 the latest).
    TReportSeason& BlockSeason(int block) const;

    void Refresh() override;

    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void GetTotalCell(TReportCell& cell);

private:
    void buildSeasons();
    void fillSeasons();
    void addMonth(TReportSeason& season, std::int32_t code, int index);

    TReportSeasonList FSeasons;
    TStockFinancialData* FFinData = nullptr;
    TPlan* FPlan = nullptr;
    TCalendar* FCal = nullptr;
    TEnterprise* FEnt = nullptr;
    std::string FDisplayPeriodLabel;
    float FTotMS = 0.0f;
    int FColCount = 8;
    int FRowCount = 0;
    int FMaxRow = -1;
    int FMaxCol = 7;
    std::string FCentSign = "c";
    std::string FDollarSign = "$";
};

}  // namespace verdane
