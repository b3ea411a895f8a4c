/*
 * Drives the feeding-out editor through its grid callbacks, without a window: cells are asked for,
 * typed into and clicked as the grid would do it. The first fixture sets up 100 milkers and one
 * baleage, so that amounts can be worked out by hand. An entry runs from the typed text to the
 * diet line and on to the plan's fed-out record and the stock on hand. The second fixture replaces
 * the modal form with a scripted one, so that the page's opening code runs in full while the
 * script plays the user inside it.
 */
#include "screens/20-dairy/FrameIntakeMonth.h"

#include "Common/MonthCode.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "DairyIntakeTestSupport.h"
#include "dairy/DairyPeriodSet.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "grid/GridHost.h"
#include "herd/EventList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/Purchase.h"
#include "platform/rtl/FormatFloat.h"
#include "screens/20-dairy/FrameDairy.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Codes are year times 100 plus month, so this is November 2020.
constexpr std::int32_t FeedOutNovember = 202011;
// The colour expected of an on-hand cell once the stock has gone below zero.
constexpr TColor clPink = RGB(255, 174, 174);

// The standard farm with its cows opened at 112 head, so that 100 are milked over 1-10
// FeedOutNovember, and a baleage of 200 kg DM a bale, 12 bales on hand at the start, fed to nobody
// yet.
class IntakeMonth : public DairyIntakeTest {
protected:
    // The baleage already belongs to the farm when this body runs, as members are initialised
    // first. It then gets its properties, a diet line that feeds nothing, and a stock record in
    // the plan; diet and stock are separate and meet only through the feed.
    IntakeMonth() {
        cows().Events().Initial().SetNumber(112);
        m_baleage.Set1("Baleage", TFeedClass::fcConserved, "bales", 200.0f);
        m_baleage.Set2(100.0f, 10.5f, 70.0f, 45.0f, 90.0f);
        cows().Intake().Feeds().FindOrCreateByType(&m_baleage);
        m_farm.Plan()->Supps().FindOrCreateByFeed(m_baleage)->SetOpenOnHand(12.0f);
    }
    // The editor on the cows' milkers in 1-10 FeedOutNovember.
    void open(TFrameIntakeMonth& editor, std::int32_t subCode = 1) {
        // Sub codes 1 to 3 name the thirds of the month and 0 the month as a whole. Period and
        // state are set before the one Refresh, so it lays out the rows for both.
        editor.Month().SetCode(FeedOutNovember);
        editor.Month().SetSubCode(subCode);
        editor.SetLactState(TDairyState::dsLact);
        editor.SetSelObject(&cows());
        editor.Refresh();
    }
    // Asks the band's callback for a single cell, including the choices of a drop-down. The result
    // is a reference to the shared m_cell, so the next call overwrites it; read what is needed
    // before asking for another cell.
    TReportCell& cell(TFrameIntakeMonth& editor, TBandType band, int col, int row) {
        RAdudIvaruv& grid = editor.FairReport();
        RAdudIvaruvGroup& group = grid.GetGroups(0);
        RAdudIvaruvBand& source = band == TBandType::btColHeader ? group.ColHeader() : group.Data();
        m_cell.Reset();
        m_cell.NeedsList = true;
        m_cell.Col = col;
        m_cell.Row = row;
        source.GetOnGetCell()(grid, m_cell);
        return m_cell;
    }
    TReportCell& data(TFrameIntakeMonth& editor, int col, int row) {
        return cell(editor, TBandType::btData, col, row);
    }
    // Plays a finished edit by handing the text to the after-edit callback. It does not ask
    // whether the cell is editable, so the callback's own checks are tested too. Row comes before
    // column here, the reverse of data().
    void type(TFrameIntakeMonth& editor, int row, int col, const std::string& text) {
        RAdudIvaruv& grid = editor.FairReport();
        TReportCellDraw edit(&grid);
        edit.Row = row;
        edit.Col = col;
        edit.SetText(text);
        grid.GetGroups(0).Data().GetOnAfterEdit()(grid, edit);
    }
    // Also takes row before column, and reaches the click callback whether or not the cell shows
    // anything to click.
    void click(TFrameIntakeMonth& editor, int row, int col) {
        RAdudIvaruv& grid = editor.FairReport();
        TReportCellDraw at(&grid);
        at.Row = row;
        at.Col = col;
        grid.GetGroups(0).Data().GetOnClick()(grid, at);
    }
    // Looks through the diet lines only. Row MaxRow is the one for adding a feed and has no line;
    // -1 means that the diet lacks the feed.
    int rowOf(TFrameIntakeMonth& editor, const TFeed& feed) {
        for (int r = 0; r < editor.MaxRow(); ++r)
            if (editor.LineOfRow(r)->Feed() == &feed) return r;
        return -1;
    }
    TSupplement& baleageStock() { return *m_farm.Plan()->Supps().FindByFeed(m_baleage); }

    TFeed& m_baleage = static_cast<TFeed&>(*m_farm.Feeds().AddItem());
    TReportCell m_cell{nullptr};
};

TEST_F(IntakeMonth, HeaderRowsAndTheBoxedRowOfEachDietLine) {
    TFrameIntakeMonth editor;
    open(editor);
    EXPECT_EQ(editor.Title().PageName(), "Feeding Out");
    EXPECT_FALSE(editor.Title().IncludeObject());
    EXPECT_FLOAT_EQ(editor.Number(), 100.0f);
    EXPECT_EQ(editor.Days(), 10);
    // 100 head over 10 days make 1000 head-days, the figure that turns a daily amount per head
    // into a total for the period.
    EXPECT_FLOAT_EQ(editor.Denom(), 1000.0f);
    EXPECT_EQ(editor.InfoCaption(), "10 days, average head count 100.0");
    EXPECT_EQ(editor.MonthCaption(), "November 20");
    EXPECT_EQ(editor.ThirdCaption(), "1-10");
    EXPECT_EQ(editor.Title().DateRange, "November 20 1-10");
    EXPECT_EQ(editor.MonthEnd(), "10 Nov");
    EXPECT_EQ(editor.MaxRow(), cows().Intake().Supp().Count());
    // One row more than there are diet lines, for adding a feed.
    EXPECT_EQ(editor.FairReport().GetGroups(0).Data().RowCount(), editor.MaxRow() + 1);

    EXPECT_EQ(cell(editor, TBandType::btColHeader, 0, 0).Text(), "Feeding for Milkers 1-10 Nov 20");
    EXPECT_EQ(cell(editor, TBandType::btColHeader, 0, 0).ColSpan, 12);
    EXPECT_EQ(cell(editor, TBandType::btColHeader, 4, 1).Text(), "Daily DM per Head");
    EXPECT_EQ(cell(editor, TBandType::btColHeader, 4, 1).ColSpan, 2);
    EXPECT_EQ(cell(editor, TBandType::btColHeader, 6, 1).Text(), "Total");
    EXPECT_EQ(cell(editor, TBandType::btColHeader, 8, 1).Text(), "On-Hand 10 Nov");
    EXPECT_EQ(cell(editor, TBandType::btColHeader, 4, 0).ColWidth, 1.2);
    EXPECT_EQ(cell(editor, TBandType::btColHeader, 4, 1).ColWidth, 1.0);
    EXPECT_EQ(data(editor, 2, 0).ColWidth, 1.5);

    const int row = rowOf(editor, m_baleage);
    ASSERT_GE(row, 0);
    EXPECT_EQ(data(editor, 2, row).Text(), "Baleage");
    EXPECT_EQ(data(editor, 2, row).Color, LightenColor(m_baleage.Color(), 50));
    EXPECT_EQ(data(editor, 5, row).Text(), "kgDM/hd/d");
    EXPECT_EQ(data(editor, 7, row).Text(), "bales");
    EXPECT_EQ(data(editor, 9, row).Text(), "bales");
    // Nothing is fed yet: the amount is blank but can be typed in, and the stock still stands at
    // the opening 12 bales.
    EXPECT_EQ(data(editor, 4, row).State(), TCellState::csEditable);
    EXPECT_EQ(data(editor, 4, row).Text(), "");
    EXPECT_EQ(data(editor, 8, row).Text(), "12.00");
    EXPECT_EQ(data(editor, 8, row).Color, RGB(255, 255, 224));
    // Offered, and styled as a link, because this line feeds nothing.
    EXPECT_EQ(data(editor, 10, row).Text(), "Remove");
    EXPECT_TRUE(data(editor, 10, row).Underline);
    EXPECT_EQ(data(editor, 10, row).TextColor, RGB(0, 0, 255));
    EXPECT_EQ(data(editor, 2, editor.MaxRow()).Text(), "Add a Feed");
}

TEST_F(IntakeMonth, UnitsAreTheDailyDryMatterOfTheGroupOverThePeriod) {
    TFrameIntakeMonth editor;
    open(editor);
    const int row = rowOf(editor, m_baleage);
    type(editor, row, 4, "2");
    // 2 kg a head over 1000 head-days is 2000 kg, and at 200 kg a bale that makes 10 bales.
    EXPECT_EQ(data(editor, 4, row).Text(), "2.00");
    EXPECT_EQ(data(editor, 6, row).Text(), "10.00");
    type(editor, row, 6, "5");
    // The other way round, 5 bales are 1000 kg, or 1 kg a head a day.
    EXPECT_EQ(data(editor, 4, row).Text(), "1.00");
    // The diet stores kg of dry matter per head per day, even when the entry was made in bales.
    EXPECT_FLOAT_EQ(
        cows().Intake().Feeds().GetFeedByType(&m_baleage)->Lact().GetDMRemoved(FeedOutNovember, 1),
        1.0f);
    // Text that is not a number writes nothing.
    type(editor, row, 6, "5x");
    EXPECT_EQ(data(editor, 6, row).Text(), "5.00");
}

TEST_F(IntakeMonth, AnEntryMovesTheFedOutRecordAndIsNotCappedByTheStock) {
    TFrameIntakeMonth editor;
    open(editor);
    const int row = rowOf(editor, m_baleage);
    // Confirms that the check is on to begin with; otherwise finding it on after the entry would
    // prove nothing.
    ASSERT_TRUE(cows().Intake().CheckInventory());
    type(editor, row, 6, "10");
    EXPECT_EQ(data(editor, 8, row).Text(), "2.00");
    // Taken after the 10 bales, so the 15 typed next must raise the record by 5. Comparing the
    // difference avoids relying on the record's absolute size.
    const float fed = baleageStock().GetFedOut(FeedOutNovember, 1, TFedTo::ftTotal, false);
    type(editor, row, 6, "15");
    // 15 bales although 12 were on hand: the stock check was off for the entry, and on again.
    EXPECT_EQ(data(editor, 6, row).Text(), "15.00");
    EXPECT_TRUE(cows().Intake().CheckInventory());
    EXPECT_NEAR(baleageStock().GetFedOut(FeedOutNovember, 1, TFedTo::ftTotal, false), fed + 5,
                1e-3);
    // 12 bales on hand less 15 fed.
    EXPECT_EQ(data(editor, 8, row).Text(), "-3.00");
    EXPECT_EQ(data(editor, 8, row).Color, clPink);
    // A line that feeds offers no removal.
    EXPECT_EQ(data(editor, 10, row).Text(), "");
    // The cell is blank, but the click still reaches the callback, which must leave a feeding line
    // alone.
    click(editor, row, 10);
    EXPECT_NE(cows().Intake().Feeds().GetFeedByType(&m_baleage), nullptr);
}

TEST_F(IntakeMonth, RemoveDeletesALineThatFeedsNothing) {
    TFrameIntakeMonth editor;
    open(editor);
    const int lines = editor.MaxRow();
    click(editor, rowOf(editor, m_baleage), 10);
    EXPECT_EQ(cows().Intake().Feeds().GetFeedByType(&m_baleage), nullptr);
    EXPECT_EQ(editor.MaxRow(), lines - 1);
}

TEST_F(IntakeMonth, AddAFeedOffersOnlyFeedsTheDietLacks) {
    addFeed("Barley grain", TFeedClass::fcBought);
    addFeed("Kale crop sold", TFeedClass::fcCashCrop);
    TFrameIntakeMonth editor;
    open(editor);
    // The first choice is a prompt and not a feed. The cash crop is not offered, and neither is
    // the baleage, which is in the diet already.
    const std::vector<std::string> expected = {"Add another feed", "Barley grain", "Calf Meal",
                                               "Colostrum/Milk", "Milk Replacer"};
    EXPECT_EQ(editor.AddFeedChoices(), expected);
    EXPECT_EQ(data(editor, 2, editor.MaxRow()).Items, expected);
    const int lines = editor.MaxRow();
    // Picking the prompt must not add a line.
    type(editor, editor.MaxRow(), 2, "Add another feed");
    EXPECT_EQ(editor.MaxRow(), lines);
    // MaxRow is read afresh for each entry, because a new line pushes the adding row down by one.
    type(editor, editor.MaxRow(), 2, "Barley grain");
    EXPECT_EQ(editor.MaxRow(), lines + 1);
    EXPECT_TRUE(cows().Intake().Using(&feedNamed("Barley grain")));
    const std::vector<std::string> after = editor.AddFeedChoices();
    EXPECT_EQ(std::count(after.begin(), after.end(), "Barley grain"), 0);
}

TEST_F(IntakeMonth, ThePeriodAndStateComeFromTheMenusAndArrowsStopAtTheRunsEnds) {
    TFrameIntakeMonth editor;
    open(editor, 0);
    TMonthRange& run = *cal().Run();
    // The arrows are bounded by the run's months, while the month menu lists those of the display
    // range; the test expects both to start at the same month.
    const std::int32_t first = run.Start1Code();
    const std::int32_t last = run.Months().Last()->Code();
    EXPECT_EQ(editor.mnuMonth().Count(), cal().Display()->Months().Count());
    EXPECT_EQ(editor.mnuMonth().Item(0).Caption, "June 20");
    EXPECT_EQ(editor.mnuMonth().Item(0).Tag, first);
    editor.mnuMonth().Click(0);
    EXPECT_EQ(editor.Month().Code(), first);
    // Nothing precedes the run's first month, nor its first third, which is checked after the next
    // menu click.
    EXPECT_FALSE(editor.PrevEnabled());
    EXPECT_TRUE(editor.NextEnabled());
    editor.mnuThird().Click(1);
    EXPECT_FALSE(editor.PrevEnabled());
    // The step has the length of the period shown: from the first third it goes to the second, not
    // to the next month.
    editor.btnNextClick();
    EXPECT_EQ(editor.Month().SubCode(), 2);
    EXPECT_TRUE(editor.PrevEnabled());

    editor.mnuMonth().Click(editor.mnuMonth().Count() - 1);
    ASSERT_EQ(editor.Month().Code(), last);
    editor.mnuThird().Click(3);
    EXPECT_FALSE(editor.NextEnabled());
    // Opening the menu brings its captions and check marks up to date; the last third's caption
    // depends on the length of the month.
    editor.btnThirdClick();
    EXPECT_EQ(editor.mnuThird().Item(3).Caption, "21-31");
    EXPECT_TRUE(editor.mnuThird().Item(3).Checked);
    // Item 0 goes back to the whole month, so the step back below lands on the previous month and
    // not on a third.
    editor.mnuThird().Click(0);
    EXPECT_FALSE(editor.NextEnabled());
    EXPECT_TRUE(editor.PrevEnabled());
    editor.btnPrevClick();
    EXPECT_EQ(editor.Month().Code(), PrevMonthCode(last));
    EXPECT_TRUE(editor.NextEnabled());

    editor.mnuState().Click(1);
    EXPECT_EQ(editor.LactState(), TDairyState::dsDry);
    EXPECT_EQ(editor.StateCaption(), "Dries");
    editor.btnStateClick();
    EXPECT_TRUE(editor.mnuState().Item(1).Checked);
    EXPECT_FALSE(editor.mnuState().Item(0).Checked);
    // The editor works on milkers or on dries, so a request for all is ignored and the state it
    // had remains.
    editor.SetLactState(TDairyState::dsAll);
    EXPECT_EQ(editor.LactState(), TDairyState::dsDry);
}

TEST_F(IntakeMonth, HelpShowsItsPageAlwaysTheFirstTimeAndDoneClosesTheForm) {
    TFrameIntakeMonth editor;
    open(editor);
    // Records each request in order. The flag is true only for the first click, so later clicks
    // leave it to the receiver whether to show the page.
    std::vector<std::pair<std::string, bool>> asked;
    editor.OnShowHelpPage = [&](const std::string& page, bool always) {
        asked.emplace_back(page, always);
    };
    editor.btnShowHelpClick();
    editor.btnShowHelpClick();
    EXPECT_EQ(asked,
              (std::vector<std::pair<std::string, bool>>{{"feedout", true}, {"feedout", false}}));
    int closed = 0;
    editor.OnClose = [&] { ++closed; };
    editor.btnDoneClick();
    EXPECT_EQ(closed, 1);
}

// The opener, "Feeding Out...": a form that runs a script while it is shown.
class ScriptedFeedingOut : public FeedingOutDialog {
public:
    // Records how it was called and then runs the script before returning. The script therefore
    // sees what holds while the form is open, such as suspended objects and faded pages. Without a
    // script it returns at once.
    void ShowModal(TFrameIntakeMonth& editor, const TVerdanePalette&, const std::string& caption,
                   const std::string& layoutKey, TPoint screenPoint) override {
        ++Shown;
        Caption = caption;
        LayoutKey = layoutKey;
        At = screenPoint;
        if (Script) Script(editor);
    }
    int Shown = 0;
    std::string Caption;
    std::string LayoutKey;
    TPoint At;
    std::function<void(TFrameIntakeMonth&)> Script;
};

// Supplies only a screen position for the grid, from which the place of the form is worked out.
class PlacedGrid : public ReportGridHost {
public:
    void RequestRepaint() override {}
    bool HasFocus() const override { return false; }
    TPoint PaintPanelOrigin() const override { return {200, 100}; }
};

class FeedingOut : public IntakeMonth {
protected:
    // Declared before the scope that refers to it, so that it exists first and is destroyed last.
    ScriptedFeedingOut m_form;
    FeedingOutDialogScope m_scope{m_form};
};

TEST_F(FeedingOut, OpensTheSelectedPeriodForTheMilkersWithEverythingSuspended) {
    TFrameDairy page;
    page.SetSelObject(&cows());
    // The page shows all cows, but the editor needs one group; the script expects it to open on
    // the milkers.
    page.SetLactState(TDairyState::dsAll);
    page.Refresh();
    TFrameDairyIntake& intake = page.FrameIntake();
    PlacedGrid host;
    intake.FairReport().SetHost(&host);
    // The month has to be expanded before its thirds are columns that can be selected.
    cal().SetExpanded(FeedOutNovember, true);
    intake.Refresh();
    // The second third of FeedOutNovember.
    TMonthList& parts = cal().Display()->SubMonths();
    int col = -1;
    // The sub-months start at grid column 4, so the one at index i is in column i + 4.
    for (int i = 0; i < parts.Count(); ++i)
        if (parts.GetMonth(i)->Code() == FeedOutNovember && parts.GetMonth(i)->SubCode() == 2)
            col = i + 4;
    intake.FairReport().SelectCell(0, TBandType::btTotal, col,
                                   rowOfType(intake, TIntakeRowType::irtPasture));
    // Stops here if the selection was not accepted, since the opener would then choose another
    // period.
    ASSERT_EQ(intake.FairReport().SelCol(), col);

    bool suspendedWhileShown = false;
    bool fadedWhileShown = false;
    // Suspension and fading are noted inside the script because both are undone by the time the
    // click returns.
    m_form.Script = [&](TFrameIntakeMonth& editor) {
        suspendedWhileShown = m_farm.Suspended() && cows().Suspended();
        fadedWhileShown = page.Faded() && intake.Faded();
        EXPECT_EQ(editor.Month().Code(), FeedOutNovember);
        EXPECT_EQ(editor.Month().SubCode(), 2);
        EXPECT_EQ(editor.LactState(), TDairyState::dsLact);
        EXPECT_EQ(editor.Mob(), &cows());
        EXPECT_FALSE(editor.HeaderVisible());
    };
    const int entries = UndoLog().Count();
    intake.btnFeedingOutClick();
    // The host is destroyed before the page, as it was declared later, so the grid must let go of
    // it first.
    intake.FairReport().SetHost(nullptr);
    ASSERT_EQ(m_form.Shown, 1);
    EXPECT_EQ(m_form.Caption, "Feeding Out");
    EXPECT_EQ(m_form.LayoutKey, "FeedOut");
    // The grid's origin at 200, 100 plus 15 in each direction.
    EXPECT_EQ(m_form.At, (TPoint{215, 115}));
    EXPECT_TRUE(suspendedWhileShown);
    EXPECT_TRUE(fadedWhileShown);
    EXPECT_FALSE(page.Faded());
    EXPECT_FALSE(m_farm.Suspended());
    EXPECT_FALSE(cows().Suspended());
    // Opening the form makes exactly one undo entry, even though this script changed nothing.
    ASSERT_EQ(UndoLog().Count(), entries + 1);
    EXPECT_EQ(UndoLog().GetItem(entries).Action(), "Edit");
    EXPECT_EQ(UndoLog().GetItem(entries).Element(), "Feeding");
    EXPECT_EQ(UndoLog().GetItem(entries).Operand(), "Cows");
}

TEST_F(FeedingOut, WithoutASelectedMonthTheFirstSubMonthOpensForTheDries) {
    // Expanding the first display month gives it sub-months, but no cell is selected, so the
    // opener has to fall back on the first of them.
    cal().SetExpanded(cal().Display()->Start1Code(), true);
    TFrameDairyIntake intake;
    intake.SetSelObject(&cows());
    intake.SetLactState(TDairyState::dsDry);
    intake.Refresh();
    m_form.Script = [&](TFrameIntakeMonth& editor) {
        EXPECT_EQ(editor.Month().Code(), cal().Display()->Start1Code());
        EXPECT_EQ(editor.Month().SubCode(), 1);
        EXPECT_EQ(editor.LactState(), TDairyState::dsDry);
    };
    intake.btnFeedingOutClick();
    EXPECT_EQ(m_form.Shown, 1);
    // With no grid host only the offset of 15 is left.
    EXPECT_EQ(m_form.At, (TPoint{15, 15}));
}

TEST_F(FeedingOut, AFailureWhileShownStillUnfadesAndResumes) {
    TFrameDairy page;
    page.SetSelObject(&cows());
    page.Refresh();
    // The exception must pass through the opener, and what it suspended and faded must be put back
    // on the way out.
    m_form.Script = [](TFrameIntakeMonth&) { throw std::runtime_error("form failed"); };
    EXPECT_THROW(page.FrameIntake().btnFeedingOutClick(), std::runtime_error);
    EXPECT_FALSE(page.Faded());
    EXPECT_FALSE(m_farm.Suspended());
    EXPECT_FALSE(cows().Suspended());
}

// The fed-out record follows the diet: the plan works it out again once the herd has run.
TEST_F(FeedingOut, UndoToTheFeedingEntryRestoresTheDietAndTheFedOutRecord) {
    TDairyFeed& line = *cows().Intake().Feeds().GetFeedByType(&m_baleage);
    line.Lact().SetDMRemoved(FeedOutNovember, 1, 2.0f);
    // The period set is fetched for its effect alone: it makes the herd run, and the plan's update
    // then works from that result. The order matters, and the helper is used before and after the
    // undo so that both figures are obtained in the same way.
    const auto plannedFedOut = [&] {
        cows().MobPeriods().AllUnits().GetMonthByCode(FeedOutNovember, 1);
        m_farm.Plan()->Supps().UpdateDairyFeeding();
        return baleageStock().GetFedOut(FeedOutNovember, 1, TFedTo::ftTotal, false);
    };
    const float fed = plannedFedOut();
    // 2 kg a head for 100 head over 10 days is about 10 bales, so the limit leaves room and only
    // rules out an empty record.
    ASSERT_GT(fed, 5.0f);
    TFrameDairyIntake intake;
    intake.SetSelObject(&cows());
    intake.SetLactState(TDairyState::dsLact);
    intake.Refresh();
    float units = 0;
    m_form.Script = [&](TFrameIntakeMonth& editor) {
        // Nothing was selected on the page, so the script moves the editor to the period that
        // holds the feeding.
        editor.Month().SetCode(FeedOutNovember);
        editor.Month().SetSubCode(1);
        editor.Refresh();
        const int row = rowOf(editor, m_baleage);
        // Units per head and day times head-days gives the bales for the period: 2 / 200 * 1000 =
        // 10. Typing 5 more makes 15.
        units = line.Lact().GetUNRemoved(FeedOutNovember, 1) * editor.Denom();
        const float before = baleageStock().GetFedOut(FeedOutNovember, 1, TFedTo::ftTotal, false);
        type(editor, row, 6, FormatFloat("0.00", units + 5));
        EXPECT_NEAR(baleageStock().GetFedOut(FeedOutNovember, 1, TFedTo::ftTotal, false),
                    before + 5, 1e-3);
    };
    intake.btnFeedingOutClick();
    ASSERT_GT(units, 0.0f);
    // 15 bales come to about 3 kg a head, clearly above the 2 kg set at the start.
    EXPECT_GT(line.Lact().GetDMRemoved(FeedOutNovember, 1), 2.1f);
    const TUndoLogItem& entry = UndoLog().GetItem(UndoLog().Count() - 1);
    ASSERT_EQ(entry.Element(), "Feeding");
    // Goes back to the moment the entry began, which is before the script typed anything.
    m_root.Undo(entry.Began());
    EXPECT_NEAR(line.Lact().GetDMRemoved(FeedOutNovember, 1), 2.0f, 1e-4);
    EXPECT_NEAR(plannedFedOut(), fed, 1e-3);
}

TEST_F(FeedingOut, ALockedViewOpensTheEditorReadOnly) {
    TFrameDairyIntake intake;
    intake.SetSelObject(&cows());
    intake.SetLactState(TDairyState::dsLact);
    // The lock is set on the intake view only; the editor must take it over when it is opened.
    intake.SetLocked(true);
    intake.Refresh();
    m_form.Script = [&](TFrameIntakeMonth& editor) {
        editor.Month().SetCode(FeedOutNovember);
        editor.Month().SetSubCode(1);
        editor.Refresh();
        ASSERT_TRUE(editor.Locked());
        // The bound includes row MaxRow, so the row for adding a feed is checked as well.
        for (int row = 0; row <= editor.MaxRow(); ++row)
            for (int col = 0; col < 12; ++col) {
                SCOPED_TRACE(std::to_string(row) + "/" + std::to_string(col));
                TReportCell& shown = data(editor, col, row);
                EXPECT_NE(shown.State(), TCellState::csEditable);
                EXPECT_NE(shown.Text(), "Remove");
                EXPECT_NE(shown.Text(), "Add a Feed");
            }
        const int row = rowOf(editor, m_baleage);
        // The callbacks are called directly and bypass the cell states checked above, so each of
        // them has to refuse by itself: removal, an amount and a new feed.
        click(editor, row, 10);
        type(editor, row, 4, "2");
        type(editor, editor.MaxRow(), 2, "Calf Meal");
    };
    intake.btnFeedingOutClick();
    ASSERT_EQ(m_form.Shown, 1);
    // The line must still be there after the click on its removal column, and it must still feed
    // nothing.
    TDairyFeed* line = cows().Intake().Feeds().GetFeedByType(&m_baleage);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Lact().GetDMRemoved(FeedOutNovember, 1), 0.0f);
    EXPECT_FALSE(cows().Intake().Using(&feedNamed("Calf Meal")));
}

}  // namespace
}  // namespace verdane::test
