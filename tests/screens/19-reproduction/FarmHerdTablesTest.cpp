/*
 * Tests the farm's breeding, breeding value, herd cost and sharing tables through their view
 * models, without widgets. Text is typed into cells of the first report group; the tests then read
 * the farm's own objects to see what was stored and the cells to see what is shown. Bad numbers
 * are caught as messages, and locking or a currency restriction must make cells refuse input. The
 * undo test needs the entry and snapshot made before its first edit.
 */
#include "Common/CurrencyExchange.h"
#include "MatingTestSupport.h"
#include "farm/FarmContext.h"
#include "finance/DairyShare.h"
#include "finance/DairyShareList.h"
#include "finance/ShareItem.h"
#include "herd/DairyBreeding.h"
#include "screens/19-reproduction/FrameBreeding.h"
#include "screens/19-reproduction/FrameDairyPrices.h"
#include "screens/19-reproduction/FrameDairyShares.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"
#include "shell/WarningPanel.h"
#include "stock/BVYear.h"
#include "stock/BVYearList.h"
#include "stock/BVYearLists.h"
#include "stock/LocalPrices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

RAdudIvaruvBand& dataOf(TFrameReport& view) {
    // The pages tested here keep their table in the first group, so the helpers below address
    // cells by row and column alone.
    return view.FairReport().GetGroups(0).Data();
}

std::string textOf(TFrameReport& view, int row, int col) {
    return bandCell(dataOf(view), row, col).Text();
}

bool editable(TFrameReport& view, int row, int col) {
    // Tells only how the cell is marked. Whether typing is really refused is tested separately
    // with typeInto.
    return bandCell(dataOf(view), row, col).State() == TCellState::csEditable;
}

class FarmHerdTables : public CowsMatingTest {
protected:
    template <class View>
    void open(View& view, TUndoObject& selected) {
        // The refresh builds the rows from the selected object, so the selection comes first.
        view.SetSelObject(&selected);
        view.Refresh();
    }
    void restrictPricesToUSD() {
        // Leaves the farm's current currency as it is and only limits editing to USD. The
        // assertion makes sure this really blocks editing; otherwise the read-only checks would
        // prove nothing.
        m_farm.Exchange().SetRestrictEdit(true);
        m_farm.Exchange().SetEditCurrency(TCurrency::cUSD);
        ASSERT_FALSE(m_farm.Exchange().CanEdit());
    }
    // As the window opens an editable page: its entry and the snapshot undo goes back to.
    double openEditablePage(const std::string& page) {
        UndoLog().Add("", page, m_farm.Name());
        m_root.SaveSnapshot();
        // The start time identifies the entry: it is what Undo is given later, and an unchanged
        // value shows that no newer entry was added.
        return lastEntry().Began();
    }
    TDairyShare& newScheme(TFrameDairyShares& list) {
        open(list, m_farm);
        list.AddItem();
        list.Refresh();
        auto* share = dynamic_cast<TDairyShare*>(list.SubObject());
        // Throws because a fatal gtest assertion can only be used in a function returning void.
        if (!share) throw std::runtime_error("no new scheme");
        return *share;
    }
};

TEST_F(FarmHerdTables, TheFarmsPagesOpenTheirViews) {
    const TDisplayFrameController controller;
    const struct {
        const char* page;
        const TFrameDisplayClass* viewClass;
        const char* caption;
    } cases[] = {
        {"breeding methods", &TFrameBreeding::Class(), "Breeding Methods"},
        {"bvs economic", &TFrameEconomicBVs::Class(), "BVs Economic"},
        {"bvs genetic", &TFrameGeneticBVs::Class(), "BVs Genetic"},
        {"herd costs", &TFrameDairyPrices::Class(), "Herd Costs"},
        {"sharing", &TFrameDairyShares::Class(), "Sharing"},
        {"dressing out", nullptr, "Dressing Out"},
    };
    std::vector<std::string> captions;
    for (const PageMenuRow& row : PageMenuRows(PageMenuKind::Farm)) captions.push_back(row.Caption);
    for (const auto& c : cases) {
        // A row with a null class checks the menu caption only; comparing it would claim that the
        // controller finds no page.
        if (c.viewClass) {
            EXPECT_EQ(controller.FrameByName(&m_farm, -1, c.page), c.viewClass);
        }
        // The page is looked up in lower case, while the menu must hold the caption exactly as
        // written.
        EXPECT_NE(std::find(captions.begin(), captions.end(), c.caption), captions.end())
            << c.caption;
    }
}

TEST_F(FarmHerdTables, BreedingShowsThreeMethodsAndRefusesPercentagesOutOfRange) {
    TFrameBreeding view;
    open(view, m_farm);
    EXPECT_EQ(view.Title().PageName(), "Breeding Methods");
    EXPECT_EQ(view.Title().HelpPage(), "breeding");
    EXPECT_EQ(view.Title().UID, 208u);
    RAdudIvaruvGroup& group = view.FairReport().GetGroups(0);
    EXPECT_EQ(bandCell(group.ColHeader(), 0, 2).Text(), "Female Offspring %");
    EXPECT_EQ(bandCell(group.FootNote(), 0, 0).Text(),
              "NB. Breeding costs are now on the Expenses screen.");
    ASSERT_EQ(dataOf(view).RowCount(), 3);
    EXPECT_EQ(textOf(view, 0, 0), "Artificial Insemination");
    EXPECT_EQ(textOf(view, 1, 0), "Sexed Semen");
    EXPECT_EQ(textOf(view, 2, 0), "Natural");
    EXPECT_EQ(textOf(view, 0, 2), "50");
    EXPECT_EQ(textOf(view, 2, 2), "50");
    // The female share can be edited for sexed semen but is fixed for artificial insemination.
    EXPECT_FALSE(editable(view, 0, 2));
    EXPECT_TRUE(editable(view, 1, 2));

    TDairyBreeding& breeding = m_farm.Breeding();
    typeInto(dataOf(view), 0, 1, "62");
    EXPECT_FLOAT_EQ(breeding.AI().ConceptionPct(), 62);
    typeInto(dataOf(view), 1, 2, "88");
    EXPECT_FLOAT_EQ(breeding.Sexed().FemalePct(), 88);
    const CaughtMessages caught;
    // The first two entries are numbers outside the range and are refused without a message; "6x"
    // is not a number and gives the one message expected below. After any of them both the stored
    // value and the cell must be back at 62.
    for (const char* entry : {"120", "-1", "6x"}) {
        typeInto(dataOf(view), 0, 1, entry);
        EXPECT_FLOAT_EQ(breeding.AI().ConceptionPct(), 62) << entry;
        EXPECT_EQ(textOf(view, 0, 1), "62") << entry;
    }
    EXPECT_EQ(caught.messages, std::vector<std::string>{"'6x' is not a valid number."});

    view.SetLocked(true);
    for (int row = 0; row < 3; ++row)
        for (int col = 1; col < 3; ++col) EXPECT_FALSE(editable(view, row, col)) << row << col;
    // Typing into a locked cell must leave the value alone, whatever the cell's state says.
    typeInto(dataOf(view), 2, 1, "10");
    EXPECT_NE(breeding.Natural().ConceptionPct(), 10);
}

TEST_F(FarmHerdTables, BreedingValueListsShowTheirYearsAndNameDuplicatesUniquely) {
    TFrameEconomicBVs economic;
    open(economic, m_farm);
    EXPECT_EQ(economic.GetList(), &m_farm.BVYears().Economic());
    EXPECT_EQ(economic.Title().PageName(), "BV Economic Values");
    EXPECT_EQ(economic.Title().HelpPage(), "economicbvs");
    EXPECT_EQ(economic.Title().UID, 402u);
    EXPECT_EQ(economic.SubCaption(), "BV Year");
    TFrameGeneticBVs genetic;
    open(genetic, m_farm);
    EXPECT_EQ(genetic.GetList(), &m_farm.BVYears().Genetic());
    EXPECT_EQ(genetic.Title().PageName(), "BV Genetic Base");
    EXPECT_EQ(genetic.Title().UID, 403u);
    ASSERT_NE(genetic.SubFrame(), nullptr);
    // A cast to a reference throws on the wrong type, so it needs no check of its own; the null
    // case is ruled out just before.
    auto& detail = dynamic_cast<TFrameBreedingValue&>(*genetic.SubFrame());
    EXPECT_TRUE(detail.Genetic());
    RAdudIvaruvBand& header = detail.FairReport().GetGroups(0).ColHeader();
    EXPECT_EQ(bandCell(header, 0, 1).Text(), "Change from");
    EXPECT_EQ(bandCell(header, 1, 1).Text(), "2010 base");

    ASSERT_NE(economic.SubFrame(), nullptr);
    auto& year = dynamic_cast<TFrameBreedingValue&>(*economic.SubFrame());
    ASSERT_NE(year.Year(), nullptr);
    EXPECT_FALSE(year.Genetic());
    EXPECT_EQ(bandCell(year.FairReport().GetGroups(0).ColHeader(), 0, 1).Text(), "EV ($)");
    const char* const labels[] = {"MilkVol", "Fat", "Protein", "BCS", "Lwt", "Fert", "SCC", "Surv"};
    for (int row = 0; row < 8; ++row) EXPECT_EQ(textOf(year, row, 0), labels[row]);
    // Set directly on the year, without a refresh: the cell must read the current value when
    // asked.
    year.Year()->Fat().SetValue(0);
    EXPECT_EQ(textOf(year, 1, 1), "0.000");
    typeInto(dataOf(year), 1, 1, "1.2345");
    // The value is stored as typed and only the display is rounded to three places, so 1.2345
    // shows as 1.235.
    EXPECT_FLOAT_EQ(year.Year()->Fat().Value(), 1.2345f);
    EXPECT_EQ(textOf(year, 1, 1), "1.235");
    year.edtYearValidate("2023");
    EXPECT_EQ(year.Year()->Year().Value(), 2023);
    {
        const CaughtMessages caught;
        // A year that cannot be read gives a message and leaves 2023 in place.
        year.edtYearValidate("20x");
        EXPECT_EQ(year.Year()->Year().Value(), 2023);
        EXPECT_EQ(caught.messages, std::vector<std::string>{"'20x' is not a valid number."});
    }

    const std::string name = year.Year()->Name();
    economic.DuplicateItem();
    TBVYearList& list = m_farm.BVYears().Economic();
    std::vector<std::string> names;
    for (int i = 0; i < list.Count(); ++i) names.push_back(list.GetYear(i)->Name());
    // Sorting brings equal names together, so one pass over neighbours finds any repeat: A, B, A
    // becomes A, A, B and the first pair is reported.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());

    year.SetLocked(true);
    EXPECT_TRUE(year.FieldsReadOnly());
    EXPECT_FALSE(editable(year, 0, 1));
}

TEST_F(FarmHerdTables, HerdCostsShowTheirRowsAndZerosOnAFarmWithoutStoredCosts) {
    // A farm without stored costs: every rate 0 (a new farm has the built-in ones).
    TFarm& bare = *m_root.AddFarm();
    // Eight stored costs for the eight rows 1 to 8 between the two headings; index 40, for
    // example, belongs to row 4.
    for (int index = 37; index <= 44; ++index) bare.Prices().SetAnHealthNotUsed(index, 0);
    bare.Prices().SetShedCostNotUsed(0);
    for (TBreedingMethod* method :
         {&bare.Breeding().AI(), &bare.Breeding().ET(), &bare.Breeding().Sexed()})
        method->SetCostNotUsed(0);
    TFrameDairyPrices view;
    open(view, bare);
    EXPECT_EQ(view.Title().PageName(), "Herd Costs");
    EXPECT_EQ(view.Title().UID, 251u);
    EXPECT_TRUE(view.Editable);
    EXPECT_TRUE(view.FFinancial);
    // Two headings at rows 0 and 9, eight health costs between them and four other costs at rows
    // 10 to 13 make 14.
    ASSERT_EQ(dataOf(view).RowCount(), 14);
    const std::string dollar = bare.Context().DollarSign();
    const struct {
        int row;
        const char* caption;
        const char* unit;
    } rows[] = {{1, "Heifer Calf", " / head / yr"},
                {4, "Cow", " / head / yr"},
                {8, "Bull", " / head / yr"},
                {10, "Farm Dairy", " / cow / yr"},
                {11, "Artificial Insemination", " / cow subm."},
                {13, "Sexed Semen", " / cow subm."}};
    for (const auto& r : rows) {
        EXPECT_EQ(textOf(view, r.row, 0), r.caption);
        EXPECT_EQ(textOf(view, r.row, 1), "0.00") << r.caption;
        // The unit starts with the farm's own currency sign, so the test holds for other signs
        // too.
        EXPECT_EQ(textOf(view, r.row, 2), dollar + r.unit);
        EXPECT_TRUE(editable(view, r.row, 1));
    }
    EXPECT_EQ(textOf(view, 0, 0), "Animal Health");
    EXPECT_EQ(textOf(view, 9, 0), "Other Costs");
    // A heading row has nothing to edit, not even in the value column.
    EXPECT_FALSE(editable(view, 0, 1));
}

TEST_F(FarmHerdTables, HerdCostsStoreTheirRowsAndUndoToThePagesOpening) {
    TFrameDairyPrices view;
    open(view, m_farm);
    TLocalPrices& prices = m_farm.Prices();
    // The values from before the edits are kept, since undo has to bring back exactly these.
    const float cow = prices.GetAnHealthNotUsed(40);
    const float shed = prices.ShedCostNotUsed();
    const float et = m_farm.Breeding().ET().CostNotUsed().Value();
    // Has to come before the first edit, or the snapshot would already contain the new costs.
    const double opened = openEditablePage("Herd Costs");
    typeInto(dataOf(view), 4, 1, "120");
    typeInto(dataOf(view), 10, 1, "35.5");
    typeInto(dataOf(view), 12, 1, "80");
    EXPECT_FLOAT_EQ(prices.GetAnHealthNotUsed(40), 120);
    EXPECT_FLOAT_EQ(prices.ShedCostNotUsed(), 35.5f);
    EXPECT_FLOAT_EQ(m_farm.Breeding().ET().CostNotUsed().Value(), 80);
    EXPECT_EQ(lastEntry().Began(), opened) << "edits write no entries of their own";
    const CaughtMessages caught;
    // The last character is the letter o, so this is not a number and the 120 typed before must
    // stay.
    typeInto(dataOf(view), 4, 1, "12o");
    EXPECT_FLOAT_EQ(prices.GetAnHealthNotUsed(40), 120);
    EXPECT_EQ(caught.messages, std::vector<std::string>{"'12o' is not a valid number."});
    // A second view shows what the farm has stored, independent of anything the first view still
    // holds.
    TFrameDairyPrices reopened;
    open(reopened, m_farm);
    EXPECT_EQ(textOf(reopened, 4, 1), "120.00");

    // One undo takes back the three edits together. The references were taken before it, so the
    // farm's existing objects must receive the old values.
    m_root.Undo(opened);
    EXPECT_FLOAT_EQ(prices.GetAnHealthNotUsed(40), cow);
    EXPECT_FLOAT_EQ(prices.ShedCostNotUsed(), shed);
    EXPECT_FLOAT_EQ(m_farm.Breeding().ET().CostNotUsed().Value(), et);
}

TEST_F(FarmHerdTables, HerdCostsAreReadOnlyInAnotherCurrencyOrLocked) {
    TFrameDairyPrices view;
    open(view, m_farm);
    EXPECT_EQ(view.PanelWarning().Count(), 0);
    view.SetLocked(true);
    EXPECT_FALSE(editable(view, 4, 1));
    // Unlocked again, so that the refusals below can only come from the currency.
    view.SetLocked(false);
    restrictPricesToUSD();
    // The warning and the cell states are brought up to date by the refresh.
    view.Refresh();
    ASSERT_EQ(view.PanelWarning().Count(), 1);
    EXPECT_EQ(view.PanelWarning().GetWarning(0).Caption,
              "NB. To edit prices, first set currency to USD.");
    for (int row = 0; row < 14; ++row) EXPECT_FALSE(editable(view, row, 1)) << row;
    const float cow = m_farm.Prices().GetAnHealthNotUsed(40);
    // A read-only mark is not enough: the typed 50 must not reach the stored cost either.
    typeInto(dataOf(view), 4, 1, "50");
    EXPECT_FLOAT_EQ(m_farm.Prices().GetAnHealthNotUsed(40), cow);
}

TEST_F(FarmHerdTables, ANewSchemeIsTheFarmsAloneAndTheSharesAddUpTo100) {
    TFrameDairyShares list;
    open(list, m_farm);
    EXPECT_EQ(list.GetList(), &m_farm.DairyShares());
    EXPECT_EQ(list.Title().PageName(), "Cost and Revenue Sharing");
    EXPECT_EQ(list.Title().HelpPage(), "sharing");
    EXPECT_EQ(list.Title().UID, 252u);
    TDairyShare& scheme = newScheme(list);
    EXPECT_EQ(scheme.Name(), "Scheme 1");
    ASSERT_NE(list.SubFrame(), nullptr);
    auto& detail = dynamic_cast<TFrameDairyShare&>(*list.SubFrame());
    ASSERT_EQ(detail.Share(), &scheme);
    ASSERT_EQ(dataOf(detail).RowCount(), 46);
    EXPECT_EQ(detail.Title().ObjectName(), "Scheme 1");
    RAdudIvaruvBand& header = detail.FairReport().GetGroups(0).ColHeader();
    EXPECT_EQ(bandCell(header, 0, 2).Text(), "Farm Share (%)");
    EXPECT_EQ(bandCell(header, 0, 3).Text(), "Milker Share (%)");
    // A new scheme gives the farm everything. A share of 0 is shown as an empty cell, not as "0".
    for (int row = 0; row < 46; ++row) {
        EXPECT_EQ(textOf(detail, row, 2), "100") << row;
        EXPECT_EQ(textOf(detail, row, 3), "") << row;
    }
    // Section names stand in column 0 of the first line of their section and take no row of their
    // own: row 0 holds both "Revenue" and "Milk Proceeds".
    EXPECT_EQ(textOf(detail, 0, 0), "Revenue");
    EXPECT_EQ(textOf(detail, 6, 0), "Expenses");
    EXPECT_EQ(textOf(detail, 41, 0), "Capital");
    EXPECT_EQ(textOf(detail, 0, 1), "Milk Proceeds");
    EXPECT_EQ(textOf(detail, 9, 1), "Breeding");
    EXPECT_EQ(textOf(detail, 45, 1), "Stock Purchases");
    // Each caption names the line its row edits.
    EXPECT_EQ(scheme.GetByDisplayIndex(0), &scheme.MilkIncome());
    EXPECT_EQ(scheme.GetByDisplayIndex(9), &scheme.AICost());
    EXPECT_EQ(scheme.GetByDisplayIndex(45), &scheme.BuyStock());

    // The cases run on the same row and build on one another. Out-of-range entries are limited
    // here and not refused: 130 becomes 100, and -20 becomes 0 and leaves the milker 100. Either
    // column may be typed, and the other takes the rest, so a milker share of 25 gives the farm
    // 75. The unreadable "x7" keeps the 75 and 25 of the case before it.
    const struct {
        int col;
        const char* entry;
        const char* farm;
        const char* milker;
    } cases[] = {{2, "70", "70", "30"}, {2, "130", "100", ""}, {2, "-20", "", "100"},
                 {3, "150", "", "100"}, {3, "25", "75", "25"}, {2, "x7", "75", "25"}};
    const CaughtMessages caught;
    for (const auto& c : cases) {
        typeInto(dataOf(detail), 0, c.col, c.entry);
        EXPECT_EQ(textOf(detail, 0, 2), c.farm) << c.entry;
        EXPECT_EQ(textOf(detail, 0, 3), c.milker) << c.entry;
    }
    EXPECT_EQ(caught.messages, std::vector<std::string>{"'x7' is not a valid number."});
    // The cells could agree with each other and still not be stored, so the scheme's line is read
    // as well.
    EXPECT_FLOAT_EQ(scheme.MilkIncome().Milker(), 25);
    EXPECT_TRUE(scheme.Any());
}

TEST_F(FarmHerdTables, ASchemesNameIsKeptAtTidyUpAndALockedSchemeIsReadOnly) {
    TFrameDairyShares list;
    TDairyShare& scheme = newScheme(list);
    auto& detail = dynamic_cast<TFrameDairyShare&>(*list.SubFrame());
    detail.edtNameChange("Fifty-fifty");
    // Tidying up must keep the name that was typed and not put a default such as "Scheme 1" back.
    list.TidyUp();
    EXPECT_EQ(scheme.Name(), "Fifty-fifty");
    detail.SetLocked(true);
    EXPECT_TRUE(detail.edtNameReadOnly());
    EXPECT_FALSE(editable(detail, 3, 2));
    // Typed into the milker column this time, while the check above looked at the farm's; the
    // share must stay at the 0 a new scheme starts with.
    typeInto(dataOf(detail), 3, 3, "40");
    EXPECT_FLOAT_EQ(scheme.CropIncome().Milker(), 0);
}

}  // namespace
}  // namespace verdane::test
