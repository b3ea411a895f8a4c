#pragma once

#include "Common/FarmObject.h"
#include "stock/BVYear.h"

#include <cstdint>

namespace verdane {

struct ClassInfo;

// A farm's list of breeding-value years of one kind (economic values or genetic bases), in
// order of arrival. Owned by the farm's TBVYearLists.
class TBVYearList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TBVYearList(TUndoObject* parent);

    // Appends a year named "BVYear", "BVYear 2", ... (the first name no item has).
    TUndoObject* AddItem() override;
    // Raises the list-index error outside 0..Count()-1.
    TBVYear* GetYear(int j) const;
    TBVYear* First() const;
    TBVYear* Last() const;
    // The first year of that year number; else the last year; null when empty.
    TBVYear* GetByYear(std::int32_t AYear) const;
    // The largest year number (the first of equals); null when empty.
    TBVYear* MostRecent() const;
    // The largest year number not after AYear (the first of equals); else First.
    TBVYear* GetMostRecentBefore(std::int32_t AYear) const;
    void MarkAll();
    // Deletes (undoably) every marked year that is not in use.
    void DeleteMarkedUnlessInUse();
    // Takes over x's years: matched by year number, copied, new ones appended; local years x
    // does not have are deleted unless in use. Nothing happens when x is empty.
    void UpdateFrom(const TBVYearList& x);
};

}  // namespace verdane
