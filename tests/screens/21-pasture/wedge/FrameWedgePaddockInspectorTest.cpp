/*
 * Exercises the paddock inspector: state rows for the selected paddocks, a list of their crop and
 * nitrogen events, buttons and menus that create events, and a detail grid that edits one. Tests
 * mark paddocks, refresh, then call the same handlers the controls would call. Results are judged
 * on the land events of the blocks and on the newest undo entry. Entering an event row chooses
 * what the detail grid shows, so it comes before any detail edit.
 */
#include "screens/21-pasture/wedge/FrameWedgePaddockInspector.h"

#include "../WedgeFixture.h"
#include "Common/UndoLog.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/CropList.h"
#include "land/FWHistory.h"
#include "land/FWPaddockList.h"
#include "land/NitrogenList.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/FormatFloat.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The inspector on the wedge fixture with the paddocks a test selects.
class PaddockInspector : public ::testing::Test {
protected:
    PaddockInspector() { inspector.SetSelObject(&wedge.plan()); }

    // Adds to the selection and never clears it: N1 followed by N3 and N4 leaves three paddocks
    // selected. The flags are set on the paddocks themselves, so SelIntact is cleared before the
    // refresh to have the list take them in.
    void select(std::initializer_list<TPaddock*> paddocks) {
        for (TPaddock* paddock : paddocks) paddock->SetSelected(true);
        wedge.wedge().Paddocks().SelIntact = false;
        inspector.Refresh();
    }
    // Numbers start at 1 like the paddock names, so north(1) is N1 at index 0. Zero is not a valid
    // argument.
    TPaddock* north(int n) { return wedge.northPaddocks[static_cast<std::size_t>(n - 1)]; }
    TPaddock* south(int n) { return wedge.southPaddocks[static_cast<std::size_t>(n - 1)]; }

    std::string stateText(int row) {
        TReportCellDraw& cell = inspector.FairReport1().ColHeader().Cell();
        cell.Reset();
        cell.Row = row;
        cell.Col = 1;
        inspector.GetStateCell(cell);
        return cell.Text();
    }
    // The captions of the event rows, in order.
    std::vector<std::string> events() {
        std::vector<std::string> out;
        const int rows = inspector.FairReport1().Data().RowCount();
        // Row 0 is skipped because it holds no event.
        for (int row = 1; row < rows; ++row) {
            TReportCellDraw& cell = inspector.FairReport1().Data().Cell();
            cell.Reset();
            cell.Row = row;
            cell.Col = 1;
            inspector.GetEventCell(cell);
            out.push_back(cell.Text());
        }
        return out;
    }
    // Turns an index in the caption list back into a grid row by adding the skipped row 0. Gives
    // the first match, or -1 if no event has that caption.
    int rowOf(const std::string& caption) {
        const std::vector<std::string> captions = events();
        for (std::size_t i = 0; i < captions.size(); ++i)
            if (captions[i] == caption) return static_cast<int>(i) + 1;
        return -1;
    }
    // Every crop and nitrogen application of both blocks with its dates, area and paddocks.
    std::string landEvents() { return landEventsOf({wedge.north, wedge.south}); }
    // Flattens the events into one string, crops before nitrogen in each block, so that two states
    // of the land can be compared as text. An undo that misses a date, an area or a paddock shows
    // up as a difference.
    std::string landEventsOf(std::initializer_list<TPastoralBlock*> blocks) {
        std::ostringstream out;
        for (TPastoralBlock* block : blocks) {
            auto describe = [&out](TLandEvent& event) {
                out << event.Name() << ' ' << event.Date1() << '-' << event.Date2() << ' '
                    << FormatFloat("0.00", event.Area());
                for (int i = 0; i < event.Paddocks().Count(); ++i)
                    out << ' ' << event.Paddocks().GetPaddock(i)->Name();
                out << ';';
            };
            for (int i = 0; i < block->Crops().Count(); ++i) describe(*block->Crops().GetCrop(i));
            for (int i = 0; i < block->Nitrogen().Count(); ++i)
                describe(*block->Nitrogen().GetNitrogen(i));
        }
        return out.str();
    }
    void undoLast() { wedge.home().Undo(UndoLog().GetItem(UndoLog().Count() - 1).Began()); }
    // Takes the handler as a member pointer because nitrogen and crop details have separate ones
    // with their own row meanings. The edit lands on whichever event the detail grid is showing.
    void type(void (TFrameWedgePaddockInspector::*afterEdit)(TReportCellEdit&), int row,
              const std::string& text) {
        TReportCellDraw cell(&inspector.FairReportDetail());
        cell.Row = row;
        cell.Col = 1;
        cell.SetText(text);
        (inspector.*afterEdit)(cell);
    }
    // Looks through the paddock's own block and counts applications, so a result of 2 would mean
    // the same paddock was treated twice.
    int applicationsHolding(TPaddock& paddock) {
        int count = 0;
        TNitrogenList& list = paddock.Block()->Nitrogen();
        for (int i = 0; i < list.Count(); ++i)
            if (list.GetNitrogen(i)->IncludesPaddock(paddock)) ++count;
        return count;
    }

    WedgeFixture wedge;
    TFrameWedgePaddockInspector inspector;
};

TEST_F(PaddockInspector, StateRowsNameTheSelection) {
    EXPECT_EQ(stateText(1), "No selection");
    select({north(1)});
    EXPECT_EQ(stateText(1), "N1");
    EXPECT_EQ(stateText(2), "2.0");
    EXPECT_EQ(stateText(4), "Pasture");
    EXPECT_FALSE(stateText(3).empty());
    EXPECT_EQ(inspector.Title().PageName(), "N1");
    select({north(3), north(4)});
    EXPECT_EQ(stateText(1), "3 Paddocks");
    // The area is a sum over the selection: N1 alone gives 2.0, and with N3 and N4 it reaches 8.5.
    EXPECT_EQ(stateText(2), "8.5");
    select({south(6)});
    EXPECT_EQ(stateText(4), "Mixed");
}

// S5 joins S6 in turnips. Two paddocks in the same crop must give one row for entering and one for
// leaving, not a pair each.
TEST_F(PaddockInspector, PaddocksOfOneCropShowItsRowsOnce) {
    const std::int32_t day = wedge.wedge().WedgeDay1();
    south(5)->PutIntoCrop(day, *wedge.turnips);
    select({south(5), south(6)});
    const std::vector<std::string> captions = events();
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_EQ(captions[0], "Into Turnips");
    EXPECT_EQ(captions[1], "Out of Turnips");
}

TEST_F(PaddockInspector, ButtonsFollowTheStatusOfTheSelection) {
    struct Case {
        const char* name;
        std::vector<int> south;
        std::vector<int> north;
        bool crop, cons, nitrogen, pasture;
    };
    const std::int32_t day = wedge.wedge().WedgeDay1();
    south(5)->PutIntoCrop(day, *wedge.turnips);
    // Crop and conservation need a selected paddock outside a crop, nitrogen needs one in neither
    // crop nor nitrogen, and pasture needs one in a crop. N2 is already under nitrogen, so alone
    // it closes the nitrogen button, while N1 beside it opens the button again. S1 with S6 opens
    // all four.
    const Case cases[] = {
        {"none", {}, {}, false, false, false, false},
        {"all in crops", {5, 6}, {}, false, false, false, true},
        {"pasture and nitrogen", {}, {1, 2}, true, true, true, false},
        {"all under nitrogen", {}, {2}, true, true, false, false},
        {"pasture and crop", {1, 6}, {}, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Selections add up, so the paddocks of the previous case are cleared first.
        for (TPaddock* paddock : wedge.northPaddocks) paddock->SetSelected(false);
        for (TPaddock* paddock : wedge.southPaddocks) paddock->SetSelected(false);
        for (int n : c.south) south(n)->SetSelected(true);
        for (int n : c.north) north(n)->SetSelected(true);
        wedge.wedge().Paddocks().SelIntact = false;
        inspector.Refresh();
        EXPECT_EQ(inspector.btnCrop().Enabled, c.crop);
        EXPECT_EQ(inspector.btnCons().Enabled, c.cons);
        EXPECT_EQ(inspector.btnNitrogen().Enabled, c.nitrogen);
        EXPECT_EQ(inspector.btnPasture().Enabled, c.pasture);
    }
}

// Hands out a 16-pixel picture for every index and remembers the indexes asked for.
class WedgeGlyphImages : public TImageList {
public:
    Bitmap GetBitmap(int index) const override {
        asked.push_back(index);
        return Bitmap(16, 16);
    }
    // Mutable because GetBitmap is const and still has to record the index.
    mutable std::vector<int> asked;
};

TEST_F(PaddockInspector, OnlyADeletableEventHasTheDeleteGlyph) {
    select({south(6)});
    WedgeGlyphImages images;
    inspector.ImageListExpand = &images;
    TReportCellDraw cell(&inspector.FairReport1());
    cell.Row = rowOf("Into Turnips");
    cell.Col = 2;
    inspector.GetEventCell(cell);
    EXPECT_TRUE(cell.OwnerDraw);
    RecordingCanvas canvas;
    cell.Canvas = &canvas;
    cell.Left = 100;
    cell.Right = 140;
    cell.Top = 10;
    cell.Bottom = 30;
    inspector.DrawEventCell(cell);
    // Exactly one picture was requested, the one at index 2.
    EXPECT_EQ(images.asked, std::vector<int>{2});
    bool isDrawn = false;
    for (const auto& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::DrawTransparent) {
            isDrawn = true;
            EXPECT_EQ(call.points.at(0).X, 125);
            // The cell is 20 pixels high and the picture 16, so centring leaves 2 above it: 10
            // plus 2 is 12.
            EXPECT_EQ(call.points.at(0).Y, 12);
        }
    // Without this flag the position checks would pass unnoticed if nothing had been drawn.
    EXPECT_TRUE(isDrawn);

    TReportCellDraw out(&inspector.FairReport1());
    out.Row = rowOf("Out of Turnips");
    out.Col = 1;
    inspector.GetEventCell(out);
    // The caption of a leaving row runs across the glyph column, so that row has no cell of its
    // own for deleting.
    EXPECT_EQ(out.ColSpan, 2);
    // The pictures are a local object and the inspector belongs to the fixture, which lives
    // longer, so the pointer is cleared here.
    inspector.ImageListExpand = nullptr;
}

TEST_F(PaddockInspector, FeedMenusLeaveOutBoughtFeedsAndSortWithoutCase) {
    wedge.home().Feeds().AddFeed("barley", TFeedClass::fcCashCrop, "tonnes", 1000.0f, 35.0f, 10.5f,
                                 80.0f, 70.0f, 45.0f, 5.0f, 200.0f, 0.0f, 0.0f, 0.0f, 0);
    wedge.home().Feeds().AddFeed("Calf meal", TFeedClass::fcCalfFeed, "tonnes", 1000.0f, 35.0f,
                                 10.5f, 80.0f, 70.0f, 45.0f, 5.0f, 200.0f, 0.0f, 0.0f, 0.0f, 0);
    inspector.Refresh();
    ASSERT_EQ(inspector.mnuNewCrop().Count(), 2);
    // The lower-case name is deliberate: a comparison by character code would put Turnips before
    // barley. Calf meal has to be missing from the menu.
    EXPECT_EQ(inspector.mnuNewCrop().Item(0).Caption, "barley");
    EXPECT_EQ(inspector.mnuNewCrop().Item(1).Caption, "Turnips");
    ASSERT_EQ(inspector.mnuNewCons().Count(), 1);
    EXPECT_EQ(inspector.mnuNewCons().Item(0).Caption, "Pasture silage");
}

TEST_F(PaddockInspector, NitrogenSkipsAPaddockAlreadyUnderIt) {
    select({north(1), north(2)});
    inspector.pnlNitrogenClick();
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(), "Apply Nitrogen");
    EXPECT_EQ(north(1)->GetStatusOn(wedge.wedge().WedgeDay1()), TPaddockStatus::psNitrogen);
    EXPECT_EQ(applicationsHolding(*north(1)), 1);
    // N2 was under nitrogen before the click, so a count of 1 means it got no second application.
    EXPECT_EQ(applicationsHolding(*north(2)), 1);
    TNitrogen& application = *wedge.north->Nitrogen().GetNitrogen(0);
    EXPECT_FLOAT_EQ(application.Rate(), 40.0f);
    EXPECT_FLOAT_EQ(application.Response(), 10.0f);
    EXPECT_EQ(application.Days(), 61);
}

TEST_F(PaddockInspector, DeletingAnApplicationTakesOnlyTheSelectedPaddocksInIt) {
    // This string hides the south() helper for the rest of the test.
    const std::string south = landEventsOf({wedge.south});
    select({north(1), north(2)});
    const int row = rowOf("Apply N");
    ASSERT_GT(row, 0);
    // The arguments are column, then row. Column 1 is the caption, where a click deletes nothing,
    // and column 2 is the delete cell.
    inspector.ClickEventCell(1, row);
    EXPECT_EQ(wedge.north->Nitrogen().Count(), 1) << "only the delete cell deletes";
    inspector.ClickEventCell(2, row);
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(), "Delete Apply N");
    EXPECT_EQ(wedge.north->Nitrogen().Count(), 0);
    // Equality with the south block's events alone shows two things: nothing is left in the north,
    // and nothing changed in the south.
    EXPECT_EQ(landEvents(), south);
    EXPECT_FALSE(wedge.plan().Suspended());
}

TEST_F(PaddockInspector, DeletingFromAnApplicationOfMorePaddocksKeepsIt) {
    north(3)->ApplyNitrogen(wedge.wedge().WedgeDay1());
    select({north(2)});
    inspector.ClickEventCell(2, rowOf("Apply N"));
    ASSERT_EQ(wedge.north->Nitrogen().Count(), 1);
    EXPECT_EQ(applicationsHolding(*north(2)), 0);
    EXPECT_EQ(applicationsHolding(*north(3)), 1);
    // N2 has left and N3 remains, so the area of the application must have shrunk to that of N3.
    EXPECT_FLOAT_EQ(wedge.north->Nitrogen().GetNitrogen(0)->Area(), north(3)->Area());
}

TEST_F(PaddockInspector, EachActionIsOneUndoStepAndItsEventRowIsSelected) {
    wedge.setViewDays(wedge.day(15), wedge.day(25));
    select({north(2), north(3)});
    struct Action {
        const char* caption;
        std::function<void()> run;
        const char* row;
    };
    // The lambdas hold the fixture by reference and run inside the loop below. A null row means
    // that the selected row is not checked for that action.
    const Action actions[] = {
        {"Add Turnips Crop", [&] { inspector.mnuNewCrop().Click(0); }, "Into Turnips"},
        {"Add Pasture silage Crop", [&] { inspector.mnuNewCons().Click(0); },
         "Into Pasture silage"},
        {"Apply Nitrogen", [&] { inspector.pnlNitrogenClick(); }, nullptr},
    };
    for (const Action& action : actions) {
        SCOPED_TRACE(action.caption);
        const std::string before = landEvents();
        action.run();
        EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(), action.caption);
        EXPECT_NE(landEvents(), before);
        // The new event gets its row, its selection and its open detail on this refresh, so it
        // comes before the row checks.
        inspector.Refresh();
        if (action.row) {
            EXPECT_EQ(inspector.SelectedRow(), rowOf(action.row));
            TReportCellDraw& cell = inspector.FairReport1().Data().Cell();
            cell.Reset();
            cell.Row = rowOf(action.row);
            cell.Col = 1;
            inspector.GetEventCell(cell);
            EXPECT_EQ(cell.Color, RGB(166, 202, 240));
            EXPECT_TRUE(inspector.DetailVisible());
        }
        // One undo has to restore the exact text taken before the action. Touch and Refresh then
        // let the next action start from the restored land.
        undoLast();
        EXPECT_EQ(landEvents(), before);
        wedge.wedge().Touch();
        inspector.Refresh();
    }
    north(2)->PutIntoCrop(wedge.day(15), *wedge.turnips);
    // Taken after N2 went into turnips, so the undo at the end has to bring that crop back and not
    // an empty block.
    const std::string before = landEvents();
    inspector.Refresh();
    inspector.pnlPastureClick();
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(), "Restore to Pasture");
    EXPECT_EQ(wedge.north->Crops().Count(), 0);
    undoLast();
    EXPECT_EQ(landEvents(), before);
}

TEST_F(PaddockInspector, DetailEditsGoToTheLandEventAndRefuseText) {
    select({north(2)});
    inspector.EnterEventCell(rowOf("Apply N"));
    ASSERT_TRUE(inspector.DetailVisible());
    TNitrogen* nitrogen = inspector.DetailNitrogen();
    ASSERT_NE(nitrogen, nullptr);
    EXPECT_EQ(inspector.HeaderCaption2(), nitrogen->Name());
    std::vector<std::string> messages;
    // The handler collects the messages the inspector raises, so the refused text can be shown to
    // have told the user once. It is declared after the vector it fills and is destroyed before
    // it.
    const NotifyHandler notify([&](const std::string& message) { messages.push_back(message); },
                               [] {});
    const float rate = nitrogen->Rate();
    UndoLog().Add("Marker", "", "");
    // Row 4 is the rate. Text is refused with a message, the old rate stays and the marker stays
    // the newest undo entry.
    type(&TFrameWedgePaddockInspector::NitrogenAfterEdit, 4, "forty");
    EXPECT_FLOAT_EQ(nitrogen->Rate(), rate);
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(), "Marker");
    EXPECT_EQ(messages.size(), 1u);
    type(&TFrameWedgePaddockInspector::NitrogenAfterEdit, 4, "55");
    EXPECT_FLOAT_EQ(nitrogen->Rate(), 55.0f);
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(),
              "Edit Nitrogen " + nitrogen->Name());
    // Row 6 is the number of days, kept as a whole number: 30.5 becomes 31.
    type(&TFrameWedgePaddockInspector::NitrogenAfterEdit, 6, "30.5");
    EXPECT_EQ(nitrogen->Days(), 31);
    // Row 5 is the response, which must stay above zero, so the typed 0 is not kept.
    type(&TFrameWedgePaddockInspector::NitrogenAfterEdit, 5, "0");
    EXPECT_GT(nitrogen->Response(), 0.0f);

    // N2 is taken out of the selection before S6 is added, so that the event rows belong to the
    // south paddock alone.
    for (TPaddock* paddock : wedge.northPaddocks) paddock->SetSelected(false);
    select({south(6)});
    inspector.EnterEventCell(rowOf("Into Turnips"));
    TCrop* crop = inspector.DetailCrop();
    ASSERT_NE(crop, nullptr);
    TReportCellDraw& caption = inspector.FairReportDetail().Data().Cell();
    caption.Reset();
    caption.Row = 5;
    caption.Col = 0;
    inspector.GetCropCell(caption);
    EXPECT_EQ(caption.Text(), "tonnes/ha");
    const float yield = crop->RawYieldPerHa();
    // In the crop detail row 5 is the yield per hectare. A number followed by a letter is refused
    // as a whole, so 12x does not become 12.
    type(&TFrameWedgePaddockInspector::CropAfterEdit, 5, "12x");
    EXPECT_FLOAT_EQ(crop->RawYieldPerHa(), yield);
    type(&TFrameWedgePaddockInspector::CropAfterEdit, 5, "12.5");
    EXPECT_FLOAT_EQ(crop->RawYieldPerHa(), 12.5f);
}

TEST_F(PaddockInspector, ALockedViewChangesNothing) {
    select({north(1), north(2)});
    // The detail is opened before the lock, so the attempted rate edit has an application to act
    // on.
    inspector.EnterEventCell(rowOf("Apply N"));
    TNitrogen* nitrogen = inspector.DetailNitrogen();
    ASSERT_NE(nitrogen, nullptr);
    inspector.SetLocked(true);
    EXPECT_FALSE(inspector.btnCrop().Enabled);
    EXPECT_FALSE(inspector.btnNitrogen().Enabled);
    const std::string before = landEvents();
    UndoLog().Add("Marker", "", "");
    // The handlers are called directly, past the disabled buttons, so each of them has to honour
    // the lock itself. The unchanged events and the marker cover all of these calls together.
    inspector.mnuNewCrop().Click(0);
    inspector.pnlNitrogenClick();
    inspector.pnlPastureClick();
    inspector.ClickEventCell(2, rowOf("Apply N"));
    inspector.EnterEventCell(rowOf("Apply N"));
    type(&TFrameWedgePaddockInspector::NitrogenAfterEdit, 4, "20");
    EXPECT_EQ(landEvents(), before);
    EXPECT_NE(nitrogen->Rate(), 20.0f);
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(), "Marker");
}

}  // namespace
}  // namespace verdane::test
