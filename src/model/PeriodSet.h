#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class TDataNode;
class TPeriod;
class TPeriodList;
class TPeriodSet;

// How a list creates the sets of its kind.
using TPeriodSetClass = std::unique_ptr<TPeriodSet> (*)(TPeriodList* parentList);

template <class T>
std::unique_ptr<TPeriodSet> CreatePeriodSet(TPeriodList* parentList) {
    return std::make_unique<T>(parentList);
}

// The periods of a month, a ten-day third, the whole run or the display range of one list, with
// the day count of their span; base of every set kind. Holds pointers only: the list owns the
// periods. The date readers raise the list-index error on an empty set; test Any first.
class TPeriodSet {
public:
    explicit TPeriodSet(TPeriodList* parentList) : FParentList(parentList) {}
    virtual ~TPeriodSet() = default;
    TPeriodSet(const TPeriodSet&) = delete;
    TPeriodSet& operator=(const TPeriodSet&) = delete;

    TPeriodList* ParentList() const { return FParentList; }
    // Month code and sub-code of a month or third set; 0 for the all and display sets.
    std::int32_t Code() const { return FCode; }
    void SetCode(std::int32_t code) { FCode = code; }
    std::int32_t Subcode() const { return FSubCode; }
    void SetSubCode(std::int32_t subCode) { FSubCode = subCode; }

    void AddPointer(TPeriod* period) { FList.push_back(period); }
    // Room for count periods.
    void Reserve(std::size_t count) { FList.reserve(count); }
    // Kinds with data clear it as well.
    virtual void Clear() { FList.clear(); }
    // Clears what the set's kind joined from its periods and keeps the periods (Clear, with the
    // periods put back).
    void ClearData();
    int Count() const { return static_cast<int>(FList.size()); }
    bool Any() const { return !FList.empty(); }
    bool None() const { return FList.empty(); }
    TPeriod* GetFirst() const { return GetItem(0); }
    TPeriod* GetLast() const { return GetItem(Count() - 1); }
    TPeriod* GetItem(int index) const;

    std::int32_t Days() const { return FDays; }
    // Kinds with data pass the count on to it.
    virtual void SetDays(std::int32_t days) { FDays = days; }
    // The span of the set's periods, when it has any; an empty set keeps its day count.
    void UpdateDays();

    double StartDate() const;
    double EndDate() const;
    std::int32_t StartDateInt() const;
    std::int32_t EndDateInt() const;
    std::int32_t MidDate() const;

    // The result tree of the set's span, read by column key; none for kinds without result data.
    virtual TDataNode* ResultData() { return nullptr; }

    // The set as one JSON item. No kind of this layer has a month form, so the base refuses
    // with an Error naming the code.
    virtual void WriteJSON(std::string& out, std::string_view tag, int indent,
                           std::string_view comma, std::string_view code);

private:
    std::int32_t FCode = 0;
    std::int32_t FSubCode = 0;
    std::vector<TPeriod*> FList;
    std::int32_t FDays = 0;
    TPeriodList* FParentList;
};

}  // namespace verdane
