#pragma once

#include "herd/StockData.h"
#include "herd/StockValues.h"
#include "model/LentTree.h"
#include "model/Period.h"

#include <cstdint>

namespace verdane {

class TStockDataLoan;

// One period of stock results; owns its data, whose days follow the period's. The data is held
// as its values until someone asks for the tree through Data(): from then on the period keeps
// the tree. The fills, merges and readers of whole lists work through withData, so that the
// thousands of periods of a herd's lists never each hold a tree.
class TStockPeriod : public TPeriod {
public:
    using DataLoan = TStockDataLoan;

    explicit TStockPeriod(TPeriodList* parent);
    ~TStockPeriod() override;

    // The period's result tree, made from the values at the first request and kept.
    TStockData& Data() const { return m_data.tree(*this); }
    TDataNode* ResultData() override { return &Data(); }
    void SetDays(std::int32_t days) override;
    // Back to the data of a new period over the same dates, keeping the data's objects.
    void Renew();
    // Cuts this period before date: into (new, right after this one) takes date..end and this
    // keeps start..date - 1, each with its days' share of the data.
    void Split(std::int32_t date, TStockPeriod& into);

    // Runs work on the period's data: the period's own tree when it has one, else a lent tree
    // (what work is given lives for the call only; work keeps no pointer into it).
    template <class Work>
    auto withData(Work&& work) const {
        return m_data.with(*this, std::forward<Work>(work));
    }
    // As withData, for work that changes nothing the data holds (plain readings of its values:
    // no graze area, no per-grazing-hectare value or standard dry matter of a period, which
    // keep what they read).
    template <class Work>
    auto readData(Work&& work) const {
        return m_data.read(*this, std::forward<Work>(work));
    }
    // The data's AddFrom, CopyFrom and CopyScaledFrom of the source's data.
    void addDataFrom(const TStockPeriod& source);
    void copyDataFrom(const TStockPeriod& source);
    void copyScaledDataFrom(const TStockPeriod& source, float factor);
    // The data's ForgetAreas.
    void forgetAreas();
    // Whether the tree was made (for tests and measurements: the values read alike either way).
    bool holdsTree() const { return m_data.holdsTree(); }

private:
    friend class TStockDataLoan;

    // The data's SetDays, not the period's.
    void setDataDays(float days);

    TTreeHolder<TStockData, TStockValues> m_data;
};

// A tree lent to a stock period for a scope (TScopedTreeLoan).
class TStockDataLoan : public TScopedTreeLoan<TStockData, TStockValues> {
public:
    explicit TStockDataLoan(const TStockPeriod& period) : TScopedTreeLoan(period.m_data, period) {}
};

}  // namespace verdane
