/*
 * Gives the console one indexed view of a farm's working plan, whatever kind of list each sort of
 * object is kept in. The plan-backed class answers counts, items and unit membership straight from
 * the plan's lists on each call, without a copy, so positions hold only until those lists change.
 * The base class builds its reverse searches on those same virtual calls, which makes them work
 * for another implementation too. Callers get references to the farm's own objects and must not
 * keep them beyond the farm.
 */
#include "console/OperandSource.h"

#include "Common/StoreObject.h"
#include "Common/UndoList.h"
#include "farm/Allocation.h"
#include "farm/Block.h"
#include "farm/BlockDisplayList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmletData.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"

#include <string>

namespace verdane {

namespace {

// The cast to a reference raises std::bad_cast when the item is not a store object, so no caller
// has to test the result.
TStoreObject& storeItem(const TUndoList& list, int index) {
    return dynamic_cast<TStoreObject&>(*list.GetItem(index));
}

// The working plan's lists: blocks in the tree's display order, enterprises with their mobs,
// the species groups and the farm units.
class PlanOperandSource : public OperandSource {
public:
    // The plan is looked up once, here. Only references are kept, so both the farm and this plan
    // must outlive the source.
    explicit PlanOperandSource(TFarm& farm) : m_farm(farm), m_plan(*farm.Plan()) {}

    TStoreObject& Farm() const override { return m_farm; }
    int BlockCount() const override { return display().Count(); }
    TStoreObject& GetBlock(int index) const override {
        // The result is a reference, which cannot express "no block", so a null from the display
        // list becomes the list-index error.
        TBlock* block = display().GetBlock(index);
        if (!block) throw ListIndexError(index);
        return *block;
    }
    int EnterpriseCount() const override { return m_plan.Enterprises().Count(); }
    TStoreObject& GetEnterprise(int index) const override {
        return storeItem(m_plan.Enterprises(), index);
    }
    int MobCount(int enterprise) const override {
        return m_plan.Enterprises().GetEnterprise(enterprise)->Mobs().Count();
    }
    TStoreObject& GetMob(int enterprise, int index) const override {
        return storeItem(m_plan.Enterprises().GetEnterprise(enterprise)->Mobs(), index);
    }
    int GroupCount() const override { return m_plan.SpeciesGroups().Count(); }
    TStoreObject& GetGroup(int index) const override {
        TSpeciesGroup* group = m_plan.SpeciesGroups().GetGroup(index);
        if (!group) throw ListIndexError(index);
        return *group;
    }
    bool GroupAny(const TStoreObject& group) const override {
        // The cast is unchecked: pass only a species group, such as one obtained from GetGroup.
        return static_cast<const TSpeciesGroup&>(group).Any();
    }
    int FarmUnitCount() const override { return m_plan.Farmlets().Count(); }
    // The whole-farm unit reads as an empty name while the farm does not show farm units.
    std::string FarmUnitName(int unit) const override {
        return m_plan.Farmlets().GetUnit(unit)->Name();
    }
    bool InUnit(const TStoreObject& object, int unit) const override {
        // This test comes before the type tests, so a negative unit accepts even the farm itself,
        // which for unit 0 and up falls through to false.
        if (unit < 0) return true;
        if (const auto* block = dynamic_cast<const TBlock*>(&object))
            return block->Allocation().All().GetIncludes(unit);
        if (const auto* mob = dynamic_cast<const TMob*>(&object))
            return mob->Allocation().All().GetIncludes(unit);
        if (const auto* enterprise = dynamic_cast<const TEnterprise*>(&object))
            return enterprise->GetVisibleForUnitAll(unit);
        if (const auto* group = dynamic_cast<const TSpeciesGroup*>(&object))
            return group->GetVisibleForUnitAll(unit);
        return false;
    }
    // The species groups are held by the plan's group list, which is not an item list.
    int OwnerPosition(const TStoreObject& object) const override {
        if (const auto* group = dynamic_cast<const TSpeciesGroup*>(&object))
            return m_plan.SpeciesGroups().IndexOf(group);
        return OperandSource::OwnerPosition(object);
    }

private:
    TBlockDisplayList& display() const { return m_plan.Blocks().Display(); }

    TFarm& m_farm;
    TPlan& m_plan;
};

}  // namespace

int OperandSource::OwnerPosition(const TStoreObject& object) const {
    // An object without a parent, or whose parent is not an item list, makes the cast yield null
    // and so gives -1.
    const auto* list = dynamic_cast<const TUndoList*>(object.Parent());
    return list ? list->IndexOf(&object) : -1;
}

int OperandSource::BlockPosition(const TStoreObject& block) const {
    // Objects are matched by address, not by content, so two blocks with equal data keep separate
    // positions.
    for (int i = 0; i < BlockCount(); ++i)
        if (&GetBlock(i) == &block) return i;
    return -1;
}

int OperandSource::EnterprisePosition(const TStoreObject& enterprise) const {
    for (int i = 0; i < EnterpriseCount(); ++i)
        if (&GetEnterprise(i) == &enterprise) return i;
    return -1;
}

int OperandSource::GroupPosition(const TStoreObject& group) const {
    for (int i = 0; i < GroupCount(); ++i)
        if (&GetGroup(i) == &group) return i;
    return -1;
}

std::pair<int, int> OperandSource::MobPosition(const TStoreObject& mob) const {
    // Mobs are searched enterprise by enterprise; the first mob of the second enterprise gives {1,
    // 0}.
    for (int e = 0; e < EnterpriseCount(); ++e)
        for (int m = 0; m < MobCount(e); ++m)
            if (&GetMob(e, m) == &mob) return {e, m};
    return {-1, -1};
}

std::unique_ptr<OperandSource> MakePlanOperandSource(TFarm& farm) {
    return std::make_unique<PlanOperandSource>(farm);
}

}  // namespace verdane
