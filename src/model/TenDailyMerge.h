#pragma once

#include "model/PeriodList.h"

#include <cstdint>
#include <functional>
#include <span>
#include <type_traits>
#include <vector>

namespace verdane {

class TPeriod;

namespace detail {
// The kind-free part of MergeTenDaily: addPeriod appends a period of the target's kind;
// addSource adds a source period's data into the target periods that cover its days; renew,
// when given, answers whether the target's periods start on exactly the days given and, when
// they do, has emptied their data for the sums. The target is then read by the sources' fills
// as it was, so a kind renews only when no source fill reads the target.
void mergeTenDaily(TPeriodList& target, std::span<TPeriodList* const> sources,
                   std::span<const std::int32_t> extraStarts,
                   const std::function<TPeriod&()>& addPeriod,
                   const std::function<void(TPeriod& source, bool firstOfList)>& addSource,
                   const std::function<bool(const std::vector<std::int32_t>& starts)>& renew = {});
}  // namespace detail

// Rebuilds target as the sum of the source lists on a ten-daily calendar: a period starts on
// days 1, 11 and 21 of every month of the run, on every source period's start and on every
// extra start, each within the run; then every source period's data is added into the periods
// covering its days (split where needed). Null sources are skipped; each source is filled
// before it is read. List is any result-list kind with Add, FindOrCreateToMatch and periods
// whose Data() is a result node of one kind. A kind whose list answers StartsOn and whose
// periods can Renew keeps its periods when they already start on the merge's days.
namespace detail {
template <class List>
std::function<bool(const std::vector<std::int32_t>&)> renewer(List& target) {
    using Period = std::remove_reference_t<decltype(target.Add())>;
    if constexpr (requires(const std::vector<std::int32_t>& starts, Period& period) {
                      target.StartsOn(starts);
                      period.Renew();
                  }) {
        return [&target](const std::vector<std::int32_t>& starts) {
            if (!target.StartsOn(starts)) return false;
            for (int i = 0; i < target.GetItemCount(); ++i)
                static_cast<Period&>(*target.GetItem(i)).Renew();
            return true;
        };
    } else {
        return {};
    }
}
}  // namespace detail

template <class List>
void MergeTenDaily(List& target, const std::vector<List*>& sources,
                   std::span<const std::int32_t> extraStarts = {}) {
    using Period = std::remove_reference_t<decltype(target.Add())>;
    std::vector<TPeriodList*> lists;
    lists.reserve(sources.size());
    for (List* source : sources)
        if (source) lists.push_back(source);
    detail::mergeTenDaily(
        target, lists, extraStarts, [&target]() -> TPeriod& { return target.Add(); },
        [&target](TPeriod& source, bool firstOfList) {
            auto& from = static_cast<Period&>(source);
            auto& matched =
                target.FindOrCreateToMatch(from.StartDateInt(), from.EndDateInt(), firstOfList);
            for (int i = 0; i < matched.Count(); ++i) {
                // A kind that holds its data as values adds them without making its trees.
                if constexpr (requires(Period & period) { period.addDataFrom(from); })
                    matched.GetPeriod(i)->addDataFrom(from);
                else
                    matched.GetPeriod(i)->Data().AddFrom(from.Data());
            }
        },
        detail::renewer(target));
}

}  // namespace verdane
