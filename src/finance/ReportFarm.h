#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TCalendar;
class TReportFarm;

// One line of a statement: up to three caption levels, a block number, the farmer's and the
// sharemilker's money, drawing flags and the quantities some builders keep beside the money.
// Owned by its statement (Parent). Share indexes: 0 the total, 1 the farmer, 2 the sharemilker.
// Sums are formed in double and stored as floats.
class TReportRow {
public:
    explicit TReportRow(TReportFarm* parent) : FParent(parent) {}
    TReportRow(const TReportRow&) = delete;
    TReportRow& operator=(const TReportRow&) = delete;

    TReportFarm* Parent() const { return FParent; }

    // Levels 1 to 3; any other level reads as empty and is never written.
    const std::string& GetCaption(int level) const;
    void SetCaption(int level, std::string caption);

    // 0 the farmer's plus the sharemilker's, 1 the farmer's, 2 the sharemilker's; 0 otherwise.
    float GetByGroup(int share) const;
    // Share 1 or 2 only: the total cannot be set or added to.
    void SetByGroup(int share, double value);
    void IncByGroup(int share, double value);
    // Share 1 only, so that the farmer pass of a builder counts dry matter once.
    void IncDM(int share, double kg);

    // The caption columns that the caption at this level covers.
    int GetColSpan(int level) const;
    // 1 plus the rows directly below with the same caption at this level.
    int GetRowSpan(int level) const;
    float GetDollarsPerHead(int share) const;
    float GetDollarsPerKg(int share) const;
    float KgPerHead() const;
    // Deletable and without money; a NaN value is not 0, so such a row is never empty.
    bool Empty() const;

    std::int32_t Category = 0;
    float Farmer = 0.0f;
    float Milker = 0.0f;
    bool IsHeader = false;
    bool IsTotal = false;
    bool CanDelete = false;
    std::int32_t Decimals = 0;
    bool NA = false;
    std::int32_t Tag = 0;
    float DM = 0.0f;
    float Number = 0.0f;
    float Weight = 0.0f;

private:
    TReportFarm* FParent;
    std::array<std::string, 3> FCaption;
};

// One statement: its rows in display order, owned, two name lines and the calendar whose display
// range a builder walks (not owned; the caller sets it). Built on demand and never stored. An
// index outside the row list raises the list's range error.
class TReportFarm {
public:
    TReportFarm() = default;
    TReportFarm(const TReportFarm&) = delete;
    TReportFarm& operator=(const TReportFarm&) = delete;
    virtual ~TReportFarm();

    std::string Name1;
    std::string Name2;
    TCalendar* Cal = nullptr;

    // Appends a row with caption level 1 and these values; its flags false.
    TReportRow& AddRow(std::int32_t category, std::string caption, double farmer, double milker,
                       std::int32_t decimals, bool na);
    TReportRow& AddRow2(std::int32_t category, std::string caption1, std::string caption2,
                        std::string caption3, double farmer, double milker, std::int32_t decimals,
                        bool na);
    // Adds to the last row whose caption level 1 is caption (its category, decimals and NA stay);
    // appends a row with AddRow when there is none.
    TReportRow& IncOrCreateRow(std::int32_t category, const std::string& caption, double farmer,
                               double milker, std::int32_t decimals, bool na);
    // Adds a statement of the same builder into this one, rows matched by index: missing rows are
    // appended first as copies without money; flags are only ever set.
    void AddFrom(const TReportFarm& report);
    // Frees every row, the last first; names and calendar stay.
    virtual void Clear();
    void Delete(int index);
    int CategoryCount(std::int32_t category) const;
    int Count() const { return static_cast<int>(FRows.size()); }
    TReportRow& GetRow(int index) const;
    // The row's position in this statement; -1 when it is not one of its rows.
    int IndexOf(const TReportRow& row) const;
    void RemoveEmptyRows();

private:
    std::vector<std::unique_ptr<TReportRow>> FRows;
};

}  // namespace verdane
