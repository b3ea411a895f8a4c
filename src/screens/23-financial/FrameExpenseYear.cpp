/*
 * Shows one expense season as a grid with a row per expense line, and turns edits in its cells
 * into changes to those lines and to the season's cost model. Refresh resolves the season, its
 * expense plan, the farm and the working plan, and the grid callbacks rely on these pointers. The
 * static row table decides which rows have a model tick box or a cost dialog. Typed amounts and
 * ticks arrive in DataAfterEdit, while ellipsis clicks and double clicks arrive in DataEllipsis,
 * which opens a dialog through the replaceable editors. Changes end with the grid being
 * invalidated, since one cost can alter several cells.
 */
#include "screens/23-financial/FrameExpenseYear.h"

#include "Common/Calendar.h"
#include "Common/CashValues.h"
#include "Common/CurrencyExchange.h"
#include "Common/FarmObject.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/Plan.h"
#include "finance/ExpenseArray.h"
#include "finance/ExpenseField.h"
#include "finance/ExpenseModel.h"
#include "finance/ExpensePlan.h"
#include "finance/ExpenseTiming.h"
#include "finance/ExpenseYear.h"
#include "finance/ExpenseYearList.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/FormatFloat.h"
#include "screens/17-dialogs/FEditBreedingCosts.h"
#include "screens/17-dialogs/FEditCosts.h"
#include "screens/17-dialogs/FEditHealthCosts.h"
#include "screens/17-dialogs/FExpenseTiming1.h"
#include "screens/17-dialogs/InPlaceEdit.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <array>
#include <cmath>

namespace verdane {

const TFrameDisplayClass& TFrameExpenseYear::Class() {
    return DeclareFrameDisplayClass<TFrameExpenseYear>("TFrameExpenseYear", TFrameReport::Class(),
                                                       {{}, "expenses"});
}

void ExpenseYearEditors::EditHealth(TfrmEditHealthCosts& form) {
    form.ShowModal();
}

void ExpenseYearEditors::EditBreeding(TfrmEditBreedingCosts& form) {
    form.ShowModal();
}

void ExpenseYearEditors::EditCosts(TfrmEditCosts& form) {
    form.ShowModal();
}

void ExpenseYearEditors::EditTiming(TfrmExpTiming1& form) {
    form.ShowModal();
}

// With this default answer askNumber returns at once, so the shed and regrassing costs stay as
// they are unless other editors are supplied.
std::optional<std::string> ExpenseYearEditors::InputBox(const std::string&, const std::string&,
                                                        const std::string&) {
    return std::nullopt;
}

ExpenseYearEditors::Place ExpenseYearEditors::EditorPlace(int, int, int) {
    return {};
}

namespace {

using Ed = TExpenseCostEditor;
using Em = TExpModel;

// The index here is the row number passed to GetReportField, so both must keep the same order. A
// group's name and span stand on its first row, and the span has to reach the next group: "Wages"
// is at row 0 with span 3, so "Stock" starts at row 3. Adding a row to a block means raising its
// span. The model entry gives a row its tick box and the editor entry its dialog; "Interest" has a
// dialog but no model.
constexpr std::array<TExpenseYearRow, TExpenseYear::ReportCount> ExpenseYearRows = {{
    {"Wages", 3, "Wages", false, Em::emNone, Ed::ecNone},
    {nullptr, 0, "Management Wage", false, Em::emNone, Ed::ecNone},
    {nullptr, 0, "Total Wages", false, Em::emNone, Ed::ecNone},
    {"Stock", 5, "Animal Health", false, Em::emHealth, Ed::ecHealth},
    {nullptr, 0, "Breeding", false, Em::emBreeding, Ed::ecBreeding},
    {nullptr, 0, "Farm Dairy", false, Em::emShed, Ed::ecShed},
    {nullptr, 0, "Electricity", false, Em::emNone, Ed::ecNone},
    {nullptr, 0, "Total Stock", false, Em::emNone, Ed::ecNone},
    {"Feed", 6, "Pasture Conserved", false, Em::emCons, Ed::ecNone},
    {nullptr, 0, "Cash Crop", false, Em::emCash, Ed::ecNone},
    {nullptr, 0, "Feed Crop", false, Em::emForage, Ed::ecNone},
    {nullptr, 0, "Bought Feed", false, Em::emBoughtFeed, Ed::ecNone},
    {nullptr, 0, "Calf Feed", false, Em::emCalfFeed, Ed::ecNone},
    {nullptr, 0, "Total Feed", false, Em::emNone, Ed::ecNone},
    {"Grazing", 4, "Grazing", false, Em::emGrazing, Ed::ecNone},
    {nullptr, 0, "Run-Off Lease", false, Em::emNone, Ed::ecNone},
    {nullptr, 0, "Owned Run-Off Adjustment", false, Em::emNone, Ed::ecNone},
    {nullptr, 0, "Total Grazing & Run-Off", false, Em::emNone, Ed::ecNone},
    {"Other Working", 12, "Fertiliser (Excl. N)", false, Em::emNone, Ed::ecNone},
    {nullptr, 0, "Nitrogen", false, Em::emNitrogen, Ed::ecNitrogen},
    {nullptr, 0, "Irrigation", false, Em::emNone, Ed::ecNone},
    {nullptr, 0, "Regrassing", false, Em::emRegrassing, Ed::ecRegrassing},
    {nullptr, 0, "Weed & Pest", false, Em::emNone, Ed::ecNone},
    {nullptr, 0, "Vehicles", false, Em::emNone, Ed::ecNone},
    {nullptr, 0, "Fuel", false, Em::emNone, Ed::ecNone},
    {nullptr, 0, "R&M Land & Buildings", false, Em::emNone, Ed::ecNone},
    {nullptr, 0, "R&M Plant & Equipment", false, Em::emNone, Ed::ecNone},
    {nullptr, 0, "Freight", false, Em::emNone, Ed::ecNone},
    {nullptr, 0, "Other Expenses", false, Em::emNone, Ed::ecNone},
    {nullptr, 0, "Total Other Farm Working", false, Em::emNone, Ed::ecNone},
    {"Overheads", 5, "Administration", false, Em::emNone, Ed::ecNone},
    {nullptr, 0, "Insurance", false, Em::emNone, Ed::ecNone},
    {nullptr, 0, "ACC", false, Em::emNone, Ed::ecNone},
    {nullptr, 0, "Rates", false, Em::emNone, Ed::ecNone},
    {nullptr, 0, "Total Overheads", false, Em::emNone, Ed::ecNone},
    {"Depreciation", 1, "", true, Em::emNone, Ed::ecNone},
    {"Total Operating Expenses", 1, "", true, Em::emNone, Ed::ecNone},
    {"Other", 6, "Rent/Lease", false, Em::emNone, Ed::ecNone},
    {nullptr, 0, "Interest", false, Em::emNone, Ed::ecInterest},
    {nullptr, 0, "Principal", false, Em::emNone, Ed::ecNone},
    {nullptr, 0, "Drawings", false, Em::emNone, Ed::ecNone},
    {nullptr, 0, "Taxation", false, Em::emNone, Ed::ecNone},
    {nullptr, 0, "Total Other Expenses", false, Em::emNone, Ed::ecNone},
    {"Total Expenses", 1, "", true, Em::emNone, Ed::ecNone},
}};

constexpr std::array<double, TFrameExpenseYear::ColCount> ExpenseYearWidths = {
    1.5, 2.5, 1.0, 0.3, 0.3, 1.2, 1.0, 1.0, 1.0, 1.0};

// The value columns and the unit each stores in.
constexpr int TotalCol = 6;
constexpr int PerHaCol = 7;
constexpr int PerCowCol = 8;
constexpr int PerMSCol = 9;

// The edNone result for other columns is how DataAfterEdit tells that a column holds no amount.
TExpDenom unitOfColumn(int col) {
    switch (col) {
        case TotalCol:
            return TExpDenom::edTotal;
        case PerHaCol:
            return TExpDenom::edPerHa;
        case PerCowCol:
            return TExpDenom::edPerCow;
        case PerMSCol:
            return TExpDenom::edPerMS;
        default:
            return TExpDenom::edNone;
    }
}

// A missing line counts as not being a total, so callers that go on to use the line still need
// their own null check.
bool isTotalLine(const TExpenseField* line) {
    return line && line->IsTotal();
}

// Has the signature of askNumber's store parameter, as does storeRegrassCost, so either can be
// passed as a plain function pointer.
void storeShedCost(TExpenseYear& year, float value) {
    year.Model().ShedCost().SetValue(value);
}

void storeRegrassCost(TExpenseYear& year, float value) {
    year.Model().Regrass().SetValue(value);
}

}  // namespace

// A row outside the table throws std::out_of_range. That includes a negative row, which the cast
// turns into a very large index.
const TExpenseYearRow& TFrameExpenseYear::Row(int row) {
    return ExpenseYearRows.at(static_cast<std::size_t>(row));
}

TFrameExpenseYear::TFrameExpenseYear() {
    Editable = true;
    FFinancial = true;
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.MaxColWidth = 70;
    grid.SetBorder(false);
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetColCount(ColCount);
    group.ColHeader().SetRowCount(2);
    group.Data().SetColCount(ColCount);
    // The grid starts without data rows; Refresh sets the count once a season is selected.
    group.Data().SetRowCount(0);
    group.Total().SetRowCount(0);
    group.FootNote().SetRowCount(0);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetHeaderCell(sender, cell);
    };
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
    group.Data().OnAfterEdit = [this](RAdudIvaruv& sender, TReportCellEdit& cell) {
        DataAfterEdit(sender, cell);
    };
    group.Data().OnEllipsis = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        DataEllipsis(sender, cell);
    };
    // Must follow the OnEllipsis assignment, since it copies that handler. A double click
    // therefore runs DataEllipsis on cells without an ellipsis too, so the checks there cannot
    // rely on how the cell was drawn.
    group.Data().OnDblClick = group.Data().OnEllipsis;
}

TFrameExpenseYear::~TFrameExpenseYear() = default;

ExpenseYearEditors& TFrameExpenseYear::editors() {
    // One fallback object is shared by the frames that have no editors of their own.
    static ExpenseYearEditors plain;
    return m_editors ? *m_editors : plain;
}

// Governs the amount columns. It is stricter than the year field in needing a known expense plan
// and FCanEdit, but looser in that a plan with System set and SystemDNZ clear can still have its
// amounts edited.
bool TFrameExpenseYear::valuesEditable() const {
    return FExpYear && !Locked() && FExpPlan && !FExpPlan->SystemDNZ() && FCanEdit;
}

// The first displayed month's code selects the period for the report lines and for the cow and
// milk solids quantities. It is 0 when there is no calendar, no display or no month in it.
std::int32_t TFrameExpenseYear::displayCode() const {
    const TCalendar* cal = FPlan ? FPlan->Cal() : nullptr;
    if (!cal || !cal->Display()) return 0;
    const TMonth* first = cal->Display()->Months().First();
    return first ? first->Code() : 0;
}

std::string TFrameExpenseYear::DollarSign() const {
    return FFarm ? FFarm->Context().DollarSign() : "$";
}

void TFrameExpenseYear::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    FExpYear = dynamic_cast<TExpenseYear*>(SelObject());
    // The plan is found by walking up from the season to its list and then to the list's parent. A
    // parent of another type leaves FExpPlan null, and valuesEditable then refuses amounts.
    auto* list = FExpYear ? dynamic_cast<TExpenseYearList*>(FExpYear->Parent()) : nullptr;
    FExpPlan = list ? dynamic_cast<TExpensePlan*>(list->Parent()) : nullptr;
    FFarm = dynamic_cast<TFarm*>(FExpYear ? FindFarm(FExpYear) : nullptr);
    FPlan = FFarm ? FFarm->Plan() : nullptr;
    if (FExpYear) FExpYear->SetPlan(FPlan);
    Title().SetPageName("");
    Title().SetObjectName(FExpYear ? FExpYear->Name() : std::string());
    // Without a farm there are no exchange settings to forbid editing, so the flag is true. It
    // takes effect through valuesEditable.
    FCanEdit = !FFarm || FFarm->Exchange().CanEdit();
    FairReport().GetGroups(0).Data().SetRowCount(FExpYear ? TExpenseYear::ReportCount : 0);
    FMaxRow = TExpenseYear::ReportCount - 1;
    m_yearValue = FExpYear ? FExpYear->Year() : 0;
    // Both kinds of built-in plan keep their year fixed, while a season whose plan was not found
    // can still have its year changed if the frame is unlocked.
    m_isYearReadOnly =
        !FExpYear || Locked() || (FExpPlan && (FExpPlan->System() || FExpPlan->SystemDNZ()));
    m_dateRange = FExpYear ? "  " + FExpYear->DateRangeAsString() + "  " : std::string();
    // Cells set their spans while being drawn, and column 2 spans one or three columns depending
    // on the line. Spans left from the former season would merge the wrong cells.
    FairReport().GetGroups(0).ColHeader().ResetSpanInfo();
    FairReport().GetGroups(0).Data().ResetSpanInfo();
    FairReport().Invalidate();
    if (OnFieldsShown) OnFieldsShown();
}

void TFrameExpenseYear::edtYearValidate() {
    if (!FExpYear || m_isYearReadOnly) return;
    // Stopping on an equal year lets TidyUp call this freely, without storing the season's year
    // again.
    if (m_yearValue == FExpYear->Year()) return;
    FExpYear->SetYear(m_yearValue);
    // The name and the date range are read again after the year is stored, so the title and field
    // match the new year.
    Title().SetObjectName(FExpYear->Name());
    m_dateRange = "  " + FExpYear->DateRangeAsString() + "  ";
    if (OnFieldsShown) OnFieldsShown();
}

void TFrameExpenseYear::TidyUp() {
    TFrameReport::TidyUp();
    // Commits a year that was entered but not yet validated. The selection is tested first because
    // FExpYear is only updated by Refresh and may be left from an earlier selection.
    if (SelObject()) edtYearValidate();
}

// The header has two rows. The corner, "Timing" and the total column span both, while the other
// headings hide the border between the rows so that the heading and the line below it look like
// one cell.
void TFrameExpenseYear::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitHeader1Cell(Cell, TReportFormat::rfEdit);
    const int col = Cell.Col;
    if (col >= 0 && col < ColCount)
        Cell.ColWidth = ExpenseYearWidths[static_cast<std::size_t>(col)];
    const std::string dollar = DollarSign();
    if (Cell.Row == 0) {
        switch (col) {
            case 0:
                Cell.Bold = true;
                Cell.ColSpan = 2;
                Cell.RowSpan = 2;
                Cell.SetText("(" + dollar + "/year)");
                break;
            case 2:
                Cell.ColSpan = 3;
                Cell.Frame.Bottom.Hide();
                Cell.SetText("Model");
                break;
            case 5:
                Cell.RowSpan = 2;
                Cell.SetText("Timing");
                break;
            case TotalCol:
                Cell.RowSpan = 2;
                Cell.SetText(dollar + " Total");
                break;
            case PerHaCol:
                Cell.Frame.Bottom.Hide();
                Cell.SetText(dollar + " / ha");
                break;
            case PerCowCol:
                Cell.Frame.Bottom.Hide();
                Cell.SetText(dollar + " / Cow");
                break;
            case PerMSCol:
                Cell.Frame.Bottom.Hide();
                Cell.SetText(dollar + " / kg MS");
                break;
            default:
                break;
        }
    } else {
        if (col == 2) {
            Cell.ColSpan = 3;
            Cell.Bold = false;
            Cell.Frame.Top.Hide();
            Cell.SetText("(tick to use)");
        } else if (col > 3) {
            Cell.Italic = true;
            Cell.Bold = false;
            Cell.Size = 9;
            Cell.Frame.Top.Hide();
            const std::int32_t code = displayCode();
            float quantity = 0;
            if (FPlan && col == PerHaCol) quantity = FPlan->DenomArea();
            if (FPlan && col == PerCowCol) quantity = FPlan->GetDenomCows(code);
            if (FPlan && col == PerMSCol) quantity = FPlan->GetDenomMS(code);
            // The second row shows the quantity that the unit column divides by, rounded to a
            // whole number: an area of 120.4 appears as "(120)". Without a working plan it is
            // "(0)". The total column has no divisor and gets no text.
            if (col >= PerHaCol) Cell.SetText("(" + FormatFloat("0", quantity) + ")");
        }
    }
    if (col == FMaxCol) Cell.Frame.Right.Shadow();
}

// Works in layers: the base format first, then the editable look shared by columns 5 to 9, then
// the column's own settings in the switch, which may override the earlier ones. The line can be
// null, so each use of it is guarded.
void TFrameExpenseYear::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    if (!FExpYear || Cell.Row < 0 || Cell.Row >= TExpenseYear::ReportCount) return;
    const int row = Cell.Row;
    const int col = Cell.Col;
    const TExpenseYearRow& layout = Row(row);
    TExpenseField* line = FExpYear->GetReportField(displayCode(), row);
    const bool isTotal = isTotalLine(line);
    const bool isModelUsed = line && line->Denom() == TExpDenom::edModel;
    const bool hasModel = layout.Model != TExpModel::emNone;

    if (col <= 1)
        InitHeader2Cell(Cell, TReportFormat::rfEdit);
    else
        InitDataCell(Cell, TReportFormat::rfEdit, TMonthEra::meNone);
    if (col >= 0 && col < ColCount)
        Cell.ColWidth = ExpenseYearWidths[static_cast<std::size_t>(col)];
    // Column 5 passes here as well, but the switch sets it back to selectable for ordinary lines,
    // because timing is changed in a dialog and not by typing.
    if (col >= 5 && !isTotal && valuesEditable()) {
        Cell.Color = clWhite;
        Cell.SetState(TCellState::csEditable);
    }
    if (isTotal) Cell.Bold = true;

    const std::int32_t code = displayCode();
    switch (col) {
        case 0:
            // Only a block's first row sets text and span; the rows below have a null group and
            // lie under that span. "Depreciation" and the two grand totals also extend over the
            // caption column.
            if (layout.Group) {
                Cell.SetText(layout.Group);
                Cell.RowSpan = layout.GroupSpan;
                if (layout.SpansCaptions) Cell.ColSpan = 2;
            }
            break;
        case 1:
            Cell.Alignment = TCellAlignment::caCenterLeft;
            Cell.SetText(layout.Caption);
            break;
        case 2:
            // A row with a model shows the model's value here, in bold while it is in use, and
            // leaves columns 3 and 4 for the tick box and button. A row without one merges all
            // three columns.
            if (hasModel && line) {
                Cell.Frame.Right.Hide();
                Cell.Bold = isModelUsed;
                Cell.SetAsFloat(line->GetModelValue(0));
                Cell.SetState(TCellState::csSelectable);
            } else {
                Cell.ColSpan = 3;
                Cell.SetState(TCellState::csSelectable);
                // "Interest" has no model, so its button sits in the merged cell at column 2
                // instead of column 4. DataEllipsis accepts both columns for this reason.
                if (layout.Editor == TExpenseCostEditor::ecInterest && !Locked()) {
                    Cell.SetState(TCellState::csEditable);
                    Cell.Ellipsis = true;
                }
            }
            break;
        case 3:
            Cell.Frame.Left.Hide();
            Cell.Frame.Right.Hide();
            // No tick box is drawn while the frame is locked; the bold value in column 2 then
            // still tells whether the model is used.
            if (hasModel && line && !Locked()) {
                Cell.Style = TCellStyle::csCheckBox;
                Cell.SetState(TCellState::csEditable);
                Cell.SetAsBoolean(isModelUsed);
            }
            break;
        case 4:
            Cell.Frame.Left.Hide();
            // Having a model is not enough: "Pasture Conserved" has a tick box but no editor, so
            // it gets no button.
            if (hasModel && layout.Editor != TExpenseCostEditor::ecNone && !Locked()) {
                Cell.SetState(TCellState::csEditable);
                Cell.Ellipsis = true;
            }
            break;
        case 5:
            Cell.ShrinkText = false;
            if (isTotal || !line) {
                Cell.SetText("");
            } else if (isModelUsed) {
                Cell.SetText("As Incurred");
                Cell.SetState(TCellState::csSelectable);
                Cell.Color = clInputFill;
            } else {
                Cell.SetText(line->Timing().AsString());
                Cell.SetState(TCellState::csSelectable);
                Cell.Ellipsis = !Locked();
            }
            break;
        default:
            if (!line) break;
            if (col == PerMSCol) Cell.Decimals = 3;
            // Bold marks the unit the amount is held in: for a line held per cow, column 8 is bold
            // and the other three amounts are plain. Total lines are already bold and stay so in
            // all four columns.
            Cell.Bold = Cell.Bold || line->Denom() == unitOfColumn(col);
            if (col == TotalCol) Cell.SetAsFloat(line->GetTotal(code));
            if (col == PerHaCol) Cell.SetAsFloat(line->GetPerHa(code));
            if (col == PerCowCol) Cell.SetAsFloat(line->GetPerCow(code));
            if (col == PerMSCol) Cell.SetAsFloat(line->GetPerMS(code));
            break;
    }
    if (col == FMaxCol) Cell.Frame.Right.Shadow();
    if (row == FMaxRow) Cell.Frame.Bottom.Shadow();
}

// Handles ticks in column 3 and amounts in columns 6 to 9, and ignores other columns and total
// lines. A tick needs an unlocked frame and a row with a model; an amount must also pass
// valuesEditable.
void TFrameExpenseYear::DataAfterEdit(RAdudIvaruv&, TReportCellEdit& Cell) {
    if (!FExpYear || Locked()) return;
    TExpenseField* line = FExpYear->GetReportField(0, Cell.Row);
    if (!line || line->IsTotal()) return;
    const int col = Cell.Col;
    if (col == 3) {
        if (Row(Cell.Row).Model == TExpModel::emNone) return;
        // Ticking switches the line to its model, and unticking returns it to the unit given by
        // LastDenom. Clearing the box on a line that does not use its model changes nothing.
        if (Cell.AsBoolean())
            line->SetDenom(TExpDenom::edModel);
        else if (line->Denom() == TExpDenom::edModel)
            line->SetDenom(line->LastDenom());
    } else if (unitOfColumn(col) != TExpDenom::edNone) {
        if (!valuesEditable()) return;
        double value = 0;
        // Text that is not a number is reported and nothing is stored, so the line keeps its
        // former amount.
        if (!Cell.TryAsFloat(value)) {
            NotifyHandler::Message("'" + Cell.Text() + "' is not a valid number.");
            return;
        }
        const auto x = static_cast<float>(value);
        // The column matches exactly one of these four setters, so the amount is stored in the
        // unit of the column it was typed in.
        if (col == TotalCol) line->SetTotal(0, x);
        if (col == PerHaCol) line->SetPerHa(0, x);
        if (col == PerCowCol) line->SetPerCow(0, x);
        if (col == PerMSCol) line->SetPerMS(0, x);
    } else {
        return;
    }
    // The whole grid is redrawn because one edit can change the other unit columns, the totals and
    // which amount is bold.
    FairReport().Invalidate();
}

void TFrameExpenseYear::DataEllipsis(RAdudIvaruv&, TReportCellID& Cell) {
    if (!FExpYear || Cell.Row < 0 || Cell.Row >= TExpenseYear::ReportCount) return;
    TExpenseField* line = FExpYear->GetReportField(0, Cell.Row);
    // The row's editor decides what opens, so a double click on a row without one does nothing.
    if (Cell.Col == 2 || Cell.Col == 4) {
        editModelCost(Cell.Row, Cell.Col);
    } else if (Cell.Col == 5 && line && !line->IsTotal() && line->Denom() != TExpDenom::edModel) {
        editTiming(*line, Cell.Row, Cell.Col);
    }
}

// The dialog works directly on the line's own timing object, under a guard that is confirmed only
// after OK. The line must not be a total or model-driven, which DataEllipsis has checked.
void TFrameExpenseYear::editTiming(TExpenseField& line, int row, int col) {
    TfrmExpTiming1 form;
    form.Timing = &line.Timing();
    form.Locked = Locked();
    form.Caption = std::string(Row(row).Caption) + " Timing";
    const ExpenseYearEditors::Place place = editors().EditorPlace(row, col, TfrmExpTiming1::Width);
    form.SetPosition(place.Left, place.Top);
    {
        // The inner block ends the guard before the grid is invalidated, so the redraw shows the
        // timing as the guard leaves it.
        InPlaceEditGuard edit(line.Timing());
        editors().EditTiming(form);
        if (form.OK()) edit.Confirm();
    }
    FairReport().Invalidate();
}

// Asks for one number and passes it to the given store function. FExpYear must be set, since it is
// dereferenced without a check; DataEllipsis ensures this.
void TFrameExpenseYear::askNumber(const std::string& title, const std::string& prompt,
                                  const std::string& text, void (*store)(TExpenseYear&, float)) {
    const std::optional<std::string> answer = editors().InputBox(title, prompt, text);
    // An unchanged answer is not stored, which keeps digits that the text has rounded away: a
    // regrassing cost of 850.4 is offered as "850", and accepting that leaves 850.4 in the model.
    if (!answer || *answer == text) return;
    // Read as a typed grid cell: blanks trimmed, commas removed.
    TReportCellDraw reader(nullptr);
    reader.SetText(*answer);
    double value = 0;
    if (!reader.TryAsFloat(value)) {
        NotifyHandler::Message("'" + *answer + "' is not a valid number.");
        return;
    }
    store(*FExpYear, static_cast<float>(value));
}

// Opens the dialog named by the row's editor and needs FExpYear to be set. Health and breeding are
// edited in place under a guard and also open when locked, with the lock passed to the form. The
// other costs are edited as a separate number that is written to the model afterwards, and they
// are refused when locked.
void TFrameExpenseYear::editModelCost(int row, int col) {
    TExpenseModel& model = FExpYear->Model();
    const std::string dollar = DollarSign();
    switch (Row(row).Editor) {
        case TExpenseCostEditor::ecHealth: {
            TfrmEditHealthCosts form;
            form.Data = &model.Health();
            form.Locked = Locked();
            const ExpenseYearEditors::Place place = editors().EditorPlace(row, col, 0);
            form.Left = place.Left;
            form.Top = place.Top;
            // The guard is made before the dialog runs, because the form has a pointer to the live
            // data and changes it directly.
            InPlaceEditGuard edit(model.Health());
            editors().EditHealth(form);
            if (form.OK()) edit.Confirm();
            break;
        }
        case TExpenseCostEditor::ecBreeding: {
            TfrmEditBreedingCosts form;
            form.Data = &model;
            form.Locked = Locked();
            const ExpenseYearEditors::Place place = editors().EditorPlace(row, col, 0);
            form.Left = place.Left;
            form.Top = place.Top;
            // The breeding form receives the whole model, so the guard covers the whole model and
            // not one part of it.
            InPlaceEditGuard edit(model);
            editors().EditBreeding(form);
            if (form.OK()) edit.Confirm();
            break;
        }
        case TExpenseCostEditor::ecShed:
            if (Locked()) return;
            askNumber("Farm Dairy", "Shed costs (" + dollar + "/cow/yr)",
                      FormatFloat("0.00", model.ShedCost().Value()), storeShedCost);
            break;
        case TExpenseCostEditor::ecNitrogen: {
            if (Locked()) return;
            TfrmEditCosts form;
            form.Data = &model;
            form.SetUpNitrogen(model.Nitrogen().Value(), dollar);
            editors().EditCosts(form);
            // The form's value reaches the model only after OK, so a cancelled dialog needs no
            // guard.
            if (form.OK()) model.Nitrogen().SetValue(form.edtCost.Value);
            break;
        }
        case TExpenseCostEditor::ecRegrassing:
            if (Locked()) return;
            askNumber("Regrassing", "Regrassing cost (" + dollar + "/ha)",
                      FormatFloat("0", model.Regrass().Value()), storeRegrassCost);
            break;
        case TExpenseCostEditor::ecInterest: {
            if (Locked()) return;
            TfrmEditCosts form;
            form.Data = &model;
            form.Caption = "Interest";
            form.edtCost.Caption = "Interest Rate";
            form.edtCost.Suffix = "%";
            form.edtCost.Decimals = 1;
            // The rate is held and shown as a percentage, not a fraction: 7.5 appears as 7.5 with
            // the "%" suffix and is stored as 7.5.
            form.edtCost.Value = model.InterestRate();
            form.Label1Visible = true;
            form.Label1Caption = InterestNote;
            editors().EditCosts(form);
            if (form.OK()) model.SetInterestRate(form.edtCost.Value);
            break;
        }
        case TExpenseCostEditor::ecNone:
            return;
    }
    // Reached after a cancelled dialog too, where it only costs a redraw. The locked and ecNone
    // cases have already returned.
    FairReport().Invalidate();
}

}  // namespace verdane
