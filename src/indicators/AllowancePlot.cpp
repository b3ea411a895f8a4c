/*
 * Stores the plot's points and finds the largest allowance and intake among them by a plain scan.
 */
#include "indicators/AllowancePlot.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"

#include <string>

namespace verdane {

// Each record has its own allocation, so the reference returned stays valid while later calls grow
// the list, until Clear destroys the record.
TAPRecord& TAPRecordList::Add() {
    return *FList.emplace_back(std::make_unique<TAPRecord>());
}

void TAPRecordList::Clear() {
    while (!FList.empty()) FList.pop_back();
}

TAPRecord& TAPRecordList::GetRecord(int index) const {
    // Tested while still signed, before the cast would turn -1 into a huge index.
    if (index < 0 || index >= Count()) throw ListIndexError(index);
    return *FList[static_cast<std::size_t>(index)];
}

float TAPRecordList::MaxAllowance() const {
    float largest = 0.0f;
    for (const auto& record : FList)
        if (record->Allowance > largest) largest = record->Allowance;
    return largest;
}

float TAPRecordList::MaxIntake() const {
    float largest = 0.0f;
    for (const auto& record : FList)
        if (record->Intake > largest) largest = record->Intake;
    return largest;
}

}  // namespace verdane
