/*
 * Loads a selected milk price season into header fields and a price grid, and writes accepted
 * edits straight back to the season's setters. Refresh picks the season and its farm, decides
 * whether prices may change, then has ShowSeason fill the shared fields and call the kind's
 * ShowKind. The monthly kinds keep no copy of the prices in the grid: it asks GetDataCell for a
 * cell and hands an edited number to StoreCell, so the two must agree on rows, columns and units.
 * FSeason, FFarm and FCanEdit are the shared state, and the other methods rely on the values that
 * the last Refresh left there.
 */
#include "screens/19-reproduction/FrameMilkPriceEditors.h"

#include "Common/CashValues.h"
#include "Common/CurrencyExchange.h"
#include "Common/FarmObject.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "finance/FonterraMilkPriceYear.h"
#include "finance/MilkContract.h"
#include "finance/MilkPriceMonth.h"
#include "finance/MilkPriceMonthList.h"
#include "finance/MilkPriceYearList.h"
#include "finance/OpenCountryMilkPriceYear.h"
#include "finance/SimpleMilkPriceYear.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/FormatFloat.h"
#include "screens/17-dialogs/FMonthlyPopup.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <cmath>

namespace verdane {

// The three editors are declared with the same pair of strings and differ in the class name. Which
// season an editor will show is settled later by its AcceptsSeason.
const TFrameDisplayClass& TFrameMilkPriceSimple::Class() {
    return DeclareFrameDisplayClass<TFrameMilkPriceSimple>(
        "TFrameMilkPriceSimple", TFrameReport::Class(), {"Milk Prices", "milkprices"});
}

const TFrameDisplayClass& TFrameMilkPriceFonterra::Class() {
    return DeclareFrameDisplayClass<TFrameMilkPriceFonterra>(
        "TFrameMilkPriceFonterra", TFrameReport::Class(), {"Milk Prices", "milkprices"});
}

const TFrameDisplayClass& TFrameMilkPriceOpenCountry::Class() {
    return DeclareFrameDisplayClass<TFrameMilkPriceOpenCountry>(
        "TFrameMilkPriceOpenCountry", TFrameReport::Class(), {"Milk Prices", "milkprices"});
}

namespace {

// The order is fixed by the code that uses the index: 0 stands for UseDividend false and 1 for
// true, both in ShowSeason and in edtPostSeasonValidate.
const std::vector<std::string> PostSeasonItems = {"Value Add", "Dividend"};

// Replaces the number, its decimals and its suffix, and leaves Caption, Visible and ReadOnly as
// they are, so reloading a value does not unlock or reveal a field.
void setMilkPriceNumber(TMilkPriceField& field, float value, int decimals,
                        const std::string& suffix) {
    field.Value = value;
    field.Decimals = decimals;
    field.Suffix = suffix;
}

std::string priceText(double value) {
    return FormatFloat("0.00", value);
}

// A cell showing a number with the decimals given.
void showMilkPriceNumber(TReportCell& cell, double value, int decimals) {
    cell.Decimals = decimals;
    cell.SetAsFloat(value);
}

// Header cells of the two monthly grids: the upper row has no bottom line, the lower no top
// line and no bold.
void initUpperHeader(TReportCell& cell) {
    TFrameReport::InitHeader1Cell(cell, TReportFormat::rfEdit);
    cell.Frame.Bottom.Hide();
}

void initLowerHeader(TReportCell& cell) {
    TFrameReport::InitHeader2Cell(cell, TReportFormat::rfEdit);
    cell.Frame.Top.Hide();
    cell.Bold = false;
}

// The Fonterra grid's two header rows, by column.
std::string fonterraHeader(int headerRow, int col, const std::string& dollar,
                           const std::string& cent) {
    static const char* const upper[] = {"Monthly", "Solids",      "Solids",   "CCR",         "Fat",
                                        "Protein", "Solids inc.", "Fat inc.", "Protein inc."};
    // The table has nine entries to match GridColumns, so this check also keeps the index inside
    // it.
    if (col < 0 || col >= TFrameMilkPriceFonterra::GridColumns) return {};
    if (headerRow == 0) return upper[col];
    // The units must follow the scaling in getMonthCells: columns 2 and 6 are shown in dollars,
    // while 4, 5, 7 and 8 are multiplied by 100 and shown in cents.
    switch (col) {
        case 0:
            return "Payment";
        case 1:
            return "%";
        case 2:
        case 6:
            return dollar + "/kg";
        case 3:
            return {};
        default:
            return cent + "/kg";
    }
}

}  // namespace

// ---- The shared editor ----

TFrameMilkPriceEditor::TFrameMilkPriceEditor(bool hasMonths, bool hasPremiums)
    : m_hasMonths(hasMonths), m_hasPremiums(hasPremiums) {
    Editable = true;
    FFinancial = true;
    HideTabs = true;
    m_year.Caption = "Year";
    m_year.Decimals = 0;
    m_levy.Caption = "DairyNZ Levy";
    m_litreCharge.Caption = "Litre Charge";
    m_vcr.Caption = "VCR";
    m_postSeason.Caption = "Post Season";
    m_postSeason.Items = PostSeasonItems;
    m_premiums.Caption = "Premiums";
    // The two constructor flags settle which header fields a kind shows: the simple kind has
    // premiums but no months, and Open Country has months but no premiums.
    m_litreCharge.Visible = hasMonths;
    m_vcr.Visible = hasMonths;
    // Only the dairy company's kind has both the months and the premiums, and only it pays
    // after the season.
    m_postSeason.Visible = hasMonths && hasPremiums;
    m_premiums.Visible = hasPremiums;
}

TFrameMilkPriceEditor::~TFrameMilkPriceEditor() = default;

// Falls back to "$" when no farm was found above the season, so the suffixes and headers can be
// built without one. CentSign does the same with "c".
std::string TFrameMilkPriceEditor::DollarSign() const {
    return FFarm ? FFarm->Context().DollarSign() : "$";
}

std::string TFrameMilkPriceEditor::CentSign() const {
    return FFarm ? FFarm->Context().CentSign() : "c";
}

// A season without a farm has no exchange settings to forbid editing and counts as editable.
// Refresh calls this after setting FSeason and FFarm, because this version reads the farm and the
// Fonterra override also reads the season.
bool TFrameMilkPriceEditor::PricesEditable() const {
    return !FFarm || FFarm->Exchange().CanEdit();
}

void TFrameMilkPriceEditor::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    auto* season = dynamic_cast<TMilkPriceYear*>(SelObject());
    // An object of another class, or a season of another kind, leaves FSeason null. The static
    // casts in the derived editors depend on this filter.
    FSeason = season && AcceptsSeason(*season) ? season : nullptr;
    FFarm = FSeason ? dynamic_cast<TFarm*>(FindFarm(FSeason)) : nullptr;
    if (!FSeason) return shown();
    FCanEdit = PricesEditable();
    Title().SetPageName("");
    Title().SetObjectName(FSeason->Name());
    ShowSeason();
    RAdudIvaruv& grid = FairReport();
    // The cell handlers set column and row spans while drawing, so spans left by the season shown
    // before are cleared before the grid is drawn again.
    for (int g = 0; g < grid.GroupCount(); ++g) {
        grid.GetGroups(g).ColHeader().ResetSpanInfo();
        grid.GetGroups(g).Data().ResetSpanInfo();
    }
    grid.Invalidate();
}

// Fills the shared fields first, then the kind's own through ShowKind, and tells the host last so
// that it reads a complete set. The edit handlers call it after storing, which makes the fields
// show what the season now holds rather than what was typed.
void TFrameMilkPriceEditor::ShowSeason() {
    if (!FSeason) return shown();
    const std::string cent = CentSign();
    setMilkPriceNumber(m_year, static_cast<float>(FSeason->Year()), 0, {});
    // The levy is held in dollars and shown in cents: 0.036 appears as 3.60. edtLevyValidate
    // divides by 100 on the way back.
    setMilkPriceNumber(m_levy, FSeason->DairyNZLevy() * 100, 2, cent + "/kgMS");
    if (auto* months = dynamic_cast<TMonthlyMilkPriceYear*>(FSeason)) {
        setMilkPriceNumber(m_litreCharge, months->LitreCharge(), 2, cent + "/litre");
        setMilkPriceNumber(m_vcr, months->VCR(), 2, {});
    }
    if (auto* fonterra = dynamic_cast<TFonterraMilkPriceYear*>(FSeason)) {
        m_postSeason.ItemIndex = fonterra->UseDividend() ? 1 : 0;
        m_postSeason.Text = PostSeasonItems[static_cast<std::size_t>(m_postSeason.ItemIndex)];
    }
    m_premiums.Text = FSeason->Premiums().AsString();
    // These flags are also what the edit handlers test before storing, so a lock set on the page
    // reaches the handlers at the next ShowSeason.
    const bool readOnly = Locked() || !FCanEdit;
    for (TMilkPriceField* field :
         {&m_year, &m_levy, &m_litreCharge, &m_vcr, &m_postSeason, &m_premiums})
        field->ReadOnly = readOnly;
    // The premiums are text: they change only through the popup.
    m_premiums.ReadOnly = true;
    ShowKind();
    shown();
}

void TFrameMilkPriceEditor::shown() {
    if (m_priceHost) m_priceHost->fieldsShown();
}

// Rounds to the nearest whole year, so 2023.6 becomes 2024. The title is set again because the
// season's name is read anew after the change.
void TFrameMilkPriceEditor::edtYearValidate(float value) {
    if (!FSeason || m_year.ReadOnly) return;
    FSeason->SetYear(static_cast<std::int32_t>(std::lround(value)));
    Title().SetObjectName(FSeason->Name());
    ShowSeason();
}

void TFrameMilkPriceEditor::edtLevyValidate(float value) {
    if (!FSeason || m_levy.ReadOnly) return;
    FSeason->SetDairyNZLevy(value / 100);
    ShowSeason();
}

void TFrameMilkPriceEditor::edtLitreChargeValidate(float value) {
    auto* months = dynamic_cast<TMonthlyMilkPriceYear*>(FSeason);
    if (!months || m_litreCharge.ReadOnly) return;
    months->SetLitreCharge(value);
    ShowSeason();
    FairReport().Invalidate();
}

void TFrameMilkPriceEditor::edtVCRValidate(float value) {
    auto* months = dynamic_cast<TMonthlyMilkPriceYear*>(FSeason);
    if (!months || m_vcr.ReadOnly) return;
    months->SetVCR(value);
    ShowSeason();
    FairReport().Invalidate();
}

void TFrameMilkPriceEditor::edtPostSeasonValidate(int index) {
    auto* fonterra = dynamic_cast<TFonterraMilkPriceYear*>(FSeason);
    // A refused choice still reloads the fields, which puts the list back on the stored setting
    // instead of leaving the rejected one visible.
    if (!fonterra || m_postSeason.ReadOnly || index < 0 || index > 1) return ShowSeason();
    fonterra->SetUseDividend(index == 1);
    ShowSeason();
    RAdudIvaruv& grid = FairReport();
    // The dividend layout merges cells in the last four rows and the value-add layout does not, so
    // the old spans must go before the rows are drawn in the other layout.
    grid.GetGroups(0).Data().ResetSpanInfo();
    grid.Invalidate();
}

// Works on a copy: the twelve premiums go into the popup, and come back only if it was neither
// cancelled nor locked. A season that may not be edited can therefore still be opened here for
// reading.
void TFrameMilkPriceEditor::edtPremiumsEllipsis() {
    if (!FSeason || !m_hasPremiums) return;
    TfrmMonthlyPopup popup;
    popup.Palette().Assign(Palette());
    popup.Caption = FSeason->Name();
    popup.Header = "Premium " + DollarSign() + "/kg MS";
    popup.MinVal = 0;
    popup.Decimals = 2;
    popup.Locked = Locked() || !FCanEdit;
    // The saved layout is loaded before the popup is placed, so the position worked out below is
    // the one that holds, and the clamp uses the popup's size as it stands after loading.
    VerdanePersist().LoadForm(popup, TfrmMonthlyPopup::LayoutName);
    if (m_priceHost) {
        const TRect field = m_priceHost->premiumsScreenRect();
        popup.Left = field.Left + field.Width() - 15;
        popup.Top = field.Top;
        // Kept within the work area of the field's screen, which a wide field's corner can leave.
        const TRect area = m_priceHost->workAreaAt({popup.Left, popup.Top});
        if (area.Width() > 0 && area.Height() > 0) {
            // The inner min keeps the right edge inside and the outer max then protects the left
            // edge. With an area from 0 to 1920 and a popup 300 wide, a Left of 1885 becomes 1620;
            // a popup wider than the area starts at the area's left edge. Top is handled the same
            // way.
            popup.Left = std::max(area.Left, std::min(popup.Left, area.Right - popup.Width));
            popup.Top = std::max(area.Top, std::min(popup.Top, area.Bottom - popup.Height));
        }
    }
    TFarmCashSingle12& premiums = FSeason->Premiums();
    for (int m = 1; m <= 12; ++m) popup.SetValue(m, premiums.GetValue(m));
    popup.ShowModal();
    if (!popup.Cancelled() && !popup.Locked)
        for (int m = 1; m <= 12; ++m) premiums.SetValue(m, popup.GetValue(m));
    VerdanePersist().SaveForm(popup, TfrmMonthlyPopup::LayoutName);
    // Renews the premiums text, which is built from the season's values and not from the popup.
    ShowSeason();
}

// ---- Simple ----

TFrameMilkPriceSimple::TFrameMilkPriceSimple() : TFrameMilkPriceEditor(false, true) {
    m_standard.Caption = "Standard Payment";
    m_valueAdd.Caption = "Value Add Payment";
    m_total.Caption = "Total (before premiums)";
    // The total is read from the season and has no edit handler; a change to either payment brings
    // it up to date through ShowSeason.
    m_total.ReadOnly = true;
}

bool TFrameMilkPriceSimple::AcceptsSeason(const TMilkPriceYear& season) const {
    return dynamic_cast<const TSimpleMilkPriceYear*>(&season) != nullptr;
}

void TFrameMilkPriceSimple::Refresh() {
    // The base refresh loads the season; the panel is then centred again with the width remembered
    // from the last resize.
    TFrameMilkPriceEditor::Refresh();
    ClientResized(m_clientWidth);
}

void TFrameMilkPriceSimple::ClientResized(int clientWidth) {
    m_clientWidth = clientWidth;
    // Half of the space left beside the panel: a client width of 800 gives (800 - 290) / 2 = 255.
    m_centredLeft = (clientWidth - CentredPanelWidth) / 2;
}

// Runs from ShowSeason, which has already ruled out a null season, and the cast is good because
// Refresh keeps only seasons that AcceptsSeason took. The read-only rule repeats the base's, whose
// loop does not reach these fields.
void TFrameMilkPriceSimple::ShowKind() {
    const auto& season = static_cast<const TSimpleMilkPriceYear&>(*FSeason);
    const std::string suffix = DollarSign() + "/kg";
    setMilkPriceNumber(m_standard, season.Standard(), 2, suffix);
    setMilkPriceNumber(m_valueAdd, season.ValueAdd(), 2, suffix);
    setMilkPriceNumber(m_total, season.Total(), 2, suffix);
    m_standard.ReadOnly = Locked() || !FCanEdit;
    m_valueAdd.ReadOnly = m_standard.ReadOnly;
}

void TFrameMilkPriceSimple::edtStandardValidate(float value) {
    auto* season = dynamic_cast<TSimpleMilkPriceYear*>(FSeason);
    if (!season || m_standard.ReadOnly) return;
    season->SetStandard(value);
    ShowSeason();
}

void TFrameMilkPriceSimple::edtValueAddValidate(float value) {
    auto* season = dynamic_cast<TSimpleMilkPriceYear*>(FSeason);
    if (!season || m_valueAdd.ReadOnly) return;
    season->SetValueAdd(value);
    ShowSeason();
}

void TFrameMilkPriceSimple::GetCSV1(std::vector<std::string>& Lines) {
    const auto* season = dynamic_cast<const TSimpleMilkPriceYear*>(FSeason);
    if (!season) return;
    Lines.push_back("Year," + std::to_string(season->Year()));
    // Exported in cents, as on the screen, with two decimals: a levy of 0.036 is written as 3.60.
    Lines.push_back("DairyNZ Levy," + priceText(season->DairyNZLevy() * 100.0));
    Lines.push_back("Standard," + priceText(season->Standard()));
    Lines.push_back("ValueAdd," + priceText(season->ValueAdd()));
    Lines.push_back("Total," + priceText(season->Total()));
}

// ---- The monthly kinds ----

TFrameMilkPriceMonthly::TFrameMilkPriceMonthly(bool hasPremiums, int columns, int rows)
    : TFrameMilkPriceEditor(true, hasPremiums) {
    // Lays the grid out as a single group with two column header rows and a data block. The group
    // header, totals and footnotes get no rows, so the data rows are exactly the row numbers that
    // GetDataCell and StoreCell work with.
    RAdudIvaruv& grid = FairReport();
    grid.MaxColWidth = 70;
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetColCount(columns);
    group.ColHeader().SetRowCount(2);
    group.Data().SetColCount(columns);
    group.Data().SetRowCount(rows);
    group.Total().SetRowCount(0);
    group.FootNote().SetRowCount(0);
    // The grid fetches its cells through these handlers whenever it needs them. The season check
    // here is what lets GetHeaderCell and GetDataCell use FSeason without testing it themselves,
    // so a new path to those methods needs the same check.
    group.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
        if (FSeason) GetHeaderCell(cell);
    };
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
        if (FSeason) GetDataCell(cell);
    };
    group.Data().OnAfterEdit = [this](RAdudIvaruv& sender, TReportCellEdit& cell) {
        DataAfterEdit(sender, cell);
    };
}

// Null when there is no season or it has no months. The Open Country cell methods use the result
// without a test, relying on the checks made by the grid handlers and DataAfterEdit.
TMonthlyMilkPriceYear* TFrameMilkPriceMonthly::monthly() const {
    return dynamic_cast<TMonthlyMilkPriceYear*>(FSeason);
}

// One rule for both sides of an edit: GetDataCell uses it to mark cells as editable, and
// DataAfterEdit checks it again before storing.
bool TFrameMilkPriceMonthly::cellsEditable() const {
    return FSeason && !Locked() && FCanEdit;
}

// The grid holds no prices of its own, so invalidating it is enough to have the cells read from
// the season again.
void TFrameMilkPriceMonthly::ShowKind() {
    FairReport().Invalidate();
}

void TFrameMilkPriceMonthly::DataAfterEdit(RAdudIvaruv&, TReportCellEdit& Cell) {
    if (!cellsEditable()) return;
    double value = 0;
    if (!Cell.TryAsFloat(value)) {
        // Refused, so that a typing slip cannot zero a month and carry the 0 forward.
        NotifyHandler::Message("'" + Cell.Text() + "' is not a valid number.");
        return;
    }
    StoreCell(Cell.Row, Cell.Col, static_cast<float>(value));
    // The whole grid is drawn again and not just the edited cell, since a stored number can carry
    // into later months and change the increase columns.
    FairReport().Invalidate();
}

void TFrameMilkPriceMonthly::GetCSV1(std::vector<std::string>& Lines) {
    const TMonthlyMilkPriceYear* season = monthly();
    if (!season) return;
    Lines.push_back("Year," + std::to_string(season->Year()));
    Lines.push_back("DairyNZ Levy," + priceText(season->DairyNZLevy() * 100.0));
    Lines.push_back("Litre Charge," + priceText(season->LitreCharge()));
    Lines.push_back("VCR," + priceText(season->VCR()));
    // The base export adds the grid's lines after the four header lines.
    TFrameReport::GetCSV1(Lines);
}

// ---- Fonterra ----

TFrameMilkPriceFonterra::TFrameMilkPriceFonterra()
    : TFrameMilkPriceMonthly(true, GridColumns, GridRows) {}

bool TFrameMilkPriceFonterra::AcceptsSeason(const TMilkPriceYear& season) const {
    return dynamic_cast<const TFonterraMilkPriceYear*>(&season) != nullptr;
}

// Adds the contract's rule to the farm's: a season whose parent list belongs to an mpAutoFonterra
// contract is read-only. A season outside a price list, or a list without a contract, keeps the
// farm's answer. The result goes into FCanEdit and so governs the header fields, the grid cells
// and the premiums popup alike.
bool TFrameMilkPriceFonterra::PricesEditable() const {
    if (!TFrameMilkPriceEditor::PricesEditable()) return false;
    const auto* list =
        FSeason ? dynamic_cast<const TMilkPriceYearList*>(FSeason->Parent()) : nullptr;
    const TMilkContract* contract = list ? list->Contract() : nullptr;
    return !contract || contract->Pricing() != TMilkPriceType::mpAutoFonterra;
}

void TFrameMilkPriceFonterra::GetHeaderCell(TReportCell& cell) {
    if (cell.Row == 0)
        initUpperHeader(cell);
    else
        initLowerHeader(cell);
    cell.SetText(fonterraHeader(cell.Row, cell.Col, DollarSign(), CentSign()));
    // The last column closes the grid on the right; GetDataCell does the same for the data rows.
    if (cell.Col == GridColumns - 1) cell.Frame.Right.Shadow();
}

// Serves both lists of the season: the sixteen months, and the two value-add payments when no
// dividend is used. The index counts within the list given, not in grid rows.
void TFrameMilkPriceFonterra::getMonthCells(TReportCell& cell, TMilkPriceMonthList& list, int index,
                                            bool isFirst) {
    const TMilkPriceMonth& month = *list.GetMonth(index);
    switch (cell.Col) {
        case 0:
            TFrameReport::InitHeader1Cell(cell, TReportFormat::rfEdit);
            return cell.SetText(month.Caption());
        case 1:
            return showMilkPriceNumber(cell, month.SolidsPct(), 2);
        case 2:
            return showMilkPriceNumber(cell, month.Solids(), 2);
        case 3:
            return showMilkPriceNumber(cell, month.CCR(), 4);
        case 4:
            // Fat and protein prices are held in dollars and shown in cents: 4.5 appears as
            // 450.00.
            return showMilkPriceNumber(cell, month.Fat() * 100.0, 2);
        case 5:
            return showMilkPriceNumber(cell, month.Pro() * 100.0, 2);
        default:
            break;
    }
    // Columns 6 to 8 show increases, which are left blank in the first row of a list. Grid row 18
    // is entry 0 of the value-add list, so it starts blank again instead of following on from row
    // 15.
    if (isFirst) return cell.SetText("");
    if (cell.Col == 6) return showMilkPriceNumber(cell, list.GetSolidsIncrease(index), 2);
    if (cell.Col == 7) return showMilkPriceNumber(cell, list.GetFatIncrease(index) * 100.0, 2);
    showMilkPriceNumber(cell, list.GetProteinIncrease(index) * 100.0, 2);
}

void TFrameMilkPriceFonterra::getDividendCells(TReportCell& cell) {
    const auto& season = static_cast<const TFonterraMilkPriceYear&>(*FSeason);
    // Turns grid rows 18 and 19 into list entries 0 and 1. For rows 16 and 17 the result is
    // negative, and the header branch below returns before it can be used.
    const int index = cell.Row - 18;
    if (cell.Row == 16 || cell.Row == 17) {
        TFrameReport::InitHeader1Cell(cell, TReportFormat::rfEdit);
        cell.Bold = true;
        // Row 17 gets its format but no text, because the cells of row 16 span both rows.
        if (cell.Row == 17) return;
        cell.RowSpan = 2;
        switch (cell.Col) {
            case 0:
                return cell.SetText("Dividend");
            case 1:
                // The spans must add up to the nine columns: 0 alone, 1 and 2, 3 alone, 4 and 5,
                // then 6 to 8. The data rows below use the same division.
                cell.ColSpan = 2;
                return cell.SetText("Shares");
            case 3:
                return cell.SetText(DollarSign() + "/share");
            case 4:
                cell.ColSpan = 2;
                return cell.SetText(DollarSign() + " Total");
            case 6:
                cell.ColSpan = 3;
                return cell.SetText("");
            default:
                return;
        }
    }
    const TMilkPriceMonth& month = *season.ValueAdd().GetMonth(index);
    switch (cell.Col) {
        case 0:
            TFrameReport::InitHeader1Cell(cell, TReportFormat::rfEdit);
            return cell.SetText(month.Caption());
        case 1:
            // The farm has one share count for both payments, so row 18 draws it across two rows
            // and row 19 leaves the cell alone. Without a farm it shows 0.
            if (cell.Row != 18) return;
            cell.ColSpan = 2;
            cell.RowSpan = 2;
            return showMilkPriceNumber(cell, FFarm ? FFarm->FonterraShares() : 0.0, 0);
        case 3:
            return showMilkPriceNumber(cell, month.Dividend(), 2);
        case 4:
            cell.ColSpan = 2;
            return showMilkPriceNumber(cell, month.DividendTot(), 0);
        case 6:
            if (cell.Row != 18) return;
            cell.ColSpan = 3;
            cell.RowSpan = 2;
            return cell.SetText("");
        default:
            return;
    }
}

// Splits the twenty rows: 0 to 15 are the months, 16 and 17 a second header, 18 and 19 the
// post-season payments. The last four follow UseDividend. The common data format is applied first,
// so that the header and caption cells can override it.
void TFrameMilkPriceFonterra::GetDataCell(TReportCell& cell) {
    auto& season = static_cast<TFonterraMilkPriceYear&>(*FSeason);
    InitDataCell(cell, TReportFormat::rfEdit, TMonthEra::meNone);
    const bool dividend = season.UseDividend();
    const int row = cell.Row;
    if (row < 16) {
        getMonthCells(cell, season.Months(), row, row == 0);
    } else if (dividend) {
        getDividendCells(cell);
    } else if (row < 18) {
        // The post-season months' own header.
        if (row == 16)
            initUpperHeader(cell);
        else
            initLowerHeader(cell);
        if (cell.Col == 0)
            cell.SetText(row == 16 ? "Value Add" : "Payment");
        else
            cell.SetText(fonterraHeader(row - 16, cell.Col, DollarSign(), CentSign()));
    } else {
        getMonthCells(cell, season.ValueAdd(), row - 18, row == 18);
    }
    const bool isHeaderRow = row == 16 || row == 17;
    // Columns 1 to 3 take input in the price rows; under the dividend layout the inputs are the
    // share count in column 1 and the dividend in column 3. StoreCell must have a branch for
    // whatever is opened here, or an edit would be accepted and then dropped.
    const bool isPriceColumn = cell.Col >= 1 && cell.Col <= 3;
    const bool isDividendInput = dividend && (cell.Col == 1 || cell.Col == 3);
    if (cellsEditable() && !isHeaderRow &&
        (row < 16   ? isPriceColumn
         : dividend ? isDividendInput
                    : isPriceColumn)) {
        cell.SetState(TCellState::csEditable);
        cell.Color = clWhite;
    }
    if (cell.Col == GridColumns - 1) cell.Frame.Right.Shadow();
    if (row == GridRows - 1) cell.Frame.Bottom.Shadow();
}

// Reverses the row mapping of GetDataCell. With value-add payments, an edit in row 19, column 2
// becomes UpdateSolidsPrice(1, value) on the value-add list. The number needs no scaling, because
// the editable columns are shown in the units in which they are stored, unlike fat and protein.
void TFrameMilkPriceFonterra::StoreCell(int row, int col, float value) {
    auto& season = static_cast<TFonterraMilkPriceYear&>(*FSeason);
    TMilkPriceMonthList* list = nullptr;
    int index = row;
    if (row >= 0 && row < 16) {
        list = &season.Months();
    } else if (row == 18 || row == 19) {
        index = row - 18;
        if (season.UseDividend()) {
            // The share count belongs to the farm and not to the season, so this edit reaches
            // beyond the season shown. Both post-season rows write the same count, and without a
            // farm the number is dropped.
            if (col == 1 && FFarm) FFarm->SetFonterraShares(value);
            if (col == 3) season.ValueAdd().GetMonth(index)->SetDividend(value);
            return;
        }
        list = &season.ValueAdd();
    }
    // The two header rows and rows outside the grid leave the list null and store nothing.
    if (!list) return;
    if (col == 1) list->UpdateSolidsPct(index, value);
    if (col == 2) list->UpdateSolidsPrice(index, value);
    if (col == 3) list->UpdateCCR(index, value);
}

// ---- Open Country ----

TFrameMilkPriceOpenCountry::TFrameMilkPriceOpenCountry()
    : TFrameMilkPriceMonthly(false, GridColumns, GridRows) {}

bool TFrameMilkPriceOpenCountry::AcceptsSeason(const TMilkPriceYear& season) const {
    return dynamic_cast<const TOpenCountryMilkPriceYear*>(&season) != nullptr;
}

void TFrameMilkPriceOpenCountry::GetHeaderCell(TReportCell& cell) {
    const std::string dollar = DollarSign();
    const std::string cent = CentSign();
    if (cell.Row == 0) {
        initUpperHeader(cell);
        static const char* const upper[] = {
            "Monthly",     "Solids",   "Solids",      "", "", "", "Solids", "CCR", "Fat", "Protein",
            "Solids inc.", "Fat inc.", "Protein inc."};
        // One heading covers the three incentive columns 3 to 5, whose table entries are therefore
        // blank. The bottom line that initUpperHeader hid is shown again to set the heading off
        // from the three names under it. The text is put together here because it contains the
        // farm's currency sign.
        if (cell.Col == 3) {
            cell.ColSpan = 3;
            cell.Frame.Bottom.Show();
            cell.SetText("Incentives " + dollar + "/kg");
        } else if (cell.Col >= 0 && cell.Col < GridColumns) {
            cell.SetText(upper[cell.Col]);
        }
    } else {
        initLowerHeader(cell);
        switch (cell.Col) {
            case 0:
                cell.SetText("Payment");
                break;
            case 1:
                cell.SetText("%");
                break;
            case 2:
            case 10:
                cell.SetText(dollar + "/kg");
                break;
            case 3:
                cell.SetText("Seasonal");
                break;
            case 4:
                cell.SetText("Quality");
                break;
            case 5:
                cell.SetText("Quantity");
                break;
            case 6:
                cell.SetText("value " + dollar + "/kg");
                break;
            // This column has no unit, so its lower cell stays without text instead of taking the
            // cents of the default case.
            case 7:
                break;
            default:
                cell.SetText(cent + "/kg");
                break;
        }
    }
    if (cell.Col == GridColumns - 1) cell.Frame.Right.Shadow();
}

// Grid rows and list entries share one index here, since this grid has no post-season block. The
// order of columns differs from the Fonterra grid: CCR is in column 7 and the increases are in 10
// to 12.
void TFrameMilkPriceOpenCountry::GetDataCell(TReportCell& cell) {
    TMilkPriceMonthList& list = monthly()->Months();
    InitDataCell(cell, TReportFormat::rfEdit, TMonthEra::meNone);
    const int row = cell.Row;
    const TMilkPriceMonth& month = *list.GetMonth(row);
    switch (cell.Col) {
        case 0:
            TFrameReport::InitHeader1Cell(cell, TReportFormat::rfEdit);
            cell.SetText(month.Caption());
            break;
        case 1:
            showMilkPriceNumber(cell, month.SolidsPct(), 2);
            break;
        case 2:
            showMilkPriceNumber(cell, month.Solids(), 2);
            break;
        case 7:
            showMilkPriceNumber(cell, month.CCR(), 2);
            break;
        case 8:
            showMilkPriceNumber(cell, month.Fat() * 100.0, 2);
            break;
        case 9:
            showMilkPriceNumber(cell, month.Pro() * 100.0, 2);
            break;
        case 10:
        case 11:
        case 12:
            // The first month shows no increase, as in the Fonterra grid.
            if (row == 0) {
                cell.SetText("");
                break;
            }
            // Scaled to match the headers: the solids increase stays in dollars per kg, while fat
            // and protein are multiplied by 100 for cents.
            showMilkPriceNumber(cell,
                                cell.Col == 10   ? list.GetSolidsIncrease(row)
                                : cell.Col == 11 ? list.GetFatIncrease(row) * 100.0
                                                 : list.GetProteinIncrease(row) * 100.0,
                                2);
            break;
        default:
            // The incentives and the solids value: no quantity of the season behind them.
            cell.SetText("");
            break;
    }
    // These are the three columns that StoreCell accepts, so the two lists must be changed
    // together.
    if (cellsEditable() && (cell.Col == 1 || cell.Col == 2 || cell.Col == 7)) {
        cell.SetState(TCellState::csEditable);
        cell.Color = clWhite;
    }
    if (cell.Col == GridColumns - 1) cell.Frame.Right.Shadow();
}

void TFrameMilkPriceOpenCountry::StoreCell(int row, int col, float value) {
    TMilkPriceMonthList& list = monthly()->Months();
    // Checked against the list's own length and not GridRows, so an edit can never address a month
    // that the list does not hold. Columns other than 1, 2 and 7 fall through and store nothing.
    if (row < 0 || row >= list.Count()) return;
    if (col == 1) list.UpdateSolidsPct(row, value);
    if (col == 2) list.UpdateSolidsPrice(row, value);
    if (col == 7) list.UpdateCCR(row, value);
}

}  // namespace verdane
