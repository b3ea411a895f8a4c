/*
 * Checks that entries, clicks and keys in the dairy intake table change the model as they should
 * and can be undone. The tests hand a filled-in cell straight to the table's handlers, as the grid
 * would, then look at the mob's intake, the supplements or the wedge numbers, and at the last
 * entry of the undo log. Undoing goes back to the time at which that entry began, and a refresh
 * then brings the old text back into the view. Columns depend on which months are expanded, so a
 * column is looked up again after a month is opened or closed.
 */
#include "Common/MonthCode.h"
#include "Common/UndoDaily.h"
#include "Common/UndoLog.h"
#include "DairyIntakeTestSupport.h"
#include "dairy/DairyPeriod.h"
#include "dairy/DairyPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "dairy/ZevareSettings.h"
#include "herd/EventList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/Purchase.h"
#include "land/WedgeMob.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/input/InputEvents.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/FormatFloat.h"
#include "screens/20-dairy/FrameDairy.h"
#include "screens/20-dairy/FrameDairyProd.h"
#include "screens/20-dairy/SubstitutedPastureIntake.h"
#include "stock/BreedObject.h"
#include "stock/BreedingValue.h"
#include "stock/MobClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The milkers are fed maize in EditSeptember, nothing but pasture in EditNovember.
constexpr std::int32_t EditSeptember = 202009;
// Month codes are year times 100 plus month; the tests name the thirds of a month by a separate
// sub code from 1 to 3.
constexpr std::int32_t EditNovember = 202011;

// The handlers are called directly, so the grid's own check of whether a cell may be edited isn't
// part of type(). Tests that depend on it look at the cell's State first.
class IntakeEdits : public DairyIntakeTest {
protected:
    // The mob is selected before the state is set, because a selection can itself change the
    // state, as it does for a wedge mob outside the cow model.
    void open(TFrameDairyIntake& view, TDairyState state) {
        view.SetSelObject(&cows());
        view.SetLactState(state);
        view.Refresh();
    }
    // The column of a month or third.
    int columnOf(std::int32_t code, std::int32_t subCode = 0) {
        // A whole month is listed with sub code 0 and an expanded one only with 1 to 3. After
        // expanding November, sub code 0 finds no column: the failure is recorded and -1 comes
        // back.
        TMonthList& parts = cal().Display()->SubMonths();
        for (int i = 0; i < parts.Count(); ++i)
            if (parts.GetMonth(i)->Code() == code && parts.GetMonth(i)->SubCode() == subCode)
                return i + 4;
        ADD_FAILURE() << "no column for " << code << "/" << subCode;
        return -1;
    }
    // The entry as the grid hands it on.
    void type(TFrameDairyIntake& view, int row, int col, const std::string& text) {
        RAdudIvaruv& grid = view.FairReport();
        TReportCellDraw cell(&grid);
        cell.Row = row;
        cell.Col = col;
        cell.SetText(text);
        grid.GetGroups(0).Total().GetOnAfterEdit()(grid, cell);
    }
    void click(TFrameDairyIntake& view, int row, int col) {
        RAdudIvaruv& grid = view.FairReport();
        TReportCellDraw cell(&grid);
        cell.Row = row;
        cell.Col = col;
        grid.GetGroups(0).Total().GetOnClick()(grid, cell);
    }
    // Needs at least one entry in the log. It reads the newest one at the time of the call, so it
    // is called again after each edit.
    const TUndoLogItem& lastEntry() { return UndoLog().GetItem(UndoLog().Count() - 1); }
    TDairyFeed& line(const std::string& name) {
        TDairyFeed* found = cows().Intake().Feeds().GetFeedByType(&feedNamed(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    float pastureEaten(TDairyState state, std::int32_t code, std::int32_t subCode = 0) {
        return cows().Intake().Past().GetDMEaten(state, code, subCode);
    }
};

// One edit of the table: what to prepare, where to type what, the undo-log element expected
// (empty: no entry), and what the model must then hold.
struct EditCase {
    std::string name;
    TDairyState state;
    // Runs before the view is opened, so that the view already shows the prepared values. It may
    // be empty.
    std::function<void()> prepare;
    // The row is found by a function because it is known only once the view has built its rows for
    // the chosen state.
    std::function<int(TFrameDairyIntake&)> row;
    std::int32_t code;
    std::int32_t subCode;
    // Gets the view and the cell, so that the entry can be worked out from the text on show.
    std::function<std::string(TFrameDairyIntake&, int row, int col)> text;
    std::string element;
    // Runs after the entry and before the undo, while the model still holds the new value.
    std::function<void()> check;
};

// The cases share one farm and run in order. Each opens a fresh view, and an edit that makes an
// entry is undone at the end, so the next case starts from the model as it was prepared.
TEST_F(IntakeEdits, EachCellEditWritesItsModelAndUndoShowsTheOldTextAgain) {
    ZevareSettingsGuard settings;
    // The case that raises the milkers' supplement expects pasture to fall by the substitution
    // rate, so the setting is on for the whole table of cases. The guard stands before the change.
    ZevareSettings().UseFeedSubstitution = true;
    TDairyIntake& intake = cows().Intake();
    const auto pastureRow = [](TFrameDairyIntake& view) {
        return rowOfType(view, TIntakeRowType::irtPasture);
    };
    const auto totalRow = [](TFrameDairyIntake& view) {
        return rowOfType(view, TIntakeRowType::irtTotal);
    };
    const auto maizeRow = [this](TFrameDairyIntake& view) {
        return rowOfFeed(view, feedNamed("Maize bought"));
    };
    // The text is captured by copy, since the inner function is called long after the argument has
    // gone.
    const auto fixed = [](const std::string& text) {
        return [text](TFrameDairyIntake&, int, int) { return text; };
    };
    // The shown offer plus or minus a kilogram.
    const auto shownPlus = [](float change) {
        // Starts from the rounded text in the cell and not from the stored number. A shown "4.0"
        // raised by 1 is typed as "5.000000", and a blank cell counts as zero.
        return [change](TFrameDairyIntake& view, int row, int col) {
            const std::string shown = tableCell(view, col, row)->Text();
            return std::to_string((shown.empty() ? 0.0f : std::stof(shown)) + change);
        };
    };

    // The cases hand values from prepare to check through these variables. The functions hold
    // references to them, so they must stay declared ahead of the cases and outlive the loop.
    float before = 0;
    float eatenBefore = 0;
    TSubstitutionInputs substitution;
    // Takes down the state of the milkers before the edit. The substitution is worked out from the
    // pasture and its energy as they were, which can't be read back once the entry has lowered the
    // pasture.
    const auto rememberPasture = [&] {
        before = pastureEaten(TDairyState::dsLact, EditSeptember);
        eatenBefore = line("Maize bought").Lact().GetDMEaten(EditSeptember, 0);
        auto* set = dynamic_cast<TDairyPeriodSet*>(
            cows().MobPeriods().AllUnits().GetMonthByCode(EditSeptember, 0));
        TDairyPeriod& first = *set->GetFirstWithAny(TDairyState::dsLact);
        substitution.Breed = cows().MobClass().DamBreed().Breed();
        substitution.LW = first.GetByState(TDairyState::dsLact).StartLwt();
        substitution.L = first.HighestLactDay();
        substitution.BV = cows().BV().MilkVol().Base();
        substitution.P = before;
        substitution.MD = intake.Past().GetMD(TDairyState::dsLact, EditSeptember, 0);
    };
    const auto setPasture = [&] {
        intake.Past().SetDMRemoved(TDairyState::dsLact, EditSeptember, 0, 12.3f);
    };
    float supplements = 0;

    // An entry is compared at the one decimal on show. 12.34 rounds to the 12.3 already there and
    // changes nothing, while 12.36 rounds to 12.4 and counts as an edit.
    const EditCase cases[] = {
        {"12.34 over a shown 12.3", TDairyState::dsLact, setPasture, pastureRow, EditSeptember, 0,
         fixed("12.34"), "",
         [&] {
             EXPECT_FLOAT_EQ(intake.Past().GetDMRemoved(TDairyState::dsLact, EditSeptember, 0),
                             12.3f);
         }},
        {"12.36 over a shown 12.3", TDairyState::dsLact, setPasture, pastureRow, EditSeptember, 0,
         fixed("12.36"), "Pasture Intake",
         [&] {
             // What is stored is the number as typed, 12.36, and not the 12.4 that the cell then
             // shows.
             EXPECT_NEAR(intake.Past().GetDMRemoved(TDairyState::dsLact, EditSeptember, 0), 12.36f,
                         1e-4);
             EXPECT_TRUE(intake.HasBeenEdited());
         }},
        {"text that is no number", TDairyState::dsLact, setPasture, pastureRow, EditSeptember, 0,
         fixed("12a"), "",
         [&] {
             EXPECT_FLOAT_EQ(intake.Past().GetDMRemoved(TDairyState::dsLact, EditSeptember, 0),
                             12.3f);
         }},
        {"a supplement raised for the milkers", TDairyState::dsLact, rememberPasture, maizeRow,
         EditSeptember, 0, shownPlus(1.0f), "Maize bought Intake",
         [&] {
             // The typed figure is the offer, but the substitution works on what is eaten, so the
             // rise is measured in the model. Pasture falls by that rise times the rate: 0.9 more
             // eaten at a rate of 0.3 takes off 0.27.
             const float eaten = line("Maize bought").Lact().GetDMEaten(EditSeptember, 0);
             ASSERT_GT(eaten, eatenBefore);
             substitution.I = eaten - eatenBefore;
             substitution.S = intake.Supp().GetDMEaten(TDairyState::dsLact, EditSeptember, 0);
             // With a rate of zero the next check would hold even if the pasture had been left
             // alone.
             ASSERT_GT(SubstitutionRate(substitution), 0.0f);
             EXPECT_NEAR(pastureEaten(TDairyState::dsLact, EditSeptember),
                         before - substitution.I * SubstitutionRate(substitution), 1e-3);
             EXPECT_EQ(intake.LastSupp(), 1);
         }},
        {"a supplement lowered for the milkers", TDairyState::dsLact, rememberPasture, maizeRow,
         EditSeptember, 0, shownPlus(-1.0f), "Maize bought Intake",
         [&] {
             // The rule works one way only: less supplement doesn't bring pasture back.
             EXPECT_LT(line("Maize bought").Lact().GetDMEaten(EditSeptember, 0), eatenBefore);
             EXPECT_FLOAT_EQ(pastureEaten(TDairyState::dsLact, EditSeptember), before);
         }},
        {"a supplement raised for the dries", TDairyState::dsDry,
         [&] {
             // The dries need their own starting values, because rememberPasture reads the
             // milkers.
             before = pastureEaten(TDairyState::dsDry, EditSeptember);
             eatenBefore = line("Maize bought").Dry().GetDMEaten(EditSeptember, 0);
         },
         maizeRow, EditSeptember, 0, shownPlus(1.0f), "Maize bought Intake",
         [&] {
             // For the dries the supplement rises and the pasture stays, even with the
             // substitution setting on.
             EXPECT_GT(line("Maize bought").Dry().GetDMEaten(EditSeptember, 0), eatenBefore);
             EXPECT_FLOAT_EQ(pastureEaten(TDairyState::dsDry, EditSeptember), before);
         }},
        {"a total below the supplements", TDairyState::dsLact,
         [&] {
             // The entry is one kilogram below this figure, so it must be above 1 for the typed
             // total to stay positive.
             supplements = intake.Supp().GetDMEaten(TDairyState::dsLact, EditSeptember, 0);
             ASSERT_GT(supplements, 1.0f);
         },
         totalRow, EditSeptember, 0,
         [&](TFrameDairyIntake&, int, int) { return std::to_string(supplements - 1.0f); },
         "Total Intake",
         [&] {
             // Pasture gives way first, and only what is still missing comes off the supplements.
             // With 4.0 of supplements and a total of 3.0 typed, pasture ends at 0 and the
             // supplements at 3.0.
             EXPECT_FLOAT_EQ(pastureEaten(TDairyState::dsLact, EditSeptember), 0.0f);
             EXPECT_NEAR(intake.Supp().GetDMEaten(TDairyState::dsLact, EditSeptember, 0),
                         supplements - 1.0f, 1e-3);
         }},
    };
    for (const EditCase& edit : cases) {
        SCOPED_TRACE(edit.name);
        if (edit.prepare) edit.prepare();
        TFrameDairyIntake view;
        open(view, edit.state);
        const int row = edit.row(view);
        ASSERT_GE(row, 0);
        const int col = columnOf(edit.code, edit.subCode);
        // The text is kept from before the entry; the undo at the end of the loop must bring back
        // exactly this.
        const std::string oldText = tableCell(view, col, row)->Text();
        const int entries = UndoLog().Count();
        type(view, row, col, edit.text(view, row, col));
        // An entry that is turned down must leave the log alone, otherwise an undo would step back
        // over a change that never took place.
        if (edit.element.empty()) {
            EXPECT_EQ(UndoLog().Count(), entries);
        } else {
            ASSERT_EQ(UndoLog().Count(), entries + 1);
            EXPECT_EQ(lastEntry().Action(), "Edit");
            EXPECT_EQ(lastEntry().Element(), edit.element);
            EXPECT_EQ(lastEntry().Operand(), "Cows");
        }
        edit.check();
        if (!edit.element.empty()) {
            m_root.Undo(lastEntry().Began());
            view.Refresh();
            EXPECT_EQ(tableCell(view, col, row)->Text(), oldText);
        }
    }
}

// Outside cow-model months the pasture cell shows the stock results' pasture offered, which
// differs from the mob's demand: an entry is compared with what the cell shows.
TEST_F(IntakeEdits, APastureEntryOutsideCowModelMonthsIsComparedWithTheShownValue) {
    constexpr std::int32_t July = 202007;
    auto& heifers =
        static_cast<TDairy&>(*m_farm.Plan()->Enterprises().FindMobByName("1-Year Heifers"));
    // Old enough to calve in the season: the cow model runs them from EditNovember only.
    heifers.SetStartAge(18);
    // The mob must be in the cow model at some time but not in July, or the cell would take its
    // value from the other source.
    ASSERT_TRUE(heifers.ZevareCountryAny1());
    ASSERT_FALSE(heifers.GetZevareCountry(July, false));
    TFrameDairyIntake view;
    view.SetSelObject(&heifers);
    view.SetLactState(TDairyState::dsDry);
    view.Refresh();
    const int row = rowOfType(view, TIntakeRowType::irtPasture);
    const int col = columnOf(July);
    ASSERT_EQ(tableCell(view, col, row)->State(), TCellState::csEditable);
    const std::string shown = tableCell(view, col, row)->Text();
    const float demand =
        heifers.MobPeriods().AllUnits().GetMonthByCode(July, 0)->GetAvgDailyDMPerHead(
            TEnergyFactor::efTotal);
    const std::string atDemand = FormatFloat("0.0", demand);
    // The two sources must differ at the one decimal on show. If they were the same text, the two
    // entries below couldn't tell which value the page compares with.
    ASSERT_NE(atDemand, shown);
    EXPECT_EQ(FormatFloat("0.0", view.PastureOldValue(July, 0)), shown);

    const int entries = UndoLog().Count();
    const float gain = heifers.GetBwg1(July, 0);
    // The shown text makes no entry, and the mob's demand typed into the same cell makes one. A
    // comparison with the demand would give the opposite result for both.
    type(view, row, col, shown);
    EXPECT_EQ(UndoLog().Count(), entries);
    type(view, row, col, atDemand);
    ASSERT_EQ(UndoLog().Count(), entries + 1);
    EXPECT_EQ(lastEntry().Element(), "Pasture Intake");
    EXPECT_EQ(lastEntry().Operand(), "1-Year Heifers");
    EXPECT_NEAR(heifers.Intake().Past().GetDMRemoved(TDairyState::dsDry, July, 0),
                std::stof(atDemand), 1e-4);
    // Outside the cow model the planned gain follows the intake.
    EXPECT_NE(heifers.GetBwg1(July, 0), gain);
}

TEST_F(IntakeEdits, APurchaseInAnExpandedMonthSetsTheWholeMonth) {
    TFeed& barley = addFeed("Barley grain", TFeedClass::fcBought);
    TDairyFeed* barleyLine = cows().Intake().Feeds().FindOrCreateByType(&barley);
    // Feeding in November gives the barley a row to select, and with it the purchase row.
    barleyLine->GetByState(TDairyState::dsAll)->SetDMRemoved(EditNovember, 0, 1.0f);
    TSupplement& supp = *m_farm.Plan()->Supps().FindOrCreateByFeed(barley);
    // The thirds add up to the month: 5 and 7 are read back as 12 under sub code 0.
    supp.SetBought(EditNovember, 1, 5.0f);
    supp.SetBought(EditNovember, 2, 7.0f);
    cal().SetExpanded(EditNovember, true);
    TFrameDairyIntake view;
    open(view, TDairyState::dsLact);
    selectRow(view, rowOfFeed(view, barley));
    const int purchase = rowOfType(view, TIntakeRowType::irtPurchase);
    ASSERT_GE(purchase, 0);
    const int col = columnOf(EditNovember, 1);
    EXPECT_EQ(tableCell(view, col, purchase)->ColSpan, 3);
    ASSERT_EQ(tableCell(view, col, purchase)->State(), TCellState::csEditable);

    // The cell spans the month, so 20 replaces the sum and isn't added to it. All of it goes into
    // the first third and the second is cleared; the undo restores the 12.
    type(view, purchase, col, "20");
    EXPECT_EQ(lastEntry().Element(), "Barley grain Purchase");
    EXPECT_FLOAT_EQ(supp.GetBought(EditNovember, 0), 20.0f);
    EXPECT_FLOAT_EQ(supp.GetBought(EditNovember, 1), 20.0f);
    EXPECT_FLOAT_EQ(supp.GetBought(EditNovember, 2), 0.0f);
    m_root.Undo(lastEntry().Began());
    EXPECT_FLOAT_EQ(supp.GetBought(EditNovember, 0), 12.0f);
}

TEST_F(IntakeEdits, ANumberInTheSecondThirdCoversDaysElevenToTwenty) {
    m_farm.SetAllowWedge(true);
    cows().SetWedgeNumbers(true);
    TFrameDairyIntake1 view;
    open(view, TDairyState::dsDry);
    const int row = rowOfType(view, TIntakeRowType::irtNumberDry);
    ASSERT_GE(row, 0);
    // The month is expanded after the row has been found; this adds columns but moves no rows.
    // Refresh is needed before the column of the second third can be read.
    cal().SetExpanded(EditNovember, true);
    view.Refresh();
    const int col = columnOf(EditNovember, 2);
    ASSERT_EQ(tableCell(view, col, row)->State(), TCellState::csEditable);
    TWedgeSubMob& dries = cows().Wedge().Dries();
    // The offsets count from the first of the month: + 9 is the 10th, + 10 to + 19 are the days of
    // the second third, and + 20 is the 21st.
    const std::int32_t first = SubMonthStartDateInt(EditNovember, 0);
    // A number in force from the 21st, which an edit of the second third leaves.
    cows().Wedge().SetNumber(first + 20, first + 20, 50.0f, TDairyState::dsDry, true);
    const float tenth = dries.GetNumberByRange(first + 9, first + 9);
    const float twentyFirst = dries.GetNumberByRange(first + 20, first + 20);
    // If 37 were in force already, the edit could do nothing and still pass. The 50 from the 21st
    // likewise has to be in place before the edit.
    ASSERT_NE(tenth, 37.0f);
    ASSERT_EQ(twentyFirst, 50.0f);

    // Animals are whole numbers, and the half goes up: 36.5 is stored as 37.
    type(view, row, col, "36.5");
    EXPECT_EQ(lastEntry().Element(), "Number Dries");
    EXPECT_FLOAT_EQ(dries.GetNumberByRange(first + 10, first + 19), 37.0f);
    // The days on either side of the third keep their numbers, so the edit neither reaches back
    // nor runs on into the next third.
    EXPECT_FLOAT_EQ(dries.GetNumberByRange(first + 9, first + 9), tenth);
    EXPECT_FLOAT_EQ(dries.GetNumberByRange(first + 20, first + 20), twentyFirst);
    const std::string shown = tableCell(view, col, row)->Text();
    m_root.Undo(lastEntry().Began());
    view.Refresh();
    // After the undo the 11th carries the same number as the 10th again, as the earlier number
    // simply ran on.
    EXPECT_FLOAT_EQ(dries.GetNumberByRange(first + 10, first + 10), tenth);
    EXPECT_NE(tableCell(view, col, row)->Text(), shown);
}

TEST_F(IntakeEdits, OpeningStockSetsTheRunsStockOnHandAndANegativeOneChangesNothing) {
    TFeed& barley = addFeed("Barley grain", TFeedClass::fcBought);
    // The barley isn't fed, so the mark as newly added is what gives it a row to select.
    cows().Intake().Feeds().FindOrCreateByType(&barley)->SetNewlyAdded(true);
    TSupplement& supp = *m_farm.Plan()->Supps().FindOrCreateByFeed(barley);
    supp.SetOpenOnHand(4.0f);
    TFrameDairyIntake view;
    open(view, TDairyState::dsLact);
    selectRow(view, rowOfFeed(view, barley));
    const int stock = view.Rows().Count() - 1;
    ASSERT_EQ(view.Rows().GetRow(stock)->RowType, TIntakeRowType::irtInventory);
    ASSERT_EQ(tableCell(view, 2, stock)->State(), TCellState::csEditable);

    type(view, stock, 2, "9.5");
    EXPECT_EQ(lastEntry().Element(), "Initial Barley grain");
    EXPECT_EQ(lastEntry().Operand(), "Cows");
    EXPECT_FLOAT_EQ(supp.OpenOnHand(), 9.5f);
    // A negative stock is a valid number but is not taken over; the 9.5 from the entry before
    // stays.
    type(view, stock, 2, "-3");
    EXPECT_FLOAT_EQ(supp.OpenOnHand(), 9.5f);
    // Text that is no number writes nothing and adds no entry.
    const int entries = UndoLog().Count();
    type(view, stock, 2, "nine");
    EXPECT_EQ(UndoLog().Count(), entries);
    EXPECT_FLOAT_EQ(supp.OpenOnHand(), 9.5f);
}

TEST_F(IntakeEdits, DeletingALineRemovesItsFeedingEverywhereAndUndoBringsItBack) {
    TDairyIntake& intake = cows().Intake();
    TFeed& maize = feedNamed("Maize bought");
    TMonthList& months = cal().Display()->Months();
    // Kept by the index of the month, so that the undo can be checked month by month and not only
    // by the return of the row.
    std::vector<float> fedBefore;
    for (int i = 0; i < months.Count(); ++i)
        fedBefore.push_back(intake.FedOut(&maize, months.GetMonth(i)->Code(), 0));
    TFrameDairyIntake view;
    open(view, TDairyState::dsLact);
    const int row = rowOfFeed(view, maize);
    ASSERT_GE(row, 0);

    // A locked view keeps the line.
    view.SetLocked(true);
    const int entries = UndoLog().Count();
    // Column 3 of a feed's row is where its delete icon is drawn, and a click there deletes
    // without asking for a cell edit.
    click(view, row, 3);
    EXPECT_NE(intake.Feeds().GetFeedByType(&maize), nullptr);
    EXPECT_EQ(UndoLog().Count(), entries);
    view.SetLocked(false);

    click(view, row, 3);
    EXPECT_EQ(lastEntry().Action(), "Delete");
    EXPECT_EQ(lastEntry().Element(), "Maize bought");
    EXPECT_EQ(intake.Feeds().GetFeedByType(&maize), nullptr);
    // The view isn't refreshed by the test here, so the click itself must have rebuilt the rows.
    // After the undo below the Refresh is done explicitly.
    EXPECT_EQ(rowOfFeed(view, maize), -1);
    for (int i = 0; i < months.Count(); ++i)
        for (const TDairyState state : {TDairyState::dsLact, TDairyState::dsDry}) {
            // The supplement lines are summed over the feed itself, so a second line that still
            // held the maize would be found as well.
            float maizeEaten = 0;
            for (int j = 0; j < intake.Supp().Count(); ++j)
                if (intake.Supp().GetFeed(j)->Feed() == &maize)
                    maizeEaten += intake.Supp().GetFeed(j)->GetByState(state)->GetDMEaten(
                        months.GetMonth(i)->Code(), 0);
            EXPECT_EQ(maizeEaten, 0.0f);
        }

    m_root.Undo(lastEntry().Began());
    view.Refresh();
    // The line must come back in its old place and not at the end of the table.
    EXPECT_EQ(rowOfFeed(view, maize), row);
    for (int i = 0; i < months.Count(); ++i)
        EXPECT_FLOAT_EQ(intake.FedOut(&maize, months.GetMonth(i)->Code(), 0), fedBefore[i]);
}

TEST_F(IntakeEdits, SelectAFeedListsOnlyFeedsWithoutARowAndTheAddedLineKeepsItsRow) {
    addFeed("Wheat grain", TFeedClass::fcBought);
    TFeed& barley = addFeed("Barley grain", TFeedClass::fcBought);
    addFeed("Kale crop sold", TFeedClass::fcCashCrop);
    // A line that feeds nothing has no row, so its feed is offered again.
    TFeed& oats = addFeed("oats", TFeedClass::fcBought);
    // The line exists but feeds nothing and isn't marked as newly added, which is the difference
    // from the barley line added below.
    cows().Intake().Feeds().FindOrCreateByType(&oats);
    TFrameDairyIntake view;
    open(view, TDairyState::dsLact);
    // The order is alphabetical without regard to case, with "oats" before "Wheat grain", and not
    // the order of adding. The cash crop isn't offered, and neither is the maize, which already
    // has a row.
    const std::vector<std::string> expected = {"Select a Feed",  "Barley grain",  "Calf Meal",
                                               "Colostrum/Milk", "Milk Replacer", "oats",
                                               "Wheat grain"};
    EXPECT_EQ(view.FeedChoices(), expected);
    // The grid asks for them through the header's caption cell.
    RAdudIvaruv& grid = view.FairReport();
    TReportCell cell(&grid);
    cell.Reset();
    // The choices are read from a cell that asks for its list. The request is set after Reset,
    // which puts the cell back to its starting state.
    cell.NeedsList = true;
    grid.GetGroups(0).Total().GetOnGetCell()(grid, cell);
    EXPECT_EQ(cell.Items, expected);
    EXPECT_EQ(cell.Style, TCellStyle::csList);

    type(view, 0, 0, "Barley grain");
    EXPECT_EQ(lastEntry().Action(), "Add");
    EXPECT_EQ(lastEntry().Element(), "Feed");
    TDairyFeed* added = cows().Intake().Feeds().GetFeedByType(&barley);
    ASSERT_NE(added, nullptr);
    // The new line feeds nothing yet, so only this mark keeps its row in the table after a
    // refresh.
    EXPECT_TRUE(added->NewlyAdded());
    EXPECT_FALSE(added->All().Any());
    view.Refresh();
    EXPECT_GE(rowOfFeed(view, barley), 0);
    const std::vector<std::string> after = view.FeedChoices();
    EXPECT_EQ(std::find(after.begin(), after.end(), "Barley grain"), after.end());
    // The first entry adds nothing.
    const int lines = cows().Intake().Feeds().Count();
    // The first choice is the caption itself. Choosing it must not be taken for a feed of that
    // name.
    type(view, 0, 0, "Select a Feed");
    EXPECT_EQ(cows().Intake().Feeds().Count(), lines);
}

TEST_F(IntakeEdits, TheKeyHintShowsForATypingKeyWithAllOnACowModelMobOnly) {
    std::vector<std::string> messages;
    // Collects the messages in place of showing them, so their number can be followed from key to
    // key.
    const NotifyHandler notify([&](const std::string& text) { messages.push_back(text); }, [] {});
    TFrameDairyIntake view;
    open(view, TDairyState::dsAll);
    ASSERT_TRUE(cows().ZevareCountryAny1());
    const auto press = [&](std::uint16_t key, TShiftState shift) {
        KeyEvent event;
        event.Key = key;
        event.Shift = shift;
        view.FairReport().KeyDown(event);
    };
    press('5', {});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "To edit intakes, first select either \"Milkers\" or \"Dries\" on the toolbar.");
    // Keys pressed with Ctrl or Alt and the arrow key enter no text, so the count stays at 1. The
    // decimal key and Backspace do edit and bring it to 3.
    press('5', {ShiftKey::ssCtrl});
    press('A', {ShiftKey::ssAlt});
    press(VK_LEFT, {});
    EXPECT_EQ(messages.size(), 1u);
    press(VK_DECIMAL, {});
    press(VK_BACK, {});
    EXPECT_EQ(messages.size(), 3u);
    // With the milkers chosen the cells can be edited, so the same key gives no further hint.
    view.SetLactState(TDairyState::dsLact);
    press('5', {});
    EXPECT_EQ(messages.size(), 3u);
}

TEST_F(IntakeEdits, AHeaderClickExpandsTheMonthAndTellsTheHost) {
    TFrameDairyIntake view;
    open(view, TDairyState::dsLact);
    int told = 0;
    view.OnOwnerMonthExpanded = [&](TFrameDairyIntake&) { ++told; };
    // The last column index less 3 is the number of months or thirds on show. Opening one month
    // turns one column into three, which adds 2.
    const int months = view.MaxCol() - 3;
    click(view, 0, columnOf(EditNovember));
    EXPECT_TRUE(cal().GetExpanded(EditNovember));
    EXPECT_EQ(view.MaxCol() - 3, months + 2);
    EXPECT_EQ(told, 1);
    // The expanded month has no column under sub code 0 any more, so the click that closes it goes
    // to its first third. The host is told of both clicks.
    click(view, 0, columnOf(EditNovember, 1));
    EXPECT_FALSE(cal().GetExpanded(EditNovember));
    EXPECT_EQ(told, 2);
}

TEST_F(IntakeEdits, OnThePerformancePageAHeaderClickRefreshesTheProductionPartToo) {
    TFrameDairy page;
    page.SetSelObject(&cows());
    page.Refresh();
    TFrameDairyIntake& intake = page.FrameIntake();
    const int columns = page.FrameProd().MaxCol();
    // The click goes to the intake part inside the page, but the columns are counted in the
    // production part, so the message between the two has to get through.
    click(intake, 0, columnOf(EditNovember));
    ASSERT_TRUE(cal().GetExpanded(EditNovember));
    EXPECT_EQ(page.FrameProd().MaxCol(), columns + 2);
}

// Pictures whose width tells their index.
class IndexImages : public TImageList {
public:
    // One is added so that index 0 still has a width. The reader of the drawing takes it off
    // again, so a picture 5 wide is index 4.
    Bitmap GetBitmap(int index) const override { return Bitmap(index + 1, 1); }
};

TEST_F(IntakeEdits, IconsDrawOnScreenOnlyAndNotWhileFaded) {
    cal().SetExpanded(EditNovember, true);
    TFrameDairyIntake view;
    IndexImages images;
    view.ImageListExpand = &images;
    open(view, TDairyState::dsLact);
    RecordingCanvas canvas;
    // The icons a cell draws: (index, left edge).
    const auto icons = [&](int col, int row, bool preview) {
        RAdudIvaruv& grid = view.FairReport();
        TReportCellDraw cell(&grid);
        cell.Reset();
        cell.Col = col;
        cell.Row = row;
        // The cell is filled by the table's own handler first, as the grid does before drawing, so
        // OwnerDraw and the cell's other settings are the page's and not the test's.
        grid.GetGroups(0).Total().GetOnGetCell()(grid, cell);
        EXPECT_TRUE(cell.OwnerDraw);
        // In these checks true stands for drawing on the screen: the maize row draws its icon with
        // true and nothing with false.
        cell.Preview = preview;
        cell.Canvas = &canvas;
        cell.Left = 100;
        cell.Right = 160;
        cell.Top = 10;
        cell.Bottom = 30;
        // The canvas is shared by the calls, so pictures from an earlier cell must be cleared
        // before the next is drawn.
        canvas.clear();
        view.TableDrawCell(grid, cell);
        std::vector<std::pair<int, int>> drawn;
        for (const auto& call : canvas.calls())
            if (call.kind == RecordingCanvas::Kind::DrawTransparent)
                drawn.emplace_back(call.picture.Width() - 1, call.points[0].X);
        return drawn;
    };
    using Drawn = std::vector<std::pair<int, int>>;
    // The right edge is at 160, so the month icon starts 16 before it. A closed month draws
    // picture 4 and an open one picture 5.
    EXPECT_EQ(icons(columnOf(202010), 0, true), (Drawn{{4, 144}}));
    EXPECT_EQ(icons(columnOf(EditNovember, 1), 0, true), (Drawn{{5, 144}}));
    const int maize = rowOfFeed(view, feedNamed("Maize bought"));
    // Picture 3 is the delete icon in column 3, the column whose click removes the line.
    EXPECT_EQ(icons(3, maize, true), (Drawn{{3, 145}}));
    EXPECT_TRUE(icons(3, maize, false).empty());
    view.SetFaded(true);
    EXPECT_TRUE(icons(columnOf(202010), 0, true).empty());
}

TEST_F(IntakeEdits, LockMilkProductionGoesIntoTheMobWithoutAnEntryUnlessLocked) {
    TFrameDairyIntake view;
    open(view, TDairyState::dsLact);
    ASSERT_FALSE(cows().LockMilkProd());
    EXPECT_TRUE(view.LockMilkProdEnabled());
    const int entries = UndoLog().Count();
    // The handler gets the new state of the box as its argument. The setting goes into the mob at
    // once, but no entry is made, so it can't be taken back through the log.
    view.chkLockMilkProdClick(true);
    EXPECT_TRUE(cows().LockMilkProd());
    EXPECT_EQ(UndoLog().Count(), entries);
    view.Refresh();
    EXPECT_TRUE(view.LockMilkProdChecked());
    // Pasture and total are no longer open to the milkers.
    const int col = columnOf(EditNovember);
    EXPECT_NE(tableCell(view, col, rowOfType(view, TIntakeRowType::irtPasture))->State(),
              TCellState::csEditable);
    view.SetLocked(true);
    EXPECT_FALSE(view.LockMilkProdEnabled());
    // The box is disabled in a locked view, but the handler is called here all the same and must
    // itself leave the mob's setting as it was.
    view.chkLockMilkProdClick(false);
    EXPECT_TRUE(cows().LockMilkProd());
}

}  // namespace
}  // namespace verdane::test
