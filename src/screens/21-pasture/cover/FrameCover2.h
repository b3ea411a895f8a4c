#pragma once

#include "platform/canvas/Canvas.h"
#include "plot/SmoothInterval.h"
#include "screens/21-pasture/cover/CoverPlotColumns.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class Canvas;
class TCalendar;
class TFarm;
class TModelPeriodList;
class TMonth;
class TPastoralBlock;
class TPlan;
class TPlotFrame;
class TPlotLegend;
class TReportCell;
class TReportCellEdit;
class TReportCellDraw;
class TReportCellID;
class TFrameTargetCover2;
class TShowHide;
class TVerdanePalette;
enum class TTargetStatus : std::uint8_t;

// Shows the target cover editor in a modal host form of that size, caption and palette, and
// returns when the form has closed. The window program registers its form; without one the
// editor is made and refreshed but nothing is shown.
class CoverTargetsDialog {
public:
    virtual ~CoverTargetsDialog() = default;
    virtual void ShowModal(TFrameTargetCover2& editor, const TVerdanePalette& palette, int width,
                           int height, const std::string& caption) = 0;
};
CoverTargetsDialog* RegisteredCoverTargetsDialog();
class CoverTargetsDialogScope {
public:
    explicit CoverTargetsDialogScope(CoverTargetsDialog& dialog);
    ~CoverTargetsDialogScope();
    CoverTargetsDialogScope(const CoverTargetsDialogScope&) = delete;
    CoverTargetsDialogScope& operator=(const CoverTargetsDialogScope&) = delete;

private:
    CoverTargetsDialog* m_previous;
};

// The pasture cover screen: the plot of the modelled cover (dashed over future months), the
// target line or band, the minimum-cover line coloured by feasibility and the measured covers,
// over a table of the start, forecast or actual, minimum and potential growth values of each
// month or ten-day part. Works on a plan, a farm (its working plan) or a pastoral block. The
// cover row takes the opening cover ("Start") and, for a plan or farm, actual covers at the end
// of sub-months; clicking a month header splits or joins the month in the calendar. Owns its
// switches, legend and row list; everything else is rebuilt from the selection at each refresh.
class TFrameCover2 : public TFrameReport {
public:
    TFrameCover2();
    ~TFrameCover2() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPlan* Plan() const { return FPlan; }
    TPastoralBlock* Block() const { return FBlock; }
    TShowHide& Show() const { return *FShow; }
    bool ShowPGR() const { return FShowPGR; }
    void SetShowPGR(bool value) { FShowPGR = value; }
    TSmoothInterval Smooth() const { return FSmooth; }
    const std::vector<int>& Rows() const { return FRows; }
    const TCoverPlotColumns& Columns() const { return m_columns; }
    int MaxCol() const { return FMaxCol; }
    TPlotLegend& Legend() const { return *FLegend; }
    bool TargetRangeVisible() const { return m_isTargetRangeVisible; }
    // The view's lock, its plan's, or a long-term farm: the cover row takes no input.
    bool CoverRowReadOnly() const;

    void Refresh() override;
    // The base fade, the plot faded and the tool bar shown again.
    void SetFaded(bool value) override;
    // The header panel, the tool bar and the warning panel, with the tool-bar and bottom margins
    // while they show, in pixels.
    int HeaderHeight() const;
    // The table band's pixel height on the grid's canvas.
    int TableHeight() const;
    // Both print with the left axis's label and caption fonts at 7 points; btnPrintClick makes
    // the print queue take the next item again afterwards.
    void AddToPrintQueue(bool ANewItem) override;
    void btnPrintClick() override;
    void SetUpPlot(TPlotFrame& plot) const;
    void pltCoverPaint(TPlotFrame& plot, Canvas& canvas);

    // ---- The tool bar and panels, as the widget shows them ----
    // The grid while anything is shown; the margins above and below it likewise.
    bool GridVisible() const { return m_isGridVisible; }
    bool MarginsVisible() const { return m_areMarginsVisible; }
    // The frame of the Print button hides while the view is faded.
    bool ButtonsVisible() const { return !Faded(); }
    // The tool bar and its margins: the palette's background face, faded with the view.
    TColor BarColor() const;
    // Binds another frame (the widget's plot panel's); null binds the view's own again.
    void BindPlot(TPlotFrame* plot);
    // Where the plot row last placed the live plot panel on screen, in the grid's pixels.
    const TRect& PlotPanelRect() const { return m_plotPanelRect; }
    bool PlotPanelVisible() const { return m_isPlotPanelVisible; }
    std::function<void()> OnPlacePlot;
    std::function<void()> OnRepaintPlot;
    std::function<void()> OnToolBarChanged;
    // The grid becomes the active control of its form (after an edit of the cover row).
    std::function<void()> OnMakeActive;

    void GetPlotCell(TReportCell& cell);
    // The plot row: the caption-grey cell, the legend in the caption columns' space and the plot
    // from where the first month column starts, on the cell's canvas (screen, print and image).
    void DrawPlotCell(TReportCellDraw& cell);
    TPlotFrame& pltCover() const { return *m_plot; }
    void GetTableCell(TReportCell& cell);
    // The month header cells get the expand or collapse image on screen while not faded.
    void DrawTableCell(TReportCellDraw& cell);
    void TableAfterEdit(TReportCellEdit& cell);
    void TableClick(TReportCellID& cell);
    // The sub-month of a month column; null for the caption columns and outside.
    TMonth* SubMonthOfColumn(int col) const;

    // "Daily", "10-Daily", "Monthly", "-", "Hide"; the checked one is the smoothing.
    PopupMenuModel& mnuSmooth() { return m_mnuSmooth; }
    void itmSmoothClick(TSmoothInterval smooth);
    // "Plot", "Table", "-", "Show All", "Hide All": the switches, then a refresh and the host's
    // layout.
    PopupMenuModel& mnuShow() { return m_mnuShow; }
    void itmShowPlotClick();
    void itmShowTableClick();
    void itmShowAllClick();
    void itmHideAllClick();
    // The "Show" frame shows while the switches are active and the view is not faded.
    bool ShowFrameVisible() const;
    // The host lays itself out again after a switch changed.
    std::function<void()> OnLayout;

    // "Target Range...": the farm's target in the editor, in a 965 x 520 modal form; one undo
    // entry for all of it. The host is faded while the form is open, and unfaded however it
    // closes.
    void btnTargetsClick();

    // Asked after a month was split or joined, so that the host's partner views follow.
    std::function<void()> OnMonthExpanded;
    // The dairy host's fade while the target editor is open; none for the other hosts.
    std::function<void(bool faded)> OnFadeHost;

protected:
    bool FShowPGR = true;

private:
    void fillTableCell(TReportCell& cell);

    std::unique_ptr<TShowHide> FShow;
    TPlan* FPlan = nullptr;
    TFarm* FFarm = nullptr;
    TPastoralBlock* FBlock = nullptr;
    TCalendar* FCal = nullptr;
    TModelPeriodList* FModelPeriods = nullptr;
    bool FLongTerm = false;
    std::vector<int> FRows;
    TSmoothInterval FSmooth;
    int FMaxCol = 0;
    int FMaxRow = 0;
    std::unique_ptr<TPlotLegend> FLegend;
    std::unique_ptr<TPlotFrame> FPlotFrame;
    TPlotFrame* m_plot = nullptr;
    TRect m_plotPanelRect;
    bool m_isPlotPanelVisible = false;
    bool m_isGridVisible = true;
    bool m_areMarginsVisible = true;
    TTargetStatus FTargetStatus{};
    bool FAnyActual = false;
    bool FAnyForecast = false;
    bool FAnyNotFeasible = false;
    bool FAnyMeasured = false;
    bool FAnyComputed = false;
    bool FShowMinCover = true;
    bool m_isTargetRangeVisible = false;
    TCoverPlotColumns m_columns;
    PopupMenuModel m_mnuSmooth;
    PopupMenuModel m_mnuShow;
};

// Embedded by the feed wedge mob screen.
class TFrameCover2a : public TFrameCover2 {
public:
    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

// Embedded by the pasture covers container: no growth row.
class TFrameCover2b : public TFrameCover2 {
public:
    TFrameCover2b() { FShowPGR = false; }
    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

}  // namespace verdane
