#include "model/TenDailyMerge.h"

#include "Common/Calendar.h"
#include "Common/DateCache.h"
#include "model/Period.h"

#include <algorithm>
#include <vector>

namespace verdane::detail {

namespace {

// The source periods of one list by the target periods they cover: firstTarget..lastTarget.
struct Covering {
    TPeriod* source;
    std::size_t firstTarget;
    std::size_t lastTarget;
};

// Each list's periods by the target periods they cover, when every one starts on a target's
// start and ends on a target's end, after the targets its list's period before covered (as
// the target's search for a match goes on from there); nothing when one does not.
std::vector<std::vector<Covering>> coveringsOf(const TPeriodList& target,
                                               std::span<TPeriodList* const> sources) {
    std::vector<std::int32_t> starts;
    std::vector<std::int32_t> ends;
    starts.reserve(static_cast<std::size_t>(target.GetItemCount()));
    ends.reserve(starts.capacity());
    for (int i = 0; i < target.GetItemCount(); ++i) {
        starts.push_back(target.GetItem(i)->StartDateInt());
        ends.push_back(target.GetItem(i)->EndDateInt());
    }
    // The first place of day in days, or -1; hint, the place it mostly has (the source's
    // periods follow one another), is tried first.
    const auto indexOf = [](const std::vector<std::int32_t>& days, std::int32_t day,
                            std::ptrdiff_t hint) {
        const auto size = static_cast<std::ptrdiff_t>(days.size());
        if (hint >= 0 && hint < size && days[static_cast<std::size_t>(hint)] == day &&
            (hint == 0 || days[static_cast<std::size_t>(hint - 1)] < day))
            return hint;
        const auto at = std::lower_bound(days.begin(), days.end(), day);
        return at != days.end() && *at == day ? static_cast<std::ptrdiff_t>(at - days.begin())
                                              : std::ptrdiff_t{-1};
    };
    if (!std::is_sorted(starts.begin(), starts.end()) || !std::is_sorted(ends.begin(), ends.end()))
        return {};
    std::vector<std::vector<Covering>> lists;
    lists.reserve(sources.size());
    for (TPeriodList* source : sources) {
        std::vector<Covering>& coverings = lists.emplace_back();
        coverings.reserve(static_cast<std::size_t>(source->GetItemCount()));
        std::ptrdiff_t after = -1;
        for (int i = 0; i < source->GetItemCount(); ++i) {
            TPeriod& period = *source->GetItem(i);
            const std::ptrdiff_t first = indexOf(starts, period.StartDateInt(), after + 1);
            const std::ptrdiff_t last = indexOf(ends, period.EndDateInt(), first);
            if (first <= after || last < first) return {};
            coverings.push_back(
                {&period, static_cast<std::size_t>(first), static_cast<std::size_t>(last)});
            after = last;
        }
    }
    return lists;
}

}  // namespace

void mergeTenDaily(TPeriodList& target, std::span<TPeriodList* const> sources,
                   std::span<const std::int32_t> extraStarts, const MergeSteps& steps) {
    // Without renewing, the sources fill with the target empty, as it is whenever it is rebuilt.
    if (!steps.renew) target.Clear();
    const TMonthRange& run = *target.SetsCalendar().Run();
    std::vector<std::int32_t> starts;
    {
        TDateCache cache(run.StartDateInt(), run.EndDateInt());
        cache.BuildTenDailyPeriods();
        for (TPeriodList* source : sources) {
            source->EnsureFilled();
            for (int i = 0; i < source->GetItemCount(); ++i)
                cache.Add(source->GetItem(i)->StartDateInt());
        }
        for (const std::int32_t date : extraStarts) cache.Add(date);
        for (std::int32_t i = 0; i < cache.Count(); ++i)
            if (cache.GetValue(i)) starts.push_back(cache.GetDate(i));
    }
    if (!steps.renew || !steps.renew(starts)) {
        if (steps.renew) target.Clear();
        for (const std::int32_t start : starts) steps.addPeriod().SetStartDate(start);
    }
    target.UpdatePeriodLengths();
    const bool byTarget = steps.addInto && steps.match;
    const std::vector<std::vector<Covering>> lists =
        byTarget ? coveringsOf(target, sources) : std::vector<std::vector<Covering>>{};
    if (lists.empty() && !sources.empty()) {
        for (TPeriodList* source : sources)
            for (int i = 0; i < source->GetItemCount(); ++i)
                steps.addSource(*source->GetItem(i), i == 0);
    } else {
        // Target by target, each taking the period of each list that covers it, list by list.
        std::vector<std::size_t> next(lists.size(), 0);
        for (int t = 0; t < target.GetItemCount(); ++t) {
            const auto at = static_cast<std::size_t>(t);
            for (std::size_t l = 0; l < lists.size(); ++l) {
                const std::vector<Covering>& coverings = lists[l];
                std::size_t& k = next[l];
                while (k < coverings.size() && coverings[k].lastTarget < at) ++k;
                if (k < coverings.size() && coverings[k].firstTarget <= at)
                    steps.addInto(*target.GetItem(t), *coverings[k].source);
            }
        }
        // The target's match of the last source, as the adds one source at a time leave it.
        for (auto list = lists.rbegin(); list != lists.rend(); ++list)
            if (!list->empty()) {
                steps.match(*list->back().source, list->size() == 1);
                break;
            }
    }
    if (steps.sourcesAdded) steps.sourcesAdded();
    target.RefreshSets();
}

}  // namespace verdane::detail
