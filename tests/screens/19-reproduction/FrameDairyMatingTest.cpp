/*
 * Exercises the seasonal mating detail by itself and inside the event list that hosts it. Most
 * tests show a mating, type into its submission grid or call an edit handler directly, and then
 * compare the grid, the mating's weeks and the undo log. Grid rows and week indexes run in step,
 * so row 1 is GetPeriod(1). Other tests follow a mating as its date carries it between the mob's
 * events and its history, and cover saved calving patterns and the locked state.
 */
#include "screens/19-reproduction/FrameDairyMating.h"

#include "Common/Calendar.h"
#include "MatingTestSupport.h"
#include "controls/model/PanelButton.h"
#include "herd/DairyBreeding.h"
#include "herd/MobEvent.h"
#include "platform/rtl/DateTime.h"
#include "screens/18-herd/events/EventDetailRegistry.h"
#include "screens/18-herd/events/FrameDairyMatings.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

constexpr int WeekCol = 0;
constexpr int SubmCol = 1;
constexpr int AIShareCol = 2;
constexpr int NMShareCol = 5;
constexpr int AIConcCol = 6;
constexpr int NMConcCol = 9;
constexpr int CalvingCol = 10;
constexpr int CumCol = 11;
constexpr int FemCol = 12;

// Owns one frame per test. The grid helpers read whatever mating was last passed to show(), so
// show() comes before any of them.
class SeasonalMatingDetail : public CowsMatingTest {
protected:
    TFrameDairyMating& show(TDairyMating& mating) {
        m_detail.SetSelObject(&mating);
        m_detail.Refresh();
        return m_detail;
    }
    RAdudIvaruvBand& header() { return m_detail.FairReportSubmission().GetGroups(0).ColHeader(); }
    RAdudIvaruvBand& data() { return m_detail.FairReportSubmission().GetGroups(0).Data(); }
    std::string text(int row, int col) { return bandCell(data(), row, col).Text(); }
    void type(int row, int col, const std::string& entry) { typeInto(data(), row, col, entry); }
    // Looks the weeks up through the frame's current mating on each call, so the result follows a
    // mating that has been replaced, reloaded or undone.
    TMatingPeriodList& weeks() { return m_detail.Mating()->Spread().Weeks(); }

    TFrameDairyMating m_detail;
};

TEST_F(SeasonalMatingDetail, IsTheEventListsDetailOfAMatingAndOfAHistoryMating) {
    EXPECT_EQ(EventDetailClass(19), &TFrameDairyMating::Class());
    TFrameDairyMatings list;
    list.SetSelObject(&cows());
    list.Refresh();
    // One list instance shows both matings in turn, which also proves that the detail can be
    // pointed from a stand-alone event to one held in the history.
    for (TDairyMating* mating : {&mating2020(), &historyMating()}) {
        SCOPED_TRACE(mating->DatedShortCaption());
        list.SetSelEvent(mating);
        list.Refresh();
        auto* detail = dynamic_cast<TFrameDairyMating*>(list.Detail());
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->Mating(), mating);
        EXPECT_FALSE(detail->HistoryOnly());
    }
    // The history mating came last in the loop, so the detail still shows it here. The static_cast
    // relies on the dynamic_cast above having succeeded for this mating.
    auto* detail = static_cast<TFrameDairyMating*>(list.Detail());
    // A mating from the history belongs to the mob's initial event, and Acquire reports that
    // owner. For a mating standing among the events it returns null, as a later test shows.
    EXPECT_EQ(detail->Acquire(), &cows().Events().Initial());
    EXPECT_EQ(detail->Title().ObjectName(), historyMating().DatedShortCaption());
    EXPECT_EQ(detail->Title().PageName(), "");
}

TEST_F(SeasonalMatingDetail, ShowsTheHerdTotalsAndTheSpreadsWeeks) {
    TFrameDairyMating& detail = show(mating2020());
    TDairyMating& mating = mating2020();
    EXPECT_TRUE(detail.chkMated().Checked);
    EXPECT_EQ(detail.edtCowsMated().Value, mating.NumMated());
    EXPECT_EQ(detail.edtInCalf().Value, mating.InCalfNum());
    EXPECT_FLOAT_EQ(static_cast<float>(detail.edtEmpty().Value), mating.Spread().EmptyPct());
    EXPECT_EQ(detail.edtEmpty().Suffix, "%");
    // Calving is the mating date plus 279 days: a start on 19 October 2020 gives 25 July 2021.
    EXPECT_DOUBLE_EQ(detail.edtCalving().Date, mating.EventDate() + 279);
    EXPECT_DOUBLE_EQ(detail.DateValue(), mating.EventDate());
    // Ten weeks with calvings (the eleventh week's records hold none) and the spare one.
    EXPECT_EQ(data().RowCount(), 11);
    EXPECT_EQ(data().ColCount(), 13);
    EXPECT_EQ(detail.CalvingColumn(), CalvingCol);
    EXPECT_EQ(text(0, SubmCol), "12");
    EXPECT_EQ(text(0, AIShareCol), "100");
    // A method with no share in the week shows a blank, not a zero, in both its share and its
    // conception cell. Row 0 is all AI, and by row 4 the conception figure has moved to the NM
    // column.
    EXPECT_EQ(text(0, NMShareCol), "");
    EXPECT_EQ(text(0, AIConcCol), "55");
    EXPECT_EQ(text(0, NMConcCol), "");
    EXPECT_EQ(text(4, AIConcCol), "");
    EXPECT_EQ(text(4, NMConcCol), "55");
    EXPECT_EQ(text(1, CumCol), "20");
    EXPECT_EQ(text(0, FemCol), "50");
}

TEST_F(SeasonalMatingDetail, HeadersSpanTheirGroupsAndHideTheEmbryoTransferColumns) {
    show(mating2020());
    const struct {
        int row;
        int col;
        const char* text;
        int colSpan;
        int rowSpan;
    } cells[] = {{0, WeekCol, "Week", 1, 2},       {0, SubmCol, "Subm.", 1, 1},
                 {1, SubmCol, "%", 1, 1},          {0, AIShareCol, "% of Submissions", 4, 1},
                 {1, AIShareCol, "AI", 1, 1},      {1, 3, "Sexed", 1, 1},
                 {1, NMShareCol, "NM", 1, 1},      {0, AIConcCol, "Conception Rates (%)", 4, 1},
                 {0, CalvingCol, "Calving", 3, 1}, {1, CalvingCol, "%", 1, 1},
                 {1, CumCol, "cum%", 1, 1},        {1, FemCol, "fem%", 1, 1}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.text);
        TReportCellDraw& cell = bandCell(header(), c.row, c.col);
        EXPECT_EQ(cell.Text(), c.text);
        EXPECT_EQ(cell.ColSpan, c.colSpan);
        EXPECT_EQ(cell.RowSpan, c.rowSpan);
    }
    // The "Subm." cell and the "%" below it are separate cells, so the border between them is
    // hidden from both sides to make them look like one.
    EXPECT_FALSE(bandCell(header(), 0, SubmCol).Frame.Bottom.Visible);
    EXPECT_FALSE(bandCell(header(), 1, SubmCol).Frame.Top.Visible);
    // Hidden columns keep their place at zero width, so the column constants stay valid whether or
    // not they are shown. Header and data must agree, or the captions would drift off their
    // figures.
    for (const int col : {4, 8}) {
        EXPECT_EQ(bandCell(header(), 1, col).ColWidth, 0.0);
        EXPECT_EQ(bandCell(data(), 0, col).ColWidth, 0.0);
    }
    // The 2-pixel lines around the groups.
    for (const int col : {1, 5, 9}) EXPECT_EQ(bandCell(data(), 0, col).Frame.Right.Width, 2);
    for (const int col : {2, 6, 10}) EXPECT_EQ(bandCell(data(), 0, col).Frame.Left.Width, 2);
}

TEST_F(SeasonalMatingDetail, TheLastOfTheFirstTenWeeksIsMarkedPlus) {
    // The grid has one spare row after the weeks. Ten weeks give 11 rows ending in "11"; nine
    // weeks give 10 rows ending in "10+", with "9" just above.
    const struct {
        const char* name;
        int weeks;
        int rows;
        const char* lastCaption;
    } cases[] = {{"ten weeks", 10, 11, "11"}, {"nine weeks", 9, 10, "10+"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases cut the same mating, so the second starts from the spread the first one left.
        // The larger count therefore has to come first.
        keepWeeks(mating2020().Spread(), c.weeks);
        show(mating2020());
        EXPECT_EQ(data().RowCount(), c.rows);
        EXPECT_EQ(text(c.rows - 1, WeekCol), c.lastCaption);
        EXPECT_EQ(text(c.rows - 2, WeekCol), std::to_string(c.rows - 1));
    }
}

TEST_F(SeasonalMatingDetail, AWeekWithoutSubmissionsShowsOnlyItsCumulativeShare) {
    show(mating2020());
    // Week 11 has records but no submissions.
    ASSERT_FALSE(weeks().GetPeriod(10)->Any());
    for (int col = 1; col <= 12; ++col) {
        SCOPED_TRACE(col);
        // The cumulative share is a running total, so it still has a value, 92, in a week that
        // adds nothing to it.
        if (col == CumCol)
            EXPECT_EQ(text(10, col), "92");
        else
            EXPECT_EQ(text(10, col), "");
    }
    // Its submissions can be entered, its conception rates not.
    EXPECT_EQ(bandCell(data(), 10, SubmCol).State(), TCellState::csEditable);
    EXPECT_EQ(bandCell(data(), 10, CalvingCol).State(), TCellState::csEditable);
    EXPECT_NE(bandCell(data(), 10, NMConcCol).State(), TCellState::csEditable);
    // The cumulative column is derived from the weekly shares, so it can be selected but not typed
    // into.
    EXPECT_EQ(bandCell(data(), 10, CumCol).State(), TCellState::csSelectable);
}

TEST_F(SeasonalMatingDetail, ConceptionCellsAreEditableOnlyWhereTheMethodIsUsed) {
    show(mating2020());
    EXPECT_EQ(bandCell(data(), 0, AIConcCol).State(), TCellState::csEditable);
    EXPECT_EQ(bandCell(data(), 0, AIConcCol).Color, clWhite);
    // Week 0 has no natural matings, so a conception rate for them would have nothing to act on.
    // Week 4 does use them and accepts one.
    EXPECT_NE(bandCell(data(), 0, NMConcCol).State(), TCellState::csEditable);
    EXPECT_EQ(bandCell(data(), 4, NMConcCol).State(), TCellState::csEditable);
    // The standard farm's matings carry entered rates: black.
    EXPECT_EQ(bandCell(data(), 0, AIConcCol).TextColor, clBlack);
    type(0, AIConcCol, "70");
    EXPECT_EQ(text(0, AIConcCol), "70");
    EXPECT_EQ(bandCell(data(), 0, AIConcCol).TextColor, clBlack);
}

// Each editable column: what it sets, and the undo-log entry it writes; Undo to the entry's
// time returns the week as it was.
TEST_F(SeasonalMatingDetail, EachEditWritesItsEntryAndUndoReturnsTheWeek) {
    // Each case pairs a column with the model value it must change. The reads use method index 0
    // for the NM column and 1 for the AI column.
    const struct {
        const char* name;
        int col;
        const char* entry;
        const char* element;
        std::function<float(TMatingPeriod&)> read;
        float expected;
    } cases[] = {
        {"submission", SubmCol, "20", "Submission %", [](TMatingPeriod& p) { return p.SubmPct(); },
         20},
        {"natural mating share", NMShareCol, "40", "Mating Method",
         [](TMatingPeriod& p) { return p.GetPctByMethod(0); }, 40},
        {"AI conception", AIConcCol, "65", "Conception %",
         [](TMatingPeriod& p) { return p.GetConcPctByMethod(1); }, 65},
        {"calving", CalvingCol, "10", "Calving %", [](TMatingPeriod& p) { return p.CalvingPct(); },
         10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show(mating2020());
        // Read before typing, so that the undo is compared with the week's real starting value and
        // not with an assumed one.
        const float before = c.read(*weeks().GetPeriod(1));
        type(1, c.col, c.entry);
        EXPECT_NEAR(c.read(*weeks().GetPeriod(1)), c.expected, 0.01);
        EXPECT_EQ(lastEntry().Action(), "Edit");
        EXPECT_EQ(lastEntry().Element(), c.element);
        EXPECT_EQ(lastEntry().Operand(), "Cows");
        undoLastEntry();
        // Undo changes the model behind the frame's back, so the frame is refreshed. The period is
        // then looked up afresh and not kept in a reference across the undo.
        m_detail.Refresh();
        EXPECT_NEAR(c.read(*weeks().GetPeriod(1)), before, 0.01);
    }
}

TEST_F(SeasonalMatingDetail, AnEditThatWouldPassAHundredIsTrimmed) {
    show(mating2020());
    // The entered week keeps its 50, so the other weeks together must come down to the remaining
    // 50. Without the trim the cumulative column would run past 100.
    type(0, CalvingCol, "50");
    const int last = data().RowCount() - 1;
    EXPECT_EQ(text(last, CumCol), "100");
    float sum = 0;
    TMatingRecordList& records = mating2020().Spread().Records();
    // Sums the underlying records as well as reading the last cumulative cell, because rounded
    // cell text could hide a total that is slightly off.
    for (int i = 0; i < records.Count(); ++i) sum += records.Record(i)->CalvingPct();
    EXPECT_NEAR(sum, 100, 0.01);
    // The week's seven records each take a rounded share of the 50.
    EXPECT_NEAR(weeks().GetPeriod(0)->CalvingPct(), 50, 0.1);
}

TEST_F(SeasonalMatingDetail, ClearingAConceptionCellReturnsTheWeekToTheDefault) {
    show(mating2020());
    // An entered rate has to exist first, otherwise the clearing below would have nothing to
    // remove and the test would pass without proving anything.
    type(2, AIConcCol, "70");
    ASSERT_TRUE(weeks().GetPeriod(2)->GetConcPctExists(1));
    // Blanks alone count as an empty entry. That removes the week's own rate; it is neither stored
    // as 0 nor refused as text that is not a number.
    type(2, AIConcCol, "  ");
    TMatingPeriod& week = *weeks().GetPeriod(2);
    EXPECT_FALSE(week.GetConcPctExists(1));
    EXPECT_FLOAT_EQ(week.GetConcPctByMethod(1), m_farm.Breeding().AI().ConceptionPct());
    // Grey marks a rate taken from the farm's breeding defaults, while black marks one entered for
    // the week.
    EXPECT_EQ(bandCell(data(), 2, AIConcCol).TextColor, RGB(192, 192, 192));
    EXPECT_EQ(lastEntry().Element(), "Conception %");
}

// Mended: a text that is not a number went on as 0.
TEST_F(SeasonalMatingDetail, ATextThatIsNotANumberIsRefusedAfterTheGridsMessage) {
    show(mating2020());
    // Must be in place before the entry is typed, since it collects the message raised while the
    // cell takes the text.
    CaughtMessages caught;
    type(0, SubmCol, "12a");
    ASSERT_EQ(caught.messages.size(), 1u);
    EXPECT_EQ(caught.messages[0], "'12a' is not a valid number.");
    // The model is checked as well as the cell: a refused entry must leave the old 12, not the 12
    // that a parser stopping at the "a" would also give, which is why the message is asserted too.
    EXPECT_NEAR(weeks().GetPeriod(0)->SubmPct(), 12, 0.01);
    EXPECT_EQ(text(0, SubmCol), "12");
}

TEST_F(SeasonalMatingDetail, ACalvingDateMovesTheMatingTo279DaysBefore) {
    show(mating2020());
    const double calving = EncodeDate(2021, 8, 1);
    // The handler receives the calving date and stores the mating date. 1 August 2021 minus 279
    // days is 26 October 2020, and the calving field must then show 1 August again.
    m_detail.edtCalvingValidate(calving);
    EXPECT_DOUBLE_EQ(mating2020().EventDate(), calving - 279);
    EXPECT_DOUBLE_EQ(m_detail.edtCalving().Date, calving);
    EXPECT_EQ(m_detail.Mating(), &mating2020());
}

// The list stays alive throughout, because its selection has to follow the mating each time it
// changes place.
TEST_F(SeasonalMatingDetail, DatesAcrossTheRunStartMoveTheMatingIntoAndOutOfTheHistory) {
    TFrameDairyMatings list;
    list.SetSelObject(&cows());
    list.Refresh();
    // Keeps the original object for comparison. It is read again after it has left the event list,
    // so the test relies on the object outliving its removal.
    TDairyMating* const event = &mating2020();
    list.SetSelEvent(event);
    list.Refresh();
    auto* detail = dynamic_cast<TFrameDairyMating*>(list.Detail());
    ASSERT_NE(detail, nullptr);
    TEventList& events = cows().Events();
    TMatingHistory& history = events.Initial().Matings();
    const int historyCount = history.Count();

    detail->edtDateValidate(EncodeDate(2020, 5, 1));
    EXPECT_LT(events.IndexOf(event), 0);
    // The history must grow by exactly one. The assertion also guards the next line, which takes
    // the last entry as the mating just moved.
    ASSERT_EQ(history.Count(), historyCount + 1);
    TDairyMating* carried = history.GetMating(history.Count() - 1);
    EXPECT_EQ(detail->Mating(), carried);
    EXPECT_EQ(detail->Acquire(), &events.Initial());
    EXPECT_DOUBLE_EQ(carried->EventDate(), EncodeDate(2020, 5, 1));
    // The spread has to travel with the mating; a move that kept only the date would lose the
    // weekly figures.
    EXPECT_EQ(carried->Spread().Records().Count(), event->Spread().Records().Count());
    EXPECT_EQ(list.SelEvent(), carried);
    // The combined list must no longer offer the old object, or it could be selected although the
    // mob's events do not hold it any more.
    for (TMobEvent* shown : events.All().Events()) EXPECT_NE(shown, event);

    // The later date takes the mating back out of the history. From here the test asks the frame
    // for the current object and does not use the carried pointer again.
    detail->edtDateValidate(EncodeDate(2020, 10, 19));
    EXPECT_EQ(history.Count(), historyCount);
    TDairyMating* standAlone = detail->Mating();
    ASSERT_NE(standAlone, nullptr);
    EXPECT_GE(events.IndexOf(standAlone), 0);
    EXPECT_EQ(detail->Acquire(), nullptr);
    EXPECT_EQ(list.SelEvent(), standAlone);
    list.Refresh();
    // Refreshing after the move keeps the same detail frame, so a mating that changes place does
    // not cost the user the open frame.
    EXPECT_EQ(list.Detail(), detail);
}

TEST_F(SeasonalMatingDetail, AnArrivalsOwnHistoryKeepsItsMatingWhateverTheDate) {
    show(historyMating());
    // With this flag the date no longer decides where the mating lives: the same object stays in
    // place and just takes the new date.
    m_detail.SetHistoryOnly(true);
    m_detail.edtDateValidate(EncodeDate(2020, 7, 1));
    EXPECT_EQ(m_detail.Mating(), &historyMating());
    EXPECT_DOUBLE_EQ(historyMating().EventDate(), EncodeDate(2020, 7, 1));
}

TEST_F(SeasonalMatingDetail, TheDateBoundsFollowTheRunAndTheCarryingArrival) {
    const TMonthRange& run = *m_farm.FarmCal()->Run();
    show(mating2020());
    EXPECT_DOUBLE_EQ(m_detail.DateMin(), IncMonth(run.StartDate(), -24));
    EXPECT_DOUBLE_EQ(m_detail.DateMax(), run.EndDate());
    // The calving limits are the mating limits shifted by 279 days, so a date allowed in one field
    // is also allowed in the other.
    EXPECT_DOUBLE_EQ(m_detail.edtCalving().Min, IncMonth(run.StartDate(), -24) + 279);
    show(historyMating());
    EXPECT_DOUBLE_EQ(m_detail.DateMax(), cows().Events().Initial().EventDate() - 1);
    // A history mating must start at least one day before the event that carries it. The calving
    // limit is therefore that date - 1 + 279, which is the + 278 here.
    EXPECT_DOUBLE_EQ(m_detail.edtCalving().Max, cows().Events().Initial().EventDate() + 278);
}

TEST_F(SeasonalMatingDetail, SavedPatternsAreNamedFromCalvingSpreadOneOn) {
    // Stands in for the name dialog and records each title, prompt and proposal. Until an answer
    // is set, the proposed name is the one saved.
    AnsweringNameQuestion question;
    TMatingSpreadList& stored = m_farm.MatingSpreads();
    const int count = stored.Count();
    show(mating2020());
    m_detail.SaveToDatabase();
    m_detail.SaveToDatabase();
    ASSERT_EQ(question.proposals.size(), 2u);
    EXPECT_EQ(question.proposals[0], "Calving Spread 1");
    EXPECT_EQ(question.proposals[1], "Calving Spread 2");
    EXPECT_EQ(question.titles[0], "Save Calving Spread to Database");
    EXPECT_EQ(question.prompts[0], "Enter a name for this calving pattern");
    ASSERT_EQ(stored.Count(), count + 2);
    // Saved spreads are appended, so the old count is the index of the first one saved here.
    TMatingSpread& saved = *stored.GetSpread(count);
    EXPECT_EQ(saved.Name(), "Calving Spread 1");
    EXPECT_FALSE(saved.System());
    EXPECT_EQ(saved.Weeks().Count(), weeks().Count());
    EXPECT_FLOAT_EQ(saved.Weeks().GetPeriod(2)->CalvingPct(), weeks().GetPeriod(2)->CalvingPct());

    // A spread named as the bare base does not make it a proposal.
    stored.GetSpread(count)->SetName("Calving Spread");
    // After the renaming, "Calving Spread 2" still exists while number 1 is free. The proposal is
    // 1, so the search takes the first free number and not the highest plus one.
    m_detail.SaveToDatabase();
    EXPECT_EQ(question.proposals.back(), "Calving Spread 1");
    // A name typed is taken as typed; Cancel changes nothing.
    question.answer = "Late ";
    m_detail.SaveToDatabase();
    // The trailing blank survives, which shows that the name is not trimmed.
    EXPECT_EQ(stored.GetSpread(stored.Count() - 1)->Name(), "Late ");
    question.isCancelled = true;
    // Counted again here because the earlier saves have already made the list longer.
    const int before = stored.Count();
    m_detail.SaveToDatabase();
    EXPECT_EQ(stored.Count(), before);
}

TEST_F(SeasonalMatingDetail, ALoadedPatternStartsAtTheMatingsPlannedStartAndUndoes) {
    show(mating2020());
    TMatingSpread& stored = *m_farm.MatingSpreads().GetSpread(0);
    // The expected shares of 7 and 19 below belong to this pattern, so the test stops if another
    // spread comes first.
    ASSERT_EQ(stored.Name(), "Default");
    const int recordsBefore = mating2020().Spread().Records().Count();
    const float weekOneBefore = weeks().GetPeriod(0)->CalvingPct();

    // The button click comes before the load menu is read. The menu then has one item per stored
    // spread, and clicking item 0 loads the spread at index 0.
    m_detail.btnDBClick();
    PopupMenuModel& load = m_detail.mnuDBLoad();
    ASSERT_EQ(load.Count(), m_farm.MatingSpreads().Count());
    EXPECT_EQ(load.Item(0).Caption, "Default");
    EXPECT_EQ(m_detail.mnuDB().Item(0).Caption, "Load  from Calving Spread database");
    EXPECT_EQ(m_detail.mnuDB().Item(0).SubMenu, &load);
    EXPECT_EQ(m_detail.mnuDB().Item(1).Caption, "Save to Calving Spread database...");
    load.Click(0);

    TMatingSpread& spread = mating2020().Spread();
    EXPECT_EQ(spread.Records().Count(), stored.Records().Count());
    EXPECT_NEAR(weeks().GetPeriod(0)->CalvingPct(), 7, 0.01);
    EXPECT_NEAR(weeks().GetPeriod(2)->CalvingPct(), 19, 0.01);
    // The pattern's weeks are laid out from this mating's own calving start, so stored dates do
    // not come along with the percentages.
    EXPECT_DOUBLE_EQ(weeks().GetPeriod(0)->StartDate(), mating2020().CalvingDateInt());
    // The mating takes the figures but not the name "Default", so its spread does not pass for the
    // stored one.
    EXPECT_EQ(spread.Name(), "");
    EXPECT_EQ(lastEntry().Action(), "Load");
    EXPECT_EQ(lastEntry().Element(), "Calving Pattern");
    EXPECT_EQ(lastEntry().Operand(), "Cows");

    undoLastEntry();
    m_detail.Refresh();
    EXPECT_EQ(mating2020().Spread().Records().Count(), recordsBefore);
    EXPECT_NEAR(weeks().GetPeriod(0)->CalvingPct(), weekOneBefore, 0.01);
}

// Mended: the lock was not tested by "Mated" and the "DB" load and save.
TEST_F(SeasonalMatingDetail, ALockedDetailChangesNothing) {
    AnsweringNameQuestion question;
    // The lock is set before show(), so the refresh builds the controls and the grid as locked.
    m_detail.SetLocked(true);
    show(mating2020());
    EXPECT_FALSE(m_detail.chkMated().Enabled);
    EXPECT_FALSE(m_detail.btnDB().Enabled());
    EXPECT_TRUE(m_detail.DateReadOnly());
    EXPECT_TRUE(m_detail.edtCalving().ReadOnly);
    EXPECT_NE(bandCell(data(), 0, SubmCol).State(), TCellState::csEditable);
    // A locked cell keeps its white background, so the colour alone does not tell whether it can
    // be edited.
    EXPECT_EQ(bandCell(data(), 0, SubmCol).Color, clWhite);

    // Taken before any attempt, so that each one below can be compared with the state it found.
    const int entries = UndoLog().Count();
    const int stored = m_farm.MatingSpreads().Count();
    const int records = mating2020().Spread().Records().Count();
    // These calls go straight to the handlers and bypass the disabled controls. Each handler must
    // therefore test the lock itself and not count on its control being greyed out.
    m_detail.chkMatedClick(false);
    m_detail.SaveToDatabase();
    m_detail.btnDBClick();
    EXPECT_FALSE(m_detail.mnuDB().Item(0).Enabled);
    EXPECT_FALSE(m_detail.mnuDB().Item(1).Enabled);
    m_detail.LoadFromDatabase(*m_farm.MatingSpreads().GetSpread(0));
    type(0, SubmCol, "30");
    EXPECT_TRUE(mating2020().Mated());
    EXPECT_EQ(m_farm.MatingSpreads().Count(), stored);
    EXPECT_TRUE(question.proposals.empty());
    EXPECT_EQ(mating2020().Spread().Records().Count(), records);
    EXPECT_NEAR(weeks().GetPeriod(0)->SubmPct(), 12, 0.01);
    // An attempt that is refused must not leave an undo entry either, since undoing it would have
    // nothing to take back.
    EXPECT_EQ(UndoLog().Count(), entries);
}

TEST_F(SeasonalMatingDetail, MatedFollowsTheBoxWithoutAnEntry) {
    show(mating2020());
    const int entries = UndoLog().Count();
    m_detail.chkMatedClick(false);
    EXPECT_FALSE(mating2020().Mated());
    EXPECT_FALSE(m_detail.chkMated().Checked);
    // Unlike the grid edits, this change is not logged, so Undo cannot bring the old state back.
    EXPECT_EQ(UndoLog().Count(), entries);
}

}  // namespace
}  // namespace verdane::test
