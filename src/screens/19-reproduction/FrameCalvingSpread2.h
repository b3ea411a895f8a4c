#pragma once

#include "Common/SharedTypes.h"
#include "controls/model/PopupMenuModel.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Color.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class SuspendGuard;
class TDragHandleList;
class TXORLines;
class TCalvingYear;
class TDairy;
class TDairyMating;
class TFarm;
class TMatingSpread;
class TPlan;
class TPlotFrame;
class TReportCellDraw;
class TReportCell;
class TReportCellEdit;
class TReproPeriod;
class TReproPeriodList;

// The two views of the spread editor.
enum class TSpreadView : std::uint8_t { svMating, svCalving };

// One bar of the spread plot: a period's days counted from the first period's first day, and
// its number.
struct TSpreadBar {
    std::int32_t Day1 = 0;
    std::int32_t Day2 = 0;
    std::int32_t Number = 0;
};

// A drag handle on a bar: the period it moves, its middle day and its height.
struct TSpreadHandle {
    int Period = 0;
    float X = 0;
    float Y = 0;
};

// One calving year of a dairy mob spread over its calving season, at ten-day, weekly or daily
// resolution: a bar plot above a three-row totals band. At mating the bars are the year's
// whole calving numbers from the mating spread, changed by dragging a bar's handle or typing a
// period's number; at calving they are the calving records' best numbers, and a period's or
// the year's actual calvings are typed in. The toolbar shows the six-week in-calf rate and
// loads the spread from another mating or a stored spread. The model owns the mob, the mating
// and the records; the editor owns its grid, menus and drag state. The resolution and the view
// live on process-wide from one editor to the next.
class TFrameCalvingSpread2 : public TFrameReport {
public:
    TFrameCalvingSpread2();
    ~TFrameCalvingSpread2() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // The process-wide last resolution and view; back to ten-daily at mating.
    static TTimeRes LastTimeRes();
    static TSpreadView LastView();
    static void ResetRemembered();

    std::int32_t CalvingYear() const { return FCalvingYear; }
    void SetCalvingYear(std::int32_t year) { FCalvingYear = year; }

    TTimeRes TimeRes() const { return FTimeRes; }
    // Refreshes when the resolution changes.
    void SetTimeRes(TTimeRes value);
    TSpreadView View() const { return m_view; }
    // "Spread at Mating" / "Spread at Calving": the view, then a refresh.
    void SetView(TSpreadView value);

    // As the last refresh found them.
    TDairy* Mob() const { return FMob; }
    TPlan* Plan() const { return FPlan; }
    TDairyMating* Mating() const { return FMating; }
    TMatingSpread* Spread() const { return FSpread; }
    TCalvingYear* Calving() const { return FCalving; }
    TReproPeriodList* Periods() const { return FPeriods1; }
    int PeriodCount() const;
    TReproPeriod* PeriodOfColumn(int col) const;

    // ---- The toolbar ----
    bool CalvingViewEnabled() const { return m_isCalvingEnabled; }
    bool LoadEnabled() const { return m_isLoadEnabled; }
    bool LoadVisible() const { return m_view == TSpreadView::svMating; }
    bool InCalfVisible() const { return m_isInCalfVisible; }
    // "  6-week in-calf rate: " and the rate as "0%".
    const std::string& InCalfCaption() const { return m_inCalfCaption; }
    // "Load Calving Spread": rebuilds "Load from another mating" and "Load  from database".
    void btnLoadClick();
    PopupMenuModel& mnuLoad() { return m_mnuLoad; }
    PopupMenuModel& mnuLoadMating() { return m_mnuLoadMating; }
    PopupMenuModel& mnuLoadDatabase() { return m_mnuLoadDatabase; }
    // The calving years "Load from another mating" offers.
    const std::vector<std::int32_t>& OfferedYears();
    // Copies that mating's spread into this one's, after an undo-log entry and plan snapshot.
    void LoadFromMating(TDairyMating& source);
    void LoadFromDatabase(TMatingSpread& stored);
    void SaveToDatabase();

    // ---- Widths and scrolling ----
    float TotWidth() const { return FTotWidth; }
    float MarginWidth() const { return FMarginWidth; }
    // The width of the client panel, which the widget gives; a change refreshes.
    int ClientWidth() const { return m_clientWidth; }
    void SetClientWidth(int width);
    bool ScrollVisible() const { return m_isScrollVisible; }
    int ScrollMax() const { return m_scrollMax; }
    int ScrollPage() const { return m_scrollPage; }
    int ScrollPos() const { return m_scrollPos; }
    void SetScrollPos(int pos) { m_scrollPos = pos; }
    // The grid's width while the scroll bar shows; the panel's otherwise (0).
    int GridWidth() const { return m_gridWidth; }
    static constexpr int ScrollColumnWidth = 30;
    static constexpr int ScrollSmallStep = 40;
    // Entering a totals cell of that column keeps it in view.
    void EnterTotalsCell(int col);

    // ---- The plot ----
    const std::vector<TSpreadBar>& Bars() const { return m_bars; }
    TColor BarColor() const;
    const std::vector<TSpreadHandle>& Handles() const { return m_handles; }
    float AxisMax() const { return m_axisMax; }
    // The bottom axis: the periods' days and one more period.
    std::int32_t AxisBottomMax() const;
    // The left axis's label spacing for a major tick spacing.
    static float LabelSpacing(float majorTick) { return majorTick >= 1 ? majorTick : 1; }

    // The period of the handle drawn within 5 pixels of the point, else -1; and the number at a
    // height, through the left axis of the last paint.
    int HandleAt(int x, int y) const;
    float NumberAt(int y) const;

    // ---- Drags (at mating only) ----
    bool Dragging() const { return m_drag != nullptr; }
    void DragStart();
    // The handle of the period moved to the height of that number.
    void DragMove(int period, float number);
    void DragEnd(bool moved);
    // Undoes the plan to the drag's start, then resumes the farm.
    void DragCancel();
    // The rubber band: per period its days and expected number.
    const std::vector<TSpreadBar>& RubberBand() const { return m_rubberBand; }

    // The plot's frame: the axes and colours the last refresh set.
    TPlotFrame& Plot() const { return *m_plot; }
    // The drag panel's frame and handles while a widget shows the plot; null for the editor's
    // own (the default).
    void BindPlot(TPlotFrame* plot, TDragHandleList* handles);
    TDragHandleList& PlotHandles() const { return *m_handleList; }
    // Draws the plot into the data band's cell, printed from 0.187 of the cell's width. On
    // screen, with a drag panel bound, it places the panel over the cell instead, its plot area
    // from the first period column to 1 pixel inside the grid's right edge.
    void DrawPlotCell(TReportCellDraw& cell);
    // The drag panel's rectangle in the grid's paint panel, as the last screen paint placed it.
    const TRect& PlotPanelRect() const { return m_plotPanelRect; }
    bool PlotPanelVisible() const { return m_isPlotPanelVisible; }
    // The drag panel's paint: the bars and, at mating, a point handle per period from PSC on.
    void pltCalvingPaint(Canvas& ACanvas, const TRect& ARect);
    // The rubber band as pixel lines over the plot, drawn and erased through OnRubberBand.
    TXORLines& XORLines() const { return *FXORLines; }

    // ---- The grid's handlers ----
    void GetTotalsCell(TReportCell& cell);
    void TotalsAfterEdit(TReportCellEdit& cell);

    void Refresh() override;
    void btnPrintClick() override;

    std::function<void()> onContentChanged;
    // The widget places the drag panel over the plot cell.
    std::function<void()> OnPlacePlot;
    // The widget draws (Erase false) or erases the rubber band over the panel's picture.
    std::function<void(TXORLines& Lines, bool Erase)> OnRubberBand;

private:
    void getTotalsCellContent(TReportCell& cell);
    void setUpPlot();
    void setupGridAndMenus();
    void drawBars();
    void fillRubberBand();
    void eraseRubberBand();
    void findModel();
    void buildPlot();
    void layOutWidth();
    void periodsChanged();
    void setCalvingActual(TReproPeriod& period, std::int32_t n);
    void clearCalvingActual(TReproPeriod& period);
    std::int32_t periodNumber(const TReproPeriod& period) const;

    std::int32_t FCalvingYear = 0;
    TDairy* FMob = nullptr;
    TPlan* FPlan = nullptr;
    TFarm* FFarm = nullptr;
    TDairyMating* FMating = nullptr;
    TMatingSpread* FSpread = nullptr;
    TCalvingYear* FCalving = nullptr;
    TReproPeriodList* FPeriods1 = nullptr;
    TReproPeriodList* FAll = nullptr;
    TTimeRes FTimeRes;
    TSpreadView m_view;
    float FTotWidth = 0;
    float FMarginWidth = 0;

    bool m_isCalvingEnabled = true;
    bool m_isLoadEnabled = false;
    bool m_isInCalfVisible = false;
    std::string m_inCalfCaption;
    PopupMenuModel m_mnuLoad;
    PopupMenuModel m_mnuLoadMating;
    PopupMenuModel m_mnuLoadDatabase;
    std::vector<std::int32_t> m_offeredYears;
    bool m_isYearsOffered = false;

    int m_clientWidth = 0;
    bool m_isScrollVisible = false;
    int m_scrollMax = 0;
    int m_scrollPage = 0;
    int m_scrollPos = 0;
    int m_gridWidth = 0;

    std::vector<TSpreadBar> m_bars;
    std::vector<TSpreadHandle> m_handles;
    std::vector<TSpreadBar> m_rubberBand;
    float m_axisMax = 0;

    std::unique_ptr<TPlotFrame> m_ownPlot;
    std::unique_ptr<TDragHandleList> m_ownHandles;
    TPlotFrame* m_plot = nullptr;
    TDragHandleList* m_handleList = nullptr;
    std::unique_ptr<TXORLines> FXORLines;
    TRect m_plotPanelRect{};
    bool m_isPlotPanelVisible = false;
    std::unique_ptr<SuspendGuard> m_drag;
    double m_dragBegan = 0;
    TPlan* m_dragPlan = nullptr;
};

}  // namespace verdane
