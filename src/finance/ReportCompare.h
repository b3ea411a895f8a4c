#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace verdane {

class TReportFarm;

// Statements side by side, one per compared farm, owned, in column order; with two farms a third
// holds their difference. Every statement of a comparison is made by one builder, so row i means
// the same line in each. An index outside the statement list, or a statement shorter than the
// first, raises the list's range error before anything changes.
class TReportCompare {
public:
    TReportCompare() = default;
    TReportCompare(const TReportCompare&) = delete;
    TReportCompare& operator=(const TReportCompare&) = delete;
    virtual ~TReportCompare();

    // Takes ownership; answers the statement's index.
    int AddReportFarm(std::unique_ptr<TReportFarm> report);
    // Frees every statement, the last first.
    void Clear();
    void Delete(int index);
    // That of the first statement; 0 without statements.
    int CategoryCount(std::int32_t category) const;
    int Count() const { return static_cast<int>(FReportFarms.size()); }
    TReportFarm& GetReportFarm(int index) const;
    // Rows of the first statement; 0 without statements.
    int RowCount() const;
    // Drops a row only where it is empty in every statement.
    void RemoveEmptyRows();
    // Appends to diff, row by row of the first statement, the second statement minus the first.
    void FillDifference(TReportFarm& diff) const;

private:
    std::vector<std::unique_ptr<TReportFarm>> FReportFarms;
};

}  // namespace verdane
