/*
 * Presents the nitrogen applications of one pastoral block four ways: rectangles on a land map, a
 * side list, a property editor and a report table that also prints the map. Refresh takes the
 * block from the selected object, finds its farm and calendar, and refills the views; the other
 * methods rely on those pointers. FSelNitrogen is the selection they share, and the list, the map,
 * the keys and the menu commands all change it. On the map, a mouse move records what lies under
 * the pointer, a press acts on that record, and EndDrag finishes the drag. New, Duplicate and
 * Delete log an undo entry and save a block snapshot before they change the list.
 */
#include "screens/22-farm/crops/FrameNitrogen.h"

#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/FeedWedge.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "land/NitrogenList.h"
#include "platform/clock/Clock.h"
#include "platform/input/InputEvents.h"
#include "platform/rtl/FormatDateTime.h"
#include "plot/PlotFrame.h"
#include "screens/17-dialogs/FPaddockSelect.h"
#include "screens/21-pasture/PastureScreenHelpers.h"
#include "screens/22-farm/crops/FrameNitrogenProperties.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <cmath>

namespace verdane {

namespace {

constexpr TColor nitrogenPlotColor = RGB(192, 220, 192);
constexpr TColor nitrogenHatchColor = RGB(128, 128, 128);
// These two names are the keys for both loading and saving the panel sizes, so a changed name
// loses the sizes users have stored.
constexpr const char* nitrogenEventsLayout = "Nitrogen";
constexpr const char* nitrogenListLayout = "NitrogenList";

}  // namespace

const TFrameDisplayClass& TFrameNitrogen::Class() {
    return DeclareFrameDisplayClass<TFrameNitrogen>("TFrameNitrogen", TFramePlotReport::Class(),
                                                    {"Nitrogen", {}, 326});
}

// Its page's code is counted by the wedge page that hosts it.
const TFrameDisplayClass& TFrameNitrogen1::Class() {
    return DeclareFrameDisplayClass<TFrameNitrogen1>("TFrameNitrogen1", TFrameNitrogen::Class(),
                                                     {"Nitrogen"});
}

// The base constructor has already run when this flag is set, so nothing in it can depend on the
// flag. Its effect comes in Refresh, which then also warns of an application without paddocks.
TFrameNitrogen1::TFrameNitrogen1() {
    FWedgeMode = true;
}

// Builds the fixed layout only: group 0 of the report is a single cell holding the map, and group
// 1 is the table. There is no block yet, so row counts and plot axes that depend on data wait for
// Refresh.
TFrameNitrogen::TFrameNitrogen() : m_menuPanel(std::make_unique<TMenuPanel>()) {
    Title().SetPageName("Nitrogen");
    Title().UID = 326;
    // Its detail edits the applications: the window starts an undo entry for the page.
    Editable = true;
    setUpPlot(Plot());

    m_menuPanel->SetColor(Palette().ListView.Face());
    m_menuPanel->OnSelect = [this](TMenuPanelItem& item) { MenuPanel1Select(item); };

    RAdudIvaruv& grid = FairReport();
    grid.ReadOnly = true;
    grid.SetGroupCount(2);
    RAdudIvaruvGroup& plotGroup = grid.GetGroups(0);
    plotGroup.IsPlot = true;
    plotGroup.GroupHeader().SetRowCount(0);
    plotGroup.ColHeader().SetRowCount(0);
    plotGroup.Data().SetColCount(1);
    plotGroup.Data().SetRowCount(1);
    plotGroup.Total().SetRowCount(0);
    plotGroup.FootNote().SetRowCount(0);
    plotGroup.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetPlotCell(sender, cell);
    };
    plotGroup.Data().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawMapData(sender, cell);
    };
    RAdudIvaruvGroup& group = grid.GetGroups(1);
    group.GroupHeader().SetRowCount(0);
    // Nine columns is the widest form, with the notes column. Refresh cuts the header, data and
    // total bands to eight when there are no notes.
    group.ColHeader().SetColCount(9);
    group.ColHeader().SetRowCount(2);
    group.Data().SetColCount(9);
    group.Data().SetRowCount(0);
    group.Total().SetColCount(9);
    group.Total().SetRowCount(1);
    group.FootNote().SetColCount(1);
    group.FootNote().SetRowCount(1);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetHeaderCell(sender, cell);
    };
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
    group.Total().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetTotalCell(sender, cell);
    };
    group.FootNote().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetFootNoteCell(sender, cell);
    };
    // Refresh enables entries by position, counting the separator: 0 is New, 1 the separator, 2
    // Duplicate and 3 Delete. A new entry placed before the end shifts those numbers and needs the
    // same change there.
    m_mnuNitrogen.Add("New Nitrogen").OnClick = [this](const PopupMenuEntry&) { NewNitrogen(); };
    m_mnuNitrogen.Add("-");
    m_mnuNitrogen.Add("Duplicate").OnClick = [this](const PopupMenuEntry&) { DuplicateNitrogen(); };
    m_mnuNitrogen.Add("Delete").OnClick = [this](const PopupMenuEntry&) { DeleteNitrogen(); };
}

// Run on the view's own plot in the constructor and on a bound plot in BindPlot, so screen and
// report share one look.
void TFrameNitrogen::setUpPlot(TPlotFrame& plot) {
    plot.SetColorPlot(nitrogenPlotColor);
    plot.SetColorBackground(clWhite);
    plot.SetColorGrid(RGB(192, 192, 192));
    plot.SetSolidGrids(true);
    plot.SetAspectRatio(1.618f);
    plot.SetMargin(1);
    plot.AxisLeft().SetCaption1("Area (ha)");
    plot.AxisLeft().SetRotateCaptions(true);
    plot.AxisBottom().SetShowGrid(true);
}

// Null only clears the binding. A plot that is bound gets the look and the axes of the view's own
// plot, since it may arrive after the Refresh that set them.
void TFrameNitrogen::BindPlot(TPlotFrame* plot) {
    m_boundPlot = plot;
    if (plot) {
        setUpPlot(*plot);
        plot->AxisBottom().Assign(Plot().AxisBottom());
        plot->AxisLeft().Assign(Plot().AxisLeft());
        // Assign leaves the month settings: a plot bound after the refresh takes them here.
        if (FCal && FBlock) SetLandMapAxes(*plot, *FCal->Display(), FBlock->Area());
    }
}

// The suspension goes first, while the editor and the other members are still alive for whatever
// the released change sets off. releaseFrame then gives the listener its chance to let go of the
// editor.
TFrameNitrogen::~TFrameNitrogen() {
    m_dragSuspend.reset();
    releaseFrame();
}

// Either lock is enough, the view's own or the plan's. Without a farm there is no plan to ask and
// only the view's lock counts.
bool TFrameNitrogen::isLocked() const {
    TPlan* plan = FFarm ? FFarm->Plan() : nullptr;
    return Locked() || (plan && plan->Locked());
}

void TFrameNitrogen::selChange() {
    if (OnSelChange) OnSelChange(*this);
}

void TFrameNitrogen::contentChanged() {
    if (onContentChanged) onContentChanged();
}

void TFrameNitrogen::repaintMap() {
    if (OnRepaintMap) OnRepaintMap();
}

void TFrameNitrogen::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, false);
    FBlock = dynamic_cast<TPastoralBlock*>(SelObject());
    FFarm = FBlock ? FBlock->GetAncestor<TFarm>() : nullptr;
    FContext = FFarm ? &FFarm->Context() : nullptr;
    FCal = FBlock ? FBlock->Cal() : nullptr;
    // Clearing FBlock makes it the one pointer the other methods need to test: a non-null FBlock
    // after a refresh means FFarm and FCal are set too. The empty list also releases the editor,
    // through ShowNitrogenProperties.
    if (!FBlock || !FFarm || !FCal) {
        FBlock = nullptr;
        FSelNitrogen = nullptr;
        FillNitrogenList();
        contentChanged();
        return;
    }
    SetLocked(FFarm->Plan()->Locked());
    TNitrogenList& list = FBlock->Nitrogen();
    if (list.PastureAreaExceeded())
        Warn("Total nitrogen area exceeds available pasture (" + list.WarningMonth() + ")",
             "warnnitarea");
    // Held back while the paddock dialog is open.
    if (FWedgeMode && !PaddockSelectShowing())
        if (TLandEvent* bare = list.FirstWithNoPaddocks())
            Warn("Nitrogen event on " + FormatDateTime("d mmmm", bare->Date1()) +
                 " has no paddocks.");
    loadLayout();
    // The selected application may have been removed since the last refresh, for instance by an
    // undo. It is dropped before any line below uses the pointer.
    if (FSelNitrogen && list.IndexOf(FSelNitrogen) < 0) FSelNitrogen = nullptr;
    list.EnsureValidMapPos();

    SetLandMapAxes(MapPlot(), *FCal->Display(), FBlock->Area());
    repaintMap();

    selChange();
    // May itself choose a selection when the old one is not in the visible list. That is why the
    // delete and duplicate states are worked out after it and not before.
    FillNitrogenList();
    ShowNitrogenProperties();
    m_isDeleteEnabled = FSelNitrogen && FSelNitrogen->CanDelete();
    m_isDuplicateEnabled = FSelNitrogen && FSelNitrogen->CanDuplicate();
    m_mnuNitrogen.Item(3).Enabled = m_isDeleteEnabled;
    m_mnuNitrogen.Item(2).Enabled = m_isDuplicateEnabled;
    if (FFrame) FFrame->Refresh();
    FRowCount = list.Visible().Count();
    FillNotes();
    // FMaxCol is the index of the last column, not a count. Without notes it is 7 and the bands
    // get 8 columns; with a note it is 8 and they get 9.
    FMaxCol = FNotes.empty() ? 7 : 8;
    RAdudIvaruvGroup& group = FairReport().GetGroups(1);
    group.Data().SetRowCount(FRowCount);
    group.FootNote().SetRowCount(static_cast<int>(FNotes.size()));
    for (auto* band : {&group.ColHeader(), &group.Data(), &group.Total()}) {
        band->SetColCount(FMaxCol + 1);
        band->ResetSpanInfo();
    }
    FairReport().Invalidate();
    m_isEventsVisible = !Miniature();
    contentChanged();
}

void TFrameNitrogen::loadLayout() {
    PersistedBottomHeight events(m_eventsHeight);
    VerdanePersist().LoadPanel(events, nitrogenEventsLayout);
    PersistedLeftWidth list(m_listWidth);
    VerdanePersist().LoadPanel(list, nitrogenListLayout);
}

int TFrameNitrogen::MinEventsHeight() const {
    return FFrame ? FFrame->DefaultHeight() : 0;
}

// The stored height is raised for display but not overwritten. With 100 stored and an editor that
// needs 140 the result is 140, and once the editor is gone the panel returns to 100.
int TFrameNitrogen::ShownEventsHeight() const {
    return std::max(m_eventsHeight, MinEventsHeight());
}

void TFrameNitrogen::Splitter1Moved(int eventsHeight) {
    m_eventsHeight = eventsHeight;
    VerdanePersist().SavePanel(PersistedBottomHeight(m_eventsHeight), nitrogenEventsLayout);
}

void TFrameNitrogen::Splitter2Moved(int listWidth) {
    m_listWidth = listWidth;
    VerdanePersist().SavePanel(PersistedLeftWidth(m_listWidth), nitrogenListLayout);
}

void TFrameNitrogen::RefreshColor() {
    TFramePlotReport::RefreshColor();
    m_menuPanel->SetColor(Palette().ListView.Face());
    if (FBlock) FillNitrogenList();
    if (FFrame) FFrame->RefreshColor();
    contentChanged();
}

void TFrameNitrogen::SubButtonClick() {
    TFramePlotReport::SubButtonClick();
    contentChanged();
}

// The cell has no text of its own; owner drawing passes its content to DrawMapData.
void TFrameNitrogen::GetPlotCell(RAdudIvaruv&, TReportCell& cell) {
    InitBasicCell(cell);
    cell.OwnerDraw = true;
}

// Draws the map into a report cell by pointing the view's own plot at the cell's canvas and
// rectangle for the length of the call. The cell is drawn first because the map goes on top of it.
void TFrameNitrogen::DrawMapData(RAdudIvaruv&, TReportCellDraw& cell) {
    cell.Frame.Hide();
    cell.Draw();
    if (!FBlock || !cell.Canvas) return;
    TPlotFrame& plot = Plot();
    // The map draws on the view's own plot for the cell; the bound one is given back after.
    struct MapDataRestore {
        TPlotFrame*& bound;
        TPlotFrame* saved;
        TPlotFrame& plot;
        verdane::Canvas* canvas;
        TRect paintRect;
        // A destructor does the restoring so that it also happens when painting throws. Otherwise
        // the plot would keep a canvas that belongs to the report, and the screen map would stay
        // unbound.
        ~MapDataRestore() {
            plot.SetCanvas(canvas);
            plot.SetPaintRect(paintRect);
            bound = saved;
        }
    } restore{m_boundPlot, m_boundPlot, plot, plot.Canvas(), plot.PaintRect()};
    // Cleared only now, after the restore object has copied the pointer; in the other order null
    // would be saved and the binding lost.
    m_boundPlot = nullptr;
    SetLandMapAxes(plot, *FCal->Display(), FBlock->Area());
    plot.SetCanvas(cell.Canvas);
    plot.SetPaintRect(cell.AsRect());
    plot.Paint();
    DrawNitrogens(*cell.Canvas, true);
}

// The drag ends first, so the change it holds back is released before the base class and the
// editor tidy up.
void TFrameNitrogen::TidyUp() {
    EndDrag();
    TFramePlotReport::TidyUp();
    if (FFrame) FFrame->TidyUp();
}

// ---- The list, the menu and the commands ----

void TFrameNitrogen::FillNitrogenList() {
    // Rebuilds the list from the visible applications and brings the selection into line with it.
    // Each item carries its application as a raw pointer, so the list has to be refilled after
    // applications are added or removed.
    TMenuPanel& list = *m_menuPanel;
    list.Clear();
    if (FBlock) {
        TAuxList<TNitrogen>& visible = FBlock->Nitrogen().Visible();
        for (int i = 0; i < visible.Count(); ++i) {
            TNitrogen* nitrogen = visible.GetItem(i);
            TMenuPanelItem& item = list.Add(nitrogen->Name());
            item.Data = nitrogen;
            // Image 1 marks an application with an area of exactly zero. DrawNitrogen skips those,
            // so the list is the place where they can still be seen and picked.
            item.SetImageIndex(nitrogen->Area() == 0 ? 1 : 0);
            item.SetSelected(nitrogen == FSelNitrogen);
        }
    }
    // If no item matches FSelNitrogen, the first one becomes the selection, and the map and
    // listeners are told. When the old selection is still visible neither branch runs, so a plain
    // refill sends no notice.
    if (!list.AnySelected() && list.Count() > 0) {
        list.GetItem(0).SetSelected(true);
        FSelNitrogen = static_cast<TNitrogen*>(list.GetItem(0).Data);
        repaintMap();
        selChange();
    } else if (list.Count() == 0 && FSelNitrogen) {
        FSelNitrogen = nullptr;
        repaintMap();
        selChange();
    }
    ShowNitrogenProperties();
}

// One editor serves every selection: it is made when first needed, pointed at the next application
// when the selection moves, and released when there is none.
void TFrameNitrogen::ShowNitrogenProperties() {
    if (!FSelNitrogen || !FFarm) {
        releaseFrame();
        contentChanged();
        return;
    }
    if (!FFrame) {
        FFrame = std::make_unique<TFrameNitrogenProperties>();
        FFrame->Hosted = true;
    }
    FFrame->SetPaddockMode(FPaddockMode);
    FFrame->SetLocked(FFarm->Plan()->Locked());
    FFrame->SetSelObject(FSelNitrogen);
    contentChanged();
}

// The order matters: the editor tidies up while it is still whole, the listener is told while the
// object still exists, and only then is it destroyed. Resetting first would leave the listener
// with a dead pointer.
void TFrameNitrogen::releaseFrame() {
    if (!FFrame) return;
    FFrame->TidyUp();
    if (onFrameReleasing) onFrameReleasing();
    FFrame.reset();
}

// The list is not refilled here, because FillNitrogenList clears the panel while the clicked item
// is still in use. The panel's selection has already moved with the click, so only the editor and
// the map need to follow.
void TFrameNitrogen::MenuPanel1Select(TMenuPanelItem& item) {
    FSelNitrogen = static_cast<TNitrogen*>(item.Data);
    ShowNitrogenProperties();
    repaintMap();
}

// In paddock mode the user picks the paddocks first, and their position and area then place the
// application. Otherwise it starts in the middle of the block and is moved off others.
void TFrameNitrogen::NewNitrogen() {
    if (!FBlock || isLocked()) return;
    std::unique_ptr<TfrmPaddockSelect> dialog;
    if (FPaddockMode) {
        dialog = std::make_unique<TfrmPaddockSelect>();
        const TPaddockData& paddocks = FBlock->Paddocks();
        for (int i = 0; i < paddocks.Count(); ++i) {
            TPaddockMapItem& item = dialog->Map().Add();
            item.Paddock = paddocks.GetPaddock(i);
            item.Name = item.Paddock->Name();
        }
        dialog->ArrangePaddocks();
        dialog->SetCaption("Select Paddocks for Nitrogen");
        // Confirming with no paddock picked is therefore a valid answer, not a cancel; the
        // application then takes the default place below.
        dialog->SetAllowNone(true);
        dialog->SetOK(true);
        dialog->ShowModal();
        // Cancelled: nothing is added and nothing logged.
        if (!dialog->OK()) return;
    }
    UndoLog().Add("Add", "Nitrogen", FBlock->Name());
    FBlock->SaveSnapshot();
    TNitrogenList& list = FBlock->Nitrogen();
    auto& added = *static_cast<TNitrogen*>(list.AddItem());
    // Dates are day numbers with the time as the fraction, so the floor leaves the bare day:
    // 45000.75 becomes 45000.
    const double today = std::floor(Now());
    // Today is used only if the shown range contains it, so that the new application does not land
    // outside the map. Otherwise it keeps the date it got from AddItem.
    if (FPaddockMode && FCal->Display()->GetDateInRange(today)) added.SetDate1(today);
    const float area = FBlock->Area();
    // The middle quarter of the block: with 40 ha the position is 20 - 5 = 15 and the area 10, so
    // it covers 15 to 25 ha.
    const auto defaultPlace = [&] {
        added.SetMapPos1(area / 2 - area / 8);
        added.SetArea(area / 4);
    };
    defaultPlace();
    list.OffsetIfNecessary(added);
    if (dialog) {
        const TPaddockMap& map = dialog->Map();
        for (int i = 0; i < map.Count(); ++i)
            if (const TPaddockMapItem& item = map.GetItem(i); item.Selected && item.Paddock)
                added.Paddocks().Add(item.Paddock);
        if (added.Paddocks().Count() > 0) {
            added.SetMapPos1(added.Paddocks().YPos());
            added.SetArea(added.Paddocks().Area());
        } else {
            defaultPlace();
        }
    }
    FSelNitrogen = &added;
    selChange();
}

// Copies the selected application, then gives the copy what must differ from the source: identity,
// name and, where they overlap, place.
void TFrameNitrogen::DuplicateNitrogen() {
    if (!FSelNitrogen || !FBlock || isLocked()) return;
    TNitrogen& source = *FSelNitrogen;
    TNitrogenList& list = FBlock->Nitrogen();
    FBlock->SaveSnapshot();
    UndoLog().Add("Duplicate", source.Name(), FBlock->Name());
    auto& copy = *static_cast<TNitrogen*>(list.AddItem());
    copy.Assign(source);
    // The new identity and the unique name have to follow Assign, which could otherwise overwrite
    // them with the source's values.
    copy.LifetimeID().Initialise();
    copy.SetName(list.UniqueName(copy.Name(), false));
    list.OffsetIfNecessary(copy);
    FSelNitrogen = &copy;
    selChange();
}

void TFrameNitrogen::DeleteNitrogen() {
    // A running drag holds a suspension on the selected application, so it must end before that
    // application can be destroyed.
    EndDrag();
    if (!FSelNitrogen || !FBlock || isLocked()) return;
    TNitrogen& nitrogen = *FSelNitrogen;
    TNitrogenList& list = FBlock->Nitrogen();
    FBlock->SaveSnapshot();
    UndoLog().Add("Delete", nitrogen.Name(), FBlock->Name());
    const int index = list.IndexOf(&nitrogen);
    FSelNitrogen = nullptr;
    FillNitrogenList();
    selChange();
    if (index >= 0) list.DeleteItem(index);
    selChange();
}

// ---- The map ----

TLandMapScale TFrameNitrogen::MapScale() const {
    // The axis pointers refer to the plot in use at this moment, so a scale is made for each paint
    // or mouse event and not kept. Without a calendar or block the related fields stay at their
    // defaults.
    TLandMapScale scale;
    scale.Bottom = &MapPlot().AxisBottom();
    scale.Left = &MapPlot().AxisLeft();
    if (FCal) {
        scale.DisplayStart = FCal->Display()->StartDate();
        scale.DisplayEnd = FCal->Display()->EndDate();
        scale.RunStart = FCal->Run()->StartDate();
        scale.RunEnd = FCal->Run()->EndDate();
    }
    if (FBlock) scale.BlockArea = FBlock->Area();
    return scale;
}

// One pasture area per display period, in order. The map's press handler passes them on when it
// builds the snap lists, so a dragged application can snap to the edge of the crop area.
std::vector<float> TFrameNitrogen::PastureAreas() const {
    std::vector<float> areas;
    if (!FBlock) return areas;
    TLandPeriodSet& periods = FBlock->LandPeriods().AllUnits().Display();
    for (int i = 0; i < periods.Count(); ++i)
        areas.push_back(periods.GetPeriod(i)->Data().Area().Pasture());
    return areas;
}

void TFrameNitrogen::PlotPanel1Paint(Canvas& ACanvas, const TRect&) {
    if (!FBlock) return;
    // Paddock mode shades the days between the wedge's two dates behind the applications. The axis
    // counts days from the start of the display, hence the subtraction: a start of 45000 and a
    // wedge day of 45010 give position 10.
    if (FPaddockMode) {
        const TRect& area = MapPlot().PlotRect();
        const double s = FCal->Display()->StartDate();
        const TPlotAxis& bottom = MapPlot().AxisBottom();
        ACanvas.brush().Color = DarkenColor(MapPlot().ColorPlot(), 10);
        ACanvas.brush().Style = BrushStyle::Solid;
        ACanvas.fillRect({bottom.Position(static_cast<float>(WedgeView().WedgeDay1 - s)), area.Top,
                          bottom.Position(static_cast<float>(WedgeView().WedgeDay2 - s)),
                          area.Bottom});
    }
    DrawNitrogens(ACanvas, false);
}

// Later drawing covers earlier, so the order sets what is on top: grid, applications, the selected
// one once more, then the crop area. Printing leaves out the second pass, and paper shows no
// selection.
void TFrameNitrogen::DrawNitrogens(Canvas& ACanvas, bool printing) {
    if (!FBlock) return;
    MapPlot().RedrawGrid();
    TNitrogenList& list = FBlock->Nitrogen();
    for (int i = 0; i < list.Count(); ++i) DrawNitrogen(ACanvas, *list.GetNitrogen(i), printing);
    if (!printing && FSelNitrogen) DrawNitrogen(ACanvas, *FSelNitrogen, printing);
    drawCropArea(ACanvas);
}

// Hatches the part of the block that is not pasture, period by period, and labels it where there
// is room. Screen y grows downwards, so the crop area runs from the top of the plot down to the y
// of the pasture area.
void TFrameNitrogen::drawCropArea(Canvas& ACanvas) {
    ACanvas.font().Name = "Arial";
    ACanvas.font().Color = nitrogenHatchColor;
    ACanvas.setFontSize(VerdanePersist().ScreenText());
    const std::string label = "Crop Area";
    const int textWidth = ACanvas.textWidth(label);
    const int textHeight = ACanvas.textHeight(label);
    const TPlotAxis& bottom = MapPlot().AxisBottom();
    const TPlotAxis& left = MapPlot().AxisLeft();
    const int top = MapPlot().PlotRect().Top;
    TLandPeriodSet& periods = FBlock->LandPeriods().AllUnits().Display();

    // Joins neighbouring periods that are deep enough for the label, so it is written once across
    // them and not once per period. The y kept is the smallest one, where the joined area is
    // shallowest.
    struct Run {
        bool open = false;
        int x1 = 0;
        int x2 = 0;
        int y = 0;
    } run;
    const auto closeRun = [&] {
        // The label is centred in the run and left out if it does not fit. For x 100 to 180, top
        // 10, y 40 and a text of 60 by 12, it starts at (280 - 60) / 2 = 110 and (50 - 12) / 2 =
        // 19.
        if (run.open && run.x2 - run.x1 >= textWidth && run.y - top >= textHeight) {
            ACanvas.font().Color = RGB(64, 64, 64);
            ACanvas.setBackgroundMode(BackgroundMode::Transparent);
            ACanvas.textOut((run.x1 + run.x2 - textWidth) / 2, (top + run.y - textHeight) / 2,
                            label);
        }
        run.open = false;
    };
    int days = 0;
    int lastY = top;
    for (int i = 0; i < periods.Count(); ++i) {
        TLandPeriod& period = *periods.GetPeriod(i);
        const int x1 = bottom.Position(static_cast<float>(days));
        // Each period starts on the day where the one before it ended: periods of 31 and 28 days
        // cover 0 to 31 and 31 to 59. Both ends come from the same running sum, so no gap opens
        // between them.
        days += period.Days();
        const int x2 = bottom.Position(static_cast<float>(days));
        const int y = left.Position(period.Data().Area().Pasture());
        ACanvas.brush().Color = nitrogenHatchColor;
        ACanvas.brush().Style = BrushStyle::BDiagonal;
        ACanvas.setBackgroundMode(BackgroundMode::Transparent);
        if (y > top) ACanvas.fillRect({x1, top, x2, y});
        ACanvas.brush().Style = BrushStyle::Solid;
        ACanvas.pen().Color = clBlack;
        ACanvas.pen().Style = PenStyle::Solid;
        ACanvas.pen().Width = 1;
        // The outline is a staircase: down or up from the last period's level, then across. The
        // first step starts at the top of the plot, the initial value of lastY.
        ACanvas.moveTo(x1, lastY);
        ACanvas.lineTo(x1, y);
        ACanvas.lineTo(x2, y);
        lastY = y;

        if (y - top > textHeight) {
            if (!run.open) run = {true, x1, x2, y};
            run.x2 = x2;
            // With top at 10 and periods at y 60 and 40 the run keeps 40, so the label stays
            // inside the hatching of both.
            run.y = std::min(run.y, y);
        } else {
            closeRun();
        }
    }
    // A run that reaches the last period has no shallow one after it to close it, so its label is
    // written here.
    closeRun();
}

void TFrameNitrogen::DrawNitrogen(Canvas& ACanvas, TNitrogen& nitrogen, bool printing) {
    if (nitrogen.Area() == 0) return;
    const TRect r = CropRect(nitrogen, MapScale());
    // Narrower than two pixels there is no room for a border with anything inside it.
    if (r.Width() < 2) return;
    const bool isSelected = &nitrogen == FSelNitrogen && !printing;
    ACanvas.brush().Color = clWhite;
    ACanvas.brush().Style = BrushStyle::Solid;
    ACanvas.pen().Color = clBlack;
    ACanvas.pen().Style = PenStyle::Solid;
    ACanvas.pen().Width = 1;
    ACanvas.font().Color = clBlack;
    ACanvas.rectangle(r);

    ACanvas.font().Bold = isSelected;
    ACanvas.setFontSize(VerdanePersist().ScreenText());
    const std::string& label = nitrogen.Name();
    // One size smaller is tried once if the name is too wide or too high. The text is measured
    // again afterwards, so it is centred by the size really used.
    if (ACanvas.textWidth(label) > r.Width() || ACanvas.textHeight(label) > r.Height())
        ACanvas.setFontSize(VerdanePersist().ScreenText() - 1);
    const int w = ACanvas.textWidth(label);
    const int h = ACanvas.textHeight(label);
    const TRect box{(r.Left + r.Right - w) / 2, (r.Top + r.Bottom - h) / 2,
                    (r.Left + r.Right + w) / 2, (r.Top + r.Bottom + h) / 2};
    ACanvas.setBackgroundMode(BackgroundMode::Transparent);
    ACanvas.setClipRect(box);
    ACanvas.textOut(box.Left, box.Top, label);
    ACanvas.clearClip();

    // The border is drawn again with an empty brush, because a name larger than the rectangle may
    // have run over it. A selected application gets a second border one pixel further in, which
    // makes it look two pixels thick.
    ACanvas.brush().Style = BrushStyle::Clear;
    ACanvas.rectangle(r);
    if (isSelected) ACanvas.rectangle({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1});
    ACanvas.brush().Style = BrushStyle::Solid;
}

// The right and bottom of a rectangle lie just outside it, so the edges run along the pixel before
// them: a right of 50 puts the line at 49, on the border that DrawNitrogen paints.
void TFrameNitrogen::outlineTo(const TRect& rect) {
    TXORLine& line = m_outline.Current();
    line.Clear();
    line.Add(rect.Left, rect.Top, rect.Right - 1, rect.Top, true, false);
    line.Add(rect.Right - 1, rect.Top, rect.Right - 1, rect.Bottom - 1, true, true);
    line.Add(rect.Right - 1, rect.Bottom - 1, rect.Left, rect.Bottom - 1, true, true);
    line.Add(rect.Left, rect.Bottom - 1, rect.Left, rect.Top, true, true);
    // The widget draws it over the map, erasing the line drawn before.
    if (OnRubberBand) OnRubberBand(m_outline, false);
}

// Does no hit test of its own: it acts on the application and drag option that the last mouse move
// recorded. A press with nothing recorded clears the selection.
void TFrameNitrogen::PlotPanel1MouseDown(const MouseEvent& event) {
    if (!FBlock) return;
    EndDrag();
    if (FDragOption != TCropDragging::cdNone && FCropOption) {
        TNitrogen& nitrogen = *FCropOption;
        BuildSnapLists(m_snaps, FBlock->Nitrogen(), &nitrogen, MapScale(), 5, PastureAreas());
        if (&nitrogen != FSelNitrogen) {
            FSelNitrogen = &nitrogen;
            FillNitrogenList();
            selChange();
            repaintMap();
        }
        selChange();
        // Selecting is allowed on a locked plan, so this check comes after it. The snapshot, the
        // drag and the popup menu are not reached.
        if (isLocked()) return;
        FBlock->SaveSnapshot();
        UndoLog().AddIfNew("", nitrogen.Name(), FBlock->Name());
        FBlock->SaveSnapshot();
        if (event.Button == TMouseButton::mbLeft) {
            // Held until EndDrag, so the many small changes of a drag do not each run the model.
            m_dragSuspend = std::make_unique<SuspendGuard>(nitrogen);
            // The press point is kept together with the application's position and date at that
            // moment, so each move is worked out from the start of the drag and rounding errors do
            // not add up.
            m_dragStart = {event.X, event.Y, nitrogen.MapPos1(), nitrogen.Date1()};
            FDragging = FDragOption;
            FStartRect = CropRect(nitrogen, MapScale());
            FDragRect = FStartRect;
            m_outline.Clear();
        } else if (event.Button == TMouseButton::mbRight && OnPopupMenu) {
            // The pressed application is already selected here, so the menu's commands act on it.
            OnPopupMenu(event.X, event.Y);
        }
        return;
    }
    if (FSelNitrogen) {
        FSelNitrogen = nullptr;
        FillNitrogenList();
        selChange();
        repaintMap();
    }
    FCropOption = nullptr;
}

// Without a drag this only records what a press would act on. During one it changes the
// application itself, while the suspension holds back the consequences.
void TFrameNitrogen::PlotPanel1MouseMove(const MouseEvent& event) {
    if (!FBlock) return;
    if (FDragging == TCropDragging::cdNone) {
        const bool vertical = !FPaddockMode;
        const TLandMapHit hit =
            LandMapHitTest(FBlock->Nitrogen(), FSelNitrogen, MapScale(), event.X, event.Y,
                           [vertical](const TLandEvent&) { return vertical; });
        FCropOption = static_cast<TNitrogen*>(hit.Event);
        // The option keeps its old value when nothing is hit. This does no harm because
        // FCropOption is then null, and the press handler asks for both.
        if (hit.Event) FDragOption = hit.Option;
        return;
    }
    // No button or key is down any more, so the release happened where this view did not see it.
    // The drag ends here and does not stick to the pointer.
    if (event.Shift.empty()) {
        EndDrag();
        return;
    }
    if (!event.Shift.contains(ShiftKey::ssLeft) || !FSelNitrogen) return;
    const TLandMapScale scale = MapScale();
    DragLandEvent(*FSelNitrogen, FDragging, scale, m_dragStart, event.X, event.Y, true);
    // Snapping applies to moving the whole application, not to the other drag options.
    if (FDragging == TCropDragging::cdTranslate) SnapLandEvent(*FSelNitrogen, m_snaps, true);
    const TRect rect = CropRect(*FSelNitrogen, scale);
    // The outline is sent only when the pixel rectangle changes; many moves are too small for
    // that.
    if (!(rect == FDragRect)) outlineTo(rect);
    FDragRect = rect;
    if (FFrame) FFrame->Refresh();
    contentChanged();
}

// Called from many places, often with no drag running, and then has nothing to release. The drag
// state is cleared before the suspension goes, because the released change can lead back into this
// view, which must by then see no drag.
void TFrameNitrogen::EndDrag() {
    const bool wasDragging = FDragging != TCropDragging::cdNone;
    FDragging = TCropDragging::cdNone;
    if (wasDragging && !(FDragRect == FStartRect) && OnRubberBand) OnRubberBand(m_outline, true);
    m_outline.Clear();
    // The one resume of the drag's one suspension; the held change runs the model once.
    m_dragSuspend.reset();
}

void TFrameNitrogen::PlotPanel1MouseUp(const MouseEvent&) {
    EndDrag();
}

// Crossing the edge of the map in either direction ends a drag where it stands, keeping the change
// made so far.
void TFrameNitrogen::PlotPanel1EnterAndExit() {
    EndDrag();
    repaintMap();
}

void TFrameNitrogen::PlotPanel1KeyDown(const KeyEvent& key) {
    if (!FBlock) return;
    if (key.Key == VK_DELETE) {
        DeleteNitrogen();
        return;
    }
    if (key.Key != VK_UP && key.Key != VK_DOWN) return;
    TAuxList<TNitrogen>& visible = FBlock->Nitrogen().Visible();
    if (visible.Count() == 0) return;
    int index = -1;
    for (int i = 0; i < visible.Count(); ++i)
        if (visible.GetItem(i) == FSelNitrogen) index = i;
    // The step stops at both ends: with three applications, Down on index 2 stays at 2 and the
    // method returns below. With nothing selected the index is -1, and Up (-2) and Down (0) both
    // give the first one.
    const int next = std::clamp(index + (key.Key == VK_UP ? -1 : 1), 0, visible.Count() - 1);
    if (visible.GetItem(next) == FSelNitrogen) return;
    FSelNitrogen = visible.GetItem(next);
    FillNitrogenList();
    selChange();
    repaintMap();
}

// ---- The table ----

void TFrameNitrogen::FillNotes() {
    // Yields one note at most, however many applications it concerns. Its presence also decides in
    // Refresh whether the table has a notes column, and its "[a]" is the mark GetDataCell puts in
    // the rows concerned.
    FNotes.clear();
    if (!FBlock) return;
    TAuxList<TNitrogen>& visible = FBlock->Nitrogen().Visible();
    for (int i = 0; i < visible.Count(); ++i)
        if (!visible.GetItem(i)->CostApplies()) {
            FNotes.push_back("[a] No cost for applications made before start date (" +
                             FormatDateTime("dd mmm yy", FCal->Run()->StartDate()) + ")");
            return;
        }
}

// The table's row count dates from the last Refresh and the list may have become shorter since, so
// a row beyond its end gives null and an empty cell.
TNitrogen* TFrameNitrogen::nitrogenOfRow(int row) const {
    if (!FBlock) return nullptr;
    TAuxList<TNitrogen>& visible = FBlock->Nitrogen().Visible();
    return row >= 0 && row < visible.Count() ? visible.GetItem(row) : nullptr;
}

// Name, Date and Notes span both header rows, so the second row has no text for columns 0, 1 and
// 8. The others have their title above and their unit below.
void TFrameNitrogen::GetHeaderCell(RAdudIvaruv&, TReportCell& cell) {
    if (cell.Row == 0) {
        InitHeader1Cell(cell, TReportFormat::rfParchment);
        cell.Color = RGB(224, 224, 224);
        switch (cell.Col) {
            case 0:
                cell.RowSpan = 2;
                cell.ColWidth = 2;
                cell.Alignment = TCellAlignment::caLeft;
                return cell.SetText("Name");
            case 1:
                cell.RowSpan = 2;
                cell.ColWidth = 1.5;
                return cell.SetText("Date");
            case 2:
                return cell.SetText("Rate");
            case 3:
                return cell.SetText("Response");
            case 4:
                return cell.SetText("Duration");
            case 5:
                return cell.SetText("Area");
            case 6:
                return cell.SetText("Amount");
            case 7:
                return cell.SetText("Cost");
            case 8:
                cell.RowSpan = 2;
                cell.ColWidth = 0.7;
                return cell.SetText("Notes");
            default:
                return;
        }
    }
    InitHeader2Cell(cell, TReportFormat::rfParchment);
    cell.Color = RGB(224, 224, 224);
    switch (cell.Col) {
        case 2:
            return cell.SetText("kgN/ha");
        case 3:
            return cell.SetText("kgDM/kgN");
        case 4:
            return cell.SetText("days");
        case 5:
            return cell.SetText("ha");
        case 6:
            return cell.SetText("kgN");
        case 7:
            return cell.SetText(FContext ? FContext->DollarSign() : "$");
        default:
            return;
    }
}

void TFrameNitrogen::GetDataCell(RAdudIvaruv&, TReportCell& cell) {
    TNitrogen* nitrogen = nitrogenOfRow(cell.Row);
    if (!nitrogen) return;
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    // Rows count from 0, so the second, fourth and so on are shaded.
    if (cell.Row % 2 == 1) cell.Color = GetRowShading(false);
    cell.BlankZero = true;
    switch (cell.Col) {
        case 0:
            cell.Alignment = TCellAlignment::caLeft;
            return cell.SetText(nitrogen->Name());
        case 1:
            return cell.SetText(FormatDateTime("dd mmm yy", nitrogen->Date1()));
        case 2:
            return cell.SetAsFloat(nitrogen->Rate());
        case 3:
            return cell.SetAsFloat(nitrogen->Response());
        case 4:
            return cell.SetAsFloat(nitrogen->Days());
        case 5:
            return cell.SetAsFloat(nitrogen->Area());
        case 6:
            return cell.SetAsFloat(nitrogen->Amount());
        case 7:
            return cell.SetAsFloat(nitrogen->BestCost());
        case 8:
            return cell.SetText(nitrogen->CostApplies() ? "" : "[a]");
        default:
            return;
    }
}

// These figures are for the whole block: the area is the block's, not the sum of the rows above.
// Response and duration have no total and stay empty.
void TFrameNitrogen::GetTotalCell(RAdudIvaruv&, TReportCell& cell) {
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    cell.BlankZero = true;
    if (!FBlock) return;
    TNitrogenList& list = FBlock->Nitrogen();
    const float area = FBlock->Area();
    switch (cell.Col) {
        case 0:
            cell.Alignment = TCellAlignment::caLeft;
            return cell.SetText("Total (whole block)");
        case 2:
            // The rate is spread over the whole block: 1200 kgN on 40 ha gives 30 kgN/ha, even if
            // only 10 ha were treated. A block without area leaves the cell empty instead of
            // dividing by zero.
            if (area > 0) cell.SetAsFloat(list.DisplayAmount() / area);
            return;
        case 5:
            return cell.SetAsFloat(area);
        case 6:
            return cell.SetAsFloat(list.DisplayAmount());
        case 7:
            return cell.SetAsFloat(list.DisplayCost());
        default:
            return;
    }
}

void TFrameNitrogen::GetFootNoteCell(RAdudIvaruv&, TReportCell& cell) {
    // The constructor gives this band one row before there are any notes, so a row without a note
    // has to be accepted and left empty.
    if (cell.Row < 0 || cell.Row >= static_cast<int>(FNotes.size())) return;
    cell.Alignment = TCellAlignment::caLeft;
    cell.SetText(FNotes[static_cast<std::size_t>(cell.Row)]);
}

}  // namespace verdane
