#include "stock/StockClassScheme.h"

#include "Common/UUtility.h"
#include "platform/ini/IniFile.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"
#include "platform/rtl/Strings.h"
#include "stock/StockClassSchemeList.h"

#include <array>

namespace verdane {

namespace {

constexpr std::array<const char*, SexTypeCount> LineNames{
    "Ewes",        "Rams",       "Wethers", "Mixed Sheep", "Heifers/Cows", "Bulls",
    "Steers",      "Mixed Beef", "Hinds",   "Stags",       "Mixed Deer",   "Dairy Heifers/Cows",
    "Dairy Bulls", "Mixed Dairy"};

// The line serving each sex type, by sex ordinal.
constexpr std::array<int, SexTypeCount> LineOfSex{0, 1, 2, 4, 5, 6, 8, 9, 3, 7, 10, 11, 12, 13};

// The first value of the key in the section's entries; empty when it is missing.
std::string valueOf(const IniFile::Entries& entries, std::string_view key) {
    for (const auto& [name, value] : entries)
        if (SameText(name, key)) return value;
    return {};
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
    const IniFile ini(FNameAndPath);
    for (const auto& line : FList) {
        const IniFile::Entries entries = ini.ReadSection(line->Name());
        for (int k = 0;; ++k) {
            const std::string value = valueOf(entries, "Rule" + std::to_string(k));
            if (value.empty()) break;
            TStockClassRule* rule = line->Add();
            try {
                rule->SetAsString(value);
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
        for (int k = 0; k < line->Count(); ++k)
            entries.emplace_back("Rule" + std::to_string(k), line->GetRule(k)->AsString());
        ini.WriteSection(line->Name(), entries);
    }
}

}  // namespace verdane
