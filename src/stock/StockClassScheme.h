#pragma once

#include "stock/StockClassLine.h"
#include "stock/StockTypes.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class TStockClassSchemeList;

// A stock-class scheme: the class names a farmer uses for each sex type and when animals move
// on, as 14 lines, one per sex type, in a fixed order. A user scheme is kept as an ini file of
// one section per line and one key per rule ("Rule0", "Rule1", ...); its name is not in the
// file but taken from the file name. Owned by a TStockClassSchemeList (or free-standing).
class TStockClassScheme {
public:
    // 14 lines named "Ewes" ... "Mixed Dairy", no rules, not locked.
    explicit TStockClassScheme(TStockClassSchemeList* AList = nullptr);
    TStockClassScheme(const TStockClassScheme&) = delete;
    TStockClassScheme& operator=(const TStockClassScheme&) = delete;

    int Count() const { return static_cast<int>(FList.size()); }
    const std::string& Name() const { return FName; }
    void SetName(std::string name) { FName = std::move(name); }
    bool Locked() const { return FLocked; }
    void SetLocked(bool isLocked) { FLocked = isLocked; }
    // The file the scheme was last read from (or imported into); empty when never read.
    const std::string& FileName() const { return FFileName; }
    void SetFileName(std::string fileName) { FFileName = std::move(fileName); }
    // The name without < > : " / \ | ? * (spaces stay).
    std::string FileSafeName() const;
    // Whether this is its list's current scheme; setting it (to any value) makes the scheme of
    // this name current through the list.
    bool IsCurrent() const;
    void SetIsCurrent(bool value);

    TStockClassLine* Add();
    // Raises the list-index error outside 0..Count()-1.
    TStockClassLine* GetLine(int i) const;
    void Clear() { FList.clear(); }
    // Null for a sex type outside the enumeration.
    TStockClassLine* GetLineBySex(TSexType sx) const;
    // "?" for a sex type outside the enumeration, as for a line without rules.
    std::string GetClassBySexAgeMonth(TSexType sx, int a, int m) const;
    // Copies x's lines and name; Locked and FileName stay.
    void Assign(const TStockClassScheme& x);
    // Line index × 100 + rule index of the first rule of that class name; 0 when none.
    int IndexOf(std::string_view text) const;

    // Appends the rules of the file to the lines (they are not cleared first), reading each
    // section's keys Rule0, Rule1, ... up to the first empty value, the file read once. A rule
    // is its month as two digits (01 to 12; any two for a birth rule, Rule0) followed by the
    // class name: any other rule raises ConvertError naming the file and the line, the rules
    // before it staying. A file that cannot be read raises FileError.
    void LoadFromFile(const std::string& FNameAndPath);
    // Replaces the 14 line sections of the file; other sections stay. Raises IniFileError.
    void SaveToFile(const std::string& FNameAndPath) const;

private:
    std::vector<std::unique_ptr<TStockClassLine>> FList;
    std::string FName;
    bool FLocked = false;
    std::string FFileName;
    TStockClassSchemeList* m_list;
};

}  // namespace verdane
