/*
 * Turns the stock results of the selected object into a stacked plot and a table of intake or
 * percentage by group. Refresh is the centre: it finds the calendar, has fillData load the groups
 * and their colours, builds the table rows and sizes the grid bands. The grid's cell callbacks
 * then read that stored state, the plot from FData and the table through TableValue, which goes
 * back to the stock results. The plan, land and calendar pointers are borrowed and found anew on
 * each Refresh, so a change of type or denominator has to go through it before cells are drawn.
 */
#include "screens/22-farm/feeds/FrameAllocation.h"

#include "Common/Calendar.h"
#include "Common/TypeCode.h"
#include "Common/UUtility.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "controls/model/DenomSelect.h"
#include "farm/Enterprise.h"
#include "farm/Farm.h"
#include "farm/FarmletData.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/Mob.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "land/LandPeriodListSet.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField1.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Error.h"
#include "plot/PlotFrame.h"
#include "shell/FrameClassRegistry.h"

#include <algorithm>

namespace verdane {

const TFrameDisplayClass& TFrameAllocation::Class() {
    return DeclareFrameDisplayClass<TFrameAllocation>("TFrameAllocation", TFramePlotReport::Class(),
                                                      {"Allocation", "allocation", 203});
}

namespace {

constexpr int PlotGroup = 0;
constexpr int TableGroup = 1;
constexpr int PlotRows = 20;
constexpr int PlotColumns = 7;
// The plot cell takes columns 0 to 5, so this is both the legend's column and the plot's column
// span.
constexpr int LegendCol = 6;
// The legend's rows 1 to 19 hold the groups.
constexpr int LegendGroups = PlotRows - 1;
constexpr TColor AllocationGridGrey = 0x00808080;

// The standard DM eaten per day by the code, on the farm or including off-farm grazing.
float stdDMEaten(TStockPeriodSet& set, bool inclOffFarm, char code) {
    TStockData& data = set.Data();
    TStockSubData& stock = inclOffFarm ? data.InclOffFarm() : data.OnFarm();
    return stock.All().Demand().Total().Eaten().StdDM().GetDailyByCode(code);
}

// Day numbers of a month or one of its thirds.
void boundsOf(const TSuppMonthRow& row, std::int32_t& first, std::int32_t& last) {
    first = row.Month->StartDateInt();
    last = row.Month->EndDateInt();
    // Code 0 stands for the whole month, so the bounds stay as they are.
    if (row.SubCode == 0) return;
    const std::int32_t start = first;
    // The first two thirds have ten days each and the last keeps the month's own end. For a month
    // of days 100 to 130 the thirds are 100 to 109, 110 to 119 and 120 to 130.
    first = start + (row.SubCode - 1) * 10;
    if (row.SubCode < 3) last = start + row.SubCode * 10 - 1;
}

}  // namespace

TFrameAllocation::TFrameAllocation() : FDenom(std::make_unique<TDenomSelect>("allocation")) {
    UnitAware = true;
    const std::int32_t stored = VerdanePersist().GetAsInt("AllocFilter");
    // Any stored value other than 1 falls back to intake.
    FType = stored == 1 ? TAllocationType::atPercent : TAllocationType::atIntake;

    // These two codes cannot be picked by the user, yet 'T' is still used internally when there is
    // no land and for percentages.
    FDenom->GetByCode(u'T')->SetVisible(false);
    FDenom->GetByCode(u'H')->SetVisible(false);
    FDenom->SetDefault("F");
    FDenom->SetButton(&FbtnDenom);
    FDenom->OnSelChange = [this](TButtonSelect&) { Refresh(); };
    FbtnDenom.SetWidth(110);

    // The tag carries the enum value; the click handler casts it back and Refresh uses it to tick
    // the current entry.
    m_mnuType.Add("Intake").Tag = static_cast<int>(TAllocationType::atIntake);
    m_mnuType.Add("Percent").Tag = static_cast<int>(TAllocationType::atPercent);
    for (int i = 0; i < m_mnuType.Count(); ++i)
        m_mnuType.Item(i).OnClick = [this](const PopupMenuEntry& sender) {
            SetType(static_cast<TAllocationType>(sender.Tag));
        };
    SetUpDropDown(m_btnType, m_mnuType, 90);

    RAdudIvaruv& grid = FairReport();
    grid.ReadOnly = true;
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetGroupCount(2);
    RAdudIvaruvGroup& plot = grid.GetGroups(PlotGroup);
    // Twenty rows of cells: the plot spans them, the legend takes one a group.
    plot.Caption = "Plot";
    plot.MaxColWidth = 100;
    plot.GroupHeader().SetRowCount(0);
    plot.ColHeader().SetRowCount(0);
    plot.Data().SetRowCount(PlotRows);
    plot.Data().SetColCount(PlotColumns);
    plot.Total().SetRowCount(0);
    plot.FootNote().SetRowCount(0);
    plot.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetPlotCell(cell); };
    plot.Data().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawPlotCell(cell); };

    RAdudIvaruvGroup& table = grid.GetGroups(TableGroup);
    table.Caption = "Table";
    table.MaxColWidth = 100;
    table.GroupHeader().SetRowCount(0);
    table.ColHeader().SetRowCount(2);
    table.ColHeader().SetColCount(1);
    // The table starts empty; Refresh sets its rows and columns once the selection is known.
    table.Data().SetRowCount(0);
    table.Data().SetColCount(1);
    table.Total().SetRowCount(1);
    table.Total().SetColCount(1);
    table.FootNote().SetRowCount(0);
    table.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    table.ColHeader().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawMonthHeaderCell(sender, cell);
    };
    table.ColHeader().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        MonthHeaderClick(sender, cell);
    };
    table.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    table.Total().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTotalCell(cell); };

    // Reopens the view on the table if that was the group shown last.
    if (LastAllocationGroup() == TableGroup) ClickSubButton(true);
}

TFrameAllocation::~TFrameAllocation() {
    // The handler calls Refresh on this object, so it is removed before the members start to go.
    FDenom->OnSelChange = nullptr;
    // A settings file that cannot be written loses the choice, not the program.
    try {
        VerdanePersist().SetAsInt("AllocFilter", static_cast<std::int32_t>(FType));
    } catch (const Error& error) {
        // The error is reported here because an exception leaving a destructor would end the
        // program.
        NotifyHandler::Message(error.what());
    }
}

void TFrameAllocation::SetType(TAllocationType type) {
    FType = type;
    Refresh();
}

void TFrameAllocation::SubButtonClick() {
    TFramePlotReport::SubButtonClick();
    // The base class handles the click first, so SelGroup is already the newly chosen group.
    SetLastAllocationGroup(FairReport().SelGroup());
}

char TFrameAllocation::DenomCode() const {
    // FNoLand must be up to date before this is called; fillData sets it just before asking for
    // the code.
    if (FNoLand) return 'T';
    const char16_t code = FDenom->SelCode();
    // A selector without a selection gives 0, which is read as the default 'F'.
    return code != 0 ? static_cast<char>(code) : 'F';
}

// Chooses the denominator for one table row. The display range may have land while a single month
// or third has none; that row falls back to 'T' instead of dividing by a zero area. The average
// row passes null and takes the code of the whole range.
char TFrameAllocation::rowCode(const TSuppMonthRow* row) {
    if (FNoLand || !row || !row->Month) return DenomCode();
    std::int32_t first = 0;
    std::int32_t last = 0;
    boundsOf(*row, first, last);
    if (!FLand || FLand->AvgAreaBetween('F', first, last) == 0) return 'T';
    return DenomCode();
}

// Loads FData for the selected object. FCal must be set, since the display range is read from it;
// Refresh calls this only then. All that depends on the selection is cleared first, so an early
// return leaves an empty view and not the previous groups.
void TFrameAllocation::fillData() {
    FData.Clear();
    FPlan = nullptr;
    FEnterprise = nullptr;
    FGroup = nullptr;
    m_isByUnit = false;
    TUndoObject* selected = SelObject();
    if (!selected) return;
    const int unit = SelUnit();
    switch (selected->Code()) {
        case TypeCode::Enterprise:
            FEnterprise = dynamic_cast<TEnterprise*>(selected);
            break;
        case TypeCode::SpeciesGroup:
            FGroup = dynamic_cast<TSpeciesGroup*>(selected);
            break;
        case TypeCode::Farm:
        case TypeCode::Plan:
            FPlan = SuppPlanOf(selected);
            break;
        default:
            // Other kinds of object have no allocation and leave the data empty.
            return;
    }
    // An enterprise or a species group reaches its plan through its ancestors.
    if (!FPlan) FPlan = selected->GetAncestor<TPlan>();
    if (!FPlan) return;

    FLand = FPlan->LandPeriods().GetByUnit(unit);
    const TMonthRange& display = *FCal->Display();
    // Land is judged over the whole display range here; rowCode repeats the test for each row.
    FNoLand =
        !FLand || FLand->AvgAreaBetween('F', display.StartDateInt(), display.EndDateInt()) == 0;
    const char code = DenomCode();
    if (FEnterprise) {
        FData.FillFromEnterprise(*FEnterprise, unit, code);
    } else if (FGroup) {
        FData.FillFromGroup(*FGroup, unit, code);
    } else if (selected->Code() == TypeCode::Farm) {
        // With farmlets shown the groups are farm units, which keep their own colours below.
        m_isByUnit = FPlan->ShowFarmlets();
        FData.FillFromPlan(*FPlan, unit, code);
    } else {
        FData.FillFromPlanByEnterprise(*FPlan, unit, code);
    }
    // Mobs and enterprises take the comparison colours by row; farm units keep their own.
    if (!m_isByUnit) {
        TAllocationMobList& groups = FData.Mobs();
        for (int r = 0; r < groups.Count(); ++r) {
            const TColor color = ComparisonColor(r);
            groups.GetMob(r)->SetColor(color);
            // The colour goes to the same index in every period as well, because the bars take it
            // from the periods and the legend from the group list. Setting only one would make
            // them disagree.
            for (int c = 0; c < FData.Periods().Count(); ++c)
                FData.Periods().GetPeriod(c)->GetMob(r)->SetColor(color);
        }
    }
}

// Rebuilds all state derived from the selection, in a fixed order: calendar, data, visible count,
// rows, band sizes, spans and finally the repaint. The cell callbacks index by these counts, so
// none may be left over from an earlier selection.
void TFrameAllocation::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    TUndoObject* selected = SelObject();
    FCal = nullptr;
    if (selected)
        if (TPlan* plan = selected->Code() == TypeCode::Farm ? SuppPlanOf(selected)
                                                             : selected->GetAncestor<TPlan>())
            FCal = plan->Cal();
    FLand = nullptr;
    // With no calendar the view counts as having no land, so DenomCode still gives a defined
    // answer.
    FNoLand = true;
    if (FCal)
        fillData();
    else
        FData.Clear();

    FVisibleCount = FData.Mobs().VisibleCount();
    m_rows = FCal ? SuppMonthRows(*FCal, TenDaily) : std::vector<TSuppMonthRow>{};
    // Column 0 holds the row labels, so the last column equals the number of visible groups: three
    // groups give columns 0 to 3. FMaxRow is -1 when there are no rows.
    FMaxCol = FVisibleCount;
    FMaxRow = static_cast<int>(m_rows.size()) - 1;
    RAdudIvaruvGroup& table = FairReport().GetGroups(TableGroup);
    // The three bands share their columns and must have the same count.
    for (RAdudIvaruvBand* band : {&table.ColHeader(), &table.Data(), &table.Total()})
        band->SetColCount(FMaxCol + 1);
    table.Data().SetRowCount(static_cast<int>(m_rows.size()));
    TickMenuEntry(m_mnuType, static_cast<int>(FType));
    m_btnType.SetCaption(FType == TAllocationType::atIntake ? "Intake" : "Percent");
    RAdudIvaruvGroup& plot = FairReport().GetGroups(PlotGroup);
    for (RAdudIvaruvGroup* group : {&plot, &table}) {
        // Spans set by earlier cell callbacks, such as the three-row month label of the ten-day
        // table, would otherwise carry over into the new layout.
        group->ColHeader().ResetSpanInfo();
        group->Data().ResetSpanInfo();
        group->Total().ResetSpanInfo();
    }
    if (FCal) {
        TPlotAxis& bottom = Plot().AxisBottom();
        bottom.SetStartMonth(FCal->Display()->StartMonth());
        bottom.SetStartYear(FCal->Display()->StartYear());
        bottom.SetMaxValue(static_cast<float>(FCal->Display()->Days()));
    }
    // Comes last, so that the cells are fetched again from the finished state.
    FairReport().Invalidate();
}

// ---- Values ----

TStockPeriodSet* TFrameAllocation::setOf(TStockPeriodList& list, const TSuppMonthRow* row) {
    // A null row means the whole display range, which is how the average row gets its figures.
    if (!row) return &list.Display();
    return list.GetMonthByCode(row->Code, row->SubCode);
}

TStockPeriodList* TFrameAllocation::groupStock(const TAllocationMob& group) {
    TUndoObject* source = group.Source();
    const int unit = SelUnit();
    if (auto* mob = dynamic_cast<TMob*>(source)) return &mob->StockPeriods().GetByUnit(unit);
    if (auto* enterprise = dynamic_cast<TEnterprise*>(source))
        return &enterprise->StockPeriods().GetByUnit(unit);
    // A farm unit is looked up by its own index and not by the selected unit, since each group is
    // then a different unit of the same plan.
    if (auto* farmUnit = dynamic_cast<TFarmlet*>(source))
        return FPlan ? &FPlan->StockPeriods().GetByUnit(farmUnit->SelfIndex()) : nullptr;
    // A source of any other type has no results; TableValue turns the null into 0.
    return nullptr;
}

TStockPeriodList* TFrameAllocation::ownStock() {
    const int unit = SelUnit();
    if (FEnterprise) return &FEnterprise->StockPeriods().GetByUnit(unit);
    // A species group has no results of its own here; TableValue adds up its enterprises instead.
    if (FPlan && !FGroup) return &FPlan->StockPeriods().GetByUnit(unit);
    return nullptr;
}

// Gives the figure for one cell, or 0 if the group, the row or its stock results do not exist. A
// negative row selects the display range. Intake is returned in the row's denominator; a
// percentage divides the group's intake by that of the selected object.
float TFrameAllocation::TableValue(int visibleGroup, int row) {
    if (visibleGroup < 0 || visibleGroup >= FVisibleCount) return 0;
    const TSuppMonthRow* month = row >= 0 && row < static_cast<int>(m_rows.size())
                                     ? &m_rows[static_cast<std::size_t>(row)]
                                     : nullptr;
    // A row past the end must not slip through as null, or it would be answered with the average.
    if (row >= 0 && !month) return 0;
    TStockPeriodList* stock = groupStock(*FData.Mobs().GetVisibleMob(visibleGroup));
    TStockPeriodSet* set = stock ? setOf(*stock, month) : nullptr;
    if (!set) return 0;
    // The mobs of an enterprise or species group count their off-farm grazing in the months;
    // the average and every other group are on the farm.
    const bool byMob = FEnterprise || FGroup;
    const bool inclOffFarm = byMob && month;
    if (FType == TAllocationType::atIntake) return stdDMEaten(*set, inclOffFarm, rowCode(month));

    // Both sides of the percentage use 'T', so the chosen denominator does not affect it. A group
    // eating 30 out of a total of 120 gives 25.
    float total = 0;
    if (FGroup) {
        for (int e = 0; e < FGroup->Count(); ++e) {
            TStockPeriodSet* own =
                setOf(FGroup->GetEnterprise(e)->StockPeriods().GetByUnit(SelUnit()), month);
            if (own) total += stdDMEaten(*own, false, 'T');
        }
    } else if (TStockPeriodList* own = ownStock()) {
        if (TStockPeriodSet* ownSet = setOf(*own, month)) total = stdDMEaten(*ownSet, false, 'T');
    }
    // Written this way round, the test stops a NaN total as well as zero or a negative one before
    // the division.
    if (!(total > 0)) return 0;
    return stdDMEaten(*set, inclOffFarm, 'T') * 100 / total;
}

// ---- Group 0: the plot and legend ----

void TFrameAllocation::GetPlotCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Color = clWhite;
    cell.Frame.Hide();
    if (cell.Col == LegendCol) {
        cell.ColWidth = 1.5;
        cell.Alignment = TCellAlignment::caLeft;
        // Legend row 0 stays blank and row 1 shows visible group 0. The legend ends at row 19, so
        // with 25 visible groups the last six are not listed.
        if (cell.Row >= 1 && cell.Row <= LegendGroups && cell.Row <= FVisibleCount) {
            cell.OwnerDraw = true;
            cell.SetText(FData.Mobs().GetVisibleMob(cell.Row - 1)->Name());
        }
        return;
    }
    if (cell.Col == 0 && cell.Row == 0) {
        // One cell covers the whole plot area, and DrawPlotCell paints the picture when it is
        // asked for this cell.
        cell.ColSpan = LegendCol;
        cell.RowSpan = PlotRows;
        cell.OwnerDraw = true;
    }
}

void TFrameAllocation::DrawPlotCell(TReportCellDraw& cell) {
    if (cell.Col == LegendCol) {
        // The same limits as in GetPlotCell keep the group index within the visible groups.
        if (cell.Row >= 1 && cell.Row <= LegendGroups && cell.Row <= FVisibleCount)
            cell.DrawLegendItem(FData.Mobs().GetVisibleMob(cell.Row - 1)->Color());
        else
            cell.Draw();
        return;
    }
    // Only the spanning cell holds the picture, and it needs a canvas to paint on.
    if (cell.Col != 0 || cell.Row != 0 || !cell.Canvas) {
        cell.Draw();
        return;
    }
    Canvas& canvas = *cell.Canvas;
    const TRect box = cell.AsRect();
    canvas.brush().Color = clWhite;
    canvas.brush().Style = BrushStyle::Solid;
    canvas.fillRect(box);
    TPlotFrame& plot = Plot();
    SetUpPlot(plot, !cell.Preview);
    // The plot frame outlives this call but the cell's canvas may not, so the plot lets go of it
    // on every way out, including an exception.
    struct PlotCanvasRelease {
        TPlotFrame& plot;
        ~PlotCanvasRelease() { plot.SetCanvas(nullptr); }
    } release{plot};
    PaintPlotPicture(
        plot, canvas, box, box,
        [this, &plot](Canvas&, const TRect&) {
            PaintBars(plot);
            // The grid is drawn again after the bars so that its lines are not hidden beneath
            // them.
            plot.RedrawGrid();
        },
        nullptr, true);
}

void TFrameAllocation::SetUpPlot(TPlotFrame& plot, bool printing) {
    plot.SetColorBackground(clWhite);
    plot.SetColorPlot(clWhite);
    plot.SetColorGrid(AllocationGridGrey);
    plot.SetSolidGrids(printing);
    TPlotAxis& left = plot.AxisLeft();
    left.SetShowGrid(true);
    left.SetRotateCaptions(true);
    left.SetMinValue(0);
    if (FType == TAllocationType::atPercent) {
        left.SetMaxValue(100);
        left.SetCaption1("% of Demand");
    } else {
        // A tenth is left free above the highest value: 50 gives an axis up to 55. Without data
        // the axis runs to 1, since a range of 0 to 0 could not be scaled.
        const float highest = FData.Periods().MaxDM() * 1.1f;
        left.SetMaxValue(highest > 0 ? highest : 1);
        left.SetCaption1(FNoLand ? std::string("kgDM/d") : "kgDM" + FDenom->Caption() + "/d");
    }
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetShowGrid(true);
    bottom.SetTrueMonths(true);
    bottom.SetMinValue(0);
    if (FCal) {
        bottom.SetStartMonth(FCal->Display()->StartMonth());
        bottom.SetStartYear(FCal->Display()->StartYear());
        // The axis counts days from the start of the display range, the same unit PaintBars uses
        // for its bar edges.
        bottom.SetMaxValue(static_cast<float>(FCal->Display()->Days()));
    }
}

// Draws each group as one run of bars across the periods. No height is added up here: the stacking
// has to be in the stored values already. SetUpPlot must have set the axes for the same type, as
// percentages and intakes need different scales.
void TFrameAllocation::PaintBars(TPlotFrame& plot) {
    TAllocationPeriodList& periods = FData.Periods();
    const int count = periods.Count();
    for (int r = 0; r < FData.Mobs().Count(); ++r) {
        int previous = 0;
        float start = 0;
        for (int c = 0; c < count; ++c) {
            TAllocationPeriod& period = *periods.GetPeriod(c);
            const TAllocationPeriodMob& value = *period.GetMob(r);
            // Each bar starts where the one before it ended, so periods of 31 and 30 days cover 0
            // to 31 and 31 to 61.
            const float end = start + static_cast<float>(period.Days());
            const float height = FType == TAllocationType::atPercent ? value.Pct() : value.DMCum();
            plot.DrawPolyBar(start, height, end, height, value.Color(), BrushStyle::Clear, c == 0,
                             c == count - 1, previous);
            start = end;
        }
    }
}

// ---- Group 1: the table ----

void TFrameAllocation::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfParchment);
    SetSuppTableFrame(cell, FMaxCol, cell.Row == 0, false);
    if (cell.Col == 0) {
        // Only the label column is marked for DrawMonthHeaderCell, the band's draw handler.
        cell.OwnerDraw = true;
        cell.Frame.Right.Show();
        if (FType == TAllocationType::atPercent)
            return cell.SetText(cell.Row == 0 ? "Percent" : "of Demand");
        if (cell.Row == 0) return cell.SetText("Intake kgDM");
        return cell.SetText(FNoLand ? std::string("/day") : FDenom->Caption() + "/d");
    }
    // Column 1 is visible group 0; this check protects the lookup below.
    if (cell.Col > FVisibleCount) return;
    std::string line1;
    std::string line2;
    // The name is shared between the two header rows, so each row splits it again and takes its
    // own half.
    SplitInTwoLines(FData.Mobs().GetVisibleMob(cell.Col - 1)->Name(), line1, line2);
    cell.SetText(cell.Row == 0 ? line1 : line2);
}

void TFrameAllocation::GetDataCell(TReportCell& cell) {
    // With no rows FMaxRow is -1 and every row is turned away here, which keeps the index into
    // m_rows valid.
    if (cell.Row < 0 || cell.Row > FMaxRow) return;
    const TSuppMonthRow& month = m_rows[static_cast<std::size_t>(cell.Row)];
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    ShadeSuppRow(cell, cell.Row);
    SetSuppTableFrame(cell, FMaxCol, false, false);
    if (TenDaily) {
        // In the ten-day table a line above the first third and one below the last set the months
        // apart.
        if (month.SubCode == 1) cell.Frame.Top.Show();
        if (month.IsLast()) cell.Frame.Bottom.Show();
        if (month.SubCode == 1) cell.Frame.Top.Color = AllocationGridGrey;
        if (month.IsLast()) cell.Frame.Bottom.Color = AllocationGridGrey;
    }
    if (cell.Col == 0) {
        cell.Frame.Right.Show();
        if (!month.IsFirst()) return;
        // The month's name is written once and spans its three thirds; a whole-month row has
        // another code and keeps a single row.
        if (month.SubCode == 1) cell.RowSpan = 3;
        return cell.SetText(month.Month ? month.Month->ShortCaption() : std::string());
    }
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.WideStr = FType == TAllocationType::atPercent ? "100.0" : "00.0";
    // TableValue returns 0 where there are no results, and such cells are left blank.
    cell.BlankZero = true;
    cell.Decimals = 1;
    cell.SetAsFloat(TableValue(cell.Col - 1, cell.Row));
}

void TFrameAllocation::GetTotalCell(TReportCell& cell) {
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    // The average is shaded as if it were the next data row: with 12 rows FMaxRow is 11 and this
    // counts as row 12.
    ShadeSuppRow(cell, FMaxRow + 1);
    SetSuppTableFrame(cell, FMaxCol, true, true);
    if (cell.Col == 0) {
        cell.Frame.Right.Show();
        return cell.SetText("Average");
    }
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.WideStr = FType == TAllocationType::atPercent ? "100.0" : "00.0";
    cell.BlankZero = true;
    cell.Decimals = 1;
    // Row -1 reads the results of the whole display range, so the figure is not a mean of the rows
    // above and need not equal one.
    cell.SetAsFloat(TableValue(cell.Col - 1, -1));
}

}  // namespace verdane
