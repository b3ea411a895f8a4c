// The page menus' event and herd tables open their classes through the page registry.
#include "../HerdReportTestSupport.h"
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

// Judges the first entry with the caption and ignores later ones of the same name. True needs both
// halves: the item is added to the page menu under the facts' diagnostics setting, and it is
// enabled. A caption the menu lacks gives false, so a renamed item fails the expectation.
bool eventMenuShows(PageMenuKind kind, const std::string& caption, const PageMenuFacts& facts) {
    for (const PageMenuEntry& entry : PageMenuEntries(kind, facts))
        if (entry.Caption == caption)
            return IsPageItemAdded(entry.Kind, entry.Visible, facts.DiagnosticsOn) && entry.Enabled;
    return false;
}

using EventPageReach = HerdReportTest;

TEST_F(EventPageReach, TheMenuItemsOpenTheEventAndHerdTables) {
    TEnterprise& dairy = *m_farm.Plan()->Enterprises().GetEnterprise(0);
    const struct {
        PageMenuKind kind;
        const char* caption;
        TStoreObject* object;
        // Becomes DiagnosticsOn for the row. The farm's BCS item must show without it, while the
        // BCS rows of the enterprise and the mob are tried with it on.
        bool diagnostics;
        const char* className;
    } reaches[] = {
        {PageMenuKind::Enterprise, "Transfers", &dairy, false, "TFrameTransfers"},
        {PageMenuKind::Mob, "Transfers", &cows(), false, "TFrameTransfers"},
        {PageMenuKind::Enterprise, "Deaths", &dairy, false, "TFrameDeaths"},
        {PageMenuKind::Mob, "Deaths", &cows(), false, "TFrameDeaths"},
        {PageMenuKind::Mob, "Mgt. Events", &cows(), false, "TFrameMgteEvents"},
        {PageMenuKind::Enterprise, "BCS", &dairy, true, "TFrameBCSReport"},
        {PageMenuKind::Mob, "BCS", &cows(), true, "TFrameBCSReport"},
        {PageMenuKind::Farm, "BCS", &m_farm, false, "TFrameBCSReport"},
        {PageMenuKind::Farm, "EventDump", &m_farm, true, "TFrameEventDump"},
        {PageMenuKind::Farm, "Counts", &m_farm, true, "TFrameCounts"},
        {PageMenuKind::Enterprise, "Counts", &dairy, true, "TFrameCounts"},
    };
    const TDisplayFrameController controller;
    for (const auto& r : reaches) {
        SCOPED_TRACE(std::string(r.caption) + " of " + r.className);
        PageMenuFacts facts;
        facts.DiagnosticsOn = r.diagnostics;
        EXPECT_TRUE(eventMenuShows(r.kind, r.caption, facts));
        const TFrameDisplayClass* viewClass = controller.FrameByName(r.object, -1, r.caption);
        // Stops the test here, since the next lines read through the pointer.
        ASSERT_NE(viewClass, nullptr);
        EXPECT_EQ(viewClass->ClassName, r.className);
        ASSERT_TRUE(viewClass->Create);
        const std::unique_ptr<TFrameDisplay> view = viewClass->Create();
        view->SetSelObject(r.object);
        // Compares addresses, not names: the view must report the very class object that the
        // registry handed out.
        EXPECT_EQ(&view->ClassType(), viewClass);
        EXPECT_FALSE(view->Title().PageName().empty());
    }
    // The class depends on the object as well as on the caption: BCS on the root opens the
    // comparison page instead of the report.
    const TFrameDisplayClass* compare = controller.FrameByName(&m_root, -1, "BCS");
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(compare->ClassName, "TFrameCompareBCS");
}

}  // namespace
}  // namespace verdane::test
