// Where the supplement and intake pages are reached: the page menus' entries of the farm, plan,
// enterprise and all farms open their classes through the page registry.
#include "SuppScreenTestSupport.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/FarmContext.h"
#include "screens/22-farm/feeds/FrameAllocation.h"
#include "screens/22-farm/feeds/FrameAllowancePlot.h"
#include "screens/22-farm/feeds/FrameSuppInventories.h"
#include "screens/22-farm/feeds/FrameSuppRec.h"
#include "screens/22-farm/feeds/FrameSupplements.h"
#include "shell/DisplayFrameController.h"
#include "shell/PageMenus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdane::test {
namespace {

// The tests compare the address of the class that opened() returns with the expected frame's
// Class(), so an entry counts as reached only when the registry answers with that very class
// object.
class SuppPagesReach : public StandardSuppFarmTest {
protected:
    // The class the entry of the menu opens for the object; null when the menu adds no such
    // entry.
    const TFrameDisplayClass* opened(PageMenuKind kind, const PageMenuFacts& facts,
                                     const std::string& caption, TStoreObject& object) {
        // The first entry with the caption decides: when that one is not added to the menu the
        // answer is null, and no later entry of the same caption is looked at.
        for (const PageMenuEntry& entry : PageMenuEntries(kind, facts)) {
            if (entry.Caption != caption) continue;
            if (!IsPageItemAdded(entry.Kind, entry.Visible, facts.DiagnosticsOn)) return nullptr;
            return TDisplayFrameController().FrameByName(&object, -1, entry.Caption);
        }
        return nullptr;
    }
};

TEST_F(SuppPagesReach, TheSupplementsEntryOpensTheContainerInEitherLabel) {
    for (const bool uk : {false, true}) {
        SCOPED_TRACE(uk ? "UK" : "NZ");
        // The region goes in before the label is read, so the facts carry the wording under test:
        // region 11 must give "Forage & Feeds" and region 1 "Supplements".
        m_farm.Context().SetRegion(uk ? 11 : 1);
        PageMenuFacts facts;
        facts.SupplementsLabel = m_farm.Context().GetLabelSupplement(true);
        const std::string caption = uk ? "Forage & Feeds" : "Supplements";
        EXPECT_EQ(facts.SupplementsLabel, caption);
        EXPECT_EQ(opened(PageMenuKind::Farm, facts, caption, m_farm), &TFrameSupplements::Class());
        EXPECT_EQ(opened(PageMenuKind::Plan, facts, caption, plan()), &TFrameSupplements::Class());
    }
    const std::unique_ptr<TFrameDisplay> page = TFrameSupplements::Class().Create();
    page->SetSelObject(&m_farm);
    auto& container = dynamic_cast<TFrameSupplements&>(*page);
    // The cast is unchecked and relies on the inventories being the container's frame 0.
    EXPECT_EQ(static_cast<TFrameSuppInventories&>(container.GetFrame(0)).Menu().size(), 4u);
    // The page is tidied up while the farm it shows still exists; the pointer frees it afterwards.
    page->TidyUp();
}

TEST_F(SuppPagesReach, TheReportsOpenTheSummaryAndTheAllocation) {
    const PageMenuFacts facts;
    // The trailing space belongs to the caption. opened() compares whole strings, and
    // "Supplements" without the space is the entry that opens the container.
    EXPECT_EQ(opened(PageMenuKind::Farm, facts, "Supplements ", m_farm), &TFrameSuppRec::Class());
    EXPECT_EQ(opened(PageMenuKind::Farm, facts, "Allocation", m_farm), &TFrameAllocation::Class());
    EXPECT_EQ(opened(PageMenuKind::Plan, facts, "Allocation", plan()), &TFrameAllocation::Class());
    TEnterprise& dairy = *plan().Enterprises().GetEnterprise(0);
    EXPECT_EQ(opened(PageMenuKind::Enterprise, facts, "Allocation", dairy),
              &TFrameAllocation::Class());
}

TEST_F(SuppPagesReach, TheAllowancePlotNeedsTheDiagnosticsSwitch) {
    PageMenuFacts facts;
    // These two lookups are repeated below with nothing changed but DiagnosticsOn, so the switch
    // alone accounts for the null.
    EXPECT_EQ(opened(PageMenuKind::Farm, facts, "Allowance Plot", m_farm), nullptr);
    EXPECT_EQ(opened(PageMenuKind::AllFarms, facts, "Allowance Plot", m_root), nullptr);
    facts.DiagnosticsOn = true;
    EXPECT_EQ(opened(PageMenuKind::Farm, facts, "Allowance Plot", m_farm),
              &TFrameAllowancePlot::Class());
    EXPECT_EQ(opened(PageMenuKind::AllFarms, facts, "Allowance Plot", m_root),
              &TFrameAllowancePlot::Class());
}

}  // namespace
}  // namespace verdane::test
