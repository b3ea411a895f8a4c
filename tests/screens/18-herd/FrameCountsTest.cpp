/*
 * Points a head-count page at an enterprise or a mob of the shared test farm and reads the built
 * table back cell by cell. Selecting an object fills the table; a later switch to ten-day rows
 * takes a Refresh. The expected captions come from the farm's display calendar, so each row is
 * checked against the month it stands for.
 */
#include "screens/18-herd/FrameCounts.h"

#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "HerdReportTestSupport.h"
#include "farm/Enterprise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace verdane::test {
namespace {

using FrameCountsPage = HerdReportTest;

TEST_F(FrameCountsPage, OneRowAMonthOrThreeInTenDayModeCaptionedOnce) {
    TFrameCounts page;
    page.SetSelObject(m_farm.Plan()->Enterprises().GetEnterprise(0));
    const int months = m_farm.FarmCal()->Display()->Months().Count();
    ASSERT_EQ(months, 12);
    EXPECT_EQ(page.FairReport().GetGroups(0).Data().RowCount(), 12);
    // MaxRow is the last row index, one less than the row count.
    EXPECT_EQ(page.MaxRow(), 11);
    EXPECT_EQ(dataCell(page, 1, 3)->Text(),
              m_farm.FarmCal()->Display()->Months().GetMonth(3)->AsExcelString());

    page.TenDaily = true;
    page.Refresh();
    ASSERT_EQ(page.FairReport().GetGroups(0).Data().RowCount(), 36);
    for (int r = 0; r < 36; ++r) {
        SCOPED_TRACE(r);
        BandCell caption = dataCell(page, 1, r);
        // Three rows share a month: rows 0 to 2 belong to month 0 and row 35 to month 11. The
        // first of the three carries the caption and spans the others, which stay blank.
        if (r % 3 == 0) {
            EXPECT_EQ(caption->Text(),
                      m_farm.FarmCal()->Display()->Months().GetMonth(r / 3)->AsExcelString());
            EXPECT_EQ(caption->RowSpan, 3);
        } else {
            EXPECT_EQ(caption->Text(), "");
        }
    }
}

TEST_F(FrameCountsPage, MilkersEqualMaxMilkersAndTheTotalIsAMean) {
    TFrameCounts page;
    page.SetSelObject(&cows());
    const char* const headers[] = {"",       "Month",      "Head", "Milkers", "Current Milkers",
                                   "Zevare", "Max Milkers"};
    for (int c = 1; c < 7; ++c) EXPECT_EQ(headerCell(page, c, 0)->Text(), headers[c]);
    EXPECT_FLOAT_EQ(headerCell(page, 0, 0)->ColWidth, 0.0f);
    // Both bounds start outside the expected values, so the first row replaces them.
    double lowest = 1e9, highest = -1;
    bool anyMilkers = false;
    for (int r = 0; r <= page.MaxRow(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(dataCell(page, 3, r)->Text(), dataCell(page, 6, r)->Text());
        anyMilkers = anyMilkers || !dataCell(page, 3, r)->Text().empty();
        const std::string head = dataCell(page, 2, r)->Text();
        // A blank cell counts as zero animals.
        const double value = head.empty() ? 0 : std::atof(head.c_str());
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_TRUE(anyMilkers);
    // The rows must differ, or the bounds below would pin the total to a single value.
    ASSERT_LT(lowest, highest);
    EXPECT_EQ(totalCell(page, 1)->Text(), "Total");
    const double total = std::atof(totalCell(page, 2)->Text().c_str());
    // A mean lies between the smallest and largest row, while a sum over several stocked months
    // would exceed the largest.
    EXPECT_GE(total, lowest);
    EXPECT_LE(total, highest);
}

TEST_F(FrameCountsPage, AMobRenamedFromMonthSevenShowsItsFirstNameOverSixRows) {
    TMonthList& months = m_farm.FarmCal()->Display()->Months();
    // Index 6 is the seventh month, which leaves rows 0 to 5 under the old name and 6 to 11 under
    // the new one.
    cows().Names().SetByCode(months.GetMonth(6)->Code(), "Milkers");
    TFrameCounts page;
    page.SetSelObject(&cows());
    ASSERT_TRUE(page.ShowsNames());
    BandCell header = headerCell(page, 0, 0);
    EXPECT_FLOAT_EQ(header->ColWidth, 0.5f);
    EXPECT_EQ(header->ColSpan, 2);
    EXPECT_EQ(header->Text(), "Month");
    BandCell first = dataCell(page, 0, 0);
    EXPECT_EQ(first->Text(), "Cows");
    EXPECT_EQ(first->RowSpan, 6);
    EXPECT_TRUE(first->RotateText);
    BandCell renamed = dataCell(page, 0, 6);
    EXPECT_EQ(renamed->Text(), "Milkers");
    EXPECT_EQ(renamed->RowSpan, 6);

    TFrameCounts other;
    // A mob that kept one name gets a name column of zero width.
    other.SetSelObject(&mobNamed("1-Year Heifers"));
    EXPECT_FALSE(other.ShowsNames());
    EXPECT_FLOAT_EQ(dataCell(other, 0, 0)->ColWidth, 0.0f);
}

}  // namespace
}  // namespace verdane::test
