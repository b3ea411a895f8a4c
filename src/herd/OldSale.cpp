/*
 * Keeps sales and purchases in their old form and converts them to and from short text. A sale has
 * rules for the heaviest, the lightest and random animals, the first two each with an exception;
 * its text is split into clauses, and each clause's leading mark picks the rule that parses the
 * rest. A purchase is a weight histogram written as a number and a mean weight. Reading from a
 * stream depends on the file version and rejects stored codes that are out of range.
 */
#include "herd/OldSale.h"

#include "Common/FileVersion.h"
#include "Common/StoredValueError.h"
#include "Common/UndoHistogram.h"
#include "herd/Mob.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <cmath>

namespace verdane {

namespace {

// Everything from the first "k" on removed.
std::string_view beforeUnit(std::string_view text) {
    // Cuts at the unit, so "250 kg" becomes "250 "; the space left behind is trimmed by the number
    // parser.
    const std::size_t k = text.find('k');
    return k == std::string_view::npos ? text : text.substr(0, k);
}

// Blank text counts as 0, which lets an empty clause mean no rule. Anything else that is not a
// number raises ConvertError.
double numberOf(std::string_view text) {
    text = TrimOf(text, " \t\r\n");
    if (text.empty()) return 0;
    double value = 0;
    if (!TryTextToFloat(text, value))
        throw ConvertError("'" + std::string(text) + "' is not a valid number");
    return value;
}

std::string wholeText(float value) {
    // Fractions are cut off, not rounded: 12.7 is written as 12, so a fractional amount does not
    // survive a trip through text.
    return std::to_string(Trunc(value));
}

}  // namespace

// Half-months count from 1, two to a month: 5 and 6 both give month 3, and 24 gives 12.
std::int32_t HalfMonthMonth(std::int32_t halfMonth) {
    return (halfMonth + 1) / 2;
}
std::int32_t HalfMonthDay(std::int32_t halfMonth) {
    // Odd half-months start on day 1 and even ones on day 16, so 5 is 1 March and 6 is 16 March.
    return halfMonth % 2 == 1 ? 1 : 16;
}

// TOldSaleRule ----------------------------------------------------------------------------------

TOldSaleRule::TOldSaleRule(TUndoObject* parent, TOldSaleRuleType type)
    : TUndoObject(parent), FAmount(this), FRuleType(type), FVerb(this) {}

// A number or percentage of 0 takes no animals and does not count, while a cut-off counts even at
// 0 because it is a weight limit and not a quantity.
bool TOldSaleRule::Any() const {
    switch (Verb()) {
        case TOldSaleVerb::osvNone:
            return false;
        case TOldSaleVerb::osvNumber:
        case TOldSaleVerb::osvPercent:
            return Amount() != 0;
        default:
            return true;
    }
}

void TOldSaleRule::Clear() {
    SetVerb(TOldSaleVerb::osvNone);
    SetAmount(0);
}

void TOldSaleRule::Normalise() {
    // A cut-off of 0 is kept for the same reason. The next line then makes sure that a rule
    // without a verb carries no leftover amount.
    if (Amount() == 0 && Verb() != TOldSaleVerb::osvCutOff) SetVerb(TOldSaleVerb::osvNone);
    if (Verb() == TOldSaleVerb::osvNone) SetAmount(0);
}

// Writes the compact form that Parse reads, or words for display. Ten percent from the light end
// is "-10%" or "bottom 10%", and a cut-off of 450 from the heavy end is ">450 kg" or "above 450
// kg".
std::string TOldSaleRule::text(bool display) const {
    const TOldSaleVerb verb = Verb();
    if (verb == TOldSaleVerb::osvNone || verb == TOldSaleVerb::osvAll) return {};
    const bool cutOff = verb == TOldSaleVerb::osvCutOff;
    std::string prefix;
    switch (FRuleType) {
        case TOldSaleRuleType::ortAbove:
            prefix = cutOff ? (display ? "above " : ">") : (display ? "top " : "");
            break;
        case TOldSaleRuleType::ortBelow:
            prefix = cutOff ? (display ? "below " : "<") : (display ? "bottom " : "-");
            break;
        case TOldSaleRuleType::ortRandom:
            prefix = display ? "random " : "^";
            break;
    }
    std::string suffix;
    if (verb == TOldSaleVerb::osvPercent) suffix = "%";
    if (cutOff) suffix = " kg";
    return prefix + wholeText(Amount()) + suffix;
}

std::string TOldSaleRule::AsString() const {
    return text(false);
}
std::string TOldSaleRule::AsDisplayString() const {
    return text(true);
}

// Reads the amount and verb but never the rule type, which is fixed when the rule is built. The
// leading sign is therefore just skipped; ParseClause has already used it to choose the rule.
void TOldSaleRule::Parse(std::string_view source) {
    std::string_view rest = beforeUnit(TrimOf(source, " \t\r\n"));
    TOldSaleVerb verb = TOldSaleVerb::osvNumber;
    if (const std::size_t sign = rest.find_first_of("+-^"); sign != std::string_view::npos)
        rest.remove_prefix(sign + 1);
    if (const std::size_t percent = rest.find('%'); percent != std::string_view::npos) {
        verb = TOldSaleVerb::osvPercent;
        rest = rest.substr(0, percent);
    }
    // Tested after the percent sign, so a "<" or ">" makes the rule a cut-off even if "%" was
    // present.
    if (const std::size_t cut = rest.find_first_of("<>"); cut != std::string_view::npos) {
        verb = TOldSaleVerb::osvCutOff;
        rest.remove_prefix(cut + 1);
    }
    // The number is converted before anything is stored, so text that fails to convert leaves this
    // rule as it was. A zero amount becomes no rule, whatever marks came with it.
    const auto amount = static_cast<float>(numberOf(rest));
    SetVerb(amount == 0 ? TOldSaleVerb::osvNone : verb);
    SetAmount(amount);
}

void TOldSaleRule::ReadStream(MemoryStream& s) {
    FVerb.ReadStream(s);
    // Checked before the amount is read, so an unknown verb stops the load here.
    if (FVerb.Value() > static_cast<std::uint8_t>(TOldSaleVerb::osvAll))
        throw StoredValueError(
            "an old sale rule's verb out of range (" + std::to_string(FVerb.Value()) + ")", this);
    FAmount.ReadStream(s);
}

// TOldSale --------------------------------------------------------------------------------------

TOldSale::TOldSale(TUndoObject* parent)
    : TUndoObject(parent),
      FAboveRule(std::make_unique<TOldSaleRule>(this, TOldSaleRuleType::ortAbove)),
      FAboveXcpt(std::make_unique<TOldSaleRule>(this, TOldSaleRuleType::ortAbove)),
      FBelowRule(std::make_unique<TOldSaleRule>(this, TOldSaleRuleType::ortBelow)),
      FBelowXcpt(std::make_unique<TOldSaleRule>(this, TOldSaleRuleType::ortBelow)),
      FRandomRule(std::make_unique<TOldSaleRule>(this, TOldSaleRuleType::ortRandom)),
      FAboveDest(this),
      FBelowDest(this),
      FRandomDest(this) {
    SetAboveDest(TOldSaleDest::osdWorks);
    SetBelowDest(TOldSaleDest::osdStore);
    SetRandomDest(TOldSaleDest::osdStore);
}

TOldSale::~TOldSale() = default;

bool TOldSale::Any() const {
    return AboveRule().Any() || BelowRule().Any() || RandomRule().Any();
}

// A destination matters only while its rule is active; an idle rule that points to store does not
// count.
bool TOldSale::AnyStore() const {
    return (AboveRule().Any() && AboveDest() == TOldSaleDest::osdStore) ||
           (BelowRule().Any() && BelowDest() == TOldSaleDest::osdStore) ||
           (RandomRule().Any() && RandomDest() == TOldSaleDest::osdStore);
}

bool TOldSale::AnyWorks() const {
    return (AboveRule().Any() && AboveDest() == TOldSaleDest::osdWorks) ||
           (BelowRule().Any() && BelowDest() == TOldSaleDest::osdWorks) ||
           (RandomRule().Any() && RandomDest() == TOldSaleDest::osdWorks);
}

void TOldSale::Clear() {
    for (TOldSaleRule* rule :
         {&AboveRule(), &AboveXcpt(), &BelowRule(), &BelowXcpt(), &RandomRule()})
        rule->Clear();
    SetAboveDest(TOldSaleDest::osdWorks);
    SetBelowDest(TOldSaleDest::osdStore);
}

// The main rules go first because an exception has no meaning without its rule: an above rule of 0
// head loses its verb, and its exception is then cleared.
void TOldSale::Normalise() {
    AboveRule().Normalise();
    BelowRule().Normalise();
    if (AboveRule().Verb() == TOldSaleVerb::osvNone) AboveXcpt().Clear();
    if (BelowRule().Verb() == TOldSaleVerb::osvNone) BelowXcpt().Clear();
    AboveXcpt().Normalise();
    BelowXcpt().Normalise();
    RandomRule().Normalise();
}

std::string TOldSale::text(bool display) {
    // Tidies the sale before writing it, so asking for the text can change the object. After this,
    // looking at the verb alone is enough to tell whether a rule is set.
    Normalise();
    const auto set = [](const TOldSaleRule& rule) { return rule.Verb() != TOldSaleVerb::osvNone; };
    const auto ruleText = [display](const TOldSaleRule& rule) {
        return display ? rule.AsDisplayString() : rule.AsString();
    };
    const auto withXcpt = [&](const TOldSaleRule& rule, const TOldSaleRule& xcpt) {
        std::string out = ruleText(rule);
        // Top 10 except the top 2 reads "10 x 2" in compact form and "top 10 (except top 2)" for
        // display.
        if (set(xcpt)) out += display ? " (except " + ruleText(xcpt) + ")" : " x " + ruleText(xcpt);
        return out;
    };
    const std::string separator = display ? " + " : " & ";
    std::string out;
    if (set(AboveRule())) out += withXcpt(AboveRule(), AboveXcpt());
    if (set(AboveRule()) && set(BelowRule())) out += separator;
    if (set(BelowRule())) out += withXcpt(BelowRule(), BelowXcpt());
    if (set(RandomRule())) {
        if (set(AboveRule()) || set(BelowRule())) out += separator;
        out += ruleText(RandomRule());
    }
    return out;
}

std::string TOldSale::AsString() {
    return text(false);
}
std::string TOldSale::AsDisplayString() {
    return text(true);
}

// Replaces the whole sale. The text carries no destinations, so above and below return to works
// and store through Clear. Clauses are handled in order, and a later one for the same rule
// overwrites the earlier.
void TOldSale::SetAsString(std::string_view source) {
    Clear();
    while (true) {
        const std::size_t amp = source.find('&');
        // When no "&" is left, the position is npos and the substring is the whole remainder, so
        // the last clause is parsed before the loop ends.
        ParseClause(source.substr(0, amp));
        if (amp == std::string_view::npos) break;
        source.remove_prefix(amp + 1);
    }
    Normalise();
}

void TOldSale::ParseClause(std::string_view source) {
    const std::string_view clause = TrimOf(source, " \t\r\n");
    TOldSaleRule* rule = &AboveRule();
    TOldSaleRule* xcpt = &AboveXcpt();
    // The first character decides: "<" or "-" means below, "^" means random, and anything else, an
    // empty clause included, goes to the above rule.
    if (!clause.empty() && (clause.front() == '<' || clause.front() == '-')) {
        rule = &BelowRule();
        xcpt = &BelowXcpt();
    } else if (!clause.empty() && clause.front() == '^') {
        rule = &RandomRule();
        xcpt = nullptr;
    }
    const std::size_t x = clause.find('x');
    if (x == std::string_view::npos) {
        // Without an "x" the clause has no exception, so one left by an earlier clause for the
        // same rule is removed.
        if (xcpt) xcpt->Clear();
        rule->Parse(clause);
        return;
    }
    rule->Parse(clause.substr(0, x));
    // Random sales have no exception, so text after the "x" is ignored for them.
    if (xcpt) xcpt->Parse(clause.substr(x + 1));
}

// Gives the half-month the day falls in: 10 March is 5 and 20 March is 6. A day outside 1 to 31
// gives 0.
std::int32_t TOldSale::EventHalfMonth() const {
    if (EventDay >= 1 && EventDay <= 15) return 2 * EventMonth - 1;
    if (EventDay >= 16 && EventDay <= 31) return 2 * EventMonth;
    return 0;
}

// Rounds to the closest half-month start instead: 5 March gives 5, 12 March gives 6 and 25 March
// gives 7, which is 1 April. Late December gives 25, one past the year's 24, and callers must
// allow for it.
std::int32_t TOldSale::NearestHalfMonth() const {
    if (EventDay >= 1 && EventDay <= 7) return 2 * EventMonth - 1;
    if (EventDay >= 8 && EventDay <= 22) return 2 * EventMonth;
    if (EventDay >= 23 && EventDay <= 31) return 2 * EventMonth + 1;
    return 0;
}

float TOldSale::TotalNum() const {
    return AboveNum + BelowNum + RandomNum;
}

// Mean weight per head, weighted by numbers: 10 at 500 and 30 at 400 give 425. With no animals it
// returns 0 and avoids the division.
float TOldSale::TotalLwt() const {
    const float head = TotalNum();
    if (head == 0) return 0;
    return (AboveNum * AboveLwt + BelowNum * BelowLwt + RandomNum * RandomLwt) / head;
}

float TOldSale::TotalWorks() const {
    float works = 0;
    if (AboveDest() == TOldSaleDest::osdWorks) works += AboveNum;
    if (BelowDest() == TOldSaleDest::osdWorks) works += BelowNum;
    if (RandomDest() == TOldSaleDest::osdWorks) works += RandomNum;
    return works;
}

// Adjusts the grade counts until their sum is within one head of the number sent to works. Grades
// are visited in a fixed order, which decides who gives or gains the odd head.
void TOldSale::FixGradeNumbers() {
    static constexpr int order[] = {7, 4, 1, 8, 5, 2, 9, 6, 3, 10};
    float sum = 0;
    for (int grade = 1; grade <= 10; ++grade) sum += GradeNum[grade];
    const float works = TotalWorks();
    // With every grade empty there is no spread to scale up, so the counts stay at 0.
    if (sum == 0 && works > 0) return;
    // Positive when the grades hold too many head, negative when they hold too few.
    float d = sum - works;
    // One head at a time: a grade is lowered only while it holds a whole head, and the steps end
    // once less than one head is left to move, so fractional head cannot make them go on for
    // ever. Whole passes over the grades that can move go in one stroke, so the cost does not
    // grow with the head to move.
    while (std::fabs(d) >= 1) {
        const bool lower = d > 0;
        const auto holds = [&](int grade) {
            // When raising, only grades that already hold something can gain, so an empty grade
            // stays empty.
            return lower ? GradeNum[grade] >= 1 : GradeNum[grade] > 0;
        };
        float movable = 0;
        float passes = std::floor(std::fabs(d));
        for (int grade : order)
            if (holds(grade)) {
                ++movable;
                if (lower) passes = std::min(passes, std::floor(GradeNum[grade]));
            }
        if (movable == 0) return;
        // Limited by the smallest grade when lowering and by the head left per movable grade. With
        // 5 in grade 7, 3 in grade 4 and 3 head to works, d is 5 and two passes leave 3 and 1 with
        // d at 1.
        passes = std::floor(std::min(passes, std::floor(std::fabs(d) / movable)));
        if (passes > 0) {
            for (int grade : order)
                if (holds(grade)) GradeNum[grade] += lower ? -passes : passes;
            d += lower ? -passes * movable : passes * movable;
        }
        bool moved = passes > 0;
        // Hands out the remainder singly. In that example grade 7 comes first and drops to 2,
        // which ends with 2 and 1, the 3 head wanted.
        for (int grade : order) {
            if (std::fabs(d) < 1) break;
            if (!holds(grade)) continue;
            GradeNum[grade] += d > 0 ? -1.0f : 1.0f;
            d += d > 0 ? -1.0f : 1.0f;
            moved = true;
        }
        if (!moved) return;
    }
}

void TOldSale::ReadStream(MemoryStream& s) {
    // Files up to 5170 have neither the random rule nor its destination, so both reads are skipped
    // and the values already in place remain.
    const bool withRandom = ReadFileVersion() > 5170;
    AboveRule().ReadStream(s);
    BelowRule().ReadStream(s);
    // Both exceptions follow both main rules in the stream; the order of these reads is the file
    // layout and must not change.
    AboveXcpt().ReadStream(s);
    BelowXcpt().ReadStream(s);
    if (withRandom) RandomRule().ReadStream(s);
    const auto readDest = [&s, this](TUndoByte& dest) {
        dest.ReadStream(s);
        if (dest.Value() > static_cast<std::uint8_t>(TOldSaleDest::osdTransfer))
            throw StoredValueError(
                "an old sale's destination out of range (" + std::to_string(dest.Value()) + ")",
                this);
    };
    readDest(FAboveDest);
    readDest(FBelowDest);
    if (withRandom) readDest(FRandomDest);
}

// TOldPurchase ----------------------------------------------------------------------------------

TOldPurchase::TOldPurchase(TUndoObject* parent)
    : TUndoObject(parent), FHist(std::make_unique<TUndoHist>(this)), FTransfer(this) {}

TOldPurchase::~TOldPurchase() = default;

std::int32_t TOldPurchase::Number() const {
    // The histogram is the only store of the count and can hold fractions, so the head count is
    // rounded on each call.
    return static_cast<std::int32_t>(Round(FHist->Count()));
}

float TOldPurchase::MeanLwt() const {
    return FHist->Mean();
}

void TOldPurchase::Clear() {
    FHist->Clear();
}

void TOldPurchase::SetNormal(float mean, float stDev, float number) {
    FHist->SetNormal(mean, stDev, number);
}

float TOldPurchase::UnitsPerBin() const {
    return FHist->UnitsPerBin();
}
void TOldPurchase::SetUnitsPerBin(float width) {
    FHist->SetUnitsPerBin(width);
}

std::string TOldPurchase::AsString() const {
    const float count = FHist->Count();
    if (count == 0) return {};
    std::string pattern = "0";
    // With one decimal the pattern is "0.0", and 20 head averaging 250 read "20 @ 250.0 kg".
    if (LwtDecimals > 0) pattern += "." + std::string(static_cast<std::size_t>(LwtDecimals), '0');
    return FormatFloat("0", count) + " @ " + FormatFloat(pattern, MeanLwt()) + " kg";
}

// Number and weight are both converted before the histogram is cleared, so text that fails to
// convert leaves the purchase unchanged.
void TOldPurchase::SetAsString(std::string_view source) {
    const std::string_view text = beforeUnit(source);
    const std::size_t at = text.find('@');
    const std::string_view numberText = TrimOf(text.substr(0, at), " \t\r\n");
    int number = 0;
    if (!numberText.empty() && !TryStrToInt(numberText, number))
        throw ConvertError("'" + std::string(numberText) + "' is not a valid whole number");
    auto weight =
        at == std::string_view::npos ? 0.0f : static_cast<float>(numberOf(text.substr(at + 1)));
    // Climbs the owners to the nearest mob and caps the weight at its mature weight. A purchase
    // that is not inside a mob has no cap.
    for (TUndoObject* owner = Parent(); owner; owner = owner->Parent())
        if (const auto* mob = dynamic_cast<const TMob*>(owner)) {
            weight = std::min(weight, mob->MatureLwt());
            break;
        }
    Clear();
    // Comes after the clear, so blank text or a number of 0 empties the purchase.
    if (number == 0) return;
    // A missing weight takes the default. This happens after the cap, so the default itself is not
    // limited by the mature weight.
    if (weight == 0) weight = DefaultLwt;
    // The text gives no spread, so the standard deviation is set to 15% of the mean: "20 @ 200 kg"
    // becomes 20 head around 200 with a deviation of 30.
    SetNormal(weight, 0.15f * weight, static_cast<float>(number));
}

void TOldPurchase::ReadStream(MemoryStream& s) {
    FHist->ReadStream(s);
    // As with the random rule of a sale, the transfer value is present only in files after 5170.
    if (ReadFileVersion() > 5170) FTransfer.ReadStream(s);
}

}  // namespace verdane
