/*
 * Drives the land use screen without a window and checks what it puts in its report and on its
 * chart. The fixture's tests build a farm, point the view at a farm, plan or block with a unit
 * number, refresh it, and then read report cells back as text. Report group 0 holds the plot with
 * its legend, group 1 the table of months against areas. Expected values come from the same land
 * period list the view should have picked, so a wrong list, column or format shows up as a
 * mismatch. Data or settings changed after a refresh need another one before the cells are read.
 */
#include "screens/22-farm/setup/FrameLandUse.h"

#include "Common/Calendar.h"
#include "Common/VerdanePersist.h"
#include "SetupScreenTestSupport.h"
#include "farm/AggregatePlan.h"
#include "farm/Block.h"
#include "farm/BlockGroup.h"
#include "farm/BlockList.h"
#include "farm/Blocks.h"
#include "farm/FarmletData.h"
#include "farm/ForestryBlock.h"
#include "farm/OpenFarms.h"
#include "farm/OtherBlock.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "platform/canvas/RecordingCanvas.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

constexpr int LandUseTableGroupIndex = 1;

// Holds one view per test and the steps that fill it. The selection goes in first and Refresh
// last, since the report is built from the object and unit chosen by then. Unit -1 stands for the
// whole farm and leads to the AllUnits periods; 0 and up pick a single unit.
class LandUse : public SetupFarmTest {
protected:
    TFrameLandUse& show(TUndoObject& object, int unit = -1) {
        m_view.SetSelObject(&object);
        m_view.SetSelUnit(unit);
        m_view.Refresh();
        return m_view;
    }
    RAdudIvaruvGroup& table() { return m_view.FairReport().GetGroups(LandUseTableGroupIndex); }
    RAdudIvaruvGroup& plot() { return m_view.FairReport().GetGroups(0); }
    std::vector<std::string> legendCaptions() {
        std::vector<std::string> captions;
        for (const TLandUseLegendItem& item : m_view.Legend()) captions.push_back(item.Caption);
        return captions;
    }
    // The text a value cell of the table shows for the value.
    std::string valueText(float value) {
        // The expected text is made by a real report cell, so it follows the report's own rounding
        // and decimal rules. With BlankZero on, a zero area is expected as a blank cell rather
        // than as 0.0.
        TReportCell cell(&m_view.FairReport());
        cell.Reset();
        cell.Decimals = 1;
        cell.BlankZero = true;
        cell.SetAsFloat(value);
        return cell.Text();
    }

    TFrameLandUse m_view;
};

TEST_F(LandUse, EveryTableCellOfSystemTwoIsItsLandSetsArea) {
    buildStandard();
    show(m_farm);
    EXPECT_EQ(m_view.Title().PageName(), "Land Use");
    EXPECT_EQ(m_view.HelpPage(), "landuse");
    EXPECT_EQ(m_view.Title().UID, 282u);
    EXPECT_TRUE(m_view.UnitAware);
    EXPECT_TRUE(m_view.TextOutputsEnabled());
    TLandPeriodList& land = plan().LandPeriods().AllUnits();
    // Compared by address: the view must show the plan's own list, not an equal copy.
    ASSERT_EQ(m_view.Periods(), &land);
    const TMonthList& months = display().Months();
    ASSERT_EQ(table().Data().RowCount(), months.Count());
    ASSERT_EQ(table().Data().ColCount(), 12);
    // Column by column the quantity of the land data it shows.
    float (*const read[])(const TAreaData&) = {
        nullptr,
        [](const TAreaData& a) { return a.Pasture(); },
        [](const TAreaData& a) { return a.Nitrogen(); },
        [](const TAreaData& a) { return a.Conservation(); },
        [](const TAreaData& a) { return a.FeedCrop(); },
        [](const TAreaData& a) { return a.CashCrop(); },
        [](const TAreaData& a) { return a.Forestry(); },
        [](const TAreaData& a) { return a.Undeveloped(); },
        [](const TAreaData& a) { return a.Pasture(); },
        [](const TAreaData& a) { return a.Effective(); },
        [](const TAreaData& a) { return a.Farm(); },
        [](const TAreaData& a) { return a.Total(); },
    };
    // Blank cells would match blank expectations, so the non-zero values are counted to keep the
    // comparison from passing on an empty farm.
    int nonZero = 0;
    for (int row = 0; row < months.Count(); ++row) {
        const TMonth& month = *months.GetMonth(row);
        SCOPED_TRACE(month.ShortCaption());
        EXPECT_EQ(setupCellText(table().Data(), 0, row), month.ShortCaption());
        // The second argument picks the part of the month: 0 is the whole month, 1 to 3 its
        // thirds.
        const TAreaData& area = land.GetMonthByCode(month.Code(), 0)->Data().Area();
        // Starts at 1 because column 0 holds the month caption and has a null reader. Pasture is
        // read for both column 1 and column 8, which is headed Graze.
        for (int col = 1; col <= 11; ++col) {
            SCOPED_TRACE(col);
            const float value = read[col](area);
            nonZero += value != 0.0f ? 1 : 0;
            EXPECT_EQ(setupCellText(table().Data(), col, row), valueText(value));
        }
    }
    // Asks for more than four filled values a month on average; with 12 months that is at least 49
    // of the 132 cells.
    EXPECT_GT(nonZero, months.Count() * 4);
    // The bottom row is checked against the list's own display figures, not against an average
    // worked out here.
    const TAreaData& mean = land.Display().Data().Area();
    EXPECT_EQ(setupCellText(table().Total(), 0, 0), "Average");
    for (int col = 1; col <= 11; ++col)
        EXPECT_EQ(setupCellText(table().Total(), col, 0), valueText(read[col](mean)));
}

TEST_F(LandUse, TheHeaderNamesTheAreasWithNitrogenInGrey) {
    build();
    show(m_farm);
    const std::vector<std::string> captions = {"(ha)",      "Pasture",   "Nitrogen", "Conservation",
                                               "Feed Crop", "Cash Crop", "Forestry", "Other",
                                               "Graze",     "Effective", "Farm",     "Total"};
    for (int col = 0; col < 12; ++col) {
        SCOPED_TRACE(col);
        EXPECT_EQ(setupCellText(table().ColHeader(), col, 0), captions[col]);
        if (col > 0) {
            EXPECT_EQ(setupCellText(table().ColHeader(), col, 1), "Area");
        }
    }
    // The unit caption covers both header rows, which is why the loop above skips column 0 when it
    // looks for "Area" in the second row.
    EXPECT_EQ(askSetupCell(table().ColHeader(), 0, 0)->RowSpan, 2);
    EXPECT_EQ(askSetupCell(table().ColHeader(), 2, 0)->TextColor, RGB(128, 128, 128));
    EXPECT_EQ(askSetupCell(table().Data(), 2, 0)->TextColor, RGB(128, 128, 128));
    EXPECT_EQ(askSetupCell(table().Data(), 1, 0)->TextColor, clBlack);
}

TEST_F(LandUse, AFarmWithoutForestryOrOtherBlocksShowsNeitherAndHidesOther) {
    build();
    VerdanePersist().SetAsBool("ShowEffectiveArea", false);
    show(m_farm);
    EXPECT_EQ(legendCaptions(),
              (std::vector<std::string>{"Pasture", "Pasture + N", "Cash Crop", "Feed Crop"}));
    EXPECT_FALSE(m_view.ShowUndev());
    // A hidden column keeps its index and only gets width 0, so the column numbers used in these
    // tests hold whether or not it shows. Column 7 follows the other land, column 9 the
    // ShowEffectiveArea setting, while Forestry in column 6 stays visible even without such
    // blocks.
    EXPECT_EQ(askSetupCell(table().Data(), 7, 0)->ColWidth, 0.0);
    EXPECT_EQ(askSetupCell(table().ColHeader(), 7, 0)->ColWidth, 0.0);
    EXPECT_EQ(askSetupCell(table().Data(), 9, 0)->ColWidth, 0.0);
    EXPECT_GT(askSetupCell(table().Data(), 6, 0)->ColWidth, 0.0);

    // With forestry and other land both show, in the legend's order and colours.
    for (TBlockGroup* group : {static_cast<TBlockGroup*>(&plan().Blocks().Forestry()),
                               static_cast<TBlockGroup*>(&plan().Blocks().Undeveloped())}) {
        // The casts in the list above give both groups one pointer type, which the braced list
        // needs to have its element type deduced.
        auto* block = static_cast<TBlock*>(group->List().AddItem());
        block->SetArea(15.0f);
    }
    VerdanePersist().SetAsBool("ShowEffectiveArea", true);
    show(m_farm);
    EXPECT_EQ(legendCaptions(),
              (std::vector<std::string>{"Other", "Forestry", "Pasture", "Pasture + N", "Cash Crop",
                                        "Feed Crop"}));
    EXPECT_TRUE(m_view.ShowUndev());
    EXPECT_GT(askSetupCell(table().Data(), 7, 0)->ColWidth, 0.0);
    EXPECT_GT(askSetupCell(table().Data(), 9, 0)->ColWidth, 0.0);
    // Conservation is listed here although this farm's legend leaves it out, so that the colours
    // of all seven captions are covered.
    const struct {
        const char* caption;
        TColor color;
    } colours[] = {{"Other", RGB(229, 166, 84)},         {"Forestry", RGB(84, 176, 79)},
                   {"Pasture", RGB(197, 215, 185)},      {"Pasture + N", RGB(221, 236, 221)},
                   {"Conservation", RGB(255, 255, 128)}, {"Cash Crop", RGB(255, 223, 125)},
                   {"Feed Crop", RGB(189, 182, 132)}};
    for (const auto& c : colours) EXPECT_EQ(TFrameLandUse::LegendColor(c.caption), c.color);
    for (const TLandUseLegendItem& item : m_view.Legend())
        EXPECT_EQ(item.Color, TFrameLandUse::LegendColor(item.Caption));
    // The legend's entries from row 1 of the plot's column 6.
    EXPECT_EQ(setupCellText(plot().Data(), 6, 1), "Other");
    // Row 0 of the column stays empty, so legend entry i stands in row i + 1.
    EXPECT_EQ(setupCellText(plot().Data(), 6, 2), "Forestry");
    EXPECT_EQ(setupCellText(plot().Data(), 6, 0), "");
}

TEST_F(LandUse, TheSevenSeriesStackInTheirOrder) {
    const std::vector<std::string> order = {"Other",        "Forestry",  "Pasture",  "Pasture + N",
                                            "Conservation", "Cash Crop", "Feed Crop"};
    const std::vector<TFrameLandUse::Series>& series = TFrameLandUse::ChartSeries();
    ASSERT_EQ(series.size(), order.size());
    TAreaData area(TDataParent{});
    area.SetDays(1);
    area.SetPastoral(100.0f);
    area.SetForestry(20.0f);
    area.SetUndeveloped(10.0f);
    area.SetNitrogen(30.0f);
    area.SetConservation(5.0f);
    area.SetCashCrop(7.0f);
    area.SetFeedCrop(3.0f);
    // A series' height is its own area plus those stacked beneath it. Other is 100 + 20 + 10 =
    // 130, Forestry 100 + 20 = 120 and Pasture 100. The rest lie within the pasture: 30 + 5 + 7 +
    // 3 = 45 for Pasture + N, then 15, 10 and 3. The order matters, because a lower bar drawn
    // before a higher one would be covered by it.
    const std::vector<float> heights = {130.0f, 120.0f, 100.0f, 45.0f, 15.0f, 10.0f, 3.0f};
    for (std::size_t i = 0; i < series.size(); ++i) {
        SCOPED_TRACE(order[i]);
        EXPECT_EQ(series[i].ColorOf, order[i]);
        EXPECT_FLOAT_EQ(series[i].Height(area), heights[i]);
    }
}

TEST_F(LandUse, EachLandObjectShowsItsOwnPeriods) {
    build();
    TPastoralBlock& block = *plan().Blocks().PastoralList().GetPastoralBlock(0);
    show(block);
    EXPECT_EQ(m_view.Periods(), &block.LandPeriods().AllUnits());
    // The unit number counts for a plan as it does for a farm, and both lead to the plan's list
    // for that unit.
    show(plan(), 1);
    EXPECT_EQ(m_view.Periods(), plan().LandPeriods().GetByUnit(1));
    show(m_farm, 0);
    EXPECT_EQ(m_view.Periods(), plan().LandPeriods().GetByUnit(0));
    EXPECT_FALSE(m_view.Title().Combined());
}

// Works on the root of all farms, so it sets up its own data instead of using the fixture. The
// view is declared after the scope that owns the root and is therefore destroyed before it.
TEST(LandUseOfAllFarms, ShowsTheCombinedPeriodsAndNotesFarmsOutsideTheRange) {
    ScratchSettings settings;
    PastureSettingsGuard pasture;
    const FarmDataScope scope;
    TFarmData& root = scope.root();
    PlanResultsLayout layout;
    layout.months = 12;
    layout.blocks = 2;
    PlanResultsFarm::build(*root.AddFarm(), layout);
    TFrameLandUse view;
    const struct {
        std::int32_t displayStart;
        int notes;
    } cases[] = {{202006, 0}, {202106, 1}};
    // Twelve display months from June 2020 raise no warning for the one farm; moved on a year, to
    // June 2021, they do.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.displayStart);
        root.Cal().Display()->SetStart1Code(c.displayStart);
        root.Cal().Display()->SetCount(12);
        // Settles the data's own answer first, so that a failure further down points at the
        // screen.
        ASSERT_EQ(root.RangeWarning(), c.notes == 1);
        view.SetSelObject(&root);
        view.Refresh();
        EXPECT_EQ(view.Periods(), &root.Combined().LandPeriods());
        EXPECT_TRUE(view.Title().Combined());
        for (int g = 0; g < 2; ++g) {
            RAdudIvaruvBand& note = view.FairReport().GetGroups(g).FootNote();
            EXPECT_EQ(note.RowCount(), c.notes);
            if (c.notes > 0) {
                EXPECT_EQ(setupCellText(note, 0, 0),
                          "NB: One or more farms do not cover the whole reporting period.");
            }
        }
    }
}

TEST_F(LandUse, AFarmUnitWithoutBlocksShowsAnEmptyScreen) {
    build();
    // Units count from 0 and the built farm already has units 0 and 1, so the added farmlet is
    // unit 2. It has no blocks and thus no period list, and the view must cope with a null one.
    plan().Farmlets().List().AddItem();
    show(m_farm, 2);
    EXPECT_EQ(m_view.Periods(), nullptr);
    EXPECT_TRUE(m_view.Legend().empty());
    EXPECT_EQ(table().Data().RowCount(), 0);
    EXPECT_EQ(table().Total().RowCount(), 0);
    EXPECT_EQ(plot().Data().RowCount(), 0);
    // Back on a unit with land the screen fills again.
    show(m_farm, 1);
    EXPECT_EQ(table().Data().RowCount(), 12);
    EXPECT_EQ(plot().Data().RowCount(), TFrameLandUse::PlotRows);
}

TEST_F(LandUse, TenDayRowsSplitEachMonthInThree) {
    build();
    // Set before show, because the rows are laid out during the refresh.
    m_view.TenDaily = true;
    show(m_farm);
    // Rows run month by month: month m, counted from 0, takes rows 3m to 3m + 2. Row 3 is
    // therefore the first third of the second month, July 2020, and row 5 its last.
    ASSERT_EQ(table().Data().RowCount(), 36);
    TLandPeriodList& land = plan().LandPeriods().AllUnits();
    const auto caption = askSetupCell(table().Data(), 0, 3);
    EXPECT_EQ(caption->Text(), "Jul 20");
    EXPECT_EQ(caption->RowSpan, 3);
    EXPECT_EQ(askSetupCell(table().Data(), 0, 4)->Text(), "");
    for (int third = 0; third < 3; ++third)
        EXPECT_EQ(setupCellText(table().Data(), 1, 3 + third),
                  valueText(land.GetMonthByCode(202007, third + 1)->Data().Area().Pasture()));
    // The month column stays white; a grey line closes each month's thirds.
    EXPECT_EQ(askSetupCell(table().Data(), 0, 4)->Color, clWhite);
    EXPECT_EQ(askSetupCell(table().Data(), 1, 5)->Frame.Bottom.Color, RGB(128, 128, 128));
    EXPECT_TRUE(askSetupCell(table().Data(), 1, 5)->Frame.Bottom.Visible);
    // The month header's click switches back.
    TReportCellID header(&m_view.FairReport());
    // Column 0 is the month column. The click refreshes the report by itself, as the row count
    // falls back to 12 with no further call to show.
    header.Col = 0;
    m_view.MonthHeaderClick(m_view.FairReport(), header);
    EXPECT_FALSE(m_view.TenDaily);
    EXPECT_EQ(table().Data().RowCount(), 12);
}

// The chosen group outlives the view that set it. The inner block destroys the first view before
// the second is made, so the choice can't come from a live screen.
TEST_F(LandUse, TheChosenGroupIsTheNextScreensGroup) {
    build();
    {
        TFrameLandUse first;
        EXPECT_EQ(first.FairReport().SelGroup(), 0);
        first.ClickSubButton(true);
    }
    TFrameLandUse second;
    EXPECT_EQ(second.FairReport().SelGroup(), 1);
    EXPECT_TRUE(second.TableButtonDown());
    // Puts the choice back, since it would outlast this test's views too.
    second.ClickSubButton(false);
}

TEST_F(LandUse, TheChartFillsTheSeriesBarsInTheirOrder) {
    build();
    show(m_farm);
    RecordingCanvas canvas;
    m_view.DrawChart(canvas, {0, 0, 600, 400}, false);
    std::vector<TColor> expected;
    for (const TFrameLandUse::Series& series : TFrameLandUse::ChartSeries())
        expected.push_back(TFrameLandUse::LegendColor(series.ColorOf));
    // Runs of one colour are folded into a single entry. The list can equal the expected one only
    // if a series' bars are finished before the next series begins.
    std::vector<TColor> fills;
    int bars = 0;
    for (const RecordingCanvas::Call& call : canvas.calls()) {
        // Other drawing on the canvas, such as text, lines or fills in colours outside the series,
        // is passed over.
        if (call.kind != RecordingCanvas::Kind::FillRect || call.brush.Style != BrushStyle::Solid ||
            std::find(expected.begin(), expected.end(), call.brush.Color) == expected.end())
            continue;
        ++bars;
        if (fills.empty() || fills.back() != call.brush.Color) fills.push_back(call.brush.Color);
    }
    EXPECT_EQ(fills, expected);
    // One bar a display period for each series.
    EXPECT_EQ(bars, 7 * plan().LandPeriods().AllUnits().Display().Count());
}

}  // namespace
}  // namespace verdane::test
