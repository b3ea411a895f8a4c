/*
 * Lets the user say where the calves of one dairy mob go in one calving year, with a list of rules
 * for heifer calves on the left and one for bull calves on the right. Refresh finds or creates the
 * year's mating, decides whether the table shows and sizes it to the longer list. The grid then
 * calls the cell handlers, which look the rules up afresh through ruleOf. DataAfterEdit logs the
 * edit and snapshots the plan before it changes a rule, and can add a new calf mob as the
 * destination. Edits are refused until Refresh has set a mating.
 */
#include "screens/19-reproduction/FrameCalfDest2.h"

#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "dairy/Dairy.h"
#include "farm/Plan.h"
#include "grid/PrintQueue.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/CalvingOut.h"
#include "herd/DairyMating.h"
#include "herd/DestMobList.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/Purchase.h"
#include "model/PeriodList.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/Strings.h"
#include "screens/17-dialogs/EditorCells.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"
#include "stock/StockTypes.h"

#include <algorithm>
#include <optional>
#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameCalfDest2::Class() {
    return DeclareFrameDisplayClass<TFrameCalfDest2>("TFrameCalfDest2", TFrameReport::Class(),
                                                     {"Calf Destinations", "calfdest"});
}

namespace {

// Two blocks of five columns around a gap: 0 to 4 for heifers, 5 empty, 6 to 10 for bulls. The
// handlers turn a column into a side of 0 to 4, so column 8 becomes 2 in the bull block.
constexpr int CalfDestColumns = 11;
constexpr int CalfDestGapCol = 5;
constexpr int CalfDestBullCol = 6;
constexpr const char* CalfDestNone = "<None>";
constexpr const char* CalfDestSelect = "Select...";
// Widths of one block, indexed by that side number and used for both blocks.
constexpr double CalfDestWidths[5] = {1.5, 0.7, 0.5, 2.0, 0.5};
// Mobs younger than this at the run start are offered as destinations.
constexpr float CalfDestMaxAge = 6;

}  // namespace

// The grid date format is shared beyond this frame. The old one is saved in the initialiser,
// before the body replaces it, and the destructor puts it back, so frames that change it must be
// destroyed in reverse order.
TFrameCalfDest2::TFrameCalfDest2() : m_previousDateFormat(GridDateFormat()) {
    GridDateFormat() = DateFormat;
    Title().SetPageName("Calf Destinations");
    RAdudIvaruv& grid = FairReport();
    grid.SetBorder(false);
    grid.MaxColWidth = 100;
    grid.SetPaging(TReportPaging::rpNone);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.GroupHeader().SetRowCount(0);
    group.Total().SetRowCount(0);
    group.FootNote().SetRowCount(0);
    group.ColHeader().SetRowCount(1);
    group.ColHeader().SetColCount(CalfDestColumns);
    group.Data().SetColCount(CalfDestColumns);
    group.Data().SetRowCount(0);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    group.Data().OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { DataAfterEdit(cell); };
}

TFrameCalfDest2::~TFrameCalfDest2() {
    GridDateFormat() = m_previousDateFormat;
}

// Null until Refresh has found a mating, and again when the selection has none.
TDestMobList* TFrameCalfDest2::Rules(bool female) const {
    if (!FMating) return nullptr;
    return female ? &FMating->CalvingMobFemale1() : &FMating->CalvingMobMale1();
}

// The two lists can differ in length, so a table row may have a rule on one side and none on the
// other; null marks the missing one.
TDestMobRule* TFrameCalfDest2::ruleOf(int row, bool female) const {
    TDestMobList* rules = Rules(female);
    if (!rules || row < 0 || row >= rules->Count()) return nullptr;
    return rules->GetRule(row);
}

// Counts the calves of one sex born in the calving year, or 0 without a mob or a year. For 2024
// the range passed is 1 January 2024 to 1 January 2025, the second day excluded.
std::int32_t TFrameCalfDest2::CalfCount(bool female) const {
    if (!FMob || FCalvingYear <= 0) return 0;
    const auto first = static_cast<std::int32_t>(EncodeDate(FCalvingYear, 1, 1));
    // The records' range ends before its second day: up to and with 31 December.
    const auto next = static_cast<std::int32_t>(EncodeDate(FCalvingYear + 1, 1, 1));
    return FMob->CalvingOut()
        .GetByYear(FCalvingYear)
        .Records()
        .GetNumberBetween1(first, next, !female);
}

// Builds the drop-down in a fixed order: none, the suitable mobs of the same list, then the three
// entries that create a mob. Without a mob list or calendar only the fixed entries remain.
// DataAfterEdit recognises the fixed entries by their text, so a change of wording here has to be
// made there and in addCalfMob too.
std::vector<std::string> TFrameCalfDest2::Destinations(bool female) const {
    std::vector<std::string> items{CalfDestNone};
    TMobList* mobs = FMob ? FMob->ParentList() : nullptr;
    if (mobs && FCal) {
        const double runStart = FCal->Run()->StartDate();
        for (int i = 0; i < mobs->Count(); ++i) {
            TMob& mob = *mobs->GetMob(i);
            // A mixed-age mob is given an age of 99, which is above the limit, so it is never
            // offered.
            const float age = mob.MixedAge() ? 99.0f : mob.GetAgeByDate(runStart);
            if (age >= CalfDestMaxAge) continue;
            // Mobs of mixed sex suit both sides; the others have to match the sex of the calves.
            const TSexObject& sex = mob.MobClass().Sex();
            if (sex.IsMixed() || (female ? sex.IsFemale() : sex.IsMale()))
                items.push_back(mob.Names().Initial());
        }
    }
    items.emplace_back(female ? "<Add Heifer Calves>" : "<Add Bull Calves>");
    items.emplace_back("<Add Mixed Calves>");
    items.emplace_back("<Add Bobby Calves>");
    return items;
}

// The position of an entry is the number of the verb it stands for, so both lists must keep the
// order of TDestMobVerb. The first rule has its own wording because no earlier rule has taken
// calves before it.
std::vector<std::string> TFrameCalfDest2::captionItems(int row) const {
    if (row == 0) return {"All", "First [count]", "Born by [date]"};
    return {"Remainder", "Next [count]", "Born by [date]"};
}

// ---- Refresh ----

void TFrameCalfDest2::Refresh() {
    TFrameReport::Refresh();
    FMob = dynamic_cast<TDairy*>(SelObject());
    FPlan = FMob ? FMob->GetAncestor<TPlan>() : nullptr;
    FCal = FMob ? FMob->Cal() : nullptr;
    // Cleared first, so that an early way out below leaves no mating of the previous mob to edit.
    FMating = nullptr;
    Title().SetPageName(FCalvingYear > 0 ? std::to_string(FCalvingYear) + " Calf Destinations"
                                         : std::string("Calf Destinations"));
    m_isTableVisible = false;
    m_note.clear();
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    if (FMob && FCal && FCalvingYear > 0) {
        // Runs the mob's periods before its calving records are read below.
        FMob->MobPeriods().AllUnits().ForceRun(false);
        TEventList& events = FMob->Events();
        // Has to be asked before the next call, which creates a missing mating and so hides the
        // difference. The sets are refreshed only when one was added.
        const bool isNew = events.FindMatingByCalvingYear1(FCalvingYear) == nullptr;
        FMating = events.FindOrCreateMatingByCalvingYear(FCalvingYear);
        if (isNew) events.RefreshSets();
        const TCalvingRecordList& records = FMob->CalvingOut().GetByYear(FCalvingYear).Records();
        // 0 stands for no calvings, which hides the table and leaves the note empty.
        const std::int32_t firstDay = records.Count() > 0 ? records.MinDate() : 0;
        // The table shows only if calving starts before the run ends. With a run ending on day
        // 45100, a first calving on day 45000 shows the table and one on day 45100 shows the note
        // instead.
        m_isTableVisible = firstDay > 0 && firstDay < FCal->Run()->EndDate();
        if (m_isTableVisible) {
            EnableOutputs(true, true);
            // Both lists are tidied before their rules are counted for the number of rows.
            FMating->CalvingMobFemale1().TidyUp();
            FMating->CalvingMobMale1().TidyUp();
        } else if (firstDay > 0) {
            m_note = "\rThis calving starts in " + FormatDateTime("mmmm yyyy", firstDay) +
                     ", so adjusting the calving spread will not affect the current season's "
                     "performance.";
        }
    }
    // The longer list sets the height: three heifer rules and one bull rule give three rows, the
    // last two blank on the bull side. FMating is set whenever the table is visible.
    const int rows = m_isTableVisible ? std::max(FMating->CalvingMobFemale1().Count(),
                                                 FMating->CalvingMobMale1().Count())
                                      : 0;
    group.ColHeader().SetRowCount(m_isTableVisible ? 1 : 0);
    group.Data().SetRowCount(rows);
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    FairReport().Invalidate();
    // Comes last, so that the listener finds the note, the visibility and the row counts already
    // up to date.
    if (onContentChanged) onContentChanged();
}

// ---- Cells ----

void TFrameCalfDest2::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfParchment);
    cell.Decimals = 0;
    cell.BlankZero = true;
    if (cell.Col == CalfDestGapCol) {
        cell.ColWidth = 0.5;
        cell.Color = Palette().Background.Face();
        cell.Frame.Top.Hide();
        cell.Frame.Bottom.Hide();
        return;
    }
    const bool female = cell.Col < CalfDestGapCol;
    const int side = female ? cell.Col : cell.Col - CalfDestBullCol;
    cell.ColWidth = CalfDestWidths[side];
    if (side == 4) cell.Frame.Right.Shadow();
    // Only the first column of a block carries a caption; it spans the other four, which need just
    // their width and frame.
    if (side != 0) return;
    cell.Frame.Left.Show();
    cell.Frame.Right.Shadow();
    cell.ColSpan = 5;
    const std::int32_t count = CalfCount(female);
    std::string text = female ? "Heifer Calves" : "Bull Calves";
    // The number of calves is left out when it is zero.
    if (count > 0) text += " (" + std::to_string(count) + ")";
    cell.SetText(text);
}

void TFrameCalfDest2::GetDataCell(TReportCell& cell) {
    // The content comes first because it initialises the cell; frame settings made before it could
    // be lost.
    getDataCellContent(cell);
    TCellFrame& frame = cell.Frame;
    if (cell.Col == CalfDestGapCol) {
        frame.Top.Hide();
        frame.Bottom.Hide();
        // The gap column draws the edges of its neighbours, and only beside rows where that side
        // has a rule.
        if (ruleOf(cell.Row, true))
            frame.Left.Shadow();
        else
            frame.Left.Hide();
        if (ruleOf(cell.Row, false))
            frame.Right.Show();
        else
            frame.Right.Hide();
        return;
    }
    const bool female = cell.Col < CalfDestGapCol;
    const int side = female ? cell.Col : cell.Col - CalfDestBullCol;
    const TDestMobList* rules = Rules(female);
    const int count = rules ? rules->Count() : 0;
    if (cell.Row >= count) {
        // Below the side's list: blank in the background colour, closed at the top.
        frame.Left.Hide();
        if (female && side == 4)
            frame.Right.Shadow();
        else
            frame.Right.Hide();
        frame.Bottom.Color = cell.Color;
        // Only the first blank row draws a top line, which closes the list above it.
        if (cell.Row == count) frame.Top.Show();
        return;
    }
    if (side == 0)
        frame.Left.Show();
    else
        frame.Left.Hide();
    if (side == 4)
        frame.Right.Shadow();
    else
        frame.Right.Hide();
    if (cell.Row == count - 1) frame.Bottom.Shadow();
}

void TFrameCalfDest2::getDataCellContent(TReportCell& cell) {
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    cell.Decimals = 0;
    if (cell.Col == CalfDestGapCol) {
        cell.ColWidth = 0.5;
        cell.Color = Palette().Background.Face();
        return;
    }
    const bool female = cell.Col < CalfDestGapCol;
    const int side = female ? cell.Col : cell.Col - CalfDestBullCol;
    cell.ColWidth = CalfDestWidths[side];
    TDestMobRule* rule = ruleOf(cell.Row, female);
    if (!rule) {
        cell.Color = Palette().Background.Face();
        return;
    }
    const bool canEdit = !Locked();
    // White marks a field that can hold input even when the view is locked; the lock only
    // withholds the editable state.
    auto editable = [&cell, canEdit]() {
        cell.Color = clWhite;
        if (canEdit) cell.SetState(TCellState::csEditable);
    };
    switch (side) {
        case 0:
            cell.Style = TCellStyle::csList;
            cell.Items = captionItems(cell.Row);
            cell.SetText(rule->VerbAsString());
            editable();
            return;
        case 1:
            // What this column holds depends on the verb: a count, a last day of birth, or
            // nothing, in which case it is shaded. DataAfterEdit makes the same distinction when
            // it stores the value.
            if (rule->Verb() == TDestMobVerb::dmvNumber) {
                cell.SetAsInteger(rule->Number());
                editable();
            } else if (rule->Verb() == TDestMobVerb::dmvDate) {
                cell.Style = TCellStyle::csDate;
                cell.Format = "dd mmm";
                // The date picker is held to the days of the current run.
                cell.MinDate = FCal ? FCal->Run()->StartDate() : 0;
                cell.MaxDate = FCal ? FCal->Run()->EndDate() : 0;
                cell.SetAsDate(rule->UntilDate());
                editable();
            } else {
                cell.Shaded = true;
            }
            return;
        case 2:
            cell.Shaded = true;
            cell.SetText("into");
            return;
        case 3:
            cell.Style = TCellStyle::csList;
            cell.Alignment = TCellAlignment::caLeft;
            // The column is sized for the side's longest destination name.
            cell.WideStr = Rules(female)->LongestMobName();
            cell.Items = Destinations(female);
            // A rule without a destination shows the prompt text, which DataAfterEdit ignores if
            // it comes back unchanged.
            cell.SetText(rule->MobName().empty() ? std::string(CalfDestSelect) : rule->MobName());
            editable();
            return;
        default:
            cell.Shaded = true;
            cell.SetText("(" + std::to_string(rule->Weaned()) + ")");
            return;
    }
}

// ---- Edits ----

void TFrameCalfDest2::touchDestination(TDestMobRule& rule) {
    // Looks the destination up by name and month code, so the rule's new name must be stored
    // before this call. If no mob matches, only the focus moves. FMob is set here because an edit
    // needs a mating, which Refresh sets only for a mob.
    if (TMobList* mobs = FMob->ParentList())
        if (TMob* mob = mobs->FindByName(rule.MobName(), rule.MonthCode())) mob->Touch();
    FairReport().SetFocus();
}

void TFrameCalfDest2::DataAfterEdit(TReportCellEdit& cell) {
    if (!FMating || Locked() || cell.Col == CalfDestGapCol) return;
    const bool female = cell.Col < CalfDestGapCol;
    const int side = female ? cell.Col : cell.Col - CalfDestBullCol;
    TDestMobRule* rule = ruleOf(cell.Row, female);
    // The "into" column and the weaned count are for display only.
    if (!rule || side == 2 || side == 4) return;
    std::optional<double> number;
    if (side == 1 && rule->Verb() == TDestMobVerb::dmvNumber) {
        number = EnteredNumber(cell);
        // Text that is not a number stops here, before the log entry and the snapshot, so a
        // refused count leaves no trace in either.
        if (!number) return;
    }
    UndoLog().Add("Set", std::string(female ? "Heifer" : "Bull") + " Calf Destination", "");
    // The snapshot has to hold the rule as it was, so it is taken before any setter runs.
    if (FPlan) FPlan->SaveSnapshot();
    switch (side) {
        case 0: {
            const std::vector<std::string> items = captionItems(cell.Row);
            const std::string text(Trim(cell.Text()));
            auto found = std::find(items.begin(), items.end(), text);
            // An exact match wins, then a typed beginning, and the grid's own item index is the
            // last resort. In a later row "Ne" matches "Next [count]" and gives 1.
            int index =
                found != items.end() ? static_cast<int>(found - items.begin()) : cell.ItemIndex;
            if (found == items.end())
                for (int i = 0; i < static_cast<int>(items.size()); ++i)
                    if (!text.empty() && items[i].rfind(text, 0) == 0) index = i;
            if (index < 0 || index > 2) return;
            // Relies on captionItems listing its entries in the order of the verbs.
            rule->SetVerb(static_cast<TDestMobVerb>(index));
            Refresh();
            break;
        }
        case 1:
            if (rule->Verb() == TDestMobVerb::dmvNumber)
                rule->SetNumber(cell.AsInteger());
            else if (rule->Verb() == TDestMobVerb::dmvDate)
                rule->SetUntilDate(cell.AsDate());
            break;
        case 3: {
            const std::string text(Trim(cell.Text()));
            if (text == CalfDestSelect) return;
            if (text == CalfDestNone) {
                // Returns without touchDestination, as there is no named mob left to touch.
                rule->SetMobName("");
                return;
            }
            if (text.rfind("<Add", 0) == 0) {
                // If no mob could be added, the rule keeps its old destination.
                if (TMob* mob = addCalfMob(text, female)) rule->SetMobName(mob->Names().Initial());
                return;
            }
            rule->SetMobName(text);
            break;
        }
        default:
            return;
    }
    touchDestination(*rule);
}

// Adds a calf mob to the list of the mother mob, taking over its species, mature-weight setting
// and breeds, and returns it for the rule to name. Null without a list or a calendar, with nothing
// added.
TMob* TFrameCalfDest2::addCalfMob(const std::string& item, bool female) {
    TMobList* mobs = FMob->ParentList();
    if (!mobs || !FCal) return nullptr;
    const bool isBobby = item == "<Add Bobby Calves>";
    // Bobby calves count as mixed as well, which gives them the mixed sex below; the choice of
    // name therefore has to test for bobbies first.
    const bool isMixed = isBobby || item == "<Add Mixed Calves>";
    TMob* mob = mobs->AddSpeciesItem(FMob->Species());
    mob->SetAdjustMatureWt(FMob->AdjustMatureWt());
    mob->SetMixedAge(false);
    TMobClass& mobClass = mob->MobClass();
    mobClass.DamBreed().SetBreed(FMob->MobClass().DamBreed().Breed());
    mobClass.SireBreed().SetBreed(FMob->MobClass().SireBreed().Breed());
    const double runStart = FCal->Run()->StartDate();
    const double firstCalving = FMob->FirstCalvingDate();
    // The age at the run start in whole months of 30.4 days since the first calving, with the
    // fraction cut off: 100 days give 3.29 and so 3. Without a first calving date the age is 0.
    mob->SetStartAge(
        firstCalving > 0 ? static_cast<std::int32_t>(Trunc((runStart - firstCalving) / 30.4)) : 0);
    mob->Events().Initial().Clear();
    const char* base = isBobby   ? "Bobby Calves"
                       : isMixed ? "Mixed Calves"
                       : female  ? "Heifer Calves"
                                 : "Bull Calves";
    // The list's own name is about to be taken: the mob's name is still empty.
    mob->Names().SetByCode(FCal->Run()->Start1Code(), mobs->UniqueName(base, true));
    mobClass.Sex().SetSex(isMixed  ? TSexType::sxMixedDairy
                          : female ? TSexType::sxDairyHeifer
                                   : TSexType::sxDairyBull);
    if (isBobby)
        if (auto* dairy = dynamic_cast<TDairy*>(mob)) {
            // Bobby calves can be sold on any day of the run: the sale dates are its start and its
            // end. The cast skips a mob that is not a dairy mob.
            dairy->SetSellBobbies(true);
            dairy->SetBobbyDate1(runStart);
            dairy->SetBobbyDate2(FCal->Run()->EndDate());
        }
    // Comes after breed, age and sex have been set, so that the initialisation sees the finished
    // mob.
    mob->InitialiseLwgs();
    return mob;
}

void TFrameCalfDest2::btnPrintClick() {
    TFrameReport::btnPrintClick();
    // The queue is marked ready only after the base class has handled the click.
    printing::PrintQueue().Ready = true;
}

}  // namespace verdane
