/*
 * Holds one sell or keep rule as a verb plus a separate amount for each kind of verb, and turns it
 * into text. The verb selects which amount counts, while the others keep their values, so
 * switching the verb back brings the earlier amount back. What a cut-off measures is not stored
 * here: it comes from the rule type of the parent disposal, so the same rule reads differently
 * under another type.
 */
#include "herd/SaleRule.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "herd/DisposeEvent.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Rounding.h"

namespace verdane {

const ClassInfo& TSaleRule::Info = RegisterClass<TSaleRule>("TSaleRule");

TSaleRule::TSaleRule(TUndoObject* parent)
    : TUndoObject(parent),
      FActive(this),
      FCutOff(this),
      FNumber(this),
      FPercent(this),
      FVerb(this) {}

const ChildTable& TSaleRule::Children() {
    // The numbers follow the same order as the fields in the stream.
    static const ChildTable table{{"Active", 0, &ChildOf<&TSaleRule::FActive>},
                                  {"CutOff", 1, &ChildOf<&TSaleRule::FCutOff>},
                                  {"Number", 2, &ChildOf<&TSaleRule::FNumber>},
                                  {"Percent", 3, &ChildOf<&TSaleRule::FPercent>},
                                  {"Verb", 4, &ChildOf<&TSaleRule::FVerb>}};
    return table;
}

void TSaleRule::SetNumber(std::int32_t n) {
    if (n < 0) {
        Change();
        return;
    }
    FNumber.SetValue(n);
}

void TSaleRule::SetPercent(float percent) {
    // Both ends are accepted, so 0 and 100 are stored while 100.5 leaves the old percentage in
    // place.
    if (percent < 0 || percent > 100) {
        Change();
        return;
    }
    FPercent.SetValue(percent);
}

void TSaleRule::SetCutOff(float cutOff) {
    // One range serves every unit a cut-off can have: kg, condition score, weeks or days. Negative
    // cut-offs are allowed.
    if (cutOff < -1000 || cutOff > 1000) {
        Change();
        return;
    }
    FCutOff.SetValue(cutOff);
}

float TSaleRule::Amount() const {
    switch (Verb()) {
        case TSaleVerb::svNumber:
            return static_cast<float>(Number());
        case TSaleVerb::svPercent:
            return Percent();
        case TSaleVerb::svCutOff:
            return CutOff();
        default:
            return 0;
    }
}

// The current verb decides where the amount goes, so set the verb first. The limits of the single
// setters still apply: 150 under the percent verb is refused and the old percentage stays.
void TSaleRule::SetAmount(float amount) {
    switch (Verb()) {
        case TSaleVerb::svNumber:
            SetNumber(static_cast<std::int32_t>(Round(amount)));
            break;
        case TSaleVerb::svPercent:
            SetPercent(amount);
            break;
        case TSaleVerb::svCutOff:
            SetCutOff(amount);
            break;
        default:
            break;
    }
}

bool TSaleRule::Any() const {
    if (!Active()) return false;
    switch (Verb()) {
        case TSaleVerb::svNone:
            return false;
        case TSaleVerb::svNumber:
            return Number() != 0;
        case TSaleVerb::svPercent:
            return Percent() != 0;
        // A cut-off of 0 still counts, since it is a threshold and not a quantity. The verb for
        // all needs no amount.
        default:
            return true;
    }
}

TSaleRuleType TSaleRule::ruleType() const {
    // A rule whose parent is not a disposal, or that has no parent, is treated as random, which
    // gives its cut-off no unit.
    const auto* disposal = dynamic_cast<const TDisposeEvent*>(Parent());
    return disposal ? disposal->RuleType() : TSaleRuleType::rtRandom;
}

std::string TSaleRule::Suffix() const {
    if (Verb() == TSaleVerb::svPercent) return "%";
    // Only percentages and cut-offs have a unit; a plain number is a count of head.
    if (Verb() != TSaleVerb::svCutOff) return "";
    switch (ruleType()) {
        case TSaleRuleType::rtAboveWt:
        case TSaleRuleType::rtBelowWt:
            return "kg";
        case TSaleRuleType::rtAboveCS:
        case TSaleRuleType::rtBelowCS:
            return "CS";
        case TSaleRuleType::rtEarly:
        case TSaleRuleType::rtLate:
            return "wks";
        case TSaleRuleType::rtLongLact:
        case TSaleRuleType::rtShortLact:
            return "days";
        default:
            return "";
    }
}

// Describes the verb and amount without testing the active flag, so an inactive rule still gets
// its full text. Use Any to learn whether the rule has an effect.
std::string TSaleRule::AsString() const {
    const TSaleVerb verb = Verb();
    if (verb == TSaleVerb::svAll) return "all";
    // Covers the verb for none and the retired one, so only verbs with an amount go on.
    if (verb != TSaleVerb::svNumber && verb != TSaleVerb::svPercent && verb != TSaleVerb::svCutOff)
        return "none";
    const TSaleRuleType type = ruleType();
    const double amount = Amount();
    if (verb == TSaleVerb::svCutOff) {
        // A cut-off is worded as a limit on the measured value. Under a random order there is
        // nothing to measure, so the text is empty.
        switch (type) {
            case TSaleRuleType::rtAboveWt:
                return "above " + FormatFloat("0kg", amount);
            case TSaleRuleType::rtBelowWt:
                return "below " + FormatFloat("0kg", amount);
            case TSaleRuleType::rtAboveCS:
                return "above " + FormatFloat("0.0CS", amount);
            case TSaleRuleType::rtBelowCS:
                return "below " + FormatFloat("0.0CS", amount);
            // The amount counts weeks after the event.
            case TSaleRuleType::rtEarly:
                return "calving before " + FormatFloat("0", amount) + " wks";
            case TSaleRuleType::rtLate:
                return "calve after " + FormatFloat("0", amount) + " wks";
            case TSaleRuleType::rtLongLact:
                return "lactation above " + FormatFloat("0", amount) + " days";
            case TSaleRuleType::rtShortLact:
                return "lactation below " + FormatFloat("0", amount) + " days";
            default:
                return "";
        }
    }
    // A number or percentage is worded as a share from one end of the order: 25 head under the
    // early type reads "25 earliest calving". A random order shows just the amount.
    const std::string text = FormatFloat(verb == TSaleVerb::svPercent ? "0%" : "0", amount);
    switch (type) {
        case TSaleRuleType::rtAboveWt:
            return "top Wt" + text;
        case TSaleRuleType::rtBelowWt:
            return "bottom Wt" + text;
        case TSaleRuleType::rtAboveCS:
            return "top CS" + text;
        case TSaleRuleType::rtBelowCS:
            return "bottom CS" + text;
        case TSaleRuleType::rtEarly:
            return text + " earliest calving";
        case TSaleRuleType::rtLate:
            return text + " latest calving";
        case TSaleRuleType::rtLongLact:
            return text + " longest lactation";
        case TSaleRuleType::rtShortLact:
            return text + " shortest lactation";
        default:
            return text;
    }
}

// All the amounts are written, not just the one the verb uses, and the flag always comes first.
// ReadStream depends on this order.
void TSaleRule::WriteStream(MemoryStream& s) {
    FActive.WriteStream(s);
    FCutOff.WriteStream(s);
    FNumber.WriteStream(s);
    FPercent.WriteStream(s);
    FVerb.WriteStream(s);
}

void TSaleRule::ReadStream(MemoryStream& s) {
    // Streams up to version 6394 have no flag, and reading one would shift all the fields after
    // it. The rule then keeps the flag it had before the call.
    if (ReadFileVersion() > 6394) FActive.ReadStream(s);
    FCutOff.ReadStream(s);
    FNumber.ReadStream(s);
    FPercent.ReadStream(s);
    FVerb.ReadStream(s);
}

}  // namespace verdane
