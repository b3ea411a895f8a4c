// The supplement summary, feeding and financial tables headless on the standard farm System 2,
// and the container that holds them with the inventory.
#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/VerdanePersist.h"
#include "SuppScreenTestSupport.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField1.h"
#include "platform/rtl/FormatFloat.h"
#include "screens/22-farm/feeds/FrameSuppFeeding.h"
#include "screens/22-farm/feeds/FrameSuppFinancial.h"
#include "screens/22-farm/feeds/FrameSuppInventories.h"
#include "screens/22-farm/feeds/FrameSuppRec.h"
#include "screens/22-farm/feeds/FrameSupplements.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Keeps the order of the list, so a comparison with the result checks the order of the rows too.
std::vector<std::string> feedNames(const std::vector<TSupplement*>& listed) {
    std::vector<std::string> names;
    for (const TSupplement* supplement : listed) names.push_back(supplement->Feed()->Name());
    return names;
}

// For the tests that care whether a feed is listed and not where it stands.
bool lists(const std::vector<TSupplement*>& listed, const std::string& feedName) {
    const std::vector<std::string> names = feedNames(listed);
    return std::find(names.begin(), names.end(), feedName) != names.end();
}

class SuppTables : public StandardSuppFarmTest {
protected:
    // Tidied up while the farm still exists: the base class, which holds it, is destroyed after
    // this body and after the members.
    ~SuppTables() override {
        summary.TidyUp();
        feeding.TidyUp();
        financial.TidyUp();
    }
    // A milk calf feed holding a purchase, so that it is listed.
    TSupplement& wholeMilk() {
        // Both a calf feed and milk, which is the overlap that the exclusion test needs: it has to
        // follow the milk option and not the one for calf feeds.
        TFeed& milk = addFeed("Whole Milk", TFeedClass::fcCalfFeed);
        milk.SetIsMilk(true);
        TSupplement& bought = *supps().FindOrCreateByFeed(milk);
        bought.SetBought(firstMonth(), 0, 500);
        return bought;
    }
    std::int32_t firstMonth() { return m_farm.FarmCal()->Display()->Months().First()->Code(); }
    // Takes the common base class, so that the three tables share it. Headings, data and totals
    // are bands of this one group.
    RAdudIvaruvGroup& grid(TFrameReport& view) { return view.FairReport().GetGroups(0); }

    TFrameSuppRec summary;
    TFrameSuppFeeding feeding;
    TFrameSuppFinancial financial;
};

TEST_F(SuppTables, TheSummaryTotalsOnlyWhatCanBeAddedEachFeedByItsOwnUnitSize) {
    summary.SetSelObject(&m_farm);
    EXPECT_EQ(summary.Title().PageName(), "Supplement Summary");
    EXPECT_EQ(summary.Title().UID, 366u);
    EXPECT_EQ(feedNames(summary.Listed()),
              (std::vector<std::string>{"Pasture Silage", "Colostrum/Milk", "Calf Meal",
                                        "Maize bought"}));
    // Each feed is in its own unit at first, litres beside tonnes, which can't be added, so there
    // is no total row.
    EXPECT_FALSE(summary.TotalRowShown());
    EXPECT_EQ(grid(summary).Total().RowCount(), 0);
    EXPECT_EQ(suppCellText(grid(summary).Data(), 1, 1), "litres");
    // Column 1 names the unit of each row. Its width drops to 0 below, once a single unit holds
    // for the whole table and stands in the corner heading instead.
    EXPECT_EQ(askSuppCell(grid(summary).ColHeader(), 1, 0)->ColWidth, 1);

    clickSuppMenu(summary.mnuUnits(), "tonnes");
    EXPECT_EQ(summary.Measure(), TFeedMeasure::fmTWM);
    EXPECT_EQ(summary.btnUnits().Caption(), "tonnes");
    EXPECT_EQ(grid(summary).Total().RowCount(), 1);
    EXPECT_EQ(suppCellText(grid(summary).ColHeader(), 0, 0), "tonnes");
    EXPECT_EQ(askSuppCell(grid(summary).ColHeader(), 1, 0)->ColWidth, 0);
    float fed = 0;
    for (int row = 0; row < static_cast<int>(summary.Listed().size()); ++row) {
        TSupplement& listed = *summary.Listed()[static_cast<std::size_t>(row)];
        // Month code 0 goes with an amount for the whole display range, where no single month
        // applies.
        const float tonnes = listed.Feed()->UnitsToMeasure(listed.Periods().Display().Consumed(), 0,
                                                           TFeedMeasure::fmTWM);
        // Each feed is converted before it is added: 1000 litres of colostrum and 2 tonnes of meal
        // make 3 tonnes, not 1002.
        fed += tonnes;
        SCOPED_TRACE(listed.Feed()->Name());
        // Amounts below a thousandth show as blanks. The others are compared within half a
        // percent, because the cell holds a rounded text.
        if (std::fabs(tonnes) < 0.001f)
            EXPECT_EQ(suppCellText(grid(summary).Data(), 6, row), "");
        else
            EXPECT_NEAR(askSuppCell(grid(summary).Data(), 6, row)->AsFloat(), tonnes,
                        std::fabs(tonnes) * 0.005);
    }
    // Litres of colostrum weigh a kilogram each, tonnes of meal a tonne.
    EXPECT_NEAR(summary.TotalRow().FFeed, fed, 1e-3f);
    EXPECT_EQ(suppCellText(grid(summary).Total(), 0, 0), "Total");
    // The total is compared with the sum of the unrounded amounts, so rounding in the rows must
    // not add up in it.
    EXPECT_NEAR(askSuppCell(grid(summary).Total(), 6, 0)->AsFloat(), fed, fed * 0.005);
}

TEST_F(SuppTables, ExclusionsLeaveOutMilkFeedsAndTheOtherCalfFeeds) {
    wholeMilk();
    // The last three columns say whether a feed stays listed. Whole Milk is a calf feed as well,
    // yet it stays when just calf feeds are excluded; Calf Meal goes with the calf option alone.
    const struct {
        const char* name;
        bool milk;
        bool calf;
        bool wholeMilk;
        bool colostrum;
        bool calfMeal;
    } cases[] = {{"none", false, false, true, true, true},
                 {"milk", true, false, false, false, true},
                 {"calf feeds", false, true, true, true, false},
                 {"both", true, true, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 2; ++i) {
            const bool isSummary = i == 0;
            // The two views have different types, so one is cast to the base class to give the
            // conditional expression a common type.
            TFrameReport& view = isSummary ? static_cast<TFrameReport&>(summary) : feeding;
            PopupMenuModel& options = isSummary ? summary.mnuOptions() : feeding.mnuOptions();
            const bool milkOn = isSummary ? summary.ExcludeMilk() : feeding.ExcludeMilk();
            const bool calfOn = isSummary ? summary.ExcludeCalf() : feeding.ExcludeCalf();
            view.SetSelObject(&m_farm);
            // A click flips the option, so it is made just where the present state differs from
            // the case. From "milk" to "calf feeds" both options have to be clicked.
            if (milkOn != c.milk) clickSuppMenu(options, "Exclude Milk");
            if (calfOn != c.calf) clickSuppMenu(options, "Exclude Calf Feeds");
            const std::vector<TSupplement*>& listed = isSummary ? summary.Listed() : feeding.Fed();
            EXPECT_EQ(lists(listed, "Whole Milk"), c.wholeMilk) << isSummary;
            EXPECT_EQ(lists(listed, "Colostrum/Milk"), c.colostrum) << isSummary;
            EXPECT_EQ(lists(listed, "Calf Meal"), c.calfMeal) << isSummary;
            // Maize is neither milk nor a calf feed, so it has to survive each combination.
            EXPECT_TRUE(lists(listed, "Maize bought"));
            EXPECT_EQ(options.Item(0).Checked, c.milk);
            EXPECT_EQ(options.Item(1).Checked, c.calf);
        }
    }
}

TEST_F(SuppTables, ChoicesAreKeptInTheSettingsBetweenScreens) {
    {
        // These views live in an inner block and are gone before the next ones are made, so the
        // choices can come back through the settings alone.
        TFrameSuppRec first;
        first.SetMeasure(TFeedMeasure::fmTDM);
        first.ToggleExcludeCalf();
        TFrameSuppFeeding firstFeeding;
        firstFeeding.SetUnits(TSuppUnits::suPct);
        firstFeeding.ToggleExcludeMilk();
    }
    // Each screen stores its choice as a whole number under its own name.
    EXPECT_EQ(VerdanePersist().GetAsInt("supprecunits"), 3);
    EXPECT_EQ(VerdanePersist().GetAsInt("suppunits"), 3);
    TFrameSuppRec next;
    EXPECT_EQ(next.Measure(), TFeedMeasure::fmTDM);
    EXPECT_TRUE(next.ExcludeCalf());
    // The exclusions are kept for each screen apart: the summary left out calf feeds and the
    // feeding table milk, and neither choice shows up in the other.
    EXPECT_FALSE(next.ExcludeMilk());
    TFrameSuppFeeding nextFeeding;
    EXPECT_EQ(nextFeeding.Units(), TSuppUnits::suPct);
    EXPECT_TRUE(nextFeeding.ExcludeMilk());
}

TEST_F(SuppTables, CashCropsAreSummarisedButNeverFed) {
    TFeed& barley = addFeed("Barley", TFeedClass::fcCashCrop);
    TSupplement& crop = *supps().FindOrCreateByFeed(barley);
    // The opening stock gives the crop something to show; a supplement that holds nothing would be
    // missing from the lists whatever its class.
    crop.SetOpen(firstMonth(), 0, 30);
    summary.SetSelObject(&m_farm);
    feeding.SetSelObject(&m_farm);
    financial.SetSelObject(&m_farm);
    EXPECT_TRUE(lists(summary.Listed(), "Barley"));
    EXPECT_TRUE(lists(financial.Listed(), "Barley"));
    EXPECT_FALSE(lists(feeding.Fed(), "Barley"));
}

TEST_F(SuppTables, EveryFeedingCellIsWhatTheSupplementFedInTheChoice) {
    TStockPeriodList& stock = plan().StockPeriods().AllUnits();
    // The energy eaten by the whole herd in the period, stock off the farm included. It is the
    // base of the percentages.
    const auto eaten = [&](std::int32_t code, std::int32_t subCode) {
        return stock.GetMonthByCode(code, subCode)
            ->Data()
            .InclOffFarm()
            .All()
            .Demand()
            .Total()
            .Eaten()
            .ME()
            .Total();
    };
    const struct {
        const char* name;
        TSuppUnits units;
        bool tenDaily;
    } cases[] = {{"units", TSuppUnits::suUnits, false},
                 {"DM offered", TSuppUnits::suDM, true},
                 {"DM eaten", TSuppUnits::suUtilDM, false},
                 {"percent", TSuppUnits::suPct, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The row length is set before the selection and the unit after it, so the table must also
        // follow a change of unit while it is on show.
        feeding.TenDaily = c.tenDaily;
        feeding.SetSelObject(&m_farm);
        feeding.SetUnits(c.units);
        const int fed = static_cast<int>(feeding.Fed().size());
        ASSERT_EQ(fed, 4);
        const bool inUnits = c.units == TSuppUnits::suUnits;
        // Amounts in the feeds' own units can't be added across a row, so there is no total column
        // and the number is -1. Otherwise it follows the last feed: with 4 feeds in columns 1 to 4
        // it is 5.
        EXPECT_EQ(feeding.TotalCol(), inUnits ? -1 : fed + 1);
        // The month column comes on top: 5 columns in units, 6 with the total.
        EXPECT_EQ(grid(feeding).Data().ColCount(), inUnits ? fed + 1 : fed + 2);
        EXPECT_EQ(grid(feeding).ColHeader().RowCount(), inUnits ? 3 : 2);
        const bool isDryMatter = c.units == TSuppUnits::suDM || c.units == TSuppUnits::suUtilDM;
        // The second total row is the intake per milker, which is given for the two dry matter
        // choices.
        EXPECT_EQ(grid(feeding).Total().RowCount(), isDryMatter ? 2 : 1);
        for (int row = 0; row < static_cast<int>(feeding.Rows().size()); ++row) {
            const TSuppMonthRow& month = feeding.Rows()[static_cast<std::size_t>(row)];
            float total = 0;
            float energy = 0;
            for (int col = 1; col <= fed; ++col) {
                // Column 0 holds the month, so column 1 is the first feed in Fed().
                TSupplement& shown = *feeding.Fed()[static_cast<std::size_t>(col - 1)];
                const TFeed& fedFeed = *shown.Feed();
                const float units =
                    shown.Periods().GetMonthByCode(month.Code, month.SubCode)->Consumed();
                // The amount in units stands unless one of the choices below replaces it.
                float expected = units;
                if (c.units == TSuppUnits::suDM)
                    expected = fedFeed.UnitsToMeasure(units, month.Code, TFeedMeasure::fmTDM);
                if (c.units == TSuppUnits::suUtilDM)
                    expected = fedFeed.UnitsToMeasure(units, month.Code, TFeedMeasure::fmUtilTDM);
                // Worked out for each choice, but used for the percentages alone. It is the energy
                // the stock took in, not the energy offered.
                const float me = fedFeed.UnitsToMeasure(units, month.Code, TFeedMeasure::fmUtilME);
                energy += me;
                // A supplement giving 20 of the 80 eaten counts as 25 percent. Where nothing was
                // eaten the share is 0, which avoids a division by zero.
                if (c.units == TSuppUnits::suPct)
                    expected = eaten(month.Code, month.SubCode) > 0
                                   ? me * 100 / eaten(month.Code, month.SubCode)
                                   : 0;
                total += expected;
                // The value itself is compared first, before the rounding of the cell text loosens
                // the check.
                EXPECT_FLOAT_EQ(feeding.FedValue(shown, month.Code, month.SubCode), expected);
                const auto cell = askSuppCell(grid(feeding).Data(), col, row);
                if (std::fabs(expected) < 0.001f)
                    EXPECT_EQ(cell->Text(), "") << row << "," << col;
                else
                    EXPECT_NEAR(cell->AsFloat(), expected, std::fabs(expected) * 0.005 + 0.05)
                        << row << "," << col;
            }
            if (inUnits) continue;
            // The row's share is taken from the summed energy: supplements giving 20 and 12 of 80
            // eaten make 32 * 100 / 80 = 40 percent.
            if (c.units == TSuppUnits::suPct)
                total = energy * 100 / eaten(month.Code, month.SubCode);
            const auto cell = askSuppCell(grid(feeding).Data(), fed + 1, row);
            if (total > 0.001f) {
                EXPECT_NEAR(cell->AsFloat(), total, total * 0.005 + 0.05) << row;
            }
        }
    }
}

TEST_F(SuppTables, TheTotalRowsAndTheIntakePerMilker) {
    feeding.SetSelObject(&m_farm);
    feeding.SetUnits(TSuppUnits::suDM);
    // The greatest number milked in the display range, not an average over its months.
    const float milkers = plan().StockPeriods().AllUnits().Display().MaxNumMilked();
    ASSERT_GT(milkers, 0);
    EXPECT_FLOAT_EQ(feeding.Milkers(), milkers);
    const int totalCol = feeding.TotalCol();
    float total = 0;
    const TMonthList& months = m_farm.FarmCal()->Display()->Months();
    // Adds up the months of the display range for each feed; the sub code 0 asks for the whole
    // month and not for a third.
    for (TSupplement* shown : feeding.Fed())
        for (int m = 0; m < months.Count(); ++m)
            total += feeding.FedValue(*shown, months.GetMonth(m)->Code(), 0);
    EXPECT_NEAR(askSuppCell(grid(feeding).Total(), totalCol, 0)->AsFloat(), total, total * 0.005);
    const auto perMilker = askSuppCell(grid(feeding).Total(), totalCol, 1);
    EXPECT_EQ(suppCellText(grid(feeding).Total(), 0, 1), "kg/Milker");
    EXPECT_TRUE(perMilker->Italic);
    EXPECT_FALSE(perMilker->Bold);
    // The total is in tonnes and the intake in kilograms, hence the 1000: 50 t over 200 milkers is
    // 250 kg each.
    EXPECT_NEAR(perMilker->AsFloat(), total * 1000 / milkers, total * 1000 / milkers * 0.005);
    EXPECT_EQ(askSuppCell(grid(feeding).ColHeader(), 0, 0)->Items,
              (std::vector<std::string>{"DM Offered", "tonnes"}));
    EXPECT_EQ(feeding.btnUnits().Caption(), "DM Offered");
    EXPECT_EQ(feeding.mnuUnits().Item(1).Caption, "DM Offerred");
    EXPECT_EQ(feeding.Title().PageName(), "Supplement Feeding");
}

TEST_F(SuppTables, WithoutMilkedCowsTheIntakePerMilkerIsBlank) {
    // June: the cows are dry, yet they are fed.
    m_farm.FarmCal()->Display()->SetCount(1);
    feeding.SetSelObject(&m_farm);
    feeding.SetUnits(TSuppUnits::suUtilDM);
    // With no milkers there is nothing to divide by. The total above still shows what was fed, and
    // just the intake per milker is left blank.
    EXPECT_EQ(feeding.Milkers(), 0);
    const int totalCol = feeding.TotalCol();
    EXPECT_GT(askSuppCell(grid(feeding).Total(), totalCol, 0)->AsFloat(), 0);
    EXPECT_EQ(suppCellText(grid(feeding).Total(), totalCol, 1), "");
}

TEST_F(SuppTables, WhereTheStockAteNothingThePercentIsBlank) {
    // A new farm to which no stock is added, so nothing can be eaten there, while its one bought
    // feed still gets a column.
    TFarm& bare = *m_root.AddFarm();
    auto& kernel = static_cast<TFeed&>(*bare.Feeds().AddItem());
    kernel.SetFeedClass(TFeedClass::fcBought);
    kernel.SetName("Palm Kernel");
    TSupplement& bought = *bare.Plan()->Supps().FindOrCreateByFeed(kernel);
    bought.SetBought(bare.FarmCal()->Display()->Months().First()->Code(), 0, 10);
    feeding.SetSelObject(&bare);
    feeding.SetUnits(TSuppUnits::suPct);
    ASSERT_EQ(feeding.Fed().size(), 1u);
    EXPECT_EQ(feeding.EatenEnergy(bare.FarmCal()->Display()->Months().First()->Code(), 0), 0);
    // With one feed, column 1 is that feed and column 2 the total; both must be blank instead of
    // showing a failed division.
    for (int row = 0; row < grid(feeding).Data().RowCount(); ++row)
        for (const int col : {1, 2}) EXPECT_EQ(suppCellText(grid(feeding).Data(), col, row), "");
    EXPECT_EQ(suppCellText(grid(feeding).Total(), 1, 0), "");
}

TEST_F(SuppTables, TheFinancialTableSumsTheMoneyOfEachSupplement) {
    financial.SetSelObject(&m_farm);
    EXPECT_EQ(financial.Title().PageName(), "Supplement Financial");
    EXPECT_EQ(suppCellText(grid(financial).ColHeader(), 0, 0), "$");
    EXPECT_EQ(suppCellText(grid(financial).ColHeader(), 1, 0), "Capital Value");
    // The heading spans two columns in the upper heading row. The lower row names the single
    // columns, as "Income" for column 7.
    EXPECT_EQ(askSuppCell(grid(financial).ColHeader(), 1, 0)->ColSpan, 2);
    EXPECT_EQ(suppCellText(grid(financial).ColHeader(), 7, 1), "Income");
    const int rows = static_cast<int>(financial.Listed().size());
    ASSERT_EQ(rows, 4);
    for (int col = 1; col <= 7; ++col) {
        SCOPED_TRACE(col);
        float total = 0;
        for (int row = 0; row < rows; ++row) {
            TSupplement& listed = *financial.Listed()[static_cast<std::size_t>(row)];
            // The money comes from the same method the table offers to its callers, so this loop
            // checks the texts and the totals; the purchase cost below is checked against the
            // supplement's own figures.
            const float money = financial.ColumnValue(listed, col);
            total += money;
            EXPECT_EQ(askSuppCell(grid(financial).Data(), col, row)->Text(),
                      money == 0 ? std::string() : FormatFloat(",0", money));
        }
        // The total adds the unrounded amounts and is rounded once: 10.4 and 10.4 print as 10 and
        // 10, but their total as 21.
        EXPECT_EQ(askSuppCell(grid(financial).Total(), col, 0)->Text(),
                  total == 0 ? std::string() : FormatFloat(",0", total));
    }
    TSuppPeriodSet& maize = supp("Maize bought").Periods().Display();
    EXPECT_FLOAT_EQ(financial.ColumnValue(supp("Maize bought"), 3), maize.BuyCost());
    // Row 3 is "Maize bought", the fourth one listed. Its cost is large enough to show that
    // thousands are separated.
    EXPECT_NE(askSuppCell(grid(financial).Data(), 3, 3)->Text().find(','), std::string::npos);
}

TEST_F(SuppTables, TheContainerHoldsItsFourTabsAndRemembersTheOneChosen) {
    const TFrameDisplayClass* found =
        TDisplayFrameController().FrameByName(&m_farm, -1, "forage & feeds");
    EXPECT_EQ(found, &TFrameSupplements::Class());
    // The name ends in a blank and must be matched with it: it leads to the summary table and not
    // to the container.
    EXPECT_EQ(TDisplayFrameController().FrameByName(&m_farm, -1, "supplements "),
              &TFrameSuppRec::Class());
    {
        // The container has a block of its own, so the settings are read after it is gone.
        TFrameSupplements container;
        ASSERT_EQ(container.Count(), 4);
        // Captions and classes run in the order of the tabs, and the remembered index counts in
        // that order, so moving a tab would change which one a stored number opens.
        const char* captions[] = {"Inventory", "Feeding", "Summary", "Financial"};
        const TFrameDisplayClass* classes[] = {&TFrameSuppInventories::Class(),
                                               &TFrameSuppFeeding::Class(), &TFrameSuppRec::Class(),
                                               &TFrameSuppFinancial::Class()};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(container.GetButton(i).Caption(), captions[i]);
            EXPECT_EQ(&container.GetFrame(i).ClassType(), classes[i]);
        }
        EXPECT_EQ(container.Title().HelpPage(), "supplements");
        container.SetSelObject(m_farm.Plan());
        // The help page is that of the tab in front, which is the inventory until another is
        // clicked.
        EXPECT_EQ(container.HelpPage(), "suppinv");
        container.TabButtonClick(container.GetButton(2));
        EXPECT_EQ(container.HelpPage(), "supprec");
        // The summary tab was opened after the plan had been selected, so the container has to
        // pass its selection on to the frame it brings to the front.
        EXPECT_EQ(static_cast<TFrameSuppRec&>(container.GetFrame(2)).Plan(), m_farm.Plan());
        container.TidyUp();
    }
    // The index of the tab clicked last, which is the summary.
    EXPECT_EQ(VerdanePersist().GetAsInt("supplementsindex"), 2);
}

}  // namespace
}  // namespace verdane::test
