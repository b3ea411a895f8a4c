#pragma once

#include "model/CompoundField.h"
#include "model/CoverField.h"
#include "model/MaxField.h"
#include "model/SimpleField.h"
#include "model/SimpleField1.h"
#include "model/TransactionField.h"

namespace verdane {

namespace field_renew {

// Clear of exactly the kind named, then the days stored in the field alone.
template <class Field>
void leaf(Field& field, float days) {
    field.Field::Clear();
    field.setOwnDays(days);
}

// As leaf, and the days stored in the start and finish parts too.
template <class Field>
void withEnds(Field& field, float days) {
    leaf(field, days);
    field.Start().setOwnDays(days);
    field.Finish().setOwnDays(days);
}

}  // namespace field_renew

// Clear, then SetDays, of a field of exactly the kind named, with no virtual call: what a
// period's renewal does to each field of a tree whose layout it knows. Only the kinds below,
// whose parts hold nothing but days, are renewed this way.
inline void renewField(TSimpleField& field, float days) {
    field_renew::leaf(field, days);
}
inline void renewField(TSimpleField1& field, float days) {
    field_renew::leaf(field, days);
}
inline void renewField(TTransactionField& field, float days) {
    field_renew::leaf(field, days);
}
inline void renewField(TMaxField& field, float days) {
    field_renew::leaf(field, days);
}
inline void renewField(TCompoundField& field, float days) {
    field_renew::withEnds(field, days);
}
inline void renewField(TCoverField& field, float days) {
    field_renew::withEnds(field, days);
}

}  // namespace verdane
