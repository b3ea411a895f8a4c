/*
 * Shows one management event and writes the user's entries back to it. Text still being typed is
 * held in m_typed as a call to the matching validate method; TidyUp runs that call, while a
 * validation made first drops it through Refresh. Every validate method stores its value and then
 * refreshes, so the fields show what the event holds afterwards.
 */
#include "screens/18-herd/events/FrameMgteEvent.h"

#include "herd/MgtEvent.h"
#include "herd/Mob.h"
#include "platform/rtl/Rounding.h"
#include "screens/18-herd/events/EventDetailRegistry.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <cstdint>

namespace verdane {

const TFrameDisplayClass& TFrameMgteEvent::Class() {
    return DeclareFrameDisplayClass<TFrameMgteEvent>("TFrameMgteEvent",
                                                     TFrameTransactionProperties::Class());
}

namespace {

const EventDetailRegistration mgteDetail(18, TFrameMgteEvent::Class());

// Names typed by the user: a first letter a to z becomes upper case; other characters,
// accented letters included, stay as typed.
std::string treatmentName(std::string text) {
    // The empty check must come first, as text[0] is read next. "drench" becomes "Drench", while
    // "5 ml" stays as it is.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::int32_t wholeNumber(float value) {
    // Rounds rather than cuts off, so 12.6 animals typed are stored as 13.
    return static_cast<std::int32_t>(Round(value));
}

}  // namespace

TFrameMgteEvent::TFrameMgteEvent() {
    Editable = true;
    Title().SetPageName("Management");
    for (TDetailField* field : {&m_numberTreated, &m_rate, &m_withholdingDays})
        field->DisplayZero = false;
    m_numberTreated.Caption = "Number Treated";
    m_rate.Caption = "Rate (per head)";
    m_rate.Decimals = 1;
    m_withholdingDays.Caption = "Withholding Days";
}

void TFrameMgteEvent::Refresh() {
    TFrameTransactionProperties::Refresh();
    // Whatever was pending belonged to the state before this refresh, perhaps to another event, so
    // it must not be committed later.
    m_typed.Drop();
    FMgte = dynamic_cast<TMgtEvent*>(Event());
    FMob = Mob();
    if (!FMgte || !FMob) {
        // Without a mob the event is given up too, which makes every validate method return
        // without writing.
        FMgte = nullptr;
        return;
    }
    m_treatment.Text = FMgte->Treatment();
    m_product.Text = FMgte->Product();
    m_batch.Text = FMgte->Batch();
    m_numberTreated.Value = static_cast<float>(FMgte->NumberTreated());
    m_rate.Value = FMgte->Rate();
    m_withholdingDays.Value = static_cast<float>(FMgte->WithholdingDays());
}

void TFrameMgteEvent::TidyUp() {
    // Commit before the base tidies up, while FMgte still points to the event being edited. The
    // kept call ends in Refresh, so Drop is reached from inside Commit.
    m_typed.Commit();
    TFrameTransactionProperties::TidyUp();
}

void TFrameMgteEvent::edtTreatmentTyped(const std::string& text) {
    // The text is captured by value because the call runs after this method has returned and the
    // caller's string may be gone.
    m_typed.Keep([this, text] { edtTreatmentValidate(text); });
}

void TFrameMgteEvent::edtProductTyped(const std::string& text) {
    m_typed.Keep([this, text] { edtProductValidate(text); });
}

void TFrameMgteEvent::edtBatchTyped(const std::string& text) {
    m_typed.Keep([this, text] { edtBatchValidate(text); });
}

void TFrameMgteEvent::edtNumberTreatedTyped(float value) {
    m_typed.Keep([this, value] { edtNumberTreatedValidate(value); });
}

void TFrameMgteEvent::edtRateTyped(float value) {
    m_typed.Keep([this, value] { edtRateValidate(value); });
}

void TFrameMgteEvent::edtWithholdingDaysTyped(float value) {
    m_typed.Keep([this, value] { edtWithholdingDaysValidate(value); });
}

void TFrameMgteEvent::edtTreatmentValidate(const std::string& text) {
    if (!FMgte) return;
    FMgte->SetTreatment(treatmentName(text));
    Refresh();
}

void TFrameMgteEvent::edtProductValidate(const std::string& text) {
    if (!FMgte) return;
    FMgte->SetProduct(treatmentName(text));
    Refresh();
}

void TFrameMgteEvent::edtBatchValidate(const std::string& text) {
    if (!FMgte) return;
    // A batch is stored exactly as typed, without the capital that treatment and product get,
    // since case may matter in a code.
    FMgte->SetBatch(text);
    Refresh();
}

void TFrameMgteEvent::edtNumberTreatedValidate(float value) {
    if (!FMgte) return;
    FMgte->SetNumberTreated(wholeNumber(value));
    Refresh();
}

void TFrameMgteEvent::edtRateValidate(float value) {
    if (!FMgte) return;
    FMgte->SetRate(value);
    Refresh();
}

void TFrameMgteEvent::edtWithholdingDaysValidate(float value) {
    if (!FMgte) return;
    FMgte->SetWithholdingDays(wholeNumber(value));
    Refresh();
}

}  // namespace verdane
