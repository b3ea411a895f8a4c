// The report-exclusion grids of the farm and of an enterprise.
#include "Common/Calendar.h"
#include "SetupScreenTestSupport.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Exclusions.h"
#include "screens/22-farm/setup/FrameEnterpriseExclusions.h"
#include "screens/22-farm/setup/FrameFarmExclusions.h"
#include "screens/22-farm/setup/SeasonColumns.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Holds the farm's and the enterprise's grid side by side, both fed by the same display range, so
// one calendar change can be checked in the two of them. They are separate views with a lock of
// their own.
class Exclusions : public SetupFarmTest {
protected:
    // Moves only the display. The run must already be long enough to contain it, which is why the
    // season test builds 36 months.
    void setDisplay(std::int32_t start, std::int32_t months) {
        display().SetStart1Code(start);
        display().SetCount(months);
    }
    std::vector<std::string> farmSeasonCaptions() {
        std::vector<std::string> captions;
        // Reads the grid as it was last refreshed, so a calendar change needs a Refresh() before
        // this is called.
        RAdudIvaruvBand& header = m_farmView.rptExclusions().ColHeader();
        // Columns 0 and 1 lie under the "Exclude" heading, so the seasons start at column 2.
        for (int col = 2; col < header.ColCount(); ++col)
            captions.push_back(setupCellText(header, col, 0));
        return captions;
    }
    TEnterprise& dairy() { return *plan().Enterprises().GetEnterprise(0); }

    TFrameFarmExclusions m_farmView;
    TFrameEnterpriseExclusions m_enterpriseView;
};

TEST(SeasonCaptions, NameTheSeasonByBothItsYears) {
    // The argument is the year in which the season ends. The second half keeps two digits with a
    // leading zero, so 2000 gives "1999-00" and 2009 gives "2008-09".
    EXPECT_EQ(SeasonCaption(2020), "2019-20");
    EXPECT_EQ(SeasonCaption(2021), "2020-21");
    EXPECT_EQ(SeasonCaption(2000), "1999-00");
    EXPECT_EQ(SeasonCaption(2009), "2008-09");
}

TEST_F(Exclusions, TheSeasonsAreTheJulyToJuneYearsOfTheDisplayMonths) {
    build(36);
    // June 2020 is the last month of 2019-20, so twelve months from there touch two seasons, while
    // twelve from July 2020 fill just one. Fourteen months from June 2020 end in July 2021 and so
    // reach a third season.
    const struct {
        std::int32_t start;
        std::int32_t months;
        std::vector<std::string> seasons;
    } cases[] = {
        {202006, 12, {"2019-20", "2020-21"}},
        {202007, 12, {"2020-21"}},
        {202007, 24, {"2020-21", "2021-22"}},
        {202006, 14, {"2019-20", "2020-21", "2021-22"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " x " << c.months);
        setDisplay(c.start, c.months);
        m_farmView.SetSelObject(&m_farm);
        m_farmView.Refresh();
        EXPECT_EQ(farmSeasonCaptions(), c.seasons);
        // The farm grid has two caption columns, group and row, before its seasons; the enterprise
        // grid below has one. Two seasons therefore make 4 columns here and 3 there.
        EXPECT_EQ(m_farmView.rptExclusions().Data().ColCount(),
                  static_cast<int>(c.seasons.size()) + 2);
        m_enterpriseView.SetSelObject(&dairy());
        m_enterpriseView.Refresh();
        EXPECT_EQ(m_enterpriseView.rptExclusions().Data().ColCount(),
                  static_cast<int>(c.seasons.size()) + 1);
        EXPECT_EQ(setupCellText(m_enterpriseView.rptExclusions().ColHeader(), 1, 0),
                  c.seasons.front());
    }
}

TEST_F(Exclusions, TheFarmGridHasItsRowsAndTitle) {
    build();
    m_farmView.SetSelObject(&m_farm);
    m_farmView.Refresh();
    EXPECT_EQ(m_farmView.Title().PageName(), "Exclusions");
    EXPECT_EQ(m_farmView.HelpPage(), "farmexclusions");
    EXPECT_EQ(m_farmView.Title().UID, 264u);
    EXPECT_FALSE(m_farmView.ImageOutputsEnabled());
    EXPECT_FALSE(m_farmView.TextOutputsEnabled());
    RAdudIvaruv& grid = m_farmView.rptExclusions();
    EXPECT_EQ(grid.ColHeader().RowCount(), 1);
    EXPECT_EQ(grid.Data().RowCount(), 15);
    const auto exclude = askSetupCell(grid.ColHeader(), 0, 0);
    EXPECT_EQ(exclude->Text(), "Exclude");
    // The heading spans the group column and the row caption column.
    EXPECT_EQ(exclude->ColSpan, 2);
    EXPECT_EQ(exclude->ColWidth, 0.5);
    // The group cell sits in the first row of its group and spans the rest. The spans add up to
    // the grid's 15 rows, 3 + 4 + 4 + 4.
    const struct {
        int row, span;
        const char* caption;
    } groups[] = {{0, 3, "Farm"}, {3, 4, "Sheep"}, {7, 4, "Beef"}, {11, 4, "Deer"}};
    for (const auto& g : groups) {
        const auto cell = askSetupCell(grid.Data(), 0, g.row);
        EXPECT_EQ(cell->Text(), g.caption);
        EXPECT_EQ(cell->RowSpan, g.span);
        EXPECT_TRUE(cell->RotateText);
    }
    // Captions repeat between groups, "Financial" standing in rows 2, 6, 10 and 14, so only the
    // row number tells which flag a row means.
    const std::vector<std::string> captions = {"Supply",  "Demand",  "Financial", "Scanning",
                                               "Tailing", "Weaning", "Financial", "Conception",
                                               "Marking", "Weaning", "Financial", "Conception",
                                               "Marking", "Weaning", "Financial"};
    for (int row = 0; row < 15; ++row) EXPECT_EQ(setupCellText(grid.Data(), 1, row), captions[row]);
}

TEST_F(Exclusions, OnlyTheFarmAndFinancialRowsTakeATick) {
    build();
    m_farmView.SetSelObject(&m_farm);
    m_farmView.Refresh();
    RAdudIvaruvBand& data = m_farmView.rptExclusions().Data();
    // Rows 0 to 2 are the farm's own; 6, 10 and 14 are the financial rows that close the sheep,
    // beef and deer groups.
    const std::vector<int> editable = {0, 1, 2, 6, 10, 14};
    for (int row = 0; row < 15; ++row) {
        SCOPED_TRACE(row);
        const bool isEditable = std::find(editable.begin(), editable.end(), row) != editable.end();
        // Column 2 is the first season, 2019-20, which the model knows by its ending year 2020.
        const auto cell = askSetupCell(data, 2, row);
        EXPECT_EQ(cell->State() == TCellState::csEditable, isEditable);
        EXPECT_EQ(cell->Style == TCellStyle::csCheckBox, isEditable);
        // A tick on a shaded row reaches no flag.
        cell->SetAsBoolean(true);
        m_farmView.DataAfterEdit(*cell);
        // The row number doubles as the index of the flag. Ticks from earlier passes stay set, but
        // each pass looks only at its own row.
        EXPECT_EQ(m_farm.Exclusions().GetByIndexAndYear(row, 2020), isEditable);
    }
}

TEST_F(Exclusions, TickingBeefFinancialSetsThatSeasonOnly) {
    build();
    m_farmView.SetSelObject(&m_farm);
    m_farmView.Refresh();
    ASSERT_EQ(farmSeasonCaptions(), (std::vector<std::string>{"2019-20", "2020-21"}));
    RAdudIvaruvBand& data = m_farmView.rptExclusions().Data();
    // Column 3 is the second season, 2020-21, and row 10 is the last of the beef group, which
    // starts at row 7.
    auto cell = askSetupCell(data, 3, 10);
    cell->SetAsBoolean(true);
    m_farmView.DataAfterEdit(*cell);
    TExclusions& exclusions = m_farm.Exclusions();
    // Goes through all 30 flags, 15 rows by two seasons, so a tick that also landed on a
    // neighbouring row or season would show up.
    for (int index = 0; index < 15; ++index)
        for (const std::int32_t season : {2020, 2021}) {
            SCOPED_TRACE(::testing::Message() << index << " " << season);
            EXPECT_EQ(exclusions.GetByIndexAndYear(index, season), index == 10 && season == 2021);
        }
    // The species accessor must reach the same flag as the index 10 does.
    EXPECT_TRUE(exclusions.Beef().GetFinancialByYear(2021));
    EXPECT_EQ(askSetupCell(data, 3, 10)->AsBoolean(), true);
    EXPECT_EQ(askSetupCell(data, 2, 10)->AsBoolean(), false);
    // Unticked again.
    cell->SetAsBoolean(false);
    m_farmView.DataAfterEdit(*cell);
    EXPECT_FALSE(exclusions.GetByIndexAndYear(10, 2021));
}

TEST_F(Exclusions, LockedTheGridsTakeNoTick) {
    build();
    m_farmView.SetSelObject(&m_farm);
    // The lock comes before the refresh, so the cell asked for is that of a locked grid. The tick
    // is then forced through DataAfterEdit, which must refuse it by itself.
    m_farmView.SetLocked(true);
    m_farmView.Refresh();
    auto cell = askSetupCell(m_farmView.rptExclusions().Data(), 2, 0);
    EXPECT_NE(cell->State(), TCellState::csEditable);
    cell->SetAsBoolean(true);
    m_farmView.DataAfterEdit(*cell);
    EXPECT_FALSE(m_farm.Exclusions().GetByIndexAndYear(0, 2020));

    m_enterpriseView.SetSelObject(&dairy());
    m_enterpriseView.SetLocked(true);
    m_enterpriseView.Refresh();
    // In the enterprise grid column 1 is the first season and row 3 the financial row.
    auto tick = askSetupCell(m_enterpriseView.rptExclusions().Data(), 1, 3);
    EXPECT_NE(tick->State(), TCellState::csEditable);
    tick->SetAsBoolean(true);
    m_enterpriseView.DataAfterEdit(*tick);
    EXPECT_FALSE(dairy().Exclusions().GetExclusion(TExclusionType::etFinancial, 2020));
}

TEST_F(Exclusions, TheEnterpriseGridSetsItsFourTypesAndNotesTheFinancialOne) {
    build(24);
    // With 24 months from June 2020 the display runs to May 2022 and touches three seasons,
    // 2019-20 to 2021-22. That gives the middle season used below a neighbour on both sides.
    display().SetCount(24);
    m_enterpriseView.SetSelObject(&dairy());
    m_enterpriseView.Refresh();
    EXPECT_EQ(m_enterpriseView.Title().PageName(), "Exclusions");
    EXPECT_EQ(m_enterpriseView.HelpPage(), "entexclusions");
    EXPECT_EQ(m_enterpriseView.Title().UID, 258u);
    RAdudIvaruv& grid = m_enterpriseView.rptExclusions();
    // Four rows for the exclusion types and one for the note.
    ASSERT_EQ(grid.Data().RowCount(), 5);
    ASSERT_EQ(m_enterpriseView.Years().Count(), 3);
    EXPECT_EQ(setupCellText(grid.ColHeader(), 0, 0), "Exclude");
    const auto note = askSetupCell(grid.Data(), 0, 4);
    EXPECT_EQ(note->Text(), "NB. Financial exclusions apply only to the enterprise reports.");
    // The note runs across the whole grid, one caption column and three seasons.
    EXPECT_EQ(note->ColSpan, 4);
    const struct {
        int row;
        const char* caption;
        TExclusionType type;
    } rows[] = {{0, "Conception", TExclusionType::etScan},
                {1, "Birth", TExclusionType::etBirth},
                {2, "Weaning", TExclusionType::etWean},
                {3, "Financial", TExclusionType::etFinancial}};
    TEntExclusions& exclusions = dairy().Exclusions();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.caption);
        EXPECT_EQ(setupCellText(grid.Data(), 0, r.row), r.caption);
        // Column 2 is the middle season, 2020-21, so the flag must turn up under 2021 and leave
        // 2020 clear.
        auto cell = askSetupCell(grid.Data(), 2, r.row);
        EXPECT_EQ(cell->State(), TCellState::csEditable);
        cell->SetAsBoolean(true);
        m_enterpriseView.DataAfterEdit(*cell);
        EXPECT_TRUE(exclusions.GetExclusion(r.type, 2021));
        EXPECT_FALSE(exclusions.GetExclusion(r.type, 2020));
        EXPECT_TRUE(askSetupCell(grid.Data(), 2, r.row)->AsBoolean());
    }
    // With all four types ticked for 2021, etAll still reads false: it is a flag of its own and
    // does not sum up the others.
    EXPECT_FALSE(exclusions.GetExclusion(TExclusionType::etAll, 2021));
}

}  // namespace
}  // namespace verdane::test
