/*
 * Reads comma-text items such as "E2M*" or "U3" into two lists, the selected objects and the unit
 * numbers, and then crosses them into operands that carry a readable code. Both parse steps fill
 * shared members that Build reads, so they have to run before it. Items are matched by their first
 * letter without regard to case, and a parse that raises empties its own list first. The overloads
 * taking a farm make an operand source for the one call and pass the work on.
 */
#include "console/ConsoleOperandList.h"

#include "Common/StoreObject.h"
#include "console/OperandSource.h"
#include "platform/rtl/CommaText.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"
#include "platform/rtl/Strings.h"

#include <charconv>
#include <optional>

namespace verdane {

namespace {

// The text after an item's letter is cut to this length before it is trimmed and read; substr
// itself copes with shorter items.
constexpr std::size_t MaxPartLength = 99;

// A decimal number with an optional sign, within 32 bits.
std::optional<int> decimal(const std::string& text) {
    // from_chars takes a leading minus but not a plus, so the plus is removed by hand: "+7" reads
    // as 7.
    std::string_view digits(text);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int value = 0;
    // The whole text has to be used up, so "12x" gives nothing, as do an empty text and
    // 2147483648, which does not fit 32 bits.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// The item arrives here in upper case, so the message shows "BX" for a typed "bx".
Error notANumber(std::string_view kind, const std::string& item, const std::string& part) {
    return Error("The " + std::string(kind) + " \"" + item + "\" is not valid: \"" + part +
                 "\" is neither a number nor *.");
}

Error notInPlan(const std::string& item, const std::string& reason) {
    return Error("The operand \"" + item + "\" is not valid: " + reason + ".");
}

// A 1-based position of a list of `count` items, as a 0-based index.
int position(const std::string& item, const std::string& part, int count, std::string_view owner,
             std::string_view kind) {
    // With five blocks, "B3" returns index 2, while "B0" and "B6" raise an error such as "the plan
    // has no block 6". The two faults have separate messages: text that is no number, and a number
    // outside 1 to count.
    const std::optional<int> n = decimal(part);
    if (!n) throw notANumber("operand", item, part);
    if (*n < 1 || *n > count)
        throw notInPlan(
            item, std::string(owner) + " has no " + std::string(kind) + " " + std::to_string(*n));
    return *n - 1;
}

}  // namespace

void TConsoleOperandList::ParseOperands(TFarm& farm, std::string_view operands) {
    // The source is gone when this statement ends. What stays in m_selected are addresses of the
    // objects it handed out, not the source.
    ParseOperands(*MakePlanOperandSource(farm), operands);
}

void TConsoleOperandList::ParseFarmlets(TFarm& farm, std::string_view farmlets) {
    ParseFarmlets(*MakePlanOperandSource(farm), farmlets);
}

void TConsoleOperandList::Build(TFarm& farm) {
    Build(*MakePlanOperandSource(farm));
}

void TConsoleOperandList::ParseOperands(const OperandSource& lists, std::string_view operands) {
    // A new parse replaces the former selection rather than adding to it.
    m_selected.clear();
    try {
        for (const std::string& item : SplitCommaText(operands)) ParseOperand(lists, item);
    } catch (...) {
        // If the second of two items is bad, the objects of the first are dropped too, so a caller
        // that catches the error never finds half a selection.
        m_selected.clear();
        throw;
    }
}

void TConsoleOperandList::ParseOperand(const OperandSource& lists, const std::string& text) {
    const std::string item = UpperCase(text);
    FAny = false;
    if (item.empty()) return;
    // A letter without a case here selects nothing and raises nothing.
    switch (item.front()) {
        case 'B': {
            FAny = true;
            const std::string rest(Trim(item.substr(1, MaxPartLength)));
            if (rest == "*") {
                for (int i = 0; i < lists.BlockCount(); ++i)
                    m_selected.push_back(&lists.GetBlock(i));
            } else {
                m_selected.push_back(
                    &lists.GetBlock(position(item, rest, lists.BlockCount(), "the plan", "block")));
            }
            break;
        }
        case 'E': {
            FAny = true;
            // The search starts after the leading letter. For "E2M3" it finds M at index 2, so the
            // enterprise part is "2" and the mob part "3"; plain "E2" has no M and selects the
            // enterprise itself.
            const std::size_t m = item.find('M', 1);
            if (m == std::string::npos) {
                const std::string rest(Trim(item.substr(1, MaxPartLength)));
                if (rest == "*") {
                    for (int e = 0; e < lists.EnterpriseCount(); ++e)
                        m_selected.push_back(&lists.GetEnterprise(e));
                } else {
                    m_selected.push_back(&lists.GetEnterprise(
                        position(item, rest, lists.EnterpriseCount(), "the plan", "enterprise")));
                }
                break;
            }
            const std::string enterprisePart(Trim(item.substr(1, m - 1)));
            const std::string mobPart(Trim(item.substr(m + 1, MaxPartLength)));
            // Checked ahead of the loop, so that "E*MX" is refused even when the plan has no
            // enterprise and the loop would not run.
            if (mobPart != "*" && !decimal(mobPart)) throw notANumber("operand", item, mobPart);
            // An inclusive range: "E2M*" gives 1 to 1, "E*M1" gives every enterprise. Without
            // enterprises last is -1 and the loop is skipped.
            int first = 0;
            int last = lists.EnterpriseCount() - 1;
            if (enterprisePart != "*") {
                first = last = position(item, enterprisePart, lists.EnterpriseCount(), "the plan",
                                        "enterprise");
            }
            for (int e = first; e <= last; ++e) {
                if (mobPart == "*") {
                    for (int i = 0; i < lists.MobCount(e); ++i)
                        m_selected.push_back(&lists.GetMob(e, i));
                } else {
                    // With "E*M3" each enterprise must have a third mob. The first one that has
                    // fewer raises an error naming it by its 1-based position, and ParseOperands
                    // then discards the mobs already collected.
                    const std::string owner = "enterprise " + std::to_string(e + 1);
                    m_selected.push_back(
                        &lists.GetMob(e, position(item, mobPart, lists.MobCount(e), owner, "mob")));
                }
            }
            break;
        }
        case 'F':
            FAny = true;
            // Whatever follows the letter is not read, so "F" and "F1" select the same object.
            m_selected.push_back(&lists.Farm());
            break;
        case 'S': {
            FAny = true;
            const std::string rest(Trim(item.substr(1, MaxPartLength)));
            if (rest == "*") {
                for (int i = 0; i < lists.GroupCount(); ++i)
                    m_selected.push_back(&lists.GetGroup(i));
                break;
            }
            // Only text that is no number raises here. "S0" passes without a selection but leaves
            // FAny set, which keeps Build from putting the farm in its place.
            const std::optional<int> n = decimal(rest);
            if (!n) throw notANumber("operand", item, rest);
            // The species are a fixed list: a number beyond it selects nothing.
            if (*n >= 1 && *n <= lists.GroupCount()) m_selected.push_back(&lists.GetGroup(*n - 1));
            break;
        }
        default:
            break;
    }
}

void TConsoleOperandList::ParseFarmlets(const OperandSource& lists, std::string_view farmlets) {
    m_farmlets.clear();
    try {
        for (const std::string& item : SplitCommaText(farmlets)) ParseFarmlet(lists, item);
    } catch (...) {
        m_farmlets.clear();
        throw;
    }
}

void TConsoleOperandList::ParseFarmlet(const OperandSource& lists, const std::string& text) {
    const std::string item = UpperCase(text);
    // Items that do not start with U are passed over without an error.
    if (item.empty() || item.front() != 'U') return;
    const std::string rest(Trim(item.substr(1, MaxPartLength)));
    if (rest == "*") {
        // The star stands for the units 1 to the count; 0, the whole farm, is not among them.
        for (int unit = 1; unit <= lists.FarmUnitCount(); ++unit)
            m_farmlets.push_back(std::to_string(unit));
        return;
    }
    const std::optional<int> n = decimal(rest);
    if (!n) throw notANumber("farm unit", item, rest);
    // Unlike object positions, 0 is allowed here because it means the whole farm; "U-1" raises.
    if (*n < 0 || *n > lists.FarmUnitCount())
        throw Error("The farm unit \"" + item + "\" is not valid: the plan has no farm unit " +
                    std::to_string(*n) + ".");
    // Storing the parsed number instead of the typed text turns "+2" and "02" into "2", which
    // Build can convert back without a failure.
    m_farmlets.push_back(std::to_string(*n));
}

void TConsoleOperandList::Build(const OperandSource& lists) {
    m_operands.clear();
    // The defaults are written into the members themselves, so FarmletTexts and Selected show them
    // after this call.
    if (m_farmlets.empty()) m_farmlets.push_back("0");
    if (m_selected.empty() && !FAny) m_selected.push_back(&lists.Farm());
    // Objects form the outer loop: blocks 1 and 2 with units 1 and 2 come out as B1 in unit 1, B1
    // in unit 2, B2 in unit 1, B2 in unit 2, less the pairs that do not belong together. An object
    // selected twice appears twice.
    for (TStoreObject* object : m_selected) {
        for (const std::string& text : m_farmlets) {
            // Changes the text's numbering to the unit index of TConsoleOperand: "0" becomes -1,
            // "3" becomes 2.
            const int unit = std::stoi(text) - 1;
            const bool inUnit = lists.InUnit(*object, unit);
            std::string code;
            switch (object->Code()) {
                case 'B':
                    // Inside this switch, continue moves on to the next unit of the inner loop and
                    // so skips the push_back below it.
                    if (!inUnit) continue;
                    code = "B" + std::to_string(lists.BlockPosition(*object) + 1);
                    break;
                case 'E':
                    if (!inUnit) continue;
                    code = "E" + std::to_string(lists.EnterprisePosition(*object) + 1);
                    break;
                case 'F':
                    // The farm is kept for each unit whatever InUnit says, so "F" with "U3" gives
                    // F1 with unit index 2.
                    code = "F1";
                    break;
                case 'G':
                    // A group for which GroupAny is false is left out, even if it was asked for by
                    // number. Its object code is G, but the operand code uses the S of the command
                    // line.
                    if (!lists.GroupAny(*object) || !inUnit) continue;
                    code = "S" + std::to_string(lists.GroupPosition(*object) + 1);
                    break;
                case 'M': {
                    if (!inUnit) continue;
                    // Both positions count from 0, so the pair 1 and 2 becomes "E2M3".
                    const auto [enterprise, mob] = lists.MobPosition(*object);
                    code = "E" + std::to_string(enterprise + 1) + "M" + std::to_string(mob + 1);
                    break;
                }
                default:
                    continue;
            }
            m_operands.push_back({unit, object, code});
        }
    }
}

const TConsoleOperand& TConsoleOperandList::GetOperand(int index) const {
    // The negative case must be caught before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= Count()) throw ListIndexError(index);
    return m_operands[static_cast<std::size_t>(index)];
}

}  // namespace verdane
