#include "screens/21-pasture/growth/FramePastureGrowth2.h"

#include "../WedgeFixture.h"
#include "Common/Calendar.h"
#include "Common/UndoDaily.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePersist.h"
#include "GrowthScreenTestSupport.h"
#include "farm/Blocks.h"
#include "farm/OpenFarms.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "land/PGRegionList.h"
#include "land/PastureLibrary.h"
#include "land/PastureSite.h"
#include "land/PastureTypeList.h"
#include "model/SimpleField1.h"
#include "pasture/DecayList.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/canvas/Color.h"
#include "plot/PlotLegend.h"
#include "screens/17-dialogs/FPastureGrowthLibrary.h"
#include "screens/17-dialogs/LandDialogRunners.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The table sits in the group's Total band; the Data band belongs to the plot. The arguments here
// are row then column, while askGrowthCell takes column then row.
std::unique_ptr<TReportCellDraw> growthTableCell(TFramePastureGrowth2& view, int row, int col) {
    return askGrowthCell(view.FairReport().GetGroups(0).Total(), col, row);
}

// Hands the view a finished edit without looking at the cell's state. Text can therefore be sent
// to a cell that takes no input, to check that the view itself leaves the series alone.
void typeGrowth(TFramePastureGrowth2& view, int row, int col, const std::string& text) {
    TReportCellDraw edit(&view.FairReport());
    edit.Row = row;
    edit.Col = col;
    edit.SetText(text);
    view.TableAfterEdit(edit);
}

// A row's position shifts with the decay and base options, so tests look it up by kind. With rows
// {0, 3, 5}, kind 5 is found at row 2. MaxRow is the last index, not a count, and -1 means that no
// row has the kind.
int rowOfKind(const TFramePastureGrowth2& view, int kind) {
    for (int row = 0; row <= view.MaxRow(); ++row)
        if (view.RowKind(row) == kind) return row;
    return -1;
}

// Gives the daily rate per farm hectare, the unit of the month cells. Any type other than pgrPot1
// is read as Pot2.
float pot(TModelPeriodSet& set, TPGRType type) {
    TGrowthData& growth = set.Data().Pasture().Growth();
    return (type == TPGRType::pgrPot1 ? growth.Pot1() : growth.Pot2()).DailyPerFarmHa();
}

// The first month column whose potential cell takes input.
int editableMonthColumn(TFramePastureGrowth2& view) {
    // Column 2 is the annual figure, so months begin at 3. Row 1 is the potential row only while
    // base rows are off. Callers assert on the result, which stops them at -1.
    for (int col = 3; col <= view.MaxCol(); ++col)
        if (growthTableCell(view, 1, col)->State() == TCellState::csEditable) return col;
    return -1;
}

std::vector<TPastoralBlock*> pastoralBlocks(TPlan& plan) {
    std::vector<TPastoralBlock*> blocks;
    TPastoralBlockList& list = plan.Blocks().PastoralList();
    for (int i = 0; i < list.Count(); ++i) blocks.push_back(list.GetPastoralBlock(i));
    return blocks;
}

// Both end days are included, so a month of 30 days gives 30 values.
std::vector<float> seriesBetween(TPastoralBlock& block, std::int32_t first, std::int32_t last) {
    std::vector<float> values;
    for (std::int32_t day = first; day <= last; ++day)
        values.push_back(block.PGRDaily().GetValueAt(day));
    return values;
}

TEST(GrowthAxisRange, TopIsTenPercentOfTheSpreadAboveAndAtLeastFifty) {
    // The top is the high plus a tenth of the spread, and at least 50: 80 and 10 give 80 + 7 = 87,
    // while 40 and -10 give 45, raised to 50. The bottom stays at 0 unless the low is negative,
    // and then drops by the same tenth: -10 becomes -15.
    const struct {
        float hi, lo, min, max;
    } cases[] = {
        {80.0f, 10.0f, 0.0f, 87.0f}, {80.0f, 0.0f, 0.0f, 88.0f},     {80.0f, -20.0f, -30.0f, 90.0f},
        {20.0f, 20.0f, 0.0f, 50.0f}, {40.0f, -10.0f, -15.0f, 50.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hi) + " " + std::to_string(c.lo));
        const TGrowthAxisRange range = TGrowthAxisRange::Of(c.hi, c.lo);
        EXPECT_FLOAT_EQ(range.Min, c.min);
        EXPECT_FLOAT_EQ(range.Max, c.max);
    }
}

class GrowthEditorSystem2 : public GrowthSystem2 {
protected:
    TPastoralBlock& block() { return *pastoralBlocks(plan()).front(); }
    // Null when the block's pasture type is of another class, so tests assert on it before use.
    TPastureType* blockType() { return dynamic_cast<TPastureType*>(block().PastureType()); }
};

TEST_F(GrowthEditorSystem2, PotentialCellsAreTheSetsPot2AndTheAxisFollowsTheRates) {
    ASSERT_EQ(pastoralBlocks(plan()).size(), 1u);
    for (TStoreObject* object :
         {static_cast<TStoreObject*>(&block()), static_cast<TStoreObject*>(&m_farm)}) {
        SCOPED_TRACE(object->Name());
        TFramePastureGrowth2 view;
        view.SetSelObject(object);
        ASSERT_NE(view.Periods(), nullptr);
        const TMonthList& months = m_farm.FarmCal()->Display()->SubMonths();
        // MaxCol is the last index and three columns come before the months, so 12 sub-months
        // would occupy columns 3 to 14.
        ASSERT_EQ(view.MaxCol(), months.Count() + 2);
        for (int col = 3; col <= view.MaxCol(); ++col) {
            TMonth* month = view.SubMonthOfColumn(col);
            ASSERT_NE(month, nullptr);
            TModelPeriodSet* set = view.Periods()->GetMonthByCode(month->Code(), month->SubCode());
            ASSERT_NE(set, nullptr);
            EXPECT_NEAR(growthTableCell(view, 1, col)->AsFloat(), pot(*set, TPGRType::pgrPot2),
                        1e-4);
        }
        TModelPeriodSet& display = view.Periods()->Display();
        // The range takes the extremes of both potentials, so that either curve fits on the axis.
        const TGrowthAxisRange expected =
            TGrowthAxisRange::Of(std::max(display.GetMaxGrowthRate(TPGRType::pgrPot1),
                                          display.GetMaxGrowthRate(TPGRType::pgrPot2)),
                                 std::min(display.GetMinGrowthRate(TPGRType::pgrPot1),
                                          display.GetMinGrowthRate(TPGRType::pgrPot2)));
        EXPECT_FLOAT_EQ(view.AxisRange().Max, expected.Max);
        // Being above the floor of 50 shows that the top really comes from the rates.
        EXPECT_GT(view.AxisRange().Max, 50.0f);
        // A ten-daily curve: a point for each third of each display month.
        view.itmSmoothClick(1);
        EXPECT_EQ(view.CurvePoints(TPGRType::pgrPot2).size(),
                  3u * static_cast<std::size_t>(m_farm.FarmCal()->Display()->Count()));
        // The smoothing is a kept setting, so it goes back to 0 before the next view is made.
        view.itmSmoothClick(0);
        EXPECT_EQ(growthTableCell(view, 0, 0)->Text(), "Potential Growth");
        EXPECT_EQ(growthTableCell(view, 1, 0)->Text(), "kgDM/ha/d");
        EXPECT_EQ(growthTableCell(view, 0, 2)->Text(), "kgDM/ha");
        // The annual figure is the display total brought to twelve months: 9000 over 18 months
        // would show as 6000.
        EXPECT_NEAR(growthTableCell(view, 1, 2)->AsFloat(),
                    display.Data().Pasture().Growth().Pot2().PerFarmHa() * 12.0f /
                        static_cast<float>(m_farm.FarmCal()->Display()->Count()),
                    0.5);
    }
}

TEST_F(GrowthEditorSystem2, RowsFollowDecayEditingAndBaseRows) {
    TPastureType* type = blockType();
    ASSERT_NE(type, nullptr);
    const struct {
        bool editDecay;
        bool includeBase;
        // Row kinds from top to bottom. Block and farm differ only when decay is edited without
        // base rows: the block then ends in kind 4, its own decay, and the farm in kind 2, the
        // model's.
        std::vector<int> blockRows;
        std::vector<int> farmRows;
    } cases[] = {
        {false, false, {0, 1}, {0, 1}},
        {false, true, {0, 3, 5}, {0, 3, 5}},
        {true, false, {0, 1, 4}, {0, 1, 2}},
        {true, true, {0, 3, 4, 5, 6}, {0, 3, 4, 5, 6}},
    };
    const bool farmUnits = plan().ShowFarmlets();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.editDecay) + std::to_string(c.includeBase));
        // The flag is set before the view selects its object, because the rows are read straight
        // after the selection.
        type->SetEditDecay(c.editDecay);
        TFramePastureGrowth2 view;
        view.SetIncludeBase(c.includeBase);
        view.SetSelObject(&block());
        std::vector<int> blockRows = c.blockRows;
        // A block of a plan showing farm units shows the model's decay row.
        if (farmUnits && c.editDecay && !c.includeBase) blockRows.back() = 2;
        EXPECT_EQ(view.Rows(), blockRows);
        view.SetSelObject(&m_farm);
        EXPECT_EQ(view.Rows(), c.farmRows);
    }
}

TEST_F(GrowthEditorSystem2, MonthEditsSetOrScaleTheDaysOfTheMonth) {
    TFramePastureGrowth2 view;
    view.SetSelObject(&block());
    const int col = editableMonthColumn(view);
    ASSERT_GT(col, 2);
    TMonth& month = *view.SubMonthOfColumn(col);
    const std::int32_t first = month.StartDateInt();
    const std::int32_t last = month.EndDateInt();
    const std::vector<float> before = seriesBetween(block(), first, last);
    // The day after the month is a witness that an edit stays within its month.
    const float outside = block().PGRDaily().GetValueAt(last + 1);
    TModelPeriodSet& set = *view.Periods()->GetMonthByCode(month.Code(), month.SubCode());
    const float read = pot(set, TPGRType::pgrPot1);
    // Scaling divides by the present rate, so the month needs one clearly above zero.
    ASSERT_GT(read, 1.0f);

    // Typing 1.5 times the present rate multiplies each day by 1.5, which keeps the shape of the
    // month: days of 10 and 20 become 15 and 30.
    typeGrowth(view, 1, col, std::to_string(read * 1.5f));
    const std::vector<float> scaled = seriesBetween(block(), first, last);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_NEAR(scaled[i], before[i] * 1.5f, 1e-3f * before[i] + 1e-4f) << i;
    EXPECT_FLOAT_EQ(block().PGRDaily().GetValueAt(last + 1), outside);
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Element(), "Pasture Growth");

    typeGrowth(view, 1, col, "0");
    for (float value : seriesBetween(block(), first, last)) EXPECT_FLOAT_EQ(value, 0.0f);
    // The month is now all zeros and offers no ratio to scale by, so 25 is written to each day as
    // it stands.
    typeGrowth(view, 1, col, "25");
    for (float value : seriesBetween(block(), first, last)) EXPECT_FLOAT_EQ(value, 25.0f);
    // The set is looked up again so that the comparison uses the figures after the edits.
    TModelPeriodSet& after = *view.Periods()->GetMonthByCode(month.Code(), month.SubCode());
    EXPECT_NEAR(growthTableCell(view, 1, col)->AsFloat(), pot(after, TPGRType::pgrPot2), 1e-4);
}

TEST_F(GrowthEditorSystem2, NegativeRatesBecomeZeroUnlessEveryTypeInUseHasNoLoss) {
    for (bool noLoss : {false, true}) {
        SCOPED_TRACE(noLoss);
        TPastureTypeList& types = m_farm.PastureTypes();
        // The flags go on every type because the list's own NoLoss, asserted below, has to follow
        // them both ways.
        for (int i = 0; i < types.Count(); ++i) {
            types.GetPastureType(i)->SetNoLoss(noLoss);
            types.GetPastureType(i)->SetNoDecay(noLoss);
        }
        ASSERT_EQ(types.NoLoss(), noLoss);
        TFramePastureGrowth2 view;
        view.SetSelObject(&block());
        const int col = editableMonthColumn(view);
        ASSERT_GT(col, 2);
        TMonth& month = *view.SubMonthOfColumn(col);
        // Clearing the month first means that -5 is set, not scaled. Each day then holds either -5
        // itself or the 0 it was raised to.
        typeGrowth(view, 1, col, "0");
        typeGrowth(view, 1, col, "-5");
        EXPECT_FLOAT_EQ(block().PGRDaily().GetValueAt(month.StartDateInt()), noLoss ? -5.0f : 0.0f);
    }
}

TEST_F(GrowthEditorSystem2, AnnualEditScalesTheDisplayRangeByOneFactor) {
    TFramePastureGrowth2 view;
    view.SetSelObject(&block());
    ASSERT_EQ(growthTableCell(view, 1, 2)->State(), TCellState::csEditable);
    const TMonthRange& display = *m_farm.FarmCal()->Display();
    const std::vector<float> before =
        seriesBetween(block(), display.StartDateInt(), display.EndDateInt());
    // Works out the figure that the annual cell stands for, on the twelve-month basis. Typing 0.8
    // of it must give a factor of 0.8 whatever the length of the display, so a day of 40 becomes
    // 32.
    const float annual = view.Periods()->Display().Data().Pasture().Growth().Pot1().PerFarmHa() *
                         12.0f / static_cast<float>(display.Count());
    typeGrowth(view, 1, 2, std::to_string(annual * 0.8f));
    const std::vector<float> after =
        seriesBetween(block(), display.StartDateInt(), display.EndDateInt());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_NEAR(after[i], before[i] * 0.8f, 1e-3f * before[i] + 1e-4f) << i;
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Element(), "Annual Pasture Growth");
    // Base rows on: the annual potential cell is the model's and takes no input.
    view.SetIncludeBase(true);
    // The option changed after the object was selected, so the view is refreshed before rowOfKind
    // searches the new rows.
    view.Refresh();
    EXPECT_NE(growthTableCell(view, rowOfKind(view, 5), 2)->State(), TCellState::csEditable);
    EXPECT_EQ(growthTableCell(view, rowOfKind(view, 3), 2)->State(), TCellState::csEditable);
}

TEST_F(GrowthEditorSystem2, DecayCellsWriteAndRemoveTheRecords) {
    ASSERT_NE(blockType(), nullptr);
    blockType()->SetEditDecay(true);
    TFramePastureGrowth2 view;
    view.SetSelObject(&block());
    // With decay editing on and base rows off, the decay row is the last one. It is kind 2 if the
    // plan shows farm units and kind 4 otherwise.
    const int row = view.MaxRow();
    ASSERT_TRUE(view.RowKind(row) == 2 || view.RowKind(row) == 4);
    const int col = 4;
    TMonth& month = *view.SubMonthOfColumn(col);
    typeGrowth(view, row, col, "12");
    EXPECT_TRUE(block().Decay().GetHasDecay(month.Code(), month.SubCode()));
    EXPECT_FLOAT_EQ(block().Decay().GetDecayPct(month.Code(), month.SubCode()), 12.0f);
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Element(), "Pasture Decay");
    // Empty text takes the record away, which differs from storing a decay of zero.
    typeGrowth(view, row, col, "");
    EXPECT_FALSE(block().Decay().GetHasDecay(month.Code(), month.SubCode()));
    // Base rows must be off for the farm's decay row to be at index 2.
    view.SetIncludeBase(false);
    // The model's decay row of the farm greys the months without a record.
    view.SetSelObject(&m_farm);
    ASSERT_EQ(view.RowKind(2), 2);
    typeGrowth(view, 2, col, "7");
    EXPECT_NE(growthTableCell(view, 2, col)->TextColor, clGrayText);
    typeGrowth(view, 2, col, "");
    // Neither the plan nor the block may keep a record once the farm's cell is emptied.
    EXPECT_FALSE(plan().Decay().GetHasDecay(month.Code(), month.SubCode()));
    EXPECT_FALSE(block().Decay().GetHasDecay(month.Code(), month.SubCode()));
    EXPECT_EQ(growthTableCell(view, 2, col)->TextColor, clGrayText);
}

// The feed wedge farm: two blocks of 30 ha, each growing 20 kg/ha/day by its series. The model
// stands in for the pasture model: its base growth is the blocks' mean series, and its potential
// growth is the base except in the second month of the run, where nitrogen lifts it by 6.
class GrowthEditorWedge : public ::testing::Test {
protected:
    GrowthEditorWedge() {
        TCalendar& cal = *fixture.home().FarmCal();
        for (TPastoralBlock* block : {fixture.north, fixture.south})
            block->PGRDaily().SetDailyBetween(cal.Run()->StartDateInt(), cal.Run()->EndDateInt(),
                                              20.0f);
        // The callback rebuilds every period from the present block series, so edits to the series
        // show in the table after the next Touch. It captures this and reads the fixture each time
        // it runs.
        fixture.plan().ModelPeriods().SetOnFill([this](TPeriodList& sender) {
            auto& list = static_cast<TModelPeriodList&>(sender);
            list.Clear();
            const TMonthRange& run = *fixture.home().FarmCal()->Run();
            for (int m = 0; m < run.Months().Count(); ++m) {
                const TMonth& month = *run.Months().GetMonth(m);
                const auto days = static_cast<float>(month.Days());
                TModelPeriod& period = list.Add();
                period.SetStartDate(month.StartDateInt());
                period.SetEndDate(month.EndDateInt());
                const float area = 60.0f;
                // Totals are stored over hectares and days, because the daily rates are got by
                // dividing again. For 30 days the area is 60 x 30 = 1800, and a base of 20 is
                // stored as 36000, which reads back as 20.
                period.Data().Feed().GrazeArea().SetAllTotals(area * days);
                // The blocks are of equal size, so the plain mean is also the mean by area.
                const float base = (fixture.north->PGRDaily().GetDailyByMonth(month.Code(), 0) +
                                    fixture.south->PGRDaily().GetDailyByMonth(month.Code(), 0)) /
                                   2.0f;
                TGrowthData& growth = period.Data().Pasture().Growth();
                growth.Pot1().SetTotal(base * area * days);
                growth.Pot2().SetTotal((base + (m == 1 ? 6.0f : 0.0f)) * area * days);
            }
            // The sets are refreshed last, when every period has its dates and figures.
            sender.RefreshSets();
        });
        fixture.plan().ModelPeriods().Touch();
    }
    // The edit, then the stand-in model runs again.
    void type(TFramePastureGrowth2& view, int row, int col, const std::string& text) {
        typeGrowth(view, row, col, text);
        fixture.plan().ModelPeriods().Touch();
    }

    WedgeFixture fixture;
};

TEST_F(GrowthEditorWedge, FarmEditsChangeEveryBlockAlike) {
    TFramePastureGrowth2 view;
    view.SetSelObject(&fixture.home());
    // A farm selection has no block of its own, so edits have to reach all the blocks.
    ASSERT_EQ(view.Block(), nullptr);
    ASSERT_EQ(editableMonthColumn(view), 3);
    TMonth& month = *view.SubMonthOfColumn(3);
    ASSERT_NEAR(growthTableCell(view, 1, 3)->AsFloat(), 20.0f, 1e-3);
    // Checks every day of the month in both blocks, and that the day after it still has its first
    // rate of 20.
    const auto each = [&](float expected) {
        for (TPastoralBlock* block : {fixture.north, fixture.south}) {
            for (float value : seriesBetween(*block, month.StartDateInt(), month.EndDateInt()))
                EXPECT_NEAR(value, expected, 1e-3) << block->Name();
            EXPECT_FLOAT_EQ(block->PGRDaily().GetValueAt(month.EndDateInt() + 1), 20.0f);
        }
    };
    // The three edits cover raising a rate, clearing it, and setting it from zero, where no ratio
    // to the present rate exists.
    type(view, 1, 3, "30");
    each(30.0f);
    type(view, 1, 3, "0");
    each(0.0f);

    type(view, 1, 3, "25");
    each(25.0f);
    // The covers measured in the first month keep the annual potential; the annual base scales
    // the display range by one factor.
    EXPECT_NE(growthTableCell(view, 1, 2)->State(), TCellState::csEditable);
    view.SetIncludeBase(true);
    view.Refresh();
    const TMonthRange& display = *fixture.home().FarmCal()->Display();
    ASSERT_EQ(view.RowKind(1), 3);
    const float annual = growthTableCell(view, 1, 2)->AsFloat();
    type(view, 1, 2, std::to_string(annual * 2.0f));
    for (TPastoralBlock* block : {fixture.north, fixture.south}) {
        // One factor of 2 applies to the whole display: the first month goes from 25 to 50 and the
        // last from 20 to 40. A single rate written to every day would make the two equal.
        EXPECT_NEAR(block->PGRDaily().GetValueAt(month.StartDateInt()), 50.0f, 1e-2);
        EXPECT_NEAR(block->PGRDaily().GetValueAt(display.EndDateInt()), 40.0f, 1e-2);
    }
}

TEST_F(GrowthEditorWedge, AMonthWhosePotentialDiffersFromItsBaseIsEditedThroughTheBaseRow) {
    TFramePastureGrowth2 view;
    view.SetSelObject(&fixture.home());
    // Column 4 is the month with the lift of 6. Its potential is 26 and its base 20, so the
    // potential cell does not accept a rate meant for the base.
    for (int col = 3; col <= view.MaxCol(); ++col)
        EXPECT_EQ(growthTableCell(view, 1, col)->State() == TCellState::csEditable, col != 4)
            << col;
    TMonth& month = *view.SubMonthOfColumn(4);
    // The text is sent although the cell takes no input, and the series must keep its 20.
    type(view, 1, 4, "99");
    EXPECT_FLOAT_EQ(fixture.north->PGRDaily().GetValueAt(month.StartDateInt()), 20.0f);
    view.SetIncludeBase(true);
    view.Refresh();
    ASSERT_EQ(view.Rows(), (std::vector<int>{0, 3, 5}));
    EXPECT_EQ(growthTableCell(view, 1, 4)->State(), TCellState::csEditable);
    EXPECT_NE(growthTableCell(view, 2, 4)->State(), TCellState::csEditable);
    type(view, 1, 4, "10");
    for (TPastoralBlock* block : {fixture.north, fixture.south})
        EXPECT_NEAR(block->PGRDaily().GetValueAt(month.StartDateInt()), 10.0f, 1e-3);
    // The potential follows through the model.
    EXPECT_NEAR(growthTableCell(view, 2, 4)->AsFloat(), 16.0f, 1e-3);
    EXPECT_EQ(view.Legend().Count(), 2);
}

TEST_F(GrowthEditorWedge, CurvesFollowTheSmoothingAndLockingKeepsEveryCell) {
    TFramePastureGrowth2 view;
    view.SetSelObject(&fixture.home());
    const TMonthList& months = fixture.home().FarmCal()->Display()->Months();
    ASSERT_EQ(months.Count(), 12);
    // Smoothing 0 draws steps with two points a month, 24 in all; 2 gives one point a month; 3
    // gives no points here.
    const struct {
        std::uint8_t smooth;
        std::size_t points;
    } cases[] = {{0, 24}, {2, 12}, {3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.smooth));
        view.itmSmoothClick(c.smooth);
        EXPECT_EQ(VerdanePersist().GetAsInt("smoothpgr"), c.smooth);
        // A new view reads the kept smoothing when it is constructed.
        TFramePastureGrowth2 next;
        EXPECT_EQ(next.Smooth(), c.smooth);
        const std::vector<TGrowthCurvePoint> points = view.CurvePoints(TPGRType::pgrPot2);
        ASSERT_EQ(points.size(), c.points);
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Two points a month for steps and one for smoothing 2. With smoothing 3 it would be
            // 0, but there are no points then, so the loop body and its divisions never run.
            const std::size_t perMonth = c.points / 12;
            const TMonth& month = *months.GetMonth(static_cast<int>(i / perMonth));
            // A point is dashed as its month is, except the first point of the steps, which stays
            // solid even in a dashed month.
            EXPECT_EQ(points[i].Dashed, month.Dashed() && !(c.smooth == 0 && i == 0)) << i;
            // Only the second month is lifted, to 20 + 6 = 26. That is points 2 and 3 of the
            // steps, or point 1 with one point a month.
            EXPECT_NEAR(points[i].Y, i / perMonth == 1 ? 26.0f : 20.0f, 1e-3) << i;
        }
        if (c.smooth == 0) {
            // Steps from month boundary to month boundary.
            EXPECT_FLOAT_EQ(points[0].X, 0.0f);
            EXPECT_FLOAT_EQ(points[1].X, 1.0f);
            // The second month starts at the X where the first one ended, which makes the rise
            // between them vertical.
            EXPECT_FLOAT_EQ(points[2].X, 1.0f);
            EXPECT_FLOAT_EQ(points.back().X, 12.0f);
        } else if (c.smooth == 2) {
            // X counts months from the start of the display, so a point in the middle of month
            // index i lies near i + 0.5.
            EXPECT_NEAR(points[0].X, 0.5f, 0.02f);
            EXPECT_NEAR(points[11].X, 11.5f, 0.02f);
        }
        for (int i = 0; i < view.mnuSmooth().Count(); ++i)
            EXPECT_EQ(view.mnuSmooth().Item(i).Checked, i == c.smooth);
        EXPECT_EQ(view.mnuSmooth().Item(0).Caption, "Daily");
    }
    // Resets the kept smoothing for later views.
    view.itmSmoothClick(0);
    view.SetLocked(true);
    // Row 0 holds headings, and column 2 brings the annual cell into the check.
    for (int row = 1; row <= view.MaxRow(); ++row)
        for (int col = 2; col <= view.MaxCol(); ++col)
            EXPECT_NE(growthTableCell(view, row, col)->State(), TCellState::csEditable);
    view.SetLocked(false);
    // Hidden: neither the plot nor the table has a row.
    view.ShowHideVisible = true;
    EXPECT_EQ(view.ShowHideCaption(), "Hide");
    view.btnShowHideClick();
    EXPECT_EQ(view.ShowHideCaption(), "Show");
    EXPECT_EQ(view.FairReport().GetGroups(0).Data().RowCount(), 0);
    EXPECT_EQ(view.FairReport().GetGroups(0).Total().RowCount(), 0);
    view.btnShowHideClick();
    // Showing again brings back every row; MaxRow is the last index, hence the + 1.
    EXPECT_EQ(view.FairReport().GetGroups(0).Total().RowCount(), view.MaxRow() + 1);
}

TEST_F(GrowthEditorWedge, TheLibrarySiteGoesIntoEveryPartOfTheRunAndOneUndoRestoresIt) {
    FarmDataScope root;
    TPastureSite* picked = nullptr;
    bool pick = true;
    // Stands in for the user at the dialog: it selects a site or none, then applies. It captures
    // pick and picked by reference, so one runner serves both clicks below and hands the chosen
    // site back to the test.
    LandDialogRunnersScope runners({.PastureGrowthLibrary = [&](TfrmPastureGrowthLibrary& dialog) {
        TPastureLibrary& library = dialog.Library();
        // The histories load empty: no site is selected there.
        library.SetSelList(pick ? 0 : 1);
        if (pick) {
            TPGRegionList& regions = library.Regions();
            TPGRegion* region = regions.GetRegion(regions.Count() - 1);
            // The choice has two levels: the region is selected in its list and the site in that
            // region.
            regions.SetSelRegion(region);
            picked = region->GetSite(region->Count() - 1);
            region->SetSelSite(picked);
        }
        dialog.btnApplyClick();
    }});
    TCalendar& cal = *fixture.home().FarmCal();
    const std::int32_t runStart = cal.Run()->StartDateInt();
    const std::int32_t runEnd = cal.Run()->EndDateInt();
    const std::vector<float> before = seriesBetween(*fixture.north, runStart, runEnd);

    // A farm takes no site.
    TFramePastureGrowth2 view;
    view.SetSelObject(&fixture.home());
    EXPECT_FALSE(view.LibraryVisible());
    // Called directly, since the library is not offered for a farm; the call must change nothing.
    view.ApplyLibrarySite();
    EXPECT_EQ(seriesBetween(*fixture.north, runStart, runEnd), before);

    view.SetSelObject(fixture.north);
    EXPECT_TRUE(view.LibraryVisible());
    // Applying with no site selected must leave the series as it was.
    pick = false;
    view.btnLibrary1Click();
    EXPECT_EQ(seriesBetween(*fixture.north, runStart, runEnd), before);

    pick = true;
    // The count before the click shows that filling the whole run adds a single undo entry.
    const int entries = UndoLog().Count();
    view.btnLibrary1Click();
    ASSERT_NE(picked, nullptr);
    ASSERT_EQ(UndoLog().Count(), entries + 1);
    const TUndoLogItem& entry = UndoLog().GetItem(UndoLog().Count() - 1);
    EXPECT_EQ(entry.Action(), "Apply");
    EXPECT_EQ(entry.Element(), "Pasture Growth Library");
    EXPECT_EQ(entry.Operand(), "North");
    const TMonthList& months = cal.Run()->Months();
    // The site holds rates by calendar month and third, and the run is addressed by month code.
    // Each third of each month in the run must therefore carry the site's rate for that calendar
    // month.
    for (int i = 0; i < months.Count(); ++i)
        for (std::int32_t sub = 1; sub <= 3; ++sub) {
            const TMonth& month = *months.GetMonth(i);
            EXPECT_NEAR(fixture.north->PGRDaily().GetDailyByMonth(month.Code(), sub),
                        picked->GetByMonth(month.Month(), sub), 1e-4)
                << month.Code() << "/" << sub;
        }
    // Without a real change, the comparison after the undo would prove nothing.
    EXPECT_NE(seriesBetween(*fixture.north, runStart, runEnd), before);
    EXPECT_EQ(seriesBetween(*fixture.south, runStart, runEnd)[0], 20.0f);
    // Undoing back to the start of that entry must restore the series exactly, so the values are
    // compared without a tolerance.
    fixture.home().Undo(entry.Began());
    EXPECT_EQ(seriesBetween(*fixture.north, runStart, runEnd), before);
}

}  // namespace
}  // namespace verdane::test
