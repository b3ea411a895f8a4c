// The numbers grid's cells and edits.
#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePersist.h"
#include "dairy/Dairy.h"
#include "dairy/DairyPeriodSet.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/CalvingOut.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/Purchase.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "land/WedgeMob.h"
#include "model/TransactionField.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Rounding.h"
#include "screens/18-herd/FrameNumbers.h"

#include <cmath>

namespace verdane {

namespace {

// The wedge columns' fill, blue-green-red.
constexpr TColor NumbersWedgeFill = 0x0098BCF8;
constexpr int NumbersWedgeCol = 13;

// The event sets' parts: 0 every head, 1 the dry, 2 the lactating.
int numbersStatePart(TDairyState state) {
    switch (state) {
        case TDairyState::dsDry:
            return 1;
        case TDairyState::dsLact:
            return 2;
        default:
            return 0;
    }
}

// The calving year holding a month, by the mob's calving-year rule; the years start with a month.
const TCalvingYear* numbersCalvingYearOf(const TDairy& mob, std::int32_t code) {
    // The year is taken from the month's first day. A null result means that the mob has no record
    // of that year, and the cell then gets 0, which a data row leaves blank.
    const std::int32_t year = mob.Calving().YearOf(SubMonthStartDateInt(code, 0));
    const TCalvingOut& out = mob.CalvingOut();
    for (int i = 0; i < out.Count(); ++i)
        if (out.GetYear(i)->Year() == year) return out.GetYear(i);
    return nullptr;
}

// The best calvings from the first day to the last, both included, over the calving years they
// span; years the mob has no record of add nothing (and are not made).
std::int32_t numbersCalvingsBetween(const TDairy& mob, std::int32_t first, std::int32_t last) {
    const std::int32_t y1 = mob.Calving().YearOf(first);
    const std::int32_t y2 = mob.Calving().YearOf(last);
    const TCalvingOut& out = mob.CalvingOut();
    std::int32_t sum = 0;
    for (int i = 0; i < out.Count(); ++i) {
        const TCalvingYear& year = *out.GetYear(i);
        // The end passed is the day after the last, so that the last day itself counts. A range
        // running from calving year 2023 into 2024 adds the records of both, each giving only its
        // days inside the range.
        if (year.Year() >= y1 && year.Year() <= y2)
            sum += year.Records().GetNumberBetween(first, last + 1);
    }
    return sum;
}

float numbersWedgeNumber(const TDairy& mob, TDairyState state, std::int32_t day) {
    const TWedgeMob& wedge = mob.Wedge();
    switch (state) {
        case TDairyState::dsLact:
            return wedge.Milkers().GetLocalNumber(day);
        case TDairyState::dsDry:
            return wedge.Dries().GetLocalNumber(day);
        // "All" is a sum of two separately kept numbers. It can be read but not written, since a
        // typed total would not say how to divide it; numbersSetWedgeNumber therefore has no
        // branch for it.
        default:
            return wedge.Milkers().GetLocalNumber(day) + wedge.Dries().GetLocalNumber(day);
    }
}

void numbersSetWedgeNumber(TDairy& mob, TDairyState state, std::int32_t first, std::int32_t last,
                           float number) {
    TWedgeMob& wedge = mob.Wedge();
    if (state == TDairyState::dsDry)
        wedge.Dries().SetLocalNumberByRange(first, last, number);
    else if (state == TDairyState::dsLact)
        wedge.Milkers().SetLocalNumberByRange(first, last, number);
}

}  // namespace

// The sets a data row reads: the mob's events, its periods (all farm units) and its stock
// periods of the row's month and third.
struct TFrameNumbers::RowSets {
    // 0 marks a row outside the display range, and the pointers are then null. With a code, Month
    // and Events are used unchecked, while Periods and Stock may still be null and are tested
    // before use.
    std::int32_t Code = 0;
    std::int32_t SubCode = 0;
    TMonth* Month = nullptr;
    TEventSet* Events = nullptr;
    TDairyPeriodSet* Periods = nullptr;
    TStockPeriodSet* Stock = nullptr;
};

TFrameNumbers::RowSets TFrameNumbers::rowSets(int row) const {
    RowSets sets;
    sets.Code = RowMonthCode(row);
    if (!FMob || sets.Code == 0) return sets;
    sets.SubCode = RowSubCode(row);
    sets.Month = FCal->Display()->GetMonthByCode(sets.Code);
    sets.Events = &FMob->Events().GetMonthByCode(sets.Code, sets.SubCode);
    // Null when the set is not a dairy one; the opening and closing cells then stay empty and the
    // automatic dry-offs count as 0.
    sets.Periods = dynamic_cast<TDairyPeriodSet*>(
        FMob->MobPeriods().AllUnits().GetMonthByCode(sets.Code, sets.SubCode));
    sets.Stock = FMob->StockPeriods().AllUnits().GetMonthByCode(sets.Code, sets.SubCode);
    return sets;
}

bool TFrameNumbers::isLocked() const {
    return Locked() || (FPlan && FPlan->Locked());
}

bool TFrameNumbers::isNameColumnShown() const {
    if (!FMob || !FCal) return false;
    const TMonthList& months = FCal->Display()->Months();
    // The count is tested first because First and Last are dereferenced to get the range.
    return months.Count() > 0 &&
           FMob->Names().GetHasMultipleValues(months.First()->Code(), months.Last()->Code());
}

bool TFrameNumbers::IsLiveMonth(std::int32_t code) const {
    // Rounding lets in the month around birth: an age of -0.4 counts as 0 and is live, -0.6
    // becomes -1 and is not.
    return FMob && (FMob->MixedAge() || Round(FMob->GetAge1(code)) >= 0);
}

bool TFrameNumbers::isEditable(int col, int row) const {
    const std::int32_t code = RowMonthCode(row);
    if (!FMob || code == 0 || isLocked()) return false;
    const bool isAll = FLactState1 == TDairyState::dsAll;
    // Decided before the "All" test below because the rule is the reverse: wedge numbers can be
    // typed only for milkers or dries, head counts only for "All". No state opens both.
    if (col == NumbersWedgeCol)
        return FMob->WedgeNumbers() &&
               (FLactState1 == TDairyState::dsLact || FLactState1 == TDairyState::dsDry);
    if (!isAll || !IsLiveMonth(code)) return false;
    const bool isNormal = FMob->Ownership() == TOwnership::osNormal;
    // Calvings, dry-offs, births and the closing number fall to the default and cannot be typed
    // over.
    switch (col) {
        case 3: {
            // The mob's opening number: the first row only, while the range starts the run.
            const TCalendar& cal = *FCal;
            return row == 0 && FMob->OpenState() == TOpenState::osNone &&
                   cal.Display()->Start1Code() == cal.Run()->Start1Code();
        }
        case 7:
        case 11:
            return true;
        case 8:
        case 9:
            return isNormal;
        case 10:
            // A mob of other than normal ownership can always take transfers in, though it has no
            // purchases or sales to type; a normal one needs the setting switched on.
            return !isNormal || VerdanePersist().GetAsBool("OffFarmTransfers");
        default:
            return false;
    }
}

void TFrameNumbers::setColumnWidth(TReportCell& Cell) const {
    // A width of 0 hides a column but keeps its number, so the switches over Cell.Col hold for
    // every kind of mob. The header, data and total cells all get their widths here and stay
    // aligned.
    const bool isHeader = Cell.BandType() == TBandType::btColHeader;
    switch (Cell.Col) {
        case 0:
            Cell.ColWidth = isNameColumnShown() ? 0.5 : 0;
            break;
        case 2:
            Cell.ColWidth = 0.5;
            break;
        case 4:
            // Being a cow mob is not enough: without any calving year on record the column stays
            // hidden.
            Cell.ColWidth = FIsDairyCow && FMob && FMob->CalvingOut().Count() > 0 ? 1 : 0;
            break;
        case 5:
            Cell.ColWidth = FIsDairyCow ? 1 : 0;
            break;
        case 6:
            Cell.ColWidth = FIsDairyCalf ? 1 : 0;
            break;
        case 13:
            Cell.ColWidth = FMaxCol < 13 ? 0 : isHeader ? 0.3 : 1.0;
            break;
        case 14:
            Cell.ColWidth = FMaxCol < 13 ? 0 : 0.7;
            break;
        default:
            Cell.ColWidth = 1;
            break;
    }
}

// ---- The header ----

void TFrameNumbers::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitHeader1Cell(Cell, TReportFormat::rfEdit);
    setColumnWidth(Cell);
    const bool isTop = Cell.Row == 0;
    // The inner borders of the four wedge cells are hidden so that they read as one box.
    if (Cell.Col >= NumbersWedgeCol) {
        Cell.Color = NumbersWedgeFill;
        if (Cell.Col == NumbersWedgeCol) Cell.Frame.Right.Hide();
        if (Cell.Col == NumbersWedgeCol + 1) Cell.Frame.Left.Hide();
        if (isTop) Cell.Frame.Bottom.Hide();
        if (Cell.Row == 1) Cell.Frame.Top.Hide();
    }
    // The last header column is 14 with wedge numbers (13 + 1) and 12 without, while the data and
    // total bands end at FMaxCol itself.
    if (Cell.Col == FMaxCol + (FMaxCol == NumbersWedgeCol ? 1 : 0)) Cell.Frame.Right.Shadow();
    switch (Cell.Col) {
        case 0:
            if (!isTop) return;
            Cell.SetText("Month");
            Cell.RowSpan = 2;
            // Over the name column only when it shows, so that the caption is never hidden.
            if (isNameColumnShown()) Cell.ColSpan = 2;
            // Owner-drawn cells are painted through the band's OnDrawCell, which the constructor
            // ties to DrawMonthHeaderCell.
            Cell.OwnerDraw = true;
            return;
        case 1:
            if (!isTop) return;
            // Carries the caption while the name column is hidden; when that column shows, the
            // two-column span of column 0 covers this cell.
            Cell.SetText("Month");
            Cell.RowSpan = 2;
            Cell.OwnerDraw = true;
            return;
        case 2:
            Cell.SetText(isTop ? "Age" : "(m)");
            return;
        case 10:
            // The top caption spans columns 10 and 11, which is why column 11 sets a text only in
            // the bottom row.
            if (isTop) {
                Cell.SetText("Transfer");
                Cell.ColSpan = 2;
            } else {
                Cell.SetText("In");
            }
            return;
        case 11:
            if (!isTop) Cell.SetText("Out");
            return;
        case NumbersWedgeCol:
            if (isTop) {
                Cell.Style = TCellStyle::csCheckBox;
                // The box mirrors the mob's own setting, and HeaderAfterEdit writes a click back
                // to it.
                Cell.SetAsBoolean(FMob && FMob->WedgeNumbers());
                if (FMob && !isLocked()) Cell.SetState(TCellState::csEditable);
            } else {
                Cell.ColSpan = 2;
            }
            return;
        case NumbersWedgeCol + 1:
            if (isTop) Cell.SetText("Wedge");
            return;
        default:
            break;
    }
    // Indexed by column number. The empty entries belong to columns the switch has already dealt
    // with, and the test below keeps the index between 3 and 12.
    static const char* const captions[] = {"",    "",    "",     "Open", "Calve", "Dry Off", "Born",
                                           "Die", "Buy", "Sell", "",     "",      "Close"};
    if (!isTop || Cell.Col < 3 || Cell.Col > 12) return;
    Cell.SetText(captions[Cell.Col]);
    Cell.RowSpan = 2;
}

void TFrameNumbers::HeaderAfterEdit(RAdudIvaruv&, TReportCellEdit& Cell) {
    if (!FMob || isLocked() || Cell.Col != NumbersWedgeCol || Cell.Row != 0) return;
    FMob->SetWedgeNumbers(Cell.AsBoolean());
    // Refresh recomputes FMaxCol from the new setting, which shows or hides the wedge columns.
    Refresh();
}

// ---- The data ----

void TFrameNumbers::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    const RowSets sets = rowSets(Cell.Row);
    const TMonthEra era = sets.Month ? sets.Month->Era() : TMonthEra::meNone;
    if (Cell.Col <= 2)
        InitHeader2Cell(Cell, TReportFormat::rfEdit);
    else
        InitDataCell(Cell, TReportFormat::rfEdit, era);
    setColumnWidth(Cell);
    Cell.Alignment = TCellAlignment::caCenterRight;
    Cell.WideStr = "0000";
    Cell.BlankZero = true;
    Cell.SetState(TCellState::csSelectable);
    if (Cell.Col == 3) Cell.Frame.Left.Color = clBlack;
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    // The line under the current month belongs below its last row: sub-code 0 (a whole month) and
    // 3 (the last third) both leave no remainder, 1 and 2 do.
    if (sets.Code != 0 && sets.Code == FCal->Current1Code() && sets.SubCode % 3 == 0)
        Cell.Frame.Bottom.Shadow();
    // A row without a month keeps its formatting but gets no text, since fillDataCell dereferences
    // the month and the events.
    if (sets.Code == 0) return;
    // Takes the index of the month, not the row: in ten-daily mode rows 33 to 35 all pass 11.
    fillDataCell(Cell, sets, TenDaily ? Cell.Row / 3 : Cell.Row);
    // Done after the cell is filled, so that white replaces the wedge colour on a cell that can be
    // typed over.
    if (isEditable(Cell.Col, Cell.Row)) {
        Cell.SetState(TCellState::csEditable);
        Cell.Color = clWhite;
    }
}

void TFrameNumbers::fillDataCell(TReportCell& Cell, const RowSets& sets, int month) {
    const std::int32_t code = sets.Code;
    const std::int32_t subCode = sets.SubCode;
    const int part = numbersStatePart(FLactState1);
    const bool isAll = FLactState1 == TDairyState::dsAll;
    const bool isNormal = FMob->Ownership() == TOwnership::osNormal;
    TEventSet& events = *sets.Events;
    TDairyPeriodSet* periods = sets.Periods;
    switch (Cell.Col) {
        case 0: {
            Cell.Alignment = TCellAlignment::caCenter;
            Cell.RotateText = true;
            const TMonthList& months = FCal->Display()->Months();
            const TMonthlyString& names = FMob->Names();
            // A name is written once, at the top of its run: in the first display month or where
            // the month before had another name, and only in the first third. The span covers the
            // rest of the run, so a name lasting four months takes 12 rows in ten-daily mode.
            const std::string name = names.GetMostRecent1(code);
            const bool startsRun =
                (month == 0 || names.GetMostRecent1(months.GetMonth(month - 1)->Code()) != name) &&
                subCode <= 1;
            if (!startsRun) return;
            Cell.SetText(name);
            Cell.RowSpan = names.GetDuration(code, months.Last()->Code()) * (TenDaily ? 3 : 1);
            return;
        }
        case 1:
            Cell.Alignment = TCellAlignment::caCenter;
            // Sub-code 0 (monthly rows) and 1 (the first third) write the month; the other two
            // thirds lie under its span.
            if (subCode > 1) return;
            Cell.SetText(sets.Month->AsExcelString());
            if (TenDaily) Cell.RowSpan = 3;
            return;
        case 2:
            Cell.Alignment = TCellAlignment::caCenter;
            Cell.SetText(FMob->MixedAge() ? std::string("MA")
                                          : FormatFloat("0", FMob->GetAge1(code)));
            return;
        case 3:
            // The opening number comes from the row's first period and the closing number, in
            // column 12, from its last, both for the chosen lactation state.
            if (periods && periods->First())
                Cell.SetAsInteger(periods->First()->GetByState(FLactState1).InitialNumber());
            return;
        case 4: {
            // Calvings are not split by lactation state. The italics mark a number that stays the
            // same while only milkers or dries are shown; dry-offs are treated alike.
            Cell.Italic = !isAll;
            const TCalvingYear* year = numbersCalvingYearOf(*FMob, code);
            Cell.SetAsInteger(year ? year->Records().GetNumBestBySubMonth(code, subCode) : 0);
            return;
        }
        case 5:
            Cell.Italic = !isAll;
            // Recorded dry-offs and automatic ones are kept apart and added here: 20 recorded and
            // 5 automatic show as 25.
            Cell.SetAsInteger(events.DryOffNumber() + (periods ? periods->AutoDryOffNum() : 0));
            return;
        case 6:
            Cell.Shaded = !isNormal;
            Cell.SetAsInteger(events.WeanNumber());
            return;
        case 7:
            Cell.SetAsInteger(events.GetDeathNumber2(part));
            return;
        case 8:
            Cell.Shaded = !isNormal;
            Cell.SetAsInteger(events.GetPurchaseNumber(part));
            return;
        case 9:
            Cell.Shaded = !isNormal;
            Cell.SetAsInteger(events.GetSaleNumber(part));
            return;
        case 10:
            // For "All" the count comes from the stock periods and includes off-farm transfers;
            // for one state it comes from that state's part of the events.
            if (isAll)
                Cell.SetAsFloat(sets.Stock ? sets.Stock->Data().InclOffFarm().TransferIn().Count()
                                           : 0.0f);
            else
                Cell.SetAsInteger(events.GetTransferInNumber1(part));
            return;
        case 11:
            if (isAll)
                Cell.SetAsFloat(sets.Stock ? sets.Stock->Data().InclOffFarm().TransferOut().Count()
                                           : 0.0f);
            else
                Cell.SetAsInteger(events.GetTransferOutNumber1(part));
            return;
        case 12:
            if (periods && periods->Last())
                Cell.SetAsInteger(periods->Last()->GetByState(FLactState1).NumberTot());
            return;
        case NumbersWedgeCol:
            Cell.Color = NumbersWedgeFill;
            // Read on the last day of the row's month or third, whereas an edit writes every day
            // of it.
            Cell.SetAsFloat(
                numbersWedgeNumber(*FMob, FLactState1, SubMonthEndDateInt(code, subCode)));
            return;
        default:
            return;
    }
}

void TFrameNumbers::DataAfterEdit(RAdudIvaruv&, TReportCellEdit& Cell) {
    if (OnMakeActive) OnMakeActive();
    // Asked again at the moment of the edit. It refuses a missing mob and a row without a month,
    // so FMob, sets.Month and sets.Events can be used below without tests.
    if (!isEditable(Cell.Col, Cell.Row)) return;
    double typed = 0;
    // Text that is not a number ends the edit here, with no message and no change to the model.
    if (!Cell.TryAsFloat(typed)) return;
    if (typed < 0) {
        NotifyHandler::Message("A number of animals cannot be below 0.");
        // Nothing has been written yet; the refresh puts the model's number back in the cell.
        Refresh();
        return;
    }
    const RowSets sets = rowSets(Cell.Row);
    const std::string caption = sets.Month->ShortCaption();
    // Head counts are whole, so 12.4 is stored as 12. The wedge column uses the typed value
    // unrounded.
    const auto number = static_cast<std::int32_t>(Round(typed));
    const std::string mobName = FMob->Name();
    // Must run before the setter in each case, so that the snapshot holds the state before the
    // edit. It is taken from the mob's root, not from the mob itself as on entering a cell.
    const auto logged = [&](const std::string& element) {
        UndoLog().Add("", element, mobName);
        FMob->Root()->SaveSnapshot();
    };
    switch (Cell.Col) {
        case 3:
            logged("Initial Number");
            FMob->Events().Initial().SetNumber(number);
            break;
        case 7:
            logged(caption + " Deaths");
            sets.Events->SetDeathNumber1(number);
            break;
        case 8:
            logged(caption + " Purchases");
            // Part 0 is every head, which fits because isEditable lets head counts through only in
            // the "All" state. The sales and transfers below rely on the same rule.
            sets.Events->SetPurchaseNumber(0, number);
            break;
        case 9:
            logged(caption + " Sales");
            sets.Events->SetSaleNumber(0, number);
            break;
        case 10:
            logged(caption + " Transfers In");
            sets.Events->SetTransferInNumber1(0, number);
            break;
        case 11:
            logged(caption + " Transfers Out");
            sets.Events->SetTransferOutNumber1(0, number);
            break;
        case NumbersWedgeCol:
            // Sets the same number on each day of the row: the whole month, or only the third in
            // ten-daily mode. The state is milkers or dries here, as isEditable requires.
            numbersSetWedgeNumber(*FMob, FLactState1, SubMonthStartDateInt(sets.Code, sets.SubCode),
                                  SubMonthEndDateInt(sets.Code, sets.SubCode),
                                  static_cast<float>(typed));
            break;
        default:
            return;
    }
    // One typed number can change the closing number, later rows and the totals, so the whole page
    // is read again and not just this cell.
    Refresh();
}

void TFrameNumbers::DataEnterCell(RAdudIvaruv&, TReportCellID& Cell) {
    ShowEventsOf(Cell.Col, Cell.Row);
}

// ---- The total ----

void TFrameNumbers::GetTotalCell(RAdudIvaruv&, TReportCell& Cell) {
    if (Cell.Col <= 2)
        InitHeader2Cell(Cell, TReportFormat::rfEdit);
    else
        InitDataCell(Cell, TReportFormat::rfEdit, TMonthEra::meNone);
    setColumnWidth(Cell);
    Cell.Alignment = TCellAlignment::caCenterRight;
    Cell.WideStr = "0000";
    // Zeros are written out in the total, while the data rows leave them blank.
    Cell.BlankZero = false;
    Cell.Frame.Bottom.Shadow();
    if (Cell.Col == 3) Cell.Frame.Left.Color = clBlack;
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    fillTotalCell(Cell);
}

void TFrameNumbers::fillTotalCell(TReportCell& Cell) {
    const bool isNameShown = isNameColumnShown();
    // The label starts in the first visible column: across columns 0 to 2 when names show,
    // otherwise across 1 and 2, because a text in the zero-width column 0 would not be seen.
    if (Cell.Col == 0 && isNameShown) {
        Cell.Alignment = TCellAlignment::caCenter;
        Cell.SetText("Total");
        Cell.ColSpan = 3;
        return;
    }
    if (Cell.Col == 1 && !isNameShown) {
        Cell.Alignment = TCellAlignment::caCenter;
        Cell.SetText("Total");
        Cell.ColSpan = 2;
        return;
    }
    if (!FMob || !FCal || Cell.Col < 3) return;
    const int part = numbersStatePart(FLactState1);
    TEventSet& events = FMob->Events().Display();
    TMobPeriodList& list = FMob->MobPeriods().AllUnits();
    auto* periods = dynamic_cast<TDairyPeriodSet*>(&list.Display());
    const TMonthRange& display = *FCal->Display();
    switch (Cell.Col) {
        case 3:
            // Opening and closing are the ends of the range, not sums of the rows. A mob that
            // opens at 100, buys 10 and loses 4 totals 100, 10, 4 and 106.
            if (periods && periods->First())
                Cell.SetAsInteger(periods->First()->GetByState(FLactState1).InitialNumber());
            return;
        case 4:
            Cell.Italic = FLactState1 != TDairyState::dsAll;
            // Counted by day over the whole display range instead of by adding up the rows, so a
            // range across two calving years is covered.
            Cell.SetAsInteger(
                numbersCalvingsBetween(*FMob, display.StartDateInt(), display.EndDateInt()));
            return;
        case 5:
            Cell.Italic = FLactState1 != TDairyState::dsAll;
            Cell.SetAsInteger(events.DryOffNumber() + (periods ? periods->AutoDryOffNum() : 0));
            return;
        case 6:
            Cell.SetAsInteger(events.WeanNumber());
            return;
        case 7:
            Cell.SetAsInteger(events.GetDeathNumber2(part));
            return;
        case 8:
            Cell.SetAsInteger(events.GetPurchaseNumber(part));
            return;
        case 9:
            Cell.SetAsInteger(events.GetSaleNumber(part));
            return;
        case 10:
            Cell.SetAsInteger(events.GetTransferInNumber1(part));
            return;
        case 11:
            Cell.SetAsInteger(events.GetTransferOutNumber1(part));
            return;
        case 12:
            if (periods && periods->Last())
                Cell.SetAsInteger(periods->Last()->GetByState(FLactState1).NumberTot());
            return;
        case NumbersWedgeCol:
            Cell.Color = NumbersWedgeFill;
            // A wedge number is a level, not a flow, so the total shows its value on the last
            // display day.
            Cell.SetAsFloat(numbersWedgeNumber(*FMob, FLactState1, display.EndDateInt()));
            return;
        default:
            return;
    }
}

}  // namespace verdane
