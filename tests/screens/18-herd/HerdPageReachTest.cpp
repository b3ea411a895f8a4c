// The page menus' "Numbers" and "Stock Rec." open the numbers and reconciliation pages through
// the page registry.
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

// Applies two conditions to the first entry with this caption: it is added to the menu, and it is
// enabled. If no entry matches, the answer is false.
bool herdMenuShows(PageMenuKind kind, const std::string& caption, const PageMenuFacts& facts) {
    for (const PageMenuEntry& entry : PageMenuEntries(kind, facts))
        if (entry.Caption == caption)
            return IsPageItemAdded(entry.Kind, entry.Visible, facts.DiagnosticsOn) && entry.Enabled;
    return false;
}

using HerdPageReach = HerdReportTest;

TEST_F(HerdPageReach, TheMenuItemsOpenTheNumbersAndReconciliationPages) {
    TEnterprise& dairy = *m_farm.Plan()->Enterprises().GetEnterprise(0);
    // Default facts, so the items must be offered without any special setting.
    const PageMenuFacts facts;
    // The caption alone does not fix the page: "Numbers" leads to TFrameNumbers for a mob but to
    // TFrameMobRec for an enterprise, so the object is part of each lookup.
    const struct {
        PageMenuKind kind;
        const char* caption;
        TStoreObject* object;
        const char* className;
    } reaches[] = {
        {PageMenuKind::Mob, "Numbers", &cows(), "TFrameNumbers"},
        {PageMenuKind::Enterprise, "Numbers", &dairy, "TFrameMobRec"},
        {PageMenuKind::Farm, "Stock Rec.", &m_farm, "TFrameStockRec"},
        {PageMenuKind::Enterprise, "Stock Rec.", &dairy, "TFrameStockRec"},
        {PageMenuKind::Plan, "Stock Rec.", m_farm.Plan(), "TFrameStockRec"},
    };
    const TDisplayFrameController controller;
    for (const auto& r : reaches) {
        // Captions repeat among the cases, so the class name is added to tell failures apart.
        SCOPED_TRACE(std::string(r.caption) + " of " + r.className);
        EXPECT_TRUE(herdMenuShows(r.kind, r.caption, facts));
        const TFrameDisplayClass* viewClass = controller.FrameByName(r.object, -1, r.caption);
        ASSERT_NE(viewClass, nullptr);
        EXPECT_EQ(viewClass->ClassName, r.className);
        // Checked before the call, as a class without a creator could not be opened.
        ASSERT_TRUE(viewClass->Create);
        const std::unique_ptr<TFrameDisplay> view = viewClass->Create();
        view->SetSelObject(r.object);
        // The page must report the very class object that the lookup returned, so addresses are
        // compared.
        EXPECT_EQ(&view->ClassType(), viewClass);
        EXPECT_FALSE(view->Title().PageName().empty());
    }
}

}  // namespace
}  // namespace verdane::test
