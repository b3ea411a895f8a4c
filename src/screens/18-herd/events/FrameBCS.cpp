/*
 * Edits the score and the lactation state of a condition scoring event. A validated value goes
 * straight to the event and is read back by Refresh, while a score still being typed is held until
 * TidyUp commits it.
 */
#include "screens/18-herd/events/FrameBCS.h"

#include "herd/BCS.h"
#include "herd/Mob.h"
#include "screens/18-herd/events/EventDetailRegistry.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <cstdint>

namespace verdane {

const TFrameDisplayClass& TFrameBCS::Class() {
    return DeclareFrameDisplayClass<TFrameBCS>("TFrameBCS", TFrameTransactionProperties::Class());
}

namespace {

const EventDetailRegistration bcsDetail(24, TFrameBCS::Class());

}  // namespace

TFrameBCS::TFrameBCS() {
    Editable = true;
    Title().SetPageName("Condition Scoring");
    m_bcs.Caption = "Body Condition Score";
    m_bcs.Decimals = 1;
    m_bcs.DisplayZero = false;
    m_lactState.Caption = "Applies to";
    m_lactState.Items = {"All", "Dries", "Milkers", "Milkers (OAD)", "Milkers (TAD)"};
}

void TFrameBCS::Refresh() {
    TFrameTransactionProperties::Refresh();
    // Dropped before the event is looked up again, so a score typed for one event cannot be
    // committed to the next.
    m_typed.Drop();
    FBCS = dynamic_cast<TBCS*>(Event());
    FMob = Mob();
    if (!FBCS || !FMob) {
        FBCS = nullptr;
        return;
    }
    m_bcs.Value = FBCS->BCS();
    const int state = FBCS->AppliesTo();
    // The five items take states 0 to 4; a state of 5 selects nothing.
    m_lactState.ItemIndex = state < static_cast<int>(m_lactState.Items.size()) ? state : -1;
}

void TFrameBCS::TidyUp() {
    // Commits before the inherited tidy-up, while FBCS still points to the event the score was
    // typed for.
    m_typed.Commit();
    TFrameTransactionProperties::TidyUp();
}

void TFrameBCS::edtBCSTyped(float value) {
    m_typed.Keep([this, value] { edtBCSValidate(value); });
}

void TFrameBCS::edtBCSValidate(float value) {
    if (!FBCS) return;
    FBCS->SetBCS(value);
    Refresh();
}

void TFrameBCS::edtLactStateValidate(int itemIndex) {
    if (!FBCS || itemIndex < 0 || itemIndex >= static_cast<int>(m_lactState.Items.size())) return;
    FBCS->SetAppliesTo(static_cast<std::uint8_t>(itemIndex));
    Refresh();
}

}  // namespace verdane
