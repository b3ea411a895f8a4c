#pragma once

#include "land/LandData.h"
#include "model/Period.h"
#include "model/PeriodList.h"
#include "model/PeriodListSet.h"
#include "model/PeriodSet.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace verdane {

class TLandPeriodList;

// One period of land results; owns its data.
class TLandPeriod : public TPeriod {
public:
    explicit TLandPeriod(TPeriodList* parent) : TPeriod(parent), FData(this) {}
    TLandData& Data() { return FData; }
    TDataNode* ResultData() override { return &Data(); }
    void SetDays(std::int32_t days) override;
    // Empties the data for a refill over the same dates: the period reads as one just made with
    // these dates.
    void Renew() { FData.Clear(); }
    // Cuts this period before date: `into` (already in the list, right after this one) takes
    // date..end, this keeps start..date - 1; totals are shared by days.
    void Split(std::int32_t date, TLandPeriod& into);

private:
    TLandData FData;
};

// A set of land periods with their summed data, cached until the set is cleared. Clearing
// leaves alone data that no one was handed since it was last cleared.
class TLandPeriodSet : public TPeriodSet {
public:
    explicit TLandPeriodSet(TPeriodList* parentList);
    ~TLandPeriodSet() override;
    TLandPeriod* GetPeriod(int index) const { return static_cast<TLandPeriod*>(GetItem(index)); }
    TLandPeriod* First() const { return GetPeriod(0); }
    TLandPeriod* Last() const { return GetPeriod(Count() - 1); }
    // The sum over the periods: totals added, start values from the first, finish from the last.
    TLandData& Data();
    TDataNode* ResultData() override { return &Data(); }
    void Clear() override;
    void SetDays(std::int32_t days) override;
    // Whether the data was made (for tests and measurements: a set reads alike either way).
    bool holdsData() const { return FData != nullptr; }

private:
    // Data has been handed out (and may hold sums or values written) since it was cleared.
    bool m_dataOut = false;
    // Every node of the data holds the set's day count, or is owed it: it was passed on and the
    // data has not been handed out since. Refiling a set over the same days then skips the walk.
    bool m_daysHeld = false;
    // The day count is passed on when the data is next handed out: most sets (a match's scratch
    // set, a month no one reads) are refiled many times for each read.
    bool m_daysOwed = false;
    // Made on first read: a land list has four sets a month, and few are ever read.
    std::unique_ptr<TLandData> FData;
};

// The land periods of one owner and one farm unit. Every reader fills the list first.
class TLandPeriodList : public TPeriodList {
public:
    explicit TLandPeriodList(TUndoObject* owner);

    TLandPeriodSet& All() { return static_cast<TLandPeriodSet&>(EnsureFilled().All()); }
    TLandPeriodSet& Display() { return static_cast<TLandPeriodSet&>(EnsureFilled().Display()); }
    int Count() { return EnsureFilled().GetItemCount(); }
    TLandPeriod* GetPeriod(int index);
    // nullptr outside the list.
    TLandPeriod* GetByDate(double date);
    TLandPeriod* GetByStartDate(double date);
    // The month's (sub-code 0) or third's set; an empty set for a month of no periods; nullptr
    // before the run.
    TLandPeriodSet* GetMonthByCode(std::int32_t code, std::int32_t subCode);
    // The same with the list's year offset added when IsOffset is set.
    TLandPeriodSet* GetMonthByCodeOffset(std::int32_t code, std::int32_t subCode, bool IsOffset);
    void RunIfNeeded1() { EnsureFilled(); }
    // Fill-handler building blocks: not filled first.
    TLandPeriod& Add();
    TLandPeriod& AddAfter(TLandPeriod& period);
    // Whether the periods start on exactly these days (ascending), one each.
    bool StartsOn(const std::vector<std::int32_t>& starts) const;
    // The mean daily area by code ('A', 'E', 'F', 'G') over the days that lie in a period; 0
    // when none does or last < first.
    float AvgAreaBetween(char code, std::int32_t first, std::int32_t last);
    // Splits periods so that start..end is made of whole periods and answers a set of them,
    // valid until the next call. Fed in date order, each search resumes where the last ended.
    TLandPeriodSet& FindOrCreateToMatch(std::int32_t start, std::int32_t end, bool firstTime);

private:
    TLandPeriod& itemAt(int index) { return static_cast<TLandPeriod&>(*GetItem(index)); }

    std::unique_ptr<TLandPeriodSet> m_scratch;
};

// The land result lists of an owner, one per farm unit.
class TLandPeriodListSet : public TPeriodListSet {
public:
    explicit TLandPeriodListSet(TUndoObject* owner)
        : TPeriodListSet(owner, &CreatePeriodList<TLandPeriodList>) {}
    TLandPeriodList& AllUnits() const {
        return static_cast<TLandPeriodList&>(TPeriodListSet::AllUnits());
    }
    // The list of farm unit `unit`, or nullptr when the owner has no land in it: AllUnits for a
    // negative unit; a unit of 1000 or more gets its own list unasked. A pastoral block answers
    // nullptr for a unit its allocation over the run never includes, AllUnits when it includes
    // the unit alone, else the unit's list; a plan answers AllUnits when every pastoral block
    // (or none) is in the unit alone, nullptr when none is ever in it, else the unit's list.
    // Any other owner answers AllUnits.
    TLandPeriodList* GetByUnit(int unit);
};

}  // namespace verdane
