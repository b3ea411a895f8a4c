/*
 * Shows an arrival's number, weight, condition score and spreads, and writes edits back to it.
 * Refresh picks the arrival, copies its values into the field structs and has a temporary herd
 * work out the pregnant and lactating figures. Each validate handler drops the pending typed
 * value, calls one setter and refreshes, so the field shows what the model stored, not what was
 * typed. The mating history opens in a registered modal window, whose list is refreshed along with
 * the detail while it is open.
 */
#include "screens/18-herd/events/FrameAcquire.h"

#include "Common/SharedTypes.h"
#include "Common/VerdanePersist.h"
#include "dairy/Dairy.h"
#include "herd/AutoDryOff.h"
#include "herd/EventList.h"
#include "herd/Herd.h"
#include "herd/Mob.h"
#include "herd/Purchase.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Random.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/Scope.h"
#include "screens/18-herd/events/FrameDairyMatings.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <cmath>
#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameAcquire::Class() {
    return DeclareAbstractFrameDisplayClass<TFrameAcquire>("TFrameAcquire",
                                                           TFrameTransactionProperties::Class());
}

namespace {

MatingHistoryWindow* g_matingHistoryWindow = nullptr;

// The seed of the temporary herd's own draws: the herd splits cells as it reads the matings, and
// each new cell draws from the process generator, which the model's runs go on drawing from.
constexpr std::uint32_t PregnancyHerdSeed = 31101963u;

// Drops the time of day: 45000.75 gives 45000.
int wholeDay(double date) {
    return static_cast<int>(std::trunc(date));
}

}  // namespace

MatingHistoryWindow* RegisteredMatingHistoryWindow() {
    return g_matingHistoryWindow;
}

MatingHistoryWindowScope::MatingHistoryWindowScope(MatingHistoryWindow& window)
    : m_previous(g_matingHistoryWindow) {
    // The window replaced was saved by the initializer, so when a nested scope ends the outer
    // one's window is back in force.
    g_matingHistoryWindow = &window;
}

MatingHistoryWindowScope::~MatingHistoryWindowScope() {
    g_matingHistoryWindow = m_previous;
}

TFrameAcquire::TFrameAcquire() {
    setPanelSize(600, 440);
    m_cvWeight.Suffix = "%";
    m_cvBCS.Suffix = "%";
    m_bcs.Decimals = 1;
    m_weight.Suffix = "kg";
    m_weight.DisplayZero = false;
    m_bcs.DisplayZero = false;
    m_pregnant.ReadOnly = true;
    m_lactating.ReadOnly = true;
}

TFrameAcquire::~TFrameAcquire() = default;

void TFrameAcquire::Refresh() {
    // The base refresh runs first; the arrival is then looked up afresh, and it becomes null when
    // there is no mob either, so the handlers need only test FAcquire.
    TFrameTransactionProperties::Refresh();
    FAcquire = dynamic_cast<TAcquire*>(Event());
    TMob* mob = Mob();
    if (!FAcquire || !mob) {
        FAcquire = nullptr;
        return;
    }
    const bool showsOpening =
        FAcquire->EventType() == TMobEventType::etMonthInitial && FAcquire->CanEdit();
    if (showsOpening) {
        // From here on the fields read and write the opening purchase, not the selected event.
        FAcquire = &mob->Events().Initial();
        int year = 0;
        int month = 0;
        int day = 0;
        DecodeDate(FAcquire->EventDate(), year, month, day);
        Title().SetObjectName("Initial State (" + std::to_string(year) + ")");
    }
    // The means are refreshed only when their visibility changes, not on each stored edit.
    if (HideMeans != showsOpening) {
        HideMeans = showsOpening;
        refreshMeans();
    }

    TAcquire& arrival = *FAcquire;
    const bool hasAnimals = arrival.Any();
    m_number.Value = static_cast<float>(arrival.Number());
    m_weight.Value = arrival.LiveWt();
    m_weight.Decimals = mob->DisplayLwtDecimals();
    m_weight.Enabled = arrival.Number() > 0;
    m_bcs.Value = arrival.BCS();
    m_bcs.Enabled = hasAnimals;
    m_bcs.Visible = mob->GetCanBeMated(arrival.EventDate());

    m_cvWeightToggle.Visible = hasAnimals;
    m_cvWeightToggle.Lowered = FShowCVWt;
    m_cvWeightToggle.Hint = FShowCVWt ? "Hide Spread" : "Show Spread";
    m_cvWeight.Visible = FShowCVWt;
    // The model holds spreads as fractions and the fields show percent: 0.15 shows as 15, and the
    // validate handlers divide by 100 again.
    m_cvWeight.Value = arrival.LiveCV() * 100;

    m_cvBCSToggle.Visible = m_bcs.Visible && hasAnimals;
    m_cvBCSToggle.Lowered = FShowCVBCS;
    m_cvBCSToggle.Hint = FShowCVBCS ? "Hide Spread" : "Show Spread";
    m_cvBCS.Visible = mob->Species() == TSpecies::spDairy && FShowCVBCS && hasAnimals;
    m_cvBCS.Value = arrival.BCSCV() * 100;

    // The pregnancy fields follow the condition score toggle: the mob can be mated on the arrival
    // date and the arrival has animals.
    m_isPregnancyVisible = m_cvBCSToggle.Visible;
    m_pregnant.Visible = m_isPregnancyVisible;
    m_lactating.Visible = m_isPregnancyVisible;
    fillPregnancy();

    if (FFramePreg && m_isHistoryOpen) FFramePreg->Refresh();
}

// Replays the arrival's matings on a throwaway herd of the same number and counts its animals by
// state; the model's own herd is not used. The caller must have checked the arrival and the mob.
void TFrameAcquire::fillPregnancy() {
    TAcquire& arrival = *FAcquire;
    TMob& mob = *Mob();
    auto* dairy = dynamic_cast<TDairy*>(&mob);
    std::int32_t pregnant = 0;
    std::int32_t lactating = 0;
    std::int32_t total = 0;
    {
        // Declared before the herd, so it is in force while the herd is built and outlives it.
        const RandSeedGuard seed(PregnancyHerdSeed);
        THerd herd(dairy);
        herd.SetNormal(500, 0.15f, 5, 0.15f, arrival.Number());
        const int eventDay = wholeDay(arrival.EventDate());
        // An opening state sets the herd to the day before its date, other arrivals to the day
        // itself: for day 100 that is 99 or 100.
        herd.SetDay(arrival.EventType() == TMobEventType::etMonthInitial ? eventDay - 1 : eventDay);
        herd.ReadFromMatingHistory(arrival.Matings(), arrival.DryOff() ? eventDay : 0,
                                   arrival.Number(), arrival.HonorLactNum());
        if (dairy) herd.AutoDryOff(dairy->AutoDryOff(), false);
        pregnant = herd.GetPregNum(TDairyState::dsAll);
        lactating = herd.GetNumber(TDairyState::dsLact);
        total = herd.GetNumber(TDairyState::dsAll);
    }
    if (FShowPregLactNum) {
        m_pregnant.Value = static_cast<float>(pregnant);
        m_lactating.Value = static_cast<float>(lactating);
        m_pregnant.Suffix.clear();
        m_lactating.Suffix.clear();
        return;
    }
    m_pregnant.Suffix = "%";
    m_lactating.Suffix = "%";
    // An empty herd shows 0 instead of dividing by zero; otherwise 30 pregnant of 120 gives 25.
    m_pregnant.Value = total == 0 ? 0.0f : static_cast<float>(pregnant) * 100 / total;
    m_lactating.Value = total == 0 ? 0.0f : static_cast<float>(lactating) * 100 / total;
}

void TFrameAcquire::edtNumberValidate(float value) {
    fieldValidated();
    if (!FAcquire) return;
    // The count is rounded to a whole number, since the field delivers a float.
    FAcquire->SetNumber(static_cast<std::int32_t>(Round(value)));
    showStored();
}

void TFrameAcquire::edtWeightValidate(float value) {
    fieldValidated();
    if (!FAcquire) return;
    FAcquire->SetLiveWt(value);
    showStored();
}

void TFrameAcquire::edtBCSValidate(float value) {
    fieldValidated();
    if (!FAcquire) return;
    FAcquire->SetBCS(value);
    showStored();
}

void TFrameAcquire::edtCVWtValidate(float value) {
    fieldValidated();
    if (!FAcquire) return;
    FAcquire->SetLiveCV(value / 100);
    showStored();
}

void TFrameAcquire::edtCVBCSValidate(float value) {
    fieldValidated();
    if (!FAcquire) return;
    FAcquire->SetBCSCV(value / 100);
    showStored();
}

void TFrameAcquire::pnlCVWtClick() {
    FShowCVWt = !FShowCVWt;
    Refresh();
}

void TFrameAcquire::pnlCVBCSClick() {
    FShowCVBCS = !FShowCVBCS;
    Refresh();
}

void TFrameAcquire::edtPregPctClick() {
    FShowPregLactNum = !FShowPregLactNum;
    Refresh();
}

void TFrameAcquire::FieldTyped(TArrivalFieldId field, float value, bool missing) {
    m_typed = TypedValue{field, value, missing};
}

void TFrameAcquire::commitTypedField() {
    // A typed value the class does not tidy stays pending and is not written.
    if (!m_typed || !tidiesField(m_typed->Field)) return;
    const TypedValue typed = *m_typed;
    // Cleared before the handler runs, so a commit reached from inside it finds nothing to repeat.
    m_typed.reset();
    validateField(typed.Field, typed.Value, typed.Missing);
}

// The handlers are virtual, so a derived class's version is the one run. The price fields do
// nothing here, and the missing mark is ignored.
void TFrameAcquire::validateField(TArrivalFieldId field, float value, bool) {
    switch (field) {
        case TArrivalFieldId::Number:
            return edtNumberValidate(value);
        case TArrivalFieldId::Weight:
            return edtWeightValidate(value);
        case TArrivalFieldId::BCS:
            return edtBCSValidate(value);
        case TArrivalFieldId::CVWt:
            return edtCVWtValidate(value);
        case TArrivalFieldId::CVBCS:
            return edtCVBCSValidate(value);
        default:
            return;
    }
}

void TFrameAcquire::pnlPregClick() {
    openMatingHistory(false);
}

void TFrameAcquire::openMatingHistory(bool extraLock) {
    TMob* mob = Mob();
    if (!FAcquire || !mob) return;
    if (!FFramePreg) {
        const int scale = VerdanePersist().ScreenText();
        FfrmPreg = std::make_unique<TMatingHistoryForm>();
        // The size grows with the screen text setting, 8 being the unscaled case: a setting of 10
        // makes the window 875 wide.
        FfrmPreg->Width = static_cast<int>(Round(700.0 * scale / 8));
        FfrmPreg->Height = static_cast<int>(Round(550.0 * scale / 8));
        FFramePreg = std::make_unique<TFrameDairyMatings>();
        FFramePreg->SetIsFloating(true);
        // The window's list shows what its New and Delete did at once.
        FFramePreg->OnChange = [](TFrameEvents& list) { list.Refresh(); };
    }
    FfrmPreg->Caption = "Mating History for " + mob->Name();
    // The detail is reused for the next arrival of its class: the mark follows the arrival.
    FFramePreg->SetIsInitial(FAcquire == &mob->Events().Initial());
    FFramePreg->SetSelObject(FAcquire);
    // One reason is enough to lock the list: a locked detail, an arrival that cannot be edited, or
    // the caller's extra lock.
    FFramePreg->SetLocked(Locked() || !FAcquire->CanEdit() || extraLock);
    FFramePreg->Refresh();
    if (MatingHistoryWindow* window = RegisteredMatingHistoryWindow()) {
        // Set only around the modal call, so that a Refresh of the detail meanwhile also refreshes
        // the list; the guard clears it however the block is left.
        m_isHistoryOpen = true;
        const OnExit closed([this] { m_isHistoryOpen = false; });
        window->ShowModal(*FFramePreg, *FfrmPreg, Palette());
    }
    // Reached with or without a registered window, once any modal call has returned.
    mob->Touch();
}

}  // namespace verdane
