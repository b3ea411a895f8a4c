// The capital value screens headless: per enterprise with the supplements, per farm on all
// farms, per mob of a species group, with the sharing choice and the totals.
#include "screens/23-financial/FrameCapValue.h"

#include "../../herd/LinkedHerd.h"
#include "Common/Calendar.h"
#include "Common/VerdanePalette.h"
#include "StatementScreenTestSupport.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/SpeciesGroupList.h"
#include "finance/CapValData.h"
#include "finance/DairyShare.h"
#include "finance/FeedFinancialData.h"
#include "finance/PlanFinancialData.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "finance/ShareItem.h"
#include "finance/StockFinancialData.h"
#include "finance/TaxYear.h"
#include "finance/TaxYearList.h"
#include "herd/MobList.h"
#include "screens/23-financial/FrameCapValue1.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace verdane::test {
namespace {

// Fills the capital value screens from generated farms and reads their grids back as text, so that
// what a user would see is compared with figures taken straight from the herd and finance objects.
// The object passed to SetSelObject decides the rows: a farm gives its plan's enterprises and
// supplements, an enterprise or species group its mobs, and the root its farms. Expected amounts
// are compared through expectNear, while cell texts must equal the same amount formatted by
// statementNumber. Band references belong to the report, and the last test goes on using one after
// another object is selected.
RAdudIvaruvBand& capValueBand(TFrameReport& screen, TBandType type) {
    return *screen.FairReport().GetGroups(0).GetBand(type);
}

// The tolerance has a relative and a fixed part: an expected 250,000 allows a gap of 25.01, and an
// expected zero still allows 0.01. Without the fixed part a zero expectation would demand exact
// equality.
void expectNear(double actual, double expected) {
    EXPECT_NEAR(actual, expected, 1e-4 * std::abs(expected) + 0.01);
}

using CapValueOnSystem2 = StandardStatementFarmTest;

// A second enterprise of 20 grazing heifers on the standard farm's plan.
void addGrazingEnterprise(TPlan& plan) {
    // The cast relies on the enterprise list creating TEnterprise items, because AddItem is not
    // typed that closely.
    auto& second = static_cast<TEnterprise&>(*plan.Enterprises().AddItem());
    second.SetName("Runoff");
    TDairy& grazers = LinkedHerd::AddMob(second, "Grazers", false, 22, 20, 400);
    // A mob added by hand gets its event sets refreshed before a screen or a capital value reads
    // it, so this call stays after AddMob.
    grazers.Events().RefreshSets();
}

// Two enterprises and the supplements give three lines, and MaxRow is the index of the last one,
// 2. The amounts are checked on the lines first and only then in the cells, so a failure tells
// whether the figures or their display went wrong.
TEST_F(CapValueOnSystem2, APlanListsItsEnterprisesThenTheSupplements) {
    addGrazingEnterprise(plan());
    ASSERT_EQ(plan().Enterprises().Count(), 2);
    TFrameCapValue screen;
    screen.SetSelObject(&m_farm);
    EXPECT_EQ(screen.Plan(), &plan());
    ASSERT_EQ(screen.Lines().size(), 3u);
    EXPECT_EQ(screen.MaxRow(), 2);
    EXPECT_EQ(capValueBand(screen, TBandType::btData).RowCount(), 3);
    EXPECT_EQ(screen.Lines()[2].Name, "Supplements");
    EXPECT_EQ(statementCellText(capValueBand(screen, TBandType::btColHeader), 0, 0), "Enterprise");
    EXPECT_EQ(statementCellText(capValueBand(screen, TBandType::btColHeader), 1, 0),
              "$ Capital Value");
    EXPECT_EQ(statementCellText(capValueBand(screen, TBandType::btColHeader), 3, 1), "Change");

    // The lines keep the order of the enterprise list, so one index reads both a line and the
    // enterprise it is checked against.
    for (int i = 0; i < 2; ++i) {
        TEnterprise& enterprise = *plan().Enterprises().GetEnterprise(i);
        SCOPED_TRACE(enterprise.Name());
        EXPECT_EQ(screen.Lines()[i].Name, enterprise.Name());
        expectNear(screen.Lines()[i].Open, enterprise.Mobs().GetCapitalValue(TPeriodPos::ppStart));
        expectNear(screen.Lines()[i].Close,
                   enterprise.Mobs().GetCapitalValue(TPeriodPos::ppFinish));
    }
    // No mob stands behind the supplements line; its opening value comes from the feed data of the
    // plan's display period.
    const TFeedFinancialData& feed = plan().FinancialPeriods().Display().Data().Feed();
    expectNear(screen.Lines()[2].Open, feed.GetCapValStartAll(TSharePart::shTot));
    const TCapValueLine& total = screen.Total();
    expectNear(total.Open,
               screen.Lines()[0].Open + screen.Lines()[1].Open + screen.Lines()[2].Open);
    // Both enterprises must have stock at the opening, otherwise the comparisons above would also
    // pass on zeros.
    EXPECT_GT(screen.Lines()[0].Open, 0.0);
    EXPECT_GT(screen.Lines()[1].Open, 0.0);
    for (const TCapValueLine& line : screen.Lines()) {
        SCOPED_TRACE(line.Name);
        expectNear(line.Change, line.Close - line.Open);
        for (int col = 1; col <= 3; ++col) {
            const double value = col == 1 ? line.Open : col == 2 ? line.Close : line.Change;
            // The row index is recovered from the line's address. This needs Lines() to refer to
            // the same contiguous storage on each call; with a returned copy the subtraction would
            // have no meaning.
            const int r = static_cast<int>(&line - &screen.Lines()[0]);
            // An amount that rounds to zero leaves the cell blank: 0.4 gives an empty text, while
            // 0.6 is formatted as a number.
            EXPECT_EQ(statementCellText(capValueBand(screen, TBandType::btData), col, r),
                      std::round(value) == 0.0 ? "" : statementNumber(value, 0));
        }
    }
    EXPECT_EQ(statementCellText(capValueBand(screen, TBandType::btTotal), 0, 0), "Total");
    EXPECT_EQ(statementCellText(capValueBand(screen, TBandType::btTotal), 1, 0),
              statementNumber(total.Open, 0));
}

// A milker share of 30 % leaves the farmer 70 %, so livestock worth 100,000 must show as 70,000.
// The feed line does not use this percentage; it is compared with the farmer's amounts that the
// feed data itself returns.
TEST_F(CapValueOnSystem2, FarmShareTakesTheSchemesLivestockShareOnceAndTheFeedMoneysOwn) {
    addGrazingEnterprise(plan());
    // The share is set before the object is selected, because the sharing button is expected to be
    // visible straight after the first fill.
    plan().Sharing()->CapValStock().SetMilker(30.0f);
    TFrameCapValue screen;
    screen.SetSelObject(&m_farm);
    ASSERT_TRUE(screen.btnSharing().Visible());
    // This must be a copy: the menu click below refills the lines, and a reference would then
    // compare the farmer's figures with themselves.
    const auto totals = screen.Lines();
    screen.mnuSharing().Click(1);
    ASSERT_EQ(screen.Sharing(), TSharePart::shFarmer);
    ASSERT_EQ(screen.Lines().size(), 3u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        expectNear(screen.Lines()[i].Open, 0.7 * totals[i].Open);
        expectNear(screen.Lines()[i].Close, 0.7 * totals[i].Close);
        // Applied once: 70 % of the change, not 49 %.
        expectNear(screen.Lines()[i].Change, 0.7 * totals[i].Change);
    }
    const TFeedFinancialData& feed = plan().FinancialPeriods().Display().Data().Feed();
    expectNear(screen.Lines()[2].Open, feed.GetCapValStartAll(TSharePart::shFarmer));
    expectNear(screen.Lines()[2].Close, feed.GetCapValEndAll(TSharePart::shFarmer));
    for (const TCapValueLine& line : screen.Lines())
        expectNear(line.Change, line.Close - line.Open);
}

// The rows list the visible mobs only, but the total is compared with the capital value of the
// whole mob list, so a mob hidden from the table still counts in it.
TEST_F(CapValueOnSystem2, AnEnterpriseListsItsVisibleMobsAndTotalsThemAll) {
    TEnterprise& enterprise = *plan().Enterprises().GetEnterprise(0);
    TFrameCapValue screen;
    screen.SetSelObject(&enterprise);
    const TAuxMobList& visible = enterprise.Mobs().Visible();
    ASSERT_GT(visible.Count(), 0);
    ASSERT_EQ(static_cast<int>(screen.Lines().size()), visible.Count());
    EXPECT_EQ(statementCellText(capValueBand(screen, TBandType::btColHeader), 0, 0), "Mob");
    expectNear(screen.Total().Open, enterprise.Mobs().GetCapitalValue(TPeriodPos::ppStart));
    expectNear(screen.Total().Change, screen.Total().Close - screen.Total().Open);
}

// The second farm starts in July 2020, after the first display month, so it has no opening value
// and hence no change. Its closing value exists and is still shown and added.
TEST_F(CapValueOnSystem2, AllFarmsLeavesALateFarmsOpenEmptyAndShowsTheNote) {
    TFarm& late = *m_root.AddFarm();
    TFarmGenerator().FillStandardFarm(late, 2, false, 2020);
    late.SetName("Late");
    late.FarmCal()->Run()->SetStart1Code(202007);
    // Eleven months from July 2020 end in May 2021, the close of a June to May season, so the farm
    // falls short at the opening only.
    late.FarmCal()->Run()->SetCount(11);
    ASSERT_TRUE(m_root.RangeWarning());
    TFrameCapValue screen;
    screen.SetSelObject(&m_root);
    EXPECT_TRUE(screen.Title().Combined());
    ASSERT_EQ(screen.Lines().size(), 2u);
    const TCapValueLine& first = screen.Lines()[0];
    const TCapValueLine& second = screen.Lines()[1];
    EXPECT_TRUE(first.HasOpen && first.HasClose && first.HasChange);
    EXPECT_FALSE(second.HasOpen);
    EXPECT_FALSE(second.HasChange);
    EXPECT_TRUE(second.HasClose);
    EXPECT_EQ(statementCellText(capValueBand(screen, TBandType::btData), 1, 1), "");
    EXPECT_EQ(statementCellText(capValueBand(screen, TBandType::btData), 3, 1), "");
    // Totals skip absent values column by column, so the total change need not equal total close
    // minus total open. With 100 to 120 on the first farm and a close of 50 on the second, they
    // are 100, 170 and 20.
    expectNear(screen.Total().Open, first.Open);
    expectNear(screen.Total().Close, first.Close + second.Close);
    expectNear(screen.Total().Change, first.Change);
    EXPECT_GT(first.Open, 0.0);
    // The first farm's opening value is its stock and supplements at the first display month.
    const std::int32_t m1 = m_root.Cal().Display()->Months().First()->Code();
    const TPlanFinancialData& data =
        plan().FinancialPeriods().GetMonthByCodeOffset(m1, 0, true)->Data();
    expectNear(first.Open, data.Stock().CapValStart().GetDollarsByShare(TSharePart::shTot) +
                               data.Feed().GetCapValStartAll(TSharePart::shTot));
    EXPECT_EQ(capValueBand(screen, TBandType::btFootNote).RowCount(), 1);
    EXPECT_EQ(statementCellText(capValueBand(screen, TBandType::btColHeader), 0, 0), "Farm");
}

// The mob table has its own layout: columns 1 to 5 hold the opening figures, 6 to 10 the closing
// ones and 11 the change. A mob needs animals at the start or at the end to get a row.
TEST(CapValueMobs, ASpeciesGroupListsMobsWithAnimalsAtEitherEnd) {
    ScratchSettings settings;
    LinkedHerd herd{1};
    // The valuation method and a tax year are in place before SetSelObject, which fills the rows.
    herd.plan().SetCapValMethod(TCapValMethod::cmTax);
    herd.farm().TaxYears().Add2015Year();
    TSpeciesGroup& dairy = *herd.plan().SpeciesGroups().GetGroup(3);
    TFrameCapValue1 screen;
    screen.SetSelObject(&dairy);
    // The calves and bobbies come and go within the season: no rows.
    ASSERT_EQ(screen.Data().Count(), 2);
    EXPECT_EQ(screen.MaxRow(), 1);
    EXPECT_EQ(screen.WideStr(), "Heifers");
    RAdudIvaruvBand& data = capValueBand(screen, TBandType::btData);
    EXPECT_EQ(data.RowCount(), 2);
    EXPECT_EQ(statementCellText(data, 0, 1), "Heifers");
    // Present at the start only: the closing columns blank, a negative change.
    for (int col = 6; col <= 10; ++col) EXPECT_EQ(statementCellText(data, col, 1), "") << col;
    // This row belongs to the current selection. It is not used after the second SetSelObject
    // below, which fills the data anew.
    const TCapValRow& heifers = screen.Data().GetRow(1);
    ASSERT_LT(heifers.TotChange(), 0.0f);
    EXPECT_EQ(statementCellText(data, 11, 1), statementNumber(heifers.TotChange(), 0));
    EXPECT_EQ(statementCellText(data, 1, 1), statementNumber(heifers.Start.Number, 0));
    // The price per kilogram is shown with two decimals, whereas the head count and dollar cells
    // checked here have none.
    auto perKg = askStatementCell(data, 4, 0);
    EXPECT_EQ(perKg->Decimals, 2);
    EXPECT_EQ(perKg->Text(), statementNumber(screen.Data().GetRow(0).Start.PerKg(), 2));
    EXPECT_EQ(statementCellText(capValueBand(screen, TBandType::btColHeader), 1, 0), "Open");
    EXPECT_EQ(statementCellText(capValueBand(screen, TBandType::btColHeader), 4, 1), "$/kg");

    RAdudIvaruvBand& total = capValueBand(screen, TBandType::btTotal);
    EXPECT_EQ(statementCellText(total, 0, 0), "Total");
    EXPECT_EQ(statementCellText(total, 5, 0), statementNumber(screen.Data().TotStart(), 0));
    EXPECT_EQ(statementCellText(total, 11, 0), statementNumber(screen.Data().TotChange(), 0));
    // Two rows (FMaxRow odd): the total is white; one row (even): shaded.
    EXPECT_EQ(askStatementCell(total, 1, 0)->Color, clWhite);
    auto& second = static_cast<TEnterprise&>(*herd.plan().Enterprises().AddItem());
    TDairy& grazers = LinkedHerd::AddMob(second, "Grazers", false, 22, 20, 400);
    grazers.Events().RefreshSets();
    // An enterprise can be selected on the same screen. Its single mob makes the last row index 0,
    // an even number, which turns the total from white to shaded.
    screen.SetSelObject(&second);
    ASSERT_EQ(screen.Data().Count(), 1);
    EXPECT_EQ(askStatementCell(total, 1, 0)->Color, GetRowShading(true));
}

}  // namespace
}  // namespace verdane::test
