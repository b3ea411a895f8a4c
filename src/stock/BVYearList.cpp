/*
 * Keeps years in arrival order, not sorted, so each lookup scans the whole list and falls back to
 * an end of it when nothing fits. An update works by mark and sweep: every local year is marked,
 * those found in the source are unmarked, and the rest are deleted unless in use.
 */
#include "stock/BVYearList.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TBVYearList::Info = RegisterClass<TBVYearList>("TBVYearList");

TBVYearList::TBVYearList(TUndoObject* parent) : TFarmList(parent, &TBVYear::Info) {}

TUndoObject* TBVYearList::AddItem() {
    // Chosen before the append, so the new item's own name cannot affect the choice.
    const std::string name = UniqueName("BVYear", true);
    auto* year = static_cast<TBVYear*>(TFarmList::AddItem());
    year->SetName(name);
    Change();
    return year;
}

TBVYear* TBVYearList::GetYear(int j) const {
    return static_cast<TBVYear*>(GetItem(j));
}

TBVYear* TBVYearList::First() const {
    return static_cast<TBVYear*>(TFarmList::First());
}

TBVYear* TBVYearList::Last() const {
    return static_cast<TBVYear*>(TFarmList::Last());
}

TBVYear* TBVYearList::GetByYear(std::int32_t AYear) const {
    for (int j = 0; j < Count(); ++j)
        if (GetYear(j)->Year().Value() == AYear) return GetYear(j);
    return Last();
}

TBVYear* TBVYearList::MostRecent() const {
    TBVYear* best = nullptr;
    for (int j = 0; j < Count(); ++j)
        if (!best || GetYear(j)->Year().Value() > best->Year().Value()) best = GetYear(j);
    return best;
}

TBVYear* TBVYearList::GetMostRecentBefore(std::int32_t AYear) const {
    TBVYear* best = nullptr;
    for (int j = 0; j < Count(); ++j) {
        TBVYear* year = GetYear(j);
        // With years 1995, 2008, 2010 and 2016, asking for 2015 or 2010 gives 2010, while 1990
        // skips them all and gives the first, 1995.
        if (year->Year().Value() > AYear) continue;
        if (!best || year->Year().Value() > best->Year().Value()) best = year;
    }
    return best ? best : First();
}

void TBVYearList::MarkAll() {
    for (int j = 0; j < Count(); ++j) GetYear(j)->SetMarked(true);
}

void TBVYearList::DeleteMarkedUnlessInUse() {
    // Runs backwards because a deletion shifts only the items behind it, which have been visited
    // already.
    for (int j = Count() - 1; j >= 0; --j) {
        TBVYear* year = GetYear(j);
        if (year->Marked() && !year->IsInUse()) DeleteItem(j);
    }
}

void TBVYearList::UpdateFrom(const TBVYearList& x) {
    // An empty source would otherwise leave every year marked and delete all those not in use.
    if (!x.Any()) return;
    MarkAll();
    SuppressGuard quiet(*this);
    for (int k = 0; k < x.Count(); ++k) {
        TBVYear* source = x.GetYear(k);
        TBVYear* local = nullptr;
        for (int j = 0; j < Count() && !local; ++j)
            if (GetYear(j)->Year().Value() == source->Year().Value()) local = GetYear(j);
        if (!local) local = static_cast<TBVYear*>(AddItem());
        local->Assign(*source);
        // With local 2018 and 2019 and source 2019 and 2020, 2019 is overwritten, 2020 appended,
        // and only 2018 stays marked for deletion.
        local->SetMarked(false);
    }
    DeleteMarkedUnlessInUse();
}

}  // namespace verdane
