/*
 * Lays out and fills a one-group grid in which a plot row and a table share the same month
 * columns, so the picture of a month stands above its figures. Refresh is the hub: it takes the
 * mob, plan and calendar, builds the row list, works out widths and visibility flags and asks for
 * a repaint; the cell callbacks then work from those stored pointers and widths. Entering a table
 * row picks the plot view, while the "Show" menu, the lactation bar and the month headers lead
 * back to Refresh. On screen the plot cell just reports its rectangle to the host; in print the
 * plot is painted into the cell itself.
 */
#include "screens/20-dairy/FrameDairyProd.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/UndoDaily.h"
#include "Common/UndoObject.h"
#include "dairy/Dairy.h"
#include "dairy/DairyPeriod.h"
#include "dairy/DairyPeriodSet.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/BCS.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/MobEvent.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/Purchase.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/SimpleField.h"
#include "platform/rtl/ProcessState.h"
#include "plot/DragHandle.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"
#include "plot/XORLines.h"
#include "screens/20-dairy/DairyScreenParts.h"
#include "screens/20-dairy/LastLactState.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <cmath>

namespace verdane {

const TFrameDisplayClass& TFrameDairyProd::Class() {
    return DeclareFrameDisplayClass<TFrameDairyProd>("TFrameDairyProd", TFrameReport::Class(),
                                                     {"Production", "livewts"});
}

namespace {

constexpr TColor clProdGrey = RGB(224, 224, 224);
constexpr TColor clProdLine = RGB(192, 192, 192);
constexpr TColor clProdBlue = RGB(0, 0, 255);
// Column 0 holds the row captions and column 1 the "Start" values, so column c shows sub-month c -
// 2 of the display range.
constexpr int ProdFirstMonthCol = 2;
constexpr int ProdToolBarHeight = 30;
constexpr int ProdMarginHeight = 7;

// Shared by all instances: the constructor reads it and the destructor writes it, so with several
// views alive the last one destroyed decides.
TProdView g_lastProdView = TProdView::pvMS;

// Exists for the side effect of its initialiser, which registers the reset; nothing reads the
// value, hence maybe_unused.
[[maybe_unused]] const bool kLastProdViewReset = RegisterProcessStateReset(
    "DairyScreens.LastProdView", [] { g_lastProdView = TProdView::pvMS; });

// The mob's body-condition event on the day, if any.
bool hasBCSEventOn(TDairy& mob, std::int32_t day) {
    // The cast drops any part of a day from the event date, so an event matches whatever its time
    // on that day.
    for (TMobEvent* event : mob.Events().Display().Events())
        if (event->EventType() == TMobEventType::etBCS &&
            static_cast<std::int32_t>(event->EventDate()) == day)
            return true;
    return false;
}

}  // namespace

TProdView LastProdView() {
    return g_lastProdView;
}

void SetLastProdView(TProdView view) {
    g_lastProdView = view;
}

// The plot and handle list are created here, but the code works through m_plot and m_handles,
// which must point at them before setUpPlot runs at the end.
TFrameDairyProd::TFrameDairyProd()
    : FShow(std::make_unique<TShowHide>()),
      FXORLines(std::make_unique<TXORLines>()),
      m_ownPlot(std::make_unique<TPlotFrame>()),
      m_ownHandles(std::make_unique<TDragHandleList>()) {
    FShow->LoadFromPersist("prod");
    FShow->SetActive(true);
    FBarLactState.OnClick = [this](TButtonBar&) { BarLactStateClick(); };
    // The refresh comes before the owner's hook, so that the host lays itself out from the new
    // visibility flags and not the old ones.
    InitShowMenu(FShowMenu, *FShow, true, [this] {
        Refresh();
        if (OnOwnerResize) OnOwnerResize(*this);
    });
    Editable = true;
    // The plot and table switch through the "Show" menu, not the sub-tool bar's tabs.
    HideTabs = true;
    FProdView = LastProdView();
    FPrintPlotScaler = 0.7f;

    RAdudIvaruv& grid = FairReport();
    grid.SetGroupCount(1);
    grid.SetPaging(TReportPaging::rpNone);
    grid.MaxColWidth = 60;
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.IsPlot = true;
    group.Caption = "Table";
    group.ColHeader().SetRowCount(0);
    // Starting sizes that agree with the defaults of FMaxCol (13) and FMaxRow (6); Refresh
    // replaces them with the real month and row counts.
    group.Data().SetColCount(14);
    group.Data().SetRowCount(1);
    group.Total().SetColCount(14);
    group.Total().SetRowCount(7);
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetPlotCell(sender, cell);
    };
    group.Data().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawPlotCell(sender, cell);
    };
    group.Total().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetTableCell(sender, cell);
    };
    group.Total().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawTableCell(sender, cell);
    };
    group.Total().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        TableClick(sender, cell);
    };
    group.Total().OnEnterCell = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        TableEnterCell(sender, cell);
    };
    group.Total().OnAfterEdit = [this](RAdudIvaruv& sender, TReportCellEdit& cell) {
        TableAfterEdit(sender, cell);
    };

    FMnuDryOff.Add("Start Once-a-Day Milking").OnClick = [this](const PopupMenuEntry&) {
        NewOnceADay();
    };
    FMnuDryOff.Add("Restore Twice-a-Day Milking").OnClick = [this](const PopupMenuEntry&) {
        NewTwiceADay();
    };
    FMnuDryOff.Add("Dry Off").OnClick = [this](const PopupMenuEntry&) { NewDryingOff(); };
    FMnuDryOff.Add("Delete This Event").OnClick = [this](const PopupMenuEntry&) { DeleteEvent(); };
    // Item 3 is "Delete This Event", found by its position: an entry added before it would shift
    // the index. It starts hidden because no event is selected yet.
    FMnuDryOff.Item(3).Visible = false;

    m_plot = m_ownPlot.get();
    m_handles = m_ownHandles.get();
    m_handles->Plot = m_plot;
    // These callbacks belong to the view's own handle list. BindPlot sets only the Plot pointer on
    // another list, so whoever binds one connects its drag events.
    m_handles->OnDragStart = [this] { pltLwtDragStart(true); };
    m_handles->OnDragMove = [this] { pltLwtDragMove(true); };
    m_handles->OnDragEnd = [this] { pltLwtDragEnd(true); };
    m_handles->OnDragClick = [this] { pltLwtDragClick(true); };
    m_handles->OnDragCancel = [this] { pltLwtDragCancel(true); };
    setUpPlot();
}

TFrameDairyProd::~TFrameDairyProd() {
    // A drag still running when the view goes resumes the farm through its guard.
    m_dragSuspend.reset();
    // What is remembered is FProdView, the user's choice, and not ProdView(), which would store
    // the live-weight view forced on by young stock.
    FShow->SaveToPersist("prod");
    SetLastProdView(FProdView);
}

// ---- State ----

TProdView TFrameDairyProd::ProdView() const {
    // The stored choice is left untouched for young stock, so it applies again as soon as an older
    // mob is selected.
    return FYoungStock ? TProdView::pvLwt : FProdView;
}

// The comparison is with the stored choice. The axis is set up before the repaint is requested,
// since the painter needs the range and captions of the new view.
void TFrameDairyProd::SetProdView(TProdView value) {
    if (value == FProdView) return;
    FProdView = value;
    setUpLeftAxis();
    toolBarChanged();
    FairReport().Invalidate();
    if (OnRepaintPlot) OnRepaintPlot();
}

TDairyState TFrameDairyProd::LactState() const {
    return FBarLactState.State();
}

void TFrameDairyProd::SetLactState(TDairyState value) {
    FBarLactState.SetState(value);
}

void TFrameDairyProd::SetShowLactState(bool value) {
    FBarLactState.SetShown(value);
    toolBarChanged();
}

// This view refreshes first, then the owner receives the new state to pass on to its other parts.
void TFrameDairyProd::BarLactStateClick() {
    Refresh();
    if (OnOwnerLactState) OnOwnerLactState(*this, LactState());
}

// Pixels above the grid. With the title hidden, no warning and the margins shown this is 0 + 30 +
// 0 + 2 * 7 = 44; with both plot and table hidden the margins drop out and 30 remains.
int TFrameDairyProd::HeaderHeight() const {
    int height = (HeaderVisible() ? TViewFrame::HeaderHeight() : 0) + ProdToolBarHeight +
                 TFrameDisplay::WarningHeight();
    if (m_areMarginsVisible) height += 2 * ProdMarginHeight;
    return height;
}

int TFrameDairyProd::TableHeight() const {
    RAdudIvaruv& grid = FairReport();
    return grid.GetGroups(0).Total().PixelsPerBand(grid.ScreenDest());
}

void TFrameDairyProd::toolBarChanged() {
    if (OnToolBarChanged) OnToolBarChanged();
}

// The base class must take the new value first, because Refresh reads Faded() to decide on the
// "Show" and view buttons. Without a selected object there is nothing to rebuild, but the tool bar
// and plot are still notified.
void TFrameDairyProd::SetFaded(bool value) {
    TFrameReport::SetFaded(value);
    m_plot->SetFaded(value);
    if (SelObject() != nullptr) Refresh();
    toolBarChanged();
    if (OnRepaintPlot) OnRepaintPlot();
}

// Settings that do not depend on the mob. They live in the plot frame, so they are applied again
// to every frame that BindPlot switches to.
void TFrameDairyProd::setUpPlot() {
    TPlotFrame& plot = *m_plot;
    plot.SetMargin(-1);
    plot.SetColorBackground(clProdGrey);
    plot.SetColorPlot(clWhite);
    plot.SetColorGrid(RGB(128, 128, 128));
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetShowTickMarks(false);
    bottom.SetShowLabels(false);
    bottom.SetShowGrid(false);
    bottom.SetTrueMonths(false);
    bottom.SetAutoGrid(true);
    setUpLeftAxis();
}

// The view does not own a bound frame or handle list: both must outlive their use here or be
// unbound with null. Each argument falls back separately, so binding a frame alone keeps the
// view's own handles, which then work on the new frame.
void TFrameDairyProd::BindPlot(TPlotFrame* plot, TDragHandleList* handles) {
    m_plot = plot != nullptr ? plot : m_ownPlot.get();
    m_handles = handles != nullptr ? handles : m_ownHandles.get();
    m_handles->Plot = m_plot;
    setUpPlot();
    m_plot->SetFaded(Faded());
    // FCal is null until a refresh has reached a mob with a calendar; before that there is no
    // layout to redo.
    if (FCal != nullptr) Refresh();
}

void TFrameDairyProd::setUpLeftAxis() {
    TPlotAxis& left = m_plot->AxisLeft();
    left.SetAutoGrid(true);
    left.SetRotateCaptions(false);
    left.SetShowGrid(true);
    left.SetShowTickMarks(true);
    left.SetShowLabels(true);
    // Null until a mob is selected; the condition and weight views then leave the axis range as it
    // was, and the head count uses 0 to 1.
    TMobPeriodSet* periods = FMob != nullptr ? &FMob->MobPeriods().AllUnits().Display() : nullptr;
    // Puts the data between a tenth below its minimum and a fifth of headroom above: weights of
    // 400 to 500 give 360 to 500 + 0.2 * 140 = 528. The axis is at least 1 unit long, so a
    // constant score of 4 gives 3.6 to 4.6 and an empty mob's zeros give 0 to 1, never a zero
    // range.
    const auto spread = [&](float low, float high) {
        const float minimum = 0.9f * low;
        left.SetMinValue(minimum);
        left.SetMaxValue(std::max(high + 0.2f * (high - minimum), minimum + 1.0f));
    };
    switch (ProdView()) {
        case TProdView::pvMS:
            left.SetCaption1("Milk Solids");
            left.SetCaption2("(kg/hd/d)");
            left.SetAutoMinorTick(false);
            left.SetMinorTickSize(0);
            // A fixed scale, unlike the other views, so bars of different mobs and months can be
            // compared by height.
            left.SetMinValue(0);
            left.SetMaxValue(2.5f);
            break;
        case TProdView::pvBCS:
            left.SetCaption1("Body Condition");
            left.SetCaption2("Score");
            if (periods != nullptr) spread(periods->MinBCS(), periods->MaxBCS());
            break;
        case TProdView::pvLwt:
            left.SetCaption1("Live Weight");
            left.SetCaption2("(kg)");
            left.SetAutoMinorTick(false);
            left.SetMinorTickSize(0);
            if (periods != nullptr) spread(periods->MinLiveWt(), periods->MaxLiveWt());
            break;
        case TProdView::pvNum:
            left.SetCaption1("Head");
            left.SetCaption2("Count");
            left.SetMinValue(0);
            // A fifth of headroom over the largest head count, so 200 animals give an axis to 240;
            // the floor of 1 keeps the range above zero for an empty mob.
            left.SetMaxValue(periods != nullptr
                                 ? std::max(1.2f * static_cast<float>(periods->MaxNumber()), 1.0f)
                                 : 1.0f);
            break;
    }
}

// ---- Refresh ----

void TFrameDairyProd::Refresh() {
    TFrameReport::Refresh();
    TShowHide& show = *FShow;
    const bool plot = show.Plot().Visible();
    const bool table = show.Table().Visible();
    m_isGridVisible = plot || table;
    // A refresh can only hide the panel. It is shown again by DrawPlotCell, once the cell's
    // rectangle is known.
    m_isPlotPanelVisible = m_isPlotPanelVisible && plot;
    RefreshShowMenu(FShowMenu, show);
    m_isShowButtonVisible = show.Active() && !Faded();
    m_areMarginsVisible = plot || table;

    // Cleared before the early returns below, so that the milk editors stay disabled when the
    // selection is not a dairy mob.
    m_areMilkButtonsEnabled = false;
    FMob = dynamic_cast<TDairy*>(SelObject());
    if (FMob == nullptr) {
        toolBarChanged();
        return;
    }
    FPlan = FMob->GetAncestor<TPlan>();
    FFarm = dynamic_cast<TFarm*>(FMob->Farm());
    FCal = FMob->Cal();
    if (FCal == nullptr) return;
    EnableOutputs(true, true);
    m_areMilkButtonsVisible = true;
    // Locked, the editors open read-only.
    m_areMilkButtonsEnabled =
        FMob->StockPeriods().AllUnits().All().Data().InclOffFarm().GrossMilk().Total() > 0;
    Title().SetPageName("Production");
    Title().SetIncludeObject(true);

    // A mob can count as both kinds: when the "any" test holds but the "all" test does not, the
    // row list is built with both flags set, while FYoungStock stays false and the plot views
    // remain selectable.
    const bool oldStock = FMob->ZevareCountryAny();
    SetShowLactState(oldStock);
    FYoungStock = !oldStock;
    FAnyYoungStock = !FMob->ZevareCountryAll();
    FAnyOldStock = oldStock;
    FRows.Build(FAnyYoungStock, FAnyOldStock);
    m_areViewButtonsVisible = !FYoungStock && !Faded() && plot;
    if (FYoungStock) {
        Title().SetPageName("Live Weight");
        Title().SetIncludeObject(false);
    }
    // Anchors are dropped on a change of mob only, so refreshes of the same mob, such as after
    // expanding a month, keep them. FLastMob serves just for this pointer comparison.
    if (FMob != FLastMob) {
        FMob->ClearLwtAnchors();
        FLastMob = FMob;
    }
    m_plot->SetColorPlot(clWhite);

    // Must follow the assignments of FMob and FYoungStock: the first supplies the data range and
    // the second decides through ProdView() which view the axis is for.
    setUpLeftAxis();
    TMonthList& subMonths = FCal->Display()->SubMonths();
    const int n = subMonths.Count();
    TPlotAxis& bottom = m_plot->AxisBottom();
    bottom.SetMinValue(0);
    bottom.SetMaxValue(n > 0 ? subMonths.TotalWidth() : 1.0f);
    bottom.SetTrueMonths(false);

    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    // The index of the last column, not a count: 12 sub-months fill columns 2 to 13, so FMaxCol is
    // 13 and the bands get 14 columns.
    FMaxCol = n + 1;
    group.Data().SetColCount(FMaxCol + 1);
    group.Total().SetColCount(FMaxCol + 1);
    group.Total().SetRowCount(FRows.Count());
    FMaxRow = FRows.Count() - 1;
    group.Data().ResetSpanInfo();
    group.Total().ResetSpanInfo();
    // The months take four fifths of the width and the margin one fifth. Months totalling 12 give
    // a width of 15 and a margin of 3, which the cells split into 2 for the captions and 1 for
    // "Start". Without months the width falls back to 1, which keeps it above zero.
    FTotWidth = n > 0 ? subMonths.TotalWidth() * 5.0f / 4.0f : 1.0f;
    FMarginWidth = FTotWidth / 5.0f;
    // A hidden plot or table is a band with no rows, so the cell callbacks need no visibility test
    // of their own.
    group.Data().SetRowCount(plot ? 1 : 0);
    group.Total().SetRowCount(table ? FRows.Count() : 0);
    toolBarChanged();
    FairReport().Invalidate();
    if (OnRepaintPlot) OnRepaintPlot();
}

// ---- Cells ----

void TFrameDairyProd::GetPlotCell(RAdudIvaruv& Sender, TReportCell& Cell) {
    if (FCal == nullptr) return;
    if (Cell.Col >= ProdFirstMonthCol) {
        // Widths are supplied for every column although only column 0 is drawn; they match those
        // of the table cells, which keeps the plot's months in line with the columns beneath.
        if (TMonth* month = FCal->Display()->SubMonths().GetMonth(Cell.Col - ProdFirstMonthCol))
            Cell.ColWidth = month->Width();
    } else {
        Cell.ColWidth = Cell.Col == 0 ? FMarginWidth * 2 / 3 : FMarginWidth / 3;
    }
    if (Cell.Col != 0) return;
    InitBasicCell(Cell);
    // One cell stretches over all columns 0 to FMaxCol, so the whole plot is drawn from column 0.
    Cell.ColSpan = FMaxCol + 1;
    Cell.OwnerDraw = true;
    Cell.Color = clProdGrey;
    Cell.Frame.Left.Show();
    Cell.Frame.Top.Show();
    Cell.Frame.Right.Shadow();
    // With the table hidden the plot row is the last one, so its lower edge becomes the shadowed
    // outer border.
    if (FShow->Table().Visible())
        Cell.Frame.Bottom.Show();
    else
        Cell.Frame.Bottom.Shadow();
}

void TFrameDairyProd::DrawPlotCell(RAdudIvaruv& Sender, TReportCellDraw& Cell) {
    if (Cell.Col != 0) return;
    Cell.Color = clProdGrey;
    Cell.Draw();
    TPlotFrame& plot = *m_plot;
    // The left edge of the plot area, derived from the margin's share of the total width, so the
    // plot starts where the first month column does.
    const int L = PlotCellLeft(plot, Cell, Cell.Canvas, FMarginWidth, FTotWidth);
    if (Cell.Preview) {
        m_plotPanelRect = {L, Cell.Top, Cell.Right - 1, Cell.Bottom - 1};
        m_isPlotPanelVisible = true;
        // A quarter of the cell's height, at most 25 pixels: a cell 80 high gives buttons of 20,
        // one of 100 or more gives 25.
        const int height = std::min((Cell.Bottom - Cell.Top) / 4, 25);
        m_viewButtonsRect = {Cell.Left + 1, Cell.Top + 2, L, height};
        if (OnPlacePlot) OnPlacePlot();
        return;
    }
    if (Cell.Canvas == nullptr) return;
    // The frame is also the one used on screen, so printing mode and the canvas pointer must be
    // undone on every exit, an exception included; otherwise it would keep pointing at the
    // printer's canvas.
    struct PrintingGuard {
        TPlotFrame& plot;
        ~PrintingGuard() {
            plot.SetPrinting(false);
            plot.SetCanvas(nullptr);
            plot.AxisLeft();
        }
    } printing{plot};
    plot.SetPrinting(true);
    plot.SetColorBackground(clProdGrey);
    const TRect area{L, Cell.Top, Cell.Right - 1, Cell.Bottom - 1};
    PaintPlotPicture(
        plot, *Cell.Canvas, area, area,
        [this](Canvas& canvas, const TRect& rect) { pltProdPaint(canvas, rect); }, {}, true);
}

void TFrameDairyProd::GetTableCell(RAdudIvaruv& Sender, TReportCell& Cell) {
    FRows.FShowTotal = FShowTotMilk;
    if (FMob == nullptr || FCal == nullptr) return;
    const TProdRow* row = FRows.GetRow(Cell.Row);
    if (row == nullptr) return;
    const TProdRowType type = row->RowType();
    if (Cell.Col == 0) {
        InitBasicCell(Cell);
        Cell.ColWidth = FMarginWidth * 2 / 3;
        Cell.Alignment = TCellAlignment::caLeft;
        Cell.SetText(row->GetCaption());
        if (type == TProdRowType::rtHdr) Cell.Color = clProdGrey;
        if (type == TProdRowType::rtTot1 || type == TProdRowType::rtTot2) {
            Cell.Color = clProdGrey;
            Cell.Frame.Right.Hide();
            Cell.Frame.Bottom.Hide();
        }
        if (type == TProdRowType::rtNul1) Cell.Frame.Bottom.Hide();
        if (type == TProdRowType::rtNul2) Cell.Frame.Top.Hide();
    } else if (Cell.Col == 1) {
        getStartCell(Cell, type);
    } else {
        getMonthCell(Cell, type);
    }
    // The outer border is set after the cell's own code, so it overrides what the row type chose.
    // Spans count: a month header in column 11 that spans 3 columns ends at 11 + 3 - 1 = 13 and so
    // gets the right edge when FMaxCol is 13.
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    if (Cell.Col + Cell.ColSpan - 1 >= FMaxCol) Cell.Frame.Right.Shadow();
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Row + Cell.RowSpan - 1 >= FMaxRow) Cell.Frame.Bottom.Shadow();
}

// Fills the opening value of a row: the state at the start of the first displayed month, where the
// month columns show the state at each end.
void TFrameDairyProd::getStartCell(TReportCell& Cell, TProdRowType type) {
    InitBasicCell(Cell);
    Cell.ColWidth = FMarginWidth / 3;
    Cell.Frame.SetColor(clProdLine);
    Cell.SetState(TCellState::csDisplay);
    const TDairyState state = LactState();
    TMonth* first = FCal->Display()->Months().First();
    // The chain from month to set to period can break at any step, which leaves sub null and the
    // cell grey. A non-null sub therefore implies that first is not null, which the condition
    // score case relies on.
    TMobPeriodSet* set =
        first != nullptr ? FMob->MobPeriods().AllUnits().GetMonthByCode(first->Code(), 0) : nullptr;
    TMobPeriod* period = set != nullptr ? set->First() : nullptr;
    TMobSubPeriod* sub = period != nullptr ? &period->GetByState(state) : nullptr;
    switch (type) {
        case TProdRowType::rtHdr:
            InitHeader1Cell(Cell, TReportFormat::rfEdit);
            Cell.ColWidth = FMarginWidth / 3;
            Cell.SetText("Start");
            break;
        case TProdRowType::rtBCS: {
            Cell.SetState(TCellState::csSelectable);
            Cell.Decimals = 1;
            // When the display begins where the run begins, the score comes from the mob's initial
            // event and can be edited. Further into the run the opening score is a model result,
            // so it is read from the first period and stays read-only.
            const bool atRunStart = FCal->Display()->Start1Code() == FCal->Run()->Start1Code();
            if (FMob->ZevareCountryAny() && atRunStart) {
                Cell.SetAsFloat(FMob->Events().Initial().BCS());
                Cell.TextColor = clProdBlue;
                Cell.Color = clWhite;
                if (!Locked()) Cell.SetState(TCellState::csEditable);
            } else if (sub != nullptr && sub->Any() && sub->StartBCS() > 0 &&
                       FMob->GetZevareCountry(first->Code(), false)) {
                Cell.SetAsFloat(sub->StartBCS());
            } else {
                Cell.Color = clProdGrey;
            }
            break;
        }
        case TProdRowType::rtLwt:
            Cell.SetState(TCellState::csSelectable);
            Cell.Decimals = FMob->DisplayLwtDecimals();
            if (sub != nullptr && sub->Any())
                Cell.SetAsFloat(sub->StartLwt());
            else
                Cell.Color = clProdGrey;
            break;
        case TProdRowType::rtTot1:
            Cell.SetText("Model");
            Cell.Color = clProdGrey;
            break;
        case TProdRowType::rtTot2:
            Cell.SetText("Actual");
            Cell.Color = clProdGrey;
            break;
        case TProdRowType::rtNul1:
            Cell.Color = clProdGrey;
            Cell.Frame.Left.Hide();
            Cell.Frame.Bottom.Hide();
            break;
        case TProdRowType::rtNul2:
            Cell.Color = clProdGrey;
            Cell.Frame.Left.Hide();
            Cell.Frame.Top.Hide();
            break;
        default:
            break;
    }
}

void TFrameDairyProd::getMonthCell(TReportCell& Cell, TProdRowType type) {
    TMonth* month = FCal->Display()->SubMonths().GetMonth(Cell.Col - ProdFirstMonthCol);
    if (month == nullptr) return;
    const std::int32_t c = month->Code();
    const std::int32_t s = month->SubCode();
    InitDataCell(Cell, TReportFormat::rfEdit, month->Era());
    Cell.Frame.SetColor(clProdLine);
    Cell.ColWidth = month->Width();
    if (Cell.Row == 0) Cell.Frame.SetColor(clBlack);
    if (Cell.Row == 1) Cell.Frame.Top.Show();
    if (Cell.Col == ProdFirstMonthCol) Cell.Frame.Left.Show();
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Show();
    const TDairyState state = LactState();
    auto* dairySet =
        dynamic_cast<TDairyPeriodSet*>(FMob->MobPeriods().AllUnits().GetMonthByCode(c, s));
    // True only with a set present, so the cases that test hasAnimals first may use dairySet
    // without another null check.
    const bool hasAnimals = dairySet != nullptr && dairySet->GetAnyByState(state);
    const bool cowModel = FMob->GetZevareCountry(c, false);
    TStockPeriodSet* stock = FMob->StockPeriods().AllUnits().GetMonthByCode(c, s);
    // Milk solids per day from the stock figures: shared over the current milkers for the
    // lactating state and over all head for the other states, 0 when the month has no stock set.
    const auto milkSolids = [&]() -> float {
        if (stock == nullptr) return 0;
        const TSimpleField& solids = stock->Data().InclOffFarm().GrossMilkSolids();
        return state == TDairyState::dsLact ? solids.DailyPerCurrentMilker()
                                            : solids.DailyPerHead();
    };
    // Milk rows stay grey for the dry state, for a month without animals in the chosen state and
    // for a month the cow model does not cover.
    const bool showsMilk = hasAnimals && state != TDairyState::dsDry && cowModel;
    switch (type) {
        case TProdRowType::rtHdr:
            InitHeader1Cell(Cell, TReportFormat::rfEdit);
            Cell.ColWidth = month->Width();
            Cell.Frame.SetColor(clBlack);
            Cell.Frame.Top.Show();
            Cell.SetText(month->Initial());
            // The first part of an expanded month carries the header for all three parts, so it
            // spans their columns. DrawTableCell reads this span to choose its glyph.
            if (s == 1) Cell.ColSpan = 3;
            Cell.OwnerDraw = true;
            break;
        case TProdRowType::rtMS:
            Cell.SetState(TCellState::csSelectable);
            Cell.BlankZero = true;
            Cell.Decimals = 2;
            if (showsMilk) {
                Cell.SetAsFloat(milkSolids());
                // Editing is limited to the lactating state, where the figure is per milker, and
                // to months whose era is neither future nor none.
                if (state == TDairyState::dsLact && month->Era() != TMonthEra::meFuture &&
                    month->Era() != TMonthEra::meNone && !Locked()) {
                    Cell.Color = clWhite;
                    Cell.SetState(TCellState::csEditable);
                }
            } else {
                Cell.Color = clProdGrey;
            }
            break;
        case TProdRowType::rtActualMS: {
            Cell.SetState(TCellState::csSelectable);
            Cell.BlankZero = true;
            Cell.Decimals = 2;
            Cell.TextColor = clProdBlue;
            if (!showsMilk) {
                Cell.Color = clProdGrey;
                break;
            }
            // The farm's best milk figure over its modelled one scales the mob's own model value:
            // 1100 against 1000 gives 1.1, so 1.80 kg becomes 1.98. Without a plan, a milk period
            // or modelled milk the ratio stays at 1, and a ratio of exactly 1 leaves the cell
            // without a value, as it would only repeat the model row.
            float ratio = 1;
            if (FPlan != nullptr) {
                if (TMilkPeriodSet* milk = FPlan->MilkPeriods().GetMonthByCode(c, s)) {
                    const float model = milk->Data().ModelGrossMilk().Solids().Total();
                    if (model > 0) ratio = milk->Data().BestGrossMilk().Solids().Total() / model;
                }
            }
            if (ratio != 1) Cell.SetAsFloat(milkSolids() * ratio);
            break;
        }
        case TProdRowType::rtBCS: {
            Cell.SetState(TCellState::csSelectable);
            Cell.Decimals = 1;
            // A month's score is the one at the end of its last period, as several periods can
            // fall in one month.
            TMobPeriod* last = dairySet != nullptr ? dairySet->Last() : nullptr;
            TMobSubPeriod* sub = last != nullptr ? &last->GetByState(state) : nullptr;
            if (sub != nullptr && sub->Any() && sub->EndBCS() > 0 && cowModel) {
                Cell.SetAsFloat(sub->EndBCS());
                // Blue marks a score backed by a condition event dated on the last day of this
                // sub-month.
                if (hasBCSEventOn(*FMob, SubMonthEndDateInt(c, s))) Cell.TextColor = clProdBlue;
            } else {
                Cell.Color = clProdGrey;
            }
            break;
        }
        case TProdRowType::rtLwt: {
            Cell.SetState(TCellState::csSelectable);
            Cell.Decimals = FMob->DisplayLwtDecimals();
            TMobPeriod* last = dairySet != nullptr ? dairySet->Last() : nullptr;
            TMobSubPeriod* sub = last != nullptr ? &last->GetByState(state) : nullptr;
            if (sub != nullptr && sub->Any())
                Cell.SetAsFloat(sub->EndLwt());
            else
                Cell.Color = clProdGrey;
            if (!FYoungStock) Cell.Frame.Bottom.Show();
            break;
        }
        case TProdRowType::rtBWG:
            // The reverse of the milk rows: a gain can be entered just for months outside the cow
            // model, and months inside it are grey.
            if (!hasAnimals || cowModel) {
                Cell.Color = clProdGrey;
                break;
            }
            Cell.Decimals = 1;
            Cell.SetAsFloat(dairySet->GetBodyWtGainByState(state));
            if (!Locked()) {
                Cell.Color = clWhite;
                Cell.SetState(TCellState::csEditable);
            }
            break;
        case TProdRowType::rtTot1:
            Cell.SetState(TCellState::csSelectable);
            Cell.BlankZero = true;
            Cell.Frame.Top.Show();
            // The two total rows are for the whole plan, so they change with neither the selected
            // mob nor the lactation state.
            if (FPlan != nullptr)
                if (TStockPeriodSet* plan = FPlan->StockPeriods().AllUnits().GetMonthByCode(c, s))
                    Cell.SetAsFloat(plan->Data().OnFarm().GrossMilkSolids().Total());
            break;
        case TProdRowType::rtTot2:
            Cell.SetState(TCellState::csSelectable);
            Cell.BlankZero = true;
            if (FPlan != nullptr)
                Cell.SetAsFloat(FPlan->ActualNetFat().GetTotalByMonth(c, s) +
                                FPlan->ActualNetProtein().GetTotalByMonth(c, s));
            break;
        case TProdRowType::rtNul1:
            Cell.SetState(TCellState::csSelectable);
            Cell.Frame.Bottom.Hide();
            Cell.Frame.Top.Show();
            break;
        case TProdRowType::rtNul2:
            Cell.SetState(TCellState::csSelectable);
            Cell.Frame.Top.Hide();
            break;
        default:
            break;
    }
}

void TFrameDairyProd::DrawTableCell(RAdudIvaruv& Sender, TReportCellDraw& Cell) {
    Cell.Draw();
    if (Cell.Row != 0 || Cell.Col < ProdFirstMonthCol) return;
    if (!Cell.Preview || Faded() || ImageListExpand == nullptr || Cell.Canvas == nullptr) return;
    // A header that spans several columns belongs to an expanded month and gets picture 2; a
    // single column gets picture 3.
    const int index = Cell.ColSpan > 1 ? 2 : 3;
    // Right-aligns the 16-pixel picture, but never starts left of the cell when the column is
    // narrower than that. Vertically it is centred: a row 30 high puts it 7 pixels down.
    const int x = std::max(Cell.Right - 16, Cell.Left);
    const int y = Cell.Top + (Cell.Height() - 16) / 2;
    Cell.Canvas->drawTransparent(x, y, ImageListExpand->GetBitmap(index));
}

void TFrameDairyProd::TableClick(RAdudIvaruv& Sender, TReportCellID& Cell) {
    if (Cell.Row != 0 || Cell.Col < ProdFirstMonthCol || FCal == nullptr) return;
    TMonth* part = FCal->Display()->SubMonths().GetMonth(Cell.Col - ProdFirstMonthCol);
    if (part == nullptr) return;
    // An open editor is closed first, because the refresh below changes the columns it sits in.
    Sender.FinishEditing();
    // The flag is switched on the run's month, looked up by code, and not on the clicked part;
    // Refresh then reads the new list of sub-months, and the owner is told last so its other parts
    // can follow.
    TMonth* month = FCal->Run()->GetMonthByCode(part->Code());
    if (month == nullptr) return;
    month->SetExpanded(!month->Expanded());
    Refresh();
    if (OnOwnerMonthExpanded) OnOwnerMonthExpanded(*this);
}

void TFrameDairyProd::TableEnterCell(RAdudIvaruv& Sender, TReportCellID& Cell) {
    const TProdRow* row = FRows.GetRow(Cell.Row);
    if (row == nullptr) return;
    const TProdRowType type = row->RowType();
    const bool showTotal = type == TProdRowType::rtHdr || type == TProdRowType::rtMS ||
                           type == TProdRowType::rtTot1 || type == TProdRowType::rtTot2;
    // The flag is stored here and handed to FRows again by GetTableCell; comparing first avoids a
    // repaint on each move between cells of the same kind.
    if (showTotal != FShowTotMilk) {
        FShowTotMilk = showTotal;
        FRows.FShowTotal = showTotal;
        FairReport().Invalidate();
    }
    // The plot follows the row being entered. The header, total and blank rows have no view of
    // their own and leave the current one in place.
    switch (type) {
        case TProdRowType::rtMS:
        case TProdRowType::rtActualMS:
        case TProdRowType::rtVol:
            SetProdView(TProdView::pvMS);
            break;
        case TProdRowType::rtBCS:
            SetProdView(TProdView::pvBCS);
            break;
        case TProdRowType::rtLwt:
        case TProdRowType::rtBWG:
            SetProdView(TProdView::pvLwt);
            break;
        default:
            break;
    }
}

}  // namespace verdane
