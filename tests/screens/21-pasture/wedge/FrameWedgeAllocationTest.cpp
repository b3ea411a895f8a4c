/*
 * Tests the table that shows which paddock a group grazes on each day of the wedge view. Grazings
 * are laid by hand on a milking and a dry group; the table derives its columns from them, and its
 * headings and cells are then read through its handlers. The rows follow the number of wedge days,
 * with or without grazings. A last test builds the table on a generated standard farm instead.
 */
#include "screens/21-pasture/wedge/FrameWedgeAllocation.h"

#include "../../../farm/FarmTestSupport.h"
#include "../WedgeFixture.h"
#include "Common/VerdanePalette.h"
#include "console/UGenerator.h"
#include "farm/FarmData.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/FWSubMobList.h"
#include "land/Grazing.h"
#include "land/WedgeMob.h"
#include "pasture/PastureSettings.h"
#include "platform/rtl/FormatDateTime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The wedge fixture with a dry mob beside the herd; the grazings are laid by hand after the run.
class WedgeAllocTable : public ::testing::Test {
public:
    // The dry mob joins after the fixture was built, so the sub-mobs are filled again to include
    // it. Touch then marks the wedge as changed before Run works it out anew.
    WedgeAllocTable() {
        dry = &wedge.farm.mob("Dry", 0.0f, 40.0f);
        wedge.wedge().SubMobs().Fill();
        wedge.wedge().Touch();
        wedge.wedge().Run();
    }
    TWedgeSubMob& milkers() { return wedge.mob->Wedge().Milkers(); }
    TWedgeSubMob& dries() { return dry->Wedge().Dries(); }
    // A grazing per view day on the given half (0 morning, 1 afternoon), of one paddock.
    void grazeEveryDay(TWedgeSubMob& group, std::int32_t half, TPaddock* paddock) {
        // Both ends count, so this lays eleven grazings.
        for (std::int32_t day = wedge.day(10); day <= wedge.day(20); ++day) {
            TGrazing& grazing = group.Grazings().Add();
            // Dates are counted in half days: day 100 starts at 200 in the morning and 201 in the
            // afternoon.
            grazing.StartHalfDate = day * 2 + half;
            grazing.HalfDays = 1;
            grazing.Add(paddock);
        }
    }
    std::vector<std::string> headerRow(int row) {
        std::vector<std::string> texts;
        for (int col = 0; col < table.ColCount(); ++col) texts.push_back(header(row, col).Text());
        return texts;
    }
    TReportCellDraw& header(int row, int col) { return get(true, row, col); }
    TReportCellDraw& cell(int row, int col) { return get(false, row, col); }
    // Headings and data each have one cell that is used again on every call, so a returned
    // reference holds its values until the next request of the same kind.
    TReportCellDraw& get(bool isHeader, int row, int col) {
        RAdudIvaruvGroup& group = table.FairReport().GetGroups(0);
        TReportCellDraw& drawn = isHeader ? group.ColHeader().Cell() : group.Data().Cell();
        drawn.Reset();
        drawn.Row = row;
        drawn.Col = col;
        if (isHeader)
            table.GetHeaderCell(drawn);
        else
            table.GetCell(drawn);
        return drawn;
    }

    WedgeFixture wedge;
    TDairy* dry = nullptr;
    TFrameWedgeAllocation table;
};

TEST_F(WedgeAllocTable, ColumnsFollowTheGrazingsOfTheViewDays) {
    TPaddock* n1 = wedge.northPaddocks[0];
    TPaddock* s2 = wedge.southPaddocks[1];
    struct Case {
        const char* name;
        // Receives the fixture, so that a case can lay grazings through its helpers.
        std::function<void(WedgeAllocTable&)> graze;
        std::vector<std::string> names;
        std::vector<std::string> shifts;
    };
    const std::string herd = wedge.mob->Wedge().Milkers().Name();
    const std::string dryName = dry->Wedge().Dries().Name();
    const Case cases[] = {
        {"mornings only",
         [n1](WedgeAllocTable& t) { t.grazeEveryDay(t.milkers(), 0, n1); },
         {"Day", herd},
         {"", "AM"}},
        {"both shifts",
         [n1, s2](WedgeAllocTable& t) {
             t.grazeEveryDay(t.milkers(), 0, n1);
             t.grazeEveryDay(t.milkers(), 1, s2);
         },
         {"Day", herd, ""},
         {"", "AM", "PM"}},
        {"a dry group at the morning half",
         [s2](WedgeAllocTable& t) { t.grazeEveryDay(t.dries(), 0, s2); },
         {"Day", dryName},
         {"", "AM/PM"}},
        {"no grazings", [](WedgeAllocTable&) {}, {"Day"}, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both groups are emptied first, or grazings from the wedge's run or the previous case
        // would add columns of their own.
        milkers().Grazings().Clear();
        dries().Grazings().Clear();
        c.graze(*this);
        table.SetSelObject(&wedge.home());
        // The selected object is the same from the second case on, so the table is also told to
        // rebuild itself.
        table.Refresh();
        // A group with two shifts has its name in the first column and an empty text in the
        // second, which the first one spans.
        EXPECT_EQ(headerRow(0), c.names);
        EXPECT_EQ(headerRow(1), c.shifts);
        // Days without a grazing keep their rows, so the last case still has the full count under
        // its single Day column.
        EXPECT_EQ(table.RowCount(), wedge.wedge().WedgeDays());
    }
    // The last case's milkers pair spans its name over both shifts.
    milkers().Grazings().Clear();
    grazeEveryDay(milkers(), 0, n1);
    grazeEveryDay(milkers(), 1, s2);
    table.Refresh();
    EXPECT_EQ(header(0, 1).ColSpan, 2);
    EXPECT_EQ(cell(0, 0).Text(), FormatDateTime("dd mmm yy", wedge.day(10)));
    EXPECT_EQ(cell(0, 1).Text(), "N1");
    EXPECT_EQ(cell(0, 2).Text(), "S2");
    // Shading alternates: the second row is tinted while the first stays white.
    EXPECT_EQ(cell(1, 1).Color, GetRowShading(true));
    EXPECT_EQ(cell(0, 1).Color, clWhite);
}

TEST_F(WedgeAllocTable, AShiftWithoutAGrazingIsEmpty) {
    milkers().Grazings().Clear();
    dries().Grazings().Clear();
    TGrazing& grazing = milkers().Grazings().Add();
    // Twice the day with nothing added is the morning half. The view starts on day 10, so day 12
    // is row 2.
    grazing.StartHalfDate = wedge.day(12) * 2;
    grazing.HalfDays = 1;
    grazing.Add(wedge.northPaddocks[2]);
    grazing.Add(wedge.northPaddocks[3]);
    table.SetSelObject(&wedge.plan());
    // Cols leaves out the Day column, so its first entry is column 1 of the table.
    EXPECT_EQ(table.Cols().Count(), 1);
    EXPECT_EQ(cell(2, 1).Text(), grazing.PaddockName1());
    // One grazing of two paddocks gives a single cell with the names joined by a plus sign.
    EXPECT_EQ(cell(2, 1).Text(), "N3+N4");
    EXPECT_EQ(cell(1, 1).Text(), "");
    EXPECT_EQ(cell(3, 1).Text(), "");
}

// A farm, a plan or a block leads to the same plan. A mob leads to none, and the table then has no
// rows.
TEST_F(WedgeAllocTable, ShowsThePlanOfABlockAFarmOrAPlan) {
    const struct {
        const char* name;
        TUndoObject* object;
        TPlan* plan;
    } cases[] = {{"farm", &wedge.home(), &wedge.plan()},
                 {"plan", &wedge.plan(), &wedge.plan()},
                 {"block", wedge.north, &wedge.plan()},
                 {"mob", wedge.mob, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new view for each case, so a plan found by the previous one can't carry over.
        TFrameWedgeAllocation view;
        view.SetSelObject(c.object);
        EXPECT_EQ(view.Plan(), c.plan);
        EXPECT_EQ(view.RowCount(), c.plan ? wedge.wedge().WedgeDays() : 0);
    }
}

// Time 2 stands for both shifts together. Its offset is 0, so such a column looks up its grazing
// at the morning half, where the dry group's grazings were laid above.
TEST(AllocCol, OffsetAndTime) {
    TAllocCol col;
    const struct {
        std::int32_t time;
        std::int32_t offset;
        std::string text;
    } cases[] = {{0, 0, "AM"}, {1, 1, "PM"}, {2, 0, "AM/PM"}};
    for (const auto& c : cases) {
        col.Time = c.time;
        EXPECT_EQ(col.Offset(), c.offset);
        EXPECT_EQ(col.TimeAsString(), c.text);
    }
}

// The standard farm System 2 with its wedge allowed.
TEST(WedgeAllocTableStandardFarm, OneRowPerWedgeDayOnSystem2) {
    // These three are declared before the farm and so outlive it.
    ScratchSettings settings;
    PastureSettingsGuard pasture;
    WedgeViewGuard view;
    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();
    TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    farm.SetAllowWedge(true);
    TPlan& plan = *farm.Plan();
    // The dates are set before the table is given the farm, because its row count follows the
    // wedge days.
    plan.FeedWedge().InitialiseDates();
    TFrameWedgeAllocation table;
    table.SetSelObject(&farm);
    ASSERT_EQ(table.Plan(), &plan);
    // More than one day is required, so the row comparisons below can't pass on an empty or
    // single-day view.
    EXPECT_GT(plan.FeedWedge().WedgeDays(), 1);
    EXPECT_EQ(table.RowCount(), plan.FeedWedge().WedgeDays());
    EXPECT_EQ(table.FairReport().GetGroups(0).Data().RowCount(), plan.FeedWedge().WedgeDays());
    // At least one column means that the generated farm has grazings within the view.
    EXPECT_GE(table.Cols().Count(), 1);
}

}  // namespace
}  // namespace verdane::test
