#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Color.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace verdane {

class SuspendGuard;
class TCalendar;
class TDragHandleList;
class TFarm;
class TFrameAllEventsDisplay;
class TLocationData;
class TMob;
class TMonth;
class TPlan;
class TPlotFrame;
class TPlotLegend;
class TReportCell;
class TReportCellDraw;
class TReportCellEdit;
class TXORLines;

// One run step as the plot draws it: x in drawing widths from the display range's start.
struct TLocationStep {
    float X1 = 0;
    float X2 = 0;
    std::int32_t NumTot = 0;
    std::int32_t NumLact = 0;
    std::int32_t NumOnFarm = 0;
};

// A drag handle of the plot: the step it moves, its x and its on-farm height in axis units.
struct TLocationHandle {
    int Step = 0;
    float X = 0;
    float Y = 0;
};

// The page "location" of a dairy mob: how many of its animals are on the farm and how many are
// held off it, step by step over the display range, as a stacked step plot over a totals band
// of end-of-month numbers, with the mob's relocation events listed below. Dragging a step's
// on-farm number or typing an "Off-Farm" number becomes relocation events of the mob. Owns the
// location model, the legend, the preview lines and the events list; the plot frame and handles
// are its own until the widget binds its drag panel's. A drag holds the farm's change notice
// back from its start to its end or cancel, through a guard, so the herd runs once after it.
class TFrameLocation : public TFrameReport {
public:
    TFrameLocation();
    ~TFrameLocation() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    static constexpr TColor DryColor = 0x00E3D2C1;
    static constexpr TColor MilkerColor = 0x00ADD9F9;
    static constexpr TColor HatchColor = 0x00808080;

    void Refresh() override;
    void RefreshScale() override;
    void RefreshColor() override;
    void TidyUp() override;

    // As the last refresh found them.
    TMob* Mob() const { return FMob; }
    TPlan* Plan() const { return FPlan; }
    TFarm* Farm() const { return FFarm; }
    TCalendar* Cal() const { return FCal; }
    TLocationData& LocationData() const { return *FLocationData; }
    TPlotLegend& Legend() const { return *FLegend; }
    TXORLines& XORLines() const { return *FXORLines; }
    TFrameAllEventsDisplay& Frame() const { return *FFrame; }
    // Displayed sub-months.
    int ColCount() const { return FColCount; }
    float TotWidth() const { return FTotWidth; }
    float MarginWidth() const { return FMarginWidth; }

    // ---- Panels and tool bar ----
    // The grid and the plot show, for every mob.
    bool ContentVisible() const { return m_isContentVisible; }
    // Relocations place the mob's animals: a mob of normal ownership on a page that is not
    // locked. A grazed mob's ownership places them, so its page shows where they are and takes
    // no drag, no typed off-farm number and no return option.
    bool Relocatable() const;
    // The relocation events, the return option and the drag hint: for a mob of normal
    // ownership.
    bool RelocationShown() const;
    bool pnlEventsVisible() const {
        return m_isContentVisible && RelocationShown() && !Miniature();
    }
    int pnlEventsHeight() const { return m_eventsHeight; }
    // The user dragged the splitter: the events pane's height is kept under "Location".
    void Splitter1Moved(int height);
    bool edtAutoReturnChecked() const { return m_isAutoReturnChecked; }
    bool btnDetailEnabled() const { return m_isAutoReturnChecked; }
    // The check box clicked into that state.
    void edtAutoReturnClick(bool checked);
    // "Details": asks OnShowAutoReturn with the mob's two bounds and writes both back on OK.
    void btnDetailClick();
    // pnlAutoReturnBack's width: pnlAutoReturn's plus btnDetail's plus 2.
    // Panel1's and pnlAutoReturn's colour: the face of the palette's button pair.
    static TColor ToolPanelColor();
    static int AutoReturnBackWidth(int autoReturnWidth, int detailWidth) {
        return autoReturnWidth + detailWidth + 2;
    }

    // ---- The plot ----
    const std::vector<TLocationStep>& Steps() const { return m_steps; }
    const std::vector<TLocationHandle>& Handles() const { return m_handles; }
    // x of the vertical grid lines at month ends, and of the dashed lines at name changes.
    const std::vector<float>& MonthLines() const { return m_monthLines; }
    const std::vector<float>& NameLines() const { return m_nameLines; }
    float AxisMax() const { return m_axisMax; }
    TPlotFrame& pltLocation() const { return *m_plot; }
    TDragHandleList& PlotHandles() const { return *m_handleList; }
    // The drag panel's frame and handles while a widget shows the plot; nulls bind the page's
    // own again.
    void BindPlot(TPlotFrame* plot, TDragHandleList* handles);
    // Paints the plot onto the frame's canvas and places a handle per draggable step.
    void pltLocationPaint(Canvas& ACanvas, const TRect& ARect);
    // The plot row: the legend in the caption column; on screen, with a widget bound, the drag
    // panel placed over the rest of the cell, else the plot drawn into it.
    void DrawPlotCell(TReportCellDraw& cell);
    const TRect& PlotPanelRect() const { return m_plotPanelRect; }
    bool PlotPanelVisible() const { return m_isPlotPanelVisible; }

    // ---- Drags ----
    bool Dragging() const { return m_drag != nullptr; }
    void DragStart();
    // The step's handle moved to the height of that number on the left axis.
    void DragMove(int step, float number);
    void DragEnd();
    void DragCancel();
    // A click on a handle changes nothing.
    void DragClick() {}
    // The preview's on-farm numbers, one per step, while a drag runs.
    const std::vector<std::int32_t>& Preview() const { return m_preview; }

    // ---- The totals band ----
    void GetTotalCell(TReportCell& cell);
    void DrawTotalCell(TReportCellDraw& cell);
    // The expand image of a month header column: 3 over a whole month, 2 over an expanded one.
    int HeaderImage(int col) const;
    // A click on a month header toggles its month's ten-day parts and refreshes.
    void TotalClick(int row, int col);
    void TotalAfterEdit(TReportCellEdit& cell);

    std::function<void()> onContentChanged;
    // The widget places the drag panel over the plot cell.
    std::function<void()> OnPlacePlot;
    // The widget draws (Erase false) or erases the preview over the panel's cached picture.
    std::function<void(TXORLines& Lines, bool Erase)> OnRubberBand;
    // The grid becomes the active control.
    std::function<void()> OnMakeActive;
    // The return-policy dialog below "Details", given the two bounds; true on OK with both
    // written into them.
    std::function<bool(std::int32_t& days1, std::int32_t& days2)> OnShowAutoReturn;

private:
    void setUpPlot();
    void setUpGrid();
    void buildLegend();
    void buildPlot();
    void RefreshEvents();
    void erasePreview();
    TMonth* subMonth(int col) const;
    // The last step starting within the sub-month; -1 when none does.
    int lastStepOf(const TMonth& month) const;

    std::unique_ptr<TLocationData> FLocationData;
    std::unique_ptr<TPlotLegend> FLegend;
    std::unique_ptr<TXORLines> FXORLines;
    std::unique_ptr<TFrameAllEventsDisplay> FFrame;
    TMob* FMob = nullptr;
    TPlan* FPlan = nullptr;
    TFarm* FFarm = nullptr;
    TCalendar* FCal = nullptr;
    // Compared only, never followed: the mob may be gone.
    const TMob* FLastMob = nullptr;
    int FColCount = 12;
    float FTotWidth = 0;
    float FMarginWidth = 0;

    bool m_isContentVisible = false;
    bool m_isAutoReturnChecked = false;
    int m_eventsHeight = 100;

    std::vector<TLocationStep> m_steps;
    std::vector<TLocationHandle> m_handles;
    std::vector<float> m_monthLines;
    std::vector<float> m_nameLines;
    std::vector<std::int32_t> m_preview;
    float m_axisMax = 0;

    std::unique_ptr<TPlotFrame> m_ownPlot;
    std::unique_ptr<TDragHandleList> m_ownHandles;
    TPlotFrame* m_plot = nullptr;
    TDragHandleList* m_handleList = nullptr;
    TRect m_plotPanelRect{};
    bool m_isPlotPanelVisible = false;
    std::unique_ptr<SuspendGuard> m_drag;
};

}  // namespace verdane
