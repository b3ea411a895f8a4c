/*
 * Compares the intake table, cell by cell, with figures taken from the same stock period lists
 * that the page reads. A test shows a farm, plan, block or mob, walks the display months, and
 * picks each expected number from the diet's demand by location, by eaten or removed feed, by
 * quantity and by denominator. The chosen filter is persisted, so one test destroys the page and
 * checks that a new one takes the filter up again. The last test leaves the cells aside and checks
 * that page menus and page names lead to the right view classes.
 */
#include "screens/20-dairy/FrameIntake2.h"

#include "../22-farm/setup/SetupScreenTestSupport.h"
#include "Common/Calendar.h"
#include "Common/VerdanePersist.h"
#include "controls/model/DenomSelect.h"
#include "farm/Blocks.h"
#include "farm/EnterpriseList.h"
#include "farm/FarmContext.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "herd/Mob.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/DietField.h"
#include "model/IntakeFilter.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

// Group 0 of the report is the plot, group 1 the table.
constexpr int IntakeTable = 1;

class Intake : public SetupFarmTest {
protected:
    TMob& mob(const std::string& name) {
        TMob* found = plan().Enterprises().FindMobByName(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Unit -1 is also what the expected lists are fetched with, in GetByUnit(-1), so page and test
    // look at the same list. Both selections precede the refresh that fills the cells.
    TFrameIntake2& show(TStoreObject& object) {
        m_view->SetSelObject(&object);
        m_view->SetSelUnit(-1);
        m_view->Refresh();
        return *m_view;
    }
    RAdudIvaruvGroup& table() { return m_view->FairReport().GetGroups(IntakeTable); }
    RAdudIvaruvGroup& plot() { return m_view->FairReport().GetGroups(0); }
    // Lets a cell of the same report do the formatting, so that expected and shown text share
    // their rounding and treatment of zero.
    std::string valueText(float value, int decimals) {
        TReportCell cell(&m_view->FairReport());
        cell.Reset();
        cell.Decimals = decimals;
        cell.BlankZero = true;
        cell.SetAsFloat(value);
        return cell.Text();
    }
    // Narrows an intake in two steps, first to eaten or removed feed, then to one quantity such as
    // dry matter or energy. The letter is the denominator: 'H' gives the amount per head, 'T' the
    // total.
    static float field(const TIntakeField& intake, TIntakeUtil util, TIntakeCode code, char denom) {
        return intake.GetByCode(util)->GetByCode(code, denom);
    }

    // Held by pointer so that a test can destroy the page and construct another while the farm
    // lives on.
    std::unique_ptr<TFrameIntake2> m_view = std::make_unique<TFrameIntake2>();
};

TEST_F(Intake, EachObjectReadsItsListAtItsLocationWithOrWithoutTheDeficit) {
    buildStandard();
    TPastoralBlock& block = *plan().Blocks().PastoralList().GetPastoralBlock(0);
    TMob& cows = mob("Cows");
    // Only the mob is read at all locations and without a deficit; farm, plan and block count what
    // is eaten on the farm and show the deficit. The farm reads the all-units list, plan and mob
    // the list of unit -1, and the block has a single list of its own.
    const struct {
        const char* name;
        TStoreObject* object;
        TStockPeriodList* stock;
        TIntakeLocation location;
        bool deficit;
    } cases[] = {
        {"farm", &m_farm, &plan().StockPeriods().AllUnits(), TIntakeLocation::ilOnFarm, true},
        {"plan", &plan(), &plan().StockPeriods().GetByUnit(-1), TIntakeLocation::ilOnFarm, true},
        {"block", &block, &block.StockPeriods(), TIntakeLocation::ilOnFarm, true},
        {"mob", &cows, &cows.StockPeriods().GetByUnit(-1), TIntakeLocation::ilAll, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show(*c.object);
        EXPECT_EQ(m_view->Title().PageName(), "Intake");
        EXPECT_EQ(m_view->HelpPage(), "intake");
        EXPECT_EQ(m_view->Title().UID, 279u);
        // Compares addresses: the page must read this very list. The test stops on a mismatch, as
        // the expected values below are all taken from c.stock.
        ASSERT_EQ(m_view->StockPeriods(), c.stock);
        EXPECT_EQ(m_view->Filter().Location(), c.location);
        EXPECT_EQ(m_view->IncludeDeficit(), c.deficit);
        // Without a deficit column 7 is narrowed to nothing instead of being dropped, so the total
        // keeps column 8.
        EXPECT_EQ(askSetupCell(table().ColHeader(), 7, 1)->ColWidth > 0.0, c.deficit);
        EXPECT_EQ(setupCellText(plot().Data(), 6, 3), c.deficit ? "Deficit" : "");
        EXPECT_EQ(setupCellText(plot().Data(), 6, 1), "Pasture");
        EXPECT_EQ(setupCellText(table().ColHeader(), 2, 0), "Head");
        EXPECT_EQ(setupCellText(table().ColHeader(), 2, 1), "Count");
        EXPECT_EQ(setupCellText(table().ColHeader(), 4, 1), "Daily Total");
        EXPECT_EQ(setupCellText(table().ColHeader(), 5, 0),
                  "Daily kg DM" + m_view->Denom().Caption());
        EXPECT_EQ(setupCellText(table().ColHeader(), 6, 1),
                  plan().Context()->GetLabelSupplement(false));
        const TMonthList& months = display().Months();
        ASSERT_EQ(table().Data().RowCount(), months.Count());
        int rowsWithValues = 0;
        for (int row = 0; row < months.Count(); ++row) {
            const TMonth& month = *months.GetMonth(row);
            SCOPED_TRACE(month.ShortCaption());
            EXPECT_EQ(setupCellText(table().Data(), 1, row), month.ShortCaption());
            TStockPeriodSet* set = c.stock->GetMonthByCode(month.Code(), 0);
            ASSERT_NE(set, nullptr);
            // Repeats by hand the selection that the page's filter makes: location first, then all
            // milking states, then the demand side of the diet.
            const TDietField& diet = set->Data().GetByLocation(c.location).All().Demand();
            const float head = diet.GetDenom('H');
            // Head count decides whether a month has figures. A month without animals must have a
            // blank total and is not counted as a row with values.
            if (head <= 0.0f) {
                EXPECT_EQ(setupCellText(table().Data(), 8, row), "");
                continue;
            }
            ++rowsWithValues;
            const auto eaten = [](const TIntakeField& f, char d) {
                return field(f, TIntakeUtil::iuEaten, TIntakeCode::icDM, d);
            };
            const float deficit = eaten(diet.Deficit(), 'T');
            // The model's pasture includes the deficit. Where the deficit has its own column it is
            // taken out here, or it would be shown twice: 1000 with a deficit of 150 reads as 850
            // and 150.
            const float pasture = eaten(diet.Pasture(), 'T') - (c.deficit ? deficit : 0.0f);
            EXPECT_EQ(setupCellText(table().Data(), 2, row), valueText(head, 0));
            EXPECT_EQ(setupCellText(table().Data(), 3, row),
                      valueText(eaten(diet.Total(), 'H'), 1));
            EXPECT_EQ(setupCellText(table().Data(), 4, row),
                      valueText(eaten(diet.Total(), 'T'), 0));
            EXPECT_EQ(setupCellText(table().Data(), 5, row), valueText(pasture, 0));
            EXPECT_EQ(setupCellText(table().Data(), 6, row),
                      valueText(eaten(diet.Supplement(), 'T'), 0));
            // Equal to column 4 here because the page starts with the total as its denominator.
            // Column 8 follows the denominator, column 4 does not, as the next test shows.
            EXPECT_EQ(setupCellText(table().Data(), 8, row),
                      valueText(eaten(diet.Total(), 'T'), 0));
            EXPECT_EQ(askSetupCell(table().Data(), 5, row)->Alignment,
                      TCellAlignment::caCenterRight);
        }
        // Without this, a farm with no stock in any month would pass.
        EXPECT_GT(rowsWithValues, 0);
        EXPECT_EQ(setupCellText(table().Total(), 1, 0), "Average");
        EXPECT_EQ(setupCellText(table().Total(), 1, 1), "Total");
        const TDietField& all = c.stock->Display().Data().GetByLocation(c.location).All().Demand();
        // The range total comes from GetTotalByCode, unlike the month rows, which show daily
        // amounts.
        EXPECT_EQ(setupCellText(table().Total(), 4, 1),
                  valueText(all.Total().Eaten().GetTotalByCode(TIntakeCode::icDM, 'T'), 0));
        // A head count is left blank in the Total row, because adding up the same animals month
        // after month would mean nothing.
        EXPECT_EQ(setupCellText(table().Total(), 2, 1), "");
    }
}

TEST_F(Intake, RemovedFeedAndTheDenominatorShowInEveryColumn) {
    buildStandard();
    show(m_farm);
    // Both choices go through the menu handlers and hold for the whole loop; only the denominator
    // changes after this.
    m_view->itmUtilClick(m_view->itmRemoved());
    m_view->itmUnitsClick(m_view->itmME());
    EXPECT_EQ(m_view->btnUtil().Caption(), "Removed");
    EXPECT_EQ(m_view->btnUnits().Caption(), "ME");
    const TMonthList& months = display().Months();
    TStockPeriodList& stock = plan().StockPeriods().AllUnits();
    for (const char* denom : {"T", "G"}) {
        SCOPED_TRACE(denom);
        m_view->Denom().SetAsString(denom);
        m_view->Refresh();
        // Totals are shown whole, amounts under the other denominator with one decimal.
        const int decimals = denom[0] == 'T' ? 0 : 1;
        for (int row = 0; row < months.Count(); ++row) {
            TStockPeriodSet* set = stock.GetMonthByCode(months.GetMonth(row)->Code(), 0);
            const TDietField& diet = set->Data().OnFarm().All().Demand();
            if (diet.GetDenom('H') <= 0.0f) continue;
            const auto removed = [](const TIntakeField& f, char d) {
                return field(f, TIntakeUtil::iuRemoved, TIntakeCode::icME, d);
            };
            const char d = denom[0];
            // Column 4 stays a total with no decimals whatever the denominator; columns 5 to 8
            // follow it.
            EXPECT_EQ(setupCellText(table().Data(), 4, row),
                      valueText(removed(diet.Total(), 'T'), 0));
            EXPECT_EQ(setupCellText(table().Data(), 5, row),
                      valueText(removed(diet.Pasture(), d) - removed(diet.Deficit(), d), decimals));
            EXPECT_EQ(setupCellText(table().Data(), 6, row),
                      valueText(removed(diet.Supplement(), d), decimals));
            EXPECT_EQ(setupCellText(table().Data(), 7, row),
                      valueText(removed(diet.Deficit(), d), decimals));
            EXPECT_EQ(setupCellText(table().Data(), 8, row),
                      valueText(removed(diet.Total(), d), decimals));
        }
    }
    // Removed feed includes waste: it is more than what was eaten.
    const TDietField& all = stock.Display().Data().OnFarm().All().Demand();
    EXPECT_GT(field(all.Pasture(), TIntakeUtil::iuRemoved, TIntakeCode::icME, 'T'),
              field(all.Pasture(), TIntakeUtil::iuEaten, TIntakeCode::icME, 'T'));
}

TEST_F(Intake, TheFilterChosenIsInForceOnTheNextPageAndAfterARestart) {
    buildStandard();
    show(m_farm);
    m_view->itmLactClick(m_view->itmDry());
    m_view->itmUnitsClick(m_view->itmStdDM());
    // One integer stands for the whole filter. It is copied now because the page is destroyed
    // before the stored setting is compared with it.
    const int tag = m_view->Tag1;
    EXPECT_EQ(m_view->Filter().Tag(), tag);
    m_view.reset();
    EXPECT_EQ(VerdanePersist().GetAsInt("intakefilter"), tag);
    // Nothing is clicked on this page, so the milking group and unit found below can only have
    // been restored.
    m_view = std::make_unique<TFrameIntake2>();
    show(m_farm);
    EXPECT_EQ(m_view->Filter().Milking(), TIntakeMilking::imDry);
    EXPECT_EQ(m_view->Filter().Code(), TIntakeCode::icSM);
    EXPECT_EQ(m_view->btnLact().Caption(), "Dries");
    EXPECT_EQ(m_view->btnUnits().Caption(), "StdDM");
    // The restored filter must also reach the menu's check mark, not just the button captions.
    EXPECT_TRUE(m_view->itmDry().Checked);
    EXPECT_EQ(setupCellText(table().ColHeader(), 3, 0), "kg StdDM");
}

TEST_F(Intake, APlanWithoutEnterprisesLeavesTheMonthRowsEmpty) {
    build(12, false);
    show(m_farm);
    const TMonthList& months = display().Months();
    ASSERT_EQ(table().Data().RowCount(), months.Count());
    // Rows come from the display months and not from the stock, so each month keeps its caption
    // while its value cells are empty.
    for (int row = 0; row < months.Count(); ++row) {
        EXPECT_EQ(setupCellText(table().Data(), 1, row), months.GetMonth(row)->ShortCaption());
        for (int col = 2; col <= 8; ++col) EXPECT_EQ(setupCellText(table().Data(), col, row), "");
    }
}

TEST_F(Intake, PageMenusOpenTheIntakeAndDemandPages) {
    buildStandard();
    TPastoralBlock& block = *plan().Blocks().PastoralList().GetPastoralBlock(0);
    TMob& cows = mob("Cows");
    // Menu entries are worked out from these facts; those not set here keep their defaults.
    PageMenuFacts facts;
    facts.Pastoral = true;
    facts.UnitsShown = true;
    facts.Female = true;
    // The same caption can lead to different classes: "Demand" opens one view for a mob and
    // another for all farms, so the lookup has to consider the object as well as the name.
    const struct {
        PageMenuKind kind;
        TStoreObject* object;
        const char* caption;
        const char* className;
    } reaches[] = {
        {PageMenuKind::Mob, &cows, "Intake", "TFrameIntake2"},
        {PageMenuKind::Mob, &cows, "Demand", "TFrameDemand"},
        {PageMenuKind::Farm, &m_farm, "Intake", "TFrameIntake2"},
        {PageMenuKind::Plan, &plan(), "Intake", "TFrameIntake2"},
        {PageMenuKind::Block, &block, "Intake", "TFrameIntake2"},
        {PageMenuKind::AllFarms, &m_root, "Demand", "TFrameCompareDemand"},
    };
    const TDisplayFrameController controller;
    for (const auto& r : reaches) {
        SCOPED_TRACE(std::string(r.caption) + " " + r.className);
        bool shown = false;
        // Captions need not be unique within a menu, so one matching entry that is a page, is
        // added and is enabled is enough.
        for (const PageMenuEntry& entry : PageMenuEntries(r.kind, facts))
            if (entry.Caption == r.caption && entry.Kind == PageItemKind::Page)
                shown = shown || (IsPageItemAdded(entry.Kind, entry.Visible, facts.DiagnosticsOn) &&
                                  entry.Enabled);
        EXPECT_TRUE(shown);
        // The menu caption doubles as the page name. The demand test looks its page up in lower
        // case, so the lookup has to accept both spellings.
        const TFrameDisplayClass* viewClass = controller.FrameByName(r.object, -1, r.caption);
        ASSERT_NE(viewClass, nullptr);
        EXPECT_EQ(viewClass->ClassName, r.className);
        // A class found by name can be opened only if it also has a creator.
        EXPECT_TRUE(viewClass->Create);
    }
    // No page menu lists the mob energy page: it is reached by its page name.
    EXPECT_EQ(controller.FrameByName(&cows, -1, "energy")->ClassName, "TFrameMobDemand1");
}

}  // namespace
}  // namespace verdane::test
