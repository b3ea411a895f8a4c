#include "console/OperandSource.h"

#include "Common/StoreObject.h"
#include "Common/UndoList.h"
#include "farm/Block.h"
#include "farm/BlockDisplayList.h"
#include "farm/Blocks.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "platform/rtl/Error.h"

#include <string>

namespace verdane {

namespace {

Error listIndexError(int index) {
    return Error("List index out of bounds (" + std::to_string(index) + ")");
}

TStoreObject& storeItem(const TUndoList& list, int index) {
    return dynamic_cast<TStoreObject&>(*list.GetItem(index));
}

// The working plan's lists as the farm structure holds them today: blocks in the tree's display
// order. Enterprises, species groups and farm units have no classes yet: their lists hold no
// items, so they offer nothing, and no object has an allocation to a farm unit.
class PlanOperandSource : public OperandSource {
public:
    explicit PlanOperandSource(TFarm& farm) : m_farm(farm), m_plan(*farm.Plan()) {}

    TStoreObject& Farm() const override { return m_farm; }
    int BlockCount() const override { return display().Count(); }
    TStoreObject& GetBlock(int index) const override {
        TBlock* block = display().GetBlock(index);
        if (!block) throw listIndexError(index);
        return *block;
    }
    int EnterpriseCount() const override { return m_plan.Enterprises().Count(); }
    TStoreObject& GetEnterprise(int index) const override {
        return storeItem(m_plan.Enterprises(), index);
    }
    int MobCount(int) const override { return 0; }
    TStoreObject& GetMob(int, int index) const override { throw listIndexError(index); }
    int GroupCount() const override { return m_plan.SpeciesGroups().Count(); }
    TStoreObject& GetGroup(int index) const override {
        return storeItem(m_plan.SpeciesGroups(), index);
    }
    bool GroupAny(const TStoreObject&) const override { return false; }
    int FarmUnitCount() const override { return 0; }
    // The whole-farm unit reads as an empty name while the farm does not show farm units.
    std::string FarmUnitName(int) const override {
        return m_farm.ShowFarmlets() ? "Whole Farm" : "";
    }
    bool InUnit(const TStoreObject&, int unit) const override { return unit < 0; }

private:
    TBlockDisplayList& display() const { return m_plan.Blocks().Display(); }

    TFarm& m_farm;
    TPlan& m_plan;
};

}  // namespace

int OperandSource::OwnerPosition(const TStoreObject& object) const {
    const auto* list = dynamic_cast<const TUndoList*>(object.Parent());
    return list ? list->IndexOf(&object) : -1;
}

int OperandSource::BlockPosition(const TStoreObject& block) const {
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
    for (int e = 0; e < EnterpriseCount(); ++e)
        for (int m = 0; m < MobCount(e); ++m)
            if (&GetMob(e, m) == &mob) return {e, m};
    return {-1, -1};
}

std::unique_ptr<OperandSource> MakePlanOperandSource(TFarm& farm) {
    return std::make_unique<PlanOperandSource>(farm);
}

}  // namespace verdane
