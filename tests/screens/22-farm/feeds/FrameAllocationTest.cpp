// The feed allocation headless on the standard farm System 2: its groups by selected object,
// every table cell against the stock results read directly, the no-land rule, the denominators
// offered, the legend's limit, the stacked plot and the choices it keeps.
#include "screens/22-farm/feeds/FrameAllocation.h"

#include "Common/Calendar.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "SuppScreenTestSupport.h"
#include "controls/model/DenomSelect.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField1.h"
#include "platform/canvas/RecordingCanvas.h"
#include "plot/PlotFrame.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Reads the expected value straight from the stock results, past the view under test. The code
// picks the denominator: 'T' leaves the intake undivided, while 'F' and 'G' give it per hectare of
// farm or grazed land.
float stdDMEaten(TStockPeriodSet& set, bool inclOffFarm, char code) {
    TStockSubData& stock = inclOffFarm ? set.Data().InclOffFarm() : set.Data().OnFarm();
    return stock.All().Demand().Total().Eaten().StdDM().GetDailyByCode(code);
}

// Holds one view on the standard farm. Group 0 of its report carries the plot with its legend,
// group 1 the table.
class Allocation : public StandardSuppFarmTest {
protected:
    // Tidies the view up while the farm still exists: the farm belongs to the base class, which is
    // destroyed after this class's members.
    ~Allocation() override { view.TidyUp(); }
    TEnterprise& dairy() { return *plan().Enterprises().GetEnterprise(0); }
    RAdudIvaruvGroup& table() { return view.FairReport().GetGroups(1); }
    RAdudIvaruvGroup& plotGroup() { return view.FairReport().GetGroups(0); }
    // A negative row stands for the total band, which is read at its row 0: expectNear(1, -1, x)
    // checks column 1 of the total.
    void expectNear(int col, int row, float expected) {
        const auto cell =
            askSuppCell(row < 0 ? table().Total() : table().Data(), col, row < 0 ? 0 : row);
        // A zero intake is shown as an empty cell, so its text is checked instead of a number.
        if (expected == 0)
            EXPECT_EQ(cell->Text(), "") << col << "," << row;
        else
            EXPECT_NEAR(cell->AsFloat(), expected, 0.05) << col << "," << row;
    }

    TFrameAllocation view;
};

TEST_F(Allocation, IsThePageOfEnterprisesGroupsPlansAndFarms) {
    // The casts bring three different classes to their common base, which the braced list needs in
    // order to have one element type.
    for (TStoreObject* object :
         {static_cast<TStoreObject*>(&m_farm), static_cast<TStoreObject*>(&plan()),
          static_cast<TStoreObject*>(&dairy())})
        EXPECT_EQ(TDisplayFrameController().FrameByName(object, -1, "allocation"),
                  &TFrameAllocation::Class());
    EXPECT_EQ(view.Title().PageName(), "Allocation");
    EXPECT_EQ(view.Title().UID, 203u);
    EXPECT_TRUE(view.UnitAware);
}

TEST_F(Allocation, NeitherTotalNorPerHeadIsOffered) {
    const TDenomSelect& denom = view.Denom();
    EXPECT_FALSE(denom.GetByCode(u'T')->Visible());
    EXPECT_FALSE(denom.GetByCode(u'H')->Visible());
    EXPECT_FALSE(denom.GetByCode(u'E')->Visible());
    for (const char16_t code : {u'A', u'F', u'G'}) EXPECT_TRUE(denom.GetByCode(code)->Visible());
    EXPECT_EQ(denom.SelCode(), u'F');
    // Hidden choices may still have entries in the menu, so the entries' own visibility is checked
    // besides that of the choices.
    for (int i = 0; i < denom.Menu().Count(); ++i) {
        const PopupMenuEntry& entry = denom.Menu().Item(i);
        if (entry.Caption == "Total" || entry.Caption == "per Head") {
            EXPECT_FALSE(entry.Visible);
        }
    }
    // The setting is written before a second view is built, because the fixture's view was
    // constructed without it.
    VerdanePersist().SetAsBool("ShowEffectiveArea", true);
    TFrameAllocation effective;
    EXPECT_TRUE(effective.Denom().GetByCode(u'E')->Visible());
}

// The cases mix farm and plan, three denominators, and rows by month and by third of a month.
// Type, denominator and rows are compared with the enterprise's own stock results.
TEST_F(Allocation, EveryCellOfAFarmOrPlanIsItsGroupsOnFarmIntakePerDenominator) {
    const struct {
        TStoreObject* object;
        char16_t code;
        bool tenDaily;
    } cases[] = {{&m_farm, u'F', false},
                 {&m_farm, u'G', true},
                 {&plan(), u'A', true},
                 {&plan(), u'G', false}};
    for (const auto& c : cases) {
        const char16_t code = c.code;
        TStoreObject* object = c.object;
        SCOPED_TRACE(std::string(1, static_cast<char>(code)) + (c.tenDaily ? " by third" : ""));
        // The row division and the denominator are chosen before the object is selected and
        // refreshed, so the rows read below already follow them.
        view.TenDaily = c.tenDaily;
        view.Denom().GetByCode(code)->SetSelected(true);
        view.SetSelObject(object);
        view.Refresh();
        ASSERT_FALSE(view.NoLand());
        // A farm or plan lists enterprises as its groups, and here the dairy enterprise is the
        // only one. Its values are therefore in column 1, next to the row labels in column 0.
        ASSERT_EQ(view.VisibleCount(), 1);
        EXPECT_EQ(view.Data().Mobs().GetVisibleMob(0)->Source(), &dairy());
        TStockPeriodList& stock = dairy().StockPeriods().GetByUnit(-1);
        for (int row = 0; row < static_cast<int>(view.Rows().size()); ++row) {
            const TSuppMonthRow& month = view.Rows()[static_cast<std::size_t>(row)];
            // A row carries its month's code and subcode, so the same lookup finds the period for
            // whole months and for thirds.
            TStockPeriodSet& set = *stock.GetMonthByCode(month.Code, month.SubCode);
            expectNear(1, row, stdDMEaten(set, false, static_cast<char>(code)));
        }
        // The bottom row is compared with the results for the whole display period, not with a
        // mean of the rows above.
        expectNear(1, -1, stdDMEaten(stock.Display(), false, static_cast<char>(code)));
    }
    // These texts belong to the last case, the plan per grazed hectare by month, which is also why
    // a label spans just one row.
    EXPECT_EQ(suppCellText(table().ColHeader(), 0, 0), "Intake kgDM");
    EXPECT_EQ(suppCellText(table().ColHeader(), 0, 1), "/Graze ha/d");
    EXPECT_EQ(askSuppCell(table().Data(), 0, 0)->RowSpan, 1);
    EXPECT_EQ(suppCellText(table().Total(), 0, 0), "Average");
}

// With an enterprise selected the groups are its mobs. Both types are checked for every visible
// mob and row.
TEST_F(Allocation, AnEnterprisesMobsCountTheirGrazingOffTheFarmAndTheirShareOfItsIntake) {
    view.SetSelObject(&dairy());
    view.Refresh();
    TAllocationMobList& groups = view.Data().Mobs();
    ASSERT_GT(view.VisibleCount(), 1);
    for (int r = 0; r < groups.Count(); ++r) {
        // The colour follows the index among all listed mobs, not among the visible ones. Mobs
        // grazed off are not listed at all.
        EXPECT_EQ(groups.GetMob(r)->Color(), ComparisonColor(r));
        EXPECT_NE(static_cast<TMob*>(groups.GetMob(r)->Source())->Ownership(),
                  TOwnership::osGrazedOff);
    }
    TStockPeriodList& own = dairy().StockPeriods().GetByUnit(-1);
    for (const TAllocationType type : {TAllocationType::atIntake, TAllocationType::atPercent}) {
        view.SetType(type);
        for (int g = 0; g < view.VisibleCount(); ++g) {
            auto& mob = *static_cast<TMob*>(groups.GetVisibleMob(g)->Source());
            SCOPED_TRACE(mob.Name());
            TStockPeriodList& stock = mob.StockPeriods().GetByUnit(-1);
            for (int row = 0; row < static_cast<int>(view.Rows().size()); ++row) {
                const TSuppMonthRow& month = view.Rows()[static_cast<std::size_t>(row)];
                TStockPeriodSet& set = *stock.GetMonthByCode(month.Code, month.SubCode);
                float expected = stdDMEaten(set, true, 'F');
                if (type == TAllocationType::atPercent) {
                    const float total =
                        stdDMEaten(*own.GetMonthByCode(month.Code, month.SubCode), false, 'T');
                    // The mob's intake on and off the farm is set against the enterprise's intake
                    // on the farm, both undivided: 30 of 120 kg gives 25. A period without
                    // enterprise intake gives 0, which expectNear looks for as an empty cell.
                    expected = total > 0 ? stdDMEaten(set, true, 'T') * 100 / total : 0;
                }
                // Column 0 holds the period labels, so group g is in column g + 1.
                expectNear(g + 1, row, expected);
            }
        }
    }
    EXPECT_EQ(suppCellText(table().ColHeader(), 0, 0), "Percent");
    EXPECT_EQ(suppCellText(table().ColHeader(), 0, 1), "of Demand");
    EXPECT_EQ(view.btnType().Caption(), "Percent");
}

// A farm just added has no land to divide by, so the view falls back to the code 'T' although 'F'
// is the default choice.
TEST_F(Allocation, AFarmWithoutPastoralLandShowsIntakePerDay) {
    TFarm& bare = *m_root.AddFarm();
    view.SetSelObject(&bare);
    view.Refresh();
    EXPECT_TRUE(view.NoLand());
    EXPECT_EQ(view.DenomCode(), 'T');
    EXPECT_EQ(suppCellText(table().ColHeader(), 0, 1), "/day");
    view.SetUpPlot(view.Plot(), false);
    EXPECT_EQ(view.Plot().AxisLeft().Caption1(), "kgDM/d");

    // Going back to a farm with land brings the hectares back, so the fallback must not overwrite
    // the chosen denominator.
    view.SetSelObject(&m_farm);
    view.Refresh();
    view.SetUpPlot(view.Plot(), false);
    EXPECT_EQ(view.Plot().AxisLeft().Caption1(), "kgDM/Farm ha/d");
}

TEST_F(Allocation, TheLegendListsAtMostNineteenGroups) {
    TMobList& mobs = dairy().Mobs();
    // Copies of the yearlings, grazed on the farm.
    TMob& heifers = *mobs.GetMob(mobs.Count() - 1);
    for (int i = 0; i < 18; ++i) {
        TMob& copy = *mobs.AddSpeciesItem(heifers.Species());
        // Assign comes first, because the ownership and the unique name set after it have to
        // replace the copied ones.
        copy.Assign(heifers);
        copy.SetOwnership(TOwnership::osNormal);
        copy.MakeNameUnique();
    }
    view.SetSelObject(&dairy());
    view.Refresh();
    // Makes sure that the limit is really exceeded; with fewer groups the legend would prove
    // nothing.
    ASSERT_GT(view.VisibleCount(), 19);
    int listed = 0;
    for (int row = 0; row < 20; ++row) {
        // The plot spans columns 0 to 5, so the legend is in column 6. Row 0 stays empty and rows
        // 1 to 19 name the visible groups 0 to 18.
        const std::string text = suppCellText(plotGroup().Data(), 6, row);
        if (row == 0) {
            EXPECT_EQ(text, "");
        }
        if (!text.empty()) ++listed;
        if (row >= 1) {
            EXPECT_EQ(text, view.Data().Mobs().GetVisibleMob(row - 1)->Name()) << row;
        }
    }
    EXPECT_EQ(listed, 19);
    EXPECT_EQ(plotGroup().Data().RowCount(), 20);
    // The comparison colours, not the series colours, from the fourth group on.
    EXPECT_EQ(view.Data().Mobs().GetMob(3)->Color(), ComparisonColor(3));
    // Shows that the two palettes differ at this index, so the check before it can tell them
    // apart.
    EXPECT_NE(ComparisonColor(3), SeriesColor(3));
}

TEST_F(Allocation, ThePlotStacksTheGroupsInTheirColours) {
    view.SetSelObject(&dairy());
    view.Refresh();
    RecordingCanvas canvas;
    TReportCellDraw cell(&view.FairReport());
    cell.Reset();
    cell.SetBandType(plotGroup().Data().BandType());
    // The cell is asked for in two steps: with its band, row and column set, GetPlotCell fills in
    // the spans and the owner-draw flag; DrawPlotCell then needs the canvas and the rectangle.
    cell.Row = 0;
    cell.Col = 0;
    view.GetPlotCell(cell);
    EXPECT_EQ(cell.ColSpan, 6);
    EXPECT_EQ(cell.RowSpan, 20);
    EXPECT_TRUE(cell.OwnerDraw);
    cell.Canvas = &canvas;
    cell.Left = 0;
    cell.Top = 0;
    cell.Right = 700;
    cell.Bottom = 420;
    view.DrawPlotCell(cell);
    // One step of a stacked bar per group and period, in the group's colour, group by group.
    const int periods = view.Data().Periods().Count();
    std::vector<TColor> steps;
    for (const RecordingCanvas::Call& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Polygon) steps.push_back(call.brush.Color);
    ASSERT_EQ(static_cast<int>(steps.size()), periods * view.Data().Mobs().Count());
    // The steps come group by group, so group r starts at r * periods: with 12 periods, group 2
    // starts at step 24.
    for (int r = 0; r < view.Data().Mobs().Count(); ++r)
        EXPECT_EQ(steps[static_cast<std::size_t>(r * periods)], ComparisonColor(r)) << r;
    // The axis has to reach beyond the highest value, so that the tallest stack does not touch the
    // top.
    EXPECT_GT(view.Plot().AxisLeft().MaxValue(), view.Data().Periods().MaxDM());
}

// The inner block destroys the first view before the next one is built, so whatever the second one
// shows was kept outside the view.
TEST_F(Allocation, KeepsItsTypeInTheSettingsAndItsGroupWhileTheProgramRuns) {
    {
        TFrameAllocation first;
        first.SetType(TAllocationType::atPercent);
        first.ClickSubButton(true);
        EXPECT_EQ(first.FairReport().SelGroup(), 1);
    }
    // The stored number is also the index of the menu item that is found checked below.
    EXPECT_EQ(VerdanePersist().GetAsInt("AllocFilter"), 1);
    TFrameAllocation next;
    EXPECT_EQ(next.Type(), TAllocationType::atPercent);
    EXPECT_EQ(next.FairReport().SelGroup(), 1);
    EXPECT_TRUE(next.TableButtonDown());
    next.SetSelObject(&m_farm);
    EXPECT_TRUE(next.mnuType().Item(1).Checked);
    EXPECT_EQ(next.btnType().Caption(), "Percent");
    // The fixture tidies up only its own view, so this one, which has an object selected, does it
    // here.
    next.TidyUp();
}

}  // namespace
}  // namespace verdane::test
