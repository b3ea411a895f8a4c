/*
 * Shows one calving year's mating of a dairy mob as a summary and lets its main figures be edited.
 * Refresh is the centre: it takes the mob from the selected object, looks up the year's mating,
 * and sets the field values, bounds and enabled states from it. The edit handlers check that a
 * mated, unlocked mating is there, write to the model and call Refresh again, so the mating and
 * not the fields holds the truth. The full detail opens in a window that a scope object has
 * registered beforehand.
 */
#include "screens/19-reproduction/FrameDairyMating2.h"

#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePersist.h"
#include "dairy/Dairy.h"
#include "farm/Plan.h"
#include "herd/DairyMating.h"
#include "herd/EventList.h"
#include "herd/MatingRecord.h"
#include "herd/MatingSpread.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Rounding.h"
#include "screens/19-reproduction/FrameDairyMating.h"
#include "screens/19-reproduction/MatingMoves.h"
#include "shell/FrameClassRegistry.h"

#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameDairyMating2::Class() {
    return DeclareFrameDisplayClass<TFrameDairyMating2>("TFrameDairyMating2",
                                                        TFrameDisplay::Class(), {"Mating Details"});
}

namespace {

// Not owned; null while no scope is alive, and then the details button does nothing.
MatingDetailsWindow* g_matingDetailsWindow = nullptr;

constexpr int SummaryGestationDays = 279;
constexpr TColor SummaryGreyText = RGB(128, 128, 128);

}  // namespace

MatingDetailsWindow* RegisteredMatingDetailsWindow() {
    return g_matingDetailsWindow;
}

// Remembers the window registered before, so scopes can nest. They must end in reverse order, and
// the window must outlive its scope, since only its address is kept.
MatingDetailsWindowScope::MatingDetailsWindowScope(MatingDetailsWindow& window)
    : m_previous(g_matingDetailsWindow) {
    g_matingDetailsWindow = &window;
}

MatingDetailsWindowScope::~MatingDetailsWindowScope() {
    g_matingDetailsWindow = m_previous;
}

TFrameDairyMating2::TFrameDairyMating2() {
    SetShowPopout(false);
    m_cost.Prefix = "$";
    m_fixedPct.Suffix = "%";
    m_fixedPct.Decimals = 1;
    for (TMatingNumberField* field : {&m_cowsMated, &m_inCalf, &m_cost, &m_emptyCows})
        field->ReadOnly = true;
}

TFrameDairyMating2::~TFrameDairyMating2() = default;

// Needs a mob and a calving year above 0. Whether the mating is new must be asked before the
// find-or-create call, because afterwards the lookup would find it either way. FSpread points into
// FMating, so the two must be renewed together.
void TFrameDairyMating2::findMating() {
    TEventList& events = FMob->Events();
    const bool isNew = events.FindMatingByCalvingYear1(FCalvingYear) == nullptr;
    FMating = events.FindOrCreateMatingByCalvingYear(FCalvingYear);
    if (isNew) events.RefreshSets();
    FSpread = &FMating->Spread();
}

// The pointers are cleared before the lookup, so without a mob, a calendar or a year nothing from
// the former selection stays reachable. Showing a year that has no mating yet adds one to the
// mob's events.
void TFrameDairyMating2::Refresh() {
    TFrameDisplay::Refresh();
    FMob = dynamic_cast<TDairy*>(SelObject());
    FCal = FMob ? FMob->Cal() : nullptr;
    FPlan = FMob ? FMob->GetAncestor<TPlan>() : nullptr;
    FMating = nullptr;
    FSpread = nullptr;
    if (FMob && FCal && FCalvingYear > 0) {
        const std::string year = std::to_string(FCalvingYear);
        if (FMob->Events().MatingCountByCalvingYear(FCalvingYear) > 1)
            Warn("Multiple mating events exist for " + year + " calving.", "warnextramatings",
                 false);
        findMating();
    }

    const bool isMated = FMating && FMating->Mated();
    const bool canChange = FMating && !Locked();
    m_mated.Checked = isMated;
    m_mated.Enabled = canChange;

    // The calving year runs from 1 January; the matings of its calvings 279 days earlier.
    const double yearStart = FCalvingYear > 0 ? EncodeDate(FCalvingYear, 1, 1) : 0;
    // For calving year 2024 the mating date runs from 28 March 2023 to 27 March 2024, which is 279
    // days before 1 January and 31 December 2024.
    m_matingDate.Min = yearStart - SummaryGestationDays;
    m_matingDate.Max = IncMonth(m_matingDate.Min, 12) - 1;
    m_calvingDate.Min = yearStart;
    m_calvingDate.Max = IncMonth(yearStart, 12) - 1;
    for (TMatingDateField* field : {&m_matingDate, &m_calvingDate}) {
        field->ReadOnly = !isMated || Locked();
        field->TextColor = isMated ? clBlack : SummaryGreyText;
        field->Enabled = isMated && !Locked();
    }
    // An unmated mating still shows its dates, in grey and not editable.
    if (FMating) {
        m_matingDate.Date = FMating->MatingDate();
        m_calvingDate.Date = FMating->CalvingDate();
    }

    const bool canEdit = isMated && !Locked();
    for (TMatingNumberField* field : {&m_cowsMated, &m_inCalf, &m_emptyCows})
        field->Enabled = isMated;
    // Looking is no change: a locked view opens the detail locked.
    m_details.Enabled = isMated;
    m_useFixed.Enabled = canEdit;
    m_weeksAI.Enabled = canEdit;
    const TMonthRange* run = FCal ? FCal->Run() : nullptr;
    // The cost is enabled only for a mating dated within the run, both end days included. Testing
    // isMated first also keeps a null FMating from being read.
    m_cost.Enabled = isMated && run && FMating->MatingDate() >= run->StartDate() &&
                     FMating->MatingDate() <= run->EndDate();
    if (isMated) {
        TMatingPeriodList& weeks = FSpread->Weeks();
        m_cowsMated.Value = FMating->NumMated();
        m_emptyCows.Value = FSpread->EmptyNumber();
        m_inCalf.Value = FMating->InCalfNum();
        m_cost.Value = FSpread->Records().Cost();
        m_weeksAI.Value = weeks.WeeksAI();
        m_sexed.Checked = weeks.SexedSemen();
        m_useFixed.Checked = FMating->UseFixedEmptyPct();
        m_fixedPct.Value = FMating->FixedEmptyPct();
    }
    // This and the fixed percentage below depend on values filled in just above, so they must come
    // after the block that loads them. With 0 weeks of AI the sexed semen box is disabled.
    m_sexed.Enabled = canEdit && m_weeksAI.Value > 0;
    m_fixedPct.Enabled = canEdit && m_useFixed.Checked;
    for (TMatingCheckBox* box : {&m_sexed, &m_useFixed}) box->Visible = true;
    m_fixedPct.Visible = true;
    m_details.Visible = true;
    if (onContentChanged) onContentChanged();
}

// ---- Handlers ----

void TFrameDairyMating2::chkMatedClick(bool checked) {
    if (!FMating || Locked()) return;
    FMating->SetMated(checked);
    Refresh();
}

// Called once the new date is in FMating. The placement may hand back a different mating, so the
// old pointer must not be used after it; FSpread is out of date until Refresh sets it again, which
// is why the spread is reached through FMating here.
void TFrameDairyMating2::moveToDate() {
    if (FMob) FMob->Events().RefreshSets();
    FMating = PlaceMatingByDate(*FMating).Mating;
    FMating->Spread().TouchSets();
    Refresh();
}

void TFrameDairyMating2::edtMatingDateValidate(double date) {
    if (!FMating || !FMating->Mated() || Locked()) return;
    FMating->SetEventDate(date);
    moveToDate();
}

void TFrameDairyMating2::edtCalvingDateValidate(double date) {
    if (!FMating || !FMating->Mated() || Locked()) return;
    FMating->SetCalvingDate(date);
    // The mating date follows, and may cross the run start as a mating date can.
    moveToDate();
}

// The weeks and the sexed flag are written together, so each of the two handlers passes its own
// new value and the other's displayed one. The log entry and snapshot come before the change, so
// that they capture the state to return to.
void TFrameDairyMating2::setAI(const char* element, int weeks, bool sexed) {
    if (!FMating || !FMating->Mated() || Locked()) return;
    // Every record's methods are rewritten: undoable, unlike the other fields.
    UndoLog().Add("", element, FMob ? FMob->Name() : std::string());
    if (FPlan) FPlan->SaveSnapshot();
    FSpread->Weeks().SetAI(weeks, sexed);
    Refresh();
}

void TFrameDairyMating2::edtWeeksAIValidate(int weeks) {
    setAI("Number of weeks using AI", weeks, m_sexed.Checked);
}

void TFrameDairyMating2::chkSexedClick(bool checked) {
    setAI("Sexed Semen", static_cast<int>(m_weeksAI.Value), checked);
}

void TFrameDairyMating2::chkFixedEmptyClick(bool checked) {
    if (!FMating || !FMating->Mated() || Locked()) return;
    // Switching on starts from the spread's present figure: at 8.5 % empty, the fixed percentage
    // becomes 8.5. Switching off leaves the stored percentage as it was.
    if (checked) FMating->SetFixedEmptyPct(FSpread->EmptyPct());
    FMating->SetUseFixedEmptyPct(checked);
    Refresh();
}

void TFrameDairyMating2::edtFixedEmptyPctValidate(float value) {
    // A percentage is accepted only while the fixed one is in use.
    if (!FMating || !FMating->Mated() || Locked() || !FMating->UseFixedEmptyPct()) return;
    FMating->SetFixedEmptyPct(value);
    Refresh();
}

// ---- "Details..." ----

TMatingDetailsForm TFrameDairyMating2::DetailsForm(int buttonLeft, int buttonTop) const {
    // The square window grows with the text size: 8 gives 500, 10 gives 625.
    const int size = static_cast<int>(Round(VerdanePersist().ScreenText() * 500.0 / 8));
    return {"Mating Details for Calving " + std::to_string(FCalvingYear), size, size, buttonLeft,
            buttonTop};
}

void TFrameDairyMating2::btnDetailsClick(int buttonLeft, int buttonTop) {
    if (!FMating || !m_details.Enabled) return;
    MatingDetailsWindow* window = RegisteredMatingDetailsWindow();
    if (!window) return;
    // The detail lives only for this call, so it is tidied up after the modal window returns and
    // before it is destroyed. It is locked if either this view or the plan is. The closing Refresh
    // picks up whatever was edited there, including a mating that was moved.
    TFrameDairyMating detail;
    detail.SetLocked(Locked() || (FPlan && FPlan->Locked()));
    detail.SetSelObject(FMating);
    window->ShowModal(detail, DetailsForm(buttonLeft, buttonTop));
    detail.TidyUp();
    Refresh();
}

}  // namespace verdane
