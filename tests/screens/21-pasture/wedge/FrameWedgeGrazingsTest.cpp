/*
 * Checks the screen that shows the grazings of one animal group day by day beside the state of the
 * paddocks on the chosen day. Report cells are read by calling the grid's own cell handlers, so
 * text, colour and width can be tested without drawing. Some tests read the grazings of the
 * simulated run and others replace them by hand to get known amounts. The allocation tests answer
 * the paddock map in code and follow the choice into a grazing record, a new run and the undo log.
 */
#include "screens/21-pasture/wedge/FrameWedgeGrazings.h"

#include "../WedgeFixture.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "farm/Paddock.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/FWPaddockList.h"
#include "land/FWSubMobList.h"
#include "land/Grazing.h"
#include "land/GrazingRecord.h"
#include "land/PaddockDay.h"
#include "land/WedgeMob.h"
#include "platform/rtl/FormatDateTime.h"
#include "screens/17-dialogs/FPaddockSelect.h"
#include "screens/17-dialogs/LandDialogRunners.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Fills the band's cell for one position by resetting it, setting row and column and calling the
// handler. The result refers to that same cell, so it must be read before the next request to the
// band.
TReportCellDraw& grazingCell(RAdudIvaruvBand& band, const std::function<void(TReportCell&)>& get,
                             int row, int col) {
    TReportCellDraw& drawn = band.Cell();
    drawn.Reset();
    drawn.Row = row;
    drawn.Col = col;
    get(drawn);
    return drawn;
}

// The day must have an entry for the paddock, since the result of GetByDate is used without a
// check.
float preGrazeOn(const TPaddock& paddock, std::int32_t day) {
    return paddock.Days().GetByDate(day)->PreGraze;
}

// The wedge fixture with a dry mob "Dry" of 40 beside the milking herd of 150, run once.
class WedgeGrazings : public ::testing::Test {
protected:
    // The mob and its intake come first, so that Fill finds them when it builds the sub-mobs. The
    // run comes last, because the tests read its grazings straight away.
    WedgeGrazings() {
        dry = &wedge.farm.mob("Dry", 0.0f, 40.0f);
        wedge.farm.setIntake(
            *dry, [](std::int32_t) { return 0.0f; }, [](std::int32_t) { return 8.0f; }, 0.0f,
            40.0f);
        wedge.wedge().SubMobs().Fill();
        wedge.wedge().Touch();
        wedge.wedge().Run();
    }
    TWedgeSubMob& milkers() { return wedge.mob->Wedge().Milkers(); }
    TWedgeSubMob& dries() { return dry->Wedge().Dries(); }
    void show(TWedgeSubMob& group) { detail.SetSelObject(&group); }
    // Row 0 stands for day 10 of the wedge, so row n is day 10 + n. Columns 4 and 5 hold the
    // morning and afternoon paddocks of the milkers.
    TReportCellDraw& cell(int row, int col) {
        TFrameWedgeGrazingMob& grid = detail.FrameMob();
        return grazingCell(
            grid.FairReport().GetGroups(0).Data(), [&grid](TReportCell& c) { grid.GetCell(c); },
            row, col);
    }
    TReportCellDraw& header(int row, int col) {
        TFrameWedgeGrazingMob& grid = detail.FrameMob();
        return grazingCell(
            grid.FairReport().GetGroups(0).ColHeader(),
            [&grid](TReportCell& c) { grid.GetHeaderCell(c); }, row, col);
    }
    TReportCellDraw& status(int row, int col) {
        TFrameWedgeGrazingDay& pane = detail.FrameDay();
        return grazingCell(
            pane.FairReport().GetGroups(0).Data(), [&pane](TReportCell& c) { pane.GetCell(c); },
            row, col);
    }
    // Replaces the simulated grazings: each entry is a first half-date, a length in half-days
    // and its paddocks.
    struct HandGrazing {
        std::int32_t start;
        std::int32_t halfDays;
        std::vector<TPaddock*> paddocks;
    };
    // Clears the list first, so an empty argument leaves the group without grazings. The tests
    // call it after show and do not touch the wedge afterwards, so that the hand-made list is what
    // the cells read.
    void setGrazings(TWedgeSubMob& group, const std::vector<HandGrazing>& grazings) {
        TGrazingList& list = group.Grazings();
        list.Clear();
        for (const HandGrazing& hand : grazings) {
            TGrazing& grazing = list.Add();
            grazing.StartHalfDate = hand.start;
            grazing.HalfDays = hand.halfDays;
            for (TPaddock* paddock : hand.paddocks) grazing.Add(paddock);
        }
    }
    // The k paddocks in pasture with the highest pre-graze covers on the day.
    std::vector<TPaddock*> richest(std::int32_t day, std::size_t k) {
        std::vector<TPaddock*> all;
        TFWPaddockList& paddocks = wedge.wedge().Paddocks();
        for (int i = 0; i < paddocks.Count(); ++i)
            if (TPaddock* paddock = paddocks.GetPaddock(i)->Paddock;
                paddock->Days().GetByDate(day) && paddock->Days().GetByDate(day)->Pasture())
                all.push_back(paddock);
        std::sort(all.begin(), all.end(), [day](const TPaddock* a, const TPaddock* b) {
            return preGrazeOn(*a, day) > preGrazeOn(*b, day);
        });
        // The smaller of the two sizes keeps resize from adding null pointers at the end.
        all.resize(std::min(all.size(), k));
        return all;
    }
    // Area x (pre-graze - target post-graze) over the paddocks on the day.
    float available(const std::vector<TPaddock*>& paddocks, std::int32_t day) {
        float total = 0.0f;
        for (const TPaddock* paddock : paddocks)
            total += paddock->Area() * (preGrazeOn(*paddock, day) - 1500.0f);
        return total;
    }

    WedgeFixture wedge;
    TDairy* dry = nullptr;
    TFrameWedgeGrazing detail;
};

// The milkers are grazed twice a day and get two narrow columns. The dries get one, whose header
// spans both rows, and their fifth column shrinks to width zero instead of going away, so the
// column numbers stay the same.
TEST_F(WedgeGrazings, HeadersAndColumnsFollowTheGroupKind) {
    show(milkers());
    EXPECT_EQ(header(0, 0).Text(), "Date");
    EXPECT_EQ(header(1, 3).Text(), "Estimated");
    EXPECT_EQ(header(1, 4).Text(), "AM");
    EXPECT_EQ(header(1, 5).Text(), "PM");
    EXPECT_DOUBLE_EQ(cell(0, 5).ColWidth, 1.5);
    EXPECT_EQ(detail.FrameMob().FairReport().GetGroups(0).Data().RowCount(),
              wedge.wedge().WedgeDays());
    EXPECT_EQ(cell(0, 0).Text(), FormatDateTime("dd mmm yy", wedge.day(10)));

    show(dries());
    EXPECT_EQ(header(0, 4).Text(), "Paddock");
    EXPECT_EQ(header(0, 4).RowSpan, 2);
    EXPECT_EQ(header(1, 5).Text(), "");
    EXPECT_DOUBLE_EQ(cell(0, 5).ColWidth, 0.0);
    EXPECT_EQ(cell(0, 5).Text(), "");
    EXPECT_NE(cell(0, 4).Text(), "");
}

TEST_F(WedgeGrazings, EstimatedIntakeCountsASharedGrazingOnce) {
    const std::int32_t d = wedge.day(10);
    show(milkers());
    // The paddocks are ranked by their cover on day 11, where two of them are needed. A fixture
    // with fewer than three in pasture ends the test on the next line.
    const std::vector<TPaddock*> rich = richest(d + 1, 3);
    ASSERT_EQ(rich.size(), 3u);
    // Day 10: one grazing over both halves; day 11: one each.
    setGrazings(milkers(),
                {{2 * d, 2, {rich[0]}}, {2 * d + 2, 1, {rich[1]}}, {2 * d + 3, 1, {rich[2]}}});
    // So many head that the estimates, not the target, show.
    const float number = 1000.0f;
    // The number is set on day 10 only and holds for the days after it, so day 11 is divided by
    // 1000 as well.
    milkers().Number().SetByDate(d, number);
    const float shared = available({rich[0]}, d);
    const float separate = available({rich[1]}, d + 1) + available({rich[2]}, d + 1);
    // These two guard the test itself: there must be something to share out, and the estimate must
    // lie below the target of 12, or the cell would show the target instead.
    ASSERT_GT(shared, 0.0f);
    ASSERT_LT(separate / number, 12.0f);
    // The single grazing covers both halves of the day but its paddock counts once. The tolerance
    // of 0.06 leaves room for rounding to one decimal, which moves a value by up to 0.05.
    EXPECT_NEAR(cell(0, 3).AsFloat(), shared / number, 0.06);
    // Two separate grazings on one day are added up, each with its own paddock.
    EXPECT_NEAR(cell(1, 3).AsFloat(), separate / number, 0.06);
    EXPECT_EQ(cell(0, 3).TextColor, RGB(255, 0, 0));
    EXPECT_EQ(cell(2, 3).Text(), "") << "no grazings on day 12";
}

TEST_F(WedgeGrazings, EstimateBelowTargetShowsInRedElseTheTargetInBlack) {
    const std::int32_t d = wedge.day(10);
    show(milkers());
    TPaddock* n3 = richest(d, 1).at(0);
    setGrazings(milkers(), {{2 * d, 2, {n3}}});
    const float perDay = available({n3}, d);
    struct Case {
        const char* name;
        float number;
        bool isShort;
    };
    // Dividing the day's amount by a number picks the intake per head. The first case gives 6,
    // below the target of 12, so 6 shows in red. The others give 24 and 12.5, and both show 12 in
    // black.
    const Case cases[] = {{"a crowd", perDay / 6.0f, true},
                          {"a few", perDay / 24.0f, false},
                          {"just enough", perDay / 12.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        milkers().Number().SetByDate(d, c.number);
        // The number is read back from the group, so the expected estimate uses the count that the
        // group itself reports.
        const float estimate = perDay / milkers().GetNumber(d);
        TReportCellDraw& shown = cell(0, 3);
        if (c.isShort) {
            EXPECT_EQ(shown.TextColor, RGB(255, 0, 0));
            EXPECT_NEAR(shown.AsFloat(), estimate, 0.06);
        } else {
            EXPECT_EQ(shown.TextColor, clBlack);
            EXPECT_NEAR(shown.AsFloat(), 12.0, 0.06);
        }
    }
}

TEST_F(WedgeGrazings, ADayWithoutAnimalsLeavesTheIntakeCellsBlank) {
    milkers().Number().SetByDate(wedge.day(12), 0.0f);
    // A number holds until the next one is set, so the herd is put back on day 13 to leave day 12
    // as the only day without animals.
    milkers().Number().SetByDate(wedge.day(13), 150.0f);
    wedge.wedge().Touch();
    show(milkers());
    // All three figures go blank on row 2 and show no zero, and there is no division by a count of
    // zero. Row 1 is read as well to show that the day before keeps its 150 and 12.0.
    EXPECT_EQ(cell(2, 1).Text(), "");
    EXPECT_EQ(cell(2, 2).Text(), "");
    EXPECT_EQ(cell(2, 3).Text(), "");
    EXPECT_EQ(cell(1, 1).Text(), "150");
    EXPECT_EQ(cell(1, 2).Text(), "12.0");
}

TEST_F(WedgeGrazings, PaddockCellsShowWhoSetTheGrazing) {
    show(milkers());
    TGrazing* morning = milkers().Grazings().GetByHalfDate(2 * wedge.day(10));
    ASSERT_NE(morning, nullptr);
    // This cell is checked in full before the next call to cell, which fills the same object
    // again.
    TReportCellDraw& simulated = cell(0, 4);
    EXPECT_EQ(simulated.Text(), morning->PaddockName());
    EXPECT_FALSE(simulated.Bold);
    EXPECT_EQ(simulated.TextColor, RGB(128, 128, 128));
    EXPECT_TRUE(simulated.DropDown);
    // Changing the flag is enough, because the handler looks at the grazing each time a cell is
    // asked for.
    morning->UserDefined = true;
    EXPECT_TRUE(cell(0, 4).Bold);
    EXPECT_EQ(cell(0, 4).TextColor, clBlack);
    // Without a grazing the cell shows a dash and offers no drop-down.
    setGrazings(milkers(), {});
    EXPECT_EQ(cell(0, 4).Text(), "-");
    EXPECT_FALSE(cell(0, 4).DropDown);
}

TEST_F(WedgeGrazings, StatusPaneListsPastureByCoverThenBlockPosition) {
    show(milkers());
    const std::int32_t d = wedge.day(10);
    TFrameWedgeGrazingDay& pane = detail.FrameDay();
    EXPECT_EQ(pane.ViewDay(), d);
    EXPECT_EQ(pane.Title().PageName(), "Paddock Status " + FormatDateTime("dd mmm yy", d));
    const std::vector<TPaddock*>& listed = pane.PaddockList();
    ASSERT_FALSE(listed.empty());
    bool anyTie = false;
    for (std::size_t i = 1; i < listed.size(); ++i) {
        const float before = preGrazeOn(*listed[i - 1], d);
        const float after = preGrazeOn(*listed[i], d);
        EXPECT_GE(before, after);
        // Equal covers must follow the paddocks' vertical position. The flag makes sure that the
        // fixture really has such a tie, since without one this rule would pass untested.
        if (before == after) {
            anyTie = true;
            EXPECT_LE(listed[i - 1]->YPos(), listed[i]->YPos());
        }
    }
    EXPECT_TRUE(anyTie) << "the fixture's measured north paddocks tie";
    // A set makes the two membership checks independent of the order tested above.
    const std::set<TPaddock*> shown(listed.begin(), listed.end());
    EXPECT_EQ(shown.count(wedge.southPaddocks[5]), 0u) << "S6 is in crop";
    EXPECT_EQ(shown.count(wedge.northPaddocks[1]), 1u) << "pasture with nitrogen is listed";
}

TEST_F(WedgeGrazings, ConservedPaddocksAreNotListed) {
    // The paddock goes into silage on day 8, so it is already out of pasture on day 10, the first
    // day shown. Its neighbour must still be listed once.
    wedge.southPaddocks[4]->PutIntoCrop(wedge.day(8), *wedge.silage);
    wedge.wedge().Touch();
    show(milkers());
    const std::vector<TPaddock*>& listed = detail.FrameDay().PaddockList();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), wedge.southPaddocks[4]), 0);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), wedge.southPaddocks[3]), 1);
}

TEST_F(WedgeGrazings, StatusPaneAvailableAmountsGoNegativeBelowTheResidual) {
    const std::int32_t d = wedge.day(10);
    show(milkers());
    const std::vector<TPaddock*>& listed = detail.FrameDay().PaddockList();
    ASSERT_FALSE(listed.empty());
    // The list runs from the highest cover down, so its last row is the paddock with the lowest.
    const int last = static_cast<int>(listed.size()) - 1;
    const TPaddock& lowest = *listed.back();
    // The target is set 100 above the lowest cover, which makes the amount -100 for each unit of
    // area. An area of 3.0 would give -300 in column 4 and, over 150 head, -2.0 in column 3. The
    // negative values must show as they are and not as zero.
    wedge.wedge().SetPostGraze(0, preGrazeOn(lowest, d) + 100.0f);
    EXPECT_NEAR(status(last, 4).AsFloat(), -100.0 * lowest.Area(), 1.0);
    EXPECT_NEAR(status(last, 3).AsFloat(), -100.0 * lowest.Area() / 150.0, 0.06);
    EXPECT_LT(status(last, 3).AsFloat(), 0.0);
}

TEST_F(WedgeGrazings, UnmeasuredPaddocksAreMarkedAndTheNoteStays) {
    show(milkers());
    TFrameWedgeGrazingDay& pane = detail.FrameDay();
    const std::vector<TPaddock*>& listed = pane.PaddockList();
    bool sawSouth = false;
    bool sawNorth = false;
    for (int i = 0; i < static_cast<int>(listed.size()); ++i) {
        const std::string name = status(i, 0).Text();
        // The paddocks of the south block carry the mark and those of the north block do not. The
        // two flags make sure that both kinds came up in the list.
        const bool isSouth = listed[static_cast<std::size_t>(i)]->Block() ==
                             static_cast<TPastoralBlock*>(wedge.south);
        EXPECT_EQ(name, listed[static_cast<std::size_t>(i)]->Name() + (isSouth ? " (*)" : ""));
        (isSouth ? sawSouth : sawNorth) = true;
    }
    EXPECT_TRUE(sawSouth && sawNorth);
    EXPECT_TRUE(pane.FootNoteShown());
    // The foot note is the second group of the report and has one row. It must not vanish when the
    // pane moves to another day.
    EXPECT_EQ(pane.FairReport().GetGroups(1).Data().RowCount(), 1);
    pane.SetViewDay(wedge.day(2));
    EXPECT_EQ(pane.FairReport().GetGroups(1).Data().RowCount(), 1) << "the note stays";
}

TEST_F(WedgeGrazings, GrazedPaddocksAreBoldAndYellow) {
    const std::int32_t d = wedge.day(10);
    show(milkers());
    TPaddock* n3 = richest(d, 1).at(0);
    setGrazings(milkers(), {{2 * d, 2, {n3}}});
    TFrameWedgeGrazingDay& pane = detail.FrameDay();
    const std::vector<TPaddock*>& listed = pane.PaddockList();
    for (int i = 0; i < static_cast<int>(listed.size()); ++i) {
        const bool isGrazed = listed[static_cast<std::size_t>(i)] == n3;
        // Bold and yellow are checked in column 1. The name in column 0 keeps the colour of its
        // status and is only darkened by 10 for a grazed paddock.
        EXPECT_EQ(status(i, 1).Bold, isGrazed);
        EXPECT_EQ(status(i, 1).Color, isGrazed ? RGB(255, 255, 0) : clWhite);
        EXPECT_EQ(status(i, 0).Color,
                  isGrazed ? DarkenColor(RGB(197, 215, 185), 10) : RGB(197, 215, 185));
    }
}

TEST_F(WedgeGrazings, EnteringARowMovesTheStatusPane) {
    show(milkers());
    // Entering row 3 moves the pane to day 13. Refresh does not keep the chosen row and puts the
    // pane back to day 10.
    detail.FrameMob().EnterCell(3);
    EXPECT_EQ(detail.FrameDay().ViewDay(), wedge.day(13));
    EXPECT_EQ(detail.FrameDay().Title().PageName(),
              "Paddock Status " + FormatDateTime("dd mmm yy", wedge.day(13)));
    detail.Refresh();
    EXPECT_EQ(detail.FrameDay().ViewDay(), wedge.day(10));
}

TEST_F(WedgeGrazings, RightPaneTakesHalfTheWidth) {
    detail.SetClientWidth(601);
    // An odd width gives its spare pixel to the right pane: 601 becomes 301, with 300 left over.
    EXPECT_EQ(detail.RightWidth(), 301);
    detail.SetClientWidth(400);
    EXPECT_EQ(detail.RightWidth(), 200);
}

// The paddock map answered by the test: the names to select, or cancel.
class WedgeAllocation : public WedgeGrazings {
protected:
    void answer(std::vector<std::string> names, bool ok = true) {
        // The old scope has to end before the new one begins. Assigning alone would build the new
        // scope first and destroy the old one after it.
        m_runners.reset();
        m_runners = std::make_unique<LandDialogRunnersScope>(
            TLandDialogRunners{.PaddockSelect = [this, names, ok](TfrmPaddockSelect& dialog) {
                ++shown;
                caption = dialog.Caption();
                mode = dialog.MultiSelect();
                allowNone = dialog.AllowNone();
                // The marks and the earlier selection are noted before the selection is
                // overwritten, so a test can tell what the map showed when it opened. The lists
                // are cleared first because one answer can serve several openings.
                marked.clear();
                preselected.clear();
                for (int i = 0; i < dialog.Map().Count(); ++i) {
                    TPaddockMapItem& item = dialog.Map().GetItem(i);
                    if (item.Marked) marked.push_back(item.Name);
                    if (item.Selected) preselected.push_back(item.Name);
                    // Each item is set one way or the other, so names that are not in the answer
                    // are deselected. An empty answer thus means that no paddock is chosen.
                    item.Selected = std::find(names.begin(), names.end(), item.Name) != names.end();
                }
                if (ok)
                    dialog.btnOKClick();
                else
                    dialog.btnCancelClick();
            }});
    }
    // Returns an empty list when the group has no record for that day and time.
    std::vector<std::string> recordNames(TWedgeSubMob& group, std::int32_t day, TGrazeTime time) {
        std::vector<std::string> names;
        if (TGrazingRecord* record = group.GrazingRecords().GetByDateTime(day, time))
            for (int i = 0; i < record->Paddocks().Count(); ++i)
                names.push_back(record->Paddocks().GetPaddock(i)->Paddock()->Name());
        return names;
    }
    void undoLast() { wedge.home().Undo(UndoLog().GetItem(UndoLog().Count() - 1).Began()); }

    int shown = 0;
    std::string caption;
    TPdkMultiSelect mode = TPdkMultiSelect::pmsNone;
    bool allowNone = false;
    std::vector<std::string> marked;
    std::vector<std::string> preselected;

private:
    // Declared last, so it is destroyed before the members above that its runner writes to.
    std::unique_ptr<LandDialogRunnersScope> m_runners;
};

TEST_F(WedgeAllocation, TwoPaddocksWithShiftMakeOneRecord) {
    show(milkers());
    const std::int32_t d = wedge.day(11);
    // Copies the text, because the cell is filled again below and the simulated name is needed at
    // the end.
    const std::string simulated = cell(1, 5).Text();
    answer({"S2", "N5"});
    const int undoSteps = UndoLog().Count();
    // Row 1 is day 11 and column 5 the afternoon, so the record must carry gtPM and its grazing
    // start at half-date 2 * d + 1.
    detail.FrameMob().AllocatePaddocks(1, 5);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(caption, "Select Paddock");
    EXPECT_EQ(mode, TPdkMultiSelect::pmsShift);
    EXPECT_TRUE(allowNone);
    // There is no record yet, so nothing is selected when the map opens, although some paddocks
    // are marked.
    EXPECT_TRUE(preselected.empty());
    EXPECT_FALSE(marked.empty());
    EXPECT_EQ(recordNames(milkers(), d, TGrazeTime::gtPM), (std::vector<std::string>{"N5", "S2"}))
        << "in map order";
    EXPECT_EQ(milkers().GrazingRecords().Count(), 1);
    // The record and its two paddocks make one undo step together.
    EXPECT_EQ(UndoLog().Count(), undoSteps + 1);
    TGrazing* afternoon = milkers().Grazings().GetByHalfDate(2 * d + 1);
    ASSERT_NE(afternoon, nullptr);
    EXPECT_TRUE(afternoon->UserDefined);
    EXPECT_EQ(cell(1, 5).Text(), afternoon->PaddockName());
    EXPECT_EQ(cell(1, 5).Text(), "2 Paddocks");
    EXPECT_TRUE(cell(1, 5).Bold);

    // The map opens on the record; choosing none deletes it and the simulation returns.
    answer({});
    detail.FrameMob().AllocatePaddocks(1, 5);
    EXPECT_EQ(preselected, (std::vector<std::string>{"N5", "S2"}));
    EXPECT_EQ(milkers().GrazingRecords().Count(), 0);
    EXPECT_FALSE(cell(1, 5).Bold);
    EXPECT_EQ(cell(1, 5).Text(), simulated);
}

TEST_F(WedgeAllocation, CancelWritesNothingAndAddsNoUndoStep) {
    show(milkers());
    answer({"S2"}, false);
    const int undoSteps = UndoLog().Count();
    // The cancelled map must be shown once and then leave both the records and the undo log as
    // they were.
    detail.FrameMob().AllocatePaddocks(0, 4);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(milkers().GrazingRecords().Count(), 0);
    EXPECT_EQ(UndoLog().Count(), undoSteps);
}

TEST_F(WedgeAllocation, DryGroupGetsAnAllDayRecord) {
    show(dries());
    answer({"N4"});
    // The dries have no halves of the day, so their record is for the whole of day 12.
    detail.FrameMob().AllocatePaddocks(2, 4);
    EXPECT_EQ(recordNames(dries(), wedge.day(12), TGrazeTime::gtAllDay),
              (std::vector<std::string>{"N4"}));
    EXPECT_EQ(dries().GrazingRecords().Count(), 1);
    EXPECT_EQ(cell(2, 4).Text(), "N4");
    // Column 5 has no width for the dries, and the call must return without opening the map a
    // second time.
    detail.FrameMob().AllocatePaddocks(2, 5);
    EXPECT_EQ(shown, 1) << "dries have no afternoon column";
}

TEST_F(WedgeAllocation, UndoRestoresTheRecordsAndTheNextRun) {
    show(milkers());
    const std::string simulated = cell(0, 4).Text();
    answer({"S3"});
    detail.FrameMob().AllocatePaddocks(0, 4);
    ASSERT_EQ(cell(0, 4).Text(), "S3");
    undoLast();
    EXPECT_EQ(milkers().GrazingRecords().Count(), 0);
    // The undo is made on the farm and not through the screen, so the screen has to be refreshed
    // before the simulated paddock can be read again.
    detail.Refresh();
    EXPECT_EQ(cell(0, 4).Text(), simulated);
    EXPECT_FALSE(cell(0, 4).Bold);
}

TEST_F(WedgeAllocation, ALockedViewOffersNoMapAndWritesNothing) {
    // The lock is set before the group is shown. It has to take away the drop-down and also stop a
    // direct call to AllocatePaddocks, since the map must not open at all.
    detail.SetLocked(true);
    show(milkers());
    EXPECT_FALSE(cell(0, 4).DropDown);
    answer({"S2"});
    detail.FrameMob().AllocatePaddocks(0, 4);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(milkers().GrazingRecords().Count(), 0);
}

TEST_F(WedgeGrazings, ScreenListsCurrentGroupsWithoutAListMenu) {
    // A number of zero from the start of the run holds throughout, so the dries are not a current
    // group and only the milkers remain in the list.
    dries().Number().SetByDate(wedge.farm.start(), 0.0f);
    wedge.wedge().Touch();
    TFrameWedgeGrazings screen;
    screen.SetSelObject(&wedge.home());
    ASSERT_EQ(screen.MenuPanel1().Count(), 1);
    EXPECT_EQ(screen.MenuPanel1().GetItem(0).Caption(), milkers().Name());
    EXPECT_EQ(screen.MenuPanel1().PopupMenu(), nullptr);
    // The first listed group is selected without a click, and the grazing frame is already there
    // to show it.
    EXPECT_EQ(screen.SubObject(), &milkers());
    ASSERT_NE(dynamic_cast<TFrameWedgeGrazing*>(screen.Frame()), nullptr);
    EXPECT_EQ(screen.HeaderCaption1(), "Mobs");
}

}  // namespace
}  // namespace verdane::test
