// The page menus' "Profile" and "Weight Rec." and the page name "live weights" open the weight
// pages through the page registry.
#include "HerdReportTestSupport.h"
#include "farm/Enterprise.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdane::test {
namespace {

// The first entry with the caption decides: it must be both added to the menu and enabled. A
// caption that is not on the menu gives false.
bool weightMenuShows(PageMenuKind kind, const std::string& caption, const PageMenuFacts& facts) {
    for (const PageMenuEntry& entry : PageMenuEntries(kind, facts))
        if (entry.Caption == caption)
            return IsPageItemAdded(entry.Kind, entry.Visible, facts.DiagnosticsOn) && entry.Enabled;
    return false;
}

using WeightPagesReach = HerdReportTest;

// Each row is taken from the menu entry, where there is one, through the page registry to a view
// that shows the object. The farm and an enterprise reach the same weight reconciliation class by
// the same page name.
TEST_F(WeightPagesReach, MenuItemsAndThePageNameOpenTheWeightPages) {
    TEnterprise& dairy = *m_farm.Plan()->Enterprises().GetEnterprise(0);
    const PageMenuFacts facts;
    const struct {
        const char* name;
        PageMenuKind kind;
        // False for a page that is looked up by its name alone, so the menu check is skipped.
        bool onMenu;
        const char* page;
        TStoreObject* object;
        const char* className;
        const char* title;
    } reaches[] = {
        {"profile", PageMenuKind::Mob, true, "Profile", &cows(), "TFrameMobProfile", "Mob Profile"},
        {"farm weight rec.", PageMenuKind::Farm, true, "Weight Rec.", &m_farm, "TFrameWeightRec",
         "Weight Reconciliation"},
        {"enterprise weight rec.", PageMenuKind::Enterprise, true, "Weight Rec.", &dairy,
         "TFrameWeightRec", "Weight Reconciliation"},
        {"live weights", PageMenuKind::Mob, false, "live weights", &cows(), "TFrameLiveWeights",
         "Live Weights"},
    };
    const TDisplayFrameController controller;
    for (const auto& r : reaches) {
        SCOPED_TRACE(r.name);
        if (r.onMenu) {
            EXPECT_TRUE(weightMenuShows(r.kind, r.page, facts));
        }
        const TFrameDisplayClass* viewClass = controller.FrameByName(r.object, -1, r.page);
        // Fatal, since the lines below use the pointer.
        ASSERT_NE(viewClass, nullptr);
        EXPECT_EQ(viewClass->ClassName, r.className);
        ASSERT_TRUE(viewClass->Create);
        // The view belongs to this pass of the loop and is destroyed before the next row.
        const std::unique_ptr<TFrameDisplay> view = viewClass->Create();
        view->SetSelObject(r.object);
        // Compares addresses: the view must report the very class object that the registry
        // returned, not merely one of the same name.
        EXPECT_EQ(&view->ClassType(), viewClass);
        EXPECT_EQ(view->Title().PageName(), r.title);
    }
}

}  // namespace
}  // namespace verdane::test
