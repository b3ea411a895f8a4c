/*
 * Fills two read-only report pages with the milk payments of the selected farm, enterprise or mob:
 * one page breaks a single month into its payment parts, the other gives one row per displayed
 * month. The free MilkPayments functions turn the selection into a plan, an enterprise and a
 * month's figures, and Refresh stores what they find in the page's fields and sizes the grid. The
 * grid then asks for its contents cell by cell through the OnGetCell handlers, which read those
 * fields, so a change of month or share has to go through Refresh before it shows. The monthly
 * page also keeps its month and selected group in two globals, handed from a destroyed page to the
 * next one built.
 */
#include "screens/19-reproduction/FrameMilkPayments.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/Plan.h"
#include "finance/DairyShare.h"
#include "finance/MilkContract.h"
#include "finance/MilkFinancialData.h"
#include "finance/MilkFinancialItem.h"
#include "finance/MilkPriceType.h"
#include "finance/MilkPriceYear.h"
#include "finance/MilkPriceYearList.h"
#include "finance/PlanFinancialData.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "finance/SimpleMilkFinancialItem.h"
#include "finance/StockFinancialData.h"
#include "finance/StockFinancialParameter.h"
#include "finance/StockFinancialPeriodList.h"
#include "finance/StockFinancialPeriodSet.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/Mob.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameMilkByMonth::Class() {
    return DeclareFrameDisplayClass<TFrameMilkByMonth>(
        "TFrameMilkByMonth", TFrameReport::Class(), {"Milk Payments by Month", "milkmonth", 290});
}

const TFrameDisplayClass& TFrameMilkReportSimple::Class() {
    return DeclareFrameDisplayClass<TFrameMilkReportSimple>(
        "TFrameMilkReportSimple", TFrameReport::Class(),
        {"Milk Payments", "milkreportbrazil", 295});
}

namespace {

// Kept from one monthly page to the next until the program ends.
std::int32_t g_byMonthCode = 0;
// The selected group, written by the page's destructor and read by its constructor together with
// the month code.
int g_byMonthGroup = 0;

// Columns 0 to 2 hold labels, 3 the quantity, 4 the rate, 5 the total, 6 the farm share and 7 the
// milker share. The last two are dropped when the plan has no sharing.
constexpr int ByMonthColumns = 8;
// Nine rows for this season followed by seven for last season; the short table is just the first
// nine.
constexpr int LongRowCount = 16;
constexpr int ShortRowCount = 9;

bool isEnterpriseOrMob(TUndoObject* selected) {
    return selected != nullptr &&
           (selected->Code() == TypeCode::Enterprise || selected->Code() == TypeCode::Mob);
}

// Cuts a month caption at its first blank, so "Jun 24" gives "Jun". A caption without a blank is
// returned whole.
std::string monthName(std::int32_t code) {
    const std::string caption = MonthCodeCaption(code);
    const std::size_t blank = caption.find(' ');
    return blank == std::string::npos ? caption : caption.substr(0, blank);
}

// Two months joined: "mmm yy-mmm yy" across years, "mmm-mmm yy" within one, "mmm yy" for one.
std::string monthSpan(std::int32_t first, std::int32_t last) {
    if (first == last) return MonthCodeCaption(first);
    // Month codes are year times 100 plus month, so dividing by 100 leaves the year: 202306 and
    // 202405 give 2023 and 2024, and both captions keep their year.
    if (first / 100 != last / 100) return MonthCodeCaption(first) + "-" + MonthCodeCaption(last);
    return monthName(first) + "-" + MonthCodeCaption(last);
}

std::string milkTo(std::int32_t code) {
    return "(Milk to " + MonthCodeCaption(code) + ")";
}

// Starts from no frame and draws the left edge, so neighbouring cells share one line; the right
// edge is left to the table's last column. Top and bottom are the caller's choice. In preview the
// right and bottom edges are shadowed instead of shown.
void setByMonthFrame(TReportCell& cell, int lastCol, bool top, bool bottom) {
    cell.Frame.Hide();
    cell.Frame.Left.Show();
    if (top) cell.Frame.Top.Show();
    // Col + ColSpan - 1 is the last column the cell covers, taken from the span as it stands at
    // the call.
    if (cell.Col + cell.ColSpan - 1 >= lastCol) {
        if (cell.Preview)
            cell.Frame.Right.Shadow();
        else
            cell.Frame.Right.Show();
    }
    if (bottom) {
        if (cell.Preview)
            cell.Frame.Bottom.Shadow();
        else
            cell.Frame.Bottom.Show();
    }
}

// Sets the number format before the value. BlankZero is turned on here for every number passed
// through, so a caller's earlier setting of it does not last.
void setPaymentNumber(TReportCell& cell, double value, int decimals) {
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.BlankZero = true;
    cell.Decimals = decimals;
    cell.SetAsFloat(value);
}

// The fixed payment component of a data row of the monthly page.
enum class ByMonthPart : std::uint8_t { item, leaf, dividend };

// How RowValue reads one row. The fat flag picks the fat or protein side of an item row and has no
// effect on leaf and dividend rows.
struct ByMonthRow {
    ByMonthPart part;
    bool isFat;
};

// Indexed by data row: 0 to 8 are this season, 9 to 15 last season. The row numbers are repeated
// in byMonthItem, byMonthLeaf, startsValueGroup, smallerLabel and rowLabel, so moving a row means
// changing all of them together.
const ByMonthRow ByMonthRows[LongRowCount] = {
    {ByMonthPart::item, false},    {ByMonthPart::item, true},  {ByMonthPart::leaf, false},
    {ByMonthPart::leaf, false},    {ByMonthPart::item, false}, {ByMonthPart::item, true},
    {ByMonthPart::item, false},    {ByMonthPart::item, true},  {ByMonthPart::dividend, false},
    {ByMonthPart::item, false},    {ByMonthPart::item, true},  {ByMonthPart::item, false},
    {ByMonthPart::item, true},     {ByMonthPart::item, false}, {ByMonthPart::item, true},
    {ByMonthPart::dividend, false}};

// Gives the item behind a row; a protein row and the fat row below it share one item. The result
// is null for leaf and dividend rows, and RowValue dereferences it unchecked, so each row marked
// as an item in ByMonthRows needs a case here.
const TMilkFinancialItem* byMonthItem(const TMilkFinancialData& milk, int row) {
    switch (row) {
        case 0:
        case 1:
            return &milk.Standard1();
        case 4:
        case 5:
            return &milk.Increase1();
        case 6:
        case 7:
            return &milk.ValueAdd1();
        case 9:
        case 10:
            return &milk.Increase2();
        case 11:
        case 12:
            return &milk.ValueAdd2();
        case 13:
        case 14:
            return &milk.ValueAddIncr2();
        default:
            return nullptr;
    }
}

// The counterpart of byMonthItem for the rows that have a single figure instead of protein and
// fat. Rows marked leaf or dividend in ByMonthRows must have a case here, since RowValue
// dereferences this result unchecked too.
const TStockFinancialParameter* byMonthLeaf(const TMilkFinancialData& milk, int row) {
    switch (row) {
        case 2:
            return &milk.VolumeAdj1();
        case 3:
            return &milk.DairyNZLevy1();
        case 8:
            return &milk.Dividend1();
        case 15:
            return &milk.Dividend2();
        default:
            return nullptr;
    }
}

// The first row of each group of value rows.
bool startsValueGroup(int row) {
    return row == 0 || row == 4 || row == 6 || row == 8 || row == 9 || row == 11 || row == 13 ||
           row == 15;
}

// Rows whose label cells GetDataCell draws one size smaller. The test is by row, so it applies to
// all three label columns, not just the one with the long text.
bool smallerLabel(int row) {
    return row == 1 || row == 2 || row == 5 || row == 7 || row == 10 || row == 11 || row == 12 ||
           row == 14;
}

// Column 5, and any column other than 6 and 7, gives the unshared total.
TSharePart shareOfColumn(int col) {
    return col == 6 ? TSharePart::shFarmer : col == 7 ? TSharePart::shMilker : TSharePart::shTot;
}

}  // namespace

// A farm stands for the plan it returns from Plan(); any other selection is resolved through its
// parent plan. Null in gives null out, and callers have to allow for a null plan.
TPlan* MilkPaymentsPlan(TUndoObject* selected) {
    if (selected == nullptr) return nullptr;
    if (selected->Code() == TypeCode::Farm)
        if (auto* farm = dynamic_cast<TFarm*>(selected)) return farm->Plan();
    return GetParentPlan(selected);
}

// The enterprise decides whose milk contract the monthly page uses. Outside an enterprise or mob
// the plan's first enterprise stands in, even though MilkPaymentsMonthData then takes its figures
// from the whole plan.
TEnterprise* MilkPaymentsEnterprise(TUndoObject* selected, TPlan* plan) {
    if (isEnterpriseOrMob(selected)) return selected->GetAncestor<TEnterprise>();
    if (plan == nullptr || plan->Enterprises().Count() == 0) return nullptr;
    return plan->Enterprises().GetEnterprise(0);
}

// Picks the figures at the level of the selection: the mob's own, the enterprise's own, otherwise
// the plan's stock figures. A mob or enterprise without that month gives null and does not fall
// back to the plan. The result points into the period set, so it is borrowed and not to be
// deleted.
TStockFinancialData* MilkPaymentsMonthData(TUndoObject* selected, TPlan* plan,
                                           std::int32_t monthCode) {
    if (selected != nullptr && selected->Code() == TypeCode::Mob) {
        if (auto* mob = dynamic_cast<TMob*>(selected)) {
            TStockFinancialPeriodSet* set = mob->FinancialPeriods().GetMonthByCode(monthCode, 0);
            return set ? &set->Data() : nullptr;
        }
    }
    if (selected != nullptr && selected->Code() == TypeCode::Enterprise) {
        if (auto* enterprise = dynamic_cast<TEnterprise*>(selected)) {
            TStockFinancialPeriodSet* set =
                enterprise->FinancialPeriods().GetMonthByCode(monthCode, 0);
            return set ? &set->Data() : nullptr;
        }
    }
    if (plan == nullptr) return nullptr;
    TPlanFinancialPeriodSet* set = plan->FinancialPeriods().GetMonthByCode(monthCode, 0);
    return set ? &set->Data().Stock() : nullptr;
}

// False without a plan or a sharing object, so both pages then show totals only.
bool MilkPaymentsShared(TPlan* plan) {
    TDairyShare* sharing = plan ? plan->Sharing() : nullptr;
    return sharing != nullptr && sharing->Any();
}

// ---- Payments by month ----

TFrameMilkByMonth::TFrameMilkByMonth() {
    FFinancial = true;
    HideTabs = true;
    m_btnMonth.SetCaption("Month");
    m_btnMonth.SetWidth(100);
    m_btnMonth.SetArrow(true);
    m_btnMonth.SetArrowStyle(TArrowStyle::asMini);
    m_btnMonth.SetArrowDir(TArrowDir::adDown);
    m_btnMonth.SetArrowPos(TArrowPos::apRight);
    m_btnMonth.SetPopupMenu(&m_mnuMonth);

    RAdudIvaruv& grid = FairReport();
    grid.ReadOnly = true;
    grid.SetPaging(TReportPaging::rpTab);
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.Caption = "Table";
    group.MaxColWidth = 80;
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(2);
    group.ColHeader().SetColCount(ByMonthColumns);
    // Data rows start at none; Refresh sets 9 or 16 once the month and the contract are known.
    group.Data().SetRowCount(0);
    group.Data().SetColCount(ByMonthColumns);
    group.Total().SetRowCount(1);
    group.Total().SetColCount(ByMonthColumns);
    group.FootNote().SetRowCount(0);
    // The handlers hold a plain pointer to this page and read the fields filled by Refresh at the
    // time a cell is asked for.
    group.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    group.Total().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTotalCell(cell); };

    // Zero means no month is remembered, and Refresh then takes the first displayed month.
    FMonthCode = g_byMonthCode;
    // Comes after SetGroupCount, as the remembered group is checked against the number of groups
    // the grid has now.
    if (g_byMonthGroup < grid.GroupCount()) grid.SetSelGroup(g_byMonthGroup);
}

TFrameMilkByMonth::~TFrameMilkByMonth() {
    g_byMonthCode = FMonthCode;
    g_byMonthGroup = FairReport().SelGroup();
}

// Clears the values for the next page built. A page that is open meanwhile keeps its own month and
// writes it back when it is destroyed.
void TFrameMilkByMonth::ResetRemembered() {
    g_byMonthCode = 0;
    g_byMonthGroup = 0;
}

// Takes the code unchecked; Refresh replaces one that lies outside the displayed months.
void TFrameMilkByMonth::SetMonthCode(std::int32_t code) {
    FMonthCode = code;
    Refresh();
}

// The order matters: the month is settled first, then the pricing kind and row count, then the
// labels and figures that depend on them, and last the grid's size. Without an enterprise, a
// calendar or any displayed month it stops early and leaves the grid as it was.
void TFrameMilkByMonth::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    FPlan = MilkPaymentsPlan(SelObject());
    FCal = FPlan ? FPlan->Cal() : nullptr;
    TFarm* farm = FPlan ? FPlan->owningFarm() : nullptr;
    FCentSign = farm ? farm->Context().CentSign() : "c";
    FDollarSign = farm ? farm->Context().DollarSign() : "$";
    FEnt = MilkPaymentsEnterprise(SelObject(), FPlan);
    if (FEnt == nullptr || FCal == nullptr) return;

    const TMonthList& months = FCal->Display()->Months();
    if (months.Count() == 0) return;
    // A month remembered from another display range gives way to the first month.
    if (FMonthCode == 0 || months.GetMonthByCode(FMonthCode) == nullptr)
        FMonthCode = months.First()->Code();

    // Rebuilt on each refresh because the displayed months may have changed, and so that the tick
    // follows the current month.
    m_mnuMonth.Clear();
    for (int i = 0; i < months.Count(); ++i) {
        const std::int32_t code = months.GetMonth(i)->Code();
        PopupMenuEntry& entry = m_mnuMonth.Add(MonthCodeCaption(code));
        entry.Tag = code;
        entry.Checked = code == FMonthCode;
        entry.OnClick = [this, code](const PopupMenuEntry&) { SetMonthCode(code); };
    }
    m_btnMonth.SetCaption(MonthCodeCaption(FMonthCode));

    const std::int32_t month = FMonthCode % 100;
    const std::int32_t year = FMonthCode / 100;
    FThisMonthLabel = MonthCodeCaption(FMonthCode);
    TMilkContract* contract = FEnt->MilkContract();
    FUsingSimplePrices = contract != nullptr && contract->Pricing() == TMilkPriceType::mpSimple;
    // Last season's rows appear only from June to September and only when the contract is not
    // simply priced. So 202407 gives 16 rows and 202410 gives 9. An enterprise without a contract
    // counts as not simple.
    FRowCount = !FUsingSimplePrices && month >= 6 && month <= 9 ? LongRowCount : ShortRowCount;
    FMaxRow = FRowCount - 1;
    setLabels(month, year);
    setPriceLabels();
    FFinData = MilkPaymentsMonthData(SelObject(), FPlan, FMonthCode);
    // The two share columns, 6 and 7, exist only while the plan has sharing; otherwise the table
    // ends at the total in column 5.
    FMaxCol = MilkPaymentsShared(FPlan) ? 7 : 5;
    FColCount = FMaxCol + 1;

    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.ColHeader().SetColCount(FColCount);
    group.Data().SetColCount(FColCount);
    group.Total().SetColCount(FColCount);
    group.Data().SetRowCount(FRowCount);
    // Spans are set cell by cell in the handlers, so those kept from the previous layout are
    // dropped before the grid is drawn again.
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    group.Total().ResetSpanInfo();
    FairReport().Invalidate();
}

// Works out which months' milk each payment row covers, all from the shown month. Seasons run from
// June to May.
void TFrameMilkByMonth::setLabels(std::int32_t month, std::int32_t year) {
    const std::int32_t y = year * 100;
    FToDateLabel2 = month == 3 ? milkTo(y + 3) : "N/A";
    FLastSeasonLabel2 = "N/A";
    FLastSeasonLabel1 = "N/A";
    // The increase covers the season's milk up to the month before. January has to step back a
    // year, so 202401 gives 202312; June has no earlier month in its season; July has only June,
    // so it is named without "to".
    if (month == 1)
        FToDateLabel1 = milkTo((year - 1) * 100 + 12);
    else if (month == 6)
        FToDateLabel1 = "N/A";
    else if (month == 7)
        FToDateLabel1 = "(Milk " + MonthCodeCaption(y + 6) + ")";
    else
        FToDateLabel1 = milkTo(y + month - 1);
    // Not reset in other months, whose table is nine rows long and so does not reach row 10, where
    // this label is used.
    if (month >= 6 && month <= 9) FLastSeasonLabel3 = milkTo(y + 5);
    if (month == 9) {
        FLastSeasonLabel2 = "(Milk Apr-" + MonthCodeCaption(y + 5) + ")";
        FLastSeasonLabel1 = milkTo(y + 3);
    }
    // January to May belong to the season begun the year before: 202403 gives start 2023, so this
    // season is 202306 to 202405 and last season 202206 to 202305.
    const std::int32_t start = month <= 5 ? year - 1 : year;
    FThisSeasonLabel = monthSpan(start * 100 + 6, (start + 1) * 100 + 5);
    FLastSeasonLabel = monthSpan((start - 1) * 100 + 6, start * 100 + 5);
}

// Both labels are emptied first, so a missing contract or season leaves a blank instead of the
// previous month's text. It reads FUsingSimplePrices, which Refresh must set beforehand.
void TFrameMilkByMonth::setPriceLabels() {
    FThisSeasonPriceLabel.clear();
    FLastSeasonPriceLabel.clear();
    TMilkContract* contract = FEnt ? FEnt->MilkContract() : nullptr;
    TMilkPriceYearList* seasons = contract ? contract->Years() : nullptr;
    if (seasons == nullptr) return;
    if (TMilkPriceYear* season = seasons->GetPrimarySeason(FMonthCode))
        FThisSeasonPriceLabel = season->UsingLabel();
    if (FUsingSimplePrices) return;
    // Taking 100 from a month code gives the same month a year earlier, 202407 becoming 202307,
    // which falls in last season.
    if (TMilkPriceYear* season = seasons->GetPrimarySeason(FMonthCode - 100))
        FLastSeasonPriceLabel = season->UsingLabel();
}

// The number behind a cell in columns 3 to 7. Label columns, rows beyond the current row count and
// a month without figures all give 0, which also keeps the lookups in ByMonthRows within the
// table.
float TFrameMilkByMonth::RowValue(int row, int col) const {
    if (FFinData == nullptr || row < 0 || row >= FRowCount || col < 3 || col > 7) return 0.0f;
    const TMilkFinancialData& milk = FFinData->Milk();
    const ByMonthRow& kind = ByMonthRows[row];
    if (kind.part == ByMonthPart::item) {
        const TMilkFinancialItem& item = *byMonthItem(milk, row);
        if (col == 3)
            return (kind.isFat ? item.FatKg() : item.ProKg()).GetDollarsByShare(TSharePart::shTot);
        if (col == 4) return kind.isFat ? item.FatRate() : item.ProRate();
        return (kind.isFat ? item.Fat() : item.Pro()).GetDollarsByShare(shareOfColumn(col));
    }
    const TStockFinancialParameter& leaf = *byMonthLeaf(milk, row);
    // A dividend has no quantity or rate here; GetDataCell writes a dash in those two cells
    // without asking for the value.
    if (col == 3) return kind.part == ByMonthPart::dividend ? 0.0f : leaf.TotKg();
    // Leaf rates are held in dollars per kg, while the column is headed in cents: 0.035 becomes
    // 3.5. Item rates are returned above as they are stored.
    if (col == 4)
        return kind.part == ByMonthPart::dividend
                   ? 0.0f
                   : leaf.GetDollarsPerKg(TSharePart::shTot) * 100.0f;
    return leaf.GetDollarsByShare(shareOfColumn(col));
}

// The month name sits in one cell spanning the three label columns and both header rows, so the
// other label cells only get their width.
void TFrameMilkByMonth::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfParchment);
    setByMonthFrame(cell, FMaxCol, true, false);
    if (cell.Col < 0 || cell.Col > FMaxCol) return;
    if (cell.Col <= 2) {
        cell.ColWidth = cell.Col == 0 ? 2.0 : 1.2;
        if (cell.Col != 0 || cell.Row != 0) return;
        cell.ColSpan = 3;
        cell.RowSpan = 2;
        return cell.SetText(FThisMonthLabel);
    }
    static const char* const firstRow[] = {"Quantity", "Rate", "Total", "Farm Share",
                                           "Milker Share"};
    // The captions start at column 3, so column 5 reads entry 2, "Total".
    if (cell.Row == 0) return cell.SetText(firstRow[cell.Col - 3]);
    if (cell.Col == 3) return cell.SetText("kg");
    if (cell.Col == 4) return cell.SetText(FCentSign + "/kg");
    cell.SetText(FDollarSign);
}

// Text of the three label columns: season, payment with the milk it covers beneath it, and
// component. An empty result leaves the cell blank. Last season's rows mostly repeat this season's
// captions, which is why several cases share one text.
std::string TFrameMilkByMonth::rowLabel(int row, int col) const {
    if (col == 0) {
        switch (row) {
            case 0:
                return "This Season";
            case 2:
                return FThisSeasonLabel;
            case 7:
                return FThisSeasonPriceLabel;
            case 9:
                return "Last Season";
            case 11:
                return FLastSeasonLabel;
            case 14:
                return FLastSeasonPriceLabel;
            default:
                return {};
        }
    }
    if (col == 1) {
        switch (row) {
            case 0:
                return "Standard";
            case 1:
                return "(Milk " + FThisMonthLabel + ")";
            case 4:
            case 9:
                return "Increase";
            case 5:
                return FUsingSimplePrices ? "N/A" : FToDateLabel1;
            case 6:
            case 11:
                return "Value Add";
            case 7:
                // Under simple pricing the value add is labelled with the shown month's own milk;
                // otherwise it is the March-only label from setLabels.
                return FUsingSimplePrices ? "(Milk " + FThisMonthLabel + ")" : FToDateLabel2;
            case 8:
            case 15:
                return "Dividend";
            case 10:
                return FLastSeasonLabel3;
            case 12:
                return FLastSeasonLabel2;
            case 13:
                return "Value Add Incr.";
            case 14:
                return FLastSeasonLabel1;
            default:
                return {};
        }
    }
    if (col != 2) return {};
    if (row == 2) return "Volume Adj.";
    if (row == 3) return "DairyNZ Levy";
    if (row == 8 || row == 15) return {};
    return ByMonthRows[row].isFat ? "Fat" : "Protein";
}

void TFrameMilkByMonth::GetDataCell(TReportCell& cell) {
    if (cell.Row < 0 || cell.Row >= FRowCount || cell.Col < 0 || cell.Col > FMaxCol) return;
    const int row = cell.Row;
    const bool dividend = ByMonthRows[row].part == ByMonthPart::dividend;
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    const bool dividendCaption = dividend && cell.Col <= 1;
    // Odd rows are shaded, except the caption cells of a dividend row. That matters for row 15;
    // row 8 is even and white anyway.
    cell.Color = row % 2 == 1 && !dividendCaption ? GetRowShading(cell.Preview) : clWhite;
    // The season column gets a line only at the start of each season, rows 0 and 9, so its
    // captions read as one block down the rows. The other columns get one at each payment group.
    if (cell.Col == 0)
        setByMonthFrame(cell, FMaxCol, row == 0 || row == 9, false);
    else
        setByMonthFrame(cell, FMaxCol, startsValueGroup(row), false);
    if (cell.Col <= 2) {
        cell.ColWidth = cell.Col == 0 ? 2.0 : 1.2;
        cell.Alignment = TCellAlignment::caCenterLeft;
        // A dividend has no protein or fat part, so its caption also takes the component column.
        if (cell.Col == 1 && dividend) cell.ColSpan = 2;
        if (smallerLabel(row)) cell.Size = cell.Size - 1;
        return cell.SetText(rowLabel(row, cell.Col));
    }
    if (dividend && cell.Col <= 4) {
        cell.Alignment = TCellAlignment::caCenterRight;
        return cell.SetText("-");
    }
    // Rates show two decimals; quantities and dollars are rounded to whole numbers.
    setPaymentNumber(cell, RowValue(row, cell.Col), cell.Col == 4 ? 2 : 0);
}

void TFrameMilkByMonth::GetTotalCell(TReportCell& cell) {
    if (cell.Col < 0 || cell.Col > FMaxCol) return;
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    cell.Color = clWhite;
    setByMonthFrame(cell, FMaxCol, true, true);
    cell.Bold = true;
    if (cell.Col <= 2) {
        cell.ColWidth = cell.Col == 0 ? 2.0 : 1.2;
        if (cell.Col != 0) return;
        cell.ColSpan = 3;
        cell.Alignment = TCellAlignment::caCenterLeft;
        return cell.SetText("Total");
    }
    // Quantity and rate have no total, as the rows count different milk and different rates.
    if (cell.Col <= 4 || FFinData == nullptr) return;
    cell.BlankZero = false;
    setPaymentNumber(cell, FFinData->TotMilk().GetDollarsByShare(shareOfColumn(cell.Col)), 0);
}

// ---- Simple payments ----

namespace {

constexpr int SimpleColumns = 7;
// Indexed by FSharing, which ColumnValue also casts to TSharePart, so the order here has to match
// the values of that enum.
const char* const SharingCaptions[] = {"Total", "Farm Share", "Milker Share"};

}  // namespace

TFrameMilkReportSimple::TFrameMilkReportSimple() {
    FFinancial = true;
    HideTabs = true;
    m_btnSharing.SetCaption("Total");
    m_btnSharing.SetWidth(100);
    m_btnSharing.SetArrow(true);
    m_btnSharing.SetArrowStyle(TArrowStyle::asMini);
    m_btnSharing.SetArrowDir(TArrowDir::adDown);
    m_btnSharing.SetArrowPos(TArrowPos::apRight);
    m_btnSharing.SetPopupMenu(&m_mnuSharing);
    // The menu is built once, its entries being fixed; Refresh only moves the tick, finding the
    // entry by its Tag.
    for (int share = 0; share < 3; ++share) {
        PopupMenuEntry& entry = m_mnuSharing.Add(SharingCaptions[share]);
        entry.Tag = share;
        entry.OnClick = [this, share](const PopupMenuEntry&) { SetSharing(share); };
    }

    RAdudIvaruv& grid = FairReport();
    grid.ReadOnly = true;
    grid.SetPaging(TReportPaging::rpTab);
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.MaxColWidth = 80;
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(2);
    group.ColHeader().SetColCount(SimpleColumns);
    group.Data().SetRowCount(0);
    group.Data().SetColCount(SimpleColumns);
    group.Total().SetRowCount(1);
    group.Total().SetColCount(SimpleColumns);
    group.FootNote().SetRowCount(0);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    group.Total().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTotalCell(cell); };
}

// A number outside 0 to 2 becomes 0, the total, which keeps the index into SharingCaptions in
// range.
void TFrameMilkReportSimple::SetSharing(int sharing) {
    FSharing = sharing < 0 || sharing > 2 ? 0 : sharing;
    Refresh();
}

void TFrameMilkReportSimple::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    FPlan = MilkPaymentsPlan(SelObject());
    FCal = FPlan ? FPlan->Cal() : nullptr;
    const bool shared = MilkPaymentsShared(FPlan);
    m_btnSharing.SetVisible(shared);
    // Comes before the caption and the ticks are set, so that a plan without sharing goes back to
    // the total even if a share was chosen for an earlier plan.
    if (!shared) FSharing = 0;
    m_btnSharing.SetCaption(SharingCaptions[FSharing]);
    for (int i = 0; i < m_mnuSharing.Count(); ++i)
        m_mnuSharing.Item(i).Checked = m_mnuSharing.Item(i).Tag == FSharing;
    // One row per displayed month; without a calendar the table has no data rows.
    const int rows = FCal ? FCal->Display()->Months().Count() : 0;
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.Data().SetRowCount(rows);
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    group.Total().ResetSpanInfo();
    FairReport().Invalidate();
}

// A month code of 0 asks for the whole display period, which is how the total row gets its figures
// without adding up the months. A missing plan or month gives 0, drawn as a blank.
float TFrameMilkReportSimple::ColumnValue(std::int32_t monthCode, int col) const {
    if (FPlan == nullptr) return 0.0f;
    TPlanFinancialPeriodSet* set = monthCode == 0
                                       ? &FPlan->FinancialPeriods().Display()
                                       : FPlan->FinancialPeriods().GetMonthByCode(monthCode, 0);
    if (set == nullptr) return 0.0f;
    const TMilkFinancialData& milk = set->Data().Stock().Milk();
    const TSimpleMilkFinancialItem& simple = milk.Simple();
    const auto share = static_cast<TSharePart>(FSharing);
    switch (col) {
        case 1:
            // The solids are the full quantity whichever share is chosen; only the dollar columns
            // follow FSharing.
            return simple.Base().TotKg();
        case 2:
            return simple.Base().GetDollarsByShare(share);
        case 3:
            return simple.ValueAdd().GetDollarsByShare(share);
        case 4:
            return simple.Premium().GetDollarsByShare(share);
        case 5:
            return milk.DairyNZLevy1().GetDollarsByShare(share);
        case 6:
            // The levy is added with the sign it is stored with, so this column equals the simple
            // total plus the levy column beside it.
            return simple.Tot().GetDollarsByShare(share) +
                   milk.DairyNZLevy1().GetDollarsByShare(share);
        default:
            return 0.0f;
    }
}

void TFrameMilkReportSimple::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfParchment);
    setByMonthFrame(cell, FMaxCol, true, false);
    if (cell.Col < 0 || cell.Col > FMaxCol) return;
    if (cell.Col <= 1) {
        if (cell.Row != 0) return;
        cell.RowSpan = 2;
        return cell.SetText(cell.Col == 0 ? "Month" : "Solids (kg)");
    }
    if (cell.Row == 0) {
        // Only column 2 carries the heading, spanning columns 2 to 6; the cells it covers are left
        // without text.
        if (cell.Col != 2) return;
        cell.ColSpan = 5;
        return cell.SetText("Payment ($)");
    }
    static const char* const parts[] = {"Base", "Value Add", "Premium", "DairyNZ Levy", "Total"};
    cell.SetText(parts[cell.Col - 2]);
}

void TFrameMilkReportSimple::GetDataCell(TReportCell& cell) {
    if (FCal == nullptr || cell.Col < 0 || cell.Col > FMaxCol) return;
    const TMonthList& months = FCal->Display()->Months();
    if (cell.Row < 0 || cell.Row >= months.Count()) return;
    // Row numbers follow the displayed months, so row 0 is the first of them and its code is the
    // key for the figures.
    const std::int32_t code = months.GetMonth(cell.Row)->Code();
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    cell.Color = cell.Row % 2 == 1 ? GetRowShading(cell.Preview) : clWhite;
    setByMonthFrame(cell, FMaxCol, false, false);
    if (cell.Col == 0) {
        cell.Alignment = TCellAlignment::caCenterLeft;
        return cell.SetText(MonthCodeCaption(code));
    }
    setPaymentNumber(cell, ColumnValue(code, cell.Col), 0);
}

void TFrameMilkReportSimple::GetTotalCell(TReportCell& cell) {
    if (FPlan == nullptr || cell.Col < 0 || cell.Col > FMaxCol) return;
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    cell.Color = clWhite;
    setByMonthFrame(cell, FMaxCol, true, true);
    cell.Bold = true;
    if (cell.Col == 0) {
        cell.Alignment = TCellAlignment::caCenterLeft;
        return cell.SetText("Total");
    }
    setPaymentNumber(cell, ColumnValue(0, cell.Col), 0);
}

}  // namespace verdane
