#pragma once

#include "model/CompoundField.h"
#include "model/CoverField.h"
#include "model/MaxField.h"
#include "model/SimpleField.h"
#include "model/SimpleField1.h"
#include "model/TransactionField.h"

namespace verdane {

// Clear, then SetDays, of a field of exactly the kind named, with no virtual call: what a
// period's renewal does to each field of a tree whose layout it knows.
inline void renewField(TSimpleField& field, float days) {
    field.TSimpleField::Clear();
    field.setOwnDays(days);
}

inline void renewField(TSimpleField1& field, float days) {
    field.TSimpleField1::Clear();
    field.setOwnDays(days);
}

inline void renewField(TCompoundField& field, float days) {
    field.TCompoundField::Clear();
    field.setOwnDays(days);
    field.Start().setOwnDays(days);
    field.Finish().setOwnDays(days);
}

inline void renewField(TCoverField& field, float days) {
    field.TCoverField::Clear();
    field.setOwnDays(days);
    field.Start().setOwnDays(days);
    field.Finish().setOwnDays(days);
}

inline void renewField(TTransactionField& field, float days) {
    field.TTransactionField::Clear();
    field.setOwnDays(days);
}

inline void renewField(TMaxField& field, float days) {
    field.TMaxField::Clear();
    field.setOwnDays(days);
}

}  // namespace verdane
