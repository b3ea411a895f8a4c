/*
 * Checks a selection that holds one object and a unit number and derives farm, plan, enterprise,
 * block, list, calendar and context from them. SetSelObject also moves the current farm of the
 * root and fires the change handler, which the fixture counts. The fixture hangs its objects under
 * the second of two farms, so a test can make the first one current and see whether selecting
 * moves it.
 */
#include "farm/Selection.h"

#include "Common/StoreList.h"
#include "FarmTestSupport.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/FarmletData.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"

#include <gtest/gtest.h>

#include <memory>

namespace verdane::test {
namespace {

// Stand-ins answering the type codes of objects whose classes are not built yet.
class CodedObject : public TStoreObject {
public:
    // The letter, not the C++ class, decides what the selection takes the object for: one built
    // with 'M' comes back from Mob().
    CodedObject(TUndoObject* parent, char code) : TStoreObject(parent), m_code(code) {}
    char Code() const override { return m_code; }

private:
    char m_code;
};

class SelectionTest : public ::testing::Test {
protected:
    SelectionTest() {
        // The shared root has to be set up before FarmData() hands it out. Root, farms and plan
        // are borrowed pointers that the fixture does not free.
        InitialiseFarmData();
        root = FarmData();
        first = root->AddFarm();
        second = root->AddFarm();
        second->SetName("Dale");
        plan = second->Plan();
        // The parents form the chain the selection climbs: mob, its list, enterprise, the plan's
        // enterprise list, plan, second farm.
        enterprise = std::make_unique<CodedObject>(&plan->Enterprises(), 'E');
        mobs = std::make_unique<TStoreList>(enterprise.get());
        mob = std::make_unique<CodedObject>(mobs.get(), 'M');
        mob->SetName("Heifers");
        block = std::make_unique<CodedObject>(plan, 'B');
        group = std::make_unique<CodedObject>(plan, 'G');
        feed = std::make_unique<CodedObject>(second, 'X');
        selection.SetOnChange([this](TSelection&) { ++changes; });
    }
    ~SelectionTest() override {
        // Children go before their parents: the mob, then its list, then the enterprise.
        mob.reset();
        mobs.reset();
        enterprise.reset();
    }

    // Declared first, so it exists before the constructor body sets up the farm data and outlives
    // the other members.
    ScratchSettings settings;
    TFarmData* root = nullptr;
    TFarm* first = nullptr;
    TFarm* second = nullptr;
    TPlan* plan = nullptr;
    std::unique_ptr<CodedObject> enterprise;
    std::unique_ptr<TStoreList> mobs;
    std::unique_ptr<CodedObject> mob;
    std::unique_ptr<CodedObject> block;
    std::unique_ptr<CodedObject> group;
    std::unique_ptr<CodedObject> feed;
    TSelection selection;
    int changes = 0;
};

TEST_F(SelectionTest, NothingSelected) {
    EXPECT_EQ(selection.Code(), '?');
    EXPECT_TRUE(selection.None());
    EXPECT_FALSE(selection.Exists());
    EXPECT_EQ(selection.SelUnit(), -1);
    EXPECT_EQ(selection.Name(), "");
    EXPECT_EQ(selection.FarmData(), nullptr);
    EXPECT_EQ(selection.Farm(), nullptr);
    EXPECT_EQ(selection.Plan(), nullptr);
    EXPECT_EQ(selection.Cal(), nullptr);
    // Unlike the other answers, the context is not null without a selection: it falls back to the
    // one of the root.
    EXPECT_EQ(selection.Context(), &root->Context());
}

TEST_F(SelectionTest, SelectingAMobMakesItsFarmCurrent) {
    // Starting from the other farm makes the switch to the second one visible.
    root->SetCurrent(first);
    selection.SetSelObject(mob.get());
    // Moving the current farm along with the selection still counts as a single change.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(root->Current(), second);
    EXPECT_EQ(selection.Code(), 'M');
    EXPECT_EQ(selection.Name(), "Heifers");
    EXPECT_EQ(selection.Mob(), mob.get());
    EXPECT_EQ(selection.Enterprise(), enterprise.get());
    EXPECT_EQ(selection.Plan(), plan);
    EXPECT_EQ(selection.Farm(), second);
    EXPECT_EQ(selection.FarmData(), root);
    EXPECT_EQ(selection.List(), mobs.get());
    EXPECT_EQ(selection.Cal(), second->FarmCal());
    EXPECT_EQ(selection.Context(), &second->Context());
    EXPECT_EQ(selection.Block(), nullptr);
}

TEST_F(SelectionTest, WhatEachCodeGives) {
    struct Case {
        const char* name;
        TStoreObject* object;
        TFarm* farm;
        TPlan* plan;
        TStoreObject* enterprise;
        TStoreObject* block;
        TUndoObject* list;
    };
    // The list is the direct parent for an enterprise or a block, which for a block is the plan
    // itself. The species group has a farm and a plan but no list. The feed hangs directly under
    // the second farm, yet its letter 'X' yields nothing at all.
    const Case cases[] = {{"farm", second, second, plan, nullptr, nullptr, nullptr},
                          {"plan", plan, second, plan, nullptr, nullptr, nullptr},
                          {"enterprise", enterprise.get(), second, plan, enterprise.get(), nullptr,
                           &plan->Enterprises()},
                          {"block", block.get(), second, plan, nullptr, block.get(), plan},
                          {"species group", group.get(), second, plan, nullptr, nullptr, nullptr},
                          {"feed", feed.get(), nullptr, nullptr, nullptr, nullptr, nullptr}};
    // The same selection is reused, so each row also shows that nothing lingers: the feed must
    // lose the farm the species group had.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selection.SetSelObject(c.object);
        EXPECT_EQ(selection.Farm(), c.farm);
        EXPECT_EQ(selection.Plan(), c.plan);
        EXPECT_EQ(selection.Enterprise(), c.enterprise);
        EXPECT_EQ(selection.Block(), c.block);
        EXPECT_EQ(selection.List(), c.list);
        EXPECT_EQ(selection.Mob(), nullptr);
        EXPECT_EQ(selection.Cal(), c.farm ? c.farm->FarmCal() : nullptr);
        EXPECT_EQ(selection.FarmData(), c.farm ? root : nullptr);
    }
}

// The root belongs to no farm, so the current one stays. Calendar and context then come from the
// root instead of a farm.
TEST_F(SelectionTest, SelectingTheRootLeavesTheCurrentFarm) {
    root->SetCurrent(second);
    selection.SetSelObject(root);
    EXPECT_EQ(root->Current(), second);
    EXPECT_EQ(selection.FarmData(), root);
    EXPECT_EQ(selection.Farm(), nullptr);
    EXPECT_EQ(selection.Cal(), &root->Cal());
    EXPECT_EQ(selection.Context(), &root->Context());
}

TEST_F(SelectionTest, SelectingAFarmUnitMakesTheFarmOfItsPlanCurrent) {
    TFarmlet unit(&plan->Farmlets());
    root->SetCurrent(first);
    selection.SetSelObject(&unit);
    // The current farm is found through the parents of the unit, although Farm() and Plan() give
    // null for the unit itself.
    EXPECT_EQ(root->Current(), second);
    EXPECT_EQ(selection.Farm(), nullptr);
    EXPECT_EQ(selection.Plan(), nullptr);
    EXPECT_EQ(selection.Cal(), nullptr);
}

TEST_F(SelectionTest, ObjectsOutsideAnyFarmClearTheCurrentFarm) {
    // This farm has no parent, so climbing from the pasture type reaches a farm that is not one of
    // the root's.
    TFarm loose(nullptr);
    CodedObject pastureType(&loose, 'Y');
    root->SetCurrent(second);
    selection.SetSelObject(&pastureType);
    // A cleared current farm reads as the first farm, not as null. That is why the test starts
    // from the second.
    EXPECT_EQ(root->Current(), first);
}

TEST_F(SelectionTest, OnlyNewValuesFireAndClearFiresNothing) {
    selection.SetSelObject(second);
    selection.SetSelObject(second);
    EXPECT_EQ(changes, 1);
    selection.SetSelUnit(2);
    selection.SetSelUnit(2);
    EXPECT_EQ(selection.SelUnit(), 2);
    // One change for the object and one for the unit; the two repeated calls added none.
    EXPECT_EQ(changes, 2);
    selection.Clear();
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(selection.None());
    EXPECT_EQ(selection.SelUnit(), -1);
    // Change fires unconditionally, so it can announce a Clear, which itself stays silent.
    selection.Change();
    EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace verdane::test
