#pragma once

#include "controls/model/PanelButton.h"
#include "controls/model/PopupMenuModel.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <string>

namespace verdane {

class TCalendar;
class TEnterprise;
class TPlan;
class TReportCell;
class TStockFinancialData;
class TUndoObject;

// What the milk payment pages read for a selected farm, plan, enterprise or mob.
// The working plan of a farm, a plan, else the plan above the object.
TPlan* MilkPaymentsPlan(TUndoObject* selected);
// The enterprise above a selected enterprise or mob, else the plan's first; null without one.
TEnterprise* MilkPaymentsEnterprise(TUndoObject* selected, TPlan* plan);
// The stock money of a whole month: the selected enterprise's or mob's, else the plan's stock
// part. Null when there is no such month.
TStockFinancialData* MilkPaymentsMonthData(TUndoObject* selected, TPlan* plan,
                                           std::int32_t monthCode);
// Whether the plan's sharing scheme gives the milker anything.
bool MilkPaymentsShared(TPlan* plan);

// The milk payments received in one chosen month under a processor-schedule contract, component
// by component, with the farmer's and the milker's dollars; from June to September also the late
// payments for last season's milk. Read-only. The chosen month and the grid's group outlive the
// page (until the program ends); a remembered month outside the display range gives way to the
// first display month.
class TFrameMilkByMonth : public TFrameReport {
public:
    TFrameMilkByMonth();
    ~TFrameMilkByMonth() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // Forgets the remembered month and group (tests).
    static void ResetRemembered();

    TPanelButton& btnMonth() { return m_btnMonth; }
    // One entry per display month, tagged with its code.
    PopupMenuModel& mnuMonth() { return m_mnuMonth; }
    void SetMonthCode(std::int32_t code);

    TPlan* Plan() const { return FPlan; }
    TEnterprise* Ent() const { return FEnt; }
    std::int32_t MonthCode() const { return FMonthCode; }
    TStockFinancialData* FinData() const { return FFinData; }
    int RowCount() const { return FRowCount; }
    int MaxCol() const { return FMaxCol; }
    bool UsingSimplePrices() const { return FUsingSimplePrices; }
    // The number of a data row in a value column (3 quantity, 4 rate, 5 to 7 the shares).
    float RowValue(int row, int col) const;

    void Refresh() override;

    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void GetTotalCell(TReportCell& cell);

    std::string FThisMonthLabel;
    std::string FThisSeasonLabel;
    std::string FLastSeasonLabel;
    std::string FLastSeasonLabel1;
    std::string FLastSeasonLabel2;
    std::string FLastSeasonLabel3;
    std::string FThisSeasonPriceLabel;
    std::string FLastSeasonPriceLabel;
    std::string FToDateLabel1;
    std::string FToDateLabel2;

private:
    void setLabels(std::int32_t month, std::int32_t year);
    void setPriceLabels();
    std::string rowLabel(int row, int col) const;

    TPlan* FPlan = nullptr;
    TEnterprise* FEnt = nullptr;
    TCalendar* FCal = nullptr;
    TStockFinancialData* FFinData = nullptr;
    std::int32_t FMonthCode = 0;
    bool FUsingSimplePrices = false;
    int FRowCount = 9;
    int FColCount = 8;
    int FMaxCol = 7;
    int FMaxRow = 8;
    std::string FCentSign = "c";
    std::string FDollarSign = "$";
    TPanelButton m_btnMonth;
    PopupMenuModel m_mnuMonth;
};

// The payments of a simple price contract, one row per display month and a total row over the
// display range, at the chosen share. Read-only.
class TFrameMilkReportSimple : public TFrameReport {
public:
    TFrameMilkReportSimple();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // Captioned "Total", "Farm Share" or "Milker Share"; hidden without a milker share.
    TPanelButton& btnSharing() { return m_btnSharing; }
    PopupMenuModel& mnuSharing() { return m_mnuSharing; }
    void SetSharing(int sharing);
    int Sharing() const { return FSharing; }

    TPlan* Plan() const { return FPlan; }
    // The number of a column (1 to 6) of a month, or of the display range for code 0.
    float ColumnValue(std::int32_t monthCode, int col) const;

    void Refresh() override;

    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void GetTotalCell(TReportCell& cell);

private:
    TPlan* FPlan = nullptr;
    TCalendar* FCal = nullptr;
    int FMaxCol = 6;
    int FSharing = 0;
    TPanelButton m_btnSharing;
    PopupMenuModel m_mnuSharing;
};

}  // namespace verdane
