#include "herd/StockValues.h"

#include "herd/StockData.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"

#include <cassert>

namespace verdane {

namespace {

// One walk over a stock tree's held state, in the order the fields lie in memory: Load writes
// the values (and the days) into the tree, else the tree's values are read out.
template <bool Load>
class StockValueWalk {
public:
    StockValueWalk(float* values, float days) : m_at(values), m_days(days) {}

    float* end() const { return m_at; }

    void data(TStockData& tree) {
        node(tree);
        sub(tree.OnFarm());
        sub(tree.InclOffFarm());
    }

private:
    void node(TDataNode& node) {
        if constexpr (Load)
            node.setOwnDays(m_days);
        else
            checkDays(node);
    }
    template <class Field, class Get, class Set>
    void value(Field& field, Get get, Set set) {
        if constexpr (Load)
            (field.*set)(*m_at);
        else
            *m_at = (field.*get)();
        ++m_at;
    }
    void simple(TSimpleField& field) {
        node(field);
        value(field, &TSimpleField::Total, &TSimpleField::SetTotal);
    }
    void simple1(TSimpleField1& field) {
        simple(field);
        value(field, &TSimpleField1::storedPerGrazeHa1, &TSimpleField1::setStoredPerGrazeHa1);
    }
    void compound(TCompoundField& field) {
        simple(field);
        simple(field.Start());
        simple(field.Finish());
    }
    void max(TMaxField& field) {
        node(field);
        value(field, &TMaxField::Value, &TMaxField::SetValue);
    }
    void transaction(TTransactionField& field) {
        node(field);
        value(field, &TTransactionField::Count, &TTransactionField::SetCount);
        value(field, &TTransactionField::TotLiveWt, &TTransactionField::SetTotLiveWt);
        value(field, &TTransactionField::TotCarcWt, &TTransactionField::SetTotCarcWt);
        value(field, &TTransactionField::TotWoolWt, &TTransactionField::SetTotWoolWt);
    }
    void intakeSub(TIntakeSubField& field) {
        node(field);
        simple1(field.ME());
        simple1(field.DM());
    }
    void intake(TIntakeField& field) {
        node(field);
        intakeSub(field.Eaten());
        intakeSub(field.Removed());
    }
    void diet(TDietField& field) {
        // The derived total and net fields of a tree lent before take the days too.
        if constexpr (Load) field.SetDays(m_days);
        node(field);
        intake(field.Pasture());
        intake(field.Supplement());
        intake(field.Deficit());
        value(field, &TDietField::MainPct, &TDietField::SetMainPct);
        value(field, &TDietField::BoughtPct, &TDietField::SetBoughtPct);
    }
    void lact(TStockLact& group) {
        node(group);
        diet(group.Demand());
        compound(group.Number());
    }
    void sub(TStockSubData& branch) {
        node(branch);
        lact(branch.Lact());
        lact(branch.Dry());
        lact(branch.All());
        compound(branch.BCS());
        simple(branch.Colostrum());
        simple(branch.DMPot());
        compound(branch.DMK());
        simple(branch.DMWaste());
        simple(branch.MinCov());
        compound(branch.NumTAD());
        compound(branch.NumOAD());
        compound(branch.NumDry());
        compound(branch.NumMilked());
        compound(branch.NumZevare());
        compound(branch.LiveWt());
        simple(branch.BodyWtGain());
        simple(branch.GrossMilk());
        simple(branch.GrossMilkFat());
        simple(branch.GrossMilkProtein());
        simple(branch.GrossMilkSolids());
        max(branch.MaxMilkers());
        transaction(branch.AgeIn());
        transaction(branch.AgeOut());
        transaction(branch.Bought());
        transaction(branch.Sold());
        transaction(branch.Initial());
        transaction(branch.Born());
        transaction(branch.Died());
        transaction(branch.TransferIn());
        transaction(branch.TransferOut());
        transaction(branch.Final());
    }

    // One count for the tree: a node that never learnt the days would learn the tree's.
    void checkDays([[maybe_unused]] const TDataNode& node) const {
        assert(node.storedDays() == m_days || node.storedDays() < 0.0f);
    }

    float* m_at;
    float m_days;
};

}  // namespace

void TStockValues::loadInto(TStockData& tree) const {
    StockValueWalk<true> walk(const_cast<float*>(m_values.data()), m_days);
    walk.data(tree);
    assert(walk.end() == m_values.data() + ValueCount);
    tree.setStoredGrazeArea(m_grazeArea);
    tree.SetIntact(m_intact);
}

void TStockValues::storeFrom(const TStockData& tree) {
    m_days = tree.storedDays();
    StockValueWalk<false> walk(m_values.data(), m_days);
    walk.data(const_cast<TStockData&>(tree));
    assert(walk.end() == m_values.data() + ValueCount);
    m_grazeArea = tree.storedGrazeArea();
    m_intact = tree.Intact();
}

void TStockValues::renew(float days) {
    m_values.fill(0.0f);
    m_days = days;
    m_grazeArea = -1.0f;
    m_intact = false;
}

}  // namespace verdane
