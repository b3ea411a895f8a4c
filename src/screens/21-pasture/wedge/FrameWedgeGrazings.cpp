/*
 * Shows and edits which paddocks a group of stock grazes on each day of the feed wedge. The screen
 * picks a group, the sub-frame hands it to two panes, and selecting a row in the day grid sends
 * that day up to the sub-frame and on to the day pane. Both panes rebind their pointers and run
 * the wedge before reading its results, so cell callbacks can rely on the state left by the last
 * refresh. Half-days share one numbering: day * 2 is the morning and day * 2 + 1 the afternoon.
 * Allocations are written as grazing records, after which the wedge is rerun.
 */
#include "screens/21-pasture/wedge/FrameWedgeGrazings.h"

#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/Paddock.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/ReportTypes.h"
#include "grid/cFairReport.h"
#include "land/CoverLog.h"
#include "land/FWPaddockList.h"
#include "land/FeedWedge.h"
#include "land/Grazing.h"
#include "land/GrazingRecord.h"
#include "land/PaddockDay.h"
#include "land/WedgeMob.h"
#include "platform/rtl/FormatDateTime.h"
#include "screens/17-dialogs/FPaddockSelect.h"
#include "screens/21-pasture/PastureScreenHelpers.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <cmath>

namespace verdane {

const TFrameDisplayClass& TFrameWedgeGrazingDay::Class() {
    return DeclareFrameDisplayClass<TFrameWedgeGrazingDay>(
        "TFrameWedgeGrazingDay", TFrameReport::Class(), {"Paddock Status", "grazing", 0});
}

const TFrameDisplayClass& TFrameWedgeGrazingMob::Class() {
    return DeclareFrameDisplayClass<TFrameWedgeGrazingMob>(
        "TFrameWedgeGrazingMob", TFrameReport::Class(), {"Paddock Allocation", "grazing", 0});
}

const TFrameDisplayClass& TFrameWedgeGrazing::Class() {
    return DeclareFrameDisplayClass<TFrameWedgeGrazing>("TFrameWedgeGrazing", TFrameReport::Class(),
                                                        {"Paddock Allocation", "grazing", 0});
}

// Registered under TFrameWedgeBase, which supplies the group list, whereas the other three classes
// here register under TFrameReport.
const TFrameDisplayClass& TFrameWedgeGrazings::Class() {
    return DeclareFrameDisplayClass<TFrameWedgeGrazings>(
        "TFrameWedgeGrazings", TFrameWedgeBase::Class(), {"Grazings", "wedgegrazing", 388});
}

namespace {

constexpr TColor GrazingPaddockColor = RGB(197, 215, 185);
constexpr TColor GrazingGreyText = RGB(128, 128, 128);
constexpr TColor GrazingShortColor = RGB(255, 0, 0);
constexpr TColor GrazingGrazedColor = RGB(255, 255, 0);
constexpr std::uint32_t GrazingAllocActivity = 112;
constexpr int GrazingsImage = 16;
const char* const GrazingFootNote =
    "(*) indicates paddock not included in most recent cover measurement";

// The group, its mob, plan and wedge of a pane's selected object; all null without a group.
struct GrazingObjects {
    TWedgeSubMob* SubMob = nullptr;
    TMob* Mob = nullptr;
    TPlan* Plan = nullptr;
    TFeedWedge* Wedge = nullptr;
};

// The cast gives null for a null selection as well as for an object of another type, and both end
// in the empty result. Callers may rely on a set Wedge meaning that SubMob and Plan are set too;
// Mob is passed on unchecked.
GrazingObjects grazingObjectsOf(TUndoObject* selected) {
    GrazingObjects objects;
    objects.SubMob = dynamic_cast<TWedgeSubMob*>(selected);
    if (!objects.SubMob) return objects;
    objects.Mob = objects.SubMob->Mob();
    objects.Plan = objects.SubMob->GetAncestor<TPlan>();
    objects.Wedge = objects.Plan ? &objects.Plan->FeedWedge() : nullptr;
    // A group outside any plan has no wedge, so the group already found is dropped as well and
    // callers need only one test.
    if (!objects.Wedge) objects = {};
    return objects;
}

// The result may be null when the paddock has no state for the day, so callers test it before use.
const TPaddockDay* grazingDayOf(const TPaddock* paddock, std::int32_t day) {
    return paddock->Days().GetByDate(day);
}

// A paddock with no state counts as zero cover, which keeps the sort comparison defined for every
// paddock.
float grazingPreGraze(const TPaddock* paddock, std::int32_t day) {
    const TPaddockDay* state = grazingDayOf(paddock, day);
    return state ? state->PreGraze : 0.0f;
}

// Cover rounded to whole kg DM/ha, sized for "0000".
void grazingCoverCell(TReportCell& cell, float cover) {
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.WideStr = "0000";
    cell.Decimals = 0;
    cell.SetAsFloat(cover);
}

}  // namespace

// ---- The day pane ----

TFrameWedgeGrazingDay::TFrameWedgeGrazingDay() {
    Editable = true;
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetBorder(false);
    grid.MaxColWidth = 80;
    // Group 0 is the paddock table and group 1 the foot note below it. The foot note band starts
    // with no rows and gets its single row from GetCell when a paddock needs the mark.
    grid.SetGroupCount(2);
    RAdudIvaruvGroup& table = grid.GetGroups(0);
    table.MaxColWidth = 80;
    table.ColHeader().SetRowCount(2);
    table.ColHeader().SetColCount(5);
    table.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    table.Data().SetRowCount(0);
    table.Data().SetColCount(5);
    table.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetCell(cell); };
    RAdudIvaruvGroup& foot = grid.GetGroups(1);
    foot.ColHeader().SetRowCount(0);
    foot.Data().SetRowCount(0);
    foot.Data().SetColCount(1);
    foot.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetFootCell(cell); };
}

TFrameWedgeGrazingDay::~TFrameWedgeGrazingDay() = default;

// Takes all four pointers from the current selection together, so the pane does not mix the group
// of one selection with the wedge of another.
void TFrameWedgeGrazingDay::bindObjects() {
    const GrazingObjects objects = grazingObjectsOf(SelObject());
    FSubMob = objects.SubMob;
    FMob = objects.Mob;
    FPlan = objects.Plan;
    FWedge = objects.Wedge;
}

// The order matters: the pointers are bound first, the wedge is run so the paddock days are
// current, and only then is the list filled from them and the row count taken from the list.
void TFrameWedgeGrazingDay::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    bindObjects();
    if (FWedge) FWedge->Run();
    Title().SetPageName("Paddock Status " + FormatDateTime("dd mmm yy", FViewDay));
    Title().SetIncludeObject(false);
    FillPaddocks();
    RAdudIvaruvBand& data = FairReport().GetGroups(0).Data();
    data.SetRowCount(static_cast<int>(FPaddocks.size()));
    FairReport().GetGroups(0).ColHeader().ResetSpanInfo();
    data.ResetSpanInfo();
    FairReport().Invalidate();
}

// Rebuilds the list for the view day. With no wedge it stays empty, and the table then has no
// rows.
void TFrameWedgeGrazingDay::FillPaddocks() {
    FPaddocks.clear();
    if (!FWedge) return;
    TFWPaddockList& paddocks = FWedge->Paddocks();
    for (int i = 0; i < paddocks.Count(); ++i) {
        TPaddock* paddock = paddocks.GetPaddock(i)->Paddock;
        // An entry of the wedge's list may have no paddock behind it, and such entries are left
        // out.
        if (!paddock) continue;
        if (const TPaddockDay* state = grazingDayOf(paddock, FViewDay); state && state->Pasture())
            FPaddocks.push_back(paddock);
    }
    const std::int32_t day = FViewDay;
    // Highest pre-graze cover comes first, and equal covers fall back on the map's vertical
    // position. For example, covers of 2400, 2800 and 2400 list the 2800 paddock first, then the
    // other two by ascending YPos.
    std::sort(FPaddocks.begin(), FPaddocks.end(), [day](const TPaddock* a, const TPaddock* b) {
        const float coverA = grazingPreGraze(a, day);
        const float coverB = grazingPreGraze(b, day);
        if (coverA != coverB) return coverA > coverB;
        return a->YPos() < b->YPos();
    });
}

// The early return also spares a rerun when the grid and the sub-frame both pass on the same day.
// The day is stored before Refresh because the title and the list are built from it, and OnChange
// fires once the new list is in place.
void TFrameWedgeGrazingDay::SetViewDay(std::int32_t day) {
    if (day == FViewDay) return;
    FViewDay = day;
    Refresh();
    if (OnChange) OnChange(*this);
}

// Looks at both halves of the view day, so a paddock grazed only in the afternoon counts too. For
// day 100 the half-dates tried are 200 and 201.
bool TFrameWedgeGrazingDay::isGrazed(const TPaddock* paddock) const {
    if (!FSubMob) return false;
    const TGrazingList& grazings = FSubMob->Grazings();
    for (std::int32_t half : {FViewDay * 2, FViewDay * 2 + 1})
        if (const TGrazing* grazing = grazings.GetByHalfDate(half);
            grazing && grazing->IncludesPaddock(paddock))
            return true;
    return false;
}

void TFrameWedgeGrazingDay::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfParchment);
    cell.Decimals = 1;
    switch (cell.Col) {
        case 0:
            if (cell.Row == 0) {
                cell.SetText("Paddock");
                cell.RowSpan = 2;
            }
            break;
        case 1:
        case 2:
            if (cell.Row == 0) {
                cell.SetText(cell.Col == 1 ? "Pre-Graze" : "Post-Graze");
                // Hiding the edge between the two header rows makes the name and its unit read as
                // one cell; the lower row hides its top edge to match.
                cell.Frame.Bottom.Hide();
            } else {
                cell.SetText("kg DM/ha");
                cell.Frame.Top.Hide();
            }
            break;
        case 3:
            if (cell.Row == 0) {
                cell.SetText("Available");
                // This cell spans columns 3 and 4, so column 4 sets no text of its own in the
                // upper header row.
                cell.ColSpan = 2;
                cell.Frame.Right.Shadow();
            } else {
                cell.SetText("kg DM/hd");
            }
            break;
        case 4:
            if (cell.Row == 1) {
                cell.SetText("kg DM");
                cell.Frame.Right.Shadow();
            }
            break;
        default:
            break;
    }
}

void TFrameWedgeGrazingDay::GetCell(TReportCell& cell) {
    if (cell.Col == 0)
        InitHeader2Cell(cell, TReportFormat::rfParchment);
    else
        InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    cell.SetState(TCellState::csDisplay);
    if (cell.Row == static_cast<int>(FPaddocks.size()) - 1) cell.Frame.Bottom.Shadow();
    if (cell.Col == 4) cell.Frame.Right.Shadow();
    // The styling above applies to any cell, but values need a wedge and a row inside the list,
    // which may be empty.
    if (!FWedge || cell.Row < 0 || cell.Row >= static_cast<int>(FPaddocks.size())) return;
    TPaddock* paddock = FPaddocks[static_cast<std::size_t>(cell.Row)];
    const TPaddockDay* state = grazingDayOf(paddock, FViewDay);
    const float pre = state ? state->PreGraze : 0.0f;
    // Feed above the day's residual over the whole paddock. A cover of 2600 with a residual of
    // 1500 on 2 ha gives (2600 - 1500) * 2 = 2200 kg DM. The result is negative when the cover is
    // below the residual.
    const float available = (pre - FWedge->GetPostGraze(FViewDay)) * paddock->Area();
    const bool isGrazedToday = isGrazed(paddock);
    if (isGrazedToday) cell.Bold = true;
    switch (cell.Col) {
        case 0: {
            cell.Color = isGrazedToday ? DarkenColor(GrazingPaddockColor, 10) : GrazingPaddockColor;
            cell.Alignment = TCellAlignment::caLeft;
            std::string name = paddock->Name();
            if (FPlan) {
                // The most recent cover measurement of the plan relative to the view day; a result
                // of zero or less is taken as no measurement, and then no paddock is marked.
                const std::int32_t measured = FPlan->Covers().GetMostRecentDateBefore1(FViewDay);
                // A mass of exactly zero on the measuring date is read as the paddock having been
                // left out of that measurement.
                if (measured > 0 && paddock->Covers().GetMassOn(measured) == 0.0f) {
                    name += " (*)";
                    if (!m_isFootNoteShown) {
                        m_isFootNoteShown = true;
                        // The foot note row is added while the cells are being fetched, since this
                        // is where the first marked paddock is found. The flag keeps the row count
                        // from being set again for later ones.
                        FairReport().GetGroups(1).Data().SetRowCount(1);
                    }
                }
            }
            // Returning here keeps the name cell's own shade; the yellow set after the switch
            // applies to the other columns.
            cell.SetText(name);
            return;
        }
        case 1:
            grazingCoverCell(cell, pre);
            break;
        case 2:
            grazingCoverCell(cell, state ? state->PostGraze : 0.0f);
            break;
        case 3: {
            cell.WideStr = "100.0";
            cell.Decimals = 1;
            const float number = FSubMob ? FSubMob->GetNumber(FViewDay) : 0.0f;
            // With no stock on the day the cell gets no value, which also avoids dividing by zero.
            // With 2200 kg DM and 100 head it shows 22.0. A paddock's feed is divided by the whole
            // group, whether or not the group grazes it.
            if (number > 0.0f) cell.SetAsFloat(available / number);
            break;
        }
        case 4:
            cell.WideStr = "100.0";
            cell.Decimals = 0;
            cell.SetAsFloat(available);
            break;
        default:
            break;
    }
    if (isGrazedToday) cell.Color = GrazingGrazedColor;
}

// The cell is drawn without a frame on the page's face colour, so the note looks like plain text
// under the table.
void TFrameWedgeGrazingDay::GetFootCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Frame.Hide();
    cell.Color = Palette().Background.Face();
    cell.Alignment = TCellAlignment::caLeft;
    if (m_isFootNoteShown) cell.SetText(GrazingFootNote);
}

// ---- The day grid ----

TFrameWedgeGrazingMob::TFrameWedgeGrazingMob() {
    Editable = true;
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetBorder(false);
    grid.MaxColWidth = 80;
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.MaxColWidth = 80;
    group.ColHeader().SetRowCount(2);
    group.ColHeader().SetColCount(6);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    group.Data().SetRowCount(0);
    group.Data().SetColCount(6);
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetCell(cell); };
    // Selecting a cell drives the day pane, and the ellipsis button opens the paddock map for that
    // cell.
    group.Data().OnEnterCell = [this](RAdudIvaruv&, TReportCellID& cell) { EnterCell(cell.Row); };
    group.Data().OnEllipsis = [this](RAdudIvaruv&, TReportCellID& cell) {
        AllocatePaddocks(cell.Row, cell.Col);
    };
}

TFrameWedgeGrazingMob::~TFrameWedgeGrazingMob() = default;

// A locked plan blocks editing even when the view itself is open. Without a plan only the view's
// own lock counts.
bool TFrameWedgeGrazingMob::IsLocked() const {
    return Locked() || (FPlan && FPlan->Locked());
}

// As in the day pane, a set FWedge guarantees a set FSubMob and FPlan. GetCell and
// AllocatePaddocks test only the wedge before using them.
void TFrameWedgeGrazingMob::bindObjects() {
    const GrazingObjects objects = grazingObjectsOf(SelObject());
    FSubMob = objects.SubMob;
    FMob = objects.Mob;
    FPlan = objects.Plan;
    FWedge = objects.Wedge;
}

// Binds, runs the wedge, then sizes the grid, because the number of days and the first day come
// from the wedge. It ends by putting the view day back to the first day.
void TFrameWedgeGrazingMob::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    bindObjects();
    if (FWedge) FWedge->Run();
    if (FSubMob) Title().SetObjectName(FSubMob->Name());
    // A negative day count is treated as zero, so the grid is empty instead of getting an invalid
    // row count.
    const int rows = FWedge ? std::max(FWedge->WedgeDays(), 0) : 0;
    RAdudIvaruv& grid = FairReport();
    RAdudIvaruvBand& data = grid.GetGroups(0).Data();
    data.SetRowCount(rows);
    grid.Invalidate();
    // The header's spans depend on whether the group is milkers, so those kept from the previously
    // shown group must be dropped.
    grid.GetGroups(0).ColHeader().ResetSpanInfo();
    data.ResetSpanInfo();
    if (FWedge) {
        SetViewDay(FWedge->WedgeDay1());
        if (rows > 0) grid.SelectCell(0, TBandType::btData, 1, 0);
    }
}

// Stores the day and passes it on even when it is unchanged; the day pane at the end of the chain
// ignores a repeat. Without an owner the grid works alone.
void TFrameWedgeGrazingMob::SetViewDay(std::int32_t day) {
    FViewDay = day;
    if (FOwner) FOwner->SetViewDay(day);
}

void TFrameWedgeGrazingMob::EnterCell(int row) {
    // Rows count from the wedge's first day, so with a first day of 100, row 3 is day 103. A
    // negative row means no data row and is ignored.
    if (FWedge && row >= 0) SetViewDay(FWedge->WedgeDay1() + row);
}

void TFrameWedgeGrazingMob::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfParchment);
    const bool isMilkers = FSubMob && FSubMob->IsMilkers();
    // Column 5 is the afternoon column, and a width of zero hides it for groups that are not
    // milkers. GetCell repeats the same rule, and the two must agree for header and data to line
    // up.
    if (cell.Col >= 4) cell.ColWidth = cell.Col == 5 && !isMilkers ? 0.0 : 1.5;
    switch (cell.Col) {
        case 0:
        case 1:
            if (cell.Row == 0) {
                cell.SetText(cell.Col == 0 ? "Date" : "Number");
                cell.RowSpan = 2;
            }
            break;
        case 2:
            if (cell.Row == 0) {
                cell.SetText("Intake");
                cell.Alignment = TCellAlignment::caRight;
                // The right-aligned "Intake" here and the left-aligned unit in the next column,
                // with the edge between them hidden, read as one heading across both columns.
                cell.Frame.Right.Hide();
            } else {
                cell.SetText("Target");
                cell.Bold = true;
            }
            break;
        case 3:
            if (cell.Row == 0) {
                cell.SetText("kg DM/hd/d");
                cell.Alignment = TCellAlignment::caLeft;
                cell.Bold = false;
                cell.Frame.Left.Hide();
            } else {
                cell.SetText("Estimated");
                cell.Bold = true;
            }
            break;
        case 4:
            if (cell.Row == 0) {
                cell.SetText("Paddock");
                cell.ColSpan = 2;
                // Milkers need the second header row for "AM" and "PM". For other groups the
                // "Paddock" cell takes up both rows.
                if (!isMilkers) cell.RowSpan = 2;
                cell.Frame.Right.Shadow();
            } else if (isMilkers) {
                cell.SetText("AM");
            }
            break;
        case 5:
            if (cell.Row == 1 && isMilkers) {
                cell.SetText("PM");
                cell.Frame.Right.Shadow();
            }
            break;
        default:
            break;
    }
}

void TFrameWedgeGrazingMob::GetCell(TReportCell& cell) {
    if (cell.Col == 0)
        InitHeader2Cell(cell, TReportFormat::rfParchment);
    else
        InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    cell.SetState(TCellState::csDisplay);
    cell.BlankZero = true;
    const bool isMilkers = FSubMob && FSubMob->IsMilkers();
    if (cell.Col >= 4) cell.ColWidth = cell.Col == 5 && !isMilkers ? 0.0 : 1.5;
    // Past this test FSubMob is set as well, since the wedge is bound only together with its
    // group.
    if (!FWedge || cell.Row < 0 || cell.Row >= FWedge->WedgeDays()) return;
    if (cell.Row == FWedge->WedgeDays() - 1) cell.Frame.Bottom.Shadow();
    const std::int32_t day = FWedge->WedgeDay1() + cell.Row;
    const float number = FSubMob->GetNumber(day);
    const TGrazingList& grazings = FSubMob->Grazings();
    // For day 100 these are half-dates 200 and 201. Both lookups may give the same grazing object
    // when one grazing covers the whole day.
    TGrazing* morning = grazings.GetByHalfDate(day * 2);
    TGrazing* afternoon = grazings.GetByHalfDate(day * 2 + 1);
    switch (cell.Col) {
        case 0:
            cell.SetText(FormatDateTime("dd mmm yy", day));
            return;
        case 1:
            cell.Decimals = 0;
            // Only the display is rounded; the estimated intake further down divides by the
            // unrounded number.
            cell.SetAsFloat(std::round(number));
            return;
        case 2:
            if (number > 0.0f) {
                cell.Decimals = 1;
                cell.SetAsFloat(FSubMob->GetIntake(day));
            }
            return;
        case 3:
            // An estimate needs stock and a grazing in both halves of the day; otherwise the cell
            // stays without a value.
            if (number > 0.0f && morning && afternoon) {
                const float postGraze = FWedge->GetPostGraze(day);
                const float a1 = morning->AvailableMass(day, postGraze);
                const float a2 = afternoon->AvailableMass(day, postGraze);
                // One grazing covering both halves would be counted twice by a sum, so its two
                // masses are averaged: 1000 and 900 give 950. Two separate grazings add up: 600
                // and 500 give 1100.
                const float available = morning == afternoon ? (a1 + a2) / 2.0f : a1 + a2;
                const float estimated = available / number;
                const float target = FSubMob->GetIntake(day);
                cell.Decimals = 1;
                // The estimate is capped at the target, as surplus feed does not raise intake.
                // With 100 head and a target of 16.0, 1800 kg DM offers 18.0 and shows 16.0 in
                // black, while 1400 kg DM shows 14.0 in red.
                if (estimated >= target) {
                    cell.TextColor = clBlack;
                    cell.SetAsFloat(target);
                } else {
                    cell.TextColor = GrazingShortColor;
                    cell.SetAsFloat(estimated);
                }
            }
            return;
        case 4:
        case 5: {
            if (cell.Col == 5 && !isMilkers) return;
            if (cell.Col == 5 || !isMilkers) cell.Frame.Right.Shadow();
            // For a group without an afternoon column, the morning grazing stands for the whole
            // day.
            const TGrazing* grazing = cell.Col == 4 ? morning : afternoon;
            if (!grazing) {
                cell.SetText("-");
                return;
            }
            cell.SetText(grazing->PaddockName());
            // Bold black marks a paddock chosen by the user, and grey one filled in by the
            // simulation.
            cell.Bold = grazing->UserDefined;
            cell.TextColor = grazing->UserDefined ? clBlack : GrazingGreyText;
            // The button is offered only when editing is allowed; AllocatePaddocks checks the lock
            // again itself.
            if (!IsLocked()) cell.DropDown = true;
            return;
        }
        default:
            return;
    }
}

// Logging is optional: without a farm, a cloud model or a registered sink the call does nothing,
// and the allocation goes ahead regardless.
void TFrameWedgeGrazingMob::LogActivity(std::uint32_t code) const {
    auto* farm = FPlan ? dynamic_cast<TFarm*>(FPlan->Farm()) : nullptr;
    if (!farm || !farm->Cloud().HasModel()) return;
    if (ActivitySink* sink = RegisteredActivitySink())
        sink->LogActivity(*farm->Cloud().Model(), code);
}

// Turns the clicked cell into a day and shift, lets the user choose on the map, then rewrites that
// one record. The checks at the top also reject clicks on columns that hold no paddocks.
void TFrameWedgeGrazingMob::AllocatePaddocks(int row, int col) {
    if (!FWedge || IsLocked() || row < 0 || row >= FWedge->WedgeDays()) return;
    const bool isMilkers = FSubMob->IsMilkers();
    if (col != 4 && !(col == 5 && isMilkers)) return;
    const std::int32_t day = FWedge->WedgeDay1() + row;
    // Column 5 is accepted only for milkers, so a group without shifts gets an all-day record. For
    // milkers, column 4 is the morning and column 5 the afternoon.
    const TGrazeTime shift =
        !isMilkers ? TGrazeTime::gtAllDay : (col == 4 ? TGrazeTime::gtAM : TGrazeTime::gtPM);
    TGrazingRecordList& records = FSubMob->GrazingRecords();
    const TGrazingRecord* record = records.GetByDateTime(day, shift);
    // The record holds what the user allocated, while this is what the last run made of the
    // half-day. Either may be null.
    const TGrazing* simulated = FSubMob->Grazings().GetByHalfDate(day * 2 + (col == 5 ? 1 : 0));

    TfrmPaddockSelect dialog;
    TFWPaddockList& paddocks = FWedge->Paddocks();
    for (int i = 0; i < paddocks.Count(); ++i) {
        TPaddock* paddock = paddocks.GetPaddock(i)->Paddock;
        if (!paddock) continue;
        TPaddockMapItem& item = dialog.Map().Add();
        item.Paddock = paddock;
        item.Name = paddock->Name();
        // Only paddocks in the user's record start out selected. Those the simulation grazes are
        // just marked, so confirming the map unchanged does not turn a simulated choice into an
        // allocation.
        item.Selected = record && record->Paddocks().Includes(paddock);
        item.Marked = simulated && simulated->IncludesPaddock(paddock);
    }
    dialog.ArrangePaddocks();
    dialog.SetMultiSelect(TPdkMultiSelect::pmsShift);
    // Choosing nothing must be possible, because an empty selection is how an allocation is
    // removed.
    dialog.SetAllowNone(true);
    dialog.SetCaption("Select Paddock");
    dialog.SetOK(true);
    dialog.ShowModal();
    // Cancelling leaves here, before the undo entry and the snapshot, so it leaves no trace in the
    // plan.
    if (!dialog.OK()) return;

    // The undo entry and the snapshot come before the first change to the records, so the state
    // kept is the one before this allocation.
    UndoLog().Add("", "Grazing", "");
    FPlan->SaveSnapshot();
    LogActivity(GrazingAllocActivity);
    {
        // Clearing and refilling the record takes several changes; the inner block holds the wedge
        // suspended across them and ends the suspension before the rerun below.
        SuspendGuard suspended(*FWedge);
        const TPaddockMap& map = dialog.Map();
        if (map.SelCount() == 0) {
            // With no paddock selected the record is removed instead of being left empty, which
            // hands the half-day or day back to the simulation.
            records.DeleteIfExists(day, shift);
        } else {
            TGrazingRecord* target = records.FindOrCreateByDateTime(day, shift);
            // The old paddocks are cleared first, so the record ends up with exactly the map's
            // selection and repeated edits add no duplicates.
            target->Paddocks().Clear();
            for (int i = 0; i < map.Count(); ++i)
                if (const TPaddockMapItem& item = map.GetItem(i); item.Selected && item.Paddock)
                    target->Paddocks().AddPaddock()->SetPaddock(item.Paddock);
        }
    }
    // The records changed with notification suspended: the run is stale.
    FWedge->TouchGrazing();
    // The rerun comes before the repaint, because the cells read their grazings straight from the
    // wedge's results.
    FWedge->Run();
    FairReport().Invalidate();
    FPlan->ForceChange();
}

// ---- The sub-frame ----

TFrameWedgeGrazing::TFrameWedgeGrazing()
    : FFrameMob(std::make_unique<TFrameWedgeGrazingMob>()),
      FFrameDay(std::make_unique<TFrameWedgeGrazingDay>()) {
    Editable = true;
    HideTabs = true;
    // The panes carry the headers; this view's own is hidden.
    SetIsFloating(true);
    // Without this link a row selected in the grid would not reach the day pane.
    FFrameMob->SetOwner(this);
    FFrameMob->Hosted = true;
    FFrameDay->Hosted = true;
    // This view draws no table of its own; what the user sees comes from the two panes.
    FairReport().SetGroupCount(0);
}

TFrameWedgeGrazing::~TFrameWedgeGrazing() = default;

void TFrameWedgeGrazing::SetClientWidth(int width) {
    m_clientWidth = width;
    FrameResize();
}

// Halves are rounded away from zero, so a client width of 801 gives the right pane 401 and leaves
// 400 for the grid.
void TFrameWedgeGrazing::FrameResize() {
    m_rightWidth = static_cast<int>(std::lround(m_clientWidth / 2.0));
}

// Called by the grid as rows are entered and by Refresh. The day pane does the work only if the
// day differs from the one it shows.
void TFrameWedgeGrazing::SetViewDay(std::int32_t day) {
    FViewDay = day;
    FFrameDay->SetViewDay(day);
}

// Hands the lock and the group to both panes. The grid goes first, and its refresh may already
// move the day pane to another day; the day pane is then brought to the same group in its own
// turn.
void TFrameWedgeGrazing::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    const GrazingObjects objects = grazingObjectsOf(SelObject());
    for (TFrameReport* pane : {static_cast<TFrameReport*>(FFrameMob.get()),
                               static_cast<TFrameReport*>(FFrameDay.get())}) {
        pane->SetLocked(Locked());
        // SetSelObject is used only when the group changes. For the same group the pane is
        // refreshed directly, so edits made elsewhere still show up.
        if (pane->SelObject() == objects.SubMob)
            pane->Refresh();
        else
            pane->SetSelObject(objects.SubMob);
        pane->FairReport().Invalidate();
    }
    // Puts both panes on the wedge's first day after a refresh; without a wedge the day is left as
    // it was.
    if (objects.Wedge) SetViewDay(objects.Wedge->WedgeDay1());
}

// ---- The screen ----

TFrameWedgeGrazings::TFrameWedgeGrazings() {
    FSubFrameClass = &TFrameWedgeGrazing::Class();
    FSubCaption = "Grazing";
    FImageIndex = GrazingsImage;
    MenuPanel1().SetPopupMenu(nullptr);
    setHeaderCaption1("Mobs");
    // Starts from the group last selected on the wedge screens, so the choice carries over from
    // one to another.
    FSubObject = WedgeLastSelected().SubMob;
}

// The group list is refilled after the base refresh, so it follows what the base has just set up.
void TFrameWedgeGrazings::Refresh() {
    TFrameWedgeBase::Refresh();
    FillSubMobList(true);
}

}  // namespace verdane
