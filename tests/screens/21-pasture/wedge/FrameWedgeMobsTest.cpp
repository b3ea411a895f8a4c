/*
 * Checks the page that lists the wedge's mobs in a menu and shows the selected one in a detail
 * frame with an intake view and a cover view. The fixture adds mobs that should and should not be
 * listed, and a stub stands in for the dialogs. Selecting the home farm fills the menu and creates
 * the detail frame, so this comes before any use of the detail.
 */
#include "screens/21-pasture/wedge/FrameWedgeMobs.h"

#include "../../../farm/FarmTestSupport.h"
#include "../WedgeFixture.h"
#include "Common/VerdanePersist.h"
#include "herd/Mob.h"
#include "land/WedgeMob.h"
#include "screens/20-dairy/FrameDairyIntake.h"
#include "screens/21-pasture/cover/FrameCover2.h"
#include "shell/FrameTitle.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Answers only the new-mob dialog.
class WedgeMobsDialogs : public WedgeBaseDialogs {
public:
    // Names the new-mob dialog as the one this stub can answer. The other overrides exist because
    // the interface needs them, and they return null or false.
    bool Holds(TWedgeDialog dialog) const override { return dialog == TWedgeDialog::wdNewMob; }
    // Ignores its arguments and gives a fixed choice, as if the user had confirmed. The counter
    // lets a test prove that one click asked exactly once.
    std::optional<TWedgeNewMobChoice> NewMob(TCalendar&, int, int) override {
        ++calls;
        return TWedgeNewMobChoice{TSexType::sxDairyHeifer, true, 0, "Heifers"};
    }
    TCoverPoint* CDax(TPlan&, std::int32_t) override { return nullptr; }
    bool PlateMeter(TPlan&, std::int32_t) override { return false; }
    std::unique_ptr<WedgeCSVCoversWizard> CSVCovers(TPlan&, std::int32_t) override {
        return nullptr;
    }
    bool FeedReader(TPlan&) override { return false; }
    bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
    int calls = 0;
};

class WedgeMobsPage : public ::testing::Test {
protected:
    // The last selection outlives a screen, so it is reset to keep one test from choosing the mob
    // for the next. Of the three added mobs, one is grazed off and one is excluded from the wedge,
    // which leaves Young to be listed beside the fixture's Herd.
    WedgeMobsPage() {
        ResetWedgeLastSelected();
        grazedOff = &wedge.farm.mob("Gone", 20.0f, 0.0f);
        grazedOff->SetOwnership(TOwnership::osGrazedOff);
        excluded = &wedge.farm.mob("Out", 20.0f, 0.0f);
        excluded->Wedge().SetInclude(false);
        kept = &wedge.farm.mob("Young", 30.0f, 0.0f);
    }
    std::vector<std::string> listed() {
        std::vector<std::string> names;
        for (int i = 0; i < screen.MenuPanel1().Count(); ++i)
            names.push_back(screen.MenuPanel1().GetItem(i).Caption());
        return names;
    }
    // Valid only after SetSelObject has put a wedge mob frame on the page, because the cast result
    // is dereferenced without a test.
    TFrameWedgeMob& detail() { return *dynamic_cast<TFrameWedgeMob*>(screen.Frame()); }

    ScratchSettings settings;
    WedgeFixture wedge;
    TDairy* grazedOff = nullptr;
    TDairy* excluded = nullptr;
    TDairy* kept = nullptr;
    TFrameWedgeMobs screen;
};

TEST_F(WedgeMobsPage, ListsIncludedMobsAndShowsTheFirst) {
    screen.SetSelObject(&wedge.home());
    EXPECT_EQ(listed(), (std::vector<std::string>{"Herd", "Young"}));
    EXPECT_EQ(screen.SubObject(), wedge.mob);
    EXPECT_TRUE(screen.pnlToolBarMob().Visible);
    EXPECT_EQ(screen.pnlToolBarMob().Wide.Caption(), "New Mob");
    ASSERT_NE(dynamic_cast<TFrameWedgeMob*>(screen.Frame()), nullptr);
    // The two halves of the detail follow different objects: intake follows the mob, cover follows
    // the whole plan.
    EXPECT_EQ(detail().FrameIntake().SelObject(), wedge.mob);
    EXPECT_EQ(detail().FrameCover().SelObject(), &wedge.plan());
    EXPECT_EQ(detail().NameText(), "Herd");
}

TEST_F(WedgeMobsPage, TheSameMobAgainRefreshesTheIntakeView) {
    screen.SetSelObject(&wedge.home());
    TFrameDairyIntake1& intake = detail().FrameIntake();
    // A false page name is planted so that its replacement proves the refresh reached the intake
    // view. The unchanged address proves the view was updated in place and not created anew.
    intake.Title().SetPageName("stale");
    screen.Refresh();
    EXPECT_EQ(&detail().FrameIntake(), &intake);
    EXPECT_EQ(intake.SelObject(), wedge.mob);
    EXPECT_EQ(intake.Title().PageName(), "Feed Offered");
}

TEST_F(WedgeMobsPage, NewMobRunsTheBaseCommandAndTheListSelectsIt) {
    WedgeMobsDialogs dialogs;
    // The scope is declared after the stub it refers to, so it ends first.
    WedgeBaseDialogsScope scope(dialogs);
    screen.SetSelObject(&wedge.home());
    ASSERT_TRUE(screen.pnlToolBarMob().Wide.Enabled());
    screen.pnlToolBarMob().Wide.Click();
    EXPECT_EQ(dialogs.calls, 1);
    screen.Refresh();
    const std::vector<std::string> names = listed();
    ASSERT_EQ(names.size(), 3u);
    TMob* added = dynamic_cast<TMob*>(screen.SubObject());
    ASSERT_NE(added, nullptr);
    // The selected mob is neither of the two listed before, so it must be the new one.
    EXPECT_NE(added, wedge.mob);
    EXPECT_NE(added, kept);
    // Compares both ways: the new mob's item must be selected and every other item must not be.
    for (int i = 0; i < screen.MenuPanel1().Count(); ++i)
        EXPECT_EQ(screen.MenuPanel1().GetItem(i).Selected(),
                  screen.MenuPanel1().GetItem(i).Data == added);
}

TEST_F(WedgeMobsPage, SplitterHeightComesBackOnTheNextScreen) {
    screen.SetSelObject(&wedge.home());
    EXPECT_EQ(detail().BottomHeight(), TFrameWedgeMob::DefaultBottomHeight);
    detail().Splitter2Moved(260);
    // The first screen is still alive here, so the height has to be stored when the splitter
    // moves, not when the screen closes.
    TFrameWedgeMobs next;
    next.SetSelObject(&wedge.home());
    auto* reopened = dynamic_cast<TFrameWedgeMob*>(next.Frame());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->BottomHeight(), 260);
}

}  // namespace
}  // namespace verdane::test
