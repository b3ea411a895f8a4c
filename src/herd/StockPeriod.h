#pragma once

#include "herd/StockData.h"
#include "herd/StockValues.h"
#include "model/Period.h"

#include <cstdint>
#include <memory>

namespace verdane {

class TStockPeriod;

// A stock tree lent to a period that holds only its values, for one piece of work: loaded from
// the values when lent, stored back when the loan ends. The trees come from a pool of the
// thread and go back to it. Asked for the period's own tree during the loan, the period answers
// the lent tree, which then stays with it instead of going back.
class TStockDataLoan {
public:
    explicit TStockDataLoan(const TStockPeriod& period);
    ~TStockDataLoan();
    TStockDataLoan(const TStockDataLoan&) = delete;
    TStockDataLoan& operator=(const TStockDataLoan&) = delete;

    TStockData& data() const { return *m_tree; }
    // The period keeps the tree when the loan ends.
    void keep() { m_kept = true; }

private:
    const TStockPeriod& m_period;
    std::unique_ptr<TStockData> m_tree;
    bool m_kept = false;
};

// One period of stock results; owns its data, whose days follow the period's. The data is held
// as its values (TStockValues) until someone asks for the tree through Data(): from then on the
// period keeps the tree. The fills and merges work on the values through withData, so that the
// thousands of periods of a herd's lists never each hold a tree.
class TStockPeriod : public TPeriod {
public:
    explicit TStockPeriod(TPeriodList* parent);
    ~TStockPeriod() override;

    // The period's result tree, made from the values at the first request and kept.
    TStockData& Data() const;
    TDataNode* ResultData() override { return &Data(); }
    void SetDays(std::int32_t days) override;
    // Back to the data of a new period over the same dates, keeping the data's objects.
    void Renew();
    // Cuts this period before date: into (new, right after this one) takes date..end and this
    // keeps start..date - 1, each with its days' share of the data.
    void Split(std::int32_t date, TStockPeriod& into);

    // Runs work on the period's data: the period's own tree when it has one, else a lent tree
    // (what work is given lives for the call only; work must keep no pointer into it).
    template <class Work>
    auto withData(Work&& work) const {
        if (m_tree) return work(*m_tree);
        if (m_loan) return work(m_loan->data());
        const TStockDataLoan loan(*this);
        return work(loan.data());
    }
    // The data's AddFrom, CopyFrom and CopyScaledFrom of the source's data.
    void addDataFrom(const TStockPeriod& source);
    void copyDataFrom(const TStockPeriod& source);
    void copyScaledDataFrom(const TStockPeriod& source, float factor);
    // The data's ForgetAreas.
    void forgetAreas();
    // Whether the tree was made (for tests and measurements: the values read alike either way).
    bool holdsTree() const { return m_tree != nullptr; }

private:
    friend class TStockDataLoan;

    // The data's SetDays, not the period's.
    void setDataDays(float days);

    mutable std::unique_ptr<TStockData> m_tree;
    mutable TStockDataLoan* m_loan = nullptr;
    mutable TStockValues m_values;
};

}  // namespace verdane
