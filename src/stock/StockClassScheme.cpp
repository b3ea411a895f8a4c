/*
 * Holds one line of class rules per sex type and stores them in an ini file, with a section for
 * each line and keys Rule0, Rule1 and so on. The constructor creates the lines under fixed names,
 * which loading and saving use as section names. Class queries go from the sex, through a table,
 * to a line, which does the age and month work. LoadFromFile adds to the rules a line already has.
 */
#include "stock/StockClassScheme.h"

#include "Common/UUtility.h"
#include "platform/ini/IniFile.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"
#include "platform/rtl/Strings.h"
#include "stock/StockClassSchemeList.h"

#include <array>
#include <optional>
#include <string_view>

namespace verdane {

namespace {

// The lines are in display order, each species' mixed line after its single-sex lines, which is
// not the order of the sex ordinals. As the names are also the section names, a renamed line would
// no longer find its rules in existing files.
constexpr std::array<const char*, SexTypeCount> LineNames{
    "Ewes",        "Rams",       "Wethers", "Mixed Sheep", "Heifers/Cows", "Bulls",
    "Steers",      "Mixed Beef", "Hinds",   "Stags",       "Mixed Deer",   "Dairy Heifers/Cows",
    "Dairy Bulls", "Mixed Dairy"};

// The line serving each sex type, by sex ordinal.
constexpr std::array<int, SexTypeCount> LineOfSex{0, 1, 2, 4, 5, 6, 8, 9, 3, 7, 10, 11, 12, 13};

bool schemeIsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the value is a rule of the grammar the writer follows: two digits, a month 01 to 12
// unless the rule is a line's birth rule (whose month is not read), then the class name.
bool isSchemeRule(std::string_view value, bool isBirthRule) {
    // The length is tested first, so the two characters can be read without going past the end.
    if (value.size() < 2 || !schemeIsDigit(value[0]) || !schemeIsDigit(value[1])) return false;
    // "07R2 Heifer" gives 7 and passes; "13R2 Heifer" is refused, and "00Heifer Calf" passes only
    // as a birth rule.
    const int month = (value[0] - '0') * 10 + (value[1] - '0');
    return isBirthRule || (month >= 1 && month <= 12);
}

}  // namespace

TStockClassScheme::TStockClassScheme(TStockClassSchemeList* AList) : m_list(AList) {
    for (const char* name : LineNames) Add()->SetName(name);
}

std::string TStockClassScheme::FileSafeName() const {
    return SafeFileName(FName, true);
}

bool TStockClassScheme::IsCurrent() const {
    return m_list && m_list->Current() == this;
}

void TStockClassScheme::SetIsCurrent(bool) {
    if (m_list) m_list->SetCurrentByName(FName);
}

TStockClassLine* TStockClassScheme::Add() {
    FList.push_back(std::make_unique<TStockClassLine>(this));
    return FList.back().get();
}

TStockClassLine* TStockClassScheme::GetLine(int i) const {
    if (i < 0 || i >= Count()) throw ListIndexError(i);
    return FList[static_cast<std::size_t>(i)].get();
}

TStockClassLine* TStockClassScheme::GetLineBySex(TSexType sx) const {
    const auto sex = static_cast<std::size_t>(sx);
    if (sex >= LineOfSex.size()) return nullptr;
    const auto line = static_cast<std::size_t>(LineOfSex[sex]);
    return line < FList.size() ? FList[line].get() : nullptr;
}

std::string TStockClassScheme::GetClassBySexAgeMonth(TSexType sx, int a, int m) const {
    const TStockClassLine* line = GetLineBySex(sx);
    return line ? line->GetClassByAgeMonth(a, m) : "?";
}

void TStockClassScheme::Assign(const TStockClassScheme& x) {
    if (&x == this) return;
    // Lines are paired by position and only their rules are copied; line names and this scheme's
    // file name stay as they are.
    for (int i = 0; i < Count() && i < x.Count(); ++i) GetLine(i)->Assign(*x.GetLine(i));
    FName = x.FName;
}

int TStockClassScheme::IndexOf(std::string_view text) const {
    for (int i = 0; i < Count(); ++i) {
        const TStockClassLine& line = *GetLine(i);
        for (int j = 0; j < line.Count(); ++j)
            if (line.GetRule(j)->NewStockClass() == text) return i * 100 + j;
    }
    return 0;
}

void TStockClassScheme::LoadFromFile(const std::string& FNameAndPath) {
    FFileName = FNameAndPath;
    const IniContents ini = IniFile(FNameAndPath).Read();
    for (const auto& line : FList) {
        for (int k = 0;; ++k) {
            const std::string key = "Rule" + std::to_string(k);
            const std::optional<IniContents::Value> value = ini.Find(line->Name(), key);
            // The first missing or empty key ends the line, so a file with Rule0, Rule1 and Rule3
            // yields two rules.
            if (!value || value->Text.empty()) break;
            // The text is checked before a rule is added, so a refused value adds nothing; rules
            // read before it stay in the scheme.
            if (!isSchemeRule(value->Text, k == 0))
                throw ConvertError("The stock class scheme file \"" + FNameAndPath + "\", line " +
                                   std::to_string(value->Line) + ": the rule \"" + key + "=" +
                                   value->Text + "\" does not begin with " +
                                   (k == 0 ? "two digits." : "its month as two digits, 01 to 12."));
            // The rule has to be in the line before it is parsed, because SetAsString ignores the
            // month digits only for a line's first rule.
            TStockClassRule* rule = line->Add();
            try {
                rule->SetAsString(value->Text);
            } catch (...) {
                // The rule that could not be read is not kept.
                line->removeLast();
                throw;
            }
        }
    }
}

void TStockClassScheme::SaveToFile(const std::string& FNameAndPath) const {
    IniFile ini(FNameAndPath);
    for (const auto& line : FList) {
        IniFile::Entries entries;
        // Keys are numbered from 0 without gaps, as LoadFromFile needs, since it stops at the
        // first one missing.
        for (int k = 0; k < line->Count(); ++k)
            entries.emplace_back("Rule" + std::to_string(k), line->GetRule(k)->AsString());
        ini.WriteSection(line->Name(), entries);
    }
}

}  // namespace verdane
