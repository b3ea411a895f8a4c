// The page menus' growth report items open the growth report screens through the page
// registry.
#include "GrowthScreenTestSupport.h"
#include "farm/Blocks.h"
#include "farm/PastoralBlockList.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"

#include <memory>
#include <string>

namespace verdane::test {
namespace {

// The first entry with this caption decides. A caption that is not in the menu gives false, just
// as a hidden or disabled entry does.
bool growthMenuShows(PageMenuKind kind, const std::string& caption, const PageMenuFacts& facts) {
    for (const PageMenuEntry& entry : PageMenuEntries(kind, facts))
        if (entry.Caption == caption)
            return IsPageItemAdded(entry.Kind, entry.Visible, facts.DiagnosticsOn) && entry.Enabled;
    return false;
}

using GrowthPageReach = GrowthSystem2;

TEST_F(GrowthPageReach, TheMenuItemsOpenTheGrowthReports) {
    TStoreObject* block = plan().Blocks().PastoralList().GetPastoralBlock(0);
    // The class name is what the caption must lead to for that object; isDiagnostic marks the
    // items that may show only while diagnostics are on.
    const struct {
        PageMenuKind kind;
        const char* caption;
        TStoreObject* object;
        const char* className;
        bool isDiagnostic;
    } reaches[] = {
        {PageMenuKind::Farm, "Pasture Growth", &m_farm, "TFrameNetGrowth1", false},
        {PageMenuKind::Plan, "Pasture Growth", &plan(), "TFrameNetGrowth1", false},
        {PageMenuKind::Block, "Pasture Growth", block, "TFrameNetGrowth1", false},
        {PageMenuKind::Farm, "PGR Diagnostic", &m_farm, "TFrameNetGrowth2", true},
        {PageMenuKind::Farm, "PGR Targets", &m_farm, "TFramePGRTargets", true},
        {PageMenuKind::Farm, "Model Days", &m_farm, "TFrameModelDays", true},
        {PageMenuKind::Farm, "Compare Growth", &m_farm, "TFramePastureHistory", false},
        {PageMenuKind::Farm, "Growth Rates - diagnostic", &m_farm, "TFrameGrowthRates", true},
    };
    const TDisplayFrameController controller;
    for (const auto& r : reaches) {
        SCOPED_TRACE(std::string(r.caption) + " of " + r.className + " in menu " +
                     std::to_string(static_cast<int>(r.kind)));
        // Built afresh for each row, so that the DiagnosticsOn set below cannot leak into the next
        // row's first check.
        PageMenuFacts facts;
        facts.Pastoral = true;
        facts.UnitsShown = true;
        // Checked before diagnostics are switched on: an ordinary item must already show and a
        // diagnostic one must not. Afterwards both kinds must show.
        EXPECT_EQ(growthMenuShows(r.kind, r.caption, facts), !r.isDiagnostic);
        facts.DiagnosticsOn = true;
        EXPECT_TRUE(growthMenuShows(r.kind, r.caption, facts));
        const TFrameDisplayClass* viewClass = controller.FrameByName(r.object, -1, r.caption);
        // The record is dereferenced and its Create called below, so a failed lookup has to end
        // the test here.
        ASSERT_NE(viewClass, nullptr);
        EXPECT_EQ(viewClass->ClassName, r.className);
        ASSERT_TRUE(viewClass->Create);
        const std::unique_ptr<TFrameDisplay> view = viewClass->Create();
        view->SetSelObject(r.object);
        // Compares addresses: the view must report the very class record the lookup returned, not
        // merely one with an equal name.
        EXPECT_EQ(&view->ClassType(), viewClass);
        EXPECT_FALSE(view->Title().PageName().empty());
    }
    // The all-farms menu offers the page too (its screen is tested with the open farms).
    EXPECT_TRUE(growthMenuShows(PageMenuKind::AllFarms, "Pasture Growth", PageMenuFacts{}));
    // "Net Growth" is a second caption for the farm's "Pasture Growth" page and must lead to the
    // same class.
    const TFrameDisplayClass* alias = controller.FrameByName(&m_farm, -1, "Net Growth");
    ASSERT_NE(alias, nullptr);
    EXPECT_EQ(alias->ClassName, "TFrameNetGrowth1");
}

}  // namespace
}  // namespace verdane::test
