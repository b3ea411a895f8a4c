#include "model/TenDailyMerge.h"

#include "Common/Calendar.h"
#include "Common/DateCache.h"
#include "model/Period.h"

#include <vector>

namespace verdane::detail {

void mergeTenDaily(TPeriodList& target, std::span<TPeriodList* const> sources,
                   std::span<const std::int32_t> extraStarts,
                   const std::function<TPeriod&()>& addPeriod,
                   const std::function<void(TPeriod& source, bool firstOfList)>& addSource,
                   const std::function<bool(const std::vector<std::int32_t>& starts)>& renew) {
    // Without renewing, the sources fill with the target empty, as it is whenever it is rebuilt.
    if (!renew) target.Clear();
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
    if (!renew || !renew(starts)) {
        if (renew) target.Clear();
        for (const std::int32_t start : starts) addPeriod().SetStartDate(start);
    }
    target.UpdatePeriodLengths();
    for (TPeriodList* source : sources)
        for (int i = 0; i < source->GetItemCount(); ++i) addSource(*source->GetItem(i), i == 0);
    target.RefreshSets();
}

}  // namespace verdane::detail
