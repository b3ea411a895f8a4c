#pragma once

#include "model/PeriodSet.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace verdane {

class TPeriodList;

// The month and third sets of one list, by slot: slot 0 is the whole first month of the run
// range, and each month takes four slots (sub-code 0, then its three thirds). A set is made on
// first request, so a month after the end of the run answers an empty set; a month before the
// start answers nullptr. Owns its sets; sets are held sparsely, so a far code costs one set.
class TPeriodSets {
public:
    TPeriodSets(TPeriodList* parent, TPeriodSetClass setClass)
        : FClass(setClass), FParent(parent) {}
    TPeriodSets(const TPeriodSets&) = delete;
    TPeriodSets& operator=(const TPeriodSets&) = delete;

    TPeriodSet* GetItem(std::int32_t code, std::int32_t subCode);
    // GetItem after shifting the code by the list's OffsetYears when isOffset is set.
    TPeriodSet* GetOffset(std::int32_t code, std::int32_t subCode, bool isOffset);
    // Frees every set.
    void Clear() { FList.clear(); }
    void UpdateDays();

    std::int32_t StartYear() const { return FStartYear; }
    std::int32_t StartMonth() const { return FStartMonth; }
    void SetStart(std::int32_t year, std::int32_t month) {
        FStartYear = year;
        FStartMonth = month;
    }
    // The slot of a code and sub-code; negative before the start.
    std::int64_t slotOf(std::int32_t code, std::int32_t subCode) const;
    // Every set made so far, in no particular order.
    template <class Visit>
    void forEachSet(Visit visit) const {
        for (const auto& [slot, set] : FList) visit(*set);
    }

private:
    TPeriodSetClass FClass;
    std::unordered_map<std::int64_t, std::unique_ptr<TPeriodSet>> FList;
    TPeriodList* FParent;
    std::int32_t FStartYear = 0;
    std::int32_t FStartMonth = 0;
};

}  // namespace verdane
