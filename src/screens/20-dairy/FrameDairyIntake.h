#pragma once

#include "Common/SharedTypes.h"
#include "controls/model/ButtonBar.h"
#include "controls/model/PopupMenuModel.h"
#include "platform/canvas/Canvas.h"
#include "screens/20-dairy/DairyIntakeRows.h"
#include "screens/20-dairy/DairyScreenParts.h"
#include "shell/FrameReport.h"
#include "shell/ShowHide.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

struct KeyEvent;
class SuspendGuard;
class TCalendar;
class TDairy;
class TDragHandleList;
class TFarm;
class TPlan;
class TPlotFrame;
class TReportCell;
class TReportCellDraw;
class TReportCellEdit;
class TReportCellID;
class TXORLines;

// The pasture green of the feeding table's pasture row and of the plot's total bars.
inline constexpr TColor clPastureGreen = RGB(197, 215, 185);

// The feeding half of the performance page: for the selected dairy mob, sub-month by sub-month
// over the display range, the pasture and supplements offered per head per day, the total
// utilised, the head counts where the feed wedge supplies them, and purchases and stock on hand
// of the feed last selected. One grid group: its data band is the plot row (the feeding plot
// sits in its single cell), its total band the table, one row per row model, and its footnote
// band the wedge note. The plot frame and handle list are the view's own until the widget binds
// its drag panel's; the view draws and drags on whichever is bound. Headless: the widget half
// shows the tool bar, the grid and the drag panel from the state read here.
class TFrameDairyIntake : public TFrameReport {
public:
    TFrameDairyIntake();
    ~TFrameDairyIntake() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;
    void SetFaded(bool value) override;
    int DefaultHeight() const override { return 200; }

    // From the state bar: "All" dsAll, "Milkers" dsLact, "Dries" dsDry. Setting presses the
    // matching button; any other state leaves the bar as it is.
    TDairyState LactState() const;
    void SetLactState(TDairyState value);
    bool ShowLactState() const { return FBarLactState.Visible(); }
    // Hiding the bar also selects "All".
    void SetShowLactState(bool value);
    bool ShowNumbers() const { return FShowNumbers; }
    void SetShowNumbers(bool value) { FShowNumbers = value; }
    bool AlwaysEditIntakes() const { return FAlwaysEditIntakes; }
    TShowHide& Show() const { return *FShow; }

    // Header, tool bar and warning panel, with the tool-bar and bottom margins when shown.
    int HeaderHeight() const;
    // The table band's pixel height on the grid's screen.
    int TableHeight() const;

    // ---- Tool bar state, as the widget shows it ----
    TLactStateBar& BarLactState() { return FBarLactState; }
    // "Plot", "Table", "Show All", "Hide All"; checks and visibility set by Refresh.
    PopupMenuModel& ShowMenu() { return FShowMenu; }
    bool ShowButtonVisible() const { return m_isShowButtonVisible; }
    bool MarginsVisible() const { return m_areMarginsVisible; }
    bool GridVisible() const { return m_isGridVisible; }
    // The mob's "Lock Milk Production", put into the check box without its click handler.
    bool LockMilkProdChecked() const { return m_isLockMilkProdChecked; }
    // The check box takes clicks only for a mob and while the view is not locked.
    bool LockMilkProdEnabled() const { return FMob != nullptr && !Locked(); }
    // A click on the state bar (the bar's own OnClick).
    void BarLactStateClick();

    // ---- The table ----
    TDairyIntakeRows& Rows() { return FRows; }
    int MaxCol() const { return FMaxCol; }
    int MaxRow() const { return FMaxRow; }
    float TotWidth() const { return FTotWidth; }
    float MarginWidth() const { return FMarginWidth; }
    int LastSelRow() const { return FLastSelRow; }
    TDairy* Mob() const { return FMob; }
    void BuildRows();
    // The first supplement fed beyond what is available, in the warning panel.
    void WarnOverfeeding();

    // ---- The feeding plot (FrameDairyIntakePlot.cpp) ----
    TPlotFrame& Plot() const { return *m_plot; }
    TDragHandleList& Handles() const { return *m_handles; }
    TXORLines& XORLines() const { return *FXORLines; }
    bool FirstTime() const { return FFirstTime; }
    float Max() const { return FMax; }
    // Binds another frame and handle list (the widget's drag panel's, which outlive the view's
    // use of them) and sets the frame up; null pointers bind the view's own again.
    void BindPlot(TPlotFrame* plot, TDragHandleList* handles);
    // The panel's place in the grid's client area as the plot cell last drew it.
    const TRect& PlotPanelRect() const { return m_plotPanelRect; }
    bool PlotPanelVisible() const { return m_isPlotPanelVisible; }
    // The panel's paint event, clipped to the plot area of the bound frame.
    void pltIntakePaint(Canvas& ACanvas, const TRect& ARect);
    // The panel's drag events; IsSender: the drag is on this panel (else on a partner's).
    void pltIntakeDragStart(bool IsSender);
    void pltIntakeDragMove(bool IsSender);
    void pltIntakeDragEnd(bool IsSender);
    void pltIntakeDragCancel(bool IsSender);
    bool Dragging() const { return m_dragSuspend != nullptr; }

    // ---- The edits (FrameDairyIntakeEdits.cpp) ----
    // The "Select a Feed" list: that caption, then the farm's feeds that are not cash crops and
    // have no row for the state, in alphabetical order. Built afresh at each request.
    std::vector<std::string> FeedChoices();
    // The table band's handlers: an accepted cell edit, a click (delete icon, month header),
    // the drawing of the icon cells; and the grid's key-down, which shows the hint for "All".
    void TableAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell);
    void TableClick(RAdudIvaruv& Sender, TReportCellID& Cell);
    void TableDrawCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    void GridKeyDown(RAdudIvaruv& Sender, const KeyEvent& Key);
    // "Lock Milk Production": the box's state into the mob, without an undo-log entry.
    void chkLockMilkProdClick(bool Checked);
    // "Feeding Out...": the month editor of the selected column, in its modal form.
    void btnFeedingOutClick();
    // The pasture cell's old value, which an entry must differ from (to one decimal) to be
    // written.
    float PastureOldValue(std::int32_t code, std::int32_t subCode);
    // A feed row's, in the row's view.
    float FeedOldValue(TDairyFeed& line, std::int32_t code, std::int32_t subCode);

    // The widget's hooks: the plot panel is to be placed or shown again, repainted, or the
    // rubber band drawn (Erase false) or erased on it. Headless there are none and the rubber
    // band is only kept.
    std::function<void()> OnPlacePlot;
    std::function<void()> OnRepaintPlot;
    std::function<void(TXORLines& Lines, bool Erase)> OnRubberBand;
    // The tool bar's state changed (bar, menu, check box, margins).
    std::function<void()> OnToolBarChanged;
    // The host page's hooks (the performance page): a "Show" item asks it to lay itself out
    // again, a click on the state bar hands it the new state.
    std::function<void(TFrameDairyIntake& Sender)> OnOwnerResize;
    std::function<void(TFrameDairyIntake& Sender, TDairyState State)> OnOwnerLactState;
    // A month header click: the page refreshes its other parts. "Feeding Out...": the page fades
    // while the editor is open (true) and shows again afterwards (false).
    std::function<void(TFrameDairyIntake& Sender)> OnOwnerMonthExpanded;
    std::function<void(bool Faded)> OnOwnerFade;

protected:
    bool FShowNumbers = false;

private:
    // ---- Cell handlers ----
    void GetPlotCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DrawPlotCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    void GetTableCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetFootNoteCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void TableEnterCell(RAdudIvaruv& Sender, TReportCellID& Cell);
    void getCaptionCell(TReportCell& Cell, const TDairyIntakeRow& row);
    void getMonthCell(TReportCell& Cell, const TDairyIntakeRow& row);
    void setFrameLines(TReportCell& Cell, const TDairyIntakeRow& row);
    float totalUtilised(std::int32_t code, std::int32_t subCode, bool& isBlank);
    bool noAnimals(std::int32_t code, std::int32_t subCode);
    bool isCowModelMonth(std::int32_t code) const;
    bool isCowModelMob() const;

    // ---- Edits ----
    // The cell as the table band gives it is open to editing.
    bool isEditableCell(int col, int row);
    void addFeed(const std::string& name);
    void deleteLine(const TDairyIntakeRow& row);
    void editPasture(std::int32_t code, std::int32_t subCode, float value);
    void editFeed(const TDairyIntakeRow& row, std::int32_t code, std::int32_t subCode, float value);
    void editTotal(std::int32_t code, std::int32_t subCode, float value);
    void editPurchase(const TDairyIntakeRow& row, std::int32_t code, float value);
    void editNumber(std::int32_t code, std::int32_t subCode, std::int32_t number);
    void editOpeningStock(const TDairyIntakeRow& row, float value);
    // The day-weighted mean over the thirds of a month with animals in the state.
    float meanOverThirds(std::int32_t code, const std::function<float(std::int32_t)>& ofThird);
    void takeRootSnapshot();

    // ---- Tool bar and plot ----
    void refreshShowHide();
    void setUpPlot();
    void preparePlot();
    // x of a day counted from the display range's start, in sub-month widths.
    float widthByDay(std::int32_t day) const;
    void drawRubberBand();
    void eraseRubberBand();
    void toolBarChanged();

    std::unique_ptr<TShowHide> FShow;
    TDairyIntakeRows FRows;
    std::int32_t FLastSelRow = -1;
    bool FAlwaysEditIntakes = false;
    std::int32_t FMaxCol = 0;
    std::int32_t FMaxRow = 0;
    TDairy* FMob = nullptr;
    TPlan* FPlan = nullptr;
    TFarm* FFarm = nullptr;
    TCalendar* FCal = nullptr;
    float FTotWidth = 1.0f;
    float FMarginWidth = 0.2f;
    TLactStateBar FBarLactState;
    PopupMenuModel FShowMenu;
    bool m_isShowButtonVisible = false;
    bool m_areMarginsVisible = false;
    bool m_isGridVisible = true;
    bool m_isLockMilkProdChecked = false;

    // The plot.
    bool FFirstTime = true;
    bool FDontRepaintPlot = false;
    float FMax = 25.0f;
    std::unique_ptr<TXORLines> FXORLines;
    std::unique_ptr<TPlotFrame> m_ownPlot;
    std::unique_ptr<TDragHandleList> m_ownHandles;
    TPlotFrame* m_plot = nullptr;
    TDragHandleList* m_handles = nullptr;
    TRect m_plotPanelRect;
    bool m_isPlotPanelVisible = false;
    // Held from a drag's start on this panel to its end or cancel, so the farm resumes on every
    // path; the undo moment of the drag's log entry, for a cancel.
    std::unique_ptr<SuspendGuard> m_dragSuspend;
    double m_dragBegan = 0;
};

// The feeding view of the feed-wedge mob page: the same view with the number rows.
class TFrameDairyIntake1 : public TFrameDairyIntake {
public:
    TFrameDairyIntake1();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

}  // namespace verdane
