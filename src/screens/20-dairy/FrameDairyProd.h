#pragma once

#include "Common/SharedTypes.h"
#include "controls/model/ButtonBar.h"
#include "controls/model/PopupMenuModel.h"
#include "platform/canvas/Canvas.h"
#include "screens/20-dairy/DairyScreenParts.h"
#include "screens/20-dairy/LabelOnPlot.h"
#include "screens/20-dairy/ProdRowList.h"
#include "shell/FrameReport.h"
#include "shell/ShowHide.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace verdane {

class SuspendGuard;
class TCalendar;
class TDairy;
class TDairyPeriod;
class TDragHandle;
class TDragHandleList;
class TFarm;
class TMob;
class TMobEvent;
class TPlan;
class TPlotFrame;
class TReportCell;
class TReportCellDraw;
class TReportCellEdit;
class TReportCellID;
class TXORLines;

// The start height of a milk-solids bar after a period of previous: a change of more than 0.1
// kg is a step (the bar starts at value), a smaller one a slope from previous.
float ProdBarStart(float previous, float value);

// Milk solids per head per day of a period: the cow model's twice- and once-a-day yields over
// the net milkers (dsLact) or over every animal (the other states); 0 without milkers.
float ProdPeriodMilkSolids(TDairyPeriod& period, TDairyState state);

// What a production plot's drag handle stands for (its Tag1).
enum class TProdHandleKind : std::int32_t { phLiveWeight = 1, phEventDate = 2, phMilkSolids = 3 };

// The plot view chosen last on a production part: pvMS when the program starts; a new part
// starts with it and a part that goes writes its own back. Reset with the process state.
TProdView LastProdView();
void SetLastProdView(TProdView view);

// The production half of the performance page: for the selected dairy mob, month by month over
// the display range, a plot and a table of its milk solids, condition score and live weight as
// the herd and cow models computed them, with the farm's actual milk solids beside the model.
// One grid group: its data band is the plot row, its total band the table. The plot frame and
// handle list are the view's own until the widget binds its drag panel's. Headless: the widget
// shows the tool bar, the view buttons, the grid and the panel from the state read here.
class TFrameDairyProd : public TFrameReport {
public:
    TFrameDairyProd();
    ~TFrameDairyProd() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;
    void SetFaded(bool value) override;

    // pvLwt for young stock, else the chosen view.
    TProdView ProdView() const;
    // A new view is stored, its axis set up and the grid repainted.
    void SetProdView(TProdView value);
    TDairyState LactState() const;
    void SetLactState(TDairyState value);
    bool ShowLactState() const { return FBarLactState.Visible(); }
    // Hiding the bar also selects "All".
    void SetShowLactState(bool value);
    TShowHide& Show() const { return *FShow; }
    int HeaderHeight() const;
    int TableHeight() const;

    // ---- Tool bar state, as the widget shows it ----
    TLactStateBar& BarLactState() { return FBarLactState; }
    void BarLactStateClick();
    // "Plot", "Table", "-", "Show All", "Hide All".
    PopupMenuModel& ShowMenu() { return FShowMenu; }
    bool ShowButtonVisible() const { return m_isShowButtonVisible; }
    bool MarginsVisible() const { return m_areMarginsVisible; }
    bool GridVisible() const { return m_isGridVisible; }
    // "MS", "BCS" and "Lwt"; "Num" never shows.
    bool ViewButtonsVisible() const { return m_areViewButtonsVisible; }
    bool MilkButtonsVisible() const { return m_areMilkButtonsVisible; }
    // "Milk Actuals..." and "Calibrate Milk...": not for a mob without milk.
    bool MilkButtonsEnabled() const { return m_areMilkButtonsEnabled; }

    // ---- The table ----
    TProdRowList& Rows() { return FRows; }
    int MaxCol() const { return FMaxCol; }
    int MaxRow() const { return FMaxRow; }
    float TotWidth() const { return FTotWidth; }
    float MarginWidth() const { return FMarginWidth; }
    bool ShowTotMilk() const { return FShowTotMilk; }
    bool YoungStock() const { return FYoungStock; }
    TDairy* Mob() const { return FMob; }

    // ---- The plot (ProdPlotPainter.cpp) ----
    TPlotFrame& Plot() const { return *m_plot; }
    TDragHandleList& Handles() const { return *m_handles; }
    TLabelOnPlotList& LabelsOnPlot() { return FLabelsOnPlot; }
    // Binds another frame and handle list (the widget's drag panel's); null binds the own again.
    void BindPlot(TPlotFrame* plot, TDragHandleList* handles);
    const TRect& PlotPanelRect() const { return m_plotPanelRect; }
    bool PlotPanelVisible() const { return m_isPlotPanelVisible; }
    // Where the view buttons stack, as the plot cell drew: Left and Top the first button's
    // corner, Right the plot panel's left, Bottom each button's height.
    TRect ViewButtonsRect() const { return m_viewButtonsRect; }
    // The panel's paint event, clipped to the plot area of the bound frame.
    void pltProdPaint(Canvas& ACanvas, const TRect& ARect);

    // ---- The edits (FrameDairyProdEdits.cpp) ----
    // The drag panel's events; IsSender: the drag is on this panel (else on a partner's, which
    // only redraws the rubber band).
    void pltLwtDragStart(bool IsSender);
    void pltLwtDragMove(bool IsSender);
    void pltLwtDragEnd(bool IsSender);
    void pltLwtDragClick(bool IsSender);
    void pltLwtDragCancel(bool IsSender);
    bool Dragging() const { return m_dragSuspend != nullptr; }
    TXORLines& XORLines() const { return *FXORLines; }
    // The opening month may take a live-weight handle: a mob not opened from another one, shown
    // from the run's start. Set by each paint.
    bool CanEditInitial() const { return FCanEditInitial; }
    // A right click at a pixel of the plot panel: the event under it and its date; answers
    // whether mnuDryOff is to open there (never while the view is locked).
    bool pltLwtRightClick(int X, int Y);
    // "Start Once-a-Day Milking", "Restore Twice-a-Day Milking", "Dry Off", "Delete This Event".
    PopupMenuModel& mnuDryOff() { return FMnuDryOff; }
    double NewDate() const { return FNewDate; }
    TMobEvent* SelEvent() const { return FSelEvent; }
    void NewOnceADay();
    void NewTwiceADay();
    void NewDryingOff();
    void DeleteEvent();
    // The table band's after-edit: model milk solids, the start BCS and the weight gains.
    void TableAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell);
    // The milk editors in their modal form, with the farm's change notification held back
    // while the form shows: the plan's actual milk, and the calibration of the mob's milk. A
    // mob without milk opens neither; a locked view opens them read-only.
    void btnActualsClick();
    void btnCalibrateClick();

    std::function<void()> OnPlacePlot;
    std::function<void()> OnRepaintPlot;
    // The rubber band is to be drawn (Erase false) or erased on the panel; headless it is kept.
    std::function<void(TXORLines& Lines, bool Erase)> OnRubberBand;
    std::function<void()> OnToolBarChanged;
    // The host page's hooks: relayout after a "Show" item, the new state after a bar click, and
    // its other parts to refresh after a month header click.
    std::function<void(TFrameDairyProd& Sender)> OnOwnerResize;
    std::function<void(TFrameDairyProd& Sender, TDairyState State)> OnOwnerLactState;
    std::function<void(TFrameDairyProd& Sender)> OnOwnerMonthExpanded;
    // The host page fades while a milk editor is open.
    std::function<void(bool faded)> OnFadeHost;

private:
    void GetPlotCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DrawPlotCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    void GetTableCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DrawTableCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    void TableClick(RAdudIvaruv& Sender, TReportCellID& Cell);
    void TableEnterCell(RAdudIvaruv& Sender, TReportCellID& Cell);
    void getStartCell(TReportCell& Cell, TProdRowType type);
    void getMonthCell(TReportCell& Cell, TProdRowType type);
    void setUpLeftAxis();
    void setUpPlot();
    void toolBarChanged();

    // ---- Painters ----
    void paintMilkSolids(Canvas& ACanvas);
    void paintBCS(Canvas& ACanvas);
    void paintLiveWeight(Canvas& ACanvas);
    void paintNumbers(Canvas& ACanvas);
    void paintBadge(Canvas& ACanvas, int x, int badge);
    // x pixel of a day counted from the display range's start.
    int xOfDay(std::int32_t day) const;

    // ---- Edits ----
    void placeLiveWeightHandles(Canvas& ACanvas);
    void placeMilkSolidsHandles(Canvas& ACanvas);
    void placeEventHandle(Canvas& ACanvas, TMobEvent& event, int x);
    void fillRubberBand(const TDragHandle* handle);
    void drawRubberBand();
    void eraseRubberBand();
    void addDryOff(int newState, const char* element);
    void editMilkSolids(std::int32_t code, std::int32_t subCode, float x);
    void openMilkEditor(bool isCalibration);
    void takeSnapshot();

    std::unique_ptr<TShowHide> FShow;
    TProdRowList FRows;
    TLabelOnPlotList FLabelsOnPlot;
    std::unique_ptr<TXORLines> FXORLines;
    TDairy* FMob = nullptr;
    TPlan* FPlan = nullptr;
    TFarm* FFarm = nullptr;
    TCalendar* FCal = nullptr;
    TProdView FProdView = TProdView::pvMS;
    bool FYoungStock = false;
    bool FAnyYoungStock = false;
    bool FAnyOldStock = false;
    bool FShowTotMilk = false;
    TMob* FLastMob = nullptr;
    float FTotWidth = 1.0f;
    float FMarginWidth = 0.2f;
    std::int32_t FMaxCol = 13;
    std::int32_t FMaxRow = 6;
    TLactStateBar FBarLactState;
    PopupMenuModel FShowMenu;
    bool m_isShowButtonVisible = false;
    bool m_areMarginsVisible = false;
    bool m_isGridVisible = true;
    bool m_areViewButtonsVisible = false;
    bool m_areMilkButtonsVisible = false;
    // The mob gives milk over the run.
    bool m_areMilkButtonsEnabled = false;

    // Edits.
    PopupMenuModel FMnuDryOff;
    double FNewDate = 0;
    TMobEvent* FSelEvent = nullptr;
    bool FCanEditInitial = false;
    // Held from a drag's start on this panel to its end or cancel, so the farm resumes on every
    // path; the undo moment of the drag's log entry, for a cancel.
    std::unique_ptr<SuspendGuard> m_dragSuspend;
    double m_dragBegan = 0;

    std::unique_ptr<TPlotFrame> m_ownPlot;
    std::unique_ptr<TDragHandleList> m_ownHandles;
    TPlotFrame* m_plot = nullptr;
    TDragHandleList* m_handles = nullptr;
    TRect m_plotPanelRect;
    TRect m_viewButtonsRect;
    bool m_isPlotPanelVisible = false;
};

}  // namespace verdane
