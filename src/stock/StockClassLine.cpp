/*
 * Holds the rules of one sex type in order and finds an animal's class by replaying its life month
 * by month through them. The line owns its rules, so a pointer from Add or GetRule lasts only
 * until that rule is removed or the line is cleared or reassigned.
 */
#include "stock/StockClassLine.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"
#include "stock/StockClassScheme.h"

namespace verdane {

bool TStockClassLine::Locked() const {
    return FParent && FParent->Locked();
}

TStockClassRule* TStockClassLine::Add() {
    FList.push_back(std::make_unique<TStockClassRule>(this));
    return FList.back().get();
}

TStockClassRule* TStockClassLine::Add1(std::string_view AName, int AMonth) {
    TStockClassRule* rule = Add();
    rule->SetNewStockClass(std::string(AName));
    rule->SetMonth(AMonth);
    return rule;
}

TStockClassRule* TStockClassLine::GetRule(int i) const {
    if (i < 0 || i >= Count()) throw ListIndexError(i);
    return FList[static_cast<std::size_t>(i)].get();
}

void TStockClassLine::Assign(const TStockClassLine& x) {
    // Assigning a line to itself must stop here, since Clear would destroy the rules about to be
    // copied.
    if (&x == this) return;
    Clear();
    for (const auto& rule : x.FList) Add1(rule->NewStockClass(), rule->Month());
}

bool TStockClassLine::Contains(std::string_view text) const {
    for (const auto& rule : FList)
        if (rule->NewStockClass() == text) return true;
    return false;
}

std::string TStockClassLine::GetClassByAgeMonth(int a, int m) const {
    if (FList.empty()) return "?";
    std::string result = FList[0]->NewStockClass();
    if (FList.size() == 1) return result;
    // Counts back from the current month and wraps into 1 to 12: age 20 in month 3 gives -17, then
    // -5, then 7, a July birth.
    int birth = m - a;
    while (birth < 1) birth += 12;
    std::size_t next = 1;
    // The replay starts in the month after birth, so a rule for the birth month itself is first
    // met at age 12 months.
    int month = birth + 1 == 13 ? 1 : birth + 1;
    for (int k = 0; k < a; ++k) {
        // Only the next rule is compared, so none is skipped. With two July rules after the birth
        // rule, a July-born animal enters the first at 12 months and the second at 24.
        if (month == FList[next]->Month()) {
            result = FList[next]->NewStockClass();
            ++next;
            if (next == FList.size()) break;
        }
        month = month + 1 == 13 ? 1 : month + 1;
    }
    return result;
}

}  // namespace verdane
