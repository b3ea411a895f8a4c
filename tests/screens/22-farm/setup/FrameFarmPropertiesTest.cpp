/*
 * Drives the farm properties view against a built farm and checks both directions: what the view
 * shows of the model, and what an entry changes in it. show() selects the farm and refreshes, and
 * is repeated whenever the model, the calendar or a program switch has changed. The larger part
 * deals with the start month and year, whose entries move the run, the display and the plans' data
 * and are undone through the undo log. Other results depend on the lock, on diagnostic mode and on
 * stored settings, so the tests set these before refreshing the view.
 */
#include "screens/22-farm/setup/FrameFarmProperties.h"

#include "Common/Calendar.h"
#include "Common/ProgramSwitches.h"
#include "Common/UndoLog.h"
#include "Common/UndoObject.h"
#include "Common/VerdanePersist.h"
#include "SetupScreenTestSupport.h"
#include "controls/model/CardList.h"
#include "controls/model/CustomPanel.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/FarmContext.h"
#include "farm/FarmletData.h"
#include "farm/General.h"
#include "farm/PastoralBlockList.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/Purchase.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureModel.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "shell/FrameTitle.h"
#include "stock/Price.h"
#include "stock/PriceList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

class FarmProperties : public SetupFarmTest {
protected:
    // Selecting comes before refreshing, so the fields are filled from the farm. A switch or model
    // change made after this call needs another one to be seen.
    TFrameFarmProperties& show() {
        m_view.SetSelObject(&m_farm);
        m_view.Refresh();
        return m_view;
    }
    // Undoes back to the last ratified undo-log entry, as the Undo command does.
    void undo() {
        TUndoLog& log = UndoLog();
        // An ASSERT in a helper leaves only the helper; the test itself goes on and then fails at
        // its next check of the run.
        ASSERT_GT(log.RatifiedCount(), 0);
        // The date is read before anything is undone, because the objects and the log must both go
        // back to the same point.
        const double backTo = log.LastRatifiedDate();
        {
            // The inner block ends the suppression before the log is rolled back, so TouchAll() at
            // the end runs outside it.
            SuppressGuard suppressed(m_root);
            m_root.Undo(backTo);
        }
        log.Undo(backTo);
        m_root.TouchAll();
    }
    TEnterprise& enterprise(int i) { return *plan().Enterprises().GetEnterprise(i); }

    TFrameFarmProperties m_view;
};

TEST_F(FarmProperties, ShowsItsCardsInOrderByTheirConditions) {
    build();
    const std::vector<std::string> always = {"Name", "Area", "Calendar", "Location", "Financial"};
    // The cases with a single extra card, apart from the first, are long term, so the initial
    // pasture card stays away and the extra one stands alone. The last case turns everything on
    // for a short-term farm and so fixes the order of the extra cards.
    const struct {
        const char* name;
        bool longTerm, science, dsm, diagnostic, wedge;
        std::vector<std::string> extra;
    } cases[] = {
        {"short term", false, false, false, false, false, {"Initial Pasture Conditions"}},
        {"long term", true, false, false, false, false, {}},
        {"science", true, true, false, false, false, {"Science"}},
        {"dsm", true, false, true, false, false, {"DSM"}},
        {"diagnostic", true, false, false, true, false, {"Diagnostic"}},
        {"feed wedge", true, false, false, false, true, {"Feed Wedge"}},
        {"all",
         false,
         true,
         true,
         true,
         true,
         {"Initial Pasture Conditions", "Science", "DSM", "Diagnostic", "Feed Wedge"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_farm.General().SetLongTerm(c.longTerm);
        // The two switch guards last for one pass of the loop. The stored setting and the wedge
        // flag have no guard, so they are written in every pass, whether true or false.
        const ProgramSwitchGuard science(TProgramSwitch::Science, c.science);
        const ProgramSwitchGuard diagnostic(TProgramSwitch::Diagnostic, c.diagnostic);
        VerdanePersist().SetAsBool("ShowDSM", c.dsm);
        m_farm.SetAllowWedge(c.wedge);
        std::vector<std::string> expected = always;
        expected.insert(expected.end(), c.extra.begin(), c.extra.end());
        EXPECT_EQ(show().PropertyCards().VisibleCaptions(), expected);
    }
}

TEST_F(FarmProperties, ItsTitleOutputsAndFieldsAreThoseOfTheFarm) {
    build();
    // The model gets recognisable values before show(), so that a field left at its default cannot
    // pass.
    m_farm.SetName("Hill");
    m_farm.SetScenarioName("Base");
    m_farm.SetFonterraShares(12000.0f);
    m_farm.SetSavedBy("8.0.2.11");
    show();
    EXPECT_EQ(m_view.Title().PageName(), "Farm Properties");
    EXPECT_EQ(m_view.Title().UID, 267u);
    EXPECT_TRUE(m_view.Editable);
    EXPECT_FALSE(m_view.ImageOutputsEnabled());
    EXPECT_FALSE(m_view.TextOutputsEnabled());
    EXPECT_EQ(m_view.edtFarmName.Text, "Hill");
    EXPECT_EQ(m_view.edtFileName.Text, "Base");
    EXPECT_EQ(m_view.edtFonterraShares.Value, 12000.0f);
    EXPECT_EQ(m_view.lblSavedBy.Text, "8.0.2.11");
    EXPECT_EQ(m_view.lblSavedBy.FontSize, 6);
    EXPECT_EQ(m_view.edtTotalArea.Value, 40.0f);
    EXPECT_EQ(m_view.edtFarmArea.Value, 40.0f);
    EXPECT_EQ(m_view.edtTotalArea.Suffix, "ha");
    // The view is sized to its cards with the bottom strip below them.
    EXPECT_EQ(m_view.PanelBack().Height(),
              m_view.Cards().RequiredHeight() + TFrameFarmProperties::BottomStripHeight + 2);
}

TEST_F(FarmProperties, TheAreaCardsHelpImageAsksForTheAreaPage) {
    build();
    show();
    EXPECT_TRUE(m_view.pnlArea.HasHelpImage);
    std::string asked;
    // The view does not open the help page itself but hands its name to this callback, which the
    // test uses to catch it.
    m_view.OnHelp = [&asked](TFrameDisplay&, const std::string& page) { asked = page; };
    m_view.imgAreaHelpClick();
    EXPECT_EQ(asked, "Area");
    // At the card's top right: 1.2 image widths in from the right, 0.2 down.
    EXPECT_EQ(TPropertyCard::HelpImageLeft(200, 16), 181);
    // Results are rounded to the nearest pixel. For a card 200 wide and an image of 16, the left
    // is 200 - 19.2 = 180.8, so 181, and the top is 3.2, so 3.
    EXPECT_EQ(TPropertyCard::HelpImageTop(16), 3);
}

TEST_F(FarmProperties, NamesAreEditableOnlyUnlockedInDiagnosticMode) {
    build();
    // The names need both conditions, diagnostic mode on and the view unlocked. The remaining
    // inputs follow the lock alone, as the checks against !c.locked show.
    const struct {
        bool diagnostic, locked, nameEditable;
    } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.diagnostic << c.locked);
        const ProgramSwitchGuard diagnostic(TProgramSwitch::Diagnostic, c.diagnostic);
        m_view.SetLocked(c.locked);
        show();
        EXPECT_EQ(m_view.edtFarmName.TakesInput(), c.nameEditable);
        EXPECT_EQ(m_view.edtFileName.TakesInput(), c.nameEditable);
        // Locked, the other inputs close too; the real-farm box is disabled.
        EXPECT_EQ(m_view.edtFonterraShares.TakesInput(), !c.locked);
        EXPECT_EQ(m_view.chkRealFarm.TakesInput(), !c.locked);
        EXPECT_EQ(m_view.edtTerrain.TakesInput(), !c.locked);
        EXPECT_EQ(m_view.edtSchedule.TakesInput(), !c.locked);
        EXPECT_EQ(m_view.edtInitialCover.TakesInput(), !c.locked);
    }
    // The guards of the loop have ended and its last case left the view locked, so both conditions
    // are set up again before typing.
    const ProgramSwitchGuard diagnostic(TProgramSwitch::Diagnostic, true);
    m_view.SetLocked(false);
    show();
    EXPECT_TRUE(m_view.edtFarmName.Enter(std::string("Valley")));
    EXPECT_EQ(m_farm.Name(), "Valley");
}

TEST_F(FarmProperties, TheEffectiveAreaShowsOnlyWithItsSetting) {
    build();
    for (const bool isShown : {false, true}) {
        SCOPED_TRACE(isShown);
        VerdanePersist().SetAsBool("ShowEffectiveArea", isShown);
        // A new view is made for each pass, so the result does not depend on one that was set up
        // under the other setting.
        TFrameFarmProperties view;
        view.SetSelObject(&m_farm);
        view.Refresh();
        EXPECT_EQ(view.edtEffectiveArea.Visible, isShown);
        EXPECT_EQ(view.pnlArea.VisibleFields().size(), isShown ? 4u : 3u);
        // No unit has been selected in the view, and its figures are then those of unit -1.
        const TAreaData& area = plan().LandPeriods().GetByUnit(-1)->Display().Data().Area();
        // The value is filled in even while the field is hidden; the setting governs only whether
        // it can be seen.
        EXPECT_EQ(view.edtEffectiveArea.Value, area.Effective());
        EXPECT_EQ(view.edtGrazingArea.Value, area.Pasture());
        EXPECT_GT(view.edtGrazingArea.Value, 0.0f);
    }
}

TEST_F(FarmProperties, AFarmUnitWithoutLandShowsNoEffectiveOrGrazingArea) {
    build();
    plan().Farmlets().List().AddItem();
    // Makes sure the new unit really has no land periods, so the view has to cope with a null
    // result and show 0 for both areas.
    ASSERT_EQ(plan().LandPeriods().GetByUnit(2), nullptr);
    m_view.SetSelUnit(2);
    show();
    EXPECT_EQ(m_view.edtEffectiveArea.Value, 0.0f);
    EXPECT_EQ(m_view.edtGrazingArea.Value, 0.0f);
}

TEST_F(FarmProperties, TheStartMonthListsTwelveMonthsFromTheDisplayStart) {
    // A November start makes the list wrap round the year end, which a January start would not
    // show.
    build(12, true, 202011);
    show();
    ASSERT_EQ(m_view.edtStartMonth.Items.size(), 12u);
    EXPECT_EQ(m_view.edtStartMonth.Items[0], "November");
    // Entry i is the start month plus i, so entry 2 is November + 2 = January. Entry 0 is the
    // present start and is the one selected.
    EXPECT_EQ(m_view.edtStartMonth.Items[2], "January");
    EXPECT_EQ(m_view.edtStartMonth.Items[11], "October");
    EXPECT_EQ(m_view.edtStartMonth.ItemIndex, 0);
    EXPECT_EQ(m_view.edtStartYear.Value, 2020.0f);
}

TEST_F(FarmProperties, TheFirstStartMonthChangesNothingAndWritesNoUndoEntry) {
    build();
    const ProgramSwitchGuard diagnostic(TProgramSwitch::Diagnostic, true);
    show();
    // Counted after show(), so only entries written by the choice itself could make a difference.
    const int entries = UndoLog().Count();
    // Choosing the present month is accepted and returns true, but it is a move by zero months and
    // must leave run and log alone.
    ASSERT_TRUE(m_view.edtStartMonth.Choose(0));
    EXPECT_EQ(UndoLog().Count(), entries);
    EXPECT_EQ(run().Start1Code(), 202006);
    EXPECT_EQ(run().Count(), 12);
}

// The model's state on 1 September of a June run: the cover and each mob's opening numbers.
struct SeptemberState {
    // The numbers are keyed by the mob's address, so the comparison relies on the same mob objects
    // being there after the start has moved.
    float cover = 0.0f;
    std::map<const TMob*, float> numbers;
};

// Has to be called before the start month changes, since it reads what the model worked out for
// the old run. It is tied to September 2020 and therefore fits only a run that contains that
// month.
SeptemberState septemberOf(TPlan& plan) {
    SeptemberState state;
    TModelPeriodSet* september = plan.ModelPeriods().AllUnits().GetMonthByCode(202009, 0);
    // Without a September period the cover stays 0, which the callers reject with ASSERT_GT before
    // they go on.
    if (september) state.cover = september->Data().Pasture().StartCover();
    TEnterpriseList& enterprises = plan.Enterprises();
    for (int e = 0; e < enterprises.Count(); ++e) {
        TMobList& mobs = enterprises.GetEnterprise(e)->Mobs();
        for (int m = 0; m < mobs.Count(); ++m) {
            TMob& mob = *mobs.GetMob(m);
            // A mob with no period in September is left out of the map; the lookup in
            // expectSeptemberStart then fails for it instead of comparing with a made-up 0.
            if (TMobPeriodSet* set = mob.MobPeriods().AllUnits().GetMonthByCode(202009, 0))
                if (TMobPeriod* first = set->First())
                    state.numbers[&mob] = static_cast<float>(first->All().InitialNumber());
        }
    }
    return state;
}

// Checks that run and display both start in September and still have 12 months, and that the
// modelled state of that date has become the new opening state.
void expectSeptemberStart(TFarm& farm, const SeptemberState& before) {
    const TMonthRange& run = *farm.FarmCal()->Run();
    EXPECT_EQ(run.Start1Code(), 202009);
    EXPECT_EQ(run.Count(), 12);
    EXPECT_EQ(farm.FarmCal()->Display()->Start1Code(), 202009);
    EXPECT_EQ(farm.FarmCal()->Display()->Count(), 12);
    TPlan& plan = *farm.Plan();
    // The cover may differ by up to 1, while the mob numbers below must match exactly after both
    // were turned into float.
    EXPECT_NEAR(plan.Blocks().PastoralList().InitialCover(), before.cover, 1.0f);
    // An empty map would mean nothing had been recorded, and with no mobs the loops below would
    // pass without checking anything.
    ASSERT_FALSE(before.numbers.empty());
    TEnterpriseList& enterprises = plan.Enterprises();
    for (int e = 0; e < enterprises.Count(); ++e) {
        TMobList& mobs = enterprises.GetEnterprise(e)->Mobs();
        for (int m = 0; m < mobs.Count(); ++m) {
            TMob& mob = *mobs.GetMob(m);
            SCOPED_TRACE(m);
            const auto found = before.numbers.find(&mob);
            // Stops before found is dereferenced for a mob that was not recorded.
            ASSERT_NE(found, before.numbers.end());
            EXPECT_EQ(static_cast<float>(mob.Events().Initial().Number()), found->second);
        }
    }
}

TEST_F(FarmProperties, TheEntryThreeDownStartsAJuneRunInSeptemberWithTheModelsStateThere) {
    build();
    // The built farm has stock, which fixes the start month outside diagnostic mode, so the choice
    // below would be refused without this.
    const ProgramSwitchGuard diagnostic(TProgramSwitch::Diagnostic, true);
    // Taken before the choice, because afterwards September is the first month of the run and its
    // figures are the opening ones under test.
    const SeptemberState before = septemberOf(plan());
    ASSERT_GT(before.cover, 0.0f);
    show();
    ASSERT_EQ(m_view.edtStartMonth.Items[3], "September");
    // Entry 3 is June plus three months. The run then covers September 2020 to August 2021.
    ASSERT_TRUE(m_view.edtStartMonth.Choose(3));
    expectSeptemberStart(m_farm, before);
    EXPECT_EQ(UndoLog().LastRatifiedElement(), "Start Month");

    // One undo gives the June run back.
    undo();
    // Run and display are both checked, since the one log entry has to bring back the two ranges
    // together.
    EXPECT_EQ(run().Start1Code(), 202006);
    EXPECT_EQ(run().Count(), 12);
    EXPECT_EQ(display().Start1Code(), 202006);
}

TEST_F(FarmProperties, SystemTwoMovedToAnotherSeasonStartsInSeptemberWithItsModelledHerd) {
    buildStandard(2023);
    show();
    // The stock leaves the start year free: the season moves to 2020 first.
    ASSERT_TRUE(m_view.edtStartYear.Enter(2020.0f));
    ASSERT_EQ(run().Start1Code(), 202006);
    const ProgramSwitchGuard diagnostic(TProgramSwitch::Diagnostic, true);
    // Recorded after the year has moved, because before that the plan had no run from June 2020 to
    // read.
    const SeptemberState before = septemberOf(plan());
    ASSERT_GT(before.cover, 0.0f);
    // The herd of September is not the herd of June: the new openings come from the model.
    bool isChanged = false;
    // At least one mob must have a different number in September than in June. Otherwise a start
    // that merely kept the old opening numbers would pass as well.
    for (const auto& [mob, number] : before.numbers)
        isChanged |= static_cast<float>(mob->Events().Initial().Number()) != number;
    ASSERT_TRUE(isChanged);
    // Refreshes the view after the switch and the year have changed, so the start month can be
    // chosen.
    show();
    ASSERT_TRUE(m_view.edtStartMonth.Choose(3));
    expectSeptemberStart(m_farm, before);
    undo();
    EXPECT_EQ(run().Start1Code(), 202006);
    EXPECT_EQ(run().Count(), 12);
}

TEST_F(FarmProperties, AFailedExtensionStillDropsTheFirstMonthsWhenTheRunGrew) {
    build();
    // Lets the run grow first and throws afterwards, as when an extension fails halfway through.
    const auto growThenFail = [](TFarm& farm, std::int32_t months) {
        farm.Extend(months);
        throw Error("The extension failed.");
    };
    // The error still reaches the caller, but the first three months are dropped before it does:
    // 12 + 3 - 3 = 12 months, now from September. Without the drop the run would stay at 15.
    EXPECT_THROW(TFrameFarmProperties::ExtendKeepingLength(m_farm, 3, growThenFail), Error);
    EXPECT_EQ(run().Start1Code(), 202009);
    EXPECT_EQ(run().Count(), 12);
    // A failure before the run grew drops nothing.
    const auto failAtOnce = [](TFarm&, std::int32_t) { throw Error("The extension failed."); };
    // The run already starts in September from the first half of the test, so "nothing dropped"
    // means that it is still 202009 here and not 202012.
    EXPECT_THROW(TFrameFarmProperties::ExtendKeepingLength(m_farm, 3, failAtOnce), Error);
    EXPECT_EQ(run().Start1Code(), 202009);
    EXPECT_EQ(run().Count(), 12);
}

TEST_F(FarmProperties, StockInAPlanFixesTheStartMonthOutsideDiagnosticMode) {
    build();
    // The whole test rests on the farm having stock, so this is made certain first.
    ASSERT_TRUE(plan().GetAnyStock(-1));
    const struct {
        bool diagnostic, readOnly;
        // Black goes with the month being fixed. The magenta caption marks the case where stock
        // would fix it but diagnostic mode lets it be changed.
        TColor caption;
    } cases[] = {{false, true, clBlack}, {true, false, RGB(255, 0, 255)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diagnostic);
        const ProgramSwitchGuard diagnostic(TProgramSwitch::Diagnostic, c.diagnostic);
        show();
        EXPECT_EQ(m_view.edtStartMonth.ReadOnly, c.readOnly);
        EXPECT_EQ(m_view.edtStartMonth.CaptionColor, c.caption);
        // Stock holds only the month; the year stays open in both modes.
        EXPECT_FALSE(m_view.edtStartYear.ReadOnly);
    }
    const ProgramSwitchGuard diagnostic(TProgramSwitch::Diagnostic, false);
    show();
    // A read-only list refuses the choice and returns false, and the run does not move.
    EXPECT_FALSE(m_view.edtStartMonth.Choose(3));
    EXPECT_EQ(run().Start1Code(), 202006);

    // Without stock the start month moves in either mode, its caption black.
    plan().Enterprises().Clear();
    // Diagnostic mode is still off here, so it is the missing stock alone that frees the month.
    show();
    EXPECT_FALSE(m_view.edtStartMonth.ReadOnly);
    EXPECT_EQ(m_view.edtStartMonth.CaptionColor, clBlack);
}

TEST_F(FarmProperties, TheDisplayOfALaterYearFixesTheStartMonthAndYear) {
    // Two years are needed so that a display from June 2021 still lies within the run.
    build(24);
    // With diagnostic mode on, stock cannot be what fixes the month, so the later display must be
    // the cause.
    const ProgramSwitchGuard diagnostic(TProgramSwitch::Diagnostic, true);
    display().SetStart1Code(202106);
    show();
    EXPECT_TRUE(m_view.edtStartMonth.ReadOnly);
    EXPECT_TRUE(m_view.edtStartYear.ReadOnly);
    EXPECT_FALSE(m_view.edtStartYear.Enter(2019.0f));
    display().SetStart1Code(202006);
    show();
    EXPECT_FALSE(m_view.edtStartMonth.ReadOnly);
    EXPECT_FALSE(m_view.edtStartYear.ReadOnly);
    // Locked, both are fixed again.
    m_view.SetLocked(true);
    // There is no show() after SetLocked(), so locking must update both fields at once.
    EXPECT_TRUE(m_view.edtStartMonth.ReadOnly);
    EXPECT_TRUE(m_view.edtStartYear.ReadOnly);
}

TEST_F(FarmProperties, TheSameStartYearOnlyInvalidatesTheResults) {
    build();
    show();
    TLandPeriodList& land = plan().LandPeriods().AllUnits();
    // Brings the results up to date first; otherwise the later check that they are not intact
    // could be true from the start.
    land.ForceRun(false);
    ASSERT_TRUE(land.Intact());
    const int entries = UndoLog().Count();
    // The year equals the present one, so the entry is accepted and the results are dropped, but
    // there is no move and nothing for the log to record.
    ASSERT_TRUE(m_view.edtStartYear.Enter(2020.0f));
    EXPECT_FALSE(land.Intact());
    EXPECT_EQ(UndoLog().Count(), entries);
    EXPECT_EQ(run().Start1Code(), 202006);
}

TEST_F(FarmProperties, AnotherStartYearMovesEveryPlanAndTheTarget) {
    build();
    // A second plan shows that the move reaches all plans of the farm and not just the one on
    // screen.
    auto& second = *static_cast<TPlan*>(m_farm.Plans().AddItem());
    // Adding 14 to the month's first day gives its 15th, a day inside the run that can be shifted
    // by whole months.
    const std::int32_t measured = run().Months().GetMonth(2)->StartDateInt() + 14;
    second.Covers().FindOrCreateOn(measured)->SetMass(2300.0f);
    ASSERT_TRUE(plan().Covers().GetAnyOn(measured) || second.Covers().GetAnyOn(measured));
    TPlan& first = *m_farm.Plans().GetPlan(0);
    first.Covers().FindOrCreateOn(measured)->SetMass(2100.0f);
    // The target for August 2020 is read before the move and must be found under August 2022
    // afterwards.
    const float target = m_farm.Target().GetTargetCover(202008);
    show();
    ASSERT_TRUE(m_view.edtStartYear.Enter(2022.0f));
    EXPECT_EQ(run().Start1Code(), 202206);
    EXPECT_EQ(display().Start1Code(), 202206);
    EXPECT_EQ(m_farm.Target().GetTargetCover(202208), target);
    // From 2020 to 2022 is 24 months, so the covers keep their day and month.
    const auto moved = static_cast<std::int32_t>(IncMonth(measured, 24));
    for (TPlan* each : {&first, &second}) {
        EXPECT_TRUE(each->Covers().GetAnyOn(moved));
        // The cover is moved and not copied: the old date must be empty in both plans.
        EXPECT_FALSE(each->Covers().GetAnyOn(measured));
    }
    EXPECT_EQ(UndoLog().LastRatifiedElement(), "Start Year");
    undo();
    EXPECT_EQ(run().Start1Code(), 202006);
    // The undo takes back the plan's dated entries as well as the calendar.
    EXPECT_TRUE(first.Covers().GetAnyOn(measured));
}

TEST_F(FarmProperties, AStartYearNoRangeCanHoldIsRefusedAndChangesNothing) {
    build();
    show();
    const int entries = UndoLog().Count();
    // The error must come before anything is written, so the log keeps its count and the run its
    // start.
    EXPECT_THROW(m_view.edtStartYear.Enter(10000.0f), Error);
    EXPECT_EQ(UndoLog().Count(), entries);
    EXPECT_EQ(run().Start1Code(), 202006);
}

TEST_F(FarmProperties, EnterprisesOnDifferentSchedulesShowMultipleAndChoosingItChangesNothing) {
    build();
    TPriceList& schedules = m_farm.Schedules();
    while (schedules.Count() < 2) schedules.AddItem();
    auto& beef = *static_cast<TEnterprise*>(plan().Enterprises().AddItem());
    // Two enterprises on two different sets are what makes the plan report "(multiple)" instead of
    // a set's name.
    enterprise(0).SetSchedule(schedules.GetPrice(0));
    beef.SetSchedule(schedules.GetPrice(1));
    show();
    ASSERT_EQ(plan().ScheduleName(), "(multiple)");
    EXPECT_EQ(m_view.edtSchedule.ItemText(), "(multiple)");
    // The sets take entries 0 to Count() - 1, so "(multiple)" comes right after them.
    EXPECT_EQ(m_view.edtSchedule.ItemIndex, schedules.Count());
    // Choosing it returns true but names no set, so both enterprises keep the one they had.
    EXPECT_TRUE(m_view.edtSchedule.Choose(m_view.edtSchedule.ItemIndex));
    EXPECT_EQ(enterprise(0).Schedule(), schedules.GetPrice(0));
    EXPECT_EQ(beef.Schedule(), schedules.GetPrice(1));

    // Any set chosen becomes every enterprise's.
    EXPECT_TRUE(m_view.edtSchedule.Choose(1));
    EXPECT_EQ(enterprise(0).Schedule(), schedules.GetPrice(1));
    EXPECT_EQ(beef.Schedule(), schedules.GetPrice(1));
}

TEST_F(FarmProperties, WithoutAnAutomaticSetNoLocalCopyIsOffered) {
    build();
    TPriceList& schedules = m_farm.Schedules();
    schedules.RemoveAutoPrices();
    // Removing the automatic sets may leave the list empty, and the test needs at least one
    // ordinary set.
    if (schedules.Count() == 0) schedules.AddItem();
    ASSERT_EQ(schedules.AutoPrices(), nullptr);
    show();
    EXPECT_EQ(m_view.LocalCopy(), "");
    for (const std::string& item : m_view.edtSchedule.Items)
        EXPECT_EQ(item.find("<Local copy of "), std::string::npos) << item;
    // The entries are the sets and nothing else, so neither the local copy nor "(multiple)" has
    // been added.
    EXPECT_EQ(m_view.edtSchedule.Items.size(), static_cast<std::size_t>(schedules.Count()));
}

TEST_F(FarmProperties, TheLocalCopyAddsOneOrdinaryCopyForEveryEnterprise) {
    build();
    TPriceList& schedules = m_farm.Schedules();
    schedules.EnsureAutoPriceExists();
    // The second enterprise is there to show that the copy is given to all of them.
    auto& beef = *static_cast<TEnterprise*>(plan().Enterprises().AddItem());
    TPrice& automatic = *schedules.AutoPrices();
    // Counted after the automatic set was ensured, so the difference of one comes from the copy
    // alone.
    const int count = schedules.Count();
    show();
    const std::string entry = "<Local copy of " + automatic.Name() + ">";
    EXPECT_EQ(m_view.LocalCopy(), entry);
    // The entry is looked up by its text, so the test does not rely on its place in the list.
    const auto found =
        std::find(m_view.edtSchedule.Items.begin(), m_view.edtSchedule.Items.end(), entry);
    ASSERT_NE(found, m_view.edtSchedule.Items.end());
    ASSERT_TRUE(
        m_view.edtSchedule.Choose(static_cast<int>(found - m_view.edtSchedule.Items.begin())));
    ASSERT_EQ(schedules.Count(), count + 1);
    // The copy is added at the end, so its index is the old count.
    TPrice& copy = *schedules.GetPrice(count);
    EXPECT_FALSE(copy.Auto());
    EXPECT_TRUE(automatic.Auto());
    // The original remains the farm's automatic set, and the copy has an identity of its own as
    // well as being ordinary.
    EXPECT_EQ(schedules.AutoPrices(), &automatic);
    EXPECT_NE(copy.LifetimeID().GUID().AsString(), automatic.LifetimeID().GUID().AsString());
    EXPECT_EQ(enterprise(0).Schedule(), &copy);
    EXPECT_EQ(beef.Schedule(), &copy);
}

TEST_F(FarmProperties, AUKFarmShowsTheModelRegionReadOnlyUnassigned) {
    build();
    // The region decides what UK() returns, and the assertion after it makes sure this one does
    // give a UK farm.
    m_farm.Context().SetRegion(11);
    ASSERT_TRUE(m_farm.Context().UK());
    show();
    EXPECT_TRUE(m_view.edtDairyRegion.ReadOnly);
    EXPECT_EQ(m_view.edtDairyRegion.ItemText(), "Unassigned");
    EXPECT_FALSE(m_view.edtDairyRegion.Choose(2));
}

TEST_F(FarmProperties, TheListsMapToTheirModelValues) {
    build();
    show();
    // For terrain and dairy region the entry's index is the model value, with no table in between.
    ASSERT_TRUE(m_view.edtTerrain.Choose(2));
    EXPECT_EQ(m_farm.Terrain(), 2);
    ASSERT_TRUE(m_view.edtDairyRegion.Choose(3));
    EXPECT_EQ(m_farm.DairyRegion(), 3);
    EXPECT_EQ(m_view.edtDairyRegion.Items.size(), 9u);

    // Capital value: three entries, the fixed store method shown as store prices.
    const struct {
        TCapValMethod method;
        int item;
    } shown[] = {{TCapValMethod::cmTax, 0},
                 {TCapValMethod::cmStore, 1},
                 {TCapValMethod::cmZero, 2},
                 {TCapValMethod::cmStoreFixed, 1}};
    for (const auto& c : shown) {
        SCOPED_TRACE(c.item);
        plan().SetCapValMethod(c.method);
        show();
        EXPECT_EQ(m_view.edtCapVal.ItemIndex, c.item);
    }
    const TCapValMethod stored[] = {TCapValMethod::cmTax, TCapValMethod::cmStore,
                                    TCapValMethod::cmZero};
    for (int item = 0; item < 3; ++item) {
        // The fixed store method is put back before each choice. Entry 1 is then already the one
        // shown, and choosing it must still write cmStore.
        plan().SetCapValMethod(TCapValMethod::cmStoreFixed);
        show();
        ASSERT_TRUE(m_view.edtCapVal.Choose(item));
        EXPECT_EQ(plan().CapValMethod(), stored[item]);
    }
    plan().SetCapValMethod(TCapValMethod::cmStoreFixed);
    show();
    // An index of -1 means no choice, so the method stays what it was and does not turn into
    // cmStore.
    m_view.edtCapVal.Choose(-1);
    EXPECT_EQ(plan().CapValMethod(), TCapValMethod::cmStoreFixed);
}

TEST_F(FarmProperties, TheInitialConditionsShowAndSetThePastoralBlocks) {
    build();
    TPastoralBlockList& blocks = plan().Blocks().PastoralList();
    show();
    // The model holds the control as a fraction and the screen shows a percentage, so 40 typed in
    // below is stored as 0.4.
    EXPECT_NEAR(m_view.edtInitialControl.Value, blocks.InitialControl() * 100.0f, 1e-3f);
    EXPECT_EQ(m_view.edtInitialCover.Value, blocks.InitialCover());
    // A cover of zero is not to be shown as a number.
    EXPECT_FALSE(m_view.edtInitialCover.DisplayZero);
    EXPECT_TRUE(m_view.edtPctStem.ReadOnly);
    EXPECT_EQ(m_view.edtPctDead.RangeMax, 100.0f);
    ASSERT_TRUE(m_view.edtInitialControl.Enter(40.0f));
    EXPECT_NEAR(blocks.InitialControl(), 0.4f, 1e-4f);
    ASSERT_TRUE(m_view.edtInitialCover.Enter(2500.0f));
    EXPECT_NEAR(blocks.InitialCover(), 2500.0f, 0.5f);
    ASSERT_TRUE(m_view.edtPctGreen.Enter(70.0f));
    EXPECT_NEAR(blocks.InitialPctGreen(), 70.0f, 0.05f);
    // The stem field takes no input, so it has to be filled again from the blocks after the green
    // percentage has changed.
    show();
    EXPECT_NEAR(m_view.edtPctStem.Value, blocks.InitialPctStem(), 1e-3f);
}

TEST_F(FarmProperties, TheCurrentMonthStepsOnlyInDiagnosticMode) {
    build();
    m_farm.FarmCal()->SetMonitoring(true);
    m_farm.FarmCal()->SetCurrent1Code(0);
    {
        // The block limits the guard, so that diagnostic mode can be set on for the rest of the
        // test.
        const ProgramSwitchGuard diagnostic(TProgramSwitch::Diagnostic, false);
        show();
        EXPECT_EQ(m_view.edtCurrentMonth.Text, "<none>");
        EXPECT_FALSE(m_view.edtCurrentMonth.StepButtons);
        EXPECT_FALSE(m_view.edtCurrentMonth.Step(1));
        // Calls the handler directly, past the missing buttons, to show that it checks the mode
        // itself.
        m_view.stepCurrentMonth(1);
        EXPECT_EQ(m_farm.FarmCal()->Current1Code(), 0);
    }
    const ProgramSwitchGuard diagnostic(TProgramSwitch::Diagnostic, true);
    show();
    EXPECT_TRUE(m_view.edtCurrentMonth.StepButtons);
    EXPECT_TRUE(m_view.edtCurrentMonth.Enabled);
    // From no month at all, a step either way lands on the first month of the run, 202006. The
    // other two cases cross the year end, where adding 1 to 202012 must give 202101 and not
    // 202013.
    const struct {
        int direction;
        std::int32_t from, to;
    } steps[] = {{1, 0, 202006}, {1, 202012, 202101}, {-1, 202101, 202012}, {-1, 0, 202006}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.to);
        m_farm.FarmCal()->SetCurrent1Code(s.from);
        // The field takes the new current month only on a refresh, so this comes before the step.
        show();
        ASSERT_TRUE(m_view.edtCurrentMonth.Step(s.direction));
        EXPECT_EQ(m_farm.FarmCal()->Current1Code(), s.to);
    }
    show();
    EXPECT_EQ(m_view.edtCurrentMonth.Text, m_farm.FarmCal()->CurrentMonthAsString0());
    // Without monitoring there is no current month to step.
    m_farm.FarmCal()->SetMonitoring(false);
    // Diagnostic mode is still on, so the field is disabled by the lack of monitoring alone.
    show();
    EXPECT_FALSE(m_view.edtCurrentMonth.Enabled);
}

TEST_F(FarmProperties, TheSwitchesAndTheBottomStripSetTheirModelFlags) {
    build();
    // Diagnostic mode and the wedge flag on the next line bring up the cards that depend on them,
    // and both are set before show().
    const ProgramSwitchGuard diagnostic(TProgramSwitch::Diagnostic, true);
    m_farm.SetAllowWedge(true);
    show();
    ASSERT_TRUE(m_view.chkReference.Click(true));
    EXPECT_TRUE(m_farm.Reference());
    ASSERT_TRUE(m_view.chkBlockAvg.Click(true));
    EXPECT_TRUE(plan().UseBlockAvg());
    ASSERT_TRUE(m_view.chkWedgeModel.Click(true));
    EXPECT_TRUE(plan().Model().StoredWedgeModel());
    // This one is clicked off while the others are clicked on, so both directions are covered.
    ASSERT_TRUE(m_view.chkIncludeInReports.Click(false));
    EXPECT_FALSE(m_farm.IncludeInReports());
    ASSERT_TRUE(m_view.chkRealFarm.Click(true));
    EXPECT_TRUE(m_farm.Context().IsReal());
    // A new refresh fills the boxes from the model, so the checks below do not merely repeat what
    // the clicks left on screen.
    show();
    EXPECT_TRUE(m_view.chkReference.Checked);
    EXPECT_TRUE(m_view.chkWedgeModel.Checked);
    EXPECT_FALSE(m_view.chkIncludeInReports.Checked);
}

}  // namespace
}  // namespace verdane::test
