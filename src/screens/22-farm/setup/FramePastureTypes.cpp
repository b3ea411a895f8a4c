/*
 * Edits a farm's pasture types and utilisation patterns, each kind through a list screen with an
 * editor for the selected item. On a refresh an editor casts the selected object to its own type,
 * copies its values into the fields and sizes the month grid, which then asks for its cells
 * through callbacks set in the constructor. Edits go the other way, from a field's OnValidate or
 * the grid's AfterEdit into the object's setters. These handlers share one pointer to the object,
 * renewed only in Refresh, so a changed selection needs a Refresh before the handlers work on it.
 */
#include "screens/22-farm/setup/FramePastureTypes.h"

#include "Common/ProgramSwitches.h"
#include "Common/VerdanePersist.h"
#include "controls/model/PanelButton.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/PastureTypeList.h"
#include "land/UtilisationList.h"
#include "platform/rtl/FormatSettings.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <optional>

namespace verdane {

// The display caption is left empty, as the title gets the selected type's name in Refresh.
const TFrameDisplayClass& TFramePastureType::Class() {
    return DeclareFrameDisplayClass<TFramePastureType>("TFramePastureType", TFrameReport::Class(),
                                                       {"", {}, 0});
}

const TFrameDisplayClass& TFramePastureTypes::Class() {
    return DeclareFrameDisplayClass<TFramePastureTypes>("TFramePastureTypes", TFrameList::Class(),
                                                        {"Pasture Types", "pastures", 341});
}

const TFrameDisplayClass& TFrameUtilisation::Class() {
    return DeclareFrameDisplayClass<TFrameUtilisation>("TFrameUtilisation", TFrameReport::Class(),
                                                       {"", {}, 0});
}

const TFrameDisplayClass& TFrameUtilisations::Class() {
    return DeclareFrameDisplayClass<TFrameUtilisations>(
        "TFrameUtilisations", TFrameList::Class(), {"Utilisation Patterns", "utilisations", 376});
}

namespace {

constexpr int PastureTypeMaxColWidth = 70;
constexpr int UtilisationMaxColWidth = 100;
constexpr int PastureTypeImage = 4;
constexpr int UtilisationImage = 19;
constexpr int PastureTypeNewWidth = 120;
constexpr int UtilisationNewWidth = 145;

// Months count from 1 here but from 0 in the format settings, so month 1 reads index 0. The month
// must be 1 to 12; callers work it out from a row they have already checked.
std::string shortMonthName(int month) {
    return CurrentFormat().ShortMonthNames[static_cast<std::size_t>(month - 1)];
}

// Gives no value when the cell's text can't be read as a number, so callers can tell that from an
// entered zero.
std::optional<float> enteredValue(const TReportCellEdit& cell) {
    double value = 0.0;
    if (!cell.TryAsFloat(value)) return std::nullopt;
    return static_cast<float>(value);
}

// The Targets tab shows columns 1 to 6, the Quality tab 7 to 11.
bool pastureColumnShown(int col, int tab) {
    if (col == 0) return true;
    if (col <= 6) return tab == 0;
    return tab == 1;
}

// The Dead shares in columns 3 and 6 and the overall energies in 10 and 11 are display only, while
// Dead energy in 9 can be entered. GetDataCell and AfterEdit both ask here, so a new editable
// column also needs its case in AfterEdit's switch.
bool pastureColumnEditable(int col) {
    return col == 1 || col == 2 || col == 4 || col == 5 || col == 7 || col == 8 || col == 9;
}

void setNewButtonWidth(TFrameList& list, int width) {
    list.btnNew11().SetWidth(width);
}

}  // namespace

// Sets up the grid and wires every handler once; the values arrive later through Refresh. The
// field handlers test FPasture because the fields exist even while no pasture type is selected.
TFramePastureType::TFramePastureType() {
    Editable = true;
    HideTabs = true;
    // FMaxCol is the last column's index, not a count, hence the + 1 below: 9 gives 10 columns,
    // and 11 in diagnostic mode gives 12. The mode is read once, so a later switch doesn't reach
    // an editor already made.
    FMaxCol = DiagnosticMode() ? 11 : 9;
    lblAdvanced.Text = "Pasture goes out of control when spring cover reaches these levels:";
    lblDecayNote.Text =
        "If both of the above are selected, net growth will be the same as potential growth "
        "(other than adjustments for crop area and nitrogen).";
    edtCover1.Decimals = 0;
    edtCover2.Decimals = 0;

    RAdudIvaruv& grid = FairReport();
    grid.MaxColWidth = PastureTypeMaxColWidth;
    RAdudIvaruvBand& header = grid.ColHeader();
    header.SetRowCount(2);
    header.SetColCount(FMaxCol + 1);
    header.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    header.OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        MonthHeaderClick(sender, cell);
    };
    RAdudIvaruvBand& data = grid.Data();
    data.SetColCount(FMaxCol + 1);
    data.SetRowCount(12);
    data.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    grid.OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { AfterEdit(cell); };

    edtName.OnValidate = [this](TPropertyField& field) {
        if (FPasture) FPasture->SetName(field.Text);
    };
    // The refresh is needed because setAdvanced enables the two cover fields only while control is
    // enabled.
    chkControl.OnValidate = [this](TPropertyField& field) {
        if (!FPasture) return;
        FPasture->Control().SetEnabled(field.Checked);
        Refresh();
    };
    edtCover1.OnValidate = [this](TPropertyField& field) {
        if (FPasture) FPasture->Control().SetCover1(field.Value);
    };
    edtCover2.OnValidate = [this](TPropertyField& field) {
        if (FPasture) FPasture->Control().SetCover2(field.Value);
    };
    chkNoLoss.OnValidate = [this](TPropertyField& field) {
        if (FPasture) FPasture->SetNoLoss(field.Checked);
    };
    chkNoDecay.OnValidate = [this](TPropertyField& field) {
        if (FPasture) FPasture->SetNoDecay(field.Checked);
    };
    chkEditDecay.OnValidate = [this](TPropertyField& field) {
        if (FPasture) FPasture->SetEditDecay(field.Checked);
    };
}

// The order matters: the pasture type decides whether the Advanced tab is offered, that can change
// FTab, and the outputs, rows and advanced fields all depend on FTab.
void TFramePastureType::Refresh() {
    TFrameReport::Refresh();
    FPasture = dynamic_cast<TPastureType*>(SelObject());
    Title().SetObjectName(FPasture ? FPasture->Name() : std::string());
    const auto* farm = FPasture ? FPasture->GetAncestor<TFarm>() : nullptr;
    m_isAdvancedVisible =
        (farm && farm->Context().Aus()) || VerdanePersist().GetAsBool("AdvPasture");
    // Falls back to Targets when the Advanced tab is no longer offered, for instance after moving
    // to a type of another farm; otherwise the grid would stay hidden on a tab TabClick refuses.
    if (!m_isAdvancedVisible && FTab == 2) FTab = 0;
    // Outputs are enabled only for the two tabs that show the grid.
    EnableOutputs(FTab < 2, FTab < 2);
    const bool isLocked = Locked();
    edtName.Text = FPasture ? FPasture->Name() : std::string();
    edtName.ReadOnly = isLocked || !FPasture;
    setRows();
    FairReport().Invalidate();
    setAdvanced(isLocked);
    if (OnRefreshed) OnRefreshed();
}

// FMaxRow is the last row's index, 35 for three rows a month or 11 for one, and is also the limit
// GetDataCell and AfterEdit check against. Without a pasture type, or on the Advanced tab, both
// bands get no rows, which empties the grid.
void TFramePastureType::setRows() {
    FMaxRow = TenDaily ? 35 : 11;
    RAdudIvaruv& grid = FairReport();
    grid.ColHeader().SetRowCount(FPasture && GridVisible() ? 2 : 0);
    grid.Data().SetRowCount(FPasture && GridVisible() ? FMaxRow + 1 : 0);
    grid.ColHeader().Touch();
    grid.Data().Touch();
}

// Assigning Checked and Value directly doesn't run OnValidate, so loading the fields neither
// writes back to the pasture type nor starts another refresh. Visibility and the lock are set
// before the null check so that the fields are hidden when nothing is selected.
void TFramePastureType::setAdvanced(bool isLocked) {
    const bool isShown = FPasture && FTab == 2;
    for (TPropertyField* field : {&lblAdvanced, &chkControl, &edtCover1, &edtCover2, &chkNoLoss,
                                  &chkNoDecay, &lblDecayNote, &chkEditDecay}) {
        field->Visible = isShown;
        field->ReadOnly = isLocked;
    }
    if (!FPasture) return;
    TPastureControl& control = FPasture->Control();
    chkControl.Checked = control.Enabled();
    edtCover1.Value = control.Cover1();
    edtCover2.Value = control.Cover2();
    edtCover1.Enabled = control.Enabled();
    edtCover2.Enabled = control.Enabled();
    chkNoLoss.Checked = FPasture->NoLoss();
    chkNoDecay.Checked = FPasture->NoDecay();
    chkEditDecay.Checked = FPasture->EditDecay();
}

// Enters the name's present text once more, so text that was typed but not yet validated still
// reaches SetName. Enter does nothing while the field takes no input.
void TFramePastureType::TidyUp() {
    TFrameReport::TidyUp();
    if (FPasture) edtName.Enter(edtName.Text);
}

// An unknown tab, or Advanced while it isn't offered, is ignored and the current tab stays.
void TFramePastureType::TabClick(int tab) {
    if (tab < 0 || tab > 2 || (tab == 2 && !m_isAdvancedVisible)) return;
    FTab = tab;
    Refresh();
}

// Row 0 holds the group captions and row 1 the parts below them. Column numbers are the same on
// both tabs: the other tab's columns stay in the grid with no width, so the switches here and in
// the data cells need no offset.
void TFramePastureType::GetHeaderCell(TReportCell& cell) {
    InitBasicCell(cell);
    if (cell.Col < 0 || cell.Col > FMaxCol) return;
    if (!pastureColumnShown(cell.Col, FTab)) cell.ColWidth = 0;
    const bool isOverall = cell.Col >= 10;
    if (isOverall) cell.TextColor = DiagnosticColor;
    static const char* const parts[] = {"Green", "Stem", "Dead"};
    if (cell.Row == 0) {
        switch (cell.Col) {
            case 0:
                // Month covers both header rows, which is why row 1 returns early for column 0.
                cell.RowSpan = 2;
                cell.SetText("Month");
                break;
            case 1:
                cell.ColSpan = 3;
                cell.SetText("Controlled %");
                break;
            case 4:
                cell.ColSpan = 3;
                cell.SetText("Uncontrolled %");
                break;
            case 7:
                cell.ColSpan = 3;
                cell.SetText("Energy MJME/kgDM");
                break;
            case 10:
                cell.ColSpan = 2;
                cell.SetText("Overall MJME/kgDM");
                break;
            default:
                break;
        }
        return;
    }
    if (cell.Col == 0) return;
    if (cell.Col <= 9) {
        // The three parts repeat in each group: column 5 gives (5 - 1) % 3 = 1, Stem, and column 9
        // gives 8 % 3 = 2, Dead.
        cell.SetText(parts[(cell.Col - 1) % 3]);
        return;
    }
    cell.SetText(cell.Col == 10 ? "Ctrl" : "UnCtrl");
}

void TFramePastureType::GetDataCell(TReportCell& cell) {
    InitBasicCell(cell);
    if (!FPasture || cell.Col < 0 || cell.Col > FMaxCol || cell.Row < 0 || cell.Row > FMaxRow)
        return;
    if (!pastureColumnShown(cell.Col, FTab)) cell.ColWidth = 0;
    // Column 6 is the last one with a width on the Targets tab, so it gets the closing right edge
    // there as FMaxCol does on Quality.
    if (cell.Col == FMaxCol || cell.Col == 6) cell.Frame.Right.Shadow();
    if (cell.Row == FMaxRow) cell.Frame.Bottom.Shadow();
    // With ten-day rows, row 7 is month 7 / 3 + 1 = 3 and part 7 % 3 + 1 = 2; with monthly rows it
    // is month 8 and part 0, which stands for the whole month. AfterEdit must use the same sums,
    // or an edit would land in a different period from the one shown.
    const int month = TenDaily ? cell.Row / 3 + 1 : cell.Row + 1;
    const int subCode = TenDaily ? cell.Row % 3 + 1 : 0;
    if (cell.Col == 0) {
        cell.Alignment = TCellAlignment::caCenter;
        if (TenDaily) {
            // The month's name is set on the first of its three rows only, and that cell spans the
            // other two.
            if (subCode != 1) return;
            cell.RowSpan = 3;
        }
        cell.SetText(shortMonthName(month));
        return;
    }
    // Composition percentages in columns 1 to 6 show no decimals, energies one. Zero is left
    // blank.
    cell.Decimals = cell.Col <= 6 ? 0 : 1;
    cell.WideStr = cell.Col <= 6 ? "00" : "10.0";
    cell.BlankZero = true;
    cell.Alignment = TCellAlignment::caCenterRight;
    // A cell is white and editable only while the view is unlocked; AfterEdit tests the same
    // conditions again before storing.
    if (pastureColumnEditable(cell.Col) && !Locked()) {
        cell.Color = clWhite;
        cell.SetState(TCellState::csEditable);
    }
    TPastureType& type = *FPasture;
    float value = 0.0f;
    switch (cell.Col) {
        case 1:
            value = type.Controlled().GetGreen(month, subCode);
            break;
        case 2:
            value = type.Controlled().GetStem(month, subCode);
            break;
        case 3:
            value = type.Controlled().GetDead(month, subCode);
            break;
        case 4:
            value = type.UnControlled().GetGreen(month, subCode);
            break;
        case 5:
            value = type.UnControlled().GetStem(month, subCode);
            break;
        case 6:
            value = type.UnControlled().GetDead(month, subCode);
            break;
        case 7:
            value = type.GetQualGreen(month, subCode);
            break;
        case 8:
            value = type.GetQualStem(month, subCode);
            break;
        case 9:
            value = type.GetQualDead(month, subCode);
            break;
        case 10:
            cell.TextColor = DiagnosticColor;
            value = type.GetQualCtrl(month, subCode);
            break;
        case 11:
            cell.TextColor = DiagnosticColor;
            value = type.GetQualUnctrl(month, subCode);
            break;
        default:
            break;
    }
    cell.SetAsFloat(value);
}

// Stores an entered value in the period and column that GetDataCell reads for the same cell. Text
// that isn't a number leaves the stored value as it was.
void TFramePastureType::AfterEdit(TReportCellEdit& cell) {
    if (!FPasture || Locked() || !pastureColumnEditable(cell.Col) || cell.Row < 0 ||
        cell.Row > FMaxRow)
        return;
    const std::optional<float> entered = enteredValue(cell);
    if (!entered) return;
    const int month = TenDaily ? cell.Row / 3 + 1 : cell.Row + 1;
    const int subCode = TenDaily ? cell.Row % 3 + 1 : 0;
    TPastureType& type = *FPasture;
    switch (cell.Col) {
        case 1:
            type.Controlled().SetGreen(month, subCode, *entered);
            break;
        case 2:
            type.Controlled().SetStem(month, subCode, *entered);
            break;
        case 4:
            type.UnControlled().SetGreen(month, subCode, *entered);
            break;
        case 5:
            type.UnControlled().SetStem(month, subCode, *entered);
            break;
        case 7:
            type.SetQualGreen(month, subCode, *entered);
            break;
        case 8:
            type.SetQualStem(month, subCode, *entered);
            break;
        case 9:
            type.SetQualDead(month, subCode, *entered);
            break;
        default:
            break;
    }
    // Redraws the whole grid, so cells that can't be entered, such as Dead, are also read again
    // from the pasture type.
    FairReport().Invalidate();
}

TFramePastureTypes::TFramePastureTypes() {
    FSubFrameClass = &TFramePastureType::Class();
    FSubCaption = "Pasture Type";
    FImageIndex = PastureTypeImage;
    setNewButtonWidth(*this, PastureTypeNewWidth);
}

// The copy is expected in FSubObject after the base call, so the system mark can be cleared only
// then. The cast gives null, and nothing is changed, if there is no pasture type there.
void TFramePastureTypes::DuplicateItem() {
    TFrameList::DuplicateItem();
    if (auto* copy = dynamic_cast<TPastureType*>(FSubObject)) copy->SetSystem(false);
}

// Hands out the farm's own list, not a copy; null while there is no farm.
TStoreList* TFramePastureTypes::GetList() {
    return FFarm ? &FFarm->PastureTypes() : nullptr;
}

// The grid always has one row a month here, so the row counts are plain numbers and there is no
// ten-day part.
TFrameUtilisation::TFrameUtilisation() {
    Editable = true;
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.MaxColWidth = UtilisationMaxColWidth;
    RAdudIvaruvBand& header = grid.ColHeader();
    header.SetRowCount(1);
    header.SetColCount(2);
    header.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    RAdudIvaruvBand& data = grid.Data();
    data.SetColCount(2);
    data.SetRowCount(12);
    data.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    RAdudIvaruvBand& note = grid.FootNote();
    note.SetColCount(1);
    note.SetRowCount(1);
    note.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetFootNoteCell(cell); };
    grid.OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { AfterEdit(cell); };
    edtName.OnValidate = [this](TPropertyField& field) {
        if (FUtil) FUtil->SetName(field.Text);
    };
}

// Takes the selected pattern anew and reloads the name. Without one the data band gets no rows,
// while the header and the footnote keep theirs.
void TFrameUtilisation::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    FUtil = dynamic_cast<TUtilisation*>(SelObject());
    Title().SetObjectName(FUtil ? FUtil->Name() : std::string());
    edtName.Text = FUtil ? FUtil->Name() : std::string();
    edtName.ReadOnly = Locked() || !FUtil;
    FairReport().Data().SetRowCount(FUtil ? 12 : 0);
    FairReport().Data().Touch();
    FairReport().Invalidate();
    if (OnRefreshed) OnRefreshed();
}

// Commits a name still being typed. FUtil dates from the last Refresh, so the current selection is
// asked for as well before anything is written through it.
void TFrameUtilisation::TidyUp() {
    TFrameReport::TidyUp();
    if (SelObject() && FUtil) edtName.Enter(edtName.Text);
}

void TFrameUtilisation::GetHeaderCell(TReportCell& cell) {
    InitBasicCell(cell);
    if (cell.Col == 0) cell.SetText("Month");
    if (cell.Col == 1) cell.SetText("Utilisation %");
}

// Rows 0 to 11 are months 1 to 12. Only column 1 can be edited, and only while unlocked.
void TFrameUtilisation::GetDataCell(TReportCell& cell) {
    InitBasicCell(cell);
    if (!FUtil || cell.Row < 0 || cell.Row >= 12) return;
    if (cell.Col == 0) {
        cell.Alignment = TCellAlignment::caCenter;
        cell.SetText(shortMonthName(cell.Row + 1));
        return;
    }
    if (cell.Col != 1) return;
    cell.Decimals = 0;
    cell.BlankZero = true;
    cell.WideStr = "00";
    cell.Alignment = TCellAlignment::caCenterRight;
    if (!Locked()) {
        cell.Color = clWhite;
        cell.SetState(TCellState::csEditable);
    }
    cell.SetAsFloat(FUtil->GetByMonth(cell.Row + 1));
}

void TFrameUtilisation::GetFootNoteCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Frame.Hide();
    cell.Alignment = TCellAlignment::caLeft;
    cell.SetText("NB. Pasture utilisation only applies to adult stock.");
}

// The redraw runs even when the entry isn't a number, so the cell shows the stored percentage
// again.
void TFrameUtilisation::AfterEdit(TReportCellEdit& cell) {
    if (!FUtil || Locked() || cell.Col != 1 || cell.Row < 0 || cell.Row >= 12) return;
    if (const std::optional<float> entered = enteredValue(cell))
        FUtil->SetByMonth(cell.Row + 1, *entered);
    FairReport().Invalidate();
}

TFrameUtilisations::TFrameUtilisations() {
    FSubFrameClass = &TFrameUtilisation::Class();
    FSubCaption = "Utilisation Pattern";
    FImageIndex = UtilisationImage;
    setNewButtonWidth(*this, UtilisationNewWidth);
}

// As with pasture types, the system mark is cleared on the copy after the base has made it.
void TFrameUtilisations::DuplicateItem() {
    TFrameList::DuplicateItem();
    if (auto* copy = dynamic_cast<TUtilisation*>(FSubObject)) copy->SetSystem(false);
}

TStoreList* TFrameUtilisations::GetList() {
    return FFarm ? &FFarm->Utilisations() : nullptr;
}

}  // namespace verdane
