#pragma once

#include "shell/FramePlotReport.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace verdane {

class Canvas;
class RAdudIvaruv;
class SuspendGuard;
class TCalendar;
class TDragHandleList;
class TFarm;
class TFrameAllEventsDisplay;
class TMob;
class TMonthlySingle;
class TPlotFrame;
class TPlotLegend;
class TReportCell;
class TReportCellDraw;
class TReportCellEdit;
class TXORLines;
struct TRect;

// The page "live weights" of a mob: month by month over the display range, the start live
// weight, the body-weight gain and the end live weight (gain and end weight editable), a plot of
// body and live weight whose monthly start points are dragged up and down, and the mob's
// weighing events in an embedded event list. Group 0 of the grid is the plot, group 1 the table.
// The drag plot's frame and handles are the page's own until the widget binds its drag panel's;
// the drag handlers act only on calls from that panel and never while the page is locked. A drag
// holds the farm's change notification back from its start until it ends, so only the mob is run
// meanwhile.
class TFrameLiveWeights : public TFramePlotReport {
public:
    TFrameLiveWeights();
    ~TFrameLiveWeights() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;
    void TidyUp() override;

    TMob* Mob() const { return FMob; }
    TFarm* Farm() const { return FFarm; }
    TFrameAllEventsDisplay& Frame() const { return *FFrame; }
    TXORLines& XORLines() const { return *FXORLines; }
    // Set by each drawing: the first displayed month may take a handle.
    bool CanEditInitial() const { return FCanEditInitial; }
    bool Dragging() const { return m_dragSuspend != nullptr; }

    // ---- The drag plot (pltLwt) and its legend ----
    TPlotFrame& pltLwt() const { return *m_plot; }
    TDragHandleList& Handles() const { return *m_handles; }
    TPlotLegend& LegendPanelLwt() const { return *m_legend; }
    bool LegendPanelLwtVisible() const { return m_isLegendVisible; }
    // Binds the drag panel's frame, handles and legend; nulls bind the page's own again.
    void BindPlot(TPlotFrame* plot, TDragHandleList* handles, TPlotLegend* legend);
    void ApplyPlotStyle();
    // The mob's weights onto the frame's canvas; with handles, one per draggable month on pltLwt.
    void DrawWeights(TPlotFrame& APlot, bool WithHandles);
    // The paint event of pltLwt.
    void pltLwtPaint(Canvas& ACanvas, const TRect& ARect);

    // ---- Panels ----
    bool pnlEventsVisible() const { return m_isEventsPanelVisible; }
    int pnlEventsHeight() const { return m_eventsHeight; }
    int pnlRightWidth() const { return m_rightWidth; }
    // The page resized: pnlRight takes two thirds of its width.
    using TFramePlotReport::FrameResize;
    void FrameResize(int pageWidth);
    // The user dragged the splitter: the events panel's height is kept under "LiveWeights".
    void Splitter1Moved(int height);

    // ---- The grid ----
    void GetPlotCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DrawPlotCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    void DrawLegendCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    void GetColHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void AfterEditCell(RAdudIvaruv& Sender, TReportCellEdit& Cell);

    // ---- The drag protocol; IsSender: the call carries pltLwt itself ----
    void DragStart(bool IsSender);
    void DragMove(bool IsSender);
    void DragEnd(bool IsSender);
    void DragClick(bool IsSender);
    // The drag stopped any other way (focus lost): the band goes and the farm resumes.
    void DragCancel(bool IsSender);

    // The grid becomes the active control (before an edit is applied).
    std::function<void()> OnMakeActive;
    std::function<void()> OnRepaintPlot;
    // The rubber band is to be drawn (Erase false) or erased on the panel; headless it is kept.
    std::function<void(TXORLines& Lines, bool Erase)> OnRubberBand;
    std::function<void()> OnPanelsChanged;

private:
    bool isLocked() const;
    bool isBeef() const;
    bool showsNames() const;
    void setUpAxes(TPlotFrame& APlot);
    void RefreshEvents();
    void DrawDragLine();
    void eraseDragLine();
    void repaintPlot();
    void takeSnapshot();

    std::unique_ptr<TFrameAllEventsDisplay> FFrame;
    std::unique_ptr<TXORLines> FXORLines;
    TMob* FMob = nullptr;
    TFarm* FFarm = nullptr;
    TCalendar* FCal = nullptr;
    bool FCanEditInitial = false;
    std::unique_ptr<SuspendGuard> m_dragSuspend;
    // The mob's gains at the drag's start, while a drag runs.
    std::unique_ptr<TMonthlySingle> m_dragGains;

    std::unique_ptr<TPlotFrame> m_ownPlot;
    std::unique_ptr<TDragHandleList> m_ownHandles;
    std::unique_ptr<TPlotLegend> m_ownLegend;
    TPlotFrame* m_plot = nullptr;
    TDragHandleList* m_handles = nullptr;
    TPlotLegend* m_legend = nullptr;
    bool m_isLegendVisible = false;
    bool m_isEventsPanelVisible = false;
    int m_eventsHeight = 100;
    int m_rightWidth = 0;
};

}  // namespace verdane
