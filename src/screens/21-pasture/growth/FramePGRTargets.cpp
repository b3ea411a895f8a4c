/*
 * Sets the target shares of green, stem and dead cover beside the shares the model has at the
 * start of each period. Refresh resolves the selection into a period list and calendar and sizes
 * the table, after which the grid pulls its cells through GetHeaderCell and GetDataCell. The
 * arithmetic sits in the static ColumnValue, which depends on the period alone and on no screen
 * state. The denominator index is taken from a program-wide value at construction and stored back
 * at destruction.
 */
#include "screens/21-pasture/growth/FramePGRTargets.h"

#include "Common/Calendar.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "farm/Farm.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "model/CoverField.h"
#include "model/SimpleField1.h"
#include "pasture/InputData.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/ProcessState.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFramePGRTargets::Class() {
    return DeclareFrameDisplayClass<TFramePGRTargets>("TFramePGRTargets", TFramePlotReport::Class(),
                                                      {"Pasture Targets", "netgrowth", 343});
}

namespace {

// The denominator of every pasture targets screen, kept while the program runs.
int g_pgrTargetsDenom = 0;

// Ties the remembered denominator to the process-state reset; the constant's initialiser is what
// performs the registration.
[[maybe_unused]] const bool pgrTargetsDenomResetRegistered =
    RegisterProcessStateReset("FramePGRTargets.Denom", [] { g_pgrTargetsDenom = 0; });

constexpr TColor PgrTargetsHeaderGrey = RGB(224, 224, 224);

// Indexed [row][column]. The empty strings lie under spans: "Target %" covers columns 1 to 3,
// "Model %" columns 4 to 6, and "Date" both rows of column 0.
const char* const PgrTargetsHeader[2][8] = {
    {"Date", "Target %", "", "", "Model %", "", "", "Decay"},
    {"", "Green", "Stem", "Dead", "Green", "Stem", "Dead", "kgDM/ha/d"},
};

// A right line after columns 0, 3 and 6.
bool pgrTargetsRightLine(int col) {
    return col == 0 || col == 3 || col == 6;
}

}  // namespace

// The model shares are parts of the three covers' sum, not of a separately stored total. Green
// 1500, stem 300 and dead 200 add up to 2000 and give 75, 15 and 10 percent.
float TFramePGRTargets::ColumnValue(int col, TModelPeriod& period) {
    TModelData& data = period.Data();
    const TInputData& input = data.Input();
    const TPastureData& pasture = data.Pasture();
    const float green = pasture.GreenCover().Start().PerGrazeHa();
    const float stem = pasture.StemCover().Start().PerGrazeHa();
    const float dead = pasture.DeadCover().Start().PerGrazeHa();
    const float sum = green + stem + dead;
    // With a zero sum the cover is returned undivided, so a period with no cover at all shows
    // zeros instead of the result of 0 / 0.
    auto share = [sum](float cover) { return sum == 0.0f ? cover : cover / sum * 100.0f; };
    const float targetGreen = input.TargetGreen(1, 1.0f);
    const float targetStem = input.TargetStem(1, 1.0f);
    switch (col) {
        case 1:
            return targetGreen * 100.0f;
        case 2:
            return targetStem * 100.0f;
        case 3:
            // The dead target is what green and stem leave over, so the three target columns add
            // up to 100: targets of 0.6 and 0.1 leave 30 percent.
            return (1.0f - (targetGreen + targetStem)) * 100.0f;
        case 4:
            return share(green);
        case 5:
            return share(stem);
        case 6:
            return share(dead);
        case 7:
            return data.Feed().Decay().DailyPerGrazeHa();
        default:
            return 0.0f;
    }
}

TFramePGRTargets::TFramePGRTargets() : FDenom(g_pgrTargetsDenom) {
    HideTabs = true;
    UnitAware = true;
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& table = grid.GetGroups(0);
    table.Caption = "Table";
    table.MaxColWidth = 100;
    table.ColHeader().SetRowCount(2);
    table.ColHeader().SetColCount(FMaxCol + 1);
    table.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    table.ColHeader().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawMonthHeaderCell(sender, cell);
    };
    table.ColHeader().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        MonthHeaderClick(sender, cell);
    };
    table.Data().SetColCount(FMaxCol + 1);
    // The body stays empty until Refresh knows how many periods there are.
    table.Data().SetRowCount(0);
    table.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
}

TFramePGRTargets::~TFramePGRTargets() {
    g_pgrTargetsDenom = FDenom;
}

void TFramePGRTargets::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    Title().SetIncludeObject(!Miniature());
    // Cleared before the selection is examined, so that an object of another kind gives an empty
    // table and not the previous object's periods.
    FModelPeriods = nullptr;
    FCal = nullptr;
    TUndoObject* selected = SelObject();
    const auto* named = dynamic_cast<TStoreObject*>(selected);
    // A null selection, or one that is not a TStoreObject, fails the cast and counts as no
    // selection.
    const char code = named ? named->Code() : TypeCode::NoSelection;
    Title().SetCombined(code == TypeCode::AllFarms);
    if (code == TypeCode::Block) {
        if (auto* block = dynamic_cast<TPastoralBlock*>(selected)) {
            FModelPeriods = &block->ModelPeriods();
            FCal = block->Cal();
        }
    } else if (code == TypeCode::Farm || code == TypeCode::Plan) {
        auto* farm = dynamic_cast<TFarm*>(selected);
        // A farm contributes its own plan; for other objects the plan is looked up through
        // GetAncestor. selected cannot be null here, because its code has already been read.
        TPlan* plan = farm ? farm->Plan() : selected->GetAncestor<TPlan>();
        if (plan) {
            FModelPeriods = &plan->ModelPeriods().AllUnits();
            FCal = plan->Cal();
        }
    }
    RAdudIvaruvGroup& table = FairReport().GetGroups(0);
    // FMaxRow is a last index: 24 periods give 23, and no list gives -1, which becomes zero rows
    // below.
    FMaxRow = FModelPeriods ? FModelPeriods->Count() - 1 : -1;
    table.Data().SetRowCount(FMaxRow + 1);
    table.ColHeader().ResetSpanInfo();
    table.Data().ResetSpanInfo();
    FairReport().Invalidate();
}

void TFramePGRTargets::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfParchment);
    cell.Color = PgrTargetsHeaderGrey;
    cell.Alignment = TCellAlignment::caCenter;
    cell.Frame.Hide();
    // The range test follows the basic styling, so a cell outside the header is still grey and
    // frameless, and the caption array is not indexed with it.
    if (cell.Col < 0 || cell.Col > FMaxCol || cell.Row < 0 || cell.Row > 1) return;
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Row == 1) cell.Frame.Bottom.Show();
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (pgrTargetsRightLine(cell.Col)) cell.Frame.Right.Show();
    // The left lines of columns 1, 4 and 7 meet the right lines of columns 0, 3 and 6, marking off
    // the date, target, model and decay sections.
    if (cell.Col == 1 || cell.Col == 4 || cell.Col == 7) cell.Frame.Left.Show();
    if (cell.Col == FMaxCol) cell.Frame.Right.Shadow();
    if (cell.Row == 0) {
        if (cell.Col == 0) {
            cell.RowSpan = 2;
            cell.OwnerDraw = true;
        }
        if (cell.Col == 1 || cell.Col == 4) cell.ColSpan = 3;
    } else if (cell.Col == 0) {
        // The second row of column 0 is covered by the date cell's two-row span and needs no text.
        return;
    }
    cell.SetText(PgrTargetsHeader[cell.Row][cell.Col]);
}

void TFramePGRTargets::GetDataCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Frame.Hide();
    if (!FModelPeriods || cell.Row < 0 || cell.Row > FMaxRow || cell.Col < 0 || cell.Col > FMaxCol)
        return;
    FModelPeriods->ForceRun(false);
    TModelPeriod* period = FModelPeriods->GetPeriod(cell.Row);
    if (!period) return;
    if (cell.Col == 0)
        InitHeader2Cell(cell, TReportFormat::rfParchment);
    else
        InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    // Hidden again after the Init call, so that the section lines set below are the ones that
    // show.
    cell.Frame.Hide();
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (pgrTargetsRightLine(cell.Col)) cell.Frame.Right.Show();
    if (cell.Col == 1 || cell.Col == 4 || cell.Col == 7) cell.Frame.Left.Show();
    if (cell.Col == FMaxCol) cell.Frame.Right.Shadow();
    if (cell.Row == FMaxRow) cell.Frame.Bottom.Show();
    if (cell.Col == 0) {
        cell.Alignment = TCellAlignment::caCenter;
        // The period's start day number is formatted directly as a date. Column 0 returns here,
        // before the shading and number format meant for the values.
        cell.SetText(FormatDateTime("dd mmm yy", static_cast<double>(period->StartDateInt())));
        return;
    }
    // Rows alternate from white at row 0 to shaded at row 1; the date column keeps its header
    // style.
    cell.Color = cell.Row % 2 == 1 ? GetRowShading(cell.Preview) : clWhite;
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.WideStr = "1,000";
    cell.Decimals = 1;
    cell.SetAsFloat(ColumnValue(cell.Col, *period));
}

}  // namespace verdane
