#pragma once

#include "controls/model/PopupMenuModel.h"
#include "platform/canvas/Canvas.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TCalendar;
class TDecayList;
class TFarm;
class TModelPeriodList;
class TMonth;
class TPastoralBlock;
class TPlan;
class TPlotFrame;
class TPlotLegend;
class TReportCell;
class TReportCellDraw;
class TReportCellEdit;
class TReportCellID;
enum class TPGRType : std::uint8_t;

// What the growth editor asks of the pasture covers page that hosts it: the page's "always show"
// flag, read and written, the page's refresh and layout, and a refresh of its cover screen after
// a month was split or joined.
class TPastureGrowthHost {
public:
    virtual ~TPastureGrowthHost() = default;
    virtual bool AlwaysShowPGR() const = 0;
    virtual void SetAlwaysShowPGR(bool value) = 0;
    virtual void RefreshHost() = 0;
    virtual void LayoutHost() = 0;
    virtual void RefreshCoverFrame() = 0;
};

// The left axis of the growth plot for the highest and lowest daily rates shown: hi + 10 % of
// the spread at the top (at least 50), 0 at the bottom, or lo less 10 % of the spread when lo is
// negative.
struct TGrowthAxisRange {
    float Min = 0.0f;
    float Max = 50.0f;
    static TGrowthAxisRange Of(float hi, float lo);
};

// One point of a growth curve: x in month widths from the display start, y the daily rate per
// farm ha; Dashed for a segment ending in a future month; Joint for the vertical step between two
// daily levels.
struct TGrowthCurvePoint {
    float X = 0.0f;
    float Y = 0.0f;
    bool Dashed = false;
};

// The potential pasture growth editor of a pastoral block or a farm: the growth curve over the
// display range above a table of the potential (and optionally the base and adjusted) growth and
// decay per month or ten-day part, with an annual column. Typing into the table rewrites the
// daily growth series of the block, or of every pastoral block of the plan for a farm; decay
// cells write the decay records. A library site can be applied to a block. Owns its row list,
// legend and plot frame; everything else is taken from the selection at each refresh.
class TFramePastureGrowth2 : public TFrameReport {
public:
    // Row kinds of the table.
    enum TGrowthRowKind {
        grkMonths = 0,
        grkPotential = 1,
        grkDecay = 2,
        grkBase = 3,
        grkBaseDecay = 4,
        grkAdjusted = 5,
        grkAdjustedDecay = 6,
        grkNone = 7
    };

    TFramePastureGrowth2();
    ~TFramePastureGrowth2() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // The hosting pasture covers page; null elsewhere.
    TPastureGrowthHost* Host() const { return m_host; }
    void SetHost(TPastureGrowthHost* host) { m_host = host; }

    bool IncludeBase() const { return FIncludeBase; }
    void SetIncludeBase(bool value) { FIncludeBase = value; }
    bool IncludeDecay() const { return FIncludeDecay; }
    void SetIncludeDecay(bool value) { FIncludeDecay = value; }
    bool Hide() const { return FHide; }
    void SetHide(bool value) { FHide = value; }

    TPlan* Plan() const { return FPlan; }
    TFarm* Farm() const { return FFarm; }
    TPastoralBlock* Block() const { return FBlock; }
    TModelPeriodList* Periods() const { return FPeriods; }
    const std::vector<int>& Rows() const { return FRows; }
    // The kind of a table row; grkNone beyond the list.
    int RowKind(int row) const;
    int MaxCol() const { return FMaxCol; }
    int MaxRow() const { return FMaxRow; }
    float TotWidth() const { return FTotWidth; }
    float LeftMarginWidth() const { return FLeftMarginWidth; }
    std::uint8_t Smooth() const { return FSmooth; }
    TPlotLegend& Legend() const { return *FLegend; }
    // The width of a table column in month widths.
    double ColumnWidth(int col) const;
    // The sub-month of a month column; null for columns 0 to 2 and outside.
    TMonth* SubMonthOfColumn(int col) const;
    // The view's lock or its plan's.
    bool ReadOnly() const;

    void Refresh() override;
    void SetFaded(bool value) override;

    // ---- Plot ----
    TGrowthAxisRange AxisRange() const;
    // The points of the base (pgrPot1) or potential (pgrPot2) curve for the smoothing; none for a
    // smoothing other than 0, 1 or 2.
    std::vector<TGrowthCurvePoint> CurvePoints(TPGRType type) const;
    void SetUpPlot(TPlotFrame& plot) const;
    void pltGrowthPaint(TPlotFrame& plot, Canvas& canvas);
    TPlotFrame& pltGrowth() const { return *m_plot; }
    // Binds another frame (the widget's plot panel's); null binds the view's own again.
    void BindPlot(TPlotFrame* plot);
    const TRect& PlotPanelRect() const { return m_plotPanelRect; }
    bool PlotPanelVisible() const { return m_isPlotPanelVisible; }
    std::function<void()> OnPlacePlot;
    std::function<void()> OnRepaintPlot;
    std::function<void()> OnToolBarChanged;
    // The grid becomes the active control of its form (after an edit).
    std::function<void()> OnMakeActive;

    // ---- Grid ----
    void GetPlotCell(TReportCell& cell);
    void DrawPlotCell(TReportCellDraw& cell);
    void GetTableCell(TReportCell& cell);
    void DrawTableCell(TReportCellDraw& cell);
    void TableAfterEdit(TReportCellEdit& cell);
    void TableClick(TReportCellID& cell);

    // ---- Tool bar ----
    bool LibraryVisible() const { return m_isLibraryVisible; }
    // "Daily", "10-Daily", "Monthly": the checked one is the smoothing.
    PopupMenuModel& mnuSmooth() { return m_mnuSmooth; }
    void itmSmoothClick(std::uint8_t smooth);
    // The library dialog for a block, its Apply writing the selected site into the block.
    void btnLibrary1Click();
    // Every month and third of the run from the library's selected site; nothing without a site
    // or for a farm.
    void ApplyLibrarySite();
    // "Show" while hidden, "Hide" while shown; the panel only where a host shows it.
    bool ShowHideVisible = false;
    std::string ShowHideCaption() const { return FHide ? "Show" : "Hide"; }
    void btnShowHideClick();
    // A press on the blank tool bar: true when the diagnostic menu is to open (a right press in
    // diagnostic mode), which is then prepared.
    bool Panel1MouseDown(bool isRightButton);
    // "Always Show Pasture Growth", "Show Base Growth Rate".
    PopupMenuModel& mnuDiagnostic() { return m_mnuDiagnostic; }
    void mnuDiagnosticPopup();
    void itmAlwaysShowPGRClick();
    void itmIncludeBaseClick();
    // The view's print; the queue takes the next item again afterwards.
    void btnPrintClick() override;

private:
    void fillTableCell(TReportCell& cell);
    void fillCaptionCell(TReportCell& cell, int kind);
    void fillAnnualCell(TReportCell& cell, int kind);
    void fillMonthCell(TReportCell& cell, int kind, TMonth& month);
    float annualOf(TPGRType type) const;
    std::vector<TPastoralBlock*> editedBlocks() const;
    void editAnnual(float value);
    void editMonth(TMonth& month, float value);
    void EditDecay(TMonth& month, bool isEmpty, float value);

    std::vector<int> FRows;
    bool FHide = false;
    TPlan* FPlan = nullptr;
    TFarm* FFarm = nullptr;
    TCalendar* FCal = nullptr;
    TPastoralBlock* FBlock = nullptr;
    TDecayList* FDecay = nullptr;
    TModelPeriodList* FPeriods = nullptr;
    float FTotWidth = 0.0f;
    float FLeftMarginWidth = 0.0f;
    std::uint8_t FSmooth = 0;
    int FMaxCol = 14;
    int FMaxRow = 1;
    std::unique_ptr<TPlotLegend> FLegend;
    bool FIncludeBase = false;
    bool FIncludeDecay = false;

    TPastureGrowthHost* m_host = nullptr;
    std::unique_ptr<TPlotFrame> FPlotFrame;
    TPlotFrame* m_plot = nullptr;
    TRect m_plotPanelRect;
    bool m_isPlotPanelVisible = false;
    bool m_isLibraryVisible = false;
    PopupMenuModel m_mnuSmooth;
    PopupMenuModel m_mnuDiagnostic;
};

}  // namespace verdane
