#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class TDairyFeed;
class TFeed;
class TPlan;

// How a column of the data-export table shows its cells: text, or a number with 0, 1 or 2
// decimals.
enum class TColType : std::uint8_t { ctString, ct0dp, ct1dp, ct2dp };

class TDSMCol;

// One value of a column: a number, or a text for text columns. Owned by its column.
class TDSMCell {
public:
    explicit TDSMCell(TDSMCol* parent) : FParent(parent) {}

    float Value() const { return FValue; }
    void SetValue(float value) { FValue = value; }
    const std::string& Text() const { return FText; }
    void SetText(std::string text) { FText = std::move(text); }
    void Inc(float amount) { FValue += amount; }
    // By the column's type, in the process-wide format settings; 1 and 2 decimal columns show
    // 0 as "0".
    std::string AsString() const;

private:
    TDSMCol* FParent;
    float FValue = 0.0f;
    std::string FText;
};

// One column of a group: up to four header lines and one cell per data row. Reading a row past
// the last cell creates empty cells up to it. Owned by its group.
class TDSMCol {
public:
    TDSMCol() = default;
    TDSMCol(const TDSMCol&) = delete;
    TDSMCol& operator=(const TDSMCol&) = delete;

    TColType ColType = TColType::ctString;
    std::string Header0;
    std::string Header1;
    std::string Header2;
    std::string Header3;
    // The fill divides the column by the group's head count.
    bool IsTotal = false;
    // Holds no values and reads "0" in every data row.
    bool Placeholder = false;

    int Count() const { return static_cast<int>(FList.size()); }
    TDSMCell& GetCell(int row);
    // Header0 to Header3; empty for any other index.
    std::string GetHeader(int index) const;
    // Header2 without blanks, "." and "/"; Header0 the same way when that leaves nothing.
    std::string Name() const;
    void Clear() { FList.clear(); }

private:
    std::vector<std::unique_ptr<TDSMCell>> FList;
};

// One group of columns of the table, with a caption and its header lines; an inverse group is
// shown transposed (its columns are grid rows). The named columns are set by the column builders
// and point into the group's own columns.
class TDSMGroup {
public:
    TDSMGroup(std::string name, bool inverse, int headerRows);
    TDSMGroup(const TDSMGroup&) = delete;
    TDSMGroup& operator=(const TDSMGroup&) = delete;

    const std::string& Name() const { return FName; }
    bool Inverse() const { return FInverse; }
    int HeaderRows() const { return FHeaderRows; }

    TDSMCol* Date = nullptr;
    TDSMCol* Number = nullptr;
    TDSMCol* Pasture1 = nullptr;
    TDSMCol* Meal = nullptr;
    TDSMCol* Silage = nullptr;
    TDSMCol* MaizeSilage = nullptr;
    TDSMCol* StrawHay = nullptr;
    TDSMCol* PalmKernel = nullptr;
    TDSMCol* OtherFeed = nullptr;
    TDSMCol* MEI = nullptr;
    // Crop columns 1 to 5; none for any other number.
    TDSMCol* GetCrop(int number) const;

    // Frees every column; the named columns become unset.
    void Clear();
    // The list's range error outside the columns.
    TDSMCol& GetCol(int index) const;
    // The first column with these four headers and this type (the total flag is not compared),
    // else a new one at the end.
    TDSMCol& FindOrCreate(std::string_view header0, std::string_view header1,
                          std::string_view header2, std::string_view header3, TColType colType,
                          bool isTotal);
    // The data caption's "Date" column and the "Number" column of a stock group.
    void BuildStandardColumns1(std::string_view caption);
    // The feed-eaten columns of a stock group, all totals: 2 decimals for milkers, else 1; crop
    // columns for milkers; "MEI" for milkers or dries; the "Milk NE" placeholder for milkers.
    void BuildStandardColumns2(bool milkers, bool dries);
    // The General group's columns from "Pasture used (t DM/ha)" to "Fodder ($)".
    void BuildStandardColumns3();
    // By the feed's name, lower-cased: "f1" to "f5" the five named feed columns, "c1" to "c5"
    // the crop columns, tested in that order, else other feed. None where the builder set none.
    TDSMCol* FindFeed1(const TFeed& feed) const;
    // Pasture for the pasture line, else FindFeed1 of its feed (none without a feed).
    TDSMCol* FindFeed2(const TDairyFeed& line) const;

    int Count() const { return static_cast<int>(FList.size()); }
    int ColCount();
    int RowCount();
    // A grid cell, column and row swapped first for an inverse group: a header line, "0" for
    // a placeholder, else the data cell's text.
    std::string GetAsString(int col, int row);
    // Compared without regard to case; none when no column has the name.
    TDSMCol* GetByName(std::string_view name) const;
    // The cell of a row of the column with that name; see TDSMData::StringByName.
    bool StringByName(int row, std::string_view name, std::string& output);
    // prefix.<caption without blanks>.<column name>, for every column that is no placeholder
    // and not "Date", when it holds the filter (ignoring case).
    void ListAllColumns(std::ostream& out, std::string_view prefix, std::string_view filter) const;

private:
    int maxCellCount() const;

    std::vector<std::unique_ptr<TDSMCol>> FList;
    std::string FName;
    bool FInverse;
    int FHeaderRows;
    std::array<TDSMCol*, 5> FCrop{};
};

// The dairy data-export table of one plan: eight groups over the ten-day thirds of the farm
// calendar's display range (head counts and feed eaten per head by class of stock, milk per
// cow, pasture, farm milk and money) and a list of the display range's totals. Rebuilt by every
// fill and never stored; owned by its caller for one screen or one dump.
class TDSMData {
public:
    static constexpr int GroupCount = 8;

    TDSMData();
    ~TDSMData();
    TDSMData(const TDSMData&) = delete;
    TDSMData& operator=(const TDSMData&) = delete;

    TDSMGroup& Header() { return *FGroups[0]; }
    TDSMGroup& Milkers() { return *FGroups[1]; }
    TDSMGroup& Dries() { return *FGroups[2]; }
    TDSMGroup& Yearlings() { return *FGroups[3]; }
    TDSMGroup& Calves() { return *FGroups[4]; }
    TDSMGroup& Pasture() { return *FGroups[5]; }
    TDSMGroup& Farm() { return *FGroups[6]; }
    TDSMGroup& General() { return *FGroups[7]; }

    int Count() const { return GroupCount; }
    // 0 Header to 7 General; none for any other index.
    TDSMGroup* GetGroup(int index) const;
    // 0 Dries, 1 Milkers, 2 Yearlings, 3 Calves; none for any other index.
    TDSMGroup* GetStock(int index) const;
    void Clear();

    // Rebuilds the table from the plan's results over its farm calendar's display range, which
    // it leaves as it is.
    void FillFromPlan(TPlan& plan);

    // The text of "<group word>.<column name>" at a data row: "0" for a placeholder, else the
    // cell's text, in double quotes when it holds anything but blanks, "-", ".", digits and "E"
    // (an inner quote is not doubled); false with "<word> not found" for no group or
    // "<name> not found" for no column.
    bool StringByName(int row, std::string_view key, std::string& output);
    // The keys of all eight groups, in group order.
    void ListAllColumns(std::ostream& out, std::string_view prefix, std::string_view filter) const;

private:
    std::array<std::unique_ptr<TDSMGroup>, GroupCount> FGroups;
};

}  // namespace verdane
