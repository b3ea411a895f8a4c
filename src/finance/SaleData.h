#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TEnterprise;
class TMob;
class TMobEvent;
class TPlan;
class TSaleData;
class TSaleRow;
class TSpeciesGroup;

// The kind of transaction a table lists.
enum class TTransType : std::uint8_t { ttSales = 0, ttPurchases = 1, ttDeaths = 2 };
// The channel of a row; stTotal marks total rows and, as a row-type argument, all channels.
enum class TSaleType : std::uint8_t { stStore = 0, stWorks = 1, stInternal = 2, stTotal = 3 };
// The adult or the lamb part of a row.
enum class TAgeType : std::uint8_t { atEwe = 0, atLamb = 1 };

// One part of a row: heads, money and weight per head.
class TSaleSubRow {
public:
    explicit TSaleSubRow(TSaleRow* parent) : Parent(parent) {}

    TSaleRow* Parent;
    std::int32_t Number = 0;
    float Income = 0.0f;
    float Weight = 0.0f;

    float IncomePerHead() const { return Number > 0 ? Income / static_cast<float>(Number) : 0.0f; }
    float IncomePerKg() const;
    float TotWt() const { return Weight * static_cast<float>(Number); }
    std::int32_t NumberWithWt() const { return Weight > 0.0f ? Number : 0; }
};

// One transaction, or a total whose figures the table's aggregates give.
class TSaleRow {
public:
    explicit TSaleRow(TSaleData* parent) : Parent(parent) {}
    TSaleRow(const TSaleRow&) = delete;
    TSaleRow& operator=(const TSaleRow&) = delete;

    TMobEvent* Event = nullptr;
    TSaleType RowType = TSaleType::stStore;
    TSaleType GroupType = TSaleType::stStore;
    TSaleData* Parent;
    TSaleSubRow Ewes{this};
    TSaleSubRow Lambs{this};
    std::string MobName;
    bool IsDuplicate = false;

    // nullptr for a part other than the two.
    TSaleSubRow* GetSubRow(TAgeType part);
    bool First() const;
    bool Last() const;
    // nullptr for total rows.
    TMob* Mob() const;
    // Empty for total rows.
    std::string EntName() const;
    // The other party of the transaction.
    std::string DestName() const;
};

// The sales, purchases or deaths within the display range, one row per mob event, with total
// rows per channel. Built on demand and never stored.
class TSaleData {
public:
    // unit -1 for all farm units.
    void FillFromMob(TMob& mob, int unit, TTransType kind, bool lambsApart);
    void FillFromEnterprise(TEnterprise& enterprise, int unit, TTransType kind, bool lambsApart);
    void FillFromGroup(TSpeciesGroup& group, int unit, TTransType kind, bool lambsApart);
    void FillFromPlan(TPlan& plan, int unit, TTransType kind, bool lambsApart);

    TSaleRow& Add();
    void Clear() { FRows.clear(); }
    int Count() const { return static_cast<int>(FRows.size()); }
    TSaleRow& GetRow(int index) const { return *FRows.at(static_cast<std::size_t>(index)); }
    int IndexOf(const TSaleRow* row) const;

    // A total row per channel with rows, and a grand total when two or more channels have rows.
    void AddSummaryRows();
    // By GroupType, RowType, event date and MobName.
    void SortByDate();

    // Over the data rows of the row type (stTotal: every channel), for one part.
    std::int32_t GetNumber(TSaleType rowType, TAgeType part) const;
    float GetIncome(TSaleType rowType, TAgeType part) const;
    std::int32_t GetNumberWithWt(TSaleType rowType, TAgeType part) const;
    float GetTotWt(TSaleType rowType, TAgeType part) const;
    float GetWeight(TSaleType rowType, TAgeType part) const;
    float GetIncomePerHead(TSaleType rowType, TAgeType part) const;
    float GetIncomePerKg(TSaleType rowType, TAgeType part) const;
    // The event days weighted by adult heads; 0 without heads.
    double GetMeanDate(TSaleType rowType) const;
    // "[dd mmm yy]", empty when the mean is 0.
    std::string GetMeanDateAsString(TSaleType rowType) const;
    int GetCountByType(TSaleType groupType) const;
    bool AnyCwt() const;
    bool AnyLwt() const;
    bool AnyLambs() const;
    bool AnyDuplicates() const;

private:
    // The data rows of the row type.
    std::vector<const TSaleRow*> selected(TSaleType rowType) const;

    std::vector<std::unique_ptr<TSaleRow>> FRows;
};

}  // namespace verdane
