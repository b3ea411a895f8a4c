/*
 * Shows an automatic dry-off event as three read-only figures and a sentence built from the dairy
 * mob's settings. The constructor fixes captions and colours once, and Refresh fills in the values
 * each time an event is shown. The figures come from the event, but the sentence comes from the
 * mob's settings as they stand at that refresh.
 */
#include "screens/18-herd/events/FrameAutoDryOff.h"

#include "dairy/Dairy.h"
#include "herd/AutoDryOff.h"
#include "herd/Mob.h"
#include "screens/18-herd/events/EventDetailRegistry.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameAutoDryOff::Class() {
    return DeclareFrameDisplayClass<TFrameAutoDryOff>("TFrameAutoDryOff",
                                                      TFrameEventProperties::Class());
}

namespace {

// Built during static initialisation, which ties event code 26 to this frame without a call from
// elsewhere in the file.
const EventDetailRegistration autoDryOffDetail(26, TFrameAutoDryOff::Class());

// A pregnancy lasts 279 days.
constexpr float GestationDays = 279;

}  // namespace

TFrameAutoDryOff::TFrameAutoDryOff() {
    m_number.Caption = "Number";
    m_lactDay.Caption = "Avg Lact Day";
    m_pregDay.Caption = "Avg. Days to Calving";
    for (TDetailField* field : {&m_number, &m_lactDay, &m_pregDay}) {
        field->ReadOnly = true;
        field->ReadOnlyColor = DetailReadOnlyColor;
    }
}

// Each value is read only when it exists. With 300 and 60 the text ends "if it is more than 300
// days since they calved or they are within 60 days of their next calving."
std::string TFrameAutoDryOff::RuleText(const TAutoDryOff& settings) {
    const bool isAfter = settings.DaysAfterCalving().Exists();
    const bool isBefore = settings.DaysBeforeCalving().Exists();
    std::string text = "Lactating cows are dried off automtically if";
    if (isAfter)
        text += " it is more than " + std::to_string(settings.DaysAfterCalving().Value()) +
                " days since they calved";
    if (isAfter && isBefore) text += " or";
    if (isBefore)
        text += " they are within " + std::to_string(settings.DaysBeforeCalving().Value()) +
                " days of their next calving";
    return text + ".";
}

void TFrameAutoDryOff::Refresh() {
    TFrameEventProperties::Refresh();
    FAutoDryOff = dynamic_cast<TAutoDryOffEvent*>(Event());
    if (!FAutoDryOff) return;
    TAutoDryOffEvent& dryOff = *FAutoDryOff;
    Title().SetPageName({});
    Title().SetObjectName(dryOff.Caption());
    setDateReadOnly(true);
    m_number.Value = static_cast<float>(dryOff.Number());
    m_lactDay.Value = dryOff.AvgLactDay();
    // Turns days pregnant into days still to go: a mean of 219 gives 60.
    m_pregDay.Value = GestationDays - dryOff.AvgPregDay();
    const auto* dairy = dynamic_cast<const TDairy*>(Mob());
    m_rule = dairy ? RuleText(dairy->AutoDryOff()) : std::string();
}

}  // namespace verdane
