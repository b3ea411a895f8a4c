/*
 * Drives the enterprise properties view directly, without a window, against the farm that the
 * shared fixture builds. The tests first call build(), then show() to select an enterprise and
 * refresh the view, and after that read its cards, cells and list entries. Milk edits are typed
 * into a cell and handed to MilkAfterEdit, while lists and names go through Choose and Enter; the
 * result is then looked up in the model. The view, farm and calendar ranges are shared within a
 * test, so a change made to the model is followed by another show() or Refresh() before the view
 * is read again.
 */
#include "screens/22-farm/setup/FrameEnterpriseProperties.h"

#include "Common/Calendar.h"
#include "Common/VerdanePersist.h"
#include "SetupScreenTestSupport.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/General.h"
#include "farm/MilkProdSeason.h"
#include "finance/MilkContract.h"
#include "finance/MilkContractList.h"
#include "herd/MobList.h"
#include "shell/FrameTitle.h"
#include "stock/Price.h"
#include "stock/PriceList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

class EnterpriseProperties : public SetupFarmTest {
protected:
    // Needs build() to have run, because the first enterprise is dereferenced without a null
    // check.
    TEnterprise& dairy() { return *plan().Enterprises().GetEnterprise(0); }
    // Selects before refreshing, so the refresh reads the new enterprise. Tests also call it again
    // for the same enterprise to pick up a changed calendar or price list.
    TFrameEnterpriseProperties& show(TEnterprise& enterprise) {
        m_view.SetSelObject(&enterprise);
        m_view.Refresh();
        return m_view;
    }
    // Row 1 of the column header holds the unit and the period captions; row 0 holds only the
    // grid's title.
    std::string header(int col) {
        return setupCellText(m_view.FairReportMilk().ColHeader(), col, 1);
    }

    TFrameEnterpriseProperties m_view;
};

TEST_F(EnterpriseProperties, ADairyEnterpriseOfAShortTermFarmShowsItsPastMilk) {
    build();
    auto& beef = *static_cast<TEnterprise*>(plan().Enterprises().AddItem());
    beef.SetSpecies(TSpecies::spBeef);
    // The one view runs through all three cases, so the milk card has to disappear again after it
    // was shown. The beef case goes back to short term, which leaves the species as the only
    // reason for the card to be hidden.
    const struct {
        const char* name;
        TEnterprise* enterprise;
        bool longTerm;
        std::vector<std::string> cards;
    } cases[] = {
        {"dairy", &dairy(), false, {"Enterprise", "Past Milk Production"}},
        {"long-term dairy", &dairy(), true, {"Enterprise"}},
        {"beef", &beef, false, {"Enterprise"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_farm.General().SetLongTerm(c.longTerm);
        EXPECT_EQ(show(*c.enterprise).PropertyCards().VisibleCaptions(), c.cards);
    }
    EXPECT_EQ(m_view.Title().PageName(), "Enterprise Properties");
    EXPECT_EQ(m_view.HelpPage(), "entproperties");
    EXPECT_EQ(m_view.Title().UID, 259u);
    EXPECT_FALSE(m_view.TextOutputsEnabled());
    EXPECT_FALSE(m_view.ImageOutputsEnabled());
}

TEST_F(EnterpriseProperties, ThePastMilkGridHostsFiveRowsOfTheScreenRowHeight) {
    build();
    show(dairy());
    // Points become pixels at 96 dpi, so a height of 15 would give 20. Multiplying first keeps the
    // fraction that an integer 96 / 72 would lose.
    const int row = VerdanePersist().ScreenRowHeight() * 96 / 72;
    // The five rows are the two header rows and three data rows checked below; the 11 is a fixed
    // addition that does not grow with the row height.
    EXPECT_EQ(m_view.grdPastMilk.GridHeight, 5 * row + 11);
    EXPECT_EQ(m_view.grdPastMilk.Grid, &m_view.FairReportMilk());
    EXPECT_EQ(m_view.FairReportMilk().ColHeader().RowCount(), 2);
    EXPECT_EQ(m_view.FairReportMilk().Data().RowCount(), 3);
    EXPECT_EQ(setupCellText(m_view.FairReportMilk().ColHeader(), 0, 0), "Past Milk Production");
    // The title covers the row caption column and the four period columns, 1 + 4 = 5.
    EXPECT_EQ(askSetupCell(m_view.FairReportMilk().ColHeader(), 0, 0)->ColSpan, 5);
    EXPECT_EQ(header(0), "(Total kg)");
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(setupCellText(m_view.FairReportMilk().Data(), 0, row),
                  (std::vector<std::string>{"Fat", "Protein", "Solids"}[row]));
}

// The columns by the display's start month: the period captions, empty and zero-width when
// hidden.
TEST_F(EnterpriseProperties, ThePastMilkColumnsFollowTheDisplaysStartMonth) {
    // Columns 1 and 2 are last season's June to March and April to May, columns 3 and 4 the same
    // parts of this season up to the month before the start. A start in August 2020 gives "Jun 20
    // - Jul 20" in column 3. In these cases last season shows for starts from June to September
    // and is gone from October on; column 4 appears only for the May start, as "Apr 21".
    const struct {
        std::int32_t start;
        std::vector<std::string> columns;
    } cases[] = {
        {202006, {"Jun 19 - Mar 20", "Apr 20 - May 20", "", ""}},
        {202105, {"", "", "Jun 20 - Mar 21", "Apr 21"}},
        {202008, {"Jun 19 - Mar 20", "Apr 20 - May 20", "Jun 20 - Jul 20", ""}},
        {202009, {"Jun 19 - Mar 20", "Apr 20 - May 20", "Jun 20 - Aug 20", ""}},
        {202007, {"Jun 19 - Mar 20", "Apr 20 - May 20", "Jun 20", ""}},
        {202010, {"", "", "Jun 20 - Sep 20", ""}},
        {202101, {"", "", "Jun 20 - Dec 20", ""}},
        {202103, {"", "", "Jun 20 - Feb 21", ""}},
        {202102, {"", "", "Jun 20 - Jan 21", ""}},
    };
    build();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        // Run and display move together, so the display still begins where the run does.
        for (TMonthRange* range : {&run(), &display()}) range->SetStart1Code(c.start);
        show(dairy());
        for (int col = 1; col <= 4; ++col) {
            SCOPED_TRACE(col);
            // Column 0 holds the row captions, so grid column 1 matches entry 0 of the expected
            // list.
            const std::string& expected = c.columns[static_cast<std::size_t>(col - 1)];
            EXPECT_EQ(header(col), expected);
            const bool isShown = !expected.empty();
            // A hidden column keeps its number and only loses its width, so column 4 means the
            // same period at any start month. Header and data are checked separately because both
            // bands must agree.
            EXPECT_EQ(askSetupCell(m_view.FairReportMilk().ColHeader(), col, 1)->ColWidth > 0,
                      isShown);
            EXPECT_EQ(askSetupCell(m_view.FairReportMilk().Data(), col, 0)->ColWidth > 0, isShown);
        }
    }
}

TEST_F(EnterpriseProperties, FatTypedIntoAColumnUpdatesItsSolids) {
    build();
    TMilkProdItem& early = dairy().MilkLastSeason().Early();
    // Protein is set beforehand so that the solids can be told apart from the fat typed in later.
    early.SetProtein(90.0f);
    show(dairy());
    RAdudIvaruvBand& data = m_view.FairReportMilk().Data();
    EXPECT_EQ(askSetupCell(data, 1, 0)->State(), TCellState::csEditable);
    // Solids are worked out from the two rows above, so their cell is display only and has the
    // read-only colour.
    EXPECT_EQ(askSetupCell(data, 1, 2)->State(), TCellState::csDisplay);
    EXPECT_EQ(askSetupCell(data, 1, 2)->Color, TFrameEnterpriseProperties::ReadOnlyCellColor);
    auto edit = askSetupCell(data, 1, 0);
    edit->SetText("120");
    // The test does the grid's part here: it puts the text in the cell, then passes the cell on so
    // that the view stores the value.
    m_view.MilkAfterEdit(*edit);
    EXPECT_EQ(early.Fat(), 120.0f);
    m_view.Refresh();
    // Fat 120 plus protein 90 gives 210, read from a newly asked cell after the refresh.
    EXPECT_EQ(setupCellText(data, 1, 2), "210");
    // The late part of this season, column 4, takes protein.
    for (TMonthRange* range : {&run(), &display()}) range->SetStart1Code(202105);
    // A May start is needed for column 4 to be visible, and the refresh must follow the calendar
    // change.
    show(dairy());
    auto protein = askSetupCell(data, 4, 1);
    protein->SetText("33");
    m_view.MilkAfterEdit(*protein);
    EXPECT_EQ(dairy().MilkThisSeason().Late().Protein(), 33.0f);
}

TEST_F(EnterpriseProperties, LockedTheMilkCellsAreReadOnly) {
    build();
    // The lock is set before show(), so the cells asked for below are already those of a locked
    // view.
    m_view.SetLocked(true);
    show(dairy());
    RAdudIvaruvBand& data = m_view.FairReportMilk().Data();
    EXPECT_EQ(askSetupCell(data, 1, 0)->State(), TCellState::csDisplay);
    EXPECT_EQ(askSetupCell(data, 1, 0)->Color, TFrameEnterpriseProperties::ReadOnlyCellColor);
    auto edit = askSetupCell(data, 1, 0);
    edit->SetText("120");
    // The edit is forced past the read-only state to show that MilkAfterEdit itself refuses it;
    // the fat stays at the 0 it had after build().
    m_view.MilkAfterEdit(*edit);
    EXPECT_EQ(dairy().MilkLastSeason().Early().Fat(), 0.0f);
    EXPECT_FALSE(m_view.edtName.TakesInput());
    EXPECT_FALSE(m_view.edtSchedule.TakesInput());
    EXPECT_FALSE(m_view.edtMilkContract.TakesInput());
}

TEST_F(EnterpriseProperties, ItsCSVGivesTheSpeciesAndMobCounts) {
    build();
    show(dairy());
    std::vector<std::string> lines;
    // The order of the lines matters, since the whole list is compared. The lactating count comes
    // from the model because it depends on the herd, while the 3 is the number of mobs that
    // build() gives the dairy enterprise.
    m_view.GetCSV1(lines);
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "Species,Dairy", "Mob Count,3",
                  "Lactating Mob Count," + std::to_string(dairy().Mobs().LactatingCowMobCount())}));
}

TEST_F(EnterpriseProperties, TheScheduleListOffersTheLocalCopyOfTheAutomaticSet) {
    build();
    TPriceList& schedules = m_farm.Schedules();
    // Dropping the automatic sets and filling up to two leaves a list of ordinary sets only, so
    // the entries are exactly the sets and LocalCopy() is empty.
    schedules.RemoveAutoPrices();
    while (schedules.Count() < 2) schedules.AddItem();
    dairy().SetSchedule(nullptr);
    show(dairy());
    // Without a set of its own the enterprise shows the farm's first.
    EXPECT_EQ(m_view.edtSchedule.ItemIndex, 0);
    EXPECT_EQ(m_view.edtSchedule.Items.size(), 2u);
    EXPECT_EQ(m_view.LocalCopy(), "");
    ASSERT_TRUE(m_view.edtSchedule.Choose(1));
    EXPECT_EQ(dairy().Schedule(), schedules.GetPrice(1));

    // Only now does an automatic set exist, and the show() after it is what brings the local copy
    // entry into the list.
    schedules.EnsureAutoPriceExists();
    TPrice& automatic = *schedules.AutoPrices();
    show(dairy());
    ASSERT_EQ(m_view.edtSchedule.Items.back(), "<Local copy of " + automatic.Name() + ">");
    // Counted after the automatic set was ensured, so the one extra set below can only be the
    // copy.
    const int count = schedules.Count();
    ASSERT_TRUE(m_view.edtSchedule.Choose(static_cast<int>(m_view.edtSchedule.Items.size()) - 1));
    ASSERT_EQ(schedules.Count(), count + 1);
    // The new set goes to the end of the list, so the old count is its index.
    TPrice& copy = *schedules.GetPrice(count);
    EXPECT_FALSE(copy.Auto());
    EXPECT_EQ(dairy().Schedule(), &copy);
}

TEST_F(EnterpriseProperties, TheMilkContractListShowsTheFarmsContracts) {
    build();
    TMilkContractList& contracts = m_farm.MilkContracts();
    while (contracts.Count() < 2) contracts.AddItem();
    // The second contract is used so that an ItemIndex of 1 cannot be mistaken for a list that
    // simply starts at its first entry.
    dairy().SetMilkContract(contracts.GetContract(1));
    show(dairy());
    ASSERT_EQ(m_view.edtMilkContract.Items.size(), static_cast<std::size_t>(contracts.Count()));
    // Entries stand in the order of the farm's list, which is what lets an entry's index be used
    // as the contract's index.
    for (int i = 0; i < contracts.Count(); ++i)
        EXPECT_EQ(m_view.edtMilkContract.Items[static_cast<std::size_t>(i)],
                  contracts.GetContract(i)->Caption());
    EXPECT_EQ(m_view.edtMilkContract.ItemIndex, 1);
    ASSERT_TRUE(m_view.edtMilkContract.Choose(0));
    EXPECT_EQ(dairy().MilkContract(), contracts.GetContract(0));
    ASSERT_TRUE(m_view.edtName.Enter(std::string("Herd")));
    EXPECT_EQ(dairy().Name(), "Herd");
}

}  // namespace
}  // namespace verdane::test
