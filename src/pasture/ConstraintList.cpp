/*
 * Stores constraint levels as a flat list of records, each holding a mob, a half-month and a
 * level. Lookups scan the list from the start and match on mob and half-month together. SetLevel
 * is the entry that keeps this pair unique, by changing or deleting a match before it thinks of
 * adding; AddConstraint appends without looking.
 */
#include "pasture/ConstraintList.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TConstraint::Info = RegisterClass<TConstraint>("TConstraint");
const ClassInfo& TConstraintList::Info = RegisterClass<TConstraintList>("TConstraintList");

TConstraint::TConstraint(TUndoObject* parent)
    : TStoreObject(parent), FHalfMonth(this), FLevel(this), FMob(this) {}

const ChildTable& TConstraint::Children() {
    static const ChildTable table(TStoreObject::Children(),
                                  {{"Mob", 1, &ChildOf<&TConstraint::FMob>},
                                   {"HalfMonth", 2, &ChildOf<&TConstraint::FHalfMonth>},
                                   {"Level", 3, &ChildOf<&TConstraint::FLevel>}});
    return table;
}

// ReadStream must take the values in this same order, which differs from the order of the members
// in the class.
void TConstraint::WriteStream(MemoryStream& s) {
    TStoreObject::WriteStream(s);
    FMob.WriteStream(s);
    FHalfMonth.WriteStream(s);
    FLevel.WriteStream(s);
}

void TConstraint::ReadStream(MemoryStream& s) {
    TStoreObject::ReadStream(s);
    FMob.ReadStream(s);
    FHalfMonth.ReadStream(s);
    FLevel.ReadStream(s);
}

TConstraintList::TConstraintList(TUndoObject* parent) : TStoreList(parent, &TConstraint::Info) {}

TUndoObject* TConstraintList::AddItem() {
    TUndoObject* item = TStoreList::AddItem();
    Change();
    return item;
}

// Does not look for an existing match, so a second call for the same mob and half-month adds a
// second record, and GetLevel then reports the first.
void TConstraintList::AddConstraint(std::int32_t mob, std::int32_t halfMonth,
                                    TConstraintType level) {
    auto* constraint = static_cast<TConstraint*>(AddItem());
    constraint->SetMob(mob);
    constraint->SetHalfMonth(halfMonth);
    constraint->SetLevel(level);
}

void TConstraintList::ClearThisMob(std::int32_t mob) {
    DeleteItems([mob](const TUndoObject& item) {
        return static_cast<const TConstraint&>(item).Mob() == mob;
    });
}

TConstraintType TConstraintList::GetLevel(std::int32_t mob, std::int32_t halfMonth) const {
    for (int j = 0; j < Count(); ++j) {
        const TConstraint& constraint = *GetConstraint(j);
        if (constraint.Mob() == mob && constraint.HalfMonth() == halfMonth)
            return constraint.Level();
    }
    return TConstraintType::ctNone;
}

void TConstraintList::SetLevel(std::int32_t mob, std::int32_t halfMonth, TConstraintType level) {
    bool found = false;
    for (int j = 0; j < Count(); ++j) {
        TConstraint& constraint = *GetConstraint(j);
        if (constraint.Mob() != mob || constraint.HalfMonth() != halfMonth) continue;
        found = true;
        if (level == TConstraintType::ctNone) {
            // Returns at once, since the deletion changes the count and the positions the loop
            // depends on.
            DeleteItem(j);
            return;
        }
        if (level != constraint.Level()) {
            constraint.SetLevel(level);
            constraint.Change();
            return;
        }
    }
    // With found set, the loop met the pair with the level already in place, so there is nothing
    // to add. Asking for ctNone where no record exists also ends here.
    if (found || level == TConstraintType::ctNone) return;
    AddConstraint(mob, halfMonth, level);
    // AddItem announced the record before its mob, half-month and level were set; this call comes
    // after them.
    Change();
}

}  // namespace verdane
