/*
 * Edits a mob's names month by month in a grid and carries the result to whatever refers to the
 * mob by name. ShowModal drives it: it gathers the remote transfer events and calf rules while the
 * old names still stand, lets the grid run, then writes the new names into what it gathered and
 * has transfers resolved again. The grid calls back into the form to fill cells, and afterEdit
 * writes straight into the mob's names, so they have already changed when the grid returns. The
 * collected pointers are not owned and are dropped as ShowModal ends.
 */
#include "screens/17-dialogs/FRenameMob.h"

#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UndoObject.h"
#include "farm/Enterprise.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Question.h"
#include "farm/RemoteMob.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/DairyMating.h"
#include "herd/DestMobList.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobEvent.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "herd/TransferOut.h"
#include "platform/rtl/CommaText.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "shell/FrameReport.h"

#include <algorithm>

namespace verdane {

namespace {

constexpr int RenameMobColumns = 3;
constexpr int RenameMobHeaderRows = 2;

// The link of a transfer event to its other end: a transfer out's destination, a transfer in's
// source.
TRemoteMob* renameMobLink(TMobEvent& event) {
    // Any other kind of event gives null, which both callers skip.
    if (auto* transferOut = dynamic_cast<TTransferOut*>(&event)) return &transferOut->Dest();
    if (auto* transferIn = dynamic_cast<TTransferIn*>(&event)) return &transferIn->Source();
    return nullptr;
}

// Null when the search yields no TFarm; ShowModal then treats the mob as standing alone.
TFarm* renameMobFarm(const TMob& mob) {
    return dynamic_cast<TFarm*>(FindFarm(&mob));
}

// Trimmed; a lone ditto mark means no name of the month's own; a first letter a to z upper-cased.
std::string renameMobTypedName(std::string_view typed) {
    std::string name(Trim(typed));
    // Compared after trimming, so a ditto mark with blanks around it counts too. The empty name it
    // leaves is what GetDataCell draws as a ditto mark again.
    if (name == TfrmRenameMob::Ditto) name.clear();
    // The empty test comes first because name[0] is read next. "heifers" becomes "Heifers"; "2yr"
    // and names that begin with a non-ASCII letter stay as typed.
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z')
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

}  // namespace

TfrmRenameMob::TfrmRenameMob() : FFairReport1(std::make_unique<RAdudIvaruv>()) {
    RAdudIvaruv& grid = *FFairReport1;
    grid.SetPaging(TReportPaging::rpButton);
    RAdudIvaruvBand& header = grid.ColHeader();
    header.SetColCount(RenameMobColumns);
    header.SetRowCount(RenameMobHeaderRows);
    // The handlers capture this, so they are tied to the form's address and must not outlive it.
    header.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    RAdudIvaruvBand& data = grid.Data();
    data.SetColCount(RenameMobColumns);
    // No rows until SetMob knows the run's length.
    data.SetRowCount(0);
    data.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    data.OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { afterEdit(cell); };
}

TfrmRenameMob::~TfrmRenameMob() {
    // The handlers go before the members are destroyed, so the grid cannot call into a form that
    // is half gone.
    RAdudIvaruv& grid = *FFairReport1;
    grid.ColHeader().OnGetCell = nullptr;
    grid.Data().OnGetCell = nullptr;
    grid.Data().OnAfterEdit = nullptr;
}

void TfrmRenameMob::SetMob(TMob* mob) {
    FMob = mob;
    // A null mob empties the grid instead of leaving rows for the former mob.
    FFairReport1->Data().SetRowCount(mob ? mob->Cal()->Run()->Count() : 0);
    FFairReport1->Invalidate();
}

std::string TfrmRenameMob::UnloadedFarmsWarning(const std::vector<std::string>& farms) {
    if (farms.size() == 1)
        return "Renaming this mob may break existing transfers between it and " + farms[0] +
               ". To avoid this, click Cancel and load " + farms[0] + " before renaming this mob.";
    return "Renaming this mob may break existing transfers between it and the following "
           "unloaded farms: " +
           JoinCommaText(farms) +
           ". To avoid this, click Cancel and load the other farms before renaming this mob.";
}

void TfrmRenameMob::ShowModal(const std::function<void()>& showGrid) {
    if (!FMob) return;
    TFarm* farm = renameMobFarm(*FMob);
    // Without a farm the mob itself is the object whose notifications are held back.
    TUndoObject& suspended = farm ? static_cast<TUndoObject&>(*farm) : *FMob;
    // Declared before the list cleaner, so on leaving the lists are emptied first and the
    // suspension ends last.
    const SuspendGuard guard(suspended);
    // The lists belong to this call only, however it ends.
    struct ListsCleared {
        TfrmRenameMob& form;
        // Runs on the early return after the warning and on an exception too, so no pointer is
        // kept into the next call.
        ~ListsCleared() {
            form.FRemoteEvents.clear();
            form.FCalfRules.clear();
            form.FUnloadedFarms.clear();
        }
    } const cleared{*this};
    // A mob without a farm counts as active. For an inactive farm the transfer ends are neither
    // collected nor renamed, and no warning can arise.
    const bool isActive = !farm || farm->Active();
    if (isActive) collectTransferEnds();
    if (!FUnloadedFarms.empty() && !QuestionHandler::Confirm(UnloadedFarmsWarning(FUnloadedFarms)))
        return;
    // Has to come before the grid is shown: a rule is recognised by the mob's present name, which
    // no longer matches once the user has edited it.
    collectCalfRules();

    // Sizes the rows again from the run as it stands now.
    SetMob(FMob);
    showGrid();
    // Commits an open cell through afterEdit, so the names read below include the last one typed.
    FFairReport1->FinishEditing();

    const TMonthlyString& names = FMob->Names();
    // The name is looked up at the rule's own month, so two rules for different months can receive
    // different names.
    for (TDestMobRule* rule : FCalfRules) rule->SetMobName(names.GetMostRecent1(rule->MonthCode()));
    if (isActive) {
        for (TMobEvent* event : FRemoteEvents) {
            // This is the remote event's link, the one that points back at this mob. It takes the
            // name for the remote event's month and this mob as its target.
            TRemoteMob* link = renameMobLink(*event);
            if (!link) continue;
            link->Mob().SetName(names.GetMostRecent1(event->MonthCode()));
            link->Mob().SetTarget(FMob);
        }
    }
    // Resolving comes after the links and rules are renamed, so it works on the new names.
    if (farm)
        if (TFarmData* root = farm->rootOfOpenFarms()) root->ResolveAllTransfers();
}

// The other ends that resolve are remembered; of those that do not, the farms not open.
void TfrmRenameMob::collectTransferEnds() {
    TEventSet& events = FMob->Events().All();
    for (int i = 0; i < events.Count(); ++i) {
        TMobEvent& event = *events.GetEvent(i);
        const TMobEventType type = event.EventType();
        if (type != TMobEventType::etTransferOut && type != TMobEventType::etTransferIn) continue;
        TRemoteMob* link = renameMobLink(event);
        if (!link) continue;
        // A resolved target is the event at the other end; it needs no warning, because it can be
        // renamed directly.
        if (auto* other = dynamic_cast<TMobEvent*>(link->Event().Target())) {
            // Keeps one entry per event, even if several links lead to it.
            if (std::find(FRemoteEvents.begin(), FRemoteEvents.end(), other) == FRemoteEvents.end())
                FRemoteEvents.push_back(other);
            continue;
        }
        const std::string farmName = link->Farm().Name();
        // Only a named farm that was not found is reported, and once, however many transfers lead
        // to it. Other unresolved links add nothing.
        if (!farmName.empty() && link->Farm().NotFound() &&
            std::find(FUnloadedFarms.begin(), FUnloadedFarms.end(), farmName) ==
                FUnloadedFarms.end())
            FUnloadedFarms.push_back(farmName);
    }
}

// The calf rules of every mating of the mob list over the run's calving years that name this
// mob as it was named at the rule's month.
void TfrmRenameMob::collectCalfRules() {
    TEnterprise* enterprise = FMob->Enterprise();
    if (!enterprise) return;
    const TMonthList& months = FMob->Cal()->Run()->Months();
    // First and Last below need at least one month.
    if (months.Count() == 0) return;
    const std::int32_t firstYear = months.First()->Year();
    const std::int32_t lastYear = months.Last()->Year();
    const TMonthlyString& names = FMob->Names();
    TMobList& mobs = enterprise->Mobs();
    for (int m = 0; m < mobs.Count(); ++m) {
        TMob& mob = *mobs.GetMob(m);
        // Both end years are included: a run from June 2023 to May 2025 searches 2023, 2024 and
        // 2025. A mob without a mating for a year is passed over.
        for (std::int32_t year = firstYear; year <= lastYear; ++year) {
            TDairyMating* mating = mob.Events().FindMatingByCalvingYear1(year);
            if (!mating) continue;
            for (TDestMobList* rules : {&mating->CalvingMobFemale1(), &mating->CalvingMobMale1()}) {
                for (int r = 0; r < rules->Count(); ++r) {
                    TDestMobRule* rule = rules->GetRule(r);
                    // Compares with the name at the rule's month, not the newest one, since the
                    // mob may bear several names over the run.
                    if (rule->MobName() != names.GetMostRecent1(rule->MonthCode())) continue;
                    if (std::find(FCalfRules.begin(), FCalfRules.end(), rule) == FCalfRules.end())
                        FCalfRules.push_back(rule);
                }
            }
        }
    }
}

// Returns 0 when there is no mob or no such month, and afterEdit takes 0 as nothing to store.
std::int32_t TfrmRenameMob::monthCodeOfRow(int row) const {
    if (!FMob) return 0;
    const TMonth* month = FMob->Cal()->Run()->Months().GetMonth(row);
    return month ? month->Code() : 0;
}

void TfrmRenameMob::GetHeaderCell(TReportCell& cell) const {
    TFrameReport::InitBasicCell(cell);
    switch (cell.Col) {
        case 0:
            cell.ColWidth = 0.5;
            // The cell covers both header rows, so the text is set in row 0 only.
            cell.RowSpan = 2;
            if (cell.Row == 0) cell.SetText("Month");
            break;
        case 1:
            cell.ColWidth = 0.5;
            if (cell.Row == 0) {
                cell.SetText("Age");
                // The border between the two rows is hidden here and below, so "Age" and
                // "(months)" read as one heading.
                cell.Frame.Bottom.Hide();
            } else {
                cell.SetText("(months)");
                cell.Frame.Top.Hide();
            }
            break;
        default:
            cell.ColWidth = 1;
            cell.RowSpan = 2;
            if (cell.Row == 0) cell.SetText("Name");
            break;
    }
}

void TfrmRenameMob::GetDataCell(TReportCell& cell) const {
    TFrameReport::InitBasicCell(cell);
    // Must agree with the widths in GetHeaderCell (0.5, 0.5 and 1), or the columns would not line
    // up.
    cell.ColWidth = cell.Col == 2 ? 1 : 0.5;
    if (!FMob) return;
    const TMonth* month = FMob->Cal()->Run()->Months().GetMonth(cell.Row);
    if (!month) return;
    switch (cell.Col) {
        case 0:
            cell.Shaded = true;
            cell.SetText(month->ShortCaption());
            break;
        case 1:
            cell.Shaded = true;
            cell.SetText(FMob->MixedAge() ? std::string("MA")
                                          : FormatFloat("0", FMob->GetAge1(month->Code())));
            break;
        default: {
            cell.SetState(TCellState::csEditable);
            // GetByCode asks for the month's own entry. When that is empty a ditto mark stands in,
            // except in the first row, which has no row above to repeat.
            const std::string name = FMob->Names().GetByCode(month->Code());
            cell.SetText(name.empty() && cell.Row > 0 ? std::string(Ditto) : name);
            break;
        }
    }
}

void TfrmRenameMob::afterEdit(TReportCellEdit& cell) {
    // Column 2 is the only one GetDataCell makes editable.
    if (!FMob || cell.Col != 2) return;
    const std::int32_t code = monthCodeOfRow(cell.Row);
    if (code == 0) return;
    // Writes to the mob at once; clearing the cell or typing a ditto mark stores an empty name for
    // the month.
    FMob->Names().SetByCode(code, renameMobTypedName(cell.Text()));
    // Redraws so that the cell shows the stored form, such as the capital or the ditto mark, and
    // not the raw text.
    FFairReport1->Invalidate();
}

}  // namespace verdane
