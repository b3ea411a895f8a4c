/*
 * Drives the year-round mating detail headlessly against the standard farm's cows, with no window
 * involved. The fixture switches the mob to year-round calving and refreshes the frame once, and
 * the tests then read header and data cells, click a header or type into a cell. Results are
 * checked both in the grid and in the mating's own periods, because an entry has to pass from cell
 * to model and back to the cell.
 */
#include "MatingTestSupport.h"
#include "dairy/Dairy.h"
#include "platform/rtl/DateTime.h"
#include "screens/19-reproduction/FrameDairyMating.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

constexpr int YearPeriodCol = 0;
constexpr int YearDatesCol = 1;
constexpr int YearCalvingCol = 11;
constexpr int YearNumberCol = 14;

// The standard farm's cows calving all year round, shown for the calving year 2021.
class YearRoundMatingDetail : public CowsMatingTest {
protected:
    // The mob becomes year-round before the frame receives it, and the calving year is set before
    // Refresh, so the first refresh already works for a year-round mob in 2021.
    YearRoundMatingDetail() {
        cows().SetCalvingYearRound(true);
        m_detail.SetSelObject(&cows());
        m_detail.SetCalvingYear(2021);
        m_detail.Refresh();
    }
    RAdudIvaruvBand& header() { return m_detail.FairReportSubmission().GetGroups(0).ColHeader(); }
    RAdudIvaruvBand& data() { return m_detail.FairReportSubmission().GetGroups(0).Data(); }
    std::string text(int row, int col) { return bandCell(data(), row, col).Text(); }

    TFrameDairyMating3 m_detail;
};

TEST_F(YearRoundMatingDetail, ShowsTheYearsMatingInFifteenColumns) {
    // A year-round mob keeps no seasonal mating: the year's is made, mated.
    ASSERT_NE(m_detail.Mating(), nullptr);
    // The mating shown must be the one stored among the mob's events, not a copy private to the
    // frame; otherwise edits in the grid would not reach the mob.
    EXPECT_EQ(m_detail.Mating(), cows().Events().FindMatingByCalvingYear1(2021));
    EXPECT_TRUE(m_detail.Mating()->Mated());
    EXPECT_EQ(data().ColCount(), 15);
    EXPECT_EQ(m_detail.CalvingColumn(), YearCalvingCol);
    EXPECT_EQ(TFrameDairyMating3::RequiredHeight, 500);
    const struct {
        int row;
        int col;
        const char* text;
    } cells[] = {{0, YearPeriodCol, "Week"},
                 {0, YearDatesCol, "Calving Date"},
                 {0, 2, "Subm."},
                 {0, 3, "% of Submissions"},
                 {0, 7, "Conception Rates (%)"},
                 {0, YearCalvingCol, "Calving"},
                 {1, 12, "cum%"},
                 {1, 13, "fem%"},
                 {1, YearNumberCol, "Number"}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(bandCell(header(), c.row, c.col).Text(), c.text);
    }
    // The caption covers columns 11 to 14, the last of which holds the number of cows.
    EXPECT_EQ(bandCell(header(), 0, YearCalvingCol).ColSpan, 4);
}

// Sunday-to-Saturday weeks from 1 January (a Friday in 2021); short weeks have no number.
TEST_F(YearRoundMatingDetail, TheWeeksAreCalendarWeeksFromTheFirstOfJanuary) {
    const struct {
        int row;
        const char* number;
        const char* dates;
    } weeks[] = {{0, "", "Jan 1-2*"}, {1, "1", "Jan 3-9"}, {5, "5", "Jan 31-Feb 6"}};
    for (const auto& w : weeks) {
        SCOPED_TRACE(w.dates);
        EXPECT_EQ(text(w.row, YearPeriodCol), w.number);
        EXPECT_EQ(text(w.row, YearDatesCol), w.dates);
    }
    // 26 December 2021 is a Sunday, so the last row has six days, Sunday to Friday. It gets the
    // star and no number, like the two days of row 0.
    const int last = data().RowCount() - 1;
    EXPECT_EQ(text(last, YearPeriodCol), "");
    EXPECT_EQ(text(last, YearDatesCol), "Dec 26-31*");
}

TEST_F(YearRoundMatingDetail, TheFirstHeaderSwitchesToMonthsAndBack) {
    m_detail.HeaderClick(YearPeriodCol);
    EXPECT_TRUE(m_detail.Monthly());
    EXPECT_EQ(data().RowCount(), 12);
    EXPECT_EQ(bandCell(header(), 0, YearPeriodCol).Text(), "Month");
    EXPECT_EQ(text(0, YearPeriodCol), "Jan");
    // A second click on the same column undoes the first, so HeaderClick is a toggle and not a
    // one-way choice.
    m_detail.HeaderClick(YearPeriodCol);
    EXPECT_FALSE(m_detail.Monthly());
    EXPECT_EQ(bandCell(header(), 0, YearPeriodCol).Text(), "Week");
}

TEST_F(YearRoundMatingDetail, ANumberSetsThePeriodsShareOfTheCowsMated) {
    // The count of cows mated is the divisor of the expected share below, so a zero must stop the
    // test first.
    const int mated = m_detail.Mating()->NumMated();
    ASSERT_GT(mated, 0);
    typeInto(data(), 3, YearNumberCol, "12");
    TMatingPeriod& week = *m_detail.Mating()->Spread().Weeks().GetPeriod(3);
    // The cell takes cows but the period keeps a percentage. With 240 cows mated, for example, an
    // entry of 12 would be stored as 12 * 100 / 240 = 5%. Number() must turn that share back into
    // 12.
    EXPECT_NEAR(week.CalvingPct(), 12.0 * 100 / mated, 0.01);
    EXPECT_EQ(week.Number(), 12);
    EXPECT_EQ(text(3, YearNumberCol), "12");
    EXPECT_EQ(lastEntry().Element(), "Calving Number");
    EXPECT_EQ(lastEntry().Operand(), "Cows");
}

TEST_F(YearRoundMatingDetail, AYearWithoutAMatingGetsOne) {
    TEventList& events = cows().Events();
    // Establishes that 2022 has no mating yet, so the one found afterwards must come from setting
    // the year and refreshing.
    ASSERT_EQ(events.FindMatingByCalvingYear1(2022), nullptr);
    m_detail.SetCalvingYear(2022);
    m_detail.Refresh();
    ASSERT_NE(m_detail.Mating(), nullptr);
    EXPECT_EQ(events.FindMatingByCalvingYear1(2022), m_detail.Mating());
    EXPECT_TRUE(m_detail.Mating()->Mated());
    EXPECT_DOUBLE_EQ(m_detail.DateMin(), m_detail.Mating()->MinDate());
    EXPECT_DOUBLE_EQ(m_detail.DateMax(), m_detail.Mating()->MaxDate());
}

}  // namespace
}  // namespace verdane::test
