/*
 * Holds land results period by period, sums them over sets of periods, and cuts periods where a
 * caller needs a boundary. A list set picks the list for a farm unit; the list's readers make sure
 * it is filled before they answer, while the building functions work on it as it stands. A set
 * sums its periods when its data is asked for and keeps the sums until it is cleared. Its day
 * count is only noted when set and reaches the data at the next read, so Data, Clear and SetDays
 * depend on the same three flags.
 */
#include "land/LandPeriodListSet.h"

#include "farm/Allocation.h"
#include "farm/Blocks.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "model/PeriodSets.h"

#include <algorithm>

namespace verdane {

// TLandPeriod ----------------------------------------------------------------------------------

void TLandPeriod::SetDays(std::int32_t days) {
    TPeriod::SetDays(days);
    FData.SetDays(static_cast<float>(days));
}

// Needs start < date <= end, which both calls in FindOrCreateToMatch ensure; otherwise one side
// would have no days. Days 100 to 109 cut at 104 leave 100 to 103 here with the first 4 days'
// share, and give 104 to 109 to `into` with the last 6.
void TLandPeriod::Split(std::int32_t date, TLandPeriod& into) {
    const std::int32_t start = StartDateInt();
    const std::int32_t end = EndDateInt();
    into.SetStartDate(start);
    into.SetEndDate(end);
    into.SetDays(end - start + 1);
    // Copied while FData still covers the whole period. After KeepFirst, `into` would receive
    // totals already cut down.
    into.Data().CopyFrom(FData);
    FData.KeepFirst(static_cast<float>(date - start));
    into.Data().KeepLast(static_cast<float>(end - date + 1));
    into.SetStartDate(date);
    into.SetDays(end - date + 1);
    SetEndDate(date - 1);
    SetDays(date - start);
}

// TLandPeriodSet -------------------------------------------------------------------------------

TLandPeriodSet::TLandPeriodSet(TPeriodList* parentList) : TPeriodSet(parentList) {}

TLandPeriodSet::~TLandPeriodSet() = default;

TLandData& TLandPeriodSet::Data() {
    if (!FData) FData = std::make_unique<TLandData>(this);
    TLandData& data = *FData;
    // Done before the intact test, because a new day count can be owed to data whose sums are
    // still good.
    if (m_daysOwed) {
        data.SetDays(static_cast<float>(Days()));
        m_daysOwed = false;
    }
    // The caller gets a reference it can write through. From here Clear must mark the sums stale,
    // and SetDays can no longer assume that the nodes hold the set's day count.
    m_dataOut = true;
    m_daysHeld = false;
    if (data.Intact()) return data;
    // AddAdjacent adds to what is there, so the data is emptied first. A single period counts as
    // both first and last; an empty set leaves the data cleared and intact.
    data.Clear();
    for (int i = 0; i < Count(); ++i)
        data.AddAdjacent(GetPeriod(i)->Data(), i == 0, i == Count() - 1);
    data.SetIntact(true);
    return data;
}

void TLandPeriodSet::Clear() {
    TPeriodSet::Clear();
    // The flag is set only by Data, which makes FData first, so passing this test also means that
    // FData is not null.
    if (!m_dataOut) return;
    // Data empties the data before it sums again: only the sums are to be made stale.
    FData->SetIntact(false);
    m_dataOut = false;
}

void TLandPeriodSet::SetDays(std::int32_t days) {
    // Compared before the base call changes Days(). Setting 30 twice with no read between returns
    // early the second time and leaves the first call's debt standing; after a read, 30 is owed
    // again.
    const bool held = m_daysHeld && days == Days();
    TPeriodSet::SetDays(days);
    if (held) return;
    m_daysOwed = true;
    m_daysHeld = true;
}

// TLandPeriodList ------------------------------------------------------------------------------

// The scratch set is made on the first match: every block and plan holds a land list per farm
// unit, most of which never match, and each set carries a whole tree of land data.
TLandPeriodList::TLandPeriodList(TUndoObject* owner)
    : TPeriodList(owner, &CreatePeriodSet<TLandPeriodSet>) {}

TLandPeriod* TLandPeriodList::GetPeriod(int index) {
    return static_cast<TLandPeriod*>(EnsureFilled().GetItem(index));
}

TLandPeriod* TLandPeriodList::GetByDate(double date) {
    return static_cast<TLandPeriod*>(EnsureFilled().GetItemByDate(date));
}

TLandPeriod* TLandPeriodList::GetByStartDate(double date) {
    return static_cast<TLandPeriod*>(EnsureFilled().GetItemByStartDate(date));
}

TLandPeriodSet* TLandPeriodList::GetMonthByCode(std::int32_t code, std::int32_t subCode) {
    return static_cast<TLandPeriodSet*>(EnsureFilled().MonthsByCode().GetItem(code, subCode));
}

TLandPeriodSet* TLandPeriodList::GetMonthByCodeOffset(std::int32_t code, std::int32_t subCode,
                                                      bool IsOffset) {
    return static_cast<TLandPeriodSet*>(
        EnsureFilled().MonthsByCode().GetOffset(code, subCode, IsOffset));
}

TLandPeriod& TLandPeriodList::Add() {
    auto period = std::make_unique<TLandPeriod>(this);
    // The reference is taken before the move, which leaves `period` empty.
    TLandPeriod& added = *period;
    AddPeriod(std::move(period));
    return added;
}

TLandPeriod& TLandPeriodList::AddAfter(TLandPeriod& period) {
    return *static_cast<TLandPeriod*>(InsertAfter(&period, std::make_unique<TLandPeriod>(this)));
}

bool TLandPeriodList::StartsOn(const std::vector<std::int32_t>& starts) const {
    // Equal counts make the indexing below valid. Only start days are compared, so periods with
    // other end days still match.
    if (static_cast<std::size_t>(GetItemCount()) != starts.size()) return false;
    for (int i = 0; i < GetItemCount(); ++i)
        if (GetItem(i)->StartDateInt() != starts[static_cast<std::size_t>(i)]) return false;
    return true;
}

// Weights each period's area by its days inside the range. With 50 on days 1 to 10 and 80 on days
// 11 to 20, days 6 to 15 give (5 * 50 + 5 * 80) / 10 = 65. Days in no period count neither in the
// sum nor in the divisor.
float TLandPeriodList::AvgAreaBetween(char code, std::int32_t first, std::int32_t last) {
    EnsureFilled();
    if (last < first) return 0.0f;
    double sum = 0.0;
    std::int64_t days = 0;
    // Walks period by period rather than looking up every day: the same days, counted once.
    // The periods are in date order: the walk starts at the first one ending on or after
    // `first` and stops after `last`, so a reading costs its own periods, not the list's.
    int lo = 0;
    int hi = GetItemCount();
    // Ends with `lo` at the first period whose last day is `first` or later, or at the item count
    // when there is none, which makes the walk below empty and the answer 0.
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (itemAt(mid).EndDateInt() < first)
            lo = mid + 1;
        else
            hi = mid;
    }
    for (int i = lo; i < GetItemCount(); ++i) {
        TLandPeriod& period = itemAt(i);
        if (period.StartDateInt() > last) break;
        const std::int32_t from = std::max(first, period.StartDateInt());
        const std::int32_t to = std::min(last, period.EndDateInt());
        if (to < from) continue;
        const std::int32_t inside = to - from + 1;
        sum += static_cast<double>(period.Data().Area().GetByCode(code)) * inside;
        days += inside;
    }
    return days > 0 ? static_cast<float>(sum / static_cast<double>(days)) : 0.0f;
}

// With one period of days 1 to 30, asking for 11 to 20 cuts it into 1 to 10, 11 to 20 and 21 to
// 30, and the set holds the middle one. LastPeriod is then 1, so a following call for 21 to 30
// starts its search at index 2.
TLandPeriodSet& TLandPeriodList::FindOrCreateToMatch(std::int32_t start, std::int32_t end,
                                                     bool firstTime) {
    if (firstTime) SetLastPeriod(-1);
    bool split = false;
    const int count0 = GetItemCount();
    int n = LastPeriod() + 1;
    if (n >= count0) {
        n = 0;
    } else {
        bool stopped = false;
        for (int i = n; i < GetItemCount(); ++i) {
            TLandPeriod& period = itemAt(i);
            if (period.StartDateInt() == start) {
                n = i;
                stopped = true;
                break;
            }
            if (period.StartDateInt() < start && period.EndDateInt() >= start) {
                period.Split(start, AddAfter(period));
                split = true;
                // The cut leaves the earlier part at i and puts the part that begins on `start`
                // right after it.
                n = i + 1;
                stopped = true;
                break;
            }
        }
        // With no period holding `start`, the gathering loop runs from the front and its date test
        // drops whatever lies outside start..end.
        if (!stopped) n = 0;
    }
    SetLastPeriod(n);
    int m = n < GetItemCount() ? n : 0;
    {
        bool stopped = false;
        for (int i = m; i < GetItemCount(); ++i) {
            TLandPeriod& period = itemAt(i);
            if (period.EndDateInt() == end) {
                m = i;
                stopped = true;
                break;
            }
            if (period.StartDateInt() <= end && end < period.EndDateInt()) {
                period.Split(end + 1, AddAfter(period));
                split = true;
                // Cut at end + 1, the period at i now ends on `end` itself, so the index is i and
                // not i + 1 as in the start search.
                m = i;
                stopped = true;
                break;
            }
        }
        // The set can then hold the first period at most, and none when n is above 0.
        if (!stopped) m = 0;
    }
    SetLastPeriod(m);
    if (!m_scratch) m_scratch = std::make_unique<TLandPeriodSet>(this);
    m_scratch->Clear();
    for (int i = n; i <= m && i < GetItemCount(); ++i) {
        TLandPeriod& period = itemAt(i);
        if (period.StartDateInt() >= start && period.EndDateInt() <= end)
            m_scratch->AddPointer(&period);
    }
    // The day count is worked out once all the pointers are in.
    m_scratch->UpdateDays();
    // New periods were put into the list, so its own sets have to be rebuilt; without a cut its
    // periods are the same as before.
    if (split) RefreshSets();
    return *m_scratch;
}

// TLandPeriodListSet ---------------------------------------------------------------------------

TLandPeriodList* TLandPeriodListSet::GetByUnit(int unit) {
    if (unit < 0) return &AllUnits();
    // A lambda, so the unit's list is looked up only on the branches that answer it.
    auto unitList = [&] { return &static_cast<TLandPeriodList&>(GetListByUnit(unit)); };
    if (unit >= 1000) return unitList();
    TUndoObject* owner = Parent();
    if (auto* block = CachedCast<TPastoralBlock>(owner)) {
        const TAllocationCache& units = block->Allocation().All();
        // Exclusive takes no unit and cannot tell which one the block is in, so inclusion is
        // tested first.
        if (!units.GetIncludes(unit)) return nullptr;
        return units.Exclusive() ? &AllUnits() : unitList();
    }
    if (auto* plan = CachedCast<TPlan>(owner)) {
        const TPastoralBlockList& blocks = plan->Blocks().PastoralList();
        bool isEveryExclusive = true;
        bool isAnyIncluding = false;
        for (int i = 0; i < blocks.Count(); ++i) {
            const TAllocationCache& units = blocks.GetBlock(i)->Allocation().All();
            const bool includes = units.GetIncludes(unit);
            isAnyIncluding = isAnyIncluding || includes;
            isEveryExclusive = isEveryExclusive && includes && units.Exclusive();
        }
        // Tested before isAnyIncluding, so that a plan with no pastoral blocks answers AllUnits
        // and not nullptr. With one block in unit 3 alone and another in 3 and 4, units 3 and 4
        // each get their own list and unit 5 gets nullptr.
        if (isEveryExclusive) return &AllUnits();
        return isAnyIncluding ? unitList() : nullptr;
    }
    return &AllUnits();
}

}  // namespace verdane
