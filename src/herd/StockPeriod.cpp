/*
 * Moves stock figures between periods and keeps the data's day count in step with the period's,
 * whichever form the data is in. Setting days, renewing and forgetting areas act on the kept tree
 * or, without one, on the plain values. The copies, the adds and the split borrow trees through
 * withData instead.
 */
#include "herd/StockPeriod.h"

namespace verdane {

TStockPeriod::TStockPeriod(TPeriodList* parent) : TPeriod(parent) {}

TStockPeriod::~TStockPeriod() = default;

void TStockPeriod::SetDays(std::int32_t days) {
    TPeriod::SetDays(days);
    setDataDays(static_cast<float>(days));
}

void TStockPeriod::setDataDays(float days) {
    if (TStockData* tree = m_data.current())
        tree->SetDays(days);
    else
        m_data.values().setDays(days);
}

void TStockPeriod::Renew() {
    // Clear keeps the diets' shares (an add of nothing eaten keeps them too); a new period has
    // none. Every node holds the days again, as a new period's do once its dates are set.
    TPeriod::SetDays(Days());
    const auto days = static_cast<float>(Days());
    if (TStockData* tree = m_data.current())
        tree->renew(days);
    else
        m_data.values().renew(days);
}

// With start 100, end 129 and date 110, this keeps the first 10 days (100 to 109) and into the
// last 20 (110 to 129).
void TStockPeriod::Split(std::int32_t date, TStockPeriod& into) {
    const std::int32_t start = StartDateInt();
    const std::int32_t end = EndDateInt();
    into.SetStartDate(start);
    into.SetEndDate(end);
    // into spans the whole of start..end at first, so that the full data is copied over equal days
    // before either side is cut.
    into.SetDays(end - start + 1);
    withData([&](TStockData& mine) {
        into.withData([&](TStockData& theirs) {
            theirs.CopyFrom(mine);
            mine.KeepFirst(static_cast<float>(date - start));
            theirs.KeepLast(static_cast<float>(end - date + 1));
        });
    });
    // The dates move only after the cut, which needed the old ones; then each side's data gets the
    // days of its own period.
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
    if (TStockData* tree = m_data.current())
        tree->ForgetAreas();
    else
        m_data.values().forgetGrazeArea();
}

}  // namespace verdane
