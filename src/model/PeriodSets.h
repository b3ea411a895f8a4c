#pragma once

#include "model/PeriodSet.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace verdane {

class TPeriodList;

// The month and third sets of one list, by slot: slot 0 is the whole first month of the run
// range, and each month takes four slots (sub-code 0, then its three thirds). A set is made on
// first request, so a month after the end of the run answers an empty set; a month before the
// start answers nullptr. Owns its sets. The slots of the first fifty years are held in order,
// as far as the last one asked for; later ones sparsely, so a far code costs one set.
//
// Refiling (Clear, GetItem for each period, UpdateDays) reuses the sets: Clear empties them and
// keeps them aside, GetItem takes a kept set back for its slot, and UpdateDays frees the kept
// sets that no GetItem took. A set costs far more to make than to empty.
class TPeriodSets {
public:
    TPeriodSets(TPeriodList* parent, TPeriodSetClass setClass)
        : FClass(setClass), FParent(parent) {}
    TPeriodSets(const TPeriodSets&) = delete;
    TPeriodSets& operator=(const TPeriodSets&) = delete;

    TPeriodSet* GetItem(std::int32_t code, std::int32_t subCode);
    // GetItem after shifting the code by the list's OffsetYears when IsOffset is set.
    TPeriodSet* GetOffset(std::int32_t code, std::int32_t subCode, bool IsOffset);
    // Empties every set and keeps it for reuse until the next UpdateDays.
    void Clear();
    // Frees the sets that Clear kept and no GetItem took since, then updates the day counts.
    void UpdateDays();

    std::int32_t StartYear() const { return FStartYear; }
    std::int32_t StartMonth() const { return FStartMonth; }
    // A new start frees every set (their slots name other months).
    void SetStart(std::int32_t year, std::int32_t month);
    // The slot of a code and sub-code; negative before the start.
    std::int64_t slotOf(std::int32_t code, std::int32_t subCode) const;
    // Every set made so far, in no particular order.
    template <class Visit>
    void forEachSet(Visit visit) const {
        for (const Slot& held : m_near)
            if (held.set) visit(*held.set);
        for (const auto& [slot, held] : FList) visit(*held.set);
    }

private:
    TPeriodSetClass FClass;
    struct Slot {
        std::unique_ptr<TPeriodSet> set;
        // Emptied by Clear and not taken back since.
        bool kept = false;
    };
    // Slots held in order below this one: refiling walks every set, and most lists have one
    // in each slot of their run.
    static constexpr std::int64_t NearSlots = 50 * 12 * 4;
    // Slot i at index i; an empty slot holds no set.
    std::vector<Slot> m_near;
    // The slots from NearSlots on.
    std::unordered_map<std::int64_t, Slot> FList;
    bool m_anyKept = false;
    TPeriodList* FParent;
    std::int32_t FStartYear = 0;
    std::int32_t FStartMonth = 0;
};

}  // namespace verdane
