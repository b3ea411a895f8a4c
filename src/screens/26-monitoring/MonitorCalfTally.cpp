/*
 * Tallies the calves of one calving year by period and by calf mob, and counts the calves not
 * placed in any mob as deaths. Refresh rebuilds everything from the selected plan: the year, its
 * periods at the chosen time resolution, then the mobs, and last the table sizes that depend on
 * both. The cell methods read those lists by position, taking the column as the period and the row
 * as the block. Edits go straight into the plan's or mob's periods after an undo step, and then
 * call Refresh, since deaths and totals depend on them.
 */
#include "screens/26-monitoring/MonitorCalfTally.h"

#include "Common/Calendar.h"
#include "Common/UUtility.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePersist.h"
#include "dairy/Dairy.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/CalvingIn.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/PlanCalvingYearList.h"
#include "platform/rtl/ProcessState.h"
#include "platform/rtl/Strings.h"
#include "screens/17-dialogs/EditorCells.h"
#include "screens/18-herd/UCalvingYear.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <stdexcept>

namespace verdane {

const TFrameDisplayClass& TFrameMonitorCalfTally::Class() {
    return DeclareFrameDisplayClass<TFrameMonitorCalfTally>(
        "TFrameMonitorCalfTally", TFrameReport::Class(), {"Calving", "calftally"});
}

namespace {

// Kept outside the page so that a newly built page starts with the resolution held here.
TTimeRes g_monitorCalfTallyTimeRes = TTimeRes::tr10Daily;

// The variable is never read; its initialiser registers the reset, which puts the resolution back
// to ten-day parts.
[[maybe_unused]] const bool kMonitorCalfTallyTimeResReset = RegisterProcessStateReset(
    "Monitoring.CalfTallyTimeRes", [] { g_monitorCalfTallyTimeRes = TTimeRes::tr10Daily; });

// Columns 0 and 1 hold captions, so column 2 is period 0.
constexpr int TallyFirstPeriodCol = 2;
// Rows 0 to 2 are the single, twin and total cows; the first mob starts at row 3.
constexpr int TallyCowRows = 3;
constexpr TColor TallyRed = RGB(255, 0, 0);
constexpr TColor TallyBlue = RGB(0, 0, 255);
constexpr TColor TallyGrey = RGB(128, 128, 128);
constexpr TColor TallyPeach = RGB(249, 217, 173);

// Marks running totals, so that they are not read as figures of a single period.
void tallyToDateStyle(TReportCell& cell) {
    cell.TextColor = TallyGrey;
    cell.Italic = true;
    cell.Size = VerdanePersist().ScreenText() - 1;
}

}  // namespace

// ---- The calf mob list ----

TCalfPeriodList& CalfPeriodsAt(TCalvingInYear& year, TTimeRes res) {
    // Any resolution other than weekly or daily gives the ten-day parts.
    switch (res) {
        case TTimeRes::trWeekly:
            return year.Weeks1();
        case TTimeRes::trDaily:
            return year.Days1();
        default:
            return year.SubMonths1();
    }
}

// The check comes before the cast, as a negative index would turn into a huge unsigned one.
TCalfMob& TCalfMobList::GetMob(int i) const {
    if (i < 0 || i >= Count()) throw std::out_of_range("List index out of bounds");
    return *FList[static_cast<std::size_t>(i)];
}

// Each mob is held by its own pointer, so a returned reference stays valid while the list grows.
// Clear ends it.
TCalfMob& TCalfMobList::Add() {
    FList.push_back(std::make_unique<TCalfMob>());
    return *FList.back();
}

void TCalfMobList::Clear() {
    FList.clear();
    FColCount = 0;
}

// Lists the mobs in enterprise order, then mob order, which is also the order of their rows.
// FColCount ends as the largest period count among them.
void TCalfMobList::Fill(TPlan& plan, std::int32_t year, TTimeRes res) {
    Clear();
    TCalendar* cal = plan.Cal();
    // The test for an empty month list must come first, because the last month is read just below.
    if (cal == nullptr || cal->Display()->Months().Count() == 0) return;
    const std::int32_t first = cal->Display()->Start1Code();
    const std::int32_t last = cal->Display()->Months().Last()->Code();
    TEnterpriseList& enterprises = plan.Enterprises();
    for (int e = 0; e < enterprises.Count(); ++e) {
        TMobList& mobs = enterprises.GetEnterprise(e)->Mobs();
        for (int m = 0; m < mobs.Count(); ++m) {
            auto* dairy = dynamic_cast<TDairy*>(mobs.GetMob(m));
            if (dairy == nullptr || dairy->MixedAge() ||
                dairy->Ownership() == TOwnership::osGrazedOff)
                continue;
            // Keeps mobs that can hold calves during the displayed span: below 6 at its start and
            // above 0 by its last month. A mob at 5 then 16 stays; one already at 6 at the start
            // is dropped.
            if (!(dairy->GetAge1(first) < 6) || !(dairy->GetAge1(last) > 0)) continue;
            TCalfMob& mob = Add();
            mob.Mob = dairy;
            // Points into the mob's own calving data rather than at a copy, so an edit through
            // Periods changes the mob itself.
            mob.Periods = &CalfPeriodsAt(dairy->CalvingIn().Years().GetByYear(year), res);
            mob.ColCount = mob.Periods->Count();
            FColCount = std::max(FColCount, mob.ColCount);
            SplitInTwoLines(dairy->Name(), mob.Name1, mob.Name2);
        }
    }
}

// ---- The page ----

TTimeRes TFrameMonitorCalfTally::LastTimeRes() {
    return g_monitorCalfTallyTimeRes;
}

void TFrameMonitorCalfTally::ResetLastTimeRes() {
    g_monitorCalfTallyTimeRes = TTimeRes::tr10Daily;
}

TFrameMonitorCalfTally::TFrameMonitorCalfTally()
    : TMonitorCalvingYearPage(g_monitorCalfTallyTimeRes, "MonitorCalfTally") {
    FairReport().GetGroups(0).Data().OnDrawCell =
        [this](RAdudIvaruv& sender, TReportCellDraw& cell) { DataDrawCell(sender, cell); };
}

TFrameMonitorCalfTally::~TFrameMonitorCalfTally() = default;

void TFrameMonitorCalfTally::Refresh() {
    SetShowPopout(false);
    SetMiniature(false);
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    FPlan = dynamic_cast<TPlan*>(SelObject());
    FFarm = FPlan != nullptr ? dynamic_cast<TFarm*>(FPlan->Farm()) : nullptr;
    FCal = FPlan != nullptr ? FPlan->Cal() : nullptr;
    // The year, periods and mobs are cleared before anything is looked up, so without a plan or
    // calendar the page shows no periods or mobs instead of the previous plan's.
    FYear = 0;
    FPeriods = nullptr;
    FMobs.Clear();
    if (FPlan != nullptr && FCal != nullptr) {
        FCalvingYears->Refresh(*FCal, FPlan->LastCalvingYearWithCalvingInRange());
        if (calving_years::TCalvingYear* year = FCalvingYears->Selected()) FYear = year->Year();
    }
    Title().SetPageName("Calf Tally");
    Title().SetIncludeObject(false);
    if (FPlan != nullptr && FYear != 0) {
        TPlanCalvingYear& year = FPlan->Calving().FindOrCreateByYear(FYear);
        // The year is filled before its periods are taken, and the mobs use the same year and
        // resolution, so that period i means the same column in both.
        year.Fill();
        FPeriods = year.GetByRes(FTimeRes);
        FMobs.Fill(*FPlan, FYear, FTimeRes);
    }
    m_events.Load();
    // Two caption columns, the periods and one total column: 12 periods make 15 columns.
    const int columns = PeriodCount() + 3;
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.ColHeader().SetColCount(columns);
    group.Data().SetColCount(columns);
    group.Total().SetColCount(columns);
    // Three cow rows, two rows per mob and two rows of deaths: four mobs make 13 rows.
    group.Data().SetRowCount(2 * FMobs.Count() + 5);
    layOut();
    // The spans depend on the number of mobs and periods, so old ones are dropped after the sizes
    // change.
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    group.Total().ResetSpanInfo();
    askPanelHeight();
    FairReport().Invalidate();
}

// ---- Figures ----

std::int32_t TFrameMonitorCalfTally::DeadInPeriod(int i) const {
    // Calves born in the period less those counted in the mobs: 42 born with 25 and 14 in two mobs
    // leaves 3. The result is negative when the mobs hold more calves than were born. An index
    // outside the periods gives 0.
    if (FPeriods == nullptr || i < 0 || i >= FPeriods->Count()) return 0;
    std::int32_t dead = FPeriods->GetPeriod(i)->CalfNum();
    for (int k = 0; k < FMobs.Count(); ++k) {
        const TCalfMob& mob = FMobs.GetMob(k);
        // A mob may have fewer periods than the plan; beyond its last one it adds nothing.
        if (i < mob.ColCount) dead -= mob.Periods->GetPeriod(i)->NumActual();
    }
    return dead;
}

std::int32_t TFrameMonitorCalfTally::mobTotals() const {
    std::int32_t sum = 0;
    for (int k = 0; k < FMobs.Count(); ++k) sum += FMobs.GetMob(k).Periods->Total();
    return sum;
}

TMonthEra TFrameMonitorCalfTally::periodEra(int col) const {
    const int i = col - TallyFirstPeriodCol;
    // The caption columns give -2 and -1 and the total column gives Count(), so all of them have
    // no era. Callers can therefore pass any column.
    if (FPeriods == nullptr || i < 0 || i >= FPeriods->Count()) return TMonthEra::meNone;
    return MonitorEraOfDay(FCal, FPeriods->GetPeriod(i)->EndDay);
}

bool TFrameMonitorCalfTally::isLastPresentPeriod(int col) const {
    const int i = col - TallyFirstPeriodCol;
    // The next period is needed for the comparison, so the last period never counts, even when it
    // is in the present.
    if (FPeriods == nullptr || i < 0 || i + 1 >= FPeriods->Count()) return false;
    return periodEra(col) == TMonthEra::mePresent && periodEra(col + 1) == TMonthEra::meFuture;
}

// ---- Cells ----

void TFrameMonitorCalfTally::GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell) {
    InitHeader1Cell(Cell, TReportFormat::rfEdit);
    Cell.BlankZero = true;
    const int periods = PeriodCount();
    if (Cell.Col == 0) {
        Cell.ColWidth = 2;
        Cell.ColSpan = 2;
        Cell.RowSpan = 2;
    } else if (Cell.Col == 1) {
        Cell.ColWidth = 1.5;
    } else if (Cell.Col < TallyFirstPeriodCol + periods) {
        // FPeriods is used without a test, so this branch relies on PeriodCount() being 0 when
        // there is no period list.
        const TPlanCalvingPeriod& period = *FPeriods->GetPeriod(Cell.Col - TallyFirstPeriodCol);
        Cell.SetText(Cell.Row == 0 ? period.Caption1 : period.Caption2);
        Cell.Color = MonitorEraHeaderColor(periodEra(Cell.Col));
        if (isLastPresentPeriod(Cell.Col)) Cell.Frame.Right.Shadow();
    } else if (Cell.Col == TallyFirstPeriodCol + periods && Cell.Row == 0) {
        Cell.RowSpan = 2;
        Cell.Bold = true;
        Cell.SetText("Total");
    }
}

void TFrameMonitorCalfTally::GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell) {
    const int periods = PeriodCount();
    const int n = FMobs.Count();
    const int row = Cell.Row;
    const int i = Cell.Col - TallyFirstPeriodCol;
    // With four mobs, rows 0 to 2 are cows, 3 to 10 mobs and 11 to 12 deaths. DataAfterEdit must
    // split the rows in the same way.
    const bool isDeaths = row >= TallyCowRows + 2 * n;
    const bool isMobRow = row >= TallyCowRows && !isDeaths;
    // The first and second row of a two-row block.
    const bool isFirst = isMobRow || isDeaths ? (row - TallyCowRows) % 2 == 0 : false;
    InitDataCell(Cell, TReportFormat::rfEdit, periodEra(Cell.Col));
    Cell.BlankZero = true;
    Cell.SetState(TCellState::csDisplay);
    if (Cell.Col <= 1) {
        InitHeader2Cell(Cell, TReportFormat::rfEdit);
        Cell.ColWidth = Cell.Col == 0 ? 2 : 1.5;
        Cell.Alignment = TCellAlignment::caLeft;
        if (isDeaths) Cell.Color = TallyPeach;
    }
    if (Cell.Col == 1) Cell.Frame.Right.Shadow();
    if (Cell.Col == 0) {
        if (row == 0) {
            Cell.RowSpan = TallyCowRows;
            // "Cows" over "Calved", drawn by the draw handler.
            Cell.OwnerDraw = true;
        } else if (isMobRow) {
            const TCalfMob& mob = FMobs.GetMob((row - TallyCowRows) / 2);
            // The name takes one line in each of the mob's two rows, and the hidden edge between
            // them makes it look like one cell.
            Cell.SetText(isFirst ? mob.Name1 : mob.Name2);
            if (isFirst)
                Cell.Frame.Bottom.Hide();
            else
                Cell.Frame.Top.Hide();
        } else if (isDeaths && isFirst) {
            Cell.RowSpan = 2;
            Cell.SetText("Calf Deaths");
        }
        return;
    }
    if (Cell.Col == 1) {
        if (row < TallyCowRows) {
            static const char* const cowCaptions[TallyCowRows] = {"Single", "Twin", "Total"};
            Cell.SetText(cowCaptions[row]);
        } else if (isFirst) {
            Cell.SetText(isMobRow ? "Born" : "Dead");
        } else {
            Cell.SetText(isMobRow ? "Total Born" : "Total Dead");
            tallyToDateStyle(Cell);
        }
        return;
    }
    if (i < periods) {
        if (isLastPresentPeriod(Cell.Col)) Cell.Frame.Right.Shadow();
        TMonthEra era = periodEra(Cell.Col);
        Cell.Color = isDeaths ? TallyPeach : EraFillColor(era);
        if (row < TallyCowRows) {
            TPlanCalvingPeriod& period = *FPeriods->GetPeriod(i);
            if (row == 0) Cell.SetAsInteger(period.SingleCows());
            // Only the twin count can be typed; the single and total rows just display what the
            // period returns.
            if (row == 1) {
                Cell.SetAsInteger(period.TwinCows());
                if (!Locked()) Cell.SetState(TCellState::csEditable);
                Cell.Color = EraBackColor(era);
            }
            if (row == 2) Cell.SetAsInteger(period.CalvingNum());
        } else if (isMobRow) {
            const TCalfMob& mob = FMobs.GetMob((row - TallyCowRows) / 2);
            if (i >= mob.ColCount) return;
            TCalfPeriod& calf = *mob.Periods->GetPeriod(i);
            // The era comes from the mob's own calf period here, replacing the one taken from the
            // plan's period for the column.
            era = MonitorEraOfDay(FCal, calf.Date2());
            Cell.Color = EraFillColor(era);
            if (isFirst) {
                Cell.SetAsInteger(calf.NumActual());
                // Blue marks a period with typed numbers, grey one without.
                Cell.TextColor = calf.AnyActualNums() ? TallyBlue : TallyGrey;
                if (!Locked()) Cell.SetState(TCellState::csEditable);
                Cell.Color = EraBackColor(era);
            } else {
                Cell.SetAsInteger(mob.Periods->GetToDate(i));
                tallyToDateStyle(Cell);
            }
        } else if (isFirst) {
            const std::int32_t dead = DeadInPeriod(i);
            Cell.SetAsInteger(dead);
            // Red shows that more calves were tallied to the mobs than were born in the period.
            Cell.TextColor = dead < 0 ? TallyRed : clBlack;
        } else {
            std::int32_t toDate = 0;
            // Adds up from the first period each time, so negative periods lower the running
            // total.
            for (int p = 0; p <= i; ++p) toDate += DeadInPeriod(p);
            Cell.SetAsInteger(toDate);
            tallyToDateStyle(Cell);
        }
        return;
    }
    if (i != periods) return;
    if (row == 0) {
        Cell.RowSpan = TallyCowRows;
        Cell.SetAsInteger(FPeriods != nullptr ? FPeriods->CalvingNum() : 0);
    } else if (isMobRow && isFirst) {
        Cell.RowSpan = 2;
        Cell.SetAsInteger(FMobs.GetMob((row - TallyCowRows) / 2).Periods->Total());
    } else if (isDeaths && isFirst) {
        Cell.RowSpan = 2;
        Cell.Color = TallyPeach;
        // Works from the year's totals instead of adding up periods: 180 calves born with 172 in
        // the mobs gives 8.
        Cell.SetAsInteger((FPeriods != nullptr ? FPeriods->CalfNum() : 0) - mobTotals());
    }
}

// The band below the data: calves born per period in the first row, their running total in the
// second.
void TFrameMonitorCalfTally::GetTotalCell(RAdudIvaruv& Sender, TReportCell& Cell) {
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
        Cell.SetText(isFirst ? "Born" : "Total Born");
        tallyToDateStyle(Cell);
        return;
    }
    const int i = Cell.Col - TallyFirstPeriodCol;
    if (i < periods) {
        Cell.Color = EraFillColor(periodEra(Cell.Col));
        if (isLastPresentPeriod(Cell.Col)) Cell.Frame.Right.Shadow();
        std::int32_t calves = 0;
        // The first row starts at i and so adds one period; the second starts at 0. With 10, 25
        // and 30 calves, the third column shows 30 and 65.
        for (int p = isFirst ? i : 0; p <= i; ++p) calves += FPeriods->GetPeriod(p)->CalfNum();
        Cell.SetAsInteger(calves);
        if (!isFirst) tallyToDateStyle(Cell);
        return;
    }
    if (i == periods && isFirst) {
        Cell.RowSpan = 2;
        Cell.SetAsInteger(FPeriods != nullptr ? FPeriods->CalfNum() : 0);
    }
}

// Only the top left cell is drawn here. Its text is emptied so that Draw paints just the
// background, and the frame comes last, over the two lines.
void TFrameMonitorCalfTally::DataDrawCell(RAdudIvaruv& Sender, TReportCellDraw& Cell) {
    if (Cell.Col != 0 || Cell.Row != 0) {
        Cell.Draw();
        return;
    }
    Cell.SetText("");
    Cell.Draw();
    const int middle = Cell.CenterY();
    const int third = Cell.Height() / 3;
    Cell.DrawText1("Cows", {Cell.Left, middle - third, Cell.Right, middle});
    Cell.DrawText1("Calved", {Cell.Left, middle, Cell.Right, middle + third});
    Cell.DrawFrame();
}

// ---- Edits ----

void TFrameMonitorCalfTally::DataAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell) {
    if (FPlan == nullptr || Locked()) return;
    const int i = Cell.Col - TallyFirstPeriodCol;
    if (i < 0 || i >= PeriodCount()) return;
    const std::string text(Trim(Cell.Text()));
    // Blank text passes, because it clears an entry; other text must be a number or the edit is
    // dropped.
    if (!text.empty() && !EnteredNumber(Cell)) return;
    const int n = FMobs.Count();
    const int row = Cell.Row;
    if (row == 1) {
        UndoLog().Add("", "Twin Count", "");
        // The snapshot must precede the change to hold the old count; the same order applies to
        // the mob rows below.
        FPlan->SaveSnapshot();
        FPeriods->GetPeriod(i)->SetTwinCows(text.empty() ? 0 : Cell.AsInteger());
    } else if (row >= TallyCowRows && row < TallyCowRows + 2 * n && (row - TallyCowRows) % 2 == 0) {
        TCalfMob& mob = FMobs.GetMob((row - TallyCowRows) / 2);
        // Columns past the mob's own periods have nothing to write to.
        if (i >= mob.ColCount) return;
        UndoLog().Add("", "Calf Tally", "");
        FPlan->SaveSnapshot();
        TCalfPeriod& calf = *mob.Periods->GetPeriod(i);
        // Clearing differs from typing 0: it removes the typed numbers, while 0 is stored as a
        // count.
        if (text.empty())
            calf.ClearActualNums();
        else
            calf.SetNumActual(Cell.AsInteger());
    } else {
        return;
    }
    // Refills FMobs, so the mob reference taken above is no longer valid after this call. Rejected
    // edits return earlier and leave the page as it is.
    Refresh();
}

void TFrameMonitorCalfTally::DataEnterCell(RAdudIvaruv& Sender, TReportCellID& Cell) {
    // While scrolling is active, entering a cell brings its column into view and tells the
    // listener, if one is set, that the layout has moved.
    if (!m_scroll.Visible()) return;
    m_scroll.ShowColumn(Cell.Col);
    if (OnLayoutChanged) OnLayoutChanged();
}

}  // namespace verdane
