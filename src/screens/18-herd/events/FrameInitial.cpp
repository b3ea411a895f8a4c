/*
 * Shows the opening and closing states of a herd period in the arrival detail inherited from
 * TFrameAcquire. Each Refresh lets the base fill the fields first, then narrows what may be
 * edited: the opening state under conditions, the closing state not at all. A click on the opening
 * frame's once-a-day box goes straight to the mating history, and a typed number, weight or BCS is
 * dealt with in TidyUp.
 */
#include "screens/18-herd/events/FrameInitial.h"

#include "herd/MatingHistory.h"
#include "herd/Mob.h"
#include "herd/Purchase.h"
#include "screens/18-herd/events/EventDetailRegistry.h"
#include "shell/FrameClassRegistry.h"

namespace verdane {

const TFrameDisplayClass& TFrameInitial::Class() {
    return DeclareFrameDisplayClass<TFrameInitial>("TFrameInitial", TFrameAcquire::Class());
}

const TFrameDisplayClass& TFrameFinal::Class() {
    return DeclareFrameDisplayClass<TFrameFinal>("TFrameFinal", TFrameAcquire::Class());
}

namespace {

// Month and sub-month opening states, then closing states.
const EventDetailRegistration monthInitialDetail(16, TFrameInitial::Class());
const EventDetailRegistration subMonthInitialDetail(27, TFrameInitial::Class());
const EventDetailRegistration monthFinalDetail(17, TFrameFinal::Class());
const EventDetailRegistration subMonthFinalDetail(28, TFrameFinal::Class());

// Give all five pointers: a shorter braced list still compiles and leaves null entries, which the
// loop would dereference.
void setRunStateReadOnly(TArrivalField* const (&fields)[5], bool readOnly) {
    for (TArrivalField* field : fields) field->ReadOnly = readOnly;
}

}  // namespace

TFrameInitial::TFrameInitial() {
    FIncoming = true;
    FShowAfterAsBefore = true;
    FHideCommentPanel = true;
}

void TFrameInitial::Refresh() {
    TFrameAcquire::Refresh();
    FInitial = dynamic_cast<TAcquire*>(Event());
    TMob* mob = Mob();
    if (!FInitial || !FAcquire || !mob) return;
    // The stored opening state counts only for a mob aged from another on a long-term farm.
    const bool isOpeningEntered =
        !mob->OtherMob() || !mob->LongTerm() || mob->OpenState() == TOpenState::osNone;
    // All three must hold. A mob that has another mob, is long term and has an open state other
    // than osNone stays read only, even when the event itself can be edited.
    const bool editable = FInitial->CanEdit() && !Locked() && isOpeningEntered;
    Editable = editable;
    setCommentReadOnly(true);
    setRunStateReadOnly({&m_number, &m_weight, &m_bcs, &m_cvWeight, &m_cvBCS}, !editable);

    m_onceADay.Visible = mob->IsLactatingCows();
    // With 0 lactating animals the box is disabled, even on an editable opening.
    m_onceADay.Enabled = m_lactating.Value > 0 && editable;
    m_onceADay.Checked = FAcquire->Matings().OnceADay();
    setDateReadOnly(true);
}

void TFrameInitial::edtOnceADayClick(bool checked) {
    if (!FAcquire) return;
    FAcquire->Matings().SetOnceADay(checked);
    showStored();
}

void TFrameInitial::TidyUp() {
    TFrameAcquire::TidyUp();
    commitTypedField();
}

bool TFrameInitial::tidiesField(TArrivalFieldId field) const {
    return field == TArrivalFieldId::Number || field == TArrivalFieldId::Weight ||
           field == TArrivalFieldId::BCS;
}

TFrameFinal::TFrameFinal() {
    FIncoming = false;
    Editable = false;
    FShowAfterAsBefore = true;
    FHideCommentPanel = true;
}

void TFrameFinal::Refresh() {
    TFrameAcquire::Refresh();
    FFinal = dynamic_cast<TAcquire*>(Event());
    // No mob is needed here, since nothing on a closing state depends on one for editing.
    if (!FFinal || !FAcquire) return;
    setRunStateReadOnly({&m_number, &m_weight, &m_bcs, &m_cvWeight, &m_cvBCS}, true);
    m_onceADay.Enabled = false;
    m_onceADay.Checked = FAcquire->Matings().OnceADay();
    setDateReadOnly(true);
}

}  // namespace verdane
