/*
 * Draws each mob of the selected plan, enterprise or species group as a horizontal band over the
 * display months, with a thickness that follows its head count. Refresh finds the plan and
 * calendar, has BuildRows list enterprise headings, mobs and legend entries, and then sizes the
 * grid from the result. The cell handlers format the cells and flag those that are owner-drawn,
 * and the draw handlers paint the bands and the legend, which shares the grid's rows in two extra
 * columns on the right. A click on a mob's row leads to its numbers page.
 */
#include "screens/18-herd/FrameUnitAllocation2.h"

#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "Common/StoreObject.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "farm/Allocation.h"
#include "farm/CloudInfo.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmletData.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/StockPeriodListSet.h"
#include "model/PeriodList.h"
#include "model/PeriodListSet.h"
#include "platform/canvas/Canvas.h"
#include "platform/rtl/Rounding.h"
#include "plot/LabelRect.h"
#include "plot/Legend.h"
#include "screens/18-herd/FrameNumbers.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"
#include "shell/ViewPlacement.h"

namespace verdane {

const TFrameDisplayClass& TFrameUnitAllocation2::Class() {
    return DeclareFrameDisplayClass<TFrameUnitAllocation2>(
        "TFrameUnitAllocation2", TFrameReport::Class(), {"Mobs", "mobsizes", 373});
}

namespace {

// Codes handed to the activity sink, the first when an object is selected and the second when a
// mob's row is clicked.
constexpr std::uint32_t MobSizesSelectActivity = 125;
constexpr std::uint32_t MobSizesClickActivity = 126;
constexpr int MobSizesRowHeight = 17;
constexpr TColor MobSizesHatchColor = 0x00808080;
// Marks the legend entry whose colour key is hatched; entries for units do not set it.
constexpr int MobSizesOffFarmTag = 1;
constexpr int MobSizesNumbersSize = 640;

// The band's grey back-diagonal hatch on a transparent background, without outline.
void hatchMobSizesStrip(Canvas& canvas, const TRect& rect) {
    // An empty strip is normal here: a stocked period without off-farm animals gives equal top and
    // bottom.
    if (rect.Right <= rect.Left || rect.Bottom <= rect.Top) return;
    // Keeps the brush and background changes below from reaching the caller, which goes on drawing
    // with the same canvas.
    const CanvasStateGuard keep(canvas);
    canvas.brush().Color = MobSizesHatchColor;
    canvas.brush().Style = BrushStyle::BDiagonal;
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.fillRect(rect);
}

}  // namespace

TMobRowList::TMobRowList() = default;
TMobRowList::~TMobRowList() = default;

// Rows are held by pointer, so a returned reference stays valid while more rows are added, until
// the list is cleared.
TMobRow& TMobRowList::AddRow() {
    return *FList.emplace_back(std::make_unique<TMobRow>());
}

// Row and column counts set here are placeholders; Refresh sets the real ones once the plan is
// known.
TFrameUnitAllocation2::TFrameUnitAllocation2()
    : FMobs(std::make_unique<TMobRowList>()),
      FLegend(std::make_unique<TLegend>()),
      FLabelRects(std::make_unique<TLabelRectListSet>()) {
    UnitAware = true;
    RAdudIvaruv& grid = FairReport();
    grid.SetGroupCount(1);
    grid.SetPaging(TReportPaging::rpTab);
    grid.ReadOnly = true;
    grid.MaxColWidth = 80;
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    RAdudIvaruvBand& header = group.ColHeader();
    header.SetRowCount(1);
    header.SetColCount(1);
    header.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetHeaderCell(sender, cell);
    };
    // Both events are needed: the get handler sets format and text, and the draw handler paints
    // what a plain cell cannot show.
    header.OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawHeaderCell(sender, cell);
    };
    RAdudIvaruvBand& data = group.Data();
    data.SetRowHeight(MobSizesRowHeight);
    data.SetColCount(1);
    data.SetRowCount(0);
    data.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) { GetDataCell(sender, cell); };
    data.OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawDataCell(sender, cell);
    };
    data.OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) { DataClick(sender, cell); };
    group.Total().SetRowCount(0);
}

TFrameUnitAllocation2::~TFrameUnitAllocation2() = default;

// Takes the farm above the current plan, or the selection itself if there is no plan. Without a
// farm, a cloud model or a registered sink nothing is logged.
void TFrameUnitAllocation2::LogActivity(std::uint32_t code) const {
    TFarm* farm = FPlan ? FPlan->GetAncestor<TFarm>() : nullptr;
    if (!farm) farm = dynamic_cast<TFarm*>(SelObject());
    if (!farm || !farm->Cloud().HasModel()) return;
    if (ActivitySink* sink = RegisteredActivitySink())
        sink->LogActivity(*farm->Cloud().Model(), code);
}

void TFrameUnitAllocation2::SetSelObject(TUndoObject* value) {
    TFrameReport::SetSelObject(value);
    // Works from the new value and not from FPlan, which is assigned only in Refresh and may still
    // belong to the earlier selection. A null value logs nothing.
    TFarm* farm = value ? (dynamic_cast<TFarm*>(value) ? static_cast<TFarm*>(value)
                                                       : value->GetAncestor<TFarm>())
                        : nullptr;
    if (farm && farm->Cloud().HasModel())
        if (ActivitySink* sink = RegisteredActivitySink())
            sink->LogActivity(*farm->Cloud().Model(), MobSizesSelectActivity);
}

bool TFrameUnitAllocation2::hasLegend() const {
    return FLegend->Any();
}

// Resolves the plan first, since calendar, rows and legend all depend on it; a selection with no
// plan ends in an empty grid.
void TFrameUnitAllocation2::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    TStoreObject* selected = SelObject() ? StoreObject() : nullptr;
    const char code = selected ? selected->Code() : '\0';
    if (code == TypeCode::Farm)
        FPlan = static_cast<TFarm*>(selected)->Plan();
    else if (code == TypeCode::Plan)
        FPlan = dynamic_cast<TPlan*>(selected) ? static_cast<TPlan*>(selected)
                                               : GetParentPlan(selected);
    else if (code == TypeCode::Enterprise || code == TypeCode::SpeciesGroup || code == 'U')
        FPlan = GetParentPlan(selected);
    else
        FPlan = nullptr;
    // Two or more farmlets change the page name; one, none or no plan gives "Mob Sizes".
    Title().SetPageName(FPlan && FPlan->Farmlets().Count() >= 2 ? "Mobs/Farmlets" : "Mob Sizes");
    FCal = FPlan ? FPlan->Cal() : nullptr;
    // The run is requested before BuildRows, which tests the mobs for something to display.
    if (FPlan) FPlan->StockPeriods().AllUnits().ForceRun(false);

    // Must precede the column count, because hasLegend depends on the entries it adds.
    BuildRows();
    FMonths = FCal ? FCal->Display()->Months().Count() : 0;
    FMaxRow = FMobs->Count() - 1;
    // Last column index. With 12 months it is 11, or 13 with a legend: months 0 to 11, a narrow
    // gap in 12 and the entries in 13. Without a plan it is -1, so no columns are set.
    FMaxCol = FMonths - 1 + (hasLegend() ? 2 : 0);

    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.ColHeader().SetRowCount(1);
    group.ColHeader().SetColCount(FMaxCol + 1);
    group.Data().SetRowHeight(MobSizesRowHeight);
    group.Data().SetColCount(FMaxCol + 1);
    group.Data().SetRowCount(FMaxRow + 1);
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    FairReport().Invalidate();
}

// Rows and legend are cleared before the early return, so a selection without a plan leaves
// nothing of the previous one behind.
void TFrameUnitAllocation2::BuildRows() {
    FMobs->Clear();
    FLegend->Clear();
    if (!FPlan || !FCal) return;
    TStoreObject* selected = SelObject() ? StoreObject() : nullptr;
    const char code = selected ? selected->Code() : '\0';
    // A negative unit means no single unit is chosen, and the allocation test on the mobs is
    // skipped.
    const int unit = SelUnit();
    bool isGrazedOff = false;
    int shown = 0;
    TEnterpriseList& enterprises = FPlan->Enterprises();
    for (int e = 0; e < enterprises.Count(); ++e) {
        TEnterprise* enterprise = enterprises.GetEnterprise(e);
        if (!enterprise) continue;
        if (code == TypeCode::Enterprise && selected != enterprise) continue;
        if (code == TypeCode::SpeciesGroup &&
            static_cast<TSpeciesGroup*>(selected)->IndexOf(enterprise) < 0)
            continue;
        if (!enterprise->GetVisibleForUnit(unit)) continue;
        std::vector<TMob*> mobs;
        const TAuxMobList& visible = enterprise->Mobs().Visible();
        for (int m = 0; m < visible.Count(); ++m) {
            TMob* mob = visible.GetMob(m);
            if (!mob) continue;
            if (unit >= 0 && !mob->Allocation().Display().GetIncludes(unit)) continue;
            if (!mob->AnyDisplay()) continue;
            mobs.push_back(mob);
        }
        // An enterprise with no mobs to show is left out, unless it is itself the selection; then
        // its heading still appears.
        if (mobs.empty() && selected != enterprise) continue;
        TMobRow& header = FMobs->AddRow();
        header.IsHeader = true;
        header.EntName = enterprise->Name();
        header.Ent = e;
        // Counts shown enterprises, while Ent keeps the position in the plan. If enterprise 1 is
        // skipped, enterprise 2 gets Ent 2 and Index 1. Heading and mobs share the Index, so
        // GetDataCell can shade whole enterprises alternately.
        header.Index = shown;
        for (TMob* mob : mobs) {
            TMobRow& row = FMobs->AddRow();
            row.Mob = mob;
            row.Ent = e;
            row.Index = shown;
            if (mob->Ownership() == TOwnership::osGrazedOff) isGrazedOff = true;
        }
        ++shown;
    }
    // Has to run before the off-farm entry is added, since it clears the legend and also drops a
    // lone unit. "Off-Farm" can therefore be the only entry.
    buildLegend();
    if (isGrazedOff) FLegend->Add("Off-Farm", clWhite)->Tag = MobSizesOffFarmTag;
}

// Needs the finished rows, as a unit is listed only if the allocation of a listed mob includes it.
// With one unit selected there are no unit entries.
void TFrameUnitAllocation2::buildLegend() {
    FLegend->Clear();
    if (SelUnit() >= 0) return;
    TFarmletData& units = FPlan->Farmlets();
    for (int u = 0; u < units.Count(); ++u) {
        bool isUsed = false;
        // The search ends at the first mob that uses the unit; heading rows have no mob and never
        // match.
        for (int r = 0; r < FMobs->Count() && !isUsed; ++r) {
            const TMobRow& row = *FMobs->GetRow(r);
            isUsed = row.Mob && row.Mob->Allocation().Display().GetIncludes(u);
        }
        if (!isUsed) continue;
        TFarmlet* farmUnit = units.GetUnit(u);
        FLegend->Add(farmUnit->Name(), farmUnit->TreeColor());
    }
    // One colour alone tells nothing apart, so unit entries appear only from two used units on.
    if (FLegend->Count() == 1) FLegend->Clear();
}

void TFrameUnitAllocation2::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitHeader1Cell(Cell, TReportFormat::rfParchment);
    Cell.Color = Palette().Header.Face();
    Cell.Frame.Hide();
    Cell.Frame.Top.Show();
    Cell.Frame.Bottom.Show();
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    if (Cell.Col == FMonths - 1) Cell.Frame.Right.Shadow();
    // Month columns end here; what follows formats the legend columns, which undo the header frame
    // and colour set above.
    if (Cell.Col >= 0 && Cell.Col < FMonths) {
        if (const TMonth* month = FCal ? FCal->Display()->Months().GetMonth(Cell.Col) : nullptr)
            Cell.SetText(month->Initial());
        return;
    }
    if (!hasLegend()) return;
    Cell.Frame.Hide();
    Cell.Color = Cell.Preview ? Palette().Background.Face() : clWhite;
    if (Cell.Col == FMonths) {
        // Widths grow with the month count: for 12 months the gap gets 0.12 and the legend 1.5.
        Cell.ColWidth = FMonths / 100.0;
        Cell.Frame.Left.Shadow();
    } else if (Cell.Col == FMonths + 1) {
        Cell.ColWidth = FMonths / 8.0;
        Cell.Bold = true;
        Cell.OwnerDraw = true;
    }
}

// The header row carries legend entry 0, and data row r carries entry r + 1, so the legend starts
// level with the month initials.
void TFrameUnitAllocation2::DrawHeaderCell(RAdudIvaruv&, TReportCellDraw& Cell) {
    if (hasLegend() && Cell.Col == FMonths + 1)
        DrawLegendCell(Cell, 0);
    else
        Cell.Draw();
}

void TFrameUnitAllocation2::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    Cell.Alignment = TCellAlignment::caCenter;
    Cell.BlankZero = true;
    Cell.Frame.Hide();
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Row == FMaxRow) Cell.Frame.Bottom.Shadow();
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    const TMobRow* row =
        Cell.Row >= 0 && Cell.Row < FMobs->Count() ? FMobs->GetRow(Cell.Row) : nullptr;
    // Shading follows the enterprise's Index and not the row number, so a heading and its mobs
    // have one colour.
    const TColor rowColor =
        row && row->Index % 2 == 1 ? GetRowShading(!Palette().Printing) : clWhite;
    if (Cell.Col < FMonths) {
        Cell.Color = rowColor;
        if (Cell.Col != 0) return;
        // Column 0 spans all the months, giving each row one wide cell for the heading or the
        // band; the other month columns only get the row colour.
        Cell.ColSpan = FMonths;
        // With a legend this edge comes from the left shadow of the gap column instead, so it is
        // not set twice.
        if (!hasLegend()) Cell.Frame.Right.Shadow();
        if (!row) return;
        if (row->IsHeader) {
            Cell.SetText(row->EntName);
            Cell.Size = 8;
            Cell.Bold = true;
            // The grey line separates an enterprise from the one above; the first heading already
            // has the table's top line.
            if (Cell.Row > 0) {
                Cell.Frame.Top.Show();
                Cell.Frame.Top.Color = 0x00808080;
            }
        } else if (row->Mob) {
            Cell.OwnerDraw = true;
        }
        return;
    }
    if (!hasLegend()) return;
    Cell.Frame.Hide();
    // Outside a preview the legend columns continue the row shading, so the stripes run on to the
    // right.
    Cell.Color = Cell.Preview ? Palette().Background.Face() : rowColor;
    if (Cell.Col == FMonths) {
        Cell.ColWidth = FMonths / 100.0;
        Cell.Frame.Left.Shadow();
    } else if (Cell.Col == FMonths + 1) {
        Cell.ColWidth = FMonths / 8.0;
        Cell.Bold = true;
        Cell.OwnerDraw = true;
    }
}

void TFrameUnitAllocation2::DrawDataCell(RAdudIvaruv&, TReportCellDraw& Cell) {
    if (hasLegend() && Cell.Col == FMonths + 1) {
        DrawLegendCell(Cell, Cell.Row + 1);
        return;
    }
    // The cell's background is drawn first and the band on top of it; in the reverse order the
    // band would be covered. Heading rows have no mob and end with this call.
    Cell.Draw();
    if (Cell.Col != 0 || Cell.Row < 0 || Cell.Row >= FMobs->Count()) return;
    if (TMob* mob = FMobs->GetRow(Cell.Row)->Mob) drawBand(Cell, *mob);
}

void TFrameUnitAllocation2::DrawLegendCell(TReportCellDraw& Cell, int item) {
    // Rows below the last entry are drawn as plain cells.
    if (item >= FLegend->Count()) {
        Cell.Draw();
        return;
    }
    const TLegendItem& entry = *FLegend->GetItem(item);
    Cell.Size = 8;
    Cell.SetText(entry.Caption);
    const TRect key = Cell.DrawLegendItem(entry.Color);
    // The off-farm entry has a white key, and the hatch laid over it matches the strip drawn on
    // the bands.
    if (entry.Tag == MobSizesOffFarmTag && Cell.Canvas) hatchMobSizesStrip(*Cell.Canvas, key);
}

// Walks through the mob's periods from left to right, turning days into x positions and head
// counts into a half thickness around the middle line, and joins the outlines of neighbouring
// periods.
void TFrameUnitAllocation2::drawBand(TReportCellDraw& Cell, TMob& mob) {
    if (!Cell.Canvas || !FCal || !FPlan) return;
    Canvas& canvas = *Cell.Canvas;
    const CanvasStateGuard keep(canvas);
    const int L = Cell.Left;
    const int T = Cell.Top;
    const int B = Cell.Bottom;
    const int W = Cell.Width();
    const int H = Cell.Height();
    const int mid = (T + B) / 2;
    // Largest half thickness: a cell 17 high gives Round(5.1) = 5, so the fullest band takes 10 of
    // the 17 pixels.
    const auto half = static_cast<int>(Round(0.3 * H));
    const int D = FCal->Display()->Days();
    // The day count divides every x position below, so a range without days draws nothing.
    if (D <= 0) return;

    TMobPeriodSet& periods = mob.MobPeriods().GetByUnit(SelUnit()).Display();
    // The scale is the mob's own largest number in the display, so thickness can be compared along
    // one band but not between mobs.
    std::int32_t maxN = 0;
    for (int p = 0; p < periods.Count(); ++p)
        maxN = std::max(maxN, periods.GetPeriod(p)->All().NumberTot());
    // Avoids a division by zero for a mob that has no animals in the whole range.
    if (maxN == 0) maxN = 1;

    FLabelRects->Clear();
    int d0 = 0;
    std::string previousName;
    int hp = 0;
    bool wasStocked = false;
    // Draws a single label from the points gathered since the previous one, then empties the list.
    auto drawName = [&](const std::string& name) {
        canvas.font().Color = clBlack;
        FLabelRects->DrawLabel(canvas, T, B, name);
        FLabelRects->Clear();
    };
    TFarmletData& units = FPlan->Farmlets();
    for (int p = 0; p < periods.Count(); ++p) {
        TMobPeriod& period = *periods.GetPeriod(p);
        const std::int32_t number = period.All().NumberTot();
        const std::int32_t offFarm = period.All().NumberOffFarm();
        const bool isStocked = number > 0;
        const int d1 = d0 + period.Days();
        // Example with half = 5 and maxN = 200: 120 animals give h = 3, and 40 of them off-farm
        // give hOff = 1.
        const auto h = static_cast<int>(Round(static_cast<double>(half) * number / maxN));
        const auto hOff = static_cast<int>(Round(static_cast<double>(half) * offFarm / maxN));
        // Positions come from days counted from the start of the range, not from added widths, so
        // rounding errors do not build up and x1 equals the next period's x0. With W = 730 and D =
        // 365, day 31 lies 62 pixels in.
        const int x0 = L + static_cast<int>(Round(static_cast<double>(W) * d0 / D));
        const int x1 = L + static_cast<int>(Round(static_cast<double>(W) * d1 / D));
        FLabelRects->AddPoint(x0, x1, static_cast<float>(number) / static_cast<float>(maxN));
        // The colour of the whole period is that of the unit the mob is allocated to on the
        // period's first day.
        const TColor color =
            units.GetUnit(mob.Allocation().GetByDate(period.StartDateInt()))->TreeColor();
        const std::string name = mob.Names().GetMostRecent(period.MonthCode());
        if (name != previousName) {
            // With hp at 0 the left edge is drawn over the full height, which puts a dividing line
            // between two names. It is kept when stock has just run out, because the closing line
            // below still needs the old height.
            if (isStocked) hp = 0;
            if (!previousName.empty()) drawName(previousName);
        }
        if (isStocked) {
            canvas.brush().Style = BrushStyle::Solid;
            canvas.brush().Color = color;
            canvas.fillRect({x0, mid - h, x1, mid + h});
            // The strip starts at the top of the band and covers the off-farm share: h = 3 and
            // hOff = 1 hatch 2 of the 6 pixels, as 40 is a third of 120.
            hatchMobSizesStrip(canvas, {x0, mid - h, x1, mid - h + 2 * hOff});
            canvas.pen() = Pen{clBlack, 1, PenStyle::Solid, PenMode::Copy};
            // Only the step from the previous half thickness to the new one is drawn, then the
            // edge to x1. After an empty period hp is 0, so the step becomes the full left edge.
            canvas.moveTo(x0, mid + hp);
            canvas.lineTo(x0, mid + h);
            canvas.lineTo(x1, mid + h);
            canvas.moveTo(x0, mid - hp);
            canvas.lineTo(x0, mid - h);
            canvas.lineTo(x1, mid - h);
        } else if (wasStocked) {
            // The first empty period after a stocked one closes the band with a vertical line at
            // the old thickness.
            canvas.pen() = Pen{clBlack, 1, PenStyle::Solid, PenMode::Copy};
            canvas.moveTo(x0, mid + hp);
            canvas.lineTo(x0, mid - hp - 1);
        }
        wasStocked = isStocked;
        previousName = name;
        // An empty period leaves 0 here, so the next stocked one begins with a complete edge.
        hp = h;
        d0 = d1;
    }
    // The loop draws a name only when the next one differs, so the last name is still due.
    drawName(previousName);
}

// Only the row is read from the cell. Heading rows have no mob and are ignored, without being
// logged.
void TFrameUnitAllocation2::DataClick(RAdudIvaruv&, TReportCellID& Cell) {
    if (Cell.Row < 0 || Cell.Row >= FMobs->Count()) return;
    TMob* mob = FMobs->GetRow(Cell.Row)->Mob;
    if (!mob) return;
    LogActivity(MobSizesClickActivity);
    // A floating page sends the mob to the main window; otherwise a new numbers view is placed. If
    // the needed navigator or placement is not registered, the click is logged and nothing opens.
    if (IsFloating()) {
        if (MainPageNavigator* main = RegisteredMainPageNavigator())
            main->ShowObjectPage(*mob, "Numbers");
        return;
    }
    ViewPlacement* placement = RegisteredViewPlacement();
    if (!placement) return;
    PlacedView& form = placement->AddForm(TFrameNumbers::Class());
    form.SetSize(MobSizesNumbersSize, MobSizesNumbersSize);
    // Mob and unit are set before the caption is asked for, as the caption comes from the view
    // itself; the form is shown last, when it is complete.
    form.View().SetSelObject(mob);
    form.View().SetSelUnit(SelUnit());
    form.SetCaption(form.View().DisplayCaption());
    form.Show();
}

}  // namespace verdane
