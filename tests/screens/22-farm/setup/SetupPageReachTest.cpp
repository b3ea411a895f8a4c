// The page menus' set-up items open the set-up screens through the page registry, and showing
// them leaves the farm as it was.
#include "SetupScreenTestSupport.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/ForestryBlock.h"
#include "farm/OtherBlock.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "finance/ExpensePlan.h"
#include "finance/ExpensePlanList.h"
#include "screens/22-farm/setup/FrameFarmProperties.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameDisplay.h"
#include "shell/PageMenus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdane::test {
namespace {

// Answers from the first entry whose caption matches exactly, and later entries are not looked at.
// A caption that is absent gives false, just like one that is hidden or disabled, so a false
// result does not tell these apart.
bool menuShows(PageMenuKind kind, const std::string& caption, const PageMenuFacts& facts) {
    for (const PageMenuEntry& entry : PageMenuEntries(kind, facts))
        if (entry.Caption == caption)
            return IsPageItemAdded(entry.Kind, entry.Visible, facts.DiagnosticsOn) && entry.Enabled;
    return false;
}

// Adds nothing to the base fixture; it only gives these tests a suite name of their own.
class SetupPageReach : public SetupFarmTest {};

TEST_F(SetupPageReach, TheMenuItemsOpenTheSetUpScreens) {
    // The default layout has a herd and two pastoral blocks, which is what makes index 0 valid for
    // both the enterprise and the block taken below.
    build();
    TEnterprise& dairy = *plan().Enterprises().GetEnterprise(0);
    TPastoralBlock& block = *plan().Blocks().PastoralList().GetPastoralBlock(0);
    // The facts are set by hand and not read from the farm, so what the menu offers depends here
    // only on these flags.
    PageMenuFacts facts;
    facts.ShowExclusions = true;
    facts.Pastoral = true;
    // The caption alone does not decide the screen. "Land Use" gives one class for the farm, plan,
    // block and root, while "Properties" gives a different class for each kind of object it is
    // asked of.
    const struct {
        PageMenuKind kind;
        const char* caption;
        TStoreObject* object;
        const char* className;
    } reaches[] = {
        {PageMenuKind::Farm, "Properties", &m_farm, "TFrameFarmProperties"},
        {PageMenuKind::Farm, "Exclusions", &m_farm, "TFrameFarmExclusions"},
        {PageMenuKind::Farm, "Land Use", &m_farm, "TFrameLandUse"},
        {PageMenuKind::Enterprise, "Properties", &dairy, "TFrameEnterpriseProperties"},
        {PageMenuKind::Enterprise, "Exclusions", &dairy, "TFrameEnterpriseExclusions"},
        {PageMenuKind::Plan, "Land Use", &plan(), "TFrameLandUse"},
        {PageMenuKind::Block, "Land Use", &block, "TFrameLandUse"},
        {PageMenuKind::AllFarms, "Land Use", &m_root, "TFrameLandUse"},
        {PageMenuKind::Block, "Properties", &block, "TFramePastoralProperties"},
        {PageMenuKind::Block, "Paddocks", &block, "TFramePaddocks2"},
        {PageMenuKind::BlockGroup, "Properties", &plan().Blocks().Pastoral(),
         "TFrameBlockGroupProperties"},
        {PageMenuKind::Farm, "Pasture Types", &m_farm, "TFramePastureTypes"},
        {PageMenuKind::Farm, "Utilisation Patterns", &m_farm, "TFrameUtilisations"},
    };
    const TDisplayFrameController controller;
    for (const auto& r : reaches) {
        SCOPED_TRACE(std::string(r.caption) + " of " + r.className);
        EXPECT_TRUE(menuShows(r.kind, r.caption, facts));
        // The menu's caption doubles as the page name in this lookup, so rewording a caption on
        // one side only would leave its item without a screen.
        const TFrameDisplayClass* viewClass = controller.FrameByName(r.object, -1, r.caption);
        ASSERT_NE(viewClass, nullptr);
        EXPECT_EQ(viewClass->ClassName, r.className);
        // Create is a callable held in the class record, so it is tested before it is called on
        // the next line.
        ASSERT_TRUE(viewClass->Create);
        const std::unique_ptr<TFrameDisplay> view = viewClass->Create();
        // Compares addresses: the new view must report the very record it was made from, not
        // merely one with the same name.
        EXPECT_EQ(&view->ClassType(), viewClass);
    }
    // The exclusions only with their setting.
    facts.ShowExclusions = false;
    // Only the one flag differs from the facts used in the loop, where both of these entries were
    // shown, so the change can come from nothing else.
    EXPECT_FALSE(menuShows(PageMenuKind::Farm, "Exclusions", facts));
    EXPECT_FALSE(menuShows(PageMenuKind::Enterprise, "Exclusions", facts));
}

// Showing a page reads the model and writes nothing: the farm stays saved, so Save stays off and
// closing asks nothing.
TEST_F(SetupPageReach, ShowingTheSetUpPagesLeavesTheFarmUnchanged) {
    buildStandard();
    TEnterprise& dairy = *plan().Enterprises().GetEnterprise(0);
    const TDisplayFrameController controller;
    TStoreObject* block = plan().Blocks().PastoralList().GetPastoralBlock(0);
    TStoreObject* group = &plan().Blocks().Pastoral();
    // Six pages by four objects make 24 pairs. The casts on the first two objects give the braced
    // list a single element type, which the range loop needs to deduce it.
    for (const char* page : {"properties", "exclusions", "land use", "paddocks", "pasture types",
                             "utilisation patterns"})
        for (TStoreObject* object : {static_cast<TStoreObject*>(&m_farm),
                                     static_cast<TStoreObject*>(&dairy), block, group}) {
            SCOPED_TRACE(std::string(page) + " of " + object->Name());
            // Marked saved again for each pair and before the view exists, so a write during
            // construction, selection or refresh is caught and blamed on the right page and
            // object.
            m_farm.SetSaved(true);
            const TFrameDisplayClass* viewClass = controller.FrameByName(object, -1, page);
            // A pair for which the controller has no frame is passed over, not failed.
            if (!viewClass) continue;
            const std::unique_ptr<TFrameDisplay> view = viewClass->Create();
            view->SetSelObject(object);
            view->Refresh();
            EXPECT_TRUE(m_farm.Saved());
        }
}

// The properties page of a block follows its type; a group's is the group screen.
TEST_F(SetupPageReach, TheBlockPropertiesFollowTheBlockType) {
    buildStandard();
    TBlocks& blocks = plan().Blocks();
    // The pastoral block comes from the standard farm, while the forestry and undeveloped blocks
    // are added as the table is built. The last row is the group itself, not a block in it.
    const struct {
        TStoreObject* object;
        const char* className;
    } cases[] = {
        {blocks.PastoralList().GetPastoralBlock(0), "TFramePastoralProperties"},
        {static_cast<TStoreObject*>(blocks.Forestry().List().AddItem()),
         "TFrameForestryProperties"},
        {static_cast<TStoreObject*>(blocks.Undeveloped().List().AddItem()),
         "TFrameUndevelopedProperties"},
        {&blocks.Forestry(), "TFrameBlockGroupProperties"},
    };
    const TDisplayFrameController controller;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        // All four rows ask for the same page name, so the object's type alone must lead to the
        // different classes.
        const TFrameDisplayClass* viewClass = controller.FrameByName(c.object, -1, "Properties");
        ASSERT_NE(viewClass, nullptr);
        EXPECT_EQ(viewClass->ClassName, c.className);
    }
}

// A plan whose expense plan was never chosen shows the one it would take, and keeps none.
TEST_F(SetupPageReach, TheFarmPropertiesShowTheDefaultExpensePlanWithoutStoringIt) {
    build();
    TExpensePlanList& plans = m_farm.ExpensePlans();
    plans.EnsureDefaultPlans();
    ASSERT_GT(plans.Count(), 0);
    // Establishes the starting point: if the plan already used the default, the checks after the
    // view is filled would say nothing about storing it.
    ASSERT_FALSE(plan().UsingExpensePlan(plans.Default()));
    TFrameFarmProperties view;
    // Selecting the farm is enough to fill the field; no Refresh is called. The name check that
    // follows shows the default on screen while the plan still does not use it.
    view.SetSelObject(&m_farm);
    EXPECT_EQ(view.edtExpenses.ItemText(), plans.Default()->Name());
    EXPECT_FALSE(plan().UsingExpensePlan(plans.Default()));
    // Chosen, it is stored.
    ASSERT_TRUE(view.edtExpenses.Choose(view.edtExpenses.ItemIndex));
    EXPECT_TRUE(plan().UsingExpensePlan(plans.Default()));
}

}  // namespace
}  // namespace verdane::test
