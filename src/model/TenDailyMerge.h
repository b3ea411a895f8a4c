#pragma once

#include "model/PeriodList.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace verdane {

class TPeriod;

namespace detail {
// The kind-free part of MergeTenDaily: addPeriod appends a period of the target's kind;
// addSource adds a source period's data into the target periods that cover its days, splitting
// them where needed; renew, when given, answers whether the target's periods start on exactly
// the days given and, when they do, has emptied their data for the sums. The target is then
// read by the sources' fills as it was, so a kind renews only when no source fill reads the
// target.
// When every source period starts and ends on the targets' bounds, no split is needed and the
// sums go target by target instead: addInto adds one source period into one target period
// (each target takes its sources in the order addSource would give them: list by list), then
// match finds the last source's targets as addSource would have, so that the target is left
// as addSource leaves it. Without addInto and match every source goes through addSource.
// sourcesAdded, when given, runs once every source is added.
struct MergeSteps {
    std::function<TPeriod&()> addPeriod;
    std::function<void(TPeriod& source, bool firstOfList)> addSource;
    std::function<bool(const std::vector<std::int32_t>& starts)> renew;
    std::function<void(TPeriod& into, TPeriod& source)> addInto;
    std::function<void(TPeriod& source, bool firstOfList)> match;
    std::function<void()> sourcesAdded;
};
void mergeTenDaily(TPeriodList& target, std::span<TPeriodList* const> sources,
                   std::span<const std::int32_t> extraStarts, const MergeSteps& steps);
}  // namespace detail

// Rebuilds target as the sum of the source lists on a ten-daily calendar: a period starts on
// days 1, 11 and 21 of every month of the run, on every source period's start and on every
// extra start, each within the run; then every source period's data is added into the periods
// covering its days (split where needed). Null sources are skipped; each source is filled
// before it is read. List is any result-list kind with Add, FindOrCreateToMatch and periods
// whose Data() is a result node of one kind. A kind whose list answers StartsOn and whose
// periods can Renew keeps its periods when they already start on the merge's days.
namespace detail {
template <class Period>
struct LoanOf {
    using type = typename Period::DataLoan;
};
template <class Period>
struct SumLoanOf {
    using type = typename Period::SumLoan;
};
// The loan's type is asked for first: a parameter of a type that does not exist is a hard
// error to clang 14 inside a requires-expression, not a false one.
template <class Period>
concept SumsThroughLoan = requires {
    typename Period::SumLoan;
}
&&requires(typename Period::SumLoan& sum, const Period& from) {
    sum.add(from);
};
struct NoLoan {
    explicit NoLoan(const TPeriod&) {}
    void end() {}
};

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
    // A kind that holds its data as values keeps a target period's data lent while the
    // sources add into it, so its values are loaded and stored once for all of them.
    constexpr bool asValues = requires(Period & period, const Period& from) {
        period.addDataFrom(from);
        typename Period::DataLoan;
    };
    // A kind that can also sum into its data held as values (SumLoan) adds through that loan.
    constexpr bool asSums = detail::SumsThroughLoan<Period>;
    using Loan =
        typename std::conditional_t<asSums, detail::SumLoanOf<Period>,
                                    std::conditional_t<asValues, detail::LoanOf<Period>,
                                                       std::type_identity<detail::NoLoan>>>::type;
    std::optional<Loan> loan;
    const TPeriod* lent = nullptr;
    const auto endLoan = [&loan, &lent] {
        if (loan) loan->end();
        loan.reset();
        lent = nullptr;
    };
    const auto add = [](Period& into, Period& from) {
        if constexpr (asValues)
            into.addDataFrom(from);
        else
            into.Data().AddFrom(from.Data());
    };
    detail::MergeSteps steps;
    steps.addPeriod = [&target]() -> TPeriod& { return target.Add(); };
    steps.addSource = [&target, &add](TPeriod& source, bool firstOfList) {
        auto& from = static_cast<Period&>(source);
        auto& matched =
            target.FindOrCreateToMatch(from.StartDateInt(), from.EndDateInt(), firstOfList);
        for (int i = 0; i < matched.Count(); ++i) add(*matched.GetPeriod(i), from);
    };
    steps.renew = detail::renewer(target);
    steps.addInto = [&](TPeriod& into, TPeriod& source) {
        if constexpr (asValues || asSums) {
            if (&into != lent) {
                endLoan();
                loan.emplace(static_cast<Period&>(into));
                lent = &into;
            }
        }
        if constexpr (asSums)
            loan->add(static_cast<Period&>(source));
        else
            add(static_cast<Period&>(into), static_cast<Period&>(source));
    };
    steps.match = [&target, &endLoan](TPeriod& source, bool firstOfList) {
        // The match reads the targets: a sum's target takes its values back first.
        if constexpr (asSums) endLoan();
        auto& from = static_cast<Period&>(source);
        target.FindOrCreateToMatch(from.StartDateInt(), from.EndDateInt(), firstOfList);
    };
    steps.sourcesAdded = endLoan;
    detail::mergeTenDaily(target, lists, extraStarts, steps);
}

}  // namespace verdane
