#pragma once

#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TEnterprise;
class TMob;
class TSpeciesGroup;

// One state of a capital value row: head count, live weight per head and total value.
class TCapValPoint {
public:
    float Number = 0.0f;
    float LiveWt = 0.0f;
    float Total = 0.0f;

    bool Any() const { return Number != 0.0f; }
    // 0 without heads.
    float PerHead() const { return Number > 0.0f ? Total / Number : 0.0f; }
    // 0 without heads or weight.
    float PerKg() const;
};

// One mob's opening and closing value.
class TCapValRow {
public:
    std::string Name;
    TCapValPoint Start;
    TCapValPoint Finish;

    bool Any() const { return Start.Any() || Finish.Any(); }
    float TotChange() const { return Finish.Total - Start.Total; }
};

// The livestock value at the start and the end of the display range, mob by mob, of one
// enterprise or one species group. Built on demand and never stored.
class TCapValData {
public:
    void FillFromEnterprise(TEnterprise& enterprise);
    void FillFromGroup(TSpeciesGroup& group);

    TCapValRow& Add();
    void Clear() { FRows.clear(); }
    int Count() const { return static_cast<int>(FRows.size()); }
    TCapValRow& GetRow(int index) const { return *FRows.at(static_cast<std::size_t>(index)); }

    // Summed in single precision in row order.
    float TotStart() const;
    float TotFinish() const;
    float TotChange() const { return TotFinish() - TotStart(); }
    // The first of the longest names; empty for an empty table.
    std::string LongestName() const;

private:
    void addEnterpriseRows(TEnterprise& enterprise);
    void addMobRow(TMob& mob);
    void removeEmptyRows();

    std::vector<std::unique_ptr<TCapValRow>> FRows;
};

}  // namespace verdane
