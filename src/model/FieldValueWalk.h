#pragma once

#include "model/CompoundField.h"
#include "model/CoverField.h"
#include "model/DataNode.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/MaxField.h"
#include "model/SimpleField.h"
#include "model/SimpleField1.h"
#include "model/TransactionField.h"

#include <cassert>

namespace verdane {

// One walk over the held state of the fields of a result tree, for the value blocks of the
// period kinds (TStockValues, TModelValues): Load writes the values in order, and the day count
// into every node walked; otherwise the values are read out in the same order. A kind's walk
// names its fields in the order they lie in memory.
template <bool Load>
class TFieldValueWalk {
public:
    TFieldValueWalk(float* values, float days) : m_at(values), m_days(days) {}

    float* end() const { return m_at; }

    void node(TDataNode& node) {
        if constexpr (Load)
            node.setOwnDays(m_days);
        else
            checkDays(node);
    }
    // get() answers the value, set(value) gives it (lambdas, so that both inline).
    template <class Get, class Set>
    void value(Get get, Set set) {
        if constexpr (Load)
            set(*m_at);
        else
            *m_at = get();
        ++m_at;
    }
    void simple(TSimpleField& field) {
        node(field);
        value([&] { return field.Total(); }, [&](float v) { field.SetTotal(v); });
    }
    void simple1(TSimpleField1& field) {
        simple(field);
        value([&] { return field.storedPerGrazeHa1(); },
              [&](float v) { field.setStoredPerGrazeHa1(v); });
    }
    void compound(TCompoundField& field) {
        simple(field);
        simple(field.Start());
        simple(field.Finish());
    }
    void cover(TCoverField& field) {
        simple(field);
        simple(field.Start());
        simple(field.Finish());
    }
    void max(TMaxField& field) {
        node(field);
        value([&] { return field.Value(); }, [&](float v) { field.SetValue(v); });
    }
    void transaction(TTransactionField& field) {
        node(field);
        value([&] { return field.Count(); }, [&](float v) { field.SetCount(v); });
        value([&] { return field.TotLiveWt(); }, [&](float v) { field.SetTotLiveWt(v); });
        value([&] { return field.TotCarcWt(); }, [&](float v) { field.SetTotCarcWt(v); });
        value([&] { return field.TotWoolWt(); }, [&](float v) { field.SetTotWoolWt(v); });
    }
    // The derived standard dry matter takes the days at each request.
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
        // Renewed first, so that the derived total and net fields of a tree lent before take
        // the days too; the walk then writes every value renewing cleared.
        if constexpr (Load) field.renew(m_days);
        node(field);
        intake(field.Pasture());
        intake(field.Supplement());
        intake(field.Deficit());
        value([&] { return field.MainPct(); }, [&](float v) { field.SetMainPct(v); });
        value([&] { return field.BoughtPct(); }, [&](float v) { field.SetBoughtPct(v); });
    }

private:
    // One count for the tree: a node that never learnt the days would learn the tree's.
    void checkDays([[maybe_unused]] const TDataNode& node) const {
        assert(node.storedDays() == m_days || node.storedDays() < 0.0f);
    }

    float* m_at;
    float m_days;
};

}  // namespace verdane
