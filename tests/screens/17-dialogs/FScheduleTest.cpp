// The schedule increments editor over the bands of a works price class, and the memo editor.
#include "screens/17-dialogs/FSchedule.h"

#include "../../farm/FarmTestSupport.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/notify/Notify.h"
#include "screens/17-dialogs/FEditNote.h"
#include "screens/17-dialogs/ValueEditorWindows.h"
#include "stock/ScheduleIncrement.h"
#include "stock/ScheduleIncrementList.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

// Three bands: from 0, 200 and 250 kg, adjusting by -0.20, 0 and 0.15 per kg.
class ScheduleEditor : public ::testing::Test {
protected:
    // The list already holds one band, starting at 0 kg, so only the upper two are added. bands is
    // declared before editor and therefore outlives the pointer given to it.
    ScheduleEditor() {
        bands.SetCaption("Bull");
        bands.GetIncrement(0)->SetIncrement(-0.2f);
        for (const auto& [weight, increment] : {std::pair{200.0f, 0.0f}, {250.0f, 0.15f}}) {
            TScheduleIncrement& band = *bands.AddIncrement();
            band.SetMinCwt(weight);
            band.SetIncrement(increment);
        }
        editor.Schedule = &bands;
        editor.FormShow();
    }
    RAdudIvaruv& grid() { return editor.FairReport1(); }
    // Resets and reuses the band's own cell, so read the returned reference before asking for
    // another cell of the same band. The row comes before the column here.
    TReportCellDraw& cell(RAdudIvaruvBand& band, int row, int col) {
        TReportCellDraw& drawn = band.Cell();
        drawn.Reset();
        drawn.Row = row;
        drawn.Col = col;
        band.GetOnGetCell()(grid(), drawn);
        return drawn;
    }
    TReportCellDraw& data(int row, int col) { return cell(grid().Data(), row, col); }
    // Calls the after-edit handler directly, without looking at the cell's state, so an edit that
    // is not allowed has to be refused by the handler itself.
    void type(int row, int col, const std::string& text) {
        TReportCellDraw edit(&grid());
        edit.Row = row;
        edit.Col = col;
        edit.SetText(text);
        grid().Data().GetOnAfterEdit()(grid(), edit);
    }
    std::vector<float> lowerWeights() const {
        std::vector<float> weights;
        for (int i = 0; i < bands.Count(); ++i) weights.push_back(bands.GetIncrement(i)->MinCwt());
        return weights;
    }

    ScratchSettings settings;
    std::vector<std::string> messages;
    // Collects notices in messages, which is declared first because the lambda writes to it.
    const NotifyHandler notify{[this](const std::string& text) { messages.push_back(text); },
                               [] {}};
    TScheduleIncrementList bands{nullptr};
    TfrmSchedule editor;
};

TEST_F(ScheduleEditor, ThreeBandsShowThreeHeaderRowsAndFourDataRows) {
    ASSERT_EQ(grid().ColHeader().RowCount(), 3);
    // One row for each band, plus an empty one at the end.
    ASSERT_EQ(grid().Data().RowCount(), 4);
    EXPECT_TRUE(grid().Border());
    EXPECT_EQ(cell(grid().ColHeader(), 0, 0).Text(), "Bull");
    EXPECT_EQ(cell(grid().ColHeader(), 0, 0).ColSpan, 3);
    EXPECT_FALSE(cell(grid().ColHeader(), 0, 0).Shaded) << "white like every cell";
    EXPECT_EQ(cell(grid().ColHeader(), 1, 0).Text(), "kg Carcass Wt");
    EXPECT_EQ(cell(grid().ColHeader(), 1, 0).ColSpan, 2);
    EXPECT_FALSE(cell(grid().ColHeader(), 1, 2).Frame.Bottom.Visible);
    EXPECT_EQ(cell(grid().ColHeader(), 2, 0).Text(), "From");
    EXPECT_EQ(cell(grid().ColHeader(), 2, 1).Text(), "To");
    TReportCellDraw& unit = cell(grid().ColHeader(), 2, 2);
    EXPECT_EQ(unit.Text(), "($/kg Cwt)");
    EXPECT_FALSE(unit.Bold);
    EXPECT_FALSE(unit.Frame.Top.Visible);

    // A band's To is the From of the next band: the first ends at 200, where the second starts.
    // The signs < and > mark the open ends.
    const std::vector<std::vector<std::string>> expected = {
        {"<", "200", "-0.20"}, {"200", "250", "0.00"}, {"250", ">", "0.15"}, {"", "", ""}};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            SCOPED_TRACE(std::to_string(row) + "," + std::to_string(col));
            EXPECT_EQ(data(row, col).Text(), expected[row][col]);
            EXPECT_EQ(data(row, col).Color, clWhite);
        }
    EXPECT_TRUE(data(0, 0).Shaded);
    EXPECT_EQ(data(0, 0).State(), TCellState::csDisplay) << "the first From is not editable";
    EXPECT_EQ(data(1, 0).State(), TCellState::csEditable);
    EXPECT_EQ(data(3, 0).State(), TCellState::csEditable) << "the empty row takes a new band";
    EXPECT_EQ(data(1, 1).State(), TCellState::csDisplay);
    EXPECT_EQ(data(2, 2).State(), TCellState::csEditable);
    // The empty row has no band yet, so there is no increment to edit.
    EXPECT_EQ(data(3, 2).State(), TCellState::csDisplay);
}

TEST_F(ScheduleEditor, AWeightOnTheEmptyRowAddsABandAndARow) {
    type(3, 0, "300");
    EXPECT_EQ(lowerWeights(), (std::vector<float>{0, 200, 250, 300}));
    EXPECT_EQ(grid().Data().RowCount(), 5);
    EXPECT_EQ(data(4, 0).Text(), "");
    // The band from 250 had > as its To; it now ends where the new band starts.
    EXPECT_EQ(data(2, 1).Text(), "300");
    // Row 3 holds a band by now, so its increment takes an edit; the empty row has moved down to
    // row 4.
    type(3, 2, "0.25");
    EXPECT_FLOAT_EQ(bands.GetIncrement(3)->Increment(), 0.25f);
}

TEST_F(ScheduleEditor, ZeroInABandsFromRemovesItButATextThatIsNoNumberKeepsIt) {
    // Text that cannot be read as a number is reported and dropped, so it is not taken for the
    // zero that removes a band.
    type(1, 0, "abc");
    EXPECT_EQ(messages, std::vector<std::string>{"'abc' is not a valid number."});
    EXPECT_EQ(lowerWeights(), (std::vector<float>{0, 200, 250}));
    type(1, 2, "x");
    EXPECT_FLOAT_EQ(bands.GetIncrement(1)->Increment(), 0.0f);
    EXPECT_EQ(messages.size(), 2u);

    type(1, 0, "0");
    EXPECT_EQ(lowerWeights(), (std::vector<float>{0, 250}));
    // Two remaining bands and the empty row.
    EXPECT_EQ(grid().Data().RowCount(), 3);
    type(0, 0, "0");
    EXPECT_EQ(lowerWeights(), (std::vector<float>{0, 250})) << "the first band stays";
}

TEST_F(ScheduleEditor, ALockedScheduleIsLightYellowAndTakesNoEdit) {
    // Set after FormShow, yet it takes effect because the handlers look at it on each call.
    editor.Locked = true;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            SCOPED_TRACE(std::to_string(row) + "," + std::to_string(col));
            EXPECT_EQ(data(row, col).Color, RGB(255, 255, 224));
            EXPECT_EQ(data(row, col).State(), TCellState::csSelectable);
        }
    // These try a changed From, a new band on the empty row and a changed increment; none may get
    // through.
    type(1, 0, "210");
    type(3, 0, "400");
    type(2, 2, "1");
    EXPECT_EQ(lowerWeights(), (std::vector<float>{0, 200, 250}));
    EXPECT_FLOAT_EQ(bands.GetIncrement(2)->Increment(), 0.15f);
}

TEST_F(ScheduleEditor, TheEditorGoesBelowTheClickedCellWithinTheWorkArea) {
    editor.PlaceAtCell({1800, 400});
    // The window opens 4 to the right of the given point and 24 below it: 1800 + 4 and 400 + 24.
    EXPECT_EQ(editor.Left, 1804);
    EXPECT_EQ(editor.Top, 424);
    editor.KeepInWorkArea({0, 0, 1920, 1040});
    // From 1804 the window would run past the right edge at 1920, so it moves left until it just
    // fits. The top already fits and stays.
    EXPECT_EQ(editor.Left, 1920 - TfrmSchedule::Width);
    EXPECT_EQ(editor.Top, 424);
}

TEST(MemoEditor, AHeadingThatMayNotBeEditedKeepsTheKeyAndPutsTheFocusInTheText) {
    struct Row {
        bool canEditKey;
        const char* key;
    };
    // OK is given the heading Comment 2 in both cases. The locked editor keeps Farm Name, but the
    // text is replaced either way.
    for (const Row row : {Row{false, "Farm Name"}, Row{true, "Comment 2"}}) {
        SCOPED_TRACE(row.key);
        TfrmEditNote editor;
        editor.Key = "Farm Name";
        editor.Content = "Old text";
        editor.CanEditKey = row.canEditKey;
        EXPECT_EQ(editor.HeadingReadOnly(), !row.canEditKey);
        EXPECT_EQ(editor.FocusOnHeading(), row.canEditKey);
        editor.btnOKClick("Comment 2", "New text");
        EXPECT_TRUE(editor.OK());
        EXPECT_EQ(editor.Key, row.key);
        EXPECT_EQ(editor.Content, "New text");
    }
    TfrmEditNote cancelled;
    cancelled.Content = "Old text";
    TValueEditorWindows windows;
    // Takes the user's place when ShowModal runs and presses Cancel, which must leave the text as
    // it was.
    windows.EditNote = [](TfrmEditNote& form) { form.btnCancelClick(); };
    const ValueEditorWindowsScope scope(std::move(windows));
    cancelled.ShowModal();
    EXPECT_FALSE(cancelled.OK());
    EXPECT_EQ(cancelled.Content, "Old text");
}

}  // namespace
}  // namespace verdane::test
