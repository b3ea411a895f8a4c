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
    void value(float& held) {
        if constexpr (Load)
            held = *m_at;
        else
            *m_at = held;
        ++m_at;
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
    void cover(TCoverField& field) {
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
        value(field, &TDietField::MainPct, &TDietField::SetMainPct);
        value(field, &TDietField::BoughtPct, &TDietField::SetBoughtPct);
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
