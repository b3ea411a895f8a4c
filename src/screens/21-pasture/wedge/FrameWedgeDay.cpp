/*
 * Shows the farm's paddocks on the current or the forecast day of the feed wedge, as bars whose
 * width is area and height is cover, or as a list of names. Refresh binds the plan, runs the wedge
 * and refills the paddock list, which painting, mouse and keyboard handling then share. Painting
 * stores a rectangle in every bar, and in the chart view the mouse is matched against those
 * rectangles, so a hit depends on the last paint. Land use and date changes are written to the
 * plan's model, not held in the frame.
 */
#include "screens/21-pasture/wedge/FrameWedgeDay.h"

#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Farm.h"
#include "farm/Paddock.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/FWPaddockList.h"
#include "land/FWSubMobList.h"
#include "land/FeedWedge.h"
#include "land/PaddockDay.h"
#include "pasture/FarmDayList.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureModel.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "plot/PlotFrame.h"
#include "plot/PlotLegend.h"
#include "screens/21-pasture/PastureScreenHelpers.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace verdane {

const TFrameDisplayClass& TFrameWedgeDay::Class() {
    return DeclareAbstractFrameDisplayClass<TFrameWedgeDay>("TFrameWedgeDay",
                                                            TFrameDisplay::Class());
}

const TFrameDisplayClass& TFrameWedgeDay1::Class() {
    return DeclareFrameDisplayClass<TFrameWedgeDay1>("TFrameWedgeDay1", TFrameWedgeDay::Class());
}

const TFrameDisplayClass& TFrameWedgeDay2::Class() {
    return DeclareFrameDisplayClass<TFrameWedgeDay2>("TFrameWedgeDay2", TFrameWedgeDay::Class());
}

const TFrameDisplayClass& TFrameWedgeDay3::Class() {
    return DeclareFrameDisplayClass<TFrameWedgeDay3>("TFrameWedgeDay3", TFrameWedgeDay::Class());
}

namespace {

// Upper limit for both the day buttons and the typed number of days.
constexpr int WedgeMaxDays = 120;
constexpr float WedgeAxisMax = 4000.0f;
// Paddocks in crop or conservation have no cover to compare, so their bars get this fixed height,
// half of the axis.
constexpr float WedgeFixedBarCover = 2000.0f;
constexpr int WedgeDragThreshold = 5;
constexpr TColor WedgeInfoBackground = RGB(255, 255, 244);
constexpr TColor WedgeInfoHeaderColor = RGB(223, 227, 232);
constexpr TColor WedgeInfoValueColor = RGB(255, 255, 224);
constexpr TColor WedgeInfoFrameColor = RGB(77, 90, 106);

int wedgeDateButtonIndex(TWedgeDateButton button) {
    return static_cast<int>(button);
}

// Turns zero into empty text so that a missing figure shows as a blank cell.
std::string wedgeNumberText(float value, const char* pattern) {
    return value == 0.0f ? std::string() : FormatFloat(pattern, value);
}

}  // namespace

TFrameWedgeDay::TFrameWedgeDay(bool isCurrent, bool listView)
    : FPaddocks(std::make_unique<TWedgeDayPaddockList>()),
      FPlot(std::make_unique<TPlotFrame>()),
      FLegend(std::make_unique<TPlotLegend>()),
      FIsCurrent(isCurrent),
      FListView(listView),
      m_fairReport(std::make_unique<RAdudIvaruv>()) {
    Editable = true;
    RAdudIvaruvBand& data = m_fairReport->Data();
    data.SetColCount(4);
    data.SetRowCount(3);
    data.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetData(cell); };
    m_fairReport->SetBorder(true);
    m_fairReport->SetBorderColor(clBlack);
    m_fairReport->BackColor1 = WedgeInfoBackground;
    m_fairReport->BackColor2 = WedgeInfoBackground;
    setUpShowMenu();
    // The order of these four entries matters: mnuPaddockPopup enables them by index, 0 to 3.
    m_mnuPaddock.Add("Into Crop");
    m_mnuPaddock.Add("Conserve");
    m_mnuPaddock.Add("Nitrogen").OnClick = [this](const PopupMenuEntry&) { ApplyNitrogen(); };
    m_mnuPaddock.Add("Pasture").OnClick = [this](const PopupMenuEntry&) { RestorePasture(); };
    // Reads the paddock list for the axis range, which works here because the initializer list has
    // already created it.
    SetUpPlot(*FPlot, true);
}

TFrameWedgeDay::~TFrameWedgeDay() = default;

// Builds the display menu from a table of captions and pointers to the flags. A click flips its
// flag and runs a full Refresh, since the crop and conservation flags decide which paddocks are in
// the list. Refresh finds the entries by caption, so the texts must match there.
void TFrameWedgeDay::setUpShowMenu() {
    struct Row {
        const char* caption;
        bool TFrameWedgeDay::*flag;
    };
    static const Row rows[] = {
        {"Paddocks in Crop", &TFrameWedgeDay::FShowCrop},
        {"Paddocks Closed for Conservation", &TFrameWedgeDay::FShowConservation},
        {"-", nullptr},
        {"Paddock Names", &TFrameWedgeDay::FShowNames},
        {"Average Cover", &TFrameWedgeDay::FShowAverage},
        {"Target Line", &TFrameWedgeDay::FShowTarget},
    };
    for (const Row& row : rows) {
        PopupMenuEntry& entry = m_mnuShow.Add(row.caption);
        // The separator has no flag and so gets no handler.
        if (!row.flag) continue;
        const auto flag = row.flag;
        entry.OnClick = [this, flag](const PopupMenuEntry&) {
            this->*flag = !(this->*flag);
            Refresh();
        };
    }
}

// Returns 0 without a wedge, which FillPaddocks takes as "no date".
std::int32_t TFrameWedgeDay::ViewDate() const {
    if (!FWedge) return 0;
    return FIsCurrent ? FWedge->WedgeDay1() : FWedge->WedgeDay2();
}

bool TFrameWedgeDay::IsLocked() const {
    return Locked() || (FPlan && FPlan->Locked());
}

std::int32_t TFrameWedgeDay::runStart() const {
    return FPlan ? FPlan->Cal()->Run()->StartDateInt() : 0;
}

std::int32_t TFrameWedgeDay::runEnd() const {
    return FPlan ? FPlan->Cal()->Run()->EndDateInt() : 0;
}

void TFrameWedgeDay::repaint() {
    if (onRepaint) onRepaint();
}

// Looks for the plan above the selected object, then for the plan of its farm. Plan, farm and
// wedge are set together, so with no plan all three are null and the other methods can test them
// instead of the selection.
void TFrameWedgeDay::bindPlan() {
    TUndoObject* selected = SelObject();
    FPlan = selected ? selected->GetAncestor<TPlan>() : nullptr;
    if (!FPlan && selected)
        if (auto* farm = selected->GetAncestor<TFarm>()) FPlan = farm->Plan();
    FFarm = FPlan ? dynamic_cast<TFarm*>(FPlan->Farm()) : nullptr;
    FWedge = FPlan ? &FPlan->FeedWedge() : nullptr;
}

void TFrameWedgeDay::SetUpPlot(TPlotFrame& plot, bool printing) const {
    plot.SetMargin(9);
    plot.SetColorPlot(clWhite);
    plot.SetColorBackground(clWhite);
    TPlotAxis& left = plot.AxisLeft();
    left.SetMinValue(0.0f);
    left.SetMaxValue(WedgeAxisMax);
    left.SetCaption1("Pasture Cover (kg DM/ha)");
    left.SetCaption2("");
    left.SetRotateCaptions(true);
    PlotFont font = left.Caption1Font();
    font.Size = printing ? 10 : 11;
    left.SetCaption1Font(font);
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetMinValue(0.0f);
    // The small floor keeps the axis maximum above its minimum when the list is empty and the area
    // is 0.
    bottom.SetMaxValue(std::max(FPaddocks->Area(), 0.0001f));
    bottom.SetShowLabels(false);
    bottom.SetShowTickMarks(false);
}

// The order of steps matters: the wedge runs before FillPaddocks reads the day's status and cover,
// and the legend is rebuilt afterwards because it asks the list which statuses are present.
void TFrameWedgeDay::Refresh() {
    TFrameDisplay::Refresh();
    bindPlan();
    if (!FPlan) {
        // Without a plan the list is emptied, so the repaint does not reach paddocks of the plan
        // shown before.
        FPaddocks->Clear();
        repaint();
        return;
    }
    for (int i = 0; i < m_mnuShow.Count(); ++i) {
        PopupMenuEntry& entry = m_mnuShow.Item(i);
        if (entry.Caption == "Paddocks in Crop") entry.Checked = FShowCrop;
        if (entry.Caption == "Paddocks Closed for Conservation") entry.Checked = FShowConservation;
        if (entry.Caption == "Paddock Names") entry.Checked = FShowNames;
        if (entry.Caption == "Average Cover") entry.Checked = FShowAverage;
        if (entry.Caption == "Target Line") entry.Checked = FShowTarget;
    }
    const std::int32_t days = FWedge->WedgeDays();
    // The wedge counts both its first and last day, while the edit box shows the days ahead: 11
    // wedge days read "10 days" and 2 read "1 day".
    m_daysText = std::to_string(days - 1);
    m_daysSuffix = days - 1 == 1 ? "day" : "days";
    m_dateText = FWedge->GetWedgeDayAsString(1);
    FillPaddockMenu();
    if (FListView)
        m_caption = "Paddocks";
    else
        m_caption = std::string(FIsCurrent ? "Current" : "Forecast") + "  (" +
                    FormatDateTime("dd mmm yy", ViewDate()) + ")";
    setHeaderCaption(m_caption);
    FWedge->Run();
    FillPaddocks();
    EnableDateButtons();
    m_fairReport->Invalidate();
    RebuildLegend();
    repaint();
}

void TFrameWedgeDay::RefreshScale() {
    TFrameDisplay::RefreshScale();
    m_fairReport->DefaultFontSize = VerdanePersist().ScreenText();
    m_fairReport->Invalidate();
}

// Rebuilds the list for the view date. Pasture and nitrogen paddocks follow the wedge's own
// ShowPasture setting, while conservation and crop follow this frame's flags. The list view is
// sorted by name, the chart by cover.
void TFrameWedgeDay::FillPaddocks() {
    const std::int32_t date = ViewDate();
    if (!FWedge || date == 0) return;
    FPaddocks->Clear();
    TFWPaddockList& list = FWedge->Paddocks();
    for (int i = 0; i < list.Count(); ++i) {
        TPaddock* paddock = list.GetPaddock(i)->Paddock;
        if (!paddock) continue;
        const TPaddockStatus status = paddock->Days().GetStatusByDate(date);
        bool include = false;
        switch (status) {
            case TPaddockStatus::psPasture:
            case TPaddockStatus::psNitrogen:
                include = FWedge->ShowPasture();
                break;
            case TPaddockStatus::psConservation:
                include = FShowConservation;
                break;
            case TPaddockStatus::psCashCrop:
            case TPaddockStatus::psFeedCrop:
            case TPaddockStatus::psForageCrop:
                include = FShowCrop;
                break;
        }
        if (!include) continue;
        const TPaddockDay* day = paddock->Days().GetByDate(date);
        // A paddock with no record for the date is still listed, with a cover of 0.
        FPaddocks->Add(*paddock, day ? day->PostGrowth : 0.0f, status);
    }
    if (FListView)
        FPaddocks->SortByName();
    else
        FPaddocks->SortByCover();
    // FLastBar is an index and the list may have become shorter, so an index past the end is
    // dropped rather than used as the start of a shift selection.
    if (FPaddocks->FLastBar >= FPaddocks->Count()) FPaddocks->FLastBar = -1;
}

void TFrameWedgeDay::RebuildLegend() {
    FLegend->Clear();
    // This entry is added whatever the list holds, so DrawWedge can take a count above 1 as the
    // sign that another status is present and the legend is worth drawing.
    FLegend->Add("Pasture", PastureStatusColor)->Shape = TLegendShape::lsSquare;
    if (FPaddocks->AnyNitrogen())
        FLegend->Add("Pasture + N", NitrogenStatusColor)->Shape = TLegendShape::lsSquare;
    if (FPaddocks->AnyConservation())
        FLegend->Add("Conservation", ConservationStatusColor)->Shape = TLegendShape::lsSquare;
    if (FPaddocks->AnyCrop()) FLegend->Add("Crop", CropStatusColor)->Shape = TLegendShape::lsSquare;
}

// Draws the bars from left to right and records their rectangles for BarAt, then puts the average
// and the target line on top so that the bars do not cover them.
void TFrameWedgeDay::DrawWedge(TPlotFrame& plot, Canvas& canvas) {
    const TRect area = plot.PlotRect();
    if (FLegend->Count() > 1) {
        FLegend->SetColorBackground(clWhite);
        FLegend->SetColorFrame(clBlack);
        FLegend->SetFaded(Faded());
        FLegend->SetMaxFontSize(VerdanePersist().ScreenText());
        FLegend->PrintToCanvas(canvas, {area.Left, area.Top, area.Left + 100, area.Top + 100});
    }
    TPlotAxis& bottom = plot.AxisBottom();
    // The total area is set again here because the list may have been refilled since SetUpPlot
    // ran.
    bottom.SetMaxValue(std::max(FPaddocks->Area(), 0.0001f));
    TPlotAxis& left = plot.AxisLeft();
    const int base = left.Position(0.0f) + 1;
    float cumulative = 0.0f;
    canvas.pen() = Pen();
    for (int i = 0; i < FPaddocks->Count(); ++i) {
        TWedgeDayPaddock& bar = FPaddocks->Paddocks(i);
        // Both edges are taken from the running area, not from rounded widths, so rounding errors
        // do not add up. Areas of 2 and 3 ha give bars from 0 to 2 and from 2 to 5.
        const int x1 = bottom.Position(cumulative);
        cumulative += bar.Area();
        const int x2 = bottom.Position(cumulative);
        const float height = bar.IsPasture() ? bar.Cover() : WedgeFixedBarCover;
        // A cover beyond the axis maximum is cut off at the top of the plot instead of being drawn
        // outside it.
        const int top = std::max(left.Position(height), area.Top);
        // The extra pixel makes neighbouring bars share one outline.
        bar.Bar = {x1, top, x2 + 1, base};
        Draw1(canvas, bar, FShowSelected, FShowNames, false);
    }
    if (FShowAverage) DrawAverageCover(plot, canvas);
    if (FShowTarget) DrawTargetLine(plot, canvas);
}

// Draws one paddock as a chart bar or as a list row. A selected paddock takes the selected shade
// of its status colour; an unselected list row takes the window colour, so status shows in the
// list only while the row is selected.
void TFrameWedgeDay::Draw1(Canvas& canvas, TWedgeDayPaddock& bar, bool showSelected, bool showName,
                           bool listForm) {
    const bool isSelected = showSelected && bar.Selected();
    TColor fill = PaddockStatusColor(bar.Status());
    if (isSelected)
        fill = SelectedStatusColor(fill);
    else if (listForm)
        fill = clWindow;
    canvas.brush().Color = fill;
    canvas.brush().Style = BrushStyle::Solid;
    // The outline takes the fill colour, so rows have no visible border.
    if (listForm) canvas.pen().Color = fill;
    canvas.rectangle(bar.Bar);
    // An unselected bar with names switched off is finished here; a selected one shows its name
    // even then.
    if (!isSelected && !showName && !listForm) return;
    canvas.brush().Style = BrushStyle::Clear;
    Font& font = canvas.font();
    font.Name = "Arial";
    font.Bold = false;
    font.Italic = false;
    font.Color = clBlack;
    canvas.setFontSize(8);
    if (listForm) {
        font.Orientation = 0;
        const std::string name = bar.Paddock().Name();
        const int y = (bar.Bar.Top + bar.Bar.Bottom - canvas.textHeight(name)) / 2;
        canvas.textOut(bar.Bar.Left + 2, y, name);
    } else {
        const std::string name = bar.Paddock().AbbrevOrName();
        // The text is measured unrotated, so its height can be compared with the bar's width
        // below.
        font.Orientation = 0;
        const int textHigh = canvas.textHeight(name);
        const int textWide = canvas.textWidth(name);
        // The name stands upright, so the bar must be at least as wide as the text is high;
        // narrower bars stay without a name.
        if (bar.Bar.Width() >= textHigh) {
            font.Orientation = 900;
            const int x = (bar.Bar.Left + bar.Bar.Right - textHigh) / 2;
            // Turned text starts at its lower end and runs upwards, so half its length is added to
            // the middle. A bar from 100 to 300 and a text 60 long give y = 230, and the name
            // reaches up to 170.
            const int y = (bar.Bar.Top + bar.Bar.Bottom + textWide) / 2;
            canvas.textOut(x, y, name);
        }
        font.Orientation = 0;
    }
    canvas.brush().Style = BrushStyle::Solid;
}

// Writes the mean pasture cover over the middle of the pasture area. The frame's flag is tested by
// the caller; the wedge's own two settings must allow it as well.
void TFrameWedgeDay::DrawAverageCover(TPlotFrame& plot, Canvas& canvas) {
    if (!FWedge || !FWedge->ShowPasture() || !FWedge->ShowMeanCovers()) return;
    const std::string text = FormatFloat("0", FPaddocks->Cover());
    Font& font = canvas.font();
    font.Name = "Arial";
    font.Bold = false;
    font.Orientation = 0;
    font.Color = clBlack;
    canvas.setFontSize(14);
    canvas.brush().Color = PastureStatusColor;
    canvas.brush().Style = BrushStyle::Solid;
    const int wide = canvas.textWidth(text);
    const int high = canvas.textHeight(text);
    const int x = plot.AxisBottom().Position(FPaddocks->PastArea() / 2.0f) - wide / 2;
    int y = 0;
    // With names shown, the figure moves down to end at the 100 mark of the axis, away from the
    // names in the middle of the bars. Otherwise it is centred at half the average, so 2400 is
    // written around 1200.
    if (FShowNames)
        y = plot.AxisLeft().Position(100.0f) - high;
    else
        y = plot.AxisLeft().Position(FPaddocks->Cover() / 2.0f) - high / 2;
    canvas.textOut(x, y, text);
}

// Draws the target from the pre-graze cover at the left edge to the post-graze cover where the
// pasture area ends.
void TFrameWedgeDay::DrawTargetLine(TPlotFrame& plot, Canvas& canvas) {
    if (!FWedge || !FWedge->ShowPasture() || !FWedge->ShowTargetLines()) return;
    const std::int32_t date = ViewDate();
    const float pre = FWedge->GetPreGraze(date);
    const float post = FWedge->GetPostGraze(date);
    // One zero target still gives a line; two zeros mean there is nothing to draw.
    if (pre == 0.0f && post == 0.0f) return;
    float area = FPaddocks->PastArea();
    if (area < 0.00001f) area = 0.0f;
    area = std::min(area, FPaddocks->Area());
    canvas.pen().Color = WedgeTargetLineColor;
    canvas.pen().Width = 2;
    canvas.moveTo(plot.AxisBottom().Position(0.0f), plot.AxisLeft().Position(pre));
    canvas.lineTo(plot.AxisBottom().Position(area), plot.AxisLeft().Position(post));
    // The pen is put back to thin black so that later drawing on this canvas does not inherit the
    // target's style.
    canvas.pen().Color = clBlack;
    canvas.pen().Width = 1;
}

void TFrameWedgeDay::PlotPanelPaint(TPlotFrame& plot, Canvas& canvas) {
    DrawWedge(plot, canvas);
    const TRect area = plot.PlotRect();
    // Keeps the plot area of this paint for InfoTableRect, whose result therefore follows the last
    // painted panel.
    FPlotLeft = area.Left;
    FPlotRight = area.Right;
    FPlotTop = area.Top;
    FPlotBottom = area.Bottom;
}

// Places the table in the plot's upper right corner. A panel 500 wide with margin 10 gives the
// full width of 220, one 200 wide gives 180. With a screen text size of 10 a row is 18 high and
// the table 3 * 18 + 1 = 55.
TRect TFrameWedgeDay::InfoTableRect(int panelWidth, int margin) const {
    const int width = std::min(220, panelWidth - 2 * margin);
    const int rowHeight = static_cast<int>(std::lround(VerdanePersist().ScreenText() * 1.8));
    return {FPlotRight - width, FPlotTop, FPlotRight, FPlotTop + 3 * rowHeight + 1};
}

// Draws the chart with its table on another canvas, using the frame's own plot object. The aspect
// ratio is set for this call and put back to 0 at the end.
void TFrameWedgeDay::DrawPlotToCanvas(Canvas& canvas, const TRect& rect, TColor background,
                                      bool preview) {
    SetUpPlot(*FPlot, true);
    FPlot->SetAspectRatio(1.618f);
    FPlot->SetColorBackground(background);
    TPlotAxis& top = FPlot->AxisTop();
    top.SetCaption1(preview ? FormatDateTime("dd mmm yy", ViewDate()) : std::string());
    PlotFont font = top.Caption1Font();
    font.Size = 10;
    font.Bold = true;
    top.SetCaption1Font(font);
    TRect plotArea;
    PaintPlotPicture(
        *FPlot, canvas, rect, rect,
        [this, &plotArea](Canvas& target, const TRect&) {
            DrawWedge(*FPlot, target);
            // The plot area is taken inside the callback, after the wedge is drawn, because the
            // table below is placed by it.
            plotArea = FPlot->PlotRect();
        },
        nullptr, true);
    DrawInfoTable(canvas, plotArea);
    FPlot->SetAspectRatio(0.0f);
}

void TFrameWedgeDay::DrawInfoTable(Canvas& canvas, const TRect& plotArea) {
    const int width = static_cast<int>(std::lround(plotArea.Width() * 0.6));
    // Shares of the table width, 22 in total: a width of 220 gives columns of 60, 50, 60 and 50.
    static const int parts[] = {6, 5, 6, 5};
    canvas.font().Name = "Arial";
    canvas.font().Bold = false;
    canvas.font().Orientation = 0;
    canvas.setFontSize(8);
    const int rowHeight = static_cast<int>(std::lround(1.05 * canvas.textHeight("A")));
    const int left = plotArea.Right - width;
    int x = left;
    for (int col = 0; col < 4; ++col) {
        const int colWidth = static_cast<int>(std::lround(width * parts[col] / 22.0));
        for (int row = 0; row < 3; ++row) {
            const TWedgeInfoCell cell = InfoCell(col, row);
            const TRect box{x, plotArea.Top + row * rowHeight, x + colWidth,
                            plotArea.Top + (row + 1) * rowHeight + 1};
            canvas.brush().Color = cell.Color;
            canvas.brush().Style = BrushStyle::Solid;
            canvas.pen().Color = WedgeInfoFrameColor;
            canvas.pen().Width = 1;
            canvas.rectangle(box);
            canvas.brush().Style = BrushStyle::Clear;
            canvas.textOut(box.Left + (box.Width() - canvas.textWidth(cell.Text)) / 2,
                           box.Top + (box.Height() - canvas.textHeight(cell.Text)) / 2, cell.Text);
        }
        x += colWidth;
    }
    canvas.brush().Style = BrushStyle::Clear;
    canvas.pen().Color = clBlack;
    // The outer frame ends at the x reached by adding the rounded columns, not at the planned
    // width, so it meets the last column exactly.
    canvas.rectangle({left, plotArea.Top, x + 1, plotArea.Top + 3 * rowHeight + 1});
    canvas.brush().Style = BrushStyle::Solid;
}

// Supplies the text and colour of one table cell for both the screen grid and the printed table,
// so the two agree. Even columns hold captions and odd ones values; column 2 reads captions[1]. A
// position outside 4 by 3 gives a default cell, and without a plan the value cells stay blank.
TWedgeInfoCell TFrameWedgeDay::InfoCell(int col, int row) {
    static const char* const captions[2][3] = {{"Rotation", "Number", "Intake"},
                                               {"Net Growth", "Post Graze", "Pre Graze"}};
    TWedgeInfoCell cell;
    if (col < 0 || col > 3 || row < 0 || row > 2) return cell;
    if (col % 2 == 0) {
        cell.Text = captions[col / 2][row];
        cell.Color = WedgeInfoHeaderColor;
        return cell;
    }
    cell.Color = WedgeInfoValueColor;
    if (!FWedge || !FPlan) return cell;
    const std::int32_t date = ViewDate();
    if (col == 1) {
        switch (row) {
            case 0:
                cell.Text = wedgeNumberText(FWedge->GetRotation(date), "0");
                break;
            case 1:
                // Unlike the other values, a number of 0 is written as "0" and not left blank.
                cell.Text = FormatFloat("0", FWedge->SubMobs().GetNumberWithIntake(date));
                break;
            case 2:
                if (FWedge->SubMobs().GetNumberWithIntake(date) != 0.0f)
                    cell.Text = wedgeNumberText(FWedge->SubMobs().GetIntake(date), "0.0");
                break;
            default:
                break;
        }
        return cell;
    }
    switch (row) {
        case 0: {
            // The growth range starts on the day after the previous wedge day, so that day is not
            // counted twice. With the current day at 100 and the forecast day at 110, the forecast
            // view covers days 101 to 110.
            const std::int32_t first =
                FIsCurrent ? FWedge->GetWedgeDay(0) + 1 : FWedge->WedgeDay1() + 1;
            const std::int32_t last = FIsCurrent ? FWedge->WedgeDay1() : FWedge->WedgeDay2();
            // The periods are asked to run before the model's days are read, so the growth does
            // not depend on some other screen having run them.
            FPlan->ModelPeriods().AllUnits().ForceRun(false);
            cell.Text = wedgeNumberText(
                FPlan->Model().Days().GetByRange(TFarmDayCode::fdcNetGrowth3, first, last), "0");
            break;
        }
        case 1:
            cell.Text = wedgeNumberText(FWedge->GetPostGraze(date), "0");
            break;
        case 2:
            cell.Text = wedgeNumberText(FWedge->GetPreGraze(date), "0");
            break;
        default:
            break;
    }
    return cell;
}

void TFrameWedgeDay::GetData(TReportCell& cell) {
    const TWedgeInfoCell info = InfoCell(cell.Col, cell.Row);
    cell.Color = info.Color;
    // The widths 1.2 and 1.0 stand in the same ratio as the 6 and 5 of the printed table.
    cell.ColWidth = cell.Col % 2 == 0 ? 1.2 : 1.0;
    cell.Size = VerdanePersist().ScreenText();
    cell.SetText(info.Text);
}

// Refills the two feed submenus, sorted by name: conserved feeds go to the conserve menu and the
// rest to the crop menu. Bought and calf feeds are left out. Both menus are cleared first, so they
// are empty when there is no farm.
void TFrameWedgeDay::FillPaddockMenu() {
    m_mnuCrop.Clear();
    m_mnuConserve.Clear();
    if (!FFarm) return;
    std::vector<TFeed*> feeds;
    TFeedList& list = FFarm->Feeds();
    for (int i = 0; i < list.Count(); ++i) {
        TFeed* feed = list.GetFeed(i);
        if (feed->FeedClass() == TFeedClass::fcBought ||
            feed->FeedClass() == TFeedClass::fcCalfFeed)
            continue;
        feeds.push_back(feed);
    }
    std::stable_sort(feeds.begin(), feeds.end(),
                     [](TFeed* a, TFeed* b) { return a->Name() < b->Name(); });
    for (TFeed* feed : feeds) {
        PopupMenuModel& menu =
            feed->FeedClass() == TFeedClass::fcConserved ? m_mnuConserve : m_mnuCrop;
        // The handler keeps a pointer to the feed, so the feed must outlive the entry; the menus
        // have to be filled again after the farm's feeds change.
        menu.Add(feed->Name()).OnClick = [this, feed](const PopupMenuEntry&) {
            PutIntoCrop(*feed);
        };
    }
}

// Sets which land use commands fit the selection. Everything is switched off first, so a locked
// plan or an empty selection leaves the menu disabled. One pasture paddock and one in crop enable
// all four entries; a single nitrogen paddock leaves Into Crop and Conserve.
void TFrameWedgeDay::mnuPaddockPopup() {
    for (int i = 0; i < m_mnuPaddock.Count(); ++i) m_mnuPaddock.Item(i).Enabled = false;
    if (!FWedge || IsLocked()) return;
    TFWPaddockList& list = FWedge->Paddocks();
    const int count = list.SelCount();
    if (count == 0) return;
    const std::int32_t date = ViewDate();
    bool allFixed = true;
    bool allNitrogen = true;
    bool anyFixed = false;
    for (int i = 0; i < count; ++i) {
        TPaddock* paddock = list.GetSelPaddock(i)->Paddock;
        const TPaddockStatus status = paddock->GetStatusOn(date);
        const bool isFixed = !IsPastureStatus(status);
        allFixed = allFixed && isFixed;
        anyFixed = anyFixed || isFixed;
        allNitrogen = allNitrogen && status == TPaddockStatus::psNitrogen;
    }
    m_mnuPaddock.Item(0).Enabled = !allFixed;
    m_mnuPaddock.Item(1).Enabled = !allFixed;
    m_mnuPaddock.Item(2).Enabled = !allNitrogen && !allFixed;
    m_mnuPaddock.Item(3).Enabled = anyFixed;
}

// Common path of the land use commands: checks the lock, gathers the shown paddocks that are
// selected and applies the change to each on the view date. Nothing is logged when none is
// selected.
void TFrameWedgeDay::changeLandUse(const std::string& action, const std::string& element,
                                   const std::function<void(TPaddock&, std::int32_t)>& change) {
    if (!FPlan || IsLocked()) return;
    // The paddocks are gathered before the first change, so the loop below does not depend on the
    // bar list staying as it is.
    std::vector<TPaddock*> selected;
    for (int i = 0; i < FPaddocks->Count(); ++i)
        if (FPaddocks->Paddocks(i).Selected())
            selected.push_back(&FPaddocks->Paddocks(i).Paddock());
    if (selected.empty()) return;
    const std::int32_t date = ViewDate();
    // One undo entry and one snapshot cover the whole selection, and both come before the first
    // change so that the snapshot holds the old state.
    UndoLog().Add(action, element, "");
    FPlan->SaveSnapshot();
    for (TPaddock* paddock : selected) change(*paddock, date);
    EnableDateButtons();
}

void TFrameWedgeDay::PutIntoCrop(TFeed& feed) {
    // The feed is captured by reference, which is enough because changeLandUse calls the function
    // before it returns.
    changeLandUse("Add", feed.Name() + " Crop", [&feed](TPaddock& paddock, std::int32_t date) {
        paddock.PutIntoCrop(date, feed);
    });
}

void TFrameWedgeDay::ApplyNitrogen() {
    changeLandUse("Apply", "Nitrogen",
                  [](TPaddock& paddock, std::int32_t date) { paddock.ApplyNitrogen(date); });
}

void TFrameWedgeDay::RestorePasture() {
    changeLandUse("Restore", "Pasture",
                  [](TPaddock& paddock, std::int32_t date) { paddock.RestorePasture(date); });
}

// Moves the wedge within the calendar's run range. The first four buttons shift both days and keep
// the number of days; the last two keep the current day and change the number.
void TFrameWedgeDay::btnDateClick(TWedgeDateButton button) {
    if (!FWedge || !FPlan) return;
    const std::int32_t start = runStart();
    const std::int32_t end = runEnd();
    std::int32_t days = FWedge->WedgeDays();
    std::int32_t day1 = FWedge->WedgeDay1();
    switch (button) {
        case TWedgeDateButton::BackMonth:
            day1 = std::max(start, static_cast<std::int32_t>(IncMonth(day1, -1)));
            break;
        case TWedgeDateButton::BackDay:
            day1 = std::max(start, day1 - 1);
            break;
        case TWedgeDateButton::ForwardDay:
            // The latest start still leaves room for the whole wedge: with the run ending on day
            // 365 and 10 days, day 356 is the last start and the forecast day is 365.
            day1 = std::min(end + 1 - days, day1 + 1);
            break;
        case TWedgeDateButton::ForwardMonth:
            day1 = std::min(end + 1 - days, static_cast<std::int32_t>(IncMonth(day1, 1)));
            break;
        case TWedgeDateButton::DaysBack:
            days = std::max(days - 1, 1);
            break;
        case TWedgeDateButton::DaysForward:
            days = std::min(days + 1, WedgeMaxDays);
            break;
    }
    FWedge->SetWedgeDay1(day1);
    // Counts the current day too: a start of 101 with 10 days ends on 110.
    FWedge->SetWedgeDay2(std::min(end, day1 + std::max(days, 1) - 1));
}

void TFrameWedgeDay::edtDaysChange(int days) {
    if (!FWedge || !FPlan) return;
    // A negative number would put the forecast day before the current day.
    const int ahead = std::min(std::max(days, 0), WedgeMaxDays);
    // The typed number is days ahead, without the current day: 10 typed at day 100 sets day 110.
    FWedge->SetWedgeDay2(std::min(runEnd(), FWedge->WedgeDay1() + ahead));
}

// Works out the button states from the run range and the wedge's two days. Moving back depends on
// the current day, moving forward on the forecast day, since those are the ends that would leave
// the range first.
void TFrameWedgeDay::EnableDateButtons() {
    for (bool& enabled : m_enabled) enabled = false;
    if (!FWedge || !FPlan) return;
    const std::int32_t start = runStart();
    const std::int32_t end = runEnd();
    const std::int32_t day1 = FWedge->WedgeDay1();
    const std::int32_t day2 = FWedge->WedgeDay2();
    const std::int32_t days = FWedge->WedgeDays();
    const bool canBack = start < day1;
    const bool canForward = end > day2;
    m_enabled[wedgeDateButtonIndex(TWedgeDateButton::BackMonth)] = canBack;
    m_enabled[wedgeDateButtonIndex(TWedgeDateButton::BackDay)] = canBack;
    m_enabled[wedgeDateButtonIndex(TWedgeDateButton::ForwardDay)] = canForward;
    m_enabled[wedgeDateButtonIndex(TWedgeDateButton::ForwardMonth)] = canForward;
    m_enabled[wedgeDateButtonIndex(TWedgeDateButton::DaysBack)] = days > 1 && start < day2;
    m_enabled[wedgeDateButtonIndex(TWedgeDateButton::DaysForward)] =
        days < WedgeMaxDays && end > day2;
}

bool TFrameWedgeDay::DateButtonEnabled(TWedgeDateButton button) const {
    return m_enabled[wedgeDateButtonIndex(button)];
}

int TFrameWedgeDay::RowHeight() const {
    return static_cast<int>(std::lround(VerdanePersist().ScreenText() * 1.8));
}

void TFrameWedgeDay::PaintRows(Canvas& canvas, int width) {
    const int height = RowHeight();
    for (int i = 0; i < FPaddocks->Count(); ++i) {
        TWedgeDayPaddock& bar = FPaddocks->Paddocks(i);
        // Rows overlap by one pixel, like the bars of the chart.
        bar.Bar = {0, i * height, width, (i + 1) * height + 1};
        canvas.pen() = Pen();
        Draw1(canvas, bar, FShowSelected, FShowNames, true);
    }
}

// Returns the index of the paddock at a point, or -1. The list view works from the row height and
// ignores x; the chart searches the rectangles of the last paint. Where two bars share a pixel
// column, the left one is found first.
int TFrameWedgeDay::BarAt(int x, int y) const {
    if (FListView) {
        const int height = RowHeight();
        // A negative y must be caught before dividing, because -5 / 18 is 0 in integer arithmetic
        // and would hit the first row.
        if (y < 0 || height <= 0) return -1;
        const int index = y / height;
        return index < FPaddocks->Count() ? index : -1;
    }
    for (int i = 0; i < FPaddocks->Count(); ++i) {
        const TRect& bar = FPaddocks->Paddocks(i).Bar;
        if (x >= bar.Left && x < bar.Right && y >= bar.Top && y < bar.Bottom) return i;
    }
    return -1;
}

// Makes one paddock the whole selection; -1 clears it. The first loop goes through the wedge's
// full list, so paddocks hidden from this view lose their selection too.
void TFrameWedgeDay::selectOnly(int index) {
    TPaddock* keep = index >= 0 ? &FPaddocks->Paddocks(index).Paddock() : nullptr;
    if (FWedge) {
        TFWPaddockList& list = FWedge->Paddocks();
        for (int i = 0; i < list.Count(); ++i)
            if (TPaddock* paddock = list.GetPaddock(i)->Paddock; paddock && paddock != keep)
                paddock->SetSelected(false);
    }
    for (int i = 0; i < FPaddocks->Count(); ++i) FPaddocks->Paddocks(i).SetSelected(i == index);
}

// Selects the range between the anchor FLastBar and the given bar and clears the rest, hidden
// paddocks included. The anchor stays put, so a drag can grow and shrink: from anchor 2, reaching
// 5 selects 2 to 5, and going back to 3 leaves 2 and 3.
void TFrameWedgeDay::shiftSelect(int index) {
    if (index < 0) return;
    FPaddocks->Paddocks(index).SetSelected(true);
    const int anchor = FPaddocks->FLastBar;
    // Without a usable anchor, or on the anchor itself, the bar is added and the other selections
    // stay.
    if (anchor < 0 || anchor >= FPaddocks->Count() || anchor == index) return;
    const int low = std::min(anchor, index);
    const int high = std::max(anchor, index);
    if (FWedge) {
        TFWPaddockList& list = FWedge->Paddocks();
        for (int i = 0; i < list.Count(); ++i)
            if (TPaddock* paddock = list.GetPaddock(i)->Paddock;
                paddock && FPaddocks->IndexOf(paddock) < 0)
                paddock->SetSelected(false);
    }
    for (int i = 0; i < FPaddocks->Count(); ++i)
        FPaddocks->Paddocks(i).SetSelected(i >= low && i <= high);
}

// Ctrl is tested before Shift, and both before the right button, so a right click with either key
// held changes the selection and opens no menu.
void TFrameWedgeDay::MouseDown(const MouseEvent& event) {
    FClickX = event.X;
    FClickY = event.Y;
    FClicked = true;
    FDragging = false;
    const int index = BarAt(event.X, event.Y);
    const bool ctrl = event.Shift.contains(ShiftKey::ssCtrl);
    const bool shift = event.Shift.contains(ShiftKey::ssShift);
    if (ctrl) {
        if (index >= 0) {
            TWedgeDayPaddock& bar = FPaddocks->Paddocks(index);
            bar.SetSelected(!bar.Selected());
            // A bar becomes the anchor when Ctrl switches it on, not when it switches it off.
            if (bar.Selected()) FPaddocks->FLastBar = index;
        }
    } else if (shift) {
        shiftSelect(index);
    } else if (event.Button == TMouseButton::mbRight) {
        // A right click on a selected bar keeps the selection, so a command can act on several
        // paddocks; on an unselected bar it selects that one first.
        if (index >= 0 && !FPaddocks->Paddocks(index).Selected()) selectOnly(index);
        if (index >= 0 && FPaddocks->Paddocks(index).Selected()) {
            // Ends the click before the menu opens, so that moving the mouse afterwards does not
            // start a drag selection.
            FClicked = false;
            mnuPaddockPopup();
            if (onPaddockMenu) onPaddockMenu(event.X, event.Y);
        }
    } else {
        // A click on empty space passes -1 and clears the selection, while the anchor keeps its
        // old value.
        selectOnly(index);
        if (index >= 0) FPaddocks->FLastBar = index;
    }
    if (onFocusEdit) onFocusEdit();
    repaint();
}

void TFrameWedgeDay::MouseMove(const MouseEvent& event) {
    if (!FClicked) return;
    // The pointer has to move more than 5 from the press point in x or y, so a slightly shaky
    // click is no drag. Once started, the drag goes on even if the pointer returns.
    if (!FDragging && (std::abs(event.X - FClickX) > WedgeDragThreshold ||
                       std::abs(event.Y - FClickY) > WedgeDragThreshold))
        FDragging = true;
    if (!FDragging) return;
    shiftSelect(BarAt(event.X, event.Y));
    repaint();
}

void TFrameWedgeDay::MouseUp(const MouseEvent&) {
    FClicked = false;
    FDragging = false;
}

// Steps the selection with the arrows that fit the view: up and down in the list, left and right
// in the chart. Without a selection nothing happens.
void TFrameWedgeDay::KeyDown(const KeyEvent& event) {
    const std::uint16_t back = FListView ? VK_UP : VK_LEFT;
    const std::uint16_t forward = FListView ? VK_DOWN : VK_RIGHT;
    if (event.Key != back && event.Key != forward) return;
    int first = -1;
    int last = -1;
    for (int i = 0; i < FPaddocks->Count(); ++i) {
        if (!FPaddocks->Paddocks(i).Selected()) continue;
        if (first < 0) first = i;
        last = i;
    }
    if (first < 0) return;
    // Steps from the outer ends of the selection: with 3 to 5 selected, forward goes to 6 and back
    // to 2. Shift or Ctrl adds that bar; otherwise it replaces the selection. Past either end the
    // key is ignored.
    const int target = event.Key == back ? first - 1 : last + 1;
    if (target < 0 || target >= FPaddocks->Count()) return;
    const bool keep =
        event.Shift.contains(ShiftKey::ssShift) || event.Shift.contains(ShiftKey::ssCtrl);
    if (keep)
        FPaddocks->Paddocks(target).SetSelected(true);
    else
        selectOnly(target);
    repaint();
}

// Skips the repaint for a paddock that is not in this view's list.
void TFrameWedgeDay::RedrawWedges(TPaddock* paddock) {
    if (FPaddocks->IndexOf(paddock) >= 0) repaint();
}

void TFrameWedgeDay3::Refresh() {
    // The base fills the list and sets the header first; the page name and the hidden popout are
    // applied on top, followed by another repaint.
    TFrameWedgeDay::Refresh();
    Title().SetPageName("Paddocks");
    SetShowPopout(false);
    repaint();
}

void TFrameWedgeDay3::RedrawWedges(TPaddock* paddock) {
    if (Paddocks().IndexOf(paddock) >= 0) repaint();
}

}  // namespace verdane
