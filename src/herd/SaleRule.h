#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <string>

namespace verdane {

struct ClassInfo;

// How a rule's amount is read; svDownToNotUsed is retired and converted when read.
enum class TSaleVerb : std::uint8_t {
    svNone = 0,
    svNumber = 1,
    svPercent = 2,
    svCutOff = 3,
    svAll = 4,
    svDownToNotUsed = 5
};

// The order in which a disposal drafts its animals; rtEmptyNotUsed is retired.
enum class TSaleRuleType : std::uint8_t {
    rtAboveWt = 0,
    rtBelowWt = 1,
    rtRandom = 2,
    rtAboveCS = 3,
    rtBelowCS = 4,
    rtEarly = 5,
    rtLate = 6,
    rtEmptyNotUsed = 7,
    rtLongLact = 8,
    rtShortLact = 9
};

// The animals a disposal draws from: the first five follow the herd's lactation states.
enum class TSaleSource : std::uint8_t {
    dpsAll = 0,
    dpsDry = 1,
    dpsLact = 2,
    dpsOAD = 3,
    dpsTAD = 4,
    dpsPreg = 5,
    dpsEmpty = 6,
    dpsEmptyDry = 7
};

// One sell or keep rule of a disposal: a head count, a percentage or a cut-off by the disposal's
// rule type, or everything. Owned by its disposal, whose rule type the texts read. A new rule is
// inactive with verb none and zeros.
class TSaleRule : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TSaleRule(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    bool Active() const { return FActive.Value(); }
    void SetActive(bool on) { FActive.SetValue(on); }
    TSaleVerb Verb() const { return static_cast<TSaleVerb>(FVerb.Value()); }
    void SetVerb(TSaleVerb verb) { FVerb.SetValue(static_cast<std::uint8_t>(verb)); }
    std::int32_t Number() const { return FNumber.Value(); }
    float Percent() const { return FPercent.Value(); }
    float CutOff() const { return FCutOff.Value(); }
    // Out-of-range values are refused with a change notice only: a negative number, a
    // percentage outside 0 to 100, a cut-off outside -1,000 to 1,000.
    void SetNumber(std::int32_t n);
    void SetPercent(float percent);
    void SetCutOff(float cutOff);

    // The value the verb reads: number, percent or cut-off, else 0. Writing rounds into the
    // number for verb number and is ignored for verbs without an amount.
    float Amount() const;
    void SetAmount(float amount);
    // Active, with a verb that takes something: a number or percentage of 0 takes nothing.
    bool Any() const;
    // The unit shown after the amount.
    std::string Suffix() const;
    std::string AsString() const;

    // Legacy body: the active flag (from 6395), cut-off, number, percentage, verb.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TSaleRuleType ruleType() const;

    TUndoBoolean FActive;
    TUndoSingle FCutOff;
    TUndoInteger FNumber;
    TUndoSingle FPercent;
    TUndoByte FVerb;
};

}  // namespace verdane
