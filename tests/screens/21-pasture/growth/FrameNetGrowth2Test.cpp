/*
 * Compares the growth table with the model's own growth figures under each denominator choice, and
 * checks the caption, decimals, headings and menu that go with it. A test points a new view at the
 * farm or its plan, picks a denominator, and reads cells back through the report's first group.
 * The choice outlives the view, so the tests that change it finish by choosing 0 again.
 */
#include "screens/21-pasture/growth/FrameNetGrowth2.h"

#include "Common/Calendar.h"
#include "GrowthScreenTestSupport.h"
#include "model/SimpleField1.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"

#include <cmath>

namespace verdane::test {
namespace {

using PgrDiagnosticOnSystem2 = GrowthSystem2;

RAdudIvaruvBand& pgrBand(TFrameNetGrowth2& view, TBandType type) {
    return *view.FairReport().GetGroups(0).GetBand(type);
}

TEST_F(PgrDiagnosticOnSystem2, EachBasisShowsItsValuesCaptionAndDecimals) {
    TFrameNetGrowth2 view;
    view.SetSelObject(&m_farm);
    EXPECT_EQ(view.Denom(), 0);
    EXPECT_EQ(view.DenomButtonCaption(), "Total");
    TModelPeriodList& periods = plan().ModelPeriods().AllUnits();
    const TMonth& month = *m_farm.FarmCal()->Display()->Months().GetMonth(3);
    // Month index 3 of the display matches data row 3, so the expected figures and the cells read
    // below belong to the same month.
    const TGrowthData& growth = periods.GetMonthByCode(month.Code(), 0)->Data().Pasture().Growth();
    const TGrowthData& all = periods.Display().Data().Pasture().Growth();
    const struct {
        int denom;
        const char* caption;
        int decimals;
        // The bases are what the model is asked for. They part only at choice 4, where the
        // potential is read on basis 3 and the net on basis 1.
        int potBasis;
        int netBasis;
    } cases[] = {
        {1, "/Graze ha", 1, 1, 1},
        {2, "/ha (unw.)", 1, 2, 2},
        {3, "/Total ha", 1, 3, 3},
        // "Default" keeps the previous caption.
        {4, "/Total ha", 1, 3, 1},
        {0, "Total", 0, 0, 0},
    };
    // The order of the cases matters: choice 4 expects the caption that choice 3 left behind, and
    // the closing 0 resets the kept choice.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.denom);
        view.itmDenomClick(c.denom);
        EXPECT_EQ(view.Denom(), c.denom);
        EXPECT_EQ(view.DenomButtonCaption(), c.caption);
        RAdudIvaruvBand& data = pgrBand(view, TBandType::btData);
        auto pot1 = askGrowthCell(data, 1, 3);
        EXPECT_EQ(pot1->Decimals, c.decimals);
        // The fixed 0.51 covers rounding to a whole number, and the relative part covers float
        // error in large figures: 10000 is allowed 0.1 + 0.51 = 0.61.
        EXPECT_NEAR(pot1->AsFloat(), growth.Pot1().GetDailyByDenom(c.potBasis),
                    std::abs(growth.Pot1().GetDailyByDenom(c.potBasis)) * 1e-5 + 0.51);
        EXPECT_NEAR(askGrowthCell(data, 3, 3)->AsFloat(), growth.Net1().GetDailyByDenom(c.netBasis),
                    std::abs(growth.Net1().GetDailyByDenom(c.netBasis)) * 1e-5 + 0.51);
        RAdudIvaruvBand& total = pgrBand(view, TBandType::btTotal);
        auto pot2 = askGrowthCell(total, 6, 0);
        // Totals stay at no decimals under every basis, unlike the month cells.
        EXPECT_EQ(pot2->Decimals, 0);
        EXPECT_NEAR(pot2->AsFloat(), all.Pot2().GetByDenom(c.potBasis),
                    std::abs(all.Pot2().GetByDenom(c.potBasis)) * 1e-5 + 0.51);
    }
}

TEST_F(PgrDiagnosticOnSystem2, TheTableHasItsHeadingsAndOneRowPerMonth) {
    TFrameNetGrowth2 view;
    view.SetSelObject(&plan());
    RAdudIvaruvBand& header = pgrBand(view, TBandType::btColHeader);
    EXPECT_EQ(growthCellText(header, 0, 0), "Month");
    EXPECT_EQ(askGrowthCell(header, 1, 0)->ColSpan, 6);
    const char* const keys[] = {"Pot1", "Adj1", "Net1", "Net2", "Adj2", "Pot2"};
    for (int col = 1; col <= 6; ++col) EXPECT_EQ(growthCellText(header, col, 1), keys[col - 1]);
    EXPECT_EQ(pgrBand(view, TBandType::btData).RowCount(),
              m_farm.FarmCal()->Display()->Months().Count());
    EXPECT_EQ(growthCellText(pgrBand(view, TBandType::btTotal), 0, 0), "Total");
}

TEST_F(PgrDiagnosticOnSystem2, TheMenuChoosesTheBasisAndOpensOnItsItem) {
    TFrameNetGrowth2 view;
    view.SetSelObject(&m_farm);
    PopupMenuModel& menu = view.mnuDenom();
    ASSERT_EQ(menu.Count(), TFrameNetGrowth2::DenomCount);
    EXPECT_EQ(menu.Item(2).Caption, "Per Grazing Ha (unw)");
    menu.Click(2);
    EXPECT_EQ(view.Denom(), 2);
    EXPECT_EQ(view.DenomButtonCaption(), "/ha (unw.)");
    view.btnDenomClick();
    // Opening the menu from the button ticks the item of the current basis and clears the others.
    for (int i = 0; i < menu.Count(); ++i) EXPECT_EQ(menu.Item(i).Checked, i == 2);
    menu.Click(0);
}

TEST_F(PgrDiagnosticOnSystem2, TheBasisIsUsedAgainByTheNextScreen) {
    {
        TFrameNetGrowth2 view;
        view.SetSelObject(&m_farm);
        view.itmDenomClick(3);
    }
    TFrameNetGrowth2 next;
    // The kept choice is there before any object is selected.
    EXPECT_EQ(next.Denom(), 3);
    next.SetSelObject(&m_farm);
    EXPECT_EQ(next.DenomButtonCaption(), "/Total ha");
    next.itmDenomClick(0);
}

}  // namespace
}  // namespace verdane::test
