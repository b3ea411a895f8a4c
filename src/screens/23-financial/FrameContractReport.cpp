/*
 * Shows what a mob's contract charges as one grid of four groups, of which Refresh selects one by
 * the contract's type. The constructor fixes the columns and binds the cell handlers; Refresh then
 * reads the selected mob, its contract, plan and calendar into the fields that the handlers use,
 * and gives the three tables a row per display month. When the grid asks for a cell, its handler
 * first calls initHeader, initData or initTotal, which sets the look and fills columns 0 and 1,
 * and goes on only if that returns false. Figures come straight from the mob's period sets for a
 * month or for the whole display range, so no cell depends on another having been drawn.
 */
#include "screens/23-financial/FrameContractReport.h"

#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "Common/VerdanePalette.h"
#include "farm/FarmContext.h"
#include "farm/Plan.h"
#include "finance/AgewiseContract.h"
#include "finance/Contract.h"
#include "finance/MonthlyContract.h"
#include "finance/SimpleContract.h"
#include "finance/StockFinancialData.h"
#include "finance/StockFinancialParameter.h"
#include "finance/StockFinancialPeriodList.h"
#include "finance/StockFinancialPeriodSet.h"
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
#include "model/TransactionField.h"
#include "platform/rtl/FormatFloat.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <array>
#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameContractReport::Class() {
    return DeclareFrameDisplayClass<TFrameContractReport>(
        "TFrameContractReport", TFrameReport::Class(), {"Contract Report", "contractrep"});
}

namespace {

// The column counts include the two caption columns, 0 for the mob's name and 1 for the month, so
// the figures start at column 2 and the last column is the count less one.
constexpr int GrazingCols = 7;
constexpr int WeightGainCols = 11;
constexpr int DryMatterCols = 8;
// A starting size for the three tables; Refresh replaces it with the number of months the calendar
// displays.
constexpr int InitialMonthRows = 12;

// A column header: its two lines, or one line spanning both rows (no second); a first-row
// caption may span several columns.
struct ContractReportHeader {
    // The texts are borrowed, not copied: a string behind one of these pointers has to live until
    // fillHeader has returned.
    const char* top;
    const char* bottom;
    int colSpan;
};

// Head counts and total live weights of animals coming into and going out of a month or range,
// animals off the farm included.
struct ContractMobFlows {
    float inCount = 0;
    float inWeight = 0;
    float outCount = 0;
    float outWeight = 0;
};

// Opening animals count as incoming and closing ones as outgoing, so that outgoing less incoming
// weight is the live weight gained. With 100 head of 30000 kg at the start, 20 sold at 8000 kg and
// 80 left at 29000 kg, the gain is 37000 - 30000 = 7000 kg. A null set gives zeros throughout.
ContractMobFlows flowsOf(TStockPeriodSet* set) {
    ContractMobFlows flows;
    if (!set) return flows;
    const TStockSubData& data = set->Data().InclOffFarm();
    for (const TTransactionField* field : {&data.Initial(), &data.TransferIn(), &data.Bought()}) {
        flows.inCount += field->Count();
        flows.inWeight += field->TotLiveWt();
    }
    for (const TTransactionField* field : {&data.Final(), &data.TransferOut(), &data.Sold()}) {
        flows.outCount += field->Count();
        flows.outWeight += field->TotLiveWt();
    }
    return flows;
}

// Each of the two fee tables serves a by-age and a by-month kind; feeOf later tells the two apart
// by the contract's class.
bool isGrazingKind(TContractType type) {
    return type == TContractType::ctByAge || type == TContractType::ctByMonth;
}

bool isDryMatterKind(TContractType type) {
    return type == TContractType::ctByDMAge || type == TContractType::ctByDMMonth;
}

void showNumber(TReportCell& Cell, double value, int decimals) {
    Cell.Decimals = decimals;
    Cell.SetAsFloat(value);
}

}  // namespace

// Sets up all four groups once, before any mob is known. The handlers capture this and read the
// fields only when a cell is asked for, so a new selection needs no new binding.
TFrameContractReport::TFrameContractReport() {
    Editable = true;
    HideTabs = true;
    Title().SetPageName("Contract Report");
    Title().SetHelpPage("contractrep");
    RAdudIvaruv& grid = FairReport();
    grid.SetGroupCount(4);
    grid.SetPaging(TReportPaging::rpNone);
    grid.MaxColWidth = 100;
    grid.GroupHeader().SetRowCount(0);

    RAdudIvaruvGroup& note = grid.GetGroups(NoteGroup);
    note.ColHeader().SetRowCount(0);
    note.Total().SetRowCount(0);
    note.FootNote().SetRowCount(0);
    note.Data().SetColCount(1);
    // Two rows, because GetNoteCell spreads its one cell over both.
    note.Data().SetRowCount(2);
    note.Data().OnGetCell = [this](RAdudIvaruv& s, TReportCell& c) { GetNoteCell(s, c); };
    // Starting values only: Refresh sets both flags again for every group, this one included.
    note.IncludeWhenPrinting = false;
    note.IncludeWhenExporting = false;

    // The three tables differ in their caption, column count and three handlers; everything else
    // is set alike in the loop below.
    struct Table {
        int group;
        const char* caption;
        int cols;
        void (TFrameContractReport::*header)(RAdudIvaruv&, TReportCell&);
        void (TFrameContractReport::*data)(RAdudIvaruv&, TReportCell&);
        void (TFrameContractReport::*total)(RAdudIvaruv&, TReportCell&);
    };
    const std::array<Table, 3> tables = {{
        {GrazingGroup, "Grazing Contract", GrazingCols, &TFrameContractReport::GetGrazingHeaderCell,
         &TFrameContractReport::GetGrazingDataCell, &TFrameContractReport::GetGrazingTotalCell},
        {WeightGainGroup, "Weight Gain Contract", WeightGainCols,
         &TFrameContractReport::GetWeightGainHeaderCell,
         &TFrameContractReport::GetWeightGainDataCell,
         &TFrameContractReport::GetWeightGainTotalCell},
        {DryMatterGroup, "Dry Matter Contract", DryMatterCols,
         &TFrameContractReport::GetDryMatterHeaderCell, &TFrameContractReport::GetDryMatterDataCell,
         &TFrameContractReport::GetDryMatterTotalCell},
    }};
    for (const Table& table : tables) {
        RAdudIvaruvGroup& group = grid.GetGroups(table.group);
        group.Caption = table.caption;
        group.PrintCaption = table.caption;
        group.FootNote().SetRowCount(0);
        group.ColHeader().SetColCount(table.cols);
        // Two rows to match ContractReportHeader: the top caption goes in row 0 and the bottom one
        // in row 1.
        group.ColHeader().SetRowCount(2);
        group.Data().SetColCount(table.cols);
        group.Data().SetRowCount(InitialMonthRows);
        group.Total().SetColCount(table.cols);
        group.Total().SetRowCount(1);
        // Copied out of the array so that the lambdas hold the member pointers by value; the array
        // is gone once the constructor returns, and a captured reference to its entry would
        // dangle.
        const auto header = table.header;
        const auto data = table.data;
        const auto total = table.total;
        group.ColHeader().OnGetCell = [this, header](RAdudIvaruv& s, TReportCell& c) {
            (this->*header)(s, c);
        };
        group.Data().OnGetCell = [this, data](RAdudIvaruv& s, TReportCell& c) {
            (this->*data)(s, c);
        };
        group.Total().OnGetCell = [this, total](RAdudIvaruv& s, TReportCell& c) {
            (this->*total)(s, c);
        };
    }
}

TFrameContractReport::~TFrameContractReport() = default;

void TFrameContractReport::Refresh() {
    Title().SetPageName("Contract Report");
    // A selection that is not a mob gives null here, and with it no contract, plan or calendar:
    // the note then shows and the tables have no rows.
    FMob = dynamic_cast<TMob*>(SelObject());
    // A mob with both contracts shows the grazing-off one.
    FContract = FMob ? (FMob->ContractOff() ? FMob->ContractOff() : FMob->ContractOn()) : nullptr;
    FPlan = FMob ? GetParentPlan(FMob) : nullptr;
    // The note stays selected when there is no contract, and also when its type matches none of
    // the branches below.
    int selected = NoteGroup;
    if (FContract) {
        const TContractType type = FContract->ContractType();
        if (isGrazingKind(type)) {
            Title().SetPageName("Grazing Contract");
            selected = GrazingGroup;
        } else if (isDryMatterKind(type)) {
            Title().SetPageName("DM Eaten Contract");
            selected = DryMatterGroup;
        } else if (type == TContractType::ctByWeightGain) {
            Title().SetPageName("Weight Gain Contract");
            selected = WeightGainGroup;
        }
    }
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    FCal = FMob ? FMob->Cal() : nullptr;
    // Without a calendar the tables get zero rows, so no data cell is asked for a month that does
    // not exist.
    const int months = FCal ? FCal->Display()->Months().Count() : 0;
    RAdudIvaruv& grid = FairReport();
    for (int g = 0; g < grid.GroupCount(); ++g) {
        RAdudIvaruvGroup& group = grid.GetGroups(g);
        // The note keeps its own two rows, which do not depend on the calendar.
        if (g != NoteGroup) group.Data().SetRowCount(months);
        // The spans set by the cell handlers depend on the mob's names and months, so those left
        // from the previous display are dropped before the cells are filled again.
        group.ColHeader().ResetSpanInfo();
        group.Data().ResetSpanInfo();
        group.Total().ResetSpanInfo();
        // Only the table shown is printed or written out.
        group.IncludeWhenPrinting = g == selected;
        group.IncludeWhenExporting = g == selected;
    }
    grid.Invalidate();
    grid.SetSelGroup(NoteGroup);
    grid.SetSelGroup(selected);
}

// Null for a row outside the display range, which lets initData ask for the row before the first
// one and take null to mean that there is none.
const TMonth* TFrameContractReport::displayMonth(int row) const {
    if (!FCal || row < 0 || row >= FCal->Display()->Months().Count()) return nullptr;
    return FCal->Display()->Months().GetMonth(row);
}

// Column 0 is used only if the mob bears more than one name over the display range. The count is
// tested first because First and Last are dereferenced afterwards.
bool TFrameContractReport::hasNameColumn() const {
    if (!FMob || !FCal || FCal->Display()->Months().Count() == 0) return false;
    const TMonthList& months = FCal->Display()->Months();
    return FMob->Names().GetHasMultipleValues(months.First()->Code(), months.Last()->Code());
}

// The farm context supplies the currency sign; without a plan or context it falls back to a plain
// dollar sign, as centSign does to "c".
std::string TFrameContractReport::DollarSign() const {
    const TFarmContext* context = FPlan ? FPlan->Context() : nullptr;
    return context ? context->DollarSign() : "$";
}

std::string TFrameContractReport::centSign() const {
    const TFarmContext* context = FPlan ? FPlan->Context() : nullptr;
    return context ? context->CentSign() : "c";
}

// Zero if the month has no financial period set, which the cells that use it then leave blank
// through BlankZero.
float TFrameContractReport::contractMoney(int code) const {
    if (!FMob) return 0;
    TStockFinancialPeriodSet* set = FMob->FinancialPeriods().GetMonthByCode(code, 0);
    if (!set) return 0;
    const TStockFinancialData& data = set->Data();
    return FMob->Ownership() == TOwnership::osGrazedOn ? data.GrazingOn().Dollars()
                                                       : data.ModelGrazingOff().Dollars();
}

// Read from the set for the whole display range instead of being added up from the months, with
// the same choice between income and cost as contractMoney.
float TFrameContractReport::displayMoney() const {
    if (!FMob) return 0;
    const TStockFinancialData& data = FMob->FinancialPeriods().Display().Data();
    return FMob->Ownership() == TOwnership::osGrazedOn ? data.GrazingOn().Dollars()
                                                       : data.ModelGrazingOff().Dollars();
}

// FMob is not tested here: Refresh sets a contract only together with a mob, and a null contract
// fails both casts and gives 0.
float TFrameContractReport::feeOf(int code) const {
    if (auto* byAge = dynamic_cast<const TAgewiseContract*>(FContract))
        return byAge->FeeByAge(FMob->GetAge1(code));
    // The last two digits of a month code are the month of the year, so a code ending in 07 asks
    // for the fee of month 7, whatever the year.
    if (auto* byMonth = dynamic_cast<const TMonthlyContract*>(FContract))
        return byMonth->GetMonthlyFee(code % 100);
    // A weight-gain contract has no monthly fee; its table reads the single price from
    // TSimpleContract itself.
    return 0;
}

namespace {

// The number a month's charge rests on: the mean number of a mob grazed on or off, the mean
// number off the farm of a mob of normal ownership.
float contractNumber(const TMob& mob, const TMobPeriodSet& set) {
    return mob.Ownership() == TOwnership::osNormal ? set.AvgNumberOffFarm() : set.AvgNumber();
}

}  // namespace

// ---- What the tables share ----

bool TFrameContractReport::initHeader(TReportCell& Cell, int lastCol) {
    InitHeader1Cell(Cell, TReportFormat::rfParchment);
    Cell.Color = Palette().Header.Face();
    Cell.Frame.Hide();
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Row == 1) {
        Cell.Frame.Bottom.Show();
        Cell.Bold = false;
    }
    if (Cell.Col == lastCol) Cell.Frame.Right.Shadow();
    // The name column is always present in the grid, so the column numbers never shift; without
    // names it is merely given width 0.
    const bool names = hasNameColumn();
    if (Cell.Col == 0) {
        Cell.ColWidth = names ? 0.5 : 0;
        if (names && Cell.Row == 0) {
            Cell.SetText("Date");
            // With names showing, "Date" covers columns 0 and 1 in both header rows, so column 1
            // leaves its own caption out. Without them column 1 writes "Date" and draws the left
            // edge of the table.
            Cell.ColSpan = 2;
            Cell.RowSpan = 2;
            Cell.Frame.Bottom.Show();
        }
        return true;
    }
    if (Cell.Col == 1) {
        if (!names) Cell.Frame.Left.Show();
        if (!names && Cell.Row == 0) {
            Cell.SetText("Date");
            Cell.RowSpan = 2;
            Cell.Frame.Bottom.Show();
        }
        return true;
    }
    // False tells the caller that this is a figure column whose caption it has to fill in.
    return false;
}

bool TFrameContractReport::initData(TReportCell& Cell, int lastCol) {
    const TMonth* month = displayMonth(Cell.Row);
    InitDataCell(Cell, TReportFormat::rfParchment, month ? month->Era() : TMonthEra::meNone);
    Cell.Frame.Hide();
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Col == lastCol) Cell.Frame.Right.Shadow();
    Cell.Color = Cell.Row % 2 == 1 ? GetRowShading(!Palette().Printing) : clWhite;
    Cell.SetState(TCellState::csSelectable);
    Cell.Alignment = TCellAlignment::caCenterRight;
    Cell.WideStr = "0000";
    // Zeros stay blank by default, so empty months do not clutter the table; the dry-matter fee
    // turns this off for itself.
    Cell.BlankZero = true;
    const bool names = hasNameColumn();
    if (Cell.Col == 0) {
        Cell.ColWidth = names ? 0.5 : 0;
        if (names && month && FMob) {
            // The last displayed month bounds the duration below, so a name that lasts beyond the
            // display range does not span past the last row.
            const std::int32_t last = FCal->Display()->Months().Last()->Code();
            const TMonth* previous = displayMonth(Cell.Row - 1);
            const TMonthlyString& series = FMob->Names();
            const std::string name = series.GetMostRecent(month->Code());
            // A name is written only in the row where it starts and spans the months it lasts. If
            // the first 4 of 12 months are named A and the rest B, row 0 gets A over 4 rows, row 4
            // gets B over 8, and the other rows write nothing.
            if (!previous || series.GetMostRecent(previous->Code()) != name) {
                Cell.SetText(name);
                Cell.RotateText = true;
                Cell.ShrinkText = false;
                Cell.Alignment = TCellAlignment::caCenter;
                Cell.RowSpan = series.GetDuration(month->Code(), last);
                Cell.Frame.Top.Show();
            }
        }
        return true;
    }
    if (Cell.Col == 1) {
        if (!names) Cell.Frame.Left.Show();
        Cell.Alignment = TCellAlignment::caCenter;
        if (month) Cell.SetText(month->ShortCaption());
        return true;
    }
    // True here means there is nothing to show. The data handlers rely on it: past this call they
    // dereference the month of the row and FMob without a test.
    return !month || !FMob;
}

bool TFrameContractReport::initTotal(TReportCell& Cell, int lastCol) {
    InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    Cell.Frame.Hide();
    Cell.Frame.Bottom.Shadow();
    if (Cell.Col == lastCol) Cell.Frame.Right.Shadow();
    Cell.Color = clWhite;
    Cell.Alignment = TCellAlignment::caCenterRight;
    Cell.WideStr = "0000";
    const bool names = hasNameColumn();
    if (Cell.Col == 0) {
        Cell.ColWidth = names ? 0.5 : 0;
        if (names) {
            Cell.SetText("Total");
            Cell.ColSpan = 2;
        }
        return true;
    }
    if (Cell.Col == 1) {
        if (!names) {
            Cell.Frame.Left.Show();
            Cell.SetText("Total");
        }
        return true;
    }
    // As in initData, true without a mob, so the total handlers may use FMob freely once this has
    // returned false.
    return !FMob;
}

// A mob of mixed age has no single age to show, so it gets "MA" in every month. The column is
// narrow, at the width its header and total cells also set.
void TFrameContractReport::showAge(TReportCell& Cell, int code) const {
    Cell.ColWidth = 0.5;
    Cell.Alignment = TCellAlignment::caCenter;
    if (FMob->MixedAge())
        Cell.SetText("MA");
    else
        Cell.SetText(FormatFloat("0", FMob->GetAge1(code)));
}

void TFrameContractReport::GetNoteCell(RAdudIvaruv&, TReportCell& Cell) {
    InitBasicCell(Cell);
    Cell.Color = Palette().Header.Face();
    Cell.ColWidth = 3.0;
    Cell.RowSpan = 2;
    Cell.Frame.Right.Shadow();
    Cell.Frame.Bottom.Shadow();
    Cell.SetText("(Not a contract mob)");
}

namespace {

// A caption without a second line takes both rows and draws its bottom edge from row 0, since its
// row 1 cell is covered. One with a second line leaves row 0 to the top text and fills row 1 when
// that cell is asked for.
void fillHeader(TReportCell& Cell, const ContractReportHeader& header) {
    if (Cell.Row == 0) {
        Cell.SetText(header.top);
        Cell.ColSpan = header.colSpan;
        if (!header.bottom) {
            Cell.RowSpan = 2;
            Cell.Frame.Bottom.Show();
        }
    } else if (header.bottom) {
        Cell.SetText(header.bottom);
    }
}

}  // namespace

// ---- Grazing ----

void TFrameContractReport::GetGrazingHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    if (initHeader(Cell, GrazingCols - 1)) return;
    // These strings are kept in locals because the array below holds pointers into them until
    // fillHeader has run.
    const std::string dollar = DollarSign();
    const std::string perWeek = dollar + "/hd/week";
    const std::string total = dollar + " Total";
    // The first two entries are never shown, as initHeader deals with those columns; they keep the
    // index equal to the column number.
    const std::array<ContractReportHeader, GrazingCols> headers = {{
        {"", nullptr, 1},
        {"", nullptr, 1},
        {"Age", "(m)", 1},
        {"Number", "(average)", 1},
        {"Weeks", nullptr, 1},
        {perWeek.c_str(), nullptr, 1},
        {total.c_str(), nullptr, 1},
    }};
    if (Cell.Col == 2) Cell.ColWidth = 0.5;
    if (Cell.Col < GrazingCols) fillHeader(Cell, headers[static_cast<std::size_t>(Cell.Col)]);
}

void TFrameContractReport::GetGrazingDataCell(RAdudIvaruv&, TReportCell& Cell) {
    if (initData(Cell, GrazingCols - 1)) return;
    const std::int32_t code = displayMonth(Cell.Row)->Code();
    TMobPeriodSet* set = FMob->MobPeriods().AllUnits().GetMonthByCode(code, 0);
    // The age comes from the mob and not from the period set, so it shows even for a month without
    // a set.
    if (Cell.Col == 2) return showAge(Cell, code);
    if (!set) return;
    const float number = contractNumber(*FMob, *set);
    // Tests the whole mob, not the number charged for. A mob of normal ownership with 200 animals,
    // none of them off the farm, still shows weeks and fee, while its number and total are 0 and
    // stay blank.
    const bool hasAnimals = set->AvgNumber() > 0;
    const float fee = FContract && hasAnimals ? feeOf(code) : 0;
    switch (Cell.Col) {
        case 3:
            return showNumber(Cell, number, 1);
        case 4:
            if (hasAnimals) showNumber(Cell, set->Days() / 7.0, 1);
            return;
        case 5:
            if (FContract && hasAnimals) showNumber(Cell, fee, 2);
            return;
        case 6:
            // Fee per head per week, times heads, times weeks: 6.50 for 100 head over 30 days is
            // 6.50 * 100 * 30 / 7, shown as 2786.
            if (FContract) showNumber(Cell, fee * number * (set->Days() / 7.0), 0);
            return;
        default:
            return;
    }
}

void TFrameContractReport::GetGrazingTotalCell(RAdudIvaruv&, TReportCell& Cell) {
    if (initTotal(Cell, GrazingCols - 1)) return;
    // The set for the whole display range, so its days and average number already cover all the
    // months shown.
    TMobPeriodSet& set = FMob->MobPeriods().AllUnits().Display();
    const float number = contractNumber(*FMob, set);
    const double weeks = set.Days() / 7.0;
    switch (Cell.Col) {
        case 2:
            Cell.ColWidth = 0.5;
            return;
        case 3:
            return showNumber(Cell, number, 1);
        case 4:
            return showNumber(Cell, weeks, 1);
        case 5:
            // The mean fee is worked back from the money: 36500 for 100 head over 365 days is
            // 36500 / (100 * 365 / 7) = 7.0. Both divisors are tested first, and a mob of normal
            // ownership gets no mean fee.
            if (FMob->Ownership() != TOwnership::osNormal && number > 0 && weeks > 0)
                showNumber(Cell, displayMoney() / (number * weeks), 1);
            return;
        case 6:
            return showNumber(Cell, displayMoney(), 0);
        default:
            return;
    }
}

// ---- Weight gain ----

void TFrameContractReport::GetWeightGainHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    if (initHeader(Cell, WeightGainCols - 1)) return;
    const std::string dollar = DollarSign();
    const std::string perKg = dollar + "/kg";
    const std::string total = dollar + " Total";
    // "Start/Incoming" spans columns 2 to 4 and "End/Outgoing" columns 5 to 7; the columns under a
    // span have an empty top text and only their second line shows.
    const std::array<ContractReportHeader, WeightGainCols> headers = {{
        {"", nullptr, 1},
        {"", nullptr, 1},
        {"Start/Incoming", "Number", 3},
        {"", "Avg. kg/head", 1},
        {"", "Total kg", 1},
        {"End/Outgoing", "Number", 3},
        {"", "Avg. kg/head", 1},
        {"", "Total kg", 1},
        {"LWG", nullptr, 1},
        {perKg.c_str(), nullptr, 1},
        {total.c_str(), nullptr, 1},
    }};
    if (Cell.Col < WeightGainCols) fillHeader(Cell, headers[static_cast<std::size_t>(Cell.Col)]);
}

void TFrameContractReport::GetWeightGainDataCell(RAdudIvaruv&, TReportCell& Cell) {
    if (initData(Cell, WeightGainCols - 1)) return;
    const std::int32_t code = displayMonth(Cell.Row)->Code();
    TMobPeriodSet* set = FMob->MobPeriods().AllUnits().GetMonthByCode(code, 0);
    const float mean = set ? set->AvgNumber() : 0;
    // The share of the mob that is off the farm, by which the head counts are scaled: with 50 of
    // 200 animals away it is 0.25, and 80 incoming heads show as 20. A missing set makes the mean
    // 0, so the null pointer is not followed.
    const float f = mean > 0 ? set->AvgNumberOffFarm() / mean : 0;
    const ContractMobFlows flows = flowsOf(FMob->StockPeriods().AllUnits().GetMonthByCode(code, 0));
    const float inNumber = f * flows.inCount;
    const float outNumber = f * flows.outCount;
    Cell.Decimals = 0;
    switch (Cell.Col) {
        case 2:
            return showNumber(Cell, inNumber, 0);
        case 3:
            // The weight of all the animals over all their heads: an average no animal has would
            // come of dividing by the number off the farm alone.
            if (inNumber > 0 && flows.inCount > 0)
                showNumber(Cell, flows.inWeight / flows.inCount, 0);
            return;
        case 4:
            return showNumber(Cell, flows.inWeight, 0);
        case 5:
            return showNumber(Cell, outNumber, 0);
        case 6:
            if (outNumber > 0 && flows.outCount > 0)
                showNumber(Cell, flows.outWeight / flows.outCount, 0);
            return;
        case 7:
            return showNumber(Cell, flows.outWeight, 0);
        case 8:
            return showNumber(Cell, flows.outWeight - flows.inWeight, 0);
        case 9:
            // The price shows only in months when animals counted as coming or going; a contract
            // of another class fails the cast and leaves the cell blank.
            if (auto* simple = dynamic_cast<const TSimpleContract*>(FContract);
                simple && inNumber + outNumber > 0)
                showNumber(Cell, simple->Value(), 2);
            return;
        case 10:
            // The charge is taken from the mob's stock money, not worked out from the gain and
            // price shown beside it.
            if (FContract) showNumber(Cell, contractMoney(code), 0);
            return;
        default:
            return;
    }
}

void TFrameContractReport::GetWeightGainTotalCell(RAdudIvaruv&, TReportCell& Cell) {
    if (initTotal(Cell, WeightGainCols - 1)) return;
    // The flows of the display range as a whole: its opening and closing animals, not those of
    // each month added up.
    const ContractMobFlows flows = flowsOf(&FMob->StockPeriods().AllUnits().Display());
    switch (Cell.Col) {
        case 2:
            return showNumber(Cell, flows.inCount, 0);
        case 3:
            if (flows.inCount > 0) showNumber(Cell, flows.inWeight / flows.inCount, 0);
            return;
        case 4:
            return showNumber(Cell, flows.inWeight, 0);
        case 5:
            return showNumber(Cell, flows.outCount, 0);
        case 6:
            if (flows.outCount > 0) showNumber(Cell, flows.outWeight / flows.outCount, 0);
            return;
        case 7:
            return showNumber(Cell, flows.outWeight, 0);
        case 8:
            return showNumber(Cell, flows.outWeight - flows.inWeight, 0);
        case 9:
            if (auto* simple = dynamic_cast<const TSimpleContract*>(FContract))
                showNumber(Cell, simple->Value(), 2);
            return;
        case 10:
            if (FContract) showNumber(Cell, displayMoney(), 0);
            return;
        default:
            return;
    }
}

// ---- Dry matter ----

void TFrameContractReport::GetDryMatterHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    if (initHeader(Cell, DryMatterCols - 1)) return;
    // Dry matter is priced in cents per kilogram while the total column is in dollars, hence the
    // two different signs.
    const std::string perKg = centSign() + "/kgDM";
    const std::string total = DollarSign() + " Total";
    const std::array<ContractReportHeader, DryMatterCols> headers = {{
        {"", nullptr, 1},
        {"", nullptr, 1},
        {"Age", "(m)", 1},
        {"Days  ", nullptr, 1},
        {"Number", "(average)", 1},
        {"Intake", "(kgDM/hd/d)", 1},
        {perKg.c_str(), nullptr, 1},
        {total.c_str(), nullptr, 1},
    }};
    if (Cell.Col == 2) Cell.ColWidth = 0.5;
    if (Cell.Col < DryMatterCols) fillHeader(Cell, headers[static_cast<std::size_t>(Cell.Col)]);
}

void TFrameContractReport::GetDryMatterDataCell(RAdudIvaruv&, TReportCell& Cell) {
    if (initData(Cell, DryMatterCols - 1)) return;
    const std::int32_t code = displayMonth(Cell.Row)->Code();
    if (Cell.Col == 2) return showAge(Cell, code);
    TMobPeriodSet* set = FMob->MobPeriods().AllUnits().GetMonthByCode(code, 0);
    if (!set) return;
    const float number = contractNumber(*FMob, *set);
    switch (Cell.Col) {
        case 3:
            return showNumber(Cell, set->Days(), 0);
        case 4:
            return showNumber(Cell, number, 1);
        case 5:
            return showNumber(Cell, set->GetAvgDailyDMPerHead(TEnergyFactor::efTotal), 1);
        case 6:
            if (FContract && number > 0) {
                // A fee of zero is shown as 0 here, so that it can be told from a month with no
                // animals to charge for, which stays blank.
                Cell.BlankZero = false;
                showNumber(Cell, feeOf(code), 0);
            }
            return;
        case 7:
            if (FContract) showNumber(Cell, contractMoney(code), 0);
            return;
        default:
            return;
    }
}

void TFrameContractReport::GetDryMatterTotalCell(RAdudIvaruv&, TReportCell& Cell) {
    // Column 0 is taken apart from the others only to shade it. The result of initTotal can be
    // ignored, since it is true for this column anyway.
    if (Cell.Col == 0) {
        initTotal(Cell, DryMatterCols - 1);
        Cell.Shaded = true;
        return;
    }
    if (initTotal(Cell, DryMatterCols - 1)) return;
    TMobPeriodSet& set = FMob->MobPeriods().AllUnits().Display();
    switch (Cell.Col) {
        case 2:
            Cell.ColWidth = 0.5;
            return;
        case 3:
            return showNumber(Cell, set.Days(), 0);
        case 4:
            return showNumber(Cell, contractNumber(*FMob, set), 1);
        case 5:
            return showNumber(Cell, set.GetAvgDailyDMPerHead(TEnergyFactor::efTotal), 1);
        case 6: {
            const float dm = set.TotalDM();
            // Without any dry matter eaten there is no price to work out, and the division below
            // must not be reached.
            if (dm <= 0) return;
            const float perKg =
                FMob->Ownership() == TOwnership::osNormal ? 0 : displayMoney() * 100 / dm;
            // The money is in dollars and the price in cents, hence the factor 100: 4800 dollars
            // over 40000 kg gives 12. A mob of normal ownership gets 0, which shows as a figure
            // because blanking is turned off.
            Cell.BlankZero = false;
            return showNumber(Cell, perKg, 0);
        }
        case 7:
            return showNumber(Cell, displayMoney(), 0);
        default:
            return;
    }
}

}  // namespace verdane
