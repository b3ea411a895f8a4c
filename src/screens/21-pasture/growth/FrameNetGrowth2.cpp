/*
 * Fills a one-group grid whose cells are supplied on demand. The constructor binds the callbacks
 * and leaves the table without rows; Refresh then turns the selected object into a period list and
 * calendar and sets the row counts. GetHeaderCell, GetDataCell and GetTotalCell work from the
 * pointers and row limit that Refresh stored, so a new selection or basis needs another Refresh.
 * The basis index comes from a program-wide value at construction and goes back there at
 * destruction.
 */
#include "screens/21-pasture/growth/FrameNetGrowth2.h"

#include "Common/Calendar.h"
#include "Common/VerdanePalette.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "model/SimpleField1.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/ProcessState.h"
#include "screens/21-pasture/growth/GrowthReportSource.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <cmath>

namespace verdane {

const TFrameDisplayClass& TFrameNetGrowth2::Class() {
    return DeclareFrameDisplayClass<TFrameNetGrowth2>("TFrameNetGrowth2", TFramePlotReport::Class(),
                                                      {"Pasture Growth", "netgrowth", 323});
}

namespace {

// The area basis of every PGR diagnostic screen, kept while the program runs.
int g_pgrDiagnosticDenom = 0;

// Nothing reads this constant; it exists so that the registration runs during static
// initialisation. The reset puts the remembered basis back to 0, the "Total" entry.
[[maybe_unused]] const bool pgrDiagnosticDenomResetRegistered =
    RegisterProcessStateReset("FrameNetGrowth2.Denom", [] { g_pgrDiagnosticDenom = 0; });

constexpr TColor PgrDiagnosticGrey = RGB(128, 128, 128);
constexpr TColor PgrDiagnosticHeaderGrey = RGB(224, 224, 224);

// Indexed by basis 0 to 4, the same numbers the menu entries carry as Tag. DenomCount must equal
// the number of captions here.
const char* const PgrDiagnosticItems[] = {"Total", "Per Grazing Ha", "Per Grazing Ha (unw)",
                                          "Per Total Ha", "Default"};
// One entry shorter than the menu list, so basis 4 must not be used as an index here; Refresh
// tests for that.
const char* const PgrDiagnosticButtons[] = {"Total", "/Graze ha", "/ha (unw.)", "/Total ha"};
// Indexed by grid column, with the month column at 0. The order must stay in step with the types
// array in ColumnValue, which is shifted by one: column 3, "Net1", is types[2].
const char* const PgrDiagnosticKeys[] = {"", "Pot1", "Adj1", "Net1", "Net2", "Adj2", "Pot2"};

// Turns values that would round to zero at one decimal into an exact 0, so -0.04 is not shown as a
// negative zero, while 0.06 passes unchanged.
float pgrShown(float value) {
    return std::fabs(value) < 0.05f ? 0.0f : value;
}

}  // namespace

const char* TFrameNetGrowth2::DenomItemCaption(int denom) {
    return denom >= 0 && denom < DenomCount ? PgrDiagnosticItems[denom] : "";
}

float TFrameNetGrowth2::ColumnValue(int col, const TGrowthData& growth, int denom, bool isDaily) {
    static const TPGRType types[] = {TPGRType::pgrPot1, TPGRType::pgrAdj1, TPGRType::pgrNet1,
                                     TPGRType::pgrNet2, TPGRType::pgrAdj2, TPGRType::pgrPot2};
    // Column 0 holds the month caption and has no quantity, and the test also keeps types[col - 1]
    // inside its six entries.
    if (col < 1 || col > 6) return 0.0f;
    const TSimpleField1& field = *growth.GetByType(types[col - 1]);
    int basis = denom;
    // "Default": potential growth per farm hectare, the others per grazing hectare.
    if (denom == 4) basis = col == 1 || col == 6 ? 3 : 1;
    // The fields are asked for bases 0 to 3: index 4 was translated above. With "Default", column
    // 6 reads Pot2 on basis 3 and column 5 reads Adj2 on basis 1.
    return isDaily ? field.GetDailyByDenom(basis) : field.GetByDenom(basis);
}

// Starts on the basis stored by the most recently destroyed screen of this class, or 0 if there
// was none since the start or the last reset.
TFrameNetGrowth2::TFrameNetGrowth2() : FDenom(g_pgrDiagnosticDenom) {
    UnitAware = true;
    for (int denom = 0; denom < DenomCount; ++denom) {
        PopupMenuEntry& entry = m_mnuDenom.Add(PgrDiagnosticItems[denom]);
        entry.Tag = denom;
        // The index is captured by value, so each entry keeps its own basis after the loop
        // variable has moved on.
        entry.OnClick = [this, denom](const PopupMenuEntry&) { itmDenomClick(denom); };
    }
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& table = grid.GetGroups(0);
    table.Caption = "Table";
    table.MaxColWidth = 100;
    table.ColHeader().SetRowCount(2);
    // FMaxCol is the last column index, not a count: 6 gives seven columns, the month and six
    // values.
    table.ColHeader().SetColCount(FMaxCol + 1);
    table.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    table.ColHeader().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawMonthHeaderCell(sender, cell);
    };
    table.ColHeader().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        MonthHeaderClick(sender, cell);
    };
    table.Data().SetColCount(FMaxCol + 1);
    table.Data().SetRowCount(0);
    table.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    table.Total().SetColCount(FMaxCol + 1);
    table.Total().SetRowCount(0);
    table.Total().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTotalCell(cell); };
    RAdudIvaruvBand& rangeNote = grid.FootNote();
    rangeNote.SetColCount(1);
    rangeNote.SetRowCount(0);
    rangeNote.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        InitRangeNoteCell(sender, cell);
    };
}

TFrameNetGrowth2::~TFrameNetGrowth2() {
    g_pgrDiagnosticDenom = FDenom;
}

// Works out every check mark afresh, because itmDenomClick changes FDenom without touching the
// menu entries.
void TFrameNetGrowth2::btnDenomClick() {
    for (int i = 0; i < m_mnuDenom.Count(); ++i)
        m_mnuDenom.Item(i).Checked = m_mnuDenom.Item(i).Tag == FDenom;
}

void TFrameNetGrowth2::itmDenomClick(int denom) {
    // Keeps FDenom within 0 to 4, which the caption lookup in Refresh and the basis in ColumnValue
    // depend on.
    if (denom < 0 || denom >= DenomCount) return;
    FDenom = denom;
    Refresh();
}

void TFrameNetGrowth2::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    RAdudIvaruv& grid = FairReport();
    // The range note may still be on from the previous selection, so it is cleared first and
    // switched on again below if the new source asks for it.
    grid.FootNote().SetRowCount(0);
    // "Default" keeps the caption the button had.
    if (FDenom >= 0 && FDenom < 4) m_denomCaption = PgrDiagnosticButtons[FDenom];
    // Runs ahead of the early return, so the button shows the right caption even when there is
    // nothing to tabulate.
    if (OnDenomShown) OnDenomShown();
    const TGrowthReportSource source = TGrowthReportSource::Of(SelObject());
    Title().SetCombined(source.IsAllFarms);
    FModelPeriods = source.Periods;
    FPlan = source.Plan;
    FBlock = source.Block;
    FCal = source.Cal;
    m_isAligned = source.IsAligned;
    if (source.IsRangeWarning) grid.FootNote().SetRowCount(1);
    RAdudIvaruvGroup& table = grid.GetGroups(0);
    if (!source.Any()) {
        // With -1 as the last row every data row index fails the range test in GetDataCell.
        FMaxRow = -1;
        table.Data().SetRowCount(0);
        table.Total().SetRowCount(0);
        grid.Invalidate();
        return;
    }
    FModelPeriods->ForceRun(false);
    FMaxRow = TGrowthMonthRows{FCal, TenDaily}.Count() - 1;
    table.Data().SetRowCount(FMaxRow + 1);
    table.Total().SetRowCount(1);
    // Month captions span three rows with ten-day parts and one row otherwise, so spans kept from
    // the earlier layout would no longer fit.
    table.ColHeader().ResetSpanInfo();
    table.Data().ResetSpanInfo();
    table.Total().ResetSpanInfo();
    grid.Invalidate();
}

// Two header rows: "Month" covers both in column 0, "kg DM" covers the six value columns in the
// first, and the keys fill the second. The month cell is owner-drawn, which brings in
// DrawMonthHeaderCell.
void TFrameNetGrowth2::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfClassic);
    cell.Color = PgrDiagnosticHeaderGrey;
    cell.Frame.Hide();
    if (cell.Col < 0 || cell.Col > FMaxCol || cell.Row < 0 || cell.Row > 1) return;
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Row == 1) cell.Frame.Bottom.Show();
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (cell.Col == FMaxCol && cell.Preview) cell.Frame.Right.Shadow();
    if (cell.Col == 0) {
        if (cell.Row != 0) return;
        cell.RowSpan = 2;
        cell.OwnerDraw = true;
        cell.SetText("Month");
        return;
    }
    if (cell.Row == 0) {
        if (cell.Col == 1) {
            cell.ColSpan = FMaxCol;
            cell.SetText("kg DM");
        }
        return;
    }
    cell.SetText(PgrDiagnosticKeys[cell.Col]);
}

void TFrameNetGrowth2::GetDataCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Frame.Hide();
    if (!FModelPeriods || !FCal || cell.Row < 0 || cell.Row > FMaxRow || cell.Col < 0 ||
        cell.Col > FMaxCol)
        return;
    FModelPeriods->ForceRun(false);
    // Rows are mapped to months by the same helper that counted them in Refresh. A change of
    // TenDaily therefore has to be followed by Refresh, or FMaxRow would belong to the other
    // layout.
    const TGrowthMonthRows rows{FCal, TenDaily};
    const TMonth* month = rows.MonthOf(cell.Row);
    if (!month) return;
    const TColor shade = cell.Row % 2 == 1 ? GetRowShading(cell.Preview) : clWhite;
    if (cell.Col == 0) {
        InitHeader2Cell(cell, TReportFormat::rfClassic);
        cell.Frame.Hide();
        cell.Frame.Left.Show();
        cell.Frame.Right.Show();
        cell.Alignment = TCellAlignment::caCenter;
        if (cell.Row == FMaxRow) cell.Frame.Bottom.Show();
        if (TenDaily) {
            cell.Color = clWhite;
            // Three rows make one month, and its caption sits on the first of them. Rows 7 and 8
            // lie under the span that starts at row 6 and get no text.
            if (cell.Row % 3 != 0) return;
            cell.RowSpan = 3;
            cell.Frame.Bottom.Show();
        }
        cell.SetText(month->GetShortCaption1(m_isAligned));
        return;
    }
    InitDataCell(cell, TReportFormat::rfClassic, month->Era());
    cell.Frame.Hide();
    cell.Color = shade;
    if (cell.Col == FMaxCol && cell.Preview) cell.Frame.Right.Shadow();
    if (cell.Row == FMaxRow) cell.Frame.Bottom.Show();
    if (TenDaily) {
        // Grey lines above the first and below the third ten-day part frame each month, for
        // example above row 6 and below row 8.
        if (cell.Row % 3 == 0) {
            cell.Frame.Top.Show();
            cell.Frame.Top.Color = PgrDiagnosticGrey;
        }
        if (cell.Row % 3 == 2) {
            cell.Frame.Bottom.Show();
            cell.Frame.Bottom.Color = PgrDiagnosticGrey;
        }
    }
    cell.Decimals = FDenom == 0 ? 0 : 1;
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.WideStr = "1,000,000";
    // A row without a period set keeps its formatting but gets no number, so it differs from a
    // calculated zero.
    if (TModelPeriodSet* set = rows.SetOf(*FModelPeriods, cell.Row))
        cell.SetAsFloat(
            pgrShown(ColumnValue(cell.Col, set->Data().Pasture().Growth(), FDenom, true)));
}

// Reads the period amounts of the whole display range (isDaily is false) instead of adding up the
// rows above, which hold daily rates and would not sum to a period total.
void TFrameNetGrowth2::GetTotalCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Frame.Hide();
    if (!FModelPeriods || cell.Col < 0 || cell.Col > FMaxCol || cell.Row != 0) return;
    cell.Color = clWhite;
    cell.Frame.Top.Show();
    if (cell.Preview) cell.Frame.Bottom.Shadow();
    if (cell.Col == 0) {
        cell.Frame.Left.Show();
        cell.Frame.Right.Show();
        cell.Alignment = TCellAlignment::caCenter;
        cell.SetText("Total");
        return;
    }
    if (cell.Col == FMaxCol && cell.Preview) cell.Frame.Right.Shadow();
    cell.Decimals = 0;
    cell.BlankZero = false;
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.WideStr = "1,000,000";
    cell.SetAsFloat(pgrShown(
        ColumnValue(cell.Col, FModelPeriods->Display().Data().Pasture().Growth(), FDenom, false)));
}

}  // namespace verdane
