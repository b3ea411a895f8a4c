/*
 * Presents one mob over the display range as a weight plot and a monthly table. Refresh takes the
 * mob and its calendar from the selection and sizes the table to the displayed months; the grid
 * then calls back for each cell. The plot cell is painted by paintProfile, which draws the periods
 * as bars on a day scale, while table rows are filled from the period set of their month. Two
 * total rows close the table, one for the end of the range and one for its average. Both groups
 * depend on FMob and FCal and stay blank without them.
 */
#include "screens/18-herd/FrameMobProfile.h"

#include "Common/Calendar.h"
#include "Common/StoreObject.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/Mob.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "platform/rtl/ProcessState.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"
#include "screens/18-herd/MobWeightParts.h"
#include "shell/FrameClassRegistry.h"
#include "stock/VarovizoClass.h"

#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameMobProfile::Class() {
    return DeclareFrameDisplayClass<TFrameMobProfile>("TFrameMobProfile", TFramePlotReport::Class(),
                                                      {"Mob Profile", {}, 301});
}

namespace {

// The grid group last selected, shared by all instances of the page: the constructor selects it
// and the destructor stores it. With two pages open, the one destroyed last decides what the next
// page starts with.
int g_mobProfileGroup = 0;

// The initialiser runs for its side effect, registering the reset that returns the remembered
// group to 0; the bool itself is not read.
[[maybe_unused]] const bool kMobProfileGroupReset =
    RegisterProcessStateReset("MobProfile.Group", [] { g_mobProfileGroup = 0; });

constexpr int ProfilePlotRows = 20;
constexpr int ProfilePlotSpan = 6;
constexpr int ProfileLegendCol = 6;
constexpr TColor ProfileSilver = RGB(192, 192, 192);
constexpr TColor ProfileRed = RGB(255, 0, 0);
constexpr TColor ProfileHeaderFace = RGB(224, 224, 224);
// Ages above this many months read "MA".
constexpr float ProfileMatureAge = 90;

std::string profileAge(const TMob& mob, std::int32_t code) {
    // The comparison is strict, so an age of exactly 90 is still shown as a number and 91 reads
    // "MA". Callers print the number themselves when no text comes back.
    const float age = mob.GetAge1(code);
    return age > ProfileMatureAge ? std::string("MA") : std::string();
}

}  // namespace

TFrameMobProfile::TFrameMobProfile() {
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetGroupCount(2);
    grid.MaxColWidth = 100;
    grid.GroupHeader().SetRowCount(0);

    RAdudIvaruvGroup& plotGroup = grid.GetGroups(0);
    // Not a one-row plot group: the plot cell spans the group's 20 rows beside the legend
    // column, as on the condition-score page; one row would show the plot's top alone.
    plotGroup.Caption = "Plot";
    plotGroup.ColHeader().SetRowCount(0);
    plotGroup.Total().SetRowCount(0);
    plotGroup.Data().SetColCount(ProfileLegendCol + 1);
    plotGroup.Data().SetRowCount(ProfilePlotRows);
    plotGroup.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetPlotCell(sender, cell);
    };
    plotGroup.Data().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawPlotCell(sender, cell);
    };

    RAdudIvaruvGroup& table = grid.GetGroups(1);
    table.Caption = "Table";
    table.ColHeader().SetRowCount(2);
    table.ColHeader().SetColCount(FMaxCol + 1);
    table.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetColHeaderCell(sender, cell);
    };
    table.Data().SetColCount(FMaxCol + 1);
    // A starting size only; Refresh replaces it with the number of displayed months, or 0 without
    // a calendar.
    table.Data().SetRowCount(12);
    table.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
    table.Total().SetColCount(FMaxCol + 1);
    table.Total().SetRowCount(2);
    table.Total().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetTotalCell(sender, cell);
    };

    TPlotFrame& plot = Plot();
    plot.SetColorBackground(RGB(232, 232, 232));
    plot.SetColorPlot(clWhite);
    plot.SetColorGrid(RGB(128, 128, 128));
    plot.SetAspectRatio(1.618f);
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetTrueMonths(true);
    bottom.SetShowGrid(true);
    TPlotAxis& left = plot.AxisLeft();
    left.SetCaption1("kg");
    left.SetRotateCaptions(true);
    left.SetShowGrid(true);
    // Provisional scale: paintProfile replaces it with one based on the mob's mature weight before
    // each painting.
    left.SetMaxValue(3000);

    // Comes after SetGroupCount and the set-up of both groups, so the remembered index refers to a
    // group that exists.
    grid.SetSelGroup(g_mobProfileGroup);
}

TFrameMobProfile::~TFrameMobProfile() {
    // The destructor body runs before the base class is destroyed, so the grid can still be asked
    // for its selection here.
    g_mobProfileGroup = FairReport().SelGroup();
}

void TFrameMobProfile::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    // The cast gives null both for an empty selection and for an object that is not a mob; FCal is
    // then null too, and the code below empties the table.
    FMob = dynamic_cast<TMob*>(SelObject());
    FCal = FMob ? FMob->Cal() : nullptr;
    RAdudIvaruv& grid = FairReport();
    RAdudIvaruvGroup& table = grid.GetGroups(1);
    // Spans vary with the mob, since the date captions cover two columns only when names are
    // shown. Spans kept from the previous mob would merge the wrong cells.
    table.ColHeader().ResetSpanInfo();
    table.Data().ResetSpanInfo();
    table.Total().ResetSpanInfo();
    if (FCal) {
        const TMonthRange& display = *FCal->Display();
        TPlotAxis& bottom = Plot().AxisBottom();
        bottom.SetStartMonth(display.StartMonth());
        if (display.Months().Count() > 0) bottom.SetStartYear(display.Months().First()->Year());
        // The bottom axis is measured in days, the same unit in which paintProfile adds up the
        // period lengths, so the bars of the whole range fill the axis.
        bottom.SetMaxValue(static_cast<float>(display.Days()));
        table.Data().SetRowCount(display.Months().Count());
        // The index of the last table row, which GetDataCell needs for the closing border: 12
        // months give 11, and no months give -1, which no row matches.
        FMaxRow = display.Months().Count() - 1;
    } else {
        table.Data().SetRowCount(0);
        FMaxRow = -1;
    }
    grid.Invalidate();
}

bool TFrameMobProfile::showsNames() const {
    // Decides whether column 0 exists for the reader. Widths, left border, date captions and total
    // labels all ask this method, so they switch together; a change in one place alone would leave
    // the table's left edge inconsistent.
    return FMob && FCal && weightPageNameChanges(*FMob, *FCal);
}

bool TFrameMobProfile::HasConceptus() const {
    return FMob && FMob->HasConceptus();
}

// ---- The plot group ----

void TFrameMobProfile::GetPlotCell(RAdudIvaruv&, TReportCell& Cell) {
    InitBasicCell(Cell);
    Cell.OwnerDraw = true;
    Cell.Color = clWhite;
    Cell.Frame.Hide();
    // One cell covers columns 0 to 5 and all 20 rows, so it carries the plot's borders by itself.
    // The legend cells in column 6 are not merged and draw their borders row by row.
    if (Cell.Col == 0 && Cell.Row == 0) {
        Cell.ColSpan = ProfilePlotSpan;
        Cell.RowSpan = ProfilePlotRows;
        Cell.Frame.Top.Show();
        Cell.Frame.Bottom.Shadow();
        Cell.Frame.Left.Show();
        return;
    }
    if (Cell.Col != ProfileLegendCol) return;
    Cell.ColWidth = 1.5;
    Cell.Alignment = TCellAlignment::caLeft;
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Row == ProfilePlotRows - 1) Cell.Frame.Bottom.Shadow();
    if (Cell.Preview) Cell.Frame.Right.Shadow();
    // The text doubles as a signal: DrawPlotCell draws a legend entry only where a cell has text,
    // and picks silver for row 1 and red for any other row. Moving a caption means changing the
    // colour choice there as well.
    if (Cell.Row == 1) Cell.SetText("Body");
    if (Cell.Row == 2 && HasConceptus()) Cell.SetText("Conceptus");
}

void TFrameMobProfile::DrawPlotCell(RAdudIvaruv&, TReportCellDraw& Cell) {
    // Without a mob or calendar the plot cell drops through to the plain Draw at the end and stays
    // an empty white box.
    if (Cell.Col == 0 && Cell.Row == 0 && FMob && FCal) return paintProfile(Cell);
    if (Cell.Col == ProfileLegendCol && !Cell.Text().empty()) {
        Cell.DrawLegendItem(Cell.Row == 1 ? ProfileSilver : ProfileRed);
        return;
    }
    Cell.Draw();
}

void TFrameMobProfile::paintProfile(TReportCellDraw& Cell) {
    Cell.Shaded = false;
    Cell.Color = clWhite;
    TPlotFrame& plot = Plot();
    plot.SetColorBackground(clWhite);
    // The cell's own background goes down first, as drawing it later would cover the plot. The
    // canvas is tested only afterwards, so the cell is still drawn when there is none to plot on.
    Cell.Draw();
    if (!Cell.Canvas) return;
    Canvas& canvas = *Cell.Canvas;
    const TRect box = Cell.AsRect();
    plot.SetCanvas(&canvas);
    plot.SetPaintRect(box);
    plot.SetSourceRect(box);
    plot.SetSolidGrids(!Cell.Preview);
    const TMonthRange& display = *FCal->Display();
    // Leaves a tenth of headroom above the mature weight: a mob maturing at 500 kg gets an axis up
    // to 550.
    plot.AxisLeft().SetMaxValue(1.1f * FMob->MatureLwt());
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetShowGrid(true);
    bottom.SetShowLabels(true);
    bottom.SetStartMonth(display.StartMonth());
    if (display.Months().Count() > 0) bottom.SetStartYear(display.Months().First()->Year());
    bottom.SetTrueMonths(true);
    bottom.SetMaxValue(static_cast<float>(display.Days()));
    plot.Paint();
    // Keeps the bars inside the plot area. The clipping is lifted again after the last bar, before
    // the grid and the name lines are drawn.
    plot.SetClippingRegion(canvas);
    canvas.pen() = Pen{plot.ProcessColor(clBlack), 1, PenStyle::Solid};

    TMobPeriodSet& periods = FMob->MobPeriods().AllUnits().Display();
    const int count = periods.Count();
    // Pass 0 the pregnant body weight in red, pass 1 the body weight in silver over it.
    for (int pass = 0; pass < 2; ++pass) {
        // Each pass walks the range from day 0 again. Periods of 31 and 28 days become bars from 0
        // to 31 and from 31 to 59, each starting where the last one ended.
        float x0 = 0;
        int previous = 0;
        for (int i = 0; i < count; ++i) {
            TMobPeriod& period = *periods.GetPeriod(i);
            TMobSubPeriod& all = period.All();
            const float x1 = x0 + static_cast<float>(period.Days());
            float y0 = 0;
            float y1 = 0;
            // A period without animals keeps both heights at 0 but still advances x0 by its days,
            // so the bars after it stay at their proper dates.
            if (all.Any()) {
                // Since silver is painted over red, red remains visible only where the pregnant
                // weight is higher. With 480 kg body and 520 kg pregnant body weight, the strip
                // from 480 to 520 stays red and shows the conceptus.
                y0 = pass == 0 ? all.StartPregBodyWt() : all.StartBwt();
                y1 = pass == 0 ? all.EndPregBodyWt() : all.EndBwt();
            }
            // A clear style fills the bar in its colour; a hatch would lay black over it.
            plot.DrawPolyBar(x0, y0, x1, y1, pass == 0 ? ProfileRed : ProfileSilver,
                             BrushStyle::Clear, i == 0, i == count - 1, previous);
            x0 = x1;
        }
    }
    plot.ClearClippingRegion(canvas);
    // The filled bars have covered the grid lines painted by plot.Paint, so the grid is drawn once
    // more on top.
    plot.RedrawGrid();
    if (FMob->Code() == TypeCode::Mob) {
        canvas.brush() = Brush{clWhite, BrushStyle::Solid};
        weightPageNameLines(plot, canvas, *FMob, *FCal);
    }
    // The canvas belongs to the current paint call, so the plot frame must not keep a pointer to
    // it afterwards.
    plot.SetCanvas(nullptr);
}

// ---- The table ----

void TFrameMobProfile::profileColumnWidth(TReportCell& Cell) const {
    // Header, data and total cells all take their width from here, which keeps the three sections
    // aligned. A hidden column gets width 0 and is not removed, so column numbers mean the same
    // for every mob and the switches on Cell.Col need no offsets. Columns without a case keep the
    // width they came with.
    switch (Cell.Col) {
        case 0:
            Cell.ColWidth = showsNames() ? 0.5 : 0;
            return;
        case 4:
            if (!HasConceptus()) Cell.ColWidth = 0;
            return;
        case 6:
        case 11:
            Cell.ColWidth = 0.5;
            return;
        case 9:
        case 10:
            Cell.ColWidth = 0;
            return;
        default:
            return;
    }
}

void TFrameMobProfile::GetColHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitHeader1Cell(Cell, TReportFormat::rfParchment);
    Cell.Color = ProfileHeaderFace;
    profileColumnWidth(Cell);
    const bool isTop = Cell.Row == 0;
    if (!isTop) Cell.Bold = false;
    Cell.Frame.Hide();
    if (isTop) Cell.Frame.Top.Show();
    if (!isTop) Cell.Frame.Bottom.Show();
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    if (Cell.Col == 1 && !showsNames()) Cell.Frame.Left.Show();
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    // For captions with no second line. The merged cell reaches down over header row 1, so it must
    // draw the bottom border that row would otherwise supply.
    const auto spanBoth = [&](const char* caption, int cols) {
        Cell.SetText(caption);
        Cell.RowSpan = 2;
        Cell.ColSpan = cols;
        Cell.Frame.Bottom.Show();
    };
    if (isTop) {
        switch (Cell.Col) {
            case 0:
                // With names shown, "Date" starts in column 0 and covers the name and month
                // columns. Otherwise column 0 has no width and the caption comes from column 1.
                if (showsNames()) spanBoth("Date", 2);
                return;
            case 1:
                return spanBoth("Date", 1);
            case 2:
                return spanBoth("Number", 1);
            case 3:
                Cell.SetText("Live Weight kg");
                Cell.ColSpan = 3;
                return;
            case 6:
                return Cell.SetText("Age");
            case 7:
                Cell.SetText("Stock Class");
                Cell.ColSpan = 2;
                return;
            case 9:
                Cell.SetText("Varovizo Class");
                Cell.ColSpan = 2;
                return;
            case 11:
                return Cell.SetText("Price");
            case 12:
                Cell.SetText("Capital Value $");
                Cell.ColSpan = 2;
                // This caption spans two columns up to the table's right edge, so the border set
                // above for FMaxCol alone would not be enough.
                Cell.Frame.Right.Shadow();
                return;
            default:
                return;
        }
    }
    // Second header line, indexed directly by column. The array needs at least FMaxCol + 1
    // entries, so a new column must be added here too.
    static const char* const captions[] = {"",      "",      "",      "Body",    "Conceptus",
                                           "Total", "(m)",   "New",   "Classic", "Code",
                                           "Class", "Class", "Total", "/Head"};
    if (Cell.Col >= 0 && Cell.Col <= FMaxCol) Cell.SetText(captions[Cell.Col]);
}

void TFrameMobProfile::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    // A code of 0 stands for a row without a month. The cell then still gets its format, width and
    // borders, but no content.
    const std::int32_t code = FCal ? weightPageMonthCode(*FCal, Cell.Row) : 0;
    const TMonth* month =
        FCal && code != 0 ? FCal->Display()->Months().GetMonth(Cell.Row) : nullptr;
    InitDataCell(Cell, TReportFormat::rfParchment, month ? month->Era() : TMonthEra::meNone);
    profileColumnWidth(Cell);
    Cell.Frame.Hide();
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Row == FMaxRow) Cell.Frame.Bottom.Show();
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    if (Cell.Col == 1 && !showsNames()) Cell.Frame.Left.Show();
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    Cell.Color = Cell.Row % 2 == 1 && Cell.Col != 0 ? GetRowShading(Cell.Preview) : clWhite;
    if (!FMob || !month) return;
    const bool hasPeriods = weightPageMonthSet(*FMob, code) != nullptr;
    // A month without periods is blank from row 2 on. In rows 0 and 1 it still gets columns 0 and
    // 1, the name and the date, so these show even if the mob has no animals at the start of the
    // range.
    if (!hasPeriods && Cell.Row > 1) return;
    if (!hasPeriods && Cell.Col > 1) return;
    fillProfileRow(Cell, code);
}

void TFrameMobProfile::fillProfileRow(TReportCell& Cell, std::int32_t code) {
    Cell.Alignment = TCellAlignment::caCenter;
    Cell.WideStr = "0000";
    Cell.Decimals = 1;
    Cell.BlankZero = true;
    TMobPeriodSet* set = weightPageMonthSet(*FMob, code);
    // The set may be missing or empty, because GetDataCell lets rows 0 and 1 through without
    // periods. Weights, age and classes therefore check any, and first is tested before it is
    // used.
    const bool any = set && set->Any();
    TMobSubPeriod* first = set && set->First() ? &set->First()->All() : nullptr;
    switch (Cell.Col) {
        case 0:
            if (!showsNames()) return;
            Cell.Frame.Show();
            Cell.Color = clWhite;
            return weightPageNameCell(Cell, *FMob, *FCal, Cell.Row);
        case 1:
            return Cell.SetText(FCal->Display()->Months().GetMonth(Cell.Row)->StartCaption());
        case 2:
            Cell.Decimals = 0;
            return Cell.SetAsInteger(first ? first->NumberTot() : 0);
        case 3:
            if (any && first) Cell.SetAsFloat(first->StartBwt());
            return;
        case 4:
            if (any && first) Cell.SetAsFloat(first->StartPregWt());
            return;
        case 5:
            if (any && first) Cell.SetAsFloat(first->StartLwt());
            return;
        case 6:
            Cell.Decimals = 0;
            // Zero is a real age here, so it is printed, unlike the zero numbers and weights of
            // the other columns, which are left blank.
            Cell.BlankZero = false;
            if (!any) return;
            if (const std::string mature = profileAge(*FMob, code); !mature.empty())
                return Cell.SetText(mature);
            return Cell.SetAsFloat(FMob->GetAge1(code));
        case 7:
            if (any) Cell.SetText(FMob->GetNewStockClass(code));
            return;
        case 8:
            if (any) Cell.SetText(FMob->GetClassicStockClass(code));
            return;
        case 9:
        case 10:
            if (!any) return;
            if (TVarovizoClass* cls = FMob->GetVarovizoClass1(code))
                Cell.SetText(Cell.Col == 9 ? cls->Code() : cls->Name());
            return;
        case 11:
            if (any) Cell.SetText(FMob->GetAgeClassLabel(code));
            return;
        case 12:
            Cell.Decimals = 0;
            Cell.WideStr = "00000";
            if (any) Cell.SetAsFloat(set->GetCapitalValue(TPeriodPos::ppStart));
            return;
        case 13: {
            Cell.Decimals = 2;
            Cell.WideStr = "000.00";
            const std::int32_t number = first ? first->NumberTot() : 0;
            // At least one head is required, which prevents a division by zero. A start value of
            // 60000 for 120 head shows 500.00; with no animals the cell stays blank.
            if (set && number >= 1)
                Cell.SetAsFloat(set->GetCapitalValue(TPeriodPos::ppStart) /
                                static_cast<float>(number));
            return;
        }
        default:
            return;
    }
}

void TFrameMobProfile::GetTotalCell(RAdudIvaruv&, TReportCell& Cell) {
    InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    profileColumnWidth(Cell);
    Cell.Frame.Hide();
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Row == 1) Cell.Frame.Bottom.Shadow();
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    if (Cell.Col == 1 && !showsNames()) Cell.Frame.Left.Show();
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    Cell.Color = Cell.Row == 1 ? GetRowShading(Cell.Preview) : clWhite;
    Cell.Alignment = TCellAlignment::caCenter;
    Cell.WideStr = "0000";
    Cell.Decimals = 1;
    Cell.Bold = Cell.Col <= 1;
    // The final row reads the last displayed month, so an empty range must stop here, before
    // fillFinalRow calls Last().
    if (!FMob || !FCal || FCal->Display()->Months().Count() == 0) return;
    if (Cell.Row == 0)
        fillFinalRow(Cell);
    else
        fillAverageRow(Cell);
}

void TFrameMobProfile::fillFinalRow(TReportCell& Cell) {
    const TMonthList& months = FCal->Display()->Months();
    // Ages and the age class label are taken at the month following the range, because this row
    // describes its end: if the last month shown is June, they are those of July. Weights and
    // numbers have no such month to read and come from the last period of the final month's set.
    const std::int32_t next = months.Last()->NextCode();
    TMobPeriodSet* set = weightPageMonthSet(*FMob, months.Last()->Code());
    const bool any = set && set->Any();
    TMobSubPeriod* last = set ? &set->Last()->All() : nullptr;
    const std::int32_t endNumber = last ? last->NumberTot() : 0;
    Cell.BlankZero = true;
    switch (Cell.Col) {
        case 0:
            if (!showsNames()) return;
            Cell.SetText("Final");
            Cell.ColSpan = 2;
            return;
        case 1:
            return Cell.SetText("Final");
        case 2:
            Cell.Decimals = 0;
            // The number is blank when the last month has no set, since endNumber is then 0 and
            // BlankZero is on.
            return Cell.SetAsInteger(endNumber);
        case 3:
            if (any) Cell.SetAsFloat(last->EndBwt());
            return;
        case 4:
            if (any) Cell.SetAsFloat(last->EndPregWt());
            return;
        case 5:
            if (any) Cell.SetAsFloat(last->EndLwt());
            return;
        case 6:
            Cell.Decimals = 0;
            Cell.BlankZero = false;
            if (!any) return;
            if (const std::string mature = profileAge(*FMob, next); !mature.empty())
                return Cell.SetText(mature);
            return Cell.SetAsFloat(FMob->GetAge1(next));
        case 7:
            if (any) Cell.SetText(FMob->FinalNewStockClass());
            return;
        case 8:
            if (any) Cell.SetText(FMob->FinalClassicStockClass());
            return;
        case 9:
        case 10:
            if (TVarovizoClass* cls = FMob->FinalVarovizoClass())
                Cell.SetText(Cell.Col == 9 ? cls->Code() : cls->Name());
            return;
        case 11:
            return Cell.SetText(FMob->GetAgeClassLabel(next));
        case 12:
            Cell.Decimals = 0;
            Cell.WideStr = "00000";
            // Uses the finish position, where the monthly rows use the start, so the row carries
            // on from the last month instead of repeating it.
            if (set) Cell.SetAsFloat(set->GetCapitalValue(TPeriodPos::ppFinish));
            return;
        case 13:
            Cell.Decimals = 2;
            Cell.WideStr = "000.00";
            if (set && endNumber >= 1)
                Cell.SetAsFloat(set->GetCapitalValue(TPeriodPos::ppFinish) /
                                static_cast<float>(endNumber));
            return;
        default:
            return;
    }
}

void TFrameMobProfile::fillAverageRow(TReportCell& Cell) {
    // Averages cover the whole display range in one set, not the monthly rows above. Only number,
    // capital value and value per head are filled; the remaining columns stay empty because the
    // switch has no case for them.
    TMobPeriodSet& display = FMob->MobPeriods().AllUnits().Display();
    const float average = display.AvgNumber();
    Cell.Decimals = 0;
    switch (Cell.Col) {
        case 0:
            if (!showsNames()) return;
            Cell.SetText("Average");
            Cell.ColSpan = 2;
            return;
        case 1:
            return Cell.SetText("Average");
        case 2:
            Cell.BlankZero = true;
            return Cell.SetAsFloat(average);
        case 12:
            Cell.WideStr = "00000";
            if (display.Any()) Cell.SetAsFloat(display.GetCapitalValue(TPeriodPos::ppMean));
            return;
        case 13:
            Cell.Decimals = 2;
            Cell.WideStr = "000.00";
            // Divides the mean value by the average number, so 45000 over 90 head gives 500.00.
            // The test is for more than 0, not at least 1 as in the other rows, because an average
            // can be a fraction: a mob present for part of the range may average 0.5.
            if (average > 0) Cell.SetAsFloat(display.GetCapitalValue(TPeriodPos::ppMean) / average);
            return;
        default:
            return;
    }
}

}  // namespace verdane
