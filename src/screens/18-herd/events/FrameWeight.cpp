/*
 * Loads a weighing event into two display fields, the live weight and the size of its difference
 * from the model, and writes an edited weight back to the event. Refresh fills the fields; a value
 * still being typed is kept as a pending edit, which TidyUp commits and the next Refresh drops.
 */
#include "screens/18-herd/events/FrameWeight.h"

#include "herd/Mob.h"
#include "herd/Weight.h"
#include "screens/18-herd/events/EventDetailRegistry.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <cmath>

namespace verdane {

const TFrameDisplayClass& TFrameWeight::Class() {
    return DeclareFrameDisplayClass<TFrameWeight>("TFrameWeight",
                                                  TFrameTransactionProperties::Class());
}

namespace {

const EventDetailRegistration weightDetail(13, TFrameWeight::Class());

}  // namespace

TFrameWeight::TFrameWeight() {
    Editable = true;
    FShowAfterAsBefore = true;
    Title().SetPageName("Weighing");
    m_liveWt.Caption = "Live Weight";
    m_liveWt.Suffix = "kg";
    m_liveWt.DisplayZero = false;
    m_delta.Caption = "Difference from model";
    m_delta.Suffix = "kg";
    m_delta.ReadOnly = true;
}

void TFrameWeight::Refresh() {
    TFrameTransactionProperties::Refresh();
    m_typed.Drop();
    FWeight = dynamic_cast<TWeight*>(Event());
    FMob = Mob();
    // FWeight stays set only when both event and mob are found, so the null test in
    // edtLiveWtValidate covers both.
    if (!FWeight || !FMob) {
        FWeight = nullptr;
        return;
    }
    const int decimals = FMob->DisplayLwtDecimals();
    m_liveWt.Decimals = decimals;
    m_delta.Decimals = decimals;
    m_liveWt.Value = FWeight->LiveWeight();
    // The sign is dropped: differences of -12 and 12 both show as 12.
    m_delta.Value = std::fabs(FWeight->Delta());
}

void TFrameWeight::TidyUp() {
    m_typed.Commit();
    TFrameTransactionProperties::TidyUp();
}

void TFrameWeight::edtLiveWtTyped(float value) {
    m_typed.Keep([this, value] { edtLiveWtValidate(value); });
}

void TFrameWeight::edtLiveWtValidate(float value) {
    if (!FWeight) return;
    FWeight->SetLiveWeight(value);
    Refresh();
}

}  // namespace verdane
