#pragma once

#include "Common/SharedTypes.h"
#include "controls/model/PopupMenuModel.h"
#include "shell/FramePlotReport.h"

#include <cstdint>
#include <memory>

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TRecStockClassList;
class TReportCell;
class TStockRecRowList;

// The page "stock rec.": the dairy stock reconciliation by stock class over the display range
// for all open farms, a farm, a plan, an enterprise or a species group. Two tables on one grid,
// switched by the sub-tool bar: "Reconciliation" (opening number, ageing, weaning, deaths,
// purchases, sales, transfers and closing number per class; the last row the total) and
// "Numbers by Month" (each class at the end of every display month). The options "Include
// Initial Ageing" and "Include Off-Farm Mobs" and the table shown carry over to the next page of
// the class while the program runs. Owns its class list and rows, rebuilt by every refresh; no
// edits.
class TFrameStockRec : public TFramePlotReport {
public:
    TFrameStockRec();
    ~TFrameStockRec() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    // The tool bar's "Options" menu: "Include Initial Ageing" (itmAgeing) and "Include Off-Farm
    // Mobs" (itmOffFarm), check items.
    PopupMenuModel& mnuOptions() { return FMnuOptions; }
    // Flip the item's check mark, take it as the option and refresh.
    void itmAgeingClick();
    void itmOffFarmClick();
    bool InitialAgeing() const { return FInitialAgeing; }
    bool IncludeOffFarm() const { return FIncludeOffFarm; }
    // All open farms with their years aligned: each farm's run is read shifted by its offset.
    bool IsOffset() const;

    const TRecStockClassList& Data() const { return *FData; }
    const TStockRecRowList& Rows() const { return *FRows; }
    int MaxRow() const { return FMaxRow; }
    int MaxCol1() const { return FMaxCol1; }
    int MaxCol2() const { return FMaxCol2; }
    // The range note shows under the tables.
    bool FootNoteShown() const { return m_isFootNoteShown; }

    void GetRecHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetRecDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetMonthHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetMonthDataCell(RAdudIvaruv& Sender, TReportCell& Cell);

private:
    // The borders, shading and number format both tables share.
    void initTableCell(TReportCell& Cell, int lastCol, bool isHeader, TMonthEra era);
    void showFootNote(bool isShown);

    std::unique_ptr<TStockRecRowList> FRows;
    std::unique_ptr<TRecStockClassList> FData;
    PopupMenuModel FMnuOptions;
    bool FInitialAgeing = false;
    bool FIncludeOffFarm = true;
    TCalendar* FCal = nullptr;
    int FMaxRow = -1;
    const int FMaxCol1 = 10;
    int FMaxCol2 = 0;
    bool m_isFootNoteShown = false;
};

}  // namespace verdane
