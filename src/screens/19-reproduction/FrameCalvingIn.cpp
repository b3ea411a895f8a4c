/*
 * Fills and edits a grid whose data rows stand one to one for the periods of the selected calving
 * year. Refresh resolves the selected object to a mob, plan, calendar and year, and leaves the
 * matching period list in FPeriods; the grid callbacks then look up their row in that list. An
 * accepted edit writes to the period and calls Refresh again, so the pointers held by the frame
 * count as current only until the next Refresh. The time resolution passes from one frame to the
 * next through a file-level variable.
 */
#include "screens/19-reproduction/FrameCalvingIn.h"

#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "dairy/Dairy.h"
#include "farm/FarmContext.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/CalvingIn.h"
#include "herd/EventList.h"
#include "herd/MobList.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/Strings.h"
#include "screens/17-dialogs/EditorCells.h"
#include "screens/18-herd/NumbersCalvingScreens.h"
#include "screens/18-herd/UCalvingYear.h"
#include "screens/19-reproduction/FrameCalvingOut.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <optional>

namespace verdane {

const TFrameDisplayClass& TFrameCalvingIn::Class() {
    return DeclareFrameDisplayClass<TFrameCalvingIn>("TFrameCalvingIn", TFrameReport::Class(),
                                                     {"Calving Numbers", "calving"});
}

namespace {

// Outlives the frames: the constructor reads it, SetTimeRes and the destructor write it, so with
// two frames alive the last one to write decides.
TTimeRes calvingInTimeRes = TTimeRes::trMonthly;

// Initialising this constant performs the registration; its value is not read afterwards, hence
// maybe_unused.
[[maybe_unused]] const bool calvingInOnNumbersPage =
    RegisterNumbersCalvingScreen(TNumbersCalvingScreen::CalvingIn,
                                 {[] { return std::make_unique<TFrameCalvingIn>(); },
                                  [](TFrameDisplay& screen, TMob& mob, std::int32_t, bool isSales) {
                                      // The mode has to be set before Refresh, which derives the
                                      // price columns, the page name and the choice between birth
                                      // and sale periods from it.
                                      if (auto* view = dynamic_cast<TFrameCalvingIn*>(&screen))
                                          view->FIsSales = isSales;
                                      screen.SetSelObject(&mob);
                                      screen.Refresh();
                                  }});

// Column 0 is the period and columns 1 and 2 its dates, so the named columns run from 3 to 10 and
// fill the 11 of Columns. A column inserted here shifts those after it, and Columns and the header
// spans must follow.
enum CalvingInColumn : int {
    ciFrom = 3,
    ciNumModel,
    ciNumActual,
    ciNumToDate,
    ciWtModel,
    ciWtActual,
    ciPriceModel,
    ciPriceActual,
};

// Gives an entry cell its look and its editable state together. The locked branch leaves the state
// alone, and DataAfterEdit tests the lock again before it writes.
void showEntryCell(TReportCell& cell, bool locked) {
    if (locked) {
        cell.Color = EditorReadOnlyColor;
    } else {
        cell.Color = clWhite;
        cell.SetState(TCellState::csEditable);
    }
}

}  // namespace

TTimeRes TFrameCalvingIn::LastTimeRes() {
    return calvingInTimeRes;
}

void TFrameCalvingIn::ResetLastTimeRes() {
    calvingInTimeRes = TTimeRes::trMonthly;
}

TFrameCalvingIn::TFrameCalvingIn()
    : FTimeRes(calvingInTimeRes), FCalvingYears(std::make_unique<TCalvingYears>()) {
    HideTabs = true;
    // The calving-in table has no ten-day periods.
    if (FTimeRes == TTimeRes::tr10Daily) FTimeRes = TTimeRes::trMonthly;
    FCalvingYears->IncludePostCalvings = false;
    // Choosing another year rebuilds the view through Refresh, which reads the selected year
    // again.
    FCalvingYears->OnChange = [this](calving_years::TCalvingYear&) { Refresh(); };
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetColCount(Columns);
    group.ColHeader().SetRowCount(2);
    group.Data().SetColCount(Columns);
    // No data rows until Refresh has found a period list and sets the count from it.
    group.Data().SetRowCount(0);
    group.Total().SetRowCount(0);
    group.FootNote().SetRowCount(0);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    group.Data().OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { DataAfterEdit(cell); };
}

TFrameCalvingIn::~TFrameCalvingIn() {
    // A ResetLastTimeRes made while a frame is alive lasts only until that frame ends and stores
    // its own resolution here.
    calvingInTimeRes = FTimeRes;
}

void TFrameCalvingIn::SetTimeRes(TTimeRes value) {
    // A ten-day request changes neither this view nor the remembered resolution.
    if (value == TTimeRes::tr10Daily) return;
    // Stored before the equality test, so that picking the resolution already shown still makes it
    // the one the next view opens with.
    calvingInTimeRes = value;
    if (value == FTimeRes) return;
    FTimeRes = value;
    if (SelObject()) Refresh();
}

// Hidden columns keep their index and get width zero in the cell callbacks, so the column
// constants hold whatever is hidden.
bool TFrameCalvingIn::ColumnHidden(int col) const {
    if (col == 1 || col == 2) return true;
    if (col == ciWtModel || col == ciWtActual) return FHideWeights;
    if (col == ciPriceModel || col == ciPriceActual) return FHidePrices;
    return false;
}

void TFrameCalvingIn::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    FHidePrices = !FIsSales;
    FMob = SelObject() ? SelObject()->GetAncestor<TDairy>() : nullptr;
    FPlan = FMob ? FMob->GetAncestor<TPlan>() : nullptr;
    FCal = FMob ? FMob->Cal() : nullptr;
    // Cleared first, so that a missing mob, calendar or year gives an empty table and not the
    // periods of the previous selection.
    FPeriods = nullptr;
    FYear = 0;
    if (FMob && FCal) {
        // The mob's start month and year-round setting go in before FCalvingYears->Refresh, which
        // works with them.
        FCalvingYears->Calving().SetStartMonth(FMob->CalvingYearStart());
        FCalvingYears->Calving().SetYearRound(FMob->CalvingYearRound());
        // The mothers are other mobs of the enterprise.
        std::int32_t last = 0;
        // Takes the latest year over all mobs in the list: 2023, 2025 and 2024 give 2025. Without
        // a list it stays 0.
        if (TMobList* mobs = FMob->ParentList())
            for (int i = 0; i < mobs->Count(); ++i)
                last =
                    std::max(last, mobs->GetMob(i)->Events().LastCalvingYearWithCalvingInRange());
        FCalvingYears->Refresh(*FCal, last);
        // With no year selected FYear stays 0, which the test below reads as no year.
        if (calving_years::TCalvingYear* year = FCalvingYears->Selected()) FYear = year->Year();
    }
    Title().SetPageName(FIsSales ? "Bobby Sales" : "Calving Numbers");
    Title().SetObjectName("");
    if (FMob && FYear != 0) {
        TCalvingInYear& year = FMob->CalvingIn().Years().GetByYear(FYear);
        switch (FTimeRes) {
            case TTimeRes::trWeekly:
                FPeriods = FIsSales ? &year.SaleWeeks() : &year.Weeks();
                break;
            case TTimeRes::trDaily:
                FPeriods = FIsSales ? &year.SaleDays() : &year.Days();
                break;
            // Stands for monthly: the constructor and SetTimeRes both keep the ten-day value out
            // of FTimeRes.
            default:
                FPeriods = FIsSales ? &year.SaleMonths() : &year.Months();
                break;
        }
    }
    FHideWeights = false;
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.ColHeader().SetRowCount(2);
    group.Data().SetRowCount(FPeriods ? FPeriods->Count() : 0);
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    FairReport().Invalidate();
}

// Returns null without a list or for a row outside it; both data callbacks rely on this as their
// range check.
TCalfPeriod* TFrameCalvingIn::periodOfRow(int row) const {
    if (!FPeriods || row < 0 || row >= FPeriods->Count()) return nullptr;
    return FPeriods->GetPeriod(row);
}

void TFrameCalvingIn::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfEdit);
    if (ColumnHidden(cell.Col)) cell.ColWidth = 0;
    const bool top = cell.Row == 0;
    switch (cell.Col) {
        case 0:
            cell.ColWidth = 1.5;
            if (top) {
                cell.RowSpan = 2;
                cell.SetText(CalvingPeriodHeading(FTimeRes));
            }
            return;
        case 1:
        case 2:
            return cell.SetText(top             ? (cell.Col == 1 ? "Date Range" : "")
                                : cell.Col == 1 ? "From"
                                                : "To");
        case ciFrom:
            cell.ColWidth = 2;
            if (top) {
                cell.RowSpan = 2;
                cell.SetText("From");
            }
            return;
        case ciNumModel:
        case ciWtModel:
        case ciPriceModel:
            if (top) {
                // The heading covers its sub-columns: Number spans 4 to 6, weight 7 and 8, price 9
                // and 10.
                cell.ColSpan = cell.Col == ciNumModel ? 3 : 2;
                if (cell.Col == ciNumModel)
                    cell.SetText("Number");
                else if (cell.Col == ciWtModel)
                    cell.SetText("Wt (kg)");
                else
                    cell.SetText((FPlan ? FPlan->Context()->DollarSign() : "$") + "/head");
                return;
            }
            return cell.SetText("Planned");
        case ciNumActual:
            if (!top) cell.SetText(TPlan::OverrideLabel());
            return;
        case ciNumToDate:
            if (!top) cell.SetText("To Date");
            return;
        case ciWtActual:
        case ciPriceActual:
            if (!top) cell.SetText("Actual");
            return;
        default:
            return;
    }
}

void TFrameCalvingIn::GetDataCell(TReportCell& cell) {
    TCalfPeriod* period = periodOfRow(cell.Row);
    if (!period) return;
    InitDataCell(cell, TReportFormat::rfEdit, TMonthEra::meNone);
    cell.Decimals = 0;
    // Set before the switch, where the cases of the hideable columns leave the width alone.
    if (ColumnHidden(cell.Col)) cell.ColWidth = 0;
    if (cell.Row == FPeriods->Count() - 1) cell.Frame.Bottom.Shadow();
    switch (cell.Col) {
        case 0:
            InitHeader2Cell(cell, TReportFormat::rfEdit);
            cell.ColWidth = 1.5;
            // A month is named from its first day; the other resolutions use the period's own
            // caption.
            return cell.SetText(FTimeRes == TTimeRes::trMonthly
                                    ? FormatDateTime("mmm yy", period->Date1())
                                    : period->Caption());
        case 1:
            return cell.SetText(FormatDateTime("dd/mm/yy", period->Date1()));
        case 2:
            return cell.SetText(FormatDateTime("dd/mm/yy", period->Date2()));
        case ciFrom:
            cell.ColWidth = 2;
            cell.Alignment = TCellAlignment::caLeft;
            return cell.SetText(period->SourceMobNames());
        case ciNumModel:
            return cell.SetAsInteger(period->NumModel());
        case ciNumActual:
            // Filled only when a number was entered, so an empty cell means that no entry exists;
            // the cell is open for entry either way unless the frame is locked.
            if (period->AnyActualNums()) cell.SetAsInteger(period->NumActual());
            return showEntryCell(cell, Locked());
        case ciNumToDate:
            cell.BlankZero = true;
            return cell.SetAsInteger(period->GetNumToDate(0));
        case ciWtModel:
            cell.BlankZero = true;
            return cell.SetAsFloat(period->WtModel());
        case ciWtActual:
            if (period->AnyActualWts()) cell.SetAsFloat(period->WtActual());
            return showEntryCell(cell, Locked());
        case ciPriceModel:
            cell.Decimals = 2;
            cell.BlankZero = true;
            return cell.SetAsFloat(period->PriceModel());
        case ciPriceActual:
            cell.Decimals = 2;
            if (period->AnyActualPrices()) cell.SetAsFloat(period->PriceActual());
            // Hidden prices are treated as locked, matching DataAfterEdit, which refuses the
            // column outside bobby-sales mode.
            return showEntryCell(cell, Locked() || FHidePrices);
        default:
            return;
    }
}

void TFrameCalvingIn::DataAfterEdit(TReportCellEdit& cell) {
    TCalfPeriod* period = periodOfRow(cell.Row);
    if (!period || !FPlan || Locked()) return;
    // Serves as both the undo text and the filter: a column that takes no entry gives null and the
    // edit ends there.
    const char* element = cell.Col == ciNumActual                     ? "Calf Number"
                          : cell.Col == ciWtActual                    ? "Calf Weight"
                          : cell.Col == ciPriceActual && !FHidePrices ? "Calf Price"
                                                                      : nullptr;
    if (!element) return;
    const std::string text(Trim(cell.Text()));
    // Stays empty for a blank cell, which means clear; a text that fails to parse returns before
    // anything is logged.
    std::optional<double> entered;
    if (!text.empty()) {
        entered = EnteredNumber(cell);
        if (!entered) return;
    }
    // FMob needs no test of its own, since Refresh finds FPlan through it. The log entry and
    // snapshot precede the change, so that the snapshot holds the plan as it was.
    UndoLog().Add("", element, FMob->Name());
    FPlan->SaveSnapshot();
    // Numbers are rounded to whole calves, 12.6 becoming 13, while weights and prices keep their
    // fraction.
    if (cell.Col == ciNumActual) {
        if (entered)
            period->SetNumActual(WholeCalves(*entered));
        else
            period->ClearActualNums();
    } else if (cell.Col == ciWtActual) {
        if (entered)
            period->SetWtActual(static_cast<float>(*entered));
        else
            period->ClearActualWts();
    } else if (entered) {
        // Only the price column gets this far, because the element test has turned away the
        // others.
        period->SetPriceActual(static_cast<float>(*entered));
    } else {
        period->ClearActualPrices();
    }
    Refresh();
}

}  // namespace verdane
