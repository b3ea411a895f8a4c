/*
 * Draws one plan's benchmark figures as a four-column grid, a row for each figure. Refresh() takes
 * the plan and calendar from the selection, refills FData and sizes the grid to it; the grid then
 * asks GetHeaderCell() and GetDataCell() for its cells, and these read FData as it stands. The
 * selected group outlives the frame in a file-level variable, which the constructor reads and the
 * destructor writes.
 */
#include "screens/23-financial/FrameTuhonoWhenua.h"

#include "Common/VerdanePalette.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "indicators/ThwData.h"
#include "platform/rtl/ProcessState.h"
#include "screens/23-financial/FarmOrPlanSource.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameTuhonoWhenua::Class() {
    return DeclareFrameDisplayClass<TFrameTuhonoWhenua>("TFrameTuhonoWhenua", TFrameReport::Class(),
                                                        {"Tehono Whenua", {}, 371});
}

namespace {

// The grid's selected group of every benchmark screen, kept while the program runs.
int g_thwSelGroup = 0;

// The variable exists only for the side effect of its initialiser, which registers the reset at
// program start; nothing reads it, hence maybe_unused.
[[maybe_unused]] const bool thwSelGroupResetRegistered =
    RegisterProcessStateReset("FrameTuhonoWhenua.SelGroup", [] { g_thwSelGroup = 0; });

constexpr int ThwColumns = 4;
const char* const ThwHeaders[ThwColumns] = {"Index", "Name", "Value", "Units"};
const double ThwWidths[ThwColumns] = {1.0, 2.0, 1.0, 1.0};

}  // namespace

TFrameTuhonoWhenua::TFrameTuhonoWhenua() : FData(std::make_unique<TThwData>()) {
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpTab);
    grid.SetGroupCount(1);
    grid.ReadOnly = true;
    grid.MaxColWidth = 100;
    grid.GroupHeader().SetRowCount(0);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetColCount(ThwColumns);
    group.ColHeader().SetRowCount(2);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetHeaderCell(sender, cell);
    };
    group.Data().SetColCount(ThwColumns);
    // A starting size only: Refresh() replaces it with the number of figures in FData.
    group.Data().SetRowCount(23);
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
    grid.SetSelGroup(g_thwSelGroup);
}

TFrameTuhonoWhenua::~TFrameTuhonoWhenua() {
    // The base class and its grid still exist while this body runs, so the selection can be read
    // here for the next frame's constructor.
    g_thwSelGroup = FairReport().SelGroup();
}

void TFrameTuhonoWhenua::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    FPlan = FarmOrPlanOf(SelObject());
    FCal = FPlan != nullptr ? FPlan->Cal() : nullptr;
    // Clearing comes before the test, so a selection without a plan or calendar gives zero rows
    // instead of the previous plan's figures.
    FData->Clear();
    if (FPlan != nullptr && FCal != nullptr) FData->Fill(*FPlan);
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.Data().SetRowCount(FData->Count());
    group.Data().ResetSpanInfo();
    FairReport().Invalidate();
}

void TFrameTuhonoWhenua::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitHeader1Cell(Cell, TReportFormat::rfParchment);
    Cell.Color = Palette().Header.Face();
    Cell.Frame.Hide();
    Cell.Frame.SetColor(clBlack);
    if (Cell.Col < 0 || Cell.Col >= ThwColumns || Cell.Row < 0 || Cell.Row > 1) return;
    Cell.ColWidth = ThwWidths[Cell.Col];
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    if (Cell.Col == ThwColumns - 1) Cell.Frame.Right.Shadow();
    if (Cell.Row == 1) {
        // Columns 1 to 3 span both header rows from row 0, so only column 0 has a second row of
        // its own, which holds the record count.
        if (Cell.Col != 0) return;
        Cell.Bold = false;
        Cell.Frame.Bottom.Show();
        Cell.SetText("(" + std::to_string(FData->Count()) + " records)");
        return;
    }
    Cell.Frame.Top.Show();
    if (Cell.Col != 0) {
        Cell.RowSpan = 2;
        Cell.Frame.Bottom.Show();
    }
    Cell.SetText(ThwHeaders[Cell.Col]);
}

void TFrameTuhonoWhenua::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    Cell.Frame.Hide();
    Cell.Frame.SetColor(clBlack);
    // The range is tested against FData and not the grid's row count, because GetItem() below is
    // called with this row.
    if (Cell.Col < 0 || Cell.Col >= ThwColumns || Cell.Row < 0 || Cell.Row >= FData->Count())
        return;
    Cell.ColWidth = ThwWidths[Cell.Col];
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Row == FData->Count() - 1) Cell.Frame.Bottom.Shadow();
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    if (Cell.Col == ThwColumns - 1) Cell.Frame.Right.Shadow();
    // Rows count from 0, so the first is white, the second shaded, and so on alternately.
    Cell.Color = Cell.Row % 2 == 1 ? GetRowShading(Cell.Preview) : clWhite;
    const TThwField& field = Data().GetItem(Cell.Row);
    Cell.Decimals = field.Decimals();
    switch (Cell.Col) {
        case 0:
            // The index is a whole number, so it overrides the decimals just taken from the field,
            // which are meant for the value column.
            Cell.Decimals = 0;
            Cell.SetAsInteger(field.Index());
            break;
        case 1:
            Cell.Alignment = TCellAlignment::caLeft;
            Cell.SetText(field.Name());
            break;
        case 2:
            Cell.SetAsFloat(field.Value());
            break;
        default:
            Cell.Alignment = TCellAlignment::caLeft;
            Cell.SetText(field.Units());
            break;
    }
}

}  // namespace verdane
