#include "herd/EventSet.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <cmath>

namespace verdane {

TEventSet::TEventSet(TEventList* parent, std::int32_t code, std::int32_t subcode, double startDate,
                     double endDate)
    : FCode(code), FSubcode(subcode), FParent(parent), FStartDate(startDate), FEndDate(endDate) {}

void TEventSet::SetRange(double startDate, double endDate) {
    FStartDate = startDate;
    FEndDate = endDate;
}

void TEventSet::SortByDate() {
    std::stable_sort(FList.begin(), FList.end(), [](const TMobEvent* a, const TMobEvent* b) {
        return CompareEvents(*a, *b) < 0;
    });
}

std::int32_t TEventSet::Days() const {
    return static_cast<std::int32_t>(Round(FEndDate - FStartDate + 1));
}

std::int32_t TEventSet::MidDate() const {
    return static_cast<std::int32_t>(Trunc((FStartDate + FEndDate) / 2));
}

int TEventSet::GetCountByType(TMobEventType kind) const {
    return static_cast<int>(std::count_if(
        FList.begin(), FList.end(), [kind](const TMobEvent* e) { return e->EventType() == kind; }));
}

TMobEvent* TEventSet::FindByType(TMobEventType kind) const {
    for (TMobEvent* event : FList)
        if (event->EventType() == kind) return event;
    return nullptr;
}

TMobEvent* TEventSet::FindByDateAndType(double date, TMobEventType kind) const {
    for (TMobEvent* event : FList)
        if (event->EventDate() == date && event->EventType() == kind) return event;
    return nullptr;
}

TEventSet& TEventSets::GetItem(std::int32_t code, std::int32_t subcode) {
    auto& slot = FList[{code, subcode}];
    if (!slot) {
        const int year = code / 100;
        const int month = code % 100;
        if (month < 1 || month > 12 || year < 1 || year > 9999 || subcode < 0 || subcode > 3) {
            FList.erase({code, subcode});
            throw Error("Invalid month code " + std::to_string(code));
        }
        const int last = DaysInAMonth(year, month);
        const int first[] = {1, 1, 11, 21};
        const int end[] = {last, 10, 20, last};
        slot = std::make_unique<TEventSet>(FParent, code, subcode,
                                           EncodeDate(year, month, first[subcode]),
                                           EncodeDate(year, month, end[subcode]));
    }
    return *slot;
}

void TEventSets::ClearContents() {
    for (auto& [key, set] : FList) set->Clear();
}

void TEventSets::SortByDate() {
    for (auto& [key, set] : FList) set->SortByDate();
}

}  // namespace verdane
