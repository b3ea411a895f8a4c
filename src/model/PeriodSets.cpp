#include "model/PeriodSets.h"

#include "model/PeriodList.h"

namespace verdane {

std::int64_t TPeriodSets::slotOf(std::int32_t code, std::int32_t subCode) const {
    const std::int64_t year = code / 100;
    const std::int64_t month = code % 100;
    return (year - FStartYear) * 48 + (month - FStartMonth) * 4 + subCode;
}

TPeriodSet* TPeriodSets::GetItem(std::int32_t code, std::int32_t subCode) {
    const std::int64_t slot = slotOf(code, subCode);
    if (slot < 0) return nullptr;
    std::unique_ptr<TPeriodSet>& set = FList[slot];
    if (!set) {
        set = FClass(FParent);
        set->SetCode(code);
        set->SetSubCode(subCode);
    }
    return set.get();
}

TPeriodSet* TPeriodSets::GetOffset(std::int32_t code, std::int32_t subCode, bool isOffset) {
    if (isOffset && FParent) code += FParent->OffsetYears() * 100;
    return GetItem(code, subCode);
}

void TPeriodSets::UpdateDays() {
    for (auto& [slot, set] : FList) set->UpdateDays();
}

}  // namespace verdane
