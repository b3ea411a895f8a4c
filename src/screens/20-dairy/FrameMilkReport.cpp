/*
 * Fills three read-only month tables that share one base: milk production of the selected object,
 * the milkers of one dairy mob, and modelled against actual milk of a plan. Each constructor lays
 * out the grid through SetUpMilkGrid and hooks up its cell callbacks; each Refresh then finds the
 * plan, calendar and period lists for the selection and ends in RefreshMilkGrid, which sets the
 * rows. The callbacks style a cell through MilkHeaderCell or MilkDataCell first and add figures
 * after that. A null calendar means an empty table with no data rows, and the data callbacks rely
 * on this when they use the period lists unchecked.
 */
#include "screens/20-dairy/FrameMilkReport.h"

#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "console/DataDumpFrame.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/DairyPeriodSet.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "farm/Enterprise.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/Mob.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/SimpleField.h"
#include "platform/rtl/ProcessState.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameMilkTable::Class() {
    // Declared abstract, as it serves as the common parent of the three pages below and is not a
    // page itself.
    return DeclareAbstractFrameDisplayClass<TFrameMilkTable>("TFrameMilkTable",
                                                             TFrameReport::Class());
}

const TFrameDisplayClass& TFrameMilkReport::Class() {
    return DeclareFrameDisplayClass<TFrameMilkReport>("TFrameMilkReport", TFrameMilkTable::Class(),
                                                      {"Milk Production", "milkprod", 294});
}

const TFrameDisplayClass& TFrameMilkers::Class() {
    return DeclareFrameDisplayClass<TFrameMilkers>("TFrameMilkers", TFrameMilkTable::Class(),
                                                   {"Milkers Report", "milkers", 293});
}

const TFrameDisplayClass& TFrameNetMilk2::Class() {
    return DeclareFrameDisplayClass<TFrameNetMilk2>("TFrameNetMilk2", TFrameMilkTable::Class(),
                                                    {"Milk Production", "milk", 325});
}

namespace {

// Line and text grey are kept apart although equal: one frames the ten-day groups, the other marks
// figures that were not entered as actuals.
constexpr TColor MilkGreyLine = RGB(128, 128, 128);
constexpr TColor MilkGreyText = RGB(128, 128, 128);

// The measure of the net milk page destroyed last; it outlives the pages, so the next one opens
// with it.
TMilkPart g_lastNetMilkPart = TMilkPart::mpVolume;

// The constant exists for its initialiser, which registers at start-up how to set the remembered
// measure back to volume.
[[maybe_unused]] const bool kLastNetMilkPartReset =
    RegisterProcessStateReset("NetMilk.LastPart", [] { g_lastNetMilkPart = TMilkPart::mpVolume; });

// The milk report as the Data Dump reads it: no window, a plan selected, the grid's comma text.
class MilkReportDataDumpFrame : public TDataDumpFrame {
public:
    void SetTenDaily(bool value) override { m_screen.TenDaily = value; }
    void SetSelObject(TStoreObject* object) override { m_screen.SetSelObject(object); }
    void SetTag1(int value) override { m_screen.Tag1 = value; }
    void GetCSV1(std::vector<std::string>& ACSV) override { m_screen.GetCSV1(ACSV); }

private:
    TFrameMilkReport m_screen;
};

// Registered during static initialisation under the same name that TFrameMilkReport::Class()
// declares.
const DataDumpFrameScope milkReportDataDumpRegistration(
    "TFrameMilkReport", []() -> std::unique_ptr<TDataDumpFrame> {
        return std::make_unique<MilkReportDataDumpFrame>();
    });

// The plan of a farm (its working plan), of a plan or farm unit, or above any object in a plan.
TPlan* milkPlanOf(TStoreObject* selected) {
    if (selected == nullptr) return nullptr;
    // Tested first because a farm stands above its plans, so a search upwards from it would not
    // meet one.
    if (auto* farm = dynamic_cast<TFarm*>(selected)) return farm->Plan();
    return GetParentPlan(selected);
}

// The all-units stock period list of the object: a mob's, an enterprise's, a species group's,
// else the plan's.
TStockPeriodList* milkStockPeriodsOf(TStoreObject* selected, TPlan* plan) {
    if (auto* mob = dynamic_cast<TMob*>(selected)) return &mob->StockPeriods().AllUnits();
    if (auto* enterprise = dynamic_cast<TEnterprise*>(selected))
        return &enterprise->StockPeriods().AllUnits();
    if (auto* group = dynamic_cast<TSpeciesGroup*>(selected))
        return &group->StockPeriods().AllUnits();
    return plan != nullptr ? &plan->StockPeriods().AllUnits() : nullptr;
}

// The solids' share of the litres in percent; 0 without litres.
float milkSolidsPercent(float solids, float litres) {
    // 88 kg of solids in 1000 litres give 8.8. The test also keeps a period without milk from
    // dividing by zero.
    return litres > 0.0f ? solids * 100.0f / litres : 0.0f;
}

// Any part other than fat, protein or solids reads as litres. milkMeasureWord has the same
// default, so caption and figures stay in step.
const TSimpleField& milkField(const TMonthMilk& milk, TMilkPart part) {
    switch (part) {
        case TMilkPart::mpFat:
            return milk.Fat();
        case TMilkPart::mpProtein:
            return milk.Protein();
        case TMilkPart::mpSolids:
            return milk.Solids();
        default:
            return milk.Litres();
    }
}

// The leading space lets the word be joined straight onto "Milk" in the header; MilkPartCaption
// cuts it off again for menus and buttons.
const char* milkMeasureWord(TMilkPart part) {
    switch (part) {
        case TMilkPart::mpFat:
            return " Fat";
        case TMilkPart::mpProtein:
            return " Protein";
        case TMilkPart::mpSolids:
            return " Solids";
        default:
            return " Volume";
    }
}

}  // namespace

TMilkPart LastNetMilkPart() {
    return g_lastNetMilkPart;
}

std::string MilkPartCaption(TMilkPart part) {
    return std::string(milkMeasureWord(part)).substr(1);
}

// ---- The shared grid pattern ----

TFrameMilkTable::TFrameMilkTable() {
    Editable = false;
    // Column 0 is kept for the mob's names and column 1 holds the months, in all three tables.
    FMonthHeaderCol = 1;
}

// Called from each page's constructor. It installs no OnGetCell, so the page must add its own for
// the header, the data and, if it has total rows, the totals.
void TFrameMilkTable::SetUpMilkGrid(int Columns, int TotalRows) {
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpTab);
    grid.ReadOnly = true;
    grid.SetGroupCount(1);
    grid.SetSelGroup(0);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.Caption = "Table";
    group.MaxColWidth = 80;
    group.GroupHeader().SetRowCount(0);
    RAdudIvaruvBand& header = group.ColHeader();
    header.SetColCount(Columns);
    // Two rows, because the Month cell spans both and the other columns put a title above a unit
    // or caption.
    header.SetRowCount(2);
    header.OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawMonthHeaderCell(sender, cell);
    };
    header.OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        MonthHeaderClick(sender, cell);
    };
    group.Data().SetColCount(Columns);
    // No data rows until a Refresh has found a calendar.
    group.Data().SetRowCount(0);
    group.Total().SetColCount(Columns);
    group.Total().SetRowCount(TotalRows);
}

// Expects FCal to be set already by the page's Refresh. Twelve months give 12 rows, or 36 in
// thirds with FMaxRow 35; no calendar gives 0 rows and FMaxRow -1. A null NameMob means a table
// without a name column.
void TFrameMilkTable::RefreshMilkGrid(TMob* NameMob) {
    FNameMob = NameMob;
    const TMonthList* months = FCal != nullptr ? &FCal->Display()->Months() : nullptr;
    const int rows = months != nullptr ? months->Count() * (TenDaily ? 3 : 1) : 0;
    FMaxRow = rows - 1;
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    // Month cells span three rows in thirds and one otherwise, so spans from the earlier layout
    // must not be carried over.
    group.ColHeader().ResetSpanInfo();
    group.Data().SetRowCount(rows);
    group.Data().ResetSpanInfo();
    group.Total().ResetSpanInfo();
    FairReport().Invalidate();
}

// In thirds, rows 6, 7 and 8 all belong to the month with index 2. Null without a calendar or for
// a negative row.
TMonth* TFrameMilkTable::RowMonth(int row) const {
    if (FCal == nullptr || row < 0) return nullptr;
    return FCal->Display()->Months().GetMonth(TenDaily ? row / 3 : row);
}

std::int32_t TFrameMilkTable::RowMonthCode(int row) const {
    const TMonth* month = RowMonth(row);
    return month != nullptr ? month->Code() : 0;
}

// 0 stands for the whole month and 1 to 3 for its thirds: row 7 gives 7 % 3 + 1 = 2, the second
// third. The period lists are looked up by this pair of month code and sub code.
std::int32_t TFrameMilkTable::RowSubCode(int row) const {
    if (RowMonthCode(row) == 0) return 0;
    return TenDaily ? row % 3 + 1 : 0;
}

bool TFrameMilkTable::IsNameColumnShown() const {
    if (FNameMob == nullptr || FCal == nullptr) return false;
    const TMonthList& months = FCal->Display()->Months();
    // The count is tested first, since First() and Last() are used as months right after it.
    return months.Count() > 0 &&
           FNameMob->Names().GetHasMultipleValues(months.First()->Code(), months.Last()->Code());
}

void TFrameMilkTable::MilkHeaderCell(TReportCell& Cell, TReportFormat Format) {
    InitHeader1Cell(Cell, Format);
    Cell.Color = clHeaderFill;
    Cell.Frame.Hide();
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Row == 1) Cell.Frame.Bottom.Show();
    if (Cell.Col <= 1) Cell.Frame.Left.Show();
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    const bool isNamed = IsNameColumnShown();
    // Column 0 is never removed, just given no width, so the figure columns keep the same numbers
    // with or without names.
    Cell.ColWidth = Cell.Col == 0 ? (isNamed ? 0.5 : 0.0) : 1.0;
    if (Cell.Col > 1 || Cell.Row != 0) return;
    if (Cell.Col == 0 && !isNamed) return;
    Cell.SetText("Month");
    Cell.RowSpan = 2;
    // With names shown, the cell at column 0 covers both columns and both rows, and the text that
    // column 1 also gets lies under it. Without names, column 0 has returned above and column 1
    // spans the two rows alone.
    if (Cell.Col == 0) Cell.ColSpan = 2;
    // Hands the drawing to DrawMonthHeaderCell, which SetUpMilkGrid connected.
    Cell.OwnerDraw = true;
}

// Styles the cell and fills the name and month columns itself. True means a figure column in a row
// that has a month, so the caller may go on to look up the period; on false the cell is finished.
bool TFrameMilkTable::MilkDataCell(TReportCell& Cell, TReportFormat Format, const char* WidthSample,
                                   bool IsColumn1White) {
    const TMonth* month = RowMonth(Cell.Row);
    const std::int32_t subCode = RowSubCode(Cell.Row);
    if (Cell.Col <= 1)
        InitHeader2Cell(Cell, Format);
    else
        InitDataCell(Cell, Format, month != nullptr ? month->Era() : TMonthEra::meNone);
    const bool isNamed = IsNameColumnShown();
    Cell.ColWidth = Cell.Col == 0 ? (isNamed ? 0.5 : 0.0) : 1.0;
    Cell.Alignment = TCellAlignment::caCenter;
    Cell.WideStr = WidthSample;
    Cell.BlankZero = true;
    Cell.SetState(TCellState::csSelectable);
    const bool isWhiteMonthColumn =
        TenDaily && (Cell.Col == 0 || (IsColumn1White && Cell.Col == 1));
    // Odd rows are shaded. In thirds the second month starts at row 3, which is odd, so its cell
    // would be shaded while the first month's is not; the exempted columns stay white instead.
    Cell.Color = Cell.Row % 2 == 1 && !isWhiteMonthColumn ? GetRowShading(Cell.Preview) : clWhite;
    Cell.Frame.Hide();
    if (TenDaily) {
        // In thirds a grey line above the first and below the last third keeps the three rows of a
        // month together.
        if (subCode == 1) Cell.Frame.Top.Color = MilkGreyLine, Cell.Frame.Top.Visible = true;
        if (subCode == 3) Cell.Frame.Bottom.Color = MilkGreyLine, Cell.Frame.Bottom.Visible = true;
        if (Cell.Col == 1) Cell.Frame.Right.Show();
        if (Cell.Col == 2) Cell.Frame.Left.Show();
    }
    // The table's outer edges come after the grey lines, as the first and last rows are also the
    // start and end of a month group.
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Row == FMaxRow) Cell.Frame.Bottom.Show();
    if (Cell.Col <= 1) Cell.Frame.Left.Show();
    if (Cell.Col == 0) Cell.Frame.Right.Show();
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    if (month == nullptr) return false;

    if (Cell.Col == 1) {
        // The month is written at its first third and spans the other two, which stay without
        // text.
        if (subCode > 1) return false;
        Cell.SetText(month->AsExcelString());
        if (TenDaily) Cell.RowSpan = 3;
        return false;
    }
    if (Cell.Col == 0) {
        if (!isNamed || subCode > 1) return false;
        const TMonthList& months = FCal->Display()->Months();
        const TMonthlyString& names = FNameMob->Names();
        const int index = TenDaily ? Cell.Row / 3 : Cell.Row;
        const std::string name = names.GetMostRecent(month->Code());
        // A name is written at the first displayed month and where it differs from the month
        // before; other months lie under the span of the earlier cell. The test of index keeps the
        // look back from going before the first month.
        if (index > 0 && names.GetMostRecent(months.GetMonth(index - 1)->Code()) == name)
            return false;
        Cell.Color = clWhite;
        Cell.Frame.Show();
        Cell.RotateText = true;
        Cell.SetText(name);
        // The duration is in months and is limited to the last displayed one; a name that holds
        // for 4 months spans 4 rows, or 12 in thirds.
        Cell.RowSpan = names.GetDuration(month->Code(), months.Last()->Code()) * (TenDaily ? 3 : 1);
        return false;
    }
    return true;
}

// ---- The milk report ----

TFrameMilkReport::TFrameMilkReport() {
    // Two month columns, a daily and a total column for each of four measures, and the solids
    // percentage; two total rows.
    SetUpMilkGrid(11, 2);
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetHeaderCell(sender, cell);
    };
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
    group.Total().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetTotalCell(sender, cell);
    };
}

void TFrameMilkReport::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    TStoreObject* selected = SelObject() != nullptr ? StoreObject() : nullptr;
    FPlan = milkPlanOf(selected);
    FCal = FPlan != nullptr ? FPlan->Cal() : nullptr;
    auto* mob = dynamic_cast<TMob*>(selected);
    FIsMob = mob != nullptr;
    FStockPeriods = FPlan != nullptr ? milkStockPeriodsOf(selected, FPlan) : nullptr;
    // Dropping the calendar leaves the table without data rows, which is why GetDataCell can use
    // FStockPeriods without a test.
    if (FStockPeriods == nullptr) FCal = nullptr;
    FMaxCol = 10;
    RefreshMilkGrid(mob);
}

// A single mob counts its off-farm milk too, while wider selections count what was produced on the
// farm. Rows and totals both choose through here, so they cover the same milk.
TStockSubData& TFrameMilkReport::SubData(const TStockData& Data) const {
    return FIsMob ? Data.InclOffFarm() : Data.OnFarm();
}

void TFrameMilkReport::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    MilkHeaderCell(Cell, TReportFormat::rfParchment);
    // Follows MilkHeaderCell, whose style for the header would otherwise apply to the units as
    // well.
    if (Cell.Row == 1) Cell.Bold = false;
    static const char* const tops[] = {
        "", "", "Milk", "", "Milk Fat", "", "Milk Protein", "", "Milk Solids", "", ""};
    static const char* const units[] = {"",        "",         "l/hd/d",  "Total l",
                                        "kg/hd/d", "Total kg", "kg/hd/d", "Total kg",
                                        "kg/hd/d", "Total kg", "%"};
    if (Cell.Col < 2) return;
    if (Cell.Row == 0) {
        Cell.SetText(tops[Cell.Col]);
        if (Cell.Col == 8) {
            Cell.ColSpan = 3;
            // The span reaches the last column, so the table's right edge has to be drawn by this
            // cell.
            Cell.Frame.Right.Shadow();
        } else if (Cell.Col % 2 == 0) {
            Cell.ColSpan = 2;
        }
    } else {
        Cell.SetText(units[Cell.Col]);
    }
}

void TFrameMilkReport::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    if (!MilkDataCell(Cell, TReportFormat::rfParchment, "0000", false)) return;
    TStockPeriodSet* set =
        FStockPeriods->GetMonthByCode(RowMonthCode(Cell.Row), RowSubCode(Cell.Row));
    if (set == nullptr) return;
    const TStockSubData& sub = SubData(set->Data());
    const TSimpleField* fields[] = {&sub.GrossMilk(), &sub.GrossMilkFat(), &sub.GrossMilkProtein(),
                                    &sub.GrossMilkSolids()};
    // Must come before the array lookup: (10 - 2) / 2 is 4, one past the four fields.
    if (Cell.Col == 10) {
        Cell.Decimals = 2;
        Cell.SetAsFloat(milkSolidsPercent(sub.GrossMilkSolids().Total(), sub.GrossMilk().Total()));
        return;
    }
    // Columns 2 and 3 give index 0, columns 8 and 9 index 3; the even column of a pair shows the
    // daily figure per milker and the odd one the total.
    const TSimpleField& field = *fields[(Cell.Col - 2) / 2];
    if (Cell.Col % 2 == 0) {
        // Litres per head get one decimal; the much smaller kilograms of fat, protein and solids
        // need two.
        Cell.Decimals = Cell.Col == 2 ? 1 : 2;
        Cell.SetAsFloat(field.DailyPerCurrentMilker());
    } else {
        Cell.Decimals = 0;
        Cell.SetAsFloat(field.Total());
    }
}

void TFrameMilkReport::GetTotalCell(RAdudIvaruv&, TReportCell& Cell) {
    // Styled here and not by MilkDataCell, which would take total rows 0 and 1 for the first two
    // months.
    if (Cell.Col <= 1)
        InitHeader2Cell(Cell, TReportFormat::rfParchment);
    else
        InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    const bool isNamed = IsNameColumnShown();
    Cell.ColWidth = Cell.Col == 0 ? (isNamed ? 0.5 : 0.0) : 1.0;
    Cell.Bold = true;
    Cell.Alignment = TCellAlignment::caCenter;
    Cell.Decimals = 0;
    Cell.WideStr = "0000";
    Cell.Color = Cell.Row == 1 ? GetRowShading(Cell.Preview) : clWhite;
    Cell.Frame.Hide();
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Row == 1) Cell.Frame.Bottom.Shadow();
    if (Cell.Col <= 1) Cell.Frame.Left.Show();
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    const bool isTotal = Cell.Row == 1;
    // The caption starts in the name column when that is shown and spans the month column;
    // otherwise it stands in the month column alone.
    if (Cell.Col == (isNamed ? 0 : 1)) {
        Cell.SetText(isTotal ? "Total" : "Total/hd");
        if (isNamed) Cell.ColSpan = 2;
        return;
    }
    // Columns 9 and 10 lie under the solids' span.
    if (Cell.Col < 2 || Cell.Col > 8 || Cell.Col % 2 == 1 || FStockPeriods == nullptr ||
        FCal == nullptr)
        return;
    // The figures come from the period set of the whole displayed span and are not added up from
    // the rows.
    const TStockSubData& sub = SubData(FStockPeriods->Display().Data());
    const TSimpleField* fields[] = {&sub.GrossMilk(), &sub.GrossMilkFat(), &sub.GrossMilkProtein(),
                                    &sub.GrossMilkSolids()};
    const TSimpleField& field = *fields[(Cell.Col - 2) / 2];
    // Each figure covers its daily and total columns; the solids figure also covers the
    // percentage, so it draws the right edge.
    Cell.ColSpan = Cell.Col == 8 ? 3 : 2;
    if (Cell.Col == 8) Cell.Frame.Right.Shadow();
    Cell.SetAsFloat(isTotal ? field.Total() : field.PerMaxMilker());
}

// ---- The milkers report ----

TFrameMilkers::TFrameMilkers() {
    // No total rows, so no callback is set for them.
    SetUpMilkGrid(11, 0);
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetHeaderCell(sender, cell);
    };
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
}

void TFrameMilkers::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    TStoreObject* selected = SelObject() != nullptr ? StoreObject() : nullptr;
    // Any selection other than a dairy mob gives null and, through the lines below, an empty
    // table.
    FMob = dynamic_cast<TDairy*>(selected);
    FPlan = FMob != nullptr ? GetParentPlan(FMob) : nullptr;
    FCal = FPlan != nullptr ? FPlan->Cal() : nullptr;
    // Clears the mob together with the calendar, so both period lists become null along with the
    // rows that would read them.
    if (FCal == nullptr) FMob = nullptr;
    FStockPeriods = FMob != nullptr ? &FMob->StockPeriods().AllUnits() : nullptr;
    FMobPeriods = FMob != nullptr ? &FMob->MobPeriods().AllUnits() : nullptr;
    FMaxCol = 10;
    RefreshMilkGrid(FMob);
}

void TFrameMilkers::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    MilkHeaderCell(Cell, TReportFormat::rfParchment);
    if (Cell.Row == 1) {
        Cell.Bold = false;
        // Removes the line between the title and its unit, so that they read as one heading.
        Cell.Frame.Top.Hide();
    }
    static const char* const tops[] = {"",     "",    "Number",  "Intake", "LiveWt", "BCS",
                                       "Milk", "Fat", "Protein", "Solids", "MS%"};
    static const char* const units[] = {"",        "",        "avg.",   "kgDM/h/d",
                                        "kg avg.", "avg.",    "l/hd/d", "kg/hd/d",
                                        "kg/hd/d", "kg/hd/d", "%"};
    if (Cell.Col < 2) return;
    Cell.SetText(Cell.Row == 0 ? tops[Cell.Col] : units[Cell.Col]);
}

// Usually the period's own daily average. For a whole month in which GetZevareCountry is true, it
// averages the three thirds weighted by their days: 14, 15 and 16 kg over 10, 10 and 11 days give
// 466 / 31, about 15.0.
float TFrameMilkers::IntakePerHead(int row) const {
    const std::int32_t code = RowMonthCode(row);
    if (FMob == nullptr || code == 0) return 0.0f;
    if (!TenDaily && FMob->GetZevareCountry(code, false)) {
        double eaten = 0.0;
        double days = 0.0;
        for (std::int32_t third = 1; third <= 3; ++third) {
            TMobPeriodSet* set = FMobPeriods->GetMonthByCode(code, third);
            // A third with no record or an empty one adds neither feed nor days, so it does not
            // pull the average down.
            if (set == nullptr || !set->Any()) continue;
            eaten += static_cast<double>(
                         FMob->Intake().Diet().GetDMEaten(TDairyState::dsLact, code, third)) *
                     set->Days();
            days += set->Days();
        }
        // Without any counted days the result is 0 and not a division by zero.
        return days > 0.0 ? static_cast<float>(eaten / days) : 0.0f;
    }
    TMobPeriodSet* set = FMobPeriods->GetMonthByCode(code, RowSubCode(row));
    return set != nullptr ? set->GetAvgDailyDMPerHead(TEnergyFactor::efTotal) : 0.0f;
}

void TFrameMilkers::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    if (!MilkDataCell(Cell, TReportFormat::rfParchment, "0000", false)) return;
    const std::int32_t code = RowMonthCode(Cell.Row);
    const std::int32_t subCode = RowSubCode(Cell.Row);
    auto* set = dynamic_cast<TDairyPeriodSet*>(FMobPeriods->GetMonthByCode(code, subCode));
    TStockPeriodSet* stock = FStockPeriods->GetMonthByCode(code, subCode);
    // Stays 0 when the period is missing or is no dairy period. The cases below read set only when
    // this is above 0, so that test also covers the null pointer.
    const float lactating = set != nullptr ? set->GetAvgNumberByState1(TDairyState::dsLact) : 0.0f;
    switch (Cell.Col) {
        case 2:
            Cell.Decimals = 1;
            Cell.SetAsFloat(lactating);
            return;
        case 3:
            Cell.Decimals = 1;
            // Without lactating cows the cell gets no value at all; live weight and BCS below do
            // the same.
            if (lactating > 0.0f) Cell.SetAsFloat(IntakePerHead(Cell.Row));
            return;
        case 4:
            Cell.Decimals = 1;
            if (lactating > 0.0f) Cell.SetAsFloat(set->AvgLiveWt());
            return;
        case 5:
            Cell.Decimals = 2;
            if (lactating > 0.0f) Cell.SetAsFloat(set->AvgBCS());
            return;
        default:
            break;
    }
    // Only the milk columns need the stock period, so a missing one leaves the herd columns above
    // filled.
    if (stock == nullptr) return;
    const TStockSubData& sub = stock->Data().InclOffFarm();
    Cell.Decimals = 2;
    if (Cell.Col == 10) {
        Cell.SetAsFloat(milkSolidsPercent(sub.GrossMilkSolids().Total(), sub.GrossMilk().Total()));
        return;
    }
    const TSimpleField* fields[] = {&sub.GrossMilk(), &sub.GrossMilkFat(), &sub.GrossMilkProtein(),
                                    &sub.GrossMilkSolids()};
    // Columns 6 to 9 map to the four fields; column 10 would be out of range and has returned
    // above.
    Cell.SetAsFloat(fields[Cell.Col - 6]->DailyPerCurrentMilker());
}

// ---- The net milk page ----

TFrameNetMilk2::TFrameNetMilk2() : FPart(g_lastNetMilkPart) {
    // Two month columns, the milkers, three modelled and three actual columns, with one total row.
    // The page starts with the remembered measure.
    SetUpMilkGrid(9, 1);
    FMaxCol = 8;
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetHeaderCell(sender, cell);
    };
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
    group.Total().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetTotalCell(sender, cell);
    };
    for (TMilkPart part :
         {TMilkPart::mpVolume, TMilkPart::mpFat, TMilkPart::mpProtein, TMilkPart::mpSolids}) {
        PopupMenuEntry& item = FmnuMeasure.Add(MilkPartCaption(part));
        // The enum value travels in the tag, and itmMeasureClick casts it back, so both have to
        // use the same type.
        item.Tag = static_cast<int>(part);
        item.OnClick = [this](const PopupMenuEntry& entry) { itmMeasureClick(entry); };
    }
    const char* const units[] = {"Total", "Daily Per Cow"};
    for (int view = 0; view < 2; ++view) {
        PopupMenuEntry& item = FmnuUnits.Add(units[view]);
        // The tag is the view itself: 0 for totals, 1 for daily figures per cow.
        item.Tag = view;
        item.OnClick = [this](const PopupMenuEntry& entry) { itmUnitsClick(entry); };
    }
    FbtnMeasure.SetCaption(MilkPartCaption(FPart));
    FbtnMeasure.SetPopupMenu(&FmnuMeasure);
    FbtnUnits.SetCaption("Total");
    FbtnUnits.SetPopupMenu(&FmnuUnits);
}

TFrameNetMilk2::~TFrameNetMilk2() {
    // Stored on destruction and not on each choice, so with several pages open the one destroyed
    // last decides, and open pages do not affect each other.
    g_lastNetMilkPart = FPart;
}

void TFrameNetMilk2::itmMeasureClick(const PopupMenuEntry& item) {
    FPart = static_cast<TMilkPart>(item.Tag);
    Refresh();
}

void TFrameNetMilk2::itmUnitsClick(const PopupMenuEntry& item) {
    FView = item.Tag == 1 ? 1 : 0;
    Refresh();
}

void TFrameNetMilk2::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    TStoreObject* selected = SelObject() != nullptr ? StoreObject() : nullptr;
    FPlan = milkPlanOf(selected);
    FCal = FPlan != nullptr ? FPlan->Cal() : nullptr;
    // The button captions are set here because both menu handlers just store their choice and call
    // Refresh.
    FbtnMeasure.SetCaption(MilkPartCaption(FPart));
    FbtnUnits.SetCaption(FView == 1 ? "Daily Per Cow" : "Total");
    FMaxCol = 8;
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.ColHeader().SetColCount(9);
    group.Data().SetColCount(9);
    group.Total().SetColCount(9);
    // No mob is passed, so the name column stays at width 0 on this page.
    RefreshMilkGrid(nullptr);
}

void TFrameNetMilk2::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    MilkHeaderCell(Cell, TReportFormat::rfEdit);
    if (Cell.Col == 1 || Cell.Col == 2 || Cell.Col == 5 || Cell.Col == 8) Cell.Frame.Right.Show();
    // Column 8 was given a plain line just above; as the last column it takes the shadowed edge
    // instead.
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    if (Cell.Col < 2) return;
    const std::string unit = FPart == TMilkPart::mpVolume ? " litres" : " kg";
    if (Cell.Row == 0) {
        if (Cell.Col == 2) {
            Cell.SetText("Milkers");
            Cell.RowSpan = 2;
        } else if (Cell.Col == 3 || Cell.Col == 6) {
            // Put together from the measure and the unit, for example "Milk Fat Model kg" or "Milk
            // Volume Actual litres".
            Cell.SetText(std::string("Milk") + milkMeasureWord(FPart) +
                         (Cell.Col == 3 ? " Model" : " Actual") + unit);
            Cell.ColSpan = 3;
            if (Cell.Col == 6) Cell.Frame.Right.Width = 2;
        }
        return;
    }
    static const char* const captions[] = {"Produced", "Calves/Penicillin", "to Factory"};
    // The remainder repeats the three captions for both groups: columns 3 and 6 read "Produced",
    // columns 5 and 8 "to Factory".
    if (Cell.Col >= 3) Cell.SetText(captions[(Cell.Col - 3) % 3]);
}

void TFrameNetMilk2::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    if (Cell.Col == 1 || Cell.Col == 2 || Cell.Col == 5 || Cell.Col == 8) Cell.Frame.Right.Show();
    if (!MilkDataCell(Cell, TReportFormat::rfEdit, "00000", true)) return;
    // MilkDataCell hides the frame before drawing its own sides, so the lines between the column
    // groups are added after it.
    if (Cell.Col == 2 || Cell.Col == 5) Cell.Frame.Right.Show();
    const std::int32_t code = RowMonthCode(Cell.Row);
    const std::int32_t subCode = RowSubCode(Cell.Row);
    // FPlan needs no test, since data rows exist only when the plan has given a calendar.
    TMilkPeriodSet* set = FPlan->MilkPeriods().GetMonthByCode(code, subCode);
    if (set == nullptr) return;
    TMonthMilkData& data = set->Data();
    if (Cell.Col == 2) {
        Cell.Decimals = 0;
        Cell.SetAsFloat(data.GetDenom('N'));
        return;
    }
    // In column order from 3 to 8, matching the header captions: gross, calf and net milk of the
    // model, then the same three of the best figures. GetTotalCell relies on the same order.
    TMonthMilk* kinds[] = {&data.ModelGrossMilk(), &data.ModelCalfMilk(), &data.ModelNetMilk(),
                           &data.BestGrossMilk(),  &data.BestCalfMilk(),  &data.BestNetMilk()};
    const TSimpleField& field = milkField(*kinds[Cell.Col - 3], FPart);
    const bool isDaily = FView == 1;
    // Totals are whole numbers; daily figures per cow show one decimal for litres and two for
    // kilograms.
    Cell.Decimals = !isDaily ? 0 : FPart == TMilkPart::mpVolume ? 1 : 2;
    Cell.SetAsFloat(isDaily ? field.GetByCode1('N', true) : field.GetByCode1('T', false));
    if (Cell.Col >= 6) {
        // The withheld column goes by the calf milk flag, the produced and factory columns by the
        // sent flag. Entered figures are black and show a 0; the others are grey and leave it
        // blank.
        const bool isActual = Cell.Col == 7 ? FPlan->UseActualCalfMilk().GetByMonth(code, subCode)
                                            : FPlan->UseActualNet().GetByMonth(code, subCode);
        Cell.TextColor = isActual ? clBlack : MilkGreyText;
        Cell.BlankZero = !isActual;
    }
}

void TFrameNetMilk2::GetTotalCell(RAdudIvaruv&, TReportCell& Cell) {
    if (Cell.Col <= 1)
        InitHeader2Cell(Cell, TReportFormat::rfEdit);
    else
        InitDataCell(Cell, TReportFormat::rfEdit, TMonthEra::meNone);
    Cell.ColWidth = Cell.Col == 0 ? 0.0 : 1.0;
    Cell.Alignment = TCellAlignment::caCenter;
    Cell.WideStr = "00000";
    Cell.Decimals = 0;
    Cell.Frame.Hide();
    Cell.Frame.Top.Show();
    Cell.Frame.Bottom.Shadow();
    if (Cell.Col <= 1) Cell.Frame.Left.Show();
    if (Cell.Col == 1 || Cell.Col == 2 || Cell.Col == 5) Cell.Frame.Right.Show();
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    if (Cell.Col == 1) {
        Cell.SetText("Total");
        return;
    }
    // The total row is set up in the constructor and is there even without a plan, so unlike the
    // data rows it needs these tests.
    if (Cell.Col < 2 || FPlan == nullptr || FCal == nullptr) return;
    TMonthMilkData& data = FPlan->MilkPeriods().Display().Data();
    if (Cell.Col == 2) {
        Cell.SetAsFloat(data.GetDenom('X'));
        return;
    }
    TMonthMilk* kinds[] = {&data.ModelGrossMilk(), &data.ModelCalfMilk(), &data.ModelNetMilk(),
                           &data.BestGrossMilk(),  &data.BestCalfMilk(),  &data.BestNetMilk()};
    // Shows the total of the displayed span in both views, so choosing "Daily Per Cow" changes the
    // rows above but not this line.
    Cell.SetAsFloat(milkField(*kinds[Cell.Col - 3], FPart).GetByCode1('T', false));
}

}  // namespace verdane
