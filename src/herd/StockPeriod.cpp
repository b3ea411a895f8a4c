#include "herd/StockPeriod.h"

#include <utility>
#include <vector>

namespace verdane {

namespace {

// The trees lent to periods and given back, for the next loan.
std::vector<std::unique_ptr<TStockData>>& lendableStockTrees() {
    thread_local std::vector<std::unique_ptr<TStockData>> trees;
    return trees;
}

}  // namespace

TStockDataLoan::TStockDataLoan(const TStockPeriod& period) : m_period(period) {
    auto& trees = lendableStockTrees();
    if (trees.empty()) {
        m_tree = std::make_unique<TStockData>(&period);
    } else {
        m_tree = std::move(trees.back());
        trees.pop_back();
        m_tree->rebindParent(&period);
    }
    period.m_values.loadInto(*m_tree);
    period.m_loan = this;
}

TStockDataLoan::~TStockDataLoan() {
    m_period.m_loan = nullptr;
    if (m_kept) {
        m_period.m_tree = std::move(m_tree);
        return;
    }
    m_period.m_values.storeFrom(*m_tree);
    m_tree->rebindParent(nullptr);
    lendableStockTrees().push_back(std::move(m_tree));
}

TStockPeriod::TStockPeriod(TPeriodList* parent) : TPeriod(parent) {}

TStockPeriod::~TStockPeriod() = default;

TStockData& TStockPeriod::Data() const {
    if (m_tree) return *m_tree;
    if (m_loan) {
        m_loan->keep();
        return m_loan->data();
    }
    m_tree = std::make_unique<TStockData>(this);
    m_values.loadInto(*m_tree);
    return *m_tree;
}

void TStockPeriod::SetDays(std::int32_t days) {
    TPeriod::SetDays(days);
    setDataDays(static_cast<float>(days));
}

void TStockPeriod::setDataDays(float days) {
    if (m_tree)
        m_tree->SetDays(days);
    else if (m_loan)
        m_loan->data().SetDays(days);
    else
        m_values.setDays(days);
}

void TStockPeriod::Renew() {
    // Clear keeps the diets' shares (an add of nothing eaten keeps them too); a new period has
    // none. Every node holds the days again, as a new period's do once its dates are set.
    TPeriod::SetDays(Days());
    const auto days = static_cast<float>(Days());
    if (m_tree)
        m_tree->renew(days);
    else if (m_loan)
        m_loan->data().renew(days);
    else
        m_values.renew(days);
}

void TStockPeriod::Split(std::int32_t date, TStockPeriod& into) {
    const std::int32_t start = StartDateInt();
    const std::int32_t end = EndDateInt();
    into.SetStartDate(start);
    into.SetEndDate(end);
    into.SetDays(end - start + 1);
    withData([&](TStockData& mine) {
        into.withData([&](TStockData& theirs) {
            theirs.CopyFrom(mine);
            mine.KeepFirst(static_cast<float>(date - start));
            theirs.KeepLast(static_cast<float>(end - date + 1));
        });
    });
    into.SetStartDate(date);
    into.setDataDays(static_cast<float>(into.Days()));
    SetEndDate(date - 1);
    setDataDays(static_cast<float>(Days()));
}

void TStockPeriod::addDataFrom(const TStockPeriod& source) {
    withData([&source](TStockData& mine) {
        source.withData([&mine](TStockData& theirs) { mine.AddFrom(theirs); });
    });
}

void TStockPeriod::copyDataFrom(const TStockPeriod& source) {
    withData([&source](TStockData& mine) {
        source.withData([&mine](TStockData& theirs) { mine.CopyFrom(theirs); });
    });
}

void TStockPeriod::copyScaledDataFrom(const TStockPeriod& source, float factor) {
    withData([&source, factor](TStockData& mine) {
        source.withData(
            [&mine, factor](TStockData& theirs) { mine.CopyScaledFrom(theirs, factor); });
    });
}

void TStockPeriod::forgetAreas() {
    if (m_tree)
        m_tree->ForgetAreas();
    else if (m_loan)
        m_loan->data().ForgetAreas();
    else
        m_values.forgetGrazeArea();
}

}  // namespace verdane
