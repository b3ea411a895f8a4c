/*
 * Copies the values of a stock tree into one flat packed array and back. A single walk visits the
 * fields in both directions, so storeFrom and loadInto meet each value at the same position
 * without naming it. The day count is handed to the walk, while the graze area and the intact flag
 * travel beside the array. renew sets up the state of an empty tree without needing one.
 */
#include "herd/StockValues.h"

#include "herd/StockData.h"
#include "model/FieldValueWalk.h"

#include <cassert>

namespace verdane {

namespace {

// The stock tree's fields in the order they lie in memory.
template <bool Load>
class StockValueWalk : public TFieldValueWalk<Load> {
public:
    using TFieldValueWalk<Load>::TFieldValueWalk;

    void data(TStockData& tree) {
        this->node(tree);
        sub(tree.OnFarm());
        sub(tree.InclOffFarm());
    }

private:
    void lact(TStockLact& group) {
        this->node(group);
        this->diet(group.Demand());
        this->compound(group.Number());
    }
    // Runs once for each half of the tree, on-farm first. Both halves take the same calls, so of
    // the 322 floats each fills 161, and a value of the second half lies 161 places after its
    // on-farm twin.
    void sub(TStockSubData& branch) {
        this->node(branch);
        lact(branch.Lact());
        lact(branch.Dry());
        lact(branch.All());
        this->compound(branch.BCS());
        this->simple(branch.Colostrum());
        this->simple(branch.DMPot());
        this->compound(branch.DMK());
        this->simple(branch.DMWaste());
        this->simple(branch.MinCov());
        this->compound(branch.NumTAD());
        this->compound(branch.NumOAD());
        this->compound(branch.NumDry());
        this->compound(branch.NumMilked());
        this->compound(branch.NumZevare());
        this->compound(branch.LiveWt());
        this->simple(branch.BodyWtGain());
        this->simple(branch.GrossMilk());
        this->simple(branch.GrossMilkFat());
        this->simple(branch.GrossMilkProtein());
        this->simple(branch.GrossMilkSolids());
        this->max(branch.MaxMilkers());
        this->transaction(branch.AgeIn());
        this->transaction(branch.AgeOut());
        this->transaction(branch.Bought());
        this->transaction(branch.Sold());
        this->transaction(branch.Initial());
        this->transaction(branch.Born());
        this->transaction(branch.Died());
        this->transaction(branch.TransferIn());
        this->transaction(branch.TransferOut());
        this->transaction(branch.Final());
    }
};

}  // namespace

void TStockValues::loadInto(TStockData& tree) const {
    // The walk takes a plain float pointer in either direction, hence the cast in a const method.
    StockValueWalk<true> walk(const_cast<float*>(m_values.data()), m_days);
    walk.data(tree);
    // Where asserts are compiled in, a field added to or dropped from the walk without a matching
    // change of ValueCount stops here.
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
