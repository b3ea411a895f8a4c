/*
 * Edits the cover page through its grid callbacks and checks the readings, the cover point and its
 * event that the edits reach, along with the list screen that hosts the page. One helper turns a
 * row and column into a filled cell and sends typed text to the header or data handler; another
 * builds a small farm with a single cover point and selects it in the page. Each paddock takes a
 * pair of columns, its name and then its reading, with three pairs to a row. Masses are read back
 * from the paddocks by date, so a test sees what was stored as well as what is shown.
 */
#include "screens/21-pasture/wedge/FrameWedgeCovers.h"

#include "../WedgeFixture.h"
#include "Common/UndoLog.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "screens/17-dialogs/FPastureHeight.h"
#include "screens/17-dialogs/LandDialogRunners.h"
#include "shell/WarningPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Reads and edits the cover grid's cells as the grid does.
struct CoverGrid {
    // Held by reference, so the helper keeps working when the page is given another point.
    TFrameWedgeCover& page;
    // Header and data cells come from different bands, but two data cells share one object. A
    // reference from an earlier call shows the later cell once this runs again.
    TReportCellDraw& get(bool isHeader, int row, int col) {
        RAdudIvaruvGroup& group = page.FairReport().GetGroups(0);
        TReportCellDraw& drawn = isHeader ? group.ColHeader().Cell() : group.Data().Cell();
        drawn.Reset();
        drawn.Row = row;
        drawn.Col = col;
        if (isHeader)
            page.GetHeaderCell(drawn);
        else
            page.GetDataCell(drawn);
        return drawn;
    }
    // The cell must be editable before its text is set, so a test that types into a locked or grey
    // cell fails here with the row and column.
    void type(bool isHeader, int row, int col, const std::string& text) {
        TReportCellDraw& cell = get(isHeader, row, col);
        ASSERT_EQ(cell.State(), TCellState::csEditable) << row << "," << col;
        cell.SetText(text);
        if (isHeader)
            page.HeaderAfterEdit(cell);
        else
            page.DataAfterEdit(cell);
    }
};

// A plan of one block with n paddocks and a cover point on 15 Jan 2020.
struct SmallCoverFarm {
    explicit SmallCoverFarm(int n) {
        TPastoralBlock& block = farm.block("Home", 20.0f);
        for (int i = 0; i < n; ++i)
            paddocks.push_back(&farm.paddock(block, "P" + std::to_string(i + 1), 2.0f, 2000.0f));
        // The paddocks exist before the point is selected, so the page can lay them out on its
        // first read.
        point = farm.plan().Covers().FindOrCreateOn(day);
        page.SetSelObject(point);
    }
    WedgeViewGuard view;
    WedgeFarm farm;
    std::vector<TPaddock*> paddocks;
    std::int32_t day = dayOf(2020, 1, 15);
    TCoverPoint* point = nullptr;
    // Declared last, so it is destroyed before the farm and the point it shows.
    TFrameWedgeCover page;
};

TEST(WedgeCoverGrid, PaddocksFillThePairsColumnByColumn) {
    // The rows are the paddocks divided by three, rounded up, and names run down each pair first.
    // Seven paddocks need 3 rows: P1 to P3 fill the first pair, P4 to P6 the second, and P7 leaves
    // two grey slots in the third.
    const struct {
        int paddocks;
        int rows;
        std::vector<std::string> names;  // row by row, pair by pair; "" a grey slot
    } cases[] = {
        {7, 3, {"P1", "P4", "P7", "P2", "P5", "", "P3", "P6", ""}},
        {3, 1, {"P1", "P2", "P3"}},
        // Nothing included.
        {-3, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paddocks);
        SmallCoverFarm small(c.paddocks < 0 ? -c.paddocks : c.paddocks);
        // A negative count asks for that many paddocks with all three include items switched off,
        // so -3 has three paddocks but an empty grid.
        if (c.paddocks < 0)
            for (int item = 0; item < 3; ++item) small.page.mnuInclude().Click(item);
        CoverGrid grid{small.page};
        EXPECT_EQ(small.page.RowCount(), c.rows);
        EXPECT_EQ(small.page.FairReport().GetGroups(0).Data().RowCount(), c.rows);
        std::vector<std::string> names;
        for (int row = 0; row < c.rows; ++row)
            for (int pair = 0; pair < 3; ++pair) {
                TReportCellDraw& name = grid.get(false, row, 2 * pair);
                names.push_back(name.Text());
                const TColor expected =
                    name.Text().empty() ? RGB(224, 224, 224) : RGB(197, 215, 185);
                EXPECT_EQ(name.Color, expected);
                // The second get refills the cell that name refers to, so the name is taken from
                // the saved list. A grey slot has no paddock and takes no reading.
                EXPECT_EQ(grid.get(false, row, 2 * pair + 1).State() == TCellState::csEditable,
                          !names.back().empty());
            }
        EXPECT_EQ(names, c.names);
    }
}

TEST(WedgeCoverGrid, HeightsConvertByTheEventsCalibration) {
    SmallCoverFarm small(2);
    CoverGrid grid{small.page};
    TCoverEvent* event = small.point->Event();
    ASSERT_NE(event, nullptr);
    // January defaults.
    EXPECT_NEAR(event->HeightToMass(50.0f), 1973.0f, 0.5f);
    EXPECT_NEAR(event->HeightToMass(5.0f), 462.5f, 0.05f);
    // Item 1 switches the page to heights and item 0 back to mass.
    small.page.mnuUnits().Click(1);
    EXPECT_TRUE(small.page.ShowHeight());
    EXPECT_EQ(small.page.btnUnitsCaption(), "Height");
    grid.type(false, 0, 1, "8.5");
    TCoverPoint* reading = small.paddocks[0]->Covers().GetByDate(small.day);
    ASSERT_NE(reading, nullptr);
    // The cell is in centimetres but the reading is stored in tenths of one: 8.5 typed is 85
    // stored.
    EXPECT_NEAR(reading->Height(), 85.0f, 0.01f);
    EXPECT_EQ(grid.get(false, 0, 1).Text(), "8.5");
    EXPECT_EQ(grid.get(true, 1, 6).Text(), "cm");
    // Text that is not a number changes nothing; an emptied cell removes the reading.
    grid.type(false, 0, 1, "8.5x");
    EXPECT_NEAR(reading->Height(), 85.0f, 0.01f);
    // This removes the reading that the pointer above refers to, so the checks from here on ask by
    // date instead.
    grid.type(false, 0, 1, "");
    EXPECT_EQ(small.paddocks[0]->Covers().GetMassOn(small.day), 0.0f);
    EXPECT_EQ(grid.get(false, 0, 1).Text(), "");
    // Back in mass: the typed mass shows as typed.
    small.page.mnuUnits().Click(0);
    // Column 3 is the reading of the second pair, 2 * 1 + 1, and with two paddocks that is P2.
    grid.type(false, 0, 3, "2450");
    EXPECT_EQ(small.paddocks[1]->Covers().GetMassOn(small.day), 2450.0f);
    EXPECT_EQ(grid.get(false, 0, 3).Text(), "2,450");
}

TEST(WedgeCoverGrid, ConversionShowsTheSlopePerCentimetre) {
    SmallCoverFarm small(1);
    TCoverEvent* event = small.point->Event();
    // The event keeps its slope per millimetre and the form shows it per centimetre, so 26.2
    // appears as 262 and an entered 262 is divided by ten again.
    event->SetSlope(26.2f);
    float shown = 0.0f;
    // Stands in for the dialog while the scope lives: it notes the value offered, enters one and
    // presses OK, so the click below returns without a user.
    LandDialogRunnersScope scope({.PastureHeight = [&shown](TfrmPastureHeight& form) {
        shown = form.SlopeField();
        form.SetSlopeField(262.0f);
        form.btnOKClick();
    }});
    small.page.itmSlopeClick();
    EXPECT_NEAR(shown, 262.0f, 0.01f);
    EXPECT_NEAR(event->Slope(), 26.2f, 0.001f);
}

TEST(WedgeCoverGrid, DateMovesWithEveryReadingOrIsRefused) {
    SmallCoverFarm small(3);
    CoverGrid grid{small.page};
    small.farm.plan().Covers().FindOrCreateOn(small.day + 5);
    // This entry marks a moment before any reading is typed, which the undo at the end goes back
    // to.
    UndoLog().Add("", "Covers", small.farm.land.farm.Name());
    UndoLog().Ratify();
    const auto began = UndoLog().GetItem(UndoLog().Count() - 1).Began();
    grid.type(false, 0, 1, "2100");
    grid.type(false, 0, 3, "2200");
    std::vector<std::string> messages;
    NotifyHandler handler([&messages](const std::string& text) { messages.push_back(text); },
                          [] {});
    // The date cell takes the day number as text. That day already has a point, so one message
    // appears and both the date and the readings stay as they were.
    grid.type(true, 1, 2, std::to_string(small.day + 5));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "There is already a cover event on " + FormatDateTime("dd mmm yy", small.day + 5));
    EXPECT_EQ(small.point->Date(), small.day);
    EXPECT_EQ(small.paddocks[0]->Covers().GetMassOn(small.day), 2100.0f);
    EXPECT_EQ(small.paddocks[1]->Covers().GetMassOn(small.day), 2200.0f);

    const std::int32_t free = small.day + 3;
    grid.type(true, 1, 2, std::to_string(free));
    EXPECT_EQ(messages.size(), 1u);
    // The point is looked up by its new date and selected again before the cells are read. The old
    // date must have none left.
    TCoverPoint* moved = small.farm.plan().Covers().GetByDate(free);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(small.farm.plan().Covers().GetByDate(small.day), nullptr);
    EXPECT_EQ(small.paddocks[0]->Covers().GetMassOn(free), 2100.0f);
    EXPECT_EQ(small.paddocks[1]->Covers().GetMassOn(free), 2200.0f);
    small.page.SetSelObject(moved);
    EXPECT_EQ(grid.get(false, 0, 1).Text(), "2,100");
    EXPECT_EQ(grid.get(false, 0, 3).Text(), "2,200");

    // Going back past the typing as well as the move leaves P1 without a mass on either date.
    small.farm.land.farm.Undo(began);
    EXPECT_EQ(small.paddocks[0]->Covers().GetMassOn(small.day), 0.0f);
    EXPECT_EQ(small.paddocks[0]->Covers().GetMassOn(free), 0.0f);
}

TEST(WedgeCoverGrid, FewCoversWarnUntilEnoughAreMeasured) {
    // One reading among eight paddocks is 12.5% and warns. Two are exactly 25%, which is not less
    // than 25%, so the warning goes.
    SmallCoverFarm small(8);
    CoverGrid grid{small.page};
    auto warned = [&small] {
        const TWarningPanel& panel = small.page.PanelWarning();
        for (int i = 0; i < panel.Count(); ++i)
            if (panel.GetWarning(i).Caption == "Less than 25% of paddocks have a recorded cover")
                return true;
        return false;
    };
    grid.type(false, 0, 1, "2100");
    EXPECT_TRUE(warned());
    grid.type(false, 0, 3, "2200");
    EXPECT_FALSE(warned());
}

TEST(WedgeCoverGrid, CropPaddockIsColouredAndLocked) {
    WedgeFixture wedge;
    TCoverPoint* point = wedge.plan().Covers().FindOrCreateOn(wedge.day(15));
    TFrameWedgeCover page;
    page.SetSelObject(point);
    CoverGrid grid{page};
    ASSERT_EQ(page.Paddocks().Count(), 12);
    bool found = false;
    for (int row = 0; row < page.RowCount(); ++row)
        for (int pair = 0; pair < 3; ++pair) {
            TReportCellDraw& name = grid.get(false, row, 2 * pair);
            if (name.Text() != "S6") continue;
            found = true;
            // The name and colour are checked before the reading is fetched, because both use the
            // same cell object.
            EXPECT_EQ(name.Color, RGB(192, 217, 217));
            TReportCellDraw& reading = grid.get(false, row, 2 * pair + 1);
            EXPECT_EQ(reading.Text(), "");
            EXPECT_NE(reading.State(), TCellState::csEditable);
        }
    EXPECT_TRUE(found);
    // Without "Crop" the paddock leaves the grid.
    page.mnuInclude().Click(2);
    EXPECT_EQ(page.Paddocks().Count(), 11);
    // Locked: no cell takes an edit.
    page.mnuInclude().Click(2);
    // Crop was switched on again first, so the grid is back to its full set when the lock is
    // tested on a reading, the date and the average.
    page.SetLocked(true);
    page.Refresh();
    EXPECT_NE(grid.get(false, 0, 1).State(), TCellState::csEditable);
    EXPECT_NE(grid.get(true, 1, 2).State(), TCellState::csEditable);
    EXPECT_NE(grid.get(true, 1, 5).State(), TCellState::csEditable);
}

TEST(WedgeCoverGrid, TheAverageShowsTheMeanAsPromptUntilOneIsEntered) {
    SmallCoverFarm small(3);
    CoverGrid grid{small.page};
    grid.type(false, 0, 1, "2100");
    grid.type(false, 0, 3, "2300");
    TReportCellDraw& prompted = grid.get(true, 1, 5);
    EXPECT_EQ(prompted.Text(), "");
    // With no average entered the text stays empty and the rounded Display() value is offered as
    // the prompt. The check that it is above 0 keeps a prompt of "0" from passing.
    EXPECT_EQ(prompted.Prompt, std::to_string(std::lround(small.point->Display())));
    EXPECT_GT(small.point->Display(), 0.0f);
    grid.type(true, 1, 5, "2500");
    EXPECT_EQ(small.point->From(), TCoverFrom::cfSupplied);
    EXPECT_EQ(grid.get(true, 1, 5).Text(), "2,500");
    small.page.mnuUnits().Click(1);
    TReportCellDraw& height = grid.get(true, 1, 5);
    EXPECT_EQ(height.Text(), FormatFloat("0.0", small.point->Height() / 10.0f));
    EXPECT_EQ(grid.get(true, 1, 1).Text(), "Date");
    EXPECT_EQ(grid.get(true, 1, 2).Text(), FormatDateTime("dd mmm yy", small.day));
}

TEST(WedgeCoverGrid, TidyUpClearsTheNewMark) {
    SmallCoverFarm small(1);
    TCoverEvent* event = small.point->Event();
    event->SetNewlyCreated(true);
    small.page.TidyUp();
    EXPECT_FALSE(event->NewlyCreated());
}

TEST(WedgeCoversScreen, ListsThePlanPointsWithTheEventToolBar) {
    WedgeFixture wedge;
    TFrameWedgeCovers screen;
    screen.SetSelObject(&wedge.home());
    EXPECT_EQ(screen.MenuPanel1().Count(), wedge.plan().Covers().Count());
    EXPECT_TRUE(screen.pnlToolBarEvent().Visible);
    EXPECT_EQ(screen.HeaderCaption1(), "Covers");
    // Starts false, so the test fails if the Rename item is missing as well as if it is visible.
    bool renameHidden = false;
    for (int i = 0; i < screen.mnuList().Count(); ++i)
        if (screen.mnuList().Item(i).Caption == "Rename")
            renameHidden = !screen.mnuList().Item(i).Visible;
    EXPECT_TRUE(renameHidden);
    EXPECT_NE(dynamic_cast<TFrameWedgeCover*>(screen.Frame()), nullptr);
}

}  // namespace
}  // namespace verdane::test
