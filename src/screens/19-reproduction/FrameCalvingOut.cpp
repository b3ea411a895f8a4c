/*
 * Shows and edits the calves a mob produces in the selected calving year, by period and by sex,
 * with the mobs they go to. Refresh finds the mob, the year and the period list, and turns the
 * heifer and bull split into hide flags; the cell callbacks decode a column into a group and a
 * position within it and apply those flags. An edit changes the period behind its row and
 * refreshes the view. Two helpers, for rounding calf numbers and for the period heading, also
 * serve the calving-in view.
 */
#include "screens/19-reproduction/FrameCalvingOut.h"

#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UndoLog.h"
#include "dairy/Dairy.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/CalvingOut.h"
#include "herd/EventList.h"
#include "herd/MobList.h"
#include "herd/ReproSpread.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/Strings.h"
#include "screens/17-dialogs/EditorCells.h"
#include "screens/18-herd/NumbersCalvingScreens.h"
#include "screens/18-herd/UCalvingYear.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace verdane {

const TFrameDisplayClass& TFrameCalvingOut::Class() {
    return DeclareFrameDisplayClass<TFrameCalvingOut>("TFrameCalvingOut", TFrameReport::Class(),
                                                      {"Calving Numbers", "calving"});
}

namespace {

// Separate from the variable of the calving-in view, so each kind of view remembers its own
// resolution; ten-day periods are allowed here.
TTimeRes calvingOutTimeRes = TTimeRes::trMonthly;

[[maybe_unused]] const bool calvingOutOnNumbersPage = RegisterNumbersCalvingScreen(
    TNumbersCalvingScreen::CalvingOut, {[] { return std::make_unique<TFrameCalvingOut>(); },
                                        [](TFrameDisplay& screen, TMob& mob, std::int32_t, bool) {
                                            // Refresh reads the mob from the selected object, so
                                            // the object has to be set first.
                                            screen.SetSelObject(&mob);
                                            screen.Refresh();
                                        }});

// A grid column split into its group and its place there: 0 planned destination, 1 entered
// destination, 2 planned number, 3 entered number, 4 running total. Both fields stay -1 for the
// period and date columns.
struct CalvingOutColumn {
    int group = -1;  // 0 heifer calves, 1 bull calves, 2 all calves
    int k = -1;      // 0-4 within the group
    // Relies on TSex1 numbering its values in the order of the groups; callers test for a negative
    // group before they use it.
    TSex1 sex() const { return static_cast<TSex1>(group); }
};

// Divides the offset from the first group column by the group width. With five columns to a group,
// offset 7 gives group 1 and k 2, the planned number of the bull calves.
CalvingOutColumn calvingOutColumn(int col) {
    CalvingOutColumn c;
    if (col < TFrameCalvingOut::FirstGroupColumn || col >= TFrameCalvingOut::Columns) return c;
    c.group = (col - TFrameCalvingOut::FirstGroupColumn) / TFrameCalvingOut::GroupColumns;
    c.k = (col - TFrameCalvingOut::FirstGroupColumn) % TFrameCalvingOut::GroupColumns;
    return c;
}

// Indexed by CalvingOutColumn::group, so the order must match.
const std::array<const char*, 3> CalvingOutGroupCaptions = {"Heifer Calves", "Bull Calves",
                                                            "All Calves"};

}  // namespace

// Clamps before rounding, because a 32-bit integer ends near 2.1e9 and a larger value could not be
// converted: 1e10 becomes 1000000000. Halves round away from zero, 2.5 to 3, and negative entries
// keep their sign.
std::int32_t WholeCalves(double entered) {
    constexpr double Most = 1e9;
    return static_cast<std::int32_t>(std::lround(std::clamp(entered, -Most, Most)));
}

std::string CalvingPeriodHeading(TTimeRes res) {
    switch (res) {
        case TTimeRes::tr10Daily:
            return "Period";
        case TTimeRes::trWeekly:
            return "Week";
        case TTimeRes::trDaily:
            return "Day";
        case TTimeRes::trMonthly:
        // A value outside the listed ones is headed like a month.
        default:
            return "Month";
    }
}

TTimeRes TFrameCalvingOut::LastTimeRes() {
    return calvingOutTimeRes;
}

void TFrameCalvingOut::ResetLastTimeRes() {
    calvingOutTimeRes = TTimeRes::trMonthly;
}

TFrameCalvingOut::TFrameCalvingOut()
    : FCalvingYears(std::make_unique<TCalvingYears>()), FTimeRes(calvingOutTimeRes) {
    HideTabs = true;
    FCalvingYears->IncludePostCalvings = false;
    FCalvingYears->OnChange = [this](calving_years::TCalvingYear&) { Refresh(); };
    RAdudIvaruv& grid = FairReport();
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetColCount(Columns);
    // Two rows suit the combined layout; Refresh changes the count to three when heifers and bulls
    // are shown apart.
    group.ColHeader().SetRowCount(2);
    group.Data().SetColCount(Columns);
    group.Data().SetRowCount(0);
    group.Total().SetRowCount(0);
    group.FootNote().SetRowCount(0);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    group.Data().OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { DataAfterEdit(cell); };
}

TFrameCalvingOut::~TFrameCalvingOut() {
    calvingOutTimeRes = FTimeRes;
}

void TFrameCalvingOut::SetTimeRes(TTimeRes value) {
    // Remembered even when this view already has the value, since another frame may have stored a
    // different one since.
    calvingOutTimeRes = value;
    if (value == FTimeRes) return;
    FTimeRes = value;
    // Without a selected object the new value simply waits for the next Refresh.
    if (SelObject()) Refresh();
}

// Switches between one group for all calves and separate heifer and bull groups. The flag alone
// changes nothing on screen until Refresh derives the hide flags from it.
void TFrameCalvingOut::SetMFDown(bool down) {
    if (down == m_isMFDown) return;
    m_isMFDown = down;
    if (SelObject()) Refresh();
}

bool TFrameCalvingOut::ColumnHidden(int col) const {
    if (col == 1 || col == 2) return true;
    const CalvingOutColumn c = calvingOutColumn(col);
    if (c.group < 0) return false;
    if (c.group == 0 && FHideFemale) return true;
    if (c.group == 1 && FHideMale) return true;
    // The group of all calves has no column for an entered destination, because a destination is
    // entered for one sex at a time.
    if (c.group == 2 && (FHideAll || c.k == 1)) return true;
    return c.k == 0 && FHideOtherMob;
}

// Builds the drop-down for one sex. NoMob comes first and remains the sole item when there is no
// mob list; DataAfterEdit turns it back into an empty name.
std::vector<std::string> TFrameCalvingOut::DestinationItems(TSex1 sex) const {
    std::vector<std::string> items = {NoMob};
    TMobList* mobs = FMob ? FMob->ParentList() : nullptr;
    if (!mobs) return items;
    for (int i = 0; i < mobs->Count(); ++i) {
        TMob* mob = mobs->GetMob(i);
        // The limit is exclusive: 11 stays in the list, 12 is left out.
        if (mob->AgeAtYearStart() >= 12) continue;
        const TSexObject& mobSex = mob->MobClass().Sex();
        // A mixed mob fits either sex; otherwise heifer calves need a female mob and bull calves
        // one that is not female.
        const bool fits =
            mobSex.IsMixed() || (sex == TSex1::sxFemale ? mobSex.IsFemale() : !mobSex.IsFemale());
        if (fits) items.push_back(mob->Names().Initial());
    }
    return items;
}

void TFrameCalvingOut::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    FMob = SelObject() ? SelObject()->GetAncestor<TDairy>() : nullptr;
    FPlan = FMob ? FMob->GetAncestor<TPlan>() : nullptr;
    FCal = FMob ? FMob->Cal() : nullptr;
    FPeriods = nullptr;
    FYear = 0;
    if (FMob && FCal) {
        FCalvingYears->Calving().SetStartMonth(FMob->CalvingYearStart());
        // The last year comes from this mob's own events, where the calving-in view has to ask all
        // mobs of the list.
        FCalvingYears->Refresh(*FCal, FMob->Events().LastCalvingYearWithCalvingInRange());
        if (calving_years::TCalvingYear* year = FCalvingYears->Selected()) FYear = year->Year();
    }
    Title().SetPageName("Calving Numbers");
    Title().SetObjectName("");
    if (FMob && FYear != 0) {
        TReproSpreadYear& year = FMob->ReproSpread().GetByYear(FYear);
        // Has no default, so a resolution added to TTimeRes without a case here would leave
        // FPeriods null and the table empty.
        switch (FTimeRes) {
            case TTimeRes::tr10Daily:
                FPeriods = &year.SubMonths();
                break;
            case TTimeRes::trWeekly:
                FPeriods = &year.Weeks();
                break;
            case TTimeRes::trDaily:
                FPeriods = &year.Days();
                break;
            case TTimeRes::trMonthly:
                FPeriods = &year.Months();
                break;
        }
    }
    // The flags work as a set: split shows the heifer and bull groups and a top row to name them,
    // combined shows only the third group and needs no such row.
    FHideFemale = !m_isMFDown;
    FHideMale = !m_isMFDown;
    FHideAll = m_isMFDown;
    FHideTopRow = !m_isMFDown;
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.ColHeader().SetRowCount(FHideTopRow ? 2 : 3);
    group.Data().SetRowCount(FPeriods ? FPeriods->Count() : 0);
    // The heading spans depend on the layout, the period heading covering two or three rows, so
    // spans of the former layout must go before the cells are drawn again.
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    FairReport().Invalidate();
}

// Gives the calving part of the period behind a row, or null without a list or outside its range.
TCalvingPeriod* TFrameCalvingOut::periodOfRow(int row) const {
    if (!FPeriods || row < 0 || row >= FPeriods->Count()) return nullptr;
    return &FPeriods->GetPeriod(row)->Calving();
}

std::string TFrameCalvingOut::periodCaption(const TReproPeriod& period) const {
    if (FTimeRes == TTimeRes::trMonthly) return FormatDateTime("mmm yy", period.Date1());
    return period.Caption();
}

void TFrameCalvingOut::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfEdit);
    // With the top row hidden, grid row 0 counts as level 1, so the level tests below serve both
    // layouts.
    const int rows = FHideTopRow ? 2 : 3;
    // 0 the top row, 1 the middle, 2 the bottom.
    const int level = FHideTopRow ? cell.Row + 1 : cell.Row;
    if (ColumnHidden(cell.Col)) cell.ColWidth = 0;
    if (cell.Col == 0) {
        cell.ColWidth = 1.5;
        if (cell.Row == 0) {
            cell.RowSpan = rows;
            cell.SetText(CalvingPeriodHeading(FTimeRes));
        }
        return;
    }
    if (cell.Col == 1 || cell.Col == 2) {
        if (level == 2) return cell.SetText(cell.Col == 1 ? "From" : "To");
        if (cell.Col == 1 && cell.Row == 0) {
            cell.ColSpan = 2;
            // Leaves the bottom row free for From and To: the heading is one row high in the
            // combined layout and two in the split one.
            cell.RowSpan = rows - 1;
            cell.SetText("Date Range");
        }
        return;
    }
    const CalvingOutColumn c = calvingOutColumn(cell.Col);
    if (c.group < 0) return;
    // The hidden test is repeated because this width would otherwise replace the zero set above
    // and bring the column back.
    if (c.k == 0 || c.k == 1) cell.ColWidth = ColumnHidden(cell.Col) ? 0 : 2;
    if (c.k == GroupColumns - 1) cell.Frame.Right.Shadow();
    if (level == 0) {
        if (c.k == 0) {
            cell.ColSpan = GroupColumns;
            cell.SetText(CalvingOutGroupCaptions[static_cast<std::size_t>(c.group)]);
        }
        return;
    }
    if (level == 1) {
        if (c.k == 0) {
            const bool isAll = c.group == 2;
            // For all calves the entered destination is hidden, so the heading covers one column
            // and takes the bottom row too; the other groups span planned and entered.
            cell.ColSpan = isAll ? 1 : 2;
            if (isAll) cell.RowSpan = 2;
            cell.SetText("To");
        } else if (c.k == 2) {
            // Covers k 2 to 4: planned, actual and to date.
            cell.ColSpan = 3;
            cell.SetText("Number");
        }
        return;
    }
    switch (c.k) {
        case 0:
            return cell.SetText("Planned");
        case 1:
            return cell.SetText(TPlan::OverrideLabel());
        case 2:
            return cell.SetText("Planned");
        case 3:
            return cell.SetText("Actual");
        default:
            return cell.SetText("To Date");
    }
}

void TFrameCalvingOut::GetDataCell(TReportCell& cell) {
    TCalvingPeriod* calving = periodOfRow(cell.Row);
    if (!calving) return;
    // Needs no check of its own: a non-null calving proves that the list exists and the row lies
    // within it.
    const TReproPeriod& period = *FPeriods->GetPeriod(cell.Row);
    InitDataCell(cell, TReportFormat::rfEdit, TMonthEra::meNone);
    cell.Decimals = 0;
    if (ColumnHidden(cell.Col)) cell.ColWidth = 0;
    if (cell.Col == 0) {
        InitHeader2Cell(cell, TReportFormat::rfEdit);
        cell.ColWidth = 1.5;
        return cell.SetText(periodCaption(period));
    }
    if (cell.Col == 1) return cell.SetText(FormatDateTime("dd/mm/yy", period.Date1()));
    if (cell.Col == 2) return cell.SetText(FormatDateTime("dd/mm/yy", period.Date2()));
    const CalvingOutColumn c = calvingOutColumn(cell.Col);
    if (c.group < 0) return;
    const TSex1 sex = c.sex();
    if (c.k == GroupColumns - 1) cell.Frame.Right.Shadow();
    if (cell.Row == FPeriods->Count() - 1) cell.Frame.Bottom.Shadow();
    switch (c.k) {
        case 0:
            cell.ColWidth = ColumnHidden(cell.Col) ? 0 : 2;
            cell.Alignment = TCellAlignment::caLeft;
            return cell.SetText(calving->GetOtherMobNamesModel(sex));
        case 1:
            cell.ColWidth = ColumnHidden(cell.Col) ? 0 : 2;
            cell.Alignment = TCellAlignment::caLeft;
            // An entered destination decides whether the cell is filled, while the text shown is
            // the best one; without an entry the cell stays blank.
            if (!calving->GetOtherMobNamesActual(sex).empty())
                cell.SetText(calving->GetOtherMobNamesBest(sex));
            if (c.group < 2 && !Locked()) {
                cell.Style = TCellStyle::csList;
                cell.SetState(TCellState::csEditable);
                cell.DropDown = true;
                // Built on request only, as it walks the whole mob list.
                if (cell.NeedsList) cell.Items = DestinationItems(sex);
            }
            return;
        case 2:
            // The best number appears in one of two columns: with 40 entered, Planned is blank and
            // Actual shows 40; with nothing entered, it stands under Planned.
            if (!calving->GetAnyActualNums(sex)) cell.SetAsInteger(calving->GetNumBest(sex));
            return;
        case 3:
            if (calving->GetAnyActualNums(sex)) cell.SetAsInteger(calving->GetNumBest(sex));
            // Unlike the destination, the number has no group test, so it can also be entered for
            // all calves together.
            if (Locked()) {
                cell.Color = EditorReadOnlyColor;
            } else {
                cell.Color = clWhite;
                cell.SetState(TCellState::csEditable);
            }
            return;
        default:
            cell.BlankZero = true;
            return cell.SetAsInteger(calving->GetNumToDate(sex));
    }
}

void TFrameCalvingOut::DataAfterEdit(TReportCellEdit& cell) {
    TCalvingPeriod* calving = periodOfRow(cell.Row);
    const CalvingOutColumn c = calvingOutColumn(cell.Col);
    // A negative group means the period or a date column, which take no entry.
    if (!calving || !FPlan || Locked() || c.group < 0) return;
    const TSex1 sex = c.sex();
    const std::string text(Trim(cell.Text()));
    if (c.k == 1 && c.group < 2) {
        UndoLog().Add("", "Calf Mob", FMob->Name());
        FPlan->SaveSnapshot();
        // Choosing NoMob or emptying the cell both store an empty name, which removes the entered
        // destination.
        calving->SetOtherMobNamesActual(sex, text == NoMob ? std::string() : text);
    } else if (c.k == 3) {
        std::optional<double> entered;
        if (!text.empty()) {
            entered = EnteredNumber(cell);
            // Leaves before the undo entry and the snapshot, so a refused text has no trace in
            // either.
            if (!entered) return;
        }
        UndoLog().Add("", "Calf Number", FMob->Name());
        // Taken before the period changes, so that it holds the earlier number.
        FPlan->SaveSnapshot();
        if (!entered)
            calving->ClearActualNums(sex);
        else
            calving->SetNumActual(sex, WholeCalves(*entered));
    } else {
        // Columns without entry skip the refresh as well, since nothing was written.
        return;
    }
    // An entry also affects other cells, such as the planned number beside it, so the whole view
    // is rebuilt.
    Refresh();
}

}  // namespace verdane
