/*
 * Builds the farm-wide milk table: seven fixed rows of plan figures, then three rows for each
 * lactating mob. Refresh collects the mobs first, because the row count, the captions and the cell
 * lookups derive from that list. Cells are then filled one at a time by GetCaptionCell and
 * GetMonthCell, and a typed value comes back through MonthAfterEdit, which records an undo step
 * before it writes to the plan or a mob. Past the fixed rows, a row number divided by three gives
 * the mob, and the remainder gives the figure.
 */
#include "screens/26-monitoring/FrameMonitorMilk.h"

#include "Common/Calendar.h"
#include "Common/UUtility.h"
#include "Common/UndoDaily.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/MobList.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/CompoundField.h"
#include "platform/canvas/Canvas.h"
#include "platform/rtl/Strings.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <cmath>

namespace verdane {

const TFrameDisplayClass& TFrameMonitorMilk::Class() {
    return DeclareFrameDisplayClass<TFrameMonitorMilk>(
        "TFrameMonitorMilk", MonitorMonthGrid::Class(), {"Farm Production", "farmprod", 0});
}

namespace {

// Indexed by Cell.Col, so it needs one width for each caption column set in milkLayout.
constexpr double MilkCaptionWidths[] = {1.0, 2.5, 1.8};
// Compared with a strict greater-than on kg per milker per day, so 2.00 against 1.85 raises no
// warning.
constexpr float MilkMismatchKg = 0.2f;

TMonitorGridLayout milkLayout() {
    TMonitorGridLayout layout;
    layout.CaptionCols = 3;
    layout.SubMonths = true;
    layout.IsMobPage = false;
    layout.HasEvents = false;
    return layout;
}

struct MilkRowCaptions {
    const char* second;
    const char* third;
};

// Indexed by the Row constants, so the order and the seven entries must match RowLitres to
// RowModelMS. A caption that covers several rows is split over neighbouring entries, and
// GetCaptionCell hides the lines between them.
constexpr MilkRowCaptions MilkRows[] = {
    {"", "litres"},
    {"Actual sent to factory", "kg Fat"},
    {"(whole milk sold)", "kg Protein"},
    {"", "kg Solids"},
    {"Model/Actual not sent to factory (*)", "litres"},
    {"MS /milker", "Actual"},
    {"(total production on farm)", "Model"},
};

// Indexed by (row - RowFirstMob) % 3; the cases in GetMonthCell and MonthAfterEdit rely on the
// same order.
constexpr const char* MilkMobRows[] = {"MS / milker", "Pasture offered", "Pasture MJ/kg DM"};

// A subCode of 0 stands for the whole month. The result can be null, which the callers test before
// use.
TStockPeriodSet* milkStock(TStockPeriodListSet& periods, std::int32_t code, std::int32_t subCode) {
    return periods.AllUnits().GetMonthByCode(code, subCode);
}

}  // namespace

TFrameMonitorMilk::TFrameMonitorMilk() : MonitorMonthGrid(milkLayout()) {
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.Data().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawDataCell(sender, cell);
    };
    RAdudIvaruvBand& footnote = group.FootNote();
    footnote.SetColCount(1);
    footnote.SetRowCount(1);
    // Explains the (*) in the caption of the unsent milk row. The single cell spans the whole
    // table width, so Refresh resets the span information when the columns may have changed.
    footnote.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
        InitBasicCell(cell);
        cell.Frame.SetVisible(false);
        cell.Alignment = TCellAlignment::caLeft;
        cell.Color = Palette().Footnote.Face();
        cell.ColSpan = ColCount();
        cell.SetText("(*) Calf and Penicillin whole milk");
    };
}

// The three vectors are parallel: index k is the mob whose rows start at RowFirstMob + 3 * k. The
// mobs stay owned by the plan, so these pointers hold only as long as the plan keeps them and the
// list is rebuilt on each Refresh.
void TFrameMonitorMilk::fillMobs() {
    m_mobs.clear();
    m_lines1.clear();
    m_lines2.clear();
    if (!Plan()) return;
    TEnterpriseList& enterprises = Plan()->Enterprises();
    for (int e = 0; e < enterprises.Count(); ++e) {
        TMobList& mobs = enterprises.GetEnterprise(e)->Mobs();
        for (int m = 0; m < mobs.Count(); ++m) {
            auto* dairy = dynamic_cast<TDairy*>(mobs.GetMob(m));
            // Mobs of other species fail the cast; dairy mobs that are not lactating get no rows
            // either.
            if (!dairy || !dairy->IsLactatingCows()) continue;
            std::string line1;
            std::string line2;
            SplitInTwoLines(dairy->Name(), line1, line2);
            m_mobs.push_back(dairy);
            m_lines1.push_back(line1);
            m_lines2.push_back(line2);
        }
    }
}

void TFrameMonitorMilk::Refresh() {
    Title().SetPageName("Farm Production");
    Title().SetIncludeObject(false);
    MonitorMonthGrid::Refresh();
    // The mob rows follow the plan the common refresh took.
    fillMobs();
    // RowCount() reads m_mobs, so this must follow fillMobs. Two mobs give 7 + 3 * 2 = 13 rows;
    // without a calendar the table has none.
    FairReport().GetGroups(0).Data().SetRowCount(Cal() ? RowCount() : 0);
    FairReport().GetGroups(0).FootNote().ResetSpanInfo();
    const std::string mismatch = YieldMismatchMonth();
    if (!mismatch.empty()) Warn("Uncalibrated Milk Production in " + mismatch + " ");
}

// For example, 8400 kg of solids from 140 milkers over 30 days is 8400 / (140 * 30) = 2.0. A
// missing plan, stock period or milk period gives 0, as does a period without milkers, which also
// keeps the division from having a zero divisor.
float TFrameMonitorMilk::solidsPerMilker(std::int32_t code, std::int32_t subCode, bool isModel) {
    if (!Plan()) return 0;
    TStockPeriodSet* stock = milkStock(Plan()->StockPeriods(), code, subCode);
    TMilkPeriodSet* milk = Plan()->MilkPeriods().GetMonthByCode(code, subCode);
    if (!stock || !milk) return 0;
    // Counts the milkers on the farm only, while the mob rows in GetMonthCell include those held
    // off it.
    const float milked = stock->Data().OnFarm().NumMilked().Daily();
    if (milked <= 0) return 0;
    TMonthMilkData& data = milk->Data();
    const float solids = (isModel ? data.ModelGrossMilk() : data.BestGrossMilk()).Solids().Total();
    return solids / (milked * static_cast<float>(stock->Days()));
}

// Compares whole months only, even where the grid shows ten-day parts. Future months and months
// without milkers are passed over and do not use up the exemption of the first milking month: with
// milkers from August on, August is skipped and September is the first one compared.
std::string TFrameMonitorMilk::YieldMismatchMonth() {
    if (!Cal() || !Plan()) return {};
    TMonthList& months = Cal()->Display()->Months();
    bool isFirst = true;
    for (int i = 0; i < months.Count(); ++i) {
        TMonth& month = *months.GetMonth(i);
        if (month.Era() == TMonthEra::meFuture) continue;
        TStockPeriodSet* stock = milkStock(Plan()->StockPeriods(), month.Code(), 0);
        if (!stock || stock->Data().OnFarm().NumMilked().Daily() <= 0) continue;
        if (isFirst) {
            isFirst = false;
            continue;
        }
        const float actual = solidsPerMilker(month.Code(), 0, false);
        const float model = solidsPerMilker(month.Code(), 0, true);
        if (std::fabs(actual - model) > MilkMismatchKg) return month.AsString3();
    }
    return {};
}

// The thick lines separate the fixed rows from the mob rows and close the table. Both cells that
// meet at the boundary set the same width. Without mobs the last row is RowModelMS itself.
void TFrameMonitorMilk::setRowEdges(TReportCell& Cell) const {
    if (Cell.Row == RowModelMS) Cell.Frame.Bottom.Width = 2;
    if (Cell.Row == RowFirstMob) Cell.Frame.Top.Width = 2;
    if (Cell.Row == RowCount() - 1) Cell.Frame.Bottom.Width = 2;
}

void TFrameMonitorMilk::GetCaptionCell(TReportCell& Cell) {
    Cell.ColWidth = MilkCaptionWidths[Cell.Col];
    Cell.Alignment = TCellAlignment::caCenter;
    const int row = Cell.Row;
    if (Cell.Col == 0) {
        if (row == 0) {
            Cell.SetText("Milk");
            Cell.RowSpan = RowFirstMob;
            Cell.Frame.Bottom.Width = 2;
        } else if (row == RowFirstMob) {
            Cell.SetText("Mobs");
            // This row exists only when there is at least one mob, so the span is never 0.
            Cell.RowSpan = 3 * static_cast<int>(m_mobs.size());
            Cell.Frame.Top.Width = 2;
            Cell.Frame.Bottom.Width = 2;
        }
        return;
    }
    if (Cell.Col == 2) {
        Cell.Frame.Right.Width = 2;
        setRowEdges(Cell);
        if (row < RowFirstMob)
            Cell.SetText(MilkRows[row].third);
        else
            Cell.SetText(MilkMobRows[(row - RowFirstMob) % 3]);
        return;
    }
    setRowEdges(Cell);
    if (row < RowFirstMob) {
        Cell.SetText(MilkRows[row].second);
        // No lines between the rows of one caption.
        if (row <= RowSolids) {
            if (row > 0) Cell.Frame.Top.Hide();
            if (row < RowSolids) Cell.Frame.Bottom.Hide();
        } else if (row == RowActualMS) {
            Cell.Frame.Bottom.Hide();
        } else if (row == RowModelMS) {
            Cell.Frame.Top.Hide();
        }
        return;
    }
    // Only the first of a mob's three rows carries its name, spanning the other two. Row 11 gives
    // mob (11 - 7) / 3 = 1 with remainder 1, so it is left empty.
    const int mob = (row - RowFirstMob) / 3;
    if ((row - RowFirstMob) % 3 != 0 || mob >= static_cast<int>(m_mobs.size())) return;
    Cell.RowSpan = 3;
    Cell.SetText(m_lines1[static_cast<std::size_t>(mob)]);
    // A name of one line is drawn as ordinary text; one of two lines is left to DrawDataCell.
    Cell.OwnerDraw = !m_lines2[static_cast<std::size_t>(mob)].empty();
}

// Fixed rows return from the first switch; the rest fall through to the mob lookup and the second
// switch. Cells that return early keep no number.
void TFrameMonitorMilk::GetMonthCell(TReportCell& Cell, TMonth& month) {
    setRowEdges(Cell);
    if (!Plan()) return;
    TPlan& plan = *Plan();
    const std::int32_t code = month.Code();
    const std::int32_t subCode = month.SubCode();
    const bool isFuture = month.Era() == TMonthEra::meFuture;
    Cell.BlankZero = true;
    const int row = Cell.Row;
    switch (row) {
        case RowLitres:
        case RowFat:
        case RowProtein: {
            Cell.TextColor = ActualColor;
            TDailySingle& series = row == RowLitres ? plan.ActualNetMilk()
                                   : row == RowFat  ? plan.ActualNetFat()
                                                    : plan.ActualNetProtein();
            // One flag serves litres, fat and protein. Where it is set, a zero is an entered
            // figure and shows as 0; elsewhere it stays blank.
            Cell.BlankZero = !plan.UseActualNet().GetByMonth(code, subCode);
            Cell.SetAsFloat(series.GetTotalByMonth(code, subCode));
            if (!isFuture) MakeEditable(Cell);
            return;
        }
        // Derived from the fat and protein rows, so it is not editable and has no counterpart in
        // MonthAfterEdit.
        case RowSolids:
            Cell.SetAsFloat(plan.ActualNetFat().GetTotalByMonth(code, subCode) +
                            plan.ActualNetProtein().GetTotalByMonth(code, subCode));
            return;
        case RowCalfMilk:
            // An entered figure takes precedence and shows in black; otherwise the modelled litres
            // show in grey.
            if (plan.UseActualCalfMilk().GetByMonth(code, subCode)) {
                Cell.TextColor = clBlack;
                Cell.SetAsFloat(plan.ActualCalfMilk().GetTotalByMonth(code, subCode));
            } else {
                Cell.TextColor = ModelColor;
                if (TMilkPeriodSet* milk = plan.MilkPeriods().GetMonthByCode(code, subCode))
                    Cell.SetAsFloat(milk->Data().BestCalfMilk().Litres().Total());
            }
            if (!isFuture) MakeEditable(Cell);
            return;
        case RowActualMS:
        case RowModelMS:
            Cell.Decimals = 2;
            Cell.Bold = true;
            Cell.SetAsFloat(solidsPerMilker(code, subCode, row == RowModelMS));
            return;
        default:
            break;
    }
    const std::size_t index = static_cast<std::size_t>((row - RowFirstMob) / 3);
    if (index >= m_mobs.size()) return;
    TDairy& mob = *m_mobs[index];
    TStockPeriodSet* stock = milkStock(mob.StockPeriods(), code, subCode);
    const float milked = stock ? stock->Data().InclOffFarm().NumMilked().Daily() : 0;
    switch ((row - RowFirstMob) % 3) {
        case 0:
            Cell.Decimals = 2;
            // Mobs grazed off show no solids figure, and the test on milked keeps the division
            // below from having a zero divisor.
            if (mob.Ownership() == TOwnership::osGrazedOff || !stock || milked <= 0) return;
            Cell.SetAsFloat(stock->Data().InclOffFarm().GrossMilkSolids().Total() /
                            (milked * static_cast<float>(stock->Days())));
            return;
        case 1:
            Cell.Decimals = 2;
            if (isFuture || milked <= 0) return;
            Cell.SetAsFloat(mob.Intake().Past().GetDMRemoved(TDairyState::dsLact, code, subCode));
            MakeEditable(Cell);
            return;
        default:
            Cell.Decimals = 1;
            Cell.SetAsFloat(mob.Intake().Past().GetMD(TDairyState::dsLact, code, subCode));
            // Black marks a quality entered for the period, read from the same series that
            // MonthAfterEdit writes; grey marks a value without such an entry.
            Cell.TextColor = mob.Intake().PastQualActual().GetDailyByMonth(code, subCode) > 0
                                 ? clBlack
                                 : ModelColor;
            MakeEditable(Cell);
            return;
    }
}

// The undo entry and the snapshot come before the first write, so that the snapshot holds the
// values from before the edit.
void TFrameMonitorMilk::MonthAfterEdit(TReportCellEdit& Cell, TMonth& month) {
    if (!Plan()) return;
    TPlan& plan = *Plan();
    UndoLog().Add("", "Actual Milk Yield", "");
    plan.SaveSnapshot();
    const std::int32_t code = month.Code();
    const std::int32_t subCode = month.SubCode();
    // A blank cell and a typed 0 both store 0, but only the typed 0 sets the use-actual flag.
    // Clearing the unsent milk cell therefore brings back the modelled figure.
    const bool isEntered = !Trim(Cell.Text()).empty();
    const float value = static_cast<float>(isEntered ? Cell.AsFloat() : 0.0);
    const int row = Cell.Row;
    switch (row) {
        case RowLitres:
        case RowFat:
        case RowProtein:
            plan.UseActualNet().SetByMonth(code, subCode, isEntered);
            (row == RowLitres ? plan.ActualNetMilk()
             : row == RowFat  ? plan.ActualNetFat()
                              : plan.ActualNetProtein())
                .SetTotalByMonth(code, subCode, value);
            return;
        case RowCalfMilk:
            plan.UseActualCalfMilk().SetByMonth(code, subCode, isEntered);
            plan.ActualCalfMilk().SetTotalByMonth(code, subCode, value);
            return;
        default:
            break;
    }
    if (row < RowFirstMob) return;
    const std::size_t index = static_cast<std::size_t>((row - RowFirstMob) / 3);
    if (index >= m_mobs.size()) return;
    TDairy& mob = *m_mobs[index];
    // Remainder 0 is the calculated solids figure, which has nothing to store.
    switch ((row - RowFirstMob) % 3) {
        case 1:
            mob.Intake().Past().SetDMRemoved(TDairyState::dsLact, code, subCode, value);
            return;
        case 2:
            mob.Intake().PastQualActual().SetDailyByMonth(code, subCode, value);
            return;
        default:
            return;
    }
}

void TFrameMonitorMilk::DrawDataCell(RAdudIvaruv&, TReportCellDraw& Cell) {
    const int mob = (Cell.Row - RowFirstMob) / 3;
    // The row test is needed beside the mob test: integer division rounds towards zero, so row 5
    // gives (5 - 7) / 3 = 0 and would pass for the first mob.
    if (Cell.Col != 1 || Cell.Row < RowFirstMob || !Cell.Canvas ||
        mob >= static_cast<int>(m_mobs.size())) {
        Cell.Draw();
        return;
    }
    const std::string line1 = m_lines1[static_cast<std::size_t>(mob)];
    const std::string line2 = m_lines2[static_cast<std::size_t>(mob)];
    // In a cell 60 high with its middle at 30, the lines take 10 to 30 and 30 to 50.
    const int middle = Cell.CenterY();
    const int third = Cell.Height() / 3;
    // The frame is hidden while the background and text are drawn, then drawn last so that they
    // cannot cover it.
    Cell.Frame.SetVisible(false);
    Cell.SetText("");
    Cell.Draw();
    Cell.DrawText1(line1, {Cell.Left, middle - third, Cell.Right, middle});
    Cell.DrawText1(line2, {Cell.Left, middle, Cell.Right, middle + third});
    Cell.Frame.SetVisible(true);
    Cell.DrawFrame();
}

}  // namespace verdane
