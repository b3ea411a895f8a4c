#include "finance/PlanFinancialPeriodSet.h"

#include "finance/FeedClassFinancialData.h"
#include "finance/FeedFinancialData.h"
#include "finance/PlanFinancialPeriod.h"
#include "finance/StockFinancialData.h"

namespace verdane {

namespace {

// The feed classes whose capital values are those of the set's ends. The non-cash-crop class
// keeps its sums.
template <class Visit>
void forEachEndValuedClass(TFeedFinancialData& feed, const TFeedFinancialData& from, Visit visit) {
    visit(feed.CashCrop(), from.CashCrop());
    visit(feed.FeedCrop(), from.FeedCrop());
    visit(feed.Conservation(), from.Conservation());
    visit(feed.BoughtFeed(), from.BoughtFeed());
}

}  // namespace

TPlanFinancialPeriod* TPlanFinancialPeriodSet::GetPeriod(int index) const {
    return static_cast<TPlanFinancialPeriod*>(GetItem(index));
}

TPlanFinancialPeriodSet::TPlanFinancialPeriodSet(TPeriodList* parentList)
    : TPeriodSet(parentList) {}

TPlanFinancialPeriodSet::~TPlanFinancialPeriodSet() = default;

TPlanFinancialData& TPlanFinancialPeriodSet::Data() {
    if (!FData) FData = std::make_unique<TPlanFinancialData>(this);
    TPlanFinancialData& data = *FData;
    if (m_daysPending) {
        m_daysPending = false;
        // The count the sum holds (or learns now from this set) is its whole tree's.
        const auto days = static_cast<float>(Days());
        if (data.Days() != days) data.SetDays(days);
    }
    if (data.Intact()) return data;
    data.Clear();
    if (Any()) {
        for (int i = 0; i < Count(); ++i) data.AddFrom(GetPeriod(i)->Data(), true);
        const TPlanFinancialData& first = GetPeriod(0)->Data();
        const TPlanFinancialData& last = GetPeriod(Count() - 1)->Data();
        // Head numbers and kilograms of the stock values stay as summed; only the dollars are
        // the ends'.
        data.Stock().CapValStart().SetValue1(first.Stock().CapValStart());
        data.Stock().CapValEnd().SetValue1(last.Stock().CapValEnd());
        forEachEndValuedClass(
            data.Feed(), first.Feed(),
            [](TFeedClassFinancialData& mine, const TFeedClassFinancialData& theirs) {
                mine.CapValStart().SetValue1(theirs.CapValStart());
            });
        forEachEndValuedClass(
            data.Feed(), last.Feed(),
            [](TFeedClassFinancialData& mine, const TFeedClassFinancialData& theirs) {
                mine.CapValEnd().SetValue1(theirs.CapValEnd());
            });
    }
    data.SetIntact(true);
    return data;
}

// The sum is cleared when it is next read: most emptied sets are refiled and never read.
void TPlanFinancialPeriodSet::Clear() {
    TPeriodSet::Clear();
    if (FData) FData->SetIntact(false);
}

void TPlanFinancialPeriodSet::SetDays(std::int32_t days) {
    TPeriodSet::SetDays(days);
    m_daysPending = true;
}

}  // namespace verdane
