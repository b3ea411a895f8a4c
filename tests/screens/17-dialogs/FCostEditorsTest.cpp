// The expense year's rate and cost editors and the expense timing popup.
#include "../../farm/FarmTestSupport.h"
#include "finance/ExpenseArray.h"
#include "finance/ExpenseBreeding.h"
#include "finance/ExpenseModel.h"
#include "finance/ExpenseTiming.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/notify/Notify.h"
#include "screens/17-dialogs/FEditBreedingCosts.h"
#include "screens/17-dialogs/FEditCosts.h"
#include "screens/17-dialogs/FEditHealthCosts.h"
#include "screens/17-dialogs/FExpenseTiming1.h"
#include "screens/17-dialogs/InPlaceEdit.h"
#include "screens/17-dialogs/ValueEditorWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

// Asks the band's handler for one cell, as painting would. The cell belongs to the band and is
// reused, so the returned reference holds this cell's values just until the next call for the same
// band. Reset keeps the style of the previous cell from showing through.
TReportCellDraw& cellOf(RAdudIvaruvBand& band, int row, int col) {
    TReportCellDraw& cell = band.Cell();
    cell.Reset();
    cell.Row = row;
    cell.Col = col;
    band.GetOnGetCell()(band.Report(), cell);
    return cell;
}

// Runs the after-edit handler directly, whatever state the cell has. A locked editor therefore has
// to refuse the edit itself, and that is what the locked test relies on.
void typeInto(RAdudIvaruv& grid, int row, int col, const std::string& text) {
    TReportCellDraw cell(&grid);
    cell.Row = row;
    cell.Col = col;
    cell.SetText(text);
    grid.Data().GetOnAfterEdit()(grid, cell);
}

// The model rates of an expense year outside a farm, at their defaults.
class CostEditors : public ::testing::Test {
protected:
    // The expected figures in these tests, such as 67.50 for a cow or 250 for ET, are the defaults
    // set here.
    CostEditors() { rates.SetDefault(); }

    ScratchSettings settings;
    std::vector<std::string> messages;
    const NotifyHandler notify{[this](const std::string& text) { messages.push_back(text); },
                               [] {}};
    TExpenseModel rates{nullptr};
};

TEST_F(CostEditors, TheHealthGridListsTheEightDairyClassesWithTheirRates) {
    TfrmEditHealthCosts editor;
    // The editor is given the address of the model's own rates, so an edit changes them at once
    // and there is no copy to write back.
    editor.Data = &rates.Health();
    RAdudIvaruv& grid = editor.FairReport1();
    ASSERT_EQ(grid.Data().RowCount(), 8);
    EXPECT_EQ(grid.MaxColWidth, 200);
    EXPECT_FALSE(grid.Border());
    EXPECT_EQ(cellOf(grid.ColHeader(), 0, 0).Text(), "Stock Class");
    TReportCellDraw& unit = cellOf(grid.ColHeader(), 0, 1);
    EXPECT_EQ(unit.Text(), "$ / hd / yr");
    EXPECT_EQ(unit.Color, RGB(224, 224, 224));
    EXPECT_EQ(unit.Frame.Top.Color, RGB(64, 64, 64));
    EXPECT_EQ(unit.ColWidth, 0.5);
    std::vector<std::string> classes;
    // The text is taken out of the shared cell on each pass, before the next row overwrites it.
    // The row number is also the index used by SetByIndex and GetByIndex.
    for (int row = 0; row < 8; ++row) classes.push_back(cellOf(grid.Data(), row, 0).Text());
    EXPECT_EQ(classes,
              (std::vector<std::string>{"Heifer Calf", "1-Year Heifer", "2-Year Heifer", "Cow",
                                        "Bull Calf", "1-Year Bull", "2-Year Bull", "Bull"}));
    TReportCellDraw& cow = cellOf(grid.Data(), 3, 1);
    EXPECT_EQ(cow.Text(), "67.50");
    EXPECT_EQ(cow.Alignment, TCellAlignment::caCenterRight);
    EXPECT_EQ(cow.State(), TCellState::csEditable);
    rates.Health().SetByIndex(6, 0.0f);
    EXPECT_EQ(cellOf(grid.Data(), 6, 1).Text(), "") << "zero shows blank";
}

TEST_F(CostEditors, AHealthRateEditWritesTheRateAndANonNumberWritesNothing) {
    TfrmEditHealthCosts editor;
    editor.Data = &rates.Health();
    typeInto(editor.FairReport1(), 1, 1, "41.25");
    EXPECT_FLOAT_EQ(rates.Health().GetByIndex(1), 41.25f);
    typeInto(editor.FairReport1(), 1, 1, "4x");
    EXPECT_EQ(messages, std::vector<std::string>{"'4x' is not a valid number."});
    // The rejected text leaves the last good rate in place, not the default and not zero.
    EXPECT_FLOAT_EQ(rates.Health().GetByIndex(1), 41.25f);
}

TEST_F(CostEditors, ALockedHealthEditorShowsLightYellowAndTakesNoEdit) {
    TfrmEditHealthCosts editor;
    editor.Data = &rates.Health();
    editor.Locked = true;
    for (int row = 0; row < 8; ++row) {
        TReportCellDraw& rate = cellOf(editor.FairReport1().Data(), row, 1);
        EXPECT_EQ(rate.Color, RGB(255, 255, 224));
        EXPECT_EQ(rate.State(), TCellState::csDisplay);
    }
    // The edit arrives even though the cell is marked as display, and the rate must still keep its
    // default of 35.
    typeInto(editor.FairReport1(), 0, 1, "99");
    EXPECT_FLOAT_EQ(rates.Health().GetByIndex(0), 35.0f);
}

// The editors write into the model while they are open, so Cancel cannot simply discard a form.
// The caller puts a guard around the model, and the rates go back to their former values unless
// the guard is confirmed after OK.
TEST_F(CostEditors, CancelInARateEditorLeavesTheRatesAsTheyWere) {
    struct Row {
        const char* name;
        bool ok;
    };
    for (const Row row : {Row{"OK", true}, Row{"Cancel", false}}) {
        SCOPED_TRACE(row.name);
        // The OK row leaves changed rates behind, so each row starts again from the defaults.
        rates.SetDefault();
        TfrmEditHealthCosts health;
        health.Data = &rates.Health();
        TfrmEditBreedingCosts breeding;
        breeding.Data = &rates;
        TValueEditorWindows windows;
        windows.EditHealthCosts = [&](TfrmEditHealthCosts& form) {
            typeInto(form.FairReport1(), 3, 1, "80");
            row.ok ? form.btnOKClick() : form.btnCancelClick();
        };
        windows.EditBreedingCosts = [&](TfrmEditBreedingCosts& form) {
            // FormShow loads the fields from the model, so it has to run before a value is typed,
            // or it would overwrite the 300.
            form.FormShow();
            form.edtET.Value = 300;
            form.edtETValidate();
            row.ok ? form.btnOKClick() : form.btnCancelClick();
        };
        // Keeps the two answering functions registered for the rest of this pass; ShowModal below
        // reaches the forms through them.
        const ValueEditorWindowsScope scope(std::move(windows));
        {
            // Each guard lives in a block of its own, so an unconfirmed one has put the rates back
            // before the next editor opens and before the results are read.
            InPlaceEditGuard edit(rates);
            health.ShowModal();
            if (health.OK()) edit.Confirm();
        }
        {
            InPlaceEditGuard edit(rates);
            breeding.ShowModal();
            if (breeding.OK()) edit.Confirm();
        }
        // Cancel brings back the defaults of 67.5 and 250, although both handlers had already run.
        EXPECT_FLOAT_EQ(rates.Health().GetByIndex(3), row.ok ? 80.0f : 67.5f);
        EXPECT_FLOAT_EQ(rates.Breeding().ET().Value(), row.ok ? 300.0f : 250.0f);
    }
}

TEST_F(CostEditors, TheBreedingFieldsShowTheModelAndWriteAtOnce) {
    TfrmEditBreedingCosts editor;
    editor.Data = &rates;
    editor.FormShow();
    EXPECT_EQ(editor.edtAI.Caption, "AI");
    EXPECT_EQ(editor.edtSexed.Caption, "Sexed Semen");
    EXPECT_EQ(editor.edtSexed.Suffix, "$/submission");
    EXPECT_EQ(editor.edtAI.Decimals, 2);
    EXPECT_FLOAT_EQ(editor.edtAI.Value, 25.0f);
    EXPECT_FLOAT_EQ(editor.edtSexed.Value, 50.0f);
    EXPECT_FALSE(editor.edtAI.ReadOnly);
    editor.edtSexed.Value = 61.5f;
    editor.edtSexedValidate();
    // The model has the new value as soon as the field is validated, with no OK in between.
    EXPECT_FLOAT_EQ(rates.Breeding().Sexed().Value(), 61.5f);

    TfrmEditBreedingCosts locked;
    locked.Data = &rates;
    // Locked is set before FormShow, which is where the fields are made read-only.
    locked.Locked = true;
    locked.FormShow();
    EXPECT_TRUE(locked.edtET.ReadOnly);
}

TEST_F(CostEditors, TheNitrogenCostAndTheUreaPriceFollowEachOther) {
    TfrmEditCosts editor;
    // The urea field belongs to the nitrogen use of this general cost editor and stays hidden
    // until SetUpNitrogen is called.
    EXPECT_FALSE(editor.edtUrea.Visible);
    editor.SetUpNitrogen(1.0f, "$");
    EXPECT_EQ(editor.Caption, "Nitrogen Fertiliser");
    EXPECT_EQ(editor.edtCost.Caption, "Nitrogen Cost");
    EXPECT_EQ(editor.edtCost.Suffix, "$/kg N");
    EXPECT_EQ(editor.edtUrea.Suffix, "$/t Urea");
    EXPECT_TRUE(editor.edtUrea.Visible);
    EXPECT_EQ(editor.edtCost.Decimals, 2);
    // A tonne of urea holds 460 kg of nitrogen, so 1 $/kg N corresponds to 460 $/t.
    EXPECT_FLOAT_EQ(editor.edtUrea.Value, 460.0f);
    editor.edtCost.Value = 1.2f;
    editor.edtCostValidate();
    // 1.2 * 460 = 552. The tolerance is there because 1.2 has no exact float value.
    EXPECT_NEAR(editor.edtUrea.Value, 552.0f, 1e-3);
    editor.edtUrea.Value = 690.0f;
    editor.edtUreaValidate();
    // The same factor the other way round: 690 / 460 = 1.5.
    EXPECT_FLOAT_EQ(editor.edtCost.Value, 1.5f);
}

// The timing popup over a timing of an expense line.
class TimingPopup : public CostEditors {
protected:
    TimingPopup() {
        // The timing is attached before FormShow, which reads its frequency and months into the
        // popup.
        popup.Timing = &timing;
        popup.FormShow();
    }
    // The boxes run in season order, so position 0 is July and position 11 is June.
    std::vector<bool> boxes() const {
        std::vector<bool> ticked;
        for (int p = 0; p < 12; ++p) ticked.push_back(popup.BoxChecked(p));
        return ticked;
    }

    TExpenseTiming timing{nullptr};
    TfrmExpTiming1 popup;
};

TEST_F(TimingPopup, QuarterlyOffersTheSeasonsFirstThreeMonthsAndAnnuallyAllTwelve) {
    EXPECT_EQ(popup.FreqIndex(), 0);
    EXPECT_FALSE(popup.FromEnabled());
    EXPECT_EQ(popup.FromCaption(), "");
    EXPECT_EQ(boxes(), std::vector<bool>(12, true));

    popup.edtFreqValidate(2);
    EXPECT_EQ(timing.Frequency(), TExpFreq::efQuarter);
    EXPECT_EQ(popup.FromCaption(), "from");
    EXPECT_EQ(popup.FromItems(), (std::vector<std::string>{"July", "August", "September"}));
    EXPECT_TRUE(popup.FromEnabled());
    EXPECT_EQ(popup.FromIndex(), 0);
    popup.edtFromValidate(1);
    // The popup works with positions, the timing with calendar months: position 1 after July is
    // month 8.
    EXPECT_EQ(timing.From(), 8);
    EXPECT_EQ(popup.FromIndex(), 1);
    // August, November, February, May.
    EXPECT_EQ(boxes(), (std::vector<bool>{false, true, false, false, true, false, false, true,
                                          false, false, true, false}));

    // A change of frequency drops the August start, since a start picked for one frequency need
    // not be on offer for another.
    popup.edtFreqValidate(4);
    EXPECT_EQ(timing.From(), 7) << "a new frequency starts in July";
    EXPECT_EQ(popup.FromCaption(), "     in");
    ASSERT_EQ(popup.FromItems().size(), 12u);
    EXPECT_EQ(popup.FromItems().front(), "July");
    EXPECT_EQ(popup.FromItems().back(), "June");
    EXPECT_EQ(popup.FromIndex(), 0);
    popup.edtFromValidate(7);
    // 7 + 7 = 14 runs past December, and 14 - 12 = 2 is February.
    EXPECT_EQ(timing.From(), 2) << "position 7 counted from July";
    EXPECT_TRUE(popup.Panel1Visible());
    EXPECT_FALSE(popup.Panel2Visible());
}

// Under custom timing the twelve shares are kept at a sum of 100, with June as the balancing
// month. Note the two ways of counting: edtPctValidate takes a calendar month, while PctValue
// takes a position from July, so month 9 is read back at position 2.
TEST_F(TimingPopup, CustomPercentagesAreReconciledOnEveryChange) {
    popup.edtFreqValidate(5);
    EXPECT_TRUE(popup.Panel2Visible());
    EXPECT_FALSE(popup.Panel1Visible());
    EXPECT_FALSE(popup.FromEnabled());
    EXPECT_FALSE(popup.PctReadOnly());
    EXPECT_FLOAT_EQ(popup.PctValue(11), 100.0f) << "June takes what is missing";
    popup.edtPctValidate(7, 60.0f);
    EXPECT_FLOAT_EQ(popup.PctValue(0), 60.0f);
    // July now has 60, so June drops from 100 to the remaining 40.
    EXPECT_FLOAT_EQ(popup.PctValue(11), 40.0f);
    popup.edtPctValidate(9, 70.0f);
    // July's 60 leaves 40 to give out, so the 70 is cut to 40 and nothing is left for June.
    EXPECT_FLOAT_EQ(popup.PctValue(2), 40.0f) << "September is cut to what is left";
    EXPECT_FLOAT_EQ(popup.PctValue(11), 0.0f);
    EXPECT_FLOAT_EQ(timing.GetPctByMonth(9), 40.0f);
}

TEST_F(TimingPopup, ALockedTimingShowsButChangesNothing) {
    timing.SetFrequency(TExpFreq::efSixMonth);
    popup.Locked = true;
    // The popup was already shown by the fixture, so it is shown again to take up the new
    // frequency and the lock.
    popup.FormShow();
    EXPECT_FALSE(popup.FreqEnabled());
    EXPECT_FALSE(popup.FromEnabled());
    EXPECT_TRUE(popup.PctReadOnly());
    // The handlers are called despite the disabled controls, so this checks that they test the
    // lock themselves.
    popup.edtFreqValidate(1);
    popup.edtPctValidate(8, 20.0f);
    EXPECT_EQ(timing.Frequency(), TExpFreq::efSixMonth);
    EXPECT_FLOAT_EQ(timing.GetPctByMonth(8), 0.0f);
}

TEST_F(TimingPopup, SetPositionKeepsThePopupOnTheVirtualScreen) {
    popup.SetPosition(1800, 900);
    // SetPosition takes the point as given; the limits are applied by KeepOnScreen, which
    // therefore has to follow it.
    EXPECT_EQ(popup.Left, 1800);
    popup.KeepOnScreen({0, 0, 1920, 1080});
    // The popup is pushed back until its right edge is 5 pixels inside the screen and its bottom
    // edge 45 pixels above the lower end.
    EXPECT_EQ(popup.Left, 1920 - TfrmExpTiming1::Width - 5);
    EXPECT_EQ(popup.Top, 1080 - TfrmExpTiming1::Height - 45);
}

}  // namespace
}  // namespace verdane::test
