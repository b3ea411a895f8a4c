#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace verdane {

// One point of the allowance plot: a cow-model period's pasture allowance and intake, and a tag
// chosen by whoever fills it.
class TAPRecord {
public:
    float Allowance = 0.0f;
    float Intake = 0.0f;
    std::int32_t Code = 0;
};

// The points of the allowance plot in the order added, and the largest of each coordinate.
// Owns its records; holds what its owner puts in and computes nothing else.
class TAPRecordList {
public:
    TAPRecordList() = default;
    TAPRecordList(const TAPRecordList&) = delete;
    TAPRecordList& operator=(const TAPRecordList&) = delete;

    // A record with every field 0, appended.
    TAPRecord& Add();
    void Clear();
    // The list's range error outside the records.
    TAPRecord& GetRecord(int index) const;
    int Count() const { return static_cast<int>(FList.size()); }
    // The largest value, starting from 0: never below 0.
    float MaxAllowance() const;
    float MaxIntake() const;

private:
    std::vector<std::unique_ptr<TAPRecord>> FList;
};

}  // namespace verdane
