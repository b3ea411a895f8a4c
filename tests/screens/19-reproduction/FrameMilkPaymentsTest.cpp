// The milk payments by month and the simple payments pages headless, on the standard farm
// System 2 of the season from June 2020: rows and labels by the chosen month and the contract,
// every value its financial set's own at its share, the remembered month, and the simple page's
// totals at each share.
#include "screens/19-reproduction/FrameMilkPayments.h"

#include "Common/Calendar.h"
#include "MilkPaymentsTestSupport.h"
#include "finance/MilkFinancialData.h"
#include "finance/MilkFinancialItem.h"
#include "finance/MilkPriceType.h"
#include "finance/SimpleMilkPriceYear.h"
#include "finance/StockFinancialData.h"
#include "finance/StockFinancialParameter.h"
#include "screens/19-reproduction/FrameMilkBySeason.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

class MilkByMonthPage : public MilkPaymentsFarmTest {
protected:
    // The chosen month outlives the page that set it, so it would pass from one test to the next.
    // It is cleared on both sides: before, so that a test starts without a choice, and after, so
    // that tests outside this class inherit none.
    MilkByMonthPage() { TFrameMilkByMonth::ResetRemembered(); }
    ~MilkByMonthPage() override { TFrameMilkByMonth::ResetRemembered(); }

    // Selects first, then refreshes, and hands over a page ready to read. The caller owns it, so a
    // test can close one page and open another on the same farm.
    std::unique_ptr<TFrameMilkByMonth> open(TUndoObject& selected) {
        auto view = std::make_unique<TFrameMilkByMonth>();
        view->SetSelObject(&selected);
        view->Refresh();
        return view;
    }
    RAdudIvaruvBand& data(TFrameMilkByMonth& view) { return view.FairReport().GetGroups(0).Data(); }
};

TEST_F(MilkByMonthPage, RowsAndLabelsFollowTheChosenMonth) {
    ASSERT_NE(enterprise().MilkContract(), nullptr);
    // A simple contract shows nine rows even in August and September, so the row counts below need
    // a contract of another kind.
    ASSERT_NE(enterprise().MilkContract()->Pricing(), TMilkPriceType::mpSimple);
    auto view = open(m_farm);
    EXPECT_EQ(view->Title().PageName(), "Milk Payments by Month");
    EXPECT_TRUE(view->FFinancial);
    struct Case {
        int code;
        int rows;
        const char* thisSeason;
        const char* lastSeason;
        const char* toDate1;
        const char* toDate2;
        const char* last3;
        const char* last2;
        const char* last1;
    };
    // A month code is the year times 100 plus the month: 202009 is September 2020, when the milk
    // to date runs to August. June opens the season, so nothing is to date yet; in July one month
    // is, which gives "(Milk Jun 20)" without "to". The June, July and September cases have 16
    // rows, with a block for last season; the October, January and March cases have 9. A null
    // label is not checked.
    const Case cases[] = {
        {202009, 16, "Jun 20-May 21", "Jun 19-May 20", "(Milk to Aug 20)", "N/A",
         "(Milk to May 20)", "(Milk Apr-May 20)", "(Milk to Mar 20)"},
        {202010, 9, "Jun 20-May 21", "Jun 19-May 20", "(Milk to Sep 20)", "N/A", nullptr, "N/A",
         "N/A"},
        {202101, 9, "Jun 20-May 21", "Jun 19-May 20", "(Milk to Dec 20)", "N/A", nullptr, "N/A",
         "N/A"},
        {202103, 9, "Jun 20-May 21", "Jun 19-May 20", "(Milk to Feb 21)", "(Milk to Mar 21)",
         nullptr, "N/A", "N/A"},
        {202006, 16, "Jun 20-May 21", "Jun 19-May 20", "N/A", "N/A", "(Milk to May 20)", "N/A",
         "N/A"},
        {202007, 16, "Jun 20-May 21", "Jun 19-May 20", "(Milk Jun 20)", "N/A", "(Milk to May 20)",
         "N/A", "N/A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        view->SetMonthCode(c.code);
        EXPECT_EQ(view->RowCount(), c.rows);
        EXPECT_EQ(view->FairReport().GetGroups(0).Data().RowCount(), c.rows);
        EXPECT_EQ(view->btnMonth().Caption(), MonthCodeCaption(c.code));
        EXPECT_EQ(view->FThisSeasonLabel, c.thisSeason);
        EXPECT_EQ(view->FLastSeasonLabel, c.lastSeason);
        EXPECT_EQ(view->FToDateLabel1, c.toDate1);
        EXPECT_EQ(view->FToDateLabel2, c.toDate2);
        if (c.last3) {
            EXPECT_EQ(view->FLastSeasonLabel3, c.last3);
        }
        EXPECT_EQ(view->FLastSeasonLabel2, c.last2);
        EXPECT_EQ(view->FLastSeasonLabel1, c.last1);
        // The labels as the grid shows them.
        EXPECT_EQ(cellText(data(*view), 0, 0), "This Season");
        // cellText takes the column before the row, the other way round from RowValue, which the
        // tests further down use.
        EXPECT_EQ(cellText(data(*view), 1, 0), "Standard");
        EXPECT_EQ(cellText(data(*view), 2, 0), "Protein");
        EXPECT_EQ(cellText(data(*view), 1, 1), "(Milk " + MonthCodeCaption(c.code) + ")");
        EXPECT_EQ(cellText(data(*view), 0, 2), c.thisSeason);
        EXPECT_EQ(cellText(data(*view), 1, 5), c.toDate1);
        // Rows 9 to 15 hold last season, so they can be read just when the month has 16 rows.
        if (c.rows == 16) {
            EXPECT_EQ(cellText(data(*view), 0, 9), "Last Season");
            EXPECT_EQ(cellText(data(*view), 0, 11), c.lastSeason);
            EXPECT_EQ(cellText(data(*view), 1, 12), c.last2);
            EXPECT_EQ(cellText(data(*view), 1, 14), c.last1);
        }
    }
    // The menu lists the display months by caption, tagged with their codes.
    const TMonthList& months = m_farm.Plan()->Cal()->Display()->Months();
    ASSERT_EQ(view->mnuMonth().Count(), months.Count());
    EXPECT_EQ(view->mnuMonth().Item(0).Tag, months.First()->Code());
    EXPECT_EQ(view->mnuMonth().Item(0).Caption, MonthCodeCaption(months.First()->Code()));
    view->mnuMonth().Click(3);
    EXPECT_EQ(view->MonthCode(), months.GetMonth(3)->Code());
}

TEST_F(MilkByMonthPage, PriceLabelsComeFromTheContractsSeasons) {
    struct Case {
        TMilkPriceType kind;
        bool withSeasons;
    };
    for (const Case c :
         {Case{TMilkPriceType::mpSimple, true}, Case{TMilkPriceType::mpSimple, false},
          Case{TMilkPriceType::mpFonterra, true}, Case{TMilkPriceType::mpFonterra, false}}) {
        SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.withSeasons);
        TMilkContract& contract = addContract(c.kind);
        contract.SetName(c.kind == TMilkPriceType::mpSimple ? "Plain" : "Schedule");
        // These stay empty for a contract without seasons, and the page must then show empty
        // labels too.
        std::string thisLabel;
        std::string lastLabel;
        if (c.withSeasons) {
            thisLabel = addSeason(contract, 2020).UsingLabel();
            lastLabel = addSeason(contract, 2019).UsingLabel();
        }
        enterprise().SetMilkContract(&contract);
        const bool simple = c.kind == TMilkPriceType::mpSimple;
        for (int code : {202008, 202009, 202101}) {
            SCOPED_TRACE(code);
            auto view = open(m_farm);
            view->SetMonthCode(code);
            EXPECT_EQ(view->UsingSimplePrices(), simple);
            // The condition groups as (simple || code == 202101) ? 9 : 16. A simple contract has 9
            // rows in 202008; a Fonterra one has 16 in 202008 and 9 in 202101.
            EXPECT_EQ(view->RowCount(), simple || code == 202101 ? 9 : 16);
            EXPECT_EQ(view->FThisSeasonPriceLabel, thisLabel);
            // A simple contract shows no label for last season, even when it has a 2019 season.
            EXPECT_EQ(view->FLastSeasonPriceLabel, simple ? "" : lastLabel);
            EXPECT_EQ(cellText(data(*view), 0, 7), thisLabel);
            // With simple prices nothing is listed as milk to date; row 7 names the milk of the
            // chosen month itself.
            if (simple) {
                EXPECT_EQ(cellText(data(*view), 1, 5), "N/A");
                EXPECT_EQ(cellText(data(*view), 1, 7), "(Milk " + MonthCodeCaption(code) + ")");
            }
        }
    }
}

TEST_F(MilkByMonthPage, EveryCellIsItsComponentAtTheColumnsShareAndTheSharesAddUp) {
    // The milker takes 30 percent, which brings in columns 6 and 7 for the two shares. Of a total
    // of 1000 dollars they must show 700 and 300.
    shareMilk(30.0f);
    auto view = open(m_farm);
    EXPECT_EQ(view->MaxCol(), 7);
    EXPECT_EQ(cellText(view->FairReport().GetGroups(0).ColHeader(), 6, 0), "Farm Share");
    EXPECT_EQ(cellText(view->FairReport().GetGroups(0).ColHeader(), 7, 0), "Milker Share");
    EXPECT_EQ(cellText(view->FairReport().GetGroups(0).ColHeader(), 4, 1), "c/kg");
    // Sums the sizes of the milker values over both months. The checks that the shares add up
    // would also pass on zeros alone, and the last line of the test rules that out.
    float anyMilker = 0.0f;
    for (int code : {202009, 202012}) {
        SCOPED_TRACE(code);
        view->SetMonthCode(code);
        ASSERT_NE(view->FinData(), nullptr);
        const TMilkFinancialData& milk = view->FinData()->Milk();
        // Components read straight from the financial set.
        const TMilkFinancialItem& standard = milk.Standard1();
        EXPECT_FLOAT_EQ(view->RowValue(0, 3),
                        standard.ProKg().GetDollarsByShare(TSharePart::shTot));
        EXPECT_FLOAT_EQ(view->RowValue(0, 4), standard.ProRate());
        EXPECT_FLOAT_EQ(view->RowValue(1, 5), standard.Fat().GetDollarsByShare(TSharePart::shTot));
        EXPECT_FLOAT_EQ(view->RowValue(1, 7),
                        standard.Fat().GetDollarsByShare(TSharePart::shMilker));
        EXPECT_FLOAT_EQ(view->RowValue(3, 3), milk.DairyNZLevy1().TotKg());
        // The column is headed c/kg, so dollars per kilogram are multiplied by 100: 0.036 becomes
        // 3.6.
        EXPECT_FLOAT_EQ(view->RowValue(3, 4),
                        milk.DairyNZLevy1().GetDollarsPerKg(TSharePart::shTot) * 100.0f);
        EXPECT_FLOAT_EQ(view->RowValue(2, 6),
                        milk.VolumeAdj1().GetDollarsByShare(TSharePart::shFarmer));
        EXPECT_FLOAT_EQ(view->RowValue(6, 6),
                        milk.ValueAdd1().Pro().GetDollarsByShare(TSharePart::shFarmer));
        EXPECT_FLOAT_EQ(view->RowValue(8, 7),
                        milk.Dividend1().GetDollarsByShare(TSharePart::shMilker));
        EXPECT_GT(standard.Pro().GetDollarsByShare(TSharePart::shTot), 0.0f);
        for (int row = 0; row < view->RowCount(); ++row) {
            SCOPED_TRACE(row);
            const float total = view->RowValue(row, 5);
            // The tolerance grows with the total: 0.001 for a total of zero, about 10 for one of
            // 10000. A fixed one would be too strict for large single-precision amounts or too
            // loose for small ones.
            EXPECT_NEAR(view->RowValue(row, 6) + view->RowValue(row, 7), total,
                        1e-3f * (1.0f + std::fabs(total)));
            // Near zero the quotient would be undefined or ruled by rounding, so the 30 percent
            // ratio is tested just on totals larger than 1 in size.
            if (std::fabs(total) > 1.0f) {
                EXPECT_NEAR(view->RowValue(row, 7) / total, 0.3f, 1e-3f);
            }
            anyMilker += std::fabs(view->RowValue(row, 7));
        }
        if (view->RowCount() == 16) {
            EXPECT_FLOAT_EQ(view->RowValue(13, 5),
                            milk.ValueAddIncr2().Pro().GetDollarsByShare(TSharePart::shTot));
            EXPECT_EQ(cellText(data(*view), 3, 15), "-");
        }
        // The total row: the whole month's milk income at each share.
        RAdudIvaruvBand& total = view->FairReport().GetGroups(0).Total();
        EXPECT_EQ(cellText(total, 0, 0), "Total");
        const TStockFinancialParameter& income = view->FinData()->TotMilk();
        // The grid holds whole dollars and RowValue the unrounded amount, so the expected value is
        // rounded first: 1234.6 must read 1235.
        EXPECT_EQ(askCell(total, 6, 0)->AsFloat(),
                  std::round(income.GetDollarsByShare(TSharePart::shFarmer)));
        EXPECT_EQ(askCell(data(*view), 5, 0)->AsFloat(),
                  std::round(standard.Pro().GetDollarsByShare(TSharePart::shTot)));
    }
    EXPECT_GT(anyMilker, 0.0f);
}

TEST_F(MilkByMonthPage, WithoutAMilkerShareTheShareColumnsAreHidden) {
    auto view = open(m_farm);
    // MaxCol is the index of the last column and ColCount a number of columns: 0 to 5 make six.
    EXPECT_EQ(view->MaxCol(), 5);
    EXPECT_EQ(view->FairReport().GetGroups(0).Data().ColCount(), 6);
    EXPECT_EQ(view->FairReport().GetGroups(0).Total().ColCount(), 6);
}

TEST_F(MilkByMonthPage, TheChosenMonthOutlivesThePageButNotAnotherFarmsRange) {
    // The page is a temporary, destroyed at the end of this statement, so the month has to be
    // remembered outside it.
    open(m_farm)->SetMonthCode(202011);
    auto reopened = open(m_farm);
    EXPECT_EQ(reopened->MonthCode(), 202011);
    EXPECT_EQ(reopened->btnMonth().Caption(), MonthCodeCaption(202011));
    reopened->SetMonthCode(202104);
    reopened.reset();

    // Another farm whose display range starts a year later.
    TFarm& other = *m_root.AddFarm();
    TFarmGenerator().FillStandardFarm(other, 2, false, 2021);
    const int first = other.Plan()->Cal()->Display()->Months().First()->Code();
    // The premise of the checks below: the remembered month must be missing from the other farm's
    // range, or the page would have no reason to fall back to the first month.
    ASSERT_EQ(other.Plan()->Cal()->Display()->Months().GetMonthByCode(202104), nullptr);
    auto view = open(other);
    EXPECT_EQ(view->MonthCode(), first);
    EXPECT_EQ(view->btnMonth().Caption(), MonthCodeCaption(first));
    EXPECT_EQ(view->FThisMonthLabel, MonthCodeCaption(first));
}

TEST_F(MilkByMonthPage, AnEnterpriseOrMobReadsItsOwnFinancialPeriods) {
    shareMilk(30.0f);
    TEnterprise& ent = enterprise();
    auto view = open(ent);
    EXPECT_EQ(view->Ent(), &ent);
    view->SetMonthCode(202010);
    // Compares addresses: the page must read the enterprise's own set for that month, not another
    // set with equal numbers.
    EXPECT_EQ(view->FinData(), &ent.FinancialPeriods().GetMonthByCode(202010, 0)->Data());
}

// ---- Simple payments ----

class MilkSimplePage : public MilkPaymentsFarmTest {
protected:
    // Gives the enterprise a simple contract with the same two prices in each season from 2019 to
    // 2021, so those prices do not depend on which season a month falls in. The contract is handed
    // over once its seasons are complete.
    void supplySimple() {
        TMilkContract& contract = addContract(TMilkPriceType::mpSimple);
        for (int year : {2019, 2020, 2021}) {
            // The cast is unchecked and relies on addSeason giving seasons of the contract's kind,
            // which is simple here.
            auto& season = static_cast<TSimpleMilkPriceYear&>(addSeason(contract, year));
            season.SetStandard(6.5f);
            season.SetValueAdd(0.4f);
        }
        enterprise().SetMilkContract(&contract);
    }
    TFrameMilkReportSimple view;
};

TEST_F(MilkSimplePage, TheTotalRowIsTheSumOfTheMonthsAtEachShare) {
    supplySimple();
    shareMilk(30.0f);
    view.SetSelObject(&m_farm);
    view.Refresh();
    EXPECT_EQ(view.Title().PageName(), "Milk Payments");
    EXPECT_TRUE(view.btnSharing().Visible());
    const TMonthList& months = m_farm.Plan()->Cal()->Display()->Months();
    RAdudIvaruvGroup& group = view.FairReport().GetGroups(0);
    ASSERT_EQ(group.Data().RowCount(), months.Count());
    EXPECT_EQ(cellText(group.ColHeader(), 2, 0), "Payment ($)");
    EXPECT_EQ(cellText(group.ColHeader(), 5, 1), "DairyNZ Levy");
    EXPECT_EQ(cellText(group.Data(), 0, 0), MonthCodeCaption(months.First()->Code()));
    const char* const captions[] = {"Total", "Farm Share", "Milker Share"};
    float totals[3] = {};
    for (int share = 0; share < 3; ++share) {
        SCOPED_TRACE(share);
        view.mnuSharing().Click(share);
        EXPECT_EQ(view.btnSharing().Caption(), captions[share]);
        for (int col = 1; col <= 6; ++col) {
            SCOPED_TRACE(col);
            // Added up in double, so that summing the months brings in hardly any rounding error
            // of its own.
            double sum = 0.0;
            for (int i = 0; i < months.Count(); ++i)
                sum += view.ColumnValue(months.GetMonth(i)->Code(), col);
            // Month code 0 asks for the total over the months.
            const float total = view.ColumnValue(0, col);
            EXPECT_NEAR(sum, total, 1e-3 * (1.0 + std::fabs(total)));
        }
        totals[share] = view.ColumnValue(0, 6);
        EXPECT_EQ(askCell(group.Total(), 6, 0)->AsFloat(), std::round(totals[share]));
    }
    // An income of zero would satisfy the comparisons below on its own, so it is ruled out first.
    EXPECT_GT(totals[0], 0.0f);
    EXPECT_NEAR(totals[1] + totals[2], totals[0], 1e-3f * totals[0]);
    // Allows 1 percent of the total, ten times the tolerance of the line above: with 100000 in
    // all, the milker's part may lie between 29000 and 31000.
    EXPECT_NEAR(totals[2], 0.3f * totals[0], 1e-2f * totals[0]);
    // Kilograms do not depend on the share.
    EXPECT_GT(view.ColumnValue(0, 1), 0.0f);
}

TEST_F(MilkSimplePage, WithoutAMilkerShareTheButtonIsHiddenAndTheShareIsTheTotal) {
    supplySimple();
    view.SetSelObject(&m_farm);
    // Asks for entry 2, the milker share; as the farm's milk is not shared, the page must fall
    // back to 0.
    view.SetSharing(2);
    EXPECT_FALSE(view.btnSharing().Visible());
    EXPECT_EQ(view.Sharing(), 0);
    EXPECT_EQ(view.btnSharing().Caption(), "Total");
}

// ---- The pages' reach ----

class MilkPaymentPagesReach : public MilkPaymentsFarmTest {};

// A hidden entry with the right caption does not count, and the search goes on past it.
bool menuShows(const PageMenuFacts& facts, const std::string& caption) {
    for (const PageMenuEntry& entry : PageMenuEntries(PageMenuKind::Farm, facts))
        if (entry.Caption == caption && entry.Visible) return true;
    return false;
}

TEST_F(MilkPaymentPagesReach, AFarmsReportsOfferThePagesByItsContractsKinds) {
    TEnterpriseList& enterprises = m_farm.Plan()->Enterprises();
    // The order matters: the standard contract is tested first and then replaced by a simple one,
    // and the replacement stays in place.
    for (bool simple : {false, true}) {
        SCOPED_TRACE(simple);
        if (simple) enterprise().SetMilkContract(&addContract(TMilkPriceType::mpSimple));
        PageMenuFacts facts;
        facts.ReportsExpanded = true;
        // The automatic contract has a kind of its own, so both kinds are asked for, and either
        // one sets the fact.
        facts.MilkFonterra = enterprises.GetAnyMilk(TMilkPriceType::mpFonterra) ||
                             enterprises.GetAnyMilk(TMilkPriceType::mpAutoFonterra);
        facts.MilkSimple = enterprises.GetAnyMilk(TMilkPriceType::mpSimple);
        EXPECT_EQ(menuShows(facts, "Payments by Month"), !simple);
        EXPECT_EQ(menuShows(facts, "Season Summary"), !simple);
        EXPECT_EQ(menuShows(facts, "Payments - Simple"), simple);
    }
    const TDisplayFrameController controller;
    EXPECT_EQ(controller.FrameByName(&m_farm, -1, "Payments by Month"),
              &TFrameMilkByMonth::Class());
    EXPECT_EQ(controller.FrameByName(&m_farm, -1, "Season Summary"), &TFrameMilkBySeason::Class());
    EXPECT_EQ(controller.FrameByName(&m_farm, -1, "Payments - Simple"),
              &TFrameMilkReportSimple::Class());
}

}  // namespace
}  // namespace verdane::test
