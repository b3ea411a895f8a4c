/*
 * Files month and third sets under slot numbers counted from the run's start, near slots in a
 * vector and far ones in a map. Refiling runs Clear, GetItem for each period, then UpdateDays, and
 * the kept flag tells the last step which sets were not asked for again. SetStart moves the origin
 * of the numbering.
 */
#include "model/PeriodSets.h"

#include "model/PeriodList.h"

namespace verdane {

std::int64_t TPeriodSets::slotOf(std::int32_t code, std::int32_t subCode) const {
    const std::int64_t year = code / 100;
    const std::int64_t month = code % 100;
    // With a start of 2020-07, code 202101 and sub-code 2 give 48 - 24 + 2 = 26.
    return (year - FStartYear) * 48 + (month - FStartMonth) * 4 + subCode;
}

TPeriodSet* TPeriodSets::GetItem(std::int32_t code, std::int32_t subCode) {
    const std::int64_t slot = slotOf(code, subCode);
    if (slot < 0) return nullptr;
    // Growing the vector moves the slots but not the sets they point to, so pointers handed out
    // earlier stay valid.
    if (slot < NearSlots && static_cast<std::size_t>(slot) >= m_near.size())
        m_near.resize(static_cast<std::size_t>(slot) + 1);
    Slot& held = slot < NearSlots ? m_near[static_cast<std::size_t>(slot)] : FList[slot];
    held.kept = false;
    if (!held.set) {
        held.set = FClass(FParent);
        held.set->SetCode(code);
        held.set->SetSubCode(subCode);
    }
    return held.set.get();
}

void TPeriodSets::Clear() {
    bool any = !FList.empty();
    for (Slot& held : m_near) {
        if (!held.set) continue;
        held.set->Clear();
        held.kept = true;
        any = true;
    }
    for (auto& [slot, held] : FList) {
        held.set->Clear();
        held.kept = true;
    }
    m_anyKept = any;
}

void TPeriodSets::SetStart(std::int32_t year, std::int32_t month) {
    if (year != FStartYear || month != FStartMonth) {
        m_near.clear();
        FList.clear();
        m_anyKept = false;
    }
    FStartYear = year;
    FStartMonth = month;
}

TPeriodSet* TPeriodSets::GetOffset(std::int32_t code, std::int32_t subCode, bool IsOffset) {
    // Codes are year * 100 + month, so two offset years turn 202007 into 202207.
    if (IsOffset && FParent) code += FParent->OffsetYears() * 100;
    return GetItem(code, subCode);
}

void TPeriodSets::UpdateDays() {
    if (m_anyKept) {
        // The emptied slot stays in the vector, since its index is the slot number.
        for (Slot& held : m_near)
            if (held.kept) held = Slot{};
        std::erase_if(FList, [](const auto& entry) { return entry.second.kept; });
        m_anyKept = false;
    }
    for (Slot& held : m_near)
        if (held.set) held.set->UpdateDays();
    for (auto& [slot, held] : FList) held.set->UpdateDays();
}

}  // namespace verdane
