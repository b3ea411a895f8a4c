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
// addSource adds a source period's data into the target periods that cover its days.
void mergeTenDaily(TPeriodList& target, std::span<TPeriodList* const> sources,
                   std::span<const std::int32_t> extraStarts,
                   const std::function<TPeriod&()>& addPeriod,
                   const std::function<void(TPeriod& source, bool firstOfList)>& addSource);
}  // namespace detail

// Rebuilds target as the sum of the source lists on a ten-daily calendar: a period starts on
// days 1, 11 and 21 of every month of the run, on every source period's start and on every
// extra start, each within the run; then every source period's data is added into the periods
// covering its days (split where needed). Null sources are skipped; each source is filled
// before it is read. List is any result-list kind with Add, FindOrCreateToMatch and periods
// whose Data() is a result node of one kind.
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
            for (int i = 0; i < matched.Count(); ++i)
                matched.GetPeriod(i)->Data().AddFrom(from.Data());
        });
}

}  // namespace verdane
