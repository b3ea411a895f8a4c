#pragma once

#include "platform/canvas/Canvas.h"
#include "screens/21-pasture/cover/CoverPlotColumns.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace verdane {

class Canvas;
class TCalendar;
class TFarm;
class TPlan;
class TPlotFrame;
class TPlotLegend;
class TReportCell;
class TReportCellDraw;
class TReportCellEdit;

// The editor of the farm's target pasture cover: a table of the target, range above and range
// below for each whole display month (and "Start", the month before the first), under a plot of
// the resulting target band and line of the plan's land results. Works on a farm (its working
// plan) or a plan; the target belongs to the farm. Owns its legend; edits go to the farm's target
// with an undo entry and a farm snapshot, and the locked view takes none.
class TFrameTargetCover2 : public TFrameReport {
public:
    TFrameTargetCover2();
    ~TFrameTargetCover2() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPlan* Plan() const { return FPlan; }
    TFarm* Farm() const { return FFarm; }
    const TCoverPlotColumns& Columns() const { return m_columns; }
    int MaxCol() const { return FMaxCol; }
    int MaxRow() const { return FMaxRow; }
    TPlotLegend& Legend() const { return *FLegend; }
    // The table's rows x 20 pixels.
    int TableHeight() const;
    bool IsLocked() const;

    void Refresh() override;
    // Both print with the left axis's label and caption fonts at 7 points; btnPrintClick makes
    // the print queue take the next item again afterwards.
    void AddToPrintQueue(bool ANewItem) override;
    void btnPrintClick() override;
    // Axes and colours of a plot frame showing the editor.
    void SetUpPlot(TPlotFrame& plot) const;
    // The band and line on a painted plot frame.
    void pltCoverPaint(TPlotFrame& plot, Canvas& canvas);

    // The table's callbacks (group 0: data band the plot row, total band the table).
    void GetPlotCell(TReportCell& cell);
    // The plot row: caption grey, the plot over the month columns and the legend in the rest of
    // the row; on screen the live plot panel is placed there, printed and in images the plot is
    // drawn into the cell.
    void DrawPlotCell(TReportCellDraw& cell);
    void GetTableCell(TReportCell& cell);
    void TableAfterEdit(TReportCellEdit& cell);
    // The month code column col stands for: the month before the first display month for
    // column 1, the display month for the month columns; 0 outside.
    std::int32_t MonthCodeOfColumn(int col) const;

    // ---- The plot and legend panels, as the widget shows them ----
    // Binds another frame (the widget's plot panel's); null binds the view's own again.
    void BindPlot(TPlotFrame* plot);
    TPlotFrame& pltCover() const { return *m_plot; }
    // The legend panel's legend, filled alike with the view's own; null for none.
    void BindLegendPanel(TPlotLegend* legend) { m_panelLegend = legend; }
    const TRect& PlotPanelRect() const { return m_plotPanelRect; }
    bool PlotPanelVisible() const { return m_isPlotPanelVisible; }
    // Shown in a miniature view only, at the view's top-left corner.
    const TRect& LegendPanelRect() const { return m_legendPanelRect; }
    bool LegendPanelVisible() const { return m_isLegendPanelVisible; }
    std::function<void()> OnPlacePlot;
    std::function<void()> OnRepaintPlot;
    // The grid becomes the active control of its form (after an edit).
    std::function<void()> OnMakeActive;

private:
    void fillTableCell(TReportCell& cell);

    TPlan* FPlan = nullptr;
    TFarm* FFarm = nullptr;
    TCalendar* FCal = nullptr;
    int FMaxCol = 12;
    int FMaxRow = 3;
    std::unique_ptr<TPlotLegend> FLegend;
    std::unique_ptr<TPlotFrame> m_ownPlot;
    TPlotFrame* m_plot = nullptr;
    TPlotLegend* m_panelLegend = nullptr;
    TCoverPlotColumns m_columns;
    TRect m_plotPanelRect;
    bool m_isPlotPanelVisible = false;
    TRect m_legendPanelRect;
    bool m_isLegendPanelVisible = false;
};

}  // namespace verdane
