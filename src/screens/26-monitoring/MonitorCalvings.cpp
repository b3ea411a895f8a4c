/*
 * Shows and edits the calvings of a plan's lactating mobs, period by period, for one calving year.
 * Refresh picks the year, fetches the plan's periods and fills the mob list, and the cell
 * callbacks then read that state by row and column. Each mob takes two grid rows, the period's
 * number above its running total; two label columns come first, then the periods, then a total. An
 * edit passes through DataAfterEdit into the mob's calving-out records or year total, and a
 * Refresh then rebuilds list and grid.
 */
#include "screens/26-monitoring/MonitorCalvings.h"

#include "Common/Calendar.h"
#include "Common/OptionalValues.h"
#include "Common/UUtility.h"
#include "Common/VerdanePersist.h"
#include "dairy/Dairy.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/CalvingOut.h"
#include "herd/MatingSpread.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/PlanCalvingYearList.h"
#include "herd/ReproSpread.h"
#include "platform/rtl/ProcessState.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/Strings.h"
#include "screens/17-dialogs/EditorCells.h"
#include "screens/18-herd/UCalvingYear.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <stdexcept>

namespace verdane {

const TFrameDisplayClass& TFrameMonitorCalvings::Class() {
    return DeclareFrameDisplayClass<TFrameMonitorCalvings>(
        "TFrameMonitorCalvings", TFrameReport::Class(), {"Calving", "calvingnumbers"});
}

namespace {

// Shared by the pages of this kind: each reads it when built and writes its own resolution back
// when destroyed, so the page destroyed last decides.
TTimeRes g_monitorCalvingsTimeRes = TTimeRes::tr10Daily;

// The constant exists only so that the registration runs during static initialisation; its value
// is not read.
[[maybe_unused]] const bool kMonitorCalvingsTimeResReset = RegisterProcessStateReset(
    "Monitoring.CalvingsTimeRes", [] { g_monitorCalvingsTimeRes = TTimeRes::tr10Daily; });

constexpr int CalvingsFirstPeriodCol = 2;
constexpr TColor CalvingsRed = RGB(255, 0, 0);
constexpr TColor CalvingsBlue = RGB(0, 0, 255);
constexpr TColor CalvingsGrey = RGB(128, 128, 128);
// The tool bar, its margin and the scroll bar as the widget lays them out.

// Grey italic, one point below the screen text.
void calvingsToDateStyle(TReportCell& cell) {
    cell.TextColor = CalvingsGrey;
    cell.Italic = true;
    cell.Size = VerdanePersist().ScreenText() - 1;
}

// The year total a mob's calving-out year holds when entered, else its whole-year best.
std::int32_t calvingsYearTotal(TCalvingMob& mob, std::int32_t year, bool& isEntered) {
    TCalvingYear& out = mob.Mob->CalvingOut().GetByYear(year);
    isEntered = out.Total().Exists();
    if (isEntered) return out.Total().Value();
    // A mob with no repro year, or with an empty whole-year list, counts as 0 rather than failing.
    if (mob.Repro == nullptr) return 0;
    TReproPeriod* whole = mob.Repro->All().First();
    return whole != nullptr ? whole->Calving().GetNumBest(TSex1::sxAll) : 0;
}

// Stops at the first match in enterprise and mob order; null when the plan has no lactating mob,
// and Refresh then leaves the year rule as it was.
TDairy* calvingsFirstLactatingMob(TPlan& plan) {
    TEnterpriseList& enterprises = plan.Enterprises();
    for (int e = 0; e < enterprises.Count(); ++e) {
        TMobList& mobs = enterprises.GetEnterprise(e)->Mobs();
        for (int m = 0; m < mobs.Count(); ++m) {
            auto* dairy = dynamic_cast<TDairy*>(mobs.GetMob(m));
            if (dairy != nullptr && dairy->IsLactatingCows()) return dairy;
        }
    }
    return nullptr;
}

}  // namespace

// ---- The mob list ----

TReproPeriodList& CalvingPeriodsAt(TReproSpreadYear& year, TTimeRes res) {
    // Anything other than weekly or daily falls to the ten-daily list, so a new resolution would
    // need its own case here.
    switch (res) {
        case TTimeRes::trWeekly:
            return year.Weeks1();
        case TTimeRes::trDaily:
            return year.Days1();
        default:
            return year.SubMonths1();
    }
}

TCalvingMob& TCalvingMobList::GetMob(int i) const {
    if (i < 0 || i >= Count()) throw std::out_of_range("List index out of bounds");
    return *FList[static_cast<std::size_t>(i)];
}

// Each mob is allocated on its own, so the returned reference stays valid while the vector grows;
// Clear, and so Fill, ends it.
TCalvingMob& TCalvingMobList::Add() {
    FList.push_back(std::make_unique<TCalvingMob>());
    return *FList.back();
}

void TCalvingMobList::Clear() {
    FList.clear();
    FColCount = 0;
}

void TCalvingMobList::Fill(TPlan& plan, std::int32_t year, TTimeRes res) {
    Clear();
    FOverflow = false;
    TEnterpriseList& enterprises = plan.Enterprises();
    for (int e = 0; e < enterprises.Count(); ++e) {
        TMobList& mobs = enterprises.GetEnterprise(e)->Mobs();
        for (int m = 0; m < mobs.Count(); ++m) {
            auto* dairy = dynamic_cast<TDairy*>(mobs.GetMob(m));
            // A mob that is not a TDairy gives null from the cast and gets no row, like a dairy
            // mob without lactating cows.
            if (dairy == nullptr || !dairy->IsLactatingCows()) continue;
            dairy->MobPeriods().AllUnits().ForceRun(false);
            TCalvingMob& mob = Add();
            mob.Mob = dairy;
            mob.Repro = &dairy->ReproSpread().GetByYear(year);
            mob.Periods = &CalvingPeriodsAt(*mob.Repro, res);
            // One overflowing mob is enough to flag the whole list; Refresh turns the flag into
            // the warning about red numbers.
            if (mob.Periods->Overflow()) FOverflow = true;
            mob.ColCount = mob.Periods->Count();
            // Ends as the longest mob's count: mobs with 35 and 36 periods give 36, while each mob
            // keeps its own ColCount as the bound for its cells.
            FColCount = std::max(FColCount, mob.ColCount);
            SplitInTwoLines(dairy->Name(), mob.Name1, mob.Name2);
        }
    }
}

// ---- The page ----

TTimeRes TFrameMonitorCalvings::LastTimeRes() {
    return g_monitorCalvingsTimeRes;
}

void TFrameMonitorCalvings::ResetLastTimeRes() {
    g_monitorCalvingsTimeRes = TTimeRes::tr10Daily;
}

TFrameMonitorCalvings::TFrameMonitorCalvings()
    : TMonitorCalvingYearPage(g_monitorCalvingsTimeRes, "MonitorCalvings") {}

TFrameMonitorCalvings::~TFrameMonitorCalvings() = default;

void TFrameMonitorCalvings::Refresh() {
    SetShowPopout(false);
    SetMiniature(false);
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    FPlan = dynamic_cast<TPlan*>(SelObject());
    FFarm = FPlan != nullptr ? dynamic_cast<TFarm*>(FPlan->Farm()) : nullptr;
    FCal = FPlan != nullptr ? FPlan->Cal() : nullptr;
    // The state is emptied first, so a missing plan, calendar or year leaves no periods and no
    // mobs: the grid then gets 0 + 3 = 3 columns and 0 data rows.
    FYear = 0;
    FPeriods = nullptr;
    FMobs.Clear();
    if (FPlan != nullptr && FCal != nullptr) {
        // The calving years follow the rule of the plan's first lactating mob.
        if (const TDairy* first = calvingsFirstLactatingMob(*FPlan)) {
            // Both settings go in before the year list is refreshed and its selection is read into
            // FYear.
            FCalvingYears->Calving().SetStartMonth(first->Calving().StartMonth());
            FCalvingYears->Calving().SetYearRound(first->Calving().YearRound());
        }
        FCalvingYears->Refresh(*FCal, FPlan->LastCalvingYearWithCalvingInRange());
        // With no selected year FYear stays 0, which the test below takes as having no year to
        // show.
        if (calving_years::TCalvingYear* year = FCalvingYears->Selected()) FYear = year->Year();
    }
    Title().SetPageName("Calving Numbers");
    Title().SetIncludeObject(false);
    if (FPlan != nullptr && FYear != 0) {
        // The plan's list supplies the columns and the mobs' own lists the numbers. Both are taken
        // at FTimeRes because the cell code matches them by index.
        FPeriods = FPlan->Calving().FindOrCreateByYear(FYear).GetByRes(FTimeRes);
        FMobs.Fill(*FPlan, FYear, FTimeRes);
    }
    if (FMobs.Overflow()) Warn("Red numbers show where actual calvings exceed cows available.");
    m_events.Load();
    // Two label columns, the periods and one total: 36 periods give 39 columns, with the total in
    // column 38.
    const int columns = PeriodCount() + 3;
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.ColHeader().SetColCount(columns);
    group.Data().SetColCount(columns);
    group.Total().SetColCount(columns);
    group.Data().SetRowCount(2 * FMobs.Count());
    FLastRow = group.Data().RowCount() - 1;
    layOut();
    // The cell callbacks set the spans, so those from the former layout are dropped before the
    // grid is drawn again.
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    group.Total().ResetSpanInfo();
    askPanelHeight();
    FairReport().Invalidate();
}

// ---- Cells ----

TCalvingMob* TFrameMonitorCalvings::mobOfRow(int row) const {
    // Rows 0 and 1 belong to mob 0, rows 2 and 3 to mob 1; with two mobs, row 4 gives index 2 and
    // so null. The sign is tested on the row itself, since -1 / 2 is 0 in C++ and would pick the
    // first mob.
    if (row < 0 || row / 2 >= FMobs.Count()) return nullptr;
    return &FMobs.GetMob(row / 2);
}

// A period is judged by its EndDay, so one that has begun but not ended takes the era of its last
// day. Label and total columns give meNone: with 36 periods, column 1 yields i = -1 and column 38
// yields i = 36.
TMonthEra TFrameMonitorCalvings::periodEra(int col) const {
    const int i = col - CalvingsFirstPeriodCol;
    if (FPeriods == nullptr || i < 0 || i >= FPeriods->Count()) return TMonthEra::meNone;
    return MonitorEraOfDay(FCal, FPeriods->GetPeriod(i)->EndDay);
}

bool TFrameMonitorCalvings::isLastPresentPeriod(int col) const {
    const int i = col - CalvingsFirstPeriodCol;
    // The final period has no right neighbour to compare with, so it never counts as the boundary,
    // even when it is present.
    if (FPeriods == nullptr || i < 0 || i + 1 >= FPeriods->Count()) return false;
    return periodEra(col) == TMonthEra::mePresent && periodEra(col + 1) == TMonthEra::meFuture;
}

void TFrameMonitorCalvings::GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell) {
    InitHeader1Cell(Cell, TReportFormat::rfEdit);
    Cell.BlankZero = true;
    const int periods = PeriodCount();
    if (Cell.Col == 0) {
        Cell.ColWidth = 2;
        // The caption covers both label columns and both header rows, which is why column 1 below
        // sets nothing but its width.
        Cell.ColSpan = 2;
        Cell.RowSpan = 2;
        Cell.SetText("Mob");
    } else if (Cell.Col == 1) {
        Cell.ColWidth = 1.5;
    } else if (Cell.Col < CalvingsFirstPeriodCol + periods) {
        const TPlanCalvingPeriod& period = *FPeriods->GetPeriod(Cell.Col - CalvingsFirstPeriodCol);
        Cell.SetText(Cell.Row == 0 ? period.Caption1 : period.Caption2);
        Cell.Color = MonitorEraHeaderColor(periodEra(Cell.Col));
        // The shadowed edge separates present from future; the data and total bands repeat it so
        // that the line runs down the whole grid.
        if (isLastPresentPeriod(Cell.Col)) Cell.Frame.Right.Shadow();
    } else if (Cell.Col == CalvingsFirstPeriodCol + periods && Cell.Row == 0) {
        Cell.RowSpan = 2;
        Cell.Bold = true;
        Cell.SetText("Total");
    }
}

void TFrameMonitorCalvings::GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell) {
    TCalvingMob* mob = mobOfRow(Cell.Row);
    if (mob == nullptr) return;
    const bool isFirst = Cell.Row % 2 == 0;
    const int periods = PeriodCount();
    InitDataCell(Cell, TReportFormat::rfEdit, periodEra(Cell.Col));
    Cell.BlankZero = true;
    // Cells start as display only. Just the upper row's periods that the mob has, and its total,
    // are opened for editing below, and only while the page is not locked.
    Cell.SetState(TCellState::csDisplay);
    if (Cell.Col == 0) {
        InitHeader2Cell(Cell, TReportFormat::rfEdit);
        Cell.ColWidth = 2;
        Cell.Alignment = TCellAlignment::caLeft;
        Cell.SetText(isFirst ? mob->Name1 : mob->Name2);
        // The name is split over two stacked cells; hiding the border between them makes them read
        // as one.
        if (isFirst)
            Cell.Frame.Bottom.Hide();
        else
            Cell.Frame.Top.Hide();
        return;
    }
    if (Cell.Col == 1) {
        InitHeader2Cell(Cell, TReportFormat::rfEdit);
        Cell.ColWidth = 1.5;
        Cell.Alignment = TCellAlignment::caLeft;
        Cell.Frame.Right.Shadow();
        if (isFirst) {
            Cell.SetText("Calved");
        } else {
            Cell.SetText("Total Calved");
            calvingsToDateStyle(Cell);
        }
        return;
    }
    const int i = Cell.Col - CalvingsFirstPeriodCol;
    if (i < periods) {
        const TMonthEra era = periodEra(Cell.Col);
        Cell.Color = EraFillColor(era);
        if (isLastPresentPeriod(Cell.Col)) Cell.Frame.Right.Shadow();
        // A mob's list may be shorter than the plan's. With ColCount 35 and 36 plan periods, i =
        // 35 stops here: the cell keeps its era colour but stays empty and closed to editing.
        if (i >= mob->ColCount) return;
        TCalvingPeriod& calving = mob->Periods->GetPeriod(i)->Calving();
        if (isFirst) {
            Cell.SetAsInteger(calving.GetNumBest(TSex1::sxAll));
            if (!Locked()) Cell.SetState(TCellState::csEditable);
            Cell.Color = EraBackColor(era);
            Cell.Frame.Bottom.Color = EraLineColor(era);
            // Blue marks a period with actual numbers, red one whose actual numbers overflow, and
            // grey a number with no actual behind it; overflow is looked at only when there are
            // actuals.
            if (calving.GetAnyActualNums(TSex1::sxAll))
                Cell.TextColor = calving.Overflow() ? CalvingsRed : CalvingsBlue;
            else
                Cell.TextColor = CalvingsGrey;
        } else {
            Cell.SetAsInteger(calving.GetNumToDate(TSex1::sxAll));
            calvingsToDateStyle(Cell);
            Cell.Frame.Top.Color = EraLineColor(era);
        }
        return;
    }
    // The total spans both of the mob's rows, so the lower row sets nothing in this column.
    if (i == periods && isFirst) {
        Cell.RowSpan = 2;
        if (!Locked()) Cell.SetState(TCellState::csEditable);
        Cell.Color = clWhite;
        bool isEntered = false;
        Cell.SetAsInteger(calvingsYearTotal(*mob, FYear, isEntered));
        // Blue shows a total that was typed in, grey one taken from the repro spread.
        Cell.TextColor = isEntered ? CalvingsBlue : CalvingsGrey;
    }
}

void TFrameMonitorCalvings::GetTotalCell(RAdudIvaruv& Sender, TReportCell& Cell) {
    if (FMobs.Count() == 0) return;
    const bool isFirst = Cell.Row == 0;
    const int periods = PeriodCount();
    InitDataCell(Cell, TReportFormat::rfEdit, periodEra(Cell.Col));
    Cell.BlankZero = true;
    Cell.SetState(TCellState::csDisplay);
    Cell.Frame.Top.Show();
    if (Cell.Col == 0) {
        InitHeader2Cell(Cell, TReportFormat::rfEdit);
        Cell.ColWidth = 2;
        if (isFirst) {
            Cell.RowSpan = 2;
            Cell.SetText("Total");
        }
        return;
    }
    if (Cell.Col == 1) {
        InitHeader2Cell(Cell, TReportFormat::rfEdit);
        Cell.ColWidth = 1.5;
        Cell.Alignment = TCellAlignment::caLeft;
        Cell.Frame.Right.Shadow();
        Cell.SetText(isFirst ? "Calved" : "Total Calved");
        calvingsToDateStyle(Cell);
        return;
    }
    const int i = Cell.Col - CalvingsFirstPeriodCol;
    if (i < periods) {
        Cell.Color = EraFillColor(periodEra(Cell.Col));
        if (isLastPresentPeriod(Cell.Col)) Cell.Frame.Right.Shadow();
        std::int32_t sum = 0;
        // Sums are worked out again on each call and not stored; a mob without period i is
        // skipped, as its list must not be read past ColCount.
        for (int k = 0; k < FMobs.Count(); ++k) {
            TCalvingMob& mob = FMobs.GetMob(k);
            if (i >= mob.ColCount) continue;
            TCalvingPeriod& calving = mob.Periods->GetPeriod(i)->Calving();
            sum += isFirst ? calving.GetNumBest(TSex1::sxAll) : calving.GetNumToDate(TSex1::sxAll);
        }
        Cell.SetAsInteger(sum);
        if (!isFirst) calvingsToDateStyle(Cell);
        return;
    }
    if (i == periods && isFirst) {
        Cell.RowSpan = 2;
        std::int32_t sum = 0;
        for (int k = 0; k < FMobs.Count(); ++k) {
            bool isEntered = false;
            // Typed totals and best numbers are mixed: a mob with 120 entered and one with a best
            // number of 80 give 200. The result can therefore differ from the sum of the period
            // columns.
            sum += calvingsYearTotal(FMobs.GetMob(k), FYear, isEntered);
        }
        Cell.SetAsInteger(sum);
    }
}

// ---- Edits ----

void TFrameMonitorCalvings::SetPeriodActual(TCalvingMob& mob, TReproPeriod& period,
                                            std::int32_t n) {
    // An empty day range has no record to take a calving: the count cannot be handed out.
    if (period.Date2() < period.Date1()) return;
    // A negative entry is taken as 0, which records actual zeros; it does not clear the period.
    n = std::max(0, n);
    // The males are what is left after rounding, so the two sexes always add up to n: 10 calvings
    // at a FemalePct of 48 give Round(4.8) = 5 females and 10 - 5 = 5 males.
    const auto females = static_cast<std::int32_t>(
        Round(static_cast<double>(n) * period.Mating().FemalePct() / 100.0));
    TCalvingRecordList& records = mob.Mob->CalvingOut().GetByYear(FYear).Records();
    for (const bool female : {true, false}) {
        const std::int32_t count = female ? females : n - females;
        // Gives each day of the range a record for this sex before any are counted out, so the
        // sharing loop has somewhere to put the calvings.
        for (std::int32_t day = period.Date1(); day <= period.Date2(); ++day)
            records.FindOrCreateByDaySex(day, female);
        const auto isOfRange = [&](const TCalvingRecord& record) {
            return record.IsFemale() == female && period.HasDate(record.DateInt());
        };
        // Former numbers are set to 0 because the loop below adds to what is there; a second entry
        // would otherwise pile onto the first.
        for (int i = 0; i < records.Count(); ++i)
            if (isOfRange(*records.GetRecord(i))) records.GetRecord(i)->NumActual().SetValue(0);
        std::int32_t placed = 0;
        bool isAnyTaken = true;
        // Each pass gives one calving to each matching record in list order, so records differ by
        // at most one: 10 over 7 records give 2, 2, 2, 1, 1, 1, 1. isAnyTaken ends the loop when
        // no record matches; without it the loop would never finish.
        while (placed < count && isAnyTaken) {
            isAnyTaken = false;
            for (int i = 0; i < records.Count() && placed < count; ++i) {
                TCalvingRecord& record = *records.GetRecord(i);
                if (!isOfRange(record)) continue;
                record.NumActual().SetValue(record.NumActual().Value() + 1);
                ++placed;
                isAnyTaken = true;
            }
        }
    }
    // Comes after the last record change and before the caller's Refresh reads the numbers again.
    mob.Mob->ReproSpread().GetByYear(FYear).Touch();
}

// Takes the actual numbers away instead of setting them to 0, so an emptied cell differs from a
// typed 0. Records are only looked up, not created, and days without one are passed over.
void TFrameMonitorCalvings::ClearPeriodActual(TCalvingMob& mob, TReproPeriod& period) {
    TDairy& dairy = *mob.Mob;
    for (std::int32_t day = period.Date1(); day <= period.Date2(); ++day) {
        TCalvingRecordList& records =
            dairy.CalvingOut().GetByYear(dairy.Calving().YearOf(day)).Records();
        for (const bool female : {true, false})
            if (TCalvingRecord* record = records.FindByDaySex(day, female))
                record->NumActual().Annul();
    }
    period.Calving().ClearActualNums(TSex1::sxAll);
    dairy.ReproSpread().GetByYear(FYear).Touch();
}

void TFrameMonitorCalvings::DataAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell) {
    TCalvingMob* mob = mobOfRow(Cell.Row);
    // Only the upper row of a mob takes entries; the running totals beneath it are derived.
    if (mob == nullptr || Cell.Row % 2 != 0 || Locked()) return;
    const std::string text(Trim(Cell.Text()));
    // Text that is not a number is dropped with nothing changed. Empty text passes, because it
    // means the entry is to be cleared.
    if (!text.empty() && !EnteredNumber(Cell)) return;
    const int i = Cell.Col - CalvingsFirstPeriodCol;
    // Typing a total sets only the year's total and leaves the records of the single periods
    // alone; emptying it brings back the number from the repro spread.
    if (i == PeriodCount()) {
        TCalvingYear& out = mob->Mob->CalvingOut().GetByYear(FYear);
        if (text.empty())
            out.Total().Annul();
        else
            out.Total().SetValue(Cell.AsInteger());
    } else if (i >= 0 && i < mob->ColCount) {
        TReproPeriod& period = *mob->Periods->GetPeriod(i);
        if (text.empty())
            ClearPeriodActual(*mob, period);
        else
            SetPeriodActual(*mob, period, Cell.AsInteger());
    } else {
        // Label columns give a negative i, and periods beyond the mob's own list end here too;
        // nothing has changed, so no Refresh is needed.
        return;
    }
    // Refresh clears and refills the mob list, which destroys the object mob points to, so mob
    // must not be used after this call.
    Refresh();
}

void TFrameMonitorCalvings::DataEnterCell(RAdudIvaruv& Sender, TReportCellID& Cell) {
    // With no scroll bar there is nothing to move, so listeners are told of a layout change only
    // after an actual request to show the column.
    if (!m_scroll.Visible()) return;
    m_scroll.ShowColumn(Cell.Col);
    if (OnLayoutChanged) OnLayoutChanged();
}

}  // namespace verdane
