#pragma once

#include <memory>
#include <string>
#include <utility>

namespace verdane {

class TFarm;
class TPlan;
class TStoreObject;

// The lists of a farm's working plan that console operands are picked from and that the tree
// outline walks: blocks in display order, enterprises with their mobs, species groups and farm
// units, with each object's membership of a farm unit. Positions are 0-based; the console adds
// one where it shows them. The objects belong to the farm.
class OperandSource {
public:
    virtual ~OperandSource() = default;

    virtual TStoreObject& Farm() const = 0;
    virtual int BlockCount() const = 0;
    virtual TStoreObject& GetBlock(int index) const = 0;
    virtual int EnterpriseCount() const = 0;
    virtual TStoreObject& GetEnterprise(int index) const = 0;
    virtual int MobCount(int enterprise) const = 0;
    virtual TStoreObject& GetMob(int enterprise, int index) const = 0;
    virtual int GroupCount() const = 0;
    virtual TStoreObject& GetGroup(int index) const = 0;
    // The species group holds enterprises.
    virtual bool GroupAny(const TStoreObject& group) const = 0;
    // Farm units of the plan, the whole-farm unit not counted.
    virtual int FarmUnitCount() const = 0;
    // The unit's name; an index outside the list names the whole-farm unit.
    virtual std::string FarmUnitName(int unit) const = 0;
    // Whether the object belongs to the unit at any time of the run range: by allocation for a
    // block or mob, by visibility for an enterprise or species group. Always true for a negative
    // unit.
    virtual bool InUnit(const TStoreObject& object, int unit) const = 0;
    // The position in the list that owns the object (for a farm, among the open farms); -1 when
    // no list owns it.
    virtual int OwnerPosition(const TStoreObject& object) const;

    // Positions found by searching the lists above; -1 when absent.
    int BlockPosition(const TStoreObject& block) const;
    int EnterprisePosition(const TStoreObject& enterprise) const;
    int GroupPosition(const TStoreObject& group) const;
    // The enterprise's position and the mob's position in its mob list; {-1, -1} when absent.
    std::pair<int, int> MobPosition(const TStoreObject& mob) const;
};

// The lists of a loaded farm's working plan (TFarm::Plan).
std::unique_ptr<OperandSource> MakePlanOperandSource(TFarm& farm);

}  // namespace verdane
