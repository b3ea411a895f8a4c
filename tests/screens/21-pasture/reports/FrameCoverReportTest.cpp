/*
 * Checks the cover report's monthly table, its legend, and when targets and markers are drawn, for
 * a farm, a plan, one unit, a block and the combined farms. Targets are set on the farm where a
 * test needs them, then the view gets its object and picks the model and land period lists to
 * read. Expected cells are mostly worked out from those same lists, with a few fixed texts to pin
 * the format. The smoothing and the chosen tab are stored, so a later view starts with them.
 */
#include "screens/21-pasture/reports/FrameCoverReport.h"

#include "../growth/GrowthScreenTestSupport.h"
#include "Common/Calendar.h"
#include "Common/VerdanePersist.h"
#include "farm/AggregatePlan.h"
#include "farm/Blocks.h"
#include "farm/OpenFarms.h"
#include "farm/PastoralBlockList.h"
#include "farm/Target.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "model/CoverField.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/FormatFloat.h"
#include "plot/PlotLegend.h"
#include "plot/USmooth.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

RAdudIvaruvBand& coverTable(TFrameCoverReport& view, TBandType type) {
    return *view.FairReport().GetGroups(TFrameCoverReport::TableGroup).GetBand(type);
}

// The order of the legend is kept, as the tests below check entries by position.
std::vector<std::string> legendCaptions(const TFrameCoverReport& view) {
    std::vector<std::string> captions;
    for (int i = 0; i < view.Legend().Count(); ++i)
        captions.push_back(view.Legend().GetItem(i)->Caption);
    return captions;
}

std::string wholeText(float value) {
    return value == 0.0f ? "" : FormatFloat("#,##0", value);
}

TEST(CoverReportTarget, OneNumberForEqualTargetsBothForARangeAndNothingForZero) {
    // The limits are compared after rounding: 1999.6 and 2000.4 both become 2000 and give one
    // number. A zero minimum is still written when the maximum is not zero, as in "0 - 1800"; only
    // two zeros give nothing.
    const struct {
        float minimum;
        float maximum;
        const char* text;
    } cases[] = {
        {2000.0f, 2000.0f, "2000"}, {1750.0f, 2150.0f, "1750 - 2150"}, {0.0f, 0.0f, ""},
        {1999.6f, 2000.4f, "2000"}, {0.0f, 1800.0f, "0 - 1800"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TFrameCoverReport::TargetText(c.minimum, c.maximum), c.text);
    }
}

class CoverReportOnSystem2 : public GrowthSystem2 {
protected:
    // Sets the same target for thirteen months, from the month before the season to its last
    // month. The range is given as distances from the cover: 2000 with 150 above and 250 below
    // means 1750 to 2150.
    void setTargets(float cover, float above, float below) {
        TTarget& target = m_farm.Target();
        // Codes are year times 100 plus month, so December needs a step of 89 to reach January:
        // 202012 + 89 = 202101.
        for (std::int32_t code = 202005; code <= 202105;
             code = code % 100 == 12 ? code + 89 : code + 1) {
            target.SetTargetCover(code, cover);
            target.SetRangeAbove(code, above);
            target.SetRangeBelow(code, below);
        }
    }
};

TEST_F(CoverReportOnSystem2, FarmAndPlanRowsAreTheModelAndLandSetsValues) {
    setTargets(2000.0f, 150.0f, 250.0f);
    // The farm's report reads the lists of its plan, so both objects must give the same pointers
    // and the same rows.
    for (TStoreObject* object :
         {static_cast<TStoreObject*>(&m_farm), static_cast<TStoreObject*>(&plan())}) {
        SCOPED_TRACE(object->Code());
        TFrameCoverReport view;
        view.SetSelObject(object);
        TModelPeriodList& model = plan().ModelPeriods().AllUnits();
        TLandPeriodList& land = plan().LandPeriods().AllUnits();
        ASSERT_EQ(view.ModelPeriods(), &model);
        ASSERT_EQ(view.LandPeriods(), &land);
        EXPECT_TRUE(view.TargetDrawn());
        EXPECT_TRUE(view.MarkersDrawn());
        const TMonthList& months = m_farm.FarmCal()->Display()->Months();
        // MaxRow is the index of the last row, hence one less than the number of months.
        ASSERT_EQ(view.MaxRow(), months.Count() - 1);
        RAdudIvaruvBand& data = coverTable(view, TBandType::btData);
        ASSERT_EQ(data.RowCount(), months.Count());
        EXPECT_EQ(growthCellText(coverTable(view, TBandType::btColHeader), 2, 0), "Target Range");
        for (int row = 0; row <= view.MaxRow(); ++row) {
            const TMonth& month = *months.GetMonth(row);
            SCOPED_TRACE(month.Code());
            TModelPeriodSet& set = *model.GetMonthByCode(month.Code(), 0);
            TLandData& landData = land.GetMonthByCode(month.Code(), 0)->Data();
            const TPastureData& pasture = set.Data().Pasture();
            EXPECT_EQ(growthCellText(data, 0, row), month.GetShortCaption1(false));
            // The minimum is shown with a floor of 1700: a modelled 1500 appears as "1,700" and a
            // modelled 1900 as "1,900".
            const float minimum = pasture.MinCover().Start().PerGrazeHa();
            EXPECT_EQ(growthCellText(data, 1, row), wholeText(std::max(minimum, 1700.0f)));
            EXPECT_GE(askGrowthCell(data, 1, row)->AsFloat(), 1700.0f);
            // The expected text comes from the land set's limits at the start of the month, put
            // through the same TargetText that is checked on its own above.
            EXPECT_EQ(
                growthCellText(data, 2, row),
                TFrameCoverReport::TargetText(landData.TargetCoverMin().Start().PerGrazeHa(),
                                              landData.TargetCoverMax().Start().PerGrazeHa()));
            EXPECT_EQ(growthCellText(data, 3, row), wholeText(pasture.StartCover()));
            EXPECT_EQ(growthCellText(data, 4, row), wholeText(pasture.FinishCover()));
            EXPECT_EQ(growthCellText(data, 5, row), wholeText(set.AvgCover()));
            // The area is rounded to one decimal, so 54.27 is expected as 54.3.
            EXPECT_FLOAT_EQ(askGrowthCell(data, 6, row)->AsFloat(),
                            std::round(landData.Area().Pasture() * 10.0f) / 10.0f);
        }
        // A fixed text beside the derived ones: row 3 is September 2020, with 2000 - 250 and 2000
        // + 150.
        EXPECT_EQ(growthCellText(data, 2, 3), "1750 - 2150");
    }
}

TEST_F(CoverReportOnSystem2, EqualTargetsShowOneNumberAndTheStatusNamesTheColumn) {
    setTargets(2000.0f, 0.0f, 0.0f);
    TFrameCoverReport view;
    view.SetSelObject(&m_farm);
    // With nothing above or below the cover, both limits are equal, and heading and legend drop
    // the word "Range".
    EXPECT_EQ(growthCellText(coverTable(view, TBandType::btColHeader), 2, 0), "Target");
    EXPECT_EQ(growthCellText(coverTable(view, TBandType::btData), 2, 3), "2000");
    EXPECT_EQ(legendCaptions(view).front(), "Target");
}

TEST_F(CoverReportOnSystem2, APlanWithOneUnitFillsTheTargetColumnButDrawsNoTarget) {
    setTargets(2000.0f, 150.0f, 250.0f);
    TFrameCoverReport view;
    // The unit is chosen before the object, so that it is in place when the report picks its
    // lists.
    view.SetSelUnit(0);
    view.SetSelObject(&plan());
    TLandPeriodList* unitLand = plan().LandPeriods().GetByUnit(0);
    // Without this check, two null pointers would pass the comparison that follows.
    ASSERT_NE(unitLand, nullptr);
    EXPECT_EQ(view.LandPeriods(), unitLand);
    // The choice of a unit affects the plot only: target and markers are left out there, while the
    // table column keeps its values.
    EXPECT_FALSE(view.TargetDrawn());
    EXPECT_FALSE(view.MarkersDrawn());
    EXPECT_EQ(growthCellText(coverTable(view, TBandType::btData), 2, 3), "1750 - 2150");
}

TEST(CoverReportOfAllFarms, NoTargetColumnNeverAForecastAndAlignedMonthsWithoutTheYear) {
    ScratchSettings settings;
    PastureSettingsGuard pasture;
    // The root comes from this scope and not from the fixture, so the farm and the settings guards
    // are set up here by hand.
    const FarmDataScope scope;
    TFarmData& root = scope.root();
    TFarm& farm = *root.AddFarm();
    TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    // The root has a display calendar of its own. Starting it where the farm's run starts, for
    // twelve months, makes row 0 June 2020.
    root.Cal().Display()->SetStart1Code(farm.FarmCal()->Run()->Start1Code());
    root.Cal().Display()->SetCount(12);
    root.SetAlignYears(true);
    TFrameCoverReport view;
    view.SetSelObject(&root);
    EXPECT_TRUE(view.Title().Combined());
    EXPECT_TRUE(view.IsOffset());
    EXPECT_FALSE(view.TargetDrawn());
    EXPECT_FALSE(view.MarkersDrawn());
    EXPECT_EQ(view.ModelPeriods(), &root.Combined().ModelPeriods());
    RAdudIvaruvBand& header = coverTable(view, TBandType::btColHeader);
    RAdudIvaruvBand& data = coverTable(view, TBandType::btData);
    // The target column is hidden by a width of zero in header and data alike. It keeps its
    // number, so start cover is still column 3.
    EXPECT_EQ(askGrowthCell(header, 2, 0)->ColWidth, 0.0);
    EXPECT_EQ(askGrowthCell(data, 2, 0)->ColWidth, 0.0);
    EXPECT_EQ(growthCellText(data, 0, 0), "Jun");
    const std::vector<std::string> legend = legendCaptions(view);
    EXPECT_EQ(std::count(legend.begin(), legend.end(), "Actual Cover"), 1);
    EXPECT_EQ(std::count(legend.begin(), legend.end(), "Forecast Cover"), 0);
    EXPECT_NE(growthCellText(data, 3, 0), "");
    // The captions get their year back only once the view is refreshed.
    root.SetAlignYears(false);
    view.Refresh();
    EXPECT_FALSE(view.IsOffset());
    EXPECT_EQ(growthCellText(data, 0, 0), "Jun 20");
}

TEST_F(CoverReportOnSystem2, TheLegendFollowsTheStatusTheErasAndTheSmoothing) {
    setTargets(2000.0f, 150.0f, 250.0f);
    TFrameCoverReport view;
    view.SetSelObject(&m_farm);
    // The clock of the tests lies after the season: every month is past.
    std::vector<std::string> legend = legendCaptions(view);
    ASSERT_GE(legend.size(), 3u);
    EXPECT_EQ(legend[0], "Target Range");
    EXPECT_EQ(legend[1], "Actual Cover");
    // The generated farm may or may not be feasible, and the test takes either: a feasible model
    // has one legend entry for the minimum, any other has two.
    const bool isFeasible = plan().ModelPeriods().AllUnits().Display().Feasible();
    if (isFeasible) {
        EXPECT_EQ(legend[2], "Minimum Cover");
    } else {
        EXPECT_EQ(legend[2], "Min.(Feasible)");
        EXPECT_EQ(legend[3], "Min.(Not Feasible)");
    }
    // "Hide" takes the minimum out of the plot and legend, not out of the table.
    view.itmSmoothClick(3);
    EXPECT_EQ(view.Lines().Interval(), TSmoothInterval::siHide);
    // The choice is stored as its number. In the menu it sits at index 4, so menu index and
    // interval number must not be mixed up.
    EXPECT_EQ(VerdanePersist().GetAsInt("smoothmincov"), 3);
    EXPECT_TRUE(view.mnuSmooth().Item(4).Checked);
    EXPECT_FALSE(view.mnuSmooth().Item(0).Checked);
    EXPECT_FALSE(view.InclMinimum());
    legend = legendCaptions(view);
    EXPECT_EQ(std::count(legend.begin(), legend.end(), "Minimum Cover"), 0);
    EXPECT_EQ(std::count(legend.begin(), legend.end(), "Min.(Feasible)"), 0);
    EXPECT_NE(growthCellText(coverTable(view, TBandType::btData), 1, 0), "");
    // A new report takes the stored interval.
    TFrameCoverReport next;
    EXPECT_EQ(next.Lines().Interval(), TSmoothInterval::siHide);
}

TEST_F(CoverReportOnSystem2, TenDayRowsTripleTheRowsUnderOneCaption) {
    TFrameCoverReport view;
    // Set before the object is given, so that the rows are built in ten-day parts.
    view.TenDaily = true;
    view.SetSelObject(&m_farm);
    const int months = m_farm.FarmCal()->Display()->Months().Count();
    RAdudIvaruvBand& data = coverTable(view, TBandType::btData);
    ASSERT_EQ(data.RowCount(), months * 3);
    // Rows 0 to 2 belong to June, so row 3 is the first part of July. Its caption covers rows 3 to
    // 5, and the two rows under it stay blank.
    const auto caption = askGrowthCell(data, 0, 3);
    EXPECT_EQ(caption->Text(), "Jul 20");
    EXPECT_EQ(caption->RowSpan, 3);
    EXPECT_EQ(growthCellText(data, 0, 4), "");
    // Parts count from 1, and 0 means the whole month. Part 2 of July is therefore row 3 + 1 = 4.
    TModelPeriodSet& part = *plan().ModelPeriods().AllUnits().GetMonthByCode(202007, 2);
    EXPECT_EQ(growthCellText(data, 3, 4), wholeText(part.Data().Pasture().StartCover()));
    // The first row of a month carries the top line and its third row the bottom line, which
    // frames the three as one.
    EXPECT_TRUE(askGrowthCell(data, 1, 3)->Frame.Top.Visible);
    EXPECT_TRUE(askGrowthCell(data, 1, 5)->Frame.Bottom.Visible);
}

TEST_F(CoverReportOnSystem2, ABlockReadsItsOwnPeriodsAndDrawsNoTarget) {
    TPastoralBlock* block = plan().Blocks().PastoralList().GetPastoralBlock(0);
    TFrameCoverReport view;
    view.SetSelObject(block);
    // A block's model periods are one list, while its land periods are a set like the plan's, from
    // which the list for all units is read.
    EXPECT_EQ(view.ModelPeriods(), &block->ModelPeriods());
    EXPECT_EQ(view.LandPeriods(), &block->LandPeriods().AllUnits());
    EXPECT_EQ(view.Block(), block);
    EXPECT_FALSE(view.TargetDrawn());
    EXPECT_FALSE(view.MarkersDrawn());
}

TEST_F(CoverReportOnSystem2, TheChosenGroupIsKeptForTheNextReportAndTheContainersVariant) {
    {
        // The inner scope ends this view before the next one is made, so the group can only come
        // from what was stored.
        TFrameCoverReport view;
        EXPECT_EQ(view.FairReport().SelGroup(), 0);
        view.FairReport().SetSelGroup(TFrameCoverReport::TableGroup);
    }
    // The variant is another class but shares the remembered group with TFrameCoverReport.
    TFrameCoverReportA variant;
    EXPECT_EQ(variant.FairReport().SelGroup(), TFrameCoverReport::TableGroup);
    EXPECT_TRUE(variant.UnitAware);
    EXPECT_EQ(variant.Title().UID, 242u);
    // Puts group 0 back, since new reports would otherwise open on the table, and the check at the
    // top of this test expects 0.
    variant.FairReport().SetSelGroup(0);
}

}  // namespace
}  // namespace verdane::test
