/*
 * Shows the crops of one pastoral block as a time-by-area map, a selectable list, a hosted
 * property editor and a printable report table. Refresh resolves the block, farm and calendar from
 * the selected object and then brings these views into line. They share FSelCrop, which the list,
 * the mouse, the keys and the menu commands all set. On the map, a mouse move records what lies
 * under the pointer, a press starts the drag on that record, and EndDrag closes it and releases
 * the crop's held changes. Commands that alter crops save a snapshot of the block and log an undo
 * entry before the change.
 */
#include "screens/22-farm/crops/FrameCrops.h"

#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "controls/model/TextBox.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/CropList.h"
#include "land/FeedWedge.h"
#include "platform/clock/Clock.h"
#include "platform/input/InputEvents.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/Strings.h"
#include "plot/PlotFrame.h"
#include "screens/17-dialogs/FPaddockSelect.h"
#include "screens/21-pasture/PastureScreenHelpers.h"
#include "screens/22-farm/crops/FrameCropProperties.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <cmath>

namespace verdane {

namespace {

constexpr TColor cropsPlotColor = RGB(192, 220, 192);
constexpr const char* cropsEventsLayout = "Crops";
constexpr const char* cropsListLayout = "CropList";

bool cropsOffersVertical(const TLandEvent& event) {
    // Passed to the map's hit test. A crop with paddocks takes its position and area from them, so
    // vertical dragging is offered only for a crop that has none.
    return event.Paddocks().Count() == 0;
}

}  // namespace

const TFrameDisplayClass& TFrameCrops::Class() {
    return DeclareFrameDisplayClass<TFrameCrops>("TFrameCrops", TFramePlotReport::Class(),
                                                 {"Crops", {}, 244});
}

// Its page's code is counted by the wedge page that hosts it.
const TFrameDisplayClass& TFrameCrops1::Class() {
    return DeclareFrameDisplayClass<TFrameCrops1>("TFrameCrops1", TFrameCrops::Class(), {"Crops"});
}

TFrameCrops1::TFrameCrops1() {
    // Wedge mode makes Refresh warn about a crop without paddocks while the paddock selection is
    // not showing.
    FWedgeMode = true;
}

TFrameCrops::TFrameCrops() : m_menuPanel(std::make_unique<TMenuPanel>()) {
    Title().SetPageName("Crops");
    Title().UID = 244;
    // Its detail edits the crops: the window starts an undo entry for the page.
    Editable = true;
    setUpPlot(Plot());

    m_menuPanel->OnSelect = [this](TMenuPanelItem& item) { MenuPanel1Select(item); };

    RAdudIvaruv& grid = FairReport();
    grid.ReadOnly = true;
    // The report has two groups: group 0 is a single cell holding the whole map, and group 1 is
    // the table. Refresh addresses the table by that index.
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
    group.ColHeader().SetColCount(12);
    group.ColHeader().SetRowCount(2);
    // The table's sizes here are only starting values. Refresh sets the data rows from the visible
    // crops, the footnote rows from the notes, and the columns from whether there are notes.
    group.Data().SetColCount(12);
    group.Data().SetRowCount(13);
    group.Total().SetColCount(12);
    group.Total().SetRowCount(1);
    group.FootNote().SetColCount(1);
    group.FootNote().SetRowCount(2);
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
    // Refresh enables Duplicate and Delete by position, as items 2 and 3, with the separator
    // counted as item 1. Adding or moving an entry here means changing those indexes too.
    m_mnuCrop.Add("New Crop").SubMenu = &m_mnuCropNew;
    m_mnuCrop.Add("-");
    m_mnuCrop.Add("Duplicate").OnClick = [this](const PopupMenuEntry&) { DuplicateCrop(); };
    m_mnuCrop.Add("Delete").OnClick = [this](const PopupMenuEntry&) { DeleteCrop(); };
}

void TFrameCrops::setUpPlot(TPlotFrame& plot) {
    // The same settings go to the view's own plot and to a bound one, so the map looks alike in
    // both.
    plot.SetColorPlot(cropsPlotColor);
    plot.SetColorBackground(clWhite);
    plot.SetColorGrid(RGB(192, 192, 192));
    plot.SetSolidGrids(true);
    plot.SetAspectRatio(1.618f);
    plot.SetMargin(3);
    plot.AxisLeft().SetCaption1("Area (ha)");
    plot.AxisLeft().SetRotateCaptions(true);
    plot.AxisBottom().SetShowGrid(true);
}

void TFrameCrops::BindPlot(TPlotFrame* plot) {
    // Null unbinds the plot, after which the map falls back to the view's own.
    m_boundPlot = plot;
    if (plot) {
        setUpPlot(*plot);
        plot->AxisBottom().Assign(Plot().AxisBottom());
        plot->AxisLeft().Assign(Plot().AxisLeft());
        // Assign leaves the month settings: a plot bound after the refresh takes them here.
        if (FCal && FBlock) SetLandMapAxes(*plot, *FCal->Display(), FBlock->Area());
    }
}

TFrameCrops::~TFrameCrops() {
    // The drag's hold on the crop is released first, before the hosted editor is tidied up and
    // destroyed.
    m_dragSuspend.reset();
    releaseFrame();
}

bool TFrameCrops::isLocked() const {
    TPlan* plan = FFarm ? FFarm->Plan() : nullptr;
    // Either the frame's own lock or a locked plan stops changes; without a farm only the frame's
    // lock counts.
    return Locked() || (plan && plan->Locked());
}

void TFrameCrops::selChange() {
    if (OnSelChange) OnSelChange(*this);
}

void TFrameCrops::contentChanged() {
    if (onContentChanged) onContentChanged();
}

void TFrameCrops::repaintMap() {
    if (OnRepaintMap) OnRepaintMap();
}

void TFrameCrops::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, false);
    FBlock = dynamic_cast<TPastoralBlock*>(SelObject());
    FFarm = FBlock ? FBlock->GetAncestor<TFarm>() : nullptr;
    FContext = FFarm ? &FFarm->Context() : nullptr;
    FCal = FBlock ? FBlock->Cal() : nullptr;
    if (!FBlock || !FFarm || !FCal) {
        // Clearing the block when any one of the three is missing lets the other methods test
        // FBlock alone and then use FCal without a check of its own.
        FBlock = nullptr;
        FSelCrop = nullptr;
        FillCropList();
        contentChanged();
        return;
    }
    SetLocked(FFarm->Plan()->Locked());
    TCropList& crops = FBlock->Crops();
    if (crops.BlockAreaExceeded())
        Warn("Total crop area exceeds block area (" + crops.WarningMonth() + ")", "warncroparea");
    if (FWedgeMode && !PaddockSelectShowing())
        if (TLandEvent* bare = crops.FirstWithNoPaddocks())
            Warn(bare->Caption() + " on " + FormatDateTime("d mmmm", bare->Date1()) +
                 " has no paddocks.");
    loadLayout();
    // The selection survives a refresh only if the crop is still in the block's list. The check
    // comes before the editor or the map uses the pointer.
    if (FSelCrop && crops.IndexOf(FSelCrop) < 0) FSelCrop = nullptr;
    crops.EnsureValidMapPos();

    SetLandMapAxes(MapPlot(), *FCal->Display(), FBlock->Area());
    repaintMap();

    selChange();
    // The list may select its first crop when nothing is selected, so it is filled before the
    // Delete and Duplicate states are worked out from FSelCrop.
    FillCropList();
    ShowCropProperties();
    FillNewCropMenus();
    m_isDeleteEnabled = FSelCrop && FSelCrop->CanDelete();
    m_isDuplicateEnabled = FSelCrop && FSelCrop->CanDuplicate();
    m_mnuCrop.Item(3).Enabled = m_isDeleteEnabled;
    m_mnuCrop.Item(2).Enabled = m_isDuplicateEnabled;
    if (FFrame) FFrame->Refresh();
    // Only visible crops get table rows, and GetTotalCell adds up over this same count.
    FRowCount = crops.Visible().Count();
    FillNotes();
    // FMaxCol is the last column index, not a count. Without notes the table ends at the cost
    // column, 10, giving 11 columns; with notes column 11 is added, giving 12.
    FMaxCol = FNotes.empty() ? 10 : 11;
    RAdudIvaruvGroup& group = FairReport().GetGroups(1);
    group.Data().SetRowCount(FRowCount);
    group.FootNote().SetRowCount(static_cast<int>(FNotes.size()));
    // All three bands need the same column count, and the spans are reset because the header cells
    // set them again for the new layout.
    for (auto* band : {&group.ColHeader(), &group.Data(), &group.Total()}) {
        band->SetColCount(FMaxCol + 1);
        band->ResetSpanInfo();
    }
    FairReport().Invalidate();
    m_isEventsVisible = !Miniature();
    contentChanged();
}

void TFrameCrops::loadLayout() {
    PersistedBottomHeight events(m_eventsHeight);
    VerdanePersist().LoadPanel(events, cropsEventsLayout);
    PersistedLeftWidth list(m_listWidth);
    VerdanePersist().LoadPanel(list, cropsListLayout);
}

int TFrameCrops::MinEventsHeight() const {
    return FFrame ? FFrame->DefaultHeight() : 0;
}

int TFrameCrops::ShownEventsHeight() const {
    // The stored height is kept as the user left it and only raised for display: 200 stored with
    // an editor that needs 250 shows 250.
    return std::max(m_eventsHeight, MinEventsHeight());
}

void TFrameCrops::Splitter1Moved(int eventsHeight) {
    m_eventsHeight = eventsHeight;
    VerdanePersist().SavePanel(PersistedBottomHeight(m_eventsHeight), cropsEventsLayout);
}

void TFrameCrops::Splitter2Moved(int listWidth) {
    m_listWidth = listWidth;
    VerdanePersist().SavePanel(PersistedLeftWidth(m_listWidth), cropsListLayout);
}

void TFrameCrops::RefreshColor() {
    TFramePlotReport::RefreshColor();
    m_menuPanel->SetColor(Palette().ListView.Face());
    if (FBlock) FillCropList();
    if (FFrame) FFrame->RefreshColor();
    contentChanged();
}

void TFrameCrops::SubButtonClick() {
    TFramePlotReport::SubButtonClick();
    contentChanged();
}

void TFrameCrops::GetPlotCell(RAdudIvaruv&, TReportCell& cell) {
    InitBasicCell(cell);
    // Marking the cell as owner-drawn leaves its content to DrawMapData.
    cell.OwnerDraw = true;
}

void TFrameCrops::DrawMapData(RAdudIvaruv&, TReportCellDraw& cell) {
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
        ~MapDataRestore() {
            plot.SetCanvas(canvas);
            plot.SetPaintRect(paintRect);
            bound = saved;
        }
    } restore{m_boundPlot, m_boundPlot, plot, plot.Canvas(), plot.PaintRect()};
    // With no bound plot, the scale and the drawing below use the view's own plot, which has just
    // been pointed at the report's canvas.
    m_boundPlot = nullptr;
    SetLandMapAxes(plot, *FCal->Display(), FBlock->Area());
    plot.SetCanvas(cell.Canvas);
    plot.SetPaintRect(cell.AsRect());
    plot.Paint();
    DrawCrops(*cell.Canvas, true);
}

void TFrameCrops::TidyUp() {
    // The drag ends first, so the crop's held changes are released before the editor stores its
    // pending comment.
    EndDrag();
    TFramePlotReport::TidyUp();
    if (FFrame) FFrame->TidyUp();
}

// ---- The list, the menus and the commands ----

void TFrameCrops::FillCropList() {
    TMenuPanel& list = *m_menuPanel;
    list.Clear();
    if (FBlock) {
        TAuxList<TCrop>& visible = FBlock->Crops().Visible();
        for (int i = 0; i < visible.Count(); ++i) {
            TCrop* crop = visible.GetItem(i);
            TMenuPanelItem& item = list.Add(crop->Caption());
            item.Data = crop;
            item.SetSelected(crop == FSelCrop);
        }
    }
    // A list with entries does not stay without a selection. If FSelCrop is null or not among the
    // visible crops, the first entry takes over, and the map and listeners are told because
    // FSelCrop has changed.
    if (!list.AnySelected() && list.Count() > 0) {
        list.GetItem(0).SetSelected(true);
        FSelCrop = static_cast<TCrop*>(list.GetItem(0).Data);
        repaintMap();
        selChange();
    } else if (list.Count() == 0 && FSelCrop) {
        // An empty list cannot hold a selection, so it is dropped here, with a notice only if
        // there was one.
        FSelCrop = nullptr;
        repaintMap();
        selChange();
    }
    ShowCropProperties();
}

void TFrameCrops::ShowCropProperties() {
    // Without a crop there is nothing to edit, so the hosted editor is destroyed and not merely
    // hidden. It is built again when a crop is next selected.
    if (!FSelCrop || !FFarm) {
        releaseFrame();
        contentChanged();
        return;
    }
    if (!FFrame) {
        FFrame = std::make_unique<TFrameCropProperties>();
        FFrame->Hosted = true;
    }
    // Mode and lock are set before the crop is handed over, because the editor reads its lock
    // state when it fills its fields.
    FFrame->SetPaddockMode(FPaddockMode);
    FFrame->SetLocked(FFarm->Plan()->Locked());
    FFrame->SetSelObject(FSelCrop);
    contentChanged();
}

void TFrameCrops::releaseFrame() {
    if (!FFrame) return;
    // The order matters: TidyUp stores a pending comment while the editor still works, then the
    // callback lets the host let go of the editor before it is destroyed.
    FFrame->TidyUp();
    if (onFrameReleasing) onFrameReleasing();
    FFrame.reset();
}

void TFrameCrops::MenuPanel1Select(TMenuPanelItem& item) {
    // The list is not refilled here, since clearing it would remove the very item that was passed
    // in.
    FSelCrop = static_cast<TCrop*>(item.Data);
    ShowCropProperties();
    repaintMap();
}

void TFrameCrops::FillNewCropMenus() {
    std::vector<TFeed*> feeds;
    if (FFarm) {
        TFeedList& all = FFarm->Feeds();
        for (int i = 0; i < all.Count(); ++i) {
            TFeed* feed = all.GetFeed(i);
            if (feed->FeedClass() != TFeedClass::fcBought &&
                feed->FeedClass() != TFeedClass::fcCalfFeed)
                feeds.push_back(feed);
        }
    }
    // Sorting ignores letter case, and feeds with equal captions keep the farm's order.
    std::stable_sort(feeds.begin(), feeds.end(), [](TFeed* a, TFeed* b) {
        return LowerCase(a->Caption()) < LowerCase(b->Caption());
    });
    m_mnuCropNew.Clear();
    m_mnuNewCrop.Clear();
    // Both menus get the same entries. Each entry holds the feed's address, so the menus must be
    // rebuilt when the farm's feeds change; Refresh does that.
    for (TFeed* feed : feeds)
        for (PopupMenuModel* menu : {&m_mnuCropNew, &m_mnuNewCrop})
            menu->Add(feed->Caption()).OnClick = [this, feed](const PopupMenuEntry&) {
                NewCropClick(*feed);
            };
}

void TFrameCrops::NewCropClick(TFeed& feed) {
    if (!FBlock || isLocked()) return;
    // The dialog outlives its showing because the chosen paddocks are read from its map after the
    // crop has been added.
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
        dialog->SetCaption("Select Paddocks for " + feed.Name());
        dialog->SetAllowNone(true);
        dialog->SetOK(true);
        dialog->ShowModal();
        // Cancelled: nothing is added and nothing logged.
        if (!dialog->OK()) return;
    }
    // The undo entry and the snapshot come before AddCrop, so the snapshot holds the block without
    // the new crop.
    UndoLog().Add("Add", feed.Name() + " Crop", FBlock->Name());
    FBlock->SaveSnapshot();
    TCrop& crop = FBlock->Crops().AddCrop(feed);

    const TMonthRange& display = *FCal->Display();
    std::int32_t month = feed.DefStartMonth();
    if (month == 0) {
        // A start month of 0 means the feed names none, and the crop is centred in the displayed
        // months. With 12 months shown and a 4-month feed the index is 4, the fifth month. A
        // 14-month feed gives -1, which is clamped to the first month.
        const int index = (display.Months().Count() - feed.DefMonths()) / 2;
        const int limited = std::clamp(index, 0, display.Months().Count() - 1);
        month = display.Months().GetMonth(limited)->Month();
    }
    // Day 1 adds nothing to the first of the month, and day 15 adds 14.
    double first = display.GetFirstByCalMonth(month) + feed.DefStartDay() - 1;
    // Dropping the fraction removes the time of day, since crop dates are whole days.
    const double today = std::floor(Now());
    // In paddock mode a conserved feed starts today, provided today lies within the displayed
    // months; otherwise the feed's default start stands.
    if (FPaddockMode && feed.FeedClass() == TFeedClass::fcConserved &&
        display.GetDateInRange(today))
        first = today;
    crop.SetDate1(first);
    // The end day is part of the crop, hence the minus one: a start of 1 March with 3 months and
    // no extra days ends on 31 May.
    crop.SetDate2(IncMonth(first, feed.DefMonths()) + feed.DefDaysExt() - 1);
    crop.SetRegrassing(feed.DefRegrassing());

    const float area = FBlock->Area();
    // The default is a quarter of the block, centred on its middle: in an 80 ha block the crop
    // gets 20 ha at position 30.
    const auto defaultPlace = [&] {
        crop.SetMapPos1(area / 2 - area / 8);
        crop.SetArea(area / 4);
    };
    defaultPlace();
    if (dialog) {
        const TPaddockMap& map = dialog->Map();
        for (int i = 0; i < map.Count(); ++i)
            if (const TPaddockMapItem& item = map.GetItem(i); item.Selected && item.Paddock)
                crop.Paddocks().Add(item.Paddock);
        if (crop.Paddocks().Count() > 0) {
            // Chosen paddocks override the default, so the crop lies where they do and is as large
            // as they are.
            crop.SetMapPos1(crop.Paddocks().YPos());
            crop.SetArea(crop.Paddocks().Area());
        }
        // Paddocks that add up to no area would leave a crop that DrawCrop skips, so the default
        // place is used again.
        if (crop.Area() == 0) defaultPlace();
    }
    FSelCrop = &crop;
}

void TFrameCrops::DuplicateCrop() {
    if (!FSelCrop || !FBlock || isLocked()) return;
    TCrop& source = *FSelCrop;
    TCropList& list = FBlock->Crops();
    // The block is saved before the copy joins the list, so the snapshot does not contain it.
    FBlock->SaveSnapshot();
    UndoLog().Add("Duplicate", source.Caption(), FBlock->Name());
    auto& copy = *static_cast<TCrop*>(list.AddItem());
    copy.Assign(source);
    // The new identity is set after Assign, so copying the source cannot overwrite it.
    copy.LifetimeID().Initialise();
    list.OffsetIfNecessary(copy);
    copy.EnsureValidMapPos();
    // The copied name is already in use by the source, so a unique one is made from it.
    copy.SetName(list.UniqueName(copy.Name(), false));
    FSelCrop = &copy;
    selChange();
}

void TFrameCrops::DeleteCrop() {
    // A drag holds a suspension on the crop, which must end before that crop is removed.
    EndDrag();
    if (!FSelCrop || !FBlock || isLocked()) return;
    TCrop& crop = *FSelCrop;
    TCropList& list = FBlock->Crops();
    FBlock->SaveSnapshot();
    UndoLog().Add("Delete", crop.Caption(), FBlock->Name());
    const int index = list.IndexOf(&crop);
    FSelCrop = nullptr;
    FillCropList();
    selChange();
    if (index >= 0) list.DeleteItem(index);
}

// ---- The map ----

TLandMapScale TFrameCrops::MapScale() const {
    // The scale is built anew on each call, so it follows the current plot, axes, calendar and
    // block. Without a calendar or block, those members keep their initial values.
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

void TFrameCrops::PlotPanel1Paint(Canvas& ACanvas, const TRect&) {
    if (!FBlock) return;
    // The band between the two wedge days is painted before the crops, so they lie on top of it.
    // The bottom axis counts days from the display start: with a start on 1 June, a wedge day of 1
    // August lies at 61.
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
    DrawCrops(ACanvas, false);
}

void TFrameCrops::DrawCrops(Canvas& ACanvas, bool printing) {
    if (!FBlock) return;
    // The grid is drawn again because the wedge band has been filled over it.
    MapPlot().RedrawGrid();
    TCropList& crops = FBlock->Crops();
    for (int i = 0; i < crops.Count(); ++i) DrawCrop(ACanvas, *crops.GetCrop(i), printing);
    // The selected crop is drawn a second time, after the others, so overlapping crops cannot
    // cover it. A printed map shows no selection and skips this.
    if (!printing && FSelCrop) DrawCrop(ACanvas, *FSelCrop, printing);
}

void TFrameCrops::DrawCrop(Canvas& ACanvas, TCrop& crop, bool printing) {
    if (crop.Area() == 0) return;
    const TRect r = CropRect(crop, MapScale());
    // A crop less than two pixels wide on the map is not drawn at all.
    if (r.Width() < 2) return;
    // Printing turns off the bold caption and the double border.
    const bool isSelected = &crop == FSelCrop && !printing;
    TFeed* feed = crop.Feed();
    ACanvas.brush().Color = LightenColor(feed ? feed->Color() : clWhite, 50);
    ACanvas.brush().Style = BrushStyle::Solid;
    ACanvas.pen().Color = clBlack;
    ACanvas.pen().Style = PenStyle::Solid;
    ACanvas.pen().Width = 1;
    ACanvas.font().Color = clBlack;
    ACanvas.rectangle(r);

    // Clipping keeps a long caption from running over neighbouring crops.
    ACanvas.setClipRect(r);
    ACanvas.font().Bold = isSelected;
    TTextBox box;
    box.SetCanvas(&ACanvas);
    box.SetRect(r);
    box.SetText(crop.Caption() + (crop.ProductionCostBest() == 0 ? " (no cost)" : ""));
    // The caption may be drawn at sizes from this maximum down to 4, to suit the crop's rectangle.
    box.SetMaxSize(printing ? 7 : VerdanePersist().ScreenText());
    box.SetMinSize(4);
    box.DrawText();
    ACanvas.clearClip();

    // The border is drawn again without a fill, so it lies over the caption. A selected crop gets
    // a second border one pixel further in.
    ACanvas.brush().Style = BrushStyle::Clear;
    ACanvas.rectangle(r);
    if (isSelected) ACanvas.rectangle({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1});
    ACanvas.brush().Style = BrushStyle::Solid;
}

void TFrameCrops::outlineTo(const TRect& rect) {
    TXORLine& line = m_outline.Current();
    line.Clear();
    // The right and bottom edges lie just outside the rectangle, so the lines run one pixel inside
    // them: a rectangle from 10 to 50 is outlined at 10 and 49.
    line.Add(rect.Left, rect.Top, rect.Right - 1, rect.Top, true, false);
    line.Add(rect.Right - 1, rect.Top, rect.Right - 1, rect.Bottom - 1, true, true);
    line.Add(rect.Right - 1, rect.Bottom - 1, rect.Left, rect.Bottom - 1, true, true);
    line.Add(rect.Left, rect.Bottom - 1, rect.Left, rect.Top, true, true);
    // The widget draws it over the map, erasing the line drawn before.
    if (OnRubberBand) OnRubberBand(m_outline, false);
}

void TFrameCrops::PlotPanel1MouseDown(const MouseEvent& event) {
    if (!FBlock) return;
    EndDrag();
    // There is no hit test here. The press acts on the crop and drag option recorded by the last
    // mouse move.
    if (FDragOption != TCropDragging::cdNone && FCropOption) {
        TCrop& crop = *FCropOption;
        BuildSnapLists(m_snaps, FBlock->Crops(), &crop, MapScale(), 10, {});
        if (&crop != FSelCrop) {
            FSelCrop = &crop;
            FillCropList();
            selChange();
            repaintMap();
        }
        selChange();
        // In a locked plan a crop can still be selected, but the press stops before any undo
        // entry, drag or popup menu.
        if (isLocked()) return;
        FBlock->SaveSnapshot();
        UndoLog().AddIfNew("", crop.Caption(), FBlock->Name());
        FBlock->SaveSnapshot();
        if (event.Button == TMouseButton::mbLeft) {
            // The guard holds back the crop's change handling for the whole drag, so the many
            // small moves do not each run the model.
            m_dragSuspend = std::make_unique<SuspendGuard>(crop);
            // The pointer, position and date at the press are kept because each move is worked out
            // from this start and not from the previous move.
            m_dragStart = {event.X, event.Y, crop.MapPos1(), crop.Date1()};
            FDragging = FDragOption;
            FStartRect = CropRect(crop, MapScale());
            FDragRect = FStartRect;
            m_outline.Clear();
        } else if (event.Button == TMouseButton::mbRight && OnPopupMenu) {
            OnPopupMenu(event.X, event.Y);
        }
        return;
    }
    if (FSelCrop) {
        FSelCrop = nullptr;
        FillCropList();
        selChange();
        repaintMap();
    }
    FCropOption = nullptr;
}

void TFrameCrops::PlotPanel1MouseMove(const MouseEvent& event) {
    if (!FBlock) return;
    if (FDragging == TCropDragging::cdNone) {
        // With no drag under way, a move only records what a press at this point would take hold
        // of.
        const TLandMapHit hit = LandMapHitTest(FBlock->Crops(), FSelCrop, MapScale(), event.X,
                                               event.Y, cropsOffersVertical);
        FCropOption = static_cast<TCrop*>(hit.Event);
        if (hit.Event) FDragOption = hit.Option;
        return;
    }
    // No button or key is down although a drag is running, so the button was released without a
    // mouse-up reaching the map, and the drag ends here.
    if (event.Shift.empty()) {
        EndDrag();
        return;
    }
    if (!event.Shift.contains(ShiftKey::ssLeft) || !FSelCrop) return;
    const TLandMapScale scale = MapScale();
    DragLandEvent(*FSelCrop, FDragging, scale, m_dragStart, event.X, event.Y, false);
    // Snapping applies only when the whole crop is moved, not when one of its edges is dragged.
    if (FDragging == TCropDragging::cdTranslate) SnapLandEvent(*FSelCrop, m_snaps, false);
    const TRect rect = CropRect(*FSelCrop, scale);
    // The outline is sent only when the rectangle has changed, which avoids needless redrawing for
    // moves too small to matter.
    if (!(rect == FDragRect)) outlineTo(rect);
    FDragRect = rect;
    // The editor rereads the crop on each move, so its fields follow the drag.
    if (FFrame) FFrame->Refresh();
    contentChanged();
}

void TFrameCrops::EndDrag() {
    const bool wasDragging = FDragging != TCropDragging::cdNone;
    // The state is reset before the suspension is released below, because that release runs the
    // model and anything it calls must no longer see a drag. With no drag under way the method has
    // nothing to undo, so handlers may call it first regardless.
    FDragging = TCropDragging::cdNone;
    if (wasDragging && !(FDragRect == FStartRect) && OnRubberBand) OnRubberBand(m_outline, true);
    m_outline.Clear();
    // The one resume of the drag's one suspension; the held change runs the model once.
    m_dragSuspend.reset();
}

void TFrameCrops::PlotPanel1MouseUp(const MouseEvent&) {
    EndDrag();
}

void TFrameCrops::PlotPanel1EnterAndExit() {
    EndDrag();
    repaintMap();
}

void TFrameCrops::PlotPanel1KeyDown(const KeyEvent& key) {
    if (!FBlock) return;
    if (key.Key == VK_DELETE) {
        DeleteCrop();
        return;
    }
    if (key.Key != VK_UP && key.Key != VK_DOWN) return;
    TAuxList<TCrop>& visible = FBlock->Crops().Visible();
    if (visible.Count() == 0) return;
    // With nothing selected the index stays at -1, and either key then leads to the first crop:
    // Down gives 0, and Up gives -2, which is clamped to 0.
    int index = -1;
    for (int i = 0; i < visible.Count(); ++i)
        if (visible.GetItem(i) == FSelCrop) index = i;
    const int next = std::clamp(index + (key.Key == VK_UP ? -1 : 1), 0, visible.Count() - 1);
    // At either end of the list the clamp returns the same crop, so nothing is refilled or
    // repainted.
    if (visible.GetItem(next) == FSelCrop) return;
    FSelCrop = visible.GetItem(next);
    FillCropList();
    selChange();
    repaintMap();
}

// ---- The table ----

std::string TFrameCrops::CropNoteMarks(const TCrop& crop) {
    std::string marks;
    // The result is empty, "[a]", "[b]" or "[a,b]". The letters must match the footnotes that
    // FillNotes writes.
    if (!crop.CostApplies()) marks = "a";
    if (!marks.empty() && crop.Regrassing()) marks += ",";
    if (crop.Regrassing()) marks += "b";
    return marks.empty() ? marks : "[" + marks + "]";
}

void TFrameCrops::FillNotes() {
    FNotes.clear();
    if (!FBlock) return;
    TAuxList<TCrop>& visible = FBlock->Crops().Visible();
    bool anyFree = false;
    bool anyRegrassing = false;
    // Only visible crops are checked, as only they have table rows. A note is added when at least
    // one row carries its mark, and an empty result also removes the Notes column.
    for (int i = 0; i < visible.Count(); ++i) {
        anyFree = anyFree || !visible.GetItem(i)->CostApplies();
        anyRegrassing = anyRegrassing || visible.GetItem(i)->Regrassing();
    }
    if (anyFree)
        FNotes.push_back("[a] No production cost for crops which begin on start date (" +
                         FormatDateTime("dd mmm yy", FCal->Run()->StartDate()) +
                         "), or which follow an exactly similar crop.");
    if (anyRegrassing)
        FNotes.push_back("[b] Crop is followed by new pasture - regrassing cost applies.");
}

TCrop* TFrameCrops::cropOfRow(int row) const {
    if (!FBlock) return nullptr;
    TAuxList<TCrop>& visible = FBlock->Crops().Visible();
    // A row outside the visible crops gives null, which the callers check. This covers a grid that
    // still asks for rows counted before the list became shorter.
    return row >= 0 && row < visible.Count() ? visible.GetItem(row) : nullptr;
}

void TFrameCrops::GetHeaderCell(RAdudIvaruv&, TReportCell& cell) {
    // Before a block is resolved there is no farm context, and a plain dollar sign is used.
    const std::string dollar = FContext ? FContext->DollarSign() : "$";
    if (cell.Row == 0) {
        InitHeader1Cell(cell, TReportFormat::rfParchment);
        cell.Color = RGB(224, 224, 224);
        // Columns covered by a neighbour's span fall to the default and get no text: "Out of
        // Pasture" in column 2 spans 3 and 4 as well. Name and Notes span both header rows, so the
        // second row has no case for them.
        switch (cell.Col) {
            case 0:
                cell.RowSpan = 2;
                cell.ColWidth = 1.5;
                return cell.SetText("Name");
            case 1:
                cell.ColWidth = 0.7;
                return cell.SetText("Area");
            case 2:
                cell.ColSpan = 3;
                return cell.SetText("Out of Pasture");
            case 5:
                cell.ColSpan = 2;
                cell.ColWidth = 1.5;
                return cell.SetText("Crop");
            case 7:
                cell.ColSpan = 3;
                cell.ColWidth = 0.7;
                return cell.SetText("Utilised Yield");
            case 10:
                return cell.SetText("Total");
            case 11:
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
        case 1:
            return cell.SetText("ha");
        case 2:
            return cell.SetText("From");
        case 3:
            return cell.SetText("To");
        case 4:
            cell.ColWidth = 0.7;
            return cell.SetText("Days");
        case 5:
            cell.Alignment = TCellAlignment::caLeft;
            return cell.SetText("Type");
        case 6:
            cell.ColWidth = 0.7;
            return cell.SetText("DM %");
        case 7:
            return cell.SetText("Per ha");
        case 8:
            cell.ColWidth = 0.7;
            return cell.SetText("Total");
        case 9:
            return cell.SetText("Units");
        case 10:
            return cell.SetText("Cost " + dollar);
        default:
            return;
    }
}

void TFrameCrops::GetDataCell(RAdudIvaruv&, TReportCell& cell) {
    TCrop* crop = cropOfRow(cell.Row);
    if (!crop) return;
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    // Counting from zero, the odd rows are shaded, so the first crop's row is plain.
    if (cell.Row % 2 == 1) cell.Color = GetRowShading(false);
    // Zero figures are left blank in the table, such as the cost of a crop that costs nothing.
    cell.BlankZero = true;
    const auto number = [&cell](double value, int decimals) {
        cell.Decimals = decimals;
        cell.SetAsFloat(value);
    };
    TFeed* feed = crop->Feed();
    switch (cell.Col) {
        case 0:
            cell.Alignment = TCellAlignment::caLeft;
            return cell.SetText(crop->Caption());
        case 1:
            return number(crop->Area(), 1);
        case 2:
            return cell.SetText(FormatDateTime("dd mmm yy", crop->Date1()));
        case 3:
            return cell.SetText(FormatDateTime("dd mmm yy", crop->Date2()));
        case 4:
            // Both end days count: 1 June to 30 June gives 30.
            return number(crop->Date2() - crop->Date1() + 1, 0);
        case 5:
            cell.Alignment = TCellAlignment::caLeft;
            return cell.SetText(feed ? feed->Caption() : "");
        case 6:
            return number(feed ? feed->DM() : 0, 0);
        case 7:
            return number(crop->UtilisedYieldPerHa(), 1);
        case 8:
            return number(crop->UtilisedYield(), 0);
        case 9:
            cell.Alignment = TCellAlignment::caLeft;
            return cell.SetText(feed ? feed->UnitName() : "");
        case 10:
            return number(crop->ProductionCostBest() + crop->RegrassingCostBest(), 0);
        case 11:
            return cell.SetText(CropNoteMarks(*crop));
        default:
            return;
    }
}

void TFrameCrops::GetTotalCell(RAdudIvaruv&, TReportCell& cell) {
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    // The total row carries on the striping as if it were the next crop: after three crops, rows 0
    // to 2, it stands in for row 3 and is shaded.
    if (FRowCount % 2 == 1) cell.Color = GetRowShading(false);
    cell.BlankZero = true;
    if (cell.Col == 0) {
        cell.Alignment = TCellAlignment::caLeft;
        return cell.SetText("Total");
    }
    // Cost is the only column added up. Yields are given in each feed's own unit, so a sum over
    // different feeds would mean nothing.
    if (cell.Col != 10) return;
    double total = 0;
    // The sum uses the same two figures as column 10 of the data rows, so the total agrees with
    // the unrounded costs listed above it.
    for (int row = 0; row < FRowCount; ++row)
        if (TCrop* crop = cropOfRow(row))
            total += crop->ProductionCostBest() + crop->RegrassingCostBest();
    cell.SetAsFloat(total);
}

void TFrameCrops::GetFootNoteCell(RAdudIvaruv&, TReportCell& cell) {
    // The notes may be fewer than the rows the grid still asks for, and such rows stay empty.
    if (cell.Row < 0 || cell.Row >= static_cast<int>(FNotes.size())) return;
    cell.Alignment = TCellAlignment::caLeft;
    cell.SetText(FNotes[static_cast<std::size_t>(cell.Row)]);
}

}  // namespace verdane
