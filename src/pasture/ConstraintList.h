#pragma once

#include "Common/SharedTypes.h"
#include "Common/StoreList.h"
#include "Common/StoreObject.h"
#include "Common/UndoValues.h"

#include <cstdint>

namespace verdane {

struct ClassInfo;
class MemoryStream;

// The constraint level of one mob (by number) in one half-month. Owned by a constraint list.
class TConstraint : public TStoreObject {
public:
    static const ClassInfo& Info;
    explicit TConstraint(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::int32_t HalfMonth() const { return FHalfMonth.Value(); }
    void SetHalfMonth(std::int32_t half) { FHalfMonth.SetValue(half); }
    TConstraintType Level() const { return static_cast<TConstraintType>(FLevel.Value()); }
    void SetLevel(TConstraintType level) { FLevel.SetValue(static_cast<std::uint8_t>(level)); }
    std::int32_t Mob() const { return FMob.Value(); }
    void SetMob(std::int32_t mob) { FMob.SetValue(mob); }

    // The name, then mob, half-month and level.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoInteger FHalfMonth;
    TUndoByte FLevel;
    TUndoInteger FMob;
};

// The pasture model constraints of a pastoral block: at most one level per mob and half-month
// while levels are set through SetLevel. Owned by the block, which keeps it in its legacy
// record only; its legacy body is the list's (count, then the items).
class TConstraintList : public TStoreList {
public:
    static const ClassInfo& Info;
    explicit TConstraintList(TUndoObject* parent);

    // Adds, then tells the list's watchers.
    TUndoObject* AddItem() override;
    void AddConstraint(std::int32_t mob, std::int32_t halfMonth, TConstraintType level);
    // Undoably deletes every constraint of the mob.
    void ClearThisMob(std::int32_t mob);
    TConstraint* GetConstraint(int j) const { return static_cast<TConstraint*>(GetItem(j)); }
    // ctNone when the mob has none in the half-month.
    TConstraintType GetLevel(std::int32_t mob, std::int32_t halfMonth) const;
    // ctNone deletes the mob's constraint of the half-month; another level changes it or adds
    // one; the level it has already changes nothing.
    void SetLevel(std::int32_t mob, std::int32_t halfMonth, TConstraintType level);
};

}  // namespace verdane
