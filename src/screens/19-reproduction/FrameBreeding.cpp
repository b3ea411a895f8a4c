/*
 * Shows and edits a farm's breeding percentages and its breeding-value years as tables. The report
 * frames follow one path: the constructor fixes the columns and hooks the handlers with no data
 * rows, Refresh finds the object to show and sets the row count, the grid then asks GetDataCell
 * for the cells, and DataAfterEdit writes a typed number to the model and repaints. The two year
 * lists differ in which of the farm's lists they return and which detail frame they open. Refresh
 * alone renews the cached model pointers, so it must run after the selection changes.
 */
#include "screens/19-reproduction/FrameBreeding.h"

#include "Common/CurrencyExchange.h"
#include "Common/VerdanePalette.h"
#include "farm/Farm.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/DairyBreeding.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "screens/17-dialogs/EditorCells.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"
#include "stock/BVYear.h"
#include "stock/BVYearList.h"
#include "stock/BVYearLists.h"

#include <array>
#include <optional>

namespace verdane {

const TFrameDisplayClass& TFrameBreeding::Class() {
    return DeclareFrameDisplayClass<TFrameBreeding>("TFrameBreeding", TFrameReport::Class(),
                                                    {"Breeding Methods", "breeding", 208});
}

const TFrameDisplayClass& TFrameEconomicBVs::Class() {
    return DeclareFrameDisplayClass<TFrameEconomicBVs>("TFrameEconomicBVs", TFrameList::Class(),
                                                       {"BV Economic Values", "economicbvs", 402});
}

const TFrameDisplayClass& TFrameGeneticBVs::Class() {
    return DeclareFrameDisplayClass<TFrameGeneticBVs>("TFrameGeneticBVs", TFrameList::Class(),
                                                      {"BV Genetic Base", "geneticbvs", 403});
}

const TFrameDisplayClass& TFrameBreedingValue::Class() {
    // Declared without the braced page details the three pages above pass: the lists reach this
    // frame through FSubFrameClass.
    return DeclareFrameDisplayClass<TFrameBreedingValue>("TFrameBreedingValue",
                                                         TFrameReport::Class());
}

const TFrameDisplayClass& TFrameGeneticBreedingValue::Class() {
    return DeclareFrameDisplayClass<TFrameGeneticBreedingValue>("TFrameGeneticBreedingValue",
                                                                TFrameBreedingValue::Class());
}

namespace {

constexpr int BreedingValueImage = 21;
const char* const BreedingFootNote = "NB. Breeding costs are now on the Expenses screen.";

// Call this after the cell's Init call, since it sets the final colour. A locked cell only gets
// the read-only colour and never the editable state, so the grid's state and the Locked() tests in
// the edit handlers agree.
void showEditable(TReportCell& cell, bool locked) {
    if (locked) {
        cell.Color = EditorReadOnlyColor;
    } else {
        cell.Color = clWhite;
        cell.SetState(TCellState::csEditable);
    }
}

// Returns null for a selection that is no farm, and for no selection, because dynamic_cast passes
// null through. The lists' export methods rely on that null to choose their fallback.
TBVYearList* bvYearsOf(TUndoObject* selected, bool genetic) {
    auto* farm = dynamic_cast<TFarm*>(selected);
    if (!farm) return nullptr;
    return genetic ? &farm->BVYears().Genetic() : &farm->BVYears().Economic();
}

}  // namespace

// ---- Breeding methods ----

TFrameBreeding::TFrameBreeding() {
    Editable = true;
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.SetBorder(false);
    grid.MaxColWidth = 100;
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetColCount(Columns);
    group.ColHeader().SetRowCount(1);
    group.Data().SetColCount(Columns);
    // No data rows until Refresh has found a farm, so the data handler has nothing to draw before
    // then.
    group.Data().SetRowCount(0);
    group.Total().SetRowCount(0);
    group.FootNote().SetColCount(1);
    group.FootNote().SetRowCount(1);
    // The handlers capture this, so the grid must not call them once the frame is gone.
    group.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    group.Data().OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { DataAfterEdit(cell); };
    group.FootNote().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetFootNoteCell(cell); };
}

TFrameBreeding::~TFrameBreeding() = default;

// Ties a table row to its method for both drawing and editing, so the two cannot disagree about
// the order. Null means either no farm or a row outside 0 to 2, and a caller that gets a method
// back may use FBreeding without testing it.
TBreedingMethod* TFrameBreeding::MethodOfRow(int row) const {
    if (!FBreeding) return nullptr;
    switch (row) {
        case 0:
            return &FBreeding->AI();
        case 1:
            return &FBreeding->Sexed();
        case 2:
            return &FBreeding->Natural();
        default:
            return nullptr;
    }
}

void TFrameBreeding::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    // FindFarm starts from the selected object, so the page also works when something other than
    // the farm itself is selected.
    FFarm = dynamic_cast<TFarm*>(FindFarm(SelObject()));
    FBreeding = FFarm ? &FFarm->Breeding() : nullptr;
    // An empty warning means there is nothing to report; otherwise it is shown again on each
    // Refresh.
    if (FFarm) {
        const std::string warning = FFarm->Exchange().Warning();
        if (!warning.empty()) Warn(warning);
    }
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    // Without a farm the table keeps its heading and footnote but has no data rows.
    group.Data().SetRowCount(FBreeding ? Rows : 0);
    group.Data().ResetSpanInfo();
    FairReport().Invalidate();
}

void TFrameBreeding::FrameResize() {
    FairReport().GetGroups(0).Data().ResetSpanInfo();
}

void TFrameBreeding::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfEdit);
    cell.Alignment = TCellAlignment::caCenter;
    static const std::array<const char*, Columns> captions = {"Method", "Conception %",
                                                              "Female Offspring %"};
    // Guards the array index below.
    if (cell.Col < 0 || cell.Col >= Columns) return;
    if (cell.Col == 0) cell.ColWidth = 1.5;
    if (cell.Col == Columns - 1) cell.Frame.Right.Shadow();
    cell.SetText(captions[static_cast<std::size_t>(cell.Col)]);
}

void TFrameBreeding::GetDataCell(TReportCell& cell) {
    TBreedingMethod* method = MethodOfRow(cell.Row);
    if (!method) return;
    InitDataCell(cell, TReportFormat::rfEdit, TMonthEra::meNone);
    cell.Decimals = 0;
    cell.Alignment = TCellAlignment::caCenter;
    switch (cell.Col) {
        case 0:
            // The caption column is restyled as a heading over the data-cell setup above, so width
            // and alignment have to be set after this call.
            InitHeader2Cell(cell, TReportFormat::rfEdit);
            cell.ColWidth = 1.5;
            cell.Alignment = TCellAlignment::caLeft;
            cell.SetText(method->Caption());
            break;
        case 1:
            cell.SetAsFloat(method->ConceptionPct());
            showEditable(cell, Locked());
            break;
        case 2:
            // Methods are told apart by address. Sexed semen has an editable female share; the
            // other two rows show a fixed 50 that does not come from the model, and DataAfterEdit
            // refuses the same cells.
            if (method == &FBreeding->Sexed()) {
                cell.SetAsFloat(method->FemalePct());
                showEditable(cell, Locked());
            } else {
                cell.SetText("50");
                if (Locked()) cell.Color = EditorReadOnlyColor;
            }
            cell.Frame.Right.Shadow();
            break;
        default:
            return;
    }
    // The last row closes the table at the bottom, as the last column closes it on the right.
    if (cell.Row == Rows - 1) cell.Frame.Bottom.Shadow();
}

void TFrameBreeding::GetFootNoteCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Frame.SetVisible(false);
    cell.Alignment = TCellAlignment::caLeft;
    cell.Color = Palette().Background.Face();
    if (cell.Col == 0) cell.SetText(BreedingFootNote);
}

void TFrameBreeding::DataAfterEdit(TReportCellEdit& cell) {
    TBreedingMethod* method = MethodOfRow(cell.Row);
    // The lock is tested again here rather than relying on the cell state set when the cell was
    // drawn.
    if (!method || Locked()) return;
    const bool isConception = cell.Col == 1;
    const bool isFemale = cell.Col == 2 && method == &FBreeding->Sexed();
    // Column 0 and the fixed 50 cells end here, before any text is parsed.
    if (!isConception && !isFemale) return;
    const std::optional<double> entered = EnteredNumber(cell);
    // Without a number the method keeps its old value, and the repaint below puts that value back
    // in the cell.
    if (entered) {
        if (isConception)
            method->SetConceptionPct(static_cast<float>(*entered));
        else
            method->SetFemalePct(static_cast<float>(*entered));
    }
    FairReport().SetFocus();
    FairReport().Invalidate();
}

// ---- Breeding-value lists ----

TFrameEconomicBVs::TFrameEconomicBVs() {
    // The class of the detail frame for the selected year; the genetic list names the derived
    // class, which changes the heading of the value column.
    FSubFrameClass = &TFrameBreedingValue::Class();
    FSubCaption = "BV Year";
    FImageIndex = BreedingValueImage;
    HideTabs = true;
}

TFrameEconomicBVs::~TFrameEconomicBVs() = default;

TStoreList* TFrameEconomicBVs::GetList() {
    return bvYearsOf(SelObject(), false);
}

void TFrameEconomicBVs::GetCSV1(std::vector<std::string>& Lines) {
    // Without a list the call goes past TFrameList to TFrameDisplay, so the table export never
    // works on a null list.
    if (GetList())
        TFrameList::GetCSV1(Lines);
    else
        TFrameDisplay::GetCSV1(Lines);
}

void TFrameEconomicBVs::ExportToFile(std::ostream& F, bool DataOnly) {
    if (GetList())
        TFrameList::ExportToFile(F, DataOnly);
    else
        TFrameDisplay::ExportToFile(F, DataOnly);
}

TFrameGeneticBVs::TFrameGeneticBVs() {
    FSubFrameClass = &TFrameGeneticBreedingValue::Class();
    FSubCaption = "BV Year";
    FImageIndex = BreedingValueImage;
    HideTabs = true;
}

TFrameGeneticBVs::~TFrameGeneticBVs() = default;

TStoreList* TFrameGeneticBVs::GetList() {
    return bvYearsOf(SelObject(), true);
}

void TFrameGeneticBVs::GetCSV1(std::vector<std::string>& Lines) {
    if (GetList())
        TFrameList::GetCSV1(Lines);
    else
        TFrameDisplay::GetCSV1(Lines);
}

void TFrameGeneticBVs::ExportToFile(std::ostream& F, bool DataOnly) {
    if (GetList())
        TFrameList::ExportToFile(F, DataOnly);
    else
        TFrameDisplay::ExportToFile(F, DataOnly);
}

// ---- One breeding-value year ----

const char* TFrameBreedingValue::TraitLabel(int i) {
    static const std::array<const char*, Traits> labels = {"MilkVol", "Fat",  "Protein", "BCS",
                                                           "Lwt",     "Fert", "SCC",     "Surv"};
    // An index outside 0 to 7 gives an empty label instead of reading past the array.
    return i >= 0 && i < Traits ? labels[static_cast<std::size_t>(i)] : "";
}

TFrameBreedingValue::TFrameBreedingValue() {
    Editable = true;
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.MaxColWidth = 100;
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetColCount(2);
    // Two heading rows, because the genetic heading is split over both; the other headings span
    // them.
    group.ColHeader().SetRowCount(2);
    group.Data().SetColCount(2);
    group.Data().SetRowCount(0);
    group.Total().SetRowCount(0);
    group.FootNote().SetRowCount(0);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    group.Data().OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { DataAfterEdit(cell); };
}

TFrameBreedingValue::~TFrameBreedingValue() = default;

TFrameGeneticBreedingValue::TFrameGeneticBreedingValue() {
    // The base constructor has already run with FGenetic false. That does no harm, as the flag is
    // first read when a heading cell is drawn.
    FGenetic = true;
}

int TFrameBreedingValue::edtYear() const {
    // 0 stands for no year selected.
    return FYear ? FYear->Year().Value() : 0;
}

void TFrameBreedingValue::edtYearValidate(const std::string& text) {
    if (!FYear || Locked()) return;
    int year = 0;
    // Blanks around the number are accepted: " 2015 " stores 2015, while "20a" brings the message
    // and leaves the year as it was.
    if (!TryStrToInt(Trim(text), year)) {
        NotifyHandler::Message("'" + text + "' is not a valid number.");
        return;
    }
    FYear->Year().SetValue(year);
}

void TFrameBreedingValue::edtNameValidate(const std::string& text) {
    // Dropped before anything else, so that TidyUp does not store the same text a second time, and
    // dropped even when the view is locked.
    m_typedName.reset();
    if (!FYear || Locked()) return;
    FYear->SetName(text);
    // Read back from the model, so that the field shows the name as it was stored rather than as
    // it was typed.
    m_name = FYear->Name();
}

// Stores a name that was typed but not yet validated, for example when the user leaves the page
// from inside the field. edtNameChange only remembers the text; this or edtNameValidate writes it.
void TFrameBreedingValue::TidyUp() {
    TFrameReport::TidyUp();
    if (m_typedName) edtNameValidate(*m_typedName);
}

void TFrameBreedingValue::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    FYear = dynamic_cast<TBVYear*>(SelObject());
    // A pending name belongs to the year shown before and must not reach the new one. TidyUp
    // therefore has to run before Refresh if the typed text is to be kept.
    m_typedName.reset();
    m_name = FYear ? FYear->Name() : std::string();
    // One row per trait, and the row number is also the index passed to GetByIndex, so the order
    // of the labels has to match the order of the year's values.
    FairReport().GetGroups(0).Data().SetRowCount(FYear ? Traits : 0);
    FairReport().Invalidate();
}

void TFrameBreedingValue::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfEdit);
    if (cell.Col == 0) {
        cell.RowSpan = 2;
        return cell.SetText("Trait");
    }
    if (cell.Col != 1) return;
    cell.Frame.Right.Shadow();
    // Economic years have a one-line heading that spans both rows; genetic years go on to the
    // split heading.
    if (!FGenetic) {
        cell.RowSpan = 2;
        return cell.SetText("EV ($)");
    }
    if (cell.Row == 0) {
        // The line between the two heading rows is hidden from both sides, here and below for the
        // second row, so that they read as one cell.
        cell.Frame.Bottom.Hide();
        return cell.SetText("Change from");
    }
    cell.Frame.Top.Hide();
    cell.SetText("2010 base");
}

void TFrameBreedingValue::GetDataCell(TReportCell& cell) {
    if (!FYear || cell.Row < 0 || cell.Row >= Traits) return;
    if (cell.Col == 0) {
        InitHeader2Cell(cell, TReportFormat::rfEdit);
        cell.Color = EditorReadOnlyColor;
        cell.SetText(TraitLabel(cell.Row));
    } else if (cell.Col == 1) {
        InitDataCell(cell, TReportFormat::rfEdit, TMonthEra::meNone);
        cell.Decimals = 3;
        const TUndoSingle* value = FYear->GetByIndex(cell.Row);
        // A trait without a value shows as zero; DataAfterEdit ignores an edit of such a row.
        cell.SetAsFloat(value ? value->Value() : 0.0f);
        showEditable(cell, Locked());
        cell.Frame.Right.Shadow();
    }
    if (cell.Row == Traits - 1) cell.Frame.Bottom.Shadow();
}

void TFrameBreedingValue::DataAfterEdit(TReportCellEdit& cell) {
    if (!FYear || Locked() || cell.Col != 1) return;
    TUndoSingle* value = FYear->GetByIndex(cell.Row);
    if (!value) return;
    FairReport().SetFocus();
    const std::optional<double> entered = EnteredNumber(cell);
    // Text that is not a number leaves the trait unchanged, and the repaint shows the old value
    // again.
    if (entered) value->SetValue(static_cast<float>(*entered));
    FairReport().Invalidate();
}

}  // namespace verdane
