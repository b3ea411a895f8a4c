// The milk calibration editor on the standard farm System 2 of 2020, with the farm's actual milk
// entered for October at 90 % of the model.
#include "screens/20-dairy/FrameCalibrateMilk.h"

#include "Common/UndoClock.h"
#include "Common/UndoDaily.h"
#include "Common/UndoObject.h"
#include "DairyIntakeTestSupport.h"
#include "MilkEditorTestSupport.h"
#include "dairy/LactMobList.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MobMilk.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "farm/Blocks.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "herd/EventList.h"
#include "herd/Purchase.h"
#include "land/UtilisationList.h"
#include "model/SimpleField.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/rtl/FormatFloat.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A month code is the year times 100 plus the month, so 202010 is October 2020 and 202101 the
// January after it. A separate sub code picks the part of the month: 0 is the whole month, 1 to 3
// are its thirds.
constexpr std::int32_t kCalOctober = 202010;
// The background both total cells of row 12 take once the selected period counts as calibrated.
constexpr TColor kLime = RGB(0, 255, 0);

// Adds the actual milk and a calibration editor to the standard farm. A test calls open() first,
// since select(), rowOf() and cell() all go through m_editor and would dereference null before
// that.
class CalibrateMilk : public DairyIntakeTest {
protected:
    // The actual milk goes in before the snapshot is saved, so it belongs to the state the tests
    // start from and not to the changes made in an editor.
    CalibrateMilk() {
        enterActualMilk(kCalOctober, 0.9f);
        m_farm.SaveSnapshot();
    }
    TPlan& plan() { return *m_farm.Plan(); }
    // The plan's actual net milk for the month at that share of the model's.
    void enterActualMilk(std::int32_t code, float share) {
        // Takes the model's totals for the whole month, sub code 0. All three are read before the
        // first actual is written, so litres, fat and protein are shares of the same model result.
        // With a share of 0.9, 1000 litres in the model become 900 actual.
        TMonthMilk& net = plan().MilkPeriods().GetMonthByCode(code, 0)->Data().ModelNetMilk();
        const float litres = net.Litres().Total();
        const float fat = net.Fat().Total();
        const float protein = net.Protein().Total();
        plan().ActualNetMilk().SetTotalByMonth(code, 0, litres * share);
        plan().ActualNetFat().SetTotalByMonth(code, 0, fat * share);
        plan().ActualNetProtein().SetTotalByMonth(code, 0, protein * share);
        // The entered totals are flagged for use in this month only; other months stay without an
        // actual, which the November test relies on.
        plan().UseActualNet().SetByMonth(code, 0, true);
    }
    // Builds a new editor for the period. Month and sub code are set before the mob is selected,
    // so the editor gets its mob with the period already in place. An editor from an earlier call
    // is destroyed here, and references to it are dead afterwards.
    TFrameCalibrateMilk& open(std::int32_t code, std::int32_t sub) {
        m_editor = std::make_unique<TFrameCalibrateMilk>();
        m_editor->Month().SetCode(code);
        m_editor->Month().SetSubCode(sub);
        m_editor->SetSelObject(&cows());
        return *m_editor;
    }
    // Changes the period through the month bar's own click handler, so the editor reacts as it
    // does to a user.
    void select(std::int32_t sub) { m_editor->MonthBar().itmSubMonthClick(sub); }
    // Turns a row code into the table's row index, or -1 when the table has no such row. With the
    // rows 10, 11, 12, 20, 21, 22, 200, 23, code 200 gives 6.
    int rowOf(int code) {
        const std::vector<int>& rows = m_editor->Rows();
        const auto at = std::find(rows.begin(), rows.end(), code);
        return at == rows.end() ? -1 : static_cast<int>(at - rows.begin());
    }
    // Takes a row code, not an index. The cell is built anew on each call, so call it again after
    // an edit instead of keeping an old one.
    MilkGridCell cell(int col, int code) {
        return MilkGridCell(m_editor->FairReport(), col, rowOf(code));
    }
    // The pasture input of the milking cows, in kg DM a head a day. Auto searches over this value,
    // so the tests compare it before and after a run.
    float pastureOffered(std::int32_t code, std::int32_t sub) {
        return cows().Intake().Past().GetDMRemoved(TDairyState::dsLact, code, sub);
    }
    TPastoralBlock& block() { return *plan().Blocks().Pastoral().GetBlock(0); }
    // Null when the block's utilisation is of another type. Typing a utilisation can give the
    // block a different pattern object, so fetch it again after an edit; a pointer taken earlier
    // still means the old pattern.
    TUtilisation* blockPattern() { return dynamic_cast<TUtilisation*>(block().Utilisation()); }

    SuspendGuard m_suspended{m_farm};
    MilkMessages m_messages;
    // Declared last and therefore destroyed first, while the messages, the guard and the farm it
    // works on still exist.
    std::unique_ptr<TFrameCalibrateMilk> m_editor;
};

TEST_F(CalibrateMilk, TheTableListsTheMobTheTotalsAndEachBlockWithTheirColours) {
    TFrameCalibrateMilk& editor = open(kCalOctober, 0);
    EXPECT_EQ(editor.Title().PageName(), "Calibrate Milk");
    EXPECT_EQ(editor.Title().HelpPage(), "calibratemilk");
    EXPECT_EQ(editor.HeaderText(), "Calibrate Milk for Cows");
    EXPECT_FALSE(editor.NoLactatingMobs());
    // One milking mob: no mob button.
    EXPECT_FALSE(editor.btnMob().Visible());
    ASSERT_EQ(plan().Blocks().Pastoral().Count(), 1);
    // The codes name the kinds of row: 10 the heading, 11 the values per head, 12 the totals, 21
    // the caution line, 22 the block headings, and 200 the one pastoral block asserted above. Rows
    // 20 and 23 are checked below for their coloured top frames.
    EXPECT_EQ(editor.Rows(), (std::vector<int>{10, 11, 12, 20, 21, 22, 200, 23}));
    EXPECT_EQ(cell(1, 10)->Text(), "October 20");
    EXPECT_EQ(cell(3, 10)->Text(), "Pasture Offered");
    EXPECT_EQ(cell(5, 10)->Text(), "MS Model");
    EXPECT_EQ(cell(7, 10)->Text(), "MS Actual");
    // The heading covers columns 3 and 4, the value and its unit.
    EXPECT_EQ(cell(3, 10)->ColSpan, 2);
    EXPECT_EQ(cell(3, 10)->Color, RGB(166, 202, 240));
    EXPECT_EQ(cell(1, 11)->Text(), "Cows");
    TMobMilk& milk = cows().Milk();
    // Rounding to two decimals moves a value by at most 0.005; 0.006 leaves a little room for
    // float error.
    EXPECT_NEAR(std::stof(cell(5, 11)->Text()), milk.GetModelMSDailyPerHead(kCalOctober, 0), 0.006);
    EXPECT_NEAR(std::stof(cell(7, 11)->Text()), milk.GetActualMSDailyPerHead(kCalOctober, 0),
                0.006);
    EXPECT_EQ(cell(5, 11)->Color, RGB(211, 229, 248));
    EXPECT_EQ(cell(5, 11)->State(), TCellState::csSelectable);
    EXPECT_EQ(cell(6, 11)->Text(), "kg/hd/d");
    EXPECT_EQ(cell(4, 11)->Text(), "kgDM/hd/d");
    EXPECT_EQ(cell(3, 11)->Color, clWhite);
    EXPECT_EQ(cell(3, 11)->State(), TCellState::csEditable);
    EXPECT_EQ(cell(8, 12)->Text(), "kg Total");
    EXPECT_EQ(cell(1, 21)->Text(), "Adjust with caution");
    EXPECT_EQ(cell(1, 21)->TextColor, RGB(255, 0, 0));
    EXPECT_EQ(cell(1, 21)->Color, RGB(245, 216, 132));
    // Starting at column 1, the caution text covers columns 1 to 6, so the next cell of the row is
    // column 7.
    EXPECT_EQ(cell(1, 21)->ColSpan, 6);
    EXPECT_EQ(cell(7, 21)->Color, clBtnFace);
    EXPECT_EQ(cell(3, 22)->Text(), "Pasture Quality");
    EXPECT_EQ(cell(5, 22)->Text(), "Utilisation");
    EXPECT_EQ(cell(1, 200)->Text(), "Block");
    EXPECT_EQ(cell(4, 200)->Text(), "MJME/kgDM");
    EXPECT_EQ(cell(6, 200)->Text(), "%");
    // Grey marks a pasture quality that has not been typed in; it turns black once the user enters
    // one.
    EXPECT_EQ(cell(3, 200)->TextColor, RGB(128, 128, 128));
    // The pattern is asked by calendar month, 10, and not by month code. The cell shows whole
    // percent, hence the rounding of the expected value.
    EXPECT_FLOAT_EQ(std::stof(cell(5, 200)->Text()), std::round(blockPattern()->GetByMonth(10)));
    EXPECT_EQ(cell(5, 200)->State(), TCellState::csEditable);
    EXPECT_EQ(cell(1, 20)->Frame.Top.Color, RGB(166, 202, 240));
    EXPECT_EQ(cell(1, 23)->Frame.Top.Color, RGB(245, 216, 132));
    EXPECT_FALSE(cell(8, 10)->Frame.Right.Visible);
    // Actual milk is entered: Auto may run.
    EXPECT_TRUE(editor.btnAuto().Enabled());
    EXPECT_FALSE(editor.ProgressVisible());
}

TEST_F(CalibrateMilk, AutoBringsEachThirdWithin20KgOfItsActual) {
    TFrameCalibrateMilk& editor = open(kCalOctober, 0);
    TMobMilk& milk = cows().Milk();
    // At 90 % of the model no third may count as calibrated yet, or Auto would have nothing to
    // prove.
    for (std::int32_t third = 1; third <= 3; ++third)
        ASSERT_FALSE(milk.GetCalibrated(kCalOctober, third)) << third;
    std::vector<std::string> progress;
    // Set before the click because the whole search runs inside it; the hook collects the progress
    // text at each step.
    editor.OnProcessMessages = [&] { progress.push_back(editor.ProgressText()); };
    editor.btnAuto().Click();
    EXPECT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), ".");
    for (std::int32_t third = 1; third <= 3; ++third) {
        SCOPED_TRACE(third);
        // The limit is in kg of milk solids for the whole mob over the third, not per head.
        EXPECT_LE(
            std::fabs(milk.GetModelMS(kCalOctober, third) - milk.GetActualMS(kCalOctober, third)),
            20);
        // The table shows one period at a time, so each third is selected before its colours are
        // read.
        select(third);
        EXPECT_EQ(cell(5, 12)->Color, kLime);
        EXPECT_EQ(cell(7, 12)->Color, kLime);
    }
    EXPECT_FALSE(editor.ProgressVisible());
    EXPECT_FALSE(editor.Busy());
    EXPECT_EQ(editor.btnAuto().Caption(), "Auto");
    EXPECT_TRUE(editor.btnAuto().Enabled());
}

TEST_F(CalibrateMilk, AWholeMonthCalibratesOnlyTheThirdsNotYetCalibrated) {
    TFrameCalibrateMilk& editor = open(kCalOctober, 1);
    // Thirds 1 and 3 are calibrated one at a time, which leaves only the second open for the run
    // over the whole month.
    editor.btnAutoClick();
    select(3);
    editor.btnAutoClick();
    TMobMilk& milk = cows().Milk();
    ASSERT_TRUE(milk.GetCalibrated(kCalOctober, 1));
    ASSERT_TRUE(milk.GetCalibrated(kCalOctober, 3));
    ASSERT_FALSE(milk.GetCalibrated(kCalOctober, 2));
    // Taken after the single runs. The month run must leave the first and third values exactly as
    // they are and move only the second.
    const float first = pastureOffered(kCalOctober, 1);
    const float second = pastureOffered(kCalOctober, 2);
    const float third = pastureOffered(kCalOctober, 3);
    select(0);
    editor.btnAutoClick();
    EXPECT_FLOAT_EQ(pastureOffered(kCalOctober, 1), first);
    EXPECT_FLOAT_EQ(pastureOffered(kCalOctober, 3), third);
    EXPECT_NE(pastureOffered(kCalOctober, 2), second);
    EXPECT_TRUE(milk.GetCalibrated(kCalOctober, 2));
}

// An actual the model cannot reach leaves the pasture offered at a bound of the search: twice the
// model's milk at the most the search offers, at least 20 kg DM a head a day (as much as the
// model keeps of it); a trace of milk, below the model with 30 kg of supplement and no pasture,
// at none. The totals are not lime.
TEST_F(CalibrateMilk, AnUnreachableActualLeavesThePastureOfferedAtABound) {
    // One unreachable target: the actual as a share of the model, the supplement in kg DM a head a
    // day, and the bound where the search has to end.
    struct Case {
        const char* name;
        float share;
        float supplement;
        bool atMaximum;
    };
    const Case cases[] = {
        {"above the model at the most pasture", 2.0f, 0, true},
        {"below the model at no pasture", 0.0001f, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The actual is fixed before the supplement is added. The trace of milk is thus 0.0001 of
        // the model without the extra 30 kg, and the supplement then lifts the model further above
        // it.
        enterActualMilk(kCalOctober, c.share);
        if (c.supplement > 0)
            cows().Intake().Supp().SetDMRemoved(TDairyState::dsLact, kCalOctober, 2, c.supplement);
        TFrameCalibrateMilk& editor = open(kCalOctober, 2);
        editor.btnAutoClick();
        // Read after the run. It is the amount the model kept of the largest offer, so it can be
        // less than what was offered.
        const float maximum = editor.LactMobs().GetMob(0)->MaxIntake();
        EXPECT_FLOAT_EQ(pastureOffered(kCalOctober, 2), c.atMaximum ? maximum : 0.0f);
        EXPECT_FALSE(cows().Milk().GetCalibrated(kCalOctober, 2));
        EXPECT_NE(cell(5, 12)->Color, kLime);
        // A pasture offered of zero is shown as an empty cell, not as 0.00.
        EXPECT_EQ(cell(3, 11)->Text(), c.atMaximum ? FormatFloat("0.00", maximum) : "");
        if (!c.atMaximum) continue;
        // The search at the maximum again gives the model milk the editor shows.
        EXPECT_FLOAT_EQ(editor.ModelAtFraction(kCalOctober, 2, 1.0f),
                        cows().Milk().GetModelMS(kCalOctober, 2));
        // It offered at least 20 kg: no less stays than of an offer of 20 kg.
        cows().Intake().Past().SetDMRemoved(TDairyState::dsLact, kCalOctober, 2, 20);
        // The result is not needed. The call makes the model work with the 20 kg just set, so that
        // the next line reads what it kept of them.
        cows().Milk().GetModelMS(kCalOctober, 2);
        EXPECT_GE(maximum, pastureOffered(kCalOctober, 2) - 0.01f);
        // Guards the comparison above against passing on a kept amount that is trivially small.
        EXPECT_GT(maximum, 15);
    }
}

TEST_F(CalibrateMilk, WithoutActualMilkAutoIsDisabledAndSaysSo) {
    // Only October has actual milk, so November has no target to calibrate to.
    TFrameCalibrateMilk& editor = open(202011, 0);
    EXPECT_FALSE(editor.btnAuto().Enabled());
    const float before = pastureOffered(202011, 1);
    // The button is disabled, so the handler is called directly to show that it refuses by itself,
    // with a message and without touching the pasture.
    editor.btnAutoClick();
    EXPECT_EQ(m_messages.texts, std::vector<std::string>{"No Actual MS"});
    EXPECT_FLOAT_EQ(pastureOffered(202011, 1), before);
    // No actual: the actual cells stay empty.
    EXPECT_EQ(cell(7, 11)->Text(), "");
    EXPECT_EQ(cell(7, 12)->Text(), "");
}

TEST_F(CalibrateMilk, TheThreeInputsAreEditedForThePeriod) {
    TFrameCalibrateMilk& editor = open(kCalOctober, 2);
    RAdudIvaruv& table = editor.FairReport();
    ASSERT_TRUE(typeIntoCell(table, 3, rowOf(11), "12.5"));
    EXPECT_FLOAT_EQ(pastureOffered(kCalOctober, 2), 12.5f);
    ASSERT_TRUE(typeIntoCell(table, 3, rowOf(200), "11.8"));
    EXPECT_FLOAT_EQ(cows().Intake().PastQualActual().GetDailyByMonth(kCalOctober, 2), 11.8f);
    // The quality belongs to the selected third alone; the first third still has none.
    EXPECT_FLOAT_EQ(cows().Intake().PastQualActual().GetDailyByMonth(kCalOctober, 1), 0);
    EXPECT_EQ(cell(3, 200)->TextColor, clBlack);
    TUtilisation* shared = blockPattern();
    ASSERT_NE(shared, nullptr);
    const float sharedOctober = shared->GetByMonth(10);
    ASSERT_TRUE(typeIntoCell(table, 5, rowOf(200), "85"));
    TUtilisation* custom = blockPattern();
    // Typing a utilisation does not write to the pattern the block was using. The block gets a
    // pattern of its own with 85 for October, and the former one keeps its value for whoever else
    // uses it.
    ASSERT_NE(custom, shared);
    EXPECT_EQ(custom->Name(), "Block Custom");
    EXPECT_FLOAT_EQ(custom->GetByMonth(10), 85);
    EXPECT_FLOAT_EQ(shared->GetByMonth(10), sharedOctober);
    EXPECT_EQ(cell(5, 200)->Text(), "85");
    // A negative pasture offered and a typed word change nothing.
    ASSERT_TRUE(typeIntoCell(table, 3, rowOf(11), "-4"));
    // The cell accepts -4 as a number and the editor then turns it down with this message. The
    // word in the next step is refused by the cell itself, hence the false.
    EXPECT_EQ(m_messages.texts, std::vector<std::string>{"The value cannot be less than 0."});
    EXPECT_FALSE(typeIntoCell(table, 3, rowOf(11), "lots"));
    EXPECT_FLOAT_EQ(pastureOffered(kCalOctober, 2), 12.5f);
}

TEST_F(CalibrateMilk, CancelRestoresEveryInputChangedSinceOpeningAndOKKeepsThem) {
    // Cancel goes first because it puts everything back, so the OK pass begins with the same
    // inputs.
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "Cancel" : "OK");
        const float pasture = pastureOffered(kCalOctober, 1);
        const float quality = cows().Intake().PastQualActual().GetDailyByMonth(kCalOctober, 3);
        // The pointer is kept as well as its value: Cancel has to give the block back this very
        // pattern, not one with equal numbers.
        TUtilisation* pattern = blockPattern();
        const float utilisation = pattern->GetByMonth(10);
        const int patterns = m_farm.Utilisations().Count();
        TFrameCalibrateMilk& editor = open(kCalOctober, 1);
        int closes = 0;
        editor.OnCloseForm = [&] { ++closes; };
        editor.btnAutoClick();
        // The changes are spread over two thirds and three inputs, so a Cancel that restored only
        // the period last shown would fail.
        select(3);
        ASSERT_TRUE(typeIntoCell(editor.FairReport(), 3, rowOf(200), "12.2"));
        ASSERT_TRUE(typeIntoCell(editor.FairReport(), 5, rowOf(200), "70"));
        // Without a real change the restore checks below would pass for nothing.
        ASSERT_NE(pastureOffered(kCalOctober, 1), pasture);
        (cancel ? editor.btnCancel() : editor.btnOK()).Click();
        EXPECT_EQ(closes, 1);
        if (cancel) {
            EXPECT_FLOAT_EQ(pastureOffered(kCalOctober, 1), pasture);
            EXPECT_FLOAT_EQ(cows().Intake().PastQualActual().GetDailyByMonth(kCalOctober, 3),
                            quality);
            EXPECT_EQ(blockPattern(), pattern);
            EXPECT_FLOAT_EQ(pattern->GetByMonth(10), utilisation);
            EXPECT_EQ(m_farm.Utilisations().Count(), patterns);
            for (int i = 0; i < m_farm.Utilisations().Count(); ++i)
                EXPECT_EQ(m_farm.Utilisations().GetUtilisation(i)->Name().find("Custom"),
                          std::string::npos);
        } else {
            EXPECT_NE(pastureOffered(kCalOctober, 1), pasture);
            EXPECT_FLOAT_EQ(cows().Intake().PastQualActual().GetDailyByMonth(kCalOctober, 3),
                            12.2f);
            EXPECT_EQ(blockPattern()->Name(), "Block Custom");
        }
        // The editor is closed for good before the snapshot is saved, so the next pass opens on
        // the data this one ended with.
        m_editor.reset();
        m_farm.SaveSnapshot();
    }
}

// While Auto runs, the window's messages still run between its steps: a close asked for then
// (Cancel, or the form's own close) is refused, and the search finishes with the editor alive.
TEST_F(CalibrateMilk, WhileAutoRunsTheEditorRefusesToCloseOrCancel) {
    TFrameCalibrateMilk& editor = open(kCalOctober, 2);
    std::vector<bool> busyStates;
    editor.OnBusyChanged = [&](bool busy) { busyStates.push_back(busy); };
    int closes = 0;
    editor.OnCloseForm = [&] { ++closes; };
    int pumped = 0;
    bool refused = true;
    editor.OnProcessMessages = [&] {
        ++pumped;
        // Once false it stays false, so one step at which closing was possible fails the test.
        refused = refused && !editor.CanClose() && !editor.btnCancel().Enabled() &&
                  !editor.btnOK().Enabled() && !editor.MonthBar().btnNext().Enabled();
        // The handlers are called directly too, since disabled buttons alone would not show that
        // the handlers refuse while the search runs.
        editor.btnCancelClick();
        editor.btnOKClick();
        editor.itmMobClick(0);
        editor.MonthBar().btnNext().Click();
    };
    editor.btnAutoClick();
    EXPECT_GT(pumped, 0);
    EXPECT_TRUE(refused);
    EXPECT_EQ(closes, 0);
    // Busy is reported exactly once at the start and once at the end, not at every step.
    EXPECT_EQ(busyStates, (std::vector<bool>{true, false}));
    EXPECT_TRUE(editor.CanClose());
    // Had the click on Next been obeyed during the run, the period would have moved on.
    EXPECT_EQ(editor.Month().SubCode(), 2);
    EXPECT_TRUE(cows().Milk().GetCalibrated(kCalOctober, 2));
    editor.btnCancel().Click();
    EXPECT_EQ(closes, 1);
}

TEST_F(CalibrateMilk, LockedNothingIsEditableAndAutoIsDisabled) {
    auto editor = std::make_unique<TFrameCalibrateMilk>();
    // The lock is set before the mob is selected, so open(), which does both steps at once, cannot
    // be used here.
    editor->SetLocked(true);
    m_editor = std::move(editor);
    m_editor->Month().SetCode(kCalOctober);
    m_editor->SetSelObject(&cows());
    EXPECT_FALSE(m_editor->btnAuto().Enabled());
    EXPECT_EQ(cell(3, 11)->State(), TCellState::csSelectable);
    EXPECT_EQ(cell(3, 200)->State(), TCellState::csSelectable);
    EXPECT_EQ(cell(5, 200)->State(), TCellState::csSelectable);
    const float before = pastureOffered(kCalOctober, 1);
    m_editor->btnAutoClick();
    // A locked cell cannot be typed into, so a finished edit is built by hand and passed to the
    // handler, which has to ignore it.
    TReportCellDraw edit(&m_editor->FairReport());
    edit.Col = 5;
    edit.Row = rowOf(200);
    edit.SetText("50");
    m_editor->TableAfterEdit(m_editor->FairReport(), edit);
    EXPECT_FLOAT_EQ(pastureOffered(kCalOctober, 1), before);
    EXPECT_EQ(blockPattern()->Name().find("Custom"), std::string::npos);
}

TEST_F(CalibrateMilk, ThePlotMarksTheSelectedPeriodAndTheCalibratedThirds) {
    cal().SetMonitoring(true);
    cal().SetCurrent1Code(202012);
    TFrameCalibrateMilk& editor = open(kCalOctober, 2);
    // Calibrates the second third first; the green line looked for below is drawn for calibrated
    // thirds.
    editor.btnAutoClick();
    RecordingCanvas canvas;
    const TRect rect{0, 0, 800, 250};
    PaintPlotPicture(
        editor.Plot(), canvas, rect, rect,
        [&](Canvas& target, const TRect& area) { editor.PlotPanelPaint(target, area); }, {}, true);
    // Counts the recorded calls of one kind whose brush has the given colour.
    const auto count = [&](RecordingCanvas::Kind kind, TColor color) {
        return std::count_if(canvas.calls().begin(), canvas.calls().end(), [&](const auto& call) {
            return call.kind == kind && call.brush.Color == color;
        });
    };
    // One third selected: its background and its yellow bar.
    EXPECT_EQ(count(RecordingCanvas::Kind::FillRect, RGB(255, 255, 204)), 1);
    EXPECT_EQ(count(RecordingCanvas::Kind::FillRect, RGB(255, 255, 0)), 1);
    // The actual line of the calibrated third in green darkened by 20 %, twice the pixel scale.
    const bool green =
        std::any_of(canvas.calls().begin(), canvas.calls().end(), [](const auto& call) {
            // Full green darkened by 20 % is 255 × 0.8 = 204.
            return call.kind == RecordingCanvas::Kind::Line && call.pen.Color == RGB(0, 204, 0) &&
                   call.pen.Width == 2;
        });
    EXPECT_TRUE(green);
    // The axis spans the display range in days, up to the highest milk per day.
    EXPECT_FLOAT_EQ(editor.Plot().AxisBottom().MaxValue(),
                    static_cast<float>(cal().Display()->Days()));
    EXPECT_FLOAT_EQ(editor.Plot().AxisLeft().MaxValue(), cows().Milk().AxisMax());
}

TEST_F(CalibrateMilk, AClickOnThePlotPicksThePeriodUnderIt) {
    TFrameCalibrateMilk& editor = open(kCalOctober, 2);
    RecordingCanvas canvas;
    // The plot is painted once before the clicks, so that its axes are laid out over this area
    // when days are turned into positions.
    const TRect rect{0, 0, 800, 250};
    PaintPlotPicture(
        editor.Plot(), canvas, rect, rect,
        [&](Canvas& target, const TRect& area) { editor.PlotPanelPaint(target, area); }, {}, true);
    TPlotAxis& bottom = editor.Plot().AxisBottom();
    TMonthRange& display = *cal().Display();
    // The 25th of January: its third third.
    const std::int32_t day = display.GetMonthByCode(202101)->StartDateInt() + 24;
    // The axis counts days from the start of the display range. From 1 June 2020 to 25 January
    // 2021 that is 238 days, and the added half aims at the middle of the day, clear of its edges.
    editor.pltLwtMouseUp(bottom.Position(static_cast<float>(day - display.StartDateInt()) + 0.5f));
    EXPECT_EQ(editor.Month().Code(), 202101);
    EXPECT_EQ(editor.Month().SubCode(), 3);
    // Left of the range nothing changes.
    editor.pltLwtMouseUp(bottom.Position(-40));
    EXPECT_EQ(editor.Month().Code(), 202101);
    // A whole month stays whole.
    select(0);
    // Day 3 of the range lies in June 2020. Since the whole month was selected, the click moves
    // the month but keeps sub code 0.
    editor.pltLwtMouseUp(bottom.Position(3));
    EXPECT_EQ(editor.Month().Code(), 202006);
    EXPECT_EQ(editor.Month().SubCode(), 0);
}

TEST_F(CalibrateMilk, TheRequiredHeightStacksPlotTableHeaderAndHint) {
    TFrameCalibrateMilk& editor = open(kCalOctober, 0);
    // Eight rows of 26 pixels, one for each row code with a single block, plus 3: 211. A further
    // block row would make the table higher.
    const int table = 8 * 26 + 3;
    EXPECT_EQ(editor.RequiredHeight(), TFrameCalibrateMilk::BottomBarHeight + 250 + table + 20 +
                                           TFrameCalibrateMilk::HintPanelHeight + 40 +
                                           TFrameCalibrateMilk::ToolBarHeight +
                                           TFrameCalibrateMilk::SubToolBarHeight + 15);
    EXPECT_EQ(editor.Legend().GetGroups(0).Data().RowCount(), 12);
    EXPECT_EQ(MilkGridCell(editor.Legend(), 0, 2)->Text(), "Calibrated");
}

// A plan without milking mobs shows only the notice.
TEST(CalibrateMilkEmpty, APlanWithoutMilkingMobsShowsNoLactatingMobs) {
    // Builds its own farm instead of using the fixture, which would enter actual milk for cows
    // that are to be removed here.
    ScratchSettings settings;
    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();
    TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    auto& heifers =
        static_cast<TDairy&>(*farm.Plan()->Enterprises().FindMobByName("1-Year Heifers"));
    auto& cowsMob = static_cast<TDairy&>(*farm.Plan()->Enterprises().FindMobByName("Cows"));
    // Without cows nobody milks.
    cowsMob.Events().Initial().SetNumber(0);
    // Declared after the farm, so it is destroyed before the data it shows.
    TFrameCalibrateMilk editor;
    editor.SetSelObject(&heifers);
    EXPECT_TRUE(editor.NoLactatingMobs());
    // The heifers are the selected object, yet they do not milk, so the editor takes no mob at
    // all.
    EXPECT_EQ(editor.CalibratedMob(), nullptr);
    EXPECT_FALSE(editor.btnMob().Visible());
}

}  // namespace
}  // namespace verdane::test
