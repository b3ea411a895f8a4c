/*
 * Covers the two mating pages that stack a mating detail, a calving spread and a calf destination
 * frame under a row of calving year buttons. The page passes its mob and selected year down to the
 * frames, and the tests check that they all agree after a refresh and after a change of year.
 * Further tests work out the stacking heights and check which page the controller opens for a mob.
 */
#include "screens/19-reproduction/FrameDairyMatings.h"

#include "Common/Calendar.h"
#include "MatingTestSupport.h"
#include "controls/model/PanelButton.h"
#include "dairy/Dairy.h"
#include "farm/EnterpriseList.h"
#include "screens/18-herd/UCalvingYear.h"
#include "screens/19-reproduction/FrameCalfDest2.h"
#include "screens/19-reproduction/FrameCalvingSpread2.h"
#include "screens/19-reproduction/FrameDairyMating.h"
#include "screens/19-reproduction/FrameDairyMating2.h"
#include "shell/DisplayFrameController.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

class MatingPages : public CowsMatingTest {
protected:
    // The spread frame remembers settings beyond a single instance, so they are reset before and
    // after each test to keep the tests independent of their order.
    MatingPages() { TFrameCalvingSpread2::ResetRemembered(); }
    ~MatingPages() override { TFrameCalvingSpread2::ResetRemembered(); }
    static std::vector<std::string> captions(TCalvingYears& years) {
        std::vector<std::string> list;
        for (int i = 0; i < years.Count(); ++i) list.push_back(years.GetYear(i).Button().Caption());
        return list;
    }
};

TEST_F(MatingPages, TheSeasonalPageHandsTheSelectedYearToItsFrames) {
    TFrameDairyMatings2 page;
    page.SetSelObject(&cows());
    page.Refresh();
    const std::vector<std::string> years = captions(page.CalvingYears());
    EXPECT_NE(std::find(years.begin(), years.end(), "Calving 2020"), years.end());
    ASSERT_TRUE(page.FramesVisible());
    const std::int32_t year = page.CalvingYears().Selected()->Year();
    EXPECT_EQ(page.FrameSpread().CalvingYear(), year);
    EXPECT_EQ(page.FrameCalfDest().CalvingYear(), year);
    auto& summary = static_cast<TFrameDairyMating2&>(page.FrameMating());
    EXPECT_EQ(summary.CalvingYear(), year);
    ASSERT_NE(summary.Mating(), nullptr);
    // Both frames must work on the same mating object, otherwise an edit in one would not show in
    // the other.
    EXPECT_EQ(page.FrameSpread().Mating(), summary.Mating());

    // Another year goes to all three.
    for (int i = 0; i < page.CalvingYears().Count(); ++i) {
        calving_years::TCalvingYear& other = page.CalvingYears().GetYear(i);
        // Takes the first year that differs from the selected one and then stops. Selecting the
        // button and calling YearChange are separate steps, so the test does both.
        if (other.Year() == year) continue;
        other.SetSelected(true);
        page.YearChange(other);
        EXPECT_EQ(page.FrameSpread().CalvingYear(), other.Year());
        EXPECT_EQ(page.FrameCalfDest().CalvingYear(), other.Year());
        EXPECT_EQ(summary.CalvingYear(), other.Year());
        EXPECT_EQ(page.FrameSpread().Mating(), summary.Mating());
        break;
    }
}

TEST_F(MatingPages, AMobThatCannotBeMatedShowsOnlyTheYearButtons) {
    auto& calves =
        static_cast<TDairy&>(*m_farm.Plan()->Enterprises().FindMobByName("Heifer Calves"));
    ASSERT_FALSE(calves.GetCanBeMated(m_farm.Cal()->Display()->EndDate()));
    TFrameDairyMatings2 page;
    page.SetSelObject(&calves);
    page.Refresh();
    EXPECT_TRUE(page.CalvingYears().Any());
    EXPECT_FALSE(page.FramesVisible());
    // The spread frame is given no mob at all, so a hidden frame holds no mob that cannot be
    // mated.
    EXPECT_EQ(page.FrameSpread().Mob(), nullptr);
}

// Expected heights for one client height. The frames are stacked without gaps, so each top is the
// sum of the heights above it.
struct LayoutCase {
    bool isYearRound;
    int height;
    int mating;
    int spread;
    int calfDest;
};

TEST_F(MatingPages, TheFramesAreStackedByTheirHeights) {
    // The mating frame keeps its fixed height, and the spread gets half of what is left beyond a
    // reserve, plus a base. In the first case hm + 470 leaves 470, so the spread is (470 - 400) /
    // 2 + 300 = 335 and the calf destinations get 135. Year round at 1200, the spread is (1200 -
    // 500 - 300) / 2 + 200 = 400, which leaves 300.
    const int hm = TFrameDairyMating2::FieldPanelHeight + 30;
    const LayoutCase cases[] = {
        {false, 600 + hm - 130, hm, 335, 600 + hm - 130 - hm - 335},
        {false, 1000, hm, (1000 - hm - 400) / 2 + 300, 1000 - hm - ((1000 - hm - 400) / 2 + 300)},
        {true, 1200, 500, (1200 - 500 - 300) / 2 + 200, 1200 - 500 - 400},
        // A short room: the calf destinations get nothing, never a negative height.
        {false, 200, hm, (200 - hm - 400) / 2 + 300, 0},
        {true, 300, 500, 0, 0},
    };
    for (const LayoutCase& c : cases) {
        std::unique_ptr<TFrameDairyMatings2> page = c.isYearRound
                                                        ? std::make_unique<TFrameDairyMatings3>()
                                                        : std::make_unique<TFrameDairyMatings2>();
        page->SetClientSize(800, c.height);
        // The mating height is not cut in a short room: at 300 the year-round frame still gets its
        // 500, and the spread, which would come to -50, is held at 0.
        EXPECT_EQ(page->MatingPlace().Height, c.mating) << c.height;
        EXPECT_EQ(page->SpreadPlace().Top, c.mating) << c.height;
        EXPECT_EQ(page->SpreadPlace().Height, c.spread) << c.height;
        EXPECT_EQ(page->CalfDestPlace().Top, c.mating + c.spread) << c.height;
        EXPECT_EQ(page->CalfDestPlace().Height, c.calfDest) << c.height;
    }
}

TEST_F(MatingPages, TheRegistryOpensThePageByTheMobsCalving) {
    TDisplayFrameController controller;
    auto open = [&controller, this](const std::string& page) {
        const TFrameDisplayClass* viewClass = controller.FrameByName(&cows(), 0, page);
        // An unknown name or a class that cannot be created gives an empty string, which fails the
        // comparison without dereferencing null.
        return viewClass && viewClass->Create ? viewClass->ClassName : std::string();
    };
    EXPECT_EQ(open("mating"), "TFrameDairyMatings2");
    EXPECT_EQ(open("mating & calving"), "TFrameDairyMatings2");
    cows().SetCalvingYearRound(true);
    EXPECT_EQ(open("mating & calving"), "TFrameDairyMatings3");
    // The plain "mating" name opens the seasonal page even for a year-round mob; the calving
    // setting matters for the combined name.
    EXPECT_EQ(open("mating"), "TFrameDairyMatings2");
}

TEST_F(MatingPages, TheYearRoundPageShowsTheYearRoundDetail) {
    cows().SetCalvingYearRound(true);
    TFrameDairyMatings3 page;
    page.SetSelObject(&cows());
    page.Refresh();
    ASSERT_TRUE(page.FramesVisible());
    // A cast to a reference throws if the page holds another kind of frame, so the test fails here
    // without a separate null check.
    auto& detail = dynamic_cast<TFrameDairyMating3&>(page.FrameMating());
    EXPECT_EQ(detail.CalvingYear(), page.CalvingYears().Selected()->Year());
    EXPECT_TRUE(page.CalvingYears().IncludePrior);
}

}  // namespace
}  // namespace verdane::test
