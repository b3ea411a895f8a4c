#pragma once

#include "stock/StockClassRule.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class TStockClassScheme;

// The ordered classes of one sex type in a scheme. Rule 0 is the class at birth; rule i is
// entered, after rule i - 1, at the next occurrence of its month. Owned by its scheme; its name
// is also its ini section name.
class TStockClassLine {
public:
    explicit TStockClassLine(TStockClassScheme* AParent) : FParent(AParent) {}
    TStockClassLine(const TStockClassLine&) = delete;
    TStockClassLine& operator=(const TStockClassLine&) = delete;

    int Count() const { return static_cast<int>(FList.size()); }
    const std::string& Name() const { return FName; }
    void SetName(std::string name) { FName = std::move(name); }
    bool Locked() const;
    TStockClassScheme* Parent() const { return FParent; }

    // A new rule (month 7, no class name) at the end.
    TStockClassRule* Add();
    TStockClassRule* Add1(std::string_view AName, int AMonth);
    // Raises the list-index error outside 0..Count()-1.
    TStockClassRule* GetRule(int i) const;
    void Clear() { FList.clear(); }
    void removeLast() {
        if (!FList.empty()) FList.pop_back();
    }
    // Copies x's rules (class name and month) in order, replacing these.
    void Assign(const TStockClassLine& x);
    bool Contains(std::string_view text) const;
    // The class at age `a` (whole months) in calendar month `m`: "?" without rules; each rule
    // is entered at the first occurrence of its month in the months after birth, at most one a
    // month. A zero or negative age gives the birth class.
    std::string GetClassByAgeMonth(int a, int m) const;

private:
    std::vector<std::unique_ptr<TStockClassRule>> FList;
    std::string FName;
    TStockClassScheme* FParent;
};

}  // namespace verdane
