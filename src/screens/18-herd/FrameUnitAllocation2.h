#pragma once

#include "shell/FrameReport.h"

#include <memory>
#include <string>
#include <vector>

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TLabelRectListSet;
class TLegend;
class TMob;
class TPlan;
class TReportCell;
class TReportCellDraw;
class TReportCellID;

// One row of the mob sizes chart: an enterprise's header row, or one of its mobs.
class TMobRow {
public:
    // None on a header row; not owned.
    TMob* Mob = nullptr;
    // The enterprise's position in the plan.
    int Ent = -1;
    // The running number of the enterprise among those shown; odd ones are shaded.
    int Index = 0;
    bool IsHeader = false;
    bool IsFooter = false;
    bool IsData() const { return !IsHeader && !IsFooter; }
    std::string EntName;
};

// The rows of the chart, owned, in order.
class TMobRowList {
public:
    TMobRowList();
    ~TMobRowList();
    TMobRowList(const TMobRowList&) = delete;
    TMobRowList& operator=(const TMobRowList&) = delete;

    TMobRow& AddRow();
    void Clear() { FList.clear(); }
    int Count() const { return static_cast<int>(FList.size()); }
    TMobRow* GetRow(int i) const { return FList.at(static_cast<std::size_t>(i)).get(); }

private:
    std::vector<std::unique_ptr<TMobRow>> FList;
};

// The page "mob sizes": every mob of a plan as a band across the display range, as thick as its
// numbers, coloured by the farm unit it is in, hatched where it is grazed off, grouped under its
// enterprise, with a legend of the farm units at the right. Read-only; a click on a mob opens its
// numbers page. Owns its rows, legend and label set; the plan is the farm tree's.
class TFrameUnitAllocation2 : public TFrameReport {
public:
    TFrameUnitAllocation2();
    ~TFrameUnitAllocation2() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void SetSelObject(TUndoObject* value) override;
    void Refresh() override;

    TPlan* Plan() const { return FPlan; }
    const TMobRowList& Mobs() const { return *FMobs; }
    const TLegend& Legend() const { return *FLegend; }
    int Months() const { return FMonths; }
    int MaxRow() const { return FMaxRow; }
    int MaxCol() const { return FMaxCol; }

    // ---- The grid's handlers ----
    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DrawHeaderCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DrawDataCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    // On a mob: its "Numbers" page, in the main window when this page floats, else in a new
    // floating form.
    void DataClick(RAdudIvaruv& Sender, TReportCellID& Cell);

private:
    void BuildRows();
    void buildLegend();
    void drawBand(TReportCellDraw& Cell, TMob& mob);
    void DrawLegendCell(TReportCellDraw& Cell, int item);
    void LogActivity(std::uint32_t code) const;
    bool hasLegend() const;

    TPlan* FPlan = nullptr;
    TCalendar* FCal = nullptr;
    std::unique_ptr<TMobRowList> FMobs;
    std::unique_ptr<TLegend> FLegend;
    std::unique_ptr<TLabelRectListSet> FLabelRects;
    int FMonths = 0;
    int FMaxRow = -1;
    int FMaxCol = -1;
};

}  // namespace verdane
