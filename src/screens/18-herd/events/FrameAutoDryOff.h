#pragma once

#include "screens/18-herd/events/DetailFields.h"
#include "screens/18-herd/events/FrameEventProperties.h"

#include <string>

namespace verdane {

class TAutoDryOff;
class TAutoDryOffEvent;

// The detail of a dry-off the herd run made by the mob's automatic dry-off rule: how many cows,
// their mean day of lactation and days to calving, and the rule in words. Nothing is edited.
class TFrameAutoDryOff : public TFrameEventProperties {
public:
    TFrameAutoDryOff();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TAutoDryOffEvent* AutoDryOff() const { return FAutoDryOff; }
    // The group "Automatic Dry-Off": "Number", "Avg Lact Day", "Avg. Days to Calving".
    const TDetailField& edtNumber() const { return m_number; }
    const TDetailField& edtLactDay() const { return m_lactDay; }
    const TDetailField& edtPregDay() const { return m_pregDay; }
    // The rule text.
    const std::string& Label1() const { return m_rule; }
    // The rule text of the settings; the misspelt "automtically" is the text users know.
    static std::string RuleText(const TAutoDryOff& settings);

    void Refresh() override;

private:
    TAutoDryOffEvent* FAutoDryOff = nullptr;
    TDetailField m_number;
    TDetailField m_lactDay;
    TDetailField m_pregDay;
    std::string m_rule;
};

}  // namespace verdane
