/*
 * Converts a scheme rule to and from its text form, two month digits followed by the class name.
 * Whether a rule is its line's birth rule is not stored but asked of the line each time, so a rule
 * must already stand in its line before SetAsString can read its text properly.
 */
#include "stock/StockClassRule.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "stock/StockClassLine.h"

namespace verdane {

namespace {

constexpr std::size_t MaxClassNameLength = 99;

// The text from its third character on, at most `count` characters (UTF-8 sequences are kept
// whole).
std::string fromThirdCharacter(std::string_view text, std::size_t count) {
    // UTF-8 continuation bytes have the top bits 10; any other byte begins a character. The loops
    // below therefore step over whole characters, and `count` limits characters, not bytes.
    auto isLead = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
    std::size_t position = 0;
    std::size_t skipped = 0;
    while (position < text.size() && skipped < 2) {
        ++position;
        while (position < text.size() && !isLead(text[position])) ++position;
        ++skipped;
    }
    std::size_t end = position;
    std::size_t taken = 0;
    while (end < text.size() && taken < count) {
        ++end;
        while (end < text.size() && !isLead(text[end])) ++end;
        ++taken;
    }
    return std::string(text.substr(position, end - position));
}

}  // namespace

bool TStockClassRule::isFirst() const {
    // The count is tested first because GetRule(0) raises an error on an empty line. A rule
    // without a line is never first.
    return FParent && FParent->Count() > 0 && FParent->GetRule(0) == this;
}

std::string TStockClassRule::AsString() const {
    return FormatFloat("00", isFirst() ? 0 : FMonth) + FNewStockClass;
}

void TStockClassRule::SetAsString(std::string_view text) {
    int month = 7;
    if (!isFirst()) {
        // The month goes into a local variable, and the members are assigned only after it has
        // been read, so a failed conversion leaves the rule as it was.
        const std::string digits(text.substr(0, 2));
        if (!TryStrToInt(digits, month))
            throw ConvertError("'" + digits + "' is not a valid integer value");
    }
    FNewStockClass = fromThirdCharacter(text, MaxClassNameLength);
    FMonth = month;
}

std::string TStockClassRule::MonthAsString() const {
    if (FMonth < 1 || FMonth > 12) return {};
    return CurrentFormat().LongMonthNames[static_cast<std::size_t>(FMonth - 1)];
}

void TStockClassRule::SetMonthAsString(std::string_view text) {
    const auto& names = CurrentFormat().LongMonthNames;
    // The comparison is exact, so letter case and the language of the current month names matter.
    for (std::size_t k = 0; k < names.size(); ++k)
        if (names[k] == text) {
            FMonth = static_cast<int>(k) + 1;
            return;
        }
}

bool TStockClassRule::Locked() const {
    return FParent && FParent->Locked();
}

}  // namespace verdane
