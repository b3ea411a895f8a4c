/*
 * Edits an enterprise's name, price schedule and milk contract, and for a dairy enterprise on a
 * farm that is not long-term shows a grid of past milk fat, protein and solids. Refresh resolves
 * the enterprise, calendar and farm, fills the fields and works out m_periods from the start of
 * the display range. The grid callbacks use those periods to caption or hide columns, while
 * ColumnItem ties each column to a stored milk record. Edits go directly to the enterprise, so
 * handlers check that one is selected before writing.
 */
#include "screens/22-farm/setup/FrameEnterpriseProperties.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "controls/model/CardList.h"
#include "controls/model/CustomPanel.h"
#include "farm/Enterprise.h"
#include "farm/Farm.h"
#include "farm/General.h"
#include "farm/MilkProdSeason.h"
#include "farm/Plan.h"
#include "finance/MilkContract.h"
#include "finance/MilkContractList.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/MobList.h"
#include "platform/rtl/FormatDateTime.h"
#include "screens/22-farm/setup/ScheduleChoices.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameReport.h"
#include "stock/Price.h"
#include "stock/PriceList.h"
#include "stock/StockTypes.h"

#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameEnterpriseProperties::Class() {
    return DeclareFrameDisplayClass<TFrameEnterpriseProperties>(
        "TFrameEnterpriseProperties", TFrameProperties::Class(),
        {"Enterprise Properties", "entproperties", 259});
}

namespace {

constexpr int EnterpriseCardMargin = 10;
constexpr int MilkColumns = 5;
constexpr int PastMilkPixelsPerInch = 96;

// Year and month packed into one number: 2024 and 6 give 202406.
std::int32_t pastMilkMonthCode(std::int32_t year, std::int32_t month) {
    return year * 100 + month;
}

std::string pastMilkCaption(std::int32_t code) {
    return FormatDateTime("mmm yy", SubMonthStartDate(code, 0));
}

}  // namespace

TFrameEnterpriseProperties::TFrameEnterpriseProperties()
    : FFairReportMilk(std::make_unique<RAdudIvaruv>()) {
    Editable = true;
    pnlEnterprise.Fields = {&edtName, &edtSchedule, &edtMilkContract};
    pnlPastMilk.Fields = {&grdPastMilk};
    m_cards.Add(pnlEnterprise);
    m_cards.Add(pnlPastMilk);
    // The field only borrows the grid; FFairReportMilk keeps ownership.
    grdPastMilk.Grid = FFairReportMilk.get();

    RAdudIvaruv& grid = *FFairReportMilk;
    grid.SetPaging(TReportPaging::rpNone);
    RAdudIvaruvBand& header = grid.ColHeader();
    header.SetRowCount(2);
    header.SetColCount(MilkColumns);
    header.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetMilkHeaderCell(cell); };
    RAdudIvaruvBand& data = grid.Data();
    data.SetRowCount(3);
    data.SetColCount(MilkColumns);
    data.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetMilkDataCell(cell); };
    data.OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { MilkAfterEdit(cell); };

    edtName.OnValidate = [this](TPropertyField& field) {
        if (FEnterprise) FEnterprise->SetName(field.Text);
    };
    edtSchedule.OnValidate = [this](TPropertyField& field) {
        edtScheduleValidate(field.ItemIndex);
    };
    edtMilkContract.OnValidate = [this](TPropertyField& field) {
        if (!FEnterprise || !FFarm) return;
        TMilkContractList& contracts = FFarm->MilkContracts();
        // The list is filled in contract order by Refresh, so the item index is also the contract
        // index. An index outside the contracts, such as -1 for no choice, changes nothing.
        if (field.ItemIndex < 0 || field.ItemIndex >= contracts.Count()) return;
        FEnterprise->SetMilkContract(contracts.GetContract(field.ItemIndex));
    };
}

TFrameEnterpriseProperties::~TFrameEnterpriseProperties() = default;

bool TFrameEnterpriseProperties::IsLocked() const {
    if (Locked()) return true;
    const auto* plan = FEnterprise ? FEnterprise->GetAncestor<TPlan>() : nullptr;
    return plan && plan->Locked();
}

TColor TFrameEnterpriseProperties::PanelColor() const {
    return Palette().PropertiesPanel.Face();
}

// Room for the two header rows and three data rows, plus 11. A row height setting of 12 gives 12 *
// 96 / 72 = 16 for each row, so 5 * 16 + 11 = 91.
int TFrameEnterpriseProperties::PastMilkHostHeight() {
    const int rowHeight = VerdanePersist().ScreenRowHeight() * PastMilkPixelsPerInch / 72;
    return 5 * rowHeight + 11;
}

// Month and year are the start of the display range, and seasons run from June to May. Columns 1
// and 2 are last season up to March and then April to May; columns 3 and 4 are the part of the
// current season before the start. A start in August 2024 gives 202306 to 202403, 202404 to
// 202405, 202406 to 202407, and nothing for column 4. A start in June gives column 3 nothing, as
// no month of the new season has passed.
TPastMilkPeriod TFrameEnterpriseProperties::ColumnPeriod(int column, std::int32_t month,
                                                         std::int32_t year) {
    const bool isWinterStart = month >= 6 && month <= 9;
    switch (column) {
        case 1:
            if (isWinterStart) return {pastMilkMonthCode(year - 1, 6), pastMilkMonthCode(year, 3)};
            break;
        case 2:
            if (isWinterStart) return {pastMilkMonthCode(year, 4), pastMilkMonthCode(year, 5)};
            break;
        case 3:
            // January stands apart because month - 1 would be 0; the last month before it is
            // December of the previous year.
            if (month == 1)
                return {pastMilkMonthCode(year - 1, 6), pastMilkMonthCode(year - 1, 12)};
            if (month >= 2 && month <= 4)
                return {pastMilkMonthCode(year - 1, 6), pastMilkMonthCode(year, month - 1)};
            // With a May start, April is split off into column 4, so column 3 stops at March: May
            // 2024 gives 202306 to 202403 and then 202404 alone.
            if (month == 5) return {pastMilkMonthCode(year - 1, 6), pastMilkMonthCode(year, 3)};
            if (month >= 7) return {pastMilkMonthCode(year, 6), pastMilkMonthCode(year, month - 1)};
            break;
        case 4:
            if (month == 5) return {pastMilkMonthCode(year, 4), pastMilkMonthCode(year, 4)};
            break;
        default:
            break;
    }
    return {};
}

// Columns 1 and 2 are last season's early and late records, 3 and 4 this season's. The pointer
// leads into the enterprise's own data, so MilkAfterEdit writes through it. The caption column and
// columns past 4 give null.
TMilkProdItem* TFrameEnterpriseProperties::ColumnItem(int column) const {
    if (!FEnterprise) return nullptr;
    switch (column) {
        case 1:
            return &FEnterprise->MilkLastSeason().Early();
        case 2:
            return &FEnterprise->MilkLastSeason().Late();
        case 3:
            return &FEnterprise->MilkThisSeason().Early();
        case 4:
            return &FEnterprise->MilkThisSeason().Late();
        default:
            return nullptr;
    }
}

bool TFrameEnterpriseProperties::milkCellsEditable() const {
    return !IsLocked() && !FLongTerm;
}

void TFrameEnterpriseProperties::Refresh() {
    TFrameProperties::Refresh();
    EnableOutputs(false, false);
    FEnterprise = dynamic_cast<TEnterprise*>(SelObject());
    FCal = FEnterprise ? FEnterprise->Cal() : nullptr;
    FFarm = FEnterprise ? dynamic_cast<TFarm*>(FEnterprise->Farm()) : nullptr;
    // All three are needed. Clearing FEnterprise when the calendar or farm is missing makes the
    // edit handlers and GetCSV1 do nothing.
    if (!FEnterprise || !FCal || !FFarm) {
        FEnterprise = nullptr;
        for (TPropertyField* field : pnlEnterprise.Fields) {
            field->ReadOnly = true;
            field->Enabled = false;
        }
        pnlPastMilk.Visible = false;
        m_cards.Arrange(*this, EnterpriseCardMargin);
        return;
    }
    // Read before the panel's visibility is decided, and kept because milkCellsEditable tests it
    // for the grid callbacks.
    FLongTerm = FFarm->General().LongTerm();
    const bool isLocked = IsLocked();

    edtName.Text = FEnterprise->Name();
    edtName.ReadOnly = isLocked;
    edtName.Enabled = true;

    grdPastMilk.GridHeight = PastMilkHostHeight();
    pnlPastMilk.Visible = FEnterprise->Species() == TSpecies::spDairy && !FLongTerm;
    const TMonthRange& display = *FCal->Display();
    // Kept for the header and data callbacks, so this must be done before the grid is redrawn.
    // Column c is stored at c - 1, as the caption column has no period.
    for (int c = 1; c <= 4; ++c)
        m_periods[c - 1] = ColumnPeriod(c, display.StartMonth(), display.StartYear());

    TMilkContractList& contracts = FFarm->MilkContracts();
    const TMilkContract* contract = FEnterprise->MilkContract();
    edtMilkContract.Items.clear();
    // Stays -1, with nothing selected, when the enterprise's contract is not among the farm's. The
    // match is by pointer, not by caption.
    edtMilkContract.ItemIndex = -1;
    for (int i = 0; i < contracts.Count(); ++i) {
        edtMilkContract.Items.push_back(contracts.GetContract(i)->Caption());
        if (contracts.GetContract(i) == contract) edtMilkContract.ItemIndex = i;
    }
    edtMilkContract.ReadOnly = isLocked;
    edtMilkContract.Enabled = true;

    TPriceList& schedules = FFarm->Schedules();
    const TScheduleChoices choices = ScheduleChoices(schedules);
    // Remembered so that edtScheduleValidate can tell the local copy entry from an ordinary
    // schedule.
    FLocalCopy = choices.LocalCopy;
    edtSchedule.Items = choices.Items;
    edtSchedule.ItemIndex = schedules.IndexOf(FEnterprise->Schedule());
    edtSchedule.ReadOnly = isLocked;
    edtSchedule.Enabled = true;

    RAdudIvaruv& grid = *FFairReportMilk;
    grid.SetRowHeight(VerdanePersist().ScreenRowHeight());
    grid.ColHeader().ResetSpanInfo();
    grid.Data().ResetSpanInfo();
    grid.Invalidate();

    // Cards are arranged after their visibility is set, and the back panel is then sized from the
    // card list's required size.
    m_cards.Arrange(*this, EnterpriseCardMargin);
    const TCardList& list = Cards();
    TCustomPanel& back = PanelBack();
    back.SetBounds(back.Left(), back.Top(), list.RequiredWidth() + 2, list.RequiredHeight() + 2);
    FrameResize();
}

void TFrameEnterpriseProperties::GetCSV1(std::vector<std::string>& Lines) {
    if (!FEnterprise) return;
    Lines.push_back("Species," + SpeciesToString(FEnterprise->Species()));
    Lines.push_back("Mob Count," + std::to_string(FEnterprise->Mobs().Count()));
    Lines.push_back("Lactating Mob Count," +
                    std::to_string(FEnterprise->Mobs().LactatingCowMobCount()));
}

// Rebuilds the choices from what Refresh stored and tests for the local copy entry first; picking
// it adds a new schedule to the farm's list and assigns that. If no copy comes back, the
// enterprise keeps its schedule. Other indexes select directly from the list.
void TFrameEnterpriseProperties::edtScheduleValidate(int index) {
    if (!FEnterprise || !FFarm || index < 0) return;
    TPriceList& schedules = FFarm->Schedules();
    TScheduleChoices choices;
    choices.Items = edtSchedule.Items;
    choices.LocalCopy = FLocalCopy;
    if (choices.IsLocalCopy(index)) {
        if (TPrice* copy = AddLocalCopy(schedules)) FEnterprise->SetSchedule(copy);
    } else if (index < schedules.Count()) {
        FEnterprise->SetSchedule(schedules.GetPrice(index));
    }
}

void TFrameEnterpriseProperties::GetMilkHeaderCell(TReportCell& cell) {
    TFrameReport::InitHeader1Cell(cell, TReportFormat::rfClassic);
    // Done before the row is looked at, so a column without a period is collapsed in both header
    // rows. The data cells do the same.
    if (cell.Col >= 1 && cell.Col <= 4 && !m_periods[cell.Col - 1].Visible()) cell.ColWidth = 0;
    if (cell.Row == 0) {
        if (cell.Col == 0) {
            cell.ColSpan = MilkColumns;
            cell.SetText("Past Milk Production");
        }
        return;
    }
    if (cell.Col == 0) {
        cell.SetText("(Total kg)");
        return;
    }
    if (cell.Col > 4) return;
    const TPastMilkPeriod& period = m_periods[cell.Col - 1];
    if (!period.Visible()) return;
    // A one-month period shows a single caption: 202404 alone reads "Apr 24", while 202306 to
    // 202403 reads "Jun 23 - Mar 24".
    if (period.First == period.Last)
        cell.SetText(pastMilkCaption(period.First));
    else
        cell.SetText(pastMilkCaption(period.First) + " - " + pastMilkCaption(period.Last));
}

void TFrameEnterpriseProperties::GetMilkDataCell(TReportCell& cell) {
    TFrameReport::InitBasicCell(cell);
    if (cell.Col == 0) {
        static const char* const captions[] = {"Fat", "Protein", "Solids"};
        cell.Shaded = true;
        cell.Color = clHeaderFill;
        if (cell.Row >= 0 && cell.Row < 3) cell.SetText(captions[cell.Row]);
        return;
    }
    if (cell.Col > 4) return;
    if (!m_periods[cell.Col - 1].Visible()) cell.ColWidth = 0;
    const TMilkProdItem* item = ColumnItem(cell.Col);
    if (!item) return;
    switch (cell.Row) {
        case 0:
            cell.SetAsFloat(item->Fat());
            break;
        case 1:
            cell.SetAsFloat(item->Protein());
            break;
        case 2:
            cell.SetAsFloat(item->Solids());
            break;
        default:
            return;
    }
    // Only fat and protein can be typed; the solids row is display only, even when the screen is
    // unlocked.
    if (cell.Row < 2 && milkCellsEditable()) {
        cell.Color = clWhite;
        cell.SetState(TCellState::csEditable);
    } else {
        cell.Color = ReadOnlyCellColor;
    }
}

// Applies the same limits as the drawn cells. Text that does not convert to a number leaves the
// stored value as it was.
void TFrameEnterpriseProperties::MilkAfterEdit(TReportCellEdit& cell) {
    if (!milkCellsEditable() || cell.Row < 0 || cell.Row > 1) return;
    TMilkProdItem* item = ColumnItem(cell.Col);
    double value = 0.0;
    if (!item || !cell.TryAsFloat(value)) return;
    if (cell.Row == 0)
        item->SetFat(static_cast<float>(value));
    else
        item->SetProtein(static_cast<float>(value));
}

}  // namespace verdane
