/*
 * Gives result nodes their default behaviour: questions about days, dates, counts and denominators
 * climb towards the root, while combining, lookup and listing go down through the children. The
 * base does no arithmetic on values itself; it pairs children by index and lets the virtual calls
 * reach the kinds that hold numbers. Day counts are kept in the node once learnt, whereas dates
 * are asked for again at each call unless a TRootFacts holds them for a pass.
 */
#include "model/DataNode.h"

#include "Common/JsonText.h"
#include "model/Period.h"
#include "model/PeriodList.h"
#include "model/PeriodSet.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"

#include <cmath>
#include <ostream>

namespace verdane {

namespace {

constexpr std::size_t MaxRest = 999;

}  // namespace

void TDataNode::throwKindMismatch() {
    throw Error("Result nodes of different kinds cannot be combined");
}

const TDataNode& TDataNode::parentNode() const {
    // A period or set does not count as a parent node, so a root that leaves a count or area
    // unanswered ends here.
    if (!FParent.Node()) throw AbstractError();
    return *FParent.Node();
}

TDataNode* TDataNode::GetChildByName(std::string_view name) const {
    const std::string wanted = UpperCase(Trim(name));
    TDataNode* found = nullptr;
    // The loop has no early exit, which is what lets a later match replace an earlier one.
    for (int i = 0; i < GetChildCount(); ++i)
        if (UpperCase(Trim(GetChildName(i))) == wanted) found = GetChild(i);
    return found;
}

// Each of these getters climbs one level per call until a kind that overrides it answers.
float TDataNode::GetCurrentMilkerCount(TPeriodPos position) const {
    return parentNode().GetCurrentMilkerCount(position);
}
float TDataNode::GetTotalArea(TPeriodPos position) const {
    return parentNode().GetTotalArea(position);
}
float TDataNode::GetFarmArea(TPeriodPos position) const {
    return parentNode().GetFarmArea(position);
}
// The position plays no part in the answer a root takes from its denominator, which is over the
// node's whole span.
float TDataNode::GetGrazeArea(TPeriodPos position) const {
    // A result root with no area of its own answers the grazing denominator of its period or set.
    if (!FParent.Node() && (FParent.Period() || FParent.Set())) return GetDenom('G');
    return parentNode().GetGrazeArea(position);
}
float TDataNode::GetHeadCount(TPeriodPos position) const {
    return parentNode().GetHeadCount(position);
}
float TDataNode::GetMilkerCount(TPeriodPos position) const {
    return parentNode().GetMilkerCount(position);
}
float TDataNode::GetZevareCount(TPeriodPos position) const {
    return parentNode().GetZevareCount(position);
}

float TDataNode::GetDays() const {
    // Zero counts as known; only a negative count is looked up. Once learnt, the count no longer
    // follows the parent until SetDays or SetDaysUnknown is called, and a node without a parent
    // settles on 0.
    if (FDays >= 0) return FDays;
    if (FParent.Period())
        FDays = static_cast<float>(FParent.Period()->Days());
    else if (FParent.Set())
        FDays = static_cast<float>(FParent.Set()->Days());
    else if (FParent.Node())
        FDays = FParent.Node()->GetDays();
    else
        FDays = 0.0f;
    return FDays;
}

void TDataNode::SetDays(float days) {
    // Overwrites whatever the nodes below had learnt or been given.
    FDays = days;
    const int count = GetChildCount();
    for (int i = 0; i < count; ++i)
        if (TDataNode* child = GetChild(i)) child->SetDays(days);
}

// At most one of the three parents is set, so the order of the tests does not matter. Without a
// parent the date is 0.
double TDataNode::GetStartDate() const {
    if (FParent.Period()) return FParent.Period()->StartDate();
    if (FParent.Set()) return FParent.Set()->StartDate();
    if (FParent.Node()) return FParent.Node()->GetStartDate();
    return 0.0;
}

double TDataNode::GetEndDate() const {
    if (FParent.Period()) return FParent.Period()->EndDate();
    if (FParent.Set()) return FParent.Set()->EndDate();
    if (FParent.Node()) return FParent.Node()->GetEndDate();
    return 0.0;
}

bool TDataNode::GetIsSinglePeriod() const {
    const TDataNode* node = this;
    while (node->FParent.Node()) node = node->FParent.Node();
    return node->FParent.Period() != nullptr;
}

float TRootFacts::learnGrazeArea(TPeriodPos position) const {
    const auto index = static_cast<std::size_t>(position);
    // A position outside the array is asked of the node at each call and never stored.
    if (index >= kPositions) return m_node.GetGrazeArea(position);
    m_grazeArea[index] = m_node.GetGrazeArea(position);
    // Marked only after the value has arrived, so a call that raises leaves the position unknown.
    m_known[index] = true;
    return m_grazeArea[index];
}

double TRootFacts::StartDate() const {
    // A flag of its own is needed, because 0 is a date a node can really answer.
    if (!m_startKnown) {
        m_startDate = m_node.GetStartDate();
        m_startKnown = true;
    }
    return m_startDate;
}

double TRootFacts::EndDate() const {
    if (!m_endKnown) {
        m_endDate = m_node.GetEndDate();
        m_endKnown = true;
    }
    return m_endDate;
}

float TDataNode::GetDenom(char code) const {
    // Answered before the parent is looked at, so even a node without one gives 1.
    if (code == 'T') return 1.0f;
    if (FParent.Period()) {
        // A period outside a list has nobody to ask and gives 0.
        const TPeriodList* list = FParent.Period()->Parent();
        if (!list) return 0.0f;
        return list->GetDenom(code, DateOf(GetStartDate()), DateOf(GetEndDate()));
    }
    if (FParent.Set()) {
        if (FParent.Set()->None() || !FParent.Set()->ParentList()) return 0.0f;
        return FParent.Set()->ParentList()->GetDenom(code, DateOf(GetStartDate()),
                                                     DateOf(GetEndDate()));
    }
    // The parent node uses its own dates, so the span asked for in the end is that of the root's
    // period or set.
    if (FParent.Node()) return FParent.Node()->GetDenom(code);
    return 0.0f;
}

namespace {

template <class Operation>
void eachChildWith(const TDataNode& target, const TDataNode& source, Operation operation) {
    const int count = target.GetChildCount();
    // Counts are compared before the first operation, so trees of different width raise Error with
    // this level untouched. A missing child, or a mismatch deeper down, raises it when its turn
    // comes, after earlier children have been combined.
    if (source.GetChildCount() != count)
        throw Error("Result nodes of different kinds cannot be combined");
    for (int i = 0; i < count; ++i) {
        TDataNode* mine = target.GetChild(i);
        const TDataNode* theirs = source.GetChild(i);
        if (!mine || !theirs) throw Error("Result nodes of different kinds cannot be combined");
        operation(*mine, *theirs);
    }
}

// A missing child is skipped here, where the paired walk above raises Error.
template <class Operation>
void eachChild(const TDataNode& target, Operation operation) {
    const int count = target.GetChildCount();
    for (int i = 0; i < count; ++i)
        if (TDataNode* child = target.GetChild(i)) operation(*child);
}

}  // namespace

// Children are matched by index and not by name, so both trees must list them in the same order. A
// node without children does nothing against another without children.
void TDataNode::AddFrom(const TDataNode& source) {
    eachChildWith(*this, source,
                  [](TDataNode& mine, const TDataNode& theirs) { mine.AddFrom(theirs); });
}

void TDataNode::AddAdjacent(const TDataNode& source, bool isFirst, bool isLast) {
    eachChildWith(*this, source, [&](TDataNode& mine, const TDataNode& theirs) {
        // The flags go down unchanged: they tell the place of the whole source in the join, not
        // that of a child among its siblings.
        mine.AddAdjacent(theirs, isFirst, isLast);
    });
}

void TDataNode::Clear() {
    eachChild(*this, [](TDataNode& child) { child.Clear(); });
}

void TDataNode::CopyFrom(const TDataNode& source) {
    eachChildWith(*this, source,
                  [](TDataNode& mine, const TDataNode& theirs) { mine.CopyFrom(theirs); });
}

void TDataNode::CopyScaledFrom(const TDataNode& source, float factor) {
    // Both calls are virtual, so a kind that overrides just one of them still gets the right
    // result from this default.
    CopyFrom(source);
    ScaleBy(factor);
}

void TDataNode::copyScaledChildren(const TDataNode& source, float factor) {
    eachChildWith(*this, source, [factor](TDataNode& mine, const TDataNode& theirs) {
        mine.CopyScaledFrom(theirs, factor);
    });
}

void TDataNode::KeepFirst(float days) {
    // Only the children are cut; this node's own stored day count stays as it was.
    eachChild(*this, [days](TDataNode& child) { child.KeepFirst(days); });
}

void TDataNode::KeepLast(float days) {
    eachChild(*this, [days](TDataNode& child) { child.KeepLast(days); });
}

void TDataNode::ScaleBy(float factor) {
    eachChild(*this, [factor](TDataNode& child) { child.ScaleBy(factor); });
}

void TDataNode::SplitString(std::string_view text, std::string& head, std::string& rest) {
    // Only the first dot splits: "A.B.C" gives "A" and "B.C", while "A" and "A." both give an
    // empty rest. The text must not be a view into head or rest, since assigning them would change
    // it.
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos) {
        head.assign(text);
        rest.clear();
        return;
    }
    head.assign(text.substr(0, dot));
    rest.assign(text.substr(dot + 1, MaxRest));
}

bool TDataNode::StringByName(std::string_view key, std::string& output) const {
    // Each level needs its own two strings, because the key is a view into the rest held by the
    // level above.
    std::string head;
    std::string rest;
    SplitString(key, head, rest);
    if (const TDataNode* child = GetChildByName(head)) return child->StringByName(rest, output);
    // The message names the part that failed, not the whole key: "A.B" with no child "B" under "A"
    // gives "B not found" when "A" uses this lookup too.
    output = head + " not found";
    return false;
}

std::string TDataNode::childPrefix(std::string_view prefix, std::string_view name) {
    // At the top there is no prefix, and the name must not begin with a dot.
    if (prefix.empty()) return std::string(name);
    std::string result(prefix);
    result += '.';
    result += name;
    return result;
}

void TDataNode::ListAllColumns(std::ostream& file, std::string_view prefix, std::string_view filter,
                               bool compact) const {
    // Writes no line for this node itself; filter and compact are only passed on for the nodes
    // below to apply.
    for (int i = 0; i < GetChildCount(); ++i)
        if (const TDataNode* child = GetChild(i))
            child->ListAllColumns(file, childPrefix(prefix, GetChildName(i)), filter, compact);
}

void TDataNode::WriteOnMatch(std::ostream& file, std::string_view line, std::string_view filter) {
    // The filter is looked for in the whole line, so it can match a value as well as a key.
    if (!filter.empty() && UpperCase(line).find(UpperCase(filter)) == std::string::npos) return;
    file << line << LineEnd;
}

std::string TDataNode::FormatValue(float value) {
    // An exact zero would otherwise fall under the smallest magnitude and come out with four
    // decimals.
    if (value == 0.0f) return "0";
    const float magnitude = std::fabs(value);
    // The pattern is chosen before rounding: 9.996 is still below 10, takes two decimals and is
    // written as 10.00, while 10 itself is written as 10.0. The sign does not affect the choice.
    const char* pattern = magnitude < 0.1f     ? "0.0000"
                          : magnitude < 1.0f   ? "0.000"
                          : magnitude < 10.0f  ? "0.00"
                          : magnitude < 100.0f ? "0.0"
                                               : "0";
    return FormatFloat(pattern, value);
}

}  // namespace verdane
