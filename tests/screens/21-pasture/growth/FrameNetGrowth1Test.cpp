/*
 * Tests the net growth screen against the model periods it is built from, in its monthly, ten-day
 * and diagnostic forms, for one farm and for all farms together. Cells are asked for directly from
 * the table's bands and compared with figures taken from the same period lists. The data dump is
 * then compared field by field with those cells, so the export and the screen have to agree.
 */
#include "screens/21-pasture/growth/FrameNetGrowth1.h"

#include "Common/Calendar.h"
#include "Common/ProgramSwitches.h"
#include "GrowthScreenTestSupport.h"
#include "console/DataDump.h"
#include "console/DataDumpFrame.h"
#include "farm/AggregatePlan.h"
#include "farm/OpenFarms.h"
#include "model/SimpleField1.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/Error.h"
#include "shell/FrameTitle.h"

#include <cmath>

namespace verdane::test {
namespace {

// The band is dereferenced unchecked, so the type must be one that the table group has.
RAdudIvaruvBand& tableBand(TFrameNetGrowth1& view, TBandType type) {
    return *view.FairReport().GetGroups(TFrameNetGrowth1::TableGroup).GetBand(type);
}

// A peak of 45 is stored as 49.5 and rounds up to 50, while 55 becomes 60.5 and gives 70. In the
// last case 50 exceeds the stored 49.5, becomes 55 and gives 60. No peaks at all still give 20.
TEST(NetGrowthAxisFloor, EachNewPeakIsKeptWithATenthMoreThenRoundedUpToTens) {
    const struct {
        std::vector<float> peaks;
        float floor;
    } cases[] = {
        {{45.0f}, 50.0f},
        {{55.0f}, 70.0f},
        {{12.0f}, 20.0f},
        {{}, 20.0f},
        // 48 is below the stored 49.5 and is no new maximum.
        {{45.0f, 48.0f}, 50.0f},
        {{45.0f, 50.0f}, 60.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floor);
        EXPECT_FLOAT_EQ(TFrameNetGrowth1::AxisFloor(c.peaks), c.floor);
    }
}

using NetGrowthOnSystem2 = GrowthSystem2;

TEST_F(NetGrowthOnSystem2, MonthCellsAndTotalsAreThePeriodResults) {
    TFrameNetGrowth1 view;
    view.SetSelObject(&m_farm);
    TModelPeriodList& periods = plan().ModelPeriods().AllUnits();
    // Compares addresses: the view must use the plan's own list and not a copy.
    ASSERT_EQ(view.ModelPeriods(), &periods);
    ASSERT_EQ(view.MaxCol(), 7);
    ASSERT_EQ(view.MaxTotRow(), 0);
    const TMonthList& months = m_farm.FarmCal()->Display()->Months();
    ASSERT_EQ(view.MaxRow(), months.Count() - 1);
    RAdudIvaruvBand& data = tableBand(view, TBandType::btData);
    ASSERT_EQ(data.RowCount(), months.Count());
    float peak = 0.0f;
    for (int row = 0; row <= view.MaxRow(); ++row) {
        const TMonth& month = *months.GetMonth(row);
        SCOPED_TRACE(month.Code());
        EXPECT_EQ(growthCellText(data, 0, row), month.ShortCaption());
        // Part 0 is the whole month; the parts 1 to 3 are its ten-day periods.
        TModelData& d = periods.GetMonthByCode(month.Code(), 0)->Data();
        const TGrowthData& g = d.Pasture().Growth();
        // Adjusted growth plus the nitrogen boost is column 4. Column 5 takes the feed's gross
        // growth from it, and the sum also serves as the peak for the axis check.
        const float adjN = g.Adj2().DailyPerGrazeHa() + g.NBoost().DailyPerGrazeHa();
        // In column order from 1. The first value is per farm hectare and the others are per
        // grazed hectare, so the two bases must not be mixed.
        const float expected[] = {
            g.Pot2().DailyPerFarmHa(),
            g.Adj2().DailyPerGrazeHa(),
            g.NBoost().DailyPerGrazeHa(),
            adjN,
            adjN - d.Feed().GrossGrowth().DailyPerGrazeHa(),
            d.Feed().Decay().DailyPerGrazeHa(),
            g.Net2().DailyPerGrazeHa(),
        };
        for (int col = 1; col <= 7; ++col) {
            SCOPED_TRACE(col);
            auto cell = askGrowthCell(data, col, row);
            EXPECT_NEAR(cell->AsFloat(), expected[col - 1], 0.051);
            EXPECT_EQ(cell->Decimals, 1);
        }
        peak = std::max(peak, adjN);
    }
    EXPECT_GT(peak, 0.0f);
    EXPECT_GE(view.YMax(), 20.0f);
    // Strictly greater, because the axis leaves room above the highest value.
    EXPECT_GT(view.YMax(), peak);

    RAdudIvaruvBand& total = tableBand(view, TBandType::btTotal);
    ASSERT_EQ(total.RowCount(), 1);
    EXPECT_EQ(growthCellText(total, 0, 0), "Total (kg DM/ha)");
    TModelData& all = periods.Display().Data();
    const TGrowthData& g = all.Pasture().Growth();
    // Totals are shown without decimals, so rounding may move them by up to 0.5, against 0.05 for
    // the month cells.
    EXPECT_NEAR(askGrowthCell(total, 1, 0)->AsFloat(), g.Pot2().PerFarmHa(), 0.51);
    EXPECT_NEAR(askGrowthCell(total, 7, 0)->AsFloat(), g.Net2().PerGrazeHa(), 0.51);
    EXPECT_NEAR(
        askGrowthCell(total, 5, 0)->AsFloat(),
        g.Adj2().PerGrazeHa() + g.NBoost().PerGrazeHa() - all.Feed().GrossGrowth().PerGrazeHa(),
        0.51);
    // Guards against a table and a model that agree because both are empty.
    EXPECT_GT(askGrowthCell(total, 1, 0)->AsFloat(), 1000.0);
    EXPECT_EQ(askGrowthCell(total, 1, 0)->Decimals, 0);
}

TEST_F(NetGrowthOnSystem2, DiagnosticModesAddTheLossColumnsAndTheAbsoluteTotals) {
    const struct {
        bool diagnostic;
        bool reports;
        int maxCol;
        int totals;
    } cases[] = {
        {false, false, 7, 1}, {true, false, 9, 1}, {false, true, 7, 2}, {true, true, 9, 2}};
    TModelData& all = plan().ModelPeriods().AllUnits().Display().Data();
    for (const auto& c : cases) {
        // Gives each case its own label: 71, 91, 72 and 92.
        SCOPED_TRACE(c.maxCol * 10 + c.totals);
        // Both switches are set before the view is made and last for one pass of the loop.
        const ProgramSwitchGuard diagnostic(TProgramSwitch::Diagnostic, c.diagnostic);
        const ProgramSwitchGuard reports(TProgramSwitch::DgnReports, c.reports);
        TFrameNetGrowth1 view;
        view.SetSelObject(plan().Farm());
        EXPECT_EQ(view.MaxCol(), c.maxCol);
        // One more than MaxCol, as column 0 holds the month captions.
        EXPECT_EQ(tableBand(view, TBandType::btData).ColCount(), c.maxCol + 1);
        RAdudIvaruvBand& total = tableBand(view, TBandType::btTotal);
        ASSERT_EQ(total.RowCount(), c.totals);
        if (c.diagnostic) {
            RAdudIvaruvBand& header = tableBand(view, TBandType::btColHeader);
            EXPECT_EQ(growthCellText(header, 8, 0), "LAI");
            EXPECT_EQ(askGrowthCell(header, 9, 1)->TextColor, RGB(255, 0, 255));
            auto lai = askGrowthCell(tableBand(view, TBandType::btData), 8, 0);
            EXPECT_EQ(lai->TextColor, RGB(255, 0, 255));
            // The loss column has no total, so its cell stays blank.
            EXPECT_EQ(growthCellText(total, 8, 0), "");
        }
        if (c.totals == 2) {
            EXPECT_EQ(growthCellText(total, 0, 1), "Total (kg DM)");
            auto absolute = askGrowthCell(total, 7, 1);
            // The absolute total is a whole-farm mass and can be large, so the tolerance grows
            // with it: 500,000 allows 5 + 1 = 6. abs() keeps it positive when net growth is
            // negative.
            EXPECT_EQ(absolute->TextColor, RGB(255, 0, 255));
            EXPECT_NEAR(absolute->AsFloat(), all.Pasture().Growth().Net2().Total(),
                        std::abs(all.Pasture().Growth().Net2().Total()) * 1e-5 + 1.0);
        }
    }
}

TEST_F(NetGrowthOnSystem2, TenDayRowsTripleTheMonthsUnderSpanningCaptions) {
    TFrameNetGrowth1 view;
    view.SetSelObject(&m_farm);
    // Read before the switch to ten-day rows, as MaxRow changes with it: 12 months would become 36
    // rows.
    const int months = view.MaxRow() + 1;
    view.TenDaily = true;
    // Setting the flag is followed by a refresh so that the rows are rebuilt.
    view.Refresh();
    ASSERT_EQ(view.MaxRow() + 1, months * 3);
    RAdudIvaruvBand& data = tableBand(view, TBandType::btData);
    ASSERT_EQ(data.RowCount(), months * 3);
    TModelPeriodList& periods = plan().ModelPeriods().AllUnits();
    const TMonth& first = *m_farm.FarmCal()->Display()->Months().First();
    auto caption = askGrowthCell(data, 0, 0);
    EXPECT_EQ(caption->RowSpan, 3);
    EXPECT_EQ(caption->Text(), first.ShortCaption());
    // This row lies under the caption that spans the first three, so it has no text of its own.
    EXPECT_EQ(growthCellText(data, 0, 1), "");
    for (int part = 1; part <= 3; ++part) {
        SCOPED_TRACE(part);
        TModelPeriodSet* set = periods.GetMonthByCode(first.Code(), part);
        ASSERT_NE(set, nullptr);
        // Parts count from 1 and rows from 0, so part 3 is row 2.
        EXPECT_NEAR(askGrowthCell(data, 7, part - 1)->AsFloat(),
                    set->Data().Pasture().Growth().Net2().DailyPerGrazeHa(), 0.051);
    }
}

TEST_F(NetGrowthOnSystem2, TheDataDumpReadsTheTableWithoutAWindow) {
    // The frame is found by its class name, so the name and its registration have to stay in step.
    const TDataDumpFrameClass maker = FindDataDumpFrame("TFrameNetGrowth1");
    ASSERT_TRUE(maker);
    std::unique_ptr<TDataDumpFrame> frame = maker();
    frame->SetTenDaily(false);
    frame->SetSelObject(&plan());
    frame->SetTag1(0);
    std::vector<std::string> lines;
    // The options and the plan are set first, because the lines are made from them here.
    frame->GetCSV1(lines);

    TFrameNetGrowth1 view;
    view.SetSelObject(&plan());
    RAdudIvaruvBand& header = tableBand(view, TBandType::btColHeader);
    RAdudIvaruvBand& data = tableBand(view, TBandType::btData);
    RAdudIvaruvBand& total = tableBand(view, TBandType::btTotal);
    ASSERT_EQ(static_cast<int>(lines.size()),
              header.RowCount() + data.RowCount() + total.RowCount());
    EXPECT_EQ(growthCommaFields(lines[0])[1], "Potential");
    // r runs through the data rows and on into the totals. With 12 data rows, r = 12 is row 0 of
    // the total band, and its line follows the header lines and the 12 data lines.
    for (int r = 0; r < data.RowCount() + total.RowCount(); ++r) {
        const bool isTotal = r >= data.RowCount();
        RAdudIvaruvBand& band = isTotal ? total : data;
        const int row = isTotal ? r - data.RowCount() : r;
        const std::string& line = lines[static_cast<std::size_t>(header.RowCount() + r)];
        SCOPED_TRACE(line);
        const std::vector<std::string> fields = growthCommaFields(line);
        ASSERT_EQ(fields.size(), 8u);
        for (int col = 0; col <= 7; ++col) {
            std::string text = growthCellText(band, col, row);
            // A thousands comma would split the field, so the dump has none: 1,234 on the screen
            // is 1234 in the line.
            std::erase(text, ',');
            EXPECT_EQ(fields[static_cast<std::size_t>(col)], text);
        }
    }
}

TEST_F(NetGrowthOnSystem2, TheDataDumpHasItsNetGrowthSection) {
    TDataDump section;
    section.FillFromFrame("TFrameNetGrowth1", &plan(), "Net Growth", 0);
    ASSERT_GT(section.CSV().size(), 3u);
    EXPECT_EQ(section.CSV()[0], "*** NET GROWTH ***");
    EXPECT_NE(section.CSV()[1].find("Potential"), std::string::npos);
    // The whole dump no longer stops at the net growth table.
    try {
        TDataDump dump;
        dump.FillCSV(plan());
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()).find("Net Growth"), std::string::npos) << e.what();
    }
}

TEST_F(NetGrowthOnSystem2, TheChosenGroupIsKeptForTheNextScreen) {
    {
        TFrameNetGrowth1 view;
        EXPECT_EQ(view.FairReport().SelGroup(), 0);
        view.PressSubButton(2);
        EXPECT_EQ(view.FairReport().SelGroup(), 2);
        // Giving the view a farm must not reset the pressed button.
        view.SetSelObject(&m_farm);
        EXPECT_EQ(view.PressedButton(), 2);
    }
    TFrameNetGrowth1 next;
    EXPECT_EQ(next.FairReport().SelGroup(), 2);
    EXPECT_EQ(next.PressedButton(), 2);
    // Back to the first group, which this test expects to find when it starts.
    next.PressSubButton(0);
}

TEST(NetGrowthOfAllFarms, ShowsTheCombinedPeriodsAndNotesAFarmOutsideTheRange) {
    ScratchSettings settings;
    PastureSettingsGuard pasture;
    const FarmDataScope scope;
    TFarmData& root = scope.root();
    TFarm& farm = *root.AddFarm();
    TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    const TMonthRange& run = *farm.FarmCal()->Run();
    const struct {
        std::int32_t displayStart;
        int notes;
    } cases[] = {{run.Start1Code(), 0}, {run.Start1Code() + 100, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.displayStart);
        root.Cal().Display()->SetStart1Code(c.displayStart);
        root.Cal().Display()->SetCount(12);
        // Confirms the root's own warning first, so a failure further down points to the view.
        ASSERT_EQ(root.RangeWarning(), c.notes == 1);
        TFrameNetGrowth1 view;
        view.SetSelObject(&root);
        // With the root selected, the view takes its periods from the combined plan and not from a
        // single farm.
        EXPECT_EQ(view.ModelPeriods(), &root.Combined().ModelPeriods());
        EXPECT_TRUE(view.Title().Combined());
        RAdudIvaruvBand& note = view.FairReport().FootNote();
        EXPECT_EQ(note.RowCount(), c.notes);
        if (c.notes > 0) {
            EXPECT_EQ(growthCellText(note, 0, 0),
                      "NB: One or more farms do not cover the whole reporting period.");
        }
    }
}

}  // namespace
}  // namespace verdane::test
