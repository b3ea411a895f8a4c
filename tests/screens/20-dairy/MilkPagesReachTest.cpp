// Where the milk and physical summary pages are reached: the page menus' entries of all farms, a
// farm, a plan, an enterprise and a mob open their classes through the page registry.
#include "DairyIntakeTestSupport.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "screens/20-dairy/FrameDairySumm.h"
#include "screens/20-dairy/FrameMilkReport.h"
#include "shell/DisplayFrameController.h"
#include "shell/PageMenus.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

class MilkPagesReach : public DairyIntakeTest {
protected:
    // The class the page entry of the menu opens for the object; null when the menu has no such
    // page entry.
    static const TFrameDisplayClass* opened(PageMenuKind kind, const std::string& caption,
                                            TStoreObject& object) {
        PageMenuFacts facts;
        facts.Female = true;
        facts.CanBeMated = true;
        for (const PageMenuEntry& entry : PageMenuEntries(kind, facts)) {
            if (entry.Caption != caption || entry.Kind != PageItemKind::Page) continue;
            if (!IsPageItemAdded(entry.Kind, entry.Visible, facts.DiagnosticsOn)) return nullptr;
            return TDisplayFrameController().FrameByName(&object, -1, entry.Caption);
        }
        return nullptr;
    }
};

TEST_F(MilkPagesReach, EachMenuOpensItsPage) {
    TPlan& plan = *m_farm.Plan();
    TEnterprise& dairy = *plan.Enterprises().GetEnterprise(0);
    const struct {
        const char* name;
        PageMenuKind kind;
        const char* caption;
        TStoreObject* object;
        const TFrameDisplayClass* opens;
    } cases[] = {
        {"farm milk", PageMenuKind::Farm, "Milk", &m_farm, &TFrameNetMilk2::Class()},
        {"enterprise milk", PageMenuKind::Enterprise, "Milk", &dairy, &TFrameMilkReport::Class()},
        {"mob milk", PageMenuKind::Mob, "Milk", &cows(), &TFrameMilkReport::Class()},
        {"mob milkers", PageMenuKind::Mob, "Milkers", &cows(), &TFrameMilkers::Class()},
        {"all farms summary", PageMenuKind::AllFarms, "Physical Summary", &m_root,
         &TFrameDairySumm::Class()},
        {"farm summary", PageMenuKind::Farm, "Physical Summary", &m_farm,
         &TFrameDairySumm::Class()},
        {"plan summary", PageMenuKind::Plan, "Physical Summary", &plan, &TFrameDairySumm::Class()},
        {"all farms comparison", PageMenuKind::AllFarms, "Physical Summary ", &m_root,
         &TFrameCompareDairySumm::Class()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(opened(c.kind, c.caption, *c.object), c.opens);
    }
}

}  // namespace
}  // namespace verdane::test
