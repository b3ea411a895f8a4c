/*
 * Builds two one-year farms whose years differ by one, shows their root on the all-farms timeline
 * screen and asks single grid cells for text, colour, span and borders. The fixture holds the view
 * and inherits its farm and root, so farms must be filled before show() selects the root and
 * refreshes. Expected columns are worked out from month codes and the view's first year, which
 * lets the same checks serve the calendar layout and the aligned one. Ticking the box writes to
 * the root, and a refresh carries the root's flag back to the box.
 */
#include "screens/25-environment/FrameAllFarmsProperties.h"

#include "../22-farm/setup/SetupScreenTestSupport.h"
#include "Common/Calendar.h"
#include "farm/AggregatePlan.h"
#include "farm/FarmData.h"
#include "herd/StockPeriodList.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

class AllFarmsTimeline : public SetupFarmTest {
protected:
    // Standard farms from June 2019 to May 2020 and from June 2020 to May 2021.
    void buildTwo() {
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2019);
        TFarmGenerator().FillStandardFarm(*m_root.AddFarm(), 2, false, 2020);
    }
    TFrameAllFarmsProperties& show() {
        m_view.SetSelObject(&m_root);
        m_view.Refresh();
        return m_view;
    }
    RAdudIvaruvBand& header() { return m_view.FairReport().GetGroups(0).ColHeader(); }
    RAdudIvaruvBand& rows() { return m_view.FairReport().GetGroups(0).Data(); }
    // Turns a month code (year times 100 plus month) into a zero-based grid column. With Year1()
    // at 2019, 202006 gives (2020 - 2019) * 12 + 6 - 1 = 17 and 201906 gives 5. Year1() is the
    // shown view's, so call this after show().
    int column(std::int32_t code) const {
        return static_cast<int>((code / 100 - static_cast<std::int32_t>(m_view.Year1())) * 12 +
                                code % 100 - 1);
    }

    TFrameAllFarmsProperties m_view;
};

TEST_F(AllFarmsTimeline, TheColoursAreThoseOfTheTimeline) {
    const struct {
        TColor color;
        TColor expected;
    } cases[] = {
        {TFrameAllFarmsProperties::BarColor(), RGB(255, 255, 204)},
        {TFrameAllFarmsProperties::BarDisplayColor(), RGB(255, 255, 0)},
        {TFrameAllFarmsProperties::BarLineColor(), RGB(204, 204, 0)},
        {TFrameAllFarmsProperties::EmptyColor(), RGB(255, 251, 240)},
        {TFrameAllFarmsProperties::EmptyDisplayColor(), RGB(229, 226, 216)},
        {TFrameAllFarmsProperties::DividerColor(), RGB(204, 201, 192)},
        {TFrameAllFarmsProperties::HeaderLineColor(), RGB(192, 192, 192)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.color, c.expected);
}

TEST_F(AllFarmsTimeline, UnalignedAndAlignedYearsGiveTheirColumnsAndBars) {
    buildTwo();
    EXPECT_EQ(TDisplayFrameController().FrameByName(&m_root, -1, "timeline"),
              &TFrameAllFarmsProperties::Class());
    EXPECT_EQ(TDisplayFrameController().FrameByName(&m_root, -1, "properties"),
              &TFrameAllFarmsProperties::Class());
    // Set before the view is shown, so the box starts unticked and the first case needs no click.
    m_root.SetAlignYears(false);
    show();
    EXPECT_EQ(m_view.Title().PageName(), "All Farms");
    EXPECT_FALSE(m_view.Title().IncludeObject());
    EXPECT_EQ(m_view.HelpPage(), "allfarmsproperties");
    EXPECT_EQ(m_view.Title().UID, 202u);
    EXPECT_FALSE(m_view.edtAlignYears().Visible);
    EXPECT_FALSE(m_view.edtAlignYears().Checked());
    // Unaligned, June 2019 to May 2021 touches three calendar years, hence 36 columns; aligned,
    // the second farm is drawn from June 2019 as well and two years, 24 columns, are enough.
    const struct {
        bool align;
        int columns;
        std::int32_t secondStart;
    } cases[] = {{false, 36, 202006}, {true, 24, 201906}};
    // The order of the cases matters: the second starts from the first one's unticked box, and a
    // single click ticks it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.align);
        if (c.align) m_view.edtAlignYears().Click();
        EXPECT_EQ(m_root.AlignYears(), c.align);
        EXPECT_EQ(m_view.edtAlignYears().Checked(), c.align);
        ASSERT_EQ(rows().ColCount(), c.columns);
        ASSERT_EQ(header().ColCount(), c.columns);
        ASSERT_EQ(rows().RowCount(), 2);
        EXPECT_EQ(m_view.Year1(), 2019u);
        const std::int32_t starts[] = {201906, c.secondStart};
        for (int row = 0; row < 2; ++row) {
            const int col = column(starts[row]);
            auto bar = askSetupCell(rows(), col, row);
            EXPECT_TRUE(bar->OwnerDraw);
            EXPECT_EQ(bar->ColSpan, 12);
            EXPECT_EQ(bar->Color, RGB(255, 255, 204));
            EXPECT_EQ(bar->Text(), m_root.Farms().GetFarm(row)->NamePlusScenario());
            // The run begins mid-year: the cell before the bar has a right side, the one after
            // a left side.
            EXPECT_TRUE(askSetupCell(rows(), col - 1, row)->Frame.Right.Visible);
            if (col + 12 < c.columns) {
                EXPECT_TRUE(askSetupCell(rows(), col + 12, row)->Frame.Left.Visible);
            }
        }
        // Years in row 0 over 12 columns, month initials in row 1.
        auto year = askSetupCell(header(), 0, 0);
        EXPECT_EQ(year->Text(), "2019");
        EXPECT_EQ(year->ColSpan, 12);
        EXPECT_EQ(setupCellText(header(), 5, 1), "J");
        EXPECT_EQ(setupCellText(header(), 8, 1), "S");
        // The reporting period is grey in the header and darker cream in empty farm cells.
        const TMonthRange& display = *m_root.Cal().Display();
        const int first = column(display.Start1Code());
        EXPECT_EQ(askSetupCell(header(), first, 1)->Color, RGB(224, 224, 224));
        EXPECT_EQ(askSetupCell(header(), 0, 1)->Color, clWhite);
        EXPECT_EQ(askSetupCell(rows(), 0, 0)->Color, RGB(255, 251, 240));
        // Aligned, both bars lie over the same months and no row is empty there, so -1 skips the
        // check. Otherwise the row without a bar at the period's start is wanted: row 1 if the
        // period starts with the first farm in June 2019, else row 0.
        const int emptyRow = c.align ? -1 : (first == column(201906) ? 1 : 0);
        if (emptyRow >= 0) {
            EXPECT_EQ(askSetupCell(rows(), first, emptyRow)->Color, RGB(229, 226, 216));
        }
        // The range note stands exactly when a farm does not cover the reporting period.
        EXPECT_EQ(m_view.FairReport().FootNote().RowCount(), m_root.RangeWarning() ? 1 : 0);
        // Pins down the value itself, since the check before it would also pass if note and
        // warning were wrong together.
        EXPECT_EQ(m_view.FairReport().FootNote().RowCount(), c.align ? 0 : 1);
    }
    // Ticking the box touched the combined plan.
    EXPECT_FALSE(m_root.Combined().StockPeriods().Intact());
}

TEST_F(AllFarmsTimeline, RefreshSetsTheBoxWithoutActing) {
    buildTwo();
    m_root.SetAlignYears(true);
    show();
    EXPECT_TRUE(m_view.edtAlignYears().Checked());
    EXPECT_TRUE(m_root.AlignYears());
    m_root.SetAlignYears(false);
    // The root was changed without the view; the refresh must copy the flag to the box without
    // running the click handler, which would write to the root.
    m_view.Refresh();
    EXPECT_FALSE(m_view.edtAlignYears().Checked());
    EXPECT_FALSE(m_root.AlignYears());
    // The handler is back: a click acts.
    m_view.edtAlignYears().Click();
    EXPECT_TRUE(m_root.AlignYears());
}

}  // namespace
}  // namespace verdane::test
