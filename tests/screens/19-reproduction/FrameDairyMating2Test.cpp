/*
 * Checks the mating summary, which shows the mating behind a calving year in a few fields and
 * passes edits on to it. The tests select the cows and a year, call the field and button handlers
 * directly, then compare the fields with the mating and the undo log. The year is that of the
 * calving, so the mating of 2020 is found under 2021, 279 days later. "Details..." is caught by a
 * recording window, which keeps what it was handed for the test to read.
 */
#include "screens/19-reproduction/FrameDairyMating2.h"

#include "Common/VerdanePersist.h"
#include "MatingTestSupport.h"
#include "controls/model/PanelButton.h"
#include "dairy/Dairy.h"
#include "platform/rtl/DateTime.h"
#include "screens/19-reproduction/FrameDairyMating.h"
#include "shell/WarningPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace verdane::test {
namespace {

// Records what "Details..." shows instead of showing it.
class RecordingDetailsWindow : public MatingDetailsWindow {
public:
    void ShowModal(TFrameDairyMating& detail, const TMatingDetailsForm& shown) override {
        ++count;
        form = shown;
        // The detail is refreshed before it is read, so that the mating and the button's state
        // recorded below belong to the year it was opened for.
        detail.Refresh();
        mating = detail.Mating();
        isLocked = detail.Locked();
        isDBEnabled = detail.btnDB().Enabled();
    }
    int count = 0;
    TMatingDetailsForm form;
    TDairyMating* mating = nullptr;
    bool isLocked = false;
    bool isDBEnabled = false;

private:
    // Makes this window the one that "Details..." opens for as long as the object lives. Being the
    // last member, the scope starts after the recorded fields exist and ends before they go.
    MatingDetailsWindowScope m_scope{*this};
};

class MatingSummary : public CowsMatingTest {
protected:
    // The herd and year come before Refresh, which finds the year's mating, or creates one if
    // there is none, and fills the fields.
    TFrameDairyMating2& show(std::int32_t year) {
        m_summary.SetSelObject(&cows());
        m_summary.SetCalvingYear(year);
        m_summary.Refresh();
        return m_summary;
    }

    TFrameDairyMating2 m_summary;
};

TEST_F(MatingSummary, ShowsTheYearsMating) {
    TFrameDairyMating2& summary = show(2021);
    TDairyMating& mating = mating2020();
    ASSERT_EQ(summary.Mating(), &mating);
    EXPECT_TRUE(summary.chkMated().Checked);
    EXPECT_DOUBLE_EQ(summary.edtMatingDate().Date, mating.EventDate());
    EXPECT_DOUBLE_EQ(summary.edtCalvingDate().Date, mating.EventDate() + 279);
    EXPECT_EQ(summary.edtCowsMated().Value, mating.NumMated());
    EXPECT_EQ(summary.edtInCalf().Value, mating.InCalfNum());
    // The field shows whole cows, worked out from the empty share: 8% of 240 mated is 19.2, shown
    // as 19.
    const double empty = std::nearbyint(mating.Spread().EmptyPct() * mating.NumMated() / 100);
    EXPECT_EQ(summary.edtEmptyCows().Value, empty);
    EXPECT_EQ(summary.edtCost().Prefix, "$");
    EXPECT_EQ(summary.edtFixedEmptyPct().Suffix, "%");
    EXPECT_EQ(summary.edtFixedEmptyPct().Decimals, 1);
    EXPECT_EQ(summary.edtWeeksAI().Value, mating.Spread().Weeks().WeeksAI());
    EXPECT_TRUE(summary.btnDetails().Enabled);
    EXPECT_FALSE(summary.btnCopyFromVisible());
    EXPECT_EQ(summary.RequiredHeight(), TFrameDairyMating2::FieldPanelHeight + 30);
    // The dates of the calving year 2021.
    EXPECT_DOUBLE_EQ(summary.edtCalvingDate().Min, EncodeDate(2021, 1, 1));
    EXPECT_DOUBLE_EQ(summary.edtCalvingDate().Max, EncodeDate(2021, 12, 31));
    // The mating limits are the calving year moved back by 279 days: 28 March 2020 to 27 March
    // 2021. A date inside them therefore calves in 2021.
    EXPECT_DOUBLE_EQ(summary.edtMatingDate().Min, EncodeDate(2021, 1, 1) - 279);
    EXPECT_DOUBLE_EQ(summary.edtMatingDate().Max, IncMonth(EncodeDate(2021, 1, 1) - 279, 12) - 1);
    EXPECT_EQ(summary.PanelWarning().Count(), 0);
}

TEST_F(MatingSummary, AYearWithoutAMatingCreatesItUnmated) {
    TEventList& events = cows().Events();
    // The year must start without a mating, or the test would not show that the summary creates
    // one.
    ASSERT_EQ(events.FindMatingByCalvingYear1(2022), nullptr);
    TFrameDairyMating2& summary = show(2022);
    ASSERT_NE(summary.Mating(), nullptr);
    EXPECT_EQ(events.FindMatingByCalvingYear1(2022), summary.Mating());
    EXPECT_FALSE(summary.Mating()->Mated());
    EXPECT_TRUE(summary.chkMated().Enabled);
    EXPECT_FALSE(summary.chkMated().Checked);
    // Both dates are closed, disabled and greyed while the mating is unmated. Only the check box
    // stays usable, as the way to turn mating on.
    for (const TMatingDateField* date : {&summary.edtMatingDate(), &summary.edtCalvingDate()}) {
        EXPECT_TRUE(date->ReadOnly);
        EXPECT_FALSE(date->Enabled);
        EXPECT_EQ(date->TextColor, RGB(128, 128, 128));
    }
    for (const TMatingNumberField* field :
         {&summary.edtCowsMated(), &summary.edtInCalf(), &summary.edtEmptyCows(),
          &summary.edtCost(), &summary.edtWeeksAI(), &summary.edtFixedEmptyPct()})
        EXPECT_FALSE(field->Enabled);
    EXPECT_FALSE(summary.chkSexed().Enabled);
    EXPECT_FALSE(summary.chkFixedEmpty().Enabled);
    EXPECT_FALSE(summary.btnDetails().Enabled);
    // Shown again, the same mating: no second one.
    show(2022);
    EXPECT_EQ(events.MatingCountByCalvingYear(2022), 1);
}

TEST_F(MatingSummary, TwoMatingsInAYearAreWarnedOf) {
    auto* second = static_cast<TDairyMating*>(cows().Events().AddEvent(TDairyMating::Info));
    // A week later than the first mating, and so still calving in 2021.
    second->SetEventDate(mating2020().EventDate() + 7);
    // The event's date was changed after it was added, so the list's sets are refreshed before
    // matings are counted by year.
    cows().Events().RefreshSets();
    ASSERT_EQ(cows().Events().MatingCountByCalvingYear(2021), 2);
    TFrameDairyMating2& summary = show(2021);
    ASSERT_EQ(summary.PanelWarning().Count(), 1);
    EXPECT_EQ(summary.PanelWarning().GetWarning(0).Caption,
              "Multiple mating events exist for 2021 calving.");
    EXPECT_EQ(summary.PanelWarning().GetWarning(0).HelpPage, "warnextramatings");
}

TEST_F(MatingSummary, WeeksOfAIAboveTheSpreadsWeeksSetEveryWeekToAI) {
    show(2021);
    TMatingPeriodList& weeks = mating2020().Spread().Weeks();
    // Asking for five weeks more than the spread has is accepted and simply covers them all.
    m_summary.edtWeeksAIValidate(weeks.Count() + 5);
    for (int i = 0; i < weeks.Count(); ++i) {
        // A week without records has no methods to share out, so its percentage would mean
        // nothing.
        if (!weeks.GetPeriod(i)->Any()) continue;
        SCOPED_TRACE(i);
        // Method 1 is AI, and the small tolerance allows for float rounding.
        EXPECT_NEAR(weeks.GetPeriod(i)->GetPctByMethod(1), 100, 0.01);
    }
    EXPECT_EQ(lastEntry().Element(), "Number of weeks using AI");
    EXPECT_EQ(lastEntry().Operand(), "Cows");
    EXPECT_TRUE(m_summary.chkSexed().Enabled);
}

// Mended: SetAI rewrote every record's methods without an entry.
TEST_F(MatingSummary, WeeksOfAIAndSexedSemenAreUndone) {
    show(2021);
    TMatingPeriodList& weeks = mating2020().Spread().Weeks();
    // Both values are kept before any edit, since each undo below is checked against them.
    const float aiBefore = weeks.GetPeriod(0)->GetPctByMethod(1);
    const int weeksAI = weeks.WeeksAI();
    m_summary.chkSexedClick(true);
    EXPECT_EQ(lastEntry().Element(), "Sexed Semen");
    // Sexed semen is method 3, so ticking the box moves the first week's share from method 1 to
    // method 3.
    EXPECT_NEAR(weeks.GetPeriod(0)->GetPctByMethod(3), 100, 0.01);
    EXPECT_TRUE(m_summary.chkSexed().Checked);
    undoLastEntry();
    show(2021);
    EXPECT_NEAR(weeks.GetPeriod(0)->GetPctByMethod(1), aiBefore, 0.01);
    EXPECT_FALSE(m_summary.chkSexed().Checked);

    // With no weeks of AI there is nothing for sexed semen to apply to, so its box is disabled.
    // The undo brings the earlier number of weeks back.
    m_summary.edtWeeksAIValidate(0);
    EXPECT_EQ(m_summary.edtWeeksAI().Value, 0);
    EXPECT_FALSE(m_summary.chkSexed().Enabled);
    undoLastEntry();
    show(2021);
    EXPECT_EQ(m_summary.edtWeeksAI().Value, weeksAI);
}

TEST_F(MatingSummary, UsingAFixedEmptyRateFreezesTheEmptyShare) {
    show(2021);
    TDairyMating& mating = mating2020();
    const float empty = mating.Spread().EmptyPct();
    const int entries = UndoLog().Count();
    // Switching the fixed rate on copies the spread's current empty share into it, so the figure
    // does not jump at that moment.
    m_summary.chkFixedEmptyClick(true);
    EXPECT_TRUE(mating.UseFixedEmptyPct());
    EXPECT_FLOAT_EQ(mating.FixedEmptyPct(), empty);
    EXPECT_TRUE(m_summary.chkFixedEmpty().Checked);
    EXPECT_TRUE(m_summary.edtFixedEmptyPct().Enabled);
    EXPECT_FLOAT_EQ(static_cast<float>(m_summary.edtFixedEmptyPct().Value), empty);
    // The pattern changes; the rate stays.
    mating.Spread().Weeks().GetPeriod(0)->SetCalvingPct(1);
    m_summary.Refresh();
    EXPECT_FLOAT_EQ(static_cast<float>(m_summary.edtFixedEmptyPct().Value), empty);
    // Once fixed, the rate changes only through its own field. None of these steps adds an undo
    // entry, as the count below shows.
    m_summary.edtFixedEmptyPctValidate(12.5f);
    EXPECT_FLOAT_EQ(mating.FixedEmptyPct(), 12.5f);
    EXPECT_EQ(UndoLog().Count(), entries);
}

TEST_F(MatingSummary, DatesMoveTheMatingAndAcrossTheRunStartIntoTheHistory) {
    show(2021);
    const double calving = EncodeDate(2021, 8, 10);
    // The mating stores its own date only, so an entered calving date is turned back by 279 days:
    // 10 August 2021 gives 4 November 2020.
    m_summary.edtCalvingDateValidate(calving);
    EXPECT_DOUBLE_EQ(mating2020().EventDate(), calving - 279);
    EXPECT_DOUBLE_EQ(m_summary.edtCalvingDate().Date, calving);

    TMatingHistory& history = cows().Events().Initial().Matings();
    const int carried = history.Count();
    // The pointer is kept because the mating leaves the event list below. Afterwards it is used
    // only to search that list, not to read the object.
    TDairyMating* event = &mating2020();
    // This date lies before the run's start but still calves on 23 February 2021, so the summary's
    // year goes on finding the mating.
    m_summary.edtMatingDateValidate(EncodeDate(2020, 5, 20));
    EXPECT_LT(cows().Events().IndexOf(event), 0);
    ASSERT_EQ(history.Count(), carried + 1);
    // The moved mating is the history's newest, at the index equal to the old count, and the
    // summary now shows that object.
    EXPECT_EQ(m_summary.Mating(), history.GetMating(carried));
}

TEST_F(MatingSummary, DetailsShowsTheYearsMatingInItsWindow) {
    // Must exist before the click, or the details would go to the ordinary window.
    RecordingDetailsWindow window;
    show(2021);
    m_summary.btnDetailsClick(40, 60);
    ASSERT_EQ(window.count, 1);
    EXPECT_EQ(window.form.Caption, "Mating Details for Calving 2021");
    // The window is square and grows with the screen's text size: size 8 gives 500 and size 10
    // gives 625.
    const int size = static_cast<int>(std::nearbyint(VerdanePersist().ScreenText() * 500.0 / 8));
    EXPECT_EQ(window.form.Width, size);
    EXPECT_EQ(window.form.Height, size);
    EXPECT_EQ(window.form.Left, 40);
    EXPECT_EQ(window.form.Top, 60);
    EXPECT_EQ(window.mating, &mating2020());
    EXPECT_FALSE(window.isLocked);
    EXPECT_TRUE(window.isDBEnabled);
}

// Mended: the lock was not tested by the summary's fields and "Details...".
TEST_F(MatingSummary, ALockedSummaryChangesNothingAndOpensTheDetailLocked) {
    RecordingDetailsWindow window;
    // The lock is set before the summary is shown, so its first Refresh already disables the
    // fields.
    m_summary.SetLocked(true);
    TFrameDairyMating2& summary = show(2021);
    EXPECT_FALSE(summary.chkMated().Enabled);
    EXPECT_FALSE(summary.edtWeeksAI().Enabled);
    EXPECT_FALSE(summary.chkSexed().Enabled);
    EXPECT_FALSE(summary.chkFixedEmpty().Enabled);
    EXPECT_FALSE(summary.edtMatingDate().Enabled);
    EXPECT_TRUE(summary.edtCalvingDate().ReadOnly);

    TDairyMating& mating = mating2020();
    const double date = mating.EventDate();
    const int weeksAI = mating.Spread().Weeks().WeeksAI();
    const int entries = UndoLog().Count();
    // The handlers are called directly, past the disabled fields, so each must test the lock
    // itself.
    summary.chkMatedClick(false);
    summary.edtMatingDateValidate(date + 5);
    // Calving at 290 days instead of 279 would move the mating by 11 days if it were accepted.
    summary.edtCalvingDateValidate(date + 290);
    summary.edtWeeksAIValidate(weeksAI + 3);
    summary.chkSexedClick(true);
    summary.chkFixedEmptyClick(true);
    summary.edtFixedEmptyPctValidate(20);
    EXPECT_TRUE(mating.Mated());
    EXPECT_DOUBLE_EQ(mating.EventDate(), date);
    EXPECT_EQ(mating.Spread().Weeks().WeeksAI(), weeksAI);
    EXPECT_FALSE(mating.UseFixedEmptyPct());
    EXPECT_EQ(UndoLog().Count(), entries);

    // Looking is allowed: the detail opens, locked.
    summary.btnDetailsClick(0, 0);
    ASSERT_EQ(window.count, 1);
    // The summary hands its lock on to the detail, whose database button is then disabled as well.
    EXPECT_TRUE(window.isLocked);
    EXPECT_FALSE(window.isDBEnabled);
}

}  // namespace
}  // namespace verdane::test
